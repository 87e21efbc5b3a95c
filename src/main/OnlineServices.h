#pragma once

// Start-up wiring of the online services: usage statistics, crash-report upload, the
// notification inbox and update checks. Each function runs once, at its place in main's order;
// every connection ends with its receiving service. Offline mode reaches each service from the
// moment it is switched on: statistics are disabled, a crash upload stops, polling stops and a
// start-up update check still waiting is cancelled.

class AnalyticsManager;
class AppSettings;
class CrashUploader;
class ModelSetupManager;
class NotificationManager;
class QQmlContext;
class QString;
class UpdateChecker;

// The start-up check, unless offline; the program's own update dialog is installed first.
void startUpdateChecks(UpdateChecker &checker, AppSettings *settings);

// applyUsageStatistics now and on every change; the "app_open" event sent at once; a last send
// at quit.
void startUsageStatistics(AnalyticsManager &analytics, AppSettings *settings);

// The identifier and version, the gate and the upload 5000 ms from now (a GPU probe's finish starts
// one too, see ShellUsageEvents).
void startCrashUpload(CrashUploader &uploader, AppSettings *settings, const QString &deviceId,
                      const QString &appVersion);

// The services handed over, then applyNotificationSettings now and on every change.
void startNotifications(NotificationManager &notifications, AppSettings *settings, const QString &deviceId,
                        ModelSetupManager *modelSetup, AnalyticsManager *analytics);

void publishOnlineServices(QQmlContext *context, AnalyticsManager *analytics, NotificationManager *notifications,
                           UpdateChecker *updateChecker);
