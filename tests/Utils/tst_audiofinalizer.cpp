/*
 * Runs the finalizer on synthetic part files and checks what it leaves behind: the FLAC recording,
 * the 16 kHz system track, the loudness side file and the fate of the part file. The usual path is
 * makePart, then the finalize helper, which records progress and whether the echo pass ran, then
 * reading the outputs back. Expected values are computed from the same input samples after
 * rounding them to 16 bits. The tests share one temporary library root and one synthesised speech
 * signal, and keep apart by using their own file names.
 */
#include "AudioFinalizer.h"
#include "LibraryPaths.h"
#include "LoudnessSidecar.h"
#include "PrivateTree.h"
#include "RecordingWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>

#include <cerrno>

#include "AudioFixtures.h"

namespace {

// At this rate 1 ms is 48 frames, a 20 ms loudness block is 960 frames and 200 ms is 9600.
constexpr int Rate = 48000;

// Start of the first 10 ms window whose RMS passes `level`, in seconds; -1 when none.
double onsetSeconds(const std::vector<float> &samples, int rate, double level = 0.01)
{
    // The window is 480 samples at 48 kHz and 160 at 16 kHz. It advances by half its length, so
    // the onset is known to 5 ms at either rate and the two can be compared.
    const std::size_t window = std::size_t(rate / 100);
    for (std::size_t at = 0; at + window <= samples.size(); at += window / 2) {
        if (fixtures::rms(samples.data() + at, window) > level)
            return double(at) / rate;
    }
    return -1;
}

// Reference for the finalizer's block levels. Samples pass through toPcm first because the part
// file holds 16-bit values, and the level has to match what can be read back from it.
std::vector<float> blockLevels(const std::vector<float> &samples, std::size_t blockFrames)
{
    std::vector<float> levels;
    for (std::size_t at = 0; at < samples.size(); at += blockFrames) {
        // The last block may be short and is averaged over its own length: 100000 frames in blocks
        // of 960 give 104 full blocks and one of 160.
        const std::size_t n = std::min(blockFrames, samples.size() - at);
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double v = double(fixtures::toPcm(samples[at + i])) / 32768.0;
            sum += v * v;
        }
        levels.push_back(float(std::sqrt(sum / double(n))));
    }
    return levels;
}

// A conversation made from a fixed-seed generator (not a text-to-speech voice), so that the bytes
// of the part file, and therefore of every output, are the same on every machine.
struct Talker
{
    explicit Talker(std::uint32_t seed, int rate, double busy)
        : state(seed), rate(rate), busy(busy)
    {
    }
    // A xorshift step on 32 bits. The state must not start at zero, or it would stay zero for
    // good; the seeds used here are 7 and 11.
    std::uint32_t nextBits()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Divides by 2 to the power of 32, so the result lies in 0 up to but not including 1.
    double uniform() { return double(nextBits()) / 4294967296.0; }
    float next()
    {
        // A new stretch is drawn when the last one is used up: speech lasts 0.12 to 0.37 s, a
        // pause 0.05 to 0.20 s. Even the shortest pause is 2400 samples at 48 kHz, so length is
        // not zero when it divides below.
        if (left == 0) {
            speaking = uniform() < busy;
            length = left = int(rate * (speaking ? 0.12 + 0.25 * uniform() : 0.05 + 0.15 * uniform()));
            // A pause draws no random number for its level, so the order and number of draws
            // depend on the path taken. Any change here shifts the whole later sequence and with
            // it the expected hashes.
            level = speaking ? 0.05 + 0.3 * uniform() : 0.0;
            pitch = 90.0 + 160.0 * uniform();
        }
        // Runs from 0 towards 1 over the stretch; the half sine built from it starts and ends each
        // stretch near zero, so stretches join without clicks.
        const double phase = double(length - left) / double(length);
        const double t = double(length - left) / rate;
        --left;
        const double voiced = std::sin(2 * M_PI * pitch * t) + 0.5 * std::sin(2 * M_PI * 3 * pitch * t);
        // The noise term draws a number for each sample, in pauses too, where the level of zero
        // mutes it.
        return float(level * std::sin(M_PI * phase) * (0.7 * voiced + 0.6 * (uniform() * 2 - 1)));
    }
    std::uint32_t state;
    int rate;
    double busy;
    bool speaking = false;
    // Zero makes the first call of next() draw a stretch before length is used.
    int left = 0;
    int length = 1;
    double level = 0;
    double pitch = 100;
};

// Mean power per 500 Hz band (dB) of a 16 kHz signal: a Hann-windowed DFT of 512-sample frames.
std::vector<double> bandLevelsDb(const std::vector<float> &x)
{
    // At 16 kHz one bin is 16000 / 512 = 31.25 Hz wide, so 16 bins make a 500 Hz band and the 256
    // bins below 8 kHz fill 16 bands.
    constexpr int N = 512;
    std::vector<double> power(N / 2, 0.0);
    int frames = 0;
    // Frames do not overlap, and a tail shorter than 512 samples is ignored.
    for (std::size_t at = 0; at + N <= x.size(); at += N, ++frames) {
        for (int k = 0; k < N / 2; ++k) {
            double re = 0, im = 0;
            for (int n = 0; n < N; ++n) {
                // The Hann window limits leakage, so that the strong low bands do not cover the
                // much weaker ones near 8 kHz.
                const double w = 0.5 - 0.5 * std::cos(2 * M_PI * n / N);
                re += w * x[at + std::size_t(n)] * std::cos(2 * M_PI * k * n / N);
                im -= w * x[at + std::size_t(n)] * std::sin(2 * M_PI * k * n / N);
            }
            power[std::size_t(k)] += re * re + im * im;
        }
    }
    // Dividing by at least one frame keeps an input shorter than 512 samples from dividing by
    // zero.
    std::vector<double> bands(16, 0.0);
    for (int k = 0; k < N / 2; ++k)
        bands[std::size_t(k / 16)] += power[std::size_t(k)] / std::max(frames, 1);
    // The small offset keeps the logarithm finite for an empty band, which then reads -120 dB.
    for (double &b : bands)
        b = 10 * std::log10(b + 1e-12);
    return bands;
}

QByteArray sha256Hex(const QByteArray &bytes)
{
    // Keeps the first 32 hex digits, half of the digest; the expected values in the table have
    // this length.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32);
}

// The recording's 16-bit samples as libsndfile decodes them, hashed.
QByteArray pcmHash(const QString &flac, qint64 *frames)
{
    // libsndfile wants the format field zeroed before it opens a file for reading.
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(flac).constData(), SFM_READ, &info);
    if (!file)
        return {};
    // Two bytes per sample. If fewer frames are read, the rest stays zero and is still hashed,
    // while the count handed back shows the shortfall.
    QByteArray pcm(qsizetype(info.frames * info.channels * 2), '\0');
    *frames = sf_readf_short(file, reinterpret_cast<short *>(pcm.data()), info.frames);
    sf_close(file);
    return sha256Hex(pcm);
}

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty hash, which no expected value equals.
    return f.open(QIODevice::ReadOnly) ? sha256Hex(f.readAll()) : QByteArray();
}

// Everything one finalize call showed from outside, gathered so that a test can check it after the
// call has returned.
struct Run
{
    bool ok = false;
    QString error;
    AudioFinalizer::Result result;
    QList<int> progress;
    bool echoPassRan = false; // the echo working file existed while finalizing
};

// The default of 101 lets every percentage up to 100 pass, so nothing is cancelled. With 60, the
// callback answers true at 60 and false from 61 on.
Run finalize(const QString &part, const QString &out, const QString &sidecar, int cancelAbove = 101)
{
    Run run;
    run.ok = AudioFinalizer::finalize(part, out, sidecar, &run.result, &run.error, [&](int percent) {
        run.progress << percent;
        // The working file is gone once finalizing ends, so the progress callback is the place to
        // notice it; a single sighting is kept.
        run.echoPassRan = run.echoPassRan || QFile::exists(part + QStringLiteral(".aec"));
        return percent <= cancelAbove;
    });
    return run;
}

} // namespace

