/*
 * Judges and tidies a finished list of segments. Texts are compared in a reduced form, so that
 * case and punctuation do not hide a repeated line; both the search for runs and the assessment
 * rest on it. The assessment just reports, while joining rewrites the caller's list, and the raw
 * texts with it when they are given. The patterns are built on first use and then shared.
 */
#include "TranscriptCleanup.h"

#include <QHash>
#include <QRegularExpression>

namespace {

const QRegularExpression &comparisonPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return pattern;
}

// A whole segment of bracketed sounds ("[music]", "(laughs)") or of music notes, asterisks,
// hyphens, white space and dots.
const QRegularExpression &nonSpeechPattern()
{
    // The text must consist of such pieces from end to end: "[music] (laughs)" matches, "[music]
    // hello" does not. An empty text does not match either, as the first piece needs at least one
    // character.
    static const QRegularExpression pattern(QString::fromUtf8(
        "^\\s*(\\[[^\\]]*\\]|\\([^)]*\\)|[\u266A*\\-\\s.]+)(\\s*(\\[[^\\]]*\\]|\\([^)]*\\)))*\\s*$"));
    return pattern;
}

bool isCloser(QChar c)
{
    switch (c.unicode()) {
    case 0x0022: case 0x0027: case 0x0029: case 0x005D: case 0x00BB: case 0x201D: case 0x2019:
    case 0x300D: case 0x300F:
        return true;
    default:
        return false;
    }
}

// Splits at plain spaces, so a line in a script without them counts as one word; for such text the
// character limit in joinSentenceFragments() bounds the length, not the word limit.
int wordCount(const QString &text)
{
    return int(text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

} // namespace

bool isSentenceEnder(QChar c)
{
    switch (c.unicode()) {
    case 0x002E: case 0x0021: case 0x003F: case 0x2026: case 0x3002: case 0xFF01: case 0xFF1F:
        return true;
    default:
        return false;
    }
}

QString normalizeForComparison(const QString &text)
{
    // "Hello, world!" becomes "hello world " after the replacement and "hello world" after
    // trimming. A line of punctuation alone becomes empty.
    QString lowered = text.toLower();
    lowered.replace(comparisonPattern(), QStringLiteral(" "));
    return lowered.trimmed();
}

QList<QPair<int, int>> findRepeatedLines(const QList<TranscriptionSegment> &segments)
{
    QStringList normalized;
    normalized.reserve(segments.size());
    for (const auto &segment : segments)
        normalized.append(normalizeForComparison(segment.text));

    QList<QPair<int, int>> runs;
    const int count = int(segments.size());
    int i = 0;
    while (i < count) {
        // j ends one past the run that starts at i. For the lines A A A B it stops at 3, which
        // gives the run (0, 2). An empty line never extends, so it forms a run of one and is not
        // reported.
        int j = i + 1;
        while (j < count && !normalized.at(i).isEmpty() && normalized.at(j) == normalized.at(i))
            ++j;
        if (j - i >= 3)
            runs.append({i, j - 1});
        // Continues behind the run, so runs cannot overlap and each line belongs to one.
        i = j;
    }
    return runs;
}

TranscriptAssessment assessTranscript(const QList<TranscriptionSegment> &segments, double speechSeconds)
{
    TranscriptAssessment result;
    const qsizetype n = segments.size();
    if (n == 0)
        return result;

    qint64 characters = 0;
    qsizetype nonSpeech = 0;
    qsizetype highestLineCount = 0;
    QHash<QString, qsizetype> lineCounts;
    for (const auto &segment : segments) {
        characters += segment.text.size();
        if (nonSpeechPattern().match(segment.text).hasMatch())
            ++nonSpeech;
        // Counts equal lines wherever they stand, not just neighbours. Lines without letters or
        // digits share the empty key and count together.
        const qsizetype count = ++lineCounts[normalizeForComparison(segment.text)];
        highestLineCount = std::max(highestLineCount, count);
    }

    if (n >= 6) {
        // Whole-number form of 70 %: of 6 segments 5 are needed (50 >= 42), as 4 give 40. It is
        // tested before repetition because a transcript full of "[music]" meets both conditions
        // and should be named for the sound.
        if (nonSpeech * 10 >= n * 7) {
            result.suspect = true;
            result.reason = QStringLiteral("non_speech");
            return result;
        }
        if (highestLineCount * 2 >= n) {
            result.suspect = true;
            result.reason = QStringLiteral("repetition");
            return result;
        }
    }
    // Applies to short lists too. With 90 s of speech, 170 characters make about 113 a minute and
    // are suspect, 180 make exactly 120 and are not. The first condition also keeps the divisor at
    // 1 or more.
    if (speechSeconds >= 60.0 && double(characters) / (speechSeconds / 60.0) < 120.0) {
        result.suspect = true;
        result.reason = QStringLiteral("too_little_text");
    }
    return result;
}

bool endsWithSentenceEnd(const QString &text)
{
    qsizetype i = text.size() - 1;
    while (i >= 0 && (text.at(i).isSpace() || isCloser(text.at(i))))
        --i;
    return i < 0 || isSentenceEnder(text.at(i));
}

int joinSentenceFragments(QList<TranscriptionSegment> &segments, QStringList *rawTexts)
{
    // Raw texts that do not pair up one to one with the segments leave both lists untouched.
    if (segments.size() < 2 || (rawTexts && rawTexts->size() != segments.size()))
        return 0;

    QList<TranscriptionSegment> out;
    QStringList outRaw;
    out.reserve(segments.size());
    out.append(segments.first());
    if (rawTexts)
        outRaw.append(rawTexts->first());

    for (qsizetype i = 1; i < segments.size(); ++i) {
        const TranscriptionSegment &cur = segments.at(i);
        // The last output segment, which may already be a joined one, so the limits below hold for
        // the whole growing segment and not just for the newest pair. The reference is fetched
        // anew each round because appending may move the list's storage.
        TranscriptionSegment &prev = out.last();
        const int prevWords = wordCount(prev.text);
        const int curWords = wordCount(cur.text);
        // One short side is enough: "so we" followed 0.4 s later by "went home." is joined, and
        // the period then stops the next segment from being added. Overlapping segments give a
        // negative gap and pass that test. An empty segment counts as ended and takes nothing on.
        const bool join = !endsWithSentenceEnd(prev.text)
            && (prevWords < 6 || curWords < 6)
            && cur.start - prev.end <= 1.0
            && cur.end - prev.start <= 15.0
            && prevWords + curWords <= 45
            && prev.text.size() + cur.text.size() < 240
            && prev.speakerId == cur.speakerId;
        if (join) {
            prev.end = cur.end;
            prev.words.append(cur.words);
            if (rawTexts) {
                // Added without a space, since raw texts bring their own: " so we" and " went
                // home." give " so we went home.", trimmed for display. The raw form keeps its
                // leading space.
                outRaw.last().append(rawTexts->at(i));
                prev.text = outRaw.last().trimmed();
            } else {
                prev.text = prev.text + QLatin1Char(' ') + cur.text;
            }
        } else {
            out.append(cur);
            if (rawTexts)
                outRaw.append(rawTexts->at(i));
        }
    }

    // Taken before the assignment below, after which both lists have the same length.
    const int merged = int(segments.size() - out.size());
    segments = out;
    if (rawTexts)
        *rawTexts = outRaw;
    return merged;
}
