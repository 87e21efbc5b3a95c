// Library search: the full-text index (FTS5) with a plain LIKE scan as fallback, and the upkeep
// of the index, which no trigger does for us.
#include "LibrarySearch.h"

#include "DatabaseManager.h"
#include "RecordingManager.h"
#include "SearchRanking.h"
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

namespace {

const QString kFtsExcerpts = QStringLiteral("snippet(recordings_fts, 0, '[', ']', '…', 12), "
                                            "snippet(recordings_fts, 1, '[', ']', '…', 12), "
                                            "snippet(recordings_fts, 2, '[', ']', '…', 12)");
// Ranked by bm25 with the weights 5 (title), 1 (transcript), 2 (summary). Through "rank" the
// index sorts itself, so excerpts are made for the returned rows only; ordering by bm25() in SQL
// would make them for every match first.
const QString kFtsRanking = QStringLiteral("recordings_fts MATCH ? AND rank MATCH 'bm25(5.0, 1.0, 2.0)' ORDER BY rank LIMIT ?");
// The same ranking for bare ids, cheaper: "rank" sorts every match and then finds each returned
// row in the index again (for its excerpts), where a ranking in SQL keeps only the best `limit`.
// Equal ranks come in rowid order either way; saying so keeps the two lists the same. The
// library's own bm25 gives bm25()'s scores at less cost per row; bm25() itself stands in on a
// connection without it.
QString rankedIdsSql(const QString &ranking)
{
    return QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? ORDER BY %1(recordings_fts, "
                          "5.0, 1.0, 2.0), rowid LIMIT ?")
        .arg(ranking);
}
const QString kLikeTexts =
    QStringLiteral("title, COALESCE(NULLIF(edited_transcription, ''), transcription, ''), COALESCE(summary, '')");

QVariantMap searchHitMap(int id, const QString &field, const QString &snippet)
{
    return QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("field"), field}, {QStringLiteral("snippet"), snippet}};
}

const QString &fieldName(int column)
{
    static const QString fields[] = {QStringLiteral("title"), QStringLiteral("transcript"), QStringLiteral("summary")};
    return fields[column];
}

// The hit of a full-text row: the first of its three excerpts (from column `first` on) that holds
// a marked match names the field.
QVariantMap ftsHit(int id, const QSqlQuery &query, int first)
{
    for (int column = 0; column < 3; ++column) {
        const QString excerpt = query.value(first + column).toString();
        if (excerpt.contains(QLatin1Char('[')))
            return searchHitMap(id, fieldName(column), excerpt.simplified());
    }
    return searchHitMap(id, fieldName(1), QString());
}

// The hit of a fallback row: the excerpt around the first word in the first text that holds it.
QVariantMap likeHit(int id, const QSqlQuery &query, int first, const QString &word)
{
    for (int column = 0; column < 3; ++column) {
        const QString excerpt = likeSnippet(query.value(first + column).toString(), word, kLikeSnippetRadius);
        if (!excerpt.isEmpty())
            return searchHitMap(id, fieldName(column), excerpt);
    }
    return searchHitMap(id, fieldName(1), QString());
}

// The fallback statement of searchRecordings over `columns`, bound and run; false when it failed.
bool runLikeSearch(QSqlQuery &like, const QString &columns, const QStringList &words, int limit)
{
    QStringList conditions;
    for (int i = 0; i < words.size(); ++i)
        conditions.append(kSearchableText + QStringLiteral(" LIKE ? ESCAPE '\\'"));
    like.setForwardOnly(true);
    like.prepare(QStringLiteral("SELECT %1 FROM recordings WHERE %2 ORDER BY created_at DESC LIMIT ?")
                     .arg(columns, conditions.join(QStringLiteral(" AND "))));
    for (const QString &word : words)
        like.addBindValue(QString(QStringLiteral("%") + escapeLikePattern(word) + QStringLiteral("%")));
    like.addBindValue(limit);
    if (like.exec())
        return true;
    store::log(Logger::Warning, QStringLiteral("LIKE search failed: %1").arg(store::errorText(like)));
    return false;
}

} // namespace

