// Plain-text and Markdown export files.
#include "ExportDocument.h"
#include "ExportFile.h"
#include "MarkdownAddressLinks.h"
#include "MarkdownReadBack.h"
#include "MarkdownText.h"
#include "MarkdownTree.h"
#include "TextExporter.h"

#include <QStringBuilder>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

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

// The same for text encoded already: `utf8` as it stands.
bool writeUtf8File(const QString &filePath, const QByteArray &utf8)
{
    ExportFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcExport) << "[TextExporter] Failed to open file for writing:" << filePath;
        return false;
    }
    if (file.device()->write(utf8) != utf8.size()) {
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

// How plainly a part of the Markdown file is written: its Markdown made inert, its text as it
// stands (every ASCII punctuation character escaped), or its text as code. A part that reads back
// otherwise than it was written is written again in the next form; code reads back as it is.
enum class Form { Markdown, Text, Code };

QString formName(Form form)
{
    switch (form) {
    case Form::Markdown: break;
    case Form::Text: return QStringLiteral("plain text");
    case Form::Code: return QStringLiteral("code");
    }
    return QStringLiteral("Markdown");
}

Form plainer(Form form)
{
    return form == Form::Markdown ? Form::Text : Form::Code;
}

MarkdownReadBack::Written written(MarkdownTree::Tree tree, MarkdownTree::Escapes escapes = MarkdownTree::Escapes::Needed)
{
    const QString text = withoutFinalLineEnds(MarkdownTree::toCommonMark(tree.get(), escapes));
    return MarkdownReadBack::writtenFrom(tree.get(), text);
}

// A document of one block holding one inline node, which holds `inner` when that is not null.
MarkdownTree::Tree oneBlock(cmark_node_type block, cmark_node *node, cmark_node *inner = nullptr)
{
    MarkdownTree::Tree document(cmark_node_new(CMARK_NODE_DOCUMENT));
    cmark_node *parent = cmark_node_new(block);
    if (inner)
        cmark_node_append_child(node, inner);
    cmark_node_append_child(parent, node);
    cmark_node_append_child(document.get(), parent);
    return document;
}

cmark_node *literalNode(cmark_node_type type, const QString &literal)
{
    cmark_node *node = cmark_node_new(type);
    cmark_node_set_literal(node, literal.toUtf8().constData());
    return node;
}

// "# " and the title on one line: as a reader makes it of that line made inert (its addresses
// links, as in a section's Markdown), as its text, or as code.
MarkdownReadBack::Written titlePart(const QString &title, Form form)
{
    MarkdownTree::Tree tree;
    if (form == Form::Markdown) {
        tree = MarkdownTree::parseInertHeading(title, 1);
        MarkdownAddressLinks::link(tree.get());
    } else {
        const QString line = MarkdownTree::oneLine(title).trimmed();
        tree = oneBlock(CMARK_NODE_HEADING, literalNode(form == Form::Text ? CMARK_NODE_TEXT : CMARK_NODE_CODE, line));
        cmark_node_set_heading_level(cmark_node_first_child(tree.get()), 1);
    }
    MarkdownReadBack::Written part =
        written(std::move(tree), form == Form::Text ? MarkdownTree::Escapes::AllPunctuation : MarkdownTree::Escapes::Needed);
    if (part.text == u"#") // as a title of nothing has been written
        part.text = QStringLiteral("# ");
    return part;
}

// The date in emphasis on one line, every character of it shown as written (or as code); a date of
// nothing is a line of two asterisks.
MarkdownReadBack::Written datePart(const QString &date, Form form)
{
    const QString line = MarkdownTree::oneLine(date).trimmed();
    if (line.isEmpty())
        return MarkdownReadBack::fixedLines(QStringLiteral("**"));
    if (form == Form::Code)
        return written(oneBlock(CMARK_NODE_PARAGRAPH, literalNode(CMARK_NODE_CODE, line)));
    return written(oneBlock(CMARK_NODE_PARAGRAPH, cmark_node_new(CMARK_NODE_EMPH), literalNode(CMARK_NODE_TEXT, line)),
                   form == Form::Text ? MarkdownTree::Escapes::AllPunctuation : MarkdownTree::Escapes::Needed);
}

enum class LineBreaks { AsWritten, Hard };

// GitHub's reading links the mail and xmpp addresses of a text (its autolinks) by cutting the text
// at each one and copying all that follows it into a text of its own, a thousand deep: one line of
// 2 MB of xmpp addresses, which the file may not link itself, took 2 GB to read back that way. A
// paragraph's text that holds more than kAddressesPerLine "@" goes on in a new line (a soft break,
// which every reader shows as the space it stands for) at the first lone space after each
// kAddressesPerLine of them, so that no text the reading copies holds more: ordinary texts, with
// fewer, are written as they stand, and so are mail and web addresses, which are links of the tree
// by then (MarkdownAddressLinks). Headings, table cells and links stay on their line.
constexpr qsizetype kAddressesPerLine = 16;

// Whether a text's literal holds more than kAddressesPerLine "@": counted on its bytes and no
// further than that, as most texts are left as they stand.
bool holdsAddressRun(cmark_node *text)
{
    const char *utf8 = cmark_node_get_literal(text);
    qsizetype addresses = 0;
    for (const char *at = utf8; at && (at = std::strchr(at, '@')); ++at) {
        if (++addresses > kAddressesPerLine)
            return true;
    }
    return false;
}

// The texts of `document`'s paragraphs that holdsAddressRun(), in document order: those of links,
// headings and table cells, which stay on their line, are not walked.
std::vector<cmark_node *> addressRunsOf(cmark_node *document)
{
    // Whether the children of `node`, when walked, stand in a paragraph's text: the inlines
    // walked are a paragraph's alone.
    const auto inParagraph = [](cmark_node *node) {
        const cmark_node_type type = cmark_node_get_type(node);
        return type == CMARK_NODE_PARAGRAPH || (type & CMARK_NODE_TYPE_MASK) != CMARK_NODE_TYPE_BLOCK;
    };
    std::vector<cmark_node *> texts;
    // Iterative, so that any depth of nesting is walked.
    cmark_node *node = document;
    bool paragraphText = false; // whether `node` stands in a paragraph's text
    for (;;) {
        const cmark_node_type type = cmark_node_get_type(node);
        if (type == CMARK_NODE_TEXT && paragraphText && holdsAddressRun(node))
            texts.push_back(node);
        const bool block = (type & CMARK_NODE_TYPE_MASK) == CMARK_NODE_TYPE_BLOCK;
        if (cmark_node *child = block || (paragraphText && type != CMARK_NODE_LINK) ? cmark_node_first_child(node) : nullptr) {
            paragraphText = inParagraph(node);
            node = child;
            continue;
        }
        while (node != document && !cmark_node_next(node))
            node = cmark_node_parent(node);
        if (node == document)
            return texts;
        node = cmark_node_next(node);
        paragraphText = inParagraph(cmark_node_parent(node));
    }
}

void breakAddressRuns(cmark_node *document)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    for (cmark_node *text : addressRunsOf(document)) {
        const QString literal = QString::fromUtf8(cmark_node_get_literal(text));
        qsizetype from = 0;
        qsizetype addresses = 0;
        for (qsizetype i = 0; i + 1 < literal.size(); ++i) {
            if (literal.at(i) == u'@') {
                ++addresses;
            } else if (addresses >= kAddressesPerLine && i > from && literal.at(i) == u' ' && !isBlank(literal.at(i - 1))
                       && !isBlank(literal.at(i + 1))) {
                cmark_node *line = MarkdownTree::newNode(CMARK_NODE_TEXT, text);
                cmark_node_set_literal(line, literal.sliced(from, i - from).toUtf8().constData());
                cmark_node_insert_before(text, line);
                cmark_node_insert_before(text, MarkdownTree::newNode(CMARK_NODE_SOFTBREAK, text));
                from = i + 1;
                addresses = 0;
            }
        }
        if (from > 0)
            cmark_node_set_literal(text, literal.sliced(from).toUtf8().constData());
    }
}

