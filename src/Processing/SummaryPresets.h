#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The fixed vocabulary and texts with which the summary engine talks to the language model, and
// the text functions that tidy what the model answers. Free functions over constant tables; the
// regular expressions are compiled once and shared read-only by every thread.
//
// Two formats exist: the preset "meeting" writes a three-section summary under
// defaultSummarySystemPrompt(); every other preset writes Markdown notes under
// buildPresetSystemPrompt(). "title" marks a title job and is not a preset.

struct SummaryPreset
{
    QString id;
    const char *displayName = nullptr; // source text, translated in context "SummaryPresets"
    QString systemPrompt;              // the preset's own instructions; empty when it has none
};

extern const QString kMeetingPresetId;
extern const QString kCustomPresetId;
extern const QString kTitlePresetId;

// The five presets in the order offered to the screens.
const QList<SummaryPreset> &summaryPresets();
std::optional<SummaryPreset> findSummaryPreset(const QString &id);
// The id when it is one of the five (exact case), else "meeting".
QString normalizeSummaryPreset(const QString &preset);
bool isMeetingPreset(const QString &preset);
// Maps with "id" and "name" (translated at the time of the call), in table order.
QVariantList summaryPresetList();

// The system prompt of the three-section meeting summary (16 lines, 1371 characters).
QString defaultSummarySystemPrompt();

// Overview, topics, key quotes, open points in the notes' language; empty for unknown codes.
QStringList presetHeadings(const QString &language);
QString headingReference(const QStringList &headings, int index);
QString buildNotesSections(const QString &language, bool speakersToldApart);
// English name of a language code ("pt-BR" -> "Portuguese"); other codes come back trimmed.
QString languageName(const QString &code);
QString languageLine(const QString &languageName);
QString buildPresetSystemPrompt(const QString &preset, const QString &customPrompt, const QString &language,
                                bool speakersToldApart);
QString buildTitlePrompt(const QString &languageName, const QString &notes);

// Output functions.
// The title in a title reply, without reasoning, label, Markdown, quotes or final period, at most
// 80 characters. `stoppedAtTokenLimit`: the generation was cut by its token limit, so the reply's
// last word may be cut too and is dropped. A shortened title ends on a whole sentence, clause or
// word, never on a comma. Empty when nothing is left.
QString cleanTitle(const QString &reply, bool stoppedAtTokenLimit = false);
int countSpeakerLabels(const QString &transcript);
QStringList wordStems(const QString &text);
QString dropUnrelatedClosingSection(const QString &summary, const QString &source);
int lastSentenceEnd(const QString &line);
void dropTrailingBlankLines(QStringList &lines);
QString cutToLastCompleteSection(const QString &reply);
