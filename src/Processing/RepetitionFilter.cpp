/*
 * Collapses recognition loops in two passes over plain text. The word pass compares
 * whitespace-separated words by a normalised form and copies the stretches around the runs it
 * finds. Its result then goes through one regular expression, whose back-reference finds repeated
 * units the word pass does not see, such as phrases of several words.
 */
#include "RepetitionFilter.h"

#include <QRegularExpression>
#include <QVector>

namespace {

constexpr int kMinimumWordRun = 6;     // a run of exactly five stays whole
constexpr int kLongestPhraseUnit = 60;
constexpr int kPhraseCopiesAfterFirst = 5;

struct WordSpan
{
    int start = 0;
    int length = 0;
    QString normalised;
};

const QRegularExpression &wordPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\S+"));
    return pattern;
}

const QRegularExpression &phrasePattern()
{
    // The lazy quantifier tries the shortest unit first and the back-reference asks for five more
    // copies, six in all: "abababababab" matches with the unit "ab".
    static const QRegularExpression pattern(
        QStringLiteral("(.{2,%1}?)\\1{%2,}").arg(kLongestPhraseUnit).arg(kPhraseCopiesAfterFirst),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

QString normaliseWord(QStringView word)
{
    QString out;
    out.reserve(word.size());
    for (const QChar c : word) {
        if (c.isLetterOrNumber()) out.append(c.toLower());
    }
    return out;
}

} // namespace

QString collapseRepeatedWords(const QString &text)
{
    QVector<WordSpan> words;
    auto it = wordPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        words.append({int(match.capturedStart()), int(match.capturedLength()),
                      normaliseWord(match.capturedView())});
    }

    QString result;
    result.reserve(text.size());
    int pos = 0;
    int i = 0;
    while (i < words.size()) {
        int j = i + 1;
        // A word made of punctuation alone normalises to nothing and must not match its like, so a
        // row of dashes is no run here.
        const QString &form = words[i].normalised;
        while (j < words.size() && !form.isEmpty() && words[j].normalised == form) ++j;
        if (j - i >= kMinimumWordRun) {
            const int firstEnd = words[i].start + words[i].length;
            // "no no no no no no, yes" becomes "no yes": the comma is part of the last word and
            // goes with it.
            result.append(QStringView(text).mid(pos, firstEnd - pos));
            pos = words[j - 1].start + words[j - 1].length;
        }
        i = j;
    }
    result.append(QStringView(text).mid(pos));
    return result;
}

QString collapseRepeatedPhrases(const QString &text)
{
    QString out = text;
    out.replace(phrasePattern(), QStringLiteral("\\1"));
    return out;
}

QString removeRepetitions(const QString &text)
{
    if (text.isEmpty()) return text;
    return collapseRepeatedPhrases(collapseRepeatedWords(text));
}
