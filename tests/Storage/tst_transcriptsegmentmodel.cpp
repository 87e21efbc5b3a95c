// The review screen's model of one transcript over a real library: rows and roles as the store
// holds them, speaker chips, a transcript without timecodes, the row at a time and the search's
// occurrences.

#include "TestLibrary.h"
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

using Found = QList<QList<int>>; // [segmentIndex, start, end] per occurrence

} // namespace

class TestTranscriptSegmentModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestLibrary> m_lib;

    int addRecording(const QList<Turn> &turns)
    {
        RecordingManager *m = m_lib->manager.get();
        const int id = m->addRecording(u"Call"_s, m_lib->folder(u"Records/call.flac"_s), 60, false);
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
        model.load(id, true, u"ignored while timecodes exist"_s);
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
        QVERIFY(m_lib->manager->renameSpeaker(model.get(2).value(u"speakerId"_s).toInt(), u"Ann"_s));
        model.load(id, true, QString());
        QCOMPARE(model.get(2).value(u"speakerName"_s).toString(), u"Ann"_s);
        QCOMPARE(model.originalText(), u"Me: Welcome.\n\nMe: Thanks\n\nAnn: Shall we start?\n\nYes.\n\nMe: Back to me."_s);
    }

    void transcriptWithoutTimecodesIsOneRow()
    {
        TranscriptSegmentModel model(m_lib->manager.get());
        const int id = m_lib->manager->addRecording(u"Plain"_s, m_lib->folder(u"Records/p.flac"_s), 60, false);
        QVERIFY(m_lib->manager->updateTranscription(id, u"One long text."_s));
        model.load(id, true, u"One long text."_s);
        QCOMPARE(model.length(), 1);
        QCOMPARE(model.get(0).value(u"text"_s).toString(), u"One long text."_s);
        QCOMPARE(model.get(0).value(u"endTime"_s).toDouble(), 0.0);
        model.load(id, false, QString());
        QCOMPARE(model.length(), 0);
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
        QTest::newRow("empty query") << QString() << Found{};
    }

    void matches()
    {
        QFETCH(QString, query);
        QFETCH(Found, found);
        TranscriptSegmentModel model(nullptr);
        model.setSegments({QVariantMap{{u"text"_s, u"Budget and budget"_s}}, QVariantMap{{u"text"_s, u"no match here"_s}},
                           QVariantMap{{u"text"_s, u"aaaa"_s}}, QVariantMap{{u"text"_s, u"Ärger über Ärger"_s}}});
        Found got;
        for (const QVariant &v : model.matches(query)) {
            const QVariantMap m = v.toMap();
            got << QList<int>{m.value(u"segmentIndex"_s).toInt(), m.value(u"start"_s).toInt(), m.value(u"end"_s).toInt()};
        }
        QCOMPARE(got, found);
    }
};

QTEST_GUILESS_MAIN(TestTranscriptSegmentModel)
#include "tst_transcriptsegmentmodel.moc"
