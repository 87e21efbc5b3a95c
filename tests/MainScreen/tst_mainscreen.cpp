// The main window on the program's real services: a temporary SQLCipher library, the audio
// manager on the test environment's PulseAudio server, usage statistics kept in the library,
// model setup offline, and the engines and the processing queue as main wires them. The cases are
// the tst_*.qml files of the executable's folder; each file gets a fresh set of services.
#include "FileDrops.h"
#include "MainScreenServices.h"
#include "QueuedUsageEvents.h"
#include "QuickTestSupport.h"
#include "SoundServerFixtures.h"
#include "WhisperFixtures.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QJsonObject>
#include <QMimeData>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QtQuickTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include "MorvidTestPaths.h"

using namespace Qt::StringLiterals;

namespace {

bool copyReplacing(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Holds work at a point of its own while held, so that a case sees that work under way for as
// long as it needs, whatever the machine's speed: every transcription at the start of each encoder
// pass (whisper.cpp's own encoder_begin_callback), every finalize at its first progress report
// (the audio manager's finalize progress). The wait is bounded: a case that never releases a gate
// does not hang the run.
class WorkGate
{
public:
    static WorkGate &transcription()
    {
        static WorkGate gate;
        return gate;
    }
    static WorkGate &finalizing()
    {
        static WorkGate gate;
        return gate;
    }

    void hold()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = true;
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_held = false;
        }
        m_changed.notify_all();
    }
    // Work waits at the gate now.
    bool holding()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_waiting > 0;
    }
    // Called by the work at its point; returns once the gate is open.
    bool pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_waiting;
        m_changed.wait_for(lock, std::chrono::minutes(5), [this] { return !m_held; });
        --m_waiting;
        return true;
    }

    // The decoding settings of every engine: the tests' fast ones, with the gate in front.
    static void adjustDecoding(whisper_full_params &params)
    {
        whisperfixtures::fastDecodingOneThread(params);
        params.encoder_begin_callback = &WorkGate::encoderBegin;
        params.encoder_begin_callback_user_data = &transcription();
    }

private:
    static bool encoderBegin(whisper_context *, whisper_state *, void *userData)
    {
        return static_cast<WorkGate *>(userData)->pass();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    int m_waiting = 0;
};

} // namespace

// What the cases ask of the C++ side: the usage events recorded, a library filled quickly, the
// speech model put in place, speech played into the virtual microphone.
class MainScreenTestHost : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int libraryFolderSetting READ libraryFolderSetting NOTIFY never)

