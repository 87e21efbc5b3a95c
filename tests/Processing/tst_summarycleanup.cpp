/*
 * Runs fixed replies through the static LlamaEngine helpers that turn a model's raw reply into
 * summary text, with no manager, worker or model involved. A table of replies and presets drives
 * cleanOutput, and the heading finders are checked by exact offsets. The token limit test works
 * through the log as well: initTestCase points Logger at a file in a temporary folder, and that
 * test reads the same file back.
 */
#include "LlamaEngine.h"
#include "Logger.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SummaryCleanupTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;

private slots:
    // Qt Test runs this before the tests, and the folder lives as long as the test object, so the
    // log stays readable throughout.
    void initTestCase() { Logger::setFileOverride(m_logDir.filePath(QStringLiteral("test.log"))); }

    // The preset decides the path: a meeting reply without a recognised label comes out empty,
    // while the other presets keep free text. QCOMPARE treats a null and an empty QString as
    // equal.
    void cleanOutput_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("expected");

        QTest::newRow("notes: bracket block") << QStringLiteral("lecture")
                                              << QStringLiteral("[Start thinking] plan [End thinking] Budget review")
                                              << QStringLiteral("Budget review");
        // With no closing marker, everything from the opening one to the end goes, whatever the
        // marker's case.
        QTest::newRow("notes: unterminated bracket") << QStringLiteral("lecture")
                                                     << QStringLiteral("Budget review [start thinking] unfinished")
                                                     << QStringLiteral("Budget review");
        QTest::newRow("notes: think tags") << QStringLiteral("interview")
                                           << QStringLiteral("<think>\nplan\n</think>\n## Overview\nText")
                                           << QStringLiteral("## Overview\nText");
        // The end marker still counts when it is indented and in lower case.
        QTest::newRow("notes: markers") << QStringLiteral("custom")
                                        << QStringLiteral("Sure!\n<<<SUMMARY>>>\nThe notes.\n  <<<end_summary>>>\nBye")
                                        << QStringLiteral("The notes.");
        QTest::newRow("notes: open marker") << QStringLiteral("custom") << QStringLiteral("Intro\n<<<SUMMARY>>>\nRest of it")
                                            << QStringLiteral("Rest of it");
        QTest::newRow("meeting: preamble cut")
            << QStringLiteral("meeting") << QStringLiteral("Here is your summary.\n**Summary:**\nWe met.\n**Suggested Steps:**\n- Act")
            << QStringLiteral("**Summary:**\nWe met.\n**Suggested Steps:**\n- Act");
        QTest::newRow("meeting: markdown headings only")
            << QStringLiteral("meeting") << QStringLiteral("## Summary\nWe met.\n## Suggested Steps:\n- Act") << QString();
        QTest::newRow("meeting: two summary blocks")
            << QStringLiteral("meeting") << QStringLiteral("Summary: first\nDetails\nSummary: second copy")
            << QStringLiteral("Summary: first\nDetails");
        QTest::newRow("meeting: prose") << QStringLiteral("meeting") << QStringLiteral("We talked about many things.") << QString();
        // The interview row above loses the same tags; a meeting reply keeps them.
        QTest::newRow("meeting: think tags kept")
            << QStringLiteral("meeting") << QStringLiteral("**Summary:** <think>x</think> done")
            << QStringLiteral("**Summary:** <think>x</think> done");
        QTest::newRow("meeting: german labels") << QStringLiteral("meeting")
                                                << QStringLiteral("Vorwort\n**Zusammenfassung:**\nWir trafen uns.")
                                                << QStringLiteral("**Zusammenfassung:**\nWir trafen uns.");
        QTest::newRow("meeting: japanese full-width colon") << QStringLiteral("meeting")
                                                            << QStringLiteral("前置き\n要約：会議をした。")
                                                            << QStringLiteral("要約：会議をした。");
    }
    void cleanOutput()
    {
        QFETCH(QString, preset);
        QFETCH(QString, reply);
        QFETCH(QString, expected);
        // Both arguments are QString, so a swap would compile: the reply goes first although the
        // preset is the first column.
        QCOMPARE(LlamaEngine::cleanOutput(reply, preset), expected);
    }

    void finders()
    {
        // "Intro" and its line break fill offsets 0 to 5, so the bold label starts at 6 and "###
        // Summary" at 30.
        const QString text = QStringLiteral("Intro\n**Detailed Summary:**\nx\n### Summary\ny");
        QCOMPARE(LlamaEngine::findSummaryHeading(text), -1);
        QCOMPARE(LlamaEngine::findFirstSectionHeading(text), 6);
        QCOMPARE(LlamaEngine::findStandaloneHeading(text), int(text.indexOf(QStringLiteral("### Summary"))));
        // Each line takes 11 characters with its break: "Resumen" at 11 is passed over, and the
        // repeated "Summary" at 22 is found.
        QCOMPARE(LlamaEngine::findSecondSummaryHeading(QStringLiteral("Summary: a\nResumen: b\nSummary: c")), 22);
        QVERIFY(LlamaEngine::isSectionHeadingLine(QStringLiteral("**suggested steps:**")));
        QVERIFY(!LlamaEngine::isSectionHeadingLine(QStringLiteral("The Summary: of it")));
    }

    void tokenLimitCutIsLogged()
    {
        const QString logPath = m_logDir.filePath(QStringLiteral("test.log"));
        // This is 36 characters with the last line break. The log line below says 35 to 35, so the
        // length is taken without that break, and a cut that drops nothing more is still logged.
        const QString reply = QStringLiteral("**Summary:**\nAll of it was settled.\n");
        QCOMPARE(LlamaEngine::trimToTokenLimit(reply, QString(), QStringLiteral("meeting"), true),
                 QStringLiteral("**Summary:**\nAll of it was settled."));
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.contains(QStringLiteral("[LlamaEngine] summary reached the token limit; cut back from 35 to 35 chars")));

        // Without the flag an unfinished line stays.
        QCOMPARE(LlamaEngine::trimToTokenLimit(QStringLiteral("Notes that stop mid"), QString(), QStringLiteral("lecture"), false),
                 QStringLiteral("Notes that stop mid"));
    }
};

QTEST_GUILESS_MAIN(SummaryCleanupTest)
#include "tst_summarycleanup.moc"
