// The shell's usage events as the real AnalyticsManager queues them (and stores them in the
// library's pending_analytics table), raised by the real library store, recorder and model setup;
// downloads come from a loopback server.
#include "../Setup/ModelSetupTestEnv.h"

#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "AudioFinalizer.h"
#include "AudioManager.h"
#include "CrashUploader.h"
#include "EventWaits.h"
#include "GpuProbe.h"
#include "LibraryPaths.h"
#include "Recording.h"
#include "ServiceWiring.h"
#include "ShellUsageEvents.h"
#include "TestLibrary.h"

#include <QJsonObject>
#include <QSettings>
#include <QtTest>

#include <thread>

using fixtures::kEventWaitMs;

using namespace ModelSetupTestEnv;
using namespace Qt::StringLiterals;

namespace {

// One event as it is expected in the queue. events() compares names, order and the complete
// property map, so a property that should not be there fails a row just as a missing one does.
struct Event
{
    QString name;
    QVariantMap properties; // a value "*" only has to be present
};
using Events = QList<Event>;

// The queue's own record of a run, as the processing queue keeps it.
struct RunStats
{
    // An empty string stands for nothing to report: the first case of the failures row sets
    // convertError and gets convert_error, the second clears it and the property is gone.
    QString failureReason, convertError, suspectReason, pass, backend, backendFallbackReason, whisperModel,
        summaryBackend, summaryError;
    // -1 stands for not measured and leaves the property out, while 0 is a real figure. In the
    // failures row a models wait of 0 is reported as models_wait_s 0, but an unset first segment
    // time does not appear at all.
    int charsPerSpeechMinute = -1, totalSeconds = -1, modelsWaitSeconds = -1, queueWaitSeconds = -1,
        transcribeSeconds = -1, suspendedSeconds = -1, firstSegmentSeconds = -1;
    bool rerun = false, clockSuspect = false, retried = false, liveViewed = false;
};

// Creates the parent folder first, since QFile::open does not. A failed QVERIFY in here marks the
// test as failed but returns from this helper only, so the calling scenario runs on.
void writeEmpty(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// addColumn and QFETCH carry the expected list as a metatype. The macro has to stand at global
// scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Events)

class TestShellUsageEvents : public QObject
{
    Q_OBJECT

    LoopbackHttpServer m_server;

private slots:
    void initTestCase()
    {
        initProcess();
        QVERIFY(m_server.listen());
        // The statistics endpoint holds every batch back, so the queue keeps what was recorded.
        LoopbackHttpServer::Route refuse;
        // The final checks of events() rest on this refusal: a batch that was accepted would leave
        // both queuedEvents() and the pending_analytics table short.
        refuse.status = 503;
        m_server.setRoute(u"/held"_s, refuse);
        // Set before the first AnalyticsManager exists, since each row of events() builds its own.
        qputenv("MORVID_ANALYTICS_ENDPOINT", m_server.url(u"/held"_s).toString().toUtf8());
    }

    // Runs before every data row, so the first transcript mark, an ended pause or a changed
    // setting of one row cannot reach the next.
    void init()
    {
        resetState(m_server); // no models, empty settings: a new installation
        // The download rows put a config route of their own here; this puts the 404 back for the
        // rows after them.
        m_server.setRoute(kConfigPath, statusRoute(404));
        // The gpu row switches both of these settings while it runs and needs to begin online with
        // crash reports on, or its first probe would not start the uploader.
        AppSettings::instance()->setSendCrashReports(true);
        AppSettings::instance()->setOfflineMode(false);
    }

    void events_data()
    {
        // The scenario picks the branch in events() that raises the events, and expected lists
        // what must then be queued, in order. A new row therefore needs a branch there too.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<Events>("expected");
        // Both pauses carry the same figures. One recording is marked for processing, and the
        // itemReady between them is emitted by hand without any model being put in place, so
        // whisper_ready is false in the second as well.
        const QVariantMap paused{{u"reason"_s, u"models_missing"_s}, {u"queued_count"_s, 1},
                                 {u"downloading"_s, false}, {u"progress_pct"_s, 0},
                                 {u"whisper_ready"_s, false}, {u"llama_ready"_s, false}};
        QTest::addRow("three waits give one pause, a ready model ends it")
            << u"paused"_s << Events{{u"processing_paused"_s, paused}, {u"processing_paused"_s, paused}};

        const QVariantMap plain{{u"suspect"_s, false}, {u"rerun"_s, false}, {u"live_viewed"_s, false}};
        // Builds on the plain figures. Inserting a whole map replaces keys that are already there,
        // so the extra properties win over the common ones.
        auto ready = [&plain](const QString &source, const QString &ext, const QVariantMap &more) {
            QVariantMap p = plain;
            p.insert(u"source"_s, source);
            p.insert(u"file_ext"_s, ext);
            p.insert(more);
            return Event{u"transcript_ready"_s, p};
        };
        // The extension is reported in lower case (Talk.MKV gives mkv), an unlisted one as other
        // and a missing one as none. The last event belongs to an id the store does not know: it
        // is still sent, but has no audio_duration_s. Only the first event of the row carries
        // is_first_transcript.
        QTest::addRow("sources and file kinds")
            << u"labels"_s
            << Events{ready(u"import"_s, u"mp4"_s, {{u"audio_duration_s"_s, 42}, {u"is_first_transcript"_s, true}}),
                      ready(u"record"_s, u"mkv"_s, {{u"audio_duration_s"_s, 7}}),
                      ready(u"import"_s, u"other"_s, {{u"audio_duration_s"_s, 0}}),
                      ready(u"import"_s, u"none"_s, {{u"audio_duration_s"_s, 0}}),
                      ready(u"import"_s, u"none"_s, {})};

        // These repeat the figures set in the first branch. There is no is_first_transcript among
        // them, although this is the first transcript tracked in the row, because it comes from a
        // re-run.
        const QVariantMap rerunFigures{{u"suspect"_s, true}, {u"rerun"_s, true}, {u"live_viewed"_s, true},
                                       {u"source"_s, u"import"_s}, {u"file_ext"_s, u"wav"_s},
                                       {u"audio_duration_s"_s, 5}, {u"suspect_reason"_s, u"too_short"_s},
                                       {u"chars_per_speech_min"_s, 12}, {u"first_segment_s"_s, 3}};
        QVariantMap finishedBase{{u"outcome"_s, u"completed"_s}, {u"audio_duration_s"_s, 5},
                                 {u"source"_s, u"import"_s}, {u"file_ext"_s, u"wav"_s},
                                 {u"summary_deferred"_s, false}, {u"rerun"_s, false}, {u"pass"_s, u"full"_s}};
        auto finished = [&finishedBase](const QVariantMap &more) {
            QVariantMap p = finishedBase;
            p.insert(more);
            return Event{u"processing_finished"_s, p};
        };
        QVariantMap firstReady{{u"suspect"_s, false}, {u"rerun"_s, false}, {u"live_viewed"_s, false},
                               {u"source"_s, u"import"_s}, {u"file_ext"_s, u"wav"_s}, {u"audio_duration_s"_s, 5}};
        QVariantMap firstReadyMarked = firstReady;
        firstReadyMarked.insert(u"is_first_transcript"_s, true);
        // finished() starts from rerun false, so the flag is turned over afterwards. The suspect
        // reason, the speech rate and the first segment time are still set in the figures at that
        // point, yet a completed run does not report them.
        QVariantMap rerunFinished = finished({{u"transcript_saved"_s, true}}).properties;
        rerunFinished[u"rerun"_s] = true;
        // Recording a is marked in both its transcript_ready and the processing_finished that
        // follows; b, coming second, in neither. The third completion has transcript_saved false
        // because the one before it used up a's new transcript. The later run has b's transcript
        // saved again, but no mark.
        QTest::addRow("the first transcript of the installation, once")
            << u"first"_s
            << Events{{u"transcript_ready"_s, rerunFigures},
                      {u"processing_finished"_s, rerunFinished},
                      {u"transcript_ready"_s, firstReadyMarked},
                      {u"transcript_ready"_s, firstReady},
                      finished({{u"transcript_saved"_s, true}, {u"is_first_transcript"_s, true}}),
                      finished({{u"transcript_saved"_s, true}}),
                      finished({{u"transcript_saved"_s, false}}),
                      {u"transcript_ready"_s, firstReady},
                      finished({{u"transcript_saved"_s, true}})};

        // Unlike a completed run, a failed one has no summary_deferred.
        QVariantMap failedBase{{u"outcome"_s, u"failed"_s}, {u"audio_duration_s"_s, 5}, {u"source"_s, u"import"_s},
                               {u"file_ext"_s, u"wav"_s}, {u"rerun"_s, false}, {u"pass"_s, u"full"_s},
                               {u"transcript_saved"_s, false}};
        auto failed = [&failedBase](const QVariantMap &more) {
            QVariantMap p = failedBase;
            p.insert(more);
            return Event{u"processing_finished"_s, p};
        };
        // Details go with their reason: the summary failure has a convertError set too, but no
        // convert_error is expected. Flags such as retried and clock_suspect appear only when
        // true. backend_fallback comes with a backend: true where a fallback reason is given,
        // false for the plain vulkan run, and absent where no backend is known.
        QTest::addRow("failures, timings and a deferred summary")
            << u"failures"_s
            << Events{failed({{u"reason"_s, u"audio_convert"_s}, {u"convert_error"_s, u"no_decoder"_s}}),
                      failed({{u"reason"_s, u"audio_convert"_s}}),
                      failed({{u"reason"_s, u"transcript_suspect"_s}, {u"suspect_reason"_s, u"repetitive"_s},
                              {u"chars_per_speech_min"_s, 4}}),
                      failed({{u"reason"_s, u"summary_engine"_s}, {u"summary_error"_s, u"context_full"_s},
                              {u"models_wait_s"_s, 0}, {u"queue_wait_s"_s, 2}, {u"transcribe_s"_s, 30},
                              {u"suspended_s"_s, 0}, {u"clock_suspect"_s, true},
                              {u"whisper_model"_s, u"whisper_model"_s}, {u"backend"_s, u"cpu"_s},
                              {u"backend_fallback"_s, true}, {u"backend_fallback_reason"_s, u"gpu_crash"_s},
                              {u"summary_backend"_s, u"vulkan"_s}, {u"retried"_s, true}, {u"wait_s"_s, 40},
                              {u"total_s"_s, 40}}),
                      finished({{u"transcript_saved"_s, false}, {u"summary_deferred"_s, true},
                                {u"backend"_s, u"vulkan"_s}, {u"backend_fallback"_s, false}})};

        // The second cancellation is for an id that is not in the store and with no stage function
        // set, which gives the stage queued and no transcript. The age depends on the clock, so it
        // only has to be present.
        QTest::addRow("cancelled, deleted and the recorder's own")
            << u"lifecycle"_s
            << Events{{u"recording_cancelled"_s, {{u"stage"_s, u"transcription"_s}, {u"had_transcript"_s, true}}},
                      {u"recording_cancelled"_s, {{u"stage"_s, u"queued"_s}, {u"had_transcript"_s, false}}},
                      {u"deleted_before_transcript"_s,
                       {{u"status"_s, u"queued"_s}, {u"source"_s, u"record"_s}, {u"age_s"_s, u"*"_s}}},
                      {u"recording_completed"_s, {{u"duration_s"_s, 12}}},
                      {u"recording_discarded"_s, {{u"reason"_s, u"empty"_s}}}};

        // Only the probe from the thread is listed; the branch appends the two that it records
        // later with the settings switched off.
        QTest::addRow("a GPU probe reported from an engine thread")
            << u"gpu"_s
            << Events{{u"gpu_probe"_s, {{u"engine"_s, u"whisper"_s}, {u"backend"_s, u"vulkan"_s},
                                        {u"outcome"_s, u"crashed"_s}, {u"exit_code"_s, u"-1073741819"_s},
                                        {u"seconds"_s, 4}}}};

        const Event started{u"model_download_started"_s,
                            {{u"kind"_s, u"group"_s},
                             {u"item_ids"_s, u"diar_segmentation,diar_embedding,diar_embedding_call"_s},
                             {u"item_count"_s, 3}, {u"total_mb"_s, 76}, {u"auto_started"_s, false}}};
        // The two done and the one failed make up the item_count of 3. The batch's own end is
        // queued before the event that names the failed model.
        QTest::addRow("a batch of two done and one failed")
            << u"partial"_s
            << Events{started,
                      {u"model_download_finished"_s, {{u"kind"_s, u"group"_s}, {u"outcome"_s, u"partial"_s},
                                                      {u"done"_s, 2}, {u"failed"_s, 1}, {u"elapsed_s"_s, u"*"_s}}},
                      {u"model_download_failed"_s,
                       {{u"item_id"_s, u"diar_embedding_call"_s}, {u"reason"_s, u"integrity"_s}}}};
        // Stopped after its first model is in: cancelled all the same.
        QTest::addRow("a batch the user stops")
            << u"cancelled"_s
            << Events{started,
                      {u"model_download_finished"_s, {{u"kind"_s, u"group"_s}, {u"outcome"_s, u"cancelled"_s},
                                                      {u"done"_s, 1}, {u"failed"_s, 0}, {u"elapsed_s"_s, u"*"_s}}}};
    }

    // Wires real managers together as the shell does, lets one branch raise its events, then
    // compares the queue and the library's table with the row's list.
    void events()
    {
        QFETCH(QString, scenario);
        QFETCH(Events, expected);

        TestLibrary library;
        QVERIFY(library.isOpen());
        // Points the library paths at this row's temporary library before the managers below are
        // built.
        LibraryPaths::setLibraryRoot(library.folder(QString()));
        RecordingManager &store = *library.manager;
        AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        AudioManager audio;
        ModelSetupManager modelSetup;
        ModelSetupManager::Timings timings;
        // Shrinks the retry delays to a thousandth, so that a download which keeps failing is
        // given up well within the 20 s allowed below.
        timings.retryDelayScale = 0.001;
        timings.minimumUnverifiedShare = 0; // small stand-ins for the models
        modelSetup.setTimings(timings);
        modelSetup.setOnline(false);
        CrashUploader uploader; // no install identifier: a start only logs
        ShellUsageEvents events(&analytics, AppSettings::instance());
        events.setRecordingManager(&store);
        events.setModelSetupManager(&modelSetup);
        events.setCrashUploader(&uploader);
        ProcessingFigures figures;
        // Captured by reference: each tracking call sees the figures as they are at that moment,
        // so a branch sets them first and tracks afterwards.
        events.setProcessingFigures([&figures] { return figures; });
        // Several branches only emit signals or change the store and rely on these connections to
        // turn that into events; the order of the calls in a branch is the order expected in the
        // queue.
        wireGpuProbeEvents(&events);
        wireRecordingEventsAndQuit(&audio, &analytics, &events);
        wireRecordingUsageEvents(&modelSetup, &store, &audio, &events);
        wireModelDownloadEvents(&modelSetup, &events);

        const QString records = library.folder(u"Records"_s);
        // Returns the new recording's id. No audio file is written here; the path matters because
        // the loudness sidecar that marks a recorded file is looked up from it.
        auto add = [&store, &records](const QString &name, int seconds) {
            return store.addRecording(name, records + u'/' + name, seconds);
        };

        if (scenario == u"paused") {
            QVERIFY(store.markForProcessing(add(u"a.wav"_s, 5)));
            for (int i = 0; i < 3; ++i)
                events.trackProcessingPaused(u"models_missing"_s);
            // Ends the pause, so the next wait counts as a new one. Four calls in all thus give
            // two events.
            emit modelSetup.itemReady(u"whisper_model"_s, u"whisper"_s, QString());
            events.trackProcessingPaused(u"models_missing"_s);
        } else if (scenario == u"labels") {
            const int mkv = add(u"Talk.MKV"_s, 7);
            // The sidecar is what makes the source record instead of import, so it has to exist
            // before the transcript is tracked.
            writeEmpty(AudioFinalizer::loudnessSidecarPath(records + u"/Talk.MKV"_s));
            events.trackTranscriptReady(add(u"call.mp4"_s, 42), false);
            events.trackTranscriptReady(mkv, false);
            events.trackTranscriptReady(add(u"clip.flv"_s, 0), false);
            events.trackTranscriptReady(add(u"noext"_s, 0), false);
            events.trackTranscriptReady(9999, false);
        } else if (scenario == u"first") {
            const int a = add(u"a.wav"_s, 5);
            const int b = add(u"b.wav"_s, 5);
            figures.pass = u"full"_s;
            // A re-run first: it never counts as the installation's first transcript.
            figures.rerun = true;
            figures.liveViewed = true;
            figures.suspectReason = u"too_short"_s;
            figures.charsPerSpeechMin = 12;
            figures.firstSegmentSeconds = 3;
            events.trackTranscriptReady(a, true);
            // Completion reports transcript_saved true because the same object was told of a
            // transcript for this id just before; the order of these two calls matters.
            events.trackProcessingCompleted(a);
            // Clears the re-run's flags and figures, which would otherwise show up in every event
            // that follows.
            figures = ProcessingFigures{};
            figures.pass = u"full"_s;
            events.trackTranscriptReady(a, false);
            events.trackTranscriptReady(b, false);
            events.trackProcessingCompleted(a);
            events.trackProcessingCompleted(b);
            events.trackProcessingCompleted(a); // processed again without a new transcript
            // The next run of the same installation starts with empty sets and no first transcript.
            ShellUsageEvents nextRun(&analytics, AppSettings::instance());
            // Connected by hand to the store and the figures alone; the signals stay wired to the
            // first object.
            nextRun.setRecordingManager(&store);
            nextRun.setProcessingFigures([&figures] { return figures; });
            nextRun.trackTranscriptReady(b, false);
            nextRun.trackProcessingCompleted(b);
        } else if (scenario == u"failures") {
            const int id = add(u"a.wav"_s, 5);
            RunStats stats; // the queue's record, taken over field by field
            stats.pass = u"full"_s;
            stats.failureReason = u"audio_convert"_s;
            stats.convertError = u"no_decoder"_s;
            // from() reads the record by its field names, so RunStats has to keep those of the
            // queue's record. They are not all the same as here: charsPerSpeechMinute there is
            // charsPerSpeechMin in the figures.
            figures = ProcessingFigures::from(stats);
            events.trackProcessingFailed(id);
            figures.convertError.clear();
            events.trackProcessingFailed(id);
            figures.failureReason = u"transcript_suspect"_s;
            figures.suspectReason = u"repetitive"_s;
            figures.charsPerSpeechMin = 4;
            events.trackProcessingFailed(id);
            figures = ProcessingFigures{};
            figures.pass = u"full"_s;
            figures.failureReason = u"summary_engine"_s;
            figures.summaryError = u"context_full"_s;
            // Left over on purpose: the failure reason is the summary, so this text must not reach
            // the event.
            figures.convertError = u"ignored"_s;
            figures.modelsWaitSeconds = 0;
            figures.queueWaitSeconds = 2;
            figures.transcribeSeconds = 30;
            figures.suspendedSeconds = 0;
            figures.clockSuspect = true;
            figures.whisperModel = u"whisper_model"_s;
            figures.backend = u"cpu"_s;
            figures.backendFallbackReason = u"gpu_crash"_s;
            figures.summaryBackend = u"vulkan"_s;
            figures.retried = true;
            // One figure, two properties: both wait_s and total_s are expected as 40.
            figures.totalSeconds = 40;
            events.trackProcessingFailed(id);
            figures = ProcessingFigures{};
            figures.pass = u"full"_s;
            figures.backend = u"vulkan"_s;
            // This status is what makes the completed event say summary_deferred true. No
            // transcript was tracked in this branch, so transcript_saved is false.
            QVERIFY(store.updateProcessingStatus(id, u"summary_pending"_s));
            events.trackProcessingCompleted(id);
        } else if (scenario == u"lifecycle") {
            const int transcribed = add(u"a.wav"_s, 5);
            QVERIFY(store.updateTranscription(transcribed, u"Hello there."_s));
            // The stage is asked for when the cancellation is tracked; once the function is taken
            // away again, the stage falls back to queued.
            events.setCancelledStage([] { return u"transcription"_s; });
            events.trackRecordingCancelled(transcribed);
            events.setCancelledStage({});
            events.trackRecordingCancelled(9999);
            const int fresh = add(u"b.wav"_s, 5);
            // Written before the deletion, since the event for the deleted recording has to name
            // its source as record.
            writeEmpty(AudioFinalizer::loudnessSidecarPath(records + u"/b.wav"_s));
            QVERIFY(store.updateProcessingStatus(fresh, u"queued"_s));
            QVERIFY(store.deleteRecording(fresh));
            QVERIFY(store.deleteRecording(transcribed)); // had its transcript: no event
            emit audio.recordingFinished(records + u"/c.flac"_s, 12);
            emit audio.recordingDiscarded(u"empty"_s);
        } else if (scenario == u"gpu") {
            // Made before the thread starts, so that the uploader's line cannot be missed.
            LogTail log;
            std::thread engine([] {
                emit GpuProbe::notifier()->finished(u"whisper"_s, u"vulkan"_s, u"crashed"_s, u"-1073741819"_s, 4);
            });
            // Joining ends the emitting thread, but an event handed over to this thread may still
            // be waiting; the check below runs the event loop until it arrives.
            engine.join();
            QTRY_COMPARE_WITH_TIMEOUT(analytics.queuedEvents().size(), 1, kEventWaitMs);
            // The uploader was started for a crash the probe child may have left.
            QCOMPARE(log.matching(u"[CrashUploader] No device id; nothing sent"_s).size(), 1);
            // Offline, or with crash reports off, the probe is still recorded but nothing is sent.
            AppSettings::instance()->setOfflineMode(true);
            events.trackGpuProbe(u"llama"_s, u"cpu"_s, u"ok"_s, u"0"_s, 1);
            // Back online before crash reports go off, so that each setting is shown to hold the
            // uploader back by itself. The count of log lines stays at 1 through both.
            AppSettings::instance()->setOfflineMode(false);
            AppSettings::instance()->setSendCrashReports(false);
            events.trackGpuProbe(u"llama"_s, u"cpu"_s, u"ok"_s, u"0"_s, 1);
            QCOMPARE(log.matching(u"[CrashUploader] No device id; nothing sent"_s).size(), 1);
            expected.append({u"gpu_probe"_s, {{u"engine"_s, u"llama"_s}, {u"backend"_s, u"cpu"_s},
                                              {u"outcome"_s, u"ok"_s}, {u"exit_code"_s, u"0"_s},
                                              {u"seconds"_s, 1}}});
            expected.append({u"gpu_probe"_s, {{u"engine"_s, u"llama"_s}, {u"backend"_s, u"cpu"_s},
                                              {u"outcome"_s, u"ok"_s}, {u"exit_code"_s, u"0"_s},
                                              {u"seconds"_s, 1}}});
        } else if (scenario == u"partial" || scenario == u"cancelled") {
            const QStringList group{u"diar_segmentation"_s, u"diar_embedding"_s, u"diar_embedding_call"_s};
            // States a checksum for the third model that its served bytes do not have, which gives
            // the integrity failure in the partial row.
            m_server.setRoute(kConfigPath, configRoute({{u"diar_emb_call"_s,
                                                         QJsonObject{{u"sha256"_s, QString(64, u'0')}}}}));
            modelSetup.checkStatus();
            // Puts a file in place for every model outside the group, so that the group's three
            // are the only ones missing. The second checkStatus() then takes note of them before
            // the downloads start.
            for (const ModelItem &item : modelSetup.catalogue()) {
                if (!group.contains(item.id))
                    writeFile(item.filePath, item.id.toUtf8());
            }
            modelSetup.checkStatus();
            for (const QString &id : group) {
                LoopbackHttpServer::Route route = modelRoute(modelSetup, id, 4096);
                // Holds the second and third model back for 60 s, longer than any wait in this
                // branch, so they cannot finish before the cancellation.
                if (scenario == u"cancelled" && id != group.first())
                    route.delayMs = 60000;
                m_server.setRoute(hubPath(modelSetup, id), route);
            }
            modelSetup.startOptionalDownloads(u"diarization"_s);
            // Seen to start before it is awaited to end: without this, the last wait could pass
            // before anything had begun.
            QTRY_VERIFY_WITH_TIMEOUT(modelSetup.isDownloading(), 10000);
            if (scenario == u"cancelled") {
                // Cancelling only once the first model is in gives done 1; the two stopped ones do
                // not count as failed.
                QTRY_COMPARE_WITH_TIMEOUT(modelSetup.itemStatus(group.first()), int(ModelSetupManager::Done), 20000);
                modelSetup.cancelDownloads();
            }
            QTRY_VERIFY_WITH_TIMEOUT(!modelSetup.isDownloading(), 20000);
        }

        // Runs the event loop once, so that anything already posted to this thread is queued
        // before the snapshot is taken.
        QTest::qWait(0);
        const QList<QJsonObject> queued = analytics.queuedEvents();
        QStringList names;
        for (const QJsonObject &event : queued)
            names << event.value(u"name"_s).toString();
        // Checked before the loop, which reads names and queued by the indexes of expected.
        QCOMPARE(queued.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(names.at(i), expected.at(i).name);
            QVariantMap actual = queued.at(i).value(u"properties"_s).toObject().toVariantMap();
            QVariantMap want = expected.at(i).properties;
            // For a "*" the actual value is overwritten with the star, which makes the two equal.
            // If the key is missing nothing is put in, and the comparison below fails as it
            // should.
            for (auto it = want.begin(); it != want.end(); ++it) {
                if (it.value() == u"*"_s && actual.contains(it.key()))
                    actual[it.key()] = it.value();
            }
            // Both sides go through JSON, so that an int written in the row and a number read back
            // from the queue compare by value and not by their variant types.
            QCOMPARE(QJsonObject::fromVariantMap(actual), QJsonObject::fromVariantMap(want));
        }
        // Each one is also kept in the library until the server takes it.
        QTRY_COMPARE_WITH_TIMEOUT(library.value(u"SELECT COUNT(*) FROM pending_analytics"_s).toInt(), int(expected.size()),
                                  kEventWaitMs);
    }
};

int main(int argc, char **argv)
{
    // Created before the test object, whose loopback server is a member. A core application is
    // enough, as nothing here shows a window.
    QCoreApplication app(argc, argv);
    TestShellUsageEvents test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shellusageevents.moc"
