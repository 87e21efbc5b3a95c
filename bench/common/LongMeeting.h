// Long meetings and long summaries written through the library store as processing leaves them,
// for the benchmarks that measure the window on them.
#pragma once

#include "BenchMeetings.h"

#include <QProcess>
#include <QStringList>

// Silence of `seconds` as FLAC at `path` (small however long), so that the player has a real file
// to play; the path.
inline QString silentAudio(const QString &path, int seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                           QStringLiteral("anullsrc=r=8000:cl=mono"), QStringLiteral("-t"),
                                           QString::number(seconds), path});
    ffmpeg.waitForFinished(300000);
    return path;
}

// A processed meeting of `count` two-second segments on `audioPath`, three speakers taking turns
// of four segments; its id.
inline int addLongMeeting(RecordingManager &library, const QString &audioPath, int count)
{
    return addMeeting(library, QStringLiteral("Meeting of %1 segments").arg(count), audioPath, count * 2, count, 2.0, 3);
}

// Minutes as one Markdown table of `rows` rows (20,000 rows make about 1 MB).
inline QString tableSummary(int rows)
{
    QStringList lines{QStringLiteral("# Minutes"), QString(), QStringLiteral("Decisions and owners, row by row."),
                      QString(), QStringLiteral("| # | Speaker | Said |"), QStringLiteral("|---|---|---|")};
    for (int r = 0; r < rows; ++r)
        lines << QStringLiteral("| %1 | Speaker %2 | A point about item %1 of the plan |").arg(r).arg(r % 7);
    return lines.join(QLatin1Char('\n'));
}
