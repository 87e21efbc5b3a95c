#pragma once

#include <QString>

class QSqlDatabase;

// The library's ranking function over the full-text index, "library_bm25(recordings_fts, w0, w1,
// w2)": the same score as FTS5's bm25() with the same weights, bit for bit, made cheaper for
// queries that match much of the library. bm25() reads each matching row's length with one
// look-up in the index's size table; when a query matches more than a small share of the rows,
// this function reads the whole table once, in order, instead, and it counts each phrase's
// instances from the phrase's own position list. Meant for recordings_fts only: it reads that
// table's sizes, and uses them only when they add up to the ranked table's totals.
//
// Registered per connection; rankingFunctionName() is the name to call.
namespace searchranking {

// Registers the function on an open SQLCipher connection. False when the connection has no
// full-text engine (or is no SQLCipher connection): a statement that calls the function then
// fails to prepare, and callers rank with bm25() instead.
bool registerOn(const QSqlDatabase &db);
QString rankingFunctionName();

} // namespace searchranking
