/*
 * Turns moments in a recording's life, model downloads and GPU probes into named events with
 * property maps. A track method reads what it needs at the time of the call, from the recording
 * looked up by id, the queue's figures behind a callback or model setup, and hands the map
 * straight to AnalyticsManager. Calls are linked by a little state: a ready transcript leaves its
 * id behind for the finish event of the same recording to take out, so the transcript has to be
 * reported first. A pause flag and a download flag reduce repeated calls to one event per change.
 */
#include "ShellUsageEvents.h"

#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "AudioFinalizer.h"
#include "AudioManager.h"
#include "CrashUploader.h"
#include "GpuProbe.h"
#include "InstallIdentity.h"
#include "ModelSetupManager.h"
#include "ProcessingQueueManager.h"
#include "Recording.h"
#include "RecordingManager.h"

#include <QDateTime>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using RecordingPtr = std::unique_ptr<Recording>;

// Compared case-sensitively, so entries have to be lower case, as is the suffix looked up here. A
// suffix missing from this set is reported as "other", which keeps the event's values to a fixed
// list.
const QSet<QString> kKnownSuffixes = {u"flac"_s, u"wav"_s, u"mp3"_s, u"m4a"_s, u"aac"_s, u"ogg"_s,
                                      u"opus"_s, u"wma"_s, u"aiff"_s, u"aif"_s, u"mp4"_s, u"mov"_s,
                                      u"m4v"_s,  u"3gp"_s, u"amr"_s, u"webm"_s, u"mkv"_s};

void insertIfKnown(QVariantMap &properties, const QString &name, int value)
{
    // Zero is a real measurement and is kept: a queue wait of 0 is sent as 0, while -1 leaves the
    // property out.
    if (value >= 0)
        properties.insert(name, value);
}

} // namespace

// The objects passed in here and through the setters are not owned and have to outlive their use.
// Analytics is used without a null check, so it must be given; the others are tested before use
// and may be missing.
ShellUsageEvents::ShellUsageEvents(AnalyticsManager *analytics, AppSettings *settings, QObject *parent)
    : QObject(parent), m_analytics(analytics), m_settings(settings)
{
}

QString ShellUsageEvents::recordingSourceLabel(const Recording *recording)
{
    // A null recording counts as "import", so a caller that must tell the two apart has to test
    // the pointer first.
    return recording && AudioFinalizer::hasLoudnessSidecar(recording->filePath()) ? u"record"_s : u"import"_s;
}

QString ShellUsageEvents::recordingFileExtLabel(const Recording *recording)
{
    // The last suffix decides: "talk.final.M4A" gives "m4a". A null recording gives an empty
    // suffix and so "none", the same as a file without one.
    const QString suffix = recording ? QFileInfo(recording->filePath()).suffix().toLower() : QString();
    if (suffix.isEmpty())
        return u"none"_s;
    return kKnownSuffixes.contains(suffix) ? suffix : u"other"_s;
}

void ShellUsageEvents::addProcessingTimings(QVariantMap &properties, const ProcessingFigures &figures)
{
    insertIfKnown(properties, u"models_wait_s"_s, figures.modelsWaitSeconds);
    insertIfKnown(properties, u"queue_wait_s"_s, figures.queueWaitSeconds);
    insertIfKnown(properties, u"transcribe_s"_s, figures.transcribeSeconds);
    // The clock flag qualifies the suspended time, so it goes out only together with that figure.
    if (figures.suspendedSeconds >= 0) {
        properties.insert(u"suspended_s"_s, figures.suspendedSeconds);
        properties.insert(u"clock_suspect"_s, figures.clockSuspect);
    }
    if (!figures.whisperModel.isEmpty())
        properties.insert(u"whisper_model"_s, figures.whisperModel);
    // With a known backend the fallback flag is sent as true or false, derived from whether a
    // reason exists; with an unknown backend all three properties stay out.
    if (!figures.backend.isEmpty()) {
        properties.insert(u"backend"_s, figures.backend);
        properties.insert(u"backend_fallback"_s, !figures.backendFallbackReason.isEmpty());
        if (!figures.backendFallbackReason.isEmpty())
            properties.insert(u"backend_fallback_reason"_s, figures.backendFallbackReason);
    }
    if (!figures.summaryBackend.isEmpty())
        properties.insert(u"summary_backend"_s, figures.summaryBackend);
    if (figures.retried)
        properties.insert(u"retried"_s, true);
}

ProcessingFigures ShellUsageEvents::figures() const
{
    // Without a callback this gives the defaults: integers at -1, empty strings and false flags.
    return m_figures ? m_figures() : ProcessingFigures{};
}

// The caller owns the returned object; the callers here hold it in a RecordingPtr, which deletes
// it at the end of the event. The result can be null, so each use needs a test.
Recording *ShellUsageEvents::recording(int recordingId) const
{
    // The events read the figures and whether there is a transcript, never its text.
    return m_recordings ? m_recordings->getRecordingWithoutTranscript(recordingId) : nullptr;
}

void ShellUsageEvents::trackRecordingCompleted(int durationSeconds)
{
    m_analytics->track(u"recording_completed"_s, {{u"duration_s"_s, durationSeconds}});
}

