// The recording thread: connects to the sound system, opens the microphone (the chosen one, else
// the default) and a loopback of the default output, names the application being recorded, then
// reads both every 5 ms into the writer until isActive goes false, and decides the outcome.

#include "AppSettings.h"
#include "AudioManager.h"
#include "CaptureConversion.h"
#include "CapturePipeline.h"
#include "Logger.h"
#include "RecordingWriter.h"
#include "platform/AudioCapture.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <thread>

#include <unistd.h>

namespace {

constexpr int kServerTimeoutMs = 5000;
constexpr auto kRoundSleep = std::chrono::milliseconds(5);
constexpr auto kCancelSleep = std::chrono::milliseconds(20);

bool hasDevice(const QList<platform::AudioDevice> &devices, const QString &id)
{
    return std::any_of(devices.cbegin(), devices.cend(), [&id](const platform::AudioDevice &d) { return d.id == id; });
}

} // namespace

void AudioManager::runRecordingThread(AudioManager &manager)
{
    MORVID_LOG_INFO(QStringLiteral("[AudioManager] Recording thread started (click-to-record mode)"));

    QString error;
    std::unique_ptr<platform::AudioBackend> backend = platform::connectAudioBackend(kServerTimeoutMs, &error);
    if (!backend) {
        manager.failStart(QStringLiteral("[AudioManager] Cannot connect to the sound server: %1").arg(error),
                          tr("Cannot connect to the sound system. Check that PulseAudio or PipeWire is running."));
        manager.m_phase.store(Phase::Idle);
        return;
    }

    // The microphone the user chose, while it exists; else the system's default.
    QString inputId = manager.audioInputDeviceId();
    const QString defaultInput = backend->defaultInputId();
    if (!inputId.isEmpty() && !hasDevice(backend->inputDevices(), inputId)) {
        MORVID_LOG_WARNING(
            QStringLiteral("[AudioManager] The chosen microphone %1 is not available; recording from the default "
                           "microphone %2")
                .arg(inputId, defaultInput));
        inputId.clear();
    }
    if (inputId.isEmpty())
        inputId = defaultInput;
    if (inputId.isEmpty()) {
        manager.failStart(QStringLiteral("[AudioManager] Failed to get default input device: the sound server has none"),
                          tr("No microphone was found."));
        manager.m_phase.store(Phase::Idle);
        return;
    }
    const QString outputId = backend->defaultOutputId();
    if (outputId.isEmpty()) {
        manager.failStart(
            QStringLiteral("[AudioManager] Failed to get default output device: the sound server has none"),
            tr("No audio output device was found."));
        manager.m_phase.store(Phase::Idle);
        return;
    }

    // Name the application: the first program playing on the output, or the one whose window has
    // the focus when it plays too.
    const QList<platform::AudioSession> sessions = backend->playbackSessions(outputId);
    const QString ownPath = QCoreApplication::applicationFilePath().trimmed();
    const int chosen = chooseRecordedSession(sessions, ownPath, quint32(::getpid()), platform::foregroundProcessId());
    if (chosen >= 0) {
        manager.setAppName(sessionAppName(sessions.at(chosen)));
        backend->watchPlayback(sessions.at(chosen).processId, outputId);
    }
    MORVID_LOG_INFO(QStringLiteral("[AudioManager] Starting app+loopback recording (app: %1)").arg(manager.appName()));

    if (manager.m_isMonitoring.load()) {
        manager.markCapturing();
        recordLoop(*backend, inputId, outputId, chosen >= 0, manager);
    }
    manager.m_phase.store(Phase::Ending);
    manager.releaseActive();
    manager.m_phase.store(Phase::Idle);
}

