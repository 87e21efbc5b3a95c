// Renders one onboarding scene to a still and, optionally, a silent clip.
//
//   tourmedia <scene.qml> --lang <code> --still <out.jpg> [--clip <out.mp4> --frames <n>]
//
// A scene is a QML file whose root item has `property real time` (seconds) that puts it in the
// state of that moment, and `property real stillTime` for the still. Frames are rendered one by
// one at 30 per second of scene time, not of wall-clock time, so a slow machine makes the same
// clip. The frames are piped into ffmpeg (H.264, no audio track). The scene's texts come from the
// program's catalogue of the language and from the scene's own fixtures.

#include "Translations.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QQmlContext>
#include <QScreen>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWidth = 1440;
constexpr int kHeight = 900;
constexpr int kFps = 30;

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QString option(const QStringList &args, const QString &name)
{
    const int at = args.indexOf(name);
    return at < 0 || at + 1 >= args.size() ? QString() : args.at(at + 1);
}

int fail(const QString &message)
{
    QTextStream(stderr) << "tourmedia: " << message << '\n';
    return 1;
}

QImage frameAt(QQuickView &view, double seconds)
{
    view.rootObject()->setProperty("time", seconds);
    QCoreApplication::processEvents();
    return view.grabWindow().convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    // The tour shows the pictures at about half their size: the screens are laid out at 960 x 600
    // and drawn 1.5 times larger, so their text stays readable in the tour.
    qputenv("QT_SCALE_FACTOR", "1.5");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);

    const QStringList args = app.arguments();
    if (args.size() < 2)
        return fail(u"usage: tourmedia <scene.qml> --lang <code> --still <out.jpg> [--clip <out.mp4> --frames <n>]"_s);
    const QString scene = QFileInfo(args.at(1)).absoluteFilePath();
    const QString language = option(args, u"--lang"_s).isEmpty() ? u"en"_s : option(args, u"--lang"_s);
    const QString still = option(args, u"--still"_s);
    const QString clip = option(args, u"--clip"_s);
    const int frames = option(args, u"--frames"_s).toInt();
    loadTranslations(&app, language);

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(int(kWidth / 1.5), int(kHeight / 1.5));
    view.setColor(Qt::white);
    // The recorder strip reads the audio manager; the scene drives this one through its timeline.
    auto *audio = new QQmlPropertyMap(&view);
    for (const char *flag : {"isActive", "isPause", "isCanceled", "isFinalizing", "micSilent"})
        audio->insert(QString::fromLatin1(flag), false);
    audio->insert(u"appName"_s, QString());
    view.rootContext()->setContextProperty(u"audioManager"_s, audio);
    view.rootContext()->setContextProperty(u"tourLanguage"_s, language);
    view.setSource(QUrl::fromLocalFile(scene));
    if (view.status() != QQuickView::Ready || !view.rootObject())
        return fail(u"cannot load "_s + scene);
    // The pointer stays outside the window, so no card shows its hover look.
    view.setPosition(200, 120);
    QCursor::setPos(view.screen(), QPoint(2, 2));
    view.show();
    settle(300);

    if (!still.isEmpty()) {
        frameAt(view, view.rootObject()->property("stillTime").toDouble());
        settle(400); // images and text layout of the state
        const QImage image = frameAt(view, view.rootObject()->property("stillTime").toDouble());
        QDir().mkpath(QFileInfo(still).absolutePath());
        QImageWriter writer(still, "jpg");
        writer.setQuality(82);
        writer.setProgressiveScanWrite(false); // baseline
        writer.setOptimizedWrite(true);
        if (image.size() != QSize(kWidth, kHeight) || !writer.write(image))
            return fail(u"cannot write "_s + still);
        QTextStream(stdout) << still << '\n';
    }

    if (!clip.isEmpty() && frames > 0) {
        QDir().mkpath(QFileInfo(clip).absolutePath());
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ffmpeg.start(u"ffmpeg"_s, {u"-loglevel"_s, u"error"_s, u"-y"_s, u"-f"_s, u"rawvideo"_s, u"-pix_fmt"_s, u"bgra"_s,
                                   u"-s"_s, u"%1x%2"_s.arg(kWidth).arg(kHeight), u"-r"_s, QString::number(kFps),
                                   u"-i"_s, u"-"_s, u"-an"_s, u"-c:v"_s, u"libx264"_s, u"-preset"_s, u"veryslow"_s,
                                   u"-tune"_s, u"animation"_s, u"-crf"_s, u"30"_s, u"-g"_s, u"300"_s,
                                   u"-pix_fmt"_s, u"yuv420p"_s, u"-movflags"_s, u"+faststart"_s, clip});
        if (!ffmpeg.waitForStarted(10000))
            return fail(u"cannot start ffmpeg"_s);
        for (int i = 0; i < frames; ++i) {
            const QImage image = frameAt(view, double(i) / kFps);
            if (image.size() != QSize(kWidth, kHeight))
                return fail(u"frame %1 has the wrong size"_s.arg(i));
            ffmpeg.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
            while (ffmpeg.bytesToWrite() > 0)
                ffmpeg.waitForBytesWritten(10000);
        }
        ffmpeg.closeWriteChannel();
        if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0)
            return fail(u"ffmpeg failed for "_s + clip);
        QTextStream(stdout) << clip << '\n';
    }
    return 0;
}
