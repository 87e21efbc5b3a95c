// The onboarding tour's step switch while a clip plays: the tour is loaded from the program's
// resources over the real model setup, settings and usage statistics, shown on step 2 (the
// "record" clip playing), and switched by mouse clicks on its buttons between steps 2 and 3 (one
// clip to the other, Continue and Back) and from step 3 to 4 (a clip to a still). For each switch
// it measures, from the click:
//   - text: the first frame drawn with the new step's title;
//   - media: the first frame drawn with the new step's own picture: its still, or its clip, and
//     never the previous step's clip;
//   - playing: the new clip's output showing one of its first frames (clip steps);
//   - longest stall: the longest time the interface thread did not come back to its event loop
//     in the 2000 ms after the click (the step dots' animation and the playing clip stop while
//     it is away).
// A frame counts only when the scene was synchronised after the state was seen, never a frame
// already being rendered with the old state. Run under the test environment's X server:
//   scripts/test-env.sh build/bench/Onboarding/bench_onboardingstep [switches]
// Prints median, 95th percentile and worst for each measure.
#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "FrameTiming.h"
#include "MediaResourceCopies.h"
#include "ModelSetupManager.h"
#include "ScreenHelpers.h"
#include "Translations.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One condition followed over the frames: the time of the first frame synchronised after it held.
struct Milestone
{
    std::function<bool()> holds;
    int readyAt = -1;
    double at = -1;
};

