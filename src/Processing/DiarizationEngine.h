// Who speaks when in one audio file: sherpa-onnx's offline speaker diarization (a pyannote
// segmentation model and a speaker-embedding model) on the CPU.
//
// Owned by DiarizationWorker and used only on its thread, one file at a time. Every call into
// sherpa-onnx's C API lives in DiarizationEngine.cpp.
#pragma once

#include "DiarizationTypes.h"

#include <QObject>

#include <atomic>
#include <cstdint>

class DiarizationEngine : public QObject
{
    Q_OBJECT

public:
    explicit DiarizationEngine(QObject *parent = nullptr);
    ~DiarizationEngine() override;

    // Blocking. Fills `turns` sorted by start time and `numSpeakers`, or returns false with a
    // readable `error` ("Cancelled", untranslated, when stopped). The turns are cleared and the
    // count set to 0 first, whatever the outcome.
    bool process(const QString &audioPath, const DiarizationConfig &config, QList<DiarizationTurn> &turns,
                 int *numSpeakers, QString *error);

    // The model file of the last run that was found damaged (cut short, not laid out as a model)
    // or of the wrong kind for its role (a speaker-voices model as the segmentation model), with
    // what is wrong; both empty when the last run found none.
    QString damagedModel() const { return m_damagedModel; }
    QString damage() const { return m_damage; }

    // Stored true by the owner to stop a run (any thread); the engine only reads it.
    std::atomic<bool> cancelRequested{false};
    // Last percent emitted by the progress callback; -1 before a run has reported.
    int lastProgress = -1;

Q_SIGNALS:
    // On the calling thread: 0 once the audio is decoded, then as the speaker samples are
    // compared, and 100 after a successful run.
    void progressUpdated(int percent);

private:
    QString m_damagedModel;
    QString m_damage;
};

// The progress callback handed to sherpa-onnx with the engine as `engine`. Non-zero asks the
// library to stop.
int32_t diarizationProgressCallback(int32_t processedChunks, int32_t totalChunks, void *engine);
