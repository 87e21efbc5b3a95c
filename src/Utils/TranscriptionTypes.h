#pragma once

// The value types of transcription: the job, the recognised text in timed pieces, the finished
// transcript, the resumable part of an interrupted run and the speech engine's settings. Plain
// values, copied whenever they cross a thread or are stored. They live here, below the library
// storage, because the library stores segments and checkpoints.

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

struct TranscriptionWord
{
    double start = 0.0; // seconds from the start of the audio file
    double end = 0.0;
    QString text; // trimmed; never empty
};

struct TranscriptionSegment
{
    double start = 0.0; // seconds from the start of the audio file, also after a resume
    double end = 0.0;
    QString text; // trimmed
    int speakerId = -1; // -1: no speaker
    QList<TranscriptionWord> words; // in time order; may be empty
};

struct TranscriptionResult
{
    QString text;
    QList<TranscriptionSegment> segments;
    QString language; // empty when none is known
    double speechSeconds = 0.0; // speech found by voice-activity detection, else the audio length
    bool suspect = false;
    QString suspectReason; // "non_speech", "repetition" or "too_little_text" when suspect
    bool secondPass = false; // a second decoding against repeated lines was made
};

// One batch of an unfinished transcription (from the engine), or everything stored for a
// recording (handed back for a resume). Usable for a resume only when the fingerprint matches
// the new run, there is one raw text per segment and the last segment ends at most a second
// after the audio.
struct TranscriptCheckpoint
{
    QString fingerprint; // "1:" + 32 lower-case hex digits
    QString language; // what the run handed to the recogniser ("auto" when it decided)
    int firstSeq = 0; // position of segments.first() in the whole transcript
    QList<TranscriptionSegment> segments;
    QStringList rawTexts; // the recogniser's text of each segment, untrimmed
};

struct WhisperConfig
{
    QString modelPath = QStringLiteral("models/ggml-small.bin");
    int maxThreads = 0; // 0: automatic
    QString language = QStringLiteral("auto");
    bool translate = false;
    bool gpuEnabled = true;
    QString deviceBackend; // a GPU back end's registry name; empty lets the engine resolve "auto"
    QString deviceCard; // the card to prefer within it; empty: the back end's best
    QString vocabulary; // normalised ("Alice, Bob.")
    QString vadModelPath; // empty: no voice-activity detection
};

// One transcription job. Only the manager's table entry follows the job's life; copies in the
// worker's queue and in the engine keep the values they were made with.
class TranscriptionTask
{
    Q_GADGET

public:
    enum Status { Pending = 0, Processing = 1, Completed = 2, Failed = 3, Cancelled = 4 };
    Q_ENUM(Status)
    enum OutputFormat { Text = 0, SRT = 1, VTT = 2, JSON = 3 };
    Q_ENUM(OutputFormat)

    // Every field empty or 0, the id included: an empty task slot.
    TranscriptionTask() = default;
    // Pending, progress 0 and a new random id (36 characters, no braces).
    TranscriptionTask(const QString &inputPath, const QString &outputPath, int format);

    QString inputPath;
    QString outputPath; // carried and logged only
    int format = 0; // carried and logged only
    int status = 0;
    QString errorMessage;
    int progress = 0;
    QString id;
    QString modelPath; // empty: the configured model
    QString language; // empty: the configured language
    TranscriptCheckpoint checkpoint; // empty: start at the beginning
};

Q_DECLARE_METATYPE(TranscriptionSegment)
Q_DECLARE_METATYPE(TranscriptionResult)
Q_DECLARE_METATYPE(TranscriptCheckpoint)

// Registers TranscriptionResult, TranscriptionSegment, QList<TranscriptionSegment> and
// TranscriptCheckpoint under these names, in this order, so they travel through queued
// connections. main calls it before any engine thread starts.
void registerTranscriptionMetaTypes();
