#include "OnlineServices.h"

#include "AppSettings.h"
#include "Logger.h"
#include "UpdateChecker.h"
#include "Updater.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Every text of the box as plain text with no link that opens. The box's text format reaches
// only the labels that exist when it is set, and Qt creates the label of the informative text
// later, as auto text that opens any link of any scheme: the release notes are the feed's text.
void showPlainTextOnly(QMessageBox &box)
{
    const QList<QLabel *> labels = box.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
}

// The program's own update dialog. Texts from the feed are shown as plain text.
bool showUpdateOffer(const Updater::Offer &offer)
{
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    switch (offer.kind) {
    case Updater::Offer::Kind::UpdateAvailable: {
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QCoreApplication::translate("UpdateDialog", "Update Available"));
        box.setText(QCoreApplication::translate("UpdateDialog", "Morvid %1 is available. You have version %2.")
                        .arg(offer.latestVersion, offer.currentVersion));
        if (!offer.changelog.isEmpty())
            box.setInformativeText(offer.changelog);
        QPushButton *open = nullptr;
        if (!offer.releasePage.isEmpty())
            open = box.addButton(QCoreApplication::translate("UpdateDialog", "Open Release Page"),
                                 QMessageBox::AcceptRole);
        box.addButton(QCoreApplication::translate("UpdateDialog", "Not Now"), QMessageBox::RejectRole);
        showPlainTextOnly(box);
        box.exec();
        return open && box.clickedButton() == open;
    }
    case Updater::Offer::Kind::UpToDate:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QCoreApplication::translate("UpdateDialog", "No Update Available"));
        box.setText(QCoreApplication::translate("UpdateDialog", "Morvid %1 is the latest version.")
                        .arg(offer.currentVersion));
        break;
    case Updater::Offer::Kind::FeedUnreadable:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QCoreApplication::translate("UpdateDialog", "No Update Available"));
        box.setText(QCoreApplication::translate("UpdateDialog", "The update information could not be read."));
        break;
    }
    box.addButton(QMessageBox::Ok);
    showPlainTextOnly(box);
    box.exec();
    return false;
}

} // namespace

void startUpdateChecks(UpdateChecker &checker, AppSettings *settings)
{
    Updater::instance()->setPrompt(showUpdateOffer);
    if (!checker.available())
        return;
    if (settings->offlineMode()) {
        Logger::instance()->log(Logger::Info, u"Offline mode: skipping the startup update check"_s,
                                QStringLiteral(__FILE__));
        return;
    }
    checker.startupCheck();
}
