// Lengths for rows that have none (older rows, files that could not be measured when added),
// measured once per run off the main thread and written back on it; and the one place a length
// is written after the row was added.

#include "RecordingManager.h"

#include "AudioProbe.h"
#include "Logger.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QSqlError>
#include <QSqlQuery>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace {

using Measured = QList<QPair<int, int>>; // (recording id, whole seconds; 0 when unmeasurable)

void log(int level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

} // namespace

void RecordingManager::backfillDurationsAsync(const QString &ffmpegPath)
{
    m_ffmpegPath = ffmpegPath;
    QSqlQuery query(m_db);
    if (!query.exec(u"SELECT id, file_path FROM recordings WHERE COALESCE(audio_duration_seconds, 0) = 0 "
                    "AND file_path IS NOT NULL AND file_path != ''"_s)) {
        log(Logger::Warning, u"backfillDurations: %1"_s.arg(query.lastError().text()));
        return;
    }
    QList<QPair<int, QString>> pending;
    while (query.next()) {
        const QString path = query.value(1).toString();
        if (QFileInfo::exists(path))
            pending.append({query.value(0).toInt(), path});
    }
    if (pending.isEmpty())
        return;
    log(Logger::Info, u"[Duration] backfilling %1 recording(s)"_s.arg(pending.size()));

    auto *watcher = new QFutureWatcher<Measured>(this);
    connect(watcher, &QFutureWatcher<Measured>::finished, this, [this, watcher] {
        const Measured measured = watcher->result();
        watcher->deleteLater();
        int written = 0;
        for (const auto &[id, seconds] : measured) {
            if (seconds > 0 && setDurationSeconds(id, seconds)) // 0: tried again at the next start
                ++written;
        }
        log(Logger::Info, u"[Duration] backfill wrote %1 of %2"_s.arg(written).arg(measured.size()));
    });
    watcher->setFuture(QtConcurrent::run([pending, ffmpegPath, stopping = m_stopping] {
        Measured measured;
        measured.reserve(pending.size());
        for (const auto &[id, path] : pending) {
            if (stopping->load())
                break; // quitting: the rest waits for the next start
            measured.append({id, AudioProbe::durationSeconds(path, ffmpegPath, false)});
        }
        return measured;
    }));
}

bool RecordingManager::setDurationSeconds(int recordingId, int seconds)
{
    QSqlQuery update(m_db);
    update.prepare(u"UPDATE recordings SET audio_duration_seconds = ? WHERE id = ? "
                   "AND COALESCE(audio_duration_seconds, 0) != ?"_s);
    update.addBindValue(seconds);
    update.addBindValue(recordingId);
    update.addBindValue(seconds);
    if (!update.exec() || update.numRowsAffected() <= 0)
        return false;
    emit recordingUpdated(recordingId);
    return true;
}
