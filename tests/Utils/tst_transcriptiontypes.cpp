// Transcription value types: task ids, defaults, and that the registered types cross a queued
// connection intact.
#include "EventWaits.h"
#include "TranscriptionTypes.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// Checks the transcription value types on their own and while they travel between threads. The
// plain tests look at task ids, the numeric format and status values, and the defaults of segments
// and settings. For the threaded test, an object with one signal per type emits on the test
// thread, and queued lambdas store copies on a worker thread. The test counts the deliveries,
// stops the worker and only then compares the copies with what was sent.
class Carrier : public QObject
{
    Q_OBJECT
signals:
    void result(const TranscriptionResult &value);
    void segment(const TranscriptionSegment &value);
    void segments(const QList<TranscriptionSegment> &value);
    void checkpoint(const TranscriptCheckpoint &value);
};

// The two words cover the segment exactly, 1.5 to 1.9 and 1.9 to 2.25, so a copy that loses nested
// words or their order shows up in the comparisons.
TranscriptionSegment sampleSegment()
{
    TranscriptionSegment s;
    s.start = 1.5;
    s.end = 2.25;
    s.text = QStringLiteral("hello there");
    s.speakerId = 2;
    s.words = {{1.5, 1.9, QStringLiteral("hello")}, {1.9, 2.25, QStringLiteral("there")}};
    return s;
}

} // namespace

class TranscriptionTypesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other tests, since QMetaType::fromName() in the last one finds a type by
    // name only once it is registered.
    void initTestCase() { registerTranscriptionMetaTypes(); }

    void taskIdsAreFreshUuidsWithoutBraces()
    {
        const TranscriptionTask a(QStringLiteral("in.wav"), QStringLiteral("out.json"), TranscriptionTask::JSON);
        const TranscriptionTask b(QStringLiteral("in.wav"), QStringLiteral("out.json"), TranscriptionTask::JSON);
        QVERIFY(a.id != b.id);
        // Anchored at both ends, so braces or upper-case hex digits around or in the id fail the
        // match.
        static const QRegularExpression form(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
        QVERIFY2(form.match(a.id).hasMatch(), qPrintable(a.id));
        QCOMPARE(a.status, int(TranscriptionTask::Pending));
        // Pins the number behind JSON, so reordering the format enum fails here.
        QCOMPARE(a.format, 3);
        // Only a task built with its arguments gets an id; a default-constructed one stays
        // without.
        QVERIFY(TranscriptionTask().id.isEmpty());
    }

    void defaults()
    {
        const TranscriptionSegment segment;
        QCOMPARE(segment.speakerId, -1);
        QVERIFY(segment.words.isEmpty());
        const WhisperConfig config;
        QCOMPARE(config.modelPath, QStringLiteral("models/ggml-small.bin"));
        QCOMPARE(config.maxThreads, 0);
        QCOMPARE(config.language, QStringLiteral("auto"));
        QVERIFY(!config.translate);
        QVERIFY(config.gpuEnabled);
        QVERIFY(config.deviceBackend.isEmpty() && config.deviceCard.isEmpty());
        QVERIFY(config.vocabulary.isEmpty() && config.vadModelPath.isEmpty());
    }

    void registeredTypesCrossAQueuedConnection()
    {
        QThread thread;
        Carrier sender;
        QObject receiver;
        // The lambdas below use this object as their context, so its thread decides where they
        // run. It has no parent, which moveToThread() requires.
        receiver.moveToThread(&thread);
        thread.start();

        TranscriptionResult result;
        result.text = QStringLiteral("hello there");
        result.segments = {sampleSegment()};
        result.language = QStringLiteral("en");
        result.suspect = true;
        result.suspectReason = QStringLiteral("repetition");
        TranscriptCheckpoint checkpoint;
        checkpoint.fingerprint = QStringLiteral("1:0123456789abcdef0123456789abcdef");
        checkpoint.firstSeq = 9;
        checkpoint.segments = {sampleSegment()};
        checkpoint.rawTexts = {QStringLiteral(" hello there")};

        // Written by the worker thread through the reference captures, so the test thread must not
        // read these until the worker has stopped.
        TranscriptionResult gotResult;
        TranscriptionSegment gotSegment;
        QList<TranscriptionSegment> gotSegments;
        TranscriptCheckpoint gotCheckpoint;
        // Atomic because the worker increments it while the test thread polls it. Each lambda
        // stores its value before counting, so 4 means that all four copies are complete.
        std::atomic_int arrived{0};
        connect(&sender, &Carrier::result, &receiver, [&](const TranscriptionResult &v) { gotResult = v; ++arrived; }, Qt::QueuedConnection);
        connect(&sender, &Carrier::segment, &receiver, [&](const TranscriptionSegment &v) { gotSegment = v; ++arrived; }, Qt::QueuedConnection);
        connect(&sender, &Carrier::segments, &receiver, [&](const QList<TranscriptionSegment> &v) { gotSegments = v; ++arrived; }, Qt::QueuedConnection);
        connect(&sender, &Carrier::checkpoint, &receiver, [&](const TranscriptCheckpoint &v) { gotCheckpoint = v; ++arrived; }, Qt::QueuedConnection);
        emit sender.result(result);
        emit sender.segment(sampleSegment());
        emit sender.segments({sampleSegment(), sampleSegment()});
        emit sender.checkpoint(checkpoint);
        QTRY_COMPARE_WITH_TIMEOUT(arrived.load(), 4, fixtures::kEventWaitMs);
        // Ends the worker's event loop and joins the thread before the locals are read or go out
        // of scope.
        thread.quit();
        thread.wait();

        QCOMPARE(gotResult.segments.size(), 1);
        QCOMPARE(gotResult.segments.first().words.size(), 2);
        QCOMPARE(gotResult.suspectReason, QStringLiteral("repetition"));
        QCOMPARE(gotSegment.speakerId, 2);
        QCOMPARE(gotSegment.words.last().text, QStringLiteral("there"));
        QCOMPARE(gotSegments.size(), 2);
        QCOMPARE(gotCheckpoint.firstSeq, 9);
        QCOMPARE(gotCheckpoint.rawTexts, QStringList{QStringLiteral(" hello there")});
        // The name has to lead to the same id as the C++ type, so that lookups by text and by
        // template agree.
        QCOMPARE(QMetaType::fromName("QList<TranscriptionSegment>").id(), qMetaTypeId<QList<TranscriptionSegment>>());
        QVERIFY(QMetaType::fromName("TranscriptCheckpoint").isValid());
    }
};

QTEST_GUILESS_MAIN(TranscriptionTypesTest)
#include "tst_transcriptiontypes.moc"
