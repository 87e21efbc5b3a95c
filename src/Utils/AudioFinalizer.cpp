#include "AudioFinalizer.h"

#include "LibraryPaths.h"
#include "Logger.h"
#include "LoudnessSidecar.h"
#include "MicBalance.h"
#include "PrivateFiles.h"
#include "Resampler.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <csignal>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "part files are read by copying little-endian samples");

namespace {

constexpr qint64 ChunkFrames = 16384;
constexpr int BlockMs = 20;
constexpr double TargetRms = 0.1;
// A quiet recording is raised at most this far (as the system track) and never past full scale.
constexpr double MaxMixScale = 20.0;
constexpr double MaxSystemScale = 20.0;
constexpr double EchoKeepDb = 2.0;
constexpr int MaxLateMs = 1000;
constexpr double MinMoveCorrelation = 0.5;
constexpr int SystemTrackRate = 16000;
// Recordings at least this long have their statistics gathered on several threads.
constexpr int ParallelStatisticsSeconds = 60;

struct SndfileCloser
{
    void operator()(SNDFILE *file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// The recording and its system track are the user's alone: libsndfile, which cannot be told a
// mode, writes into a file made 0600 beforehand (it truncates, and keeps, what it finds). When
// that cannot be made, libsndfile's own open says why.
SndfileHandle openFlacForWriting(const QString &path, int rate)
{
    platform::preparePrivateFile(path);
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    return SndfileHandle(sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info));
}

// Closes a libsndfile writer and reports whether the close (which flushes the encoder) worked.
bool closeWriter(SndfileHandle &file)
{
    if (!file)
        return true;
    const int result = sf_close(file.release());
    return result == 0;
}

bool setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// fsync of a file or a folder (a folder: so that files created, renamed or deleted in it stay so).
bool syncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The marker that names the recording a part file became: written whole or not at all, and on the
// disk before the caller deletes the part file.
bool writeFinishedMarker(const QString &markerPath, const QString &recordingPath, int durationSeconds, QString *why)
{
    QSaveFile file(markerPath);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(platform::privateFilePermissions())) {
        *why = file.errorString();
        return false;
    }
    const QJsonObject json{{QStringLiteral("file"), QFileInfo(recordingPath).absoluteFilePath()},
                           {QStringLiteral("durationSeconds"), durationSeconds}};
    file.write(QJsonDocument(json).toJson(QJsonDocument::Compact));
    if (!file.commit()) { // flushes and syncs the file before it takes the name
        *why = file.errorString();
        return false;
    }
    syncToDisk(QFileInfo(markerPath).absolutePath());
    return true;
}

// MORVID_TEST_KILL_FINALIZE=<point> ends the process with SIGKILL at that point of a finalize that
// leaves a finished marker: "created" (the recording's file just made), "half" (half of it written),
// "written" (all of it on the disk, the marker not yet). For the tests of what a power cut leaves;
// without the variable nothing happens.
void killForTestIfAsked(const char *point)
{
    static const QByteArray asked = qgetenv("MORVID_TEST_KILL_FINALIZE");
    if (asked.isEmpty() || asked != point)
        return;
    MORVID_LOG_WARNING(QStringLiteral("[AudioFinalizer] killed at \"%1\" (MORVID_TEST_KILL_FINALIZE)")
                           .arg(QLatin1String(point)));
    std::raise(SIGKILL);
}

// "<part path>.output": names the recording a finalize is about to write, before its first byte.
QString outputNotePath(const QString &partPath)
{
    return partPath + QStringLiteral(".output");
}

// A finalize that ended with its process left the recording it was writing: empty, partial, or whole
// but never named by a marker. Its name was free when the note was written, so it is this part
// file's own output: it goes with its side files before the part file is finalized again, or the
// recording would be kept twice (or once broken) beside the new one.
void removeUnfinishedOutput(const QString &partPath, const QString &sidecarsFolderOf)
{
    QFile note(outputNotePath(partPath));
    if (!note.exists())
        return;
    QString output;
    if (note.open(QIODevice::ReadOnly))
        output = QString::fromUtf8(note.readAll()).trimmed();
    note.close();
    if (!output.isEmpty() && QFileInfo(output).absolutePath() == QFileInfo(partPath).absolutePath()) {
        QStringList leftovers{output};
        if (!sidecarsFolderOf.isEmpty()) {
            const QString sidecar = QFileInfo(sidecarsFolderOf).path() + QLatin1Char('/')
                                    + QFileInfo(output).completeBaseName() + QStringLiteral(".spk");
            leftovers << sidecar << AudioFinalizer::systemTrackPathForSidecar(sidecar);
        }
        for (const QString &file : std::as_const(leftovers)) {
            if (QFileInfo::exists(file) && QFile::remove(file))
                MORVID_LOG_WARNING(QStringLiteral("[AudioFinalizer] removed %1, left unfinished by an interrupted "
                                                  "finalize of %2")
                                       .arg(file, partPath));
        }
    }
    note.remove();
}

// Written whole or not at all, and on the disk before the recording's file is created.
bool writeOutputNote(const QString &partPath, const QString &outputPath)
{
    QSaveFile file(outputNotePath(partPath));
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(platform::privateFilePermissions()))
        return false;
    file.write(QFileInfo(outputPath).absoluteFilePath().toUtf8());
    if (!file.commit())
        return false;
    syncToDisk(QFileInfo(partPath).absolutePath());
    return true;
}

QString readFailedText(const QString &path, const QFile &file)
{
    return QStringLiteral("Read failed for %1: %2")
        .arg(path, file.error() != QFileDevice::NoError ? file.errorString()
                                                        : QStringLiteral("the file is shorter than when finalizing began"));
}

// Chunks of the part file, with the microphone optionally taken from the echo working file (the
// cancelled microphone alone) and the system channel optionally read `delay` frames ahead from a
// second handle: that is how a late system channel is moved back.
class PartReader
{
public:
    PartReader(int channels, qint64 frames)
        : m_channels(channels)
        , m_frames(frames)
        , m_raw(std::size_t(ChunkFrames) * std::size_t(channels))
        , m_ahead(std::size_t(ChunkFrames) * 2)
        , m_system(std::size_t(ChunkFrames))
    {
    }

