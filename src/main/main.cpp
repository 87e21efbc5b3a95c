// Program entry: brings the application up in a fixed order, runs the event loop and shuts down.
// Every step runs on the main thread; later steps rely on earlier ones (the log exists before
// anything logs, the crash reporter before any engine runs, the database before any service).

#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "ApplicationIdentity.h"
#include "CpuVariant.h"
#include "CrashReporter.h"
#include "DatabaseManager.h"
#include "DbKeyProvider.h"
#include "DecodingOverride.h"
#include "DependencyVersions.h"
#include "DiagnosticsManager.h"
#include "EnginePolicy.h"
#include "EnginePreparation.h"
#include "ExternalUrlOpener.h"
#include "GpuProbe.h"
#include "GuardNotice.h"
#include "InstanceGuard.h"
#include "LibraryLocationCheck.h"
#include "LibraryLocationDialogs.h"
#include "LibraryLock.h"
#include "LibraryStartup.h"
#include "LlamaContext.h"
#include "Logger.h"
#include "MediaPlaybackStart.h"
#include "OnlineServices.h"
#include "ProcessEnvironment.h"
#include "QuitSignals.h"
#include "QmlEngineSetup.h"
#include "ScreenHelpers.h"
#include "ServiceObjects.h"
#include "ServiceWiring.h"
#include "ShutdownDeadline.h"
#include "StartupMessageWatch.h"
#include "StartupTimer.h"
#include "SystemMemory.h"
#include "Translations.h"
#include "UpdateChecker.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kAppVersion = applicationVersion();
const QString kMainQmlUrl = u"qrc:/Qml/MainScreen.qml"_s;

void logInfo(const QString &message)
{
    Logger::instance()->log(Logger::Info, message, QStringLiteral(__FILE__));
}

QString elapsedMs()
{
    return QString::number(startupTimer().elapsed());
}

void startLogging()
{
    Logger::instance();
    qInstallMessageHandler(Logger::messageHandler);
    logInfo(u"startup: logger ready at %1 ms"_s.arg(elapsedMs()));
}

CrashReporter::PreviousSession startCrashCapture(const AppSettings &settings)
{
    const CrashReporter::PreviousSession previous = CrashReporter::install(kAppVersion);
    CrashReporter::setMinidumpsEnabled(!settings.offlineMode());
    return previous;
}

// Memory dumps written by versions before 1.1.7 may hold user content: delete them once per
// installation. The marker lives in the internal-state store, not with the user's preferences.
void removeOldMemoryDumpsOnce()
{
    QSettings state;
    const QString key = u"crash/dumpsBefore117Removed"_s;
    if (state.value(key, false).toBool())
        return;
    CrashReporter::removeMemoryDumps();
    state.setValue(key, true);
}

void applyEnginePolicyVerdict(const CrashReporter::PreviousSession &previous)
{
    if (!previous.unclean)
        EnginePolicy::onCleanSession();
    else if (!previous.stoppedByUser)
        // The published stage (the crashing thread's own when it had one), not only a step of the
        // crashing thread: a GPU driver fails on threads of its own (its workers, the render
        // thread that shares it) as readily as on the engine's, and a first GPU death costs only
        // one job on the CPU and a test in a separate process.
        EnginePolicy::onUncleanSession(previous.stage, previous.version, !previous.reportPath.isEmpty());
}

void logStartBanner()
{
    const QString rule(40, u'=');
    logInfo(rule);
    logInfo(u"Morvid Desktop Application Starting"_s);
    logInfo(u"Version: %1"_s.arg(kAppVersion));
    logInfo(u"Dependencies: %1"_s.arg(linkedDependencyVersions()));
    logInfo(u"CPU variant: %1"_s.arg(CpuVariant::description()));
    logInfo(rule);
}

// Closes the library's connection when main's objects are destroyed.
class DatabaseCloser
{
public:
    explicit DatabaseCloser(QSqlDatabase &db) : m_db(db) {}
    ~DatabaseCloser() { DatabaseManager::close(m_db); }

private:
    QSqlDatabase &m_db;
};

