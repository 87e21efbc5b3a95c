/*
 * Pins down the text functions around summary prompts and replies: the system prompts by preset
 * and language, the preset list with its translated names, and the tidying of titles and of
 * replies that were cut short. The functions are called directly with fixed strings, so no model
 * or thread takes part. Many cases come as tables, where a _data slot fills the rows and the slot
 * of the same name runs once for each row. Prompt wording is compared literally in several places,
 * so a change to a prompt has to be made here too. The application's translators are touched by
 * translatedNames, which installs one and takes it out again.
 */
#include "SummaryPresets.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

class SummaryPresetsTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultPromptIsTheFixedText()
    {
        const QString prompt = defaultSummarySystemPrompt();
        // The exact length stands in for the whole text: an edit to any line that changes its
        // length fails here, even where the line itself is not compared below.
        QCOMPARE(prompt.size(), 1371);
        const QStringList lines = prompt.split(QLatin1Char('\n'));
        // Has to come before the indexing: a failed QCOMPARE leaves the function, so lines[7] is
        // not read from a shorter list.
        QCOMPARE(lines.size(), 16);
        QVERIFY(lines[1].isEmpty() && lines[6].isEmpty());
        QCOMPARE(lines[7], QStringLiteral("Requirements:"));
        QCOMPARE(lines.last(), QStringLiteral("- Start immediately with the first section heading."));
        QVERIFY(!prompt.endsWith(QLatin1Char('\n')));
    }

    // Compares one prompt in full, so the order of its parts is fixed as well: the preset's own
    // opening, the shared rules, and the language rule last.
    void germanLecturePrompt()
    {
        const QString expected = QStringLiteral(
            "You write study notes from a lecture or presentation. Capture the main ideas, definitions, examples and "
            "conclusions in the order they build on each other.\n"
            "\n"
            "Rules:\n"
            "- Write in Markdown. Use short headings and bullet points where they help.\n"
            "- Transcript paragraphs may start with a speaker label and a colon: a name, 'Speaker 1', 'Speaker 2' and "
            "so on, or 'Me' (the person who made the recording) and 'Others'. Use these labels when attributing "
            "statements, decisions and action items.\n"
            "- Do not invent facts, speakers, owners, or action items.\n"
            "- Do not chat, explain your process, or output analysis, chain-of-thought or prompt text.\n"
            "- Start immediately with the notes themselves.\n"
            "- Write all of it, headings included, in German. Quotes stay exactly as spoken.");
        // The region in "de-AT" is ignored and the prompt says German. The last argument puts in
        // the rule about speaker labels; presetPrompts checks that it is missing when the flag is
        // false.
        QCOMPARE(buildPresetSystemPrompt(QStringLiteral("lecture"), QString(), QStringLiteral("de-AT"), true), expected);
    }

    void presetPrompts()
    {
        // A custom prompt of spaces counts as none and falls back to the meeting notes wording.
        // The empty language code gives the "same language as the transcript" ending instead of a
        // named language.
        const QString blankCustom = buildPresetSystemPrompt(QStringLiteral("custom"), QStringLiteral("   "), QString(), false);
        QVERIFY(blankCustom.startsWith(QStringLiteral("You write meeting notes from a transcript.")));
        QVERIFY(blankCustom.endsWith(QStringLiteral("in the same language as the transcript. Quotes stay exactly as spoken.")));
        QVERIFY(!blankCustom.contains(QStringLiteral("speaker label")));

        // Without speaker labels an interview can't be told apart into questions and answers by
        // name, so the opening differs and the list stops at three sections, with no "Open
        // points".
        const QString alone = buildPresetSystemPrompt(QStringLiteral("interview"), QString(), QStringLiteral("en"), false);
        QVERIFY(alone.startsWith(QStringLiteral("You write notes from a recording whose transcript does not show")));
        QVERIFY(alone.contains(QStringLiteral("1. Under the heading \"Overview\": what the recording is about")));
        QVERIFY(alone.contains(QStringLiteral("3. Under the heading \"Key quotes\":")));
        QVERIFY(!alone.contains(QStringLiteral("Open points")));
        QVERIFY(!alone.contains(QStringLiteral("Transcript paragraphs may start")));

        // The same preset and language with labels present: a different opening, a fourth section
        // and the label rule, all from the one flag.
        const QString apart = buildPresetSystemPrompt(QStringLiteral("interview"), QString(), QStringLiteral("en"), true);
        QVERIFY(apart.startsWith(QStringLiteral("You write notes from an interview.")));
        QVERIFY(apart.contains(QStringLiteral("4. Under the heading \"Open points\": anything left unanswered")));
        QVERIFY(apart.contains(QStringLiteral("Transcript paragraphs may start")));

        // Chinese has a language name but no translated headings, as the "zh" row of
        // languages_data shows, so each of the three sections describes its heading instead of
        // quoting one.
        const QString chinese = buildNotesSections(QStringLiteral("zh"), false);
        QCOMPARE(chinese.count(QStringLiteral("a short heading in the language of the notes")), 3);

        // The notes hold "%1" and "%2" on purpose. They must come through untouched, which would
        // fail if the notes were filled in first and a later QString::arg call then replaced the
        // markers inside them.
        const QString title = buildTitlePrompt(QString(), QStringLiteral("Budget %1 and %2"));
        QVERIFY(title.contains(QStringLiteral("in the same language as the notes.")));
        QVERIFY(title.endsWith(QStringLiteral("Notes:\nBudget %1 and %2\n")));
    }

    void presetIds()
    {
        QCOMPARE(normalizeSummaryPreset(QStringLiteral("Meeting")), QStringLiteral("meeting"));
        QCOMPARE(normalizeSummaryPreset(QString()), QStringLiteral("meeting"));
        // "title" is not one of the ids in the preset list, so it falls back to meeting just as an
        // empty id does.
        QCOMPARE(normalizeSummaryPreset(QStringLiteral("title")), QStringLiteral("meeting"));
        QCOMPARE(normalizeSummaryPreset(QStringLiteral("voice_memo")), QStringLiteral("voice_memo"));
        // Follows from the same fallback: an id that is not known is treated as a meeting.
        QVERIFY(isMeetingPreset(QStringLiteral("unknown")));
        QVERIFY(!isMeetingPreset(QStringLiteral("lecture")));

        const QVariantList list = summaryPresetList();
        QStringList ids;
        for (const QVariant &entry : list) {
            const QVariantMap map = entry.toMap();
            // QVariantMap keeps its keys sorted, so this comparison does not depend on the order
            // in which the entry was filled. It also fails when an entry gains a key.
            QCOMPARE(map.keys(), (QStringList{QStringLiteral("id"), QStringLiteral("name")}));
            ids << map.value(QStringLiteral("id")).toString();
        }
        // The order is part of the check, and translatedNames relies on it too, since its names
        // are compared by position.
        QCOMPARE(ids, (QStringList{QStringLiteral("interview"), QStringLiteral("lecture"), QStringLiteral("meeting"),
                                   QStringLiteral("voice_memo"), QStringLiteral("custom")}));
    }

    void translatedNames_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("de") << QStringLiteral("de") << QStringList{QStringLiteral("Interview"), QStringLiteral("Vorlesung"), QStringLiteral("Besprechung"), QStringLiteral("Sprachnotiz"), QStringLiteral("Eigene")};
        QTest::newRow("ja") << QStringLiteral("ja") << QStringList{QStringLiteral("インタビュー"), QStringLiteral("講義"), QStringLiteral("会議"), QStringLiteral("ボイスメモ"), QStringLiteral("カスタム")};
        QTest::newRow("ru") << QStringLiteral("ru") << QStringList{QStringLiteral("Интервью"), QStringLiteral("Лекция"), QStringLiteral("Встреча"), QStringLiteral("Голосовая заметка"), QStringLiteral("Свой вариант")};
        QTest::newRow("en") << QStringLiteral("en") << QStringList{QStringLiteral("Interview"), QStringLiteral("Lecture"), QStringLiteral("Meeting"), QStringLiteral("Voice memo"), QStringLiteral("Custom")};
    }

    void translatedNames()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, names);
        QTranslator translator;
        // The catalogue is read from the Qt resources, so they have to be built into the test
        // program. A failed load leaves the function before anything is installed.
        QVERIFY(translator.load(QStringLiteral(":/i18n/morvid_%1.qm").arg(catalogue)));
        // The list is asked for after this, so the names must be looked up on each call; a list
        // kept from an earlier row would show the wrong language.
        QCoreApplication::installTranslator(&translator);
        QStringList shown;
        for (const QVariant &entry : summaryPresetList()) shown << entry.toMap().value(QStringLiteral("name")).toString();
        // Comes before the comparison, because a failed QCOMPARE returns at once and the removal
        // would be skipped.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, names);
    }

    void languages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstHeading");
        QTest::newRow("pt-BR") << QStringLiteral("pt-BR") << QStringLiteral("Portuguese") << QStringLiteral("Visão geral");
        // Case and the separator don't matter: "PT_br" gives the same result as "pt-BR".
        QTest::newRow("PT_br") << QStringLiteral("PT_br") << QStringLiteral("Portuguese") << QStringLiteral("Visão geral");
        QTest::newRow("NO") << QStringLiteral("NO") << QStringLiteral("Norwegian") << QStringLiteral("Oversikt");
        QTest::newRow("zh") << QStringLiteral("zh") << QStringLiteral("Chinese") << QString();
        QTest::newRow("uk") << QStringLiteral("uk") << QStringLiteral("Ukrainian") << QString();
        // An unknown code is used as the language name itself, with the outer spaces removed, and
        // has no headings.
        QTest::newRow("unknown") << QStringLiteral(" Klingon ") << QStringLiteral("Klingon") << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
    }

    void languages()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, firstHeading);
        QCOMPARE(languageName(code), name);
        // value(0) gives an empty string when the list of headings is empty, as for "zh" and "uk",
        // where at(0) would be out of range.
        QCOMPARE(presetHeadings(code).value(0), firstHeading);
        QCOMPARE(languageLine(QString()), QStringLiteral("Write in the same language as the transcript.\n\n"));
    }

    void cleanTitle_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("stoppedAtLimit");
        QTest::addColumn<QString>("title");
        // Several layers come off one reply: the thinking block, the heading marks, the label, the
        // quotes and the full stop inside them.
        QTest::newRow("think label quotes period")
            << QStringLiteral("<think>\nsome plan\n</think>\n\n## Title: \"Budget Review for Q3.\"") << false
            << QStringLiteral("Budget Review for Q3");
        // A single full stop at the end is dropped, but three in a row are left alone.
        QTest::newRow("ellipsis kept") << QStringLiteral("Waiting for the board...") << false
                                       << QStringLiteral("Waiting for the board...");
        // Here the full stop stands outside the bold marks and the quotes, while in the first row
        // it is inside the quotes; both forms must go.
        QTest::newRow("emphasis and corner quotes") << QStringLiteral("**「予算会議」**。") << false << QStringLiteral("予算会議");
        QTest::newRow("german label") << QStringLiteral("Titel: Haushalt 2025") << false << QStringLiteral("Haushalt 2025");
        QTest::newRow("blank lines") << QStringLiteral("\n  \n\n") << false << QString();
        // With no space to cut at, the title is cut hard at 80 characters.
        QTest::newRow("long without space") << QString(100, QLatin1Char('x')) << false << QString(80, QLatin1Char('x'));
        // The text has 100 characters with its one space at offset 70. The first 80 end inside the
        // second word, so the cut goes back to the space and leaves 70.
        QTest::newRow("long with late space")
            << (QString(70, QLatin1Char('a')) + QLatin1Char(' ') + QString(29, QLatin1Char('b'))) << false
            << QString(70, QLatin1Char('a'));
        // Markdown inside the title goes, labels in bold included.
        QTest::newRow("bold label") << QStringLiteral("**Title:** Budget *review* for `Q3`") << false
                                    << QStringLiteral("Budget review for Q3");
        QTest::newRow("bold inside") << QStringLiteral("Launch moves to **March**") << false
                                     << QStringLiteral("Launch moves to March");
        QTest::newRow("link") << QStringLiteral("[Budget review](https://example.com) for Q3") << false
                              << QStringLiteral("Budget review for Q3");
        // An underscore between letters is part of the word and not emphasis.
        QTest::newRow("snake case stays") << QStringLiteral("The snake_case naming debate") << false
                                          << QStringLiteral("The snake_case naming debate");
        // A reply cut by the token limit loses its last, maybe cut, word and ends on a whole one.
        QTest::newRow("cut at the limit")
            << QStringLiteral("**Summary:** Budget numbers look better than last year; launch moves to March, with the ne")
            << true << QStringLiteral("Summary: Budget numbers look better than last year");
        QTest::newRow("cut word") << QStringLiteral("Budget review for the third quar") << true
                                  << QStringLiteral("Budget review for the third");
        // Dropping "budg" would leave a comma at the end, so that goes as well.
        QTest::newRow("cut after a comma") << QStringLiteral("Hiring plan, office move, budg") << true
                                           << QStringLiteral("Hiring plan, office move");
        // The closing mark shows that the last word is whole, so nothing is dropped even though
        // the limit was reached.
        QTest::newRow("limit after a sentence") << QStringLiteral("Budget review for Q3!") << true
                                                << QStringLiteral("Budget review for Q3!");
        // The title is the first line with text. The limit fell on a later line, so this one is
        // complete and keeps its last word.
        QTest::newRow("limit on a later line") << QStringLiteral("Budget review for Q3\n\nThis title na") << true
                                               << QStringLiteral("Budget review for Q3");
        // There is no space to go back to, and dropping the only word would leave no title, so the
        // text stays.
        QTest::newRow("limit, one word") << QStringLiteral("予算会議について") << true << QStringLiteral("予算会議について");
        // A long title ends on a whole clause, never on a comma.
        QTest::newRow("long, clause end")
            << QStringLiteral("Budget numbers look better than last year; launch moves to March, with hiring frozen until then")
            << false << QStringLiteral("Budget numbers look better than last year");
        // No semicolon or sentence end offers a clause to stop at. The 80th character falls inside
        // "the,", so the cut goes back to the space after "and", which leaves 78 characters.
        QTest::newRow("long, comma")
            << QStringLiteral("Budget numbers, hiring, the office move, the launch date, the new pricing, and the, roadmap")
            << false << QStringLiteral("Budget numbers, hiring, the office move, the launch date, the new pricing, and");
    }

    void cleanTitle()
    {
        QFETCH(QString, reply);
        QFETCH(bool, stoppedAtLimit);
        QFETCH(QString, title);
        // The leading :: is needed because this slot has the same name and hides the function
        // being tested.
        QCOMPARE(::cleanTitle(reply, stoppedAtLimit), title);
    }

    void speakerLabels_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<int>("count");
        // Different labels are counted, not paragraphs: "Me" appears twice and counts once.
        QTest::newRow("me others me") << QStringLiteral("Me: hello there\n\nOthers: hi\n\nMe: bye now") << 2;
        // A label counts at the start of a paragraph, and a paragraph needs a blank line before
        // it, so "Others" is not seen here.
        QTest::newRow("single line break") << QStringLiteral("Me: hello there\nOthers: hi") << 1;
        QTest::newRow("bold labels") << QStringLiteral("**Anna:** yes\n\n**Ben:** no") << 2;
        // 41 characters before the colon are too many for a label, which keeps ordinary sentences
        // with a colon from counting as speakers.
        QTest::newRow("label too long") << (QString(41, QLatin1Char('a')) + QStringLiteral(": text")) << 0;
        QTest::newRow("none") << QStringLiteral("just words") << 0;
    }

    void speakerLabels()
    {
        QFETCH(QString, transcript);
        QFETCH(int, count);
        QCOMPARE(countSpeakerLabels(transcript), count);
    }

    void cutToLastCompleteSection_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("expected");
        // A line break at the end marks the last line as finished, so just the break is removed.
        QTest::newRow("ends with newline") << QStringLiteral("**Summary:**\nAll done here.\n") << QStringLiteral("**Summary:**\nAll done here.");
        QTest::newRow("unfinished sentence")
            << QStringLiteral("## Topics\n- The budget was approved by all. Then the te") << QStringLiteral("## Topics\n- The budget was approved by all.");
        // The full stop after "Short" does not save the bullet; the whole line goes and the cut
        // falls at the end of the line above.
        QTest::newRow("no sentence past marker")
            << QStringLiteral("## Topics\nFirst line is complete.\n- Short. unfinished") << QStringLiteral("## Topics\nFirst line is complete.");
        // Once the unfinished bullet is gone the heading has nothing under it, so the heading and
        // the blank lines around it go too.
        QTest::newRow("dangling heading")
            << QStringLiteral("Intro text is here.\n\n## Next steps\n\n- half") << QStringLiteral("Intro text is here.");
        // The first quoted line is complete, but it goes together with the unfinished one below
        // it.
        QTest::newRow("dangling quote block")
            << QStringLiteral("Intro text.\n> quoted line one\n> quoted two") << QStringLiteral("Intro text.");
        // Cutting would leave nothing, so the reply comes back with only its outer spaces removed.
        QTest::newRow("becomes empty") << QStringLiteral("  ## Only heading") << QStringLiteral("## Only heading");
        // The last full stop lies inside a bold span that is never closed. Cutting there would
        // leave a stray "**", so the cut goes back to the sentence before the span.
        QTest::newRow("bold inside open span")
            << QStringLiteral("Sentence that is long enough. **Bold part. still open") << QStringLiteral("Sentence that is long enough.");
    }

    void cutToLastCompleteSection()
    {
        QFETCH(QString, reply);
        QFETCH(QString, expected);
        QCOMPARE(::cutToLastCompleteSection(reply), expected);
    }

    void closingSection()
    {
        const QString source = QStringLiteral(
            "The committee discussed the budget allocation for the railway project, the station design, the tunnel "
            "drilling schedule, contractor payments, safety inspections, concrete deliveries, and signalling upgrades "
            "across several regional lines with engineers and planners.");
        const QString body = QStringLiteral(
            "## Overview\nThe committee discussed budget allocation for the railway project and station design.\n"
            "## Topics\n- Tunnel drilling schedule and contractor payments.\n- Safety inspections, concrete "
            "deliveries and signalling upgrades across regional lines with engineers and planners.");
        // None of these words shares its first five letters with a word of the source, and there
        // are well over 8 of them, so the section is long enough to be judged.
        const QString unrelated = QStringLiteral(
            "\n## Further reading\nConsider exploring gardening hobbies, watercolour painting, baking sourdough "
            "bread, knitting sweaters, photography workshops and mountain hiking.");
        QCOMPARE(dropUnrelatedClosingSection(body + unrelated, source), body);
        // Unchanged: related closing section, a source without long words, no heading after the first line.
        QCOMPARE(dropUnrelatedClosingSection(body, source), body);
        // This source has no word long enough to compare with, so nothing can be called unrelated
        // and the reply stays whole.
        QCOMPARE(dropUnrelatedClosingSection(body + unrelated, QStringLiteral("a b c 12 of")), body + unrelated);
        // The words are as foreign to the source as those above, but without a heading there is no
        // closing section to drop.
        const QString flat = QStringLiteral("Plain text without headings about gardening and baking bread.");
        QCOMPARE(dropUnrelatedClosingSection(flat, source), flat);
        // A short closing section (fewer than 8 stems) stays.
        const QString shortTail = body + QStringLiteral("\n## Extra\nGardening hobbies.");
        QCOMPARE(dropUnrelatedClosingSection(shortTail, source), shortTail);
    }

    void wordStemsCutLongWords()
    {
        // Words under four letters ("The", "met") are left out and longer ones are cut to five, so
        // "Budgeting" gives "budge". Digits and the underscore split words, which leaves "plans"
        // of "2025_plans". Lower case applies to umlauts too, and the order of the text is kept.
        QCOMPARE(wordStems(QStringLiteral("The Budgeting team met 2025_plans über Überblick")),
                 (QStringList{QStringLiteral("budge"), QStringLiteral("team"), QStringLiteral("plans"),
                              QStringLiteral("über"), QStringLiteral("überb")}));
    }
};

// Creates a QCoreApplication without a GUI, which installing the translators needs.
QTEST_GUILESS_MAIN(SummaryPresetsTest)
#include "tst_summarypresets.moc"
