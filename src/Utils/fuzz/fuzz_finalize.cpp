// libFuzzer target: whole finalizes of damaged part files. The input becomes the part file; the
// finalizer must either succeed with readable outputs or fail with an error and keep the part file.
#include "AudioFinalizer.h"
#include "LibraryPaths.h"
#include "Logger.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <sndfile.h>

#include <cstdint>
#include <cstdlib>

#include <unistd.h>

namespace {

// Ends the process with abort(), which libFuzzer reports as a crash and saves the input for.
// Unlike assert, it still works in builds that define NDEBUG.
void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

QString folder()
{
    // The process id keeps fuzzers that run side by side out of each other's files.
    static const QString path = QStringLiteral("/dev/shm/morvid-fuzz-finalize-%1").arg(::getpid());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Logger::setFileOverride(QStringLiteral("/dev/null"));
    QDir().mkpath(folder());
    LibraryPaths::setLibraryRoot(folder());
    // The handler calls folder() again at exit. This works because mkpath above already built the
    // static string, and what was constructed before the handler was registered is destroyed only
    // after it has run.
    std::atexit([] { QDir(folder()).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Inputs above 192064 bytes are skipped, not cut.
    if (size > 64 + 4 * 48000) // a second of audio is plenty and keeps runs fast
        return 0;
    const QString part = folder() + QStringLiteral("/x_record.part");
    const QString out = folder() + QStringLiteral("/x_record.flac");
    // An output left by an earlier run would make the "no output after failure" check fail for the
    // wrong input.
    QFile::remove(out);
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    AudioFinalizer::Result result;
    QString error;
    const bool ok = AudioFinalizer::finalize(part, out, AudioFinalizer::loudnessSidecarPath(out), &result, &error);
    if (ok) {
        check(!QFile::exists(part), "part file removed after success");
        check(result.outPath == out, "output name");
        SF_INFO info{};
        SNDFILE *written = sf_open(QFile::encodeName(out).constData(), SFM_READ, &info);
        check(written != nullptr, "output readable");
        check(info.frames == result.frames && info.channels == 1, "output length");
        sf_close(written);
    } else {
        // Prints the finalizer's error before the checks below abort on the same two conditions.
        if (QFile::exists(out) || !QFile::exists(part))
            std::fprintf(stderr, "failed with: %s\n", qPrintable(error));
        check(!error.isEmpty(), "failure has an error text");
        check(QFile::exists(part), "part file kept after failure");
        check(!QFile::exists(out), "no output after failure");
    }
    check(!QFile::exists(part + QStringLiteral(".aec")), "echo working file removed");
    // A failed finalize keeps its part file, so it is cleared here for the next run.
    QFile::remove(part);
    return 0;
}
