/*
 * Builds the prompts that ask a language model for notes or a title, and repairs the text that
 * comes back. On the way out, a preset id is normalized, its body text is chosen, and shared rules
 * plus a language rule are appended; section headings come from a table keyed by language. On the
 * way back, separate functions clean a title, drop a closing section unrelated to the source, or
 * cut an unfinished reply to its last complete part. The repair functions work line by line and
 * share one set of compiled patterns. Tables and patterns are built on first use and then only
 * read, so calls do not depend on each other.
 */
#include "SummaryPresets.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QVariantMap>

#include <algorithm>

const QString kMeetingPresetId = QStringLiteral("meeting");
const QString kCustomPresetId = QStringLiteral("custom");
const QString kTitlePresetId = QStringLiteral("title");

namespace {

// Prompt texts go to the model in English whatever the interface language; the prompts name the
// language the model must write in.

const QString kFallbackBody = QStringLiteral(
    "You write meeting notes from a transcript. Group everything said about the same topic into one section, "
    "even when it came up at several points, and end with the agreed next steps.");
// The prompt pieces join by their own line breaks: this one opens with a blank line to part from
// the body and ends with a newline, so the speaker rule can be added or left out without a gap.
const QString kRulesHead = QStringLiteral(
    "\n\nRules:\n- Write in Markdown. Use short headings and bullet points where they help.\n");
const QString kSpeakerLabelRule = QStringLiteral(
    "- Transcript paragraphs may start with a speaker label and a colon: a name, 'Speaker 1', 'Speaker 2' and so "
    "on, or 'Me' (the person who made the recording) and 'Others'. Use these labels when attributing statements, "
    "decisions and action items.\n");
// Has no newline at its end because the language rule that follows starts with one; text added
// after this piece must bring its own.
const QString kFixedRules = QStringLiteral(
    "- Do not invent facts, speakers, owners, or action items.\n"
    "- Do not chat, explain your process, or output analysis, chain-of-thought or prompt text.\n"
    "- Start immediately with the notes themselves.");
const QString kLanguageRule = QStringLiteral("\n- Write all of it, headings included, in %1. Quotes stay exactly as spoken.");

// The three placeholders are filled by position with the first three headings of a language row.
// The fourth heading, for open points, has no part here.
const QString kUnlabelledSections = QStringLiteral(
    "You write notes from a recording whose transcript does not show who is speaking. Do not present it as "
    "questions and answers, and do not say who said what.\n"
    "Write these three parts in this order:\n"
    "1. Under %1: what the recording is about, in two or three sentences.\n"
    "2. Under %2: one subsection per topic with the substance of what was said. Gather everything said about a "
    "topic into its subsection, even when it came up at several points.\n"
    "3. Under %3: the most important statements, quoted word for word from the transcript, without a name. Never "
    "reword a quote.");
// Takes all four headings, in the order of the columns in the heading table.
const QString kInterviewSections = QStringLiteral(
    "You write notes from an interview. Work out from the transcript who asks the questions and who answers them, "
    "and name them by their speaker labels.\n"
    "Write these four parts in this order:\n"
    "1. Under %1: who was interviewed and about what, in two or three sentences.\n"
    "2. Under %2: one subsection per topic with the questions asked and the substance of the answers. Gather "
    "everything said about a topic into its subsection, even when it came up at several points.\n"
    "3. Under %3: the most important statements, quoted word for word from the transcript with the speaker label. "
    "Never reword a quote.\n"
    "4. Under %4: anything left unanswered or to follow up; write that there is nothing if so.");

// %1 is the language and %2 the notes; both are filled in one call.
const QString kTitlePrompt = QStringLiteral(
    "Give a short title of 3 to 6 words for the meeting these notes describe, in %1. Name the subject, not the "
    "format: no words like \"meeting\" or \"summary\" unless they are the subject. Reply with the title only: no "
    "quotes, no trailing period.\n\nNotes:\n%2\n");

// pt-BR, PT_br and pt all give "pt".
QString languageKey(const QString &language)
{
    // Cuts a locale down to its first part, so region variants share one table entry. Empty or
    // blank input gives an empty key, which matches no row in either language table.
    QString key = language.trimmed().toLower();
    key.replace(QLatin1Char('-'), QLatin1Char('_'));
    return key.section(QLatin1Char('_'), 0, 0);
}

// One row of section headings. The order of the headings is a contract with the prompts: index 0
// fills %1, index 1 fills %2 and so on, so swapping two entries would put text under the wrong
// heading.
struct HeadingRow
{
    // A list, because several codes can share one set of headings, as nb, no and nn do.
    QStringList codes;
    QStringList headings;
};

const QList<HeadingRow> &headingTable()
{
    // Codes must be lower case without a region, since they are compared with the output of
    // languageKey(). A language may be missing here although it has a name below, as uk, tr and zh
    // are; the prompt then asks for a heading in the language of the notes instead of quoting one.
    static const QList<HeadingRow> rows = {
        {{QStringLiteral("de")}, {QStringLiteral("Überblick"), QStringLiteral("Themen"), QStringLiteral("Wichtige Zitate"), QStringLiteral("Offene Punkte")}},
        {{QStringLiteral("fr")}, {QStringLiteral("Aperçu"), QStringLiteral("Thèmes"), QStringLiteral("Citations clés"), QStringLiteral("Points ouverts")}},
        {{QStringLiteral("es")}, {QStringLiteral("Resumen"), QStringLiteral("Temas"), QStringLiteral("Citas clave"), QStringLiteral("Puntos abiertos")}},
        {{QStringLiteral("pt")}, {QStringLiteral("Visão geral"), QStringLiteral("Temas"), QStringLiteral("Citações principais"), QStringLiteral("Pontos em aberto")}},
        {{QStringLiteral("nl")}, {QStringLiteral("Overzicht"), QStringLiteral("Onderwerpen"), QStringLiteral("Belangrijke citaten"), QStringLiteral("Open punten")}},
        {{QStringLiteral("sv")}, {QStringLiteral("Översikt"), QStringLiteral("Ämnen"), QStringLiteral("Viktiga citat"), QStringLiteral("Öppna frågor")}},
        {{QStringLiteral("da")}, {QStringLiteral("Overblik"), QStringLiteral("Emner"), QStringLiteral("Vigtige citater"), QStringLiteral("Åbne punkter")}},
        {{QStringLiteral("nb"), QStringLiteral("no"), QStringLiteral("nn")}, {QStringLiteral("Oversikt"), QStringLiteral("Temaer"), QStringLiteral("Viktige sitater"), QStringLiteral("Åpne punkter")}},
        {{QStringLiteral("fi")}, {QStringLiteral("Yleiskuva"), QStringLiteral("Aiheet"), QStringLiteral("Tärkeimmät lainaukset"), QStringLiteral("Avoimet kohdat")}},
        {{QStringLiteral("pl")}, {QStringLiteral("Przegląd"), QStringLiteral("Tematy"), QStringLiteral("Najważniejsze cytaty"), QStringLiteral("Otwarte kwestie")}},
        {{QStringLiteral("it")}, {QStringLiteral("Panoramica"), QStringLiteral("Temi"), QStringLiteral("Citazioni principali"), QStringLiteral("Punti aperti")}},
        {{QStringLiteral("ja")}, {QStringLiteral("概要"), QStringLiteral("トピック"), QStringLiteral("主な発言"), QStringLiteral("未解決の点")}},
        {{QStringLiteral("ko")}, {QStringLiteral("개요"), QStringLiteral("주제"), QStringLiteral("주요 발언"), QStringLiteral("미해결 사항")}},
        {{QStringLiteral("ru")}, {QStringLiteral("Обзор"), QStringLiteral("Темы"), QStringLiteral("Ключевые цитаты"), QStringLiteral("Открытые вопросы")}},
        {{QStringLiteral("en")}, {QStringLiteral("Overview"), QStringLiteral("Topics"), QStringLiteral("Key quotes"), QStringLiteral("Open points")}},
    };
    return rows;
}

const QList<QPair<QString, QString>> &languageNames()
{
    // English names, because the prompts around them are in English. The keys follow the same
    // lower-case, region-free form as the heading table.
    static const QList<QPair<QString, QString>> names = {
        {QStringLiteral("ru"), QStringLiteral("Russian")},   {QStringLiteral("fr"), QStringLiteral("French")},
        {QStringLiteral("en"), QStringLiteral("English")},   {QStringLiteral("es"), QStringLiteral("Spanish")},
        {QStringLiteral("de"), QStringLiteral("German")},    {QStringLiteral("pt"), QStringLiteral("Portuguese")},
        {QStringLiteral("it"), QStringLiteral("Italian")},   {QStringLiteral("uk"), QStringLiteral("Ukrainian")},
        {QStringLiteral("pl"), QStringLiteral("Polish")},    {QStringLiteral("sv"), QStringLiteral("Swedish")},
        {QStringLiteral("da"), QStringLiteral("Danish")},    {QStringLiteral("nb"), QStringLiteral("Norwegian")},
        {QStringLiteral("no"), QStringLiteral("Norwegian")}, {QStringLiteral("nn"), QStringLiteral("Norwegian")},
        {QStringLiteral("fi"), QStringLiteral("Finnish")},   {QStringLiteral("tr"), QStringLiteral("Turkish")},
        {QStringLiteral("ja"), QStringLiteral("Japanese")},  {QStringLiteral("ko"), QStringLiteral("Korean")},
        {QStringLiteral("zh"), QStringLiteral("Chinese")},   {QStringLiteral("nl"), QStringLiteral("Dutch")},
    };
    return names;
}

// The output patterns, compiled once.
struct Patterns
{
    // Lazy, so two blocks with an answer between them are removed one by one and the answer
    // survives; the dot has to match newlines because a block can span lines.
    QRegularExpression thinkBlock{QStringLiteral("<think>.*?</think>"), QRegularExpression::DotMatchesEverythingOption};
    // Needs a colon after the word, plain or full-width, so a title that merely starts with
    // "Title" keeps it.
    QRegularExpression titleLabel{
        QStringLiteral("^(?:#+\\s*)?(?:title|titel|titre|título|titolo|tytuł|タイトル|제목|заголовок|название)\\s*[:：]\\s*"),
        QRegularExpression::CaseInsensitiveOption};
    // Strips whole runs at either end and leaves the same characters alone in the middle. A '#'
    // goes only at the start, so "Intro to C#" keeps its last character.
    QRegularExpression titleQuotes{QStringLiteral("^[\\s#*_\"'«»“”„`「『]+|[\\s*_\"'«»“”„`」』]+$")};
    // Inline Markdown inside a title: bold and strike-through markers, code ticks, a link's
    // target, a pair of single emphasis markers around words, and escapes.
    QRegularExpression titleStrongMarkers{QStringLiteral("\\*\\*|__|~~|`+")};
    QRegularExpression titleLink{QStringLiteral("\\[([^\\[\\]]*)\\]\\([^()]*\\)")};
    // The lookarounds demand that the markers hug the words and do not touch a letter or digit on
    // the outside, so the underscores in snake_case_name stay. A marker behind a backslash is not
    // taken as an opening one.
    QRegularExpression titleEmphasis{
        QStringLiteral("(?<![\\w*\\\\])[*_](?=[^\\s*_])(.+?)(?<=[^\\s\\\\])[*_](?![\\w*])"),
        QRegularExpression::UseUnicodePropertiesOption};
    QRegularExpression titleEscape{QStringLiteral("\\\\([\\\\`*_{}\\[\\]()#+\\-.!>~|])")};
    // What a shortened title may not end on: a clause's punctuation or a joining sign.
    QRegularExpression titleDanglingEnd{QStringLiteral("[\\s,;:\\-\\x{2013}\\x{2014}/&+(\\[{、，；：]+$")};
    // A sentence or clause end followed by more text, and a line that ends a sentence.
    QRegularExpression titleClauseEnd{QStringLiteral("[.!?;\\x{3002}\\x{FF01}\\x{FF1F}\\x{FF1B}](?=\\s)")};
    QRegularExpression titleSentenceEnd{
        QStringLiteral("[.!?\\x{2026}\\x{3002}\\x{FF01}\\x{FF1F}][\\s*_\"'\\x{00BB}\\x{201D}\\x{300D}\\x{300F})]*$")};
    // The hashes must be followed by a space or the line end, so "#tag" is not a heading.
    QRegularExpression markdownHeading{QStringLiteral("^\\s{0,3}#{1,6}(?:\\s|$)")};
    // A line that is nothing but bold text, with the colon inside, outside or absent: "**Next
    // steps:**", "**Next steps**:" and "**Next steps**" all match.
    QRegularExpression closingBoldLabel{QStringLiteral("^\\s*\\*\\*[^*]+(?::\\*\\*|\\*\\*:?)\\s*$")};
    // Stricter than the pattern above: the colon is required. A bold line without one may be
    // content, and cutToLastCompleteSection() would otherwise delete it as an empty label.
    QRegularExpression limitBoldLabel{QStringLiteral("^\\s*\\*\\*[^*]+(?::\\*\\*|\\*\\*:)\\s*$")};
    QRegularExpression quoteLine{QStringLiteral("^\\s{0,3}>")};
    QRegularExpression listMarker{QStringLiteral("^\\s*(?:[-*+]|\\d+[.)])\\s+")};
    // Takes in closing quotes, brackets and emphasis markers after the punctuation, so a cut
    // behind "**Done.**" keeps the bold closed. The space or line end that must follow keeps the
    // point in "3.5" from counting.
    QRegularExpression sentenceEnd{
        QStringLiteral("[.!?\\x{2026}\\x{3002}][\\x{00BB}\\x{201D}\\x{201C}\"')\\]*_]*(?=\\s|$)")};
    // Runs of letters only: digits and underscores split words and never become part of one.
    QRegularExpression word{QStringLiteral("[^\\W\\d_]+"), QRegularExpression::UseUnicodePropertiesOption};
    // A label counts only at the start of the text or after a blank line, is at most 40 characters
    // long without sentence punctuation, and needs a space or tab after its colon. "Speaker 1:
    // Hello" matches, while a time such as "10:30" does not.
    QRegularExpression speakerLabel{
        QStringLiteral("(?:\\A|\\n[ \\t]*\\n)[ \\t]*(?:\\*\\*)?([^:\\n.!?*]{1,40}):(?:\\*\\*)?[ \\t]")};
};

const Patterns &patterns()
{
    // A function-local static is initialized once even when threads race for the first call, and
    // later calls only hand out the const reference.
    static const Patterns compiled;
    return compiled;
}

// Advances one character at a time, so "***" holds "**" twice. lastSentenceEnd() uses the count
// only for its parity. The needle must not be empty, as an empty one would match at every
// position.
int countOverlapping(QStringView text, QStringView needle)
{
    int count = 0;
    for (qsizetype i = 0; i + needle.size() <= text.size(); ++i) {
        if (text.mid(i, needle.size()) == needle) ++count;
    }
    return count;
}

// Stems is a list, not a set, so a repeated stem weighs each time it occurs: 3 hits among 12 stems
// give 0.25. The early return avoids a division by zero.
double shareIn(const QStringList &stems, const QSet<QString> &source)
{
    if (stems.isEmpty()) return 0.0;
    int inSource = 0;
    for (const QString &stem : stems) {
        if (source.contains(stem)) ++inSource;
    }
    return double(inSource) / double(stems.size());
}

} // namespace

