/*
 * Runs a RecordingManager against a library with a real database: speakers, timecodes, transcript
 * checkpoints, archived results and chat messages. Before each test init opens a new library with
 * two recordings, the second mostly serving as the neighbour, and cleanup drops it again; the log
 * capture is made once and lasts for the whole run. The tests write through the manager and then
 * check by reading back, by SQL of their own, by counting signals or by looking for log lines.
 * Taking the log lines also empties the capture, so it is done before a step whose output matters.
 */
#include "LogCapture.h"
#include "TestLibrary.h"

#include <QSignalSpy>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Speaker -1 stands for no speaker, the same value getTimecodes gives back for such a segment.
TranscriptionSegment segment(double start, double end, const QString &text, int speaker = -1)
{
    TranscriptionSegment s;
    s.start = start;
    s.end = end;
    s.text = text;
    s.speakerId = speaker;
    return s;
}

// Builds a checkpoint whose content follows from its sequence numbers: segment 5 runs from 5 to
// 5.5, reads "segment 5" and has two words that meet at 5.25. A loaded segment can thus be
// recognised by its text alone. The raw text differs from the text by the blanks around it, so a
// mix-up of the two would show. There must be one raw text per segment, or the save is refused.
TranscriptCheckpoint batch(const QString &fingerprint, int firstSeq, int count)
{
    TranscriptCheckpoint b;
    b.fingerprint = fingerprint;
    b.language = QStringLiteral("en");
    b.firstSeq = firstSeq;
    for (int i = 0; i < count; ++i) {
        const int seq = firstSeq + i;
        TranscriptionSegment s = segment(seq, seq + 0.5, QStringLiteral("segment %1").arg(seq));
        s.words = {TranscriptionWord{seq + 0.0, seq + 0.25, QStringLiteral(" segment")},
                   TranscriptionWord{seq + 0.25, seq + 0.5, QStringLiteral(" %1").arg(seq)}};
        b.segments.append(s);
        b.rawTexts.append(QStringLiteral(" segment %1 ").arg(seq));
    }
    return b;
}

} // namespace

class TestRecordingContent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the capture is gone by the time the
    // directory holding its file is removed.
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<TestLibrary> m_lib;
    // Borrowed from m_lib, which owns the manager. It is set anew by init and must not be used
    // once cleanup has dropped the library.
    RecordingManager *m = nullptr;
    int m_rec = 0;
    int m_other = 0;

    // Joins label and colour index, as in "speaker_1:0", in the order getSpeakers gives them, so
    // one comparison covers the labels, the colours and the order.
    QStringList speakerLabels(int recording)
    {
        QStringList labels;
        for (const QVariant &v : m->getSpeakers(recording))
            labels << v.toMap().value(QStringLiteral("label")).toString() + QLatin1Char(':')
                          + v.toMap().value(QStringLiteral("colorIndex")).toString();
        return labels;
    }

