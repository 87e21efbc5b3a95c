// The review screen at rest: the process's CPU time and the frames the window draws while nobody
// does anything, with a recording open whose transcript is one block without time codes (50,000
// characters; 500 for comparison) and its 100-second audio loaded and paused. Real library
// (SQLCipher file in a temporary folder), real services, Qt Multimedia on the sound server; run
// under the test environment's X server:
//   scripts/test-env.sh build/bench/Review/bench_reviewrest [seconds] [--pointer] [--document] [--playing]
// --pointer rests the pointer over the transcript's text, --document shows the Document tab
// instead of the Timestamps tab, --playing measures while the audio plays (the player bar then
// redraws with each position report, by design). Threads that took 5 % of a core or more are
// listed under each line.

#include "BenchApplication.h"
#include "BenchLibrary.h"
#include "ReviewScreenServices.h"

#include <QApplication>
#include <QCursor>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QMediaPlayer>
#include <QQuickItem>
#include <QQuickView>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// `seconds` of a quiet 440 Hz tone, 16-bit mono WAV at 16 kHz.
bool writeTone(const QString &path, int seconds)
{
    constexpr int rate = 16000;
    const quint32 frames = quint32(rate) * quint32(seconds);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (quint32 i = 0; i < frames; ++i)
        out << qint16(3000 * std::sin(2 * M_PI * 440.0 * i / rate));
    return out.status() == QDataStream::Ok;
}

// Sentences of ordinary words up to `length` characters, one block without line breaks.
QString block(int length)
{
    static const QStringList words{u"the"_s, u"meeting"_s, u"budget"_s, u"next"_s, u"quarter"_s, u"team"_s,
                                   u"agreed"_s, u"review"_s, u"numbers"_s, u"before"_s, u"Friday"_s, u"and"_s};
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        text += words.at((i * 7) % words.size());
        text += (i % 13 == 12) ? u". "_s : u" "_s;
    }
    text.truncate(length);
    return text;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of each of this process's threads, by name (/proc/self/task/*/stat).
QMap<QString, double> threadCpu()
{
    QMap<QString, double> result;
    const long tick = sysconf(_SC_CLK_TCK);
    for (const QString &task : QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(u"/proc/self/task/"_s + task + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLatin1(stat.readAll());
        const int open = line.indexOf(u'(');
        const int close = line.lastIndexOf(u')');
        if (open < 0 || close < 0)
            continue;
        const QStringList fields = line.mid(close + 2).split(u' ');
        if (fields.size() < 13)
            continue;
        // utime and stime, the 14th and 15th fields of the line.
        result[line.mid(open + 1, close - open - 1)] += (fields.at(11).toDouble() + fields.at(12).toDouble()) / tick;
    }
    return result;
}

// Runs the event loop for `ms`, asleep while there is nothing to do (a loop of processEvents()
// would spin and measure itself).
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpBenchApplication();
    const QStringList args = app.arguments();
    const int seconds = args.size() > 1 && args.at(1).toInt() > 0 ? args.at(1).toInt() : 60;
    const bool pointerOverText = args.contains(u"--pointer"_s);
    const bool documentTab = args.contains(u"--document"_s);
    const bool playing = args.contains(u"--playing"_s);
    QTextStream out(stdout);

    BenchLibrary bench;
    {
        RecordingManager &library = *bench.recordings;
        const QString &records = bench.records;
        QList<QPair<int, int>> recordings; // id, characters
        for (int length : {50000, 500}) {
            const QString audio = records + u"/rest-%1.wav"_s.arg(length);
            if (!writeTone(audio, 100)) {
                out << "cannot write " << audio << '\n';
                return 1;
            }
            const int id = library.addRecording(u"At rest %1"_s.arg(length), audio, 100, false);
            library.updateTranscription(id, block(length));
            library.updateProcessingStatus(id, u"completed"_s);
            recordings.append({id, length});
        }

        ReviewScreenServices services(library);
        QQuickView view;
        QQuickItem *screen = services.show(view, out);
        if (!screen)
            return 1;
        // Counted on the thread that swaps them (the render thread).
        std::atomic<int> frames{0};
        QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&frames] { ++frames; }, Qt::DirectConnection);
        screen->setProperty("activeTab", documentTab ? 1 : 0);

        auto *player = screen->property("audioPlayer").value<QMediaPlayer *>();
        auto *control = screen->property("playbackControl").value<QObject *>();
        out << "review screen at rest, window 1200x800, " << seconds << " s each, "
            << (documentTab ? "Document tab" : "Timestamps tab")
            << (pointerOverText ? ", pointer over the transcript" : ", pointer outside the window")
            << (playing ? ", playing" : ", paused") << '\n';
        for (const auto &[id, length] : recordings) {
            QCursor::setPos(view.mapToGlobal(QPoint(-50, -50)));
            QMetaObject::invokeMethod(screen, "loadRecording", Q_ARG(QVariant, id));
            QElapsedTimer loading;
            loading.start();
            while (player->mediaStatus() != QMediaPlayer::LoadedMedia && loading.elapsed() < 30000)
                runFor(20);
            if (playing)
                QMetaObject::invokeMethod(control, "play");
            if (pointerOverText) {
                const char *name = documentTab ? "documentFlickable" : "transcriptListView";
                if (auto *text = screen->findChild<QQuickItem *>(QString::fromLatin1(name))) {
                    const QPointF middle = text->mapToScene(QPointF(text->width() / 2, text->height() / 2));
                    QCursor::setPos(view.mapToGlobal(middle.toPoint()));
                }
            }
            runFor(3000); // the open's own frames and the player's load
            frames = 0;
            const QMap<QString, double> threadsBefore = threadCpu();
            const double cpuBefore = cpuSeconds();
            QElapsedTimer wall;
            wall.start();
            runFor(seconds * 1000);
            const double cpu = cpuSeconds() - cpuBefore;
            const double elapsed = wall.nsecsElapsed() / 1e9;
            const QMap<QString, double> threadsAfter = threadCpu();
            out << "  " << length << "-character block: CPU " << QString::number(cpu, 'f', 2) << " s in "
                << QString::number(elapsed, 'f', 1) << " s (" << QString::number(cpu / elapsed, 'f', 3)
                << " cores), frames " << frames.load() << " (" << QString::number(frames.load() / elapsed, 'f', 1)
                << "/s)\n";
            for (auto it = threadsAfter.cbegin(); it != threadsAfter.cend(); ++it) {
                const double share = (it.value() - threadsBefore.value(it.key())) / elapsed;
                if (share >= 0.05)
                    out << "    thread " << it.key() << ": " << QString::number(share, 'f', 3) << " cores\n";
            }
            out.flush();
            if (playing)
                QMetaObject::invokeMethod(control, "pause");
        }
    }
    return 0;
}