// The order here is the order in which summaryPresetList() hands the presets out. An empty prompt
// text is deliberate: buildPresetSystemPrompt() fills in the interview and custom bodies itself
// and gives the meeting preset the fallback body.
const QList<SummaryPreset> &summaryPresets()
{
    // QT_TRANSLATE_NOOP only marks the names for translation and stores the source text.
    // Translating here would freeze the names in whatever language was active when the list was
    // first built.
    static const QList<SummaryPreset> presets = {
        {QStringLiteral("interview"), QT_TRANSLATE_NOOP("SummaryPresets", "Interview"), QString()},
        {QStringLiteral("lecture"), QT_TRANSLATE_NOOP("SummaryPresets", "Lecture"),
         QStringLiteral("You write study notes from a lecture or presentation. Capture the main ideas, definitions, "
                        "examples and conclusions in the order they build on each other.")},
        {kMeetingPresetId, QT_TRANSLATE_NOOP("SummaryPresets", "Meeting"), QString()},
        {QStringLiteral("voice_memo"), QT_TRANSLATE_NOOP("SummaryPresets", "Voice memo"),
         QStringLiteral("You turn a voice memo into clean written notes. Keep the speaker's own voice and intent; "
                        "remove filler and repetition, and keep any to-dos as a list.")},
        {kCustomPresetId, QT_TRANSLATE_NOOP("SummaryPresets", "Custom"), QString()},
    };
    return presets;
}

