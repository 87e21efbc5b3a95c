// The DOCX export: Markdown to WordprocessingML, the six package parts in a stored ZIP, and the
// package as LibreOffice reads it.
#include "ExportSample.h"
#include "ZipInspect.h"
#include "export/DocxDocument.h"
#include "export/DocxPackage.h"
#include "export/TextExporter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <zlib.h>

namespace {

// Gives an empty array for a file that cannot be opened, the same as for an empty one, so a caller
// notices the failure by the contents it then misses.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Run
{
    // Stays -1 for a program that did not start and is set to -1 for one that crashed, so a
    // comparison with 0 rejects both.
    int exitCode = -1;
    QByteArray out;
};

// Starts the program, hands it all of `input` on standard input, and returns its exit code with
// what it printed. A program that has not started within 10 seconds gives a default Run: exit code
// -1 and no output.
Run run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray(),
        int timeoutMs = 60000)
{
    QProcess p;
    // Tools such as xmllint write their complaints to standard error. Merged into `out`, they can
    // be shown as the message of the check that failed.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return {};
    p.write(input);
    // The end of input has to be signalled: a tool that reads "-" to its end would otherwise go on
    // waiting for more.
    p.closeWriteChannel();
    p.waitForFinished(timeoutMs);
    // QProcess gives a meaningful exit code for a normal exit alone, so a crash is mapped to -1
    // here.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll()};
}

// LibreOffice converts `docx` to `format` beside it, with its own profile folder in `dir`, so
// that no other LibreOffice instance interferes.
Run convertWithLibreOffice(const QString &soffice, const QTemporaryDir &dir, const QString &docx, const QString &format)
{
    // The result takes the base name of `docx` and the extension of the format, so "wide.docx"
    // becomes "wide.pdf" in `dir`, which is where the callers look for it. A second conversion
    // with the same `dir` finds the profile that the first one set up. The time limit is twice the
    // default of run().
    return run(soffice, {u"-env:UserInstallation=file://" + dir.filePath(QStringLiteral("profile")),
                         QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                         QStringLiteral("--outdir"), dir.path(), docx},
               QByteArray(), 120000);
}

const QString kP = QStringLiteral("<w:p>");
// The exporter writes the sign and its tab as one run. Where item() adds the tab itself, the rows
// pass left(1), the bare sign.
const QString kBullet = QStringLiteral("\u2022\t");

// Builds the run a test expects. `text` goes in as it stands, so callers write it already escaped
// ("&lt;b&gt;"), and `rPr` must list its elements in schema order. Without properties there is no
// w:rPr element at all, not an empty one. xml:space="preserve" keeps the outer spaces of texts
// such as " Bo".
QString runXml(const QString &text, const QString &rPr = QString())
{
    return QStringLiteral("<w:r>") + (rPr.isEmpty() ? QString() : u"<w:rPr>" + rPr + u"</w:rPr>")
           + u"<w:t xml:space=\"preserve\">" + text + u"</w:t></w:r>";
}

// In combinations this comes before "<w:b/>", since rFonts ranks ahead of b in the schema's
// sequence.
const QString kCode = QStringLiteral("<w:rFonts w:ascii=\"Courier New\" w:hAnsi=\"Courier New\"/>");

// The child order WordprocessingML's schema requires in run and paragraph properties (the
// elements of CT_RPr and CT_PPrBase, in sequence; only those the exporter can write matter,
// the rest keep their places).
const QStringList kRunPropertyOrder = {
    u"rStyle"_qs, u"rFonts"_qs, u"b"_qs, u"bCs"_qs, u"i"_qs, u"iCs"_qs, u"caps"_qs, u"smallCaps"_qs,
    u"strike"_qs, u"dstrike"_qs, u"outline"_qs, u"shadow"_qs, u"emboss"_qs, u"imprint"_qs,
    u"noProof"_qs, u"snapToGrid"_qs, u"vanish"_qs, u"webHidden"_qs, u"color"_qs, u"spacing"_qs,
    u"w"_qs, u"kern"_qs, u"position"_qs, u"sz"_qs, u"szCs"_qs, u"highlight"_qs, u"u"_qs,
    u"effect"_qs, u"bdr"_qs, u"shd"_qs, u"fitText"_qs, u"vertAlign"_qs, u"rtl"_qs, u"cs"_qs,
    u"em"_qs, u"lang"_qs, u"eastAsianLayout"_qs, u"specVanish"_qs, u"oMath"_qs};
const QStringList kParagraphPropertyOrder = {
    u"pStyle"_qs, u"keepNext"_qs, u"keepLines"_qs, u"pageBreakBefore"_qs, u"framePr"_qs,
    u"widowControl"_qs, u"numPr"_qs, u"suppressLineNumbers"_qs, u"pBdr"_qs, u"shd"_qs, u"tabs"_qs,
    u"suppressAutoHyphens"_qs, u"kinsoku"_qs, u"wordWrap"_qs, u"overflowPunct"_qs,
    u"topLinePunct"_qs, u"autoSpaceDE"_qs, u"autoSpaceDN"_qs, u"bidi"_qs, u"adjustRightInd"_qs,
    u"snapToGrid"_qs, u"spacing"_qs, u"ind"_qs, u"contextualSpacing"_qs, u"mirrorIndents"_qs,
    u"suppressOverlap"_qs, u"jc"_qs, u"textDirection"_qs, u"textAlignment"_qs,
    u"textboxTightWrap"_qs, u"outlineLvl"_qs, u"divId"_qs, u"cnfStyle"_qs, u"rPr"_qs, u"sectPr"_qs,
    u"pPrChange"_qs};

