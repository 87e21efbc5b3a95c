// Puts a recording on disk while it is being made. The capture thread pushes two mono float streams
// (microphone, computer audio) into lock-free single-producer rings; the writer's own thread takes
// them out in blocks, keeps the two channels in step, converts them to 16-bit and appends them to
// the part file (see PartFile.h).
//
// Threads: start, push, setPaused, stop and discard come from one thread (the capture thread);
// framesWritten, droppedFrames, hasFailed and lastError may be read from any thread.
#pragma once

#include "PartFile.h"

#include <QFile>
#include <QMutex>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class RecordingWriter
{
public:
    struct Config
    {
        QString path;                                // the part file
        int sampleRate = 48000;                      // frames per second of both streams
        int layout = RecordingLayout::MicAndSystem;  // a RecordingLayout value
        float micGain = 1.0f;                        // stored in the header, applied when finalizing
        float systemGain = 1.0f;
    };

    static constexpr std::uint64_t RingFrames = 1048576; // about 21.8 s at 48000 Hz
    static constexpr int BlockFrames = 4096;

    RecordingWriter();
    ~RecordingWriter(); // stops a running writer
    RecordingWriter(const RecordingWriter &) = delete;
    RecordingWriter &operator=(const RecordingWriter &) = delete;

    // Creates the part file, which must not exist yet (an existing file fails the start and is left
    // untouched), writes its header and starts the writer thread.
    bool start(const Config &config, QString *error = nullptr);

    // channel 0 the microphone, 1 the computer's audio. Lock-free and allocation-free; when the
    // ring is full the newest frames are dropped and counted. Ignored while paused.
    void push(int channel, const float *samples, qint64 frames);
    void setPaused(bool paused);

    // Writes everything waiting, closes the file. False when a write failed, with the first error.
    bool stop(QString *error = nullptr);
    // stop, then deletes the part file.
    void discard();

    bool hasFailed() const { return m_failed.load(); }
    QString lastError() const;
    qint64 framesWritten() const { return m_framesWritten.load(); }
    qint64 droppedFrames(int channel) const;
    bool isRunning() const { return m_running.load(); }

private:
    struct Ring
    {
        std::vector<float> buffer;
        std::atomic<std::uint64_t> written{0};
        std::atomic<std::uint64_t> read{0};
        std::atomic<qint64> dropped{0};
    };

    void threadMain();
    bool drainRings(bool final);
    std::uint64_t takeFromRing(Ring &ring, float *out, std::uint64_t frames);
    bool writeBlock(const float *first, const float *second, int count);
    void setError(const QString &text);
    void forceToDisk();

    QString m_path;
    int m_sampleRate = 48000;
    int m_layout = RecordingLayout::MicAndSystem;
    float m_micGain = 1.0f;
    float m_systemGain = 1.0f;

    Ring m_rings[2];
    QFile m_file;
    std::thread m_thread;
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;

    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_failed{false};
    std::atomic<qint64> m_framesWritten{0};
    std::atomic<qint64> m_pausedNs{0};
    qint64 m_pauseStartNs = 0; // capture thread only
    qint64 m_lastFlushNs = 0;  // writer thread only (and start)

    mutable QMutex m_errorMutex;
    QString m_error;

    std::vector<float> m_block0;
    std::vector<float> m_block1;
    std::vector<std::int16_t> m_pcm;
};
