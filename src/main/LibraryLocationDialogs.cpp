/*
 * Shows the start-up library questions and the progress of a library move as modal Qt widgets
 * without a parent. Two switches turn the interface's icons and roles into those of QMessageBox.
 * The questions block until answered, while the progress dialog lives in m_progress between
 * openProgress and closeProgress, so the copying code can update it and poll for a cancel.
 */
#include "LibraryLocationDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace {

QMessageBox::Icon boxIcon(LibraryLocationDialogs::Icon icon)
{
    switch (icon) {
    case LibraryLocationDialogs::Icon::Information: return QMessageBox::Information;
    case LibraryLocationDialogs::Icon::Warning: return QMessageBox::Warning;
    case LibraryLocationDialogs::Icon::Critical: return QMessageBox::Critical;
    case LibraryLocationDialogs::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole boxRole(LibraryLocationDialogs::Role role)
{
    switch (role) {
    case LibraryLocationDialogs::Role::Accept: return QMessageBox::AcceptRole;
    case LibraryLocationDialogs::Role::Reject: return QMessageBox::RejectRole;
    case LibraryLocationDialogs::Role::Destructive: return QMessageBox::DestructiveRole;
    case LibraryLocationDialogs::Role::Action: return QMessageBox::ActionRole;
    }
    return QMessageBox::InvalidRole;
}

} // namespace

WidgetLibraryLocationDialogs::WidgetLibraryLocationDialogs() = default;
WidgetLibraryLocationDialogs::~WidgetLibraryLocationDialogs() = default;

int WidgetLibraryLocationDialogs::message(Icon icon, const QString &title, const QString &text,
                                  const QString &informativeText, const QList<Button> &buttons, int defaultButton)
{
    QMessageBox box(boxIcon(icon), title, text);
    box.setInformativeText(informativeText);
    QList<QAbstractButton *> added;
    for (const Button &button : buttons)
        added.append(box.addButton(button.text, boxRole(button.role)));
    // Without buttons of the caller's the box gets a plain OK, which is not in added, so message()
    // then returns -1.
    if (added.isEmpty())
        box.setStandardButtons(QMessageBox::Ok);
    if (defaultButton >= 0 && defaultButton < added.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(added.at(defaultButton)));
    box.exec();
    // The result is the position in buttons: with "Try Again" first and "Quit" fourth, a click on
    // "Quit" gives 3. Callers compare it with fixed numbers, so the order of their buttons
    // matters.
    return int(added.indexOf(box.clickedButton()));
}

bool WidgetLibraryLocationDialogs::askYesNo(const QString &title, const QString &text)
{
    // Escape counts as No here, so closing the question never confirms anything.
    return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

QString WidgetLibraryLocationDialogs::chooseFolder(const QString &title, const QString &startFolder)
{
    // Empty when the user cancels, which pickLibraryFolder takes as no choice.
    return QFileDialog::getExistingDirectory(nullptr, title, startFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void WidgetLibraryLocationDialogs::openProgress(const QString &title, const QString &label, const QString &cancelText)
{
    // The range is in thousandths, as runPendingLibraryMove reports it: 300 of 1200 bytes copied
    // gives 250.
    m_progress = std::make_unique<QProgressDialog>(label, cancelText, 0, 1000);
    m_progress->setWindowTitle(title);
    m_progress->setWindowModality(Qt::ApplicationModal);
    m_progress->setMinimumDuration(0);
    // Reaching 1000 would otherwise reset and hide the dialog while the move may still be working;
    // only closeProgress ends it.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setValue(0);
    m_progress->show();
}

void WidgetLibraryLocationDialogs::setProgress(int value)
{
    if (m_progress)
        m_progress->setValue(value);
}

bool WidgetLibraryLocationDialogs::progressCancelled() const { return m_progress && m_progress->wasCanceled(); }

void WidgetLibraryLocationDialogs::closeProgress()
{
    if (m_progress)
        m_progress->close();
    // From here on progressCancelled() is false and setProgress() does nothing, so a cancel must
    // be read before.
    m_progress.reset();
}
