#pragma once

#include "TaskbarGeometry.h"

#include <QByteArray>
#include <QObject>
#include <QReadWriteLock>
#include <QSettings>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class LaunchAtLoginStore;

// Every user preference and a few values of the program's own state, each a property with a getter,
// a setter and a change signal. Nothing is cached: getters read their store afresh and setters write
// only on a change, then emit after releasing the store's lock (so a slot may read again at once).
//
// Stores, each behind its own reader-writer lock:
//  - the INI store of user preferences (organisation "Lortex", application "Morvid");
//  - the platform's default store of the application (names set by main), of which this object uses
//    "username", "accountname" and "db/encryption_consent";
//  - the launch-at-login list of the operating system (a LaunchAtLoginStore);
//  - the password lives in the system credential store (service "Morvid"), never in a settings file.
//
// Thread-safety: getters may be called from any thread; setters from the main thread only.
class AppSettings : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString accountName READ accountName WRITE setAccountName NOTIFY accountNameChanged)
    Q_PROPERTY(bool isLaunchOnStartSystem READ isLaunchOnStartSystem WRITE setIsLaunchOnStartSystem NOTIFY
                   isLaunchOnStartSystemChanged)
    Q_PROPERTY(bool isAutoLogin READ isAutoLogin WRITE setIsAutoLogin NOTIFY isAutoLoginChanged)
    Q_PROPERTY(QByteArray audioInDeviceId READ audioInDeviceId WRITE setAudioInDeviceId NOTIFY audioInDeviceIdChanged)
    Q_PROPERTY(
        QByteArray audioOutDeviceId READ audioOutDeviceId WRITE setAudioOutDeviceId NOTIFY audioOutDeviceIdChanged)
    Q_PROPERTY(int colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged)
    Q_PROPERTY(QString appLanguage READ appLanguage WRITE setAppLanguage NOTIFY appLanguageChanged)
    Q_PROPERTY(
        QString emailForSummaries READ emailForSummaries WRITE setEmailForSummaries NOTIFY emailForSummariesChanged)
    Q_PROPERTY(QString storageDirectory READ storageDirectory WRITE setStorageDirectory NOTIFY storageDirectoryChanged)
    Q_PROPERTY(QString pendingStorageDirectory READ pendingStorageDirectory NOTIFY pendingStorageDirectoryChanged)
    Q_PROPERTY(int captureMode READ captureMode WRITE setCaptureMode NOTIFY captureModeChanged)
    Q_PROPERTY(double micGain READ micGain WRITE setMicGain NOTIFY micGainChanged)
    Q_PROPERTY(double systemAudioGain READ systemAudioGain WRITE setSystemAudioGain NOTIFY systemAudioGainChanged)
    Q_PROPERTY(QString macMicPermissionStatus READ macMicPermissionStatus WRITE setMacMicPermissionStatus NOTIFY
                   macMicPermissionStatusChanged)
    Q_PROPERTY(
        bool dbEncryptionEnabled READ dbEncryptionEnabled WRITE setDbEncryptionEnabled NOTIFY dbEncryptionEnabledChanged)
    Q_PROPERTY(
        bool onboardingCompleted READ onboardingCompleted WRITE setOnboardingCompleted NOTIFY onboardingCompletedChanged)
    Q_PROPERTY(bool autoDiarize READ autoDiarize WRITE setAutoDiarize NOTIFY autoDiarizeChanged)
    Q_PROPERTY(bool autoTranscribe READ autoTranscribe WRITE setAutoTranscribe NOTIFY autoTranscribeChanged)
    Q_PROPERTY(bool autoSummarize READ autoSummarize WRITE setAutoSummarize NOTIFY autoSummarizeChanged)
    Q_PROPERTY(
        bool autoSummarizeAsked READ autoSummarizeAsked WRITE setAutoSummarizeAsked NOTIFY autoSummarizeAskedChanged)
    Q_PROPERTY(QString computeDevice READ computeDevice WRITE setComputeDevice NOTIFY computeDeviceChanged)
    Q_PROPERTY(bool sendCrashReports READ sendCrashReports WRITE setSendCrashReports NOTIFY sendCrashReportsChanged)
    Q_PROPERTY(bool sendUsageStatistics READ sendUsageStatistics WRITE setSendUsageStatistics NOTIFY
                   sendUsageStatisticsChanged)
    Q_PROPERTY(bool offlineMode READ offlineMode WRITE setOfflineMode NOTIFY offlineModeChanged)
    Q_PROPERTY(
        bool notifyTransactional READ notifyTransactional WRITE setNotifyTransactional NOTIFY notifyTransactionalChanged)
    Q_PROPERTY(bool notifyMarketing READ notifyMarketing WRITE setNotifyMarketing NOTIFY notifyMarketingChanged)
    Q_PROPERTY(bool notifyProcessing READ notifyProcessing WRITE setNotifyProcessing NOTIFY notifyProcessingChanged)
    Q_PROPERTY(bool notificationsConsentAsked READ notificationsConsentAsked WRITE setNotificationsConsentAsked NOTIFY
                   notificationsConsentAskedChanged)
    Q_PROPERTY(QString summaryPreset READ summaryPreset WRITE setSummaryPreset NOTIFY summaryPresetChanged)
    Q_PROPERTY(QString customSummaryPrompt READ customSummaryPrompt WRITE setCustomSummaryPrompt NOTIFY
                   customSummaryPromptChanged)
    Q_PROPERTY(bool autoTitles READ autoTitles WRITE setAutoTitles NOTIFY autoTitlesChanged)
    Q_PROPERTY(QString transcriptionVocabulary READ transcriptionVocabulary WRITE setTranscriptionVocabulary NOTIFY
                   transcriptionVocabularyChanged)
    Q_PROPERTY(QString transcriptionLanguage READ transcriptionLanguage WRITE setTranscriptionLanguage NOTIFY
                   transcriptionLanguageChanged)
    // Where the desktop's panel lies on the primary screen; asked afresh on every read.
    Q_PROPERTY(TrayLayoutVertical trayLayoutVertical READ trayLayoutVertical CONSTANT)
    Q_PROPERTY(TrayLayoutHorizontal trayLayoutHorizontal READ trayLayoutHorizontal CONSTANT)
    Q_PROPERTY(int taskBarThickness READ taskBarThickness CONSTANT)

