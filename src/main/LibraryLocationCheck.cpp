#include "LibraryLocationCheck.h"

#include "AppSettings.h"
#include "DatabaseManager.h"
#include "LibraryMove.h"
#include "LibraryPaths.h"
#include "Logger.h"
#include "LibraryLocationDialogs.h"
#include "LibraryLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void log(int level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

using Icon = LibraryLocationDialogs::Icon;
using Role = LibraryLocationDialogs::Role;

enum NotFoundChoice { TryAgain = 0, ChooseFolder = 1, StartNew = 2, Quit = 3 };

int askLibraryNotFound(LibraryLocationDialogs &dialogs, const QString &root)
{
    return dialogs.message(Icon::Warning, QObject::tr("Library Not Found"),
                           QObject::tr("Morvid cannot find your library in %1.").arg(native(root)),
                           QObject::tr("If it is on an external drive, connect the drive and click \"Try Again\". "
                                       "If the drive now has another name or letter, choose the folder where the "
                                       "library is now."),
                           {{QObject::tr("Try Again"), Role::Accept},
                            {QObject::tr("Choose Folder..."), Role::Action},
                            {QObject::tr("Start a New Library"), Role::Destructive},
                            {QObject::tr("Quit"), Role::Reject}},
                           TryAgain);
}

// The folder the user picked, when it holds a library or the user wants a new one there; empty
// otherwise.
QString pickLibraryFolder(LibraryLocationDialogs &dialogs, const QString &root)
{
    const QString picked =
        dialogs.chooseFolder(QObject::tr("Choose the Folder of Your Library"), QFileInfo(root).path());
    if (picked.isEmpty())
        return QString();
    if (LibraryMove::containsLibrary(libraryRootFor(picked)))
        return picked;
    const bool startNew = dialogs.askYesNo(
        QObject::tr("No Library Here"),
        QObject::tr("There is no Morvid library in %1. Start a new, empty library there?").arg(native(picked)));
    return startNew ? picked : QString();
}

// Why the library may not go into folder (empty when it may): the folder, or where it is missing
// the nearest folder above it that is there, must be the user's own, or root's and closed to
// other users (or sticky, as /tmp: there the folder made for the library stays the user's). Another
// user who could write the settings, or their folder, would otherwise have the library moved into
// a folder of theirs. A library folder already there in it must be the user's too.
QString notOwnPlaceFor(const QString &folder, const QString &root)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(root).constData(), &status) == 0
        && (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()))
        return u"%1 is not a folder of the user's own"_s.arg(root);
    QString existing = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (::stat(QFile::encodeName(existing).constData(), &status) != 0) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return u"no folder of %1 is there"_s.arg(folder);
        existing = parent;
    }
    const bool own = status.st_uid == ::geteuid();
    const bool rootsAndClosed = status.st_uid == 0 && ((status.st_mode & 022) == 0 || (status.st_mode & S_ISVTX) != 0);
    if (S_ISDIR(status.st_mode) && (own || rootsAndClosed))
        return QString();
    return u"%1 belongs to uid %2, not to this user"_s.arg(existing).arg(status.st_uid);
}

void tell(LibraryLocationDialogs &dialogs, Icon icon, const QString &title, const QString &text)
{
    dialogs.message(icon, title, text);
}

} // namespace

