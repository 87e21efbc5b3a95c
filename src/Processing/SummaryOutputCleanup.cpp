// The reply clean-up of the summary engine: every chunk and merge reply passes through here.
#include "LlamaEngine.h"
#include "Logger.h"
#include "SummaryPresets.h"

#include <QRegularExpression>

namespace {

// Heading patterns without their inline flag group; the flags are added where a finder needs them.
const char *const kSectionHeadingBodies[] = {
    "^(?:\\*\\*)?\\s*Summary\\s*:",
    "^(?:\\*\\*)?\\s*Detailed Summary\\s*:",
    "^(?:\\*\\*)?\\s*Suggested Steps\\s*:",
    "^(?:\\*\\*)?\\s*(?:Сводка|Краткое содержание|Подробное резюме|Следующие шаги)\\s*:",
    "^(?:\\*\\*)?\\s*(?:Résumé|Résumé détaillé|Prochaines étapes)\\s*:",
    "^(?:\\*\\*)?\\s*(?:Resumen|Resumen detallado|Próximos pasos)\\s*:",
    "^(?:\\*\\*)?\\s*(?:Zusammenfassung|Detaillierte Zusammenfassung|Empfohlene Schritte)\\s*:",
    "^(?:\\*\\*)?\\s*(?:Resumo|Resumo detalhado|Próximos passos)\\s*:",
    "^(?:\\*\\*)?\\s*(?:Samenvatting|Gedetailleerde samenvatting|Volgende stappen|Sammanfattning|Detaljerad "
    "sammanfattning|Nästa steg|Resumé|Detaljeret resumé|Næste skridt|Sammendrag|Detaljert sammendrag|Neste "
    "steg|Yhteenveto|Yksityiskohtainen yhteenveto|Seuraavat vaiheet)\\s*:",
    "^(?:\\*\\*)?\\s*(?:Podsumowanie|Szczegółowe podsumowanie|Następne kroki|Riepilogo|Riepilogo "
    "dettagliato|Prossimi passi)\\s*:",
    "^(?:\\*\\*)?\\s*(?:要約|詳細な要約|次のステップ)\\s*[:：]",
    "^(?:\\*\\*)?\\s*(?:요약|상세 요약|다음 단계)\\s*[:：]",
};
// This counts from the start of the list above, so the order matters: a new pattern for a script
// with upper and lower case goes before the Japanese one, and this number rises with it.
constexpr int kCaseInsensitiveSectionPatterns = 10; // the Japanese and Korean ones have no case

// The colon is optional here, but the heading must fill its line: "## Summary" matches, "Summary
// of the call" does not.
const char *const kStandaloneHeadings[] = {
    "(?mi)^(?:#+\\s*|\\*\\*\\s*)?Summary\\s*:?\\s*$",
    "(?mi)^(?:#+\\s*|\\*\\*\\s*)?Detailed Summary\\s*:?\\s*$",
    "(?mi)^(?:#+\\s*|\\*\\*\\s*)?Suggested Steps\\s*:?\\s*$",
    "(?mi)^(?:#+\\s*|\\*\\*\\s*)?(?:Резюме|Итоговое\\s+резюме|Итоговый\\s+резюме)\\s*:?\\s*$",
    "(?mi)^(?:#+\\s*|\\*\\*\\s*)?(?:Детальное\\s+резюме|Подробное\\s+резюме)\\s*:?\\s*$",
    "(?mi)^(?:#+\\s*|\\*\\*\\s*)?(?:Следующие\\s+шаги|Рекомендованные\\s+шаги)\\s*:?\\s*$",
};

// Only the heading of the main summary section, with its colon. "Detailed Summary:" does not
// match, because the word must open the line; otherwise the detailed section would pass for a
// repeated summary.
const char *const kSummaryHeadings[] = {
    "(?mi)^(?:\\*\\*)?\\s*Summary\\s*:",
    "(?mi)^(?:\\*\\*\\s*)?(?:Резюме|Итоговое\\s+резюме|Итоговый\\s+резюме)\\s*:",
    "(?mi)^(?:\\*\\*\\s*)?Résumé\\s*:",
    "(?mi)^(?:\\*\\*\\s*)?Resumen\\s*:",
    "(?mi)^(?:\\*\\*\\s*)?Zusammenfassung\\s*:",
    "(?mi)^(?:\\*\\*\\s*)?Resumo\\s*:",
    "(?mi)^(?:\\*\\*\\s*)?(?:Samenvatting|Sammanfattning|Resumé|Sammendrag|Yhteenveto|Podsumowanie|Riepilogo)\\s*:",
    "(?m)^(?:\\*\\*\\s*)?要約\\s*[:：]",
    "(?m)^(?:\\*\\*\\s*)?요약\\s*[:：]",
};
// Counts by position like the number above: the first seven patterns ignore case, the last two do
// not need it.
constexpr int kCaseInsensitiveSummaryPatterns = 7;

struct CleanupPatterns
{
    QList<QRegularExpression> sectionHeadings; // with "(?mi)" / "(?m)", for the finder
    QList<QRegularExpression> sectionLines;    // anchored at the start of one line
    QList<QRegularExpression> standalone;
    QList<QRegularExpression> summaryHeadings;
    QRegularExpression beginMarker{QStringLiteral("(?mi)^[ \\t]*<<<SUMMARY>>>[ \\t]*$")};
    QRegularExpression endMarker{QStringLiteral("(?mi)^[ \\t]*<<<END_SUMMARY>>>[ \\t]*$")};
    // The shortest match is taken, so that two closed blocks go one by one and the text between
    // them stays.
    QRegularExpression bracketBlock{QStringLiteral("\\[\\s*Start thinking\\s*\\].*?\\[\\s*End thinking\\s*\\]\\s*"),
                                    QRegularExpression::CaseInsensitiveOption
                                        | QRegularExpression::DotMatchesEverythingOption};
    // For a thought that was never closed: without the multiline flag, $ stands for the end of the
    // whole text, so everything from the opening on goes.
    QRegularExpression bracketOpen{QStringLiteral("\\[\\s*Start thinking\\s*\\].*$"),
                                   QRegularExpression::CaseInsensitiveOption
                                       | QRegularExpression::DotMatchesEverythingOption};
    QRegularExpression thinkTags{QStringLiteral("<think>.*?</think>"), QRegularExpression::DotMatchesEverythingOption};

