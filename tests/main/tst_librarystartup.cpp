// Opening the library at start-up: the encryption decision with its dialogs (answered by a script),
// the storage-folder loop, the housekeeping after it, and the real program switching encryption
// on and off across restarts.

#include "AppSettings.h"
#include "DatabaseManager.h"
#include "DbKeyProvider.h"
#include "FilePermissions.h"
#include "HeldInstanceLock.h"
#include "KeychainEntry.h"
#include "LibraryLock.h"
#include "LibraryPaths.h"
#include "LibraryStartup.h"
#include "LogCapture.h"
#include "ModalScript.h"
#include "OtherUserLock.h"
#include "PrivateTree.h"
#include "ProgramInstallation.h"
#include "TestDatabases.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <deque>
#include <functional>
#include <memory>

namespace {

const QString kKey = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
const QString kOtherKey = QStringLiteral("aa112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");

// Answers the start-up questions from a script and remembers what was asked.
class ScriptedDialogs : public StartupDialogs
{
public:
    std::deque<KeyChoice> keyAnswers;
    std::deque<bool> folderAnswers;
    std::deque<QString> chosenFolders;
    std::deque<bool> refusedAnswers;
    QStringList asked;
    QString lastKeyText;
    QString lastDetails;
    std::function<void()> onKeyAsked; // what happens while the key box is up (the keyring unlocked)

    KeyChoice keyNotFound(const QString &informativeText, bool offerContinue) override
    {
        asked << (offerContinue ? QStringLiteral("key+continue") : QStringLiteral("key"));
        lastKeyText = informativeText;
        if (onKeyAsked)
            onKeyAsked();
        return take(keyAnswers, KeyChoice::Quit);
    }
    bool refuseLibraryFile(const QString &, bool foreign) override
    {
        asked << (foreign ? QStringLiteral("refused:foreign") : QStringLiteral("refused:damaged"));
        return take(refusedAnswers, false);
    }
    void decryptionFailed() override { asked << QStringLiteral("decryptionFailed"); }
    bool offerOtherFolder(const QString &, const QString &details) override
    {
        asked << QStringLiteral("otherFolder");
        lastDetails = details;
        return take(folderAnswers, false);
    }
    QString chooseStorageFolder() override
    {
        asked << QStringLiteral("chooseFolder");
        return take(chosenFolders, QString());
    }

private:
    template<typename T>
    static T take(std::deque<T> &queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

// Locks as an NFS share takes them (network_share_locks.c, linked in): no exclusive lock on a
// folder or on any file open only for reading, for as long as this lives.
class NetworkShareLocks
{
public:
    NetworkShareLocks() { qputenv("MORVID_TEST_NFS_LOCKS", "1"); }
    ~NetworkShareLocks() { qunsetenv("MORVID_TEST_NFS_LOCKS"); }
};

// Key sources that hand out a fixed list of answers, then empty ones; both draw from the list.
KeySources keys(QStringList answers)
{
    auto list = std::make_shared<QStringList>(std::move(answers));
    const KeySource next = [list] { return list->isEmpty() ? QString() : list->takeFirst(); };
    return {next, next};
}

// Key sources that count how often each is asked, and hand out nothing.
struct CountingKeys
{
    std::shared_ptr<int> reads = std::make_shared<int>(0);
    std::shared_ptr<int> creates = std::make_shared<int>(0);
    QString created; // what readOrCreate hands out

    KeySources sources() const
    {
        auto r = reads;
        auto c = creates;
        const QString key = created;
        return {[r] {
                    ++*r;
                    return QString();
                },
                [c, key] {
                    ++*c;
                    return key;
                }};
    }
};

void setWish(bool on)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                    QCoreApplication::applicationName());
    store.setValue(QStringLiteral("db/encryption_consent"), on);
    store.sync();
}

// The same wish in the default store of an installation the test runs the program in.
void setEncryptionWish(const Installation &inst, bool on)
{
    QSettings store = inst.defaultStore();
    store.setValue(QStringLiteral("db/encryption_consent"), on);
    store.sync();
}

bool wish()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                    QCoreApplication::applicationName());
    return store.value(QStringLiteral("db/encryption_consent"), false).toBool();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Puts what a row names in place of a library's lock file: "folder", a "link" to the file
