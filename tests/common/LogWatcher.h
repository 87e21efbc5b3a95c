// Reads what the process-wide logger appended to its file since the watcher was made.
#pragma once

#include "Logger.h"

#include <QFile>
#include <QString>
#include <QStringList>

class LogWatcher
{
public:
    LogWatcher() : m_start(QFile(Logger::instance()->filePath()).size()) {}

    QString text() const
    {
        QFile file(Logger::instance()->filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        file.seek(m_start);
        return QString::fromUtf8(file.readAll());
    }

    // The lines that contain `needle`, in order.
    QStringList lines(const QString &needle) const
    {
        QStringList found;
        const QStringList all = text().split(QLatin1Char('\n'));
        for (const QString &line : all)
            if (line.contains(needle))
                found.append(line);
        return found;
    }

    int count(const QString &needle) const { return int(lines(needle).size()); }

private:
    qint64 m_start;
};