bool prepareLibraryAtStartup(AppSettings *settings, QString &storageDir, LibraryLocationDialogs &dialogs,
                             LibraryLock &lock)
{
    if (LibraryLock::refuses(lock.hold(libraryRootFor(storageDir), false)))
        return false;
    const QString cleanup = settings->moveCleanupDirectory();
    if (!cleanup.isEmpty()) {
        // The current library is never deleted here, whatever the setting says; nor one that
        // another program has open, or that cannot be locked, which a later start deletes.
        const bool current = QDir::cleanPath(cleanup) == QDir::cleanPath(libraryRootFor(storageDir));
        LibraryLock cleanupLock;
        if (current || !LibraryLock::refuses(cleanupLock.hold(cleanup, false))) {
            if (!current)
                LibraryMove::deleteLibrary(cleanup);
            settings->clearMoveCleanupDirectory();
        }
    }
    // A run that stopped right after recording a move left the copy's journal in what is now the
    // library: that copy is complete and in use, so only the journal goes.
    const QString root = libraryRootFor(storageDir);
    if (LibraryMove::containsLibrary(root) && LibraryMove::finishMove(root))
        log(Logger::Info, u"startup: the move to %1 was recorded in the last run; its journal was removed"_s.arg(root));
    DatabaseManager::restoreBackupIfMissing(databasePathFor(libraryRootFor(storageDir)));
    if (!confirmLibraryLocation(settings, storageDir, dialogs))
        return false;
    // The user may have chosen another folder: a move starts only from a library held.
    if (LibraryLock::refuses(lock.hold(libraryRootFor(storageDir), false)))
        return false;
    runPendingLibraryMove(settings, storageDir, dialogs, lock);
    return true;
}

bool confirmLibraryLocation(AppSettings *settings, QString &storageDir, LibraryLocationDialogs &dialogs)
{
    QString root = libraryRootFor(storageDir);
    if (LibraryMove::containsLibrary(root))
        return true;
    while (true) {
        // In the default location a new library is simply made when the database opens.
        if (!settings->hasCustomStorageDirectory())
            return true;
        log(Logger::Warning, u"startup: no library in %1"_s.arg(root));
        switch (askLibraryNotFound(dialogs, root)) {
        case TryAgain:
            break;
        case StartNew:
            if (dialogs.askYesNo(QObject::tr("Start a New Library"),
                                 QObject::tr("Start a new, empty library in %1?\n\nYour existing library is not "
                                             "deleted. To use it again later, choose its folder in Settings.")
                                     .arg(native(root)))) {
                log(Logger::Info, u"startup: the user started a new library in %1"_s.arg(root));
                return true;
            }
            break;
        case ChooseFolder: {
            const QString picked = pickLibraryFolder(dialogs, root);
            if (!picked.isEmpty()) {
                log(Logger::Info, u"startup: library folder chosen: %1"_s.arg(picked));
                settings->setStorageDirectory(picked);
                storageDir = picked;
                return true;
            }
            break;
        }
        default:
            log(Logger::Critical, u"startup: library not found and the user quit"_s);
            return false;
        }
        root = libraryRootFor(storageDir);
        if (LibraryMove::containsLibrary(root))
            return true;
    }
}