    CleanupPatterns()
    {
        int index = 0;
        for (const char *body : kSectionHeadingBodies) {
            const QString text = QString::fromUtf8(body);
            const bool caseless = index++ < kCaseInsensitiveSectionPatterns;
            sectionHeadings << QRegularExpression((caseless ? QStringLiteral("(?mi)") : QStringLiteral("(?m)")) + text);
            // Without the multiline flag, ^ matches only at the start of the string, so these
            // patterns must be given one line at a time.
            sectionLines << QRegularExpression(text, caseless ? QRegularExpression::CaseInsensitiveOption
                                                              : QRegularExpression::NoPatternOption);
        }
        for (const char *pattern : kStandaloneHeadings)
            standalone << QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::CaseInsensitiveOption);
        index = 0;
        for (const char *pattern : kSummaryHeadings) {
            summaryHeadings << QRegularExpression(QString::fromUtf8(pattern),
                                                  index++ < kCaseInsensitiveSummaryPatterns
                                                      ? QRegularExpression::CaseInsensitiveOption
                                                      : QRegularExpression::NoPatternOption);
        }
    }
};

// Compiled at the first call and shared from then on; C++ runs the initialisation of a local
// static once, even if several threads arrive together.
const CleanupPatterns &cleanupPatterns()
{
    static const CleanupPatterns compiled;
    return compiled;
}

// Returns the earliest position in the text, whatever the order of the list: matches at 40 and 12
// give 12. 0 is a real match at the very start, and -1 means none.
int firstMatchOfAny(const QList<QRegularExpression> &patterns, const QString &text)
{
    int first = -1;
    for (const QRegularExpression &pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (match.hasMatch() && (first < 0 || match.capturedStart() < first)) first = int(match.capturedStart());
    }
    return first;
}

} // namespace

// The steps build on each other: thoughts and markers go first, then an unfinished end is cut, and
// only then is the closing section compared with the source. A reply for a meeting preset keeps
// its closing section.
QString LlamaEngine::trimToTokenLimit(const QString &reply, const QString &source, const QString &preset,
                                      bool stoppedAtTokenLimit)
{
    QString out = cleanOutput(reply, preset);
    if (stoppedAtTokenLimit) {
        const QString cut = cutToLastCompleteSection(out);
        MORVID_LOG_INFO(QStringLiteral("[LlamaEngine] summary reached the token limit; cut back from %1 to %2 chars")
                            .arg(out.size())
                            .arg(cut.size()));
        out = cut;
    }
    if (!isMeetingPreset(preset)) {
        const QString kept = dropUnrelatedClosingSection(out, source);
        // A changed length is the sign that something was dropped.
        if (kept.size() != out.size()) {
            MORVID_LOG_INFO(QStringLiteral("[LlamaEngine] dropped a closing section that is not about the recording (%1 chars)")
                                .arg(out.size() - kept.size()));
            out = kept;
        }
    }
    return out;
}