// Every w:rPr and w:pPr in the part lists its children in schema order; returns the first
// offence, or an empty string.
QString propertyOrderError(const QByteArray &xml)
{
    // Reads the part with a stack of its open elements, where each rPr or pPr remembers the rank
    // of its latest child. For example, "<w:b/>" in an rPr has rank 2; a "<w:rFonts/>" after it
    // has rank 1 and is reported as out of order.
    QXmlStreamReader reader(xml);
    struct Open
    {
        QString name;
        // Below every rank, so that a first child of rank 0, rStyle or pStyle, passes.
        int lastRank = -1;
    };
    QList<Open> stack;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // The local name without its prefix, which is how the order lists spell it: "w:b" is
            // "b" here.
            const QString name = reader.name().toString();
            // Just the direct children of an rPr or pPr are ranked. A w:tab inside w:tabs has
            // "tabs" as its parent and is passed over, while an rPr inside a pPr is ranked there
            // first and then ranks its own children.
            if (!stack.isEmpty() && (stack.last().name == u"rPr" || stack.last().name == u"pPr")) {
                const QStringList &order = stack.last().name == u"rPr" ? kRunPropertyOrder : kParagraphPropertyOrder;
                const int rank = int(order.indexOf(name));
                if (rank < 0)
                    return u"unknown child "_qs + name + u" of "_qs + stack.last().name;
                // Equal ranks count as an offence too, so a property given twice is reported like
                // a misplaced one.
                if (rank <= stack.last().lastRank)
                    return name + u" out of order in "_qs + stack.last().name;
                stack.last().lastRank = rank;
            }
            // Pushed after the check, because until then the top of the stack has to be the parent
            // this element is ranked against.
            stack.append({name, -1});
        } else if (reader.isEndElement()) {
            stack.removeLast();
        }
    }
    // Malformed XML ends the loop as well. Its error is returned here, so a part that breaks off
    // is not taken for one in good order.
    return reader.hasError() ? reader.errorString() : QString();
}

} // namespace

// Some tests compare the XML of single functions (markdownBlocks, escape, documentSections,
// packageOptionalParts); the others write a file through TextExporter::writeDocx and read it back.
// Outside tools are needed for some of them: soffice, pdftotext and pdffonts for the layout,
// xmllint and unzip for the package. Where one is not installed, its test fails instead of being
// skipped. Tests that write files use a temporary folder of their own, so none depends on another
// having run.
class TestDocxExport : public QObject
{
    Q_OBJECT

private slots:
    void markdownBlocks_data();
    void markdownBlocks();
    void escape_data();
    void escape();
    void documentSections();
    void packageParts();
    void packageOptionalParts();
    void replacesLargerFile();
    void missingFolder();
    void libreOfficeReadsIt();
    void wideTablesKeepEveryWordWhole_data();
    void wideTablesKeepEveryWordWhole();
    void hostileTextStaysText();
};

