// Finalize speed and memory: a two-channel call recording of N minutes (default 60) in which the
// microphone hears the loudspeaker, so the echo estimate succeeds and echo removal runs.
// With "headset" as the third argument the microphone does not hear the loudspeaker: no echo is
// found and echo removal does not run.
// Usage: bench_audio_finalize [minutes] [folder] [echo|headset]
// Prints seconds per recorded hour and the peak resident memory of the process.
#include "AudioFinalizer.h"
#include "LibraryPaths.h"
#include "Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int Rate = 48000;

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Speech-like bursts: syllables of noise under a smooth envelope, phrases and pauses, so that the
// 20 ms envelopes of the two sides move and correlate like a conversation.
class Talker
{
public:
    explicit Talker(unsigned seed)
        : m_gen(seed)
    {
    }
    float next()
    {
        if (m_left == 0) {
            m_speaking = !m_speaking;
            std::uniform_int_distribution<int> len(m_speaking ? Rate / 8 : Rate / 20, m_speaking ? Rate / 3 : Rate / 2);
            m_length = m_left = len(m_gen);
            std::uniform_real_distribution<float> level(0.05f, 0.4f);
            m_level = m_speaking ? level(m_gen) : 0.0f;
        }
        const float phase = float(m_length - m_left) / float(m_length);
        --m_left;
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        return m_level * std::sin(float(M_PI) * phase) * noise(m_gen);
    }

private:
    std::mt19937 m_gen;
    bool m_speaking = false;
    int m_left = 0;
    int m_length = 1;
    float m_level = 0.0f;
};

qint16 pcm(float x)
{
    return qint16(std::lrintf(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
}

bool writePart(const QString &path, qint64 frames, bool headset)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray header(64, '\0');
    std::memcpy(header.data(), "MRVDPART", 8);
    qToLittleEndian<quint32>(1, header.data() + 8);
    qToLittleEndian<qint32>(Rate, header.data() + 12);
    qToLittleEndian<qint32>(2, header.data() + 16);
    qToLittleEndian<qint32>(2, header.data() + 20);
    const float one = 1.0f;
    std::memcpy(header.data() + 32, &one, 4);
    std::memcpy(header.data() + 36, &one, 4);
    file.write(header);

    Talker other(1), me(2);
    const int echoDelay = Rate * 30 / 1000;
    std::vector<float> history(std::size_t(echoDelay) + 1, 0.0f); // the loudspeaker's recent past
    std::size_t at = 0;
    std::vector<qint16> chunk;
    chunk.reserve(2 * 65536);
    for (qint64 i = 0; i < frames; ++i) {
        const float system = other.next();
        history[at] = system;
        const float echo = headset ? 0.0f : history[(at + 1) % history.size()] * 0.4f;
        at = (at + 1) % history.size();
        const float mic = echo + 0.5f * me.next();
        chunk.push_back(pcm(mic));
        chunk.push_back(pcm(system));
        if (chunk.size() == chunk.capacity() || i + 1 == frames) {
            const qint64 bytes = qint64(chunk.size()) * 2;
            if (file.write(reinterpret_cast<const char *>(chunk.data()), bytes) != bytes)
                return false;
            chunk.clear();
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double minutes = argc > 1 ? std::atof(argv[1]) : 60.0;
    QTemporaryDir scratch(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench-XXXXXX") : QString());
    Logger::setFileOverride(scratch.filePath(QStringLiteral("bench.log")));
    LibraryPaths::setLibraryRoot(scratch.path());
    const qint64 frames = qint64(minutes * 60.0 * Rate);
    const QString part = scratch.filePath(QStringLiteral("bench_record.part"));

    QElapsedTimer timer;
    timer.start();
    // With a folder the generated recording is kept there and copied for later runs.
    const bool headset = argc > 3 && QByteArray(argv[3]) == "headset";
    const QString kept = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                        + QStringLiteral("/bench_%1_%2min.part").arg(headset ? QStringLiteral("headset") : QStringLiteral("call")).arg(minutes)
                                  : QString();
    if (!kept.isEmpty() && QFile::exists(kept)) {
        if (!QFile::copy(kept, part)) {
            std::fprintf(stderr, "could not copy %s\n", qPrintable(kept));
            return 1;
        }
    } else if (!writePart(part, frames, headset) || (!kept.isEmpty() && !QFile::copy(part, kept))) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(part));
        return 1;
    }
    std::printf("generated %.1f min of two-channel audio (%.0f MB) in %.1f s\n", minutes,
                double(QFileInfo(part).size()) / 1e6, double(timer.elapsed()) / 1000.0);
    const long rssBefore = peakRssKb();

    AudioFinalizer::Result result;
    QString error;
    timer.restart();
    const QString out = scratch.filePath(QStringLiteral("Records/bench_record.flac"));
    // Where the time goes: the progress steps mark the end of the envelope pass (10 %), of echo
    // removal (40 %, when it ran) and of the statistics (70 %, or 55 % without echo removal); the
    // rest is the write pass.
    double envelopesDone = -1, echoDone = -1, statisticsDone = -1;
    bool echoRan = false;
    const auto progress = [&](int percent) {
        const double now = double(timer.nsecsElapsed()) / 1e9;
        echoRan = echoRan || QFile::exists(part + QStringLiteral(".aec"));
        if (envelopesDone < 0 && percent >= 10)
            envelopesDone = now;
        if (echoRan && echoDone < 0 && percent >= 40)
            echoDone = now;
        if (statisticsDone < 0 && percent >= (echoRan ? 70 : 55))
            statisticsDone = now;
        return true;
    };
    if (!AudioFinalizer::finalize(part, out, AudioFinalizer::loudnessSidecarPath(out), &result, &error, progress)) {
        std::fprintf(stderr, "finalize failed: %s\n", qPrintable(error));
        return 1;
    }
    const double seconds = double(timer.elapsed()) / 1000.0;
    if (echoDone < 0)
        echoDone = envelopesDone;
    std::printf("phases: envelopes %.2f s, echo removal %.2f s, statistics %.2f s, write %.2f s\n", envelopesDone,
                echoDone - envelopesDone, statisticsDone - echoDone, seconds - statisticsDone);
    std::printf("finalize: %.2f s for %.1f min -> %.1f s per recorded hour (echo removal %s, mic %+.1f dB)\n",
                seconds, minutes, seconds * 60.0 / minutes, result.echoRemoved ? "kept" : "not kept",
                result.micGainDb);
    std::printf("peak RSS: %.1f MB (%.1f MB before finalizing)\n", double(peakRssKb()) / 1024.0,
                double(rssBefore) / 1024.0);
    std::printf("output %.0f MB FLAC, system track %.0f MB\n", double(QFileInfo(out).size()) / 1e6,
                double(QFileInfo(AudioFinalizer::systemTrackPath(out)).size()) / 1e6);
    return 0;
}
