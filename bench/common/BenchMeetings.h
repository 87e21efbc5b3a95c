// Transcribed meetings for the benchmarks to open: timed segments in speakers' turns, as a
// finished speaker identification leaves them.
#pragma once

#include "RecordingManager.h"
#include "TranscriptionTypes.h"

#include <QHash>
#include <QStringList>

// `count` segments, one every `stepSeconds` and each 0.1 s shorter, spoken by `speakers` speakers
// in turns of four segments, with `summary` when it is not empty; completed. The recording's id.
inline int addMeeting(RecordingManager &library, const QString &title, const QString &audio, int durationSeconds,
                      int count, double stepSeconds, int speakers, const QString &summary = QString())
{
    const int id = library.addRecording(title, audio, durationSeconds, false);
    QList<TranscriptionSegment> segments;
    QStringList labels;
    for (int k = 1; k <= speakers; ++k)
        labels << QStringLiteral("speaker_%1").arg(k);
    QStringList segmentLabels;
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        TranscriptionSegment s;
        s.start = i * stepSeconds;
        s.end = s.start + (stepSeconds - 0.1);
        s.text = QStringLiteral("Segment %1 talks about item %2 of the plan, and what comes after it.").arg(i).arg(i % 97);
        segments << s;
        texts << s.text;
        segmentLabels << labels.at((i / 4) % speakers);
    }
    QHash<QString, int> ids;
    library.rewriteSpeakerTurns(id, labels, QStringLiteral("bench"), &segments, segmentLabels, &ids);
    library.updateTranscription(id, texts.join(QLatin1Char(' ')));
    if (!summary.isEmpty())
        library.updateSummary(id, summary);
    library.updateProcessingStatus(id, QStringLiteral("completed"));
    return id;
}
