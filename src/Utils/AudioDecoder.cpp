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
#include <condition_variable>
#include <mutex>
#include <thread>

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

// The canonical path, so that relative and absolute paths meet; the path itself for a file that
// does not exist.
QString cacheKey(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

SharedAudioCache &cache()
{
    static SharedAudioCache instance;
    return instance;
}

// Reads a file's blocks on a thread of its own while the caller averages and resamples the blocks
// read before: decoding (FLAC) and resampling take about as long as each other, so the two together
// take little more than the slower one. A few blocks are in flight; the file is never held whole.
class BlockReader
{
public:
    static constexpr int Slots = 4;

    BlockReader(SNDFILE *file, int channels)
        : m_file(file)
    {
        for (auto &slot : m_slots)
            slot.samples.resize(std::size_t(channels) * ReadBlockFrames);
        m_thread = std::thread([this] { run(); });
    }
    ~BlockReader()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    // The next block's samples and frame count (0: the file ended or a read failed). The block stays
    // valid until the next call.
    const float *next(sf_count_t *frames)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_taken) { // the block handed out last time may be refilled now
            m_head = (m_head + 1) % Slots;
            --m_filled;
            m_taken = false;
            m_changed.notify_all();
        }
        m_changed.wait(lock, [this] { return m_filled > 0 || m_ended; });
        if (m_filled == 0) {
            *frames = 0;
            return nullptr;
        }
        m_taken = true;
        *frames = m_slots[m_head].frames;
        return m_slots[m_head].samples.data();
    }

private:
    struct Slot
    {
        std::vector<float> samples;
        sf_count_t frames = 0;
    };

    void run()
    {
        int tail = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return m_filled < Slots || m_stop; });
                if (m_stop)
                    return;
            }
            // Only this thread writes the slot at `tail` while it is not filled.
            Slot &slot = m_slots[tail];
            slot.frames = sf_readf_float(m_file, slot.samples.data(), ReadBlockFrames);
            std::lock_guard<std::mutex> lock(m_mutex);
            if (slot.frames <= 0) {
                m_ended = true;
                m_changed.notify_all();
                return;
            }
            tail = (tail + 1) % Slots;
            ++m_filled;
            m_changed.notify_all();
        }
    }

    SNDFILE *m_file;
    Slot m_slots[Slots];
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_head = 0;
    int m_filled = 0;
    bool m_taken = false;
    bool m_ended = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

bool decodeAudioFileInBlocks(const QString &path, int targetRate, const AudioBlockHandler &handler, QString *error,
                             double *expectedSamples)
{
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
    if (expectedSamples)
        *expectedSamples = expected;

    std::uint64_t handed = 0;
    bool stopped = false;
    auto hand = [&](const float *samples, std::size_t count) {
        if (count == 0)
            return true;
        handed += count;
        stopped = !handler(samples, count);
        return !stopped;
    };
    {
        BlockReader reader(file.get(), info.channels);
        std::vector<float> mono;
        for (;;) {
            sf_count_t read = 0;
            const float *block = reader.next(&read);
            if (read <= 0)
                break;
            const float *samples = block;
            if (info.channels > 1) {
                downmixToMono(block, std::uint64_t(read), info.channels, &mono);
                samples = mono.data();
            }
            if (resampler.isPassThrough()) { // a file at the engines' rate (what ffmpeg converts to)
                if (!hand(samples, std::size_t(read)))
                    break;
                continue;
            }
            const std::vector<float> &converted = resampler.process(samples, std::uint64_t(read), false);
            if (!hand(converted.data(), converted.size()))
                break;
        }
    }
    file.reset();
    if (stopped) {
        setError(error, QStringLiteral("Decoding stopped: %1").arg(path));
        return false;
    }

    if (!resampler.isPassThrough()) {
        const std::vector<float> &tail = resampler.process(nullptr, 0, true);
        if (!hand(tail.data(), tail.size())) {
            setError(error, QStringLiteral("Decoding stopped: %1").arg(path));
            return false;
        }
        // A read error ends the loop early; a short result is the only sign of it.
        if (info.frames >= 1 && double(handed) < 0.9 * expected) {
            setError(error, QStringLiteral("libsamplerate resample failed: %1").arg(path));
            return false;
        }
    }
    return true;
}

bool decodeAudioFile(const QString &path, int targetRate, std::vector<float> *out, QString *error)
{
    out->clear();
    double expected = 0.0;
    return decodeAudioFileInBlocks(
        path, targetRate,
        [&](const float *samples, std::size_t count) {
            if (out->empty()) {
                try {
                    out->reserve(std::size_t(std::ceil(expected)) + 1024);
                } catch (const std::exception &) {
                    // A damaged header can claim any length; the read loop finds the real one.
                }
            }
            out->insert(out->end(), samples, samples + count);
            return true;
        },
        error, &expected);
}

SharedAudio loadSharedAudio(const QString &path, QString *error)
{
    const QString key = cacheKey(path);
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

bool sharedAudioHeld(const QString &path)
{
    SharedAudioCache &c = cache();
    QMutexLocker lock(&c.mutex);
    const auto it = c.entries.constFind(cacheKey(path));
    return it != c.entries.constEnd() && !it->samples.expired();
}
