#include "ExportLinks.h"

#include "ExportDocument.h"

#include <QRegularExpression>
#include <QStringView>
#include <QUrl>

namespace {

using ExportDocument::compiledPattern;

bool isAsciiPunctuation(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'!' && u <= u'/') || (u >= u':' && u <= u'@') || (u >= u'[' && u <= u'`')
           || (u >= u'{' && u <= u'~');
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

struct Patterns
{
    // A fence at the start of a line that no container can hold (column 0): a top-level fenced
    // code block, which runs to its closing fence or to the end of the text.
    const QRegularExpression fenceOpen = compiledPattern(QStringLiteral(R"re(^(`{3,}|~{3,})(.*)$)re"));
    // Autolinks as CommonMark reads them, at the "<" they start with.
    const QRegularExpression uriAutolink =
        compiledPattern(QStringLiteral(R"re(<([A-Za-z][A-Za-z0-9+.\-]{1,31}:[^\x00-\x20<>]*)>)re"));
    const QRegularExpression emailAutolink = compiledPattern(QStringLiteral(
        R"re(<[A-Za-z0-9.!#$%&'*+/=?^_`{|}~\-]+@[A-Za-z0-9](?:[A-Za-z0-9\-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9\-]{0,61}[A-Za-z0-9])?)*>)re"));
};

const Patterns &patterns()
{
    static const Patterns p; // built once, safe against concurrent first use
    return p;
}

struct Range
{
    qsizetype begin = 0;
    qsizetype end = 0;
};

qsizetype lineEnd(const QString &text, qsizetype from)
{
    const qsizetype lf = text.indexOf(u'\n', from);
    return lf < 0 ? text.size() : lf;
}

// Whether `line` closes a fence opened with `count` times `mark`.
bool closesFence(QStringView line, QChar mark, qsizetype count)
{
    qsizetype i = 0;
    while (i < line.size() && i < 3 && line.at(i) == u' ')
        ++i;
    qsizetype run = 0;
    while (i < line.size() && line.at(i) == mark) {
        ++i;
        ++run;
    }
    if (run < count)
        return false;
    for (; i < line.size(); ++i) {
        if (!isSpaceOrTab(line.at(i)) && line.at(i) != u'\r')
            return false;
    }
    return true;
}

// The top-level fenced code blocks, from the first character of the opening line to the end of
// the closing one (or of the text). Fences that a list item or a quote holds are left out: their
// lines are treated as text, which can only escape more than needed.
QList<Range> fencedBlocks(const QString &text)
{
    QList<Range> blocks;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype end = lineEnd(text, pos);
        const auto open = patterns().fenceOpen.match(QStringView(text).mid(pos, end - pos));
        const bool isFence = open.hasMatch()
                             && !(open.capturedView(1).front() == u'`' && open.capturedView(2).contains(u'`'));
        if (!isFence) {
            pos = end + 1;
            continue;
        }
        const QChar mark = open.capturedView(1).front();
        const qsizetype count = open.capturedLength(1);
        qsizetype next = end + 1;
        qsizetype blockEnd = text.size();
        while (next < text.size()) {
            const qsizetype nextEnd = lineEnd(text, next);
            if (closesFence(QStringView(text).mid(next, nextEnd - next), mark, count)) {
                blockEnd = nextEnd;
                break;
            }
            next = nextEnd + 1;
        }
        blocks.append({pos, blockEnd});
        pos = blockEnd + 1;
    }
    return blocks;
}

// Skips spaces and tabs and at most one line end, as between the parts of a link.
qsizetype skipLinkSpace(const QString &s, qsizetype i)
{
    while (i < s.size() && (isSpaceOrTab(s.at(i)) || s.at(i) == u'\r'))
        ++i;
    if (i < s.size() && s.at(i) == u'\n')
        ++i;
    while (i < s.size() && isSpaceOrTab(s.at(i)))
        ++i;
    return i;
}

struct Destination
{
    bool valid = false;
    QString target;
    qsizetype end = 0; // just after the destination
};

// A link destination at `i`: "<...>" on one line, or a run without spaces or control characters
// whose parentheses balance.
Destination parseDestination(const QString &s, qsizetype i)
{
    if (i < s.size() && s.at(i) == u'<') {
        for (qsizetype j = i + 1; j < s.size(); ++j) {
            const QChar c = s.at(j);
            if (c == u'\\' && j + 1 < s.size() && isAsciiPunctuation(s.at(j + 1))) {
                ++j;
            } else if (c == u'>') {
                return {true, s.mid(i + 1, j - i - 1), j + 1};
            } else if (c == u'<' || c == u'\n') {
                return {};
            }
        }
        return {};
    }
    int depth = 0;
    qsizetype j = i;
    for (; j < s.size(); ++j) {
        const QChar c = s.at(j);
        if (c == u'\\' && j + 1 < s.size() && isAsciiPunctuation(s.at(j + 1))) {
            ++j;
        } else if (c.unicode() <= 0x20 || c.unicode() == 0x7F) {
            break;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (depth == 0)
                break;
            --depth;
        }
    }
    if (depth != 0)
        return {};
    return {true, s.mid(i, j - i), j};
}

