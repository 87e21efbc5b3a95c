/*
 * Both scanners read forward from an index, leave the text unchanged and return where they
 * stopped, so one's result can be the other's start.
 */
#include "MarkdownSyntax.h"

namespace MarkdownSyntax {

qsizetype skipLinkSpace(const QString &s, qsizetype i)
{
    // Taking "\r" here lets "\r\n" pass as one line end.
    while (i < s.size() && (isSpaceOrTab(s.at(i)) || s.at(i) == u'\r'))
        ++i;
    if (i < s.size() && s.at(i) == u'\n')
        ++i;
    // A second "\n" stops the scan: "\n\n" from 0 gives 1.
    while (i < s.size() && isSpaceOrTab(s.at(i)))
        ++i;
    return i;
}

Destination parseDestination(const QString &s, qsizetype i)
{
    if (i < s.size() && s.at(i) == u'<') {
        for (qsizetype j = i + 1; j < s.size(); ++j) {
            const QChar c = s.at(j);
            // An escaped ">" does not close, and its backslash stays in the target: "<a\>b>"
            // yields "a\>b", end 6.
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
            // An unmatched ")" is left unread for the caller: "a(b)c)" ends at 5.
            if (depth == 0)
                break;
            --depth;
        }
    }
    if (depth != 0)
        return {};
    return {true, s.mid(i, j - i), j};
}

} // namespace MarkdownSyntax
