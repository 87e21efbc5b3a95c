/*
 * Separates what a chat reply shows from the reasoning and prompt echoes mixed into it, first
 * piece by piece during streaming, then on the whole text. filterThinking keeps no state of its
 * own: the caller owns the held text and the inside-a-block flag and must pass the same pair for
 * each piece of one reply. It looks for literal tags with firstTag and holds back the length that
 * partialTagSuffixLength reports. The whole-text functions work with regular expressions, which
 * also accept extra spaces inside the square-bracket markers.
 */
#include "ChatReplyText.h"

#include <QRegularExpression>

namespace {

// Without the multiline option "^" matches only at the very start of the reply, so a marker quoted
// further down stays.
const QRegularExpression &leadingStartMarker()
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\[\\s*Start thinking\\s*\\]|<think>)\\s*(\\n*Thinking Process:\\s*\\n*)?"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &endMarker()
{
    static const QRegularExpression re(QStringLiteral("(\\[\\s*End thinking\\s*\\]|</think>)\\s*"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The lazy ".*?" ends at the nearest end marker, so answer text between two blocks survives.
const QRegularExpression &wholeBlock()
{
    static const QRegularExpression re(
        QStringLiteral("(\\[\\s*Start thinking\\s*\\]|<think>).*?(\\[\\s*End thinking\\s*\\]|</think>)\\s*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re;
}

const QRegularExpression &unterminatedBlock()
{
    static const QRegularExpression re(QStringLiteral("(\\[\\s*Start thinking\\s*\\]|<think>).*"),
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// The first number needs its "#", later ones may drop it: "[#3, 5]" matches and "[3]" does not.
const QRegularExpression &citationGroup()
{
    static const QRegularExpression re(QStringLiteral("\\[\\s*(#\\d+(?:\\s*[,; ]\\s*#?\\d+)*)\\s*\\]"));
    return re;
}

const QRegularExpression &number()
{
    static const QRegularExpression re(QStringLiteral("\\d+"));
    return re;
}

// "(?m)" lets "^" match at each line start. "Notes:" counts only when nothing else follows on its
// line.
const QRegularExpression &echoedMaterial()
{
    static const QRegularExpression re(QStringLiteral("(?m)^\\s*(?:\\[#\\d+\\]\\s*\"|Transcript passages:|Notes:\\s*$|<recordings>)"));
    return re;
}

// The tag of `tags` that starts first in `text` (an earlier-listed tag wins a tie); -1 if none.
qsizetype firstTag(const QString &text, const QStringList &tags, qsizetype &tagLength)
{
    qsizetype best = -1;
    for (const QString &tag : tags) {
        const qsizetype at = text.indexOf(tag, 0, Qt::CaseInsensitive);
        if (at >= 0 && (best < 0 || at < best)) {
            best = at;
            tagLength = tag.size();
        }
    }
    return best;
}

} // namespace

const QStringList &reasoningStartTags()
{
    static const QStringList tags{QStringLiteral("[Start thinking]"), QStringLiteral("<think>")};
    return tags;
}

const QStringList &reasoningEndTags()
{
    static const QStringList tags{QStringLiteral("[End thinking]"), QStringLiteral("</think>")};
    return tags;
}

// For "Hello <th" the result is 3, because "<th" begins "<think>". Starting at tag.size() - 1
// leaves whole tags to firstTag.
int partialTagSuffixLength(const QString &text, const QStringList &tags)
{
    int result = 0;
    for (const QString &tag : tags) {
        int n = int(std::min<qsizetype>(tag.size() - 1, text.size()));
        while (n > result) {
            if (tag.startsWith(text.right(n), Qt::CaseInsensitive)) {
                result = n;
                break;
            }
            --n;
        }
    }
    return result;
}

// The piece "Hi <th" returns "Hi " and holds "<th"; the next piece "ink>plan" completes the tag,
// returns nothing and leaves insideReasoning set.
QString filterThinking(const QString &piece, bool flush, QString &pendingText, bool &insideReasoning)
{
    if (!piece.isEmpty()) pendingText += piece;
    QString result;
    // One piece can hold several tags, so the loop goes on until the text is used up or no further
    // tag is found.
    while (!pendingText.isEmpty()) {
        qsizetype tagLength = 0;
        if (insideReasoning) {
            const qsizetype at = firstTag(pendingText, reasoningEndTags(), tagLength);
            if (at < 0) {
                if (flush) {
                    // The block was never closed: its rest is dropped and the flag reset, which
                    // leaves the state ready for another reply.
                    pendingText.clear();
                    insideReasoning = false;
                } else {
                    const int keep = partialTagSuffixLength(pendingText, reasoningEndTags());
                    pendingText = keep > 0 ? pendingText.right(keep) : QString();
                }
                break;
            }
            pendingText.remove(0, at + tagLength);
            insideReasoning = false;
        } else {
            const qsizetype at = firstTag(pendingText, reasoningStartTags(), tagLength);
            if (at < 0) {
                if (flush) {
                    result += pendingText;
                    pendingText.clear();
                } else {
                    const qsizetype release = pendingText.size() - partialTagSuffixLength(pendingText, reasoningStartTags());
                    if (release > 0) {
                        result += pendingText.left(release);
                        pendingText.remove(0, release);
                    }
                }
                break;
            }
            result += pendingText.left(at);
            pendingText.remove(0, at + tagLength);
            insideReasoning = true;
        }
    }
    return result;
}

QString stripThinkingMarkers(const QString &text)
{
    QString out = text;
    out.remove(leadingStartMarker());
    out.remove(endMarker());
    return out.trimmed();
}

QString stripThinking(const QString &text)
{
    QString out = text;
    out.remove(wholeBlock());
    // Must come second: this pattern runs to the end of the text and would take the answer behind
    // a closed block with it.
    out.remove(unterminatedBlock());
    return out;
}

QString trimEchoedPrompt(const QString &answer)
{
    const QRegularExpressionMatch match = echoedMaterial().match(answer);
    // A match at position 0 would leave an empty answer, so the text is returned whole.
    if (!match.hasMatch() || match.capturedStart() <= 0) return answer;
    return answer.left(match.capturedStart()).trimmed();
}

QList<int> parseCitations(const QString &answer)
{
    QList<int> numbers;
    QRegularExpressionMatchIterator groups = citationGroup().globalMatch(answer);
    while (groups.hasNext()) {
        const QString group = groups.next().captured(1);
        QRegularExpressionMatchIterator digits = number().globalMatch(group);
        while (digits.hasNext()) {
            bool ok = false;
            const int value = digits.next().captured(0).toInt(&ok);
            // Numbers too large for int fail the conversion and are skipped, as is 0.
            if (ok && value >= 1 && !numbers.contains(value)) numbers.append(value);
        }
    }
    return numbers;
}