// Exact, case-sensitive match on the id; the result is a copy, or nullopt for an unknown or empty
// id.
std::optional<SummaryPreset> findSummaryPreset(const QString &id)
{
    for (const SummaryPreset &preset : summaryPresets()) {
        if (preset.id == id) return preset;
    }
    return std::nullopt;
}

// Turns an unknown or empty id into the meeting preset, so code behind this call can rely on a
// known id.
QString normalizeSummaryPreset(const QString &preset)
{
    return findSummaryPreset(preset) ? preset : kMeetingPresetId;
}

// Also true for unknown and empty ids, because they normalize to the meeting preset.
bool isMeetingPreset(const QString &preset)
{
    return normalizeSummaryPreset(preset) == kMeetingPresetId;
}

QVariantList summaryPresetList()
{
    QVariantList list;
    for (const SummaryPreset &preset : summaryPresets()) {
        QVariantMap entry;
        entry.insert(QStringLiteral("id"), preset.id);
        // Translated on each call, with the same context string the names were marked with; a
        // different context would find no translation.
        entry.insert(QStringLiteral("name"), QCoreApplication::translate("SummaryPresets", preset.displayName));
        list.append(entry);
    }
    return list;
}

// A self-contained prompt that buildPresetSystemPrompt() does not use. Where that one allows
// Markdown headings, this one asks for bold labels ending in a colon, which is why the functions
// that trim a summary recognize both forms.
QString defaultSummarySystemPrompt()
{
    static const QStringList lines = {
        QStringLiteral("You are a summarization engine for meeting and call transcriptions. Your task is to convert "
                       "raw speech-to-text into a concise structured summary. Do not chat with the user. Do not "
                       "explain your process. Do not echo instructions."),
        QString(),
        QStringLiteral("Return only the summary itself using exactly three sections in the language requested by "
                       "the user prompt."),
        QStringLiteral("The section headings and any internal labels must be written in that same language."),
        QStringLiteral("Format each section heading as a short bold standalone label ending with a colon, for "
                       "example **Summary:**."),
        QStringLiteral("Do not use Markdown headings and do not use '#' prefixes."),
        QString(),
        QStringLiteral("Requirements:"),
        QStringLiteral("- The first section is a short executive paragraph in past tense."),
        QStringLiteral("- The second section is a detailed summary organized by themes, decisions, risks, blockers, "
                       "and open questions."),
        QStringLiteral("- The third section is suggested next steps as bullet points only, based strictly on the "
                       "transcript."),
        QStringLiteral("- Keep section headings, bullet labels, and subheadings in the same language as the summary "
                       "body."),
        QStringLiteral("- Transcript paragraphs may start with a speaker name and a colon. 'Me' is the person who "
                       "made the recording; 'Others' are the other participants. Use these names when attributing "
                       "decisions and action items."),
        QStringLiteral("- Do not invent facts, speakers, owners, or action items."),
        QStringLiteral("- Do not output analysis, chain-of-thought, meta-commentary, or prompt text."),
        QStringLiteral("- Start immediately with the first section heading."),
    };
    return lines.join(QLatin1Char('\n'));
}

