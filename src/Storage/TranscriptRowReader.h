#pragma once

#include "export/TranscriptText.h"

#include <QObject>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

// A transcript's work that grows with its length, off the window thread: a recording's rows
// read from the library on a connection of this reader's own (keyed as the main one), and
// searches through a snapshot of rows. One thread, so requests run in the order they were made;
// a search that a newer one replaced stops at the next slice of rows and reports nothing.
//
// Made and called on one thread (the main one); its signals arrive there. The destructor waits
// for the request running, if any.
class TranscriptRowReader : public QObject
{
    Q_OBJECT

public:
    explicit TranscriptRowReader(QObject *parent = nullptr);
    ~TranscriptRowReader() override;

    // Reads the recording's rows (RecordingManager::readTranscriptRows); rowsRead(serial, …)
    // follows once for each call, with ok false when the library could not be read. When it has
    // no timecodes, the rows are its transcript text, read here too, cut for display
    // (UntimedTranscript); none for an empty text or a library that could not be read.
    void read(quint64 serial, int recordingId);
    // The rows as the library holds them (none without timecodes) and the whole transcript text
    // beside them, which a long untimed transcript holds in megabytes: for a chat's context.
    // rowsAndTextRead(serial, …) follows once for each call.
    void readWithText(quint64 serial, int recordingId);
    // Every occurrence of query in rows (findMatches); matchesFound(serial, …) follows unless
    // another search() was made before this one ended.
    void search(quint64 serial, const TranscriptRows &rows, const QString &query);

    // Every occurrence of `query` in the rows' texts, case-insensitively and literally, in order:
    // [{segmentIndex, start, end}]; empty for an empty query. Rows that continue the one before
    // are searched with it as one text: a match across them also has endSegmentIndex, the row
    // its `end` is in. Gives up (and returns what it found
    // so far) once `stop` says so, asked every few hundred rows. Any thread.
    static QVariantList findMatches(const TranscriptRows &rows, const QString &query,
                                    const std::function<bool()> &stop = {});

signals:
    void rowsRead(quint64 serial, int recordingId, const TranscriptRows &rows, bool ok);
    void rowsAndTextRead(quint64 serial, int recordingId, const TranscriptRows &rows, const QString &text, bool ok);
    void matchesFound(quint64 serial, const QString &query, const QVariantList &matches);

private:
    struct Connection;

    QThread m_thread;
    QObject *m_context = nullptr; // lives on m_thread: requests run as its queued calls
    std::shared_ptr<Connection> m_connection; // used on m_thread only
    std::shared_ptr<std::atomic<quint64>> m_latestSearch;
};
