// Plain-text and Markdown export files.
#include "ExportDocument.h"
#include "ExportFile.h"
#include "MarkdownReadBack.h"
#include "MarkdownText.h"
#include "MarkdownTree.h"
#include "TextExporter.h"

#include <QStringBuilder>
#include <QTextStream>

#include <map>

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

// Reads `document` back as its readers will (MarkdownReadBack) and writes each part that reads
// wrong again as plain text, from the text it was given (`title`, `date`, `bodies` by section);
// each such part is logged with what was wrong. False when even then the document reads wrong.
bool keepReadingAsWritten(MarkdownReadBack::Document &document, const QString &title, const QString &date,
                          const QStringList &bodies)
{
    using MarkdownReadBack::Part;
    using MarkdownReadBack::escapedText;
    const std::vector<MarkdownReadBack::Problem> problems = MarkdownReadBack::problemsOf(document);
    if (problems.empty())
        return true;
    std::map<std::pair<Part, int>, QStringList> reasons; // by part: where, then what was wrong
    for (const MarkdownReadBack::Problem &problem : problems) {
        QStringList &partReasons = reasons[{problem.part, problem.section}];
        if (partReasons.isEmpty())
            partReasons << problem.where;
        if (!partReasons.contains(problem.reason))
            partReasons << problem.reason;
    }
    for (const auto &[part, partReasons] : reasons) {
        qCWarning(lcExport).noquote() << "[TextExporter] Markdown read back wrong in" << partReasons.first() + u':'
                                      << partReasons.mid(1).join(QLatin1String("; ")) << "- written again as plain text";
        switch (part.first) {
        case Part::Title:
            document.title = u"# " % escapedText(title, true);
            break;
        case Part::Date:
            document.date = u'*' % escapedText(date, true) % u'*';
            break;
        case Part::Section: {
            const QString &body = bodies.at(part.second);
            document.sections[std::size_t(part.second)].body =
                body.isEmpty() ? QString(ExportDocument::placeholder) : escapedText(body);
            break;
        }
        case Part::Footer:
            break; // the writer's own lines: there is nothing plainer to write
        }
    }
    const std::vector<MarkdownReadBack::Problem> left = MarkdownReadBack::problemsOf(document);
    for (const MarkdownReadBack::Problem &problem : left)
        qCWarning(lcExport).noquote() << "[TextExporter] Markdown still reads back wrong in" << problem.where + u':'
                                      << problem.reason;
    return left.empty();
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

    // Controls go first: one between "]" and "(" would otherwise hide a link from the reading.
    const auto clean = [](const QString &text) {
        return withoutDirectionalControls(withoutControlCharacters(text));
    };
    MarkdownReadBack::Document document;
    document.title = markdownTitleLine(clean(title));
    document.date = markdownDateLine(clean(date));
    QStringList bodies; // each section's text as given, cleaned
    const auto addSection = [&](const QString &heading, const QString &text, LineBreaks lineBreaks) {
        bodies << clean(text);
        document.sections.push_back(
            {heading, text.isEmpty() ? QString(placeholder) : markdownSection(bodies.last(), lineBreaks)});
    };
    addSection(summaryHeading(), summary, LineBreaks::Hard);
    if (hasChat(chat))
        addSection(chatHeading(), chat, LineBreaks::Hard);
    addSection(transcriptionHeading(), transcription, LineBreaks::AsWritten);
    document.footer = u"---\n*" % footerText() % u'*';

    if (!keepReadingAsWritten(document, clean(title), clean(date), bodies)) {
        qCWarning(lcExport) << "[TextExporter] Markdown not written, it reads back wrong:" << filePath;
        return false;
    }
    if (!writeTextFile(filePath, document.text()))
        return false;
    qCDebug(lcExport, "[TextExporter] Markdown export done.");
    return true;
}