// Gives the four headings for the language, or an empty list when the table has no row for it,
// including when no language is set.
QStringList presetHeadings(const QString &language)
{
    const QString key = languageKey(language);
    for (const HeadingRow &row : headingTable()) {
        if (row.codes.contains(key)) return row.headings;
    }
    return {};
}

// Makes the phrase that lands after "Under" in the section prompts. An empty list gives a generic
// instruction; a filled one quotes the exact heading, for example the heading "Themen" for index 1
// in German.
QString headingReference(const QStringList &headings, int index)
{
    if (headings.isEmpty()) return QStringLiteral("a short heading in the language of the notes");
    return QStringLiteral("the heading \"%1\"").arg(headings.value(index));
}

QString buildNotesSections(const QString &language, bool speakersToldApart)
{
    const QStringList headings = presetHeadings(language);
    if (speakersToldApart) {
        // All placeholders are filled in a single arg() call, so each phrase goes to the number
        // matching its position. Chained calls would rescan text that was already inserted.
        return kInterviewSections.arg(headingReference(headings, 0), headingReference(headings, 1),
                                      headingReference(headings, 2), headingReference(headings, 3));
    }
    return kUnlabelledSections.arg(headingReference(headings, 0), headingReference(headings, 1),
                                   headingReference(headings, 2));
}

