#pragma once

// What every Qt Quick Test executable shares: the program's style and catalogues, and a helper
// object published to the test QML as `uiTest` (language switches, sound files, temporary paths).
// An area's setup class calls prepareQuickTestApplication() in applicationAvailable() and
// prepareQuickTestEngine() in qmlEngineAvailable(), then publishes its own services.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

class QQmlEngine;
class QQuickItem;

class QuickTestHelper : public QObject
{
    Q_OBJECT

public:
    explicit QuickTestHelper(QQmlEngine *engine);

    // Installs the program's catalogue and default locale for a language code ("de", "ja", "en")
    // exactly as the language setting does, then retranslates the engine.
    Q_INVOKABLE void setLanguage(const QString &code);
    // A fresh folder under the test's temporary directory.
    Q_INVOKABLE QString makeFolder(const QString &name);
    // A sine tone of `seconds` written by sox in the given format ("flac", "wav"); its file URL,
    // or an empty URL when sox fails.
    Q_INVOKABLE QUrl makeTone(double seconds, const QString &format);
    // Sets an environment variable for the rest of the run (empty value: unset).
    Q_INVOKABLE void setEnv(const QString &name, const QString &value);
    Q_INVOKABLE QString env(const QString &name) const;
    Q_INVOKABLE bool fileExists(const QString &path) const;
    Q_INVOKABLE QString readFile(const QString &path) const;
    // How many of this process's threads are named `name` (/proc/self/task/*/comm) right now.
    Q_INVOKABLE int threadsNamed(const QString &name) const;
    // The texts cut under `root` (see CutTexts.h), one line each; empty when every text shows whole.
    Q_INVOKABLE QStringList cutTexts(QQuickItem *root, const QStringList &elidable = {}) const;
    // What a Markdown view (MarkdownBlocksView) shows now, one line per block that has a delegate
    // and a height, top to bottom: its text as the user reads it (line breaks as "\n"), a table
    // row's cells joined by " | ". Blocks without a delegate (out of view), or whose delegate the
    // list has not placed yet, are not listed.
    Q_INVOKABLE QStringList shownBlocks(QQuickItem *view) const;
    // Waits, up to `timeout` ms, until the window of `item` has shown a new frame; false when none
    // came. Use it instead of TestCase's waitForRendering(): Qt 6.4 counts the frames there with a
    // signal spy connected directly to the render thread, and destroys the spy while that thread
    // may be inside the next frame's signal, which now and then crashes the program.
    Q_INVOKABLE bool waitForFrame(QQuickItem *item, int timeout = 5000);
    // Waits, up to `timeout` ms, until the review screen `screen` has its transcript's rows: they
    // are read off the window thread after loadRecording(). False when they did not come.
    Q_INVOKABLE bool waitForRows(QObject *screen, int timeout = 20000);

private:
    QQmlEngine *m_engine;
    QTemporaryDir m_dir;
};

// Material style and accent, as the program sets them before its engine starts.
void prepareQuickTestApplication();
// Publishes `uiTest` and installs the English catalogue.
QuickTestHelper *prepareQuickTestEngine(QQmlEngine *engine);