public:
    MainScreenTestHost(MainServices *services, QQmlContext *context, const QString &scratch, QObject *parent)
        : QObject(parent), m_services(services), m_context(context), m_scratch(scratch)
    {
    }

    // The recorded usage events called `name`, oldest first, as their property maps.
    Q_INVOKABLE QVariantList events(const QString &name) const
    {
        m_services->analytics->flush();
        return queuedEventProperties(*m_services->analytics, name);
    }

    // Every event name recorded so far, oldest first.
    Q_INVOKABLE QStringList eventNames() const
    {
        QStringList out;
        for (const QJsonObject &event : m_services->analytics->queuedEvents())
            out.append(event.value(u"name"_s).toString());
        return out;
    }

    // A recording row on a real (tiny) audio file; the id.
    Q_INVOKABLE int addRecording(const QString &title, int durationSeconds, const QString &createdAtIso = QString())
    {
        const QString path = m_scratch + u"/rec_%1.wav"_s.arg(++m_fileCounter);
        if (!QFile::exists(path))
            fixtures::writeSound(path, 16000, 1, std::vector<float>(1600, 0.0f));
        const QDateTime createdAt = createdAtIso.isEmpty() ? QDateTime::currentDateTime()
                                                           : QDateTime::fromString(createdAtIso, Qt::ISODate);
        return m_services->library->manager->addRecording(title, path, durationSeconds, false, createdAt);
    }

    // Sets columns the screens cannot: a status, a transcript, a summary, a failure reason.
    Q_INVOKABLE bool setColumns(int id, const QString &status, const QString &transcription, const QString &summary,
                                const QString &failureReason)
    {
        QSqlQuery q(m_services->library->db());
        q.prepare(u"UPDATE recordings SET processing_status = ?, transcription = ?, summary = ?, failure_reason = ? "
                  "WHERE id = ?"_s);
        q.addBindValue(status);
        q.addBindValue(transcription);
        q.addBindValue(summary);
        q.addBindValue(failureReason);
        q.addBindValue(id);
        const bool ok = q.exec();
        emit m_services->library->manager->recordingUpdated(id);
        return ok;
    }

    // Every recording and folder deleted through the library, the model reloaded.
    Q_INVOKABLE void clearLibrary()
    {
        RecordingManager *library = m_services->library->manager.get();
        for (const QVariant &folder : library->folders())
            library->deleteFolder(folder.toMap().value(u"id"_s).toInt());
        QSqlQuery q(m_services->library->db());
        QList<int> ids;
        if (q.exec(u"SELECT id FROM recordings"_s))
            while (q.next())
                ids.append(q.value(0).toInt());
        for (const int id : ids)
            library->deleteRecording(id, true);
        m_services->model->refresh();
    }

    // A row removed behind the library's back, as when the shell's add failed.
    Q_INVOKABLE bool deleteRowByPath(const QString &path)
    {
        QSqlQuery q(m_services->library->db());
        q.prepare(u"DELETE FROM recordings WHERE file_path = ?"_s);
        q.addBindValue(path);
        return q.exec();
    }

    // A short WAV file in the scratch folder; its path.
    Q_INVOKABLE QString makeAudioFile(const QString &name, double seconds = 2.0)
    {
        const QString path = m_scratch + u"/"_s + name;
        fixtures::writeSound(path, 16000, 1, std::vector<float>(size_t(seconds * 16000), 0.01f));
        return path;
    }

    // Files dragged from outside and dropped at the centre of `item`'s window, as the platform
    // delivers a drop; whether the window accepted it.
    Q_INVOKABLE bool dropFiles(QQuickItem *item, const QStringList &paths) { return dropFilesOnWindow(item, paths); }

    // Publishes a diagnostics service that saw an unclean end (or a clean one) of the previous
    // run; windows created afterwards read it.
    Q_INVOKABLE void setPreviousSessionCrashed(bool crashed)
    {
        CrashReporter::PreviousSession previous;
        previous.unclean = crashed;
        m_services->diagnostics = std::make_unique<DiagnosticsManager>(previous, MainServices::kVersion, u"direct"_s);
        m_context->setContextProperty(u"diagnosticsManager"_s, m_services->diagnostics.get());
    }

    // Where pictures of the window go (build/screenshots), created on demand.
    Q_INVOKABLE QString screenshotPath(const QString &name) const
    {
        const QString folder = QStringLiteral(MORVID_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        return folder + u"/"_s + name;
    }

    Q_INVOKABLE bool removeFile(const QString &path) { return QFile::remove(path); }

    Q_INVOKABLE bool fileExists(const QString &path) const { return QFile::exists(path); }
    Q_INVOKABLE QString scratch() const { return m_scratch; }

    // The generated speech model where model setup installs it, checked in.
    Q_INVOKABLE bool installSpeechModel()
    {
        const QString model = whisperfixtures::tinyModel(m_scratch);
        if (model.isEmpty())
            return false;
        ModelSetupManager *setup = m_services->modelSetup.get();
        if (!copyReplacing(model, setup->resolvedPathForVariant(u"whisper_model"_s)))
            return false;
        setup->checkStatus();
        m_services->transcription->setModelPath(setup->whisperModelPath());
        m_services->queue->startProcessing();
        return setup->isRoleReady(u"whisper"_s);
    }

    // What the engine reports when it cannot load the installed speech model (installSpeechModel
    // first): the entry waits to be set up again.
    Q_INVOKABLE void markSpeechModelDamaged()
    {
        m_services->modelSetup->markFileDamaged(u"whisper_model"_s, u"unreadable header"_s);
    }

    // Model setup looks at the model files again, as at a start.
    Q_INVOKABLE void checkModelFiles() { m_services->modelSetup->checkStatus(); }

    // Holds every transcription at the start of its work until released (see WorkGate).
    Q_INVOKABLE void holdTranscription() { WorkGate::transcription().hold(); }
    Q_INVOKABLE void releaseTranscription() { WorkGate::transcription().release(); }
    // A transcription is under way and waits at the gate.
    Q_INVOKABLE bool transcriptionHeld() const { return WorkGate::transcription().holding(); }
    // Holds every finalize of a stopped recording until released; a finalize waits at the gate now.
    Q_INVOKABLE void holdFinalizing() { WorkGate::finalizing().hold(); }
    Q_INVOKABLE void releaseFinalizing() { WorkGate::finalizing().release(); }
    Q_INVOKABLE bool finalizingHeld() const { return WorkGate::finalizing().holding(); }

    // espeak-ng sentences played into the virtual microphone's feed; returns when they play.
    Q_INVOKABLE bool playSpeech(double seconds)
    {
        const QString path = m_scratch + u"/spoken.wav"_s;
        if (!QFile::exists(path) && !whisperfixtures::writeWav(path, whisperfixtures::speech(m_scratch, 0.5, seconds)))
            return false;
        m_player = std::make_unique<fixtures::TonePlayer>(path, u"mic_feed"_s);
        return true;
    }

    Q_INVOKABLE bool waitForSpeechEnd(int ms) { return !m_player || m_player->waitForEnd(ms); }

    // Stops or starts the sound server's answers by pointing the recorder at a server that does
    // not exist, as when PulseAudio is gone.
    Q_INVOKABLE void setSoundServerReachable(bool reachable)
    {
        if (!reachable) {
            m_savedServer = qgetenv("PULSE_SERVER");
            qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(m_scratch) + "/no-such-socket");
        } else if (!m_savedServer.isEmpty()) {
            qputenv("PULSE_SERVER", m_savedServer);
        }
    }

    // The stored folder of the library, as the window's settings group writes it.
    int libraryFolderSetting() const
    {
        QSettings settings;
        return settings.value(u"Library/folderId"_s, -1).toInt();
    }

    Q_INVOKABLE void setLibraryFolderSetting(int folderId)
    {
        QSettings settings;
        settings.setValue(u"Library/folderId"_s, folderId);
        settings.sync();
    }