void AudioManager::recordLoop(platform::AudioBackend &backend, const QString &inputId, const QString &outputId,
                              bool sessionChosen, AudioManager &manager)
{
    QString error;
    std::unique_ptr<platform::CaptureStream> microphone = backend.openInput(inputId, &error);
    if (!microphone) {
        manager.failStart(QStringLiteral("[AudioManager] Failed to open the microphone %1: %2").arg(inputId, error),
                          tr("The microphone could not be opened."));
        return;
    }
    std::unique_ptr<platform::CaptureStream> system = backend.openLoopback(outputId, &error);
    if (!system) {
        manager.failStart(QStringLiteral("[AudioManager] Failed to open the loopback of %1: %2").arg(outputId, error),
                          tr("The computer's audio output could not be recorded."));
        return;
    }

    QString folder;
    if (!manager.settleStorage(&folder))
        return;
    RecordingWriter writer;
    QString partPath;
    QString finalPath;
    if (!manager.startWriter(writer, folder, &partPath, &finalPath))
        return;
    MORVID_LOG_INFO(QStringLiteral("Starting audio recording to: %1").arg(finalPath));

    CapturePipeline pipeline(microphone.get(), system.get(), &writer, &manager.m_micPeak, &manager.m_systemPeak,
                             &manager.m_pauses);
    bool cancelled = false;
    bool writeFailureReported = false;
    if (!pipeline.start()) {
        // No round runs: the outcome is "empty", and the window hears why.
        MORVID_LOG_WARNING(QStringLiteral("[AudioManager] The capture streams could not be started"));
        emit manager.recordingStartFailed(tr("The audio devices could not be started."));
    } else {
        bool systemFailed = false;
        while (manager.m_isActive.load()) {
            if (manager.m_roundHookInUse)
                manager.m_roundHookInUse();
            // Pauses apply by when each packet was captured (the pipeline asks the time line), so
            // a round that comes late still cuts where the user pressed.
            if (!pipeline.readMicrophone()) {
                MORVID_LOG_WARNING(QStringLiteral("[AudioManager] The microphone stopped delivering audio; the recording ends"));
                break;
            }
            // While the recorded application is silent, its loopback is read and dropped.
            const bool keepSystem = !sessionChosen || backend.sessionState() == platform::SessionState::Active;
            if (!systemFailed && !pipeline.readSystem(keepSystem)) {
                systemFailed = true;
                MORVID_LOG_WARNING(QStringLiteral("[AudioManager] The computer's audio stopped delivering; recording the microphone only"));
            }
            if (writer.hasFailed()) {
                const QString text = writer.lastError();
                MORVID_LOG_CRITICAL(QStringLiteral("Recording write failed: %1").arg(text));
                emit manager.storageAccessError(text, partPath);
                writeFailureReported = true;
                manager.stopFromThread();
                break;
            }
            if (manager.m_isCanceled.load()) {
                cancelled = true;
                while (manager.m_isActive.load())
                    std::this_thread::sleep_for(kCancelSleep);
                break;
            }
            std::this_thread::sleep_for(kRoundSleep);
        }
    }
    pipeline.stop();
    manager.m_phase.store(Phase::Ending);
    // A Cancel sets the flag before it clears isActive; the loop may have left on the cleared
    // isActive without seeing the flag, so it is read once more here.
    cancelled = cancelled || manager.m_isCanceled.load();
    manager.decideOutcome(writer, cancelled, writeFailureReported, partPath, finalPath);
}

bool AudioManager::settleStorage(QString *folder)
{
    *folder = storageDirectory();
    if (folder->isEmpty())
        *folder = QDir::currentPath() + QStringLiteral("/media");
    if (!QDir(*folder).exists()) {
        MORVID_LOG_INFO(QStringLiteral("Storage directory does not exist, attempting to create: %1").arg(*folder));
        if (!platform::makePrivateFolders(*folder)) {
            MORVID_LOG_CRITICAL(QStringLiteral("Failed to create storage directory: %1").arg(*folder));
            emit storageAccessError(QStringLiteral("Failed to create storage directory"), *folder);
            failStart(QStringLiteral("[AudioManager] Recording not started: no storage directory"),
                      tr("The folder for recordings could not be created."));
            return false;
        }
    }
    return true;
}