// Each row pairs Markdown with the exact XML of its blocks. Most paragraphs are put together with
// the exporter's own docxParagraph, so those rows check which style, indent and runs it is given;
// "nested bullet" and the tables spell their XML out.
void TestDocxExport::markdownBlocks_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("xml");

    // Takes the style first, other than docxParagraph, which takes the runs first. An empty style
    // stands for a plain paragraph; the indent is in twentieths of a point.
    const auto para = [](const QString &style, const QString &runs, int indent = 0) {
        return docxParagraph(runs, style, indent);
    };
    const QString list = QStringLiteral("ListParagraph");
    const QString quote = QStringLiteral("Quote");
    // The sign or number and its tab are a run of their own, so bold or italics at the start of
    // the item's text do not reach them.
    const auto item = [&](const QString &lead, const QString &runs, int indent) {
        return para(list, runXml(lead + u'\t') + runs, indent);
    };
    // Headings stand below the document's sections (Heading1) and go no deeper than 3.
    QTest::newRow("h1") << "# Top" << para(QStringLiteral("Heading2"), runXml(QStringLiteral("Top")));
    // A "##" on its own gets Heading2, as a lone "#" does. In "levels kept apart", where a "#"
    // comes before it, it gets Heading3.
    QTest::newRow("h2") << "## Two" << para(QStringLiteral("Heading2"), runXml(QStringLiteral("Two")));
    QTest::newRow("h4 capped") << "#### Deep" << para(QStringLiteral("Heading3"), runXml(QStringLiteral("Deep")));
    QTest::newRow("levels kept apart")
        << "# A\n## B" << para(QStringLiteral("Heading2"), runXml(QStringLiteral("A")))
                               + para(QStringLiteral("Heading3"), runXml(QStringLiteral("B")));
    // CommonMark knows six heading levels, so seven signs are plain text.
    QTest::newRow("seven #") << "####### x" << para(QString(), runXml(QStringLiteral("####### x")));
    // A heading needs a space after its "#"; hashtags stay text.
    QTest::newRow("# without space") << "#x" << para(QString(), runXml(QStringLiteral("#x")));
    // Each level moves the text in by 360, so the nested item stands at 720. The tab stop at the
    // same place and the hanging indent of 360 put the bullet to the left of the text and wrapped
    // lines under it.
    QTest::newRow("nested bullet")
        << "- a\n  - nested"
        << item(kBullet.left(1), runXml(QStringLiteral("a")), 360)
               + QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"ListParagraph\"/><w:tabs><w:tab w:val=\"left\" "
                                "w:pos=\"720\"/></w:tabs><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr>")
               + runXml(kBullet) + runXml(QStringLiteral("nested")) + QStringLiteral("</w:p>");
    QTest::newRow("bullet one space") << " + a" << para(list, runXml(kBullet) + runXml(QStringLiteral("a")), 360);
    QTest::newRow("numbered with parenthesis") << "1) item\n2) next"
                                               << item(QStringLiteral("1)"), runXml(QStringLiteral("item")), 360)
                                                      + item(QStringLiteral("2)"), runXml(QStringLiteral("next")), 360);
    // CommonMark takes the number of the first item and counts on from it, so the second item is
    // 13 although "1." was typed.
    QTest::newRow("numbered from its start") << "12. x\n1. y" << item(QStringLiteral("12."), runXml(QStringLiteral("x")), 360)
                                                                    + item(QStringLiteral("13."), runXml(QStringLiteral("y")), 360);
    // CommonMark counts "more" as part of the item's paragraph, but the line has no indent in the
    // source, so it is expected as a plain paragraph outside the list style.
    QTest::newRow("line after an item stands where the item does")
        << "- a\nmore" << item(kBullet.left(1), runXml(QStringLiteral("a")), 360) + para(QString(), runXml(QStringLiteral("more")));
    // The lead here is a tab alone: it takes "b" to the stop where "a" begins, without repeating
    // the number.
    QTest::newRow("further paragraph of an item under its text")
        << "1. a\n\n   b" << item(QStringLiteral("1."), runXml(QStringLiteral("a")), 360)
                                 + para(list, runXml(QStringLiteral("\t")) + runXml(QStringLiteral("b")), 360);
    QTest::newRow("quote") << "> said *so*"
                           << para(quote, runXml(QStringLiteral("said ")) + runXml(QStringLiteral("so"), QStringLiteral("<w:i/>")));
    // Both depths get the same Quote style; the nesting itself is not shown.
    QTest::newRow("nested quote") << ">> x\n > y" << para(quote, runXml(QStringLiteral("x"))) + para(quote, runXml(QStringLiteral("y")));
    // Rules and lines of blanks leave nothing behind, not even an empty paragraph.
    QTest::newRow("rules dropped") << "* * *\n---\n___\n\n   \n" << QString();
    // A delimiter row with no heading row above it makes no table.
    QTest::newRow("table row plain") << "|---|---|" << para(QString(), runXml(QStringLiteral("|---|---|")));
    // The alignment comes after the spacing, as the schema orders a paragraph's properties.
    const auto cell = [](const QString &runs, const char *alignment = nullptr) -> QString {
        return u"<w:tc><w:p><w:pPr><w:spacing w:after=\"0\"/>"_qs
               + (alignment ? u"<w:jc w:val=\""_qs + QLatin1String(alignment) + u"\"/>"_qs : QString()) + u"</w:pPr>"_qs
               + runs + u"</w:p></w:tc>"_qs;
    };
    const QString bold = QStringLiteral("<w:b/>");
    // 9638 is the text width: a page of 11906 less two margins of 1134. Heading cells get bold on
    // top of their own formatting, and the short row "| c |" is filled up with an empty cell that
    // still carries its column's alignment.
    QTest::newRow("table")
        << "| Item | *Owner* |\n|:--|--:|\n| `a` | ~~Ann~~ Bo |\n| c |"
        << u"<w:tbl><w:tblPr><w:tblW w:w=\"9638\" w:type=\"dxa\"/><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\" "
           "w:space=\"0\" w:color=\"auto\"/><w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
           "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/><w:right w:val=\"single\" w:sz=\"4\" "
           "w:space=\"0\" w:color=\"auto\"/><w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
           "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/></w:tblBorders><w:tblLayout w:type=\"fixed\"/>"
           "<w:tblCellMar><w:top w:w=\"40\" w:type=\"dxa\"/><w:left w:w=\"80\" w:type=\"dxa\"/><w:bottom w:w=\"40\" "
           "w:type=\"dxa\"/><w:right w:w=\"80\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>"
           "<w:tblGrid><w:gridCol w:w=\"4819\"/><w:gridCol w:w=\"4819\"/></w:tblGrid>"
           "<w:tr><w:trPr><w:tblHeader/></w:trPr>"_qs
               + cell(runXml(QStringLiteral("Item"), bold), "left") + cell(runXml(QStringLiteral("Owner"), bold + u"<w:i/>"_qs), "right")
               + u"</w:tr><w:tr>"_qs + cell(runXml(QStringLiteral("a"), kCode), "left")
               + cell(runXml(QStringLiteral("Ann"), QStringLiteral("<w:strike/>")) + runXml(QStringLiteral(" Bo")), "right")
               + u"</w:tr><w:tr>"_qs + cell(runXml(QStringLiteral("c")), "left") + cell(QString(), "right") + u"</w:tr></w:tbl>"_qs;
    // A "<br>" in a cell, as language models write it, breaks the cell's line; anywhere else it
    // is text.
    const auto oneColumn = [](const QString &rows) -> QString {
        const QString border = QStringLiteral(" w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>");
        return u"<w:tbl><w:tblPr><w:tblW w:w=\"9638\" w:type=\"dxa\"/><w:tblBorders><w:top"_qs + border + u"<w:left"_qs
               + border + u"<w:bottom"_qs + border + u"<w:right"_qs + border + u"<w:insideH"_qs + border
               + u"<w:insideV"_qs + border
               + u"</w:tblBorders><w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:top w:w=\"40\" w:type=\"dxa\"/>"
                 "<w:left w:w=\"80\" w:type=\"dxa\"/><w:bottom w:w=\"40\" w:type=\"dxa\"/><w:right w:w=\"80\" "
                 "w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid><w:gridCol w:w=\"9638\"/></w:tblGrid>"_qs
               + rows + u"</w:tbl>"_qs;
    };
    // A column marked "---" has no alignment, so its cells have no w:jc.
    const auto wideCell = [](const QString &runs) -> QString {
        return u"<w:tc><w:p><w:pPr><w:spacing w:after=\"0\"/></w:pPr>"_qs
               + runs + u"</w:p></w:tc>"_qs;
    };
    const QString lineBreak = QStringLiteral("<w:r><w:br/></w:r>");
    // The tag counts in any case, with or without a slash. Spaces beside it go ("c <BR/>" gives
    // "c"), a break inside bold splits the text into two bold runs around it, and one at the end
    // of the cell adds no empty line.
    QTest::newRow("line breaks in a cell")
        << "| a<br>b |\n|---|\n| c <BR/> **d<br />e**<br> |"
        << oneColumn(u"<w:tr><w:trPr><w:tblHeader/></w:trPr>"_qs
                     + wideCell(runXml(QStringLiteral("a"), bold) + lineBreak + runXml(QStringLiteral("b"), bold))
                     + u"</w:tr><w:tr>"_qs
                     + wideCell(runXml(QStringLiteral("c")) + lineBreak + runXml(QStringLiteral("d"), bold) + lineBreak
                                + runXml(QStringLiteral("e"), bold))
                     + u"</w:tr>"_qs);
    QTest::newRow("line break tag outside a table")
        << "a<br>b" << para(QString(), runXml(QStringLiteral("a&lt;br&gt;b")));
    // In a bullet list the box takes the place of the bullet. In a numbered list the number stays
    // and the box follows it in the same run.
    QTest::newRow("task items") << "- [ ] open\n- [x] done\n\n1. [x] first"
                                << item(QStringLiteral("\u2610"), runXml(QStringLiteral("open")), 360)
                                       + item(QStringLiteral("\u2611"), runXml(QStringLiteral("done")), 360)
                                       + para(list, runXml(QStringLiteral("1.\t\u2611 ")) + runXml(QStringLiteral("first")), 360);
    QTest::newRow("strikethrough") << "~~gone~~ **~~both~~**"
                                   << para(QString(), runXml(QStringLiteral("gone"), QStringLiteral("<w:strike/>")) + runXml(QStringLiteral(" "))
                                                          + runXml(QStringLiteral("both"), QStringLiteral("<w:b/><w:strike/>")));
    // Link texts and the image's alternative text join the words around them in one run; their
    // targets do not appear.
    QTest::newRow("links and images show their text")
        << "See [the notes](notes.md), [web](https://x.test) and ![chart](c.png)"
        << para(QString(), runXml(QStringLiteral("See the notes, web and chart")));
    QTest::newRow("nested emphasis")
        << "**bold *both* bold**"
        << para(QString(), runXml(QStringLiteral("bold "), QStringLiteral("<w:b/>"))
                               + runXml(QStringLiteral("both"), QStringLiteral("<w:b/><w:i/>"))
                               + runXml(QStringLiteral(" bold"), QStringLiteral("<w:b/>")));
    // An underscore within a word opens no emphasis, so identifiers come through whole.
    QTest::newRow("underscores") << "_it_ and snake_case" << para(QString(), runXml(QStringLiteral("it"), QStringLiteral("<w:i/>"))
                                                                               + runXml(QStringLiteral(" and snake_case")));
    // The form transcripts arrive in: stars that were spoken text are escaped, and show as stars
    // without the backslashes.
    QTest::newRow("speaker turn")
        << "**Speaker 1:** see \\*all\\* items"
        << para(QString(), runXml(QStringLiteral("Speaker 1:"), QStringLiteral("<w:b/>"))
                               + runXml(QStringLiteral(" see *all* items")));
    QTest::newRow("code span") << "`a*b`" << para(QString(), runXml(QStringLiteral("a*b"), kCode));
    QTest::newRow("code in bold italics")
        << "***`x`***" << para(QString(), runXml(QStringLiteral("x"), kCode + QStringLiteral("<w:b/><w:i/>")));
    // CommonMark lets a backslash escape punctuation alone; before a letter it is a character like
    // any other.
    QTest::newRow("unknown escape kept") << "a\\qb" << para(QString(), runXml(QStringLiteral("a\\qb")));
    // Each line of code becomes a paragraph with its stars and "#" untouched, while the language
    // name and the blank line are left out.
    QTest::newRow("code block line by line")
        << "```js\nlet a = *1*;\n\n# not a heading\n```"
        << para(QString(), runXml(QStringLiteral("let a = *1*;"), kCode)) + para(QString(), runXml(QStringLiteral("# not a heading"), kCode));
    QTest::newRow("empty code block") << "```js\n```" << QString();
    // Markers are paired across the whole paragraph before it is cut into lines; the "**" here
    // finds no partner and shows as typed.
    QTest::newRow("unclosed marker is text")
        << "a **b\nc" << para(QString(), runXml(QStringLiteral("a **b"))) + para(QString(), runXml(QStringLiteral("c")));
    // Tags are escaped and shown, both within a line and as an HTML block, which is set line by
    // line.
    QTest::newRow("raw HTML as typed") << "<b>x</b>\n\n<div>\n<img src=y>\n</div>"
                                       << para(QString(), runXml(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")))
                                              + para(QString(), runXml(QStringLiteral("&lt;div&gt;")))
                                              + para(QString(), runXml(QStringLiteral("&lt;img src=y&gt;")))
                                              + para(QString(), runXml(QStringLiteral("&lt;/div&gt;")));
    // Text put into a template with QString::arg() would have its "%1" replaced by the next arg()
    // call.
    QTest::newRow("placeholder not expanded") << "50%1 done" << para(QString(), runXml(QStringLiteral("50%1 done")));
    // XML 1.0 does not allow U+0007, even as a reference, so it is dropped; the tab is allowed and
    // stays.
    QTest::newRow("control chars") << QStringLiteral("a\u0007b\tc") << para(QString(), runXml(QStringLiteral("ab\tc")));
    // Windows line ends and a lone carriage return both end a line, and no carriage return is left
    // in the text.
    QTest::newRow("CRLF") << "one\r\n\r\ntwo\r" << para(QString(), runXml(QStringLiteral("one")))
                                                      + para(QString(), runXml(QStringLiteral("two")));
    // The two spaces after "b" are a hard break in CommonMark. It gives the same result as a plain
    // line end, and the spaces go.
    QTest::newRow("every line its own paragraph")
        << "a\nb  \nc" << para(QString(), runXml(QStringLiteral("a"))) + para(QString(), runXml(QStringLiteral("b")))
                             + para(QString(), runXml(QStringLiteral("c")));
}

void TestDocxExport::markdownBlocks()
{
    QFETCH(QString, markdown);
    QFETCH(QString, xml);
    // A table's column widths follow its words as the system's fonts measure them
    // (wideTablesKeepEveryWordWhole): here they only have to be there.
    static const QRegularExpression gridColumn(QStringLiteral("<w:gridCol w:w=\"[1-9][0-9]*\"/>"));
    // The pattern takes widths from 1 up, so a column of width 0 is not evened out and fails the
    // comparison.
    QCOMPARE(docxMarkdownBlocks(markdown).replace(gridColumn, QStringLiteral("<w:gridCol/>")),
             QString(xml).replace(gridColumn, QStringLiteral("<w:gridCol/>")));
}

// A table wider than the page keeps every word whole where LibreOffice lays it out, which breaks
// a word wider than its cell into pieces (it did so with a table of ten columns shared out
// evenly): columns as wide as their words, in smaller type where that is needed, else one block a
// row of "heading: value" lines. Its columns always span the text width.
void TestDocxExport::wideTablesKeepEveryWordWhole_data()
{
    // `form` names the way out the exporter is expected to take: "table" at normal size, "smaller"
    // for reduced type, "blocks" for no table at all.
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("heading"); // %1 the column
    QTest::addColumn<QString>("form");
    QTest::newRow("a table that fits") << 4 << u"Heading%1"_qs << u"table"_qs;
    QTest::newRow("eight columns in smaller type") << 8 << u"Heading%1"_qs << u"smaller"_qs;
    QTest::newRow("ten long headings as blocks") << 10 << u"Responsibility%1"_qs << u"blocks"_qs;
    // Shared evenly, 9638 gives each of forty columns about 240 twentieths of a point. The cell
    // margins of 80 on either side leave about 80, or 4 points, far too little for a word like
    // "value3x40".
    QTest::newRow("forty columns as blocks") << 40 << u"H%1"_qs << u"blocks"_qs;
}

// Every cell holds a word found nowhere else in the table, so each can be followed into the PDF.
// The XML is checked for the expected form first; then the document goes through LibreOffice and
// pdftotext, and the words are compared both ways: none that is unknown, none that is missing.
void TestDocxExport::wideTablesKeepEveryWordWhole()
{
    QFETCH(int, columns);
    QFETCH(QString, heading);
    QFETCH(QString, form);
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!soffice.isEmpty(), "LibreOffice (libreoffice-writer-nogui) is not installed");

    // Filled in the same loops that write the Markdown, so it holds exactly the words of the
    // table.
    QSet<QString> words;
    QString markdown = u"|"_qs;
    for (int c = 1; c <= columns; ++c) {
        markdown += u' ' + heading.arg(c) + u" |"_qs;
        words.insert(heading.arg(c));
    }
    markdown += u"\n|"_qs + u"---|"_qs.repeated(columns) + u'\n';
    for (int r = 1; r <= 3; ++r) {
        markdown += u'|';
        for (int c = 1; c <= columns; ++c) {
            const QString word = u"value%1x%2"_qs.arg(r).arg(c);
            markdown += u' ' + word + u" |"_qs;
            words.insert(word);
        }
        markdown += u'\n';
    }

    const QString xml = docxMarkdownBlocks(markdown);
    // The block form must leave no table behind, not even for part of the rows.
    if (form == u"blocks") {
        QVERIFY(!xml.contains(u"<w:tbl>"_qs));
    } else {
        static const QRegularExpression gridColumn(QStringLiteral("<w:gridCol w:w=\"([0-9]+)\"/>"));
        int width = 0;
        int found = 0;
        for (const QRegularExpressionMatch &match : gridColumn.globalMatch(xml)) {
            width += match.captured(1).toInt();
            ++found;
        }
        QCOMPARE(found, columns);
        // The sum has to match to the unit. Eight equal columns rounded down would be 1204 each
        // and add up to 9632, so what rounding leaves over must be given to some column.
        QCOMPARE(width, 9638); // the text width
        // A size on the runs is the mark of the smaller type, so a table that fits must not carry
        // one.
        QCOMPARE(xml.contains(u"<w:sz w:val="_qs), form == u"smaller");
    }

    QTemporaryDir dir;
    const QString docx = dir.filePath(QStringLiteral("wide.docx"));
    // The title and the transcription are one short word each, and the date and the chat are
    // empty, which keeps the list of other words below short.
    QVERIFY(TextExporter::writeDocx(docx, QStringLiteral("T"), QString(), markdown, QStringLiteral("x"), QString()));
    const Run convert = convertWithLibreOffice(soffice, dir, docx, QStringLiteral("pdf"));
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    QVERIFY2(convert.exitCode == 0 && QFile::exists(pdf), convert.out.constData());
    const Run text = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QCOMPARE(text.exitCode, 0);
    // What the document prints besides the table: the title, the section headings, the
    // transcription and the footer. A change to any of these texts has to be made here too.
    const QSet<QString> others = {u"T"_qs, u"Summary"_qs, u"Transcription"_qs, u"x"_qs, u"Created"_qs, u"with"_qs,
                                  u"Morvid"_qs, u"|"_qs, u"Local"_qs, u"AI"_qs, u"notetaker"_qs};
    QSet<QString> seen;
    for (QString word : QString::fromUtf8(text.out).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // As blocks, the headings are printed as "heading: value", with the colon touching the
        // heading.
        if (word.endsWith(u':'))
            word.chop(1);
        // A word broken by its cell comes out as two pieces, say "Responsibil" and "ity1", and
        // neither is in the sets.
        QVERIFY2(words.contains(word) || others.contains(word), qPrintable(u"a piece of a word: "_qs + word));
        seen.insert(word);
    }
    // The loop above cannot notice a word that is not printed at all; this one does.
    for (const QString &word : std::as_const(words))
        QVERIFY2(seen.contains(word), qPrintable(u"missing: "_qs + word));
}

