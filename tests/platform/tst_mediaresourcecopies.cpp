// Local copies of resources for the media players: each resource gets a file of its own with the
// same bytes (two languages' files of one name stay apart), is copied once, and the copies go with
// the object; what is not a resource, or cannot be copied, is handed back as it came. What a killed
// run left in the temporary folder goes at a later start, what a running program plays from stays.

#include "MediaResourceCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The temporary folder the code under test sees, for one test.
class ScopedTempPath
{
public:
    explicit ScopedTempPath(const QString &path) : m_had(qEnvironmentVariableIsSet("TMPDIR")), m_old(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~ScopedTempPath()
    {
        if (m_had)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace

class TestMediaResourceCopies : public QObject
{
    Q_OBJECT

private slots:
    void resourcesBecomeLocalFiles();
    void otherUrlsStayAsTheyAre_data();
    void otherUrlsStayAsTheyAre();
    void leftoversOfEarlierRunsAreRemoved_data();
    void leftoversOfEarlierRunsAreRemoved();
};

void TestMediaResourceCopies::resourcesBecomeLocalFiles()
{
    QString english;
    {
        platform::MediaResourceCopies copies;
        const QUrl en = copies.playableUrl(QUrl(u"qrc:/copies/resourcecopies/en/sample.txt"_s));
        const QUrl de = copies.playableUrl(QUrl(u"qrc:/copies/resourcecopies/de/sample.txt"_s));
        QVERIFY2(en.isLocalFile() && de.isLocalFile(), qPrintable(en.toString() + u' ' + de.toString()));
        QVERIFY(en != de);
        QCOMPARE(bytesOf(en.toLocalFile()), bytesOf(u":/copies/resourcecopies/en/sample.txt"_s));
        QCOMPARE(bytesOf(de.toLocalFile()), bytesOf(u":/copies/resourcecopies/de/sample.txt"_s));
        // Asked again, the same copy: not written a second time under a player that reads it.
        QCOMPARE(copies.playableUrl(QUrl(u"qrc:/copies/resourcecopies/en/sample.txt"_s)), en);
        english = en.toLocalFile();
    }
    QVERIFY2(!QFileInfo::exists(english), qPrintable(english));
}

void TestMediaResourceCopies::otherUrlsStayAsTheyAre_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("a local file") << QUrl::fromLocalFile(u"/tmp/Call #2.mp4"_s);
    QTest::newRow("a web address") << QUrl(u"https://example.org/clip.mp4"_s);
    QTest::newRow("empty") << QUrl();
    QTest::newRow("no such resource") << QUrl(u"qrc:/copies/resourcecopies/fr/sample.txt"_s);
}

void TestMediaResourceCopies::otherUrlsStayAsTheyAre()
{
    QFETCH(QUrl, url);
    platform::MediaResourceCopies copies;
    QCOMPARE(copies.playableUrl(url), url);
}

// What lies in the temporary folder under the copies' name: only a folder of the user's own that
// no running program holds is removed, with all it holds; a link is not followed.
void TestMediaResourceCopies::leftoversOfEarlierRunsAreRemoved_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    QTest::newRow("a killed run's folder") << u"leftover"_s << true;
    QTest::newRow("a running program's folder") << u"running"_s << false;
    QTest::newRow("a link to a folder") << u"link"_s << false;
    QTest::newRow("a file") << u"file"_s << false;
    QTest::newRow("a folder of another name") << u"other name"_s << false;
}

void TestMediaResourceCopies::leftoversOfEarlierRunsAreRemoved()
{
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir tmp;
    QTemporaryDir elsewhere;
    const ScopedTempPath tempPath(tmp.path());

    std::unique_ptr<platform::MediaResourceCopies> running;
    QString entry; // what is looked at in the temporary folder
    QString content; // a file that must be gone exactly when the entry is removed
    if (kind == "running"_L1) {
        running = std::make_unique<platform::MediaResourceCopies>();
        const QUrl copy = running->playableUrl(QUrl(u"qrc:/copies/resourcecopies/en/sample.txt"_s));
        QVERIFY(copy.isLocalFile());
        content = copy.toLocalFile();
        entry = tmp.filePath(QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0));
        QVERIFY2(QFileInfo(entry).fileName().startsWith("morvid-media-"_L1), qPrintable(entry));
    } else if (kind == "link"_L1) {
        entry = tmp.filePath(u"morvid-media-L1nk00"_s);
        content = elsewhere.filePath(u"Images/clip.mp4"_s);
        QVERIFY(writeFile(content, "the user's own"));
        QVERIFY(QFile::link(elsewhere.path(), entry));
    } else if (kind == "file"_L1) {
        entry = tmp.filePath(u"morvid-media-F1le00"_s);
        content = entry;
        QVERIFY(writeFile(entry, "not a folder"));
    } else {
        entry = tmp.filePath(kind == "leftover"_L1 ? u"morvid-media-Ab12Cd"_s : u"morvid-other-Ab12Cd"_s);
        content = entry + u"/Images/Onboarding/en/record.mp4"_s;
        QVERIFY(writeFile(content, QByteArray(4096, 'v')));
        QVERIFY(writeFile(entry + u"/.hidden"_s, "x"));
    }

    QCOMPARE(platform::MediaResourceCopies::removeLeftovers(), removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(entry) || QFileInfo(entry).isSymLink(), !removed);
    QCOMPARE(QFileInfo::exists(content), !removed);
    if (running) { // still playable, and its folder still goes with it
        QCOMPARE(bytesOf(content), bytesOf(u":/copies/resourcecopies/en/sample.txt"_s));
        running.reset();
        QVERIFY(!QFileInfo::exists(entry));
    }
}

QTEST_GUILESS_MAIN(TestMediaResourceCopies)
#include "tst_mediaresourcecopies.moc"
