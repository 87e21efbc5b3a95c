// The review screen's model of one transcript over a real library: rows and roles as the store
// holds them, speaker chips, a transcript without timecodes, the row at a time and the search's
// occurrences; rows read and searched on the model's thread, where only the newest request's
// result may land.

#include "TestLibrary.h"
#include "TranscriptRowReader.h"
#include "TranscriptSegmentModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Turn
{
    double start;
    QString text;
    QString speaker; // label; empty: nobody
};

// [segmentIndex, start, end] per occurrence, and endSegmentIndex after them for one across rows
using Found = QList<QList<int>>;

// Generous: the suite runs on two loaded cores.
constexpr int kDeadlineMs = 30000;

Found found(const QVariantList &matches)
{
    Found got;
    for (const QVariant &v : matches) {
        const QVariantMap m = v.toMap();
        got << QList<int>{m.value(u"segmentIndex"_s).toInt(), m.value(u"start"_s).toInt(), m.value(u"end"_s).toInt()};
        if (m.contains(u"endSegmentIndex"_s))
            got.last() << m.value(u"endSegmentIndex"_s).toInt();
    }
    return got;
}

// Counts the reads the model's thread has handed back, each after the model took (or dropped) it.
struct Deliveries
{
    int count = 0;
    explicit Deliveries(TranscriptSegmentModel &model)
    {
        QObject::connect(model.reader(), &TranscriptRowReader::rowsRead, &model, [this] { ++count; });
    }
};

// Loads and waits until the rows are in.
bool loadNow(TranscriptSegmentModel &model, int id)
{
    QSignalSpy loaded(&model, &TranscriptSegmentModel::rowsLoaded);
    model.load(id, true);
    return loaded.wait(kDeadlineMs) || loaded.count() == 1;
}

enum class Edit { RowsGiven, Cleared, NoTranscript, StoreEditedAndReadAgain };

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestTranscriptSegmentModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestLibrary> m_lib;

    // A recording of these turns, its file named `name` (one file, one recording).
    int addRecording(const QList<Turn> &turns, const QString &name = u"call"_s)
    {
        RecordingManager *m = m_lib->manager.get();
        const int id = m->addRecording(name, m_lib->folder(u"Records/"_s + name + u".flac"_s), 60, false);
        QList<TranscriptionSegment> segments;
        QStringList labels;
        QStringList segmentLabels;
        QStringList texts;
        for (const Turn &t : turns) {
            TranscriptionSegment s;
            s.start = t.start;
            s.end = t.start + 2;
            s.text = t.text;
            segments << s;
            texts << t.text;
            segmentLabels << t.speaker;
            if (!t.speaker.isEmpty() && !labels.contains(t.speaker))
                labels << t.speaker;
        }
        QHash<QString, int> ids;
        if (!m->rewriteSpeakerTurns(id, labels, u"test"_s, &segments, segmentLabels, &ids))
            return -1;
        m->updateTranscription(id, texts.join(u' '));
        return id;
    }

    static QVariantList column(const QAbstractItemModel &model, int role)
    {
        QVariantList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.index(row, 0).data(role);
        return out;
    }