void ShellUsageEvents::trackRecordingDiscarded(const QString &reason)
{
    m_analytics->track(u"recording_discarded"_s, {{u"reason"_s, reason}});
}

void ShellUsageEvents::trackProcessingPaused(const QString &reason)
{
    // Done before the early return, so model setup is checked on each call, even when this pause
    // has already been reported.
    if (m_modelSetup)
        m_modelSetup->checkStatus();
    if (m_processingPausedReported)
        return;
    m_processingPausedReported = true;
    QVariantMap properties{{u"reason"_s, reason}};
    if (m_recordings)
        properties.insert(u"queued_count"_s, m_recordings->pendingProcessingCount());
    if (m_modelSetup) {
        properties.insert(u"downloading"_s, m_modelSetup->isDownloading());
        // The fraction is cut, not rounded: 0.567 is sent as 56.
        properties.insert(u"progress_pct"_s, int(m_modelSetup->totalProgress() * 100));
        properties.insert(u"whisper_ready"_s, m_modelSetup->isRoleReady(u"whisper"_s));
        properties.insert(u"llama_ready"_s, m_modelSetup->isRoleReady(u"llama"_s));
    }
    m_analytics->track(u"processing_paused"_s, properties);
}

void ShellUsageEvents::trackTranscriptReady(int recordingId, bool suspect)
{
    const ProcessingFigures f = figures();
    const RecordingPtr rec(recording(recordingId));
    // Source and suffix are sent even when the recording can't be read, then as "import" and
    // "none"; the finish event leaves them out in that case.
    QVariantMap properties{
        {u"suspect"_s, suspect},
        {u"rerun"_s, f.rerun},
        {u"source"_s, recordingSourceLabel(rec.get())},
        {u"file_ext"_s, recordingFileExtLabel(rec.get())},
        {u"live_viewed"_s, f.liveViewed},
    };
    if (rec)
        properties.insert(u"audio_duration_s"_s, rec->durationSeconds());
    if (suspect && !f.suspectReason.isEmpty())
        properties.insert(u"suspect_reason"_s, f.suspectReason);
    insertIfKnown(properties, u"chars_per_speech_min"_s, f.charsPerSpeechMin);
    insertIfKnown(properties, u"first_segment_s"_s, f.firstSegmentSeconds);
    addProcessingTimings(properties, f);
    m_transcriptTrackedIds.insert(recordingId);
    // The rerun test comes first so that a rerun doesn't reach markActivated, which changes stored
    // state when it succeeds. The id is kept so that the finish event carries the same
    // first-transcript mark.
    if (!f.rerun && InstallIdentity::markActivated()) {
        properties.insert(u"is_first_transcript"_s, true);
        m_firstTranscriptIds.insert(recordingId);
    }
    m_analytics->track(u"transcript_ready"_s, properties);
}

void ShellUsageEvents::trackProcessingFinished(int recordingId, const QString &outcome, const QString &reason)
{
    const ProcessingFigures f = figures();
    const RecordingPtr rec(recording(recordingId));
    QVariantMap properties{{u"outcome"_s, outcome}};
    if (!reason.isEmpty())
        properties.insert(u"reason"_s, reason);
    // The detail texts are tied to the matching reason, so a figure still set for another kind of
    // failure doesn't end up in this event.
    if (reason == u"audio_convert" && !f.convertError.isEmpty())
        properties.insert(u"convert_error"_s, f.convertError);
    if (reason == u"summary_engine" && !f.summaryError.isEmpty())
        properties.insert(u"summary_error"_s, f.summaryError);
    if (reason == u"transcript_suspect") {
        if (!f.suspectReason.isEmpty())
            properties.insert(u"suspect_reason"_s, f.suspectReason);
        insertIfKnown(properties, u"chars_per_speech_min"_s, f.charsPerSpeechMin);
    }
    if (rec) {
        properties.insert(u"audio_duration_s"_s, rec->durationSeconds());
        properties.insert(u"source"_s, recordingSourceLabel(rec.get()));
        properties.insert(u"file_ext"_s, recordingFileExtLabel(rec.get()));
        // A run can complete with its summary still to come; the recording's status tells the two
        // apart. Other outcomes leave the property out.
        if (outcome == u"completed")
            properties.insert(u"summary_deferred"_s, rec->processingStatus() == u"summary_pending");
    }
    properties.insert(u"rerun"_s, f.rerun);
    properties.insert(u"pass"_s, f.pass);
    // QSet::remove returns whether the id was there, so this reports and forgets in one step. A
    // second finish for the same id without a new transcript sends false.
    properties.insert(u"transcript_saved"_s, m_transcriptTrackedIds.remove(recordingId));
    addProcessingTimings(properties, f);
    insertIfKnown(properties, u"wait_s"_s, f.totalSeconds);
    insertIfKnown(properties, u"total_s"_s, f.totalSeconds);
    if (m_firstTranscriptIds.remove(recordingId))
        properties.insert(u"is_first_transcript"_s, true);
    m_analytics->track(u"processing_finished"_s, properties);
}