class TestAudioFinalizer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void callWithLateSystemAudioAndLoudspeakerEcho();
    void echoThatCannotBeCancelledIsDiscarded();
    void unrelatedChannelsAreLeftAlone();
    void systemDelayRule_data();
    void systemDelayRule();
    void oneChannelSystemRecording();
    void normalisation_data();
    void normalisation();
    void systemTrackGainIsCapped();
    void blocksCoverThePartialLastBlock();
    void longRecordingLevelsAndLoudnessJoinInOrder();
    void longRecordingEnvelopes_data();
    void longRecordingEnvelopes();
    void failuresKeepThePartFile_data();
    void failuresKeepThePartFile();
    void cancelDuringWriteRemovesOutput();
    void shrinkingPartFileFails_data();
    void shrinkingPartFileFails();
    void existingRecordingIsNeverOverwritten();
    void emptySidecarPathWritesOnlyTheRecording();
    void fullDiskFailsAndKeepsThePartFile();
    void findPartFiles();
    void sidecarPaths();
    void recordingFilesAreTheUsersAlone();
    void outputsMatchTheEarlierFinalizer_data();
    void outputsMatchTheEarlierFinalizer();

private:
    // Files named this way lie beside the Records folder, which recordPath() uses for recordings.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString recordPath(const QString &name) const { return m_dir.filePath(QStringLiteral("Records/") + name); }
    // Writes the samples as a part file and returns its path, or an empty string if writing
    // failed. With a one-channel header the second signal is ignored.
    QString makePart(const QString &name, const std::vector<float> &mic, const std::vector<float> &sys,
                     fixtures::PartHeaderBytes header = {})
    {
        const QString p = path(name);
        bool ok = fixtures::writePartFile(p, header, header.channels == 2 ? fixtures::interleave(mic, sys) : mic);
        return ok ? p : QString();
    }

    QTemporaryDir m_dir;
    // Scaled to a peak of 0.5 in initTestCase and only read afterwards, so each test starts from
    // the same signal.
    std::vector<float> m_speech; // the other side of a call, 48 kHz
};

void TestAudioFinalizer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Side files and system tracks are placed under the library root, so it must point into the
    // temporary folder before any of their paths are asked for.
    LibraryPaths::setLibraryRoot(m_dir.path());
    QVERIFY(fixtures::speech(path(QStringLiteral("speech.wav")),
                             QStringLiteral("Thanks for joining the call. The quarterly numbers look good, and "
                                            "we will ship the new release next week. Please review the budget "
                                            "before Friday, and send me your questions about the plan."),
                             Rate));
    const fixtures::Sound s = fixtures::readSound(path(QStringLiteral("speech.wav")));
    // The length matters too: the call tests need more than 8 s of speech for the two channels to
    // be compared.
    QVERIFY(s.ok && s.rate == Rate && s.frames > Rate * 8);
    float peak = 0;
    for (float v : s.samples)
        peak = std::max(peak, std::abs(v));
    m_speech.resize(s.samples.size());
    for (std::size_t i = 0; i < s.samples.size(); ++i)
        m_speech[i] = s.samples[i] * 0.5f / peak;
}