bool AudioManager::startWriter(RecordingWriter &writer, const QString &folder, QString *partPath, QString *finalPath)
{
    AppSettings *settings = AppSettings::instance();
    RecordingWriter::Config config;
    config.sampleRate = SampleRate;
    config.layout = RecordingLayout::MicAndSystem;
    config.micGain = float(std::clamp(settings->micGain(), 0.0, 2.0));
    config.systemGain = float(std::clamp(settings->systemAudioGain(), 0.0, 2.0));

    // Names resolve to the second. A name whose part file (or finished marker) is still there, say
    // of a take stopped a moment ago and not finalized yet, gets a number, as the finalizer numbers
    // a final file that exists: "<stamp>_record_2.part". The writer creates the file exclusively,
    // so an existing part file is never truncated, not even one that appeared meanwhile.
    constexpr int kMaxNames = 1000;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    QString error;
    for (int n = 1; n <= kMaxNames; ++n) {
        const QString base = folder + QLatin1Char('/') + stamp + QStringLiteral("_record")
                             + (n == 1 ? QString() : QStringLiteral("_%1").arg(n));
        config.path = base + QStringLiteral(".part");
        if (QFileInfo::exists(config.path) || QFileInfo::exists(AudioFinalizer::finishedMarkerPath(config.path)))
            continue;
        {
            // Named before the file exists: recoverOrphanedRecordings must never take it.
            std::lock_guard<std::mutex> lock(m_partMutex);
            m_currentPartPath = config.path;
        }
        if (writer.start(config, &error)) {
            *partPath = config.path;
            *finalPath = base + QStringLiteral(".flac");
            return true;
        }
        if (!QFileInfo::exists(config.path))
            break; // not a name taken meanwhile: the folder refuses the file
    }
    if (error.isEmpty())
        error = QStringLiteral("no free name for a part file");
    MORVID_LOG_CRITICAL(QStringLiteral("Failed to open recording file: %1 (%2)").arg(config.path, error));
    emit storageAccessError(QStringLiteral("Failed to create recording file"), config.path);
    failStart(QStringLiteral("[AudioManager] Recording not started: no part file"),
              tr("The recording file could not be created."));
    std::lock_guard<std::mutex> lock(m_partMutex);
    m_currentPartPath.clear();
    return false;
}

void AudioManager::decideOutcome(RecordingWriter &writer, bool cancelled, bool writeFailureReported,
                                 const QString &partPath, const QString &finalPath)
{
    if (cancelled) {
        writer.discard();
        MORVID_LOG_INFO(QStringLiteral("Recording cancelled, part file discarded"));
        emit recordingDiscarded(QStringLiteral("cancelled"));
    } else {
        const qint64 frames = writer.framesWritten();
        QString writeError;
        if (!writer.stop(&writeError) && !writeFailureReported) {
            // The last drain failed (a full disk, a drive gone): what reached the part file is
            // still finalized below, but the lost end is reported like any failed write.
            MORVID_LOG_CRITICAL(QStringLiteral("Recording write failed: %1").arg(writeError));
            emit storageAccessError(writeError, partPath);
        }
        if (frames == 0) {
            writer.discard();
            MORVID_LOG_WARNING(QStringLiteral("No audio captured, skipping recording file"));
            emit recordingDiscarded(QStringLiteral("empty"));
        } else if (!m_isMonitoring.load()) {
            // Quitting: a finalize now would hold up the exit; the next start recovers the file.
            MORVID_LOG_INFO(
                QStringLiteral("[AudioManager] Recording ended by quit; the part file is kept for the next start: %1")
                    .arg(partPath));
        } else {
            QMetaObject::invokeMethod(
                this, [this, partPath, finalPath] { startFinalize(partPath, finalPath, false); }, Qt::QueuedConnection);
        }
    }
    std::lock_guard<std::mutex> lock(m_partMutex);
    m_currentPartPath.clear();
}
