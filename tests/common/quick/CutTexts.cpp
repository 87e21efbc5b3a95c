#include "CutTexts.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>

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

// Where content of `size` starts in the room between two paddings, by the alignment's flags.
qreal alignedStart(int alignment, int endFlag, int centreFlag, qreal before, qreal room, qreal size)
{
    if (alignment & endFlag)
        return before + room - size;
    if (alignment & centreFlag)
        return before + (room - size) / 2;
    return before;
}

// Where the text's glyphs are drawn inside the item, from its content size, padding and alignment.
QRectF paintedRect(const QQuickItem *text)
{
    const qreal left = text->property("leftPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal roomX = text->width() - left - text->property("rightPadding").toReal();
    const qreal roomY = text->height() - top - text->property("bottomPadding").toReal();
    const qreal contentWidth = text->property("contentWidth").toReal();
    const qreal contentHeight = text->property("contentHeight").toReal();
    const qreal x = alignedStart(text->property("effectiveHorizontalAlignment").toInt(), Qt::AlignRight,
                                 Qt::AlignHCenter, left, roomX, contentWidth);
    const qreal y = alignedStart(text->property("verticalAlignment").toInt(), Qt::AlignBottom, Qt::AlignVCenter,
                                 top, roomY, contentHeight);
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
        // A scroll view clips what is scrolled away above or below; only its sides count.
        const bool scrolls = at->inherits("QQuickFlickable") || at->inherits("QQuickScrollView");
        // Wholly beside the clip (a view's spare delegate) or, but for a scroll view, above or
        // below it: not on screen at all.
        const bool besides = inClip.right() <= 0 || inClip.left() >= at->width();
        const bool beyond = !scrolls && (inClip.bottom() <= 0 || inClip.top() >= at->height());
        if (besides || beyond)
            return {};
        const bool across = inClip.left() < -kSlack || inClip.right() > at->width() + kSlack;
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
    if (!root)
        return out;
    // Sizes are settled by the window's polish pass: a text changed a moment ago (a language, a
    // folder's name on a button) still has its old width until then.
    if (root->window() && !QQuickTest::qWaitForPolish(root->window(), 5000))
        out << u"the window's layout did not settle within 5 s"_s;
    collect(root, elidable, out);
    return out;
}
