#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

struct cmark_node;

// The Markdown export file read back the way its readers read it, before it is kept, and compared
// with the trees it was written from: the writer makes each part's text inert and lets cmark-gfm
// write it, but what a renderer writes can still read back as something else (a mail link came
// back as "<script>", which swallowed the rest of the file; text after a web address came back as
// a tag). So the file's text is read with cmark-gfm twice, once with the extensions a GitHub viewer
// uses (tables, strikethrough, autolinks, task lists) and once as plain CommonMark, and each
// reading must give, part by part, the blocks of the part's tree in the same order and nesting,
// with the same text, the same spans and the same links to the same targets, and no raw HTML and
// no image anywhere (a table cell's "<br>" is its line break). Every node counts. The one
// difference let through is a reader's own link of a web, mail or xmpp address that the file holds
// as text (GitHub's reading links them, even through escapes). Plain CommonMark has no tables,
// strikethrough or task items: there a table must be one paragraph with the table's links, code
// and line breaks in order, a strikethrough its text between "~~", a task item an item whose text
// starts with its box.
// Pure and thread-safe.
namespace MarkdownReadBack {

// What a block holds, as a list of tokens kept end to end in one string: a paragraph of a million
// short lines holds two million, which as strings of their own took more memory than the reading.
// The tokens are UTF-8, as the trees hold their text: equal bytes are equal text, and a token is
// taken from a node without being decoded. Implicitly shared.
class TokenList
{
public:
    TokenList() = default;
    // The tokens `text` holds end to end, each ending where `ends` says: a list that is kept takes
    // no more memory than its tokens.
    TokenList(QByteArrayView text, const std::vector<qsizetype> &ends)
        : m_text(text.toByteArray())
        , m_ends(ends.cbegin(), ends.cend())
    {
    }

    void append(QByteArrayView token)
    {
        add(token);
        end();
    }
    // A token written in pieces: each piece goes on the token begun, end() closes it.
    void add(QByteArrayView piece) { m_text += piece; }
    void end() { m_ends.append(m_text.size()); }
    qsizetype size() const { return m_ends.size(); }
    QByteArrayView at(qsizetype i) const
    {
        const qsizetype start = i > 0 ? m_ends.at(i - 1) : 0;
        return QByteArrayView(m_text).sliced(start, m_ends.at(i) - start);
    }
    // The token at `i`, empty where there is none.
    QByteArrayView value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QByteArrayView(); }
    bool operator==(const TokenList &other) const { return m_ends == other.m_ends && m_text == other.m_text; }
    // Empties the list, keeping its memory for the tokens that come next.
    void clear()
    {
        m_text.resize(0);
        m_ends.resize(0);
    }

private:
    QByteArray m_text;
    QList<qsizetype> m_ends; // where each token ends in m_text
};

// What the two readings must find of one part of the file: its blocks in order, each as the list
// of what it holds.
struct Expected
{
    std::vector<TokenList> github;
    std::vector<TokenList> commonMark;
};

// One part of the file: the Markdown written for it, one or more lines without a final line end,
// and what it must read back as.
struct Written
{
    QString text;
    Expected expected;
};

// `text`, written from `document` (a document node holding the part's blocks): it must read back
// as that tree.
Written writtenFrom(cmark_node *document, const QString &text);

// Lines of the writer's own (a section's heading, the footer, a date line of nothing): they must
// read back in the file as they read on their own.
Written fixedLines(const QString &text);

struct Section
{
    Written heading; // "## " and the heading
    Written body;
};

// The file by its parts, in the order of its text: the title line, the date line, a blank line,
// then for each section its heading, a blank line, its body and a blank line, then the footer's
// lines and a line end.
struct Document
{
    Written title;
    Written date;
    std::vector<Section> sections;
    Written footer;

    QString text() const;
    QByteArray utf8() const; // the text as UTF-8

private:
    std::vector<QStringView> parts() const; // the text's pieces in order, the line ends between them
};

// Where a reading differs: a part written from outside text, or the whole document when the
// difference lies in the writer's own lines (a section's heading, the footer), which nothing
// before them accounts for.
enum class Part { Title, Date, Section, Whole };

struct Problem
{
    Part part = Part::Whole;
    int section = -1; // for Part::Section, its index
    QString where; // for the log: the part, as "the title" or "the section \"Summary\""
    QString reason; // for the log: what was read back where, and by which reading
};

// The file is read in chunks of whole top-level blocks of about this many bytes, each reading
// freed before the next: some texts read as hundreds of bytes of nodes for each byte.
constexpr qsizetype kChunk = 256 * 1024;

// What the two readings of `document`'s text find different from its parts, by the part at fault:
// each reading's first difference (after it the readings' blocks no longer line up with the
// parts), so empty only when both readings give every part as written. The text is read in
// chunks of about `chunk` bytes, each cut only where reading it alone reads as the whole file
// does (see chunkEnd in the source); what they find is what one reading of the whole finds.
std::vector<Problem> problemsOf(const Document &document, qsizetype chunk = kChunk);

} // namespace MarkdownReadBack