    QFile &file() { return m_file; }
    QFile &aheadFile() { return m_aheadFile; }
    QFile &micFile() { return m_micFile; }
    void setDelay(qint64 delay) { m_delay = delay; }
    qint64 delay() const { return m_delay; }

    // Opens the same files as `other` (read-only), for a pass on another thread.
    bool openLike(const PartReader &other)
    {
        m_file.setFileName(other.m_file.fileName());
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        if (other.m_delay > 0) {
            m_aheadFile.setFileName(other.m_aheadFile.fileName());
            if (!m_aheadFile.open(QIODevice::ReadOnly))
                return false;
            m_delay = other.m_delay;
        }
        if (other.m_micFile.isOpen()) {
            m_micFile.setFileName(other.m_micFile.fileName());
            if (!m_micFile.open(QIODevice::ReadOnly))
                return false;
        }
        return true;
    }

    // The chunk at position p: its frame count (0 at the end), or -1 when the file gave fewer
    // frames than the size taken at the start promised (it shrank, or the read failed). The
    // caller must fail then: treating it as the end would finalize a cut recording and delete the
    // only full copy.
    qint64 read(qint64 p)
    {
        const qint64 n = std::min(m_frames - p, ChunkFrames);
        if (n <= 0)
            return 0;
        if (!m_file.seek(PartFileHeader::Size + p * m_channels * 2))
            return -1;
        const qint64 bytes = m_file.read(reinterpret_cast<char *>(m_raw.data()), n * m_channels * 2);
        if (bytes != n * m_channels * 2)
            return -1;
        m_first = m_raw.data();
        m_firstStride = m_channels;
        if (m_micFile.isOpen()) {
            m_mic.resize(std::size_t(ChunkFrames));
            if (!m_micFile.seek(p * 2) || m_micFile.read(reinterpret_cast<char *>(m_mic.data()), n * 2) != n * 2)
                return -1;
            m_first = m_mic.data();
            m_firstStride = 1;
        }
        if (m_channels == 2) {
            if (m_delay == 0) {
                for (qint64 i = 0; i < n; ++i)
                    m_system[std::size_t(i)] = m_raw[std::size_t(i) * 2 + 1];
            } else {
                std::fill(m_system.begin(), m_system.end(), 0);
                const qint64 want = std::min(m_frames - p - m_delay, n);
                if (want > 0) {
                    if (!m_aheadFile.seek(PartFileHeader::Size + (p + m_delay) * 4))
                        return -1;
                    const qint64 aheadBytes = m_aheadFile.read(reinterpret_cast<char *>(m_ahead.data()), want * 4);
                    if (aheadBytes != want * 4)
                        return -1;
                    for (qint64 i = 0; i < want; ++i)
                        m_system[std::size_t(i)] = m_ahead[std::size_t(i) * 2 + 1];
                }
            }
        }
        return n;
    }

    QString readError() const
    {
        if (!m_adoptedError.isEmpty())
            return m_adoptedError;
        for (const QFile *f : {&m_file, &m_micFile, &m_aheadFile}) {
            if (f->error() != QFileDevice::NoError)
                return f->errorString();
        }
        return QStringLiteral("the file is shorter than when finalizing began");
    }
    // The file whose read failed, for the message.
    QString failedPath() const
    {
        if (!m_adoptedPath.isEmpty())
            return m_adoptedPath;
        return m_micFile.isOpen() && m_micFile.error() != QFileDevice::NoError ? m_micFile.fileName() : m_file.fileName();
    }

    // Takes over the failure of a reader that read part of the same files on another thread.
    void adoptReadFailure(const PartReader &other)
    {
        m_adoptedError = other.readError();
        m_adoptedPath = other.failedPath();
    }

    std::int16_t first(qint64 i) const { return m_first[i * m_firstStride]; }
    std::int16_t system(qint64 i) const { return m_system[std::size_t(i)]; }

private:
    int m_channels;
    qint64 m_frames;
    qint64 m_delay = 0;
    QFile m_file;
    QFile m_aheadFile;
    QFile m_micFile;
    std::vector<std::int16_t> m_raw;
    std::vector<std::int16_t> m_ahead;
    std::vector<std::int16_t> m_system;
    std::vector<std::int16_t> m_mic;
    QString m_adoptedError;
    QString m_adoptedPath;
    const std::int16_t *m_first = nullptr; // channel 0 of the chunk read last, or the cancelled microphone
    qint64 m_firstStride = 1;
};

// What the statistics pass learns: the mix's loudness and peak and the per-block levels.
struct MixStatistics
{
    bool readFailed = false;
    bool cancelled = false;
    double mixEnergy = 0.0;
    double mixPeak = 0.0;
    std::vector<float> levels;
};

struct MixSettings
{
    int channels = 1;
    int blockFrames = 960;
    float primaryGain = 1.0f;
    float systemGain = 1.0f;
    MicBalance balance;
};

// Mixes the chunk just read into `mixed`, frame i at position p + i.
void mixChunk(const PartReader &source, const MixSettings &mix, qint64 p, qint64 n, std::vector<float> &mixed)
{
    for (qint64 i = 0; i < n; ++i) {
        float value = source.first(i) / 32768.0f * mix.primaryGain;
        if (mix.channels == 2) {
            value *= AudioFinalizer::micBalanceGainAt(mix.balance, p + i, mix.blockFrames);
            value += source.system(i) / 32768.0f * mix.systemGain;
        }
        mixed[std::size_t(i)] = value;
    }
}