void TestAudioFinalizer::callWithLateSystemAudioAndLoudspeakerEcho()
{
    // 0–3 s the local user alone (a tone); from 3 s the other side speaks. The microphone hears
    // the loudspeaker at once, the loopback delivers the same speech 200 ms late.
    const std::int64_t lead = 3 * Rate, late = Rate / 5;
    std::vector<float> other(std::size_t(lead), 0.0f);
    other.insert(other.end(), m_speech.begin(), m_speech.end());
    // The extra second of silence lets the late copy lose its last 200 ms without cutting off
    // speech.
    other.resize(other.size() + Rate, 0.0f);
    const std::size_t frames = other.size();
    // The microphone's echo is made from the undelayed signal, at 0.4 of its strength, and so
    // arrives before the loopback copy does.
    std::vector<float> mic = fixtures::echoOf(other, 0, 0.4f);
    const auto tone = fixtures::sine(440, Rate, lead, 0.01f);
    for (std::size_t i = 0; i < tone.size(); ++i)
        mic[i] += tone[i];
    // The first 200 ms stay silent, and each later sample repeats the one 9600 frames earlier in
    // the other side's signal.
    std::vector<float> sys(frames, 0.0f);
    for (std::size_t i = std::size_t(late); i < frames; ++i)
        sys[i] = other[i - std::size_t(late)];
    const QString part = makePart(QStringLiteral("call_record.part"), mic, sys);

    const Run run = finalize(part, recordPath(QStringLiteral("call_record.flac")),
                             AudioFinalizer::loudnessSidecarPath(QStringLiteral("call_record.flac")));
    QVERIFY2(run.ok, qPrintable(run.error));
    const AudioFinalizer::Result &r = run.result;
    QCOMPARE(r.outPath, recordPath(QStringLiteral("call_record.flac")));
    // Moving the system channel must not shorten the recording: the frame count is that of the
    // part file.
    QCOMPARE(r.frames, qint64(frames));
    QCOMPARE(r.sampleRate, Rate);
    QCOMPARE(r.durationSeconds, int(frames / Rate));
    QCOMPARE(r.startedAtMs, fixtures::PartHeaderBytes().startedAtMs);
    QCOMPARE(r.systemDelayMs, 200);
    QVERIFY(r.echoRemoved);
    QVERIFY2(r.micGainDb > 1.0, qPrintable(QString::number(r.micGainDb)));
    QVERIFY(!QFile::exists(part));
    QVERIFY(!QFile::exists(part + QStringLiteral(".aec")));
    QVERIFY(run.echoPassRan);
    QCOMPARE(run.progress.last(), 100);
    // Progress may repeat a percentage but must not go back, even when a new pass begins.
    QVERIFY(std::is_sorted(run.progress.begin(), run.progress.end()));

    // The recording: mono 16-bit FLAC at 48 kHz, every frame, loud but never clipped.
    const fixtures::Sound out = fixtures::readSound(r.outPath);
    QVERIFY(out.ok);
    QCOMPARE(out.rate, Rate);
    QCOMPARE(out.channels, 1);
    QCOMPARE(out.format, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    QCOMPARE(out.frames, qint64(frames));
    // When the peak sets the scale, that one sample may land on full scale; more than one would
    // point to clipping.
    int atFullScale = 0;
    for (float v : out.samples)
        atFullScale += std::abs(v) >= 32767.0f / 32768.0f;
    QVERIFY2(atFullScale <= 1, qPrintable(QString::number(atFullScale)));
    const double outRms = fixtures::rms(out.samples);
    // Loudness is brought towards an RMS of 0.1. A peak bound can leave it lower, and the small
    // excess in the upper limit allows for rounding.
    QVERIFY2(outRms > 0.03 && outRms < 0.1001, qPrintable(QString::number(outRms)));

    // The system track: 16 kHz mono, the speech back in step with the microphone (3.0 s, not 3.2 s)
    // and silence in the last 200 ms that the move left empty.
    const fixtures::Sound track = fixtures::readSound(AudioFinalizer::systemTrackPath(r.outPath));
    QVERIFY(track.ok);
    QCOMPARE(track.rate, 16000);
    QCOMPARE(track.channels, 1);
    QCOMPARE(track.format, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    QVERIFY(std::abs(double(track.frames) - double(frames) / 3) <= 2);
    // Checks the test signal itself before the track is judged: the late copy must start 200 ms
    // after the original, within about two steps of 5 ms.
    QVERIFY(std::abs(onsetSeconds(sys, Rate) - onsetSeconds(other, Rate) - 0.2) < 0.011);
    // The threshold is multiplied by the track's gain, so that it is crossed at the same point of
    // the speech as 0.01 is in the unscaled signal.
    const double trackGain = fixtures::rms(track.samples) / fixtures::rms(other); // its normalisation
    const double onset = onsetSeconds(track.samples, 16000, 0.01 * trackGain);
    QVERIFY2(std::abs(onset - onsetSeconds(other, Rate)) < 0.02, qPrintable(QString::number(onset)));
    // 3000 samples at 16 kHz are 187.5 ms, which keeps the window inside the 200 ms that were left
    // empty.
    QVERIFY(fixtures::rms(track.samples.data() + track.frames - 3000, 3000) < 1e-4);

    // The loudness side file: every 20 ms block of both channels; the system levels are those of
    // the moved channel, the microphone levels those of the echo-cancelled one.
    LoudnessSidecar spk;
    QString error;
    QVERIFY2(readLoudnessSidecar(r.sidecarPath, spk, &error), qPrintable(error));
    QCOMPARE(r.sidecarPath, AudioFinalizer::loudnessSidecarPath(r.outPath));
    QCOMPARE(spk.blockMs, 20);
    QCOMPARE(spk.channels, 2);
    QCOMPARE(spk.layout, 2);
    // Rounds up, so that a partial block at the end counts as one.
    const std::size_t blocks = (frames + 959) / 960;
    QCOMPARE(spk.levels.size(), blocks * 2);
    // The expected system channel: the first 9600 frames removed and the same number of zeros
    // added at the end.
    std::vector<float> moved(sys.begin() + late, sys.end());
    moved.resize(frames, 0.0f);
    const auto expectedSystem = blockLevels(moved, 960);
    const auto rawMic = blockLevels(mic, 960);
    double rawEcho = 0, keptEcho = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        // Levels are interleaved by block, the microphone at b * 2 and the system channel at b * 2
        // + 1.
        QVERIFY(std::abs(spk.levels[b * 2 + 1] - expectedSystem[b]) < 1e-5f);
        // Block 200 starts at 4 s. The tone ends at 3 s, so from here on the raw microphone holds
        // echo alone, and the first second of that echo is left out of the measure.
        if (b >= 200) { // the other side only
            rawEcho += double(rawMic[b]) * rawMic[b];
            keptEcho += double(spk.levels[b * 2]) * spk.levels[b * 2];
        }
    }
    // Both sums are powers, hence the factor 10; the required 2 dB mean that the raw echo has at
    // least 1.58 times the power of what is kept.
    const double reductionDb = 10 * std::log10(rawEcho / keptEcho);
    qInfo("echo in the microphone reduced by %.1f dB", reductionDb);
    QVERIFY(reductionDb >= 2.0);
}

void TestAudioFinalizer::echoThatCannotBeCancelledIsDiscarded()
{
    // The microphone follows the loudness of the other side, but with its own waveform: the
    // envelopes agree (the estimate is found), a linear echo canceller can take nothing away.
    const auto carrier = fixtures::noise(std::int64_t(m_speech.size()), 1.0f, 5);
    std::vector<float> mic(m_speech.size());
    for (std::size_t i = 0; i < mic.size(); ++i) {
        // Rounds down to the start of a 10 ms window, so that a whole window shares one level: i =
        // 1000 gives w = 960.
        const std::size_t w = i / 480 * 480;
        const double level = fixtures::rms(m_speech.data() + w, std::min<std::size_t>(480, m_speech.size() - w));
        mic[i] = float(carrier[i] * level * 0.5);
    }
    const QString part = makePart(QStringLiteral("noecho_record.part"), mic, m_speech);
    const Run run = finalize(part, recordPath(QStringLiteral("noecho_record.flac")),
                             AudioFinalizer::loudnessSidecarPath(QStringLiteral("noecho_record.flac")));
    QVERIFY2(run.ok, qPrintable(run.error));
    QVERIFY(run.echoPassRan);           // echo removal ran …
    QVERIFY(!run.result.echoRemoved);   // … and was not kept
    // The loudness of both channels moves at the same moment, so there is no late system audio to
    // move.
    QCOMPARE(run.result.systemDelayMs, 0);
}

void TestAudioFinalizer::unrelatedChannelsAreLeftAlone()
{
    // A steady tone against noise: neither carries a loudness pattern that could be matched to the
    // other.
    const auto mic = fixtures::sine(300, Rate, Rate * 4, 0.1f);
    const auto sys = fixtures::noise(Rate * 4, 0.2f, 9);
    const QString part = makePart(QStringLiteral("plain_record.part"), mic, sys);
    const Run run = finalize(part, recordPath(QStringLiteral("plain_record.flac")),
                             AudioFinalizer::loudnessSidecarPath(QStringLiteral("plain_record.flac")));
    QVERIFY2(run.ok, qPrintable(run.error));
    QVERIFY(!run.result.echoRemoved);
    QCOMPARE(run.result.systemDelayMs, 0);
    // The microphone is already strong enough beside the system channel to be left as it is.
    QCOMPARE(run.result.micGainDb, 0.0);
    QVERIFY(!run.echoPassRan);
    QCOMPARE(run.progress.last(), 100);
    QVERIFY(std::is_sorted(run.progress.begin(), run.progress.end()));
}

void TestAudioFinalizer::systemDelayRule_data()
{
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<double>("correlation");
    QTest::addColumn<qint64>("frames");
    // A negative delay means that the system channel is behind. The result is the frames to move
    // it by: 200 ms * 48 = 9600.
    QTest::newRow("200 ms late, 0.6") << true << -200 << 0.6 << qint64(9600);
    // This row passes at 1000 ms and at a correlation of 0.5, while 1200 ms and 0.45 are refused
    // below, so both limits are enclosed from each side.
    QTest::newRow("1000 ms late") << true << -1000 << 0.5 << qint64(48000);
    QTest::newRow("1200 ms late") << true << -1200 << 0.9 << qint64(0);
    // A positive delay means that the microphone hears the sound after the system channel, as an
    // echo does, so there is nothing to move.
    QTest::newRow("echo 80 ms after") << true << 80 << 0.9 << qint64(0);
    QTest::newRow("correlation 0.45") << true << -200 << 0.45 << qint64(0);
    // The other two values would be accepted; the found flag alone must be enough to refuse the
    // estimate.
    QTest::newRow("not found") << false << -200 << 0.9 << qint64(0);
}

void TestAudioFinalizer::systemDelayRule()
{
    QFETCH(bool, found);
    QFETCH(int, delayMs);
    QFETCH(double, correlation);
    QFETCH(qint64, frames);
    EchoDelayEstimate e;
    e.found = found;
    e.delayMs = delayMs;
    e.correlation = correlation;
    QCOMPARE(AudioFinalizer::systemDelayFrames(e, Rate), frames);
}

void TestAudioFinalizer::oneChannelSystemRecording()
{
    fixtures::PartHeaderBytes header;
    header.channels = 1;
    header.layout = 1;
    header.systemGain = 0.5f;
    header.micGain = 2.0f; // not used: the one channel is system audio
    const auto tone = fixtures::sine(500, Rate, Rate * 2, 0.2f);
    const QString part = makePart(QStringLiteral("sys_record.part"), tone, {}, header);
    const QString sidecar = AudioFinalizer::loudnessSidecarPath(QStringLiteral("sys_record.flac"));
    const Run run = finalize(part, recordPath(QStringLiteral("sys_record.flac")), sidecar);
    QVERIFY2(run.ok, qPrintable(run.error));
    QVERIFY(!run.echoPassRan);
    const fixtures::Sound out = fixtures::readSound(run.result.outPath);
    // The tone has RMS 0.2 / 1.414 = 0.141. The system gain halves it to 0.071, and normalising
    // lifts it to 0.1, with the peak far below full scale.
    QVERIFY(std::abs(fixtures::rms(out.samples) - 0.1) < 0.001);
    // With a single channel the recording already is the system audio, so no separate track is
    // written.
    QVERIFY(!QFile::exists(AudioFinalizer::systemTrackPathForSidecar(sidecar)));
    LoudnessSidecar spk;
    QVERIFY(readLoudnessSidecar(sidecar, spk));
    QCOMPARE(spk.channels, 1);
    QCOMPARE(spk.layout, 1);
    // Two seconds in blocks of 20 ms.
    QCOMPARE(spk.levels.size(), std::size_t(100));
    QVERIFY(std::abs(spk.levels[50] - 0.2f / std::sqrt(2.0f)) < 0.001f); // before any gain
}

void TestAudioFinalizer::normalisation_data()
{
    QTest::addColumn<std::vector<float>>("samples");
    QTest::addColumn<double>("scale");
    const std::size_t n = std::size_t(Rate) * 2;
    // RMS 0.01 with two peaks: scaling by 10 would clip both; the peak bounds the scale at 1/0.3.
    std::vector<float> peaks(n);
    // The sign changes every 48 samples but the size stays at 0.01, so the RMS is known without a
    // calculation.
    for (std::size_t i = 0; i < n; ++i)
        peaks[i] = (i / 48) % 2 ? 0.01f : -0.01f;
    peaks[1000] = 0.2f;
    peaks[2000] = 0.3f;
    QTest::newRow("rms 0.01, peak 0.3") << peaks << 1.0 / 0.3;
    // RMS 0.001 would need a factor of 100 to reach 0.1, so the cap decides. The factor of √2
    // turns the wanted RMS into the amplitude of a sine.
    QTest::newRow("quiet: capped at 20") << fixtures::sine(200, Rate, std::int64_t(n), 0.001f * std::sqrt(2.0f)) << 20.0;
    QTest::newRow("rms 0.05: doubled") << fixtures::sine(200, Rate, std::int64_t(n), 0.05f * std::sqrt(2.0f)) << 2.0;
    // Silence has no RMS to divide by, so its scale has to be 1.
    QTest::newRow("silence") << std::vector<float>(n, 0.0f) << 1.0;
}

void TestAudioFinalizer::normalisation()
{
    QFETCH(std::vector<float>, samples);
    QFETCH(double, scale);
    fixtures::PartHeaderBytes header;
    header.channels = 1;
    header.layout = 0;
    const QString part = makePart(QStringLiteral("norm.part"), samples, {}, header);
    // The norm folder is not created here, so finalizing has to make the folder of its output.
    const QString out = path(QStringLiteral("norm/%1.flac").arg(QString::fromLatin1(QTest::currentDataTag())));
    const Run run = finalize(part, out, path(QStringLiteral("norm/levels.spk")));
    QVERIFY2(run.ok, qPrintable(run.error));
    const fixtures::Sound s = fixtures::readSound(out);
    QCOMPARE(s.frames, qint64(samples.size()));
    // Looks at about 950 of the 96000 samples, with a tolerance of two 16-bit steps for the
    // rounding on input and output.
    for (std::size_t i = 0; i < samples.size(); i += 101) {
        const double want = double(fixtures::toPcm(samples[i])) / 32767.0 * scale;
        QVERIFY2(std::abs(s.samples[i] - want) < 2.0 / 32768, qPrintable(QStringLiteral("%1: %2 vs %3").arg(i).arg(s.samples[i]).arg(want)));
    }
    // The comparison is exact because the table stores the result of this same expression.
    if (scale == 1.0 / 0.3) {
        // The larger peak lands on full scale, and the smaller one keeps its ratio of 0.2 to 0.3.
        QVERIFY(std::abs(s.samples[2000] - 1.0f) < 2.0f / 32768);
        QVERIFY(std::abs(s.samples[1000] - 2.0f / 3.0f) < 2.0f / 32768); // not clipped to 1.0
    }
    LoudnessSidecar spk;
    QVERIFY(readLoudnessSidecar(path(QStringLiteral("norm/levels.spk")), spk));
    // Scale 1 occurs only in the silent row, where the levels must be exactly zero rather than an
    // undefined number.
    if (scale == 1.0 && samples[0] == 0.0f)
        QVERIFY(std::all_of(spk.levels.begin(), spk.levels.end(), [](float v) { return v == 0.0f; }));
}

void TestAudioFinalizer::systemTrackGainIsCapped()
{
    const auto mic = fixtures::sine(300, Rate, Rate * 2, 0.1f);
    const auto sys = fixtures::sine(700, Rate, Rate * 2, 0.001f * std::sqrt(2.0f)); // RMS 0.001
    const QString part = makePart(QStringLiteral("quietsys_record.part"), mic, sys);
    const Run run = finalize(part, recordPath(QStringLiteral("quietsys_record.flac")),
                             AudioFinalizer::loudnessSidecarPath(QStringLiteral("quietsys_record.flac")));
    QVERIFY2(run.ok, qPrintable(run.error));
    const fixtures::Sound track = fixtures::readSound(AudioFinalizer::systemTrackPath(run.result.outPath));
    QVERIFY(track.ok);
    // Skips 1000 samples, or 62.5 ms, at both ends, where the resampler's filter reaches past the
    // signal.
    const double trackRms = fixtures::rms(track.samples.data() + 1000, track.samples.size() - 2000);
    QVERIFY2(std::abs(trackRms - 0.02) < 0.001, qPrintable(QString::number(trackRms))); // 20 ×, not 100 ×
}

void TestAudioFinalizer::blocksCoverThePartialLastBlock()
{
    std::vector<float> mic = fixtures::noise(100000, 0.3f, 4);
    std::vector<float> sys(100000, 0.0f);
    // 99840 is 104 * 960, so the sound lies wholly inside the short last block.
    for (std::size_t i = 99840; i < 100000; ++i)
        sys[i] = 0.25f; // only the last 160 frames
    const QString part = makePart(QStringLiteral("blocks_record.part"), mic, sys);
    const QString sidecar = path(QStringLiteral("blocks.spk"));
    const Run run = finalize(part, recordPath(QStringLiteral("blocks_record.flac")), sidecar);
    QVERIFY2(run.ok, qPrintable(run.error));
    // 100000 / 48000 is 2.08, and the duration counts whole seconds.
    QCOMPARE(run.result.durationSeconds, 2);
    LoudnessSidecar spk;
    QVERIFY(readLoudnessSidecar(sidecar, spk));
    QCOMPARE(spk.levels.size(), std::size_t(105 * 2));
    // The level is averaged over the 160 frames that exist. Over a full 960 it would read about
    // 0.10 instead of 0.25.
    QVERIFY(std::abs(spk.levels[104 * 2 + 1] - float(fixtures::toPcm(0.25f)) / 32768.0f) < 1e-6f);
    // The block before stays silent, which shows that nothing spilled over the boundary.
    QCOMPARE(spk.levels[103 * 2 + 1], 0.0f);
    QVERIFY(std::abs(spk.levels[104 * 2] - blockLevels(mic, 960)[104]) < 1e-6f);
}

// A recording of more than a minute has its statistics gathered in stretches on several threads:
// every block's level must still come in its place, and the loudness of all of them set the scale.
void TestAudioFinalizer::longRecordingLevelsAndLoudnessJoinInOrder()
{
    // This makes 3050 full blocks and a last one of 160 frames, so the join is tested together
    // with a partial end.
    const std::size_t frames = std::size_t(Rate) * 61 + 160;
    std::vector<float> mic(frames);
    std::vector<float> sys(frames, 0.0f);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t block = i / 960;
        // Multiplying by 7 modulo 23 visits all 23 levels before repeating, so a block put in a
        // neighbour's place shows up as a wrong level.
        const double amplitude = 0.02 + 0.3 * double((block * 7) % 23) / 23.0; // no two neighbours alike
        mic[i] = float(amplitude * std::sin(2 * M_PI * 440.0 * double(i) / Rate));
    }
    const QString part = makePart(QStringLiteral("long_record.part"), mic, sys);
    const QString sidecar = path(QStringLiteral("long.spk"));
    const QString out = recordPath(QStringLiteral("long_record.flac"));
    const Run run = finalize(part, out, sidecar);
    QVERIFY2(run.ok, qPrintable(run.error));
    // The silent system channel leaves no echo to look for.
    QVERIFY(!run.echoPassRan);
    QCOMPARE(run.result.micGainDb, 0.0);

    LoudnessSidecar spk;
    QVERIFY(readLoudnessSidecar(sidecar, spk));
    const std::vector<float> expected = blockLevels(mic, 960);
    QCOMPARE(spk.levels.size(), expected.size() * 2);
    for (std::size_t b = 0; b < expected.size(); ++b) {
        QVERIFY2(std::abs(spk.levels[b * 2] - expected[b]) < 1e-6f,
                 qPrintable(QStringLiteral("block %1: %2, expected %3").arg(b).arg(spk.levels[b * 2]).arg(expected[b])));
        QCOMPARE(spk.levels[b * 2 + 1], 0.0f);
    }

    // Works out the expected scale from the 16-bit samples over the whole recording. A sum that
    // missed one stretch would give another scale and fail the sample check below.
    double energy = 0, peak = 0;
    for (float v : mic) {
        const double x = double(fixtures::toPcm(v)) / 32768.0;
        energy += x * x;
        peak = std::max(peak, std::abs(x));
    }
    // The smallest of three bounds wins: the RMS target of 0.1, the cap of 20 and full scale for
    // the peak. The RMS here is about 0.13, so the recording is made quieter, by a factor near
    // 0.76.
    const double scale = std::min({0.1 / std::sqrt(energy / double(frames)), 20.0, 1.0 / peak});
    const fixtures::Sound s = fixtures::readSound(out);
    QCOMPARE(s.frames, qint64(frames));
    // The stride shares no factor with the block length of 960, so the samples checked fall at
    // changing places within the blocks.
    for (std::size_t i = 0; i < frames; i += 997) {
        const double want = double(fixtures::toPcm(mic[i])) / 32768.0 * scale;
        QVERIFY2(std::abs(s.samples[i] - want) < 2.0 / 32768,
                 qPrintable(QStringLiteral("%1: %2 vs %3").arg(i).arg(s.samples[i]).arg(want)));
    }
}

