/*
 * Builds a DOCX package in memory and puts it on disk in one step. TextExporter::writeDocx strips
 * the recording's texts and gathers them in a DocxContent; writeDocxFile turns that into the
 * parts, stores them in a ZipWriter and hands the finished archive to an ExportFile. The functions
 * between return one part each as UTF-8 and share no state. Part names, relationship targets and
 * content types refer to each other, so a renamed part has to change in all three places.
 */
#include "DocxPackage.h"

#include "ExportDocument.h"
#include "ExportFile.h"
#include "TextExporter.h"
#include "ZipWriter.h"

#include <QLocale>
#include <QStringBuilder>

namespace {

// Opens the parts built at run time. It promises UTF-8, which is why each of them ends in
// toUtf8().
const char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

// Gives each part its type by full path with a leading slash, or by extension when no Override
// names it. A new part that is not plain application/xml needs an Override here, spelled as its
// entry name in writeDocxFile.
const char kContentTypesXml[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" "
    "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
    "</Types>";

// Where a reader starts: these targets are relative to the package's root and lead to the body and
// the properties.
const char kPackageRelsXml[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
    "Target=\"docProps/core.xml\"/>"
    "</Relationships>";

// Children are appended in the order the WordprocessingML schema fixes (name, basedOn, next,
// qFormat, pPr, rPr), so a new one has to go in at its place. All four strings enter the XML
// unescaped and suit literals only; pass "" rather than null for absent properties, as the first
// character is read.
QString paragraphStyle(const char *id, const char *name, bool isDefault, bool basedOnNormal,
                       bool nextNormal, bool quickFormat, const char *pPr, const char *rPr)
{
    QString s = QLatin1String("<w:style w:type=\"paragraph\"");
    if (isDefault)
        s += QLatin1String(" w:default=\"1\"");
    s += u" w:styleId=\"" % QLatin1String(id) % u"\"><w:name w:val=\"" % QLatin1String(name)
         % u"\"/>";
    if (basedOnNormal)
        s += QLatin1String("<w:basedOn w:val=\"Normal\"/>");
    if (nextNormal)
        s += QLatin1String("<w:next w:val=\"Normal\"/>");
    if (quickFormat)
        s += QLatin1String("<w:qFormat/>");
    if (*pPr)
        s += u"<w:pPr>" % QLatin1String(pPr) % u"</w:pPr>";
    if (*rPr)
        s += u"<w:rPr>" % QLatin1String(rPr) % u"</w:rPr>";
    return s + QLatin1String("</w:style>");
}

} // namespace

// Each arg() fills the lowest marker left, so the calls follow the numbers, not the order in the
// text, and the first fills both %1. docxHeadingStyle(2, 26, 240) gives "Heading2" in 13 pt type
// with 12 pt above it and outline level 1, since outline levels count from 0.
QString docxHeadingStyle(int level, int size, int spacingBefore)
{
    // Numbers only: nothing from the recording goes through this template.
    return QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Heading%1\">"
                          "<w:name w:val=\"heading %1\"/><w:basedOn w:val=\"Normal\"/>"
                          "<w:next w:val=\"Normal\"/><w:qFormat/>"
                          "<w:pPr><w:keepNext/><w:spacing w:before=\"%3\" w:after=\"80\"/>"
                          "<w:outlineLvl w:val=\"%4\"/></w:pPr>"
                          "<w:rPr><w:b/><w:sz w:val=\"%2\"/></w:rPr></w:style>")
        .arg(level)
        .arg(size)
        .arg(spacingBefore)
        .arg(level - 1);
}

// Relationships of word/document.xml, so "styles.xml" is looked up beside it in word/.
QByteArray docxRelsXml(const QString &footerLink)
{
    QString xml = QLatin1String(kXmlDeclaration)
                  % u"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    u"<Relationship Id=\"rId1\" "
                    u"Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                    u"Target=\"styles.xml\"/>";
    // Without a link no rId2 exists, so the body may refer to that id only under the same
    // condition.
    if (!footerLink.isEmpty()) {
        xml += u"<Relationship Id=\"rId2\" "
               u"Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" "
               u"Target=\""
               % xmlEscape(footerLink) % u"\" TargetMode=\"External\"/>";
    }
    xml += QLatin1String("</Relationships>");
    return xml.toUtf8();
}

QByteArray docxStylesXml(const QString &language)
{
    // The defaults apply wherever a style is silent: 22 half-points are 11 pt type, 120 twentieths
    // of a point leave 6 pt after a paragraph, and 276 with the "auto" rule, counted in 240ths, is
    // 1.15 lines.
    QString xml = QLatin1String(kXmlDeclaration)
                  % u"<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                    u"<w:docDefaults><w:rPrDefault><w:rPr>"
                    u"<w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:eastAsia=\"Calibri\" w:cs=\"Calibri\"/>"
                    u"<w:sz w:val=\"22\"/>";
    if (!language.isEmpty())
        xml += u"<w:lang w:val=\"" % xmlEscape(language) % u"\"/>";
    xml += QLatin1String("</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr>"
                         "<w:spacing w:after=\"120\" w:line=\"276\" w:lineRule=\"auto\"/>"
                         "</w:pPr></w:pPrDefault></w:docDefaults>");
    // Normal sets nothing itself, so it shows the defaults above, and the styles below, based on
    // it, state only what differs.
    xml += paragraphStyle("Normal", "Normal", true, false, false, true, "", "");
    xml += paragraphStyle("Title", "Title", false, true, true, true, "<w:spacing w:after=\"40\"/>",
                          "<w:b/><w:sz w:val=\"44\"/>");
    xml += paragraphStyle("Subtitle", "Subtitle", false, true, true, true,
                          "<w:spacing w:after=\"240\"/>", "<w:color w:val=\"666666\"/>");
    // Type of 16, 13 and 11 pt; level 3 is as large as body text and stands out by its bold and
    // spacing alone.
    xml += docxHeadingStyle(1, 32, 360);
    xml += docxHeadingStyle(2, 26, 240);
    xml += docxHeadingStyle(3, 22, 200);
    xml += paragraphStyle("ListParagraph", "List Paragraph", false, true, false, true,
                          "<w:spacing w:after=\"60\"/>", "");
    xml += paragraphStyle("Quote", "Quote", false, true, false, true, "<w:ind w:left=\"360\"/>",
                          "<w:i/><w:color w:val=\"404040\"/>");
    xml += paragraphStyle("Footer", "Footer Note", false, true, false, false,
                          "<w:spacing w:before=\"480\"/>",
                          "<w:color w:val=\"888888\"/><w:sz w:val=\"18\"/>");
    xml += QLatin1String("</w:styles>");
    return xml.toUtf8();
}

QByteArray docxCoreXml(const DocxContent &content, const QDateTime &nowUtc)
{
    // The conversion to UTC has to come before the "Z": 14:30 at UTC+2 is written as 12:30:00Z.
    // One value serves as both created and modified.
    const QString now = nowUtc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z';
    const QString xml =
        QLatin1String(kXmlDeclaration)
        % u"<cp:coreProperties "
          u"xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
          u"xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
          u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:title>"
        % xmlEscape(content.title)
        % u"</dc:title><dc:creator>Morvid</dc:creator>"
          u"<dcterms:created xsi:type=\"dcterms:W3CDTF\">"
        % now % u"</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">" % now
        % u"</dcterms:modified></cp:coreProperties>";
    return xml.toUtf8();
}

bool writeDocxFile(const QString &filePath, const DocxContent &content)
{
    ZipWriter zip;
    // The chain stops at the first part that is refused, so later parts are not even built.
    const bool added = zip.addStored(QStringLiteral("[Content_Types].xml"), kContentTypesXml)
                       && zip.addStored(QStringLiteral("_rels/.rels"), kPackageRelsXml)
                       && zip.addStored(QStringLiteral("word/document.xml"), docxDocumentXml(content))
                       && zip.addStored(QStringLiteral("word/_rels/document.xml.rels"),
                                        docxRelsXml(content.footerLink))
                       && zip.addStored(QStringLiteral("word/styles.xml"),
                                        docxStylesXml(content.language))
                       && zip.addStored(QStringLiteral("docProps/core.xml"), docxCoreXml(content));
    // Nothing has touched the disk yet, so there is nothing to undo.
    if (!added) {
        qCWarning(lcExport, "[TextExporter] DOCX content exceeds the size of a ZIP archive");
        return false;
    }
    const QByteArray archive = zip.finish();

    ExportFile file(filePath);
    if (!file.open())
        return false; // the caller logs the failure with the path
    // A short write counts as a failure. Cancelling first makes commit() discard the temporary
    // file instead of replacing the target, and commit() also records the system's reason for
    // takeLastFailure().
    if (file.device()->write(archive) != archive.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    // A full count from write() may still mean buffered bytes; commit() flushes them and replaces
    // the target only if that succeeds.
    return file.commit();
}

// Texts from the recording lose their directional controls here, before any Markdown is read;
// headings and footer are the application's own and go in as they are.
bool TextExporter::writeDocx(const QString &filePath, const QString &title, const QString &date,
                             const QString &summary, const QString &transcription,
                             const QString &chat)
{
    qCDebug(lcExport) << "[TextExporter] Exporting DOCX to:" << filePath;
    using ExportDocument::withoutDirectionalControls;
    DocxContent content;
    content.title = withoutDirectionalControls(title);
    content.date = withoutDirectionalControls(date);
    content.summaryHeading = ExportDocument::summaryHeading();
    content.summary = withoutDirectionalControls(summary);
    content.chatHeading = ExportDocument::chatHeading();
    content.chat = withoutDirectionalControls(chat);
    content.transcriptionHeading = ExportDocument::transcriptionHeading();
    content.transcription = withoutDirectionalControls(transcription);
    content.footerText = ExportDocument::footerText();
    // footerLink() returns a new string, so the replacement leaves the PDF's link alone. If that
    // link's campaign value changes, this finds nothing and passes the link on unchanged.
    content.footerLink = ExportDocument::footerLink().replace(QLatin1String("campaign=pdf"),
                                                              QLatin1String("campaign=docx"));
    // The application's default locale, not a language detected in the recording.
    content.language = QLocale().bcp47Name(); // Qt joins the parts with "-"

    const bool ok = writeDocxFile(filePath, content);
    if (ok)
        qCDebug(lcExport, "[TextExporter] DOCX export done.");
    else
        qCWarning(lcExport) << "[TextExporter] Failed to write DOCX:" << filePath;
    return ok;
}
