// The Timestamps view of the review screen with a 3,000-segment transcript (about three hours):
// frame times while scrolling the saved list by 37 px a frame, with and without a search
// highlighting every tenth row; then the live list, fed one segment a frame as the processing
// queue hands them over, from the segment's arrival to the first frame that shows its row.
// The view binds to the screen's state through `root`; here a small object holds that state the
// way the screen does (same names; the saved segments in the screen's C++ model), since the bench measures the view.
// Run under the test environment's X server:
//   scripts/test-env.sh build/bench/ReviewTranscript/bench_transcriptview [frames]

#include "TranscriptSegmentModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const char *const kScene = R"(
import QtQuick
import "qrc:/Qml/Components"

Item {
    id: scene
    property alias view: timestamps

    QtObject {
        id: state
        property var transcriptSegmentsModel: segmentModel
        property ListModel liveModel: ListModel {}
        property bool liveActive: false
        readonly property bool liveShown: liveActive && liveModel.count > 0
        property string processingStatus: "completed"
        property string liveStatusText: ""
        property string failureReason: ""
        property bool failedForNoSpeech: false
        property bool importedRecording: false
        property bool searchActive: false
        property string searchQuery: ""
        property var searchMatches: []
        property int currentMatchIndex: -1
        property int currentRecordingId: 1
        property ListModel speakersModel: ListModel {}
        function hasSpeakerLabel(label) { return false }
        function formatTime(ms) {
            const total = Math.floor(ms / 1000)
            const s = total % 60
            return Math.floor(total / 60) + ":" + (s < 10 ? "0" : "") + s
        }
        function escapeHtml(t) { return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
        function highlightText(text, index) {
            const escaped = escapeHtml(text || "")
            if (!searchActive || !searchMatches.some(m => m.segmentIndex === index))
                return escaped
            const colour = searchMatches[currentMatchIndex].segmentIndex === index ? "#FF9500" : "#FFEB3B"
            return escapeHtml(text).split(searchQuery).join("<span style=\"background-color: " + colour
                                                           + "; padding: 2px 4px; border-radius: 2px;\">" + searchQuery + "</span>")
        }
        function seekToTime(t) {}
        function openSegmentSpeakerMenu(segment) {}
        function openTranscribeDialog() {}
        function appendLive(segment) {
            const follows = liveModel.count === 0 || timestamps.liveList.atYEnd
            liveModel.append(segment)
            if (follows)
                Qt.callLater(timestamps.liveList.positionViewAtEnd)
        }
    }

    TimestampsView {
        id: timestamps
        anchors.fill: parent
        anchors.margins: 40
        root: state
    }

    function fill(count) {
        const words = ["budget", "release", "design", "meeting", "customer", "schedule", "review", "numbers"]
        const segments = []
        for (let i = 0; i < count; ++i) {
            const text = "We talked about the " + words[i % 8] + " and agreed to look at the " + words[(i * 3) % 8]
                         + " again next week, with notes from " + (i % 5 === 0 ? "everyone & the team <lead>" : "the team") + "."
            segments.push({ timecodeId: i + 1, startTime: i * 3.6, endTime: i * 3.6 + 3.2, text: text, speakerId: i % 3,
                            speakerName: "Speaker " + (i % 3 + 1), showSpeaker: i % 4 === 0 })
        }
        state.transcriptSegmentsModel.setSegments(segments)
    }
    function search(on) {
        state.searchQuery = "meeting"
        const matches = []
        for (let i = 0; i < state.transcriptSegmentsModel.length; i += 8)
            matches.push({ segmentIndex: i, text: "" })
        state.searchMatches = on ? matches : []
        state.currentMatchIndex = on ? 0 : -1
        state.searchActive = on
    }
    function startLive() { state.liveActive = true }
    function addLive(i) {
        state.appendLive({ startTime: i * 3.6, endTime: i * 3.6 + 3.2,
                           text: "Live segment " + i + " with a sentence of ordinary length as the speech engine writes it." })
    }
    function lastLiveRowShown() {
        const list = timestamps.liveList
        const row = list.itemAtIndex(state.liveModel.count - 1)
        return row !== null && row.y + row.height <= list.contentY + list.height + 1 && row.y >= list.contentY - 1
    }
}
)";

