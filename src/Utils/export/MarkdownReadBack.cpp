#include "MarkdownReadBack.h"

#include "ExportLinks.h"
#include "MarkdownTree.h"

#include <QStringBuilder>
#include <QStringList>

#include <cmark-gfm.h>

namespace MarkdownReadBack {

namespace {

// The lines one part of the document takes in its text (counted from 1, as cmark does).
struct Span
{
    enum Kind { TitleLine, DateLine, Heading, Body, Footer };
    Kind kind;
    int section; // for a heading or a body
    int first;
    int last;
};

int lineCount(const QString &text)
{
    return int(text.count(u'\n')) + 1;
}

// The spans of `document`'s parts in the order of its text (see Document).
std::vector<Span> layout(const Document &document)
{
    std::vector<Span> spans;
    int line = 1;
    const auto add = [&](Span::Kind kind, int section, const QString &text) {
        spans.push_back({kind, section, line, line + lineCount(text) - 1});
        line = spans.back().last + 2; // and a blank line
    };
    spans.push_back({Span::TitleLine, -1, 1, lineCount(document.title)});
    line = spans.back().last + 1;
    add(Span::DateLine, -1, document.date);
    for (std::size_t i = 0; i < document.sections.size(); ++i) {
        add(Span::Heading, int(i), document.sections[i].heading);
        add(Span::Body, int(i), document.sections[i].body);
    }
    add(Span::Footer, -1, document.footer);
    return spans;
}

// The span that `line` stands in, or the one before it when it stands on a blank line between two.
const Span *spanAt(const std::vector<Span> &spans, int line)
{
    const Span *found = nullptr;
    for (const Span &span : spans) {
        if (span.first > line)
            break;
        found = &span;
    }
    return found;
}

class Reading
{
public:
    Reading(const Document &document, const std::vector<Span> &spans, MarkdownTree::Dialect dialect,
            std::vector<Problem> &problems)
        : m_document(document)
        , m_spans(spans)
        , m_name(dialect == MarkdownTree::Dialect::GitHub ? QStringLiteral("GitHub's reading")
                                                           : QStringLiteral("CommonMark's reading"))
        , m_problems(problems)
    {
        m_tree = MarkdownTree::read(document.text().toUtf8(), dialect, true);
    }

    void check()
    {
        checkNodes();
        checkSkeleton();
    }

private:
    // What each part of the text is called in the log.
    QString nameOf(const Span &span) const
    {
        switch (span.kind) {
        case Span::TitleLine: return QStringLiteral("the title");
        case Span::DateLine: return QStringLiteral("the date");
        case Span::Heading: return u"the heading \""_qs % m_document.sections[std::size_t(span.section)].heading % u'"';
        case Span::Body: return u"the section \""_qs % m_document.sections[std::size_t(span.section)].heading % u'"';
        case Span::Footer: return QStringLiteral("the footer");
        }
        return QString();
    }

    // A part's fault. A section's heading is the writer's own line: when it reads wrong, what
    // comes before it is at fault.
    void report(const Span &span, const QString &reason)
    {
        const Span &culprit = span.kind == Span::Heading ? *(&span - 1) : span; // a heading is never first
        Problem problem;
        switch (culprit.kind) {
        case Span::TitleLine: problem.part = Part::Title; break;
        case Span::DateLine: problem.part = Part::Date; break;
        case Span::Heading:
        case Span::Body: problem.part = Part::Section; break;
        case Span::Footer: problem.part = Part::Footer; break;
        }
        problem.section = problem.part == Part::Section ? culprit.section : -1;
        problem.where = nameOf(culprit);
        problem.reason = reason % u" ("_qs % m_name % u')';
        m_problems.push_back(problem);
    }

    // Raw HTML, images and links elsewhere than the web or mail, each put down to the part its
    // top-level block starts in.
    void checkNodes()
    {
        cmark_node *document = m_tree.get();
        const Span *span = nullptr;
        MarkdownTree::walk(document, [&](cmark_node *node, bool entering) {
            if (!entering)
                return;
            if (cmark_node_parent(node) == document)
                span = spanAt(m_spans, cmark_node_get_start_line(node));
            if (!span)
                return;
            switch (cmark_node_get_type(node)) {
            case CMARK_NODE_HTML_BLOCK:
            case CMARK_NODE_HTML_INLINE: {
                const QString html = MarkdownTree::literal(node).trimmed();
                if (html != u"<!-- end list -->") // cmark's own, between two lists
                    report(*span, u"raw HTML "_qs % html.left(40));
                break;
            }
            case CMARK_NODE_IMAGE:
                report(*span, u"an image of "_qs % QString::fromUtf8(cmark_node_get_url(node)).left(80));
                break;
            case CMARK_NODE_LINK: {
                const QString url = QString::fromUtf8(cmark_node_get_url(node));
                if (!ExportLinks::isLinkTarget(url))
                    report(*span, u"a link to "_qs % url.left(80));
                break;
            }
            default:
                break;
            }
        });
    }

