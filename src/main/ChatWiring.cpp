#include "ChatWiring.h"

#include "ChatEngine.h"
#include "ModelSetupManager.h"
#include "RecordingManager.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

void wireChat(ChatEngine &chat, RecordingManager &recordings, ModelSetupManager &modelSetup)
{
    chat.setRecordingManager(&recordings);
    // A new path during a reply is safe: the engine queues the unload behind the reply.
    auto applyModelPath = [&chat, &modelSetup] { chat.setModelPath(modelSetup.llamaModelPath()); };
    applyModelPath();
    QObject::connect(&modelSetup, &ModelSetupManager::pathsResolved, &chat, applyModelPath);
    QObject::connect(&modelSetup, &ModelSetupManager::itemReady, &chat, applyModelPath);
}

void publishChat(QQmlApplicationEngine &engine, ChatEngine *chat)
{
    engine.rootContext()->setContextProperty(QStringLiteral("chatEngine"), chat);
}