void TestAudioFinalizer::longRecordingEnvelopes_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("whole") << QStringLiteral("whole");
    QTest::newRow("file shorter than the frames asked for") << QStringLiteral("short");
    QTest::newRow("cancelled") << QStringLiteral("cancelled");
}

// A recording long enough to be measured on several threads: every block's level in its place,
// the same as one pass gives; a file that ends early is noticed in the last stretch; cancelling stops.
void TestAudioFinalizer::longRecordingEnvelopes()
{
    QFETCH(QString, ending);
    const std::size_t frames = std::size_t(Rate) * 75 + 500; // 3750 blocks and a partial one
    std::vector<float> mic(frames);
    std::vector<float> sys(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t block = i / 960;
        mic[i] = float((0.02 + 0.3 * double((block * 7) % 23) / 23.0) * std::sin(2 * M_PI * 440.0 * double(i) / Rate));
        // This channel repeats its levels every 19 blocks and the microphone every 23, with
        // different tones, so swapped channels are noticed as well as swapped blocks.
        sys[i] = float((0.01 + 0.4 * double((block * 5) % 19) / 19.0) * std::sin(2 * M_PI * 700.0 * double(i) / Rate));
    }
    const QString name = QStringLiteral("envelopes_") + ending + QStringLiteral(".part");
    QFile part(makePart(name, mic, sys));
    QVERIFY(part.open(QIODevice::ReadOnly));

    // The short case asks for three blocks, or 2880 frames, more than the file holds.
    const qint64 asked = ending == QLatin1String("short") ? qint64(frames) + 3 * 960 : qint64(frames);
    qint64 lastProgress = -1;
    bool monotonic = true;
    std::vector<float> micEnvelope, sysEnvelope;
    bool shortRead = false;
    const bool ok = AudioFinalizer::measureEnvelopes(part, asked, 960, &micEnvelope, &sysEnvelope, [&](qint64 done) {
        // Several threads do the measuring, yet the count passed to the callback must not go back.
        monotonic = monotonic && done >= lastProgress;
        lastProgress = done;
        // Returning false asks for a stop; the cancelled case does so once a third of the frames
        // are reported.
        return ending != QLatin1String("cancelled") || done < asked / 3;
    }, &shortRead);
    QVERIFY(monotonic);

    if (ending == QLatin1String("short")) {
        QVERIFY(!ok);
        // This flag tells a file that ended early from a cancelled run, since both return false.
        QVERIFY(shortRead);
        return;
    }
    if (ending == QLatin1String("cancelled")) {
        QVERIFY(!ok);
        QVERIFY(!shortRead);
        // Shows that the stop came from the callback's answer and not from an earlier failure.
        QVERIFY(lastProgress >= asked / 3);
        return;
    }
    QVERIFY(ok);
    // The last report covers the partial block too, although no envelope value is made for it.
    QCOMPARE(lastProgress, asked);
    std::vector<float> expectedMic = blockLevels(mic, 960);
    std::vector<float> expectedSys = blockLevels(sys, 960);
    expectedMic.pop_back(); // the partial last block is not part of the envelopes
    expectedSys.pop_back();
    QCOMPARE(micEnvelope.size(), expectedMic.size());
    QCOMPARE(sysEnvelope.size(), expectedSys.size());
    for (std::size_t b = 0; b < expectedMic.size(); ++b) {
        // Compared for exact equality, with no tolerance: splitting the work must not change the
        // order of the additions inside a block.
        QVERIFY2(micEnvelope[b] == expectedMic[b] && sysEnvelope[b] == expectedSys[b],
                 qPrintable(QStringLiteral("block %1: %2 %3, expected %4 %5")
                                .arg(b).arg(micEnvelope[b]).arg(sysEnvelope[b]).arg(expectedMic[b]).arg(expectedSys[b])));
    }
}