// Maps a code to its English name, so "pt-BR" gives "Portuguese". Anything not in the table comes
// back trimmed but otherwise unchanged, which lets a full language name pass through.
QString languageName(const QString &code)
{
    const QString key = languageKey(code);
    for (const auto &entry : languageNames()) {
        if (entry.first == key) return entry.second;
    }
    return code.trimmed();
}

// Expects a language name, not a code, and inserts it as given. The blank line at the end
// separates it from whatever text the caller puts behind it.
QString languageLine(const QString &languageName)
{
    if (languageName.trimmed().isEmpty()) return QStringLiteral("Write in the same language as the transcript.\n\n");
    return QStringLiteral("Write in %1.\n\n").arg(languageName);
}

// The custom text matters only for the custom preset, and language is a code here, while
// buildTitlePrompt() takes a name. The speaker flag acts twice: it picks the interview layout and
// decides whether the label rule is included.
QString buildPresetSystemPrompt(const QString &preset, const QString &customPrompt, const QString &language,
                                bool speakersToldApart)
{
    const QString id = normalizeSummaryPreset(preset);
    QString body;
    if (id == kCustomPresetId) {
        body = customPrompt.trimmed();
    } else if (id == QLatin1String("interview")) {
        body = buildNotesSections(language, speakersToldApart);
    } else if (const auto entry = findSummaryPreset(id)) {
        body = entry->systemPrompt;
    }
    // Catches the meeting preset, whose stored text is empty, and a custom prompt that is blank
    // after trimming, so the rules never stand without a task in front of them.
    if (body.isEmpty()) body = kFallbackBody;
    const QString languageText = language.trimmed().isEmpty() ? QStringLiteral("the same language as the transcript")
                                                              : languageName(language);
    QString prompt = body + kRulesHead;
    if (speakersToldApart) prompt += kSpeakerLabelRule;
    prompt += kFixedRules;
    // The language is inserted into this rule before it is appended. Calling arg() on the finished
    // prompt would also replace any "%1" the user typed into a custom prompt.
    prompt += kLanguageRule.arg(languageText);
    return prompt;
}