// From here on a crash is no longer an unclean end. The settings store is never destroyed, so
// what it still holds unwritten is written now.
void beginShutdown(AppSettings *settings)
{
    llamaBackendFree();
    CrashReporter::markCleanExit();
    settings->sync();
    Logger::instance()->log(Logger::Debug, u"shutdown: session lock deleted"_s, QStringLiteral(__FILE__));
}

// The guard does not let this start run: the user is told why in a window (a "--quit" from the
// command line only on standard error). Without the lock two instances could work on one
// library, so that start ends with 1; one that found another instance ends with 0 as a second
// start does.
int endRefusedStart(QApplication *app, const InstanceGuard &guard, InstanceGuard::Outcome outcome)
{
    if (!QCoreApplication::arguments().mid(1).contains(u"--quit"_s)) {
        loadTranslations(app, AppSettings::instance()->appLanguage());
        showGuardNotice(guardNotice(outcome, guard.guardFolder(), guard.problem()));
    }
    return outcome == InstanceGuard::Outcome::GuardUnavailable ? 1 : 0;
}

// While it lives, a quit signal that the window thread has not taken within kQuitAnswerWaitMs
// (it loads the window, lays out a long text, opens the library) ends the process from the signal
// watcher's thread (endUnansweredQuit). Made once the guard has let the start run and no library
// move can be under way, and gone before the guard (made after it) and when the shutdown begins,
// so that the watcher never ends the process beside a shutdown of the window thread's.
class UnansweredQuitEnd
{
public:
    UnansweredQuitEnd(platform::QuitSignalWatcher &watcher, const InstanceGuard &guard) : m_watcher(watcher)
    {
        watcher.setUnansweredHandler(kQuitAnswerWaitMs, [&guard](int signo) {
            endUnansweredQuit(platform::QuitSignalWatcher::signalName(signo), &guard);
        });
    }
    ~UnansweredQuitEnd() { end(); }
    UnansweredQuitEnd(const UnansweredQuitEnd &) = delete;
    UnansweredQuitEnd &operator=(const UnansweredQuitEnd &) = delete;

    // Waits for a handler that has begun: the process ends in it.
    void end() { m_watcher.setUnansweredHandler(0, {}); }

private:
    platform::QuitSignalWatcher &m_watcher;
};

// Whether the library lock keeps this start off the library.
bool refusedByLibraryLock(const LibraryLock &libraryLock)
{
    return !libraryLock.inUseRoot().isEmpty() || !libraryLock.unlockableRoot().isEmpty();
}

