#pragma once

// The one object through which the program records: the main window starts, pauses, stops and
// cancels a recording through its properties, and each finished recording comes back as
// recordingFinished. A recording runs on three threads: the recording thread captures the
// microphone and the computer's audio and feeds a RecordingWriter (whose own thread writes the part
// file); when it ends, a finalize thread turns the part file into the final audio file and its side
// files, and the result is announced on the main thread. Between recordings nothing is open.
//
// Threads: construct, destroy and call every method on the main thread. The recording thread reads
// the flags and the storage folder, sets appName and isActive and emits appNameChanged,
// isActiveChanged, recordingDiscarded, recordingStartFailed and storageAccessError (receivers on
// the main thread get them queued). The recording thread never outlives the object: the destructor
// ends a running recording, keeps its part file for recoverOrphanedRecordings at the next start and
// waits for the thread.

#include "AudioFinalizer.h"
#include "PauseTimeline.h"

#include <QHash>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

class QTimer;
class RecordingWriter;

namespace platform {
class AudioBackend;
}

class AudioManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString appName READ appName NOTIFY appNameChanged FINAL)
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY isActiveChanged FINAL)
    Q_PROPERTY(bool isPause READ isPause WRITE setIsPause NOTIFY isPauseChanged FINAL)
    Q_PROPERTY(bool isCanceled READ isCanceled WRITE setIsCanceled NOTIFY isCanceledChanged FINAL)
    Q_PROPERTY(QString audioInputDeviceId READ audioInputDeviceId WRITE setAudioInputDeviceId
                   NOTIFY audioInputDeviceIdChanged FINAL)
    Q_PROPERTY(QString audioOutputDeviceId READ audioOutputDeviceId WRITE setAudioOutputDeviceId
                   NOTIFY audioOutputDeviceIdChanged FINAL)
    Q_PROPERTY(QString storageDirectory READ storageDirectory WRITE setStorageDirectory NOTIFY storageDirectoryChanged
                   FINAL)
    Q_PROPERTY(double micLevel READ micLevel NOTIFY micLevelChanged FINAL)
    Q_PROPERTY(double systemLevel READ systemLevel NOTIFY systemLevelChanged FINAL)
    Q_PROPERTY(QString macValidationError READ macValidationError NOTIFY macValidationErrorChanged FINAL)
    Q_PROPERTY(QString systemAudioNotice READ systemAudioNotice NOTIFY systemAudioNoticeChanged FINAL)
    Q_PROPERTY(int captureMode READ captureMode WRITE setCaptureMode NOTIFY captureModeChanged FINAL)
    Q_PROPERTY(bool isFinalizing READ isFinalizing NOTIFY isFinalizingChanged FINAL)
    Q_PROPERTY(bool micSilent READ micSilent NOTIFY micSilentChanged FINAL)

