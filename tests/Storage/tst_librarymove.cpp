// Library moves on real folders: the refusals, the copy and its verification, cancelling, a full
// disk (a small tmpfs), a kill -9 at many points of the copy, and deleting a library.

#include "LibraryMove.h"
#include "LibraryPaths.h"
#include "PrivateTree.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write fixture file");
    f.write(bytes);
}

QByteArray pattern(qint64 size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(seed + (i * 31) % 251);
    return bytes;
}

// Relative path -> SHA-1 of every file below root (hidden ones included).
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(QDir(root).relativeFilePath(path), QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

// A library of a few files: audio in Records (one in a sub-folder, one hidden), sidecars, a
// partial leftover, scratch in tmp, database copies that never travel, and the database itself.
void makeLibrary(const QString &root, qint64 audioBytes = 300000)
{
    writeFile(root + "/Records/2024-01-31_09-30-00_record.flac"_L1, pattern(audioBytes, 'a'));
    writeFile(root + "/Records/imported/talk.m4a"_L1, pattern(audioBytes / 3, 'b'));
    writeFile(root + "/Records/.hidden.wav"_L1, pattern(1000, 'c'));
    writeFile(root + "/Records/half.flac.moving"_L1, pattern(500, 'd'));
    writeFile(root + "/sidecars/2024-01-31_09-30-00_record.spk"_L1, pattern(4000, 'e'));
    writeFile(root + "/sidecars/empty.sys.flac"_L1, QByteArray());
    writeFile(root + "/tmp/convert.wav"_L1, pattern(700, 'f'));
    writeFile(root + "/.morvid.sqlite3.bak"_L1, pattern(100, 'g'));
    writeFile(root + "/.morvid.sqlite3"_L1, pattern(64 * 1024, 'h'));
}

const QStringList kCopiedFiles = {
    u"Records/.hidden.wav"_s,         u"Records/2024-01-31_09-30-00_record.flac"_s,
    u"Records/imported/talk.m4a"_s,   u"sidecars/2024-01-31_09-30-00_record.spk"_s,
    u"sidecars/empty.sys.flac"_s,     u".morvid.sqlite3"_s,
};

QMap<QString, QByteArray> only(const QMap<QString, QByteArray> &all, const QStringList &keys)
{
    QMap<QString, QByteArray> subset;
    for (const QString &k : keys)
        subset.insert(k, all.value(k));
    return subset;
}

// Child mode: move argv[2] to argv[3] and kill itself with SIGKILL at progress call argv[4].
int runKilledMove(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int killAt = args.at(4).toInt();
    int calls = 0;
    LibraryMove::moveLibrary(args.at(2), args.at(3), [&](qint64, qint64) {
        if (++calls == killAt)
            ::kill(::getpid(), SIGKILL);
        return true;
    });
    return 3; // the kill point lay beyond the last call
}

} // namespace

class TestLibraryMove : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_from;

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