// The end of an inline link's tail that starts after "](": destination, optional title, ")".
// Returns -1 and leaves `target` empty when the tail is no link tail.
qsizetype parseInlineTail(const QString &s, qsizetype i, QString &target)
{
    i = skipLinkSpace(s, i);
    if (i < s.size() && s.at(i) == u')')
        return i + 1; // "[x]()" links to nothing
    const Destination destination = parseDestination(s, i);
    if (!destination.valid)
        return -1;
    i = skipLinkSpace(s, destination.end);
    if (i < s.size() && (s.at(i) == u'"' || s.at(i) == u'\'' || s.at(i) == u'(')) {
        if (i == destination.end)
            return -1; // a title must be set apart from the destination
        const QChar close = s.at(i) == u'(' ? QChar(u')') : s.at(i);
        qsizetype j = i + 1;
        for (; j < s.size() && s.at(j) != close; ++j) {
            if (s.at(j) == u'\\' && j + 1 < s.size())
                ++j;
        }
        if (j >= s.size())
            return -1;
        i = skipLinkSpace(s, j + 1);
    }
    if (i >= s.size() || s.at(i) != u')')
        return -1;
    target = destination.target;
    return i + 1;
}

// The end of the code span whose backtick run of `run` characters starts at `i`, or -1. Looked
// for on the same line and before any unescaped "|": a table row splits its cells there first,
// and a span read too long would hide a link that a viewer makes.
qsizetype codeSpanEnd(const QString &s, qsizetype i, qsizetype run)
{
    for (qsizetype j = i + run; j < s.size(); ++j) {
        const QChar c = s.at(j);
        if (c == u'\n' || (c == u'|' && s.at(j - 1) != u'\\'))
            return -1;
        if (c != u'`')
            continue;
        qsizetype closing = 0;
        while (j + closing < s.size() && s.at(j + closing) == u'`')
            ++closing;
        if (closing == run)
            return j + closing;
        j += closing - 1;
    }
    return -1;
}

// Whether the "]" at `i`, followed by ":", may end a reference definition to a target that is
// no link target. Not every such "]" ends a definition, but escaping one changes nothing shown.
bool definesBlockedReference(const QString &s, qsizetype i)
{
    const Destination destination = parseDestination(s, skipLinkSpace(s, i + 2));
    return !destination.valid || !ExportLinks::isLinkTarget(destination.target);
}

void appendInertText(QString &out, const QString &s)
{
    const Patterns &p = patterns();
    qsizetype plainUntil = -1; // inside an allowed link's tail a backtick opens no code span
    qsizetype destinationAt = -1; // where an allowed link's destination starts
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c == u'\\' && i + 1 < s.size() && isAsciiPunctuation(s.at(i + 1))) {
            out += QStringView(s).mid(i, 2);
            i += 2;
        } else if (c == u'`' && i >= plainUntil) {
            qsizetype run = 0;
            while (i + run < s.size() && s.at(i + run) == u'`')
                ++run;
            const qsizetype end = codeSpanEnd(s, i, run);
            const qsizetype next = end < 0 ? i + run : end;
            out += QStringView(s).mid(i, next - i);
            i = next;
        } else if (c == u'<') {
            const auto uri = p.uriAutolink.match(s, i, QRegularExpression::NormalMatch,
                                                 QRegularExpression::AnchorAtOffsetMatchOption);
            const auto email = p.emailAutolink.match(s, i, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption);
            if (email.hasMatch() || (uri.hasMatch() && ExportLinks::isLinkTarget(uri.captured(1)))) {
                const qsizetype end = email.hasMatch() ? email.capturedEnd() : uri.capturedEnd();
                out += QStringView(s).mid(i, end - i); // read as one link; nothing inside counts
                i = end;
                continue;
            }
            const bool opensMarkup = i != destinationAt && i + 1 < s.size()
                                     && (isAsciiLetter(s.at(i + 1)) || s.at(i + 1) == u'/'
                                         || s.at(i + 1) == u'!' || s.at(i + 1) == u'?');
            if (uri.hasMatch() || opensMarkup)
                out += u'\\'; // an autolink elsewhere or raw HTML: shown as typed
            out += c;
            ++i;
        } else if (c == u']' && i + 1 < s.size() && s.at(i + 1) == u'(') {
            QString target;
            const qsizetype tailEnd = parseInlineTail(s, i + 2, target);
            if (tailEnd > 0 && ExportLinks::isLinkTarget(target)) {
                plainUntil = tailEnd;
                destinationAt = skipLinkSpace(s, i + 2);
            } else {
                out += u'\\'; // "\](" closes no link, whatever opened it
            }
            out += QStringView(s).mid(i, 2);
            i += 2;
        } else if (c == u']' && i + 1 < s.size() && s.at(i + 1) == u':') {
            if (definesBlockedReference(s, i))
                out += u'\\';
            out += QStringView(s).mid(i, 2);
            i += 2;
        } else {
            out += c;
            ++i;
        }
    }
}

} // namespace

namespace ExportLinks {

bool isLinkTarget(const QString &target)
{
    for (const QLatin1String scheme : {QLatin1String("http:"), QLatin1String("https:"), QLatin1String("mailto:")}) {
        if (target.startsWith(scheme, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QByteArray pdfLinkTarget(const QString &target)
{
    if (!isLinkTarget(target))
        return {};
    const QUrl url(target, QUrl::TolerantMode);
    if (!url.isValid())
        return {};
    const QByteArray encoded = url.toEncoded();
    QByteArray out;
    out.reserve(encoded.size());
    for (const char c : encoded) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F || c == '(' || c == ')' || c == '\\') {
            out += '%';
            out += QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    return out;
}

QString markdownWithInertLinks(const QString &markdown)
{
    QString out;
    out.reserve(markdown.size() + markdown.size() / 16);
    qsizetype pos = 0;
    for (const Range &block : fencedBlocks(markdown)) {
        appendInertText(out, markdown.mid(pos, block.begin - pos));
        out += QStringView(markdown).mid(block.begin, block.end - block.begin);
        pos = block.end;
    }
    appendInertText(out, markdown.mid(pos));
    return out;
}

} // namespace ExportLinks
