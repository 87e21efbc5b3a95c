/*
 * Moves samples from push to the part file through two rings. While a recording runs, only push
 * advances a ring's written counter and only the writer thread advances its read counter, so
 * neither side locks to exchange samples. Each pass of the thread goes from drainRings through
 * takeFromRing to writeBlock. A failure travels back the same way: setError records it, drainRings
 * returns false and the thread ends. start resets the shared state before the thread exists, and
 * stop joins the thread before it touches the file.
 */
#include "RecordingWriter.h"

#include "Logger.h"
#include "PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include <unistd.h>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "part file samples are written in host order");

namespace {

constexpr qint64 FlushIntervalNs = 5'000'000'000;
constexpr auto WakeInterval = std::chrono::milliseconds(100);

// Monotonic time, so a change of the wall clock cannot distort the flush interval or the pause
// length.
qint64 steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int16_t toPcm16(float x)
{
    // The scale is symmetric: 1.0 gives 32767 and -1.0 gives -32767, so -32768 is not produced by
    // clamped input. Without the clamp, a sample of 2.0 would overflow 16 bits.
    return std::int16_t(std::lrintf(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

RecordingWriter::RecordingWriter() = default;

RecordingWriter::~RecordingWriter()
{
    // Destroying a std::thread that is still joinable terminates the process, so the join in stop
    // has to happen first.
    if (m_running.load())
        stop(nullptr);
}

bool RecordingWriter::start(const Config &config, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (m_running.load())
        return fail(QStringLiteral("Recording writer is already running"));
    m_path = config.path;
    m_sampleRate = config.sampleRate;
    m_layout = config.layout;
    m_micGain = config.micGain;
    m_systemGain = config.systemGain;
    // Rate and layout are checked before anything is created, so a bad configuration leaves no
    // file behind.
    if (m_sampleRate <= 0)
        return fail(QStringLiteral("Invalid sample rate"));
    const int channels = RecordingLayout::channelCount(m_layout);
    if (channels == 0)
        return fail(QStringLiteral("Invalid layout"));

    platform::makePrivateFolders(QFileInfo(m_path).absolutePath());
    m_file.setFileName(m_path);
    // Unbuffered: a full disk must show up at the write that hit it, not at some later flush.
    // NewOnly (O_EXCL): the part file may be the only copy of an earlier recording; an existing
    // file is never opened, let alone truncated.
    // The user's alone, whatever the umask.
    if (!m_file.open(QIODevice::NewOnly | QIODevice::Unbuffered, platform::privateFilePermissions()))
        return fail(QStringLiteral("Cannot create %1: %2").arg(m_path, m_file.errorString()));

    PartFileHeader header;
    header.sampleRate = m_sampleRate;
    header.channels = channels;
    header.layout = m_layout;
    header.startedAtMs = QDateTime::currentMSecsSinceEpoch();
    header.micGain = m_micGain;
    header.systemGain = m_systemGain;
    const QByteArray bytes = header.encode();
    // A file without its complete header is of no use, so it is removed again; this run created
    // it, as NewOnly guarantees.
    if (m_file.write(bytes) != bytes.size()) {
        m_file.close();
        m_file.remove();
        return fail(QStringLiteral("Cannot write header to %1").arg(m_path));
    }
    m_file.flush();

    // Buffers get their full size here, so push only has to copy. Resetting them is possible
    // without a lock because no writer thread is running yet.
    for (Ring &ring : m_rings) {
        ring.buffer.assign(RingFrames, 0.0f);
        ring.written.store(0);
        ring.read.store(0);
        ring.dropped.store(0);
    }
    m_block0.assign(BlockFrames, 0.0f);
    m_block1.assign(BlockFrames, 0.0f);
    // Two samples per frame is the larger case; a one-channel layout uses only the first half.
    m_pcm.assign(std::size_t(BlockFrames) * 2, 0);

    {
        QMutexLocker lock(&m_errorMutex);
        m_error.clear();
    }
    m_failed.store(false);
    m_framesWritten.store(0);
    m_pausedNs.store(0);
    m_paused.store(false);
    m_stopRequested.store(false);
    m_lastFlushNs = steadyNowNs();

    // Set before the thread starts and after the rings are ready, because push accepts samples as
    // soon as this is true.
    m_running.store(true);
    m_thread = std::thread(&RecordingWriter::threadMain, this);
    MORVID_LOG_INFO(QStringLiteral("[RecordingWriter] Recording to %1 (%2 Hz, %3 ch)")
                        .arg(m_path)
                        .arg(m_sampleRate)
                        .arg(channels));
    return true;
}

void RecordingWriter::push(int channel, const float *samples, qint64 frames)
{
    if (!m_running.load() || frames <= 0 || !samples || m_paused.load())
        return;
    if (channel < 0 || channel > 1)
        return;
    // A source outside the layout is refused because drainRings would not empty its ring, which
    // would fill up and count drops.
    if ((m_layout == RecordingLayout::MicOnly && channel != 0)
        || (m_layout == RecordingLayout::SystemOnly && channel != 1))
        return;

    Ring &ring = m_rings[channel];
    const std::uint64_t written = ring.written.load();
    // Both counters only grow during a run, so their difference is the fill level. The writer
    // thread may free more room meanwhile, which makes this value at worst too small.
    const std::uint64_t free = RingFrames - (written - ring.read.load());
    std::uint64_t count = std::uint64_t(frames);
    if (free < count) {
        // With 100 frames free and 480 offered, 380 are counted as dropped and the first 100 are
        // stored.
        ring.dropped.fetch_add(qint64(count - free));
        if (free == 0)
            return;
        count = free; // the newest samples are the ones lost
    }
    const std::uint64_t slot = written % RingFrames;
    const std::uint64_t firstSpan = std::min(count, RingFrames - slot);
    std::memcpy(ring.buffer.data() + slot, samples, firstSpan * sizeof(float));
    if (firstSpan < count)
        std::memcpy(ring.buffer.data(), samples + firstSpan, (count - firstSpan) * sizeof(float));
    // Published only after both copies: the writer thread trusts this counter and would otherwise
    // read slots that are not filled yet.
    ring.written.store(written + count);

    if (written + count - ring.read.load() >= std::uint64_t(BlockFrames))
        m_wake.notify_one();
}

void RecordingWriter::setPaused(bool paused)
{
    // A repeated call must not restart the pause clock, or the time already spent paused would be
    // lost from the total.
    if (paused == m_paused.load())
        return;
    if (paused) {
        m_pauseStartNs = steadyNowNs();
        m_paused.store(true);
    } else {
        m_pausedNs.fetch_add(steadyNowNs() - m_pauseStartNs);
        m_paused.store(false);
    }
}

bool RecordingWriter::stop(QString *error)
{
    // With no writer running, this repeats the outcome of the last run and leaves error untouched.
    if (!m_running.load())
        return !m_failed.load();
    m_stopRequested.store(true);
    m_wake.notify_all();
    // The thread drains the rings once more before it ends. The file belongs to it until then, so
    // flush and close must wait for the join.
    if (m_thread.joinable())
        m_thread.join();
    m_running.store(false);
    m_file.flush();
    m_file.close();
    const bool failed = m_failed.load();
    if (failed && error)
        *error = lastError();
    MORVID_LOG_INFO(QStringLiteral("[RecordingWriter] Stopped: %1 frames, dropped mic=%2 system=%3, paused %4 ms")
                        .arg(m_framesWritten.load())
                        .arg(m_rings[0].dropped.load())
                        .arg(m_rings[1].dropped.load())
                        .arg(m_pausedNs.load() / 1000000));
    return !failed;
}

void RecordingWriter::discard()
{
    stop(nullptr);
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

QString RecordingWriter::lastError() const
{
    QMutexLocker lock(&m_errorMutex);
    return m_error;
}

qint64 RecordingWriter::droppedFrames(int channel) const
{
    return channel == 0 || channel == 1 ? m_rings[channel].dropped.load() : 0;
}

void RecordingWriter::threadMain()
{
    while (!m_stopRequested.load()) {
        {
            std::unique_lock<std::mutex> lock(m_wakeMutex);
            // push notifies without taking the mutex, so a wake-up can fall between two waits and
            // be missed. The timeout limits that delay to 100 ms and also picks up amounts smaller
            // than a block.
            m_wake.wait_for(lock, WakeInterval);
        }
        if (m_failed.load() || !drainRings(false))
            break;
        if (steadyNowNs() - m_lastFlushNs > FlushIntervalNs) {
            forceToDisk();
            m_lastFlushNs = steadyNowNs();
        }
    }
    // Nothing is pushed after stop begins, as both run on the same thread, so this pass empties
    // the rings for good. After a failed write it is skipped.
    if (!m_failed.load())
        drainRings(true);
    forceToDisk();
}

void RecordingWriter::forceToDisk()
{
    m_file.flush();
    // flush only hands data to the system; fdatasync asks for it to reach the disk and may block,
    // which is why it runs on the writer thread and not in push.
    if (m_file.handle() >= 0)
        ::fdatasync(m_file.handle());
}

std::uint64_t RecordingWriter::takeFromRing(Ring &ring, float *out, std::uint64_t frames)
{
    const std::uint64_t read = ring.read.load();
    const std::uint64_t waiting = ring.written.load() - read;
    const std::uint64_t count = std::min(waiting, frames);
    const std::uint64_t slot = read % RingFrames;
    // A block that crosses the end of the ring is copied in two parts: with read at 1048000 and
    // 4096 frames to take, 576 come from the end and 3520 from the start.
    const std::uint64_t firstSpan = std::min(count, RingFrames - slot);
    std::memcpy(out, ring.buffer.data() + slot, firstSpan * sizeof(float));
    if (firstSpan < count)
        std::memcpy(out + firstSpan, ring.buffer.data(), (count - firstSpan) * sizeof(float));
    // Advanced only after the copy, since push may overwrite these slots from this moment on.
    ring.read.store(read + count);
    std::fill(out + count, out + frames, 0.0f);
    return count;
}

bool RecordingWriter::drainRings(bool final)
{
    Ring *first = m_layout == RecordingLayout::SystemOnly ? &m_rings[1] : &m_rings[0];
    Ring *second = m_layout == RecordingLayout::MicAndSystem ? &m_rings[1] : nullptr;
    // While one source is silent (loopback delivers nothing during silence) hold the other back
    // by at most half a second, then pad the silent one with zeros.
    const std::uint64_t lead = std::uint64_t(double(m_sampleRate) * 0.5);
    // At 48000 Hz lead is 24000. With 30000 frames in one ring and none in the other, n is 6000: a
    // block of 4096 and one of 1904 go out padded with zeros, then 24000 remain held back and the
    // loop ends.
    for (;;) {
        const std::uint64_t a = first->written.load() - first->read.load();
        std::uint64_t n = a;
        if (second) {
            const std::uint64_t b = second->written.load() - second->read.load();
            // The last pass holds nothing back: 5000 and 3000 waiting frames give 5000 written,
            // the shorter channel ending in 2000 zeros.
            if (final)
                n = std::max(a, b);
            else if (b + lead < a)
                n = a - lead;
            else if (a + lead < b)
                n = b - lead;
            else
                n = std::min(a, b);
        }
        if (n == 0)
            return true;
        const std::uint64_t block = std::min<std::uint64_t>(n, BlockFrames);
        takeFromRing(*first, m_block0.data(), block);
        if (second)
            takeFromRing(*second, m_block1.data(), block);
        // In a one-channel layout the second block holds no current data, and writeBlock does not
        // read it.
        if (!writeBlock(m_block0.data(), m_block1.data(), int(block)))
            return false;
    }
}

bool RecordingWriter::writeBlock(const float *first, const float *second, int count)
{
    const bool twoChannels = m_layout == RecordingLayout::MicAndSystem;
    if (twoChannels) {
        for (int i = 0; i < count; ++i) {
            m_pcm[std::size_t(i) * 2] = toPcm16(first[i]);
            m_pcm[std::size_t(i) * 2 + 1] = toPcm16(second[i]);
        }
    } else {
        for (int i = 0; i < count; ++i)
            m_pcm[std::size_t(i)] = toPcm16(first[i]);
    }
    const qint64 bytes = qint64(count) * (twoChannels ? 4 : 2);
    const char *data = reinterpret_cast<const char *>(m_pcm.data());
    qint64 done = 0;
    // A short write is retried once for the rest: the retry is what reports the system's reason
    // (a partial write itself carries no error text).
    while (done < bytes) {
        const qint64 written = m_file.write(data + done, bytes - done);
        if (written <= 0)
            break;
        done += written;
    }
    if (done == bytes) {
        // Counts whole blocks only; a block that failed partway adds nothing, even if some of its
        // bytes reached the file.
        m_framesWritten.fetch_add(count);
        return true;
    }
    setError(QStringLiteral("Write failed for %1: %2").arg(m_path, m_file.errorString()));
    return false;
}

void RecordingWriter::setError(const QString &text)
{
    {
        QMutexLocker lock(&m_errorMutex);
        if (m_error.isEmpty())
            m_error = text;
    }
    // Raised after the text is stored, so a thread that sees hasFailed return true also finds the
    // message in lastError.
    m_failed.store(true);
    MORVID_LOG_CRITICAL(QStringLiteral("[RecordingWriter] %1").arg(text));
}
