// The test environment's private PulseAudio server seen from a test: tones played into its null
// sinks ("mic_feed" feeds the virtual microphone, "speakers" is the default output), pactl calls,
// and the measure of how much of a recording is one frequency.
#pragma once

#include "AudioFixtures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <pulse/simple.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace fixtures {

// What the sound server and its clients may take to connect on a loaded machine, many times over;
// waits for them end as soon as they are there.
inline constexpr int kSoundServerWaitMs = 60000;

inline bool inSoundTestEnvironment()
{
    return qEnvironmentVariableIsSet("MORVID_TEST_ENV") && qEnvironmentVariableIsSet("PULSE_SERVER");
}

// A WAV file of a sine tone, 44100 Hz mono (the recorder must resample it).
inline QString writeTone(const QString &folder, double hz, double seconds, float amplitude = 0.4f)
{
    const QString path = QDir(folder).filePath(QStringLiteral("tone_%1_%2.wav").arg(hz).arg(seconds));
    if (!QFile::exists(path))
        writeSound(path, 44100, 1, sine(hz, 44100, std::int64_t(seconds * 44100), amplitude));
    return path;
}

// paplay of one file into one sink; killed when destroyed. Its 100 ms of buffer keep a busy machine
// from starving it (SteadySoundServer keeps the sink itself rendering in 20 ms blocks).
class TonePlayer
{
public:
    TonePlayer(const QString &file, const QString &sink, const QString &clientName = QString())
    {
        QStringList args{QStringLiteral("--device=") + sink, QStringLiteral("--latency-msec=100")};
        if (!clientName.isEmpty())
            args << QStringLiteral("--client-name=") + clientName;
        args << file;
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral("paplay"), args);
        m_process.waitForStarted(kSoundServerWaitMs);
        // A busy machine can take a while to connect it: return once its stream plays.
        const QString tag = QStringLiteral("application.process.id = \"%1\"").arg(m_process.processId());
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kSoundServerWaitMs && m_process.state() == QProcess::Running) {
            QByteArray out;
            run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")}, &out);
            if (QString::fromUtf8(out).contains(tag))
                break;
            QThread::msleep(20);
        }
    }
    ~TonePlayer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    qint64 pid() const { return m_process.processId(); }
    // True once it has ended, also when the event loop already took its end (waitForFinished
    // alone then says false for good).
    bool waitForEnd(int ms) { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(ms); }

private:
    QProcess m_process;
};

// Lets the event loop run for `ms` (signals from other threads arrive meanwhile).
inline void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

// Keeps the test server's virtual devices running as real ones do, for as long as the object
// lives: silence is played from this process into each named sink and each named source is read,
// all at a 20 ms latency. A null sink otherwise renders in blocks as long as its players allow (up
// to two seconds while none plays), so its monitor delivers in bursts; and a remap source (the
// virtual microphone) starts its first capture only after about a second. Streams of this process
// are never taken for the application being recorded.
class SteadySoundServer
{
public:
    explicit SteadySoundServer(const QStringList &sinks, const QStringList &sources = {})
    {
        for (const QString &sink : sinks)
            m_threads.emplace_back([this, name = sink.toUtf8()] { run(name, PA_STREAM_PLAYBACK); });
        for (const QString &source : sources)
            m_threads.emplace_back([this, name = source.toUtf8()] { run(name, PA_STREAM_RECORD); });
        // Past the sources' first start: every stream has moved its first block (or failed).
        QElapsedTimer clock;
        clock.start();
        while (m_flowing.load() < int(m_threads.size()) && clock.elapsed() < kSoundServerWaitMs)
            spin(10);
    }
    ~SteadySoundServer()
    {
        m_stop.store(true);
        for (std::thread &t : m_threads)
            t.join();
    }

private:
    void run(const QByteArray &device, pa_stream_direction_t direction)
    {
        pa_sample_spec sampleSpec{PA_SAMPLE_S16LE, 44100, 2};
        const uint32_t twentyMs = uint32_t(pa_usec_to_bytes(20000, &sampleSpec));
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = direction == PA_STREAM_PLAYBACK ? twentyMs : uint32_t(-1);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = direction == PA_STREAM_RECORD ? twentyMs : uint32_t(-1);
        pa_simple *stream = pa_simple_new(nullptr, "morvid-tests", direction, device.constData(), "steady", &sampleSpec,
                                          nullptr, &attr, nullptr);
        if (!stream) {
            m_flowing.fetch_add(1);
            return;
        }
        std::vector<char> block(441 * 4, 0); // 10 ms
        bool first = true;
        while (!m_stop.load()) {
            const int rc = direction == PA_STREAM_PLAYBACK ? pa_simple_write(stream, block.data(), block.size(), nullptr)
                                                            : pa_simple_read(stream, block.data(), block.size(), nullptr);
            if (first) {
                m_flowing.fetch_add(1);
                first = false;
            }
            if (rc != 0)
                break;
        }
        if (first)
            m_flowing.fetch_add(1);
        pa_simple_free(stream);
    }

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_flowing{0}; // streams past their first block
    std::vector<std::thread> m_threads;
};

