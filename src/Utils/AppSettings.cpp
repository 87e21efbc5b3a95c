/*
 * Keeps preferences and internal state in two QSettings files, the password in the system's
 * credential store, and the launch-at-login entry in a platform store. Both files pass through
 * keptPrivate before QSettings opens them, and one that fails its check is replaced by a store for
 * this run. A typical setter compares with its getter, writes under the store's write lock and
 * emits the changed signal once the lock is free, so a slot can read settings straight away. The
 * organisation and application names must be set before the first call of instance(), because they
 * form the path of the default store. The keys that carry a library move are synced at once, while
 * most others are written when QSettings next syncs.
 */
#include "AppSettings.h"

#include "ChildProcesses.h"
#include "LaunchAtLoginStore.h"
#include "Logger.h"
#include "OwnFolders.h"
#include "XdgAutostartStore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Default store (internal state).
const QString kUserName = u"username"_s;
const QString kPassword = u"password"_s; // only read to move an old clear-text value away
const QString kAccountName = u"accountname"_s;
const QString kEncryptionConsent = u"db/encryption_consent"_s;

// INI store (user preferences).
const QString kAutoLogin = u"General/AutoLogin"_s;
const QString kAudioInDeviceId = u"AudioDevices/AudioInDeviceId"_s;
const QString kAudioOutDeviceId = u"AudioDevices/AudioOutDeviceId"_s;
const QString kColorScheme = u"General/ColorScheme"_s;
const QString kAppLanguage = u"General/AppLanguage"_s;
const QString kEmailForSummaries = u"General/EmailForSummaries"_s;
const QString kStorageDirectory = u"General/StorageDirectory"_s;
// These two keys hold the stages of a move: the first names the folder asked for, the second is
// set by commitStorageMove and stays until clearMoveCleanupDirectory removes it.
const QString kPendingStorageDirectory = u"General/PendingStorageDirectory"_s;
const QString kMoveCleanupDirectory = u"General/MoveCleanupDirectory"_s;
const QString kCaptureMode = u"AudioDevices/CaptureMode"_s;
const QString kMicGain = u"AudioDevices/MicGain"_s;
const QString kSystemAudioGain = u"AudioDevices/SystemAudioGain"_s;
const QString kMacMicPermissionStatus = u"AudioDevices/MacMicPermissionStatus"_s;
const QString kOnboardingCompleted = u"General/OnboardingCompleted"_s;
const QString kAutoDiarize = u"General/AutoDiarize"_s;
const QString kAutoTranscribe = u"General/AutoTranscribe"_s;
const QString kAutoSummarize = u"General/AutoSummarize"_s;
const QString kAutoSummarizeAsked = u"General/AutoSummarizeAsked"_s;
const QString kComputeDevice = u"General/ComputeDevice"_s;
const QString kSendCrashReports = u"General/SendCrashReports"_s;
const QString kSendUsageStatistics = u"General/SendUsageStatistics"_s;
const QString kOfflineMode = u"General/OfflineMode"_s;
const QString kNotifyTransactional = u"General/NotifyTransactional"_s;
const QString kNotifyMarketing = u"General/NotifyMarketing"_s;
const QString kNotifyProcessing = u"General/NotifyProcessing"_s;
const QString kNotificationsConsentAsked = u"General/NotificationsConsentAsked"_s;
const QString kSummaryPreset = u"General/SummaryPreset"_s;
const QString kCustomSummaryPrompt = u"General/CustomSummaryPrompt"_s;
const QString kAutoTitles = u"General/AutoTitles"_s;
const QString kTranscriptionVocabulary = u"General/TranscriptionVocabulary"_s;
const QString kTranscriptionLanguage = u"General/TranscriptionLanguage"_s;

// A credential-store call that answers in the calling thread's event loop; a store that does not
// answer within this time counts as unreachable.
constexpr int kCredentialTimeoutMs = 10000;

