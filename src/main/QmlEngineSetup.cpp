#include "QmlEngineSetup.h"

#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "ApplicationInfoModel.h"
#include "AudioDeviceModel.h"
#include "AudioManager.h"
#include "ChatEngine.h"
#include "DiagnosticsManager.h"
#include "DiarizationManager.h"
#include "Logger.h"
#include "ModelSetupManager.h"
#include "OwnFolders.h"
#include "NotificationManager.h"
#include "ProcessingQueueManager.h"
#include "RecordingManager.h"
#include "RecordingModel.h"
#include "RecordingProxyModel.h"
#include "ServiceObjects.h"
#include "StartupTimer.h"
#include "SummaryManager.h"
#include "TranscriptionManager.h"
#include "UpdateChecker.h"
#include "export/TextExporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kLogSource = u"main.cpp"_s;

void logInfo(const QString &message)
{
    Logger::instance()->log(Logger::Info, message, kLogSource);
}

} // namespace

// Qt keeps what it compiles for the window (QML in "qmlcache") in the program's cache folder, made
// under the umask, and loads it again at the next start: the user's alone, like the settings. The
// folder and the one above it are opened without following links and checked to be the user's;
// whatever else stands at their names (another user's link to the owner's documents among them) is
// set aside, never emptied. What lay in a folder that others could write may be theirs, and a
// cache is made again: it goes, removed through the folder opened. Qt's own shader cache, which it
// keeps beside every other program's under the umask, is not kept at all.
void keepQtCachesPrivate(const QString &cache)
{
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    if (cache.isEmpty())
        return;
    const platform::OwnFolder folder = platform::openOwnFolderPath(cache, 2, true);
    if (!folder.found.isEmpty())
        Logger::instance()->log(Logger::Warning, u"startup: "_s + folder.found, kLogSource);
    if (folder.fd < 0) {
        Logger::instance()->log(Logger::Warning, u"startup: the cache folder %1 is not the user's own"_s.arg(cache),
                                kLogSource);
        return;
    }
    if (folder.wasOpen) {
        const int left = platform::removeContent(folder.fd);
        logInfo(u"startup: the cache folder %1 was open to other users; its content was removed%2"_s.arg(
            cache, left > 0 ? u" (%1 entries could not be)"_s.arg(left) : QString()));
    }
    ::close(folder.fd);
}


void setUpQuickControlsStyle()
{
    // The accent comes from the environment, set at the top of main (setProcessEnvironment).
    QQuickStyle::setStyle(u"Material"_s);
}

void publishServices(QQmlEngine &engine, ServiceObjects &services, const QString &appVersion,
                     DiagnosticsManager *diagnostics, UpdateChecker *updateChecker)
{
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(u"appVersion"_s, appVersion);
    context->setContextProperty(u"isDevBuild"_s, false);
    context->setContextProperty(u"appSettings"_s, AppSettings::instance());
    context->setContextProperty(u"audioManager"_s, services.audioManager.get());
    context->setContextProperty(u"diagnosticsManager"_s, diagnostics);
    context->setContextProperty(u"crashUploadAvailable"_s, true);
    context->setContextProperty(u"diarizationManager"_s, services.diarizationManager.get());
    context->setContextProperty(u"recordingManager"_s, services.recordingManager.get());
    context->setContextProperty(u"recordingModel"_s, services.recordingModel.get());
    context->setContextProperty(u"recordingProxyModel"_s, services.recordingProxyModel.get());
    context->setContextProperty(u"transcriptionManager"_s, services.transcriptionManager.get());
    context->setContextProperty(u"summaryManager"_s, services.summaryManager.get());
    context->setContextProperty(u"processingQueueManager"_s, services.processingQueueManager.get());
    context->setContextProperty(u"recordsDir"_s, services.recordsDir);
    context->setContextProperty(u"analyticsManager"_s, services.analyticsManager.get());
    context->setContextProperty(u"notificationManager"_s, services.notificationManager.get());
    context->setContextProperty(u"updateChecker"_s, updateChecker);
    context->setContextProperty(u"modelSetupManager"_s, services.modelSetupManager.get());
    context->setContextProperty(u"textExporter"_s, services.textExporter.get());
    context->setContextProperty(u"chatEngine"_s, services.chatEngine.get());
    // This platform has no audio-setup component of its own; the screens test for null.
    context->setContextProperty(u"macAudioSetupManager"_s, QVariant::fromValue<QObject *>(nullptr));
}

void registerQmlTypes()
{
    // AppSettings only for its enumerations: the settings themselves are `appSettings`.
    qmlRegisterType<AppSettings>("Lortex", 1, 0, "AppSettings");
    qmlRegisterType<ApplicationInfoModel>("Lortex", 1, 0, "AppInfoModel");
    qmlRegisterType<AudioDeviceModel>("Lortex", 1, 0, "AudioDeviceModel");
    qmlRegisterType<RecordingProxyModel>("Lortex", 1, 0, "RecordingProxyModel");
}

void watchFirstFrame(QQmlApplicationEngine &engine)
{
    const QList<QObject *> roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window)
        return;
    // frameSwapped may come from the render thread: queued to the window's (main) thread, where the
    // flag is tested and set.
    auto holder = std::make_shared<QMetaObject::Connection>();
    *holder = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [holder] {
            static bool logged = false;
            if (logged)
                return;
            logged = true;
            logInfo(u"startup: first frame at %1 ms"_s.arg(startupTimer().elapsed()));
            QObject::disconnect(*holder);
        },
        Qt::QueuedConnection);
}

void loadMainWindow(QQmlApplicationEngine &engine, QCoreApplication *app, const QUrl &mainUrl)
{
    keepQtCachesPrivate(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    // Queued: the check runs once the event loop has started, so exit() ends that loop.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, app,
        [mainUrl](QObject *object, const QUrl &url) {
            if (!object && url == mainUrl) {
                Logger::instance()->log(Logger::Critical, u"The main window could not be created"_s, kLogSource);
                QCoreApplication::exit(-1);
            }
        },
        Qt::QueuedConnection);
    engine.load(mainUrl);
    logInfo(u"startup: QML loaded at %1 ms"_s.arg(startupTimer().elapsed()));
    watchFirstFrame(engine);
}