void runPendingLibraryMove(AppSettings *settings, QString &storageDir, LibraryLocationDialogs &dialogs,
                           LibraryLock &lock)
{
    const QString pending = settings->pendingStorageDirectory();
    if (pending.isEmpty())
        return;
    const QString from = libraryRootFor(storageDir);
    const QString to = libraryRootFor(pending);
    const QString nativeFrom = native(from);
    const QString nativeTo = native(to);
    const QString notOwn = notOwnPlaceFor(pending, to);
    if (!notOwn.isEmpty()) {
        settings->cancelStorageMove();
        log(Logger::Warning, u"startup: the library move to %1 was dropped: %2; the library stays in %3"_s.arg(
                                 to, notOwn, from));
        return;
    }
    log(Logger::Info, u"startup: moving the library from %1 to %2"_s.arg(from, to));

    const QString title = QObject::tr("Moving Library");
    auto failed = [&](const QString &error) {
        settings->cancelStorageMove();
        log(Logger::Critical, u"startup: library move failed: %1"_s.arg(error));
        tell(dialogs, Icon::Critical, title,
             QObject::tr("Your library could not be moved to %1. It stays in %2.\n\n%3").arg(nativeTo, nativeFrom, error));
    };

    // Held by this process from before the move reads or writes anything there: a program pointed
    // at it meanwhile finds it in use, as any open library, and one that holds it already keeps it.
    LibraryLock target;
    dialogs.openProgress(title, QObject::tr("Moving your library to %1...").arg(nativeTo), QObject::tr("Cancel"));
    const LibraryMove::Result result = LibraryMove::moveLibrary(
        from, to,
        [&dialogs](qint64 done, qint64 total) {
            dialogs.setProgress(total > 0 ? int(done * 1000 / total) : 1000);
            QCoreApplication::processEvents();
            return !dialogs.progressCancelled();
        },
        [&target](const QString &root) { return !LibraryLock::refuses(target.hold(root, false)); });
    dialogs.closeProgress();
    const QString size = QLocale::system().formattedDataSize(result.totalBytes, 2);

    // The setting never names a folder that another program holds, or that cannot be locked.
    // From the commit on, lock holds the new library and target the old one, until it is deleted.
    auto switchToPending = [&](const QString &cleanupDir) {
        if (LibraryLock::refuses(target.hold(to, true))) {
            failed(target.unlockableRoot().isEmpty() ? u"%1 is open in another program"_s.arg(to) : target.problem());
            return false;
        }
        settings->commitStorageMove(pending, cleanupDir);
        storageDir = pending;
        lock.swap(target);
        return true;
    };

    switch (result.status) {
    case LibraryMove::Ok: {
        // The clean-up folder is recorded with the new location, so a run that stops before the
        // old library is gone deletes it at its next start. Until then the copy's journal marks
        // it as unfinished: a run that stops before the switch moves the library again.
        if (!switchToPending(from))
            break;
        LibraryMove::finishMove(to);
        const int left = LibraryMove::deleteLibrary(from);
        settings->clearMoveCleanupDirectory();
        log(Logger::Info, u"startup: library moved (%1 file(s), %2 left behind)"_s.arg(result.filesCopied).arg(left));
        if (left >= 1)
            tell(dialogs, Icon::Warning, QObject::tr("Library Moved"),
                 QObject::tr("Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete "
                             "them yourself.", nullptr, left)
                     .arg(nativeTo, nativeFrom));
        break;
    }
    case LibraryMove::NotALibrary:
        switchToPending(QString());
        break;
    case LibraryMove::SameFolder: // the library this process holds already
        settings->commitStorageMove(pending, QString());
        storageDir = pending;
        break;
    case LibraryMove::TargetHasLibrary: {
        const int answer =
            dialogs.message(Icon::Question, title, QObject::tr("There is already a Morvid library in %1.").arg(nativeTo),
                            QObject::tr("Open that library instead? Your current library stays in %1.").arg(nativeFrom),
                            {{QObject::tr("Open That Library"), Role::Accept},
                             {QObject::tr("Keep the Current Library"), Role::Reject}});
        if (answer == 0)
            switchToPending(QString());
        else
            settings->cancelStorageMove();
        break;
    }
    case LibraryMove::TargetInsideLibrary:
        settings->cancelStorageMove();
        tell(dialogs, Icon::Warning, title,
             QObject::tr("%1 is inside the library's own folder. Your library stays in %2.").arg(nativeTo, nativeFrom));
        break;
    case LibraryMove::NotEnoughSpace:
        settings->cancelStorageMove();
        tell(dialogs, Icon::Warning, title,
             QObject::tr("There is not enough free space in %1: the library needs %2. Your library stays in %3.")
                 .arg(nativeTo, size, nativeFrom));
        break;
    case LibraryMove::Cancelled:
        settings->cancelStorageMove();
        tell(dialogs, Icon::Information, title,
             QObject::tr("The move was cancelled. Your library stays in %1.").arg(nativeFrom));
        break;
    case LibraryMove::Failed:
        // A target that takes no lock is not one that another program has open.
        failed(target.unlockableRoot().isEmpty() ? result.error : target.problem());
        break;
    }
}
