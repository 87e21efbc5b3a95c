/*
 * Runs RecordingWriter against real files in a temporary folder and reads the results back as raw
 * bytes and as 16-bit samples. Float samples go in per channel through push, the writer stores
 * them in the background, and stop brings out what is still waiting. The cases therefore check the
 * file after stop, and use waitFor where they need to see progress or a failure while the writer
 * runs. Start and stop report problems through their return value and an error text; a failure
 * between the two shows in hasFailed.
 */
#include "RecordingWriter.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "AudioFixtures.h"

namespace {

// Fields not set here keep the writer's defaults, among them the 48000 Hz that the header check
// below expects.
RecordingWriter::Config config(const QString &path, int layout = RecordingLayout::MicAndSystem)
{
    RecordingWriter::Config c;
    c.path = path;
    c.layout = layout;
    return c;
}

// The default chunk is a tenth of a second at 48 kHz. The last chunk is shortened to what is left,
// so the length need not be a multiple of the chunk.
void pushInChunks(RecordingWriter &w, int channel, const std::vector<float> &samples, qint64 chunk = 4800)
{
    for (qint64 at = 0; at < qint64(samples.size()); at += chunk)
        w.push(channel, samples.data() + at, std::min<qint64>(chunk, qint64(samples.size()) - at));
}

// Polls every 5 ms and returns as soon as the condition holds; the long limit costs time only when
// the test is failing. The condition is tried before the deadline is looked at, so one that
// already holds succeeds whatever the limit.
bool waitFor(const std::function<bool()> &condition, int ms = 60000)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

} // namespace

class TestRecordingWriter : public QObject
{
    Q_OBJECT

private slots:
    void oneSecondOfTwoChannels();
    void samplesAreClippedToFullScale();
    void fullRingDropsTheNewestFrames();
    void silentSourceIsPaddedAndLastHalfSecondWaitsForStop();
    void pushesWhilePausedChangeNothing();
    void startFailures();
    void stopBeforeStartAndDiscard();
    void fullDiskFailsStopAndKeepsWhatWasWritten();

private:
    // Names differ from case to case because start refuses a file that already exists.
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

void TestRecordingWriter::oneSecondOfTwoChannels()
{
    RecordingWriter w;
    // Neither folder in this path exists yet, so start has to create them.
    RecordingWriter::Config c = config(path("sub/dir/one.part"));
    c.micGain = 1.25f;
    c.systemGain = 0.5f;
    // Clock readings on both sides of start bracket the start time that the header must carry.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QString error;
    QVERIFY2(w.start(c, &error), qPrintable(error));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    // The two sources arrive in chunks of their own sizes, as two devices deliver them.
    const auto micTone = fixtures::sine(440, 48000, 48000, 0.5f);
    const auto sysTone = fixtures::sine(1000, 48000, 48000, 0.25f);
    for (qint64 at = 0; at < 48000; at += 480) {
        // Both sources deliver the same 10 ms per turn, the microphone as one chunk of 480 and the
        // system as three of 160.
        w.push(0, micTone.data() + at, 480);
        for (qint64 s = at; s < at + 480; s += 160)
            w.push(1, sysTone.data() + s, 160);
    }
    QVERIFY(w.stop(&error));
    QCOMPARE(w.framesWritten(), qint64(48000));

    QFile f(c.path);
    // 64 header bytes + 48000 frames * 2 channels * 2 bytes = 192064.
    QCOMPARE(f.size(), qint64(192064));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray h = f.read(64);
    QCOMPARE(h.left(8), QByteArrayLiteral("MRVDPART"));
    QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 8), 1u);
    QCOMPARE(qFromLittleEndian<qint32>(h.constData() + 12), 48000);
    QCOMPARE(qFromLittleEndian<qint32>(h.constData() + 16), 2);
    QCOMPARE(qFromLittleEndian<qint32>(h.constData() + 20), 2);
    const qint64 started = qFromLittleEndian<qint64>(h.constData() + 24);
    QVERIFY(started >= before && started <= after);
    float gain;
    // Gains are stored as the bit pattern of a 32-bit float. It is read as a little-endian integer
    // first and then copied into a float, which works on any byte order.
    quint32 bits = qFromLittleEndian<quint32>(h.constData() + 32);
    std::memcpy(&gain, &bits, 4);
    QCOMPARE(gain, 1.25f);
    bits = qFromLittleEndian<quint32>(h.constData() + 36);
    std::memcpy(&gain, &bits, 4);
    QCOMPARE(gain, 0.5f);
    // The rest of the 64-byte header after the two gains is zero.
    QCOMPARE(h.mid(40), QByteArray(24, '\0'));

    // Both channels in step: frame i holds mic sample i and system sample i.
    const auto pcm = fixtures::partSamples(c.path);
    const auto mic = fixtures::sine(440, 48000, 48000, 0.5f);
    const auto sys = fixtures::sine(1000, 48000, 48000, 0.25f);
    for (std::size_t i = 0; i < 48000; i += 101) {
        // Compared with the unscaled tone although the gains are 1.25 and 0.5: the writer records
        // gains in the header and does not apply them to the samples.
        QCOMPARE(pcm[i * 2], fixtures::toPcm(mic[i]));
        QCOMPARE(pcm[i * 2 + 1], fixtures::toPcm(sys[i]));
    }
}