// The statistics pass over the frames [from, to) of the source (`from` at a block's start).
// `chunkDone` gets the frames done in that range and returns false to stop.
MixStatistics collectStatistics(PartReader &source, const MixSettings &mix, qint64 frames, qint64 from, qint64 to,
                                const std::function<bool(qint64)> &chunkDone)
{
    MixStatistics stats;
    const int channels = mix.channels;
    const int blockFrames = mix.blockFrames;
    std::vector<float> mixed(static_cast<std::size_t>(ChunkFrames));
    stats.levels.reserve(std::size_t((to - from + blockFrames - 1) / std::max(blockFrames, 1) * channels));
    double blockSum[2] = {0.0, 0.0};
    int inBlock = 0;
    for (qint64 p = from; p < to;) {
        qint64 n = source.read(p);
        if (n < 0) {
            stats.readFailed = true;
            return stats;
        }
        if (n == 0)
            break;
        n = std::min(n, to - p);
        mixChunk(source, mix, p, n, mixed);
        for (qint64 i = 0; i < n; ++i) {
            const double m = mixed[std::size_t(i)];
            stats.mixEnergy += m * m;
            stats.mixPeak = std::max(stats.mixPeak, std::abs(m));
            const double c0 = source.first(i) / 32768.0;
            blockSum[0] += c0 * c0;
            if (channels == 2) {
                const double s = source.system(i) / 32768.0;
                blockSum[1] += s * s;
            }
            if (++inBlock == blockFrames) {
                for (int c = 0; c < channels; ++c) {
                    stats.levels.push_back(float(std::sqrt(blockSum[c] / blockFrames)));
                    blockSum[c] = 0.0;
                }
                inBlock = 0;
            }
        }
        p += n;
        if (!chunkDone(p - from)) {
            stats.cancelled = true;
            return stats;
        }
    }
    if (inBlock > 0) {
        for (int c = 0; c < channels; ++c)
            stats.levels.push_back(float(std::sqrt(blockSum[c] / inBlock)));
    }
    return stats;
}

// Mixed chunks handed from the thread that reads and mixes them to the one that encodes them, with
// a few buffers going round: at most that many chunks wait.
class MixedChunks
{
public:
    MixedChunks()
    {
        for (int i = 0; i < 4; ++i)
            m_free.emplace_back(std::size_t(ChunkFrames));
    }
    // A buffer to fill; empty once stopped.
    std::vector<float> freeBuffer()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_stopped || !m_free.empty(); });
        if (m_stopped)
            return {};
        std::vector<float> buffer = std::move(m_free.front());
        m_free.pop_front();
        return buffer;
    }
    // `frames` mixed frames in `buffer`; 0 marks the end, a negative count a failed read.
    void push(qint64 frames, std::vector<float> buffer)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ready.push_back({frames, std::move(buffer)});
        }
        m_changed.notify_all();
    }
    qint64 pop(std::vector<float> *buffer)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_ready.empty(); });
        const qint64 frames = m_ready.front().first;
        *buffer = std::move(m_ready.front().second);
        m_ready.pop_front();
        return frames;
    }
    void recycle(std::vector<float> buffer)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_free.push_back(std::move(buffer));
        }
        m_changed.notify_all();
    }
    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<float>> m_free;
    std::deque<std::pair<qint64, std::vector<float>>> m_ready;
    bool m_stopped = false;
};

// Runs `work(i)` for every i below `count`, each on a thread of its own, while this thread asks
// `report` (when given) every 50 ms whether to go on; a no sets `stop` for the workers to see.
// Returns whether the workers were stopped that way.
bool runOnThreads(std::size_t count, const std::function<void(std::size_t)> &work, std::atomic<bool> &stop,
                  const std::function<bool()> &report)
{
    std::mutex wait;
    std::condition_variable woken;
    std::size_t exited = 0;
    std::vector<std::thread> pool;
    pool.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        pool.emplace_back([&, i] {
            work(i);
            {
                const std::lock_guard<std::mutex> lock(wait);
                ++exited;
            }
            woken.notify_all();
        });
    }
    bool cancelled = false;
    for (bool finished = false; !finished;) {
        {
            std::unique_lock<std::mutex> lock(wait);
            finished = woken.wait_for(lock, std::chrono::milliseconds(50), [&] { return exited == count; });
        }
        if (!finished && !cancelled && report && !report()) {
            cancelled = true;
            stop = true;
        }
    }
    for (std::thread &t : pool)
        t.join();
    return cancelled;
}

// The statistics pass over the whole source, on several threads for a long recording: each takes
// a stretch of whole blocks from handles of its own, and the stretches are joined in order. A
// short recording is summed in one pass, in the order it runs. `chunkDone` gets frames done and
// is called on this thread only.
MixStatistics collectAllStatistics(PartReader &source, const MixSettings &mix, qint64 frames,
                                   const std::function<bool(qint64)> &chunkDone)
{
    const int threads = QThread::idealThreadCount();
    const qint64 blockFrames = std::max(mix.blockFrames, 1);
    const qint64 minFrames = qint64(ParallelStatisticsSeconds) * std::max(blockFrames, qint64(1)) * (1000 / BlockMs);
    if (threads < 2 || frames < minFrames)
        return collectStatistics(source, mix, frames, 0, frames, chunkDone);

    const qint64 length = ((frames + threads - 1) / threads + blockFrames - 1) / blockFrames * blockFrames;
    std::vector<std::unique_ptr<PartReader>> readers;
    for (qint64 from = 0; from < frames; from += length) {
        readers.push_back(std::make_unique<PartReader>(mix.channels, frames));
        if (!readers.back()->openLike(source))
            return collectStatistics(source, mix, frames, 0, frames, chunkDone);
    }
    std::vector<MixStatistics> parts(readers.size());
    std::atomic<qint64> done{0};
    std::atomic<bool> stop{false};
    const auto stretch = [&](std::size_t i) {
        const qint64 from = qint64(i) * length;
        qint64 counted = 0;
        parts[i] = collectStatistics(*readers[i], mix, frames, from, std::min(from + length, frames), [&](qint64 n) {
            done += n - counted;
            counted = n;
            return !stop.load();
        });
        if (parts[i].readFailed)
            stop = true;
    };
    const auto report = [&] { return chunkDone(done.load()); };
    bool cancelled = runOnThreads(readers.size(), stretch, stop, chunkDone ? report : std::function<bool()>());
    // The count of the last stretch is reported too, as one pass would.
    if (!cancelled && chunkDone && !chunkDone(done.load()))
        cancelled = true;

    MixStatistics stats;
    stats.levels.reserve(std::size_t((frames + blockFrames - 1) / blockFrames * mix.channels));
    for (const MixStatistics &part : parts) {
        stats.readFailed = stats.readFailed || part.readFailed;
        stats.cancelled = stats.cancelled || part.cancelled;
        stats.mixEnergy += part.mixEnergy;
        stats.mixPeak = std::max(stats.mixPeak, part.mixPeak);
        stats.levels.insert(stats.levels.end(), part.levels.begin(), part.levels.end());
    }
    if (cancelled)
        stats.cancelled = true;
    if (stats.readFailed) {
        // The message names the failing file of the first reader that failed.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].readFailed) {
                source.adoptReadFailure(*readers[i]);
                break;
            }
        }
    }
    return stats;
}

