#pragma once

// Finds the texts a user sees cut under a Qt Quick item: ended with an ellipsis (or stopped at a
// line limit), wider than their own box, or running past an item that clips them or past the
// window's edge. Hidden and fully transparent items are skipped with their children. Waits (at most
// 5 s) for the window's pending layout first.

#include <QString>
#include <QStringList>

class QQuickItem;

// One line per cut text: what it shows, where it stands (the object names above it) and how it is
// cut. Texts whose objectName is in `elidable` may end with an ellipsis (a title the layout is
// meant to shorten); the other checks apply to them too.
QStringList findCutTexts(QQuickItem *root, const QStringList &elidable);