QString buildTitlePrompt(const QString &languageName, const QString &notes)
{
    const QString language = languageName.trimmed().isEmpty() ? QStringLiteral("the same language as the notes")
                                                              : languageName;
    // Both values go in together, so a "%1" or "%2" that happens to occur in the notes is left as
    // it is.
    return kTitlePrompt.arg(language, notes);
}

namespace {

// Quotes and emphasis around the title, then a final "." (an ending "..." stays), until nothing
// changes.
void trimTitleEnds(QString &text)
{
    const Patterns &p = patterns();
    QString before;
    // One pass is not enough when the marks are nested: in "Budget plan". with the period outside,
    // the first pass removes the opening quote and the period, and only the second reaches the
    // closing quote. Each change shortens the text, so the loop ends.
    do {
        before = text;
        text.remove(p.titleQuotes);
        while ((text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1String("...")))
               || text.endsWith(QChar(0x3002))) {
            text.chop(1);
        }
    } while (text != before);
}

// A title that had to be shortened ends on a whole sentence or clause when one ends past the
// first 20 characters, else on a whole word, never on a comma or a joining sign.
QString endOnWholeClause(QString text)
{
    const Patterns &p = patterns();
    qsizetype clauseEnd = -1;
    // Keeps the last qualifying end rather than the first, to save as much of the title as
    // possible. In "Q3 budget review done. Next the hiring" the period sits at index 21, so the
    // result is "Q3 budget review done".
    auto it = p.titleClauseEnd.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() >= 20)
            clauseEnd = match.capturedStart();
    }
    if (clauseEnd >= 0)
        text.truncate(clauseEnd + 1);
    // Runs whether or not a clause end was found. After a clause cut it removes a kept semicolon,
    // and trimTitleEnds() then takes a kept period; a question or exclamation mark stays.
    text.remove(p.titleDanglingEnd);
    trimTitleEnds(text);
    return text;
}

} // namespace

