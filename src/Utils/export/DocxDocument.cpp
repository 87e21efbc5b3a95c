#include "DocxDocument.h"

#include "ExportDocument.h"

#include <QRegularExpression>
#include <QStringBuilder>
#include <QStringList>

namespace {

using ExportDocument::compiledPattern;

constexpr int kListLevelTwips = 360;

struct BlockPatterns
{
    const QRegularExpression rule = compiledPattern(QStringLiteral(R"re(^\s*([-*_])(\s*\1){2,}\s*$)re"));
    const QRegularExpression heading = compiledPattern(QStringLiteral(R"re(^(#{1,6})\s+(.*)$)re"));
    const QRegularExpression bullet = compiledPattern(QStringLiteral(R"re(^(\s*)[-*+]\s+(.*)$)re"));
    const QRegularExpression numbered = compiledPattern(QStringLiteral(R"re(^(\s*)(\d+[.)])\s+(.*)$)re"));
    const QRegularExpression quote = compiledPattern(QStringLiteral(R"re(^>\s?(.*)$)re"));
    const QRegularExpression link = compiledPattern(QStringLiteral(R"re(\[([^\]]+)\]\([^)]*\))re"));
};

const BlockPatterns &blockPatterns()
{
    static const BlockPatterns patterns; // built once, safe against concurrent first use
    return patterns;
}

bool isEscapable(QChar c)
{
    static const QString escapable = QStringLiteral("\\`*_{}[]()#+-.!>~|");
    return escapable.contains(c);
}

int listIndent(qsizetype leadingWhiteSpace)
{
    return kListLevelTwips * int(leadingWhiteSpace / 2 + 1);
}

} // namespace

QString xmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\t': out += c; break;
        case 0xFFFE:
        case 0xFFFF: break; // not characters in XML 1.0: a reader stops at them
        default:
            if (c.unicode() >= 0x20)
                out += c;
            break; // other control characters are not allowed in XML 1.0
        }
    }
    return out;
}

QString docxRun(const QString &text, bool bold, bool italic, bool code)
{
    if (text.isEmpty())
        return QString();
    // WordprocessingML fixes the order of run properties (rFonts, b, i, ...); strict readers drop
    // children out of that order.
    QString properties;
    if (code)
        properties += QLatin1String("<w:rFonts w:ascii=\"Courier New\" w:hAnsi=\"Courier New\"/>");
    if (bold)
        properties += QLatin1String("<w:b/>");
    if (italic)
        properties += QLatin1String("<w:i/>");
    if (!properties.isEmpty())
        properties = u"<w:rPr>" % properties % u"</w:rPr>";
    return u"<w:r>" % properties % u"<w:t xml:space=\"preserve\">" % xmlEscape(text)
           % u"</w:t></w:r>";
}

QString docxParagraph(const QString &runs, const QString &styleId, int indent)
{
    QString properties;
    if (!styleId.isEmpty())
        properties += u"<w:pStyle w:val=\"" % styleId % u"\"/>";
    if (indent > 0) {
        const QString pos = QString::number(indent);
        properties += u"<w:tabs><w:tab w:val=\"left\" w:pos=\"" % pos % u"\"/></w:tabs><w:ind w:left=\""
                      % pos % u"\" w:hanging=\"360\"/>";
    }
    if (!properties.isEmpty())
        properties = u"<w:pPr>" % properties % u"</w:pPr>";
    return u"<w:p>" % properties % runs % u"</w:p>";
}

QString docxInlineRuns(const QString &text)
{
    QString line = text;
    line.replace(blockPatterns().link, QStringLiteral("\\1"));

    QString runs;
    QString pending;
    bool bold = false;
    bool italic = false;
    bool code = false;
    auto flush = [&] {
        runs += docxRun(pending, bold, italic, code);
        pending.clear();
    };

    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'\\' && i + 1 < line.size() && isEscapable(line.at(i + 1))) {
            pending += line.at(++i);
        } else if (c == u'`') {
            flush();
            code = !code;
        } else if (c == u'*' && !code) {
            flush();
            if (i + 1 < line.size() && line.at(i + 1) == u'*') {
                bold = !bold;
                ++i;
            } else {
                italic = !italic;
            }
        } else {
            pending += c;
        }
    }
    flush();
    return runs;
}

QString docxMarkdownBlocks(const QString &markdown)
{
    const BlockPatterns &p = blockPatterns();
    QString out;
    const QStringList lines = markdown.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty() || p.rule.match(line).hasMatch())
            continue;

        if (const auto m = p.heading.match(line); m.hasMatch()) {
            const int level = int(qMin<qsizetype>(m.capturedLength(1), 3));
            out += docxParagraph(docxInlineRuns(m.captured(2)),
                                 u"Heading" % QString::number(level), 0);
        } else if (const auto m = p.bullet.match(line); m.hasMatch()) {
            out += docxParagraph(docxRun(QStringLiteral("\u2022\t")) + docxInlineRuns(m.captured(2)),
                                 QStringLiteral("ListParagraph"), listIndent(m.capturedLength(1)));
        } else if (const auto m = p.numbered.match(line); m.hasMatch()) {
            out += docxParagraph(docxRun(m.captured(2) + QLatin1Char('\t'))
                                     + docxInlineRuns(m.captured(3)),
                                 QStringLiteral("ListParagraph"), listIndent(m.capturedLength(1)));
        } else if (const auto m = p.quote.match(line); m.hasMatch()) {
            out += docxParagraph(docxInlineRuns(m.captured(1)), QStringLiteral("Quote"), 0);
        } else {
            out += docxParagraph(docxInlineRuns(line), QString(), 0);
        }
    }
    return out;
}

QByteArray docxDocumentXml(const DocxContent &c)
{
    auto isBlank = [](const QString &s) { return s.trimmed().isEmpty(); };
    auto heading = [](const QString &text) {
        return docxParagraph(docxRun(text), QStringLiteral("Heading1"), 0);
    };

    QString body = docxParagraph(docxRun(c.title), QStringLiteral("Title"), 0);
    if (!c.date.isEmpty())
        body += docxParagraph(docxRun(c.date), QStringLiteral("Subtitle"), 0);
    if (!isBlank(c.summary))
        body += heading(c.summaryHeading) + docxMarkdownBlocks(c.summary);
    if (!isBlank(c.chat))
        body += heading(c.chatHeading) + docxMarkdownBlocks(c.chat);
    body += heading(c.transcriptionHeading);
    body += isBlank(c.transcription) ? docxParagraph(docxRun(QStringLiteral("\u2014")), QString(), 0)
                                     : docxMarkdownBlocks(c.transcription);
    if (!c.footerText.isEmpty()) {
        const QString run = docxRun(c.footerText);
        const QString content = c.footerLink.isEmpty()
                                    ? run
                                    : u"<w:hyperlink r:id=\"rId2\">" % run % u"</w:hyperlink>";
        body += docxParagraph(content, QStringLiteral("Footer"), 0);
    }

    const QString xml =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        u"<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        u"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        u"<w:body>"
        % body
        % u"<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
          u"<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" "
          u"w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
    return xml.toUtf8();
}