void log(int level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// Turns an asynchronous keychain job into a blocking call by running a local event loop until the
// job reports or the timeout passes. False means that no answer came in time; whether an answer
// was a success is for the caller to read from job.error().
bool runCredentialJob(QKeychain::Job &job)
{
    // The callers make the job on their stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    // Without a usable credential store the job fails instead of falling back to storing the
    // secret in plain text.
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    // The loop is the context object of this connection, so the lambda, which refers to local
    // variables, cannot run after the function has returned.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // The timer is tied to the loop as well: when the job answers early and the loop is destroyed,
    // the pending timeout has nothing left to call.
    QTimer::singleShot(kCredentialTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // A job may finish inside start(). The quit() has then come before exec() and would be lost,
    // and the loop would sit out the full 10 seconds, hence the test. User input is held back
    // while waiting, but timers, sockets and queued slots still run, so other code can be entered
    // during a credential call.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

// ok is false when the store could not be asked; a missing entry is an empty text with ok true.
QString readCredential(const QString &key, bool *ok)
{
    // The service name and the key together identify the entry, so reading, writing and deleting
    // must use the same pair.
    QKeychain::ReadPasswordJob job(QLatin1String(AppSettings::kCredentialService));
    job.setKey(key);
    const bool finished = runCredentialJob(job);
    *ok = finished && (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound);
    if (!*ok)
        log(Logger::Warning, u"[AppSettings] credential store unreadable: %1"_s.arg(
                                 finished ? job.errorString() : u"no answer"_s));
    // A missing entry and a failed read both give an empty text; the difference lies in ok alone.
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

// An empty value removes the entry instead of storing an empty secret. Returns true when the store
// ends up in the wanted state, and logs the reason otherwise.
bool writeCredential(const QString &key, const QString &value)
{
    if (value.isEmpty()) {
        QKeychain::DeletePasswordJob job(QLatin1String(AppSettings::kCredentialService));
        job.setKey(key);
        const bool finished = runCredentialJob(job);
        // Deleting an entry that does not exist counts as success, so clearing the password twice
        // gives the same result.
        const bool ok = finished && (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound);
        if (!ok)
            log(Logger::Warning, u"[AppSettings] credential not removed: %1"_s.arg(
                                     finished ? job.errorString() : u"no answer"_s));
        return ok;
    }
    QKeychain::WritePasswordJob job(QLatin1String(AppSettings::kCredentialService));
    job.setKey(key);
    job.setTextData(value);
    const bool finished = runCredentialJob(job);
    const bool ok = finished && job.error() == QKeychain::NoError;
    if (!ok)
        log(Logger::Warning,
            u"[AppSettings] credential not stored: %1"_s.arg(finished ? job.errorString() : u"no answer"_s));
    return ok;
}

// Where QSettings keeps a store of the user's on this platform (it reads the file as it is made,
// so the file is looked at before that, by the same path).
QString storeFilePath(QSettings::Format format, const QString &organisation, const QString &application)
{
    // For IniFormat with Lortex and Morvid this gives Lortex/Morvid.ini under the user's
    // configuration folder; the native store has the same shape with .conf. It has to match the
    // path that QSettings would choose, or existing settings would not be found.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + organisation + u'/'
           + application + (format == QSettings::IniFormat ? u".ini"_s : u".conf"_s);
}

// A store for this run alone, for settings that are not the user's own: a file in a folder that
// is the user's alone (made 0700 under the temporary folder), removed when the program ends. It
// starts empty, so the defaults are used, and what is set during the run is written there, never
// into the folder or file of another user.
QString storeForThisRun(const QString &fileName)
{
    // Static, so that both stores share one folder and it is removed when static objects are
    // destroyed at exit, not when this function returns.
    static QTemporaryDir folder(QDir::tempPath() + u"/morvid-settings-XXXXXX"_s);
    static int made = 0;
    if (!folder.isValid())
        return QString(); // QSettings keeps such a store in memory and writes nothing
    // The counter keeps the stores apart even if their file names are equal: the first call for
    // Morvid.ini gives 1-Morvid.ini, the next call gives a name starting with 2-.
    const QString path = folder.filePath(u"%1-%2"_s.arg(++made).arg(fileName));
    // Made 0600 first: QSettings writes through a new file that takes this one's mode.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    return path;
}

// A settings file of the program's: the user's alone, 0600 in a 0700 folder whatever the umask, made
// so before anything reads or writes it. It names the library's folder and a pending move, so a
// file that another user could write, or wrote, would send the library elsewhere at the next start:
// the folder and the file are opened without following links and must be the user's; a link or
// another user's folder or file at their names is set aside, and the defaults are used. Where it
// cannot be set aside (the folder it lies in is not the user's), it is not read at all: the store
// is one for this run alone. QSettings writes through a new file that takes the mode of the one it
// replaces, so a missing file is made 0600 here first. Only this file is read: QSettings would also
// read the organisation's file beside the folder and the system's, which nobody checked.
QString keptPrivate(QSettings::Format format, const QString &organisation, const QString &application)
{
    // The steps below depend on their order: open the folder, check the file through that open
    // folder, make it if it is missing, and only then give the path to QSettings.
    const QString path = storeFilePath(format, organisation, application);
    const platform::OwnFolder folder = platform::openOwnFolderPath(QFileInfo(path).absolutePath(), 1, true);
    QString found = folder.found;
    // From here on own says whether the path may be used, and found collects what was noticed on
    // the way. The two are independent: something can be found and set aside while the path
    // remains usable.
    bool own = folder.fd >= 0;
    if (own) {
        const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
        QString fileFound;
        bool missing = false;
        // The file is looked up relative to the open folder, not by its full path, so renaming the
        // folder in between cannot turn the check towards another file.
        own = platform::keepOwnFileAt(folder.fd, name, &fileFound, &missing);
        if (own && missing) {
            // O_EXCL makes the call fail if a file has appeared under this name since the check,
            // instead of opening it. A failure here is not reported, and the path is still
            // returned.
            const int made = ::openat(folder.fd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (made >= 0) {
                ::fchmod(made, 0600); // the umask may have left the owner less
                ::close(made);
            }
        }
        // Remarks about the folder and the file are joined with a semicolon into one text for the
        // log; either may be empty.
        if (!fileFound.isEmpty())
            found += (found.isEmpty() ? QString() : u"; "_s) + fileFound;
        ::close(folder.fd);
    }
    // This path covers a folder that could not be opened as the user's own as well as a file that
    // was refused.
    if (!own) {
        const QString thisRun = storeForThisRun(QFileInfo(path).fileName());
        log(Logger::Critical, u"[AppSettings] the settings %1 are not the user's own: %2; they are not read, the "
                              "defaults are used, and what is set now is kept for this run alone (%3)"_s.arg(
                                  path, found, thisRun.isEmpty() ? u"in memory"_s : thisRun));
        // May be empty when no temporary folder could be made; the log line then says that the
        // settings are in memory.
        return thisRun;
    }
    // The path is usable, but something was set aside, so the user's earlier choices may be gone
    // from this start on. That is worth a warning, not a critical entry.
    if (!found.isEmpty())
        log(Logger::Warning, u"[AppSettings] settings not read from %1: %2; the defaults are used"_s.arg(path, found));
    return path;
}

// Opens a second QSettings on the file that kept already uses. Going by file name instead of by
// organisation and application keeps the fallback files out, and also follows a store that was
// moved to the temporary folder. QSettings objects on one file within a process share their data,
// so a change made through one is seen through the other.
QSettings defaultStoreOfApplication(const QSettings &kept)
{
    return QSettings(kept.fileName(), QSettings::NativeFormat);
}

} // namespace

// keptPrivate runs inside the initialisers because QSettings reads its file as it is constructed;
// a check in the constructor's body would come too late. The default store takes its names from
// QCoreApplication, while the INI store has fixed names and does not depend on them.
AppSettings::AppSettings(QObject *parent)
    : QObject(parent)
    , m_default(keptPrivate(QSettings::NativeFormat, QCoreApplication::organizationName(),
                            QCoreApplication::applicationName()),
                QSettings::NativeFormat)
    , m_ini(keptPrivate(QSettings::IniFormat, u"Lortex"_s, u"Morvid"_s), QSettings::IniFormat)
{
}

AppSettings::~AppSettings() = default;

// Makes the one shared object on first use. The mutex is held until the launch store is in place,
// so another thread cannot receive a half-prepared object. The object is not deleted here, which
// means its destructor does not write the last changes at exit; sync() does that on request.
AppSettings *AppSettings::instance()
{
    static QBasicMutex mutex;
    static AppSettings *shared = nullptr;
    QMutexLocker lock(&mutex);
    if (!shared) {
        shared = new AppSettings;
        shared->setLaunchAtLoginStore(createPlatformLaunchAtLoginStore());
    }
    return shared;
}

// Brings language codes to one spelling so that they can be compared as text: " pt-BR " becomes
// "pt_br", while an empty text, blanks or "System" become "system".
QString AppSettings::normalizeLanguage(const QString &code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(u"system"_s, Qt::CaseInsensitive) == 0)
        return u"system"_s;
    QString normal = trimmed;
    normal.replace(u'-', u'_');
    return normal.toLower();
}

QString AppSettings::localPath(const QUrl &url) const
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

void AppSettings::sync()
{
    {
        // The inner block frees the first lock before the second is taken. The two store locks are
        // not held together, so no order between them has to be observed.
        QWriteLocker lock(&m_defaultLock);
        m_default.sync();
    }
    QWriteLocker lock(&m_iniLock);
    m_ini.sync();
}

void AppSettings::setLaunchAtLoginStore(std::unique_ptr<LaunchAtLoginStore> store)
{
    // The store that was set before is destroyed while the lock is held, so no reader can still be
    // using it. A null store is allowed and means that launch at login is unavailable.
    QWriteLocker lock(&m_launchLock);
    m_launchStore = std::move(store);
}

// ---- store access ----

QVariant AppSettings::iniValue(const QString &key, const QVariant &fallback) const
{
    // Several readers may hold this lock together; storeIni takes it for writing. The lock is not
    // recursive, so neither may be called by code that already holds it for writing.
    QReadLocker lock(&m_iniLock);
    return m_ini.value(key, fallback);
}

void AppSettings::storeIni(const QString &key, const QVariant &value)
{
    QWriteLocker lock(&m_iniLock);
    m_ini.setValue(key, value);
}

QVariant AppSettings::defaultStoreValue(const QString &key, const QVariant &fallback) const
{
    QReadLocker lock(&m_defaultLock);
    return m_default.value(key, fallback);
}

void AppSettings::storeDefault(const QString &key, const QVariant &value)
{
    QWriteLocker lock(&m_defaultLock);
    m_default.setValue(key, value);
}

// Shared body of the boolean setters. The comparison goes through the getter and therefore
// includes its default: setting autoDiarize to true with no entry in the file finds true already,
// so nothing is written and no signal goes out. The signal is emitted after storeIni has released
// the lock, because a slot that reads a setting would otherwise block on it.
void AppSettings::setIniBool(const QString &key, bool value, bool (AppSettings::*getter)() const,
                             void (AppSettings::*changed)())
{
    if ((this->*getter)() == value)
        return;
    storeIni(key, value);
    emit(this->*changed)();
}

// Same course as setIniBool, for texts. Callers that need a normal form must apply it to the value
// first, as the comparison is exact.
void AppSettings::setIniString(const QString &key, const QString &value, QString (AppSettings::*getter)() const,
                               void (AppSettings::*changed)())
{
    if ((this->*getter)() == value)
        return;
    storeIni(key, value);
    emit(this->*changed)();
}

// Stores a gain limited to the range 0.0 to 2.0, so a request for 3.5 is kept as 2.0, and
// repeating it changes nothing because the limited value is the one compared.
void AppSettings::setGain(const QString &key, double value, double (AppSettings::*getter)() const,
                          void (AppSettings::*changed)())
{
    const double formed = std::clamp(value, 0.0, 2.0);
    // Rounding differences do not count as a change: 1.0 and 1.0 plus 1e-13 are equal here, so a
    // slider that reports the same position again causes no write.
    if (qFuzzyCompare(formed, (this->*getter)()))
        return;
    storeIni(key, formed);
    emit(this->*changed)();
}

// ---- default store ----

QString AppSettings::userName() const { return defaultStoreValue(kUserName, QString()).toString(); }

void AppSettings::setUserName(const QString &value)
{
    if (userName() == value)
        return;
    storeDefault(kUserName, value);
    emit userNameChanged();
}

QString AppSettings::accountName() const { return defaultStoreValue(kAccountName, QString()).toString(); }

void AppSettings::setAccountName(const QString &value)
{
    if (accountName() == value)
        return;
    storeDefault(kAccountName, value);
    emit accountNameChanged();
}

// Earlier versions kept the password in the default store in clear text: move it to the credential
// store, and drop it from the settings file only once the credential store holds it.
void AppSettings::moveClearTextPassword() const
{
    // password() is a const getter and calls this, yet the move has to change the store, hence the
    // cast.
    auto *self = const_cast<AppSettings *>(this);
    const QVariant stored = defaultStoreValue(kPassword, QVariant());
    // No entry is the usual case and costs one lookup, with no call to the credential store.
    if (!stored.isValid())
        return;
    const QString clearText = stored.toString();
    // An empty old value has nothing worth moving and is just removed. When the credential store
    // refuses the value, the entry stays in the file and the next call tries again. No settings
    // lock is held here, since the write runs an event loop whose slots may read settings.
    if (!clearText.isEmpty() && !writeCredential(QLatin1String(kPasswordCredentialKey), clearText))
        return;
    QWriteLocker lock(&self->m_defaultLock);
    self->m_default.remove(kPassword);
    // Synced under the same lock, so the clear text leaves the file now and not at some later
    // write.
    self->m_default.sync();
}

// Moves an old value first, or it would be missed by the read that follows. The call can block for
// up to the credential timeout per job, and an unreachable store looks like an empty password to
// the caller.
QString AppSettings::password() const
{
    moveClearTextPassword();
    bool ok = false;
    return readCredential(QLatin1String(kPasswordCredentialKey), &ok);
}

void AppSettings::setPassword(const QString &value)
{
    // The old value is moved before the new one is written; in the reverse order the next move
    // would put the old password over the new one.
    moveClearTextPassword();
    bool ok = false;
    const QString current = readCredential(QLatin1String(kPasswordCredentialKey), &ok);
    // If the current password cannot be read, the setter gives up without writing or emitting. An
    // empty value passed here ends in the entry being deleted.
    if (!ok || current == value)
        return;
    if (writeCredential(QLatin1String(kPasswordCredentialKey), value))
        emit passwordChanged();
}

// Reads through a separate QSettings object on the default store's file, not through
// defaultStoreValue; encryption is off while there is no entry.
bool AppSettings::dbEncryptionEnabled() const
{
    return defaultStoreOfApplication(m_default).value(kEncryptionConsent, false).toBool();
}

void AppSettings::setDbEncryptionEnabled(bool value)
{
    if (defaultStoreOfApplication(m_default).value(kEncryptionConsent, false).toBool() == value)
        return;
    QSettings store = defaultStoreOfApplication(m_default);
    store.setValue(kEncryptionConsent, value);
    // Written to disk before the signal, so a listener that opens the file itself already finds
    // the new choice.
    store.sync();
    emit dbEncryptionEnabledChanged();
}

// ---- launch at login ----

bool AppSettings::isLaunchOnStartSystem() const
{
    // The answer comes from the platform's own registration, not from a settings key, so it also
    // reflects a change made outside the program. A missing store reads as off.
    QReadLocker lock(&m_launchLock);
    return m_launchStore && !m_launchStore->registeredProgram(QCoreApplication::applicationName()).isEmpty();
}

void AppSettings::setIsLaunchOnStartSystem(bool value)
{
    // This getter takes the read lock itself and must be called before the write lock below;
    // inside it the thread would wait for itself.
    if (isLaunchOnStartSystem() == value)
        return;
    bool written = false;
    {
        QWriteLocker lock(&m_launchLock);
        if (!m_launchStore) {
            lock.unlock();
            log(Logger::Warning, u"[AppSettings] launch at login is not available on this system"_s);
            return;
        }
        const QString name = QCoreApplication::applicationName();
        // Registers the path of the running executable under the application name. Removal goes by
        // the name alone, so it works even if the program has been moved since.
        written = value ? m_launchStore->registerProgram(name, QCoreApplication::applicationFilePath())
                        : m_launchStore->unregisterProgram(name);
    }
    // The block above has freed the lock, so slots may query the state. A failed registration
    // emits nothing.
    if (written)
        emit isLaunchOnStartSystemChanged();
}

// ---- INI store ----

bool AppSettings::isAutoLogin() const { return iniValue(kAutoLogin, false).toBool(); }
void AppSettings::setIsAutoLogin(bool value)
{
    setIniBool(kAutoLogin, value, &AppSettings::isAutoLogin, &AppSettings::isAutoLoginChanged);
}

QByteArray AppSettings::audioInDeviceId() const { return iniValue(kAudioInDeviceId, QByteArray()).toByteArray(); }
void AppSettings::setAudioInDeviceId(const QByteArray &value)
{
    // An unset device reads as an empty id, so setting an empty id on a fresh store writes
    // nothing.
    if (audioInDeviceId() == value)
        return;
    storeIni(kAudioInDeviceId, value);
    emit audioInDeviceIdChanged();
}

QByteArray AppSettings::audioOutDeviceId() const { return iniValue(kAudioOutDeviceId, QByteArray()).toByteArray(); }
void AppSettings::setAudioOutDeviceId(const QByteArray &value)
{
    if (audioOutDeviceId() == value)
        return;
    storeIni(kAudioOutDeviceId, value);
    emit audioOutDeviceIdChanged();
}

int AppSettings::colorScheme() const
{
    const int stored = iniValue(kColorScheme, int(SYSTEM)).toInt();
    // Any stored number other than LIGHT or DARK, such as one edited into the file, reads as
    // SYSTEM, so callers have three values to handle.
    return (stored == LIGHT || stored == DARK) ? stored : int(SYSTEM);
}
void AppSettings::setColorScheme(int value)
{
    if (colorScheme() == value)
        return;
    storeIni(kColorScheme, value);
    emit colorSchemeChanged();
}

QString AppSettings::appLanguage() const
{
    // Normalised on reading too, so a "pt-BR" typed into the file by hand is returned as "pt_br"
    // and compares equal in the setter.
    return normalizeLanguage(iniValue(kAppLanguage, u"system"_s).toString());
}
void AppSettings::setAppLanguage(const QString &value)
{
    setIniString(kAppLanguage, normalizeLanguage(value), &AppSettings::appLanguage, &AppSettings::appLanguageChanged);
}

QString AppSettings::emailForSummaries() const { return iniValue(kEmailForSummaries, QString()).toString(); }
void AppSettings::setEmailForSummaries(const QString &value)
{
    setIniString(kEmailForSummaries, value, &AppSettings::emailForSummaries, &AppSettings::emailForSummariesChanged);
}

QString AppSettings::storageDirectory() const
{
    // The fallback is worked out on each read and not stored, which lets hasCustomStorageDirectory
    // tell a chosen folder from the default one.
    return iniValue(kStorageDirectory, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).toString();
}
// Changes the folder setting directly and leaves the pending and cleanup keys alone;
// commitStorageMove is the way to finish a requested move.
void AppSettings::setStorageDirectory(const QString &value)
{
    setIniString(kStorageDirectory, value, &AppSettings::storageDirectory, &AppSettings::storageDirectoryChanged);
}

QString AppSettings::pendingStorageDirectory() const { return iniValue(kPendingStorageDirectory, QVariant()).toString(); }

// ---- storage-folder change ----
// The three folder keys carry a move across restarts (and crashes), so every change is flushed at
// once rather than when the event loop gets to it.

void AppSettings::requestStorageMove(const QString &newDirectory)
{
    // Paths are compared after cleaning, so "/data/lib/" and "/data/lib" count as one folder. An
    // empty path is treated like the present folder: both mean that no move is wanted.
    const bool current =
        newDirectory.isEmpty() || QDir::cleanPath(newDirectory) == QDir::cleanPath(storageDirectory());
    const QString pending = pendingStorageDirectory();
    // Asking for the folder already in use withdraws an earlier request. With nothing pending
    // there is nothing to withdraw, and no signal is sent.
    if (current) {
        if (pending.isEmpty())
            return;
        {
            QWriteLocker lock(&m_iniLock);
            m_ini.remove(kPendingStorageDirectory);
            m_ini.sync();
        }
        emit pendingStorageDirectoryChanged();
        return;
    }
    if (pending == newDirectory)
        return;
    {
        // Only the wish is recorded here and no files are moved. The block ends before the signal
        // so that slots can read the new pending folder.
        QWriteLocker lock(&m_iniLock);
        m_ini.setValue(kPendingStorageDirectory, newDirectory);
        m_ini.sync();
    }
    qInfo() << "[AppSettings] library move requested to" << newDirectory;
    emit pendingStorageDirectoryChanged();
}

void AppSettings::cancelStorageMove()
{
    if (pendingStorageDirectory().isEmpty())
        return;
    {
        QWriteLocker lock(&m_iniLock);
        m_ini.remove(kPendingStorageDirectory);
        m_ini.sync();
    }
    emit pendingStorageDirectoryChanged();
}

// Records a finished move. The three keys change under one lock and are synced together, so a
// reader sees the state before or after the move, not a new folder with the request still pending.
void AppSettings::commitStorageMove(const QString &newDirectory, const QString &cleanupDirectory)
{
    {
        QWriteLocker lock(&m_iniLock);
        // An empty cleanup folder removes the key, so a folder left over from an earlier move is
        // not taken for part of this one.
        if (cleanupDirectory.isEmpty())
            m_ini.remove(kMoveCleanupDirectory);
        else
            m_ini.setValue(kMoveCleanupDirectory, cleanupDirectory);
        m_ini.setValue(kStorageDirectory, newDirectory);
        m_ini.remove(kPendingStorageDirectory);
        m_ini.sync();
    }
    // Both signals go out without comparing old and new values, so listeners may be told about a
    // value that did not change.
    emit storageDirectoryChanged();
    emit pendingStorageDirectoryChanged();
}

QString AppSettings::moveCleanupDirectory() const { return iniValue(kMoveCleanupDirectory, QVariant()).toString(); }

// Called with no signal, since nothing here announces the cleanup folder; syncing at once keeps a
// later start from finding the finished cleanup again.
void AppSettings::clearMoveCleanupDirectory()
{
    QWriteLocker lock(&m_iniLock);
    m_ini.remove(kMoveCleanupDirectory);
    m_ini.sync();
}

bool AppSettings::hasCustomStorageDirectory() const
{
    const QVariant stored = iniValue(kStorageDirectory, QVariant());
    // The key may be present and still name the default folder, for instance after a move back, so
    // a stored value is compared as well.
    if (!stored.isValid())
        return false;
    return QDir::cleanPath(stored.toString())
           != QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

// ---- restart ----

bool AppSettings::restartApp()
{
    // A program set in m_restartProgram takes the place of the running executable.
    const QString program = m_restartProgram.isEmpty() ? QCoreApplication::applicationFilePath() : m_restartProgram;
    // The new instance waits on the single-instance guard until this one has shut down.
    const bool started = ChildProcesses::startDetached(program, {u"--relaunch"_s});
    qInfo().noquote() << "[AppSettings] restart" << (started ? "scheduled" : "FAILED");
    // Quits only once the new process has started; after a failure this instance keeps running and
    // the caller learns of it from the result. quit() asks the event loop to end, so the return
    // below is still reached.
    if (started)
        QCoreApplication::quit();
    return started;
}

// ---- panel geometry ----

AppSettings::TrayLayoutVertical AppSettings::trayLayoutVerticalFor(const std::optional<TaskbarRect> &panel,
                                                                   const QSize &screen)
{
    if (!panel)
        return TOP;
    // On a 1920 by 1080 screen a panel from 1032 to 1080 touches the lower edge and gives BOTTOM;
    // one from 0 to 40 gives TOP, as does having no panel.
    return panel->bottom == screen.height() ? BOTTOM : TOP;
}

AppSettings::TrayLayoutHorizontal AppSettings::trayLayoutHorizontalFor(const std::optional<TaskbarRect> &panel,
                                                                       const QSize &screen)
{
    if (!panel)
        return LEFT;
    // Tests the right edge in the same way. A panel across the full width also ends at the
    // screen's right edge, so it gives RIGHT.
    return panel->right == screen.width() ? RIGHT : LEFT;
}

int AppSettings::taskBarThicknessFor(const std::optional<TaskbarRect> &panel)
{
    constexpr int kFallback = 60;
    if (!panel)
        return kFallback;
    // Both vertical edges being non-zero marks a panel at the right: left 1872 and right 1920 give
    // 48. A bottom panel with left 0, top 1032 and bottom 1080 skips this test and gets its 48
    // from the next one.
    if (panel->right != 0 && panel->left != 0)
        return panel->right - panel->left;
    if (panel->bottom != 0 && panel->top != 0)
        return panel->bottom - panel->top;
    return kFallback;
}

AppSettings::TrayLayoutVertical AppSettings::trayLayoutVertical() const
{
    // The panel and screen are asked for on each call and nothing is kept, so a moved panel shows
    // up at the next read. The decision itself sits in the static function, which needs no screen.
    return trayLayoutVerticalFor(primaryTaskbarRect(), primaryScreenSize());
}

AppSettings::TrayLayoutHorizontal AppSettings::trayLayoutHorizontal() const
{
    return trayLayoutHorizontalFor(primaryTaskbarRect(), primaryScreenSize());
}

int AppSettings::taskBarThickness() const { return taskBarThicknessFor(primaryTaskbarRect()); }

int AppSettings::captureMode() const
{
    const int stored = iniValue(kCaptureMode, int(ScreenCaptureAndMic)).toInt();
    // ScreenCaptureOnly is the single stored value taken as it is; everything else reads as
    // capture with the microphone.
    return stored == ScreenCaptureOnly ? stored : int(ScreenCaptureAndMic);
}
// The stored number is what the caller gave, so a stored MicOnly still reads ScreenCaptureAndMic and
// setting it again writes and emits again.
void AppSettings::setCaptureMode(int value)
{
    if (captureMode() == value)
        return;
    storeIni(kCaptureMode, value);
    emit captureModeChanged();
}

// A gain of 1.0 stands until another is stored. The limits are applied in setGain, and a number
// already in the file is returned as it stands.
double AppSettings::micGain() const { return iniValue(kMicGain, 1.0).toDouble(); }
void AppSettings::setMicGain(double value)
{
    setGain(kMicGain, value, &AppSettings::micGain, &AppSettings::micGainChanged);
}

double AppSettings::systemAudioGain() const { return iniValue(kSystemAudioGain, 1.0).toDouble(); }
void AppSettings::setSystemAudioGain(double value)
{
    setGain(kSystemAudioGain, value, &AppSettings::systemAudioGain, &AppSettings::systemAudioGainChanged);
}

QString AppSettings::macMicPermissionStatus() const
{
    // The text "unknown" is returned until a status has been stored; other texts are passed
    // through without being checked.
    return iniValue(kMacMicPermissionStatus, u"unknown"_s).toString();
}
void AppSettings::setMacMicPermissionStatus(const QString &value)
{
    setIniString(kMacMicPermissionStatus, value, &AppSettings::macMicPermissionStatus,
                 &AppSettings::macMicPermissionStatusChanged);
}

bool AppSettings::onboardingCompleted() const { return iniValue(kOnboardingCompleted, false).toBool(); }
void AppSettings::setOnboardingCompleted(bool value)
{
    setIniBool(kOnboardingCompleted, value, &AppSettings::onboardingCompleted,
               &AppSettings::onboardingCompletedChanged);
}

bool AppSettings::autoDiarize() const { return iniValue(kAutoDiarize, true).toBool(); }
void AppSettings::setAutoDiarize(bool value)
{
    setIniBool(kAutoDiarize, value, &AppSettings::autoDiarize, &AppSettings::autoDiarizeChanged);
}

bool AppSettings::autoTranscribe() const { return iniValue(kAutoTranscribe, true).toBool(); }
void AppSettings::setAutoTranscribe(bool value)
{
    setIniBool(kAutoTranscribe, value, &AppSettings::autoTranscribe, &AppSettings::autoTranscribeChanged);
}

bool AppSettings::autoSummarize() const { return iniValue(kAutoSummarize, true).toBool(); }
void AppSettings::setAutoSummarize(bool value)
{
    setIniBool(kAutoSummarize, value, &AppSettings::autoSummarize, &AppSettings::autoSummarizeChanged);
}

// Independent of autoSummarize: setting either one leaves the other as it is.
bool AppSettings::autoSummarizeAsked() const { return iniValue(kAutoSummarizeAsked, false).toBool(); }
void AppSettings::setAutoSummarizeAsked(bool value)
{
    setIniBool(kAutoSummarizeAsked, value, &AppSettings::autoSummarizeAsked, &AppSettings::autoSummarizeAskedChanged);
}

QString AppSettings::computeDevice() const { return iniValue(kComputeDevice, u"auto"_s).toString(); }
void AppSettings::setComputeDevice(const QString &value)
{
    setIniString(kComputeDevice, value, &AppSettings::computeDevice, &AppSettings::computeDeviceChanged);
}

bool AppSettings::sendCrashReports() const { return iniValue(kSendCrashReports, true).toBool(); }
void AppSettings::setSendCrashReports(bool value)
{
    setIniBool(kSendCrashReports, value, &AppSettings::sendCrashReports, &AppSettings::sendCrashReportsChanged);
}

// On until false is stored. As setIniBool compares with this default, agreeing explicitly on a
// fresh store leaves no entry, so the file cannot show whether the user was asked.
bool AppSettings::sendUsageStatistics() const { return iniValue(kSendUsageStatistics, true).toBool(); }
void AppSettings::setSendUsageStatistics(bool value)
{
    setIniBool(kSendUsageStatistics, value, &AppSettings::sendUsageStatistics,
               &AppSettings::sendUsageStatisticsChanged);
}

// Just a flag of its own: switching it does not alter the stored choices for reports, statistics
// or notices, which return unchanged when it is switched off.
bool AppSettings::offlineMode() const { return iniValue(kOfflineMode, false).toBool(); }
void AppSettings::setOfflineMode(bool value)
{
    setIniBool(kOfflineMode, value, &AppSettings::offlineMode, &AppSettings::offlineModeChanged);
}

bool AppSettings::notifyTransactional() const { return iniValue(kNotifyTransactional, true).toBool(); }
void AppSettings::setNotifyTransactional(bool value)
{
    setIniBool(kNotifyTransactional, value, &AppSettings::notifyTransactional,
               &AppSettings::notifyTransactionalChanged);
}

// Off by default, unlike the transactional and processing notices, so these need an explicit
// choice.
bool AppSettings::notifyMarketing() const { return iniValue(kNotifyMarketing, false).toBool(); }
void AppSettings::setNotifyMarketing(bool value)
{
    setIniBool(kNotifyMarketing, value, &AppSettings::notifyMarketing, &AppSettings::notifyMarketingChanged);
}

bool AppSettings::notifyProcessing() const { return iniValue(kNotifyProcessing, true).toBool(); }
void AppSettings::setNotifyProcessing(bool value)
{
    setIniBool(kNotifyProcessing, value, &AppSettings::notifyProcessing, &AppSettings::notifyProcessingChanged);
}

bool AppSettings::notificationsConsentAsked() const { return iniValue(kNotificationsConsentAsked, false).toBool(); }
void AppSettings::setNotificationsConsentAsked(bool value)
{
    setIniBool(kNotificationsConsentAsked, value, &AppSettings::notificationsConsentAsked,
               &AppSettings::notificationsConsentAskedChanged);
}

QString AppSettings::summaryPreset() const { return iniValue(kSummaryPreset, u"meeting"_s).toString(); }
void AppSettings::setSummaryPreset(const QString &value)
{
    setIniString(kSummaryPreset, value, &AppSettings::summaryPreset, &AppSettings::summaryPresetChanged);
}

// Kept whatever summaryPreset says, so changing the preset does not lose the text.
QString AppSettings::customSummaryPrompt() const { return iniValue(kCustomSummaryPrompt, QString()).toString(); }
void AppSettings::setCustomSummaryPrompt(const QString &value)
{
    setIniString(kCustomSummaryPrompt, value, &AppSettings::customSummaryPrompt,
                 &AppSettings::customSummaryPromptChanged);
}

bool AppSettings::autoTitles() const { return iniValue(kAutoTitles, true).toBool(); }
void AppSettings::setAutoTitles(bool value)
{
    setIniBool(kAutoTitles, value, &AppSettings::autoTitles, &AppSettings::autoTitlesChanged);
}

QString AppSettings::transcriptionVocabulary() const
{
    return iniValue(kTranscriptionVocabulary, QString()).toString();
}
void AppSettings::setTranscriptionVocabulary(const QString &value)
{
    setIniString(kTranscriptionVocabulary, value, &AppSettings::transcriptionVocabulary,
                 &AppSettings::transcriptionVocabularyChanged);
}

// Unlike appLanguage, the code is neither trimmed nor respelled: "pt-BR" is stored and returned
// with its hyphen, and "auto" stands for no entry.
QString AppSettings::transcriptionLanguage() const { return iniValue(kTranscriptionLanguage, u"auto"_s).toString(); }
void AppSettings::setTranscriptionLanguage(const QString &value)
{
    setIniString(kTranscriptionLanguage, value, &AppSettings::transcriptionLanguage,
                 &AppSettings::transcriptionLanguageChanged);
}
