#include "AudioDecoder.h"

#include "Resampler.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QWaitCondition>

#include <sndfile.h>

#include <atomic>
#include <cmath>

namespace {

constexpr int ReadBlockFrames = 65536;
constexpr int SharedRate = 16000;

struct SndfileCloser
{
    void operator()(SNDFILE *file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

struct SharedAudioEntry
{
    std::weak_ptr<const std::vector<float>> samples;
    bool loading = false;
};

struct SharedAudioCache
{
    QMutex mutex;
    QWaitCondition decoded;
    QHash<QString, SharedAudioEntry> entries;
    std::atomic<int> decodes{0};
};

SharedAudioCache &cache()
{
    static SharedAudioCache instance;
    return instance;
}

} // namespace

bool decodeAudioFile(const QString &path, int targetRate, std::vector<float> *out, QString *error)
{
    out->clear();
    SF_INFO info{};
    SndfileHandle file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file) {
        setError(error, QStringLiteral("Failed to open audio file for reading: %1").arg(path));
        return false;
    }
    if (info.channels <= 0 || info.samplerate <= 0 || targetRate <= 0) {
        setError(error, QStringLiteral("Read invalid audio buffer from: %1").arg(path));
        return false;
    }
    Resampler resampler(info.samplerate, targetRate, 1);
    if (!resampler.isValid()) {
        setError(error, QStringLiteral("libsamplerate resample failed: could not start"));
        return false;
    }
    const double expected = double(std::max<sf_count_t>(info.frames, 0)) * targetRate / info.samplerate;
    try {
        out->reserve(std::size_t(std::ceil(expected)) + 1024);
    } catch (const std::exception &) {
        // A damaged header can claim any length; the read loop finds the real one.
    }

    std::vector<float> block(std::size_t(info.channels) * ReadBlockFrames);
    std::vector<float> mono;
    for (;;) {
        const sf_count_t read = sf_readf_float(file.get(), block.data(), ReadBlockFrames);
        if (read <= 0)
            break;
        downmixToMono(block.data(), std::uint64_t(read), info.channels, &mono);
        const std::vector<float> &converted = resampler.process(mono.data(), std::uint64_t(read), false);
        out->insert(out->end(), converted.begin(), converted.end());
    }
    file.reset();

    if (!resampler.isPassThrough()) {
        const std::vector<float> &tail = resampler.process(nullptr, 0, true);
        out->insert(out->end(), tail.begin(), tail.end());
        // A read error ends the loop early; a short result is the only sign of it.
        if (info.frames >= 1 && double(out->size()) < 0.9 * expected) {
            setError(error, QStringLiteral("libsamplerate resample failed: %1").arg(path));
            return false;
        }
    }
    return true;
}

SharedAudio loadSharedAudio(const QString &path, QString *error)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString key = canonical.isEmpty() ? path : canonical;
    SharedAudioCache &c = cache();

    {
        QMutexLocker lock(&c.mutex);
        for (;;) {
            auto it = c.entries.find(key);
            if (it == c.entries.end())
                break;
            if (SharedAudio held = it->samples.lock())
                return held;
            if (!it->loading)
                break;
            c.decoded.wait(&c.mutex);
        }
        c.entries[key].loading = true;
    }

    // Decode outside the lock so that other files decode in parallel.
    c.decodes.fetch_add(1);
    auto samples = std::make_shared<std::vector<float>>();
    QString decodeError;
    const bool ok = decodeAudioFile(path, SharedRate, samples.get(), &decodeError) && !samples->empty();

    SharedAudio result;
    QMutexLocker lock(&c.mutex);
    if (ok) {
        SharedAudioEntry &entry = c.entries[key];
        entry.samples = samples;
        entry.loading = false;
        result = std::move(samples);
    } else {
        c.entries.remove(key);
        setError(error, decodeError.isEmpty() ? QStringLiteral("Could not read audio: %1").arg(path) : decodeError);
        samples.reset();
    }
    for (auto it = c.entries.begin(); it != c.entries.end();) {
        if (!it->loading && it->samples.expired())
            it = c.entries.erase(it);
        else
            ++it;
    }
    c.decoded.wakeAll();
    return result;
}

int sharedAudioDecodeCount()
{
    return cache().decodes.load();
}
