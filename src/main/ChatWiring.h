#pragma once

class ChatEngine;
class ModelSetupManager;
class QQmlApplicationEngine;
class RecordingManager;

// The chat reads and keeps its conversations in the library and answers with the language model
// that model setup resolves.
void wireChat(ChatEngine &chat, RecordingManager &recordings, ModelSetupManager &modelSetup);
// Publishes the chat to the screens as "chatEngine"; before the main window loads.
void publishChat(QQmlApplicationEngine &engine, ChatEngine *chat);
