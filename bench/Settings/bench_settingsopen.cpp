// The settings page's first open: from creating "qrc:/Qml/SettingsScreen.qml" in a shown 1200x800
// window to the first frame that shows it, on the real service objects (settings store, audio
// device list of the sound server, model setup, diagnostics). Each run uses a fresh QML engine,
// so the page is compiled and built from nothing as on its first visit; the window stays, as the
// main window does (run 1 also pays for its first glyphs). Run under the test
// environment's X server:
//   scripts/test-env.sh build/bench/Settings/bench_settingsopen [runs]
// Prints every run (the page's creation, its first frame, and an empty window's frame for
// comparison) and the median first open.

#include "AppSettings.h"
#include "AudioDeviceModel.h"
#include "AudioManager.h"
#include "DiagnosticsManager.h"
#include "ModelSetupManager.h"
#include "NotificationManager.h"
#include "ProcessingQueueManager.h"
#include "RecordingManager.h"
#include "SummaryManager.h"
#include "TranscriptionManager.h"
#include "UpdateChecker.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    QQuickStyle::setStyle(u"Material"_s);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    qmlRegisterType<AudioDeviceModel>("Lortex", 1, 0, "AudioDeviceModel");

    AppSettings *settings = AppSettings::instance();
    AudioManager audio;
    CrashReporter::PreviousSession previous;
    DiagnosticsManager diagnostics(previous, u"1.1.8"_s, u"direct"_s);
    ModelSetupManager modelSetup;
    modelSetup.setOnline(false);
    modelSetup.checkStatus();
    UpdateChecker updateChecker(u"1.1.8"_s);
    NotificationManager notifications(u"1.1.8"_s);
    TranscriptionManager transcription;
    SummaryManager summaries;
    RecordingManager recordings;
    ProcessingQueueManager queue(&recordings, &transcription, &summaries);

    // One window for every run, as the main window stays while the page is opened in it: what it
    // has drawn before (the glyphs of the application font) it keeps.
    QQuickWindow window;
    window.resize(1200, 800);
    window.show();

    QTextStream out(stdout);
    std::vector<double> totals;
    for (int run = 0; run < runs; ++run) {
        QQmlEngine engine;
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(u"appVersion"_s, u"1.1.8"_s);
        context->setContextProperty(u"appSettings"_s, settings);
        context->setContextProperty(u"audioManager"_s, &audio);
        context->setContextProperty(u"diagnosticsManager"_s, &diagnostics);
        context->setContextProperty(u"modelSetupManager"_s, &modelSetup);
        context->setContextProperty(u"updateChecker"_s, &updateChecker);
        context->setContextProperty(u"notificationManager"_s, &notifications);
        context->setContextProperty(u"transcriptionManager"_s, &transcription);
        context->setContextProperty(u"summaryManager"_s, &summaries);
        context->setContextProperty(u"processingQueueManager"_s, &queue);

        // An empty window on screen first, as the main window is when the page is opened; then one
        // more frame of it, the cost of any frame on this display.
        QElapsedTimer frameClock;
        for (int frame = 0; frame < 2; ++frame) {
            frameClock.start();
            QEventLoop loop;
            QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
            window.update();
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        const double emptyFrame = frameClock.nsecsElapsed() / 1e6;

        QElapsedTimer clock;
        clock.start();
        QQmlComponent component(&engine, QUrl(u"qrc:/Qml/SettingsScreen.qml"_s));
        auto *page = qobject_cast<QQuickItem *>(component.create());
        if (!page) {
            out << component.errorString() << Qt::endl;
            return 1;
        }
        const double created = clock.nsecsElapsed() / 1e6;
        page->setParentItem(window.contentItem());
        page->setSize(QSizeF(1200, 800));
        QEventLoop loop;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const double shown = clock.nsecsElapsed() / 1e6;
        totals.push_back(shown);
        out << u"run %1: created in %2 ms, first frame at %3 ms (an empty frame: %4 ms)"_s.arg(run + 1)
                   .arg(created, 0, 'f', 1)
                   .arg(shown, 0, 'f', 1)
                   .arg(emptyFrame, 0, 'f', 1)
            << Qt::endl;
        delete page;
    }
    std::sort(totals.begin(), totals.end());
    out << u"median first open: %1 ms over %2 runs"_s.arg(totals[totals.size() / 2], 0, 'f', 1).arg(runs) << Qt::endl;
    return 0;
}