// Reduces a model reply to one plain title line. The token-limit flag tells whether the reply was
// cut off, since that cannot be read from the text. A reply without any text gives an empty
// string.
QString cleanTitle(const QString &reply, bool stoppedAtTokenLimit)
{
    const Patterns &p = patterns();
    QString text = reply;
    // Complete blocks go first, with their content. Removing the tags first would leave the
    // reasoning text behind; the two removals after this one only take tags that have no partner.
    text.remove(p.thinkBlock);
    text.remove(QStringLiteral("<think>"));
    text.remove(QStringLiteral("</think>"));

    // Whether the title's line is the last text of the reply: only then can the token limit have
    // cut it.
    bool lastLine = false;
    bool endsSentence = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        // The first line with text becomes the title and the rest of the reply is dropped.
        text = lines.at(i).trimmed();
        lastLine = std::all_of(lines.cbegin() + i + 1, lines.cend(),
                               [](const QString &line) { return line.trimmed().isEmpty(); });
        // Must be tested now, because trimTitleEnds() later removes the very period that shows the
        // line was finished.
        endsSentence = text.contains(p.titleSentenceEnd);
        break;
    }

    // Markdown inside the title goes before the label test, so "**Title:** Plan" loses its label.
    text.replace(p.titleLink, QStringLiteral("\\1"));
    // Double markers go before single ones, so the emphasis pattern sees only single markers.
    // Escapes are resolved last, since an unescaped "\*" would otherwise look like emphasis.
    text.remove(p.titleStrongMarkers);
    text.replace(p.titleEmphasis, QStringLiteral("\\1"));
    text.replace(p.titleEscape, QStringLiteral("\\1"));
    text.remove(p.titleLabel);
    trimTitleEnds(text);
    // Collapses inner runs of whitespace to single spaces, which the searches for a plain space
    // below depend on.
    text = text.simplified();

    bool shortened = false;
    // A reply that ran into the token limit may end inside a word: its last word goes, unless the
    // title ends a sentence or has only one word.
    if (stoppedAtTokenLimit && lastLine && !endsSentence) {
        const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
        // "Budget review for the mark" loses "mark", which may be half a word. With no space there
        // is just one word, and dropping it would leave nothing.
        if (space > 0) {
            text.truncate(space);
            shortened = true;
        }
    }
    if (text.size() > 80) {
        // The search runs backwards from index 80, so a space right there still allows a full 80
        // characters. If the last space is at index 20 or lower, or there is none, as in Japanese
        // text, a hard cut at 80 keeps more of the title.
        const qsizetype space = text.lastIndexOf(QLatin1Char(' '), 80);
        text = (space > 20 ? text.left(space) : text.left(80)).trimmed();
        shortened = true;
    }
    // Only a shortened title gets its end reworked; one that fitted keeps its own ending.
    return shortened ? endOnWholeClause(text) : text;
}

// Counts distinct labels, not turns: trimming and lower-casing make "Anna" and "anna" one entry. A
// transcript without labels gives 0.
int countSpeakerLabels(const QString &transcript)
{
    QSet<QString> labels;
    auto it = patterns().speakerLabel.globalMatch(transcript);
    while (it.hasNext()) labels.insert(it.next().captured(1).trimmed().toLower());
    return int(labels.size());
}

// A rough, language-independent stem: words under 4 letters are skipped and longer ones cut to 5,
// so "meeting" and "meetings" both become "meeti". Duplicates stay in the list because the share
// calculation weighs by occurrence.
QStringList wordStems(const QString &text)
{
    QStringList stems;
    auto it = patterns().word.globalMatch(text.toLower());
    while (it.hasNext()) {
        const QString word = it.next().captured(0);
        if (word.size() < 4) continue;
        stems.append(word.size() <= 5 ? word : word.left(5));
    }
    return stems;
}

