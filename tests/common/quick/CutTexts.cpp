#include "CutTexts.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// Half a pixel of rounding either way is not a cut.
constexpr qreal kSlack = 1.0;

bool isShown(const QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0.0;
}

// The object names above the item, nearest last, so that a report says where the text stands.
QString placeOf(const QQuickItem *item)
{
    QStringList names;
    for (const QQuickItem *at = item; at && names.size() < 4; at = at->parentItem())
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    return names.isEmpty() ? u"(unnamed)"_s : names.join(u'/');
}

// Where the text's glyphs are drawn inside the item, from its content size, padding and alignment.
QRectF paintedRect(const QQuickItem *text)
{
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const qreal contentWidth = text->property("contentWidth").toReal();
    const qreal contentHeight = text->property("contentHeight").toReal();
    const qreal roomX = text->width() - left - right;
    const qreal roomY = text->height() - top - bottom;

    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    qreal x = left;
    if (horizontal & Qt::AlignRight)
        x = left + roomX - contentWidth;
    else if (horizontal & Qt::AlignHCenter)
        x = left + (roomX - contentWidth) / 2;
    const int vertical = text->property("verticalAlignment").toInt();
    qreal y = top;
    if (vertical & Qt::AlignBottom)
        y = top + roomY - contentHeight;
    else if (vertical & Qt::AlignVCenter)
        y = top + (roomY - contentHeight) / 2;
    return QRectF(x, y, contentWidth, contentHeight);
}

QString describeCut(const QQuickItem *text, const QStringList &elidable)
{
    QStringList how;
    if (text->property("truncated").toBool() && !elidable.contains(text->objectName()))
        how << u"ends with an ellipsis at %1 px"_s.arg(text->width());
    const QRectF painted = paintedRect(text);
    const qreal roomX = text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
    if (painted.width() > roomX + kSlack)
        how << u"needs %1 px in %2 px"_s.arg(painted.width()).arg(roomX);

    for (const QQuickItem *at = text->parentItem(); at; at = at->parentItem()) {
        if (!at->clip())
            continue;
        const QRectF inClip = text->mapRectToItem(at, painted);
        const bool across = inClip.left() < -kSlack || inClip.right() > at->width() + kSlack;
        // A scroll view clips what is scrolled away; only its sides count.
        const bool scrolls = at->inherits("QQuickFlickable");
        const bool below = !scrolls && (inClip.top() < -kSlack || inClip.bottom() > at->height() + kSlack);
        if (across || below)
            how << u"clipped by %1"_s.arg(placeOf(at));
    }
    if (const QQuickWindow *window = text->window()) {
        const QRectF inWindow = text->mapRectToItem(window->contentItem(), painted);
        if (inWindow.left() < -kSlack || inWindow.right() > window->width() + kSlack)
            how << u"runs past the window's side"_s;
    }
    if (how.isEmpty())
        return {};
    return u"\"%1\" in %2: %3"_s.arg(text->property("text").toString(), placeOf(text), how.join(u", "_s));
}

void collect(const QQuickItem *item, const QStringList &elidable, QStringList &out)
{
    if (!isShown(item))
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty()) {
        const QString cut = describeCut(item, elidable);
        if (!cut.isEmpty())
            out << cut;
    }
    for (const QQuickItem *child : item->childItems())
        collect(child, elidable, out);
}

} // namespace

QStringList findCutTexts(QQuickItem *root, const QStringList &elidable)
{
    QStringList out;
    if (root)
        collect(root, elidable, out);
    return out;
}
