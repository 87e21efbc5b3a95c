// The program's own folders and files are the user's alone whatever the umask: folders it makes
// are 0700 and files 0600, what an earlier version made wider is narrowed, links are neither
// followed nor changed, and a child program's files follow the same rule while the program's own
// umask stays as the user set it.

#include "ChildProcesses.h"
#include "PrivateFiles.h"
#include "PrivateTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes, int mode)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
           && ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    void madeUnderAnyUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::newRow("022") << 022;
        QTest::newRow("000") << 0;
        QTest::newRow("077") << 077;
        QTest::newRow("277, owner may not write") << 0277;
    }
    void madeUnderAnyUmask()
    {
        QFETCH(int, mask);
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString deepest = dir.filePath(u"a/b/c"_s);
        {
            const ScopedUmask underUmask{mode_t(mask)};
            QVERIFY(platform::makePrivateFolders(deepest));
            QVERIFY(platform::makePrivateFolders(deepest)); // there already: nothing to do
            QVERIFY(platform::preparePrivateFile(deepest + u"/f"_s));
            QFile opened(deepest + u"/g"_s);
            QVERIFY(opened.open(QIODevice::WriteOnly, platform::privateFilePermissions()));
        }
        QCOMPARE(modeOf(dir.path()), 0755); // a parent that was there is left as it is
        for (const char *folder : {"a", "a/b", "a/b/c"})
            QCOMPARE(modeOf(dir.filePath(QLatin1String(folder))), 0700);
        QCOMPARE(modeOf(deepest + u"/f"_s), 0600);
        QCOMPARE(QFileInfo(deepest + u"/f"_s).size(), qint64(0));
        // Qt's own creation with a mode: the umask can only take bits away.
        QCOMPARE(modeOf(deepest + u"/g"_s) & 077, 0);
    }

    // What an earlier version made under the umask: group and others lose every bit, the owner
    // keeps what it had (a read-only file stays read-only), and nothing behind a link changes.
    void narrowsWhatIsWiderAndNothingElse()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString tree = dir.filePath(u"tree"_s);
        QVERIFY(QDir().mkpath(tree + u"/Records/sub"_s));
        QVERIFY(::chmod(QFile::encodeName(tree).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(tree + u"/Records"_s).constData(), 0775) == 0);
        QVERIFY(::chmod(QFile::encodeName(tree + u"/Records/sub"_s).constData(), 0500) == 0);
        QVERIFY(writeFile(tree + u"/Records/a.flac"_s, "a", 0644));
        QVERIFY(writeFile(tree + u"/Records/.hidden"_s, "h", 0666));
        QVERIFY(writeFile(tree + u"/Records/read-only"_s, "r", 0444));
        QVERIFY(writeFile(tree + u"/Records/private"_s, "p", 0600));
        QVERIFY(writeFile(outside.filePath(u"theirs"_s), "t", 0644));
        QVERIFY(::chmod(QFile::encodeName(outside.path()).constData(), 0755) == 0);
        QVERIFY(QFile::link(outside.filePath(u"theirs"_s), tree + u"/Records/link"_s));
        QVERIFY(QFile::link(outside.path(), tree + u"/Records/folder-link"_s));

        QCOMPARE(platform::narrowTreeToOwner(tree), 5);
        QCOMPARE(openToOthers(tree), QStringList());
        QCOMPARE(modeOf(tree), 0700);
        QCOMPARE(modeOf(tree + u"/Records"_s), 0700);
        QCOMPARE(modeOf(tree + u"/Records/sub"_s), 0500);
        QCOMPARE(modeOf(tree + u"/Records/a.flac"_s), 0600);
        QCOMPARE(modeOf(tree + u"/Records/.hidden"_s), 0600);
        QCOMPARE(modeOf(tree + u"/Records/read-only"_s), 0400);
        QCOMPARE(bytesOf(tree + u"/Records/a.flac"_s), QByteArray("a"));
        QCOMPARE(modeOf(outside.filePath(u"theirs"_s)), 0644);
        QCOMPARE(modeOf(outside.path()), 0755);
        QCOMPARE(platform::narrowTreeToOwner(tree), 0);
    }

    void preparesOnlyPlainFiles_data()
    {
        QTest::addColumn<QString>("there");
        QTest::addColumn<bool>("prepared");
        QTest::addColumn<int>("modeAfter"); // of what lies at the path, or of the link's target
        QTest::newRow("nothing") << QString() << true << 0600;
        QTest::newRow("a file of an earlier version") << u"file"_s << true << 0600;
        QTest::newRow("a link to a file") << u"link"_s << false << 0644;
        QTest::newRow("a link to nowhere") << u"dangling"_s << false << -1;
        QTest::newRow("a folder") << u"folder"_s << false << 0755;
    }
    void preparesOnlyPlainFiles()
    {
        QFETCH(QString, there);
        QFETCH(bool, prepared);
        QFETCH(int, modeAfter);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"file"_s);
        const QString target = dir.filePath(u"target"_s);
        if (there == "file"_L1)
            QVERIFY(writeFile(path, "kept", 0644));
        if (there == "link"_L1)
            QVERIFY(writeFile(target, "theirs", 0644));
        if (there == "link"_L1 || there == "dangling"_L1)
            QVERIFY(QFile::link(target, path));
        if (there == "folder"_L1) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
        }

        const ScopedUmask underUmask{022};
        QCOMPARE(platform::preparePrivateFile(path), prepared);
        const bool linked = there == "link"_L1 || there == "dangling"_L1;
        QCOMPARE(modeOf(linked ? target : path), modeAfter);
        if (there == "file"_L1)
            QCOMPARE(bytesOf(path), QByteArray("kept"));
        if (there == "link"_L1)
            QCOMPARE(bytesOf(target), QByteArray("theirs"));
    }

    // A child program (FFmpeg writes the converted audio) makes what it writes private; the
    // program's own umask, which its exports follow, is not changed by it.
    void childProgramMakesPrivateFiles()
    {
        QTemporaryDir dir;
        const ScopedUmask underUmask{022};
        const QString script = u"mkdir private && echo x > private/f && echo y > g"_s;
        QProcess child;
        child.setWorkingDirectory(dir.path());
        ChildProcesses::startUnblocked(child, ChildProcesses::ChildFiles::OwnerOnly);
        child.start(u"sh"_s, {u"-c"_s, script});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(modeOf(dir.filePath(u"private"_s)), 0700);
        QCOMPARE(modeOf(dir.filePath(u"private/f"_s)), 0600);
        QCOMPARE(modeOf(dir.filePath(u"g"_s)), 0600);

        const mode_t own = ::umask(022);
        QCOMPARE(int(own), 022);
        QFile exported(dir.filePath(u"export.txt"_s));
        QVERIFY(exported.open(QIODevice::WriteOnly));
        QCOMPARE(modeOf(exported.fileName()), 0644);
    }
};

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
