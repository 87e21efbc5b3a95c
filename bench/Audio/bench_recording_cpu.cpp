// CPU cost of recording: the audio manager records the virtual microphone and the default output
// for N seconds (default 600) while tones play into both, and the process's CPU time over the
// recording is reported as a share of one core (capture, writer and sound-server client threads;
// nothing else runs). Run inside the test environment:
//   scripts/test-env.sh build/bench/Audio/bench_recording_cpu [seconds]
#include "AudioManager.h"
#include "LibraryPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sndfile.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// User plus system time of all threads of this process; the paplay children are not included.
// Seconds and microseconds are summed separately: 1 s 900,000 µs user and 0 s 200,000 µs system
// give 1 + 1.1 = 2.1.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString writeTone(const QString &path, double hz, int seconds)
{
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    // The cast comes first so that the product is computed in size_t, not int. Sixty seconds make
    // 2,646,000 samples.
    std::vector<float> samples(std::size_t(44100) * seconds);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * float(std::sin(2.0 * M_PI * hz * double(i) / 44100.0));
    sf_writef_float(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
    return path;
}

// paplay of one file, started again whenever it ends.
class LoopingPlayer
{
public:
    LoopingPlayer(const QString &file, const QString &sink)
    {
        // Connected before the first start, so that no end of playback is missed. Restarting
        // depends on the event loop, which runs only inside app.exec().
        QObject::connect(&m_process, &QProcess::finished, [this] { start(); });
        m_args = {QStringLiteral("--device=") + sink, file};
        start();
    }
    ~LoopingPlayer()
    {
        // Must come before kill(): the killed process also emits finished, and the handler would
        // start a new player during destruction.
        QObject::disconnect(&m_process, nullptr, nullptr, nullptr);
        m_process.kill();
        m_process.waitForFinished(3000);
    }

private:
    void start() { m_process.start(QStringLiteral("paplay"), m_args); }
    QProcess m_process;
    QStringList m_args;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Shorter requests are raised to 5 seconds; text that is not a number reads as 0 and so also
    // gives 5.
    const int seconds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 600;
    QTemporaryDir dir;
    LibraryPaths::setLibraryRoot(dir.path());

    // Both players are declared after dir and therefore destroyed before it, so the WAV files
    // outlive their readers.
    LoopingPlayer mic(writeTone(dir.filePath(QStringLiteral("mic.wav")), 440, 60), QStringLiteral("mic_feed"));
    LoopingPlayer system(writeTone(dir.filePath(QStringLiteral("sys.wav")), 1000, 60), QStringLiteral("speakers"));

    AudioManager manager;
    manager.setStorageDirectory(dir.filePath(QStringLiteral("Records")));
    int savedSeconds = -1;
    QObject::connect(&manager, &AudioManager::recordingFinished, &app, [&](const QString &, int s) {
        savedSeconds = s;
        app.quit();
    });
    QObject::connect(&manager, &AudioManager::recordingStartFailed, &app, [&](const QString &message) {
        std::fprintf(stderr, "start failed: %s\n", qPrintable(message));
        app.exit(1);
    });

    double cpuAtStart = 0.0;
    double cpuAtStop = 0.0;
    QElapsedTimer wall;
    QElapsedTimer finalizeClock;
    // The timers are nested, so each delay counts from the step before it: monitoring starts at 1
    // s, measuring at about 3 s.
    QTimer::singleShot(1000, &app, [&] { // players running
        manager.startMonitoring();
        manager.setIsActive(true);
        QTimer::singleShot(2000, &app, [&] { // past the devices' start-up
            cpuAtStart = cpuSeconds();
            wall.start();
            QTimer::singleShot(seconds * 1000, &app, [&] {
                // Both readings are taken before recording is switched off, so finalizing does not
                // count. For example, 3 s of CPU over 600 s prints 0.50 %.
                cpuAtStop = cpuSeconds();
                const double elapsed = double(wall.elapsed()) / 1000.0;
                std::printf("recorded %.1f s: CPU %.2f s = %.2f %% of one core\n", elapsed, cpuAtStop - cpuAtStart,
                            100.0 * (cpuAtStop - cpuAtStart) / elapsed);
                // Shows the result at once, even when output goes to a pipe and finalizing takes
                // long.
                std::fflush(stdout);
                finalizeClock.start();
                manager.setIsActive(false);
            });
        });
    });
    // Returns 0 once recordingFinished calls quit(), or 1 after a failed start, in which case
    // finalizeClock never ran and its line is skipped.
    const int rc = app.exec();
    if (rc == 0)
        std::printf("finalized %d s of audio in %.1f s\n", savedSeconds, double(finalizeClock.elapsed()) / 1000.0);
    return rc;
}