    // The title, the date, each heading and the footer start the block they should, and every
    // block ends in the part it starts in. A part that a block from before swallowed is put down
    // to that block's part alone.
    void checkSkeleton()
    {
        std::vector<bool> started(m_spans.size(), false);
        std::vector<bool> swallowed(m_spans.size(), false);
        for (cmark_node *block = cmark_node_first_child(m_tree.get()); block; block = cmark_node_next(block)) {
            const int first = cmark_node_get_start_line(block);
            const Span *span = spanAt(m_spans, first);
            if (!span)
                continue;
            const std::size_t index = std::size_t(span - m_spans.data());
            const int end = MarkdownTree::lastLine(block);
            if (end > span->last) {
                report(*span, u"runs on into "_qs
                                  % (index + 1 < m_spans.size() ? nameOf(m_spans[index + 1]) : QStringLiteral("what follows")));
                for (std::size_t next = index + 1; next < m_spans.size() && m_spans[next].first <= end; ++next)
                    swallowed[next] = true;
            }
            const cmark_node_type type = cmark_node_get_type(block);
            const int level = type == CMARK_NODE_HEADING ? cmark_node_get_heading_level(block) : 0;
            const bool atStart = first == span->first;
            started[index] = started[index] || atStart;
            switch (span->kind) {
            case Span::TitleLine:
                if (!atStart || level != 1)
                    report(*span, QStringLiteral("is no heading of the first level"));
                break;
            case Span::DateLine:
                if (!atStart || type != CMARK_NODE_PARAGRAPH)
                    report(*span, QStringLiteral("is no paragraph"));
                break;
            case Span::Heading:
                if (!atStart || level != 2)
                    report(*span, QStringLiteral("is no heading of the second level"));
                break;
            case Span::Body:
                if (level == 1 || level == 2)
                    report(*span, QStringLiteral("holds a heading of the document's own levels"));
                break;
            case Span::Footer:
                break;
            }
        }
        // The footer comes last in the text: when it starts its own blocks, they are the last.
        for (std::size_t i = 0; i < m_spans.size(); ++i) {
            if (m_spans[i].kind != Span::Body && !started[i] && !swallowed[i])
                report(m_spans[i], QStringLiteral("starts no block of its own"));
        }
    }

    const Document &m_document;
    const std::vector<Span> &m_spans;
    const QString m_name;
    std::vector<Problem> &m_problems;
    MarkdownTree::Tree m_tree;
};

} // namespace

QString Document::text() const
{
    QString out = title % u'\n' % date % u"\n\n"_qs;
    for (const Section &section : sections)
        out += u"## "_qs % section.heading % u"\n\n"_qs % section.body % u"\n\n"_qs;
    return out % footer % u'\n';
}

std::vector<Problem> problemsOf(const Document &document)
{
    const std::vector<Span> spans = layout(document);
    std::vector<Problem> problems;
    for (const MarkdownTree::Dialect dialect : {MarkdownTree::Dialect::GitHub, MarkdownTree::Dialect::CommonMark})
        Reading(document, spans, dialect, problems).check();
    return problems;
}

QString escapedText(const QString &text, bool oneLine)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (oneLine)
        lines.replace(u'\n', u' ');
    QStringList out;
    for (const QString &line : lines.split(u'\n')) {
        QString escaped;
        escaped.reserve(line.size() + line.size() / 4);
        for (const QChar c : line.trimmed()) {
            if (c.unicode() < 0x80 && (c.isPunct() || c.isSymbol())) // CommonMark's ASCII punctuation
                escaped += u'\\';
            escaped += c;
        }
        // A line that a line of text follows ends in a hard break; blank lines stay.
        if (!out.isEmpty() && !escaped.isEmpty() && !out.last().isEmpty())
            out.last() += QLatin1String("  ");
        out << escaped;
    }
    return out.join(u'\n');
}

} // namespace MarkdownReadBack