// Compares the words of the last section with those of the source and removes the section when few
// of them occur there. At most two closing sections go, one per pass, and the summary is returned
// unchanged when there is too little text to judge.
QString dropUnrelatedClosingSection(const QString &summary, const QString &source)
{
    const Patterns &p = patterns();
    const QStringList sourceList = wordStems(source);
    const QSet<QString> sourceStems(sourceList.cbegin(), sourceList.cend());
    // Without source words every section would look unrelated.
    if (sourceStems.isEmpty()) return summary;

    QStringList lines = summary.split(QLatin1Char('\n'));
    auto isHeading = [&p](const QString &line) {
        return p.markdownHeading.match(line).hasMatch() || p.closingBoldLabel.match(line).hasMatch();
    };
    for (int pass = 0; pass < 2; ++pass) {
        int heading = -1;
        // Stops at index 1, so a heading on the first line is never taken as the closing section
        // and the summary cannot be removed as a whole.
        for (int i = int(lines.size()) - 1; i >= 1; --i) {
            if (isHeading(lines[i])) {
                heading = i;
                break;
            }
        }
        if (heading < 0) break;
        const QStringList tail = wordStems(lines.mid(heading + 1).join(QLatin1Char('\n')));
        const QStringList body = wordStems(lines.mid(0, heading).join(QLatin1Char('\n')));
        // Shares from a handful of words swing too much to act on, so the section needs at least 8
        // stems and the text before it at least 20.
        if (tail.size() < 8 || body.size() < 20) break;
        const double tailShare = shareIn(tail, sourceStems);
        const double bodyShare = shareIn(body, sourceStems);
        // All three tests must hold. A body share of 0.5 with a tail share of 0.2 drops the
        // section; 0.5 with 0.25 keeps it, as 0.5 is not more than twice 0.25. The lower bound on
        // the body matters when the summary is in another language than the source: then hardly
        // anything matches and a low tail share proves nothing.
        if (!(bodyShare >= 0.4 && tailShare <= 0.25 && bodyShare > 2 * tailShare)) break;
        lines = lines.mid(0, heading);
        // Removing a subsection can leave its parent heading with nothing below it, so blank lines
        // and Markdown headings at the new end go too.
        while (!lines.isEmpty()
               && (lines.last().trimmed().isEmpty() || p.markdownHeading.match(lines.last()).hasMatch())) {
            lines.removeLast();
        }
    }
    const QString result = lines.join(QLatin1Char('\n'));
    return result.trimmed().isEmpty() ? summary : result;
}

// Returns how many characters of the line to keep, or -1 when no acceptable sentence end exists.
int lastSentenceEnd(const QString &line)
{
    const Patterns &p = patterns();
    const QRegularExpressionMatch marker = p.listMarker.match(line);
    const int markerLength = marker.hasMatch() ? int(marker.capturedLength()) : 0;
    int last = -1;
    auto it = p.sentenceEnd.globalMatch(line);
    while (it.hasNext()) {
        const int end = int(it.next().capturedEnd());
        // At least 15 characters must lie between the list marker and the sentence end. This skips
        // the point in "1." and very short openings: in "- Ok. Then" the end is at 5, below 2 +
        // 15.
        if (end < markerLength + 15) continue;
        if (countOverlapping(QStringView(line).left(end), u"**") % 2 != 0) continue; // inside bold
        last = end;
    }
    return last;
}

void dropTrailingBlankLines(QStringList &lines)
{
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
}

// Does not check whether the reply was really cut off; a finished reply whose last line lacks
// punctuation would lose text, so it belongs only on replies that stopped early.
QString cutToLastCompleteSection(const QString &reply)
{
    const Patterns &p = patterns();
    QStringList lines = reply.split(QLatin1Char('\n'));
    // A final newline shows that the last line was finished, so only an unterminated line is
    // shortened or dropped.
    if (!reply.endsWith(QLatin1Char('\n')) && !lines.isEmpty()) {
        // A partly received quote is removed with all its adjoining quote lines, because a
        // shortened one would no longer be the speaker's full words.
        if (p.quoteLine.match(lines.last()).hasMatch()) {
            while (!lines.isEmpty() && p.quoteLine.match(lines.last()).hasMatch()) lines.removeLast();
        } else {
            // "- Anna sends the budget draft. Then she" is cut to 30 characters, just behind
            // "draft."; a line without a usable sentence end goes entirely.
            const int cut = lastSentenceEnd(lines.last());
            if (cut < 1) lines.removeLast();
            else lines.last() = lines.last().left(cut);
        }
    }
    dropTrailingBlankLines(lines);
    // The cut may leave a heading or label with no text under it. The loop also clears stacked
    // headings, and blank lines have to go after each removal so that the next heading becomes the
    // last line.
    while (!lines.isEmpty()
           && (p.markdownHeading.match(lines.last()).hasMatch() || p.limitBoldLabel.match(lines.last()).hasMatch())) {
        lines.removeLast();
        dropTrailingBlankLines(lines);
    }
    const QString result = lines.join(QLatin1Char('\n'));
    // If nothing survives the cut, the trimmed reply is returned, so unfinished text is preferred
    // over an empty result.
    return result.trimmed().isEmpty() ? reply.trimmed() : result;
}
