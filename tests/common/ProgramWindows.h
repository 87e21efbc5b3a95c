#pragma once

// The real program's windows on the test environment's X server, found and answered the way a
// user would, through xdotool: for start-up boxes that come before the main window (the program
// started with QT_QPA_PLATFORM=xcb).

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QThread>

inline bool xdotool(const QStringList &arguments, QString *output = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit)
        return false;
    if (output)
        *output = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    return tool.exitCode() == 0;
}

// The ids of the shown top-level windows titled exactly `title`, in xdotool's order.
inline QStringList visibleWindows(const QString &title)
{
    QString found;
    if (!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                  QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')},
                 &found))
        return {};
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The title of the first of `titles` that a shown window has, and that window's id; empty when
// none came within the time.
inline QPair<QString, QString> waitForAnyWindow(const QStringList &titles, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        for (const QString &title : titles) {
            const QStringList ids = visibleWindows(title);
            if (!ids.isEmpty())
                return {title, ids.first()};
        }
        QThread::msleep(100);
    }
    return {};
}

// The id of a shown top-level window titled `title`; empty when none came within the time.
inline QString waitForWindow(const QString &title, int timeoutMs)
{
    return waitForAnyWindow({title}, timeoutMs).second;
}

// For a failure message: whether `program` still runs, or how it ended and the end of what it wrote
// on standard error (a program that lost its X connection ends at once, with Qt's reason there).
inline QString programState(QProcess &program)
{
    if (program.state() != QProcess::NotRunning)
        return QStringLiteral("the program still runs");
    return QStringLiteral("the program ended (%1, code %2): %3")
        .arg(program.exitStatus() == QProcess::NormalExit ? QStringLiteral("normally") : QStringLiteral("by a crash"))
        .arg(program.exitCode())
        .arg(QString::fromUtf8(program.readAllStandardError().right(600)));
}

// Presses a key in the window, as the user would with it in front.
inline bool pressKey(const QString &window, const QString &key)
{
    return xdotool({QStringLiteral("windowfocus"), window, QStringLiteral("key"), key});
}