// One section's body. As Markdown: the text's inert reading, written back by cmark as a document
// of its own, so that nothing the text holds can open, close or join a section of the file (a
// code block left open is closed, a reference definition is written into its links), its headings
// below the section's "##", the addresses in its text links (MarkdownAddressLinks). As text or
// code: the text as it stands, addresses too. An empty body is the placeholder.
// A code block in a list item or a block quote: Python-Markdown knows fences only at the start
// of a line of the file, and reads one inside as a paragraph, whose "<" after a blank line of the
// code is a tag.
bool holdsNestedCodeBlock(cmark_node *document)
{
    for (cmark_node *block = cmark_node_first_child(document); block; block = cmark_node_next(block)) {
        const cmark_node_type type = cmark_node_get_type(block);
        if (type != CMARK_NODE_LIST && type != CMARK_NODE_BLOCK_QUOTE)
            continue;
        bool found = false;
        MarkdownTree::walk(block, [&found](cmark_node *node, bool entering) {
            found = found || (entering && cmark_node_get_type(node) == CMARK_NODE_CODE_BLOCK);
        });
        if (found)
            return true;
    }
    return false;
}

// The headings of a section's Markdown stand below its "##": none above "###".
constexpr int kHighestHeading = 3;

// A section's Markdown written a piece of its inert reading at a time (MarkdownTree::
// readInertPieces), each piece written, its read-back expected and freed before the next is
// read: held whole, a text of a million short lines, two million nodes, took more memory than
// all else the export holds. What reaches across pieces is decided across them: the headings
// are lowered by the highest of the whole text (the pieces are written again when one higher
// than those written turns up), and a list that ends a piece waits for the next, whose lists of
// its kind it joins. The pieces' texts are joined as the renderer joins blocks, by a blank line.
// The pieces are read into memory of their own, and what is made for their nodes is made there:
// a piece's tree goes at once when it is written, and the memory is handed out again for the next
// piece once no list waits (whose nodes may be those of every piece since one waited last). A
// list that waits through piece after piece keeps all that the pieces' readings and writings
// left in that memory: past kWaitingListMemory, the section is written again, on the heap, which
// frees as it goes.
// Empty when a piece holds a nested code block (holdsNestedCodeBlock).
constexpr std::size_t kWaitingListMemory = std::size_t(16) << 20;

