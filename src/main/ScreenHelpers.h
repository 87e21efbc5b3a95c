#pragma once

// The place where the screens' own C++ helpers are published to QML (context properties or
// registered types that are not service objects): one line each in ScreenHelpers.cpp. Called
// after the service objects are published and before the main window loads.

class QQmlEngine;

void publishScreenHelpers(QQmlEngine &engine);
// The registered types alone (the playback control, the text piece fill, the video frame watch),
// for a test that publishes its own helpers.
void registerScreenTypes();
