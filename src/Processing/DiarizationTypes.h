// The values that travel between the diarization manager and its worker thread: the settings of
// one run and one speaker turn. Plain values, copied across the queued connections.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

struct DiarizationConfig
{
    QString segmentationModel; // pyannote segmentation model file
    QString embeddingModel;    // speaker-embedding model file
    int numSpeakers = 0;       // below 1: decided by the clustering threshold
    float threshold = 1.0f;    // clustering distance; larger gives fewer speakers
    int threads = 0;           // per model; 0 or below: automatic
    QString ffmpegPath;        // when set, the converter uses this FFmpeg program
    bool forceTwo = false;     // one speaker found: the worker tries again with two
};

struct DiarizationTurn
{
    double start = 0.0; // seconds from the start of the audio
    double end = 0.0;
    int speaker = -1;   // 0-based speaker of the run; -1 none
};

Q_DECLARE_METATYPE(DiarizationConfig)
Q_DECLARE_METATYPE(DiarizationTurn)
