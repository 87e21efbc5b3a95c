#include "OnlineServices.h"

#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "CrashUploader.h"
#include "InstallIdentity.h"
#include "Logger.h"
#include "ModelSetupManager.h"
#include "NotificationManager.h"
#include "UpdateChecker.h"
#include "Updater.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QQmlContext>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCrashUploadDelayMs = 5000;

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
    box.exec();
    return false;
}

bool crashUploadAllowed(const AppSettings *settings)
{
    return settings->sendCrashReports() && !settings->offlineMode();
}

QString notificationLanguage(const AppSettings *settings)
{
    const QString language = settings->appLanguage();
    if (language != u"system")
        return language;
    return QLocale::system().name(); // language and country, joined by "_"
}

} // namespace

void startUpdateChecks(UpdateChecker &checker, AppSettings *settings)
{
    Updater::instance()->setPrompt(showUpdateOffer);
    QObject::connect(settings, &AppSettings::offlineModeChanged, &checker, [&checker, settings] {
        if (settings->offlineMode())
            checker.cancelStartupCheck();
    });
    if (!checker.available())
        return;
    if (settings->offlineMode()) {
        Logger::instance()->log(Logger::Info, u"Offline mode: skipping the startup update check"_s,
                                QStringLiteral(__FILE__));
        return;
    }
    checker.startupCheck();
}

void startUsageStatistics(AnalyticsManager &analytics, AppSettings *settings)
{
    const auto applyUsageStatistics = [&analytics, settings] {
        analytics.setEnabled(settings->sendUsageStatistics() && !settings->offlineMode());
    };
    applyUsageStatistics();
    QObject::connect(settings, &AppSettings::sendUsageStatisticsChanged, &analytics, applyUsageStatistics);
    QObject::connect(settings, &AppSettings::offlineModeChanged, &analytics, applyUsageStatistics);
    analytics.track(u"app_open"_s, {{u"install_day"_s, InstallIdentity::installDay()},
                                    {u"day_index"_s, InstallIdentity::dayIndex()},
                                    {u"launch_number"_s, InstallIdentity::launchNumber()},
                                    {u"install_estimated"_s, InstallIdentity::installEstimated()}});
    analytics.flush();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &analytics, &AnalyticsManager::flush);
}

void startCrashUpload(CrashUploader &uploader, AppSettings *settings, const QString &deviceId,
                      const QString &appVersion)
{
    uploader.setDeviceId(deviceId);
    uploader.setAppVersion(appVersion);
    const auto applyGate = [&uploader, settings] { uploader.setAllowed(crashUploadAllowed(settings)); };
    applyGate();
    QObject::connect(settings, &AppSettings::sendCrashReportsChanged, &uploader, applyGate);
    QObject::connect(settings, &AppSettings::offlineModeChanged, &uploader, applyGate);
    QTimer::singleShot(kCrashUploadDelayMs, &uploader, [&uploader, settings] {
        if (crashUploadAllowed(settings))
            uploader.start();
    });
}

void startNotifications(NotificationManager &notifications, AppSettings *settings, const QString &deviceId,
                        ModelSetupManager *modelSetup, AnalyticsManager *analytics)
{
    notifications.setDeviceId(deviceId);
    notifications.setModelSetupManager(modelSetup);
    notifications.setAnalyticsManager(analytics);
    const auto applyNotificationSettings = [&notifications, settings] {
        notifications.setLanguage(notificationLanguage(settings));
        notifications.setCategories(settings->notifyTransactional(), settings->notifyMarketing());
        notifications.setNotifyProcessing(settings->notifyProcessing());
        notifications.setPolling(!settings->offlineMode()
                                 && (settings->notifyTransactional() || settings->notifyMarketing()));
    };
    applyNotificationSettings();
    for (auto signal : {&AppSettings::notifyTransactionalChanged, &AppSettings::notifyMarketingChanged,
                        &AppSettings::notifyProcessingChanged, &AppSettings::offlineModeChanged,
                        &AppSettings::appLanguageChanged})
        QObject::connect(settings, signal, &notifications, applyNotificationSettings);
}

void publishOnlineServices(QQmlContext *context, AnalyticsManager *analytics, NotificationManager *notifications,
                           UpdateChecker *updateChecker)
{
    context->setContextProperty(u"crashUploadAvailable"_s, true);
    context->setContextProperty(u"analyticsManager"_s, analytics);
    context->setContextProperty(u"notificationManager"_s, notifications);
    context->setContextProperty(u"updateChecker"_s, updateChecker);
}
