// The library's bm25 ranking with the row lengths read in one pass (see SearchRanking.h).
//
// The score repeats FTS5's bm25() step by step, in the same order of floating-point operations,
// so that both give the same doubles and the same order, ties included: k1 = 1.2, b = 0.75, the
// phrase's IDF log((N - n + 0.5) / (n + 0.5)) raised to 1e-6 when not positive, the phrase's
// weighted count of instances f, the row's length D in tokens over all columns, and the score
// -sum(IDF * f * (k1 + 1) / (f + k1 * (1 - b + b * D / avgdl))).
#include "SearchRanking.h"

#include "sqldriver/SqlCipherDriver.h"

#include <QSqlDatabase>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace searchranking {

namespace {

constexpr const char *kFunctionName = "library_bm25";
constexpr const char *kSizesSql = "SELECT id, sz FROM main.'recordings_fts_docsize' ORDER BY id";
// A query matching at least this share of the rows reads all lengths in one ordered pass, which
// costs less than looking that many rows up one by one; a rarer word keeps the look-ups.
constexpr sqlite3_int64 kScanShareDivisor = 16;

// One SQLite varint (big-endian groups of 7 bits, the ninth byte whole); 0 on a short buffer.
int readVarint(const unsigned char *p, int n, sqlite3_uint64 *value)
{
    sqlite3_uint64 v = 0;
    for (int i = 0; i < 9; ++i) {
        if (i >= n)
            return 0;
        if (i == 8) {
            *value = (v << 8) | p[i];
            return 9;
        }
        v = (v << 7) | (p[i] & 0x7f);
        if (!(p[i] & 0x80)) {
            *value = v;
            return i + 1;
        }
    }
    return 0;
}

// A row's length as FTS5 adds it up: the columns' token counts summed as int. False when the
// record does not hold exactly nCol counts.
bool rowLength(const unsigned char *blob, int bytes, int columns, int *length)
{
    int total = 0;
    int offset = 0;
    for (int column = 0; column < columns; ++column) {
        sqlite3_uint64 count = 0;
        const int used = offset < bytes ? readVarint(blob + offset, bytes - offset, &count) : 0;
        if (used == 0)
            return false;
        offset += used;
        total += int(count);
    }
    *length = total;
    return offset == bytes;
}

// What stays the same for every row of one query.
struct QueryData
{
    double avgdl = 0;
    std::vector<double> idf;
    std::vector<double> freq;
    std::vector<double> weights; // per column: the function's arguments after the table, else 1
    // Every row's length when the query matches enough rows to read them all at once, ordered by
    // rowid; empty otherwise, and then each row's length is asked of FTS5.
    std::vector<std::pair<sqlite3_int64, int>> lengths;
    size_t next = 0; // where the last look-up ended: FTS5 returns matches in rowid order
};

double columnWeight(const std::vector<double> &weights, sqlite3_uint64 column)
{
    return column < weights.size() ? weights[size_t(column)] : 1.0;
}

// The weighted count of a phrase's instances in a row: the one xPhraseFirst found in `column`
// and those left in the iterator, read as xPhraseNext would read them but without a call per
// instance. A position list is a run of varints, each an instance's offset (plus 2) in the
// current column, where the value 1 instead announces a new column: its number follows, then
// an instance in it.
double weightedInstances(const Fts5PhraseIter &it, int column, const std::vector<double> &weights)
{
    double freq = columnWeight(weights, sqlite3_uint64(column));
    double weight = freq;
    const unsigned char *p = it.a;
    const unsigned char *const end = it.b;
    while (p < end) {
        if (*p == 1) {
            sqlite3_uint64 next = 0;
            const int used = readVarint(p + 1, int(end - p - 1), &next);
            if (used == 0)
                break;
            weight = columnWeight(weights, next);
            p += 1 + used;
            if (p >= end)
                break;
        }
        // One instance: skip its varint.
        freq += weight;
        while (p < end && (*p & 0x80))
            ++p;
        ++p;
    }
    return freq;
}

int countRow(const Fts5ExtensionApi *, Fts5Context *, void *count)
{
    ++*static_cast<sqlite3_int64 *>(count);
    return SQLITE_OK;
}

// Reads every row's length; leaves `lengths` empty when the table cannot be read whole or does not
// add up to the index's own totals (`rows` rows of `tokens` tokens in all), as it would for
// another table than the library's.
void readAllLengths(sqlite3 *db, int columns, sqlite3_int64 rows, sqlite3_int64 tokens, QueryData *data)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, kSizesSql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return;
    }
    bool whole = true;
    sqlite3_int64 sum = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        int length = 0;
        const auto *blob = static_cast<const unsigned char *>(sqlite3_column_blob(statement, 1));
        if (!rowLength(blob, sqlite3_column_bytes(statement, 1), columns, &length)) {
            whole = false;
            break;
        }
        data->lengths.emplace_back(sqlite3_column_int64(statement, 0), length);
        sum += length;
    }
    sqlite3_finalize(statement);
    if (!whole || rc != SQLITE_DONE || sqlite3_int64(data->lengths.size()) != rows || sum != tokens)
        data->lengths.clear();
}