// The system-audio side track, made on a thread of its own from its own handles on the part file
// while the finalize thread cancels echo and writes the recording: it needs only the (moved)
// system channel, which echo removal leaves alone.
class SystemTrackJob
{
public:
    SystemTrackJob(const PartReader &like, int channels, qint64 frames, int rate, float systemGain, QString path)
        : m_source(channels, frames)
        , m_frames(frames)
        , m_rate(rate)
        , m_systemGain(systemGain)
        , m_path(std::move(path))
    {
        m_opened = m_source.openLike(like);
        m_thread = std::thread([this] { run(); });
    }
    ~SystemTrackJob() { stop(); }

    // Ends the job early (the finalize failed); the track is removed.
    void stop()
    {
        m_stop = true;
        wait();
    }
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool readFailed() const { return m_readFailed; }
    QString readError() const { return m_readError; }
    // Whether the track was written whole; false leaves no file behind.
    bool written() const { return m_written; }
    const QString &path() const { return m_path; }

private:
    void run()
    {
        if (!m_opened) {
            fail();
            return;
        }
        // The track's normalisation needs the whole channel's loudness before the first sample.
        double systemEnergy = 0.0;
        for (qint64 p = 0; p < m_frames && !m_stop;) {
            const qint64 n = m_source.read(p);
            if (n < 0)
                return readFailure();
            if (n == 0)
                break;
            for (qint64 i = 0; i < n; ++i) {
                const double s = m_source.system(i) / 32768.0;
                systemEnergy += (s * m_systemGain) * (s * m_systemGain);
            }
            p += n;
        }
        if (m_stop)
            return;
        double systemScale = 1.0;
        const double systemRms = std::sqrt(systemEnergy / double(m_frames));
        if (systemRms > 0.0)
            systemScale = std::min(TargetRms / systemRms, MaxSystemScale);

        Resampler resampler(m_rate, SystemTrackRate, 1);
        platform::makePrivateFolders(QFileInfo(m_path).absolutePath());
        SndfileHandle track;
        if (resampler.isValid())
            track = openFlacForWriting(m_path, SystemTrackRate);
        if (!track) {
            fail();
            return;
        }
        std::vector<float> systemOut(static_cast<std::size_t>(ChunkFrames));
        std::vector<float> trackOut;
        for (qint64 p = 0; p < m_frames && !m_stop;) {
            const qint64 n = m_source.read(p);
            if (n < 0) {
                track.reset();
                return readFailure();
            }
            if (n == 0)
                break;
            for (qint64 i = 0; i < n; ++i)
                systemOut[std::size_t(i)] = std::clamp(float(m_source.system(i) / 32768.0 * m_systemGain * systemScale), -1.0f, 1.0f);
            const std::vector<float> &resampled = resampler.process(systemOut.data(), std::uint64_t(n), p + n >= m_frames);
            trackOut.resize(resampled.size());
            std::transform(resampled.begin(), resampled.end(), trackOut.begin(),
                           [](float v) { return std::clamp(v, -1.0f, 1.0f); });
            if (sf_write_float(track.get(), trackOut.data(), sf_count_t(trackOut.size())) != sf_count_t(trackOut.size())) {
                MORVID_LOG_WARNING(QStringLiteral("[AudioFinalizer] Write failed for the system track %1: %2")
                                       .arg(m_path, QString::fromUtf8(sf_strerror(track.get()))));
                track.reset();
                QFile::remove(m_path);
                return;
            }
            p += n;
        }
        if (m_stop) {
            track.reset();
            QFile::remove(m_path);
            return;
        }
        if (!closeWriter(track)) {
            MORVID_LOG_WARNING(QStringLiteral("[AudioFinalizer] Write failed for the system track %1: %2")
                                   .arg(m_path, QStringLiteral("could not finish the file")));
            QFile::remove(m_path);
            return;
        }
        m_written = true;
    }

    void fail()
    {
        QFile::remove(m_path);
        MORVID_LOG_WARNING(QStringLiteral("[AudioFinalizer] Could not create the system track %1").arg(m_path));
    }
    void readFailure()
    {
        m_readFailed = true;
        m_readError = m_source.readError();
        QFile::remove(m_path);
    }

    PartReader m_source;
    qint64 m_frames;
    int m_rate;
    float m_systemGain;
    QString m_path;
    bool m_opened = false;
    std::atomic<bool> m_stop{false};
    bool m_readFailed = false;
    QString m_readError;
    bool m_written = false;
    std::thread m_thread;
};

enum class EnvelopeEnd { Done, ShortRead, Stopped };

// The envelopes of the frames [from, to) (`from` at a block's start) read from where `part` stands;
// a last partial block is dropped. Adds the frames read to `done` and stops when `stop` is set or
// `progress` (optional) returns false.
EnvelopeEnd envelopeStretch(QFile &part, qint64 from, qint64 to, int blockFrames, std::vector<float> *mic,
                            std::vector<float> *system, std::atomic<qint64> &done, const std::atomic<bool> &stop,
                            const std::function<bool(qint64)> &progress)
{
    std::vector<std::int16_t> chunk(std::size_t(ChunkFrames) * 2);
    double micSum = 0.0;
    double systemSum = 0.0;
    int inBlock = 0;
    for (qint64 p = from; p < to;) {
        if (stop.load())
            return EnvelopeEnd::Stopped;
        const qint64 want = std::min(to - p, ChunkFrames);
        const qint64 bytes = part.read(reinterpret_cast<char *>(chunk.data()), want * 4);
        if (bytes != want * 4)
            return EnvelopeEnd::ShortRead;
        for (qint64 i = 0; i < want; ++i) {
            const double m = chunk[std::size_t(i) * 2] / 32768.0;
            const double s = chunk[std::size_t(i) * 2 + 1] / 32768.0;
            micSum += m * m;
            systemSum += s * s;
            if (++inBlock == blockFrames) {
                mic->push_back(float(std::sqrt(micSum / blockFrames)));
                system->push_back(float(std::sqrt(systemSum / blockFrames)));
                micSum = systemSum = 0.0;
                inBlock = 0;
            }
        }
        p += want;
        done += want;
        if (progress && !progress(p))
            return EnvelopeEnd::Stopped;
    }
    return EnvelopeEnd::Done;
}