struct Stats
{
    double median, p95, worst;
};

Stats summarise(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 95 / 100)], times.back()};
}

void runUntil(const bool &done)
{
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

Stats scroll(QQuickView &view, QQuickItem *list, int frames)
{
    std::vector<double> times;
    QElapsedTimer clock;
    bool done = false;
    qreal y = 0;
    const qreal maxY = list->property("contentHeight").toReal() - list->height();
    auto conn = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (clock.isValid())
            times.push_back(clock.nsecsElapsed() / 1e6);
        if (int(times.size()) >= frames) {
            done = true;
            return;
        }
        y += 37;
        if (y > maxY)
            y = 0;
        list->setProperty("contentY", y);
        clock.start();
        view.update();
    });
    view.update();
    runUntil(done);
    QObject::disconnect(conn);
    return summarise(times);
}

// One live segment a frame: the time from its arrival to the swap of the first frame that shows
// its row at the end of the list.
Stats liveArrival(QQuickView &view, QObject *scene, int segments)
{
    std::vector<double> times;
    QElapsedTimer clock;
    bool done = false;
    int added = 0;
    auto add = [&] {
        clock.start();
        QMetaObject::invokeMethod(scene, "addLive", Q_ARG(QVariant, added++));
        view.update();
    };
    auto conn = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        QVariant shown;
        QMetaObject::invokeMethod(scene, "lastLiveRowShown", Q_RETURN_ARG(QVariant, shown));
        if (!shown.toBool()) {
            view.update();
            return;
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (added >= segments) {
            done = true;
            return;
        }
        add();
    });
    add();
    runUntil(done);
    QObject::disconnect(conn);
    return summarise(times);
}

void print(QTextStream &out, const char *name, const Stats &s)
{
    out << qSetFieldWidth(28) << Qt::left << name << qSetFieldWidth(0) << " median " << QString::number(s.median, 'f', 2)
        << " ms, p95 " << QString::number(s.p95, 'f', 2) << " ms, worst " << QString::number(s.worst, 'f', 2) << " ms\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    const int frames = argc > 1 ? std::max(50, atoi(argv[1])) : 600;

    QTextStream out(stdout);
    out << "frames: " << frames << ", window 1200x800, 3000 segments, renderer "
        << (qEnvironmentVariable("LIBGL_ALWAYS_SOFTWARE") == u"1"_s ? "software GL" : "default") << '\n';
    QQuickView view;
    TranscriptSegmentModel segmentModel(nullptr);
    view.engine()->rootContext()->setContextProperty(u"segmentModel"_s, &segmentModel);
    view.resize(1200, 800);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData(kScene, QUrl(u"qrc:/bench/scene.qml"_s));
    auto *scene = qobject_cast<QQuickItem *>(component.create());
    if (!scene) {
        out << component.errorString() << '\n';
        return 1;
    }
    view.setContent(component.url(), &component, scene);
    QElapsedTimer fill;
    fill.start();
    QMetaObject::invokeMethod(scene, "fill", Q_ARG(QVariant, 3000));
    view.show();
    auto *list = scene->findChild<QQuickItem *>(u"transcriptListView"_s);
    QElapsedTimer warm;
    warm.start();
    while (warm.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    print(out, "scroll saved list", scroll(view, list, frames));
    QMetaObject::invokeMethod(scene, "search", Q_ARG(QVariant, true));
    print(out, "scroll with search", scroll(view, list, frames));
    QMetaObject::invokeMethod(scene, "search", Q_ARG(QVariant, false));
    QMetaObject::invokeMethod(scene, "startLive");
    print(out, "live segment to its row", liveArrival(view, scene, std::min(frames, 300)));
    return 0;
}
