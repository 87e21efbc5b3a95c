#pragma once

// The processing queue's place in start-up: its collaborators, the settings and model-setup events
// it follows, its context property, and the start of processing.

class AppSettings;
class DiarizationManager;
class ModelSetupManager;
class ProcessingQueueManager;
class QQmlContext;

// Hands the queue the speaker manager and model setup, pushes the application language and follows
// its changes, and restarts the queue when model setup resolves the paths or a model becomes
// ready (after the engines took the new paths; a ready language model first re-queues the
// summaries that were put off).
void wireProcessingQueue(ProcessingQueueManager &queue, DiarizationManager &diarization, ModelSetupManager &modelSetup,
                         AppSettings *settings);

void publishProcessingQueue(QQmlContext *context, ProcessingQueueManager *queue);
