#pragma once

#include "export/TranscriptText.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariant>

#include <memory>

class RecordingManager;
class TranscriptRowReader;

// One recording's saved transcript as the review screen lists it: a row per segment, as plain
// structs, so that the list view builds delegates only for the rows it shows and nothing on the
// window thread walks all rows in script. A 6-hour meeting is about 11,000 rows.
//
// The rows are read and searched on a thread of the model's own (TranscriptRowReader), so the
// window thread never waits on a recording's length: load() and search() return at once, and
// rowsLoaded() / matchesFound() bring the result. Each request carries a serial and only the
// newest one's result is taken: rows given directly (setSegments, clear) or a later load() win
// over a read still on its way, and a later search over an earlier one.
//
// Main thread only, like the store it reads.
class TranscriptSegmentModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    // True from load() until its rows are in the model; the rows shown meanwhile are the same
    // recording's as read before, or none.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    enum Roles {
        TimecodeIdRole = Qt::UserRole + 1,
        StartTimeRole,
        EndTimeRole,
        TextRole,
        SpeakerIdRole,
        SpeakerNameRole,
        ShowSpeakerRole,
        UntimedRole,
        // A row cut from the same paragraph as the one before / after it: shown without a gap.
        ContinuesPreviousRole,
        ContinuedByNextRole,
    };
    Q_ENUM(Roles)

    // The store is not owned.
    explicit TranscriptSegmentModel(RecordingManager *store, QObject *parent = nullptr);
    ~TranscriptSegmentModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int length() const { return int(m_rows.size()); }
    bool loading() const { return m_loading; }
    const TranscriptRows &rows() const { return m_rows; }
    // Rows given directly; a read still on its way is dropped.
    void setRows(const TranscriptRows &rows);

    // Starts reading the recording's segments from the library; a transcript without timecodes
    // is its whole text, read and cut into untimed rows on the reader's thread (UntimedTranscript),
    // one empty row for an empty text; none when `hasTranscription` is false (at once, without a
    // read). Rows of another recording are cleared at once; the same recording's stay until the
    // new ones replace them in one reset.
    Q_INVOKABLE void load(int recordingId, bool hasTranscription);
    Q_INVOKABLE void clear();
    // The speakers' names as the store now has them ([{id, name}], RecordingManager::getSpeakers)
    // put into the rows shown of `recordingId` at once, so that a rename shows before the rows
    // read again after it come in; nothing for another recording's rows.
    Q_INVOKABLE void applySpeakerNames(int recordingId, const QVariantList &speakers);
    // Each speaker's figures in the rows, as getSpeakers counts them over the timecodes: an object
    // keyed by speaker id, each {segments, talkTime (seconds)}; speakers without rows are absent.
    Q_INVOKABLE QVariantMap speakerFigures() const;
    // Rows given as plain objects (the keys of get(); those missing take their defaults).
    Q_INVOKABLE void setSegments(const QVariantList &segments);

    // One row as a plain object ({timecodeId, startTime, endTime, text, speakerId, speakerName,
    // showSpeaker, untimed}); empty past the end.
    Q_INVOKABLE QVariantMap get(int row) const;
    // The row playing at `seconds`: the first that ends after it (the last past the end); -1
    // when there are no rows.
    Q_INVOKABLE int indexAtTime(double seconds) const;
    // Every occurrence of `query` in the rows' texts, case-insensitively and literally, in order:
    // [{segmentIndex, start, end}], and endSegmentIndex for one that runs on into the rows a long
    // paragraph was cut into (TranscriptRowReader::findMatches). Empty for an empty query. Walks
    // all rows on the calling thread.
    Q_INVOKABLE QVariantList matches(const QString &query) const;
    // The same off the window thread, through a snapshot of the rows: matchesFound(query, …)
    // follows for the newest search only, and none for a search the rows changed under; an empty
    // query answers at once (and cancels a search on its way).
    Q_INVOKABLE void search(const QString &query);

    // The rows, shared without a copy, for a thread that builds an export from them.
    Q_INVOKABLE QVariant snapshot() const { return QVariant::fromValue(m_rows); }
    // The Document tab's text and the export's Markdown of the rows (TranscriptText).
    Q_INVOKABLE QString originalText() const { return TranscriptText::originalText(m_rows); }
    Q_INVOKABLE QString markdown() const { return TranscriptText::markdown(m_rows); }

    // The thread that reads and searches, made on first use.
    TranscriptRowReader *reader();

signals:
    void lengthChanged();
    void loadingChanged();
    // The rows load() asked for are in the model.
    void rowsLoaded();
    void matchesFound(const QString &query, const QVariantList &matches);

private:
    void replaceRows(const TranscriptRows &rows);
    void setLoading(bool loading);
    void takeReadRows(quint64 serial, int recordingId, const TranscriptRows &rows);

    QPointer<RecordingManager> m_store;
    TranscriptRows m_rows;
    std::unique_ptr<TranscriptRowReader> m_reader;
    quint64 m_rowsSerial = 0;
    quint64 m_searchSerial = 0;
    int m_recordingId = -1; // whose rows m_rows are (or are being read); -1 none
    bool m_loading = false;
};
