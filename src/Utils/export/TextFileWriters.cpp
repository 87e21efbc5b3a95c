// Plain-text and Markdown export files.
#include "ExportDocument.h"
#include "ExportFile.h"
#include "MarkdownText.h"
#include "MarkdownTree.h"
#include "TextExporter.h"

#include <QStringBuilder>
#include <QTextStream>

#include <cmark-gfm.h>

namespace {

// Writes `content` (LF line ends; text mode turns them into the platform's form) as UTF-8
// without a byte-order mark, replacing the file only once everything is written.
bool writeTextFile(const QString &filePath, const QString &content)
{
    ExportFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcExport) << "[TextExporter] Failed to open file for writing:" << filePath;
        return false;
    }
    QTextStream stream(file.device());
    stream.setEncoding(QStringConverter::Utf8);
    stream.setGenerateByteOrderMark(false);
    stream << content;
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        qCWarning(lcExport) << "[TextExporter] Failed to write file:" << filePath;
        file.cancelWriting();
    }
    return file.commit();
}

QString withoutFinalLineEnds(QString text)
{
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// "# " and the title, as a reader makes it of that line, made inert.
QString markdownTitleLine(const QString &title)
{
    const MarkdownTree::Tree heading = MarkdownTree::parseInertHeading(title, 1);
    const QString line = withoutFinalLineEnds(MarkdownTree::toCommonMark(heading.get()));
    return line == u"#" ? QStringLiteral("# ") : line;
}

// The date in emphasis, every character of it shown as written.
QString markdownDateLine(const QString &date)
{
    QString text = date;
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    const MarkdownTree::Tree document(cmark_node_new(CMARK_NODE_DOCUMENT));
    cmark_node *paragraph = cmark_node_new(CMARK_NODE_PARAGRAPH);
    cmark_node *emphasis = cmark_node_new(CMARK_NODE_EMPH);
    cmark_node *literal = cmark_node_new(CMARK_NODE_TEXT);
    cmark_node_set_literal(literal, text.toUtf8().constData());
    cmark_node_append_child(emphasis, literal);
    cmark_node_append_child(paragraph, emphasis);
    cmark_node_append_child(document.get(), paragraph);
    return withoutFinalLineEnds(MarkdownTree::toCommonMark(document.get()));
}

enum class LineBreaks { AsWritten, Hard };

// One section's body: the text's inert reading, written back by cmark as a document of its own,
// so that nothing the text holds can open, close or join a section of the file (a code block
// left open is closed, a reference definition is written into its links). Its headings stand
// below the section's "##".
QString markdownSection(const QString &markdown, LineBreaks lineBreaks)
{
    const MarkdownTree::Tree document = MarkdownTree::parseInert(markdown);
    if (lineBreaks == LineBreaks::Hard)
        MarkdownTree::makeLineBreaksHard(document.get());
    MarkdownTree::keepHeadingsBelow(document.get(), 3);
    MarkdownTree::joinAdjacentLists(document.get());
    return withoutFinalLineEnds(MarkdownTree::toCommonMark(document.get()));
}

} // namespace

bool TextExporter::writeText(const QString &filePath, const QString &title, const QString &date,
                             const QString &summary, const QString &transcription,
                             const QString &chat)
{
    qCDebug(lcExport) << "[TextExporter] Exporting TXT to:" << filePath;
    using namespace ExportDocument;
    const QString rule(40, QLatin1Char('-'));
    const QChar lf(QLatin1Char('\n'));
    // Controls go before the reading, as in the Markdown file: a NUL would be read as U+FFFD.
    const auto plain = [](const QString &markdown) {
        return markdownToPlainText(withoutDirectionalControls(withoutControlCharacters(markdown)));
    };

    QString out = title % lf % date % lf % lf % summaryHeading() % lf % rule % lf
                  % (summary.isEmpty() ? QString(placeholder) : plain(summary)) % lf % lf;
    if (hasChat(chat))
        out += chatHeading() % lf % rule % lf % plain(chat) % lf % lf;
    out += transcriptionHeading() % lf % rule % lf
           % (transcription.isEmpty() ? QString(placeholder) : plain(transcription)) % lf % lf % rule % lf
           % footerText() % lf;

    if (!writeTextFile(filePath, withoutDirectionalControls(withoutControlCharacters(out))))
        return false;
    qCDebug(lcExport, "[TextExporter] TXT export done.");
    return true;
}

bool TextExporter::writeMarkdown(const QString &filePath, const QString &title, const QString &date,
                                 const QString &summary, const QString &transcription,
                                 const QString &chat)
{
    qCDebug(lcExport) << "[TextExporter] Exporting Markdown to:" << filePath;
    using namespace ExportDocument;
    const QChar lf(QLatin1Char('\n'));

    // Controls go first: one between "]" and "(" would otherwise hide a link from the reading.
    const auto clean = [](const QString &text) {
        return withoutDirectionalControls(withoutControlCharacters(text));
    };
    QString out = markdownTitleLine(clean(title)) % lf % markdownDateLine(clean(date)) % lf % lf % u"## "
                  % summaryHeading() % lf % lf
                  % (summary.isEmpty() ? QString(placeholder) : markdownSection(clean(summary), LineBreaks::Hard))
                  % lf % lf;
    if (hasChat(chat))
        out += u"## " % chatHeading() % lf % lf % markdownSection(clean(chat), LineBreaks::Hard) % lf % lf;
    out += u"## " % transcriptionHeading() % lf % lf
           % (transcription.isEmpty() ? QString(placeholder) : markdownSection(clean(transcription), LineBreaks::AsWritten))
           % lf % lf
           % u"---" % lf % u'*' % footerText() % u'*' % lf;

    if (!writeTextFile(filePath, out))
        return false;
    qCDebug(lcExport, "[TextExporter] Markdown export done.");
    return true;
}