// Another program has the library open (one of another data folder, user or computer, which the
// guard cannot see): this start has touched nothing of it, says so in a window and ends with 0
// as a second start does. A library that cannot be locked is not opened either (another program
// could open it at the same time): said in a window too, and the start ends with 1, as one that
// cannot run until the user mends something; a quit (a signal, a second start's "quit") that
// closed that window ends it with 0, as a quit does. Neither is an unclean end of this run.
int endStartOnRefusedLibrary(const LibraryLock &libraryLock, const StartupMessageWatch &startupMessages)
{
    if (!libraryLock.inUseRoot().isEmpty()) {
        showGuardNotice(libraryInUseNotice(libraryLock.inUseRoot(), libraryLock.problem()));
        CrashReporter::markCleanExit();
        return 0;
    }
    showGuardNotice(libraryUnlockableNotice(libraryLock.unlockableRoot(), libraryLock.problem()));
    CrashReporter::markCleanExit();
    return startupMessages.quitRequested() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // First of all, while this is the only thread (the GPU probe's child too).
    setProcessEnvironment();

    // A GPU-probe child ("--probe-gpu" anywhere in the arguments) branches off here, before any
    // application object exists, and returns the probe's exit code.
    if (isProbeInvocation(argc, argv))
        return GpuProbe::childMain(argc, argv);

    // Before any thread exists (Qt's, GStreamer's, PulseAudio's, the engines' pools): every thread
    // inherits the block, and the quit signals reach the main thread's watcher alone.
    platform::blockQuitSignals();
    startupTimer().start();
    // Before any thread has an arena: what decoding threads free goes back to the system.
    platform::keepFreedHeapSmall();
    QApplication app(argc, argv);
    setApplicationNames();
    // Links and folders open in the desktop's programs without the block.
    platform::ExternalUrlOpener externalUrls;

    // A logout, a shutdown or Ctrl+C: a quit without questions (a recording under way is kept as
    // at any quit), so the next start finds a clean end. Before the guard has let this start run,
    // only the window of a refused start reads events: the signal closes it as its OK would, with
    // no log (a refused start writes none). While start-up still asks, it ends the start as a
    // "quit" message does; once the shutdown has begun, it adds nothing.
    bool guardPassed = false;
    bool shuttingDown = false;
    std::unique_ptr<StartupMessageWatch> startupMessages;
    platform::QuitSignalWatcher quitSignals;
    QObject::connect(&quitSignals, &platform::QuitSignalWatcher::quitRequested, &app,
                     [&guardPassed, &startupMessages, &shuttingDown](int signo) {
                         const QString name = platform::QuitSignalWatcher::signalName(signo);
                         if (!guardPassed) {
                             if (auto *notice = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                                 notice->reject();
                         } else if (shuttingDown) {
                             logInfo(u"%1 received while shutting down"_s.arg(name));
                         } else if (startupMessages) {
                             startupMessages->requestQuit(u"by "_s + name);
                         } else {
                             logInfo(u"Quit requested by %1"_s.arg(name));
                             QCoreApplication::quit();
                         }
                     });

    InstanceGuard guard;
    const InstanceGuard::Outcome guardOutcome = guard.take(QCoreApplication::arguments());
    switch (guardOutcome) {
    case InstanceGuard::Outcome::Continue:
        break;
    case InstanceGuard::Outcome::MessagedOtherInstance:
    case InstanceGuard::Outcome::NothingToQuit:
        return 0;
    case InstanceGuard::Outcome::Unreachable:
    case InstanceGuard::Outcome::GuardUnavailable:
        return endRefusedStart(&app, guard, guardOutcome);
    }

    // A "quit" from a second process while a start-up box waits for an answer ends the start.
    startupMessages = std::make_unique<StartupMessageWatch>(guard.server());
    guardPassed = true;

    AppSettings *settings = AppSettings::instance();
    loadTranslations(&app, settings->appLanguage());
    startLogging();
    MediaPlaybackStart mediaPlayback;
    mediaPlayback.begin();

    const CrashReporter::PreviousSession previous = startCrashCapture(*settings);
    removeOldMemoryDumpsOnce();
    applyEnginePolicyVerdict(previous);
    DiagnosticsManager diagnostics(previous, kAppVersion, u"direct"_s);
    // The device choice lists the GPUs through this program's own "--probe-gpu devices".
    diagnostics.setDeviceListProgram(QCoreApplication::applicationFilePath());
    applyDecodingOverride();
    prepareEngines(QStringLiteral(__FILE__));
    UpdateChecker updateChecker(kAppVersion);
    startUpdateChecks(updateChecker, settings);

    logStartBanner();
    logInfo(u"Storage directory: %1"_s.arg(settings->storageDirectory()));
    // Library location: finishes an earlier move's clean-up, asks where a missing library went and
    // carries out a move asked for in the last run; the folder may change on the way.
    QString storageDirectory = settings->storageDirectory();
    // Held from before anything reads the library until after its database is closed.
    LibraryLock libraryLock;
    {
        WidgetLibraryLocationDialogs locationDialogs;
        const bool prepared = prepareLibraryAtStartup(settings, storageDirectory, locationDialogs, libraryLock);
        if (!prepared && refusedByLibraryLock(libraryLock) && !startupMessages->quitRequested())
            return endStartOnRefusedLibrary(libraryLock, *startupMessages);
        if (!prepared || startupMessages->quitRequested()) {
            CrashReporter::markCleanExit();
            return 0;
        }
    }

    UnansweredQuitEnd unansweredQuitEnd(quitSignals, guard);

    QSqlDatabase database;
    WidgetStartupDialogs startupDialogs;
    const LibraryOpening library =
        openLibraryAtStartup(database, settings, storageDirectory, startupDialogs,
                             {DbKeyProvider::readKey, DbKeyProvider::getOrCreateKey}, libraryLock);
    if ((library.inUse || library.unlockable) && !startupMessages->quitRequested())
        return endStartOnRefusedLibrary(libraryLock, *startupMessages);
    if (!library.opened && !startupMessages->quitRequested())
        return library.exitCode; // the session lock stays: the next start sees this run as unclean
    // Closed after every user of the connection is gone, that is after the library store.
    const DatabaseCloser closeDatabase(database);
    if (startupMessages->quitRequested()) {
        CrashReporter::markCleanExit(); // asked to quit, not failed
        return 0;
    }
    tidyLibraryAtStartup(library.location);

    auto services = std::make_unique<ServiceObjects>(
        ServiceStart{kAppVersion, settings, &diagnostics, &updateChecker, previous, DatabaseManager::connectionName(),
                     library.location.recordsDir});
    // A logout while the services started ends the start here, not after the window has loaded.
    quitSignals.readPending();
    // From here on the main window's handler takes the instance messages.
    if (startupMessages->quitRequested()) {
        QElapsedTimer sinceQuit;
        sinceQuit.start();
        unansweredQuitEnd.end();
        beginShutdown(settings);
        armShutdownDeadline(0);
        services->requestStop(); // the processing started with the services
        if (!endServicesInTime(services, sinceQuit)) {
            guard.close();
            leaveRunningWork(0);
        }
        finishBackgroundWork(0);
        return 0;
    }
    startupMessages.reset();

    // The window's load holds the event loop for seconds: what was tracked so far is stored now,
    // should a quit end the process from the signal watcher meanwhile.
    services->analyticsManager->storePending();
    setUpQuickControlsStyle();
    logInfo(u"startup: services ready at %1 ms"_s.arg(elapsedMs()));
    auto engine = std::make_unique<QQmlApplicationEngine>(); // destroyed first, before every object it shows
    wireLanguageSwitch(settings, &app, engine.get());
    publishServices(*engine, *services, kAppVersion, &diagnostics, &updateChecker);
    registerQmlTypes();
    publishScreenHelpers(*engine);
    loadMainWindow(*engine, &app, QUrl(kMainQmlUrl));
    if (auto *window = engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine->rootObjects().first())) {
        WindowPlacement::keepOnScreen(window); // centred, within the screen's available area
        wireTourMemoryRelease(settings, window);
        mediaPlayback.rankAfterFirstFrame(window);
    }
    QLocalServer *server = guard.server();
    QObject::connect(server, &QLocalServer::newConnection, &app,
                     [server, &engine] { handleInstanceMessage(server, engine.get()); });
    guard.setAnswering(true);

    CrashReporter::setStage("idle");
    const int exitCode = app.exec();
    QElapsedTimer sinceQuit;
    sinceQuit.start();
    unansweredQuitEnd.end(); // from here on the shutdown below ends the process
    shuttingDown = true;
    guard.setAnswering(false); // no message is taken any more: a start during the shutdown waits for none

    beginShutdown(settings);
    armShutdownDeadline(exitCode);
    services->requestStop(); // the workers wind down while the window goes
    engine.reset();
    Logger::instance()->log(Logger::Debug, u"shutdown: QML engine destroyed"_s, QStringLiteral(__FILE__));
    if (!endServicesInTime(services, sinceQuit)) {
        guard.close(); // as at any end: a later start finds no socket of this one
        leaveRunningWork(exitCode);
    }
    finishBackgroundWork(exitCode);
    return exitCode;
}
