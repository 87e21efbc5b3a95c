// The program's cache folder, which Qt fills with what it compiles for the window and loads again at
// the next start: the user's alone whatever stood at its name or the umask, and nothing of the user
// emptied through a link.

#include "PrivateTree.h"
#include "QmlEngineSetup.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every path at or below root that another user could write: one whose own mode lets others
// write, reached through folders that all let others in. Empty when there is none.
QStringList writableByOthers(const QString &root)
{
    QStringList found;
    std::function<void(const QString &, bool)> walk = [&](const QString &path, bool reachable) {
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISLNK(status.st_mode))
            return;
        if (reachable && (status.st_mode & 0002) != 0)
            found << path + u' ' + QString::number(status.st_mode & 07777, 8);
        if (!S_ISDIR(status.st_mode))
            return;
        const bool entered = reachable && (status.st_mode & 0001) != 0;
        for (const QString &name :
             QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            walk(path + u'/' + name, entered);
    };
    walk(root, true);
    return found;
}

} // namespace

class TestCacheFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_cacheRoot; // XDG_CACHE_HOME
    QString m_documents; // the owner's documents, which nothing here may touch

    QString organisation() const { return QFileInfo(cache()).absolutePath(); }
    static QString cache() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCOMPARE(::chmod(QFile::encodeName(m_home.path()).constData(), 0755), 0);
        m_cacheRoot = m_home.filePath(u"cache"_s);
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cacheRoot));
        QVERIFY(cache().startsWith(m_cacheRoot + u'/'));
        QCOMPARE(QFileInfo(organisation()).path(), m_cacheRoot);
    }

    void init()
    {
        QVERIFY(QDir(m_cacheRoot).removeRecursively());
        QVERIFY(QDir().mkpath(m_cacheRoot));
        m_documents = m_home.filePath(u"Documents"_s);
        QVERIFY(QDir(m_documents).removeRecursively());
        QVERIFY(QDir().mkpath(m_documents + u"/Letters"_s));
        writeFile(m_documents + u"/notes.txt"_s, "the owner's notes");
        writeFile(m_documents + u"/Letters/one.txt"_s, "a letter");
    }

    // The organisation's folder open to everyone (0777), and in it, in place of the cache folder,
    // what another user put there: the start used to empty the cache folder by path, following a
    // link to the owner's documents and deleting every file in them. What stands at either name
    // and is not the user's own folder is set aside, never followed or emptied; a new private
    // folder takes its place. The user's own cache folder there, once open to others, is emptied.
    void whatStandsAtTheCacheNames_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("contentKept"); // the cache folder's own content afterwards
        QTest::newRow("a link to the owner's documents at the cache folder") << u"link"_s << false;
        QTest::newRow("a link to the owner's documents at the organisation's") << u"organisation link"_s << false;
        QTest::newRow("another user's folder at the cache folder") << u"theirs"_s << false;
        QTest::newRow("a file at the cache folder") << u"file"_s << false;
        QTest::newRow("the user's own cache folder, in the open folder") << u"own"_s << false;
        QTest::newRow("the user's own cache folder, private") << u"private"_s << true;
    }
    void whatStandsAtTheCacheNames()
    {
        QFETCH(QString, planted);
        QFETCH(bool, contentKept);
        if (planted == "theirs"_L1 && ::geteuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QVERIFY(QDir().mkpath(organisation()));
        QCOMPARE(::chmod(QFile::encodeName(organisation()).constData(), planted == "private"_L1 ? 0700 : 0777), 0);
        const QString cachedFile = cache() + u"/qmlcache/main.qmlc"_s;
        if (planted == "link"_L1) {
            QVERIFY(QFile::link(m_documents, cache()));
        } else if (planted == "organisation link"_L1) {
            QVERIFY(QDir(organisation()).removeRecursively());
            QVERIFY(QFile::link(m_documents, organisation()));
        } else if (planted == "file"_L1) {
            writeFile(cache(), "not a folder");
        } else {
            QVERIFY(QDir().mkpath(cache() + u"/qmlcache"_s));
            writeFile(cachedFile, "compiled");
            if (planted == "theirs"_L1) {
                QCOMPARE(::chown(QFile::encodeName(cache()).constData(), 65534, 65534), 0);
                QCOMPARE(::chmod(QFile::encodeName(cache()).constData(), 0777), 0);
            } else {
                QCOMPARE(::chmod(QFile::encodeName(cache()).constData(), planted == "private"_L1 ? 0700 : 0755), 0);
            }
        }

        keepQtCachesPrivate(cache());

        // The owner's documents are as they were.
        QCOMPARE(QDir(m_documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({u"Letters"_s, u"notes.txt"_s}));
        QFile notes(m_documents + u"/notes.txt"_s);
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QCOMPARE(notes.readAll(), QByteArray("the owner's notes"));
        QVERIFY(QFileInfo::exists(m_documents + u"/Letters/one.txt"_s));
        // Both folders are the user's own, private and real.
        for (const QString &folder : {organisation(), cache()}) {
            struct stat status {};
            QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
            QVERIFY2(S_ISDIR(status.st_mode), qPrintable(folder));
            QCOMPARE(status.st_uid, ::geteuid());
            QCOMPARE(int(status.st_mode & 07777), 0700);
        }
        QCOMPARE(QFileInfo::exists(cachedFile), contentKept);
        // What was planted is set aside beside, as it was.
        if (planted != "own"_L1 && planted != "private"_L1) {
            const QString named = planted == "organisation link"_L1 ? organisation() : cache();
            const QStringList aside = QDir(QFileInfo(named).path())
                                          .entryList({QFileInfo(named).fileName() + u".set-aside-*"_s},
                                                     QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            QCOMPARE(aside.size(), 1);
            if (planted == "theirs"_L1)
                QVERIFY(QFileInfo::exists(QFileInfo(named).path() + u'/' + aside.first() + u"/qmlcache/main.qmlc"_s));
        }
    }

    // Under the umask 000 Qt made its caches open to everyone: its shader cache beside every other
    // program's (qtshadercache-*, 0777 with 0666 files) and the QML cache, all loaded again at the
    // next start. After the start and a window drawn, nothing in the cache folders is another
    // user's to write.
    void nothingOthersMayWriteUnderAnOpenUmask()
    {
        const ScopedUmask openUmask{0};
        keepQtCachesPrivate(cache());
        const QString qml = m_home.filePath(u"Window.qml"_s);
        writeFile(qml, "import QtQuick\nWindow { width: 120; height: 80; visible: true\n"
                       "  Rectangle { anchors.fill: parent; color: \"steelblue\"; rotation: 10 } }\n");
        {
            QQmlApplicationEngine engine;
            engine.load(QUrl::fromLocalFile(qml));
            QCOMPARE(engine.rootObjects().size(), 1);
            auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
            QVERIFY(window);
            QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
            QTRY_VERIFY_WITH_TIMEOUT(swapped.size() >= 1, 60000);
        }
        QVERIFY2(QFileInfo::exists(cache() + u"/qmlcache"_s), "the QML cache was not written: nothing checked");
        QCOMPARE(QDir(m_cacheRoot).entryList({u"qtshadercache-*"_s}, QDir::Dirs), QStringList());
        QCOMPARE(writableByOthers(m_cacheRoot + u'/' + QFileInfo(organisation()).fileName()), QStringList());
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    TestCacheFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cachefolder.moc"
