#pragma once

// Instance messages that arrive while start-up still asks its questions, before the main window
// and its message handler exist. "quit" (a second process started with --quit) answers the open
// start-up box the way "Quit" would (the reject or No button, or closing a dialog), does the same
// to every box that opens afterwards, and tells main to end the start; any other message brings
// the open box to the front. A quit signal (a logout) is taken the same way through requestQuit(). A progress dialog is left alone: a library move in progress runs to
// its end first. Main thread only.

#include <QObject>
#include <QPointer>

class QLocalServer;
class QWidget;

class StartupMessageWatch : public QObject
{
public:
    explicit StartupMessageWatch(QLocalServer *server);
    ~StartupMessageWatch() override;

    bool quitRequested() const { return m_quitRequested; }
    // As a "quit" message; `why` goes to the log.
    void requestQuit(const QString &why);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeMessage();
    static void answerAsQuit(QWidget *window);

    QPointer<QLocalServer> m_server;
    bool m_quitRequested = false;
};
