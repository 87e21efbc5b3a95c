// libFuzzer target: the part file header reader and the loudness side file reader, from memory and
// from a file, checked against each other and against the invariants their callers rely on.
#include "AudioFinalizer.h"
#include "Logger.h"
#include "LoudnessSidecar.h"
#include "PartFile.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <unistd.h>
#include <cstring>

namespace {

// Unlike assert, this still fires in builds with NDEBUG. The abort is what makes libFuzzer report
// the input as a crash and save it.
void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// The process id keeps fuzzers running side by side from overwriting each other's file. The path
// is built once and then reused for each input.
QString scratchPath()
{
    static const QString path = QStringLiteral("/dev/shm/morvid-fuzz-%1.bin").arg(::getpid());
    return path;
}

// Truncate matters because the same file is reused: without it, a short input would keep the tail
// of a longer one before it. The file is closed on return, so the readers find all its bytes. On
// false the caller skips the file comparison and does not abort.
bool writeScratch(const uint8_t *data, size_t size)
{
    QFile file(scratchPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Logger::setFileOverride(QStringLiteral("/dev/null")); // rejected headers are logged
    scratchPath(); // made before the exit handler, so destroyed after it
    std::atexit([] { QFile::remove(scratchPath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);

    PartFileHeader header;
    QString why;
    const bool headerOk = PartFileHeader::decode(bytes, size, &header, &why);
    if (headerOk) {
        check(header.channels == 1 || header.channels == 2, "channels");
        check(RecordingLayout::channelCount(header.layout) == header.channels, "layout matches channels");
        check(header.sampleRate >= PartFileHeader::MinSampleRate && header.sampleRate <= PartFileHeader::MaxSampleRate,
              "rate range");
        // Integer division: 50 Hz gives 1000 / 1000 = 1 frame, while 49 Hz gives 980 / 1000 = 0
        // and would fail.
        check(header.sampleRate * 20 / 1000 >= 1, "a 20 ms block holds frames");
        check(std::memcmp(header.encode().constData(), bytes, PartFileHeader::Size) == 0, "encode round trip");
        // A frame is 2 bytes per channel, so 7 bytes after a stereo header may count as 1 frame at
        // most, not 2.
        const qint64 frames = partFrameCount(qint64(size), header.channels);
        check(frames >= 0 && PartFileHeader::Size + frames * header.channels * 2 <= qint64(size), "frame count");
    } else {
        check(!why.isEmpty(), "a rejection says why");
    }

    LoudnessSidecar sidecar;
    const bool sidecarOk = parseLoudnessSidecar(bytes, size, sidecar, QStringLiteral("fuzz"), nullptr);
    if (sidecarOk) {
        check(sidecar.channels == 1 || sidecar.channels == 2, "sidecar channels");
        check(sidecar.blockMs >= 1, "sidecar block length");
        check(sidecar.levels.size() % std::size_t(sidecar.channels) == 0, "whole blocks only");
        // A level takes 4 bytes: 10 bytes after the header allow at most 2 levels.
        check(sidecar.levels.size() <= (size - LoudnessSidecar::HeaderSize) / 4, "no more levels than bytes");
    }

    // The same bytes through the file readers must give the same answers.
    if (writeScratch(data, size)) {
        PartFileHeader fromFile;
        // The count from memory is never negative, so a reader that succeeds without setting this
        // fails the comparison below.
        qint64 frames = -1;
        const bool fileHeaderOk = AudioFinalizer::readPartHeader(scratchPath(), &fromFile, &frames, nullptr);
        check(fileHeaderOk == headerOk, "part header: file and memory agree");
        if (fileHeaderOk)
            check(frames == partFrameCount(qint64(size), fromFile.channels), "part frames: file and memory agree");
        LoudnessSidecar fileSidecar;
        const bool fileSidecarOk = readLoudnessSidecar(scratchPath(), fileSidecar, nullptr);
        check(fileSidecarOk == sidecarOk, "sidecar: file and memory agree");
        // Sizes are compared first, as std::equal gets no end for the second range. Levels are
        // compared by their bits because a NaN is unequal to itself under ==, which would report a
        // mismatch for identical data.
        if (fileSidecarOk)
            check(fileSidecar.levels.size() == sidecar.levels.size()
                      && std::equal(fileSidecar.levels.begin(), fileSidecar.levels.end(), sidecar.levels.begin(),
                                    [](float a, float b) { return std::memcmp(&a, &b, 4) == 0; }),
                  "sidecar levels: file and memory agree");
    }
    // Zero lets libFuzzer keep the input in its corpus, even when both formats rejected it.
    return 0;
}
