// Which captured frames a recording's pauses leave out, by when the frames were captured: a press
// inside a packet splits it, a packet read late after a press is still cut at the press, and a
// stream whose timing estimate wavers never goes back across a press it has passed.

#include "PauseTimeline.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One frame a millisecond keeps the table readable: frame i of a packet dated t ms is at t + i ms.
constexpr int kRate = 1000;
constexpr qint64 kNsPerMs = 1000000;

struct Packet
{
    qint64 firstMs;
    qint64 frames;
};

// The stretches of each packet as "k<frames>" (kept) or "p<frames>" (paused), packets apart by "|".
QString cut(const PauseTimeline &timeline, const QList<Packet> &packets)
{
    PauseTimeline::Cursor cursor;
    QStringList out;
    for (const Packet &p : packets) {
        QStringList runs;
        for (qint64 done = 0; done < p.frames;) {
            bool paused = false;
            const qint64 n = timeline.stretch(cursor, (p.firstMs + done) * kNsPerMs, p.frames - done, kRate, &paused);
            runs << (paused ? u"p%1"_s : u"k%1"_s).arg(n);
            done += n;
        }
        out << runs.join(u' ');
    }
    return out.join(u" | "_s);
}

} // namespace

Q_DECLARE_METATYPE(QList<Packet>)

class TestPauseTimeline : public QObject
{
    Q_OBJECT

private slots:
    void cutsWherePressed_data()
    {
        QTest::addColumn<bool>("startsPaused");
        QTest::addColumn<QList<qint64>>("pressesMs"); // alternately pause and resume
        QTest::addColumn<QList<Packet>>("packets");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no press") << false << QList<qint64>{} << QList<Packet>{{0, 20}} << u"k20"_s;
        QTest::newRow("started paused") << true << QList<qint64>{} << QList<Packet>{{0, 20}} << u"p20"_s;
        // Frames 100…104 were captured before the press at 105 ms; 105 on after it.
        QTest::newRow("pause inside a packet") << false << QList<qint64>{105} << QList<Packet>{{100, 20}}
                                               << u"k5 p15"_s;
        QTest::newRow("pause and resume inside one packet")
            << false << QList<qint64>{103, 110} << QList<Packet>{{100, 20}} << u"k3 p7 k10"_s;
        // A frame captured at the very moment of the press is the pause's first.
        QTest::newRow("press at a frame's moment") << false << QList<qint64>{0} << QList<Packet>{{-1, 3}} << u"k1 p2"_s;
        // Everything below was read long after both presses: still cut where they were pressed.
        QTest::newRow("read late")
            << false << QList<qint64>{1000, 3000}
            << QList<Packet>{{900, 200}, {1100, 800}, {1900, 1200}, {3100, 100}} << u"k100 p100 | p800 | p1100 k100 | k100"_s;
        // The estimate puts the second packet 3 ms before the end of the first: a stream that has
        // passed the press at 120 stays paused, and never keeps audio from inside the pause.
        QTest::newRow("estimate goes back a little")
            << false << QList<qint64>{120} << QList<Packet>{{100, 25}, {122, 20}} << u"k20 p5 | p20"_s;
        QTest::newRow("resumed before anything was captured")
            << true << QList<qint64>{50} << QList<Packet>{{100, 10}} << u"k10"_s;
    }

    void cutsWherePressed()
    {
        QFETCH(bool, startsPaused);
        QFETCH(QList<qint64>, pressesMs);
        QFETCH(QList<Packet>, packets);
        QFETCH(QString, expected);

        PauseTimeline timeline;
        timeline.reset(startsPaused);
        bool paused = startsPaused;
        for (qint64 ms : pressesMs) {
            paused = !paused;
            timeline.press(paused, ms * kNsPerMs);
        }
        QCOMPARE(cut(timeline, packets), expected);
    }

    // A press that comes while a stream is being read applies to what is captured after it; a
    // new recording forgets the presses of the last.
    void pressesArriveWhileReading()
    {
        PauseTimeline timeline;
        timeline.reset(false);
        PauseTimeline::Cursor cursor;
        bool paused = true;
        QCOMPARE(timeline.stretch(cursor, 0, 10, kRate, &paused), 10);
        QVERIFY(!paused);
        timeline.press(true, 15 * kNsPerMs);
        QCOMPARE(timeline.stretch(cursor, 10 * kNsPerMs, 10, kRate, &paused), 5);
        QVERIFY(!paused);
        QCOMPARE(timeline.stretch(cursor, 15 * kNsPerMs, 5, kRate, &paused), 5);
        QVERIFY(paused);
        QVERIFY(timeline.pausedAt(cursor));

        timeline.reset(false);
        PauseTimeline::Cursor next;
        QCOMPARE(timeline.stretch(next, 20 * kNsPerMs, 10, kRate, &paused), 10);
        QVERIFY(!paused);
        QVERIFY(!timeline.pausedAt(next));
    }
};

QTEST_APPLESS_MAIN(TestPauseTimeline)
#include "tst_pausetimeline.moc"
