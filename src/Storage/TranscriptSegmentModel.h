#pragma once

#include "export/TranscriptText.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariant>

class RecordingManager;

// One recording's saved transcript as the review screen lists it: a row per segment, as plain
// structs, so that the list view builds delegates only for the rows it shows and nothing on the
// window thread walks all rows in script. A 6-hour meeting is about 11,000 rows.
//
// Main thread only, like the store it reads.
class TranscriptSegmentModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)

public:
    enum Roles {
        TimecodeIdRole = Qt::UserRole + 1,
        StartTimeRole,
        EndTimeRole,
        TextRole,
        SpeakerIdRole,
        SpeakerNameRole,
        ShowSpeakerRole,
    };
    Q_ENUM(Roles)

    // The store is not owned.
    explicit TranscriptSegmentModel(RecordingManager *store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int length() const { return int(m_rows.size()); }
    const TranscriptRows &rows() const { return m_rows; }
    void setRows(const TranscriptRows &rows);

    // The recording's segments from the library; a transcript without timecodes is one segment
    // of its whole text (`transcription`); none when `hasTranscription` is false.
    Q_INVOKABLE void load(int recordingId, bool hasTranscription, const QString &transcription);
    Q_INVOKABLE void clear();
    // Rows given as plain objects (the keys of get(); those missing take their defaults).
    Q_INVOKABLE void setSegments(const QVariantList &segments);

    // One row as a plain object ({timecodeId, startTime, endTime, text, speakerId, speakerName,
    // showSpeaker}); empty past the end.
    Q_INVOKABLE QVariantMap get(int row) const;
    // The row playing at `seconds`: the first that ends after it (the last past the end); -1
    // when there are no rows.
    Q_INVOKABLE int indexAtTime(double seconds) const;
    // Every occurrence of `query` in the rows' texts, case-insensitively and literally, in order:
    // [{segmentIndex, start, end}]. Empty for an empty query.
    Q_INVOKABLE QVariantList matches(const QString &query) const;

    // The rows, shared without a copy, for a thread that builds an export from them.
    Q_INVOKABLE QVariant snapshot() const { return QVariant::fromValue(m_rows); }
    // The Document tab's text and the export's Markdown of the rows (TranscriptText).
    Q_INVOKABLE QString originalText() const { return TranscriptText::originalText(m_rows); }
    Q_INVOKABLE QString markdown() const { return TranscriptText::markdown(m_rows); }

signals:
    void lengthChanged();

private:
    QPointer<RecordingManager> m_store;
    TranscriptRows m_rows;
};
