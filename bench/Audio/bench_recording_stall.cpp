// Frames lost while the disk stalls: the real capture path (virtual microphone and the default
// output's loopback, conversion, resampling to 48000 Hz) feeds a RecordingWriter whose part file is
// a FIFO; the reader stops reading for S seconds, so every write blocks as on a stalled disk, and
// the writer's rings must hold what arrives meanwhile (1,048,576 frames, about 21.8 s).
// Run inside the test environment:
//   scripts/test-env.sh build/bench/Audio/bench_recording_stall [stall seconds ...]   (default: 5 25)
#include "CapturePipeline.h"
#include "RecordingWriter.h"
#include "platform/AudioCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr double kLeadSeconds = 3.0;
constexpr double kTailSeconds = 3.0;

bool runOnce(double stallSeconds, const QString &folder)
{
    QString error;
    auto backend = platform::connectAudioBackend(5000, &error);
    if (!backend) {
        std::fprintf(stderr, "no sound server: %s\n", qPrintable(error));
        return false;
    }
    auto mic = backend->openInput(backend->defaultInputId(), &error);
    auto system = mic ? backend->openLoopback(backend->defaultOutputId(), &error) : nullptr;
    if (!mic || !system) {
        std::fprintf(stderr, "cannot open the devices: %s\n", qPrintable(error));
        return false;
    }

    const QString fifo = folder + QStringLiteral("/stall_%1.part").arg(stallSeconds);
    QFile::remove(fifo);
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        return false;
    // Open the reading end first (non-blocking, so this returns), then make reads block.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);

    std::atomic<bool> stalled{false};
    std::atomic<bool> done{false};
    std::thread drain([&] {
        char buffer[65536];
        while (!done.load()) {
            if (stalled.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            if (::read(reader, buffer, sizeof buffer) <= 0)
                break; // the writer closed its end
        }
    });

    RecordingWriter writer;
    RecordingWriter::Config config;
    config.path = fifo;
    if (!writer.start(config, &error)) {
        std::fprintf(stderr, "writer: %s\n", qPrintable(error));
        done = true;
        ::close(reader);
        drain.join();
        return false;
    }
    std::atomic<float> micPeak{0.0f}, systemPeak{0.0f};
    CapturePipeline pipeline(mic.get(), system.get(), &writer, &micPeak, &systemPeak);
    pipeline.start();

    QElapsedTimer clock;
    clock.start();
    const double total = kLeadSeconds + stallSeconds + kTailSeconds;
    while (clock.elapsed() < qint64(total * 1000)) {
        const double t = double(clock.elapsed()) / 1000.0;
        stalled.store(t >= kLeadSeconds && t < kLeadSeconds + stallSeconds);
        pipeline.readMicrophone();
        pipeline.readSystem(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pipeline.stop();
    stalled.store(false);
    writer.stop();
    done.store(true);
    drain.join();
    ::close(reader);
    QFile::remove(fifo);

    std::printf("stall %4.1f s: %lld frames written (%.1f s), dropped mic %lld, system %lld\n", stallSeconds,
                static_cast<long long>(writer.framesWritten()), double(writer.framesWritten()) / 48000.0,
                static_cast<long long>(writer.droppedFrames(0)), static_cast<long long>(writer.droppedFrames(1)));
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QList<double> stalls;
    for (int i = 1; i < argc; ++i)
        stalls << std::atof(argv[i]);
    if (stalls.isEmpty())
        stalls = {5.0, 25.0};
    QTemporaryDir dir;
    for (double s : stalls) {
        if (!runOnce(s, dir.path()))
            return 1;
    }
    return 0;
}
