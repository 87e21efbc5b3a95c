// Library search: the full-text index (FTS5) with a plain LIKE scan as fallback, and the upkeep
// of the index, which no trigger does for us.
#include "LibrarySearch.h"

#include "DatabaseManager.h"
#include "RecordingManager.h"
#include "StoreSupport.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace {

const QChar kEllipsis(0x2026);
constexpr int kLikeSnippetRadius = 60;

const QString kSearchableText = QStringLiteral(
    "(title || ' ' || COALESCE(NULLIF(edited_transcription, ''), transcription, '') || ' ' || COALESCE(summary, ''))");

} // namespace

QStringList splitSearchWords(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QStringList words;
    const QStringList parts = text.toLower().split(separators, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (!words.contains(part))
            words.append(part);
        if (words.size() >= kMaxSearchWords)
            break;
    }
    return words;
}

QString quoteFtsTerm(const QString &word)
{
    QString escaped = word;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString buildFtsPrefixQuery(const QStringList &words)
{
    QStringList terms;
    for (const QString &word : words)
        terms.append(quoteFtsTerm(word));
    if (!terms.isEmpty())
        terms.last().append(QLatin1Char('*'));
    return terms.join(QLatin1Char(' '));
}

QString buildFtsOrQuery(const QStringList &words)
{
    QStringList terms;
    for (const QString &word : words)
        terms.append(quoteFtsTerm(word));
    return terms.join(QStringLiteral(" OR "));
}

QString escapeLikePattern(const QString &word)
{
    QString escaped = word;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return escaped;
}

QString likeSnippet(const QString &text, const QString &word, int radius)
{
    if (word.isEmpty())
        return QString();
    const qsizetype pos = text.indexOf(word, 0, Qt::CaseInsensitive);
    if (pos < 0)
        return QString();
    const qsizetype len = word.size();
    const qsizetype start = pos - radius > 0 ? pos - radius : 0;
    const qsizetype end = qMin<qsizetype>(pos + len + radius, text.size());

    QString excerpt = text.mid(start, pos - start) + QLatin1Char('[') + text.mid(pos, len) + QLatin1Char(']')
                      + text.mid(pos + len, end - pos - len);
    excerpt = excerpt.simplified();
    if (start > 0)
        excerpt.prepend(kEllipsis);
    if (end < text.size())
        excerpt.append(kEllipsis);
    return excerpt;
}

QVariantList RecordingManager::searchRecordings(const QString &query, int limit)
{
    const QStringList words = splitSearchWords(query);
    if (words.isEmpty())
        return {};

    auto hit = [](int id, const QString &field, const QString &snippet) {
        return QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("field"), field}, {QStringLiteral("snippet"), snippet}};
    };
    const QString fields[] = {QStringLiteral("title"), QStringLiteral("transcript"), QStringLiteral("summary")};

    if (DatabaseManager::ftsAvailable) {
        // Ranked by bm25 with the weights 5 (title), 1 (transcript), 2 (summary). Through "rank"
        // the index sorts itself, so the excerpts are made for the returned rows only; ordering
        // by bm25() in SQL would make them for every match first.
        QSqlQuery fts(m_db);
        fts.setForwardOnly(true);
        if (store::exec(fts,
                        QStringLiteral("SELECT rowid, snippet(recordings_fts, 0, '[', ']', '…', 12), "
                                       "snippet(recordings_fts, 1, '[', ']', '…', 12), "
                                       "snippet(recordings_fts, 2, '[', ']', '…', 12) FROM recordings_fts "
                                       "WHERE recordings_fts MATCH ? AND rank MATCH 'bm25(5.0, 1.0, 2.0)' "
                                       "ORDER BY rank LIMIT ?"),
                        buildFtsPrefixQuery(words), limit)) {
            QVariantList hits;
            while (fts.next()) {
                QString field = fields[1];
                QString snippet;
                for (int column = 0; column < 3; ++column) {
                    const QString excerpt = fts.value(column + 1).toString();
                    if (excerpt.contains(QLatin1Char('['))) {
                        field = fields[column];
                        snippet = excerpt.simplified();
                        break;
                    }
                }
                hits.append(hit(fts.value(0).toInt(), field, snippet));
            }
            if (!fts.lastError().isValid())
                return hits;
        }
        store::log(Logger::Warning, QStringLiteral("FTS search failed, falling back to LIKE: %1").arg(store::errorText(fts)));
    }

    QStringList conditions;
    for (int i = 0; i < words.size(); ++i)
        conditions.append(kSearchableText + QStringLiteral(" LIKE ? ESCAPE '\\'"));
    QSqlQuery like(m_db);
    like.setForwardOnly(true);
    like.prepare(QStringLiteral("SELECT id, title, COALESCE(NULLIF(edited_transcription, ''), transcription, ''), "
                                "COALESCE(summary, '') FROM recordings WHERE %1 ORDER BY created_at DESC LIMIT ?")
                     .arg(conditions.join(QStringLiteral(" AND "))));
    for (const QString &word : words)
        like.addBindValue(QString(QStringLiteral("%") + escapeLikePattern(word) + QStringLiteral("%")));
    like.addBindValue(limit);
    if (!like.exec()) {
        store::log(Logger::Warning, QStringLiteral("LIKE search failed: %1").arg(store::errorText(like)));
        return {};
    }
    QVariantList hits;
    while (like.next()) {
        QString field = fields[1];
        QString snippet;
        for (int column = 0; column < 3; ++column) {
            const QString excerpt = likeSnippet(like.value(column + 1).toString(), words.first(), kLikeSnippetRadius);
            if (!excerpt.isEmpty()) {
                field = fields[column];
                snippet = excerpt;
                break;
            }
        }
        hits.append(hit(like.value(0).toInt(), field, snippet));
    }
    return hits;
}

