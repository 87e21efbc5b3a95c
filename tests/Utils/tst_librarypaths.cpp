/*
 * Checks where a library keeps its files and how side files move when the library lies outside the
 * application data folder. The path rules are tested as plain text, while the moves and clean-ups
 * run on real files. The cases share the library root held by LibraryPaths and the files left in
 * the application data folder, so they depend on their order: the default library is tested before
 * another root is set, and the migration case counts files that the earlier case wrote.
 */
#include "LibraryPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the parent folders first and replaces old content. A failed QVERIFY marks the test as
// failed but returns only from this helper, so the calling case runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file and an empty one both give an empty array, so the cases compare against content
// that is not empty.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestLibraryPaths : public QObject
{
    Q_OBJECT

    QString m_appData;

private slots:
    void initTestCase()
    {
        // Test mode must be on before the location is asked for: it leads to a folder apart from
        // the user's real data, and that folder is deleted a few lines below. The names come
        // before it too, since they are part of the path.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Lortex Labs"));
        QCoreApplication::setApplicationName(QStringLiteral("Morvid"));
        m_appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(m_appData).removeRecursively();
        QVERIFY(QDir().mkpath(m_appData));
    }

    // The root is the chosen folder plus Morvid, unless its last part already is that name in any
    // case. The spelling found is kept, so D:/Notes/MORVID/ loses just its slash, while MorvidX is
    // another name and gets the folder added.
    void rootRules_data()
    {
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("root");
        QTest::newRow("plain folder") << "D:/Notes" << "D:/Notes/Morvid";
        QTest::newRow("lower-case name") << "D:/Notes/morvid" << "D:/Notes/morvid";
        QTest::newRow("upper-case, trailing slash") << "D:/Notes/MORVID/" << "D:/Notes/MORVID";
        QTest::newRow("drive root") << "D:/" << "D:/Morvid";
        QTest::newRow("unix root") << "/" << "/Morvid";
        QTest::newRow("dots folded") << "/home/u/a/../Notes/./" << "/home/u/Notes/Morvid";
        QTest::newRow("name only contains Morvid") << "/data/MorvidX" << "/data/MorvidX/Morvid";
    }
    void rootRules()
    {
        QFETCH(QString, storage);
        QFETCH(QString, root);
        QCOMPARE(libraryRootFor(storage), root);
        QCOMPARE(recordsDirFor(root), root + QStringLiteral("/Records"));
        QCOMPARE(databasePathFor(root), root + QStringLiteral("/.morvid.sqlite3"));
    }

    // Runs before any root is set: the default library is the application data folder.
    void defaultLibraryTouchesNothing()
    {
        QCOMPARE(LibraryPaths::tmpDir(), m_appData + QStringLiteral("/tmp"));
        QCOMPARE(LibraryPaths::sidecarsDir(), m_appData + QStringLiteral("/sidecars"));
        // The application data path ends in the application name, Morvid, so the rule adds nothing
        // and the default library is that folder itself.
        QCOMPARE(libraryRootFor(m_appData), m_appData);

        writeFile(m_appData + QStringLiteral("/sidecars/a.spk"), "x");
        writeFile(m_appData + QStringLiteral("/tmp/a.wav"), "x");
        // The added slash must not make this a different place. If it did, the old and new folders
        // would seem to differ, and the clean-up could delete files still in use.
        LibraryPaths::setLibraryRoot(libraryRootFor(m_appData) + QStringLiteral("/"));
        QCOMPARE(LibraryPaths::libraryRoot(), m_appData);
        // Starts at -1 so that the 0 checked below proves the call wrote it.
        int left = -1;
        QCOMPARE(LibraryPaths::migrateSideFiles(&left), 0);
        QCOMPARE(left, 0);
        QCOMPARE(LibraryPaths::removeStaleTmp(), 0);
        QVERIFY(QFile::exists(m_appData + QStringLiteral("/sidecars/a.spk")));
        QVERIFY(QFile::exists(m_appData + QStringLiteral("/tmp/a.wav")));
    }

    void samePath()
    {
        QTemporaryDir dir;
        const QString base = dir.path();
        QVERIFY(QDir().mkpath(base + QStringLiteral("/Morvid")));
        // Needs a file system that tells upper and lower case apart; elsewhere the two calls would
        // give one folder.
        QVERIFY(QDir().mkpath(base + QStringLiteral("/morvid")));
        QVERIFY(QFile::link(base + QStringLiteral("/Morvid"), base + QStringLiteral("/link")));

        QVERIFY(LibraryPaths::samePath(base + QStringLiteral("/link"), base + QStringLiteral("/Morvid/")));
        // The folder x does not exist, so the ".." has to be folded in the text before the path is
        // looked up on disk.
        QVERIFY(LibraryPaths::samePath(base + QStringLiteral("/x/../Morvid"), base + QStringLiteral("/Morvid")));
        // Two existing folders that differ only in case are two places here.
        QVERIFY(!LibraryPaths::samePath(base + QStringLiteral("/Morvid"), base + QStringLiteral("/morvid")));
        // Paths that do not exist compare cleaned, with the same rule.
        QVERIFY(LibraryPaths::samePath(QStringLiteral("/nowhere/A/./b/"), QStringLiteral("/nowhere/A/b")));
        QVERIFY(!LibraryPaths::samePath(QStringLiteral("/nowhere/A/b"), QStringLiteral("/nowhere/a/B")));
    }

    void moveFile()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath(QStringLiteral("src.flac"));
        const QString dst = dir.filePath(QStringLiteral("out/dst.flac"));

        // A destination with the same bytes counts as the finished move: it is kept, the source goes.
        writeFile(src, "abcd");
        writeFile(dst, "abcd");
        QVERIFY(LibraryPaths::moveFile(src, dst));
        QVERIFY(!QFile::exists(src));
        QCOMPARE(readFile(dst), QByteArray("abcd"));

        // Another file under the same name, of the same size or not, is a clash: both stay.
        for (const QByteArray &other : {QByteArray("WXYZ"), QByteArray("new content")}) {
            writeFile(src, other);
            QVERIFY(!LibraryPaths::moveFile(src, dst));
            QCOMPARE(readFile(src), other);
            QCOMPARE(readFile(dst), QByteArray("abcd"));
            // The copy in progress bears the suffix .moving; a refused move must not leave one
            // behind.
            QVERIFY(!QFile::exists(dst + QStringLiteral(".moving")));
        }
        QVERIFY(QFile::remove(src));

        // A destination that cannot be written: the source stays, no partial file is left.
        writeFile(src, "keep me");
        // The folder is not created beforehand, and moveFile() does not create it either, so the
        // move fails.
        const QString blocked = dir.filePath(QStringLiteral("missing-folder/dst.flac"));
        QVERIFY(!LibraryPaths::moveFile(src, blocked));
        QCOMPARE(readFile(src), QByteArray("keep me"));
        QVERIFY(!QFile::exists(blocked + QStringLiteral(".moving")));
        QVERIFY(!QFile::exists(blocked));
    }

    void migrateAndClearWhenLibraryElsewhere()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("Morvid"));
        LibraryPaths::setLibraryRoot(root);
        QCOMPARE(LibraryPaths::sidecarsDir(), root + QStringLiteral("/sidecars"));
        QCOMPARE(LibraryPaths::tmpDir(), root + QStringLiteral("/tmp"));

        const QString oldSide = m_appData + QStringLiteral("/sidecars");
        writeFile(oldSide + QStringLiteral("/b.spk"), "loudness");
        writeFile(oldSide + QStringLiteral("/.hidden.sys.flac"), "sys");
        writeFile(oldSide + QStringLiteral("/stuck.spk"), "stuck");
        // A folder in the way makes one file impossible to move.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/sidecars/stuck.spk")));

        // The library already holds another loudness side file of the same name and size.
        writeFile(oldSide + QStringLiteral("/clash.spk"), "old side file");
        // Both texts are 13 bytes long, so only their content shows that these are different
        // files.
        writeFile(root + QStringLiteral("/sidecars/clash.spk"), "new side file");

        int left = -1;
        // Five files wait in the old folder: a.spk, b.spk and .hidden.sys.flac move, while
        // stuck.spk and clash.spk stay, which gives 3 moved and 2 left. The hidden file counts
        // like the others.
        QCOMPARE(LibraryPaths::migrateSideFiles(&left), 3); // a.spk from the earlier case too
        QCOMPARE(left, 2);
        QCOMPARE(readFile(oldSide + QStringLiteral("/clash.spk")), QByteArray("old side file"));
        QCOMPARE(readFile(root + QStringLiteral("/sidecars/clash.spk")), QByteArray("new side file"));
        QCOMPARE(readFile(root + QStringLiteral("/sidecars/b.spk")), QByteArray("loudness"));
        QVERIFY(QFile::exists(root + QStringLiteral("/sidecars/.hidden.sys.flac")));
        QVERIFY(QFile::exists(oldSide + QStringLiteral("/stuck.spk")));
        QVERIFY(QFileInfo(oldSide).isDir());

        const QString oldTmp = m_appData + QStringLiteral("/tmp");
        writeFile(oldTmp + QStringLiteral("/.hidden.wav"), "x");
        writeFile(oldTmp + QStringLiteral("/sub/keep.wav"), "x");
        // The clean-up works on the old folder in the application data, not on the library's own
        // tmp. It deletes files lying directly in it, hidden ones included, and leaves subfolders
        // and the folder itself.
        QCOMPARE(LibraryPaths::removeStaleTmp(), 2); // a.wav and .hidden.wav
        QVERIFY(!QFile::exists(oldTmp + QStringLiteral("/.hidden.wav")));
        QVERIFY(QFile::exists(oldTmp + QStringLiteral("/sub/keep.wav")));
        QVERIFY(QFileInfo(oldTmp).isDir());
    }
};

// Qt Test runs the slots in the order of their declaration by default, which the shared root and
// leftover files rely on. Running the migration case alone would find no a.spk and count 2 moved
// files instead of 3.
QTEST_GUILESS_MAIN(TestLibraryPaths)
#include "tst_librarypaths.moc"