QString LlamaEngine::cleanOutput(const QString &reply, const QString &preset)
{
    // Meeting replies must contain known section headings and can come back empty; other presets
    // have no such condition.
    if (isMeetingPreset(preset)) return cleanSummary(reply);
    // Thoughts are removed before the markers are searched, because a marker line inside a thought
    // would otherwise be taken for the start of the summary.
    QString text = stripBracketThinking(stripSummaryMarkers(stripBracketThinking(reply)));
    text.remove(cleanupPatterns().thinkTags);
    return text.trimmed();
}

// Keeps the first summary of a reply and drops the talk before it. "Sure!\nSummary: a\nSummary: b"
// is first cut at 6, then at 11, where the second heading now starts, and "Summary: a" remains.
QString LlamaEngine::cleanSummary(const QString &input)
{
    QString text = stripBracketThinking(stripSummaryMarkers(stripBracketThinking(input)));
    // The searches go from the most specific heading to the loosest, and a later one runs only if
    // those before found nothing. With 0 or -1 nothing is cut from the front.
    int start = findSummaryHeading(text);
    if (start == -1) start = findFirstSectionHeading(text);
    if (start == -1) start = findStandaloneHeading(text);
    if (start > 0) text = text.mid(start);
    const int end = findSecondSummaryHeading(text);
    if (end > 0) text = text.left(end);

    const QStringList parts = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const bool hasSection = std::any_of(parts.cbegin(), parts.cend(),
                                        [](const QString &part) { return isSectionHeadingLine(part.trimmed()); });
    // Text without a section heading and its colon is not accepted as a summary; the caller gets
    // an empty string.
    return hasSection ? text.trimmed() : QString();
}

// Without a begin marker the text comes back unchanged, even if it holds an end marker. Without an
// end marker, as in a reply that broke off, everything after the begin marker is kept.
QString LlamaEngine::stripSummaryMarkers(const QString &text)
{
    const CleanupPatterns &p = cleanupPatterns();
    const QRegularExpressionMatch begin = p.beginMarker.match(text);
    if (!begin.hasMatch()) return text;
    const qsizetype from = begin.capturedEnd();
    // The search starts behind the begin marker, so an end marker before it is ignored and the
    // length below cannot be negative.
    const QRegularExpressionMatch end = p.endMarker.match(text, from);
    const qsizetype to = end.hasMatch() ? end.capturedStart() : text.size();
    return text.mid(from, to - from).trimmed();
}

QString LlamaEngine::stripBracketThinking(const QString &text)
{
    const CleanupPatterns &p = cleanupPatterns();
    QString out = text;
    // Closed blocks must go first: the open pattern runs to the end of the text and would take the
    // answer after a closed block with it.
    out.remove(p.bracketBlock);
    out.remove(p.bracketOpen);
    return out;
}

int LlamaEngine::findSummaryHeading(const QString &text)
{
    return firstMatchOfAny(cleanupPatterns().summaryHeadings, text);
}

int LlamaEngine::findFirstSectionHeading(const QString &text)
{
    return firstMatchOfAny(cleanupPatterns().sectionHeadings, text);
}

int LlamaEngine::findStandaloneHeading(const QString &text)
{
    return firstMatchOfAny(cleanupPatterns().standalone, text);
}

// Looks for a repeat within each pattern and returns the earliest one. "Summary:" at 0 and 60
// gives 60, while "Summary:" at 0 and "Resumen:" at 40 give -1, since neither occurs twice.
int LlamaEngine::findSecondSummaryHeading(const QString &text)
{
    int best = -1;
    for (const QRegularExpression &pattern : cleanupPatterns().summaryHeadings) {
        auto it = pattern.globalMatch(text);
        if (!it.hasNext()) continue;
        it.next();
        if (!it.hasNext()) continue;
        const int second = int(it.next().capturedStart());
        if (best < 0 || second < best) best = second;
    }
    return best;
}

// Expects a single line without its line break; text after the colon does not matter, so "Summary:
// all agreed" counts as a heading line.
bool LlamaEngine::isSectionHeadingLine(const QString &line)
{
    for (const QRegularExpression &pattern : cleanupPatterns().sectionLines) {
        if (pattern.match(line).hasMatch()) return true;
    }
    return false;
}