void ShellUsageEvents::trackProcessingCompleted(int recordingId)
{
    trackProcessingFinished(recordingId, u"completed"_s, QString());
}

void ShellUsageEvents::trackProcessingFailed(int recordingId)
{
    // The figures are read here for the reason and again inside the call, so both reads must
    // happen while they still describe this recording.
    trackProcessingFinished(recordingId, u"failed"_s, figures().failureReason);
}

void ShellUsageEvents::trackRecordingCancelled(int recordingId)
{
    const RecordingPtr rec(recording(recordingId));
    const QString stage = m_cancelledStage ? m_cancelledStage() : u"queued"_s;
    m_analytics->track(u"recording_cancelled"_s,
                       {{u"stage"_s, stage}, {u"had_transcript"_s, rec && rec->hasTranscription()}});
}

void ShellUsageEvents::trackDeletedBeforeTranscript(int recordingId)
{
    const RecordingPtr rec(recording(recordingId));
    // Has to run while the recording can still be read: without it, or with a transcript, nothing
    // is sent.
    if (!rec || rec->hasTranscription())
        return;
    QVariantMap properties{{u"status"_s, rec->processingStatus()}, {u"source"_s, recordingSourceLabel(rec.get())}};
    if (rec->createdAt().isValid())
        properties.insert(u"age_s"_s, rec->createdAt().secsTo(QDateTime::currentDateTime()));
    m_analytics->track(u"deleted_before_transcript"_s, properties);
}

void ShellUsageEvents::trackModelDownloads()
{
    if (!m_modelSetup)
        return;
    const bool downloading = m_modelSetup->isDownloading();
    // Only a change of the downloading state passes. The flag starts false, so calls before the
    // first download end here, as do repeated calls during one.
    if (downloading == m_downloadWasActive)
        return;
    m_downloadWasActive = downloading;

    const QString kind = m_modelSetup->downloadKind();
    const QStringList ids = m_modelSetup->downloadItemIds();
    int count = 0;
    int totalMb = 0;
    int done = 0;
    QList<QPair<QString, QString>> failures; // id and reason, in the list's order
    const QVariantList items = m_modelSetup->items();
    for (const QVariant &entry : items) {
        const QVariantMap item = entry.toMap();
        const QString id = item.value(u"id"_s).toString();
        // Counts and sizes cover just the items of this download, not the whole model list. An id
        // with no entry in the list adds nothing to the count.
        if (!ids.contains(id))
            continue;
        ++count;
        totalMb += item.value(u"sizeMB"_s).toInt();
        const int status = item.value(u"status"_s).toInt();
        if (status == ModelSetupManager::Done)
            ++done;
        else if (status == ModelSetupManager::Failed)
            failures.append({id, item.value(u"failureReason"_s).toString()});
    }

    if (downloading) {
        // Restarted at each start, so the elapsed time in the finish event covers this download
        // alone.
        m_downloadTimer.restart();
        m_analytics->track(u"model_download_started"_s, {{u"kind"_s, kind},
                                                         {u"item_ids"_s, ids.join(u',')},
                                                         {u"item_count"_s, count},
                                                         {u"total_mb"_s, totalMb},
                                                         {u"auto_started"_s, m_modelSetup->downloadAutoStarted()}});
        return;
    }

    const int failed = int(failures.size());
    QString outcome;
    // Cancelling wins over the counts. Otherwise, of 3 items, 3 done is "complete", 2 done is
    // "partial" whether the third failed or just didn't finish, and 0 done is "failed". With no
    // items counted, 0 equals 0 and the outcome is "complete".
    if (m_modelSetup->downloadsCanceled())
        outcome = u"cancelled"_s;
    else if (failed == 0 && done == count)
        outcome = u"complete"_s;
    else if (done > 0)
        outcome = u"partial"_s;
    else
        outcome = u"failed"_s;
    const qint64 elapsedMs = m_downloadTimer.isValid() ? m_downloadTimer.elapsed() : 0;
    m_analytics->track(u"model_download_finished"_s, {{u"kind"_s, kind},
                                                      {u"outcome"_s, outcome},
                                                      {u"done"_s, done},
                                                      {u"failed"_s, failed},
                                                      {u"elapsed_s"_s, int(elapsedMs / 1000)}});
    // One event per failed item follows the finish event, also after a cancelled download.
    for (const auto &failure : std::as_const(failures))
        m_analytics->track(u"model_download_failed"_s, {{u"item_id"_s, failure.first}, {u"reason"_s, failure.second}});
}

void ShellUsageEvents::trackGpuProbe(const QString &engine, const QString &backend, const QString &outcome,
                                     const QString &exitCode, int seconds)
{
    m_analytics->track(u"gpu_probe"_s, {{u"engine"_s, engine},
                                        {u"backend"_s, backend},
                                        {u"outcome"_s, outcome},
                                        {u"exit_code"_s, exitCode},
                                        {u"seconds"_s, seconds}});
    // A crash that the probe child left behind is sent now.
    if (m_crashUploader && m_settings && m_settings->sendCrashReports() && !m_settings->offlineMode())
        m_crashUploader->start();
}
