// What the benchmarks do on the review screen as a user would, each change posted to the event
// loop and the loop turned after it, so that a stall meter sees every step's cost.
#pragma once

#include "RunLoop.h"

#include <QQuickItem>
#include <QTimer>

// `steps` steps of `pixels` down the list, 5 ms apart.
inline void scrollDown(QQuickItem *list, int steps, double pixels)
{
    for (int step = 0; step < steps; ++step) {
        QTimer::singleShot(0, list, [list, pixels] {
            list->setProperty("contentY", list->property("contentY").toDouble() + pixels);
        });
        settle(5);
    }
}

// `text` typed into the screen's search one character every 30 ms, each keystroke searching.
inline void typeSearch(QQuickItem *screen, const QString &text)
{
    for (int i = 1; i <= text.size(); ++i) {
        QTimer::singleShot(0, screen, [screen, typed = text.left(i)] {
            screen->setProperty("searchQuery", typed);
            QMetaObject::invokeMethod(screen, "performSearch");
        });
        settle(30);
    }
}

// `count` steps to the next match, 30 ms apart.
inline void stepThroughMatches(QQuickItem *screen, int count)
{
    for (int i = 0; i < count; ++i) {
        QTimer::singleShot(0, screen, [screen] { QMetaObject::invokeMethod(screen, "navigateToNextMatch"); });
        settle(30);
    }
}
