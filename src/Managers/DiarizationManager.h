// Speaker identification for the screens and the processing pipeline.
//
// DiarizationManager lives on the main thread. It runs one diarization at a time on its thread
// "DiarizationWorker", where the audio is chosen (the system-audio track when the recording has one
// that holds sound, else the mixed audio: judging that may decode the whole track) with the
// speaker-embedding model and the clustering threshold that suit it. The manager writes the
// recording's diarization status, and either applies the speaker turns to the stored transcript
// at once (rewritten on the thread of its SpeakerTurnWriter; the run ends when that is done) or
// keeps them until the pipeline hands over the fresh transcript (rewritten there as well).
// DiarizationWorker runs the engine on that thread and, when mixed audio yields one speaker, tries
// again with two.
#pragma once

#include "DiarizationEngine.h"
#include "DiarizationTypes.h"
#include "TranscriptionTypes.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <QVariantMap>

#include <atomic>

class ModelSetupManager;
class QThread;
class RecordingManager;
class SpeakerTurnWriter;
struct SpeakerTurnResult;

// What a run is given: the recording's files and the choices that do not depend on its sound.
// choose() completes it once the worker has judged the computer-audio side.
struct DiarizationRequest
{
    int recordingId = -1;
    QString filePath;
    QString systemTrackPath; // empty: no system track beside the recording
    QString loudnessPath;
    QString mixedAudio; // an existing file, or empty
    int speakers = 0; // as asked or stored; below 1: automatic
    DiarizationConfig config; // the models; the rest is chosen
    QString callModel; // empty: none, or not to be used
    bool legacyModel = false;

    struct Choice
    {
        QString audioPath;
        DiarizationConfig config;
        QString input; // "system track", "system track, TitaNet", "call mix", "mixed audio", ...
        bool otherSideSilent = false;
    };
    // The sides as judged: a loudness side file of two channels, and whether its computer audio
    // (or the system track) holds sound.
    Choice choose(bool twoChannels, bool otherSideHeard) const;
};
Q_DECLARE_METATYPE(DiarizationRequest)
Q_DECLARE_METATYPE(DiarizationRequest::Choice)

class DiarizationWorker : public QObject
{
    Q_OBJECT

public:
    explicit DiarizationWorker(QObject *parent = nullptr);

    // Kept when the second voice of a forced two-speaker pass has at least `minSeconds` and
    // `minShare` of all speech.
    static bool secondVoiceLargeEnough(const QList<DiarizationTurn> &turns, double minSeconds, double minShare);

    DiarizationEngine engine;
    // Set by the manager's destructor only: no further run starts.
    std::atomic<bool> stopRequested{false};

    // Runs are numbered in the order they are requested; the manager counts requests (main thread)
    // and names the run a cancellation is meant for, so a cancel that comes before its run has
    // started still holds, and a late one never reaches the next run.
    std::atomic<quint64> requestedRuns{0};
    std::atomic<quint64> cancelledRun{0};

Q_SIGNALS:
    void progress(int recordingId, int percent);
    // Before the engine runs: what the run analyses.
    void chosen(int recordingId, DiarizationRequest::Choice choice);
    void done(int recordingId, QList<DiarizationTurn> turns, int numSpeakers, bool forcedTwo);
    void failed(int recordingId, QString error);
    // Before `failed`: the run could not use `modelPath` because the file is damaged (`damage`
    // says how).
    void modelDamaged(QString modelPath, QString damage);

public Q_SLOTS:
    void run(DiarizationRequest request);

private:
    quint64 m_startedRuns = 0; // worker thread only
};

class DiarizationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int currentRecordingId READ currentRecordingId NOTIFY runningChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    // What the last run of a recording was given and found, for the summary line when its turns
    // are applied.
    struct RunInfo
    {
        QString input;         // "system track", "system track, TitaNet", "call mix", "mixed audio", ...
        float threshold = 0.0f; // 0 when a speaker count was given
        int rawSpeakers = 0;
        bool forcedTwo = false;
        // The recording has a computer-audio side that heard nothing, so its own audio was
        // analysed: the voices found there take the place of the microphone's "me".
        bool otherSideSilent = false;
    };

    explicit DiarizationManager(QObject *parent = nullptr);
    // Stops the worker (requestStop) and waits up to 15 s for its thread; a thread still busy is
    // left to the process exit.
    ~DiarizationManager() override;

    // Ends the worker's thread without waiting for it: a run is cancelled (the engine stops at its
    // next stop point) and no run starts after this.
    void requestStop();
    // Waits for the thread to end, at most until `deadline`; true once it has.
    bool waitForStop(QDeadlineTimer deadline);

    void setRecordingManager(RecordingManager *recordingManager);
    void setModelSetupManager(ModelSetupManager *modelSetup);

    bool running() const { return m_currentRecordingId >= 0; }
    int progress() const { return m_progress; }
    int currentRecordingId() const { return m_currentRecordingId; }
    QString lastError() const { return m_lastError; }
    // Both default speaker models are on disk.
    bool ready() const;

    // The pipeline's road: applies the turns kept for the recording with its fresh transcript
    // segments (word times allow splitting); returns the number of speakers written, or -1 when
    // the library could not store them (the old speakers and timecodes stay, the status becomes
    // "failed" and lastError says so).
    int applyPendingWith(int recordingId, const QList<TranscriptionSegment> &transcriptSegments);
    // The same, rewritten off the window thread (a long meeting's rewrite takes a while): false
    // when no turns are kept for the recording (nothing follows); else pendingApplied ends it,
    // after the status and the change were written and announced as applyPendingWith does them.
    // During a quit the rewrite is not started (the turns are dropped) and nothing follows either.
    bool applyPendingLater(int recordingId, const QList<TranscriptionSegment> &transcriptSegments);
    // Drops the turns kept for the recording, if any. A stored status "running" that no run of
    // this manager stands behind any more (a kept result dropped, or a run of an earlier process
    // that ended with it) becomes "none", so the recording does not look busy for ever.
    void discardPending(int recordingId);
    // At start-up, after the previous process ended inside a speaker identification (a crash, or
    // the engine ending the process): each identification it had running ended with it. Their
    // status becomes "crashed", so that none is run again by itself and the screens say why.
    void markEndedRunsCrashed();
    // At start-up, after the above: an identification still marked "running" ended with the
    // previous process (a quit during "Identify again" among them). Its status becomes "none", or
    // the recording would look busy for ever and refuse its speakers' new names.
    void clearRunsOfEndedProcess();

    static constexpr int kShutdownWaitMs = 15000;

Q_SIGNALS:
    void runningChanged();
    void progressChanged();
    void lastErrorChanged();
    void readyChanged();
    // Exactly one of these ends each run that diarize started. speakerCount: the speakers written,
    // 0 when the result was kept for later.
    void finished(int recordingId, int speakerCount);
    void failed(int recordingId, QString error);
    void requestRun(DiarizationRequest request);
    // The worker's choice for the current run, on this thread, before its end.
    void inputChosen(int recordingId, QString audioPath, DiarizationConfig config);
    // The end of an applyPendingLater; speakerCount as applyPendingWith returns it.
    void pendingApplied(int recordingId, int speakerCount);

private Q_SLOTS:
    void onWorkerProgress(int recordingId, int percent);
    void onWorkerChosen(int recordingId, const DiarizationRequest::Choice &choice);
    void onWorkerDone(int recordingId, QList<DiarizationTurn> turns, int numSpeakers, bool forcedTwo);
    void onWorkerFailed(int recordingId, QString error);
    void onModelDamaged(const QString &modelPath, const QString &damage);
    void onTurnsApplied(const SpeakerTurnResult &result);

public:
    // Starts a run; false (nothing changed) when busy, without services or models, or for a
    // negative id; false with lastError when the recording's audio file is missing.
    Q_INVOKABLE bool diarize(int recordingId, int speakerCount = 0, bool applyOnFinish = true,
                             const QString &mixedAudio = QString());
    Q_INVOKABLE void cancel();
    Q_INVOKABLE int applyPending(int recordingId);
    // What the last run that ended with finished() heard, for a screen that must say why nothing
    // changed: {recordingId, voices (the engine's speaker count, 0 for none)}; an empty map before
    // any run.
    Q_INVOKABLE QVariantMap lastRunResult() const { return m_lastRunResult; }

private:
    // On this thread and its connection (applyPendingWith): the speakers written, 0 when there
    // was nothing to label, -1 when the rewrite failed (nothing changed).
    int applyTurns(int recordingId, const QList<DiarizationTurn> &turns,
                   const QList<TranscriptionSegment> &transcriptSegments);
    // A rewrite's end on this thread: the status "done" written, then the summary logged and the
    // change announced; or the failure reported. Its return as applyTurns'.
    int finishApply(const SpeakerTurnResult &result);
    // A failed rewrite: logged, status "failed", lastError set.
    void reportApplyFailure(int recordingId);

    QPointer<RecordingManager> m_recordingManager;
    QPointer<ModelSetupManager> m_modelSetup;
    QThread *m_workerThread = nullptr;
    DiarizationWorker *m_worker = nullptr;
    // A run's result applied on finish is rewritten there, with its own connection.
    SpeakerTurnWriter *m_turnWriter = nullptr;
    bool m_applying = false; // the current run's turns are being rewritten
    // Whom each job given to the writer is for, in the order given (it answers in that order):
    // true for the pipeline's road, false for the run applied on finish.
    QList<bool> m_writesForPipeline;
    int m_currentRecordingId = -1;
    int m_progress = 0;
    QString m_lastError;
    bool m_applyOnFinish = true;
    QHash<int, RunInfo> m_runs;
    QHash<int, QList<DiarizationTurn>> m_pendingTurns;
    QVariantMap m_lastRunResult;

};