std::optional<MarkdownReadBack::Written> markdownBody(const QString &markdown, LineBreaks lineBreaks)
{
    const auto lowering = [](int highest) { return highest > 0 ? std::max(0, kHighestHeading - highest) : 0; };
    int highest = 0; // of the headings read so far, 0 for none
    bool onHeap = false;
    for (;;) {
        MarkdownReadBack::Written body;
        QStringList texts; // of the pieces, joined once they are all written
        std::optional<MarkdownTree::ReadingMemory> memory; // outlives the trees below
        if (!onHeap)
            memory.emplace(MarkdownTree::ReadingMemory::Use::Pieces);
        const auto write = [&](MarkdownTree::Tree piece) {
            MarkdownAddressLinks::link(piece.get());
            breakAddressRuns(piece.get()); // of the addresses left as text
            MarkdownReadBack::Written part = written(std::move(piece));
            if (!part.text.isEmpty())
                texts.append(std::move(part.text));
            std::move(part.expected.github.begin(), part.expected.github.end(), std::back_inserter(body.expected.github));
            std::move(part.expected.commonMark.begin(), part.expected.commonMark.end(),
                      std::back_inserter(body.expected.commonMark));
        };
        MarkdownTree::Tree list; // that ended the piece before
        bool headingsWritten = false;
        bool nested = false;
        bool again = false;
        bool tooLarge = false;
        MarkdownTree::readInertPieces(markdown, [&](MarkdownTree::Tree piece) {
            if (holdsNestedCodeBlock(piece.get())) {
                nested = true;
                return false;
            }
            const MarkdownTree::Reworkable reworkable = MarkdownTree::reworkableOf(piece.get()); // one walk for all
            if (lineBreaks == LineBreaks::Hard)
                MarkdownTree::makeLineBreaksHard(reworkable.softBreaks);
            const int pieceHighest = MarkdownTree::highestHeadingLevel(reworkable.headings);
            if (pieceHighest > 0 && (highest == 0 || pieceHighest < highest)) {
                again = headingsWritten && lowering(pieceHighest) != lowering(highest);
                highest = pieceHighest;
                if (again)
                    return false;
            }
            headingsWritten = headingsWritten || pieceHighest > 0;
            MarkdownTree::lowerHeadings(reworkable.headings, lowering(highest));
            MarkdownTree::joinAdjacentLists(reworkable.lists);
            if (list) { // its nodes are walked once, in the piece it ends
                cmark_node *before = list.release();
                cmark_node_prepend_child(piece.get(), before);
                MarkdownTree::joinFollowingLists(before);
            }
            cmark_node *last = cmark_node_last_child(piece.get());
            if (last && cmark_node_get_type(last) == CMARK_NODE_LIST) {
                cmark_node_unlink(last);
                list.reset(last);
            }
            write(std::move(piece));
            if (memory && !list)
                memory->reuse();
            tooLarge = memory && list && memory->blockBytes() > kWaitingListMemory;
            return !tooLarge;
        }, memory ? &*memory : nullptr);
        if (nested)
            return std::nullopt;
        if (again)
            continue;
        if (tooLarge) {
            onHeap = true;
            continue;
        }
        if (list) {
            MarkdownTree::Tree last(MarkdownTree::newNode(CMARK_NODE_DOCUMENT, list.get()));
            cmark_node_append_child(last.get(), list.release());
            write(std::move(last));
        }
        body.text = texts.join(QLatin1String("\n\n"));
        return body;
    }
}