int queryData(const Fts5ExtensionApi *api, Fts5Context *fts, QueryData **out)
{
    auto *data = static_cast<QueryData *>(api->xGetAuxdata(fts, 0));
    if (data) {
        *out = data;
        return SQLITE_OK;
    }
    auto made = std::make_unique<QueryData>();
    const int phrases = api->xPhraseCount(fts);
    made->idf.resize(size_t(phrases));
    made->freq.resize(size_t(phrases));
    sqlite3_int64 rows = 0;
    sqlite3_int64 tokens = 0;
    int rc = api->xRowCount(fts, &rows);
    if (rc == SQLITE_OK)
        rc = api->xColumnTotalSize(fts, -1, &tokens);
    if (rc == SQLITE_OK)
        made->avgdl = double(tokens) / double(rows);
    sqlite3_int64 fewestHits = rows;
    for (int i = 0; rc == SQLITE_OK && i < phrases; ++i) {
        sqlite3_int64 hits = 0;
        rc = api->xQueryPhrase(fts, i, &hits, countRow);
        if (rc == SQLITE_OK) {
            double idf = std::log((rows - hits + 0.5) / (hits + 0.5));
            if (idf <= 0.0)
                idf = 1e-6;
            made->idf[size_t(i)] = idf;
            fewestHits = std::min(fewestHits, hits);
        }
    }
    if (rc != SQLITE_OK)
        return rc;
    // Every phrase must match (the library's queries join words with AND), so the phrase found
    // in the fewest rows bounds the rows ranked.
    if (fewestHits * kScanShareDivisor >= rows)
        readAllLengths(static_cast<sqlite3 *>(api->xUserData(fts)), api->xColumnCount(fts), rows, tokens, made.get());
    data = made.release();
    rc = api->xSetAuxdata(fts, data, [](void *p) { delete static_cast<QueryData *>(p); });
    if (rc != SQLITE_OK)
        return rc;
    *out = data;
    return SQLITE_OK;
}

// The row's length from the lengths read at once, or -1 when the row is not among them.
int knownLength(QueryData *data, sqlite3_int64 rowid)
{
    const auto &lengths = data->lengths;
    if (data->next < lengths.size() && lengths[data->next].first == rowid)
        return lengths[data->next++].second;
    const auto found = std::lower_bound(lengths.begin(), lengths.end(), rowid,
                                        [](const std::pair<sqlite3_int64, int> &entry, sqlite3_int64 id) {
                                            return entry.first < id;
                                        });
    if (found == lengths.end() || found->first != rowid)
        return -1;
    data->next = size_t(found - lengths.begin()) + 1;
    return found->second;
}

void rank(const Fts5ExtensionApi *api, Fts5Context *fts, sqlite3_context *context, int argc, sqlite3_value **argv)
{
    const double k1 = 1.2;
    const double b = 0.75;
    QueryData *data = nullptr;
    int rc = queryData(api, fts, &data);
    if (rc == SQLITE_OK && data->weights.empty()) {
        for (int column = 0; column < api->xColumnCount(fts); ++column)
            data->weights.push_back(argc > column ? sqlite3_value_double(argv[column]) : 1.0);
    }
    // Each phrase's instances in the order of their positions, as bm25() adds them up, read
    // straight from the phrase's position list instead of from the merged list of all phrases.
    for (size_t phrase = 0; rc == SQLITE_OK && phrase < data->freq.size(); ++phrase) {
        Fts5PhraseIter it;
        int column = 0;
        int offset = 0;
        rc = api->xPhraseFirst(fts, int(phrase), &it, &column, &offset);
        if (rc == SQLITE_OK)
            data->freq[phrase] = column < 0 ? 0.0 : weightedInstances(it, column, data->weights);
    }
    double D = 0.0;
    if (rc == SQLITE_OK) {
        int tokens = data->lengths.empty() ? -1 : knownLength(data, api->xRowid(fts));
        if (tokens < 0)
            rc = api->xColumnSize(fts, -1, &tokens);
        D = double(tokens);
    }
    if (rc != SQLITE_OK) {
        sqlite3_result_error_code(context, rc);
        return;
    }
    double score = 0.0;
    for (size_t i = 0; i < data->idf.size(); ++i) {
        const double f = data->freq[i];
        score += data->idf[i] * ((f * (k1 + 1.0)) / (f + k1 * (1 - b + b * D / data->avgdl)));
    }
    sqlite3_result_double(context, -1.0 * score);
}

fts5_api *fts5Api(sqlite3 *db)
{
    fts5_api *api = nullptr;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, static_cast<void *>(&api), "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return api;
}

} // namespace

bool registerOn(const QSqlDatabase &db)
{
    sqlite3 *handle = SqlCipherDriver::nativeHandle(db);
    if (!handle)
        return false;
    fts5_api *api = fts5Api(handle);
    if (!api || api->iVersion < 2)
        return false;
    return api->xCreateFunction(api, kFunctionName, handle, rank, nullptr) == SQLITE_OK;
}

QString rankingFunctionName()
{
    return QString::fromLatin1(kFunctionName);
}

} // namespace searchranking