private slots:
    void init() { m_lib = std::make_unique<TestLibrary>(); QVERIFY(m_lib->isOpen()); }
    void cleanup() { m_lib.reset(); }

    void rowsAsTheStoreHoldsThem()
    {
        const int id = addRecording({{0, u"Welcome."_s, u"me"_s}, {2, u"Thanks"_s, u"me"_s},
                                     {4, u"Shall we start?"_s, u"speaker_1"_s}, {6, u"Yes."_s, {}},
                                     {8, u"Back to me."_s, u"me"_s}});
        TranscriptSegmentModel model(m_lib->manager.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy length(&model, &TranscriptSegmentModel::lengthChanged);
        QVERIFY(loadNow(model, id));
        QVERIFY(!model.loading());
        QCOMPARE(model.length(), 5);
        QCOMPARE(length.count(), 1);
        QCOMPARE(column(model, TranscriptSegmentModel::TextRole),
                 (QVariantList{u"Welcome."_s, u"Thanks"_s, u"Shall we start?"_s, u"Yes."_s, u"Back to me."_s}));
        QCOMPARE(column(model, TranscriptSegmentModel::SpeakerNameRole),
                 (QVariantList{u"Me"_s, u"Me"_s, u"Speaker 1"_s, u""_s, u"Me"_s}));
        // A chip where the name changes; a row without a speaker resets the comparison.
        QCOMPARE(column(model, TranscriptSegmentModel::ShowSpeakerRole),
                 (QVariantList{true, false, true, false, true}));
        QCOMPARE(model.get(3).value(u"speakerId"_s).toInt(), -1);
        QVERIFY(model.get(0).value(u"timecodeId"_s).toInt() > 0);
        QCOMPARE(model.get(2).value(u"startTime"_s).toDouble(), 4.0);
        QVERIFY(model.get(5).isEmpty());
        // The same as the store's published list, row for row.
        const QVariantList published = m_lib->manager->getTimecodes(id);
        for (int i = 0; i < published.size(); ++i) {
            const QVariantMap p = published.at(i).toMap();
            QCOMPARE(model.get(i).value(u"timecodeId"_s), p.value(u"id"_s));
            QCOMPARE(model.get(i).value(u"speakerId"_s), p.value(u"speakerId"_s));
        }
        // A renamed speaker shows once the rows are read again.
        // Until they are, the same recording's rows stay (no empty flash), and the store's
        // names go into them at once; another recording's names do not.
        QVERIFY(m_lib->manager->renameSpeaker(model.get(2).value(u"speakerId"_s).toInt(), u"Ann"_s));
        QSignalSpy loaded(&model, &TranscriptSegmentModel::rowsLoaded);
        model.load(id, true);
        QVERIFY(model.loading());
        QCOMPARE(model.length(), 5);
        model.applySpeakerNames(id + 1, m_lib->manager->getSpeakers(id));
        QCOMPARE(model.get(2).value(u"speakerName"_s).toString(), u"Speaker 1"_s);
        model.applySpeakerNames(id, m_lib->manager->getSpeakers(id));
        QCOMPARE(column(model, TranscriptSegmentModel::SpeakerNameRole),
                 (QVariantList{u"Me"_s, u"Me"_s, u"Ann"_s, u""_s, u"Me"_s}));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kDeadlineMs);
        QCOMPARE(model.get(2).value(u"speakerName"_s).toString(), u"Ann"_s);
        QCOMPARE(model.originalText(), u"Me: Welcome.\n\nMe: Thanks\n\nAnn: Shall we start?\n\nYes.\n\nMe: Back to me."_s);
    }

    // The screen lists the speakers without their figures and counts them in the rows it read:
    // the same figures as the store's count over the timecodes, a speaker without a row and rows
    // without a speaker included.
    void speakerFiguresAsTheStoreCountsThem()
    {
        RecordingManager *m = m_lib->manager.get();
        const int id = addRecording({{0, u"Welcome."_s, u"me"_s}, {2, u"Thanks"_s, u"me"_s},
                                     {4, u"Shall we start?"_s, u"speaker_1"_s}, {6, u"Yes."_s, {}},
                                     {8, u"Back to me."_s, u"me"_s}});
        const int other = addRecording({{0, u"Elsewhere."_s, u"speaker_1"_s}}, u"other"_s);
        // A speaker of the recording nobody's row points at, and a shorter row.
        QVERIFY(m_lib->exec(u"INSERT INTO speakers (recording_id, label) VALUES (%1, 'speaker_2')"_s.arg(id)));
        QVERIFY(m_lib->exec(u"UPDATE timecodes SET end_time = start_time + 0.5 WHERE recording_id = %1 AND start_time = 2"_s.arg(id)));
        TranscriptSegmentModel model(m);
        QVERIFY(loadNow(model, id));
        const QVariantMap figures = model.speakerFigures();
        const QVariantList counted = m->getSpeakers(id);
        const QVariantList listed = m->speakerList(id);
        QCOMPARE(counted.size(), 3);
        QCOMPARE(listed.size(), counted.size());
        int withRows = 0;
        for (qsizetype i = 0; i < counted.size(); ++i) {
            QVariantMap expected = counted[i].toMap();
            const QVariantMap figure = figures.value(expected.value(u"id"_s).toString()).toMap();
            QCOMPARE(figure.value(u"segments"_s, 0).toInt(), expected.value(u"segments"_s).toInt());
            QCOMPARE(figure.value(u"talkTime"_s, 0.0).toDouble(), expected.value(u"talkTime"_s).toDouble());
            withRows += figure.isEmpty() ? 0 : 1;
            expected[u"segments"_s] = 0;
            expected[u"talkTime"_s] = 0.0;
            QCOMPARE(listed[i].toMap(), expected);
        }
        QCOMPARE(withRows, 2);
        QCOMPARE(figures.size(), 2); // nothing for the row without a speaker or the other recording
        QCOMPARE(figures.value(counted[0].toMap().value(u"id"_s).toString()).toMap().value(u"talkTime"_s).toDouble(), 4.5);
        QVERIFY(other > 0);
    }

    // A transcript without timecodes comes cut into rows, off the window thread; the rows rejoin
    // to the stored text, and the Document tab's text is the whole text's.
    void transcriptWithoutTimecodesIsCutIntoRows()
    {
        QString text = u"Opening words.\n\n"_s;
        for (int i = 0; text.size() < 200000; ++i)
            text += u"Speaker %1: the budget goes on.\n\n"_s.arg(i % 3);
        text += u"The zeppelin lands. Closing words."_s;
        TranscriptSegmentModel model(m_lib->manager.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int id = m_lib->manager->addRecording(u"Plain"_s, m_lib->folder(u"Records/p.flac"_s), 60, false);
        QVERIFY(m_lib->manager->updateTranscription(id, text));
        QVERIFY(loadNow(model, id));
        QVERIFY2(model.length() > 5000, qPrintable(QString::number(model.length())));
        QString joined;
        for (int i = 0; i < model.length(); ++i) {
            const QVariantMap row = model.get(i);
            QVERIFY(row.value(u"untimed"_s).toBool());
            QCOMPARE(row.value(u"timecodeId"_s).toInt(), 0);
            QCOMPARE(row.value(u"endTime"_s).toDouble(), 0.0);
            QVERIFY(!row.value(u"showSpeaker"_s).toBool());
            joined += row.value(u"text"_s).toString();
        }
        QVERIFY(joined == text);
        QCOMPARE(model.get(0).value(u"text"_s).toString(), u"Opening words.\n\n"_s);
        QVERIFY(model.originalText() == text);
        // The search finds a word in the last row, where that row highlights it.
        QCOMPARE(::found(model.matches(u"ZEPPELIN"_s)), (Found{{model.length() - 1, 4, 12}}));
        // An empty text is still a transcript: one empty row; none without a transcript.
        QVERIFY(m_lib->manager->updateTranscription(id, QString()));
        QVERIFY(loadNow(model, id));
        QCOMPARE(model.length(), 1);
        QCOMPARE(model.get(0).value(u"text"_s).toString(), QString());
        model.load(id, false);
        QCOMPARE(model.length(), 0);
        QVERIFY(!model.loading());
    }

    // The thread's own connection is keyed as the main one: an encrypted library reads the same.
    void readsAnEncryptedLibrary()
    {
        m_lib = std::make_unique<TestLibrary>(u"00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"_s);
        QVERIFY(m_lib->isOpen());
        const int id = addRecording({{0, u"Secret plan."_s, u"speaker_1"_s}, {2, u"Agreed."_s, {}}});
        QVERIFY(id > 0);
        TranscriptSegmentModel model(m_lib->manager.get());
        QVERIFY(loadNow(model, id));
        QCOMPARE(column(model, TranscriptSegmentModel::TextRole), (QVariantList{u"Secret plan."_s, u"Agreed."_s}));
    }

    // A → B → A in quick succession: B's rows, read in between, are never shown, and A's
    // rows never stand under B while B's are on their way.
    void quickSwitchNeverShowsTheSkippedRecording()
    {
        const int a = addRecording({{0, u"Alpha one."_s, {}}, {2, u"Alpha two."_s, {}}}, u"a"_s);
        const int b = addRecording({{0, u"Bravo one."_s, {}}}, u"b"_s);
        QVERIFY(a > 0 && b > 0 && a != b);
        TranscriptSegmentModel model(m_lib->manager.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(loadNow(model, a));
        Deliveries delivered(model);
        QStringList shown;
        connect(&model, &QAbstractItemModel::modelReset, &model,
                [&] { shown << (model.length() ? model.get(0).value(u"text"_s).toString() : u"(none)"_s); });
        QSignalSpy loaded(&model, &TranscriptSegmentModel::rowsLoaded);
        model.load(b, true);
        QCOMPARE(model.length(), 0);
        QVERIFY(model.loading());
        model.load(a, true);
        QTRY_COMPARE_WITH_TIMEOUT(delivered.count, 2, kDeadlineMs);
        QCOMPARE(shown, (QStringList{u"(none)"_s, u"Alpha one."_s}));
        QCOMPARE(loaded.count(), 1);
        QVERIFY(!model.loading());
        QCOMPARE(column(model, TranscriptSegmentModel::TextRole), (QVariantList{u"Alpha one."_s, u"Alpha two."_s}));
    }

    void editDuringReadIsKept_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QVariantList>("texts");
        QTest::addColumn<QString>("secondSpeaker");
        QTest::addColumn<int>("reads");
        QTest::addColumn<int>("loads");
        QTest::newRow("rows given directly") << Edit::RowsGiven << QVariantList{u"Live text."_s} << QString() << 1 << 0;
        QTest::newRow("cleared") << Edit::Cleared << QVariantList{} << QString() << 1 << 0;
        QTest::newRow("reopened without a transcript") << Edit::NoTranscript << QVariantList{} << QString() << 1 << 0;
        // The older read may hold the old name; only the read after the rename lands.
        QTest::newRow("speaker renamed, read again")
            << Edit::StoreEditedAndReadAgain << QVariantList{u"Hello."_s, u"Hi."_s} << u"Ann"_s << 2 << 1;
    }

    void editDuringReadIsKept()
    {
        QFETCH(Edit, edit);
        QFETCH(QVariantList, texts);
        QFETCH(QString, secondSpeaker);
        QFETCH(int, reads);
        QFETCH(int, loads);
        const int id = addRecording({{0, u"Hello."_s, u"me"_s}, {2, u"Hi."_s, u"speaker_1"_s}});
        QVERIFY(id > 0);
        const int speaker = m_lib->value(u"SELECT id FROM speakers WHERE label = 'speaker_1'"_s).toInt();
        TranscriptSegmentModel model(m_lib->manager.get());
        Deliveries delivered(model);
        QSignalSpy loaded(&model, &TranscriptSegmentModel::rowsLoaded);
        model.load(id, true);
        switch (edit) {
        case Edit::RowsGiven:
            model.setSegments({QVariantMap{{u"text"_s, u"Live text."_s}}});
            break;
        case Edit::Cleared:
            model.clear();
            break;
        case Edit::NoTranscript:
            model.load(id, false);
            break;
        case Edit::StoreEditedAndReadAgain:
            QVERIFY(m_lib->manager->renameSpeaker(speaker, u"Ann"_s));
            model.load(id, true);
            break;
        }
        QTRY_COMPARE_WITH_TIMEOUT(delivered.count, reads, kDeadlineMs);
        QVERIFY(!model.loading());
        QCOMPARE(loaded.count(), loads);
        QCOMPARE(column(model, TranscriptSegmentModel::TextRole), texts);
        if (!secondSpeaker.isEmpty())
            QCOMPARE(model.get(1).value(u"speakerName"_s).toString(), secondSpeaker);
    }

    void indexAtTime_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("row");
        // Rows at 0-2, 2-4, 10-12.
        QTest::newRow("start") << 0.0 << 0;
        QTest::newRow("inside the first") << 1.5 << 0;
        QTest::newRow("where the second starts") << 2.0 << 1;
        QTest::newRow("in a gap: the next") << 6.0 << 2;
        QTest::newRow("past the end: the last") << 99.0 << 2;
    }

    void indexAtTime()
    {
        QFETCH(double, seconds);
        QFETCH(int, row);
        TranscriptSegmentModel model(nullptr);
        QCOMPARE(model.indexAtTime(seconds), -1);
        model.setSegments({QVariantMap{{u"startTime"_s, 0}, {u"endTime"_s, 2}},
                           QVariantMap{{u"startTime"_s, 2}, {u"endTime"_s, 4}},
                           QVariantMap{{u"startTime"_s, 10}, {u"endTime"_s, 12}}});
        QCOMPARE(model.indexAtTime(seconds), row);
    }

    void matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<Found>("found");
        // Rows: "Budget and budget", "no match here", "aaaa", "Ärger über Ärger"
        QTest::newRow("case-insensitive, two in a row") << u"BUDGET"_s << Found{{0, 0, 6}, {0, 11, 17}};
        QTest::newRow("occurrences do not overlap") << u"aa"_s << Found{{2, 0, 2}, {2, 2, 4}};
        QTest::newRow("letters outside ASCII") << u"är"_s << Found{{3, 0, 2}, {3, 11, 13}};
        QTest::newRow("nothing") << u"zebra"_s << Found{};
        QTest::newRow("timed rows are not joined") << u"hereaa"_s << Found{};
        QTest::newRow("empty query") << QString() << Found{};
    }

    void matches()
    {
        QFETCH(QString, query);
        QFETCH(Found, found);
        TranscriptSegmentModel model(nullptr);
        model.setSegments({QVariantMap{{u"text"_s, u"Budget and budget"_s}}, QVariantMap{{u"text"_s, u"no match here"_s}},
                           QVariantMap{{u"text"_s, u"aaaa"_s}}, QVariantMap{{u"text"_s, u"Ärger über Ärger"_s}}});
        QCOMPARE(::found(model.matches(query)), found);
        // The same off the window thread.
        QSignalSpy answered(&model, &TranscriptSegmentModel::matchesFound);
        model.search(query);
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, kDeadlineMs);
        QCOMPARE(answered.at(0).at(0).toString(), query);
        QCOMPARE(::found(answered.at(0).at(1).toList()), found);
    }

    // A long paragraph without timecodes is cut into rows, "budget " ending one and "review"
    // starting the next: the search still reads it as one text, so a phrase across the cut is one
    // match with its part in each row, and a match up to or from the cut stays in its row.
    void phraseAcrossACut_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<Found>("found");
        QTest::newRow("across the cut") << u"budget review"_s << Found{{1, 1990, 6, 2}};
        QTest::newRow("in another case") << u"BUDGET Review"_s << Found{{1, 1990, 6, 2}};
        QTest::newRow("up to the cut") << u"word budget "_s << Found{{1, 1985, 1997}};
        QTest::newRow("from the cut") << u"review of"_s << Found{{2, 0, 9}};
        QTest::newRow("across the cut, then in a row") << u"T R"_s << Found{{1, 1995, 1, 2}, {2, 31, 34}};
    }

    void phraseAcrossACut()
    {
        QFETCH(QString, query);
        QFETCH(Found, found);
        QString filler;
        for (int i = 0; i < 398; ++i)
            filler += u"word "_s;
        const QString text = u"Opening words.\n\n"_s + filler + u"budget review of the plan, and the next round "_s
                             + filler + filler + u"the end."_s;
        TranscriptSegmentModel model(m_lib->manager.get());
        const int id = m_lib->manager->addRecording(u"Cut"_s, m_lib->folder(u"Records/cut.flac"_s), 60, false);
        QVERIFY(m_lib->manager->updateTranscription(id, text));
        QVERIFY(loadNow(model, id));
        QCOMPARE(model.length(), 5);
        QVERIFY(model.get(1).value(u"text"_s).toString().endsWith(u"budget "_s));
        QVERIFY(model.get(2).value(u"text"_s).toString().startsWith(u"review of"_s));
        QCOMPARE(::found(model.matches(query)), found);
        QSignalSpy answered(&model, &TranscriptSegmentModel::matchesFound);
        model.search(query);
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, kDeadlineMs);
        QCOMPARE(::found(answered.at(0).at(1).toList()), found);
    }

    // A query longer than a row runs across three of them: it ends in the third.
    void phraseOverAWholeRow()
    {
        QString text;
        for (int i = 0; text.size() < 5000; ++i)
            text += u"word%1 "_s.arg(i);
        TranscriptSegmentModel model(m_lib->manager.get());
        const int id = m_lib->manager->addRecording(u"Long"_s, m_lib->folder(u"Records/long.flac"_s), 60, false);
        QVERIFY(m_lib->manager->updateTranscription(id, text));
        QVERIFY(loadNow(model, id));
        QCOMPARE(model.length(), 3);
        const QString first = model.get(0).value(u"text"_s).toString();
        const QString query = first.right(4) + model.get(1).value(u"text"_s).toString() + u"wo"_s;
        QCOMPARE(::found(model.matches(query)), (Found{{0, int(first.size()) - 4, 2, 2}}));
    }

    // Queries typed while older ones run: only the newest one's matches come back, and none of a
    // search whose rows were replaced before it ended.
    void newestSearchWins()
    {
        TranscriptSegmentModel model(nullptr);
        TranscriptRows rows;
        for (int i = 0; i < 5000; ++i) {
            TranscriptRow row;
            row.text = i % 1000 == 7 ? u"the budget"_s : u"nothing to see"_s;
            rows << row;
        }
        model.setRows(rows);
        QSignalSpy answered(&model, &TranscriptSegmentModel::matchesFound);
        model.search(u"b"_s);
        model.search(u"bu"_s);
        model.search(u"bud"_s);
        // One thread answers in order: when the newest is in, the older ones have been handled.
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, kDeadlineMs);
        QCOMPARE(answered.at(0).at(0).toString(), u"bud"_s);
        QCOMPARE(::found(answered.at(0).at(1).toList()),
                 (Found{{7, 4, 7}, {1007, 4, 7}, {2007, 4, 7}, {3007, 4, 7}, {4007, 4, 7}}));

        answered.clear();
        model.search(u"budget"_s);
        model.setSegments({QVariantMap{{u"text"_s, u"a budget, a new one"_s}}});
        model.search(u"new"_s);
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, kDeadlineMs);
        QCOMPARE(answered.at(0).at(0).toString(), u"new"_s);
        QCOMPARE(::found(answered.at(0).at(1).toList()), (Found{{0, 12, 15}}));
    }
};

QTEST_GUILESS_MAIN(TestTranscriptSegmentModel)
#include "tst_transcriptsegmentmodel.moc"
