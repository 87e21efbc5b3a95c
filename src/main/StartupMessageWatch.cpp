/*
 * Both sources of a quit, socket messages and direct calls, meet in requestQuit, which sets a flag
 * that is never cleared, answers the open modal window and installs an application-wide event
 * filter. From then on the filter hands each dialog being shown to answerAsQuit, which posts the
 * answer to the event loop.
 */
#include "StartupMessageWatch.h"

#include "InstanceGuard.h"
#include "Logger.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

using namespace Qt::StringLiterals;

StartupMessageWatch::StartupMessageWatch(QLocalServer *server) : m_server(server)
{
    if (m_server)
        connect(m_server, &QLocalServer::newConnection, this, &StartupMessageWatch::takeMessage);
}

StartupMessageWatch::~StartupMessageWatch()
{
    // The filter is installed only once a quit was requested.
    if (m_quitRequested)
        qApp->removeEventFilter(this);
}

void StartupMessageWatch::takeMessage()
{
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QLocalSocket *socket = m_server ? m_server->nextPendingConnection() : nullptr) {
        const QString text = InstanceGuard::takeMessage(socket);
        socket->deleteLater();
        QWidget *open = QApplication::activeModalWidget();
        if (text != "quit"_L1) {
            if (open) {
                open->raise();
                open->activateWindow();
            }
            continue;
        }
        requestQuit(u"from the command line"_s);
    }
}

void StartupMessageWatch::requestQuit(const QString &why)
{
    if (m_quitRequested)
        return;
    MORVID_LOG_INFO(u"Quit requested %1 while start-up waits for an answer"_s.arg(why));
    m_quitRequested = true;
    qApp->installEventFilter(this); // boxes that open from here on are answered the same way
    if (QWidget *open = QApplication::activeModalWidget())
        answerAsQuit(open);
}

bool StartupMessageWatch::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the events of every object in the application; the widget test is what makes
    // the cast below valid.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && qobject_cast<QDialog *>(widget))
            answerAsQuit(widget);
    }
    return QObject::eventFilter(watched, event);
}

void StartupMessageWatch::answerAsQuit(QWidget *window)
{
    if (qobject_cast<QProgressDialog *>(window))
        return;
    // Queued: a dialog that is just being shown answers once its own event loop runs.
    QTimer::singleShot(0, window, [window] {
        // Clicking, rather than rejecting, records the clicked button, from which
        // WidgetStartupDialogs::message derives its result. A box with neither role, such as one
        // with only OK, is rejected below.
        if (auto *box = qobject_cast<QMessageBox *>(window)) {
            for (QAbstractButton *button : box->buttons()) {
                const QMessageBox::ButtonRole role = box->buttonRole(button);
                if (role == QMessageBox::RejectRole || role == QMessageBox::NoRole) {
                    button->click();
                    return;
                }
            }
        }
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    });
}