// elsewhere (made), a "dangling" link to it (not made), a plain "file", a "read-only" one, or the
// lock file held by an "earlier" version (held in earlier); nothing for any other name.
void plantInPlaceOfTheLockFile(const QString &what, const QString &lockFile, const QString &elsewhere,
                               std::unique_ptr<HeldInstanceLock> &earlier)
{
    if (what == QLatin1String("file") || what == QLatin1String("read-only"))
        writeFile(lockFile, QByteArray());
    if (what == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(lockFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(lockFile));
    if (what == QLatin1String("link"))
        writeFile(elsewhere, QByteArray());
    if (what == QLatin1String("link") || what == QLatin1String("dangling"))
        QVERIFY(QFile::link(elsewhere, lockFile));
    if (what == QLatin1String("earlier"))
        earlier = std::make_unique<HeldInstanceLock>(lockFile);
}

QString rowsOf(const QString &path, const QString &key = QString())
{
    return testdb::column(path, QStringLiteral("SELECT group_concat(title, ',') FROM (SELECT title FROM recordings ORDER BY id)"), key)
        .value(0);
}

// A process of the test's own user that the kernel gives a chosen pid: the next pid is set through
// /proc/sys/kernel/ns_last_pid (root, in the first pid namespace), and a fork that another process
// beat to it is ended and tried again. The process waits until this object is destroyed.
class ProcessAtPid
{
public:
    static bool available() { return ::access("/proc/sys/kernel/ns_last_pid", W_OK) == 0; }

    explicit ProcessAtPid(pid_t wanted)
    {
        for (int attempt = 0; attempt < 500 && m_pid != wanted; ++attempt) {
            end();
            QFile last(QStringLiteral("/proc/sys/kernel/ns_last_pid"));
            if (!last.open(QIODevice::WriteOnly) || last.write(QByteArray::number(wanted - 1)) < 0)
                return;
            last.close();
            int hold[2];
            if (::pipe(hold) != 0)
                return;
            m_pid = ::fork();
            if (m_pid == 0) {
                ::close(hold[1]);
                char byte;
                while (::read(hold[0], &byte, 1) > 0) {
                }
                ::_exit(0);
            }
            ::close(hold[0]);
            m_hold = hold[1];
        }
    }
    ~ProcessAtPid() { end(); }
    ProcessAtPid(const ProcessAtPid &) = delete;
    ProcessAtPid &operator=(const ProcessAtPid &) = delete;

    pid_t pid() const { return m_pid; }

private:
    void end()
    {
        if (m_hold >= 0)
            ::close(m_hold); // it reads the end of the pipe and ends
        m_hold = -1;
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    pid_t m_pid = -1;
    int m_hold = -1;
};

// The process's thread without one capability until destroyed: root without CAP_FOWNER is bound by
// a sticky folder's rule as any user is (only an entry's owner, or the folder's, may rename or
// remove it). Capabilities belong to a thread: only the calling thread's are changed.
class ScopedWithoutCapability
{
public:
    explicit ScopedWithoutCapability(int capability)
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        m_dropped = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~ScopedWithoutCapability()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    ScopedWithoutCapability(const ScopedWithoutCapability &) = delete;
    ScopedWithoutCapability &operator=(const ScopedWithoutCapability &) = delete;

    bool isDropped() const { return m_dropped; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

// A library folder that another user can reach (the test's own temporary folder is the test's
// alone): a shared parent of the given mode, as /tmp, and in it the storage folder the user chose,
// named like the program, so the library's root itself.
struct SharedLibraryFolder
{
    explicit SharedLibraryFolder(mode_t parentMode)
        : parent(QStringLiteral("/tmp/morvid-shared-XXXXXX"))
        , storage(parent.filePath(QStringLiteral("Morvid")))
        , root(LibraryLocation::of(storage).libraryRoot)
        , lockFile(LibraryLock::lockFilePath(root))
        , valid(parent.isValid() && ::chmod(QFile::encodeName(parent.path()).constData(), parentMode) == 0
                && root == storage)
    {
    }
    QTemporaryDir parent;
    const QString storage;
    const QString root;
    const QString lockFile;
    const bool valid;
};

} // namespace

class TestLibraryStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    LibraryLock m_lock; // one for the process, as main has
    std::unique_ptr<LogCapture> m_log;
    int m_serial = 0;

    QString freshStorage()
    {
        const QString dir = m_dir.filePath(QStringLiteral("storage%1").arg(++m_serial));
        QDir().mkpath(dir);
        return dir;
    }

    QString plainLibrary(const QString &storage, const QStringList &titles)
    {
        const QString path = LibraryLocation::of(storage).databasePath;
        QSqlDatabase db;
        if (!DatabaseManager::init(db, path, QString()))
            return QString();
        DatabaseManager::close(db);
        QStringList rows;
        for (const QString &title : titles)
            rows << QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('%1', '/r/%1.flac')").arg(title);
        testdb::runOn(path, rows);
        return path;
    }

    // The whole start over the plain library with the one row "kept" in storage: it opens, as it
    // is, without a question and neither in use nor refused.
    void opensAsItIs(const QString &storage)
    {
        ScriptedDialogs dialogs;
        QSqlDatabase db;
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, keys({}), m_lock);
        QVERIFY2(opening.opened, qPrintable(m_lock.problem()));
        QVERIFY(!opening.inUse);
        QVERIFY(!opening.unlockable);
        QCOMPARE(dialogs.asked, QStringList());
        DatabaseManager::close(db);
        QCOMPARE(rowsOf(LibraryLocation::of(storage).databasePath), QStringLiteral("kept"));
    }

    QString encryptedLibrary(const QString &storage, const QStringList &titles, const QString &key)
    {
        const QString path = plainLibrary(storage, titles);
        QSqlDatabase db;
        if (!DatabaseManager::init(db, path, key))
            return QString();
        DatabaseManager::close(db);
        return path;
    }

private slots:
    void initTestCase()
    {
        // Each case builds its libraries before any start-up code has registered the driver.
        SqlCipherDriver::registerDriver();
        QVERIFY(dropFilePermissionOverride());
        m_log = std::make_unique<LogCapture>(m_dir.filePath(QStringLiteral("test.log")));
    }

    void cleanup()
    {
        QSqlDatabase::database(DatabaseManager::connectionName(), false).close();
        setWish(false);
    }

    void cleanupTestCase() { keychain::remove(); }

    // A new library with encryption wished: the key comes from the Secret Service, the empty file
    // is converted at once, and only then are the tables made, inside the encrypted file.
    void newEncryptedLibraryWithTheRealKeychain()
    {
        QVERIFY(keychain::remove());
        setWish(true);
        const QString storage = freshStorage();
        ScriptedDialogs dialogs;
        QSqlDatabase db;
        m_log->takeLines();
        const LibraryOpening opening =
            openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs,
                                 {DbKeyProvider::readKey, DbKeyProvider::getOrCreateKey}, m_lock);
        QVERIFY(opening.opened);
        QVERIFY(dialogs.asked.isEmpty());
        QCOMPARE(opening.location.libraryRoot, storage + QStringLiteral("/Morvid"));
        const QStringList lines = m_log->takeLines();
        const int converted = LogCapture::indexOf(lines, QStringLiteral("migration to encrypted DB complete"));
        QVERIFY(LogCapture::indexOf(lines, QStringLiteral("main: encryption enabled in settings")) >= 0);
        QVERIFY(converted > LogCapture::indexOf(lines, QStringLiteral("plaintext DB detected")));
        QVERIFY(LogCapture::indexOf(lines, QStringLiteral("schema migrated to version 1")) > converted);
        QVERIFY(LogCapture::indexOf(lines, QStringLiteral("Database opened successfully")) > converted);
        DatabaseManager::close(db);

        const QString key = keychain::read();
        QVERIFY(DbKeyProvider::isWellFormedKey(key));
        QVERIFY(!testdb::isPlainSqlite(opening.location.databasePath));
        QCOMPARE(testdb::column(opening.location.databasePath, QStringLiteral("PRAGMA user_version"), key),
                 QStringList{QString::number(DatabaseManager::kSchemaVersion)});
    }

    // The four cases of file state and wish, on real files.
    void decisionTable_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<bool>("wished");
        QTest::addColumn<bool>("endsEncrypted");
        QTest::newRow("encrypted, wished") << true << true << true;
        QTest::newRow("encrypted, not wished: decrypted") << true << false << false;
        QTest::newRow("plain, wished: converted") << false << true << true;
        QTest::newRow("plain, not wished") << false << false << false;
    }
    void decisionTable()
    {
        QFETCH(bool, encrypted);
        QFETCH(bool, wished);
        QFETCH(bool, endsEncrypted);
        const QString storage = freshStorage();
        const QStringList titles{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
        const QString path = encrypted ? encryptedLibrary(storage, titles, kKey) : plainLibrary(storage, titles);
        QVERIFY(!path.isEmpty());
        setWish(wished);

        ScriptedDialogs dialogs;
        QSqlDatabase db;
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, keys({kKey}), m_lock);
        QVERIFY(opening.opened);
        DatabaseManager::close(db);
        QVERIFY(dialogs.asked.isEmpty());
        QCOMPARE(isEncryptedDatabaseFile(path), endsEncrypted);
        QCOMPARE(rowsOf(path, endsEncrypted ? kKey : QString()), QStringLiteral("one,two,three"));
        QCOMPARE(wish(), wished);
    }

    // A key is stored, but it does not open the file (random bytes the size of whole encrypted
    // pages, or a library encrypted with a key that is gone): the user is told the file is
    // damaged or not a library, no decryption or conversion is tried, the setting stays as it was
    // and not one byte of the file changes. ("Decryption Failed" and a wish switched back on used
    // to follow, and then a box that blamed a write-protected folder.)
    void storedKeyThatDoesNotOpenTheFile_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("wished");
        for (bool wished : {false, true}) {
            const char *suffix = wished ? "encryption on" : "encryption off";
            QTest::addRow("random whole pages, %s", suffix) << QStringLiteral("random") << wished;
            QTest::addRow("library of another key, %s", suffix) << QStringLiteral("otherKey") << wished;
        }
    }
    void storedKeyThatDoesNotOpenTheFile()
    {
        QFETCH(QString, content);
        QFETCH(bool, wished);
        const QString storage = freshStorage();
        QString path;
        if (content == QLatin1String("random")) {
            path = LibraryLocation::of(storage).databasePath;
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QByteArray bytes(3 * 4096, '\0');
            for (char &c : bytes)
                c = char(QRandomGenerator::global()->bounded(256));
            bytes[0] = 'x'; // never SQLite's header by chance
            writeFile(path, bytes);
        } else {
            path = encryptedLibrary(storage, {QStringLiteral("kept")}, kOtherKey);
        }
        QCOMPARE(inspectLibraryFile(path), LibraryFileKind::Encrypted);
        const QByteArray before = testdb::fileBytes(path);
        setWish(wished);
        ScriptedDialogs dialogs; // declines to choose another folder
        QSqlDatabase db;
        m_log->takeLines();
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, keys({kKey}), m_lock);
        QVERIFY(!opening.opened);
        QCOMPARE(opening.exitCode, -1);
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("refused:damaged")});
        const QStringList lines = m_log->takeLines();
        QVERIFY2(LogCapture::containsLine(lines, QStringLiteral("the stored key does not open the file at")),
                 qPrintable(lines.join(u'\n')));
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("left unchanged")));
        QVERIFY(!LogCapture::containsLine(lines, QStringLiteral("decrypting DB to plaintext")));
        QCOMPARE(wish(), wished);
        QCOMPARE(testdb::fileBytes(path), before);
        for (const char *suffix : {".bak", ".enc.tmp", ".plain.tmp", "-journal"})
            QVERIFY(!QFile::exists(path + QLatin1String(suffix)));
        QVERIFY(!db.isOpen());
        if (content == QLatin1String("otherKey"))
            QCOMPARE(rowsOf(path, kOtherKey), QStringLiteral("kept"));
    }

    // A library that another program holds (its lock in the library folder: a Morvid of another
    // data folder, user or computer) is neither read nor changed, whether it is the start's own or
    // one the user picks after a failure: here an encrypted library with encryption switched off,
    // which an opening decrypts at once. Nothing is asked, no key is read, the choice is not kept;
    // the start reports it. Once the other program has let go, the library opens and this start
    // holds it.
    void libraryHeldByAnotherProgramIsLeftAlone()
    {
        QVERIFY(keychain::write(kKey));
        setWish(false);
        const QString storage = freshStorage();
        const QString path = encryptedLibrary(storage, {QStringLiteral("kept")}, kKey);
        const QString root = QFileInfo(path).absolutePath();
        const QByteArray before = testdb::fileBytes(path);
        auto other = std::make_unique<HeldInstanceLock>(LibraryLock::lockFilePath(root), HeldInstanceLock::Kind::Library);
        QVERIFY(other->isHeld());
        auto untouched = [&] {
            QCOMPARE(testdb::fileBytes(path), before);
            for (const char *suffix : {".bak", ".enc.tmp", ".plain.tmp", "-journal"})
                QVERIFY(!QFile::exists(path + QLatin1String(suffix)));
        };

        ScriptedDialogs dialogs;
        CountingKeys counting;
        QSqlDatabase db;
        const LibraryOpening refused =
            openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, counting.sources(), m_lock);
        QVERIFY(refused.inUse);
        QVERIFY(!refused.opened);
        QVERIFY(!db.isOpen());
        QCOMPARE(m_lock.inUseRoot(), root);
        QVERIFY2(m_lock.problem().contains(root), qPrintable(m_lock.problem()));
        QCOMPARE(dialogs.asked, QStringList());
        QCOMPARE(*counting.reads + *counting.creates, 0);
        untouched();

        // Picked in the folder picker after the start's own library was refused.
        const QString damaged = freshStorage();
        const QString damagedPath = LibraryLocation::of(damaged).databasePath;
        QVERIFY(QDir().mkpath(QFileInfo(damagedPath).absolutePath()));
        writeFile(damagedPath, QByteArray(5000, 'x')); // neither SQLite nor whole encrypted pages
        AppSettings::instance()->setStorageDirectory(damaged);
        ScriptedDialogs picking;
        picking.refusedAnswers = {true};
        picking.chosenFolders = {storage};
        const LibraryOpening picked =
            openLibraryAtStartup(db, AppSettings::instance(), damaged, picking, counting.sources(), m_lock);
        QVERIFY2(picked.inUse, qPrintable(picking.asked.join(u' ')));
        QVERIFY(!picked.opened);
        QVERIFY(!db.isOpen());
        QCOMPARE(m_lock.inUseRoot(), root);
        QCOMPARE(picking.asked, (QStringList{QStringLiteral("refused:damaged"), QStringLiteral("chooseFolder")}));
        QCOMPARE(AppSettings::instance()->storageDirectory(), damaged);
        QCOMPARE(*counting.reads + *counting.creates, 0);
        untouched();

        // The other program ends (killed or not, the kernel lets go): the library opens as wished.
        other.reset();
        const LibraryOpening opening =
            openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, keys({kKey}), m_lock);
        QVERIFY(opening.opened);
        QVERIFY(!opening.inUse);
        QCOMPARE(m_lock.heldRoot(), root);
        QVERIFY2(!HeldInstanceLock(LibraryLock::lockFilePath(root), HeldInstanceLock::Kind::Library).isHeld(),
                 "this start does not hold its library");
        DatabaseManager::close(db);
        QCOMPARE(rowsOf(path), QStringLiteral("kept")); // decrypted on opening, as wished
    }

    // Nothing named like the lock file (a folder, a link, a link to nowhere) switches the lock off
    // for a second holder, as each used to (both went on without a lock): it is replaced by a lock
    // file of the user's, and nothing is made through a link. A library that an earlier version
    // holds by its lock file is kept out as well. Once the holder lets go, the next one holds it.
    void lockCannotBeSwitchedOff_data()
    {
        QTest::addColumn<QString>("inPlaceOfTheLockFile");
        QTest::newRow("nothing") << QString();
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a link to a file") << QStringLiteral("link");
        QTest::newRow("a link to nowhere") << QStringLiteral("dangling");
        QTest::newRow("the lock file of an earlier version, held") << QStringLiteral("earlier");
    }
    void lockCannotBeSwitchedOff()
    {
        QFETCH(QString, inPlaceOfTheLockFile);
        const QString root = LibraryLocation::of(freshStorage()).libraryRoot;
        QVERIFY(QDir().mkpath(root));
        const QString lockFile = LibraryLock::lockFilePath(root);
        const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere%1.lock").arg(m_serial));
        std::unique_ptr<HeldInstanceLock> earlier;
        plantInPlaceOfTheLockFile(inPlaceOfTheLockFile, lockFile, elsewhere, earlier);

        auto first = std::make_unique<LibraryLock>();
        if (earlier) {
            QCOMPARE(first->hold(root, false), LibraryLock::Outcome::InUse);
            QVERIFY2(first->problem().contains(lockFile), qPrintable(first->problem()));
            earlier.reset();
        }
        QCOMPARE(first->hold(root, false), LibraryLock::Outcome::Held);
        QCOMPARE(first->heldRoot(), root);
        LibraryLock second;
        QCOMPARE(second.hold(root, false), LibraryLock::Outcome::InUse);
        QCOMPARE(second.inUseRoot(), root);
        QVERIFY2(second.problem().contains(root), qPrintable(second.problem()));
        QCOMPARE(QFileInfo::exists(elsewhere), inPlaceOfTheLockFile == QLatin1String("link"));

        first.reset();
        QCOMPARE(second.hold(root, false), LibraryLock::Outcome::Held);
    }

    // On a share whose folders take no lock (NFS: an exclusive lock needs a descriptor open for
    // writing, and a folder is never one) only the lock file can hold the library, and only a
    // plain file opened for writing. Anything else in its place (a folder, a link) cannot be
    // replaced there in one step (NFS has no rename that exchanges two names): it used to leave
    // the library without a lock, and it opened all the same; now it is refused without a
    // question, before anything of it is read or changed. A lock file of the user's that may only
    // be read gets its write bit back and holds.
    void lockOnAShareWithoutFolderLocks_data()
    {
        QTest::addColumn<QString>("inPlaceOfTheLockFile");
        QTest::addColumn<int>("outcome"); // LibraryLock::Outcome
        const int held = int(LibraryLock::Outcome::Held);
        const int unlockable = int(LibraryLock::Outcome::Unlockable);
        QTest::newRow("nothing") << QString() << held;
        QTest::newRow("a lock file") << QStringLiteral("file") << held;
        QTest::newRow("the lock file, held by another program")
            << QStringLiteral("earlier") << int(LibraryLock::Outcome::InUse);
        QTest::newRow("a folder") << QStringLiteral("folder") << unlockable;
        QTest::newRow("a link to a file") << QStringLiteral("link") << unlockable;
        QTest::newRow("a link to nowhere") << QStringLiteral("dangling") << unlockable;
        QTest::newRow("a lock file that may only be read") << QStringLiteral("read-only") << held;
    }
    void lockOnAShareWithoutFolderLocks()
    {
        QFETCH(QString, inPlaceOfTheLockFile);
        QFETCH(int, outcome);
        const QString storage = freshStorage();
        const QString path = plainLibrary(storage, {QStringLiteral("kept")});
        QVERIFY(!path.isEmpty());
        const QString root = QFileInfo(path).absolutePath();
        const QString lockFile = LibraryLock::lockFilePath(root);
        const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere%1.lock").arg(m_serial));
        std::unique_ptr<HeldInstanceLock> earlier;
        plantInPlaceOfTheLockFile(inPlaceOfTheLockFile, lockFile, elsewhere, earlier);
        const QByteArray before = testdb::fileBytes(path);

        const NetworkShareLocks share;
        QVERIFY2(!HeldInstanceLock(root, HeldInstanceLock::Kind::Folder).isHeld(), "the folder still takes a lock");
        LibraryLock lock;
        QCOMPARE(int(lock.hold(root, false)), outcome);
        if (outcome == int(LibraryLock::Outcome::Held)) {
            QCOMPARE(lock.heldRoot(), root);
            QVERIFY(QFileInfo(lockFile).isFile() && !QFileInfo(lockFile).isSymLink());
            QCOMPARE(modeOf(lockFile) & 077, 0);
            // The lock file holds: another program is kept out, whichever version it is.
            LibraryLock second;
            QCOMPARE(second.hold(root, false), LibraryLock::Outcome::InUse);
            QVERIFY(second.problem().contains(lockFile));
            QVERIFY(!HeldInstanceLock(lockFile).isHeld());
            return;
        }
        if (outcome == int(LibraryLock::Outcome::InUse)) {
            QCOMPARE(lock.inUseRoot(), root);
            return;
        }
        QCOMPARE(lock.unlockableRoot(), root);
        QVERIFY(lock.heldRoot().isEmpty());
        QVERIFY2(lock.problem().contains(root) && lock.problem().contains(lockFile), qPrintable(lock.problem()));

        // The start that finds it so: nothing asked, nothing opened, nothing of the library changed.
        ScriptedDialogs dialogs;
        QSqlDatabase db;
        CountingKeys counting;
        const LibraryOpening opening =
            openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, counting.sources(), m_lock);
        QVERIFY(opening.unlockable);
        QVERIFY(!opening.inUse);
        QVERIFY(!opening.opened);
        QVERIFY(!db.isOpen());
        QCOMPARE(m_lock.unlockableRoot(), root);
        QVERIFY(dialogs.asked.isEmpty());
        QCOMPARE(*counting.reads + *counting.creates, 0);
        QCOMPARE(testdb::fileBytes(path), before);
        QCOMPARE(QFileInfo::exists(elsewhere), inPlaceOfTheLockFile == QLatin1String("link"));
    }

    // Another user who can read the library folder (a storage folder the user chose keeps its own
    // mode, often 0755), or open the lock file an earlier version made readable under the umask,
    // took a lock on it first, and the owner's start said the library was open elsewhere and left
    // it. A lock that only another user's program holds keeps nobody out now: the library opens,
    // its lock file is a new one that the other user cannot open, and the owner's own second
    // program is still kept out. The same holds for a library folder that the other user made in
    // a shared parent before the library was there, with a lock file of theirs in it, held.
    void otherUsersLockKeepsNobodyOut_data()
    {
        QTest::addColumn<QString>("held"); // what the other user holds
        QTest::newRow("the library folder (flock)") << QStringLiteral("folder");
        QTest::newRow("the lock file an earlier version made readable (flock)") << QStringLiteral("earlier");
        QTest::newRow("that lock file (a read lock)") << QStringLiteral("read lock");
        QTest::newRow("a lock file of theirs in a folder they made in a shared parent") << QStringLiteral("theirs");
    }
    void otherUsersLockKeepsNobodyOut()
    {
        if (!OtherUserLock::available())
            QSKIP(qPrintable(OtherUserLock::skipReason()));
        QFETCH(QString, held);
        // A shared parent that everyone may write; the library folder 0755, as the user has it.
        const SharedLibraryFolder shared(01777);
        QVERIFY(shared.valid);
        const QString &storage = shared.storage;
        const QString &root = shared.root;
        const QString &lockFile = shared.lockFile;
        std::unique_ptr<OtherUserLock> other;
        if (held == QLatin1String("theirs")) {
            // Made by the other user before the owner's first start: theirs, open to everyone.
            QVERIFY(QDir().mkpath(root));
            writeFile(lockFile, QByteArray());
            QCOMPARE(::chmod(QFile::encodeName(root).constData(), 0777), 0);
            QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), 0644), 0);
            QCOMPARE(::chown(QFile::encodeName(root).constData(), OtherUserLock::uid(), uid_t(-1)), 0);
            QCOMPARE(::chown(QFile::encodeName(lockFile).constData(), OtherUserLock::uid(), uid_t(-1)), 0);
            other = std::make_unique<OtherUserLock>(lockFile, OtherUserLock::Kind::Flock);
        } else {
            QVERIFY(!plainLibrary(storage, {QStringLiteral("kept")}).isEmpty());
            QCOMPARE(::chmod(QFile::encodeName(root).constData(), 0755), 0);
            if (held != QLatin1String("folder")) {
                writeFile(lockFile, QByteArray()); // as an earlier version left it, under the umask 022
                QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), 0644), 0);
            }
            other = std::make_unique<OtherUserLock>(held == QLatin1String("folder") ? root : lockFile,
                                                    held == QLatin1String("read lock") ? OtherUserLock::Kind::ReadLock
                                                                                       : OtherUserLock::Kind::Flock);
        }
        QVERIFY2(other->isHeld(), qPrintable(other->errorText()));

        auto lock = std::make_unique<LibraryLock>();
        QCOMPARE(lock->hold(root, true), LibraryLock::Outcome::Held);
        QCOMPARE(lock->heldRoot(), root);
        QVERIFY2(lock->problem().isEmpty(), qPrintable(lock->problem()));
        QCOMPARE(modeOf(lockFile), 0600);
        QCOMPARE(QFileInfo(lockFile).ownerId(), ::geteuid());
        // The lock that holds the library is out of the other user's reach, and keeps the owner's
        // own second program out.
        const OtherUserLock intruder(lockFile, OtherUserLock::Kind::Flock);
        QCOMPARE(intruder.error(), EACCES);
        LibraryLock second;
        QCOMPARE(second.hold(root, false), LibraryLock::Outcome::InUse);
        if (held == QLatin1String("theirs"))
            return;

        // The whole start: the library opens, as it is.
        lock.reset(); // let go, as a program that ends
        opensAsItIs(storage);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(other->isHeld()); // still there: it never counted
    }

    // /proc/locks names the process that took a lock, and keeps naming it after it has ended while
    // a child it gave the descriptor to holds on. Another user who can read the library folder (or
    // an earlier version's lock file, made readable under the umask) took a lock there, handed it
    // to a child and ended; once a process of the owner got that pid, the owner's start said the
    // library was open elsewhere. A lock is the owner's only when a live process of the owner
    // shows it among its own descriptors' locks: the library opens, and the owner's own second
    // program is still kept out.
    void lockWhoseTakerEnded_data()
    {
        QTest::addColumn<QString>("held"); // what the other user's child holds
        QTest::newRow("the library folder") << QStringLiteral("folder");
        QTest::newRow("the lock file an earlier version made readable") << QStringLiteral("earlier");
    }
    void lockWhoseTakerEnded()
    {
        if (!OtherUserLock::available())
            QSKIP(qPrintable(OtherUserLock::skipReason()));
        if (!ProcessAtPid::available())
            QSKIP("needs /proc/sys/kernel/ns_last_pid writable (root in the first pid namespace) to give a pid");
        QFETCH(QString, held);
        const SharedLibraryFolder shared(01777);
        QVERIFY(shared.valid);
        const QString &storage = shared.storage;
        const QString &root = shared.root;
        const QString &lockFile = shared.lockFile;
        QVERIFY(!plainLibrary(storage, {QStringLiteral("kept")}).isEmpty());
        QCOMPARE(::chmod(QFile::encodeName(root).constData(), 0755), 0);
        if (held == QLatin1String("earlier")) {
            writeFile(lockFile, QByteArray());
            QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), 0644), 0);
        }
        const OtherUserLock other(held == QLatin1String("folder") ? root : lockFile,
                                  OtherUserLock::Kind::FlockLeftToChild);
        QVERIFY2(other.isHeld(), qPrintable(other.errorText()));
        // The taker has ended; its child holds on.
        QVERIFY(::kill(other.pid(), 0) != 0);
        QVERIFY(!HeldInstanceLock(held == QLatin1String("folder") ? root : lockFile,
                                  held == QLatin1String("folder") ? HeldInstanceLock::Kind::Folder
                                                                  : HeldInstanceLock::Kind::File)
                     .isHeld());
        const ProcessAtPid owners(other.pid());
        if (owners.pid() != other.pid())
            QSKIP("the ended taker's pid could not be given to a process of the owner (another process took it)");

        auto lock = std::make_unique<LibraryLock>();
        QCOMPARE(lock->hold(root, false), LibraryLock::Outcome::Held);
        QVERIFY2(lock->problem().isEmpty(), qPrintable(lock->problem()));
        LibraryLock second;
        QCOMPARE(second.hold(root, false), LibraryLock::Outcome::InUse);
        lock.reset();

        opensAsItIs(storage);
    }

    // A library in a sticky folder that another user owns (a team's 1777 folder): another user put
    // something named like the lock file there, which the owner can neither replace nor remove,
    // and the owner's start refused the library at every start. This computer's lock of the
    // owner's holds the library now: it opens, the owner's second program is still kept out, and
    // what the other user put there stays as it was.
    void lockFileOfAnotherInAStickyFolder_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("a file") << QStringLiteral("file");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a link") << QStringLiteral("link");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
    }
    void lockFileOfAnotherInAStickyFolder()
    {
        if (!OtherUserLock::available())
            QSKIP(qPrintable(OtherUserLock::skipReason()));
        QFETCH(QString, planted);
        const SharedLibraryFolder shared(0755);
        QVERIFY(shared.valid);
        const QString &storage = shared.storage;
        const QString &root = shared.root;
        const QString &lockFile = shared.lockFile;
        QVERIFY(!plainLibrary(storage, {QStringLiteral("kept")}).isEmpty());
        const QByteArray name = QFile::encodeName(lockFile);
        if (planted == QLatin1String("file"))
            writeFile(lockFile, QByteArray("theirs"));
        else if (planted == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(lockFile));
        else if (planted == QLatin1String("link"))
            QCOMPARE(::symlink("/nowhere/theirs", name.constData()), 0);
        else
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        const uid_t other = OtherUserLock::uid();
        QCOMPARE(::lchown(name.constData(), other, other), 0);
        QCOMPARE(::chown(QFile::encodeName(root).constData(), other, other), 0);
        QCOMPARE(::chmod(QFile::encodeName(root).constData(), 01777), 0);
        struct stat before {};
        QCOMPARE(::lstat(name.constData(), &before), 0);

        const ScopedWithoutCapability asAnyUser(CAP_FOWNER);
        QVERIFY(asAnyUser.isDropped());
        QCOMPARE(::rename(name.constData(), QByteArray(name + ".gone").constData()), -1); // the sticky folder's rule holds
        QCOMPARE(errno, EPERM);

        auto lock = std::make_unique<LibraryLock>();
        QCOMPARE(lock->hold(root, false), LibraryLock::Outcome::Held);
        QCOMPARE(lock->heldRoot(), root);
        LibraryLock second;
        QCOMPARE(second.hold(root, false), LibraryLock::Outcome::InUse);
        QCOMPARE(second.inUseRoot(), root);
        lock.reset();

        opensAsItIs(storage);
        if (QTest::currentTestFailed())
            return;
        LibraryLock third;
        QCOMPARE(third.hold(root, false), LibraryLock::Outcome::InUse);
        struct stat after {};
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_uid, other);
        m_lock.hold(m_dir.filePath(QStringLiteral("elsewhere")), true); // lets go before the folder goes
    }

    // This computer's lock on a library folder is kept in the state folder of the user's that the
    // program sees (XDG_STATE_HOME, else ~/.local/state), not in the home the system database names:
    // there every test program, and every program with a home of its own, shared one folder (the
    // real /root for tests run as root). A link or another user's folder at the program's own
    // folder there is set aside, never written through, and a private folder made.
    void computerLockIsInTheUsersStateFolder_data()
    {
        QTest::addColumn<bool>("stateHome"); // XDG_STATE_HOME set, or only HOME
        QTest::addColumn<QString>("planted"); // what stands at <state>/Morvid before the hold
        QTest::newRow("XDG_STATE_HOME") << true << QString();
        QTest::newRow("HOME alone") << false << QString();
        QTest::newRow("a link at the program's folder") << true << QStringLiteral("link");
        QTest::newRow("another user's folder at the program's folder") << true << QStringLiteral("folder");
    }
    void computerLockIsInTheUsersStateFolder()
    {
        QFETCH(bool, stateHome);
        QFETCH(QString, planted);
        if (planted == QLatin1String("folder") && ::geteuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString state = stateHome ? home.filePath(QStringLiteral("state")) : home.filePath(QStringLiteral(".local/state"));
        QVERIFY(QDir().mkpath(state));
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedState = qgetenv("XDG_STATE_HOME");
        auto restore = qScopeGuard([&] {
            qputenv("HOME", savedHome);
            if (savedState.isNull())
                qunsetenv("XDG_STATE_HOME");
            else
                qputenv("XDG_STATE_HOME", savedState);
        });
        qputenv("HOME", QFile::encodeName(home.path()));
        if (stateHome)
            qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        else
            qunsetenv("XDG_STATE_HOME");
        const QString programFolder = state + QStringLiteral("/Morvid");
        const QString theirs = home.filePath(QStringLiteral("theirs"));
        QVERIFY(QDir().mkpath(theirs));
        if (planted == QLatin1String("link")) {
            QVERIFY(QFile::link(theirs, programFolder));
        } else if (planted == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(programFolder));
            QCOMPARE(::chown(QFile::encodeName(programFolder).constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(QFile::encodeName(programFolder).constData(), 0777), 0);
        }

        const QString root = m_dir.filePath(QStringLiteral("state-lock-%1").arg(QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-')));
        QVERIFY(QDir().mkpath(root));
        struct stat folder {};
        QCOMPARE(::stat(QFile::encodeName(root).constData(), &folder), 0);
        const QString suffix = QStringLiteral("-%1-%2.lock").arg(QString::number(qulonglong(folder.st_dev), 16),
                                                                 QString::number(qulonglong(folder.st_ino)));
        auto locksIn = [&](const QString &dir) {
            return QDir(dir).entryList({QLatin1Char('*') + suffix}, QDir::Files | QDir::Hidden | QDir::System);
        };
        {
            LibraryLock lock;
            QCOMPARE(lock.hold(root, false), LibraryLock::Outcome::Held);
            const QString locks = programFolder + QStringLiteral("/library-locks");
            QCOMPARE(locksIn(locks).size(), 1);
            struct stat status {};
            QCOMPARE(::lstat(QFile::encodeName(programFolder).constData(), &status), 0);
            QVERIFY(S_ISDIR(status.st_mode));
            QCOMPARE(status.st_uid, ::geteuid());
            QCOMPARE(status.st_mode & 07777, mode_t(0700));
            QCOMPARE(::lstat(QFile::encodeName(locks).constData(), &status), 0);
            QCOMPARE(status.st_mode & 07777, mode_t(0700));
            // The computer's lock alone keeps a second holder of this user out, here as in the real home.
            LibraryLock second;
            QCOMPARE(second.hold(root, false), LibraryLock::Outcome::InUse);
        }
        // Nothing went into the home the system names, nor through what was planted.
        const passwd *user = ::getpwuid(::geteuid());
        QVERIFY(user && user->pw_dir);
        QCOMPARE(locksIn(QFile::decodeName(user->pw_dir) + QStringLiteral("/.local/state/Morvid/library-locks")), QStringList());
        QCOMPARE(QDir(theirs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), QStringList());
        if (!planted.isEmpty()) {
            const QStringList aside = QDir(state).entryList({QStringLiteral("Morvid.set-aside-*")},
                                                            QDir::AllEntries | QDir::System | QDir::Hidden);
            QCOMPARE(aside.size(), 1);
            if (planted == QLatin1String("folder"))
                QCOMPARE(QDir(state + u'/' + aside.first()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                         QStringList());
        }
    }

    // A library is the user's alone whatever the umask: a new one is made so, and one an earlier
    // version made under the umask (folders 0755, files 0644) is narrowed before anything of it is
    // read. A storage folder the user chose and named like the program is the root itself: it
    // stays as the user has it (noted in the log), with the user's own files in it, and only the
    // library's own folders and files there are narrowed.
    void libraryIsTheUsersAlone_data()
    {
        QTest::addColumn<QString>("library");
        QTest::newRow("new") << QStringLiteral("new");
        QTest::newRow("made by an earlier version") << QStringLiteral("earlier");
        QTest::newRow("in a folder the user named like the program") << QStringLiteral("chosen");
    }
    void libraryIsTheUsersAlone()
    {
        QFETCH(QString, library);
        const ScopedUmask underUmask{022};
        QString storage = freshStorage();
        if (library == QLatin1String("chosen")) {
            storage += QStringLiteral("/Morvid");
            QVERIFY(QDir().mkpath(storage));
        }
        const LibraryLocation location = LibraryLocation::of(storage);
        const QString root = location.libraryRoot;
        const QString userFile = root + QStringLiteral("/notes.txt");
        if (library != QLatin1String("new")) {
            QVERIFY(!plainLibrary(storage, {QStringLiteral("old")}).isEmpty());
            // As an earlier version left it: every folder and file as the umask made it.
            for (const QString &folder : {QStringLiteral("/Records/2024"), QStringLiteral("/sidecars"), QStringLiteral("/tmp")})
                QVERIFY(QDir().mkpath(root + folder));
            for (const QString &file : {QStringLiteral("/Records/2024/a_record.flac"), QStringLiteral("/sidecars/a.spk"),
                                        QStringLiteral("/tmp/audio_1.wav"), QStringLiteral("/.morvid.lock")})
                writeFile(root + file, "x");
            if (library == QLatin1String("chosen"))
                writeFile(userFile, "the user's");
            QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            QStringList entries{root};
            while (it.hasNext())
                entries << it.next();
            for (const QString &entry : std::as_const(entries))
                QCOMPARE(::chmod(QFile::encodeName(entry).constData(), QFileInfo(entry).isDir() ? 0755 : 0644), 0);
            QCOMPARE(modeOf(location.databasePath), 0644);
        }

        ScriptedDialogs dialogs;
        QSqlDatabase db;
        m_log->takeLines();
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, keys({}), m_lock);
        QVERIFY(opening.opened);
        QSqlQuery write(db);
        QVERIFY(write.exec(QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('new', '/r/new.flac')")));
        DatabaseManager::close(db);
        const QStringList lines = m_log->takeLines();

        QStringList expected;
        if (library == QLatin1String("chosen"))
            expected = {root + QStringLiteral(" 755"), userFile + QStringLiteral(" 644")};
        QCOMPARE(openToOthers(root), expected);
        QCOMPARE(LogCapture::containsLine(lines, QStringLiteral("lets other users in")), library == QLatin1String("chosen"));
        if (library == QLatin1String("new"))
            QCOMPARE(modeOf(root), 0700);
    }

    void keyDialog_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<QList<int>>("answers"); // StartupDialogs::KeyChoice values
        QTest::addColumn<QStringList>("keysHandedOut");
        QTest::addColumn<int>("exitCode"); // 0: opened
        QTest::addColumn<bool>("endsEncrypted");
        QTest::addColumn<bool>("wishAfter");
        const int tryAgain = int(StartupDialogs::KeyChoice::TryAgain);
        const int carryOn = int(StartupDialogs::KeyChoice::ContinueWithoutEncryption);
        const int quit = int(StartupDialogs::KeyChoice::Quit);
        QTest::newRow("encrypted, quit") << true << QList<int>{quit} << QStringList{} << -1 << true << true;
        QTest::newRow("encrypted, try again twice")
            << true << QList<int>{tryAgain, tryAgain} << QStringList{QString(), QString(), kKey} << 0 << true << true;
        QTest::newRow("plain, continue without encryption") << false << QList<int>{carryOn} << QStringList{} << 0 << false << false;
        QTest::newRow("plain, quit") << false << QList<int>{quit} << QStringList{} << -1 << false << true;
        QTest::newRow("plain, try again") << false << QList<int>{tryAgain} << QStringList{QString(), kKey} << 0 << true << true;
    }
    void keyDialog()
    {
        QFETCH(bool, encrypted);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, keysHandedOut);
        QFETCH(int, exitCode);
        QFETCH(bool, endsEncrypted);
        QFETCH(bool, wishAfter);
        const QString storage = freshStorage();
        const QString path = encrypted ? encryptedLibrary(storage, {QStringLiteral("row")}, kKey)
                                       : plainLibrary(storage, {QStringLiteral("row")});
        setWish(true);
        ScriptedDialogs dialogs;
        for (int answer : answers)
            dialogs.keyAnswers.push_back(StartupDialogs::KeyChoice(answer));
        QSqlDatabase db;
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, keys(keysHandedOut), m_lock);
        QCOMPARE(opening.opened, exitCode == 0);
        QCOMPARE(opening.exitCode, exitCode);
        DatabaseManager::close(db);
        QCOMPARE(dialogs.asked.size(), answers.size());
        QVERIFY(dialogs.asked.first().startsWith(QStringLiteral("key")));
        QCOMPARE(dialogs.asked.first() == QStringLiteral("key+continue"), !encrypted);
        QVERIFY(dialogs.lastKeyText.startsWith(encrypted ? QStringLiteral("Your database is encrypted")
                                                         : QStringLiteral("The Secret Service may not be running")));
        QCOMPARE(isEncryptedDatabaseFile(path), endsEncrypted);
        QCOMPARE(rowsOf(path, endsEncrypted ? kKey : QString()), QStringLiteral("row"));
        QCOMPARE(wish(), wishAfter);
    }

    // A locked keyring answers the read with "not found". For a library that is encrypted
    // already no key may be made then: it would replace the real key once the keyring is
    // unlocked. The key box asks instead, and "Try Again" after unlocking reads the real key.
    void encryptedLibraryKeyIsNeverReplaced_data()
    {
        QTest::addColumn<bool>("wished");
        QTest::newRow("encryption wished") << true;
        QTest::newRow("encryption switched off") << false;
    }
    void encryptedLibraryKeyIsNeverReplaced()
    {
        QFETCH(bool, wished);
        const QString storage = freshStorage();
        const QString path = encryptedLibrary(storage, {QStringLiteral("kept")}, kKey);
        QVERIFY(!path.isEmpty());
        setWish(wished);
        QVERIFY(keychain::remove()); // the locked keyring's answer: no entry

        ScriptedDialogs dialogs;
        dialogs.keyAnswers = {StartupDialogs::KeyChoice::TryAgain};
        dialogs.onKeyAsked = [] { keychain::write(kKey); }; // the user unlocks the keyring
        QSqlDatabase db;
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs,
                                                            {DbKeyProvider::readKey, DbKeyProvider::getOrCreateKey}, m_lock);
        QVERIFY(opening.opened);
        DatabaseManager::close(db);
        QCOMPARE(keychain::read(), kKey);
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("key")});
        QCOMPARE(isEncryptedDatabaseFile(path), wished);
        QCOMPARE(rowsOf(path, wished ? kKey : QString()), QStringLiteral("kept"));

        // Quit at the box: nothing is written to the keyring either.
        const QString second = freshStorage();
        const QString secondPath = encryptedLibrary(second, {QStringLiteral("kept")}, kOtherKey);
        const QByteArray before = testdb::fileBytes(secondPath);
        QVERIFY(keychain::remove());
        ScriptedDialogs quitting;
        const LibraryOpening quit = openLibraryAtStartup(db, AppSettings::instance(), second, quitting,
                                                         {DbKeyProvider::readKey, DbKeyProvider::getOrCreateKey}, m_lock);
        QVERIFY(!quit.opened);
        QCOMPARE(quit.exitCode, -1);
        QCOMPARE(quitting.asked, QStringList{QStringLiteral("key")});
        QCOMPARE(keychain::read(), QString());
        QCOMPARE(testdb::fileBytes(secondPath), before);
        QCOMPARE(wish(), wished);
    }

    // A 0-byte library file (a start killed before its first write) is a new library: no key is
    // asked for unless encryption is wished, and the library is built in it.
    void emptyFileIsANewLibrary_data()
    {
        QTest::addColumn<bool>("wished");
        QTest::newRow("plain") << false;
        QTest::newRow("encryption wished") << true;
    }
    void emptyFileIsANewLibrary()
    {
        QFETCH(bool, wished);
        const QString storage = freshStorage();
        const QString path = LibraryLocation::of(storage).databasePath;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        writeFile(path, QByteArray());
        setWish(wished);
        CountingKeys counting;
        counting.created = kKey;
        ScriptedDialogs dialogs;
        QSqlDatabase db;
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, counting.sources(), m_lock);
        QVERIFY(opening.opened);
        DatabaseManager::close(db);
        QCOMPARE(dialogs.asked, QStringList());
        QCOMPARE(*counting.reads, 0);
        QCOMPARE(*counting.creates, wished ? 1 : 0);
        QCOMPARE(isEncryptedDatabaseFile(path), wished);
        QCOMPARE(testdb::column(path, QStringLiteral("PRAGMA user_version"), wished ? kKey : QString()),
                 QStringList{QString::number(DatabaseManager::kSchemaVersion)});
        QCOMPARE(wish(), wished);
    }

    // Only a file that is new, empty or a library is opened. Anything else is left as it was (no
    // key made or read, no setting changed, not one byte written) and the user is told; "Yes"
    // leads to another folder.
    void filesThatAreNotALibraryAreLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("wished");
        QTest::addColumn<QString>("asked");
        for (bool wished : {false, true}) {
            const char *suffix = wished ? ", encryption wished" : "";
            QTest::addRow("random bytes%s", suffix) << QStringLiteral("random") << wished << QStringLiteral("refused:damaged");
            QTest::addRow("another application's database%s", suffix)
                << QStringLiteral("foreign") << wished << QStringLiteral("refused:foreign");
            QTest::addRow("SQLite header, then garbage%s", suffix)
                << QStringLiteral("garbled") << wished << QStringLiteral("refused:damaged");
        }
    }
    void filesThatAreNotALibraryAreLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, wished);
        QFETCH(QString, asked);
        const QString storage = freshStorage();
        const QString path = LibraryLocation::of(storage).databasePath;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (kind == QLatin1String("random")) {
            QByteArray bytes(10000, '\0');
            for (char &c : bytes)
                c = char(QRandomGenerator::global()->bounded(256));
            bytes[0] = 'x'; // never SQLite's header by chance
            writeFile(path, bytes);
        } else if (kind == QLatin1String("foreign")) {
            QVERIFY(testdb::runOn(path, {QStringLiteral("CREATE TABLE contacts (name TEXT)"),
                                         QStringLiteral("INSERT INTO contacts VALUES ('Ann')")}));
        } else {
            writeFile(path, QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x7f'));
        }
        const QByteArray before = testdb::fileBytes(path);
        setWish(wished);
        QVERIFY(keychain::remove());
        CountingKeys counting;
        counting.created = kKey;

        ScriptedDialogs dialogs;
        QSqlDatabase db;
        m_log->takeLines();
        const LibraryOpening refused = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, counting.sources(), m_lock);
        QVERIFY(!refused.opened);
        QCOMPARE(refused.exitCode, -1);
        QCOMPARE(dialogs.asked, QStringList{asked});
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("left unchanged")));

        // Yes, and another folder: the library opens there; the file is still as it was.
        const QString elsewhere = freshStorage();
        ScriptedDialogs moving;
        moving.refusedAnswers = {true};
        moving.chosenFolders = {elsewhere};
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, moving, counting.sources(), m_lock);
        QVERIFY(opening.opened);
        DatabaseManager::close(db);
        QCOMPARE(moving.asked, (QStringList{asked, QStringLiteral("chooseFolder")}));
        QCOMPARE(opening.location.libraryRoot, elsewhere + QStringLiteral("/Morvid"));
        QCOMPARE(isEncryptedDatabaseFile(opening.location.databasePath), wished);

        QCOMPARE(testdb::fileBytes(path), before);
        for (const char *suffix : {".bak", ".enc.tmp", ".plain.tmp", "-journal"})
            QVERIFY(!QFile::exists(path + QLatin1String(suffix)));
        QCOMPARE(*counting.reads, 0);
        QCOMPARE(*counting.creates, wished ? 1 : 0); // for the new library only
        QCOMPARE(wish(), wished);
        QCOMPARE(keychain::read(), QString());
        if (kind == QLatin1String("foreign"))
            QCOMPARE(testdb::column(path, QStringLiteral("SELECT group_concat(name) FROM sqlite_master")),
                     QStringList{QStringLiteral("contacts")});
    }

    // A library that cannot be written: the user picks another folder, which gets a new library
    // (encrypted, since a key was decided before the box) and becomes the storage directory.
    void anotherStorageFolder()
    {
        const QString stuck = freshStorage();
        const QString stuckPath = plainLibrary(stuck, {QStringLiteral("old")});
        const QString stuckRoot = QFileInfo(stuckPath).absolutePath();
        QFile::setPermissions(stuckRoot, QFile::ReadOwner | QFile::ExeOwner);
        const QString elsewhere = freshStorage();
        setWish(true);

        ScriptedDialogs dialogs;
        dialogs.folderAnswers = {true, true};
        dialogs.chosenFolders = {stuck, elsewhere}; // the same folder again first: it still fails
        QSqlDatabase db;
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), stuck, dialogs, keys({kKey}), m_lock);
        QFile::setPermissions(stuckRoot, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(opening.opened);
        DatabaseManager::close(db);
        QCOMPARE(dialogs.asked, (QStringList{QStringLiteral("otherFolder"), QStringLiteral("chooseFolder"),
                                             QStringLiteral("otherFolder"), QStringLiteral("chooseFolder")}));
        QVERIFY2(dialogs.lastDetails.contains(QStringLiteral("migration ATTACH failed")), qPrintable(dialogs.lastDetails));
        QCOMPARE(AppSettings::instance()->storageDirectory(), elsewhere);
        QCOMPARE(opening.location.libraryRoot, elsewhere + QStringLiteral("/Morvid"));
        QVERIFY(!testdb::isPlainSqlite(opening.location.databasePath));
        QCOMPARE(rowsOf(stuckPath), QStringLiteral("old")); // the old library is untouched
        QVERIFY(testdb::isPlainSqlite(stuckPath));

        // Cancelling the folder picker ends the start.
        QFile::setPermissions(stuckRoot, QFile::ReadOwner | QFile::ExeOwner);
        ScriptedDialogs cancelling;
        cancelling.folderAnswers = {true};
        setWish(false);
        const LibraryOpening cancelled = openLibraryAtStartup(db, AppSettings::instance(), stuck, cancelling, keys({}), m_lock);
        QFile::setPermissions(stuckRoot, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!cancelled.opened);
        QCOMPARE(cancelled.exitCode, -1);
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("User cancelled directory selection. Application exiting.")));
    }

    // The real boxes and folder picker of the start-up questions, answered like a user would.
    void widgetDialogs()
    {
        WidgetStartupDialogs dialogs;

        // The key box: "Try Again" reads the keychain again; "Continue Without Encryption" ends it.
        QStringList buttons;
        QString text;
        QString informative;
        int keyReads = 0;
        {
            ModalScript script({[&](QWidget *window) {
                                    auto *box = qobject_cast<QMessageBox *>(window);
                                    QVERIFY(box);
                                    for (QAbstractButton *b : box->buttons())
                                        buttons << b->text() + u':' + QString::number(box->buttonRole(b));
                                    text = box->text();
                                    informative = box->informativeText();
                                    press(QStringLiteral("Try Again"))(window);
                                },
                                press(QStringLiteral("Continue Without Encryption"))});
            QString key;
            const int choice = askForKeychainKey(dialogs, QStringLiteral("The keyring is locked."), true, key, [&] {
                ++keyReads;
                return QString();
            });
            QCOMPARE(choice, 2);
            QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u'\n')));
            QVERIFY(script.finished());
            QCOMPARE(script.titles, QStringList(2, QStringLiteral("Encryption Key Not Found")));
        }
        QCOMPARE(keyReads, 1);
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("Continue Without Encryption:%1").arg(int(QMessageBox::DestructiveRole)),
                                       QStringLiteral("Quit:%1").arg(int(QMessageBox::RejectRole)),
                                       QStringLiteral("Try Again:%1").arg(int(QMessageBox::AcceptRole))}));
        QVERIFY(informative.startsWith(QStringLiteral("The keyring is locked.\n\nClick \"Try Again\"")));
        // The box speaks of what this desktop has: the Secret Service and its keyring's unlock
        // prompt, not a keychain that asks for permission.
        QCOMPARE(text, QStringLiteral("The database encryption key could not be read from your desktop's Secret Service "
                                      "(such as GNOME Keyring or KWallet)."));
        QVERIFY2(informative.contains(QStringLiteral("if you closed the keyring's unlock prompt by mistake")),
                 qPrintable(informative));
        QVERIFY2(!QString(text + informative).contains(QStringLiteral("keychain"), Qt::CaseInsensitive), qPrintable(text));

        // Without the offer, closing the box is a quit.
        {
            ModalScript script({[&](QWidget *window) {
                auto *box = qobject_cast<QMessageBox *>(window);
                QVERIFY(box);
                QCOMPARE(box->buttons().size(), 2);
                informative = box->informativeText();
                box->reject();
            }});
            QString key;
            QCOMPARE(askForKeychainKey(dialogs, QString(), false, key, [] { return QString(); }), 1);
            QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u'\n')));
            QVERIFY(script.finished());
        }
        QCOMPARE(informative, QStringLiteral("\n\nClick \"Try Again\" if you closed the keyring's unlock prompt by "
                                             "mistake, or \"Quit\" to exit."));

        // The database box: Yes leads to the folder picker, and the folder picked opens.
        const QString stuck = freshStorage();
        const QString stuckRoot = QFileInfo(plainLibrary(stuck, {QStringLiteral("old")})).absolutePath();
        const QString elsewhere = freshStorage();
        setWish(true);
        QFile::setPermissions(stuckRoot, QFile::ReadOwner | QFile::ExeOwner);
        QString boxText;
        {
            ModalScript script({[&](QWidget *window) {
                                    auto *box = qobject_cast<QMessageBox *>(window);
                                    QVERIFY(box);
                                    QVERIFY(box->defaultButton() == box->button(QMessageBox::Yes));
                                    boxText = box->text() + u'|' + box->informativeText();
                                    box->button(QMessageBox::Yes)->click();
                                },
                                [&](QWidget *window) {
                                    auto *picker = qobject_cast<QFileDialog *>(window);
                                    QVERIFY(picker);
                                    QVERIFY(picker->testOption(QFileDialog::ShowDirsOnly));
                                    // The name goes into the picker's own name field: selectFile()
                                    // leaves the field alone while it has the focus.
                                    picker->setDirectory(QFileInfo(elsewhere).absolutePath());
                                    auto *name = picker->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                                    QVERIFY(name);
                                    name->setText(QFileInfo(elsewhere).fileName());
                                    QMetaObject::invokeMethod(picker, "accept");
                                }});
            QSqlDatabase db;
            const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), stuck, dialogs, keys({kKey}), m_lock);
            DatabaseManager::close(db);
            QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u'\n')));
            QVERIFY(script.finished());
            QCOMPARE(script.titles, (QStringList{QStringLiteral("Database Initialization Error"),
                                                 QStringLiteral("Select Storage Directory")}));
            QVERIFY(opening.opened);
            QCOMPARE(opening.location.libraryRoot, elsewhere + QStringLiteral("/Morvid"));
            QCOMPARE(AppSettings::instance()->storageDirectory(), elsewhere);
        }
        QVERIFY2(boxText.contains(QStringLiteral("Failed to initialize database.|")), qPrintable(boxText));
        QVERIFY(boxText.contains(QStringLiteral("Current path: ") + stuckRoot + QStringLiteral("\n\n")));

        // No ends the start with -1.
        {
            ModalScript script({press(QStringLiteral("No"))});
            QSqlDatabase db;
            m_log->takeLines();
            const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), stuck, dialogs, keys({kKey}), m_lock);
            QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u'\n')));
            QVERIFY(script.finished());
            QVERIFY(!opening.opened);
            QCOMPARE(opening.exitCode, -1);
            QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                             QStringLiteral("User declined to select new storage directory. Application exiting.")));
        }
        QFile::setPermissions(stuckRoot, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // A file that is not a library: its own box, and No ends the start with the file as it was.
        const QString damaged = freshStorage();
        const QString damagedPath = LibraryLocation::of(damaged).databasePath;
        QDir().mkpath(QFileInfo(damagedPath).absolutePath());
        writeFile(damagedPath, QByteArray(5000, 'x'));
        {
            QString text;
            ModalScript script({[&](QWidget *window) {
                auto *box = qobject_cast<QMessageBox *>(window);
                QVERIFY(box);
                text = box->text() + u'|' + box->informativeText();
                box->button(QMessageBox::No)->click();
            }});
            QSqlDatabase db;
            const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), damaged, dialogs, keys({}), m_lock);
            QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u'\n')));
            QCOMPARE(script.titles, QStringList{QStringLiteral("Library Cannot Be Opened")});
            QVERIFY(!opening.opened);
            QVERIFY2(text.startsWith(QStringLiteral("The library file is damaged or is not a Morvid library.|"
                                                    "Morvid has left it unchanged.")),
                     qPrintable(text));
            QVERIFY(text.contains(damagedPath));
        }
        QCOMPARE(testdb::fileBytes(damagedPath), QByteArray(5000, 'x'));
    }

    void housekeeping()
    {
        const QString storage = freshStorage();
        const QString path = plainLibrary(storage, {QStringLiteral("a")});
        // A crash between the two renames of an earlier switch: only ".bak" is left.
        QVERIFY(QFile::rename(path, path + QStringLiteral(".bak")));
        QFile(path + QStringLiteral(".enc.tmp")).open(QIODevice::WriteOnly);

        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(appData + QStringLiteral("/sidecars")).removeRecursively();
        QDir(appData + QStringLiteral("/tmp")).removeRecursively();
        QDir().mkpath(appData + QStringLiteral("/sidecars"));
        QDir().mkpath(appData + QStringLiteral("/tmp"));
        QFile(appData + QStringLiteral("/sidecars/talk.spk")).open(QIODevice::WriteOnly);
        QFile(appData + QStringLiteral("/tmp/old.wav")).open(QIODevice::WriteOnly);
        const QString records = LibraryLocation::of(storage).recordsDir;
        QDir().mkpath(records);
        for (const char *name : {"/talk_input.txt", "/.call_input.txt", "/notes.txt"})
            QFile(records + QLatin1String(name)).open(QIODevice::WriteOnly);

        ScriptedDialogs dialogs;
        QSqlDatabase db;
        m_log->takeLines();
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, keys({}), m_lock);
        QVERIFY(opening.opened);
        tidyLibraryAtStartup(opening.location);
        DatabaseManager::close(db);
        const QStringList lines = m_log->takeLines();
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("database missing but its .bak was there")));
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("removed a leftover database copy (.enc.tmp)")));
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("startup: 1 side file(s) moved into the library, 0 could not be moved")));
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("startup: removed 1 scratch file(s) from the app's data folder")));
        QCOMPARE(rowsOf(path), QStringLiteral("a"));
        QCOMPARE(LibraryPaths::libraryRoot(), opening.location.libraryRoot);
        QVERIFY(QFile::exists(opening.location.libraryRoot + QStringLiteral("/sidecars/talk.spk")));
        QVERIFY(!QFile::exists(path + QStringLiteral(".enc.tmp")));
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("startup: removed 2 leftover temporary file(s)")));
        QCOMPARE(QDir(records).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("notes.txt")});
    }

    // The real program: plain at first, encrypted after the wish is switched on, plain again after
    // it is switched off, every row kept across the restarts.
    void realProgramSwitchesAcrossRestarts()
    {
        QVERIFY(keychain::remove());
        Installation inst;
        QVERIFY2(inst.runOnce(), qPrintable(inst.log()));
        QVERIFY(testdb::isPlainSqlite(inst.databasePath()));
        QStringList rows{QStringLiteral("BEGIN")};
        for (int i = 0; i < 200; ++i)
            // Done with: rows still to transcribe would make the window ask before a quit.
            rows << QStringLiteral("INSERT INTO recordings (title, file_path, transcription, processing_status) "
                                   "VALUES ('r%1', '/r/%1.flac', 'Done.', 'completed')").arg(i);
        rows << QStringLiteral("COMMIT");
        QVERIFY(testdb::runOn(inst.databasePath(), rows));

        setEncryptionWish(inst, true);
        QVERIFY2(inst.runOnce(), qPrintable(inst.log()));
        const QString key = keychain::read();
        QVERIFY(DbKeyProvider::isWellFormedKey(key));
        QVERIFY(!testdb::isPlainSqlite(inst.databasePath()));
        QCOMPARE(testdb::column(inst.databasePath(), QStringLiteral("SELECT count(*) FROM recordings"), key),
                 QStringList{QStringLiteral("200")});
        QVERIFY(inst.log().contains(QStringLiteral("DatabaseManager: migration to encrypted DB complete")));

        // A restart with the wish unchanged just opens it.
        QVERIFY(inst.runOnce());
        QVERIFY(!testdb::isPlainSqlite(inst.databasePath()));

        setEncryptionWish(inst, false);
        QVERIFY2(inst.runOnce(), qPrintable(inst.log()));
        QVERIFY(testdb::isPlainSqlite(inst.databasePath()));
        QCOMPARE(testdb::column(inst.databasePath(), QStringLiteral("SELECT count(*) FROM recordings")),
                 QStringList{QStringLiteral("200")});
        QVERIFY(inst.log().contains(QStringLiteral("DatabaseManager: decryption to plaintext complete")));
        QVERIFY(!inst.log().contains(key));
        for (const char *suffix : {".bak", ".enc.tmp", ".plain.tmp"})
            QVERIFY(!QFile::exists(inst.databasePath() + QLatin1String(suffix)));
    }

    // A library of the current version that lost the indexes its start-up look-ups name (rebuilt
    // from a dump, repaired by a tool): the real program's next start makes them again and resumes
    // the summary the last run left unfinished, where the look-up used to fail and nothing was
    // resumed.
    void realProgramMakesLostIndexesAgain()
    {
        Installation inst;
        QVERIFY2(inst.runOnce(), qPrintable(inst.log()));
        const QString indexes = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name IN "
                                               "('idx_recordings_list', 'idx_recordings_diarization') ORDER BY name");
        QCOMPARE(testdb::column(inst.databasePath(), indexes).size(), 2);
        QVERIFY(testdb::runOn(inst.databasePath(),
                              {QStringLiteral("INSERT INTO recordings (id, title, file_path, transcription, processing_status, "
                                              "queued_at) VALUES (7, 'Budget', '/r/budget.flac', 'The budget.', "
                                              "'summarizing', CURRENT_TIMESTAMP)"),
                               QStringLiteral("DROP INDEX idx_recordings_list"),
                               QStringLiteral("DROP INDEX idx_recordings_diarization")}));

        auto program = inst.start();
        QVERIFY(program->waitForStarted());
        const bool resumed = waitForRunLog(inst, 1, QStringLiteral("Resuming interrupted recording ID: 7"));
        // A quit without questions (a row still to process would make the window ask first).
        ::kill(pid_t(program->processId()), SIGTERM);
        QVERIFY(program->waitForFinished(kStartTimeoutMs));
        const QString log = inst.runLog(1);
        QVERIFY2(resumed, qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("made again: idx_recordings_diarization, idx_recordings_list")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("no such index")));
        QCOMPARE(testdb::column(inst.databasePath(), indexes),
                 (QStringList{QStringLiteral("idx_recordings_diarization"), QStringLiteral("idx_recordings_list")}));
    }
};

int main(int argc, char **argv)
{
    // Settings of its own: the start-up code writes the storage folder and the encryption wish.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lortex Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Morvid"));
    QStandardPaths::setTestModeEnabled(true);
    TestLibraryStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_librarystartup.moc"
