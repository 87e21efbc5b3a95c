/*
 * Checks how a Recording starts out and when it signals a change, and what containsEmoji and
 * stripEmoji do with text. Each Recording test builds its own object, so nothing passes from one
 * test to the next. The emoji test is table driven: Qt Test runs emojiFilter once for each row
 * that emojiFilter_data adds, and the column names and types must match those fetched. The moc
 * include at the end is needed because the Q_OBJECT class is declared in a .cpp file.
 */
#include "EmojiFilter.h"
#include "Recording.h"

#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

class TestRecording : public QObject
{
    Q_OBJECT

private slots:
    void freshRecording()
    {
        Recording r;
        QCOMPARE(r.id(), -1);
        QCOMPARE(r.processingStatus(), QStringLiteral("none"));
        QCOMPARE(r.folderId(), 0);
        QCOMPARE(r.durationSeconds(), 0);
        QVERIFY(!r.hasTranscription() && !r.hasSummary() && !r.hasEditedTranscription());
        QVERIFY(!r.createdAt().isValid());
    }

    void settersNotifyOnlyOnChange()
    {
        Recording r;
        QSignalSpy title(&r, &Recording::titleChanged);
        r.setTitle(QStringLiteral("Weekly"));
        r.setTitle(QStringLiteral("Weekly"));
        QCOMPARE(title.count(), 1);

        // The same instant in another zone is no change; nor is one invalid date over another.
        QSignalSpy created(&r, &Recording::createdAtChanged);
        // 09:30 UTC is 18:30 in Tokyo and 04:30 at five hours behind. QDateTime compares instants,
        // so of the three calls below only the first may signal.
        const QDateTime utc(QDate(2024, 1, 31), QTime(9, 30), Qt::UTC);
        r.setCreatedAt(utc);
        r.setCreatedAt(utc.toTimeZone(QTimeZone("Asia/Tokyo")));
        r.setCreatedAt(utc.toOffsetFromUtc(-5 * 3600));
        QCOMPARE(created.count(), 1);
        QSignalSpy queued(&r, &Recording::queuedAtChanged);
        r.setQueuedAt(QDateTime());
        QCOMPARE(queued.count(), 0);

        // The derived flags notify through their text's signal.
        const QMetaObject *meta = r.metaObject();
        for (const auto &[flag, signal] : {std::pair{"hasTranscription", "transcriptionChanged"},
                                           std::pair{"hasSummary", "summaryChanged"},
                                           std::pair{"hasEditedTranscription", "editedTranscriptionChanged"}}) {
            // A misspelt flag gives index -1 and an invalid property, whose notify signal has an
            // empty name, so the comparison fails instead of passing unnoticed.
            const QMetaProperty property = meta->property(meta->indexOfProperty(flag));
            QCOMPARE(property.notifySignal().name(), QByteArray(signal));
            QVERIFY(!property.isWritable());
        }
        QSignalSpy edited(&r, &Recording::editedTranscriptionChanged);
        r.setEditedTranscription(QStringLiteral("x"));
        r.setEditedTranscription(QStringLiteral("x"));
        QCOMPARE(edited.count(), 1);
        QVERIFY(r.hasEditedTranscription());
        // A transcript the store left unread: no text, yet there is one until a text is set.
        QSignalSpy transcript(&r, &Recording::transcriptionChanged);
        r.setTranscriptionUnread(true);
        r.setTranscriptionUnread(true);
        QCOMPARE(transcript.count(), 1);
        QVERIFY(r.hasTranscription() && r.transcription().isEmpty());
        // Setting empty text over empty text must signal here, because it ends the unread state:
        // hasTranscription goes from true to false and the count from 1 to 2.
        r.setTranscription(QString());
        QCOMPARE(transcript.count(), 2);
        QVERIFY(!r.hasTranscription());
        // The index is checked first, since a property that does not exist also reports that it
        // cannot be written.
        QVERIFY(meta->indexOfProperty("durationSeconds") >= 0 && !meta->property(meta->indexOfProperty("durationSeconds")).isWritable());
    }

    void emojiFilter_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("hasEmoji");
        QTest::newRow("word wave word") << QStringLiteral("Hello \U0001F44B world") << QStringLiteral("Hello world") << true;
        // Only the variation selector U+FE0F goes. The heart stays, yet the input still counts as
        // containing emoji.
        QTest::newRow("heart keeps itself") << QStringLiteral("love \u2764\uFE0F") << QStringLiteral("love \u2764") << true;
        QTest::newRow("no emoji, double space") << QStringLiteral("a  b ") << QStringLiteral("a  b ") << false;
        QTest::newRow("line breaks stay")
            << QStringLiteral("Summary \u2705\n\n- first point\n- second \U0001F680 point\n  indented")
            << QStringLiteral("Summary\n\n- first point\n- second point\n  indented") << true;
        QTest::newRow("emoji at line start") << QStringLiteral("\U0001F4CC Note\nnext") << QStringLiteral("Note\nnext") << true;
        // Three emoji held together by zero-width joiners go as one. A joiner left behind would be
        // invisible in print but fail the comparison.
        QTest::newRow("family sequence") << QStringLiteral("x \U0001F468\u200D\U0001F469\u200D\U0001F467 y")
                                         << QStringLiteral("x y") << true;
        QTest::newRow("before punctuation") << QStringLiteral("Done \U0001F389! Next \U0001F680, then") << QStringLiteral("Done! Next, then") << true;
        QTest::newRow("flag") << QStringLiteral("DE\U0001F1E9\U0001F1EA!") << QStringLiteral("DE!") << true;
        QTest::newRow("only emoji") << QStringLiteral("\U0001F389\U0001F389") << QStringLiteral("") << true;
        QTest::newRow("watch range start") << QStringLiteral("\u231Atime") << QStringLiteral("time") << true;
        QTest::newRow("star outside ranges") << QStringLiteral("\u2605 star") << QStringLiteral("\u2605 star") << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }
    void emojiFilter()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(bool, hasEmoji);
        QCOMPARE(containsEmoji(input), hasEmoji);
        const QString stripped = stripEmoji(input);
        QCOMPARE(stripped, expected);
        // QCOMPARE takes a null and an empty QString as equal, so the "only emoji" row needs this
        // check to tell them apart.
        if (!input.isEmpty())
            QVERIFY(!stripped.isNull());
    }
};

QTEST_GUILESS_MAIN(TestRecording)
#include "tst_recording.moc"