void TestRecordingWriter::samplesAreClippedToFullScale()
{
    RecordingWriter w;
    QVERIFY(w.start(config(path("clip.part"), RecordingLayout::MicOnly)));
    const float samples[] = {1.5f, -1.0f, -3.0f, 0.5f, 1.0f, 0.0f};
    w.push(0, samples, 6);
    w.push(1, samples, 6); // not held by a mic-only file
    QVERIFY(w.stop());
    const auto pcm = fixtures::partSamples(path("clip.part"));
    // Full scale is 32767 on both sides, so -1.0 and -3.0 give -32767, not -32768. 0.5 * 32767 =
    // 16383.5 is rounded to 16384.
    QCOMPARE(pcm, (std::vector<std::int16_t>{32767, -32767, -32767, 16384, 32767, 0}));
}

void TestRecordingWriter::fullRingDropsTheNewestFrames()
{
    RecordingWriter w;
    QVERIFY(w.start(config(path("overflow.part"))));
    std::vector<float> ramp(2000000);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = float(i % 30000) / 32767.0f;
    // One push for everything keeps the count exact: with several, frames drained in between would
    // make room for more. The ring takes 1048576 frames, and 2000000 - 1048576 = 951424 are
    // dropped.
    w.push(0, ramp.data(), qint64(ramp.size()));
    QCOMPARE(w.droppedFrames(0), qint64(951424));
    // Drops are counted per channel; the system side lost nothing.
    QCOMPARE(w.droppedFrames(1), qint64(0));
    QVERIFY(w.stop());
    QCOMPARE(w.framesWritten(), qint64(1048576));
    const auto pcm = fixtures::partSamples(path("overflow.part"));
    QCOMPARE(pcm.size(), std::size_t(1048576) * 2);
    // The oldest frames are kept, in order; the system side is padded with zeros.
    for (std::size_t i : {std::size_t(0), std::size_t(29999), std::size_t(30000), std::size_t(1048575)}) {
        // The frames looked at are the first, the two on either side of the ramp's restart and the
        // last one kept, which holds 1048575 % 30000 = 28575.
        QCOMPARE(pcm[i * 2], std::int16_t(i % 30000));
        QCOMPARE(pcm[i * 2 + 1], std::int16_t(0));
    }
}

void TestRecordingWriter::silentSourceIsPaddedAndLastHalfSecondWaitsForStop()
{
    RecordingWriter w;
    QVERIFY(w.start(config(path("miconly.part"))));
    const auto mic = fixtures::noise(480000, 0.5f);
    pushInChunks(w, 0, mic);
    // The microphone may lead the silent system side by half a second, no more.
    QVERIFY(waitFor([&] { return w.framesWritten() == 456000; }));
    // Gives the background thread time to go too far, so the second check shows that the writer
    // holds at 480000 - 24000 = 456000 instead of just passing through it.
    QThread::msleep(250);
    QCOMPARE(w.framesWritten(), qint64(456000));
    // No more system samples can come after stop, so the 24000 frames held back are written with
    // zeros on that side.
    QVERIFY(w.stop());
    QCOMPARE(w.framesWritten(), qint64(480000));
    const auto pcm = fixtures::partSamples(path("miconly.part"));
    QCOMPARE(pcm.size(), std::size_t(960000));
    // Looks at every frame, since one slip in the padding would shift all that follow.
    for (std::size_t i = 0; i < 480000; ++i) {
        if (pcm[i * 2 + 1] != 0 || pcm[i * 2] != fixtures::toPcm(mic[i]))
            QFAIL(qPrintable(QStringLiteral("frame %1").arg(i)));
    }
}

void TestRecordingWriter::pushesWhilePausedChangeNothing()
{
    RecordingWriter w;
    QVERIFY(w.start(config(path("paused.part"))));
    const auto tone = fixtures::sine(440, 48000, 4800, 0.5f);
    // Frames accepted before the pause must still reach the file; they are the 4800 counted at the
    // end.
    w.push(0, tone.data(), 4800);
    w.push(1, tone.data(), 4800);
    w.setPaused(true);
    // Nearly three times what the ring holds, so samples that entered it during the pause would
    // show up as dropped frames.
    std::vector<float> lots(3000000, 0.1f);
    w.push(0, lots.data(), qint64(lots.size()));
    QThread::msleep(20);
    w.setPaused(false);
    QCOMPARE(w.droppedFrames(0), qint64(0));
    QVERIFY(w.stop());
    QCOMPARE(w.framesWritten(), qint64(4800));
}