void TestDocxExport::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    // The double quote is escaped because attribute values in the parts stand in double quotes.
    // The apostrophe can then stay as it is.
    QTest::newRow("markup") << "1 < 2 & 3 > 2 \"q\" 'a'" << "1 &lt; 2 &amp; 3 &gt; 2 &quot;q&quot; 'a'";
    // QStringLiteral keeps the text's full length, so the NUL is tested as a character and does
    // not end the string. Line feed and carriage return are dropped with the other controls; the
    // tab stays.
    QTest::newRow("controls") << QStringLiteral("a\u0000\u0007\n\r\tb\u001f") << QStringLiteral("a\tb");
    // The emoji takes two UTF-16 units. Each alone is forbidden in XML, so a filter that looked at
    // single units would lose the character.
    QTest::newRow("surrogates kept") << QStringLiteral("😀") << QStringLiteral("😀");
    // XML 1.0 excludes U+FFFE and U+FFFF but allows U+FDD0, although Unicode counts it as a
    // non-character as well.
    QTest::newRow("non-characters") << QStringLiteral("a\uFFFEb\uFFFFc\uFDD0") << QStringLiteral("abc\uFDD0");
}

void TestDocxExport::escape()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(xmlEscape(text), escaped);
}

// Fills the content with a missing title, no summary and sections of blanks, to see which
// paragraphs are still written.
void TestDocxExport::documentSections()
{
    DocxContent c;
    c.summaryHeading = QStringLiteral("Summary");
    c.chatHeading = QStringLiteral("AI chat");
    c.transcriptionHeading = QStringLiteral("Transcription");
    c.date = QStringLiteral("today");
    // Blank text counts as none: the chat section goes together with its heading, as does the
    // summary, which is not set at all.
    c.chat = QStringLiteral("  \n \n");
    c.transcription = QStringLiteral("\n  \n\t");
    c.footerText = QStringLiteral("Created with Morvid | Local AI notetaker");
    // The address is not expected in this part. The document refers to it by the id rId2, and the
    // relationships part holds it.
    c.footerLink = QStringLiteral("https://example.org/?a=1&b=2");
    const QString xml = QString::fromUtf8(docxDocumentXml(c));

    // The shortest match takes each paragraph by itself. This works because paragraphs do not nest
    // here and the part has no line breaks, which "." would not cross.
    QRegularExpression paragraphs(QStringLiteral("<w:p>.*?</w:p>"));
    QStringList found;
    for (auto it = paragraphs.globalMatch(xml); it.hasNext();)
        found << it.next().captured();
    // Five paragraphs remain: the title, though empty, the date, the transcription's heading with
    // a dash for its missing text, and the footer.
    QCOMPARE(found,
             (QStringList{QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Title\"/></w:pPr></w:p>"),
                          docxParagraph(runXml(QStringLiteral("today")), QStringLiteral("Subtitle"), 0),
                          docxParagraph(runXml(QStringLiteral("Transcription")), QStringLiteral("Heading1"), 0),
                          docxParagraph(runXml(QStringLiteral("\u2014")), QString(), 0),
                          docxParagraph(u"<w:hyperlink r:id=\"rId2\">"
                                            + runXml(QStringLiteral("Created with Morvid | Local AI notetaker"))
                                            + u"</w:hyperlink>",
                                        QStringLiteral("Footer"), 0)}));
    // An A4 page in twentieths of a point, with margins of 1134, about 2 cm. The section's
    // properties have to be the last element of the body.
    QVERIFY(xml.endsWith(QLatin1String("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" "
                                       "w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" w:header=\"708\" "
                                       "w:footer=\"708\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>")));

    // Without an address there is no relationship for the link to point to, so the hyperlink
    // element has to go; without a text the whole footer paragraph goes.
    c.footerLink.clear();
    QVERIFY(!docxDocumentXml(c).contains("w:hyperlink"));
    c.footerText.clear();
    QVERIFY(!docxDocumentXml(c).contains("Footer"));
    // Title, date and headings are single runs: Markdown in them is not read.
    c.title = QStringLiteral("**Q3** 50%1");
    QVERIFY(docxDocumentXml(c).contains("**Q3** 50%1"));
}

