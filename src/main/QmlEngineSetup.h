#pragma once

// The QML side of start-up: the Quick Controls style, what the screens reach of the program
// (context properties and registered types), the main window's loading and its first frame.
// Main thread only.

#include <QString>
#include <QUrl>

class QCoreApplication;
class QQmlApplicationEngine;
class QQmlEngine;
class ServiceObjects;
class DiagnosticsManager;
class UpdateChecker;

// Material, with the accent setProcessEnvironment gave; before the engine exists.
void setUpQuickControlsStyle();

// The service objects as the screens know them, in a fixed order, then the QML types of the
// "Lortex 1.0" module. The objects stay main's; QML never deletes them.
void publishServices(QQmlEngine &engine, ServiceObjects &services, const QString &appVersion,
                     DiagnosticsManager *diagnostics, UpdateChecker *updateChecker);
void registerQmlTypes();

// Loads the main window: a root object that cannot be created ends the event loop with -1 once it
// runs (shutdown then goes on as after a quit). The caches Qt writes for it are kept the user's
// alone, 0700, whatever the umask. Logs "startup: QML loaded" and, once the window
// is on screen, "startup: first frame" (once per process).
void loadMainWindow(QQmlApplicationEngine &engine, QCoreApplication *app, const QUrl &mainUrl);

// Keeps the cache folder (the program's CacheLocation) and the organisation's folder above it the
// user's alone, as loadMainWindow does before it loads; a link or another user's folder at either
// name is set aside, and what lay in one that others could write is removed. Turns off Qt's shader
// disk cache, which lies outside it.
void keepQtCachesPrivate(const QString &cache);

// Logs "startup: first frame at %1 ms" at the first frame of the engine's root window, once per
// process; nothing when the root object is not a window.
void watchFirstFrame(QQmlApplicationEngine &engine);
