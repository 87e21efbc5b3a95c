// Frame times while scrolling 500 recording cards (two a row) and 5,000 recording rows, against an
// empty ListView of the same size. Each frame moves the view by 37 px and asks for the next frame
// once the last one was swapped; the time between swaps is one frame. Run under the test
// environment's X server:
//   scripts/test-env.sh build/bench/UIKit/bench_uikitscroll [frames]
// Prints the median, 95th percentile and worst frame for each view.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Pairs of a printed label and QML source. Each root must be a Flickable type, because measure()
// reads contentHeight and sets contentY on it by name.
const char *const kScenes[][2] = {
    {"empty ListView", R"(
import QtQuick
ListView { id: view; anchors.fill: parent; model: 5000; delegate: Item { width: view.width; height: 64 } }
)"},
    {"500 cards", R"(
import QtQuick
import "qrc:/Qml/UIKit"
GridView {
    id: view; anchors.fill: parent; model: 500; cellWidth: width / 2; cellHeight: 150
    delegate: Item {
        width: view.cellWidth; height: view.cellHeight
        RecordingCard {
            x: 8; y: 8; width: parent.width - 16
            title: "Recording " + index + " with a title long enough to be elided in its card"
            description: "We went through the launch plan, agreed on the order of the remaining tasks and moved the design review to Thursday."
            date: "12.11.2026 14:30"; recordingType: index % 2 ? "meeting" : "transcription"
            hasTranscription: true; hasSummary: index % 3 === 0; statusText: index % 7 === 0 ? "Transcribing..." : ""
        }
    }
}
)"},
    {"5000 rows", R"(
import QtQuick
import "qrc:/Qml/UIKit"
ListView {
    id: view; anchors.fill: parent; model: 5000
    delegate: RecordingRow {
        width: view.width
        title: "Recording " + index + " with a title long enough to be elided in its cell"
        subtitle: "12.11.2026 14:30"; dateText: "Nov 12, 2026"; durationText: "45 min"
        hasTranscription: true; hasSummary: index % 3 === 0; statusText: index % 7 === 0 ? "Transcribing..." : ""
        recordingType: index % 2 ? "meeting" : "transcription"
    }
}
)"},
};

// All in milliseconds.
struct Stats
{
    double median, p95, worst;
};

// Scrolls by a chain of frames: each swap records the time since the last step, moves the content
// and requests the next frame, until `frames` times are in. `frames` must be at least 1, since the
// results are read from the list without a check for empty; main() passes 50 or more.
Stats measure(QQuickView &view, QQuickItem *flickable, int frames)
{
    std::vector<double> times;
    QElapsedTimer clock;
    bool done = false;
    qreal y = 0;
    // The furthest scroll position. The 500 cards fill 250 rows of 150 px, 37,500 px in all, so in
    // an 800 px window it is 36,700.
    const qreal maxY = flickable->property("contentHeight").toReal() - view.height();
    // The view as context object makes the lambda run on the GUI thread even when a render thread
    // emits the signal; the item's properties may only be set there, and the locals need no
    // locking.
    auto conn = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        // The clock is still invalid at the first swap, which has no earlier step to be measured
        // from.
        if (clock.isValid())
            times.push_back(clock.nsecsElapsed() / 1e6);
        if (int(times.size()) >= frames) {
            done = true;
            return;
        }
        y += 37;
        // Past the end the scroll starts again from the top. With the cards that takes 992 steps,
        // so the default 600 frames never get there.
        if (y > maxY)
            y = 0;
        flickable->setProperty("contentY", y);
        clock.start();
        view.update();
    });
    // Starts the chain; an idle view swaps no frames by itself.
    view.update();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The lambda refers to this function's locals while the view lives on in main(), so a later
    // swap must not reach it.
    QObject::disconnect(conn);
    std::sort(times.begin(), times.end());
    // With 600 sorted times the median is at index 300 and the 95th percentile at index 570; the
    // min() keeps that index inside the list.
    return {times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 95 / 100)], times.back()};
}

} // namespace

int main(int argc, char **argv)
{
    // The Material style reads its accent from the environment, so this must be set before any
    // control is loaded, as must the style below.
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    // Text that is not a number reads as 0 and so becomes 50.
    const int frames = argc > 1 ? std::max(50, atoi(argv[1])) : 600;

    QTextStream out(stdout);
    out << "frames per view: " << frames << ", window 1200x800, renderer "
        << (qEnvironmentVariable("LIBGL_ALWAYS_SOFTWARE") == u"1"_s ? "software GL" : "default") << '\n';
    for (const auto &scene : kScenes) {
        // A new view and QML engine for each scene, so no items are carried over from the one
        // before.
        QQuickView view;
        view.resize(1200, 800);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(view.engine());
        // The source is the string; the URL serves as its base address and as the name in error
        // messages.
        component.setData(scene[1], QUrl(u"qrc:/bench/scene.qml"_s));
        auto *root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            out << scene[0] << ": " << component.errorString() << '\n';
            return 1;
        }
        view.setContent(component.url(), &component, root);
        view.show();
        QElapsedTimer warm;
        warm.start();
        // Half a second of event handling lets the window appear and the first delegates be
        // created before anything is timed.
        while (warm.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const Stats s = measure(view, root, frames);
        // The field width applies to every item streamed after it, so it is set back to 0 right
        // after the label.
        out << qSetFieldWidth(16) << Qt::left << scene[0] << qSetFieldWidth(0) << " median " << QString::number(s.median, 'f', 2)
            << " ms, p95 " << QString::number(s.p95, 'f', 2) << " ms, worst " << QString::number(s.worst, 'f', 2)
            << " ms\n";
        out.flush();
    }
    return 0;
}