// `form` is the form the part is written in: a section whose code no form of Markdown writes so
// that every reader sees it where it is (holdsNestedCodeBlock) is written as text.
MarkdownReadBack::Written bodyPart(const QString &markdown, LineBreaks lineBreaks, Form &form)
{
    if (markdown.isEmpty())
        return MarkdownReadBack::fixedLines(QString(ExportDocument::placeholder));
    switch (form) {
    case Form::Markdown:
        if (std::optional<MarkdownReadBack::Written> body = markdownBody(markdown, lineBreaks))
            return std::move(*body);
        qCDebug(lcExport, "[TextExporter] A section's code in a list or quote is written as text");
        form = Form::Text;
        return bodyPart(markdown, lineBreaks, form);
    case Form::Text: {
        MarkdownTree::Tree document = MarkdownTree::plainText(markdown);
        breakAddressRuns(document.get());
        return written(std::move(document), MarkdownTree::Escapes::AllPunctuation);
    }
    case Form::Code:
        break;
    }
    return written(MarkdownTree::codeBlock(markdown));
}

// The Markdown file of one export, each part in the form it is written in.
class MarkdownFile
{
public:
    struct Body
    {
        QString heading;
        QString markdown; // as given, cleaned
        LineBreaks lineBreaks;
    };

    MarkdownFile(const QString &title, const QString &date, std::vector<Body> bodies)
        : m_title(title)
        , m_date(date)
        , m_bodies(std::move(bodies))
        , m_bodyForms(m_bodies.size(), Form::Markdown)
    {
        m_document.title = titlePart(m_title, m_titleForm);
        m_document.date = datePart(m_date, m_dateForm);
        for (const Body &body : m_bodies) {
            m_document.sections.push_back({MarkdownReadBack::fixedLines(u"## "_qs % body.heading),
                                           bodyPart(body.markdown, body.lineBreaks, m_bodyForms[m_document.sections.size()])});
        }
        m_document.footer = MarkdownReadBack::fixedLines(u"---\n*"_qs % ExportDocument::footerText() % u'*');
    }

    // Reads the file back as its readers will (MarkdownReadBack) and writes each part that reads
    // wrong again in a plainer form, until it reads back as written; a difference that no part
    // accounts for writes every part plainer. What was wrong is logged each time. Code reads back
    // as it is: if even that does not, it is written as it is and the log says so.
    void keepReadingAsWritten()
    {
        for (;;) {
            const std::vector<MarkdownReadBack::Problem> problems = MarkdownReadBack::problemsOf(m_document);
            if (problems.empty())
                return;
            // Each part once, though both readings may find it wrong.
            bool changed = false;
            std::vector<std::pair<MarkdownReadBack::Part, int>> done;
            for (const MarkdownReadBack::Problem &problem : problems) {
                const std::pair<MarkdownReadBack::Part, int> part{problem.part, problem.section};
                if (std::find(done.begin(), done.end(), part) != done.end())
                    continue;
                done.push_back(part);
                changed = writtenPlainer(problem) || changed;
            }
            if (!changed) {
                for (const MarkdownReadBack::Problem &problem : problems)
                    qCWarning(lcExport).noquote() << "[TextExporter] Markdown still reads back wrong in" << problem.where + u':'
                                                  << problem.reason << "- written as it is";
                return;
            }
        }
    }