private slots:
    void init()
    {
        LibraryMove::setAvailableBytesProbe({});
        QVERIFY(QDir(m_dir.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_dir.path()));
        m_from = path(u"Lib/Morvid"_s);
        makeLibrary(m_from);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("target"); // relative to the test folder
        QTest::addColumn<int>("status");
        QTest::newRow("same folder") << u"Lib/Morvid"_s << int(LibraryMove::SameFolder);
        QTest::newRow("same, trailing slash") << u"Lib/Morvid/"_s << int(LibraryMove::SameFolder);
        QTest::newRow("same, dot segments") << u"Lib/x/../Morvid/."_s << int(LibraryMove::SameFolder);
        QTest::newRow("same through a link") << u"Link/Morvid"_s << int(LibraryMove::SameFolder);
        QTest::newRow("inside Records") << u"Lib/Morvid/Records/Morvid"_s << int(LibraryMove::TargetInsideLibrary);
        QTest::newRow("inside sidecars") << u"Lib/Morvid/sidecars/a/Morvid"_s
                                         << int(LibraryMove::TargetInsideLibrary);
        QTest::newRow("tmp itself") << u"Lib/Morvid/tmp"_s << int(LibraryMove::TargetInsideLibrary);
        QTest::newRow("has a library") << u"Other/Morvid"_s << int(LibraryMove::TargetHasLibrary);
        QTest::newRow("holds audio files") << u"Used/Morvid"_s << int(LibraryMove::Failed);
        QTest::newRow("holds a stray journal") << u"Stray/Morvid"_s << int(LibraryMove::Failed);
    }
    void refusals()
    {
        QFETCH(QString, target);
        QFETCH(int, status);
        QVERIFY(QFile::link(path(u"Lib"_s), path(u"Link"_s)));
        writeFile(path(u"Other/Morvid/.morvid.sqlite3"_s), "db");
        writeFile(path(u"Used/Morvid/Records/mine.flac"_s), "the user's own");
        writeFile(path(u"Stray/Morvid/.morvid.sqlite3-journal"_s), "journal");
        const auto before = snapshot(m_dir.path());
        int calls = 0;
        const LibraryMove::Result result = LibraryMove::moveLibrary(m_from, path(target), [&](qint64, qint64) {
            ++calls;
            return true;
        });
        QCOMPARE(int(result.status), status);
        QCOMPARE(result.filesCopied, 0);
        QCOMPARE(calls, 0);
        QCOMPARE(snapshot(m_dir.path()), before);
        QCOMPARE(result.error.isEmpty(), status != LibraryMove::Failed);
    }

    void notALibrary()
    {
        QVERIFY(QFile::remove(m_from + "/.morvid.sqlite3"_L1));
        QCOMPARE(int(LibraryMove::moveLibrary(m_from, path(u"New/Morvid"_s), {}).status),
                 int(LibraryMove::NotALibrary));
        QVERIFY(!QFileInfo::exists(path(u"New"_s)));
    }

    // Paths are case-sensitive here: another spelling is another folder.
    void caseIsAnotherFolder()
    {
        const LibraryMove::Result result = LibraryMove::moveLibrary(m_from, path(u"lib/morvid"_s), {});
        QCOMPARE(int(result.status), int(LibraryMove::Ok));
        QVERIFY(LibraryMove::containsLibrary(path(u"lib/morvid"_s)));
    }

    void fileListOrder()
    {
        writeFile(m_from + "/.morvid.sqlite3-journal"_L1, "hot journal");
        QStringList expected = kCopiedFiles;
        expected.insert(expected.size() - 1, u".morvid.sqlite3-journal"_s);
        QCOMPARE(LibraryMove::libraryFiles(m_from), expected);
        QCOMPARE(LibraryMove::libraryFolders(), QStringList({u"Records"_s, u"sidecars"_s, u"tmp"_s}));
    }

    void copiesAndVerifies()
    {
        const QString to = path(u"Lib/Morvid/Backup/Morvid"_s); // inside the root, outside its folders
        const QDateTime stamp(QDate(2023, 5, 6), QTime(7, 8, 9));
        for (const QString &relative : {u"Records/imported/talk.m4a"_s, u"sidecars/empty.sys.flac"_s}) {
            QFile f(m_from + u'/' + relative);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        const auto source = snapshot(m_from);
        QList<QPair<qint64, qint64>> calls;
        const LibraryMove::Result result = LibraryMove::moveLibrary(m_from, to, [&](qint64 done, qint64 total) {
            calls.append({done, total});
            return true;
        });
        QCOMPARE(int(result.status), int(LibraryMove::Ok));
        QVERIFY(result.error.isEmpty());
        // The journal marks the copy as the move's own until the caller has recorded the new place.
        const QString journal = to + u'/' + LibraryMove::journalFileName();
        QVERIFY(QFileInfo::exists(journal));
        QVERIFY(LibraryMove::finishMove(to));
        QVERIFY(!QFileInfo::exists(journal));
        QVERIFY(!LibraryMove::finishMove(to));
        QCOMPARE(result.filesCopied, kCopiedFiles.size());
        qint64 total = 0;
        for (const QString &relative : kCopiedFiles)
            total += QFileInfo(m_from + u'/' + relative).size();
        QCOMPARE(result.totalBytes, total);
        // Only the library's files, byte for byte; the source is untouched.
        QCOMPARE(snapshot(to), only(source, kCopiedFiles));
        QCOMPARE(snapshot(m_from).size(), source.size() + kCopiedFiles.size());
        for (const QString &relative : {u"Records/imported/talk.m4a"_s, u"sidecars/empty.sys.flac"_s})
            QCOMPARE(QFileInfo(to + u'/' + relative).lastModified(), stamp);
        // One call per non-empty file (each below 4 MiB), then the final (total, total).
        QCOMPARE(calls.size(), kCopiedFiles.size() - 1 + 1);
        QCOMPARE(calls.last(), qMakePair(total, total));
    }

    // A library an earlier version made under the umask (folders 0755, files 0644) arrives the
    // user's alone, whatever the umask of the move: the target root the move makes, its folders,
    // every copy and the move's journal.
    void movedLibraryIsTheUsersAlone()
    {
        const ScopedUmask underUmask{022};
        QDirIterator it(m_from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = it.next();
            QCOMPARE(::chmod(QFile::encodeName(entry).constData(), QFileInfo(entry).isDir() ? 0755 : 0644), 0);
        }
        const QString to = path(u"Elsewhere/Morvid"_s);
        QVERIFY(QDir().mkpath(path(u"Elsewhere"_s))); // the user's folder, left as it is
        const LibraryMove::Result result = LibraryMove::moveLibrary(m_from, to, {});
        QCOMPARE(int(result.status), int(LibraryMove::Ok));
        QVERIFY(QFileInfo::exists(to + u'/' + LibraryMove::journalFileName()));
        QCOMPARE(openToOthers(to), QStringList());
        QCOMPARE(modeOf(path(u"Elsewhere"_s)), 0755);
        QCOMPARE(snapshot(to).size(), kCopiedFiles.size() + 1); // and the journal
    }

    void chunking()
    {
        QTemporaryDir dir;
        int calls = 0;
        const auto count = [&](qint64, qint64) {
            ++calls;
            return true;
        };
        const QString exact = dir.filePath(u"exact"_s);
        writeFile(exact, pattern(LibraryMove::kChunkBytes, 'x'));
        qint64 done = 0;
        QString error;
        QCOMPARE(LibraryMove::copyFileChunked(exact, dir.filePath(u"copy"_s), done, 100, count, &error),
                 int(LibraryMove::Copied));
        QCOMPARE(calls, 1);
        QCOMPARE(done, LibraryMove::kChunkBytes);

        writeFile(exact, pattern(LibraryMove::kChunkBytes + 1, 'x'));
        calls = 0;
        done = 0;
        QCOMPARE(LibraryMove::copyFileChunked(exact, dir.filePath(u"copy"_s), done, 100, count, &error),
                 int(LibraryMove::Copied));
        QCOMPARE(calls, 2);

        QCOMPARE(LibraryMove::copyFileChunked(dir.filePath(u"missing"_s), dir.filePath(u"copy2"_s), done, 100, count,
                                              &error),
                 int(LibraryMove::CopyFailed));
        QVERIFY(error.startsWith(u"cannot read "_s));
    }

    void freeSpaceEdge_data()
    {
        QTest::addColumn<qint64>("spare"); // beyond the library's size plus 64 MiB
        QTest::addColumn<int>("status");
        QTest::newRow("exactly enough") << qint64(0) << int(LibraryMove::Ok);
        QTest::newRow("one byte short") << qint64(-1) << int(LibraryMove::NotEnoughSpace);
    }
    void freeSpaceEdge()
    {
        QFETCH(qint64, spare);
        QFETCH(int, status);
        qint64 needed = 0;
        for (const QString &relative : LibraryMove::libraryFiles(m_from))
            needed += QFileInfo(m_from + u'/' + relative).size();
        QString asked;
        LibraryMove::setAvailableBytesProbe([&](const QString &p) {
            asked = p;
            return needed + LibraryMove::kSpaceMarginBytes + spare;
        });
        const QString to = path(u"Drive/a/b/Morvid"_s);
        QVERIFY(QDir().mkpath(path(u"Drive"_s)));
        const LibraryMove::Result result = LibraryMove::moveLibrary(m_from, to, {});
        QCOMPARE(int(result.status), status);
        QCOMPARE(result.totalBytes, needed);
        // The volume is asked at the nearest folder that exists.
        QCOMPARE(asked, path(u"Drive"_s));
        QCOMPARE(QFileInfo::exists(to), status == LibraryMove::Ok);
    }

    void cancelDuringDatabaseCopy()
    {
        // The database is last and above one chunk: cancel in the middle of it.
        writeFile(m_from + "/.morvid.sqlite3"_L1, pattern(LibraryMove::kChunkBytes + 4096, 'h'));
        const auto source = snapshot(m_from);
        const QString to = path(u"New/Morvid"_s);
        qint64 dbStart = 0;
        for (const QString &relative : LibraryMove::libraryFiles(m_from).mid(0, kCopiedFiles.size() - 1))
            dbStart += QFileInfo(m_from + u'/' + relative).size();
        const LibraryMove::Result result =
            LibraryMove::moveLibrary(m_from, to, [&](qint64 done, qint64) { return done <= dbStart; });
        QCOMPARE(int(result.status), int(LibraryMove::Cancelled));
        QVERIFY(result.error.isEmpty());
        QVERIFY(snapshot(to).isEmpty());
        QVERIFY(!LibraryMove::containsLibrary(to));
        QCOMPARE(snapshot(m_from), source);
        // Nothing of the attempt blocks the next one.
        QCOMPARE(int(LibraryMove::moveLibrary(m_from, to, {}).status), int(LibraryMove::Ok));
    }

    // A real small volume: the free-space check refuses, and when the space goes while copying
    // (the check told otherwise) the write error is reported and nothing is left behind.
    void fullDisk()
    {
        const QString mountPoint = path(u"small"_s);
        QVERIFY(QDir().mkpath(mountPoint));
        if (::geteuid() != 0
            || ::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=2m") != 0)
            QSKIP("cannot mount a tmpfs here (needs root)");
        auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });
        writeFile(m_from + "/Records/2024-01-31_09-30-00_record.flac"_L1, pattern(3 * 1024 * 1024, 'a'));
        const auto source = snapshot(m_from);
        const QString to = mountPoint + "/Morvid"_L1;

        LibraryMove::Result result = LibraryMove::moveLibrary(m_from, to, {});
        QCOMPARE(int(result.status), int(LibraryMove::NotEnoughSpace));
        QVERIFY(!QFileInfo::exists(to));

        LibraryMove::setAvailableBytesProbe([](const QString &) { return qint64(1) << 40; });
        result = LibraryMove::moveLibrary(m_from, to, {});
        QCOMPARE(int(result.status), int(LibraryMove::Failed));
        QVERIFY2(result.error.contains(u"No space left on device"_s), qPrintable(result.error));
        QVERIFY(result.error.startsWith(u"cannot write "_s));
        QVERIFY(snapshot(to).isEmpty());
        QCOMPARE(snapshot(m_from), source);
    }

    // kill -9 at every progress call of a move (files, the database's chunks, the final call),
    // and a move that ends with its process before the new place is recorded: the source stays
    // whole, and running the move again completes it.
    void killedMoveCanRunAgain()
    {
        writeFile(m_from + "/.morvid.sqlite3"_L1, pattern(2 * LibraryMove::kChunkBytes + 5, 'h'));
        writeFile(m_from + "/Records/long.flac"_L1, pattern(LibraryMove::kChunkBytes + 7, 'l'));
        const auto source = snapshot(m_from);
        const auto expected = only(source, LibraryMove::libraryFiles(m_from));
        const QString program = QCoreApplication::applicationFilePath();
        for (int killAt = 1;; ++killAt) {
            const QString to = path(u"Kill%1/Morvid"_s.arg(killAt));
            QProcess child;
            child.start(program, {u"--killed-move"_s, m_from, to, QString::number(killAt)});
            QVERIFY(child.waitForFinished(60000));
            const bool copyEnded = child.exitStatus() == QProcess::NormalExit;
            if (copyEnded) {
                QCOMPARE(child.exitCode(), 3);
                QVERIFY2(killAt > 8, "the move should offer several kill points");
            }
            QCOMPARE(snapshot(m_from), source);
            // A kill after the database got its final name leaves a complete copy, and so does a
            // process that ends before its caller recorded the new place; either way the journal
            // still marks it as this move's own: it is replaced, not taken for a library.
            const bool complete = LibraryMove::containsLibrary(to);
            QVERIFY(complete || !copyEnded);
            QVERIFY2(!complete || QFileInfo::exists(to + u'/' + LibraryMove::journalFileName()), qPrintable(to));
            const LibraryMove::Result again = LibraryMove::moveLibrary(m_from, to, {});
            QCOMPARE(int(again.status), int(LibraryMove::Ok));
            QVERIFY(LibraryMove::finishMove(to));
            QCOMPARE(snapshot(to), expected);
            if (copyEnded)
                break;
        }
    }

    void interruptedMoveJournalIsBounded()
    {
        const QString to = path(u"New/Morvid"_s);
        writeFile(path(u"outside.txt"_s), "keep me");
        writeFile(to + "/Records/a.flac.moving"_L1, "partial");
        writeFile(to + "/"_L1 + LibraryMove::journalFileName(),
                  "Records/a.flac\n../../outside.txt\n" + QFile::encodeName(path(u"outside.txt"_s))
                      + "\nRecords/../../../outside.txt\n.morvid.sqlite3\nRecords/cut-short");
        const LibraryMove::Result result = LibraryMove::moveLibrary(m_from, to, {});
        QCOMPARE(int(result.status), int(LibraryMove::Ok));
        QVERIFY(QFileInfo::exists(path(u"outside.txt"_s)));
        QVERIFY(!QFileInfo::exists(to + "/Records/a.flac.moving"_L1));
    }

    void deleteLibrary()
    {
        writeFile(m_from + "/notes-of-mine.txt"_L1, "the user's own");
        writeFile(m_from + "/tmp/deeper/keep.wav"_L1, "in a sub-folder of tmp");
        writeFile(m_from + "/sidecars/a/b/c.spk"_L1, "deep");
        writeFile(m_from + "/.morvid.sqlite3.enc.tmp"_L1, "copy");
        QCOMPARE(LibraryMove::deleteLibrary(m_from), 0);
        QCOMPARE(snapshot(m_from).keys(), QStringList({u"notes-of-mine.txt"_s, u"tmp/deeper/keep.wav"_s}));
        QVERIFY(!QFileInfo::exists(m_from + "/Records"_L1));
        QVERIFY(!QFileInfo::exists(m_from + "/sidecars"_L1));

        // Once the user's files are gone, the root goes too; a name that cannot be deleted counts.
        makeLibrary(path(u"Second/Morvid"_s));
        QVERIFY(QDir().mkpath(path(u"Second/Morvid/.morvid.sqlite3.plain.tmp/x"_s)));
        QCOMPARE(LibraryMove::deleteLibrary(path(u"Second/Morvid"_s)), 1);
        QVERIFY(QFileInfo::exists(path(u"Second/Morvid/.morvid.sqlite3.plain.tmp"_s)));
        QVERIFY(!QFileInfo::exists(path(u"Second/Morvid/Records"_s)));

        makeLibrary(path(u"Third/Morvid"_s));
        QCOMPARE(LibraryMove::deleteLibrary(path(u"Third/Morvid"_s)), 0);
        QVERIFY(!QFileInfo::exists(path(u"Third/Morvid"_s)));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], "--killed-move") == 0)
        return runKilledMove(argc, argv);
    QCoreApplication app(argc, argv);
    TestLibraryMove test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_librarymove.moc"