inline QString pactl(const QStringList &args)
{
    QByteArray out;
    run(QStringLiteral("pactl"), args, &out);
    return QString::fromUtf8(out).trimmed();
}


// The share (0 … 1) of a stretch's power that lies at `hz` (Goertzel); 0 for silence.
inline double toneShare(const float *samples, std::size_t count, int rate, double hz)
{
    if (count == 0)
        return 0.0;
    const double w = 2.0 * M_PI * hz / rate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0, energy = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double s0 = samples[i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
        energy += double(samples[i]) * samples[i];
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    const double meanSquare = energy / double(count);
    if (meanSquare < 1e-12)
        return 0.0;
    return std::min(1.0, 2.0 * power / (double(count) * double(count)) / meanSquare);
}

// The mean share of `hz` over the windows of `windowSeconds` that hold sound. Short windows keep a
// splice (a pause, a gap the writer filled) from cancelling the tone's phase across it.
inline double meanToneShare(const float *samples, std::size_t count, int rate, double hz, double windowSeconds = 0.1)
{
    const std::size_t window = std::size_t(rate * windowSeconds);
    double sum = 0.0;
    int windows = 0;
    for (std::size_t at = 0; at + window <= count; at += window) {
        if (rms(samples + at, window) < 1e-4)
            continue;
        sum += toneShare(samples + at, window, rate, hz);
        ++windows;
    }
    return windows ? sum / windows : 0.0;
}

inline double meanToneShare(const std::vector<float> &samples, int rate, double hz)
{
    return meanToneShare(samples.data(), samples.size(), rate, hz);
}

// The largest share of `hz` over windows of `windowSeconds`.
inline double peakToneShare(const std::vector<float> &samples, int rate, double hz, double windowSeconds = 0.1)
{
    const std::size_t window = std::size_t(rate * windowSeconds);
    double best = 0.0;
    for (std::size_t at = 0; at + window <= samples.size(); at += window)
        best = std::max(best, toneShare(samples.data() + at, window, rate, hz));
    return best;
}

// What a sink plays, heard at its monitor for as long as the object lives: how much of it held
// sound, and which of the given tones it held (20 ms blocks). Read from any thread.
class OutputListener
{
public:
    explicit OutputListener(std::vector<double> tones, const QString &sink = QStringLiteral("speakers"))
        : m_tones(std::move(tones))
        , m_heard(m_tones.size())
        , m_thread([this, monitor = (sink + QStringLiteral(".monitor")).toUtf8()] { run(monitor); })
    {
    }
    ~OutputListener()
    {
        m_stop.store(true);
        m_thread.join();
    }
    bool listening() const { return m_listening.load(); }
    double heardSeconds() const { return m_soundBlocks.load() * BlockSeconds; }
    // Seconds in which tone `index` (of the constructor's list) was what sounded.
    double heardSeconds(std::size_t index) const { return m_heard.at(index).load() * BlockSeconds; }
    // The first of the tones heard (a block that starts or ends a tone may be none of them): its
    // frequency, 0 before any.
    double firstTone() const { return m_first.load(); }
    // When the first block that held one of the tones was heard (ms since the epoch), 0 before.
    qint64 firstToneAt() const { return m_firstAt.load(); }

private:
    static constexpr int Rate = 16000;
    static constexpr double BlockSeconds = 0.02;

    void run(const QByteArray &monitor)
    {
        const pa_sample_spec sampleSpec{PA_SAMPLE_FLOAT32LE, Rate, 1};
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(-1);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(pa_usec_to_bytes(20000, &sampleSpec));
        pa_simple *stream = pa_simple_new(nullptr, "morvid-tests", PA_STREAM_RECORD, monitor.constData(), "listener",
                                          &sampleSpec, nullptr, &attr, nullptr);
        if (!stream)
            return;
        m_listening.store(true);
        std::vector<float> block(std::size_t(Rate * BlockSeconds));
        while (!m_stop.load()) {
            if (pa_simple_read(stream, block.data(), block.size() * sizeof(float), nullptr) != 0)
                break;
            if (rms(block) < 0.01)
                continue;
            m_soundBlocks.fetch_add(1);
            for (std::size_t i = 0; i < m_tones.size(); ++i) {
                if (toneShare(block.data(), block.size(), Rate, m_tones[i]) > 0.5) {
                    m_heard[i].fetch_add(1);
                    double none = 0.0;
                    if (m_first.compare_exchange_strong(none, m_tones[i]))
                        m_firstAt.store(QDateTime::currentMSecsSinceEpoch());
                }
            }
        }
        pa_simple_free(stream);
    }

    const std::vector<double> m_tones;
    std::vector<std::atomic<int>> m_heard;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_listening{false};
    std::atomic<int> m_soundBlocks{0};
    std::atomic<double> m_first{0.0};
    std::atomic<qint64> m_firstAt{0};
    std::thread m_thread;
};

} // namespace fixtures
