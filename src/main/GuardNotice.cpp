#include "GuardNotice.h"

#include <QDir>
#include <QMessageBox>

GuardNotice guardNotice(InstanceGuard::Outcome outcome, const QString &guardFolder, const QString &problem)
{
    GuardNotice notice;
    notice.details = problem;
    if (outcome == InstanceGuard::Outcome::GuardUnavailable) {
        notice.title = QObject::tr("Morvid Cannot Start");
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

void showGuardNotice(const GuardNotice &notice, InstanceGuard::Outcome outcome)
{
    QMessageBox box(outcome == InstanceGuard::Outcome::GuardUnavailable ? QMessageBox::Critical : QMessageBox::Warning,
                    notice.title, notice.text, QMessageBox::Ok);
    box.setInformativeText(notice.informativeText);
    if (!notice.details.isEmpty())
        box.setDetailedText(notice.details);
    box.exec();
}
