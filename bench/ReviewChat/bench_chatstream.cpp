// Frame times while a 4,000-token answer streams into the chat panel's streaming text, one piece
// per frame, the answer converted off the window thread as it grows and its changed blocks laid
// out again, against showing the finished answer once (the frame after the change; its blocks
// follow when converted).
// Run under the test environment's X server:
//   scripts/test-env.sh build/bench/ReviewChat/bench_chatstream [tokens]
// Prints the median, 95th percentile and worst frame of the stream, the frames over 50 ms, and the
// time of one frame that renders the whole answer at once.

#include "MarkdownDisplay.h"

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

// The streaming slot of the panel: its streaming text at the panel's width, inside a Flickable
// kept at its end as the panel keeps it while it follows the answer. `whole` renders the same
// text the way a finished answer is shown, in one Markdown text.
const char *const kScene = R"(
import QtQuick
import "qrc:/Qml/UIKit"
import "qrc:/Qml/Components"
Flickable {
    id: view
    property string streamingContent: ""
    property string whole: ""
    property bool generating: true
    anchors.fill: parent
    contentWidth: width
    contentHeight: column.implicitHeight + 24
    clip: true
    onContentHeightChanged: contentY = Math.max(0, contentHeight - height)
    Column {
        id: column
        x: 16; y: 12; width: view.width - 32
        ChatStreamingText {
            width: parent.width
            content: view.streamingContent
            caret: view.generating
            flickable: view
        }
        MarkdownBlocksView {
            width: parent.width
            markdown: view.whole
            flickable: view
        }
    }
}
)";

// An answer as a model writes one: paragraphs, bullet lists, bold words and citations, cut into
// pieces of a few characters as the tokenizer would.
QStringList answerPieces(int tokens)
{
    const QStringList words{u"The"_s, u" launch"_s, u" moved"_s, u" to"_s, u" **May**"_s, u" because"_s, u" the"_s,
                            u" vendor"_s, u" needs"_s, u" two"_s, u" more"_s, u" weeks"_s, u" [#12]"_s, u"."_s,
                            u" Ana"_s, u" owns"_s, u" the"_s, u" contract"_s, u","_s, u" and"_s, u" Ben"_s,
                            u" updates"_s, u" the"_s, u" roadmap"_s, u"."_s};
    QStringList pieces;
    for (int i = 0; pieces.size() < tokens; ++i) {
        if (i % 60 == 59)
            pieces << u"\n\n"_s;
        else if (i % 60 == 40)
            pieces << u"\n\n- "_s;
        else if (i % 60 > 40 && i % 5 == 0)
            pieces << u"\n- "_s;
        pieces << words.at(i % words.size());
    }
    pieces = pieces.mid(0, tokens);
    return pieces;
}

struct Stats
{
    double median, p95, worst;
    int over50;
};

Stats statsOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const int over = int(std::count_if(times.begin(), times.end(), [](double t) { return t > 50.0; }));
    return {times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 95 / 100)], times.back(), over};
}

// Sets `step(i)` before each of `count` frames and returns the time from each change to its swap.
std::vector<double> frames(QQuickView &view, int count, const std::function<void(int)> &step)
{
    std::vector<double> times;
    QElapsedTimer clock;
    bool done = false;
    int i = 0;
    auto conn = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (clock.isValid())
            times.push_back(clock.nsecsElapsed() / 1e6);
        if (i >= count) {
            done = true;
            return;
        }
        clock.start();
        step(i++);
        view.update();
    });
    view.update();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(conn);
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    const int tokens = argc > 1 ? std::max(100, atoi(argv[1])) : 4000;
    const QStringList pieces = answerPieces(tokens);
    const QString whole = pieces.join(QString());

    MarkdownDisplay markdown;
    QQuickView view;
    view.engine()->rootContext()->setContextProperty(u"markdownDisplay"_s, &markdown);
    // The panel's column at the default window size: 35 % of 1200 less its margins.
    view.resize(380, 700);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData(kScene, QUrl(u"qrc:/bench/stream.qml"_s));
    auto *root = qobject_cast<QQuickItem *>(component.create());
    QTextStream out(stdout);
    if (!root) {
        out << component.errorString() << '\n';
        return 1;
    }
    view.setContent(component.url(), &component, root);
    view.show();
    QElapsedTimer warm;
    warm.start();
    while (warm.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    QString streamed;
    const Stats stream = statsOf(frames(view, int(pieces.size()), [&](int i) {
        streamed += pieces.at(i);
        root->setProperty("streamingContent", streamed);
    }));
    // The finished answer rendered once, as a finished turn shows it, from an empty view each time.
    root->setProperty("generating", false);
    root->setProperty("streamingContent", QString());
    const std::vector<double> alternating = frames(view, 20, [&](int i) {
        root->setProperty("whole", i % 2 ? whole : QString());
    });
    std::vector<double> whole_frames;
    for (size_t i = 1; i < alternating.size(); i += 2)
        whole_frames.push_back(alternating[i]);
    const Stats once = statsOf(whole_frames);

    out << "answer: " << pieces.size() << " pieces, " << whole.size() << " characters; view 380x700, renderer "
        << (qEnvironmentVariable("LIBGL_ALWAYS_SOFTWARE") == u"1"_s ? "software GL" : "default") << '\n';
    out << "streaming      median " << QString::number(stream.median, 'f', 2) << " ms, p95 "
        << QString::number(stream.p95, 'f', 2) << " ms, worst " << QString::number(stream.worst, 'f', 2)
        << " ms, frames over 50 ms: " << stream.over50 << '\n';
    out << "rendered once  median " << QString::number(once.median, 'f', 2) << " ms, worst "
        << QString::number(once.worst, 'f', 2) << " ms\n";
    return 0;
}