void TestAudioFinalizer::failuresKeepThePartFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QString notPart = QStringLiteral("%1 is not a Morvid recording part file");
    // Each row starts from a valid header and changes one field, so the rejection can be traced to
    // that field.
    auto header = [](auto change) {
        fixtures::PartHeaderBytes h;
        change(h);
        return h.bytes();
    };
    // A frame of two 16-bit channels takes 4 bytes, so 3 bytes of data hold no complete frame. The
    // header itself is valid, hence the different message.
    QTest::newRow("header, no frames") << header([](auto &) {}) + QByteArray(3, '\0') << QStringLiteral("Recording is empty");
    QTest::newRow("10 bytes") << QByteArray(10, 'x') << notPart;
    // 4000 bytes would make 1000 whole frames, so a lack of data cannot be the cause of this
    // failure.
    QTest::newRow("version 2") << header([](auto &h) { h.version = 2; }) + QByteArray(4000, '\0') << notPart;
    // These used to pass the header check and then divide by zero or never finish.
    QTest::newRow("rate 0") << header([](auto &h) { h.sampleRate = 0; }) + QByteArray(4000, '\0') << notPart;
    QTest::newRow("rate -48000") << header([](auto &h) { h.sampleRate = -48000; }) + QByteArray(4000, '\0') << notPart;
    // At 40 Hz a 20 ms block would be 0.8 of a frame, which rounds down to an empty block.
    QTest::newRow("rate 40") << header([](auto &h) { h.sampleRate = 40; }) + QByteArray(4000, '\0') << notPart;
    // The default header has two channels, and layout 0 does not belong to them.
    QTest::newRow("layout disagrees") << header([](auto &h) { h.layout = 0; }) + QByteArray(4000, '\0') << notPart;
}

void TestAudioFinalizer::failuresKeepThePartFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const QString part = path(QStringLiteral("bad.part"));
    QFile f(part);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    const QString out = path(QStringLiteral("bad/out.flac"));
    const Run run = finalize(part, out, path(QStringLiteral("bad/out.spk")));
    QVERIFY(!run.ok);
    // Messages containing %1 receive the part path; the one about an empty recording has none to
    // fill.
    QCOMPARE(run.error, error.contains(QLatin1String("%1")) ? error.arg(part) : error);
    QVERIFY(QFile::exists(part));
    // The part file must be left at its full size, neither shortened nor rewritten.
    QCOMPARE(QFileInfo(part).size(), qint64(bytes.size()));
    QVERIFY(!QFile::exists(out));
    QVERIFY(!QFile::exists(path(QStringLiteral("bad/out.spk"))));
}