void TestRecordingWriter::startFailures()
{
    RecordingWriter w;
    QString error;
    RecordingWriter::Config c = config(path("rate0.part"));
    c.sampleRate = 0;
    QVERIFY(!w.start(c, &error));
    QCOMPARE(error, QStringLiteral("Invalid sample rate"));
    // The rate is checked before the file is created, so a refused start leaves nothing behind.
    QVERIFY(!QFile::exists(c.path));

    QVERIFY(w.start(config(path("twice.part")), &error));
    // The refused second start must not disturb the recording already running, which still stops
    // without error.
    QVERIFY(!w.start(config(path("twice.part")), &error));
    QCOMPARE(error, QStringLiteral("Recording writer is already running"));
    QVERIFY(w.stop());

    // An existing part file (an earlier recording's only copy) is never opened, let alone
    // truncated.
    {
        QFile earlier(path("earlier.part"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier recording");
    }
    QVERIFY(!w.start(config(path("earlier.part")), &error));
    // The comparison covers the text up to the reason and leaves the wording of the reason open.
    QVERIFY2(error.startsWith(QStringLiteral("Cannot create %1: ").arg(path("earlier.part"))), qPrintable(error));
    QFile earlier(path("earlier.part"));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("an earlier recording"));
    // A failed start leaves the writer stopped, so the same object can be used for the next
    // attempt.
    QVERIFY(!w.isRunning());

    // A folder where the file should be.
    QVERIFY(QDir().mkpath(path("taken.part")));
    QVERIFY(!w.start(config(path("taken.part")), &error));
    QVERIFY2(error.startsWith(QStringLiteral("Cannot create %1: ").arg(path("taken.part"))), qPrintable(error));
}

void TestRecordingWriter::stopBeforeStartAndDiscard()
{
    RecordingWriter idle;
    // Stopping a writer that was not started counts as success, so callers need not keep track.
    QVERIFY(idle.stop());

    RecordingWriter w;
    QVERIFY(w.start(config(path("discard.part"))));
    const auto tone = fixtures::sine(440, 48000, 48000, 0.5f);
    w.push(0, tone.data(), 48000);
    // Ends the recording and removes its file, including whatever the background thread had
    // already written.
    w.discard();
    QVERIFY(!QFile::exists(path("discard.part")));
    QVERIFY(!w.isRunning());

    // A stopped writer starts again from nothing.
    QVERIFY(w.start(config(path("again.part"))));
    w.push(0, tone.data(), 4800);
    QVERIFY(w.stop());
    // The count belongs to the current recording; frames from the discarded one are not added.
    QCOMPARE(w.framesWritten(), qint64(4800));
}

void TestRecordingWriter::fullDiskFailsStopAndKeepsWhatWasWritten()
{
    const QString mountPoint = path("smalldisk");
    QVERIFY(QDir().mkpath(mountPoint));
    // Mounting needs privileges the test may not have, so a refusal skips the case instead of
    // failing it.
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=256k") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))));
    // Declared before the writer and the files, so it runs after they are destroyed, and also when
    // a check returns early. The detach flag lets the unmount succeed even if something still
    // holds the mount.
    auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });

    const QString part = mountPoint + QStringLiteral("/full.part");
    RecordingWriter w;
    QVERIFY(w.start(config(part)));
    const auto tone = fixtures::sine(440, 48000, 48000 * 3, 0.5f); // 576 KB of frames
    // 144000 frames fit in the ring, so the pushes lose nothing and the disk is the one limit
    // reached: 576000 bytes against 262144.
    for (qint64 at = 0; at < qint64(tone.size()); at += 4800) {
        w.push(0, tone.data() + at, 4800);
        w.push(1, tone.data() + at, 4800);
    }
    // The write fails on the background thread, so it shows here first and is reported with its
    // text by stop.
    QVERIFY(waitFor([&] { return w.hasFailed(); }));
    QString error;
    QVERIFY(!w.stop(&error));
    QCOMPARE(error, QStringLiteral("Write failed for %1: No space left on device").arg(part));
    QCOMPARE(w.lastError(), error);

    // What was written before the disk filled is still there, header and frames intact.
    const qint64 frames = w.framesWritten();
    // With no frames counted, the sample loop below would pass without checking anything.
    QVERIFY(frames > 0);
    // The file may be longer than the counted frames, as a write cut short can leave extra bytes
    // at the end.
    QVERIFY(QFileInfo(part).size() >= 64 + frames * 4);
    QFile f(part);
    QVERIFY(f.open(QIODevice::ReadOnly));
    PartFileHeader header;
    const QByteArray h = f.read(64);
    QVERIFY(PartFileHeader::decode(h.constData(), 64, &header));
    const auto pcm = fixtures::partSamples(part);
    for (qint64 i = 0; i < frames; i += 997)
        QCOMPARE(pcm[std::size_t(i) * 2], fixtures::toPcm(tone[std::size_t(i)]));
}

QTEST_GUILESS_MAIN(TestRecordingWriter)
#include "tst_recordingwriter.moc"