QVariantList RecordingManager::searchRecordings(const QString &query, int limit)
{
    const QStringList words = splitSearchWords(query);
    if (words.isEmpty())
        return {};

    if (DatabaseManager::ftsAvailable) {
        QSqlQuery fts(m_db);
        fts.setForwardOnly(true);
        if (store::exec(fts, QStringLiteral("SELECT rowid, %1 FROM recordings_fts WHERE %2").arg(kFtsExcerpts, kFtsRanking),
                        buildFtsPrefixQuery(words), limit)) {
            QVariantList hits;
            while (fts.next())
                hits.append(ftsHit(fts.value(0).toInt(), fts, 1));
            if (!fts.lastError().isValid())
                return hits;
        }
        store::log(Logger::Warning, QStringLiteral("FTS search failed, falling back to LIKE: %1").arg(store::errorText(fts)));
    }

    QSqlQuery like(m_db);
    if (!runLikeSearch(like, QStringLiteral("id, ") + kLikeTexts, words, limit))
        return {};
    QVariantList hits;
    while (like.next())
        hits.append(likeHit(like.value(0).toInt(), like, 1, words.first()));
    return hits;
}

QList<int> RecordingManager::searchRecordingHitIds(const QString &query, int limit)
{
    QList<int> ids;
    const QStringList words = splitSearchWords(query);
    if (words.isEmpty())
        return ids;

    if (DatabaseManager::ftsAvailable) {
        QSqlQuery fts(m_db);
        fts.setForwardOnly(true);
        const QString match = buildFtsPrefixQuery(words);
        for (const QString &ranking : {searchranking::rankingFunctionName(), QStringLiteral("bm25")}) {
            if (store::exec(fts, rankedIdsSql(ranking), match, limit)) {
                while (fts.next())
                    ids.append(fts.value(0).toInt());
                if (!fts.lastError().isValid())
                    return ids;
                ids.clear();
            }
        }
        store::log(Logger::Warning, QStringLiteral("FTS search failed, falling back to LIKE: %1").arg(store::errorText(fts)));
    }

    QSqlQuery like(m_db);
    if (!runLikeSearch(like, QStringLiteral("id"), words, limit))
        return ids;
    while (like.next())
        ids.append(like.value(0).toInt());
    return ids;
}

QVariantMap RecordingManager::searchHit(const QString &query, int recordingId)
{
    return searchHits(query, {recordingId}).value(recordingId);
}

QHash<int, QVariantMap> RecordingManager::searchHits(const QString &query, const QList<int> &recordingIds)
{
    QHash<int, QVariantMap> hits;
    const QStringList words = splitSearchWords(query);
    if (words.isEmpty() || recordingIds.isEmpty())
        return hits;
    QStringList idTexts;
    for (const int id : recordingIds)
        idTexts.append(QString::number(id));
    const QString idList = QLatin1Char('[') + idTexts.join(QLatin1Char(',')) + QLatin1Char(']');

    if (DatabaseManager::ftsAvailable) {
        // The excerpts of one row depend on that row alone, so they read as in the ranked list.
        // The rows are picked after the match ("+rowid"): a rowid handed to the index would make
        // it merge the doclists of a word longer than its prefix indexes once per row.
        if (!m_searchHitQuery) {
            m_searchHitQuery = std::make_unique<QSqlQuery>(m_db);
            m_searchHitQuery->setForwardOnly(true);
            m_searchHitQuery->prepare(QStringLiteral("SELECT rowid, %1 FROM recordings_fts WHERE recordings_fts MATCH ? "
                                                     "AND +rowid IN (SELECT value FROM json_each(?))")
                                          .arg(kFtsExcerpts));
        }
        QSqlQuery &fts = *m_searchHitQuery;
        fts.addBindValue(buildFtsPrefixQuery(words));
        fts.addBindValue(idList);
        if (fts.exec()) {
            while (fts.next()) {
                const int id = fts.value(0).toInt();
                hits.insert(id, ftsHit(id, fts, 1));
            }
            const bool failed = fts.lastError().isValid();
            fts.finish();
            if (!failed) {
                for (const int id : recordingIds) {
                    if (!hits.contains(id))
                        hits.insert(id, searchHitMap(id, fieldName(1), QString()));
                }
                return hits;
            }
            hits.clear();
        }
        // A statement that failed is prepared afresh next time (the index may be back).
        m_searchHitQuery.reset();
        // The ranking has logged the failure already; these rows fall back as the list did.
    }

    QSqlQuery like(m_db);
    like.setForwardOnly(true);
    if (store::exec(like,
                    QStringLiteral("SELECT id, %1 FROM recordings WHERE id IN (SELECT value FROM json_each(?))").arg(kLikeTexts),
                    idList)) {
        while (like.next()) {
            const int id = like.value(0).toInt();
            hits.insert(id, likeHit(id, like, 1, words.first()));
        }
    }
    for (const int id : recordingIds) {
        if (!hits.contains(id))
            hits.insert(id, searchHitMap(id, fieldName(1), QString()));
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
