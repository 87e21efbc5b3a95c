// JSON form of checkpoints and results for the out-of-process transcription tests.
#pragma once

#include "TranscriptionTypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace checkpointjson {

// Converts segments, checkpoints and results to JSON objects, and segments and checkpoints back
// again. Checkpoints and results both nest their segments through fromSegment, and toCheckpoint
// rebuilds them through toSegment. The key strings are written out separately on each side, so a
// key renamed in a writer must be renamed in its reader too, or the field silently reads back as
// its default.
inline QJsonObject fromSegment(const TranscriptionSegment &s)
{
    QJsonArray words;
    for (const auto &w : s.words)
        words.append(QJsonObject{{QStringLiteral("start"), w.start}, {QStringLiteral("end"), w.end}, {QStringLiteral("text"), w.text}});
    return {{QStringLiteral("start"), s.start}, {QStringLiteral("end"), s.end}, {QStringLiteral("text"), s.text},
            {QStringLiteral("words"), words}};
}

// Reports no errors: a missing key or a value of the wrong type becomes 0.0, an empty string or an
// empty word list.
inline TranscriptionSegment toSegment(const QJsonObject &o)
{
    TranscriptionSegment s;
    s.start = o.value(QStringLiteral("start")).toDouble();
    s.end = o.value(QStringLiteral("end")).toDouble();
    s.text = o.value(QStringLiteral("text")).toString();
    for (const auto &w : o.value(QStringLiteral("words")).toArray()) {
        const QJsonObject word = w.toObject();
        // The values are matched to the word's fields by position, so the order start, end, text
        // matters.
        s.words.append({word.value(QStringLiteral("start")).toDouble(), word.value(QStringLiteral("end")).toDouble(),
                        word.value(QStringLiteral("text")).toString()});
    }
    return s;
}

inline QJsonObject fromCheckpoint(const TranscriptCheckpoint &c)
{
    QJsonArray segments;
    for (const auto &s : c.segments)
        segments.append(fromSegment(s));
    return {{QStringLiteral("fingerprint"), c.fingerprint}, {QStringLiteral("language"), c.language},
            {QStringLiteral("firstSeq"), c.firstSeq}, {QStringLiteral("segments"), segments},
            {QStringLiteral("rawTexts"), QJsonArray::fromStringList(c.rawTexts)}};
}

// As lenient as toSegment: an empty object gives empty texts and lists and a firstSeq of 0.
// Segments and raw texts keep their array order.
inline TranscriptCheckpoint toCheckpoint(const QJsonObject &o)
{
    TranscriptCheckpoint c;
    c.fingerprint = o.value(QStringLiteral("fingerprint")).toString();
    c.language = o.value(QStringLiteral("language")).toString();
    // toInt() also gives 0 for a number with a fraction or one outside the range of int.
    c.firstSeq = o.value(QStringLiteral("firstSeq")).toInt();
    for (const auto &s : o.value(QStringLiteral("segments")).toArray())
        c.segments.append(toSegment(s.toObject()));
    for (const auto &t : o.value(QStringLiteral("rawTexts")).toArray())
        c.rawTexts.append(t.toString());
    return c;
}

inline QJsonObject fromResult(const TranscriptionResult &r)
{
    QJsonArray segments;
    for (const auto &s : r.segments)
        segments.append(fromSegment(s));
    return {{QStringLiteral("text"), r.text}, {QStringLiteral("language"), r.language}, {QStringLiteral("segments"), segments}};
}

} // namespace checkpointjson
