// The onboarding tour's step switch while a clip plays: the tour is loaded from the program's
// resources over the real model setup, settings and usage statistics, shown on step 2 (the
// "record" clip playing), and switched between steps 2 and 3 (one clip to the other) and 3 and 4
// (a clip to a still). For each switch it measures the time from the step change to the first
// frame swapped after it, and to the moment the new clip's player reports playing again. Run
// under the test environment's X server:
//   scripts/test-env.sh build/bench/Onboarding/bench_onboardingstep [switches]
// Prints median, 95th percentile and worst for each measure.

#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "ModelSetupManager.h"
#include "Translations.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    QTextStream(stdout) << what << ": median " << QString::number(at(0.5), 'f', 1) << " ms, p95 "
                        << QString::number(at(0.95), 'f', 1) << " ms, worst " << QString::number(ms.back(), 'f', 1)
                        << " ms (" << ms.size() << " switches)\n";
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(u"config"_s).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(u"data"_s).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    QQuickStyle::setStyle(u"Material"_s);
    loadTranslations(&app, u"en"_s);
    const int switches = argc > 1 ? std::max(4, atoi(argv[1])) : 40;

    AppSettings settings;
    settings.setOnboardingCompleted(false);
    ModelSetupManager setup;
    setup.setOnline(false);
    setup.checkStatus();
    AnalyticsManager analytics(u"1.0.0"_s, u"bench"_s, u"morvid"_s);
    analytics.setEnabled(false); // nothing leaves the machine

    QQuickView view;
    view.rootContext()->setContextProperty(u"appSettings"_s, &settings);
    view.rootContext()->setContextProperty(u"modelSetupManager"_s, &setup);
    view.rootContext()->setContextProperty(u"analyticsManager"_s, &analytics);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1200, 800);
    view.setSource(QUrl(u"qrc:/Qml/OnboardingScreen.qml"_s));
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        QTextStream(stderr) << "cannot load the tour\n";
        return 1;
    }
    view.show();
    QObject *tour = view.rootObject();
    QObject *player = tour->findChild<QObject *>(u"clipPlayer"_s);
    QObject *output = tour->findChild<QObject *>(u"clipOutput"_s);
    int swaps = 0;
    QObject::connect(&view, &QQuickWindow::frameSwapped, [&swaps] { ++swaps; });
    QObject *frame = tour->findChild<QObject *>(u"mediaFrame"_s);
    // The step's own clip is loaded and playing (the tour changes the player just after the
    // step's first frame, so the old clip may still be playing right after the switch).
    const auto playing = [player, output, frame] {
        return player->property("source").toUrl().toString() == frame->property("clipSource").toString()
               && player->property("playbackState").toInt() == 1 && output->property("visible").toBool();
    };

    tour->setProperty("currentStep", 1);
    if (!spinUntil(playing, 15000)) {
        QTextStream(stderr) << "the record clip does not play\n";
        return 1;
    }
    std::vector<double> clipFrame, clipPlaying, stillFrame;
    for (int i = 0; i < switches; ++i) {
        // A clip to a clip (2 -> 3 or 3 -> 2).
        const int target = i % 2 == 0 ? 2 : 1;
        spinUntil([] { return false; }, 150); // let the clip run a little
        QElapsedTimer clock;
        const int before = swaps;
        clock.start();
        tour->setProperty("currentStep", target);
        spinUntil([&] { return swaps > before; }, 5000);
        clipFrame.push_back(clock.nsecsElapsed() / 1e6);
        spinUntil(playing, 10000);
        clipPlaying.push_back(clock.nsecsElapsed() / 1e6);
        // A clip to a still and back (3 -> 4 -> 3).
        if (target == 2) {
            const int beforeStill = swaps;
            clock.restart();
            tour->setProperty("currentStep", 3);
            spinUntil([&] { return swaps > beforeStill; }, 5000);
            stillFrame.push_back(clock.nsecsElapsed() / 1e6);
            tour->setProperty("currentStep", 2);
            spinUntil(playing, 10000);
        }
    }
    report("clip -> clip, first frame", clipFrame);
    report("clip -> clip, new clip playing", clipPlaying);
    // The first visit of the still step uploads its picture (with mipmaps) for the first time.
    QTextStream(stdout) << "clip -> still, first visit: " << QString::number(stillFrame.front(), 'f', 1) << " ms\n";
    stillFrame.erase(stillFrame.begin());
    report("clip -> still, later visits, first frame", stillFrame);
    return 0;
}