// Spins the event loop for `spanMs` and while any milestone is open (up to `limitMs`), stamping
// each milestone with the time of the first frame synchronised after it held.
void follow(QQuickWindow *window, FrameWatch &watch, const QElapsedTimer &clock, std::vector<Milestone *> milestones,
            qint64 spanMs, qint64 limitMs = 15000)
{
    while (true) {
        bool open = false;
        for (Milestone *m : milestones) {
            if (m->at >= 0)
                continue;
            if (m->readyAt < 0 && m->holds()) {
                m->readyAt = watch.syncs.load();
                window->update();
            }
            if (m->readyAt >= 0 && watch.swappedSync.load() > m->readyAt)
                m->at = clock.nsecsElapsed() / 1e6;
            else
                open = true;
        }
        const qint64 elapsed = clock.elapsed();
        if ((!open && elapsed >= spanMs) || elapsed > limitMs)
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
}

void report(const char *what, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    QTextStream(stdout) << "  " << what << ": median " << QString::number(at(0.5), 'f', 1) << " ms, p95 "
                        << QString::number(at(0.95), 'f', 1) << " ms, worst " << QString::number(ms.back(), 'f', 1)
                        << " ms (" << ms.size() << ")\n";
}

struct Series
{
    std::vector<double> text, media, playing, stall;
};

QQuickItem *byName(QObject *root, const QString &name)
{
    return root->findChild<QQuickItem *>(name);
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
    const int switches = argc > 1 ? std::max(4, atoi(argv[1])) : 20;

    AppSettings settings;
    settings.setOnboardingCompleted(false);
    ModelSetupManager setup;
    setup.setOnline(false);
    setup.checkStatus();
    AnalyticsManager analytics(u"1.0.0"_s, u"bench"_s, u"morvid"_s);
    analytics.setEnabled(false); // nothing leaves the machine

    platform::MediaResourceCopies mediaCopies;
    registerScreenTypes();
    QQuickView view;
    view.rootContext()->setContextProperty(u"appSettings"_s, &settings);
    view.rootContext()->setContextProperty(u"modelSetupManager"_s, &setup);
    view.rootContext()->setContextProperty(u"analyticsManager"_s, &analytics);
    view.rootContext()->setContextProperty(u"mediaResourceCopies"_s, &mediaCopies);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1200, 800);
    view.setSource(QUrl(u"qrc:/Qml/OnboardingScreen.qml"_s));
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        QTextStream(stderr) << "cannot load the tour\n";
        return 1;
    }
    view.show();
    QQuickItem *tour = view.rootObject();
    QQuickItem *frame = byName(tour, u"mediaFrame"_s);
    QQuickItem *title = byName(tour, u"stepTitle"_s);
    QQuickItem *still = byName(tour, u"stepStill"_s);
    FrameWatch watch(&view);

    const auto stepTitle = [tour](int step) {
        QVariant text;
        QMetaObject::invokeMethod(tour, "stepTitle", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, step));
        return text.toString();
    };
    const auto stillFor = [tour](int step) {
        QVariant url;
        QMetaObject::invokeMethod(tour, "stillFor", Q_RETURN_ARG(QVariant, url), Q_ARG(QVariant, step));
        return url.toString();
    };
    // Every video output on screen with the player that feeds it. The scene is walked through
    // the visual tree: items a Repeater makes are not the QObject children of the tour.
    const auto shownClips = [tour] {
        QList<QQuickItem *> items;
        QList<QObject *> players;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            items << item;
            for (QObject *object : item->children()) {
                if (object->inherits("QMediaPlayer"))
                    players << object;
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(tour);
        QList<QPair<QQuickItem *, QObject *>> out;
        for (QQuickItem *item : items) {
            if (!item->inherits("QQuickVideoOutput") || !item->isVisible() || item->opacity() <= 0)
                continue;
            QObject *feeding = nullptr;
            for (QObject *player : players) {
                if (player->property("videoOutput").value<QObject *>() == item)
                    feeding = player;
            }
            out.append({item, feeding});
        }
        return out;
    };
    // The tour plays a clip from its local copy, not from the resource the step names.
    const auto playedClip = [&] {
        const QUrl clip = frame->property("clipSource").toUrl();
        return clip.isEmpty() ? QString() : mediaCopies.playableUrl(clip).toString();
    };
    const auto clipShown = [&] {
        const QString clip = playedClip();
        bool shown = false;
        for (const auto &[output, player] : shownClips()) {
            if (!player || player->property("source").toUrl().toString() != clip)
                return false; // another step's clip in view
            shown = shown
                    || (player->property("playbackState").toInt() == 1 && player->property("hasVideo").toBool());
        }
        return !clip.isEmpty() && shown;
    };
    // The current clip's output shows one of the clip's first frames: the clip (re)started
    // from its beginning has reached the screen, not a frame left from an earlier run.
    const auto clipStarted = [&] {
        if (!clipShown())
            return false;
        for (const auto &[output, player] : shownClips()) {
            auto *sink = output->property("videoSink").value<QVideoSink *>();
            const QVideoFrame frame = sink ? sink->videoFrame() : QVideoFrame();
            if (frame.isValid() && frame.startTime() >= 0 && frame.startTime() < 1000000)
                return true;
        }
        return false;
    };
    const auto mediaShown = [&](int step) {
        const QString clip = playedClip();
        for (const auto &[output, player] : shownClips()) {
            if (!player || player->property("source").toUrl().toString() != clip)
                return false;
        }
        return clipShown()
               || (still->property("source").toUrl().toString() == stillFor(step) && still->property("status").toInt() == 1);
    };
    const auto click = [&](const QString &name) {
        QQuickItem *button = byName(tour, name);
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier,
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    };

    QElapsedTimer clock;
    clock.start();
    Milestone first{clipShown};
    click(u"primaryButton"_s); // step 2, the record clip
    follow(&view, watch, clock, {&first}, 0);
    if (first.at < 0) {
        QTextStream(stderr) << "the record clip does not play\n";
        return 1;
    }

    Series clipToClip, clipToStill;
    double firstStillVisit = -1;
    StallMeter stalls;
    for (int i = 0; i < switches; ++i) {
        // A clip to a clip: Continue from step 2 to 3, Back from 3 to 2.
        const int target = i % 2 == 0 ? 2 : 1;
        for (int pass = 0; pass < (target == 2 ? 2 : 1); ++pass) {
            const bool toStill = pass == 1; // from step 3 on to step 4 and back
            const int to = toStill ? 3 : target;
            QTest::qWait(300); // let the clip run a little
            Milestone text{[&] { return title->property("text").toString() == stepTitle(to); }};
            Milestone media{[&] { return title->property("text").toString() == stepTitle(to) && mediaShown(to); }};
            Milestone playing{[&] { return title->property("text").toString() == stepTitle(to) && clipStarted(); }};
            stalls.start();
            clock.restart();
            click(to < tour->property("currentStep").toInt() ? u"backButton"_s : u"primaryButton"_s);
            std::vector<Milestone *> followed{&text, &media};
            if (!toStill)
                followed.push_back(&playing);
            follow(&view, watch, clock, followed, 2000);
            const double stall = stalls.stopMs();
            Series &series = toStill ? clipToStill : clipToClip;
            if (toStill && firstStillVisit < 0) {
                // The first visit of the still step uploads its picture for the first time.
                firstStillVisit = media.at;
            } else {
                series.text.push_back(text.at);
                series.media.push_back(media.at);
                if (!toStill)
                    series.playing.push_back(playing.at);
                series.stall.push_back(stall);
            }
            if (toStill) {
                // Back to step 3, its clip playing again, before the next switch.
                Milestone back{clipShown};
                QTest::qWait(300);
                click(u"backButton"_s);
                clock.restart();
                follow(&view, watch, clock, {&back}, 0);
            }
        }
    }
    QTextStream out(stdout);
    out << "clip -> clip:\n";
    out.flush();
    report("text", clipToClip.text);
    report("media", clipToClip.media);
    report("playing", clipToClip.playing);
    report("longest stall", clipToClip.stall);
    out << "clip -> still (first visit, media: " << QString::number(firstStillVisit, 'f', 1) << " ms; later visits):\n";
    out.flush();
    report("text", clipToStill.text);
    report("media", clipToStill.media);
    report("longest stall", clipToStill.stall);
    return 0;
}
