// Which link targets an export keeps, and how a kept one reaches the PDF writer.
#include "export/ExportLinks.h"

#include <QTest>

// Runs each target of one table through both ExportLinks calls, so that whether a link is kept and
// the bytes written for it are held to a single expected value.
class TestExportLinks : public QObject
{
    Q_OBJECT

private slots:
    void linkTargets_data();
    void linkTargets();
};

void TestExportLinks::linkTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("pdf"); // empty: no link

    QTest::newRow("web") << "https://x.test/a?b=1#c" << QByteArray("https://x.test/a?b=1#c");
    QTest::newRow("any letter case") << "HTTP://x.test/" << QByteArray("http://x.test/");
    QTest::newRow("mail") << "mailto:a@x.test?subject=(hi)" << QByteArray("mailto:a@x.test?subject=%28hi%29");
    // Parentheses delimit a PDF literal string and a backslash escapes in it, so all three must
    // come out percent-encoded, as %28, %29 and %5C; the slashes stay.
    QTest::newRow("string end and escape")
        << "http://x.test/a)/S/JavaScript/JS(app.alert(1))\\"
        << QByteArray("http://x.test/a%29/S/JavaScript/JS%28app.alert%281%29%29%5C");
    // QStringLiteral keeps the U+0000, where a plain char literal would end. Encoding goes by
    // UTF-8 byte: U+202E gives %E2%80%AE.
    QTest::newRow("controls and non-ASCII") << QStringLiteral("http://x.test/\u0000\r\n\u00e9 \u202e")
                                             << QByteArray("http://x.test/%00%0D%0A%C3%A9%20%E2%80%AE");
    QTest::newRow("script") << "javascript:alert(1)" << QByteArray();
    QTest::newRow("script in capitals") << "JavaScript:alert(1)" << QByteArray();
    QTest::newRow("led by a space") << " http://x.test/" << QByteArray();
    QTest::newRow("local file") << "file:///etc/passwd" << QByteArray();
    QTest::newRow("relative") << "notes.md" << QByteArray();
    QTest::newRow("drive path") << "C:\\Windows\\calc.exe" << QByteArray();
    QTest::newRow("data") << "data:text/html,<script>x</script>" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
}

void TestExportLinks::linkTargets()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, pdf);
    // An empty pdf means a refused target, so false here must go with empty bytes below.
    QCOMPARE(ExportLinks::isLinkTarget(target), !pdf.isEmpty());
    QCOMPARE(ExportLinks::pdfLinkTarget(target), pdf);
}

QTEST_APPLESS_MAIN(TestExportLinks)
#include "tst_exportlinks.moc"
