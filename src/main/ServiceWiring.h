#pragma once

// The connections between the service objects, made once at start-up on the main thread. The
// functions below come in the order in which start-up calls them, and each makes its rows in
// order: read ServiceWiring.cpp top to bottom as the table of every connection, its context
// object (the handler runs in its thread and the connection ends with it) and its type. A value a
// service mirrors from the settings is pushed once right before the connection that keeps it in
// step. Nothing here is ever disconnected; everything ends with main's objects.

#include <QString>

class AnalyticsManager;
class AppSettings;
class AudioManager;
class ChatEngine;
class CrashUploader;
class DiagnosticsManager;
class ModelSetupManager;
class NotificationManager;
class ProcessingQueueManager;
class QCoreApplication;
class QQmlEngine;
class QQuickWindow;
class RecordingManager;
class ShellUsageEvents;
class SummaryManager;
class TranscriptionManager;
class UpdateChecker;

// --- Operations the handlers call (each also runs once at start) ---------------------------------

// Minidumps and stored memory dumps, and the statistics switch, from offlineMode and
// sendUsageStatistics.
void applyUsageStatistics(AppSettings *settings, AnalyticsManager *analytics);
// Language ("system" gives the system locale's name), categories, the processing switch and
// polling (only online and with a category on).
void applyNotificationSettings(AppSettings *settings, NotificationManager *notifications);
// The local "ready" notice for a recording, titled from the library (empty when it is gone).
void notifyRecordingReady(RecordingManager *library, NotificationManager *notifications, int recordingId,
                          bool summary);
void applyComputeDevice(AppSettings *settings, TranscriptionManager *transcription, SummaryManager *summaries,
                        ChatEngine *chat);
// The speech and language model paths to the engines; the chat engine takes a new path only
// between answers (pendingChatModelPath keeps it meanwhile).
void applyEngineModelPaths(ModelSetupManager *modelSetup, TranscriptionManager *transcription,
                           SummaryManager *summaries, ChatEngine *chat, QString *pendingChatModelPath);
// A finished recording enters the library, titled after the recorded application (or the kind of
// recording) and the time; only a stored row releases the recording's finished marker.
void addFinishedRecording(RecordingManager *library, AudioManager *audio, const QString &filePath,
                          int durationSeconds);

// --- The connections, in the order start-up makes them --------------------------------------------

// Rows 1-2: the recorder's devices follow the settings.
void wireAudioDevices(AppSettings *settings, AudioManager *audio);
// Rows 3-4: usage statistics and crash capture follow the settings and offline mode.
void wireUsageStatistics(AppSettings *settings, AnalyticsManager *analytics);
// Row 5: the first crash-report upload, 5000 ms after start; offline mode or the setting stop
// uploads at run time too.
void wireCrashUpload(AppSettings *settings, CrashUploader *uploader);
// The usage-event rows (6, 7, 22-30) have the usage events as their context: they live as long as
// AnalyticsManager, right after it is made and right before it goes.

// Row 6: a finished GPU probe becomes a usage event (queued: the probe reports from an engine
// thread).
void wireGpuProbeEvents(ShellUsageEvents *events);
// Rows 7-8: "recording_completed" before the recording is added (direct); the statistics queue
// sent at quit.
void wireRecordingEventsAndQuit(AudioManager *audio, AnalyticsManager *analytics, ShellUsageEvents *events);
// Row 9: model downloads stop offline and resume online.
void wireModelDownloadsOffline(AppSettings *settings, ModelSetupManager *modelSetup);
// A start-up update check still waiting is dropped when offline mode comes on.
void wireUpdateCheckOffline(AppSettings *settings, UpdateChecker *updateChecker);
// Row 10: the notification settings (five settings).
void wireNotificationSettings(AppSettings *settings, NotificationManager *notifications);
// Rows 11-16: the queue's "ready" notices, its fallback language, the transcription language and
// vocabulary, and the model list read again after a language change (queued).
void wireProcessingSettings(AppSettings *settings, ProcessingQueueManager *queue, RecordingManager *library,
                            NotificationManager *notifications, TranscriptionManager *transcription,
                            ModelSetupManager *modelSetup);
// Rows 17-18: the compute device reaches the three engines, on a change of the setting and on a
// change of the crash fallback.
void wireComputeDevice(AppSettings *settings, DiagnosticsManager *diagnostics, TranscriptionManager *transcription,
                       SummaryManager *summaries, ChatEngine *chat);
// Rows 19-21: the model paths reach the engines (the chat's between answers); model setup
// restarts processing.
void wireModelPaths(ModelSetupManager *modelSetup, TranscriptionManager *transcription, SummaryManager *summaries,
                    ChatEngine *chat, ProcessingQueueManager *queue, QString *pendingChatModelPath);
// Rows 22, 24, 25, 28, 29: the processing queue's usage events (and its figures for them).
void wireProcessingUsageEvents(ProcessingQueueManager *queue, ShellUsageEvents *events);
// Rows 23, 26, 27: a ready model ends a reported pause; deleted and discarded recordings.
void wireRecordingUsageEvents(ModelSetupManager *modelSetup, RecordingManager *library, AudioManager *audio,
                              ShellUsageEvents *events);
// Row 30: the usage events of model downloads.
void wireModelDownloadEvents(ModelSetupManager *modelSetup, ShellUsageEvents *events);
// Row 31: the duration backfill, once the event loop runs.
void scheduleDurationBackfill(RecordingManager *library);
// Row 32: a finished recording is added to the library (direct).
void wireFinishedRecordings(AudioManager *audio, RecordingManager *library);
// Row 33: a language change replaces the catalogues and re-translates the engine's texts.
void wireLanguageSwitch(AppSettings *settings, QCoreApplication *app, QQmlEngine *engine);
// Row 34: once the onboarding tour has closed and its clip players and pictures are gone, the
// window draws the frames that free their textures, and the memory their decoding left free is
// handed back to the system.
void wireTourMemoryRelease(AppSettings *settings, QQuickWindow *window);