// Checks the written file at three levels: the ZIP records, with unzip as a second opinion, the
// XML of each part, and the contents that depend on the title, the time and the footer's link.
void TestDocxExport::packageParts()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample.docx"));
    ExportSample s;
    // The characters XML reserves and one beyond ASCII, to be found again in the core properties.
    s.title = QStringLiteral("R&D <Q3> café");
    s.summary += QStringLiteral("\n***Release `v3`***"); // code inside bold italics
    QVERIFY(TextExporter::writeDocx(path, s.title, s.date, s.summary, s.transcription, s.chat));

    const QByteArray archive = readAll(path);
    const ZipInspect zip = inspectZip(archive);
    QVERIFY2(zip.error.isEmpty(), qPrintable(zip.error));
    QStringList names;
    for (const ZipInspectEntry &e : zip.entries)
        names << QString::fromUtf8(e.name);
    // The order matters to the checks below, which take parts by position: 2 is the document, 3
    // its relationships, 4 the styles and 5 the core properties.
    QCOMPARE(names, (QStringList{QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
                                 QStringLiteral("word/document.xml"),
                                 QStringLiteral("word/_rels/document.xml.rels"),
                                 QStringLiteral("word/styles.xml"), QStringLiteral("docProps/core.xml")}));
    // The end record counts the entries twice, for this disk and in total. In an archive of one
    // piece the two agree.
    QCOMPARE(zip.diskEntries, quint16(6));
    QCOMPARE(zip.totalEntries, quint16(6));
    for (const ZipInspectEntry &e : zip.entries) {
        // Method 0 is stored, without compression, which is why both sizes have to be equal.
        QCOMPARE(e.method, quint16(0));
        // Bit 11 marks the names as UTF-8. As the whole field is compared, it also rules out bit
        // 3, which would move the sizes and the checksum behind the data.
        QCOMPARE(e.flags, quint16(0x0800));
        QCOMPARE(e.size, e.compressedSize);
        QCOMPARE(e.time, zip.entries.first().time);
        QCOMPARE(e.date, zip.entries.first().date);
        // The offset from the directory has to lead to a local file header, which starts with
        // these four bytes.
        QCOMPARE(archive.mid(e.localOffset, 4), QByteArray("PK\x03\x04", 4));
        // Computed anew with zlib from the part's bytes, so a wrong checksum in the archive shows.
        QCOMPARE(e.crc, quint32(::crc32(0L, reinterpret_cast<const Bytef *>(e.data.constData()),
                                        uInt(e.data.size()))));
        // One line of well-formed XML each.
        QVERIFY(!e.data.contains('\n'));
        QVERIFY(e.data.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
        const Run lint = run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")}, e.data);
        QVERIFY2(lint.exitCode == 0, lint.out.constData());
    }
    const Run unzip = run(QStringLiteral("unzip"), {QStringLiteral("-t"), path});
    QVERIFY2(unzip.exitCode == 0 && unzip.out.contains("No errors detected"), unzip.out.constData());

    const QByteArray core = zip.entries.at(5).data;
    QVERIFY(core.contains("<dc:title>R&amp;D &lt;Q3&gt; café</dc:title>"));
    const QRegularExpression stamps(QStringLiteral("<dcterms:created xsi:type=\"dcterms:W3CDTF\">(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ)</dcterms:created>"
                                                   "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">(.*)</dcterms:modified>"));
    // The pattern accepts whole seconds in UTC, marked by "Z"; the second stamp is caught loosely
    // and then compared with the first.
    const auto m = stamps.match(QString::fromUtf8(core));
    QVERIFY(m.hasMatch());
    QCOMPARE(m.captured(2), m.captured(1));
    const QDateTime created = QDateTime::fromString(m.captured(1), Qt::ISODate);
    QVERIFY(qAbs(created.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    // The ZIP time is the local clock, in steps of two seconds.
    const quint16 t = zip.entries.first().time;
    // The hour takes the upper five bits, the minute the next six, and half the seconds the lower
    // five. For example, 10:35:42 is stored as 20480 + 1120 + 21 = 21621, which reads back as 10,
    // 35 and 21 * 2.
    const QTime zipTime(t >> 11, (t >> 5) & 0x3f, (t & 0x1f) * 2);
    QVERIFY(zipTime.isValid());
    QVERIFY(qAbs(zipTime.secsTo(QTime::currentTime())) < 60);

    // document.xml and styles.xml follow the schema's order of property children.
    for (const int part : {2, 4}) {
        const QString orderError = propertyOrderError(zip.entries.at(part).data);
        QVERIFY2(orderError.isEmpty(), qPrintable(QString::fromUtf8(zip.entries.at(part).name) + u": "_qs + orderError));
    }

    const QByteArray rels = zip.entries.at(3).data;
    // The "&" of the address is escaped inside the attribute. "External" says the target lies
    // outside the package; otherwise it would be looked up as a part.
    QVERIFY(rels.contains("Target=\"https://morvid.app/?utm_source=app&amp;utm_medium=organic&amp;utm_campaign=docx\" "
                          "TargetMode=\"External\""));
    QVERIFY(zip.entries.at(2).data.contains("<w:hyperlink r:id=\"rId2\">"));
}

// Covers what the package leaves out when there is nothing to put in it, and the full XML of one
// heading style.
void TestDocxExport::packageOptionalParts()
{
    QVERIFY(!docxStylesXml(QString()).contains("w:lang"));
    // The language follows the size, as the schema orders them. Sizes are in half points, so 22 is
    // 11 points.
    QVERIFY(docxStylesXml(QStringLiteral("de")).contains("<w:sz w:val=\"22\"/><w:lang w:val=\"de\"/></w:rPr>"));
    // With no address the footer's relationship, rId2, is left out, while rId1 has to stay.
    const QByteArray rels = docxRelsXml(QString());
    QVERIFY(rels.contains("rId1"));
    QVERIFY(!rels.contains("rId2"));
    // The arguments are the level, the size in half points (26 is 13 points) and the space before.
    // The outline level counts from 0, so heading 2 has 1.
    QCOMPARE(docxHeadingStyle(2, 26, 240),
             QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"
                            "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/>"
                            "<w:spacing w:before=\"240\" w:after=\"80\"/><w:outlineLvl w:val=\"1\"/></w:pPr>"
                            "<w:rPr><w:b/><w:sz w:val=\"26\"/></w:rPr></w:style>"));
}

// The old file is far larger than the new document. Were it overwritten in place without being
// cut, its remaining bytes would follow the end of the archive.
void TestDocxExport::replacesLargerFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("over.docx"));
    QFile big(path);
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(1 << 20, 'x'));
    big.close();
    const ExportSample s;
    QVERIFY(TextExporter::writeDocx(path, s.title, s.date, s.summary, s.transcription, s.chat));
    const QByteArray archive = readAll(path);
    const ZipInspect zip = inspectZip(archive); // the end record must close the file exactly
    QVERIFY2(zip.error.isEmpty(), qPrintable(zip.error));
    QVERIFY(archive.size() < 1 << 20);
}