    // The file's bytes: the text the read-back read (what it holds of outside text comes from
    // cmark's UTF-8, the rest is the writer's own, so no lone surrogate stands in it that an
    // encoder would write otherwise).
    QByteArray utf8() const { return m_document.utf8(); }

private:
    // Writes the part at fault again in the next plainer form. A part written as code already, or
    // a difference no part accounts for, writes every part plainer: at least as text, and as code
    // when every part is text or code already. False when every part is code.
    bool writtenPlainer(const MarkdownReadBack::Problem &problem)
    {
        using MarkdownReadBack::Part;
        Form form = Form::Code;
        bool changed = false;
        switch (problem.part) {
        case Part::Title:
            changed = setTitleForm(form = plainer(m_titleForm));
            break;
        case Part::Date:
            changed = setDateForm(form = plainer(m_dateForm));
            break;
        case Part::Section:
            changed = setBodyForm(std::size_t(problem.section), form = plainer(m_bodyForms[std::size_t(problem.section)]));
            break;
        case Part::Whole:
            break;
        }
        const bool whole = !changed;
        if (whole) {
            Form least = std::min(m_titleForm, m_dateForm);
            for (const Form body : m_bodyForms)
                least = std::min(least, body);
            form = plainer(least);
            changed = setTitleForm(form);
            changed = setDateForm(form) || changed;
            for (std::size_t i = 0; i < m_bodies.size(); ++i)
                changed = setBodyForm(i, form) || changed;
        }
        if (changed) {
            qCWarning(lcExport).noquote() << "[TextExporter] Markdown read back wrong in" << problem.where + u':'
                                          << problem.reason << "- written again as"
                                          << formName(form) + (whole ? u" throughout"_qs : QString());
        }
        return changed;
    }

    // Writes a part again in `form` when that is plainer than its `current` one (or in a plainer
    // one still, as the writer finds).
    template <typename Write>
    static bool rewritten(Form &current, Form form, MarkdownReadBack::Written &part, Write &&write)
    {
        if (form <= current)
            return false;
        current = form;
        part = write(current);
        return true;
    }

    bool setTitleForm(Form form)
    {
        return rewritten(m_titleForm, form, m_document.title, [this](Form &f) { return titlePart(m_title, f); });
    }

    bool setDateForm(Form form)
    {
        return rewritten(m_dateForm, form, m_document.date, [this](Form &f) { return datePart(m_date, f); });
    }

    bool setBodyForm(std::size_t index, Form form)
    {
        const Body &body = m_bodies[index];
        return rewritten(m_bodyForms[index], form, m_document.sections[index].body,
                         [&body](Form &f) { return bodyPart(body.markdown, body.lineBreaks, f); });
    }

    QString m_title;
    QString m_date;
    std::vector<Body> m_bodies;
    Form m_titleForm = Form::Markdown;
    Form m_dateForm = Form::Markdown;
    std::vector<Form> m_bodyForms;
    MarkdownReadBack::Document m_document;
};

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
    // The non-characters U+FFFE and U+FFFF are shown as the replacement character: cmark's
    // renderer writes them as bytes that are no UTF-8 (0xFE, 0xFF), which read as that.
    const auto clean = [](const QString &text) {
        QString cleaned = withoutDirectionalControls(withoutControlCharacters(text));
        return cleaned.replace(QChar(0xFFFE), QChar::ReplacementCharacter).replace(QChar(0xFFFF), QChar::ReplacementCharacter);
    };
    std::vector<MarkdownFile::Body> bodies{{summaryHeading(), clean(summary), LineBreaks::Hard}};
    if (hasChat(chat))
        bodies.push_back({chatHeading(), clean(chat), LineBreaks::Hard});
    bodies.push_back({transcriptionHeading(), clean(transcription), LineBreaks::AsWritten});
    MarkdownFile file(clean(title), clean(date), std::move(bodies));
    file.keepReadingAsWritten();
    if (!writeUtf8File(filePath, file.utf8()))
        return false;
    qCDebug(lcExport, "[TextExporter] Markdown export done.");
    return true;
}