public:
    enum ColorScheme { SYSTEM = 0, LIGHT = 1, DARK = 2 };
    Q_ENUM(ColorScheme)
    enum TrayLayoutVertical { BOTTOM = 1, TOP = 2 };
    Q_ENUM(TrayLayoutVertical)
    enum TrayLayoutHorizontal { LEFT = 1, RIGHT = 2 };
    Q_ENUM(TrayLayoutHorizontal)
    enum CaptureMode { MicOnly = 0, ScreenCaptureOnly = 3, ScreenCaptureAndMic = 4 };
    Q_ENUM(CaptureMode)

    // Registered for QML so that screens can name the enumerations; the program uses instance().
    explicit AppSettings(QObject *parent = nullptr);
    ~AppSettings() override;

    // The one shared object, created on first call with this platform's launch-at-login store, and
    // never destroyed.
    static AppSettings *instance();

    // Trimmed; empty or "system" (any case) gives "system"; otherwise "-" becomes "_", lower case.
    static QString normalizeLanguage(const QString &code);

    Q_INVOKABLE QString localPath(const QUrl &url) const;

    // The INI store, for reading its file name (the diagnostics export copies the file).
    const QSettings &iniStore() const { return m_ini; }

    // Writes pending changes of the member stores to disk. Called at shutdown: the shared object is
    // never destroyed, so its stores would otherwise not write back what the last event loop pass
    // left pending.
    void sync();

    // Takes ownership. Without a store, launch at login reads false and cannot be switched on.
    void setLaunchAtLoginStore(std::unique_ptr<LaunchAtLoginStore> store);

    QString userName() const;
    void setUserName(const QString &value);
    // Kept in the system credential store; empty when none is stored or the store is unreachable.
    QString password() const;
    void setPassword(const QString &value);
    QString accountName() const;
    void setAccountName(const QString &value);
    bool isLaunchOnStartSystem() const;
    void setIsLaunchOnStartSystem(bool value);
    bool isAutoLogin() const;
    void setIsAutoLogin(bool value);
    QByteArray audioInDeviceId() const;
    void setAudioInDeviceId(const QByteArray &value);
    QByteArray audioOutDeviceId() const;
    void setAudioOutDeviceId(const QByteArray &value);
    int colorScheme() const;
    void setColorScheme(int value);
    QString appLanguage() const;
    void setAppLanguage(const QString &value);
    QString emailForSummaries() const;
    void setEmailForSummaries(const QString &value);
    // The application-data folder when none is stored.
    QString storageDirectory() const;
    void setStorageDirectory(const QString &value);
    QString pendingStorageDirectory() const;

    // ---- Changing the library folder (carried out by the library location step at the next start)
    // The library moves to newDirectory at the next start; empty text, or the current folder
    // (compared exactly after cleaning both), drops any pending request instead. Flushed at once.
    Q_INVOKABLE void requestStorageMove(const QString &newDirectory);
    // Drops a pending request; emits only when there was one.
    Q_INVOKABLE void cancelStorageMove();
    // After a move: newDirectory becomes current, the request is dropped and cleanupDirectory (the
    // old library root, or empty) is kept until clearMoveCleanupDirectory. Flushed at once; emits
    // storageDirectoryChanged and pendingStorageDirectoryChanged on every call.
    void commitStorageMove(const QString &newDirectory, const QString &cleanupDirectory);
    // An old library root still to be deleted after a move; "" when none.
    QString moveCleanupDirectory() const;
    // Forgets the clean-up folder. Emits nothing.
    void clearMoveCleanupDirectory();
    // Whether a storage folder is stored that is not the application data folder (exact
    // comparison after cleaning both).
    bool hasCustomStorageDirectory() const;

    // Starts a new instance with "--relaunch" and, when it started, asks this one to quit. True
    // when the new instance was started; on false nothing else happens.
    Q_INVOKABLE bool restartApp();
    // The program restartApp starts: the program's own file while empty.
    void setRestartProgram(const QString &program) { m_restartProgram = program; }

    // ---- Panel (taskbar) geometry
    TrayLayoutVertical trayLayoutVertical() const;
    TrayLayoutHorizontal trayLayoutHorizontal() const;
    int taskBarThickness() const;
    // The values for a panel rectangle (none: the panel could not be found) on a primary screen
    // of the given size.
    static TrayLayoutVertical trayLayoutVerticalFor(const std::optional<TaskbarRect> &panel, const QSize &screen);
    static TrayLayoutHorizontal trayLayoutHorizontalFor(const std::optional<TaskbarRect> &panel,
                                                        const QSize &screen);
    static int taskBarThicknessFor(const std::optional<TaskbarRect> &panel);

    int captureMode() const;
    void setCaptureMode(int value);
    // Gains: the setter clamps to 0.0..2.0; the getter returns what is stored, unclamped.
    double micGain() const;
    void setMicGain(double value);
    double systemAudioGain() const;
    void setSystemAudioGain(double value);
    QString macMicPermissionStatus() const;
    void setMacMicPermissionStatus(const QString &value);
    // Flushed to the store before the change signal.
    bool dbEncryptionEnabled() const;
    void setDbEncryptionEnabled(bool value);
    bool onboardingCompleted() const;
    void setOnboardingCompleted(bool value);
    bool autoDiarize() const;
    void setAutoDiarize(bool value);
    bool autoTranscribe() const;
    void setAutoTranscribe(bool value);
    bool autoSummarize() const;
    void setAutoSummarize(bool value);
    bool autoSummarizeAsked() const;
    void setAutoSummarizeAsked(bool value);
    QString computeDevice() const;
    void setComputeDevice(const QString &value);
    bool sendCrashReports() const;
    void setSendCrashReports(bool value);
    bool sendUsageStatistics() const;
    void setSendUsageStatistics(bool value);
    bool offlineMode() const;
    void setOfflineMode(bool value);
    bool notifyTransactional() const;
    void setNotifyTransactional(bool value);
    bool notifyMarketing() const;
    void setNotifyMarketing(bool value);
    bool notifyProcessing() const;
    void setNotifyProcessing(bool value);
    bool notificationsConsentAsked() const;
    void setNotificationsConsentAsked(bool value);
    QString summaryPreset() const;
    void setSummaryPreset(const QString &value);
    QString customSummaryPrompt() const;
    void setCustomSummaryPrompt(const QString &value);
    bool autoTitles() const;
    void setAutoTitles(bool value);
    QString transcriptionVocabulary() const;
    void setTranscriptionVocabulary(const QString &value);
    QString transcriptionLanguage() const;
    void setTranscriptionLanguage(const QString &value);

    // Credential-store coordinates of the password.
    static constexpr const char *kCredentialService = "Morvid";
    static constexpr const char *kPasswordCredentialKey = "account_password";