void TestAudioFinalizer::shrinkingPartFileFails_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("shrinkAt"); // the first progress percent at which the part file loses half
    QTest::newRow("one channel, statistics pass") << 1 << 10;
    QTest::newRow("one channel, write pass") << 1 << 60;
    // At 0 the very first progress report triggers the shrinking, after the file's size has been
    // taken but early in the reading.
    QTest::newRow("two channels, envelopes") << 2 << 0;
    QTest::newRow("two channels, statistics pass") << 2 << 20;
    QTest::newRow("two channels, write pass") << 2 << 70;
}

// A part file that gives fewer frames than its size promised at the start (it shrank, or a read
// failed) is never finalized as if it had ended there: the finalize fails, writes nothing and the
// part file stays for another try.
void TestAudioFinalizer::shrinkingPartFileFails()
{
    QFETCH(int, channels);
    QFETCH(int, shrinkAt);
    fixtures::PartHeaderBytes header;
    header.channels = channels;
    // The layout must agree with the channel count, or the header would be refused before any pass
    // begins.
    header.layout = channels == 2 ? RecordingLayout::MicAndSystem : RecordingLayout::MicOnly;
    const qint64 frames = 10 * Rate; // 480,000 frames
    const QString name = QStringLiteral("shrink_%1_%2_record").arg(channels).arg(shrinkAt);
    const QString part = makePart(name + QStringLiteral(".part"), fixtures::sine(300, Rate, frames, 0.1f),
                                  fixtures::sine(700, Rate, frames, 0.1f), header);
    QVERIFY(!part.isEmpty());
    const QString out = recordPath(name + QStringLiteral(".flac"));
    const QString sidecar = AudioFinalizer::loudnessSidecarPath(out);

    bool shrunk = false;
    QString error;
    AudioFinalizer::Result result;
    // Calls the finalizer directly, since the callback has to cut the file in the middle of the
    // run.
    const bool ok = AudioFinalizer::finalize(part, out, sidecar, &result, &error, [&](int percent) {
        // Happens once, and keeps the 64 header bytes and half of the frames at 2 bytes per
        // sample: with two channels that is 64 + 240000 * 4 = 960064 bytes.
        if (!shrunk && percent >= shrinkAt)
            shrunk = QFile::resize(part, 64 + frames / 2 * channels * 2);
        return true;
    });
    // Without this check, a run that never reached the chosen percentage would say nothing about
    // shrinking.
    QVERIFY(shrunk);
    QVERIFY2(!ok, qPrintable(QStringLiteral("finalized %1 frames").arg(result.frames)));
    QVERIFY2(error.startsWith(QStringLiteral("Read failed for ")), qPrintable(error));
    QVERIFY(!QFile::exists(out));
    // For one-channel rows no track is made anyway; for two channels it has to be removed with the
    // recording.
    QVERIFY(!QFile::exists(AudioFinalizer::systemTrackPath(out)));
    QVERIFY(!QFile::exists(sidecar));
    QVERIFY(QFile::exists(part));
    QVERIFY(!QFile::exists(part + QStringLiteral(".aec")));
}

