#pragma once

// The start-up steps that open the library: the library paths, the "QSQLCIPHER" driver, the
// encryption decision (key from the Secret Service, decryption when encryption was switched off),
// opening the database with a dialog loop that lets the user pick another storage folder, and the
// housekeeping right after. Main thread only, before the QML engine exists.

#include <QSqlDatabase>
#include <QString>

#include <functional>

class AppSettings;
class LibraryLock;

// Where a library lives, derived from a storage directory.
struct LibraryLocation
{
    QString storageDirectory;
    QString libraryRoot;
    QString recordsDir;
    QString databasePath;

    static LibraryLocation of(const QString &storageDirectory);
};

// The start-up questions, asked as modal message boxes and a folder picker without a parent. A
// seam of its own so that tests answer them.
class StartupDialogs
{
public:
    enum class KeyChoice { TryAgain, ContinueWithoutEncryption, Quit };

    virtual ~StartupDialogs() = default;
    // "Encryption Key Not Found"; informativeText is the detail and the hint.
    virtual KeyChoice keyNotFound(const QString &informativeText, bool offerContinue) = 0;
    // "Decryption Failed" with only an OK button.
    virtual void decryptionFailed() = 0;
    // "Database Initialization Error": true for Yes (choose another folder). details names the
    // reason the library did not open.
    virtual bool offerOtherFolder(const QString &libraryRoot, const QString &details) = 0;
    // "Select Storage Directory", folders only, from the documents folder; empty when cancelled.
    virtual QString chooseStorageFolder() = 0;
    // "Library Cannot Be Opened": the file at databasePath is damaged or not a library (foreign:
    // another application's database) and was left as it is. True for Yes (choose another folder).
    virtual bool refuseLibraryFile(const QString &databasePath, bool foreign) = 0;
};

// The real boxes (QMessageBox, QFileDialog), texts translated in the context QObject.
class WidgetStartupDialogs : public StartupDialogs
{
public:
    KeyChoice keyNotFound(const QString &informativeText, bool offerContinue) override;
    void decryptionFailed() override;
    bool offerOtherFolder(const QString &libraryRoot, const QString &details) override;
    QString chooseStorageFolder() override;
    bool refuseLibraryFile(const QString &databasePath, bool foreign) override;
};

using KeySource = std::function<QString()>;

// Where the key comes from: read (the stored key only) for a library that is encrypted already,
// readOrCreate (a new key is made and stored when there is none) for a library about to be
// encrypted. A new key for an encrypted file could never open it, and would replace the real key
// that a locked keyring did not hand out.
struct KeySources
{
    KeySource read;
    KeySource readOrCreate;
};

// The key dialog, repeated until it returns: 0 a key was read (stored into key), 1 the user quits,
// 2 the user continues without encryption (only when offered).
int askForKeychainKey(StartupDialogs &dialogs, const QString &detail, bool offerContinue, QString &key,
                      const KeySource &keySource);

struct LibraryOpening
{
    bool opened = false;
    int exitCode = 0; // the process exit code when not opened (-1)
    // Not opened because another program has the library open (lock.inUseRoot() names it), or
    // because no lock can be held on it (unlockable; lock.unlockableRoot() names it): nothing of it
    // was read or changed, and no dialog was shown.
    bool inUse = false;
    bool unlockable = false;
    LibraryLocation location;
};

// Runs the encryption decision and opens the library into db as connection "morvid". Only a file
// that is missing, empty or a library is opened; a damaged file or another application's database
// is left untouched (no key, no setting, no write) and the user is told. On a refused file or a
// failed open the user may pick another storage folder (written to settings->storageDirectory) as
// often as they like; a quit or a refusal gives opened false with exit code -1 (db closed).
// Each library is held with lock before anything of it is read; one that another program holds
// gives inUse, one that cannot be locked unlockable. In a held folder without a library, what a killed move copied there goes before the
// new library is made.
LibraryOpening openLibraryAtStartup(QSqlDatabase &db, AppSettings *settings, const QString &storageDirectory,
                                    StartupDialogs &dialogs, const KeySources &keys, LibraryLock &lock);

// After a successful open: removes leftover switch copies, makes the library root current,
// moves the application data folder's side files in, clears its stale scratch files and removes
// what audio conversions of an earlier run left behind, and the tour's clip copies of earlier runs
// that no running program uses.
void tidyLibraryAtStartup(const LibraryLocation &location);
