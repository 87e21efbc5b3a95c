#include "ExportLinks.h"

#include "ExportDocument.h"
#include "MarkdownBlocks.h"
#include "MarkdownSyntax.h"

#include <QRegularExpression>
#include <QStringView>
#include <QUrl>

#include <algorithm>

namespace {

using ExportDocument::compiledPattern;
using MarkdownSyntax::Destination;
using MarkdownSyntax::isAsciiPunctuation;
using MarkdownSyntax::isSpaceOrTab;
using MarkdownSyntax::parseDestination;
using MarkdownSyntax::skipLinkSpace;

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

struct Patterns
{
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
        if (c == u'\n' || c == u'\r' || (c == u'|' && s.at(j - 1) != u'\\'))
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

// Whether the line after the line end at `i` holds nothing but spaces: no paragraph, and so no
// code span, runs across it.
bool blankLineFollows(const QString &s, qsizetype i)
{
    if (s.at(i) == u'\r' && i + 1 < s.size() && s.at(i + 1) == u'\n')
        ++i;
    for (++i; i < s.size(); ++i) {
        if (s.at(i) == u'\n' || s.at(i) == u'\r')
            return true;
        if (!isSpaceOrTab(s.at(i)))
            return false;
    }
    return true;
}

void appendInertText(QString &out, const QString &s)
{
    const Patterns &p = patterns();
    qsizetype plainUntil = -1; // inside an allowed link's tail a backtick opens no code span
    qsizetype destinationAt = -1; // where an allowed link's destination starts
    // A backtick run that finds no closing run on its line may find one on a later line of its
    // paragraph, and the runs after it then pair otherwise than line by line ("`<b>`" may hold its
    // tag between two spans). Until the paragraph surely ends, no span is taken for one: what
    // they hold is escaped like any text, which inside a span shows the escape, nothing worse.
    bool spansUncertain = false;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c == u'\\' && i + 1 < s.size() && isAsciiPunctuation(s.at(i + 1))) {
            out += QStringView(s).mid(i, 2);
            i += 2;
        } else if (c == u'`' && i >= plainUntil) {
            qsizetype run = 0;
            while (i + run < s.size() && s.at(i + run) == u'`')
                ++run;
            const qsizetype end = spansUncertain ? -1 : codeSpanEnd(s, i, run);
            spansUncertain = end < 0;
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
            if ((c == u'\n' || c == u'\r') && blankLineFollows(s, i))
                spansUncertain = false;
            out += c;
            ++i;
        }
    }
}

// The text with links and markup made inert, except for `blocks` (in order), copied as written;
// `kept` receives where they stand in the result.
QString inertText(const QString &markdown, const QList<MarkdownBlocks::Range> &blocks,
                  QList<MarkdownBlocks::Range> &kept)
{
    QString out;
    out.reserve(markdown.size() + markdown.size() / 16);
    qsizetype pos = 0;
    for (const MarkdownBlocks::Range &block : blocks) {
        appendInertText(out, markdown.mid(pos, block.begin - pos));
        kept.append({out.size(), out.size() + block.end - block.begin});
        out += QStringView(markdown).mid(block.begin, block.end - block.begin);
        pos = block.end;
    }
    appendInertText(out, markdown.mid(pos));
    return out;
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
    using MarkdownBlocks::Range;
    QList<Range> kept; // where the blocks copied as written stand in the result
    QString out = inertText(markdown, MarkdownBlocks::topLevelFences(markdown).blocks, kept);
    // The escapes can change how the lines around them read (a reference definition escaped is
    // none, and the underline after it then makes a heading), and with it where a fence belongs.
    // Every block copied as written must still be fenced code in the result; otherwise nothing
    // is: a code block then shows the escapes, and no text hides in one.
    MarkdownBlocks::TopLevelFences result = MarkdownBlocks::topLevelFences(out);
    const auto stillCode = [&](const Range &block) { return result.blocks.contains(block); };
    if (!std::all_of(kept.cbegin(), kept.cend(), stillCode)) {
        kept.clear();
        out = inertText(markdown, {}, kept);
        result = MarkdownBlocks::topLevelFences(out);
    }
    if (!result.openFence.isEmpty()) {
        if (!out.isEmpty() && !out.endsWith(u'\n') && !out.endsWith(u'\r'))
            out += u'\n';
        out += result.openFence;
    }
    return out;
}

} // namespace ExportLinks
