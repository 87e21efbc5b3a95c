#pragma once

#include "Logger.h"

#include <QFile>
#include <QStringList>

// Points the process-wide log at one file and hands out the lines written since the last look.
// Must be created before anything logs (the log's file is fixed when it is created).
class LogCapture
{
public:
    explicit LogCapture(const QString &path) : m_path(path)
    {
        Logger::setFileOverride(path);
        Logger::instance();
    }

    // Lines written since the previous call (or since construction).
    QStringList takeLines()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        file.seek(m_offset);
        const QByteArray bytes = file.readAll();
        m_offset += bytes.size();
        return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Index of the first line holding part, from `from` on; -1 when none does.
    static int indexOf(const QStringList &lines, const QString &part, int from = 0)
    {
        for (int i = from; i < lines.size(); ++i) {
            if (lines.at(i).contains(part))
                return i;
        }
        return -1;
    }

    static bool containsLine(const QStringList &lines, const QString &part) { return indexOf(lines, part) >= 0; }

private:
    QString m_path;
    qint64 m_offset = 0;
};
