/*
 * Gives a new job its starting state and id, and makes the result types known to Qt's meta-type
 * system by name.
 */
#include "TranscriptionTypes.h"

#include <QUuid>

// Fields not listed here keep their empty defaults, the checkpoint included.
TranscriptionTask::TranscriptionTask(const QString &inputPath, const QString &outputPath, int format)
    : inputPath(inputPath)
    , outputPath(outputPath)
    , format(format)
    , status(Pending)
    , progress(0)
    , id(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

void registerTranscriptionMetaTypes()
{
    qRegisterMetaType<TranscriptionResult>("TranscriptionResult");
    qRegisterMetaType<TranscriptionSegment>("TranscriptionSegment");
    qRegisterMetaType<QList<TranscriptionSegment>>("QList<TranscriptionSegment>");
    qRegisterMetaType<TranscriptCheckpoint>("TranscriptCheckpoint");
}
