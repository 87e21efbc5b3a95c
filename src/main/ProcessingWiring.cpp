/*
 * Connects the processing queue to its collaborators and to the events that restart it, and
 * exposes it to QML. Collaborators and the first language are set before any connection is made.
 */
#include "ProcessingWiring.h"

#include "AppSettings.h"
#include "DiarizationManager.h"
#include "ModelSetupManager.h"
#include "ProcessingQueueManager.h"

#include <QQmlContext>

void wireProcessingQueue(ProcessingQueueManager &queue, DiarizationManager &diarization, ModelSetupManager &modelSetup,
                         AppSettings *settings)
{
    queue.setDiarizationManager(&diarization);
    queue.setModelSetupManager(&modelSetup);
    queue.setFallbackLanguage(settings->appLanguage());
    QObject::connect(settings, &AppSettings::appLanguageChanged, &queue,
                     [&queue, settings] { queue.setFallbackLanguage(settings->appLanguage()); });
    // The engines' own path handlers were connected earlier, so they run first.
    QObject::connect(
        &modelSetup, &ModelSetupManager::pathsResolved, &modelSetup, [&queue] { queue.startProcessing(); },
        Qt::DirectConnection);
    // Both model-setup handlers hold the queue by reference with modelSetup as context, so
    // destroying the queue does not disconnect them: it must outlive the last signal.
    QObject::connect(
        &modelSetup, &ModelSetupManager::itemReady, &modelSetup,
        [&queue](const QString &, const QString &role, const QString &) {
            // Put-off summaries go back first, so the restart below comes after them; any other
            // role only restarts the queue.
            if (role == QLatin1String("llama"))
                queue.queueDeferredSummaries();
            queue.startProcessing();
        },
        Qt::DirectConnection);
}

void publishProcessingQueue(QQmlContext *context, ProcessingQueueManager *queue)
{
    context->setContextProperty(QStringLiteral("processingQueueManager"), queue);
}
