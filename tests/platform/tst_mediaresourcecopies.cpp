// Local copies of resources for the media players: each resource gets a file of its own with the
// same bytes (two languages' files of one name stay apart), is copied once, and the copies go with
// the object; what is not a resource, or cannot be copied, is handed back as it came.

#include "MediaResourceCopies.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMediaResourceCopies : public QObject
{
    Q_OBJECT

private slots:
    void resourcesBecomeLocalFiles();
    void otherUrlsStayAsTheyAre_data();
    void otherUrlsStayAsTheyAre();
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

QTEST_GUILESS_MAIN(TestMediaResourceCopies)
#include "tst_mediaresourcecopies.moc"