private slots:
    void initTestCase() { m_log = std::make_unique<LogCapture>(m_dir.filePath(QStringLiteral("test.log"))); }

    void init()
    {
        m_lib = std::make_unique<TestLibrary>();
        QVERIFY(m_lib->isOpen());
        m = m_lib->manager.get();
        m_rec = m->addRecording(QStringLiteral("Call"), QStringLiteral("/r/call.flac"), 60);
        m_other = m->addRecording(QStringLiteral("Other"), QStringLiteral("/r/other.flac"), 60);
        // Drops whatever opening the library and adding the recordings logged, so that a test
        // expecting a quiet log starts from an empty one.
        m_log->takeLines();
    }

    void cleanup() { m_lib.reset(); }

    // A name given to a speaker whose rows an identification is replacing, or has replaced, is not
    // lost without a word: the rename says it did nothing, and nothing else changes.
    void renameOfReplacedSpeakersIsRefused()
    {
        // Reads the stored column itself, with NULL as empty text. getSpeakers would fill in a
        // default name and hide whether a name was really saved.
        auto nameOf = [this](int speakerId) {
            return m_lib->value(QStringLiteral("SELECT COALESCE(display_name, '') FROM speakers WHERE id = %1").arg(speakerId))
                .toString();
        };
        const QHash<QString, int> ids = m->setSpeakers(m_rec, {QStringLiteral("speaker_1"), QStringLiteral("speaker_2")},
                                                       QStringLiteral("diarization"));
        const int first = ids.value(QStringLiteral("speaker_1"));
        const int otherSpeaker =
            m->setSpeakers(m_other, {QStringLiteral("me")}, QStringLiteral("channel")).value(QStringLiteral("me"));
        QSignalSpy updated(m, &RecordingManager::speakersUpdated);

        // While the identification runs, the user's rename is refused; its own carry-over is not,
        // and another recording's speakers are not held up.
        QVERIFY(m->setDiarizationStatus(m_rec, QStringLiteral("running")));
        QVERIFY(!m->renameSpeaker(first, QStringLiteral("Anna")));
        QCOMPARE(nameOf(first), QString());
        QCOMPARE(updated.count(), 0);
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("Speaker %1 not renamed").arg(first)));
        QVERIFY(m->renameSpeaker(otherSpeaker, QStringLiteral("Me myself")));
        // The same name that renameSpeaker has just refused is accepted here while the status is
        // still "running". Only the identification's own code should take this way in.
        QVERIFY(m->carrySpeakerName(first, QStringLiteral("Anna")));
        QCOMPARE(nameOf(first), QStringLiteral("Anna"));
        QVERIFY(m->setDiarizationStatus(m_rec, QStringLiteral("done")));
        // The refusal hangs on the status alone: once it is "done", the same speaker id can be
        // renamed again.
        QVERIFY(m->renameSpeaker(first, QStringLiteral("Bo")));
        QCOMPARE(nameOf(first), QStringLiteral("Bo"));

        // Replaced: the old id is gone, and a name for it is refused rather than dropped silently.
        m->setSpeakers(m_rec, {QStringLiteral("speaker_1")}, QStringLiteral("diarization"));
        // Earlier signals are dropped, so that the 0 below speaks for the refused rename alone.
        updated.clear();
        QVERIFY(!m->renameSpeaker(first, QStringLiteral("Cy")));
        QCOMPARE(updated.count(), 0);
        // Counts over all speakers, so it would also notice the name landing on the new speaker_1
        // that took the old one's place.
        QCOMPARE(m_lib->value(QStringLiteral("SELECT count(*) FROM speakers WHERE display_name = 'Cy'")).toInt(), 0);
    }

    // Follows one recording from no speakers through labelled segments, replaced speakers and a
    // failed replacement to cleared tables. The steps build on each other, so a change in the
    // middle alters what the later ones see.
    void timecodesAndLabelledTranscript()
    {
        QCOMPARE(m->buildSpeakerLabelledTranscript(m_rec), QString()); // no speakers yet
        const QHash<QString, int> ids = m->setSpeakers(m_rec, {QStringLiteral("me"), QStringLiteral("others")},
                                                       QStringLiteral("channel"));
        QCOMPARE(ids.size(), 2);
        QVERIFY(m->renameSpeaker(ids.value(QStringLiteral("others")), QStringLiteral("  Guest  ")));
        // The five rows cover a blank text, two speakers taking turns and a speaker id, -5, that
        // belongs to nobody.
        QVERIFY(m->addTimecodes(m_rec, {segment(0, 1, QStringLiteral("Hello."), ids.value(QStringLiteral("me"))),
                                        segment(1, 2, QStringLiteral("  "), ids.value(QStringLiteral("others"))),
                                        segment(2, 3, QStringLiteral("How are you?"), ids.value(QStringLiteral("me"))),
                                        segment(3, 4.5, QStringLiteral("Fine."), ids.value(QStringLiteral("others"))),
                                        segment(5, 6, QStringLiteral("stray"), -5)}));
        // The blank segment adds nothing, so the two by "me" on either side of it run together in
        // one paragraph. A change of speaker starts a new paragraph, and the segment without a
        // known speaker stands without a label. The name "  Guest  " was trimmed when it was set.
        QCOMPARE(m->buildSpeakerLabelledTranscript(m_rec),
                 QStringLiteral("Me: Hello. How are you?\n\nGuest: Fine.\n\nstray"));

        const QVariantList segments = m->getTimecodes(m_rec);
        QCOMPARE(segments.size(), 5);
        // The -5 comes back as -1, so callers have a single value to test for no speaker.
        QCOMPARE(segments.last().toMap().value(QStringLiteral("speakerId")).toInt(), -1);
        QCOMPARE(segments.last().toMap().value(QStringLiteral("speakerName")).toString(), QString());
        QCOMPARE(segments.first().toMap().value(QStringLiteral("speakerName")).toString(), QStringLiteral("Me"));

        const QVariantList speakers = m->getSpeakers(m_rec);
        const QVariantMap guest = speakers.at(1).toMap();
        QCOMPARE(guest.value(QStringLiteral("name")).toString(), QStringLiteral("Guest"));
        QCOMPARE(guest.value(QStringLiteral("displayName")).toString(), QStringLiteral("Guest"));
        // The blank segment counts here although the transcript skips it: 1 to 2 and 3 to 4.5 make
        // two segments and 1 + 1.5 = 2.5 seconds.
        QCOMPARE(guest.value(QStringLiteral("segments")).toInt(), 2);
        QCOMPARE(guest.value(QStringLiteral("talkTime")).toDouble(), 2.5);

        // A blank name returns the speaker to its default name.
        QVERIFY(m->renameSpeaker(ids.value(QStringLiteral("others")), QStringLiteral("   ")));
        QCOMPARE(m->getSpeakers(m_rec).at(1).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Others"));

        // Replacing the speakers leaves segments pointing at ids that are gone, until rewritten.
        m->setSpeakers(m_rec, {QStringLiteral("speaker_1")}, QStringLiteral("diarization"));
        QCOMPARE(m->getTimecodes(m_rec).first().toMap().value(QStringLiteral("speakerName")).toString(), QString());
        // The old id is still in the segment, so a positive speakerId does not prove that the
        // speaker exists; the empty name does show that it is gone.
        QVERIFY(m->getTimecodes(m_rec).first().toMap().value(QStringLiteral("speakerId")).toInt() > 0);

        // A label twice fails whole; the speakers before stay.
        QVERIFY(m->setSpeakers(m_rec, {QStringLiteral("a"), QStringLiteral("a")}, QStringLiteral("diarization")).isEmpty());
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("Failed to add speaker 'a' for recording %1").arg(m_rec)));
        QCOMPARE(speakerLabels(m_rec), QStringList{QStringLiteral("speaker_1:0")});

        QVERIFY(m->clearSpeakers(m_rec));
        QVERIFY(!m->hasSpeakers(m_rec));
        // Clearing goes further than replacing: it also sets the segments' speaker ids back to -1,
        // so no stale id is left behind.
        QCOMPARE(m->getTimecodes(m_rec).first().toMap().value(QStringLiteral("speakerId")).toInt(), -1);
        QVERIFY(m->clearTimecodes(m_rec));
        QVERIFY(m->getTimecodes(m_rec).isEmpty());
        QVERIFY(m->addTimecode(m_rec, 1.5, 2.25, QStringLiteral("one")));
        // An empty list is a success with nothing to write, so callers need not test for it first.
        QVERIFY(m->addTimecodes(m_rec, {}));
    }

    // Rows for the default name made from a label: the first letter is raised and the underscore
    // in "speaker_12" becomes a space, while a label already in capitals or empty comes back as it
    // is.
    void defaultSpeakerNames_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("me") << "me" << "Me";
        QTest::newRow("others") << "others" << "Others";
        QTest::newRow("numbered") << "speaker_12" << "Speaker 12";
        QTest::newRow("capitals stay") << "ME" << "ME";
        QTest::newRow("empty") << "" << "";
    }
    void defaultSpeakerNames()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QCOMPARE(RecordingManager::defaultSpeakerName(label), name);
    }

    // Covers giving a segment to another speaker. Speaker id -1 asks for a speaker by label, or
    // for a freshly numbered one when no label is given.
    void movingSegmentsBetweenSpeakers()
    {
        // The numbers are out of order on purpose of the later check: with 1, 4 and 2 the highest
        // is neither the last one nor the count, so a fresh speaker must be 5 and not 3 or 4.
        const QHash<QString, int> ids = m->setSpeakers(m_rec, {QStringLiteral("speaker_1"), QStringLiteral("speaker_4"),
                                                               QStringLiteral("speaker_2")},
                                                       QStringLiteral("diarization"));
        QVERIFY(m->addTimecodes(m_rec, {segment(0, 1, QStringLiteral("a"), ids.value(QStringLiteral("speaker_1"))),
                                        segment(1, 2, QStringLiteral("b"), ids.value(QStringLiteral("speaker_4"))),
                                        segment(2, 3, QStringLiteral("c"), ids.value(QStringLiteral("speaker_2")))}));
        const QVariantList segments = m->getTimecodes(m_rec);
        const int a = segments.at(0).toMap().value(QStringLiteral("id")).toInt();
        const int c = segments.at(2).toMap().value(QStringLiteral("id")).toInt();
        QSignalSpy spy(m, &RecordingManager::speakersUpdated);

        // Foreign ids are refused quietly and change nothing.
        const int foreignSpeaker = m->setSpeakers(m_other, {QStringLiteral("me")}, QStringLiteral("channel")).value(QStringLiteral("me"));
        m->addTimecodes(m_other, {segment(0, 1, QStringLiteral("x"))});
        const int foreignSegment = m->getTimecodes(m_other).first().toMap().value(QStringLiteral("id")).toInt();
        // Empties the log, so that the check after the two refused moves sees only what they
        // wrote.
        m_log->takeLines();
        // Both directions are tried: an own segment with another recording's speaker, then another
        // recording's segment with an own speaker. Each id has to belong to the recording that is
        // named.
        QVERIFY(!m->setTimecodeSpeaker(m_rec, a, foreignSpeaker));
        QVERIFY(!m->setTimecodeSpeaker(m_rec, foreignSegment, ids.value(QStringLiteral("speaker_1"))));
        QVERIFY(m_log->takeLines().isEmpty());
        QCOMPARE(spy.count(), 0);

        // A fresh speaker goes above the highest number; the one left without segments goes.
        QVERIFY(m->setTimecodeSpeaker(m_rec, a, -1));
        // One move drops a speaker and adds another, yet gives a single signal, which carries the
        // recording's id.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), m_rec);
        // Segment a was the only one of speaker_1, so that speaker goes. The fresh one gets 4 + 1
        // = 5 as its number and 2 + 1 = 3 as its colour, while the two others keep theirs. Colour
        // 0 is not handed out again.
        QCOMPARE(speakerLabels(m_rec), (QStringList{QStringLiteral("speaker_4:1"), QStringLiteral("speaker_2:2"),
                                                    QStringLiteral("speaker_5:3")}));

        // "me" comes first with colour 0; everyone else moves up one.
        QVERIFY(m->setTimecodeSpeaker(m_rec, c, -1, QStringLiteral("me")));
        // Segment c was the only one of speaker_2, which therefore goes with its colour 2. The
        // remaining colours 1 and 3 become 2 and 4, leaving 0 to "me".
        QCOMPARE(speakerLabels(m_rec), (QStringList{QStringLiteral("me:0"), QStringLiteral("speaker_4:2"),
                                                    QStringLiteral("speaker_5:4")}));
        QCOMPARE(m->getSpeakers(m_rec).first().toMap().value(QStringLiteral("label")).toString(), QStringLiteral("me"));

        // Letters after the prefix count as 0.
        m->setSpeakers(m_other, {QStringLiteral("speaker_xy")}, QStringLiteral("manual"));
        m->clearTimecodes(m_other);
        m->addTimecodes(m_other, {segment(0, 1, QStringLiteral("y"))});
        QVERIFY(m->setTimecodeSpeaker(m_other, m->getTimecodes(m_other).first().toMap().value(QStringLiteral("id")).toInt(), -1));
        // With "xy" read as 0 the next number is 1. The old speaker has no segments and goes, yet
        // the fresh one takes colour 1 and not 0.
        QCOMPARE(speakerLabels(m_other), QStringList{QStringLiteral("speaker_1:1")});
    }

    void speakerCount()
    {
        // A negative count reads back as 0. An unknown recording gives 0 as well, so the value
        // alone cannot tell the two apart.
        QVERIFY(m->setSpeakerCount(m_rec, -3));
        QCOMPARE(m->speakerCount(m_rec), 0);
        QVERIFY(m->setSpeakerCount(m_rec, 4));
        QCOMPARE(m->speakerCount(m_rec), 4);
        QCOMPARE(m->speakerCount(999), 0);
    }

    // Covers saving a transcript in batches, resuming it and loading it. A checkpoint is held
    // together by its fingerprint and by sequence numbers that run from 0 without a gap.
    void checkpoints()
    {
        // Without a stored checkpoint the result is an empty one and not an error; the empty
        // fingerprint is what tells a caller so.
        const TranscriptCheckpoint empty = m->transcriptCheckpoint(m_rec);
        QVERIFY(empty.fingerprint.isEmpty() && empty.segments.isEmpty() && empty.firstSeq == 0);

        // Three batches are refused: one with two raw texts for three segments, one for recording
        // 0 and one without segments.
        TranscriptCheckpoint shortRaw = batch(QStringLiteral("1:a"), 0, 3);
        shortRaw.rawTexts.removeLast();
        QVERIFY(!m->saveTranscriptCheckpoint(m_rec, shortRaw));
        QVERIFY(!m->saveTranscriptCheckpoint(0, batch(QStringLiteral("1:a"), 0, 1)));
        QVERIFY(!m->saveTranscriptCheckpoint(m_rec, batch(QStringLiteral("1:a"), 0, 0)));

        // Each batch starts where the one before ended, 0 to 4, 5 to 8 and 9 to 11, which makes 12
        // segments under one fingerprint.
        QVERIFY(m->saveTranscriptCheckpoint(m_rec, batch(QStringLiteral("1:a"), 0, 5)));
        QVERIFY(m->saveTranscriptCheckpoint(m_rec, batch(QStringLiteral("1:a"), 5, 4)));
        QVERIFY(m->saveTranscriptCheckpoint(m_rec, batch(QStringLiteral("1:a"), 9, 3)));
        TranscriptCheckpoint loaded = m->transcriptCheckpoint(m_rec);
        QCOMPARE(loaded.segments.size(), 12);
        QCOMPARE(loaded.rawTexts.size(), 12);
        QCOMPARE(loaded.rawTexts.at(11), QStringLiteral(" segment 11 "));
        QCOMPARE(loaded.segments.at(7).words.size(), 2);
        // The blank in front of the word has to survive storing, as does the one around the raw
        // text above.
        QCOMPARE(loaded.segments.at(7).words.at(1).text, QStringLiteral(" 7"));
        QCOMPARE(loaded.segments.at(7).speakerId, -1);
        QCOMPARE(loaded.language, QStringLiteral("en"));

        // Words are compact triples with numbers in their shortest exact form.
        TranscriptCheckpoint words = batch(QStringLiteral("1:a"), 12, 1);
        words.segments[0].words = {TranscriptionWord{12.34, 12.6, QStringLiteral(" He said \"hi\"")},
                                   TranscriptionWord{13, 14, QStringLiteral(" x")}};
        QVERIFY(m->saveTranscriptCheckpoint(m_rec, words));
        // Looks at the stored text itself, since loading it back would hide its form: 12.34
        // without trailing binary noise, 13 without a decimal point, and the quotes inside the
        // word escaped as in JSON.
        QCOMPARE(m_lib->value(QStringLiteral("SELECT words FROM transcript_checkpoint_segments WHERE seq = 12")).toString(),
                 QStringLiteral("[[12.34,12.6,\" He said \\\"hi\\\"\"],[13,14,\" x\"]]"));

        // A resumed run from 5 replaces everything from 5 on.
        QVERIFY(m->saveTranscriptCheckpoint(m_rec, batch(QStringLiteral("1:a"), 5, 2)));
        // Segments 5 to 12 go, 0 to 4 stay, and the new 5 and 6 make it 5 + 2 = 7. Without the
        // removal, the old tail from 7 on would follow the new text.
        QCOMPARE(m->transcriptCheckpoint(m_rec).segments.size(), 7);

        // A new fingerprint at 3 throws every stored segment away; loading then gives none.
        QVERIFY(m->saveTranscriptCheckpoint(m_rec, batch(QStringLiteral("1:b"), 3, 2)));
        loaded = m->transcriptCheckpoint(m_rec);
        QCOMPARE(loaded.fingerprint, QStringLiteral("1:b"));
        // The table now holds only 3 and 4. Loading counts up from 0 and stops at the first number
        // it misses, so it gives no segments although the fingerprint is there.
        QCOMPARE(loaded.segments.size(), 0);

        // Rows 0, 1 and 3 load as two; a malformed words entry loads what it can.
        QVERIFY(m->saveTranscriptCheckpoint(m_other, batch(QStringLiteral("1:c"), 0, 2)));
        // Adds number 3 behind 0 and 1, leaving a gap at 2, so this row must not be loaded.
        QVERIFY(m_lib->exec(QStringLiteral("INSERT INTO transcript_checkpoint_segments VALUES (%1, 3, 3, 4, 't', 'r', '')").arg(m_other)));
        QVERIFY(m_lib->exec(QStringLiteral("UPDATE transcript_checkpoint_segments SET words = '[[1,2,\"a\"],[3,4]]' "
                                           "WHERE recording_id = %1 AND seq = 1").arg(m_other)));
        loaded = m->transcriptCheckpoint(m_other);
        QCOMPARE(loaded.segments.size(), 2);
        // The entry [3,4] has no text and is left out, while the complete [1,2,"a"] before it is
        // kept.
        QCOMPARE(loaded.segments.at(1).words.size(), 1);

        m->clearTranscriptCheckpoint(m_other);
        QVERIFY(m->transcriptCheckpoint(m_other).fingerprint.isEmpty());
        // The empty fingerprint above would not reveal segment rows left behind, so they are
        // counted directly.
        QCOMPARE(m_lib->value(QStringLiteral("SELECT count(*) FROM transcript_checkpoint_segments WHERE recording_id = %1").arg(m_other)).toInt(), 0);
        m->clearTranscriptCheckpoint(m_other);
    }

    // A commit that fails (another reader holds the file) is rolled back: the batch is not half
    // there on the store's own connection, and later writes are not caught in an open transaction.
    void failedCommitIsRolledBack()
    {
        QVERIFY(m->saveTranscriptCheckpoint(m_rec, batch(QStringLiteral("1:a"), 0, 2)));
        // A write that meets the reader's lock gives up after 50 ms, which keeps the wait for the
        // two failing commits below short.
        QVERIFY(m_lib->exec(QStringLiteral("PRAGMA busy_timeout = 50")));
        {
            // The block matters: the query and the connection object must be gone before
            // removeDatabase is called, or Qt warns that the connection is still in use.
            QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("reader"));
            reader.setDatabaseName(m_lib->path());
            QVERIFY(reader.open());
            QVERIFY(reader.transaction());
            QSqlQuery read(reader);
            // In SQLite a plain BEGIN takes no lock; the first read does, and the open transaction
            // then holds it. The row must therefore be fetched before the writer tries to commit.
            QVERIFY(read.exec(QStringLiteral("SELECT count(*) FROM recordings")) && read.next());

            QVERIFY(!m->saveTranscriptCheckpoint(m_rec, batch(QStringLiteral("1:a"), 2, 3)));
            // Read on the store's own connection, which would see its uncommitted rows: 5 here
            // would mean that the failed batch was still pending.
            QCOMPARE(m->transcriptCheckpoint(m_rec).segments.size(), 2);
            QVERIFY(!m->addTimecodes(m_rec, {segment(0, 1, QStringLiteral("one"))}));
            QCOMPARE(m->getTimecodes(m_rec).size(), 0);
            QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("Failed to add timecodes for recording id=%1").arg(m_rec)));

            // An unfinished SELECT can keep the read lock, so the query is ended before the
            // rollback, and the save further down can commit.
            read.finish();
            reader.rollback();
            reader.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        QVERIFY(m->saveTranscriptCheckpoint(m_rec, batch(QStringLiteral("1:a"), 2, 1)));
        QCOMPARE(m->transcriptCheckpoint(m_rec).segments.size(), 3);
        // transaction() also returns false when the driver has no transactions, so this is settled
        // first. SQLite refuses a BEGIN inside a transaction, which makes the next line a real
        // test for one left open.
        QVERIFY(m_lib->db().driver()->hasFeature(QSqlDriver::Transactions));
        QVERIFY(m_lib->db().transaction()); // no transaction was left open
        QVERIFY(m_lib->db().rollback());
    }

    // Covers keeping earlier results. Archiving copies the current text, its edited form and its
    // model into a new entry and leaves the current result in place.
    void archivedResults()
    {
        // With no text yet the call succeeds, but adds no entry and logs nothing.
        QVERIFY(m->archiveCurrent(m_rec, QStringLiteral("transcription"))); // nothing to archive
        QVERIFY(m->getArchivedResults(m_rec, QStringLiteral("transcription")).isEmpty());
        QVERIFY(m_log->takeLines().isEmpty());

        m->updateTranscription(m_rec, QStringLiteral("recognised"));
        m->updateEditedTranscription(m_rec, QStringLiteral("edited by hand"));
        QVERIFY(m->setResultModel(m_rec, QStringLiteral("transcription"), QStringLiteral("whisper_medium")));
        QVERIFY(m->archiveCurrent(m_rec, QStringLiteral("transcription")));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                         QStringLiteral("[Archive] kept previous transcription of recording %1").arg(m_rec)));
        // The current result was not cleared by the first call, so a second one adds an equal
        // entry instead of finding nothing.
        QVERIFY(m->archiveCurrent(m_rec, QStringLiteral("transcription")));
        QVariantList list = m->getArchivedResults(m_rec, QStringLiteral("transcription"));
        QCOMPARE(list.size(), 2);
        // The newest entry comes first. The two were made moments apart, so their ids show the
        // order more surely than their times would.
        QVERIFY(list.at(0).toMap().value(QStringLiteral("id")).toInt() > list.at(1).toMap().value(QStringLiteral("id")).toInt());
        const QVariantMap entry = list.first().toMap();
        QCOMPARE(entry.value(QStringLiteral("text")).toString(), QStringLiteral("recognised"));
        QCOMPARE(entry.value(QStringLiteral("editedText")).toString(), QStringLiteral("edited by hand"));
        QCOMPARE(entry.value(QStringLiteral("modelId")).toString(), QStringLiteral("whisper_medium"));
        QCOMPARE(entry.value(QStringLiteral("modelName")).toString(), QStringLiteral("whisper_medium"));
        QVERIFY(entry.value(QStringLiteral("createdAt")).toDateTime().isValid());
        QCOMPARE(entry.value(QStringLiteral("archivedAt")).toDateTime().timeSpec(), Qt::LocalTime);

        // Any other kind takes the summary columns and is stored under its own text.
        m->updateSummary(m_rec, QStringLiteral("the summary"));
        QVERIFY(m->archiveCurrent(m_rec, QStringLiteral("SUMMARY")));
        // The kind is matched with its case, so what was stored as "SUMMARY" is not found under
        // "summary".
        QVERIFY(m->getArchivedResults(m_rec, QStringLiteral("summary")).isEmpty());
        const QVariantMap summary = m->getArchivedResults(m_rec, QStringLiteral("SUMMARY")).first().toMap();
        QCOMPARE(summary.value(QStringLiteral("text")).toString(), QStringLiteral("the summary"));
        // A summary has no edited form, and its model is empty because only the transcription was
        // given one above.
        QCOMPARE(summary.value(QStringLiteral("editedText")).toString(), QString());
        QCOMPARE(summary.value(QStringLiteral("modelId")).toString(), QString());

        QCOMPARE(m->resultModelId(m_rec, QStringLiteral("transcription")), QStringLiteral("whisper_medium"));
        QCOMPARE(m->resultModelId(999, QStringLiteral("summary")), QString());
        // Recording 999 does not exist and the call still returns true, so true is no proof that a
        // row changed. Deleting entry 12345 below behaves the same way.
        QVERIFY(m->setResultModel(999, QStringLiteral("summary"), QStringLiteral("llama_model")));

        QVERIFY(m->deleteArchivedResult(summary.value(QStringLiteral("id")).toInt()));
        QVERIFY(m->deleteArchivedResult(12345));
        QVERIFY(m->getArchivedResults(m_rec, QStringLiteral("SUMMARY")).isEmpty());
    }

    // Covers the chat kept with a recording: text is trimmed and freed of emoji by the time it is
    // read back, and messages come in the order they were added.
    void chatMessages()
    {
        QVERIFY(m->getChatMessages(m_rec).isEmpty());
        // A text of nothing but white space is refused, but one of nothing but emoji is accepted
        // further down and reads back as an empty message that still counts among the three.
        QVERIFY(!m->addChatMessage(m_rec, QStringLiteral("user"), QStringLiteral(" \n\t ")));
        QVERIFY(m->addChatMessage(m_rec, QStringLiteral("user"), QStringLiteral("  What was decided?  ")));
        QVERIFY(m->addChatMessage(m_rec, QStringLiteral("assistant"),
                                  QStringLiteral("Two things \U0001F4A1:\n1. Budget\n2. Dates")));
        QVERIFY(m->addChatMessage(m_rec, QStringLiteral("user"), QStringLiteral("\U0001F44D\U0001F44D")));
        const QVariantList messages = m->getChatMessages(m_rec);
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages.at(0).toMap().value(QStringLiteral("content")).toString(), QStringLiteral("What was decided?"));
        QCOMPARE(messages.at(1).toMap().value(QStringLiteral("content")).toString(), QStringLiteral("Two things:\n1. Budget\n2. Dates"));
        QCOMPARE(messages.at(2).toMap().value(QStringLiteral("content")).toString(), QStringLiteral(""));
        QVERIFY(!messages.at(0).toMap().value(QStringLiteral("created_at")).toString().isEmpty());

        // Takes the last message of the given role, not the last one overall: the assistant's
        // stood second of three, and both user messages remain.
        QVERIFY(m->removeLastChatMessage(m_rec, QStringLiteral("assistant")));
        const QVariantList left = m->getChatMessages(m_rec);
        QCOMPARE(left.size(), 2);
        QCOMPARE(left.at(1).toMap().value(QStringLiteral("role")).toString(), QStringLiteral("user"));
        // No assistant message is left now, and the call still succeeds.
        QVERIFY(m->removeLastChatMessage(m_rec, QStringLiteral("assistant")));
        QVERIFY(m->clearChatMessages(m_rec));
        QVERIFY(m->getChatMessages(m_rec).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecordingContent)
#include "tst_recordingcontent.moc"
