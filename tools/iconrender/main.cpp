// Build-time icon renderer: turns one line-icon SVG (drawn with "currentColor") into the coloured
// SVG or PNG the interface loads from "qrc:/Images/".
//
//   iconrender <in.svg> <out.svg|out.png> <size> <colour> [--fill] [--badge <colour>]
//
// --fill paints the shapes as well as their outlines (solid play, pause and stop glyphs).
// --badge draws the icon in <colour> centred on a rounded square of the badge colour (the logo).
// A PNG is <size> by <size> pixels on a transparent ground; an SVG keeps its view box and gets
// <size> as its width and height.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "iconrender: " << message << '\n';
    return 1;
}

QByteArray recoloured(QByteArray svg, const QColor &colour, bool filled, int size)
{
    const QByteArray name = colour.name(QColor::HexRgb).toLatin1();
    svg.replace("currentColor", name);
    if (filled)
        svg.replace("fill=\"none\"", QByteArray("fill=\"" + name + "\""));
    // The sources are 24 x 24; the size given sets the width and height the image reports.
    svg.replace("width=\"24\"", QByteArray("width=\"" + QByteArray::number(size) + "\""));
    svg.replace("height=\"24\"", QByteArray("height=\"" + QByteArray::number(size) + "\""));
    return svg;
}

} // namespace

int main(int argc, char **argv)
{
    // Rendering needs a GUI application for fonts; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return fail(QStringLiteral("usage: iconrender <in.svg> <out.svg|out.png> <size> <colour> [--fill] [--badge <colour>]"));

    const QString input = args.at(1);
    const QString output = args.at(2);
    bool sizeOk = false;
    const int size = args.at(3).toInt(&sizeOk);
    const QColor colour(args.at(4));
    if (!sizeOk || size <= 0 || !colour.isValid())
        return fail(QStringLiteral("bad size or colour"));
    const bool filled = args.contains(QStringLiteral("--fill"));
    QColor badge;
    const int badgeAt = args.indexOf(QStringLiteral("--badge"));
    if (badgeAt > 0 && badgeAt + 1 < args.size())
        badge = QColor(args.at(badgeAt + 1));

    QFile in(input);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + input);
    const QByteArray svg = recoloured(in.readAll(), colour, filled, size);

    if (output.endsWith(QStringLiteral(".svg"))) {
        QFile out(output);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(svg) != svg.size())
            return fail(QStringLiteral("cannot write ") + output);
        return 0;
    }

    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return fail(QStringLiteral("not a valid SVG: ") + input);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF target(0, 0, size, size);
    if (badge.isValid()) {
        QPainterPath square;
        square.addRoundedRect(target, size * 0.22, size * 0.22);
        painter.fillPath(square, badge);
        const qreal inset = size * 0.2;
        target.adjust(inset, inset, -inset, -inset);
    }
    renderer.render(&painter, target);
    painter.end();
    if (!image.save(output, "PNG"))
        return fail(QStringLiteral("cannot write ") + output);
    return 0;
}
