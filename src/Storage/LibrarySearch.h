#pragma once

#include <QString>
#include <QStringList>

// The pieces of the library search that need no database. Search words are lower-case runs of
// letters and digits; every builder quotes or escapes them all the same, since word lists also
// come from elsewhere.

constexpr int kMaxSearchWords = 8;

// At most 8 distinct lower-case words of letters and digits, in order of appearance.
QStringList splitSearchWords(const QString &text);
// A full-text term in double quotes, inner double quotes doubled.
QString quoteFtsTerm(const QString &word);
// Every word must occur; the last may be the start of a longer word.
QString buildFtsPrefixQuery(const QStringList &words);
// Any one word suffices.
QString buildFtsOrQuery(const QStringList &words);
// Backslash before every backslash, percent sign and underscore (used with ESCAPE '\').
QString escapeLikePattern(const QString &word);
// The excerpt around the first occurrence of word in text (ignoring case), the match between
// "[" and "]", "…" where text was cut, white space collapsed. Empty when word does not occur.
QString likeSnippet(const QString &text, const QString &word, int radius);
