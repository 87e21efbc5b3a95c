#pragma once

#include <QChar>
#include <QString>

// Pieces of CommonMark's syntax that both the reading of blocks and the pass over links need.
namespace MarkdownSyntax {

inline bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

inline bool isAsciiPunctuation(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'!' && u <= u'/') || (u >= u':' && u <= u'@') || (u >= u'[' && u <= u'`')
           || (u >= u'{' && u <= u'~');
}

// Skips spaces and tabs and at most one line end, as between the parts of a link.
qsizetype skipLinkSpace(const QString &s, qsizetype i);

struct Destination
{
    bool valid = false;
    QString target;
    qsizetype end = 0; // just after the destination
};

// A link destination at `i`: "<...>" on one line, or a run without spaces or control characters
// whose parentheses balance (possibly empty).
Destination parseDestination(const QString &s, qsizetype i);

} // namespace MarkdownSyntax
