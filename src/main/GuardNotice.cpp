/*
 * Describes a start that cannot go on as plain data, then shows it in a message box. Three
 * builders each fill a notice for one kind of failure without opening a window, so their texts can
 * be examined without a screen. The problem text passes through untranslated as the details, and
 * the critical flag alone picks the icon.
 */
#include "GuardNotice.h"

#include <QDir>
#include <QMessageBox>

// Only GuardUnavailable is told apart: any other outcome gets the "already running" text, so a new
// outcome needs a branch of its own.
GuardNotice guardNotice(InstanceGuard::Outcome outcome, const QString &guardFolder, const QString &problem)
{
    GuardNotice notice;
    notice.details = problem;
    if (outcome == InstanceGuard::Outcome::GuardUnavailable) {
        notice.critical = true;
        notice.title = QObject::tr("Morvid Cannot Start");
        // The folder is filled in after translation, so a translated text must keep its %1.
        notice.text = QObject::tr("Morvid cannot use its data folder %1.").arg(QDir::toNativeSeparators(guardFolder));
        notice.informativeText = QObject::tr("Morvid keeps a lock there so that it never runs twice on your library. "
                                             "Make sure the folder exists and that you may write to it, then start "
                                             "Morvid again.");
    } else {
        notice.title = QObject::tr("Morvid Is Already Running");
        notice.text = QObject::tr("Morvid is already running, but it does not respond.");
        notice.informativeText = QObject::tr("Wait a moment and open Morvid again. If it still does not appear, end "
                                             "the other Morvid process and start Morvid again.");
    }
    return notice;
}

// Leaves critical at its default of false, so the box shows a warning: quitting the other program
// is enough to free the library.
GuardNotice libraryInUseNotice(const QString &libraryRoot, const QString &problem)
{
    GuardNotice notice;
    notice.details = problem;
    notice.title = QObject::tr("Library Already Open");
    notice.text =
        QObject::tr("Your library in %1 is already open in another Morvid.").arg(QDir::toNativeSeparators(libraryRoot));
    notice.informativeText = QObject::tr("A library can be open in only one Morvid at a time, so that no change to it "
                                         "is lost. Quit the other Morvid (it may run on another computer that uses "
                                         "this folder, or as another installation of Morvid on this one), then start "
                                         "Morvid again.");
    return notice;
}

GuardNotice libraryUnlockableNotice(const QString &libraryRoot, const QString &problem)
{
    GuardNotice notice;
    notice.details = problem;
    // Unlike a library in use, waiting does not help here; the folder or the share has to change
    // first.
    notice.critical = true;
    notice.title = QObject::tr("Library Cannot Be Locked");
    notice.text = QObject::tr("Morvid cannot lock your library in %1.").arg(QDir::toNativeSeparators(libraryRoot));
    notice.informativeText = QObject::tr("Morvid locks its library so that no other Morvid can open it at the same "
                                         "time and no change to it is lost. The drive or network share of this "
                                         "folder may not support locks, or a folder or link named \".morvid.lock\" "
                                         "may be in the way. Remove it, or have locks enabled on the share, then "
                                         "start Morvid again.");
    return notice;
}

// Needs a QApplication, since the box is a widget.
void showGuardNotice(const GuardNotice &notice)
{
    QMessageBox box(notice.critical ? QMessageBox::Critical : QMessageBox::Warning, notice.title, notice.text,
                    QMessageBox::Ok);
    box.setInformativeText(notice.informativeText);
    // Without a problem text the box gets no button for details.
    if (!notice.details.isEmpty())
        box.setDetailedText(notice.details);
    // Runs its own event loop and returns only once the user has closed the box.
    box.exec();
}
