/*
 * Asks start-up's questions with Qt Widgets. The message box, the yes/no question and the folder
 * chooser each block in an event loop of their own until answered and leave nothing behind. The
 * progress functions instead share m_progress: openProgress creates the dialog, setProgress and
 * progressCancelled do nothing or report false without one, and closeProgress destroys it.
 */
#include "StartupDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace {

QMessageBox::Icon boxIcon(StartupDialogs::Icon icon)
{
    switch (icon) {
    case StartupDialogs::Icon::Information: return QMessageBox::Information;
    case StartupDialogs::Icon::Warning: return QMessageBox::Warning;
    case StartupDialogs::Icon::Critical: return QMessageBox::Critical;
    case StartupDialogs::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole boxRole(StartupDialogs::Role role)
{
    switch (role) {
    case StartupDialogs::Role::Accept: return QMessageBox::AcceptRole;
    case StartupDialogs::Role::Reject: return QMessageBox::RejectRole;
    case StartupDialogs::Role::Destructive: return QMessageBox::DestructiveRole;
    case StartupDialogs::Role::Action: return QMessageBox::ActionRole;
    }
    return QMessageBox::InvalidRole;
}

} // namespace

WidgetStartupDialogs::WidgetStartupDialogs() = default;
WidgetStartupDialogs::~WidgetStartupDialogs() = default;

int WidgetStartupDialogs::message(Icon icon, const QString &title, const QString &text,
                                  const QString &informativeText, const QList<Button> &buttons, int defaultButton)
{
    QMessageBox box(boxIcon(icon), title, text);
    box.setInformativeText(informativeText);
    // Kept in the caller's order, because the position in this list is the result: with Retry and
    // Quit passed, a click on Quit returns 1.
    QList<QAbstractButton *> added;
    for (const Button &button : buttons)
        added.append(box.addButton(button.text, boxRole(button.role)));
    // This OK button is not in the list, so a box without buttons of its own returns -1.
    if (added.isEmpty())
        box.setStandardButtons(QMessageBox::Ok);
    // An index outside the list, such as -1, leaves the choice of default button to Qt.
    if (defaultButton >= 0 && defaultButton < added.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(added.at(defaultButton)));
    box.exec();
    return int(added.indexOf(box.clickedButton()));
}

bool WidgetStartupDialogs::askYesNo(const QString &title, const QString &text)
{
    return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

QString WidgetStartupDialogs::chooseFolder(const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(nullptr, title, startFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void WidgetStartupDialogs::openProgress(const QString &title, const QString &label, const QString &cancelText)
{
    // The range makes values thousandths: 250 shows 25 %.
    m_progress = std::make_unique<QProgressDialog>(label, cancelText, 0, 1000);
    m_progress->setWindowTitle(title);
    m_progress->setWindowModality(Qt::ApplicationModal);
    m_progress->setMinimumDuration(0);
    // Reaching 1000 neither hides nor resets the dialog; it stays until closeProgress.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setValue(0);
    m_progress->show();
}

void WidgetStartupDialogs::setProgress(int value)
{
    // For a modal dialog setValue also processes pending events, so a click on Cancel can arrive
    // here, and other handlers may run before it returns.
    if (m_progress)
        m_progress->setValue(value);
}

bool WidgetStartupDialogs::progressCancelled() const { return m_progress && m_progress->wasCanceled(); }

void WidgetStartupDialogs::closeProgress()
{
    if (m_progress)
        m_progress->close();
    m_progress.reset();
}
