// The program's window as main loads it, for the benchmarks that measure the whole window.
#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>

// Loads MainScreen.qml into `engine`; the window, or null once "the window did not load" is
// written to `out`.
inline QQuickWindow *loadMainWindow(QQmlApplicationEngine &engine, QTextStream &out)
{
    engine.load(QUrl(QStringLiteral("qrc:/Qml/MainScreen.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        out << "the window did not load\n";
    return window;
}