public:
    static constexpr int LevelIntervalMs = 50;
    static constexpr int MicSilenceMs = 15000;
    static constexpr float MicSoundThreshold = 1e-4f;
    static constexpr int SampleRate = 48000;

    explicit AudioManager(QObject *parent = nullptr);
    ~AudioManager() override;

    QString appName() const;
    bool isActive() const { return m_isActive.load(); }
    void setIsActive(bool value);
    bool isPause() const { return m_isPause.load(); }
    void setIsPause(bool value);
    bool isCanceled() const { return m_isCanceled.load(); }
    void setIsCanceled(bool value);
    QString audioInputDeviceId() const;
    void setAudioInputDeviceId(const QString &value);
    QString audioOutputDeviceId() const;
    void setAudioOutputDeviceId(const QString &value);
    QString storageDirectory() const;
    void setStorageDirectory(const QString &value);
    double micLevel() const;
    double systemLevel() const;
    QString macValidationError() const;
    QString systemAudioNotice() const { return m_systemAudioNotice; }
    int captureMode() const { return m_captureMode.load(); }
    void setCaptureMode(int value);
    bool isFinalizing() const { return m_isFinalizing.load(); }
    bool micSilent() const { return m_micSilent; }

    // Starts one recording thread and returns at once; the caller then sets isActive to true.
    // Ignored (with a warning) while another recording still runs. A recording that was told to
    // stop (isActive false) but whose thread is still ending is waited for first, so two takes
    // never share a part file.
    Q_INVOKABLE void startMonitoring();
    // Announces again (recordingFinished, as recovered recordings) the recordings an earlier run
    // finalized but never confirmed as stored, then finalizes, oldest first and one after another,
    // the part files an interrupted run left in the storage folder. Called once at start-up,
    // before any recording can start; the announcements come from the event loop.
    Q_INVOKABLE void recoverOrphanedRecordings();

    // The library now holds `filePath`, announced by recordingFinished: its finished marker goes.
    // Until this call the marker stays, and the next start announces the recording again.
    void recordingStored(const QString &filePath);

    // Waits for a running finalize and reports its result (recordingFinished) now, from the
    // calling (main) thread. Shutdown calls it while every listener still exists; part files still
    // waiting are left for the next start.
    void finishFinalizing();

    // Trims the name; stores it and emits appNameChanged when it differs. Any thread.
    void setAppName(const QString &name);

    // Called on the finalize thread (and its helpers) with the percent done; false cancels that
    // finalize. For tests that need a finalize under way for as long as they look; empty by
    // default. Main thread; taken by each finalize as it starts.
    void setFinalizeProgress(AudioFinalizer::Progress progress) { m_finalizeProgress = std::move(progress); }

    // Called on the recording thread at the start of every capture round; empty by default. For
    // tests that hold the capture back, as a busy machine does, while the sound server captures
    // on. Main thread; taken by each recording as it starts.
    void setCaptureRoundHook(std::function<void()> hook) { m_captureRoundHook = std::move(hook); }

signals:
    void appNameChanged();
    void isActiveChanged();
    void isPauseChanged();
    void isCanceledChanged();
    void audioInputDeviceIdChanged();
    void audioOutputDeviceIdChanged();
    void storageDirectoryChanged();
    void micLevelChanged();
    void systemLevelChanged();
    void macValidationErrorChanged();
    void systemAudioNoticeChanged();
    void captureModeChanged();
    void isFinalizingChanged();
    void micSilentChanged();

    // A recording was finalized: the final audio file, just before recordingFinished.
    void createNewFile(const QString &filePath);
    // The final audio file and its length in whole seconds.
    void recordingFinished(const QString &filePath, int durationSeconds);
    // A recording ended without a file: "cancelled" or "empty".
    void recordingDiscarded(const QString &reason);
    // The storage folder, the part file or the final file could not be made or written.
    void storageAccessError(const QString &errorMessage, const QString &attemptedPath);
    // A recording could not start (no sound server, no device, a device that does not open, the
    // storage folder or part file that cannot be made); isActive is false again. The message is
    // translated, for the window's "Cannot Start Recording" dialog.
    void recordingStartFailed(const QString &errorMessage);

