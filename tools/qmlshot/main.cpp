// Renders a QML scene in named states to PNG files, to look at a component or a screen the way a
// user sees it (language, window size, hover) without a desktop.
//
//   qmlshot <scene.qml> --out <folder> [--lang en,de,ja] [--size 1200x800,640x480] [--state a,b]
//   qmlshot --sheet <out.png> [--crop x,y,w,h] <picture.png>...   (stacks pictures to look at)
//
// A scene is a QML file whose root item declares `property var shotStates: ["idle", ...]` and
// `function prepare(state)`; prepare() sets the scene up and may return {hover: Qt.point(x, y)}
// (window coordinates) to put the pointer there before the picture is taken. Each picture gets a
// freshly loaded scene and is written as <scene>-<state>-<lang>-<W>x<H>.png. Scenes with a media
// player read the context property `shotAudio`: the file MORVID_SHOT_AUDIO names, as a URL.

#include "Translations.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTextStream>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QStringList listOption(const QStringList &args, const QString &name, const QStringList &fallback)
{
    const int at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return fallback;
    return args.at(at + 1).split(u',', Qt::SkipEmptyParts);
}

int fail(const QString &message)
{
    QTextStream(stderr) << "qmlshot: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // On an X server (scripts/test-env.sh starts one) the scene renders with OpenGL as in the
    // program, shadows and layers included; the offscreen platform's software renderer drops them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);

    const QStringList args = app.arguments();
    if (args.size() > 2 && args.at(1) == u"--sheet"_s) {
        QStringList inputs = args.mid(3);
        QRect crop;
        if (inputs.size() > 1 && inputs.first() == u"--crop"_s) {
            const QStringList v = inputs.at(1).split(u',');
            if (v.size() == 4)
                crop = QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
            inputs = inputs.mid(2);
        }
        QList<QImage> parts;
        int width = 0, height = 0;
        for (const QString &input : inputs) {
            QImage part(input);
            if (part.isNull())
                return fail(u"cannot read "_s + input);
            if (crop.isValid())
                part = part.copy(crop);
            width = std::max(width, part.width());
            height += part.height() + 4;
            parts << part;
        }
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(Qt::darkGray);
        QPainter painter(&sheet);
        int y = 0;
        for (const QImage &part : parts) {
            painter.drawImage(0, y, part);
            y += part.height() + 4;
        }
        painter.end();
        return sheet.save(args.at(2)) ? 0 : fail(u"cannot write "_s + args.at(2));
    }
    if (args.size() < 2)
        return fail(u"usage: qmlshot <scene.qml> --out <folder> [--lang en,de] [--size 1200x800] [--state a,b]"_s);
    const QString scene = QFileInfo(args.at(1)).absoluteFilePath();
    const QString out = listOption(args, u"--out"_s, {u"."_s}).first();
    const QStringList languages = listOption(args, u"--lang"_s, {u"en"_s});
    const QStringList sizes = listOption(args, u"--size"_s, {u"1200x800"_s});
    const QStringList onlyStates = listOption(args, u"--state"_s, {});
    QDir().mkpath(out);

    int written = 0;
    for (const QString &language : languages) {
        loadTranslations(&app, language);
        for (const QString &size : sizes) {
            const QStringList wh = size.split(u'x');
            if (wh.size() != 2)
                return fail(u"bad size "_s + size);
            const QSize windowSize(wh.at(0).toInt(), wh.at(1).toInt());

            // The list of states comes from the scene itself.
            QStringList states = onlyStates;
            if (states.isEmpty()) {
                QQuickView probe;
                probe.setSource(QUrl::fromLocalFile(scene));
                if (probe.status() != QQuickView::Ready || !probe.rootObject())
                    return fail(u"cannot load "_s + scene);
                states = probe.rootObject()->property("shotStates").toStringList();
            }

            for (const QString &state : states) {
                QQuickView view;
                view.setResizeMode(QQuickView::SizeRootObjectToView);
                view.resize(windowSize);
                view.setColor(Qt::white);
                // A sound file for scenes with a media player (MORVID_SHOT_AUDIO), as a URL.
                const QString audio = qEnvironmentVariable("MORVID_SHOT_AUDIO");
                view.rootContext()->setContextProperty(
                    u"shotAudio"_s, audio.isEmpty() ? QString() : QUrl::fromLocalFile(audio).toString());
                view.setSource(QUrl::fromLocalFile(scene));
                if (view.status() != QQuickView::Ready)
                    return fail(u"cannot load "_s + scene);
                view.show();
                settle(100);
                QVariant result;
                QMetaObject::invokeMethod(view.rootObject(), "prepare", Q_RETURN_ARG(QVariant, result),
                                          Q_ARG(QVariant, state));
                settle(150);
                const QVariantMap plan = result.toMap();
                if (plan.contains(u"hover"_s)) {
                    const QPointF at = plan.value(u"hover"_s).toPointF();
                    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                                     Qt::NoModifier);
                    QCoreApplication::sendEvent(&view, &move);
                }
                settle(plan.value(u"wait"_s, 400).toInt());
                const QImage image = view.grabWindow();
                const QString name = u"%1/%2-%3-%4-%5.png"_s.arg(out, QFileInfo(scene).completeBaseName(), state,
                                                                 language, size);
                if (!image.save(name))
                    return fail(u"cannot write "_s + name);
                QTextStream(stdout) << name << '\n';
                ++written;
            }
        }
    }
    return written > 0 ? 0 : fail(u"no state rendered"_s);
}