signals:
    void never();

private:
    MainServices *m_services;
    QQmlContext *m_context;
    QString m_scratch;
    int m_fileCounter = 0;
    std::unique_ptr<fixtures::TonePlayer> m_player;
    QByteArray m_savedServer;
};

class MainScreenSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        prepareQuickTestApplication();
        // The names main gives the application: the window's settings groups live under them.
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setOrganizationDomain(u"lortexlabs.com"_s);
        QCoreApplication::setApplicationName(u"Morvid"_s);
        registerTranscriptionMetaTypes();
        WhisperEngine::setDefaultDecodingAdjuster(&WorkGate::adjustDecoding);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (fixtures::inSoundTestEnvironment() && !m_steady)
            m_steady = std::make_unique<fixtures::SteadySoundServer>(QStringList{u"speakers"_s, u"mic_feed"_s},
                                                                     QStringList{u"virtual_mic"_s});
        QuickTestHelper *helper = prepareQuickTestEngine(engine);
        m_services.reset(); // the previous file's engine is gone
        m_services = std::make_unique<MainServices>();

        m_services->start(u"0a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f9"_s);
        QQmlContext *context = engine->rootContext();
        m_services->audio->setFinalizeProgress([](int) { return WorkGate::finalizing().pass(); });
        m_services->publish(context);
        context->setContextProperty(u"mainTest"_s,
                                    new MainScreenTestHost(m_services.get(), context, helper->makeFolder(u"scratch"_s), engine));

    }

    void cleanupTestCase()
    {
        WorkGate::transcription().release();
        WorkGate::finalizing().release();
        m_services.reset();
        m_steady.reset();
    }

private:
    std::unique_ptr<fixtures::SteadySoundServer> m_steady;
    std::unique_ptr<MainServices> m_services;
};

// A QApplication, as in the program: the tray icon needs one where the desktop offers no tray
// service of its own (an XEmbed tray host such as trayer).
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    MainScreenSetup setup;
    return quick_test_main_with_setup(argc, argv, "tst_mainscreen", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_mainscreen.moc"
