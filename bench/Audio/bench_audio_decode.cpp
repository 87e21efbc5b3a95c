// Decoding and resampling speed against ffmpeg and sox on the same file: one hour (default) of
// 48 kHz mono 16-bit audio decoded to 16 kHz mono float, and the resampler alone on samples in
// memory. The source is a FLAC file (the recorder's own format) unless the third argument is "wav".
// Usage: bench_audio_decode [minutes] [folder] [flac|wav]
//        bench_audio_decode --decode FILE   (one decode of FILE to 16 kHz and nothing else, for
//                                            `perf stat` or callgrind beside ffmpeg's command line)
#include "AudioDecoder.h"
#include "Resampler.h"
#include "Logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sndfile.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int Rate = 48000;

// On Linux ru_maxrss is in kilobytes, hence the division by 1024 where it is printed. It is a
// high-water mark that never falls, so a reading covers everything this process did before it, and
// RUSAGE_SELF leaves out the sox and ffmpeg children.
long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Seconds `program` needs for `arguments`, or -1.
double timeProgram(const QString &program, const QStringList &arguments)
{
    // The clock starts before the child exists, so process creation and program loading count
    // towards its time. The decodes done inside this process carry no such cost, which matters
    // most for very short sources.
    QElapsedTimer timer;
    timer.start();
    QProcess child;
    child.start(program, arguments);
    // The -1 removes QProcess's default limit of 30 seconds, which a long source could exceed. A
    // program that cannot be started and one that exits with a nonzero code both end up here.
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), child.readAllStandardError().constData());
        return -1;
    }
    return double(timer.elapsed()) / 1000.0;
}

