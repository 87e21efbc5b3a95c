#pragma once

// Figures about the processing run chosen last, read by the shell's usage events right after the
// queue's signals. An int below 0 and an empty text mean "unknown".

#include <QString>
#include <QtGlobal>

struct ProcessingRunStats
{
    QString failureReason;         // reason of the last failed run
    QString convertError;          // the converter's failure word of a failed conversion
    QString suspectReason;         // of the last stored transcript; empty when not suspect
    int charsPerSpeechMinute = -1; // characters of the last stored transcript per minute of speech
    int totalSeconds = -1;         // from queued_at to the end of the run
    bool rerun = false;
    QString pass;                  // "full" or "summary_only"
    int modelsWaitSeconds = -1;    // waited for the speech model after being queued
    int queueWaitSeconds = -1;     // from queued_at to the start of the transcription
    int transcribeSeconds = -1;    // start of the transcription stage to its end
    qint64 transcriptionStartedMs = 0; // ms since the epoch; 0 none
    int suspendedSeconds = -1;     // the computer slept since queued_at
    bool clockSuspect = false;     // the clock cannot vouch for suspendedSeconds
    QString backend;               // device of the last speech-model load, "unknown" when unnamed
    QString backendFallbackReason; // why the speech model runs on the CPU
    QString whisperModel;          // server id of the speech model, else its local id
    QString summaryBackend;        // "cpu" when none
    QString summaryError;          // class of a summary failure
    bool retried = false;          // the engine's second pass against repetition ran
    int firstSegmentSeconds = -1;  // start of the transcription stage to the first live segment
    bool liveViewed = false;       // a screen showed the live transcript of this run
    QString cancelledStage;        // stage of the last cancelled recording, "queued" when not running
};
