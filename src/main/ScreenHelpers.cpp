#include "ScreenHelpers.h"

#include "DesktopNotifications.h"
#include "LocalFileUrls.h"
#include "LocalModelFiles.h"
#include "MarkdownDisplay.h"
#include "MediaResourceCopies.h"
#include "PlaybackControl.h"
#include "SearchSnippetText.h"
#include "SoundSettingsLauncher.h"
#include "TextPieceFill.h"
#include "VideoFrameWatch.h"
#include "WindowFront.h"

#include <QQmlEngine>
#include <QtQml>
#include <QQmlContext>

void publishScreenHelpers(QQmlEngine &engine)
{
    QQmlContext *context = engine.rootContext();
    // The system's sound settings, opened from the recording settings.
    context->setContextProperty(QStringLiteral("soundSettings"), new SoundSettingsLauncher(&engine));
    // One line per helper below; an object's parent is the engine, so it goes with the window.
    context->setContextProperty(QStringLiteral("localFiles"), new LocalFileUrls(&engine));
    // The desktop's notification service, where the tray's toasts go.
    context->setContextProperty(QStringLiteral("desktopNotifications"), new platform::DesktopNotifications(&engine));
    // Checks of a model file the user picks in the setup overlay.
    context->setContextProperty(QStringLiteral("localModelFiles"), new LocalModelFiles(&engine));
    // Summaries and answers as rich text converted without HTML or images.
    context->setContextProperty(QStringLiteral("markdownDisplay"), new MarkdownDisplay(&engine));
    // Local files for the tour's clips, which the media player cannot read from the resources
    // safely.
    context->setContextProperty(QStringLiteral("mediaResourceCopies"), new platform::MediaResourceCopies(&engine));
    // The library search's passages with their matches highlighted.
    context->setContextProperty(QStringLiteral("snippetText"), new SearchSnippetText(&engine));
    // Bringing the main window forward without undoing its maximized or full-screen state.
    context->setContextProperty(QStringLiteral("windowFront"), new WindowFront::Calls(&engine));
    registerScreenTypes();
}

void registerScreenTypes()
{
    static const bool registered = [] {
        // The review screen's player seeks and plays through it (ReviewPlayer.qml, the mini player).
        qmlRegisterType<PlaybackControl>("Lortex", 1, 0, "PlaybackControl");
        // The Document tab's long texts go into its area in pieces (DocumentTextController.qml).
        qmlRegisterType<TextPieceFill>("Lortex", 1, 0, "TextPieceFill");
        // The tour's clips learn of their frames through it (OnboardingScreen.qml).
        qmlRegisterType<VideoFrameWatch>("Lortex", 1, 0, "VideoFrameWatch");
        return true;
    }();
    Q_UNUSED(registered);
}