QList<int> RecordingManager::searchRecordingIds(const QStringList &words, int limit, int folderId)
{
    QList<int> ids;
    if (words.isEmpty())
        return ids;
    const bool inFolder = folderId > 0;

    if (DatabaseManager::ftsAvailable) {
        QSqlQuery fts(m_db);
        fts.setForwardOnly(true);
        fts.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? %1AND rank MATCH "
                                   "'bm25(5.0, 1.0, 2.0)' ORDER BY rank LIMIT ?")
                        .arg(inFolder ? QStringLiteral("AND rowid IN (SELECT id FROM recordings WHERE folder_id = ?) ")
                                      : QString()));
        fts.addBindValue(buildFtsOrQuery(words));
        if (inFolder)
            fts.addBindValue(folderId);
        fts.addBindValue(limit);
        if (fts.exec()) {
            while (fts.next())
                ids.append(fts.value(0).toInt());
            if (!fts.lastError().isValid())
                return ids;
            ids.clear();
        }
        store::log(Logger::Warning, QStringLiteral("FTS search failed, falling back to LIKE: %1").arg(store::errorText(fts)));
    }

    QStringList terms;
    for (int i = 0; i < words.size(); ++i)
        terms.append(QStringLiteral("(") + kSearchableText + QStringLiteral(" LIKE ? ESCAPE '\\')"));
    QSqlQuery like(m_db);
    like.setForwardOnly(true);
    like.prepare(QStringLiteral("SELECT id, (%1) AS hits FROM recordings WHERE hits > 0 %2ORDER BY hits DESC, "
                                "created_at DESC LIMIT ?")
                     .arg(terms.join(QStringLiteral(" + ")), inFolder ? QStringLiteral("AND folder_id = ? ") : QString()));
    for (const QString &word : words)
        like.addBindValue(QString(QStringLiteral("%") + escapeLikePattern(word) + QStringLiteral("%")));
    if (inFolder)
        like.addBindValue(folderId);
    like.addBindValue(limit);
    if (!like.exec())
        return ids;
    while (like.next())
        ids.append(like.value(0).toInt());
    return ids;
}

QList<int> RecordingManager::recentTranscribedRecordingIds(int limit, int folderId)
{
    QList<int> ids;
    const bool inFolder = folderId > 0;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id FROM recordings WHERE COALESCE(transcription, '') != '' %1ORDER BY created_at "
                                 "DESC LIMIT ?")
                      .arg(inFolder ? QStringLiteral("AND folder_id = ? ") : QString()));
    if (inFolder)
        query.addBindValue(folderId);
    query.addBindValue(limit);
    if (!query.exec())
        return ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

void RecordingManager::refreshSearchIndex(int recordingId)
{
    if (!DatabaseManager::ftsAvailable)
        return;
    QSqlQuery query(m_db);
    store::exec(query, QStringLiteral("DELETE FROM recordings_fts WHERE rowid = ?"), recordingId);
    if (!store::exec(query,
                     QStringLiteral("INSERT INTO recordings_fts(rowid, title, transcript, summary) SELECT id, title, "
                                    "COALESCE(NULLIF(edited_transcription, ''), transcription, ''), COALESCE(summary, '') "
                                    "FROM recordings WHERE id = ?"),
                     recordingId))
        store::log(Logger::Warning, QStringLiteral("Search index update for recording %1 failed: %2")
                                        .arg(recordingId)
                                        .arg(store::errorText(query)));
}