void TestDocxExport::missingFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/out.docx"));
    // The expected warning has to be announced before the call. The test then also fails if the
    // warning does not come or its words change.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"[TextExporter] Failed to write DOCX: \"" + path + u'"'));
    QVERIFY(!TextExporter::writeDocx(path, QStringLiteral("t"), QString(), QString(), QString(), QString()));
    // The missing folder is not created on the way either, as the file would then be there.
    QVERIFY(!QFile::exists(path));
}

// Sends one document with most kinds of block through LibreOffice twice: to PDF for its text and
// fonts, and to HTML for the footer's link.
void TestDocxExport::libreOfficeReadsIt()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!soffice.isEmpty(), "LibreOffice (libreoffice-writer-nogui) is not installed");

    QTemporaryDir dir;
    const QString docx = dir.filePath(QStringLiteral("check.docx"));
    const QString summary = QStringLiteral("## Decisions\n- Budget **approved** now\n  - Nested *point*\n"
                                           "1. First step\n> A quote\n\n| Item | Owner |\n|---|--:|\n| Venue | Ann |\n\n"
                                           "- [x] Booked ~~late~~");
    // The chat is empty, so the texts expected below include no chat section.
    QVERIFY(TextExporter::writeDocx(docx, QStringLiteral("Weekly sync – café 会议"),
                                    QStringLiteral("11 June 2024"), summary,
                                    QStringLiteral("**Speaker 1:** Hello \\*there\\*\\."), QString()));

    const Run convert = convertWithLibreOffice(soffice, dir, docx, QStringLiteral("pdf"));
    const QString pdf = dir.filePath(QStringLiteral("check.pdf"));
    QVERIFY2(convert.exitCode == 0 && QFile::exists(pdf), convert.out.constData());

    // With -layout the cells of a row come out on one line, which "Item Owner" and "Venue Ann"
    // rely on.
    const Run text = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                      QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QCOMPARE(text.exitCode, 0);
    // Tabs after bullets come out as runs of spaces: compare each line with its spaces collapsed.
    QStringList lines = QString::fromUtf8(text.out).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.simplified();
    // Spaces are collapsed within lines but the line ends stay, so each text below has to stand on
    // a single line of the PDF.
    const QString t = lines.join(QLatin1Char('\n'));
    for (const char *expected : {"Weekly sync – café 会议", "11 June 2024", "Summary", "Decisions",
                                 "• Budget approved now", "• Nested point", "1. First step",
                                 "A quote", "Item Owner", "Venue Ann", "☑ Booked late", "Transcription",
                                 "Speaker 1: Hello *there*.",
                                 "Created with Morvid | Local AI notetaker"}) {
        QVERIFY2(t.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + u"\n---\n" + t));
    }
    // No bold marker may be left as text; the single stars of "*there*" are meant to show.
    QVERIFY(!t.contains(QLatin1String("**")));

    // Bold and italic runs reach LibreOffice as bold and italic faces.
    const Run fonts = run(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(fonts.out.contains("Bold"), fonts.out.constData());
    // Fonts name their slanted face one way or the other, and which font is used depends on the
    // system.
    QVERIFY2(fonts.out.contains("Italic") || fonts.out.contains("Oblique"), fonts.out.constData());
    // The footer is a link with the DOCX campaign (LibreOffice's PDF leaves links out; its HTML
    // export shows them).
    const Run html = convertWithLibreOffice(soffice, dir, docx, QStringLiteral("html"));
    QVERIFY2(html.exitCode == 0, html.out.constData());
    const QString page = QString::fromUtf8(readAll(dir.filePath(QStringLiteral("check.html"))));
    const QString anchor = QStringLiteral("<a href=\"https://morvid.app/?utm_source=app&amp;"
                                          "utm_medium=organic&amp;utm_campaign=docx\">");
    const qsizetype at = page.indexOf(anchor);
    QVERIFY2(at >= 0, qPrintable(page));
    QString linkText = page.mid(at + anchor.size());
    // The link's text may be wrapped in further tags and broken over lines in the HTML, so the
    // tags are removed and the white space collapsed before comparing.
    linkText.truncate(linkText.indexOf(QLatin1String("</a>")));
    linkText.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QCOMPARE(linkText.simplified(), QStringLiteral("Created with Morvid | Local AI notetaker"));
}

