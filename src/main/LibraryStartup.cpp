#include "LibraryStartup.h"

#include "AppSettings.h"
#include "AudioConverter.h"
#include "DatabaseManager.h"
#include "LibraryLock.h"
#include "LibraryMove.h"
#include "LibraryPaths.h"
#include "Logger.h"
#include "MediaResourceCopies.h"
#include "PrivateFiles.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kEncryptionConsent = QStringLiteral("db/encryption_consent");

// The encryption wish lives in the platform's default store and is read and written here
// directly, flushed at once: it takes effect at this start and must survive a crash right after.
QSettings defaultStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

bool encryptionWished()
{
    return defaultStore().value(kEncryptionConsent, false).toBool();
}

void setEncryptionWish(bool wished)
{
    QSettings store = defaultStore();
    store.setValue(kEncryptionConsent, wished);
    store.sync();
}

} // namespace

LibraryLocation LibraryLocation::of(const QString &storageDirectory)
{
    LibraryLocation location;
    location.storageDirectory = storageDirectory;
    location.libraryRoot = libraryRootFor(storageDirectory);
    location.recordsDir = recordsDirFor(location.libraryRoot);
    location.databasePath = databasePathFor(location.libraryRoot);
    return location;
}

StartupDialogs::KeyChoice WidgetStartupDialogs::keyNotFound(const QString &informativeText, bool offerContinue)
{
    QMessageBox box(QMessageBox::Critical, QObject::tr("Encryption Key Not Found"),
                    QObject::tr("The database encryption key could not be read from your desktop's Secret Service "
                                "(such as GNOME Keyring or KWallet)."));
    box.setInformativeText(informativeText);
    QPushButton *tryAgain = box.addButton(QObject::tr("Try Again"), QMessageBox::AcceptRole);
    QPushButton *continueButton =
        offerContinue ? box.addButton(QObject::tr("Continue Without Encryption"), QMessageBox::DestructiveRole) : nullptr;
    box.addButton(QObject::tr("Quit"), QMessageBox::RejectRole);
    box.exec();
    if (continueButton && box.clickedButton() == continueButton)
        return KeyChoice::ContinueWithoutEncryption;
    return box.clickedButton() == tryAgain ? KeyChoice::TryAgain : KeyChoice::Quit;
}

void WidgetStartupDialogs::decryptionFailed()
{
    QMessageBox::warning(nullptr, QObject::tr("Decryption Failed"),
                         QObject::tr("Could not decrypt the database. Encryption will remain enabled."), QMessageBox::Ok);
}

