#include "ScreenHelpers.h"

#include "LocalFileUrls.h"
#include "LocalModelFiles.h"
#include "SoundSettingsLauncher.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

void publishScreenHelpers(QQmlApplicationEngine &engine)
{
    QQmlContext *context = engine.rootContext();
    // The system's sound settings, opened from the recording settings.
    context->setContextProperty(QStringLiteral("soundSettings"), new SoundSettingsLauncher(&engine));
    // One line per helper below; an object's parent is the engine, so it goes with the window.
    context->setContextProperty(QStringLiteral("localFiles"), new LocalFileUrls(&engine));
    context->setContextProperty(QStringLiteral("localModelFiles"), new LocalModelFiles(&engine));
}