// Links and markup from the recording stay text: every part is well-formed XML, and the only
// link in the document is the footer's.
void TestDocxExport::hostileTextStaysText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.docx"));
    const HostileSample h;
    // The same text goes in as summary, transcription and chat, so each of the three ways into the
    // document is tried.
    QVERIFY(TextExporter::writeDocx(path, h.title, h.date, h.markup, h.markup, h.markup));
    const ZipInspect zip = inspectZip(readAll(path));
    QVERIFY2(zip.error.isEmpty(), qPrintable(zip.error));
    for (const ZipInspectEntry &e : zip.entries) {
        const Run lint = run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")}, e.data);
        QVERIFY2(lint.exitCode == 0, qPrintable(QString::fromUtf8(e.name) + u": "_qs + QString::fromUtf8(lint.out)));
    }
    const QByteArray document = zip.entries.at(2).data;
    QCOMPARE(document.count("<w:hyperlink"), qsizetype(1));
    const QByteArray rels = zip.entries.at(3).data;
    QCOMPARE(rels.count("TargetMode=\"External\""), qsizetype(1));
    // The relationships part is where a link's target would end up, so an address taken from the
    // text would show here.
    QVERIFY(!rels.contains("javascript"));
    QVERIFY(!rels.contains("file:"));
    // The link's text still has to be readable: dropping the passage altogether would satisfy the
    // checks above as well.
    QVERIFY(document.contains("click me"));
}

QTEST_MAIN(TestDocxExport) // fonts measure the tables
#include "tst_docxexport.moc"