signals:
    void userNameChanged();
    void passwordChanged();
    void accountNameChanged();
    void isLaunchOnStartSystemChanged();
    void isAutoLoginChanged();
    void audioInDeviceIdChanged();
    void audioOutDeviceIdChanged();
    void colorSchemeChanged();
    void appLanguageChanged();
    void emailForSummariesChanged();
    void storageDirectoryChanged();
    void pendingStorageDirectoryChanged();
    void captureModeChanged();
    void micGainChanged();
    void systemAudioGainChanged();
    void macMicPermissionStatusChanged();
    void dbEncryptionEnabledChanged();
    void onboardingCompletedChanged();
    void autoDiarizeChanged();
    void autoTranscribeChanged();
    void autoSummarizeChanged();
    void autoSummarizeAskedChanged();
    void computeDeviceChanged();
    void sendCrashReportsChanged();
    void sendUsageStatisticsChanged();
    void offlineModeChanged();
    void notifyTransactionalChanged();
    void notifyMarketingChanged();
    void notifyProcessingChanged();
    void notificationsConsentAskedChanged();
    void summaryPresetChanged();
    void customSummaryPromptChanged();
    void autoTitlesChanged();
    void transcriptionVocabularyChanged();
    void transcriptionLanguageChanged();

private:
    QVariant iniValue(const QString &key, const QVariant &fallback) const;
    void storeIni(const QString &key, const QVariant &value);
    QVariant defaultStoreValue(const QString &key, const QVariant &fallback) const;
    void storeDefault(const QString &key, const QVariant &value);
    void setIniBool(const QString &key, bool value, bool (AppSettings::*getter)() const,
                    void (AppSettings::*changed)());
    void setIniString(const QString &key, const QString &value, QString (AppSettings::*getter)() const,
                      void (AppSettings::*changed)());
    void setGain(const QString &key, double value, double (AppSettings::*getter)() const,
                 void (AppSettings::*changed)());
    void moveClearTextPassword() const;

    mutable QReadWriteLock m_defaultLock;
    QSettings m_default;
    mutable QReadWriteLock m_iniLock;
    QSettings m_ini;
    mutable QReadWriteLock m_launchLock;
    std::unique_ptr<LaunchAtLoginStore> m_launchStore;
    QString m_restartProgram;
};