bool WidgetStartupDialogs::offerOtherFolder(const QString &libraryRoot, const QString &details)
{
    QMessageBox box(QMessageBox::Critical, QObject::tr("Database Initialization Error"),
                    QObject::tr("Failed to initialize database."), QMessageBox::Yes | QMessageBox::No);
    box.setInformativeText(QObject::tr("The database directory may be write-protected or unavailable.\n\n"
                                       "Current path: %1\n\nWould you like to choose a different storage location?")
                               .arg(libraryRoot));
    // The reason, for whoever needs more than the guess above (a damaged file, a wrong key).
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool WidgetStartupDialogs::refuseLibraryFile(const QString &databasePath, bool foreign)
{
    QMessageBox box(QMessageBox::Critical, QObject::tr("Library Cannot Be Opened"),
                    foreign ? QObject::tr("The file in your library folder belongs to another application.")
                            : QObject::tr("The library file is damaged or is not a Morvid library."),
                    QMessageBox::Yes | QMessageBox::No);
    box.setInformativeText(QObject::tr("Morvid has left it unchanged.\n\nFile: %1\n\nWould you like to choose a "
                                       "different storage location?")
                               .arg(QDir::toNativeSeparators(databasePath)));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString WidgetStartupDialogs::chooseStorageFolder()
{
    return QFileDialog::getExistingDirectory(nullptr, QObject::tr("Select Storage Directory"),
                                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

int askForKeychainKey(StartupDialogs &dialogs, const QString &detail, bool offerContinue, QString &key,
                      const KeySource &keySource)
{
    const QString hint =
        offerContinue ? QObject::tr("Click \"Try Again\" if you closed the keyring's unlock prompt by mistake. "
                                    "\"Continue Without Encryption\" opens your library unencrypted and turns encryption "
                                    "off in Settings.")
                      : QObject::tr("Click \"Try Again\" if you closed the keyring's unlock prompt by mistake, or "
                                    "\"Quit\" to exit.");
    const QString informative = detail + QStringLiteral("\n\n") + hint;
    for (;;) {
        const StartupDialogs::KeyChoice choice = dialogs.keyNotFound(informative, offerContinue);
        if (choice == StartupDialogs::KeyChoice::ContinueWithoutEncryption && offerContinue)
            return 2;
        if (choice != StartupDialogs::KeyChoice::TryAgain)
            return 1;
        const QString read = keySource();
        if (!read.isEmpty()) {
            key = read;
            return 0;
        }
    }
}

namespace {

enum class KeyDecision { Decided, Quit, FileRefused };

void logKeyRefused(const QString &databasePath, const QString &verdict)
{
    MORVID_LOG_CRITICAL(QStringLiteral("main: the stored key does not open the file at %1: it is damaged, not a "
                                       "library, or encrypted with another key (%2); left unchanged")
                            .arg(databasePath, verdict));
}

// The encryption decision for the file found at the first library that may be opened: the key
// (empty for a plain library), the decryption when encryption was switched off. Quit when the
// user quits at the key dialog; FileRefused when the stored key does not open an encrypted file,
// which is then left as it is, with the setting unchanged (it may be damaged, not a library at
// all, or encrypted with a key that is gone: nothing can tell these apart, and neither a
// decryption nor switching encryption back on can help).
KeyDecision decideKey(LibraryFileKind kind, const QString &databasePath, StartupDialogs &dialogs,
                      const KeySources &keys, QString &key)
{
    const bool wished = encryptionWished();
    if (kind == LibraryFileKind::Encrypted) {
        MORVID_LOG_INFO(QStringLiteral("main: DB is encrypted, retrieving keychain key"));
        key = keys.read();
        if (key.isEmpty()
            && askForKeychainKey(dialogs, QObject::tr("Your database is encrypted and cannot be opened without the key."),
                                 false, key, keys.read)
                   == 1)
            return KeyDecision::Quit;
        // With encryption on, opening the library is what tries the key: a second connection
        // would derive the key from it once more, which takes as long as the rest of the opening.
        if (!wished) {
            QString verdict;
            if (!DatabaseManager::keyOpensFile(databasePath, key, &verdict)) {
                logKeyRefused(databasePath, verdict);
                key.clear();
                return KeyDecision::FileRefused;
            }
            MORVID_LOG_INFO(QStringLiteral("main: encryption disabled in settings — decrypting DB to plaintext"));
            if (DatabaseManager::decryptToPlaintext(databasePath, key)) {
                key.clear();
            } else {
                dialogs.decryptionFailed();
                setEncryptionWish(true);
            }
        }
    } else if (wished) {
        MORVID_LOG_INFO(QStringLiteral("main: encryption enabled in settings — retrieving keychain key for migration"));
        key = keys.readOrCreate();
        if (key.isEmpty()) {
            const int choice = askForKeychainKey(dialogs,
                                                 QObject::tr("The Secret Service may not be running, or the keyring "
                                                             "stayed locked."),
                                                 true, key, keys.readOrCreate);
            if (choice == 1)
                return KeyDecision::Quit;
            if (choice == 2) {
                MORVID_LOG_WARNING(QStringLiteral("main: no keychain key — the user chose to continue without encryption"));
                setEncryptionWish(false);
            }
        }
    }
    return KeyDecision::Decided;
}

// A move killed on its way to a folder without a library left its copies and its journal there.
// The library made there now is this process's own, and the folder is held by it alone: the
// copies go first, so that no later move takes the new library's files for the killed copy's.
void discardKilledMoveCopies(const LibraryLock &lock, const QString &libraryRoot)
{
    if (lock.heldRoot() == libraryRoot && !LibraryMove::containsLibrary(libraryRoot))
        LibraryMove::discardInterruptedMove(libraryRoot);
}

// A storage folder the user chose and named like the program is the library root itself, and
// stays as the user has it; any other root is a folder of the program's own.
bool rootIsUsersFolder(const LibraryLocation &location)
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir::cleanPath(location.storageDirectory) == location.libraryRoot
           && !LibraryPaths::samePath(location.libraryRoot, appData);
}

// The library is the user's alone, whatever the umask: its own folders 0700 and files 0600, and
// those an earlier version made wider are narrowed here, before anything of it is read. A root
// that is the user's own folder is left as it is (noted in the log when others may use it): only
// the library's own files and folders in it are narrowed.
//
// The recordings and their side files are not looked at one by one at every start, which would
// cost two file calls per recording: each of the library's folders is walked only while it lets
// others in (the first start of this version on a library an earlier one made under the umask).
// The folder is narrowed after everything in it, so its own mode records that the walk was made
// to its end; folders the program makes, a move's and a copy's among them, are private from the
// start, and so is every file it writes there.
void keepLibraryPrivate(const LibraryLocation &location)
{
    const QString &root = location.libraryRoot;
    if (!QFileInfo(root).isDir())
        return;
    int narrowed = 0;
    auto narrow = [&narrowed](const QString &path) {
        if (platform::isOpenToOthers(path) && platform::narrowToOwner(path))
            ++narrowed;
    };
    if (rootIsUsersFolder(location)) {
        if (platform::isOpenToOthers(root))
            MORVID_LOG_WARNING(QStringLiteral("startup: the storage folder %1 lets other users in (mode %2); it is "
                                              "left as it is, and the library's own folders and files in it are kept "
                                              "private")
                                   .arg(root, QString::number(platform::permissionBits(root), 8)));
    } else {
        narrow(root);
    }
    const QDir dir(root);
    const QString database = LibraryPaths::databaseFileName();
    QStringList files{LibraryMove::journalFileName()}; // (the lock file is narrowed by the lock)
    for (const char *suffix : {"", "-journal", "-wal", "-shm", ".bak", ".enc.tmp", ".plain.tmp"})
        files << database + QLatin1String(suffix);
    for (const QString &name : std::as_const(files))
        narrow(dir.filePath(name));
    for (const QString &folder : LibraryMove::libraryFolders())
        narrowed += platform::narrowOpenTreeToOwner(dir.filePath(folder));
    if (narrowed > 0)
        MORVID_LOG_INFO(QStringLiteral("startup: %1 folder(s) and file(s) of the library in %2 were open to other "
                                       "users; now they are not")
                            .arg(narrowed)
                            .arg(root));
}

// Whether the lock keeps this process off the library; says which way in the result.
bool refusedByLock(LibraryLock::Outcome outcome, LibraryOpening &result)
{
    result.inUse = outcome == LibraryLock::Outcome::InUse;
    result.unlockable = outcome == LibraryLock::Outcome::Unlockable;
    return LibraryLock::refuses(outcome);
}

} // namespace

LibraryOpening openLibraryAtStartup(QSqlDatabase &db, AppSettings *settings, const QString &storageDirectory,
                                    StartupDialogs &dialogs, const KeySources &keys, LibraryLock &lock)
{
    LibraryOpening result;
    result.location = LibraryLocation::of(storageDirectory);
    SqlCipherDriver::registerDriver();
    if (refusedByLock(lock.hold(result.location.libraryRoot, true), result))
        return result;
    keepLibraryPrivate(result.location);

    // An encryption switch killed between its two renames leaves the library only in ".bak".
    DatabaseManager::restoreBackupIfMissing(result.location.databasePath);
    discardKilledMoveCopies(lock, result.location.libraryRoot);

    QString key;
    bool keyDecided = false; // once, for the first library that may be opened; kept for later folders
    for (;;) {
        const QString databasePath = result.location.databasePath;
        QString detail;
        const LibraryFileKind kind = inspectLibraryFile(databasePath, &detail);
        bool otherFolder = false;
        KeyDecision decision = KeyDecision::Decided;
        if (mayOpenAsLibrary(kind) && !keyDecided) {
            decision = decideKey(kind, databasePath, dialogs, keys, key);
            if (decision == KeyDecision::Quit) {
                result.exitCode = -1;
                return result;
            }
            // A refused file decides nothing: the next folder's library gets its own decision.
            keyDecided = decision == KeyDecision::Decided;
        }
        if (decision == KeyDecision::FileRefused) {
            otherFolder = dialogs.refuseLibraryFile(databasePath, false);
        } else if (mayOpenAsLibrary(kind)) {
            MORVID_LOG_INFO(QStringLiteral("Attempting to open database at: %1").arg(databasePath));
            if (DatabaseManager::init(db, databasePath, key))
                break;
            if (kind == LibraryFileKind::Encrypted && DatabaseManager::lastFailureRefusedKey()) {
                // As a refusal before the opening: the file is left as it is, and the next
                // folder's library gets a decision of its own.
                logKeyRefused(databasePath, DatabaseManager::lastFailure());
                DatabaseManager::close(db);
                key.clear();
                keyDecided = false;
                otherFolder = dialogs.refuseLibraryFile(databasePath, false);
            } else {
                MORVID_LOG_CRITICAL(QStringLiteral("Failed to open database at: %1").arg(databasePath));
                otherFolder = dialogs.offerOtherFolder(result.location.libraryRoot, DatabaseManager::lastFailure());
            }
        } else {
            MORVID_LOG_CRITICAL(kind == LibraryFileKind::Foreign
                                    ? QStringLiteral("main: the file at %1 is another application's database (table "
                                                     "\"%2\"); left unchanged")
                                          .arg(databasePath, detail)
                                    : QStringLiteral("main: the file at %1 is damaged or not a library (%2); left unchanged")
                                          .arg(databasePath, detail));
            otherFolder = dialogs.refuseLibraryFile(databasePath, kind == LibraryFileKind::Foreign);
        }
        if (!otherFolder) {
            MORVID_LOG_CRITICAL(QStringLiteral("User declined to select new storage directory. Application exiting."));
            DatabaseManager::close(db);
            result.exitCode = -1;
            return result;
        }
        const QString chosen = dialogs.chooseStorageFolder();
        if (chosen.isEmpty()) {
            MORVID_LOG_CRITICAL(QStringLiteral("User cancelled directory selection. Application exiting."));
            DatabaseManager::close(db);
            result.exitCode = -1;
            return result;
        }
        MORVID_LOG_INFO(QStringLiteral("User selected new storage directory: %1").arg(chosen));
        result.location = LibraryLocation::of(chosen);
        if (refusedByLock(lock.hold(result.location.libraryRoot, true), result)) {
            DatabaseManager::close(db);
            return result;
        }
        keepLibraryPrivate(result.location);
        discardKilledMoveCopies(lock, result.location.libraryRoot);
        settings->setStorageDirectory(chosen);
    }

    MORVID_LOG_INFO(QStringLiteral("Database opened successfully"));
    result.opened = true;
    return result;
}

void tidyLibraryAtStartup(const LibraryLocation &location)
{
    DatabaseManager::removeLeftoverCopies(location.databasePath);
    // The application data folder holds the logs and crash records (and, by default, the
    // library): one an earlier version made under the umask is the user's alone from now on.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (platform::isOpenToOthers(appData) && platform::narrowToOwner(appData))
        MORVID_LOG_INFO(QStringLiteral("startup: the app's data folder was open to other users; now it is not"));
    LibraryPaths::setLibraryRoot(location.libraryRoot);
    int leftBehind = 0;
    const int moved = LibraryPaths::migrateSideFiles(&leftBehind);
    if (moved > 0 || leftBehind > 0)
        MORVID_LOG_INFO(QStringLiteral("startup: %1 side file(s) moved into the library, %2 could not be moved")
                            .arg(moved)
                            .arg(leftBehind));
    const int removed = LibraryPaths::removeStaleTmp();
    if (removed > 0)
        MORVID_LOG_INFO(QStringLiteral("startup: removed %1 scratch file(s) from the app's data folder").arg(removed));

    // What conversions of an earlier run left behind: the converter's scratch folder and the
    // FFmpeg input lists next to the recordings.
    int leftovers = AudioConverter::removeTempFiles();
    QDir records(location.recordsDir);
    const QStringList lists = records.entryList({QStringLiteral("*_input.txt")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : lists) {
        if (records.remove(name))
            ++leftovers;
    }
    if (leftovers > 0)
        MORVID_LOG_INFO(QStringLiteral("startup: removed %1 leftover temporary file(s)").arg(leftovers));

    // The tour's clip copies of earlier runs that were killed before they could remove them.
    const int clipFolders = platform::MediaResourceCopies::removeLeftovers();
    if (clipFolders > 0)
        MORVID_LOG_INFO(
            QStringLiteral("startup: removed %1 folder(s) of clip copies that earlier runs left behind").arg(clipFolders));
}