void TestAudioFinalizer::cancelDuringWriteRemovesOutput()
{
    const QString part = makePart(QStringLiteral("cancel_record.part"), fixtures::sine(300, Rate, Rate * 2, 0.1f),
                                  fixtures::noise(Rate * 2, 0.1f));
    const QString out = recordPath(QStringLiteral("cancel_record.flac"));
    const QString sidecar = AudioFinalizer::loudnessSidecarPath(out);
    // Progress above 60 is refused, which stops the run while the outputs are being written.
    const Run run = finalize(part, out, sidecar, 60);
    QVERIFY(!run.ok);
    QCOMPARE(run.error, QStringLiteral("Cancelled"));
    QVERIFY(!QFile::exists(out));
    QVERIFY(!QFile::exists(AudioFinalizer::systemTrackPath(out)));
    QVERIFY(!QFile::exists(sidecar));
    QVERIFY(QFile::exists(part));
    QVERIFY(!QFile::exists(part + QStringLiteral(".aec")));

    // Missing part file and an output that cannot be created.
    QString error;
    // An empty side file path and a null result are accepted, so the missing part file is the only
    // reason to fail.
    QVERIFY(!AudioFinalizer::finalize(path(QStringLiteral("none.part")), out, {}, nullptr, &error));
    QVERIFY(error.startsWith(QStringLiteral("Cannot open %1: ").arg(path(QStringLiteral("none.part")))));
    // A plain file stands where the output folder would have to be, so neither the folder nor the
    // recording can be created.
    QFile blocker(path(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = path(QStringLiteral("blocker/out.flac"));
    QVERIFY(!AudioFinalizer::finalize(part, impossible, {}, nullptr, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Cannot create %1: ").arg(impossible)), qPrintable(error));
    // The part file has now survived a cancelled run and a failed one.
    QVERIFY(QFile::exists(part));

    // A rate FLAC cannot store: libsndfile refuses after creating the file, which must not stay.
    fixtures::PartHeaderBytes odd;
    odd.sampleRate = 700000;
    // The header passes the finalizer's own check, so the refusal comes only when the encoder is
    // opened.
    const QString oddPart = makePart(QStringLiteral("odd_record.part"), fixtures::noise(7000, 0.1f), fixtures::noise(7000, 0.1f), odd);
    const QString oddOut = path(QStringLiteral("odd/odd_record.flac"));
    QVERIFY(!AudioFinalizer::finalize(oddPart, oddOut, path(QStringLiteral("odd/odd_record.spk")), nullptr, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Cannot create %1: ").arg(oddOut)), qPrintable(error));
    QVERIFY(!QFile::exists(oddOut));
    QVERIFY(QFile::exists(oddPart));
}

void TestAudioFinalizer::existingRecordingIsNeverOverwritten()
{
    // An empty name gives the Records folder itself, which must exist before the earlier recording
    // can be placed in it.
    QVERIFY(QDir().mkpath(recordPath({})));
    const QString taken = recordPath(QStringLiteral("2025-03-04_09-15-00_record.flac"));
    QFile existing(taken);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("an earlier recording of the same second");
    existing.close();
    const QString part = makePart(QStringLiteral("2025-03-04_09-15-00_record.part"),
                                  fixtures::sine(300, Rate, Rate, 0.1f), fixtures::noise(Rate, 0.1f));
    const Run run = finalize(part, taken, AudioFinalizer::loudnessSidecarPath(taken));
    QVERIFY2(run.ok, qPrintable(run.error));
    // The name that was taken gets the suffix _2, and the result reports the path really used, so
    // callers must read it from there.
    QCOMPARE(run.result.outPath, recordPath(QStringLiteral("2025-03-04_09-15-00_record_2.flac")));
    // The side file follows the new recording name and not the path passed in, or it would be
    // attached to the earlier recording.
    QCOMPARE(run.result.sidecarPath, AudioFinalizer::loudnessSidecarPath(run.result.outPath));
    QVERIFY(QFile::exists(run.result.sidecarPath));
    QVERIFY(QFile::exists(AudioFinalizer::systemTrackPath(run.result.outPath)));
    QVERIFY(!QFile::exists(AudioFinalizer::loudnessSidecarPath(taken)));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    // The earlier file is compared byte by byte, because its existence alone would not show that
    // it was left untouched.
    QCOMPARE(existing.readAll(), QByteArray("an earlier recording of the same second"));
    QCOMPARE(fixtures::readSound(run.result.outPath).frames, qint64(Rate));
}

void TestAudioFinalizer::emptySidecarPathWritesOnlyTheRecording()
{
    const QString part = makePart(QStringLiteral("bare_record.part"), fixtures::sine(300, Rate, Rate, 0.1f),
                                  fixtures::noise(Rate, 0.1f));
    const QString out = recordPath(QStringLiteral("bare_record.flac"));
    // An empty side file path also turns off the system track, although the part file has two
    // channels.
    const Run run = finalize(part, out, {});
    QVERIFY2(run.ok, qPrintable(run.error));
    QVERIFY(QFile::exists(out));
    // The part file is removed after success even when only the recording was wanted.
    QVERIFY(!QFile::exists(part));
    QVERIFY(run.result.sidecarPath.isEmpty());
    QVERIFY(!AudioFinalizer::hasLoudnessSidecar(out));
    QVERIFY(!QFile::exists(AudioFinalizer::systemTrackPath(out)));
}

void TestAudioFinalizer::fullDiskFailsAndKeepsThePartFile()
{
    const QString mountPoint = path(QStringLiteral("smalldisk"));
    QVERIFY(QDir().mkpath(mountPoint));
    // Mounting needs privileges that a normal test run may lack, so the test is skipped then
    // rather than failed.
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("cannot mount a small tmpfs");
    // The guard runs on every way out, including a failing check, so the mount is gone before the
    // temporary folder is deleted. MNT_DETACH lets it go even if a file there is still open.
    auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });
    // Noise hardly compresses, so ten seconds of it cannot fit into 64 KiB. The part file lies
    // outside the small disk and is not affected by it.
    const QString part = makePart(QStringLiteral("big_record.part"), fixtures::noise(Rate * 10, 0.5f, 2),
                                  fixtures::noise(Rate * 10, 0.5f, 3));
    const QString out = mountPoint + QStringLiteral("/big_record.flac");
    const Run run = finalize(part, out, mountPoint + QStringLiteral("/big_record.spk"));
    QVERIFY(!run.ok);
    QVERIFY2(run.error.startsWith(QStringLiteral("Write failed for %1: ").arg(out)), qPrintable(run.error));
    qInfo("%s", qPrintable(run.error));
    QVERIFY(QFile::exists(part));
    QVERIFY(!QFile::exists(out));
    // The track's name comes from the side file's path, with .spk replaced by .sys.flac, so it
    // would lie on the small disk too.
    QVERIFY(!QFile::exists(mountPoint + QStringLiteral("/big_record.sys.flac")));
    QVERIFY(!QFile::exists(mountPoint + QStringLiteral("/big_record.spk")));
}

void TestAudioFinalizer::findPartFiles()
{
    const QString folder = path(QStringLiteral("orphans"));
    QVERIFY(QDir().mkpath(folder));
    auto write = [&](const QString &name, const QByteArray &bytes, int ageSeconds) {
        QFile f(folder + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close(); // the last write must come before the time is set
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        f.close();
    };
    fixtures::PartHeaderBytes good;
    fixtures::PartHeaderBytes badRate;
    badRate.sampleRate = 0;
    fixtures::PartHeaderBytes otherMagic;
    otherMagic.magic = "NOTAPART";
    // Written before the older file and first by name as well, so only sorting by modification
    // time gives the expected order.
    write(QStringLiteral("newer.part"), good.bytes() + QByteArray(400, '\1'), 10);
    write(QStringLiteral("older.part"), good.bytes() + QByteArray(400, '\1'), 100);
    // A valid header with no frames behind it is not offered for recovery.
    write(QStringLiteral("empty.part"), good.bytes(), 50);
    write(QStringLiteral("magic.part"), otherMagic.bytes() + QByteArray(400, '\1'), 60);
    write(QStringLiteral("rate0.part"), badRate.bytes() + QByteArray(400, '\1'), 70);
    // The content is that of a good part file; the ending alone keeps it out of the list.
    write(QStringLiteral("note.txt"), good.bytes() + QByteArray(400, '\1'), 80);
    QCOMPARE(AudioFinalizer::findPartFiles(folder),
             (QStringList{folder + QStringLiteral("/older.part"), folder + QStringLiteral("/newer.part")}));
    QVERIFY(QFile::exists(folder + QStringLiteral("/rate0.part"))); // never touched
    QVERIFY(AudioFinalizer::findPartFiles(path(QStringLiteral("no-such-folder"))).isEmpty());
}

void TestAudioFinalizer::recordingFilesAreTheUsersAlone()
{
    // Everything a call leaves in the library under the common umask 022 (the part file, the echo
    // pass's working file, the recording, its system track, its loudness side file and the folders
    // made for them) is the user's alone: others on the machine may not even list it.
    const ScopedUmask underUmask{022};
    // A library of its own, because the files that other tests write directly into m_dir would
    // show up in the permission check.
    QTemporaryDir library;
    LibraryPaths::setLibraryRoot(library.path());
    // The library root is global, so it is put back on every way out for the tests that follow.
    const auto restoreRoot = qScopeGuard([this] { LibraryPaths::setLibraryRoot(m_dir.path()); });
    const QString part = library.filePath(QStringLiteral("Records/2024/call_record.part"));
    RecordingWriter writer;
    RecordingWriter::Config config;
    config.path = part;
    config.layout = RecordingLayout::MicAndSystem;
    QString error;
    QVERIFY2(writer.start(config, &error), qPrintable(error));
    const std::vector<float> mic = fixtures::echoOf(m_speech, 0, 0.4f);
    // Feeds both channels in steps of 4800 frames, or 100 ms, the microphone as channel 0 and the
    // system audio as channel 1.
    for (std::size_t at = 0; at < m_speech.size(); at += 4800) {
        const qint64 n = qint64(std::min<std::size_t>(4800, m_speech.size() - at));
        writer.push(0, mic.data() + at, n);
        writer.push(1, m_speech.data() + at, n);
    }
    // The writer has to be stopped before the part file is finalized, and its own files are
    // checked first, apart from those of the finalizer.
    QVERIFY2(writer.stop(&error), qPrintable(error));
    QCOMPARE(openToOthers(library.path()), QStringList());

    const QString out = library.filePath(QStringLiteral("Records/2024/call_record.flac"));
    AudioFinalizer::Result result;
    QStringList openWhileWorking;
    QVERIFY2(AudioFinalizer::finalize(part, out, AudioFinalizer::loudnessSidecarPath(out), &result, &error,
                                      [&](int) {
                                          // Looks through the library at each progress report, so
                                          // that files which exist only during the work are
                                          // examined too.
                                          openWhileWorking += openToOthers(library.path());
                                          return true;
                                      }),
             qPrintable(error));
    // Shows that the echo pass ran, without which its working file would not have been covered by
    // this test.
    QVERIFY(result.echoRemoved);
    QCOMPARE(openWhileWorking, QStringList());
    for (const QString &file : {out, AudioFinalizer::systemTrackPath(out), result.sidecarPath})
        QCOMPARE(modeOf(file), 0600);
    QCOMPARE(openToOthers(library.path()), QStringList());
}

void TestAudioFinalizer::sidecarPaths()
{
    const QString sidecars = m_dir.path() + QStringLiteral("/sidecars/");
    QCOMPARE(AudioFinalizer::loudnessSidecarPath(QStringLiteral("/any/Records/2025-03-04_09-15-00_record.flac")),
             sidecars + QStringLiteral("2025-03-04_09-15-00_record.spk"));
    QCOMPARE(AudioFinalizer::systemTrackPath(QStringLiteral("/any/Records/2025-03-04_09-15-00_record.flac")),
             sidecars + QStringLiteral("2025-03-04_09-15-00_record.sys.flac"));
    // Only the last ending is replaced, so a name with several dots keeps the others.
    QCOMPARE(AudioFinalizer::loudnessSidecarPath(QStringLiteral("talk.v2.mp3")), sidecars + QStringLiteral("talk.v2.spk"));
    // The ending is compared with its case: .SPK is not recognised and the new ending is added
    // after it.
    QCOMPARE(AudioFinalizer::systemTrackPathForSidecar(QStringLiteral("/s/a.SPK")), QStringLiteral("/s/a.SPK.sys.flac"));
    QCOMPARE(AudioFinalizer::systemTrackPathForSidecar(QStringLiteral("/s/a")), QStringLiteral("/s/a.sys.flac"));
    QVERIFY(!AudioFinalizer::hasLoudnessSidecar(QString()));
    // No such side file exists yet; the same question is asked again below, once it has been
    // created.
    QVERIFY(!AudioFinalizer::hasLoudnessSidecar(QStringLiteral("/any/never.flac")));
    QVERIFY(QDir().mkpath(sidecars));
    QFile spk(sidecars + QStringLiteral("never.spk"));
    QVERIFY(spk.open(QIODevice::WriteOnly));
    spk.close();
    // The answer depends on the file being there and not on its content, since this one is empty.
    QVERIFY(AudioFinalizer::hasLoudnessSidecar(QStringLiteral("/any/never.flac")));
}

void TestAudioFinalizer::outputsMatchTheEarlierFinalizer_data()
{
    // Expected values taken from the single-threaded finalizer that wrote the echo working file
    // and resampled the system track with libsamplerate. The recording and the loudness side file
    // must stay bit for bit the same; the system track, resampled by another library, must keep
    // its frame count, loudness and spectrum.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("echoRemoved");
    QTest::addColumn<int>("systemDelayMs");
    QTest::addColumn<QByteArray>("recordingHash");
    QTest::addColumn<QByteArray>("sidecarHash");
    QTest::addColumn<qint64>("trackFrames");
    QTest::addColumn<QList<double>>("trackBandsDb");
    // The track length follows from the input: 480123 frames at 48 kHz divided by 3 give 160041 at
    // 16 kHz.
    QTest::newRow("call, echo kept, system late")
        << QStringLiteral("echo") << true << 200 << QByteArray("fa9c2954a9aefc9756541276e4bbaa0b")
        << QByteArray("ed03bdf7885217a556df091feb81ff01") << qint64(160041)
        << QList<double>{24.99, 16.36, 4.60, 4.67, 4.49, 4.75, 4.68, 4.55, 4.63, 4.58, 4.73, 4.50, 2.93, -2.55, -14.60, -38.31};
    QTest::newRow("call, channels unrelated")
        << QStringLiteral("unrelated") << false << 0 << QByteArray("61e09acff8afe3b7f4c495444d747bfe")
        << QByteArray("24982e863dea476901c435b866215bcc") << qint64(160041)
        << QList<double>{24.99, 16.32, 4.59, 4.68, 4.49, 4.75, 4.68, 4.56, 4.65, 4.58, 4.73, 4.50, 2.93, -2.54, -14.60, -38.32};
    QTest::newRow("call, quiet microphone")
        << QStringLiteral("quiet") << false << 0 << QByteArray("c6b12376f8346d8332f447344a9c5c71")
        << QByteArray("8a83c5cc7a39902b1d2953a21feeabd9") << qint64(160041)
        << QList<double>{24.87, 17.08, 4.65, 4.44, 4.63, 4.61, 4.62, 4.81, 4.54, 4.74, 4.59, 4.41, 2.59, -2.44, -14.60, -38.28};
    // Zero track frames and an empty list stand for no system track; the test then ends before it
    // compares spectra.
    QTest::newRow("one channel") << QStringLiteral("mono") << false << 0 << QByteArray("38841f9c2088342043b59130938c7b32")
                               << QByteArray("9e44e742809d4aaa5770282fba1a3422") << qint64(0) << QList<double>{};
}

void TestAudioFinalizer::outputsMatchTheEarlierFinalizer()
{
    QFETCH(QString, kind);
    QFETCH(bool, echoRemoved);
    QFETCH(int, systemDelayMs);
    QFETCH(QByteArray, recordingHash);
    QFETCH(QByteArray, sidecarHash);
    QFETCH(qint64, trackFrames);
    QFETCH(QList<double>, trackBandsDb);

    // The additional 123 frames leave a partial block after the 500 full ones, so the hashes cover
    // that case too.
    const std::size_t frames = std::size_t(Rate) * 10 + 123;
    const bool quiet = kind == QLatin1String("quiet");
    // Fixed seeds make both voices repeatable. The other side speaks in about 90 % of its
    // stretches, or in 30 % for the quiet case.
    Talker other(7, Rate, quiet ? 0.3 : 0.9), me(11, Rate, 0.5);
    std::vector<float> otherSide(frames), mine(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        otherSide[i] = other.next();
        mine[i] = 0.5f * me.next();
    }
    std::vector<float> mic, sys;
    fixtures::PartHeaderBytes header;
    if (kind == QLatin1String("echo")) {
        // The microphone hears the other side at 0.4 strength together with the local voice, while
        // the system channel gets the same speech 9600 frames late.
        mic = fixtures::echoOf(otherSide, 0, 0.4f);
        for (std::size_t i = 0; i < frames; ++i)
            mic[i] += mine[i];
        const std::size_t late = Rate / 5;
        sys.assign(frames, 0.0f);
        for (std::size_t i = late; i < frames; ++i)
            sys[i] = otherSide[i - late];
    } else if (quiet) { // the microphone far below the other side: raised along a gain curve
        mic.resize(frames);
        // Together with the 0.5 applied above, the local voice ends up at a tenth of the
        // generator's level.
        for (std::size_t i = 0; i < frames; ++i)
            mic[i] = 0.2f * mine[i];
        sys = otherSide;
    } else if (kind == QLatin1String("unrelated")) {
        mic = mine;
        sys = otherSide;
        // Unequal gains make the recording hash depend on each gain reaching its own channel.
        header.micGain = 1.5f;
        header.systemGain = 0.5f;
    } else {
        mic = otherSide;
        header.channels = 1;
        header.layout = 1;
        header.systemGain = 0.8f;
    }
    const QString name = QStringLiteral("same_") + kind + QStringLiteral("_record");
    const QString part = makePart(name + QStringLiteral(".part"), mic, sys, header);
    const QString out = recordPath(name + QStringLiteral(".flac"));
    // The hashes hold only if the input is built exactly as above, including the order in which
    // the two voices are drawn.
    const Run run = finalize(part, out, AudioFinalizer::loudnessSidecarPath(out));
    QVERIFY2(run.ok, qPrintable(run.error));
    QCOMPARE(run.result.echoRemoved, echoRemoved);
    QCOMPARE(run.result.systemDelayMs, systemDelayMs);

    qint64 recordingFrames = 0;
    const QByteArray gotRecording = pcmHash(out, &recordingFrames);
    const QByteArray gotSidecar = fileHash(run.result.sidecarPath);
    const fixtures::Sound track = fixtures::readSound(AudioFinalizer::systemTrackPath(out));
    // A missing track gives no bands, so the one-channel case gets through without a spectrum.
    const std::vector<double> bands = track.ok ? bandLevelsDb(track.samples) : std::vector<double>{};
    QString bandText;
    for (double b : bands)
        bandText += QString::number(b, 'f', 2) + QLatin1Char(',');
    // Printed before the comparisons, so that the measured values are in the log even when the
    // first of them fails.
    qInfo("recording %s, sidecar %s, track frames %lld, bands %s", gotRecording.constData(), gotSidecar.constData(),
          track.ok ? qlonglong(track.frames) : 0LL, qPrintable(bandText));

    QCOMPARE(recordingFrames, qint64(frames));
    // Hashes the decoded samples and not the file, so a FLAC encoder that packs the same samples
    // differently still passes.
    QCOMPARE(gotRecording, recordingHash);
    // The side file is hashed as it lies on disk, so its header and the order of its levels are
    // covered as well.
    QCOMPARE(gotSidecar, sidecarHash);
    QCOMPARE(track.ok ? track.frames : qint64(0), trackFrames);
    if (trackFrames == 0)
        return;
    QCOMPARE(int(bands.size()), int(trackBandsDb.size()));
    for (std::size_t b = 0; b < bands.size(); ++b) {
        // Below 6 kHz the level stays; above it the pass band may reach further than before (the
        // earlier filter rolled off from 6 kHz) but never less far. What folds back from above
        // 8 kHz is the resampler's own test.
        const double expected = trackBandsDb[qsizetype(b)];
        const QByteArray what = QStringLiteral("band %1: %2 dB, expected %3 dB").arg(b).arg(bands[b]).arg(expected).toUtf8();
        // Band 12 begins at 12 * 500 = 6000 Hz. Below it a deviation of 0.3 dB is allowed either
        // way, from there on only the lower limit applies.
        if (b < 12)
            QVERIFY2(std::abs(bands[b] - expected) <= 0.3, what.constData());
        else
            QVERIFY2(bands[b] >= expected - 0.3, what.constData());
    }
}

QTEST_GUILESS_MAIN(TestAudioFinalizer)
#include "tst_audiofinalizer.moc"