// Integer percent in [start, end] for `done` of `total` frames.
int mapProgress(int start, int end, qint64 done, qint64 total)
{
    return start + int(done * (end - start) / std::max<qint64>(total, 1));
}

} // namespace

namespace AudioFinalizer {

bool readPartHeader(const QString &path, PartFileHeader *header, qint64 *frames, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return setError(error, QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.read(PartFileHeader::Size);
    PartFileHeader parsed;
    QString why;
    if (!PartFileHeader::decode(bytes.constData(), std::size_t(std::max<qsizetype>(bytes.size(), 0)), &parsed, &why)) {
        // A damaged header is named in the log: the file stays for a person to look at.
        MORVID_LOG_WARNING(QStringLiteral("[AudioFinalizer] %1: unusable part header (%2)").arg(path, why));
        return setError(error, QStringLiteral("%1 is not a Morvid recording part file").arg(path));
    }
    if (header)
        *header = parsed;
    if (frames)
        *frames = partFrameCount(file.size(), parsed.channels);
    return true;
}

QStringList findPartFiles(const QString &folder)
{
    QStringList found;
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return found;
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.part")}, QDir::Files,
                                                  QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        qint64 frames = 0;
        if (readPartHeader(info.absoluteFilePath(), nullptr, &frames, nullptr) && frames >= 1)
            found << info.absoluteFilePath();
    }
    return found;
}

QString loudnessSidecarPath(const QString &audioPath)
{
    return LibraryPaths::sidecarsDir() + QLatin1Char('/') + QFileInfo(audioPath).completeBaseName()
           + QStringLiteral(".spk");
}

QString systemTrackPathForSidecar(const QString &sidecarPath)
{
    QString base = sidecarPath;
    if (base.endsWith(QStringLiteral(".spk")))
        base.chop(4);
    return base + QStringLiteral(".sys.flac");
}

QString systemTrackPath(const QString &audioPath)
{
    return systemTrackPathForSidecar(loudnessSidecarPath(audioPath));
}

bool hasLoudnessSidecar(const QString &audioPath)
{
    return !audioPath.isEmpty() && QFileInfo::exists(loudnessSidecarPath(audioPath));
}

QString freeRecordingPath(const QString &outPath)
{
    if (!QFileInfo::exists(outPath))
        return outPath;
    const QFileInfo info(outPath);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (int n = 2;; ++n) {
        const QString candidate = stem + QLatin1Char('_') + QString::number(n) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

qint64 systemDelayFrames(const EchoDelayEstimate &estimate, int sampleRate)
{
    if (!estimate.found || estimate.delayMs >= 0 || estimate.delayMs < -MaxLateMs
        || estimate.correlation < MinMoveCorrelation)
        return 0;
    return qint64(-estimate.delayMs) * sampleRate / 1000;
}

bool measureEnvelopes(QFile &part, qint64 frames, int blockFrames, std::vector<float> *mic,
                      std::vector<float> *system, const std::function<bool(qint64)> &progress, bool *shortRead)
{
    mic->clear();
    system->clear();
    if (shortRead)
        *shortRead = false;
    if (blockFrames < 1)
        return true;
    auto endedEarly = [shortRead] {
        if (shortRead)
            *shortRead = true;
        return false;
    };

    // A long recording is measured on several threads, each over a stretch of whole blocks from a
    // handle of its own; every block is summed as in one pass, so the envelopes are the same.
    const qint64 blocks = frames / blockFrames;
    const int threads = QThread::idealThreadCount();
    std::vector<std::unique_ptr<QFile>> handles;
    if (threads >= 2 && frames >= qint64(ParallelStatisticsSeconds) * blockFrames * (1000 / BlockMs)) {
        for (int t = 0; t < threads; ++t) {
            handles.push_back(std::make_unique<QFile>(part.fileName()));
            if (!handles.back()->open(QIODevice::ReadOnly)) {
                handles.clear(); // measured on the caller's handle alone
                break;
            }
        }
    }
    if (handles.empty()) {
        mic->reserve(std::size_t(blocks));
        system->reserve(std::size_t(blocks));
        if (!part.seek(PartFileHeader::Size))
            return endedEarly();
        std::atomic<qint64> done{0};
        std::atomic<bool> stop{false};
        const EnvelopeEnd end = envelopeStretch(part, 0, frames, blockFrames, mic, system, done, stop, progress);
        if (end == EnvelopeEnd::ShortRead)
            return endedEarly();
        return end == EnvelopeEnd::Done;
    }

    mic->resize(std::size_t(blocks));
    system->resize(std::size_t(blocks));
    const qint64 stretchBlocks = (blocks + threads - 1) / threads;
    std::atomic<qint64> done{0};
    std::atomic<bool> stop{false};
    std::vector<EnvelopeEnd> ends(handles.size(), EnvelopeEnd::Done);
    const auto stretch = [&](std::size_t t) {
        const qint64 firstBlock = std::min(blocks, qint64(t) * stretchBlocks);
        const qint64 from = firstBlock * blockFrames;
        // The last stretch reads to the end, as one pass would, so that a short file is noticed.
        const qint64 to = t + 1 == handles.size() ? frames : std::min(blocks, firstBlock + stretchBlocks) * blockFrames;
        std::vector<float> micPart, systemPart;
        if (from < to) {
            ends[t] = handles[t]->seek(PartFileHeader::Size + from * 4)
                          ? envelopeStretch(*handles[t], from, to, blockFrames, &micPart, &systemPart, done, stop, {})
                          : EnvelopeEnd::ShortRead;
            std::copy(micPart.begin(), micPart.end(), mic->begin() + std::ptrdiff_t(firstBlock));
            std::copy(systemPart.begin(), systemPart.end(), system->begin() + std::ptrdiff_t(firstBlock));
        }
        if (ends[t] != EnvelopeEnd::Done)
            stop = true;
    };
    const auto report = [&] { return progress(done.load()); };
    const bool cancelled = runOnThreads(handles.size(), stretch, stop, progress ? report : std::function<bool()>());
    const bool failed = std::any_of(ends.begin(), ends.end(), [](EnvelopeEnd e) { return e == EnvelopeEnd::ShortRead; });
    if (failed || cancelled) {
        mic->clear();
        system->clear();
        return failed ? endedEarly() : false;
    }
    return !progress || progress(frames);
}

QString finishedMarkerPath(const QString &partPath)
{
    return partPath + QStringLiteral(".finished");
}

bool removeFinishedPartFile(const QString &partPath)
{
    // The note names the recording the marker names too: only the note itself goes.
    QFile::remove(outputNotePath(partPath));
    QFile::remove(partPath + QStringLiteral(".aec"));
    return QFile::remove(partPath) || !QFileInfo::exists(partPath);
}

QList<FinishedRecording> findFinishedRecordings(const QString &folder)
{
    QList<FinishedRecording> found;
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return found;
    const QFileInfoList markers = dir.entryInfoList({QStringLiteral("*.part.finished")}, QDir::Files,
                                                    QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : markers) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject json = QJsonDocument::fromJson(file.read(64 * 1024)).object();
        FinishedRecording entry;
        entry.markerPath = info.absoluteFilePath();
        entry.filePath = json.value(QStringLiteral("file")).toString();
        entry.durationSeconds = json.value(QStringLiteral("durationSeconds")).toInt();
        // After a library move the recording lies beside its marker under the same name.
        if (!entry.filePath.isEmpty() && !QFileInfo::exists(entry.filePath))
            entry.filePath = dir.filePath(QFileInfo(entry.filePath).fileName());
        if (entry.filePath.isEmpty() || !QFileInfo(entry.filePath).isFile()) {
            MORVID_LOG_WARNING(
                QStringLiteral("[AudioFinalizer] %1 names no existing recording; removed").arg(info.absoluteFilePath()));
            QFile::remove(info.absoluteFilePath());
            continue;
        }
        found << entry;
    }
    return found;
}

bool finalize(const QString &partPath, const QString &outPath, const QString &sidecarPath, Result *result,
              QString *error, const Progress &progress, const QString &finishedMarker)
{
    PartFileHeader header;
    qint64 frames = 0;
    if (!readPartHeader(partPath, &header, &frames, error))
        return false;
    if (frames == 0)
        return setError(error, QStringLiteral("Recording is empty"));

    const int channels = header.channels;
    PartReader source(channels, frames);
    source.file().setFileName(partPath);
    if (!source.file().open(QIODevice::ReadOnly))
        return setError(error, QStringLiteral("Cannot open %1: %2").arg(partPath, source.file().errorString()));
    const QString echoPath = partPath + QStringLiteral(".aec");
    const auto removeEchoFile = qScopeGuard([&] { QFile::remove(echoPath); });

    bool cancelled = false;
    auto report = [&](int percent) {
        if (progress && !progress(percent))
            cancelled = true;
        return !cancelled;
    };

    const int rate = header.sampleRate;
    const int blockFrames = rate * BlockMs / 1000;
    const bool twoChannelCall = channels == 2 && header.layout == RecordingLayout::MicAndSystem;
    MixSettings mix;
    mix.channels = channels;
    mix.blockFrames = blockFrames;
    mix.primaryGain = header.layout == RecordingLayout::SystemOnly ? header.systemGain : header.micGain;
    mix.systemGain = header.systemGain;
    const float systemGain = header.systemGain;
    qint64 delayFrames = 0;
    bool echoRemoved = false;
    int statStart = 0;
    int statEnd = 50;
    EchoDelayEstimate estimate;

    if (twoChannelCall) {
        statStart = 10;
        statEnd = 55;
        std::vector<float> micEnvelope;
        std::vector<float> systemEnvelope;
        bool shortRead = false;
        if (!measureEnvelopes(source.file(), frames, blockFrames, &micEnvelope, &systemEnvelope,
                              [&](qint64 done) { return report(mapProgress(0, 10, done, frames)); }, &shortRead)) {
            if (shortRead)
                return setError(error, readFailedText(partPath, source.file()));
            return setError(error, QStringLiteral("Cancelled"));
        }

        estimate = estimateEchoDelay(micEnvelope, systemEnvelope, BlockMs);
        delayFrames = systemDelayFrames(estimate, rate);
        if (delayFrames > 0) {
            const std::size_t drop = std::min(systemEnvelope.size(), std::size_t(-estimate.delayMs / BlockMs));
            systemEnvelope.erase(systemEnvelope.begin(), systemEnvelope.begin() + std::ptrdiff_t(drop));
            systemEnvelope.resize(std::max(systemEnvelope.size(), micEnvelope.size()), 0.0f);
            MORVID_LOG_INFO(QStringLiteral("[AudioFinalizer] system audio %1 ms late, moved back").arg(-estimate.delayMs));
        }

        mix.balance = balanceMic(micEnvelope, systemEnvelope, mix.primaryGain, systemGain);
        const MicBalance &balance = mix.balance;
        if (balance.meDb == 0.0) {
            MORVID_LOG_INFO(QStringLiteral("[AudioFinalizer] mic balance: not enough speech from both sides, unchanged"));
        } else {
            MORVID_LOG_INFO(QStringLiteral("[AudioFinalizer] mic balance: me %1 dBFS, others %2 dBFS -> mic %3%4 dB")
                                .arg(balance.meDb, 0, 'f', 1)
                                .arg(balance.othersDb, 0, 'f', 1)
                                .arg(balance.scale >= 1.0f ? QStringLiteral("+") : QString())
                                .arg(20.0 * std::log10(double(balance.scale)), 0, 'f', 1));
        }
    }

    if (delayFrames >= 1) {
        source.aheadFile().setFileName(partPath);
        if (source.aheadFile().open(QIODevice::ReadOnly)) {
            source.setDelay(delayFrames);
        } else {
            MORVID_LOG_WARNING(QStringLiteral("[AudioFinalizer] Cannot reopen %1, system audio left as stored").arg(partPath));
            delayFrames = 0;
        }
    }

    // What an interrupted finalize of this part file wrote goes first, so that its name is free
    // again and nothing of it stays beside the new recording.
    if (!finishedMarker.isEmpty())
        removeUnfinishedOutput(partPath, sidecarPath);
    // Never overwrite a recording: two recordings of the same second get distinct names.
    const QString outputPath = freeRecordingPath(outPath);
    QString loudnessPath = sidecarPath;
    if (outputPath != outPath) {
        MORVID_LOG_INFO(QStringLiteral("[AudioFinalizer] %1 already exists, writing %2").arg(outPath, outputPath));
        if (!sidecarPath.isEmpty())
            loudnessPath = QFileInfo(sidecarPath).path() + QLatin1Char('/') + QFileInfo(outputPath).completeBaseName()
                           + QStringLiteral(".spk");
    }

    // Until the marker names the recording, the note says which files are this part file's own
    // (the system track is written from here on).
    if (!finishedMarker.isEmpty() && !writeOutputNote(partPath, outputPath))
        MORVID_LOG_WARNING(QStringLiteral("[AudioFinalizer] Could not write %1").arg(outputNotePath(partPath)));
    const auto removeNote = qScopeGuard([&] {
        if (!finishedMarker.isEmpty())
            QFile::remove(outputNotePath(partPath));
    });

    // The system track depends on nothing that echo removal or the mix decide: it is made on its
    // own thread from here on. Any failure below stops it and removes its file.
    const bool sideTrackWanted = !sidecarPath.isEmpty() && twoChannelCall;
    std::unique_ptr<SystemTrackJob> trackJob;
    if (sideTrackWanted)
        trackJob = std::make_unique<SystemTrackJob>(source, channels, frames, rate, systemGain,
                                                    systemTrackPathForSidecar(loudnessPath));
    bool succeeded = false;
    const auto stopTrack = qScopeGuard([&] {
        if (trackJob && !succeeded) {
            trackJob->stop();
            QFile::remove(trackJob->path());
        }
    });

    MixStatistics stats;
    if (twoChannelCall && estimate.found) {
        statStart = 40;
        statEnd = 70;
        // The statistics of the recorded microphone are gathered meanwhile on another thread, for
        // when echo removal is not kept. With two cores or fewer the echo pass already uses them
        // all, and that work would only slow it down whenever echo removal is kept.
        std::atomic<bool> stopStats{false};
        MixStatistics recordedStats;
        bool statsOpened = false;
        PartReader recorded(channels, frames);
        if (QThread::idealThreadCount() > 2)
            statsOpened = recorded.openLike(source);
        std::thread statsThread;
        if (statsOpened) {
            statsThread = std::thread([&] {
                recordedStats = collectStatistics(recorded, mix, frames, 0, frames, [&](qint64) { return !stopStats.load(); });
            });
        }
        const auto joinStats = qScopeGuard([&] {
            stopStats = true;
            if (statsThread.joinable())
                statsThread.join();
        });

        double reduction = 0.0;
        const bool ok = removeEcho(partPath, echoPath, header, frames, estimate.delayMs, &reduction,
                                   [&](qint64 done) { return report(mapProgress(10, 40, done, frames)); });
        if (cancelled)
            return setError(error, QStringLiteral("Cancelled"));
        const bool kept = ok && reduction >= EchoKeepDb;
        MORVID_LOG_INFO(QStringLiteral("[AudioFinalizer] echo: %1 segment(s), delay %2 ms, coupling %3, corr %4 -> reduced %5 dB, %6")
                            .arg(estimate.segments)
                            .arg(estimate.delayMs)
                            .arg(estimate.coupling, 0, 'f', 3)
                            .arg(estimate.correlation, 0, 'f', 2)
                            .arg(ok ? reduction : 0.0, 0, 'f', 1)
                            .arg(kept ? QStringLiteral("kept") : ok ? QStringLiteral("discarded") : QStringLiteral("failed")));
        if (kept) {
            stopStats = true;
            source.micFile().setFileName(echoPath);
            if (!source.micFile().open(QIODevice::ReadOnly))
                return setError(error, QStringLiteral("Cannot open %1: %2").arg(echoPath, source.micFile().errorString()));
            echoRemoved = true;
        } else {
            if (statsThread.joinable())
                statsThread.join();
            if (statsOpened && !recordedStats.readFailed && !recordedStats.cancelled)
                stats = std::move(recordedStats);
            else
                statsOpened = false;
        }
        if (kept || !statsOpened) {
            stats = collectAllStatistics(source, mix, frames,
                                      [&](qint64 done) { return report(mapProgress(statStart, statEnd, done, frames)); });
        } else if (!report(statEnd)) {
            stats.cancelled = true;
        }
    } else {
        // Statistics pass: the normalisation needs the whole recording's loudness before writing.
        stats = collectAllStatistics(source, mix, frames,
                                  [&](qint64 done) { return report(mapProgress(statStart, statEnd, done, frames)); });
    }
    if (stats.readFailed)
        return setError(error, QStringLiteral("Read failed for %1: %2").arg(source.failedPath(), source.readError()));
    if (stats.cancelled)
        return setError(error, QStringLiteral("Cancelled"));

    const double mixEnergy = stats.mixEnergy;
    const double mixPeak = stats.mixPeak;
    const std::vector<float> &levels = stats.levels;
    const double mixRms = std::sqrt(mixEnergy / double(frames));
    double mixScale = 1.0;
    if (mixRms > 0.0)
        mixScale = std::min({TargetRms / mixRms, MaxMixScale, 1.0 / mixPeak});

    platform::makePrivateFolders(QFileInfo(outputPath).absolutePath());
    SndfileHandle output = openFlacForWriting(outputPath, rate);
    if (!output) {
        const QString reason = QString::fromUtf8(sf_strerror(nullptr));
        QFile::remove(outputPath); // libsndfile may have created it before refusing (a rate FLAC lacks)
        return setError(error, QStringLiteral("Cannot create %1: %2").arg(outputPath, reason));
    }

    if (!finishedMarker.isEmpty())
        killForTestIfAsked("created");

    // Write pass: the mix. Helper threads read and mix the chunks, in turn and each from handles of
    // its own, while this one encodes the ones before them in order: one helper alone falls behind
    // the encoder. Each helper hands its chunks over in a queue of its own, so a helper that is
    // ahead never holds the buffers another one needs.
    struct Mixer
    {
        PartReader *reader = nullptr;
        std::unique_ptr<PartReader> own;
        MixedChunks chunks;
        std::thread thread;
    };
    const int mixerCount = std::clamp(QThread::idealThreadCount() - 1, 1, 3);
    std::vector<std::unique_ptr<Mixer>> mixers;
    for (int m = 0; m < mixerCount; ++m) {
        auto mixer = std::make_unique<Mixer>();
        if (m == 0) {
            mixer->reader = &source;
        } else {
            mixer->own = std::make_unique<PartReader>(channels, frames);
            if (!mixer->own->openLike(source))
                break; // the helpers opened so far do the work
            mixer->reader = mixer->own.get();
        }
        mixers.push_back(std::move(mixer));
    }
    const qint64 mixerStride = qint64(mixers.size());
    for (qint64 m = 0; m < mixerStride; ++m) {
        Mixer &mixer = *mixers[std::size_t(m)];
        mixer.thread = std::thread([&, m] {
            PartReader &reader = *mixer.reader;
            for (qint64 p = m * ChunkFrames; p < frames; p += mixerStride * ChunkFrames) {
                std::vector<float> out = mixer.chunks.freeBuffer();
                if (out.empty())
                    return; // stopped
                const qint64 n = reader.read(p);
                if (n <= 0) {
                    mixer.chunks.push(n, std::move(out));
                    return;
                }
                mixChunk(reader, mix, p, n, out);
                for (qint64 i = 0; i < n; ++i)
                    out[std::size_t(i)] = std::clamp(float(out[std::size_t(i)] * mixScale), -1.0f, 1.0f);
                mixer.chunks.push(n, std::move(out));
            }
        });
    }

    bool writeFailed = false;
    for (qint64 p = 0; p < frames;) {
        Mixer &mixer = *mixers[std::size_t((p / ChunkFrames) % mixerStride)];
        std::vector<float> out;
        const qint64 n = mixer.chunks.pop(&out);
        if (n < 0) {
            if (mixer.reader != &source)
                source.adoptReadFailure(*mixer.reader);
            setError(error, QStringLiteral("Read failed for %1: %2").arg(source.failedPath(), source.readError()));
            writeFailed = true;
            break;
        }
        if (n == 0)
            break;
        const bool written = sf_write_float(output.get(), out.data(), n) == n;
        mixer.chunks.recycle(std::move(out));
        if (!written) {
            setError(error, QStringLiteral("Write failed for %1: %2").arg(outputPath, QString::fromUtf8(sf_strerror(output.get()))));
            writeFailed = true;
            break;
        }
        p += n;
        if (!finishedMarker.isEmpty() && p >= frames / 2 && p - n < frames / 2)
            killForTestIfAsked("half");
        if (!report(mapProgress(statEnd, 100, p, frames))) {
            setError(error, QStringLiteral("Cancelled"));
            writeFailed = true;
            break;
        }
    }
    for (const std::unique_ptr<Mixer> &mixer : mixers)
        mixer->chunks.stop();
    for (const std::unique_ptr<Mixer> &mixer : mixers) {
        if (mixer->thread.joinable())
            mixer->thread.join();
    }
    mixers.clear(); // their handles close here

    // Closing flushes the encoders; a failure there is a failed write too.
    if (!closeWriter(output) && !writeFailed) {
        setError(error, QStringLiteral("Write failed for %1: %2").arg(outputPath, QStringLiteral("could not finish the file")));
        writeFailed = true;
    }
    source.file().close();
    source.aheadFile().close();
    source.micFile().close();
    QString trackPath;
    if (trackJob && !writeFailed) {
        trackJob->wait();
        if (trackJob->readFailed()) {
            setError(error, QStringLiteral("Read failed for %1: %2").arg(partPath, trackJob->readError()));
            writeFailed = true;
        } else if (trackJob->written()) {
            trackPath = trackJob->path();
        }
    }
    if (writeFailed) {
        QFile::remove(outputPath);
        return false; // the guard stops the track and removes it
    }

    if (!loudnessPath.isEmpty()) {
        platform::makePrivateFolders(QFileInfo(loudnessPath).absolutePath());
        if (!writeLoudnessSidecar(loudnessPath, channels, header.layout, levels)) {
            MORVID_LOG_WARNING(QStringLiteral("[AudioFinalizer] Could not write sidecar %1").arg(loudnessPath));
            loudnessPath.clear();
        }
    }

    // The part file is the only full copy until the recording and its side files are on the disk
    // itself (not only in the page cache), and until the marker names the recording it became.
    QStringList written{outputPath};
    if (!trackPath.isEmpty())
        written << trackPath;
    if (!loudnessPath.isEmpty())
        written << loudnessPath;
    for (const QString &file : std::as_const(written)) {
        if (!syncToDisk(file) || !syncToDisk(QFileInfo(file).absolutePath()))
            MORVID_LOG_WARNING(QStringLiteral("[AudioFinalizer] Could not force %1 to disk").arg(file));
    }
    if (!finishedMarker.isEmpty()) {
        killForTestIfAsked("written");
        QString why;
        if (!writeFinishedMarker(finishedMarker, outputPath, int(frames / rate), &why)) {
            for (const QString &file : std::as_const(written))
                QFile::remove(file);
            return setError(error, QStringLiteral("Cannot create %1: %2").arg(finishedMarker, why));
        }
    }
    succeeded = true;

    if (!QFile::remove(partPath))
        MORVID_LOG_WARNING(QStringLiteral("[AudioFinalizer] Could not delete %1").arg(partPath));
    syncToDisk(QFileInfo(partPath).absolutePath());

    if (result) {
        result->outPath = outputPath;
        result->frames = frames;
        result->sampleRate = rate;
        result->durationSeconds = int(frames / rate);
        result->startedAtMs = header.startedAtMs;
        result->echoRemoved = echoRemoved;
        result->micGainDb = mix.balance.scale == 1.0f ? 0.0 : 20.0 * std::log10(double(mix.balance.scale));
        result->systemDelayMs = int(delayFrames * 1000 / rate);
        result->sidecarPath = loudnessPath;
    }
    MORVID_LOG_INFO(QStringLiteral("[AudioFinalizer] %1 -> %2 (%3 frames, rms %4, scale %5)")
                        .arg(partPath, outputPath)
                        .arg(frames)
                        .arg(mixRms, 0, 'f', 4)
                        .arg(mixScale, 0, 'f', 3));
    return true;
}

} // namespace AudioFinalizer
