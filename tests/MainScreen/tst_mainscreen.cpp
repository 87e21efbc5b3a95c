// The main window on the program's real services: a temporary SQLCipher library, the audio
// manager on the test environment's PulseAudio server, usage statistics kept in the library,
// model setup offline, and the engines and the processing queue as main wires them. The cases are
// the tst_*.qml files of the executable's folder; each file gets a fresh set of services.
#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "ApplicationInfoModel.h"
#include "AudioDeviceModel.h"
#include "AudioManager.h"
#include "ChatEngine.h"
#include "CrashReporter.h"
#include "DiagnosticsManager.h"
#include "DiarizationManager.h"
#include "LibraryPaths.h"
#include "ModelSetupManager.h"
#include "NotificationManager.h"
#include "ProcessingQueueManager.h"
#include "QuickTestSupport.h"
#include "RecordingManager.h"
#include "RecordingModel.h"
#include "RecordingProxyModel.h"
#include "SoundServerFixtures.h"
#include "SummaryManager.h"
#include "TestLibrary.h"
#include "TranscriptionManager.h"
#include "WhisperFixtures.h"
#include "export/TextExporter.h"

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

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kVersion = u"1.1.8"_s;

bool copyReplacing(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

// The services of one engine, created in main's order and destroyed in reverse.
struct MainServices
{
    std::unique_ptr<TestLibrary> library;
    std::unique_ptr<AudioManager> audio;
    std::unique_ptr<AnalyticsManager> analytics;
    std::unique_ptr<RecordingModel> model;
    std::unique_ptr<RecordingProxyModel> proxy;
    std::unique_ptr<TextExporter> exporter;
    std::unique_ptr<ModelSetupManager> modelSetup;
    std::unique_ptr<NotificationManager> notifications;
    std::unique_ptr<TranscriptionManager> transcription;
    std::unique_ptr<SummaryManager> summaries;
    std::unique_ptr<DiarizationManager> diarization;
    std::unique_ptr<ProcessingQueueManager> queue;
    std::unique_ptr<ChatEngine> chat;
    std::unique_ptr<DiagnosticsManager> diagnostics;

    ~MainServices()
    {
        chat.reset();
        queue.reset();
        diarization.reset();
        summaries.reset();
        transcription.reset();
        notifications.reset();
        modelSetup.reset();
        exporter.reset();
        proxy.reset();
        model.reset();
        analytics.reset();
        audio.reset();
        diagnostics.reset();
        library.reset();
    }
};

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
        QVariantList out;
        for (const QJsonObject &event : m_services->analytics->queuedEvents()) {
            if (event.value(u"name"_s).toString() == name)
                out.append(event.value(u"properties"_s).toObject().toVariantMap());
        }
        return out;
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
    Q_INVOKABLE bool dropFiles(QQuickItem *item, const QStringList &paths)
    {
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window)
            return false;
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        mime.setUrls(urls);
        const QPoint centre(window->width() / 2, window->height() / 2);
        QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        return drop.isAccepted();
    }

    // Publishes a diagnostics service that saw an unclean end (or a clean one) of the previous
    // run; windows created afterwards read it.
    Q_INVOKABLE void setPreviousSessionCrashed(bool crashed)
    {
        CrashReporter::PreviousSession previous;
        previous.unclean = crashed;
        m_services->diagnostics = std::make_unique<DiagnosticsManager>(previous, kVersion, u"direct"_s);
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
        return setup->isRoleReady(u"whisper"_s);
    }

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
        WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecoding);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (fixtures::inSoundTestEnvironment() && !m_steady)
            m_steady = std::make_unique<fixtures::SteadySoundServer>(QStringList{u"speakers"_s, u"mic_feed"_s},
                                                                     QStringList{u"virtual_mic"_s});
        QuickTestHelper *helper = prepareQuickTestEngine(engine);
        m_services.reset(); // the previous file's engine is gone
        m_services = std::make_unique<MainServices>();
        MainServices &s = *m_services;

        AppSettings *settings = AppSettings::instance();
        settings->setOnboardingCompleted(true);
        settings->setOfflineMode(true);
        settings->setComputeDevice(u"cpu"_s);
        settings->setAutoSummarizeAsked(false);
        // The one-time notification question (it follows the summary question) stays out of these cases.
        settings->setNotificationsConsentAsked(true);

        s.library = std::make_unique<TestLibrary>(u"0a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f9"_s);
        LibraryPaths::setLibraryRoot(s.library->folder(QString()));
        const QString records = s.library->folder(u"Records"_s);
        QDir().mkpath(records);
        s.audio = std::make_unique<AudioManager>();
        s.audio->setStorageDirectory(records);
        s.audio->setCaptureMode(settings->captureMode());
        s.analytics = std::make_unique<AnalyticsManager>(kVersion, u"test-device"_s, DatabaseManager::connectionName());
        s.analytics->setEnabled(true);
        s.model = std::make_unique<RecordingModel>(s.library->manager.get());
        s.proxy = std::make_unique<RecordingProxyModel>();
        s.proxy->setSourceModel(s.model.get());
        s.exporter = std::make_unique<TextExporter>();
        s.modelSetup = std::make_unique<ModelSetupManager>();
        s.modelSetup->setOnline(false);
        s.modelSetup->checkStatus();
        s.notifications = std::make_unique<NotificationManager>(kVersion);
        s.transcription = std::make_unique<TranscriptionManager>();
        s.transcription->setComputeDevice(u"cpu"_s);
        s.transcription->setLanguage(u"en"_s);
        s.transcription->setMaxThreads(2);
        s.transcription->setModelPath(s.modelSetup->whisperModelPath());
        s.summaries = std::make_unique<SummaryManager>();
        s.summaries->setComputeDevice(u"cpu"_s);
        s.diarization = std::make_unique<DiarizationManager>();
        s.diarization->setRecordingManager(s.library->manager.get());
        s.diarization->setModelSetupManager(s.modelSetup.get());
        s.queue = std::make_unique<ProcessingQueueManager>(s.library->manager.get(), s.transcription.get(),
                                                           s.summaries.get());
        s.queue->setDiarizationManager(s.diarization.get());
        s.queue->setModelSetupManager(s.modelSetup.get());
        ProcessingQueueManager *queue = s.queue.get();
        QObject::connect(s.modelSetup.get(), &ModelSetupManager::pathsResolved, queue, [queue] { queue->startProcessing(); });
        s.queue->setFallbackLanguage(u"en"_s);
        s.chat = std::make_unique<ChatEngine>(s.modelSetup->llamaModelPath());
        s.diagnostics = std::make_unique<DiagnosticsManager>(CrashReporter::PreviousSession(), kVersion, u"direct"_s);
        // A finished recording enters the library before the window hears of it, as in main.
        RecordingManager *library = s.library->manager.get();
        AudioManager *audio = s.audio.get();
        QObject::connect(
            audio, &AudioManager::recordingFinished, audio,
            [library, audio](const QString &filePath, int durationSeconds) {
                if (library->addRecording(u"Recording - provisional"_s, filePath, durationSeconds, true) > 0)
                    audio->recordingStored(filePath);
            },
            Qt::DirectConnection);

        QQmlContext *context = engine->rootContext();
        context->setContextProperty(u"appVersion"_s, kVersion);
        context->setContextProperty(u"isDevBuild"_s, false);
        context->setContextProperty(u"appSettings"_s, settings);
        context->setContextProperty(u"audioManager"_s, s.audio.get());
        context->setContextProperty(u"diagnosticsManager"_s, s.diagnostics.get());
        context->setContextProperty(u"crashUploadAvailable"_s, true);
        context->setContextProperty(u"diarizationManager"_s, s.diarization.get());
        context->setContextProperty(u"recordingManager"_s, library);
        context->setContextProperty(u"recordingModel"_s, s.model.get());
        context->setContextProperty(u"recordingProxyModel"_s, s.proxy.get());
        context->setContextProperty(u"transcriptionManager"_s, s.transcription.get());
        context->setContextProperty(u"summaryManager"_s, s.summaries.get());
        context->setContextProperty(u"processingQueueManager"_s, s.queue.get());
        context->setContextProperty(u"recordsDir"_s, records);
        context->setContextProperty(u"analyticsManager"_s, s.analytics.get());
        context->setContextProperty(u"notificationManager"_s, s.notifications.get());
        context->setContextProperty(u"updateChecker"_s, nullptr);
        context->setContextProperty(u"modelSetupManager"_s, s.modelSetup.get());
        context->setContextProperty(u"textExporter"_s, s.exporter.get());
        context->setContextProperty(u"chatEngine"_s, s.chat.get());
        context->setContextProperty(u"macAudioSetupManager"_s, nullptr);
        context->setContextProperty(u"mainTest"_s,
                                    new MainScreenTestHost(m_services.get(), context, helper->makeFolder(u"scratch"_s), engine));

        qmlRegisterType<AppSettings>("Lortex", 1, 0, "AppSettings");
        qmlRegisterType<ApplicationInfoModel>("Lortex", 1, 0, "AppInfoModel");
        qmlRegisterType<AudioDeviceModel>("Lortex", 1, 0, "AudioDeviceModel");
        qmlRegisterType<RecordingProxyModel>("Lortex", 1, 0, "RecordingProxyModel");
    }

    void cleanupTestCase()
    {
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