private:
    enum class Phase { Idle, Starting, Capturing, Ending };

    // The recording thread (AudioRecordingThread.cpp): device set-up and naming, then the capture
    // proper, then the outcome.
    static void runRecordingThread(AudioManager &manager);
    static void recordLoop(platform::AudioBackend &backend, const QString &inputId, const QString &outputId,
                           bool sessionChosen, AudioManager &manager);
    // The storage folder, made when missing; false (reported) when it cannot be made.
    bool settleStorage(QString *folder);
    // Names the part and final files and starts the writer on a part file it creates; false
    // (reported) when none can be created.
    bool startWriter(RecordingWriter &writer, const QString &folder, QString *partPath, QString *finalPath);
    // Cancelled, empty, kept (at quit) or handed to finalizing.
    // `writeFailureReported`: the capture loop already reported a failed write.
    void decideOutcome(RecordingWriter &writer, bool cancelled, bool writeFailureReported, const QString &partPath,
                       const QString &finalPath);
    // A start that failed: logged, isActive cleared, recordingStartFailed emitted.
    void failStart(const QString &logText, const QString &userMessage);

    void startFinalize(const QString &partPath, const QString &finalPath, bool recovered);
    void finalizeThreadMain(const QString &partPath, const QString &finalPath, const QString &sidecarPath,
                            bool recovered, const AudioFinalizer::Progress &progress);
    // Main-thread half of a finalize: reports the oldest result a finalize thread left, then starts
    // the next pending part file. `continueQueue` false at destruction: the rest waits for the next
    // start. False when no result waited.
    bool onFinalizeDone(bool continueQueue);
    // Announces a finalized recording (recordingFinished) and keeps its marker until
    // recordingStored.
    void announceFinished(const QString &filePath, int durationSeconds, bool recovered, const QString &markerPath);
    void updateLevels();
    void onIsActiveChanged();
    void setMicSilent(bool value);
    static QString finalPathForPart(const QString &partPath);

    // Recording-thread side of isActive: true only while the thread still accepts it.
    void markCapturing();
    // Ends the thread's hold on isActive: clears it (emitting when it was set).
    void releaseActive();
    // isActive false from the recording thread itself (a failed write): no later true is taken.
    void stopFromThread();

    mutable QReadWriteLock m_appNameLock;
    QString m_appName;
    mutable QReadWriteLock m_inputLock;
    QString m_audioInputDeviceId;
    mutable QReadWriteLock m_outputLock;
    QString m_audioOutputDeviceId;
    mutable QReadWriteLock m_storageLock;
    QString m_storageDirectory;
    mutable QReadWriteLock m_levelLock;
    double m_micLevel = 0.0;
    double m_systemLevel = 0.0;
    mutable QReadWriteLock m_macLock;
    QString m_macValidationError;
    QString m_systemAudioNotice;

    std::atomic<float> m_micPeak{0.0f};
    std::atomic<float> m_systemPeak{0.0f};
    QTimer *m_levelTimer = nullptr;

    // Silence check; main thread only.
    bool m_silenceArmed = false;
    bool m_soundHeard = false;
    int m_silentMs = 0;
    bool m_micSilent = false;

    std::thread m_finalizeThread;
    AudioFinalizer::Progress m_finalizeProgress;
    std::function<void()> m_captureRoundHook;
    std::function<void()> m_roundHookInUse; // the running recording's; its thread reads it
    // What the finalize thread produced and the main thread has not reported yet. Kept here rather
    // than only in the queued call, so a finalize that ends while the program quits is still
    // reported (from the destructor) and its recording reaches the library.
    struct FinalizeOutcome
    {
        bool ok = false;
        QString error;
        AudioFinalizer::Result result;
        QString finalPath;
        QString markerPath;
        bool recovered = false;
    };
    std::mutex m_outcomeMutex;
    QList<FinalizeOutcome> m_outcomes; // oldest first
    std::atomic<bool> m_isFinalizing{false};
    QStringList m_pendingPartFiles;
    // Announced recordings not yet confirmed as stored: file path -> finished marker. Main thread.
    QHash<QString, QString> m_unstoredMarkers;
    std::atomic<int> m_captureMode{0};
    // True until the destructor starts; the recording thread then keeps its part file.
    std::atomic<bool> m_isMonitoring{true};
    std::atomic<bool> m_isActive{false};
    std::atomic<bool> m_isPause{false};
    std::atomic<bool> m_isCanceled{false};
    // Each press of the running recording's pause, dated as it happened: the recording thread cuts
    // the audio there, however late it reads it. Reset as each recording starts.
    PauseTimeline m_pauses;

    // The recording thread (joined before the next one starts and in the destructor), its phase,
    // and the part file it writes. m_activeMutex makes "the thread still accepts isActive" and
    // isActive change together, so a start that failed cannot be followed by a stuck true.
    std::thread m_recordingThread;
    std::atomic<Phase> m_phase{Phase::Idle};
    std::mutex m_activeMutex;
    bool m_acceptsActive = false;
    bool m_stoppedWhileStarting = false; // isActive went false before capture began
    mutable std::mutex m_partMutex;
    QString m_currentPartPath;
};