double timeSox(const QStringList &arguments)
{
    return timeProgram(QStringLiteral("sox"), arguments);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Handled before the scratch folder and the generated source, so a profile of this mode holds
    // the decode and little else.
    if (argc > 2 && QByteArray(argv[1]) == "--decode") {
        std::vector<float> samples;
        QString error;
        QElapsedTimer timer;
        timer.start();
        if (!decodeAudioFile(QString::fromLocal8Bit(argv[2]), 16000, &samples, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("decoded %zu samples in %.2f s; peak RSS %.0f MB\n", samples.size(), double(timer.elapsed()) / 1000.0,
                    double(peakRssKb()) / 1024.0);
        return 0;
    }
    const double minutes = argc > 1 ? std::atof(argv[1]) : 60.0;
    // QTemporaryDir replaces the XXXXXX with random characters and deletes the folder with its
    // contents when main returns. Giving a folder decides which disk the source lies on; an empty
    // template means the system's temporary location.
    QTemporaryDir scratch(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench-XXXXXX") : QString());
    Logger::setFileOverride(scratch.filePath(QStringLiteral("bench.log")));
    // One hour is 60 * 60 * 48000 = 172,800,000 frames. audioSeconds is computed back from the
    // whole frame count, so the real-time factors match what was really written.
    const sf_count_t frames = sf_count_t(minutes * 60.0 * Rate);
    const double audioSeconds = double(frames) / Rate;

    // Only the exact word "wav" selects WAV; anything else, or no third argument, gives FLAC.
    const bool flac = !(argc > 3 && QByteArray(argv[3]) == "wav");
    // The source: tones and noise, written in chunks.
    const QString wav = scratch.filePath(flac ? QStringLiteral("hour.flac") : QStringLiteral("hour.wav"));
    {
        SF_INFO info{};
        info.samplerate = Rate;
        info.channels = 1;
        info.format = flac ? SF_FORMAT_FLAC | SF_FORMAT_PCM_16 : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE *file = sf_open(QFile::encodeName(wav).constData(), SFM_WRITE, &info);
        // The fixed seed gives the same noise on each run, so timings of different runs refer to
        // the same samples.
        std::mt19937 gen(1);
        // Tone and noise together peak at 0.3 + 0.1 = 0.4, well inside full scale, so nothing
        // clips in the 16-bit file. The noise also keeps FLAC from shrinking a plain tone to an
        // unrealistically small file.
        std::uniform_real_distribution<float> noise(-0.1f, 0.1f);
        std::vector<float> chunk(65536);
        // The last chunk is usually short: for one hour, 2636 full chunks leave 47,104 frames. The
        // sine is computed from at + i, not from i alone, so its phase runs on across chunk
        // borders.
        for (sf_count_t at = 0; at < frames; at += sf_count_t(chunk.size())) {
            const sf_count_t n = std::min<sf_count_t>(sf_count_t(chunk.size()), frames - at);
            for (sf_count_t i = 0; i < n; ++i)
                chunk[std::size_t(i)] = 0.3f * std::sin(2.0 * M_PI * 440.0 * double(at + i) / Rate) + noise(gen);
            sf_writef_float(file, chunk.data(), n);
        }
        // Closing completes the file and its header; it has to happen before sox, ffmpeg or the
        // decoder opens it.
        sf_close(file);
    }
    std::printf("source: %.1f min, 48000 Hz mono 16-bit %s, %.0f MB\n", minutes, flac ? "FLAC" : "WAV",
                double(QFileInfo(wav).size()) / 1e6);

    // Warm the page cache so that both sides read from memory.
    timeSox({wav, QStringLiteral("-n")});

    std::vector<float> decoded;
    QString error;
    QElapsedTimer timer;
    timer.start();
    if (!decodeAudioFile(wav, 16000, &decoded, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    double ours = double(timer.elapsed()) / 1000.0;
    const double soxMedium = timeSox({wav, QStringLiteral("-t"), QStringLiteral("f32"), QStringLiteral("-c"),
                                      QStringLiteral("1"), QStringLiteral("/dev/null"), QStringLiteral("rate"),
                                      QStringLiteral("-m"), QStringLiteral("16000")});
    const double soxDefault = timeSox({wav, QStringLiteral("-t"), QStringLiteral("f32"), QStringLiteral("-c"),
                                       QStringLiteral("1"), QStringLiteral("/dev/null"), QStringLiteral("rate"),
                                       QStringLiteral("16000")});
    // Peak memory is read here, before the whole source is loaded as floats further down, which
    // would raise the mark for good. The output's share uses capacity, the memory really held:
    // 57,600,000 floats for an hour are about 220 MB.
    std::printf("decode to 16 kHz mono: %.2f s (%.0fx real time, %zu samples); peak RSS %.0f MB (output alone %.0f MB)\n",
                ours, audioSeconds / ours, decoded.size(), double(peakRssKb()) / 1024.0,
                double(decoded.capacity() * sizeof(float)) / 1048576.0);
    // ffmpeg's own command line, same file and target format, best of two (page cache warm).
    const QStringList ffmpegArgs = {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"),
                                    QStringLiteral("-i"), wav, QStringLiteral("-ar"), QStringLiteral("16000"),
                                    QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-f"),
                                    QStringLiteral("f32le"), QStringLiteral("-y"), QStringLiteral("/dev/null")};
    double ffmpeg = timeProgram(QStringLiteral("ffmpeg"), ffmpegArgs);
    ffmpeg = std::min(ffmpeg, timeProgram(QStringLiteral("ffmpeg"), ffmpegArgs));
    // Done before the clock restarts, so the second decode is handed an empty vector just as the
    // first was.
    decoded = {};
    timer.restart();
    if (!decodeAudioFile(wav, 16000, &decoded, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The faster of two runs, the same rule as for ffmpeg. A ratio below 1 means this decoder is
    // faster: 2 s against 4 s prints 0.50x.
    ours = std::min(ours, double(timer.elapsed()) / 1000.0);
    std::printf("ffmpeg -ar 16000 -ac 1 -f f32le: %.2f s; ours (best of two) %.2f s = %.2fx ffmpeg\n", ffmpeg, ours,
                ours / ffmpeg);
    std::printf("sox, same file to 16 kHz f32: rate -m %.2f s (ours/sox %.2f), default rate -h %.2f s (ours/sox %.2f)\n",
                soxMedium, ours / soxMedium, soxDefault, ours / soxDefault);

    // The resampler alone, on samples in memory, in the decoder's chunk size.
    std::vector<float> source(static_cast<std::size_t>(frames));
    {
        // libsndfile wants the format field zero when opening for reading and fills the structure
        // from the file's header.
        SF_INFO info{};
        SNDFILE *file = sf_open(QFile::encodeName(wav).constData(), SFM_READ, &info);
        sf_readf_float(file, source.data(), frames);
        sf_close(file);
    }
    const QString raw = scratch.filePath(QStringLiteral("hour.f32"));
    {
        // The block ends the QFile's life, which flushes and closes it before sox reads the file.
        // Raw floats carry no header, so rawIn must state type, rate and channel count itself.
        QFile f(raw);
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char *>(source.data()), qint64(source.size() * sizeof(float)));
    }
    for (int quality : {1, 0}) { // 1: files (libsoxr), 0: live capture (libsamplerate)
        Resampler resampler(Rate, 16000, quality);
        std::size_t produced = 0;
        // Restarted after the resampler is built, so its set-up is not timed. Each quality gets a
        // new object, and no filter state passes from one run to the next.
        timer.restart();
        for (std::size_t at = 0; at < source.size(); at += 65536) {
            const std::size_t n = std::min<std::size_t>(65536, source.size() - at);
            produced += resampler.process(source.data() + at, n, false).size();
        }
        // A last call without input and with the flag set collects the samples still held back by
        // the filter. For an hour the total should be near 172,800,000 / 3 = 57,600,000.
        produced += resampler.process(nullptr, 0, true).size();
        const double seconds = double(timer.elapsed()) / 1000.0;
        std::printf("resampler quality %d (%s): %.2f s, %.1f M input samples/s, %.0fx real time (%zu out)\n", quality,
                    quality == 1 ? "soxr high" : "libsamplerate sinc fastest", seconds, double(source.size()) / seconds / 1e6,
                    audioSeconds / seconds, produced);
    }
    const QStringList rawIn = {QStringLiteral("-t"), QStringLiteral("f32"), QStringLiteral("-r"), QStringLiteral("48000"),
                               QStringLiteral("-c"), QStringLiteral("1"), raw, QStringLiteral("-t"), QStringLiteral("f32"),
                               QStringLiteral("/dev/null"), QStringLiteral("rate")};
    // rawIn ends with the word "rate", so the quality switch and target rate appended here become
    // that effect's arguments. These times include sox's start-up and reading the file, unlike the
    // resampler loop above.
    const double soxRawMedium = timeSox(rawIn + QStringList{QStringLiteral("-m"), QStringLiteral("16000")});
    const double soxRawQuick = timeSox(rawIn + QStringList{QStringLiteral("-q"), QStringLiteral("16000")});
    std::printf("sox rate on raw f32 from the same samples: -m %.2f s (%.1f M samples/s), -q %.2f s (%.1f M samples/s)\n",
                soxRawMedium, double(source.size()) / soxRawMedium / 1e6, soxRawQuick,
                double(source.size()) / soxRawQuick / 1e6);
    return 0;
}
