// The library location step at start-up on real folders and settings, with the dialogs answered
// by a script: pending moves and every outcome's settings and message, a missing library, the
// clean-up after an earlier move, kill -9 during a move (then the next start opens every row),
// libraries and move targets that another program holds, and the real widget boxes.

#include "AppSettings.h"
#include "HeldInstanceLock.h"
#include "LibraryLocationCheck.h"
#include "LibraryLocationDialogs.h"
#include "LibraryLock.h"
#include "LibraryMove.h"
#include "LibraryPaths.h"
#include "Logger.h"
#include "ModalScript.h"
#include "ProgramInstallation.h"
#include "ProgramWindows.h"
#include "TestDatabases.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 40;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write a fixture file");
    f.write(bytes);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Relative path -> SHA-1 of every file below root (hidden ones included).
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(QDir(root).relativeFilePath(file), QCryptographicHash::hash(fileBytes(file), QCryptographicHash::Sha1));
    }
    return files;
}

QByteArray audioBytes(int row)
{
    return QByteArray(20000 + row * 997, char('a' + row % 26));
}

// A real library: a plain SQLCipher database with one row per audio file of Records.
void makeLibrary(const QString &root)
{
    for (int row = 0; row < kRows; ++row)
        writeFile(u"%1/Records/take_%2.flac"_s.arg(root).arg(row), audioBytes(row));
    writeFile(root + "/sidecars/take_0.spk"_L1, "loudness");
    QDir().mkpath(root);
    const QString name = u"fixture_%1"_s.arg(quintptr(&root));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(SqlCipherDriver::driverName), name);
        db.setDatabaseName(databasePathFor(root));
        if (!db.open())
            qFatal("cannot create the fixture database");
        QSqlQuery q(db);
        q.exec(u"CREATE TABLE recordings (id INTEGER PRIMARY KEY, file_path TEXT)"_s);
        db.transaction();
        for (int row = 0; row < kRows; ++row) {
            q.prepare(u"INSERT INTO recordings (file_path) VALUES (?)"_s);
            q.addBindValue(u"Records/take_%1.flac"_s.arg(row));
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Whether the library at root opens with every row and every row's file whole.
QString libraryProblem(const QString &root)
{
    if (!LibraryMove::containsLibrary(root))
        return u"no database in "_s + root;
    const QString name = u"check_%1"_s.arg(quintptr(&root));
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(SqlCipherDriver::driverName), name);
        db.setDatabaseName(databasePathFor(root));
        if (!db.open())
            return u"does not open: "_s + db.lastError().text();
        QSqlQuery q(db);
        int rows = 0;
        if (!q.exec(u"SELECT id, file_path FROM recordings ORDER BY id"_s))
            problem = u"query failed: "_s + q.lastError().text();
        while (problem.isEmpty() && q.next()) {
            if (fileBytes(root + u'/' + q.value(1).toString()) != audioBytes(rows))
                problem = u"file of row %1 is not whole"_s.arg(rows);
            ++rows;
        }
        if (problem.isEmpty() && rows != kRows)
            problem = u"%1 rows"_s.arg(rows);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

// The real program's library in its data folder, made by a first run, then given 30 recordings of
// 6 MiB (180 MiB in all: a move's copy takes a while). False when the run or the rows failed.
bool makeLargeProgramLibrary(const Installation &inst)
{
    if (!inst.runOnce())
        return false;
    const QString db = databasePathFor(inst.appDataDir());
    if (!testdb::isPlainSqlite(db))
        return false;
    QStringList rows{u"BEGIN"_s};
    for (int i = 0; i < 30; ++i) {
        const QString file = inst.appDataDir() + u"/Records/take_%1.flac"_s.arg(i);
        writeFile(file, QByteArray(6 << 20, char('a' + i)));
        // Done with: rows still to transcribe would make the window ask before a quit.
        rows << u"INSERT INTO recordings (title, file_path, transcription, processing_status) "
                "VALUES ('take %1', '%2', 'Done.', 'completed')"_s.arg(i).arg(file);
    }
    rows << u"COMMIT"_s;
    return testdb::runOn(db, rows);
}

int recordingCount(const QString &libraryRoot)
{
    const QStringList count = testdb::column(databasePathFor(libraryRoot), u"SELECT count(*) FROM recordings"_s);
    return count.size() == 1 ? count.first().toInt() : -1;
}

class ScriptedDialogs : public LibraryLocationDialogs
{
public:
    struct Box
    {
        Icon icon;
        QString title;
        QString text;
        QString informativeText;
        QStringList buttons;
    };
    QList<Box> boxes;
    QStringList questions;
    QList<int> boxAnswers;     // taken in order; -1 (closed) when none is left
    QList<bool> yesNoAnswers;  // taken in order; No when none is left
    QStringList folderAnswers; // taken in order; cancelled when none is left
    std::function<void(const Box &)> onBox;
    std::function<void(int call)> onProgress;
    int cancelAtValue = -1;
    QList<int> values;
    bool progressOpen = false;
    QString progressLabel;

    int message(Icon icon, const QString &title, const QString &text, const QString &informativeText,
                const QList<Button> &buttons, int) override
    {
        Box box{icon, title, text, informativeText, {}};
        for (const Button &b : buttons)
            box.buttons << b.text;
        boxes << box;
        if (onBox)
            onBox(box);
        return boxAnswers.isEmpty() ? -1 : boxAnswers.takeFirst();
    }
    bool askYesNo(const QString &title, const QString &text) override
    {
        questions << title + u'|' + text;
        return !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst();
    }
    QString chooseFolder(const QString &, const QString &) override
    {
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    }
    void openProgress(const QString &, const QString &label, const QString &) override
    {
        progressOpen = true;
        progressLabel = label;
    }
    void setProgress(int value) override
    {
        values << value;
        if (onProgress)
            onProgress(int(values.size()));
    }
    bool progressCancelled() const override
    {
        return cancelAtValue >= 0 && !values.isEmpty() && values.last() >= cancelAtValue;
    }
    void closeProgress() override
    {
        progressOpen = false;
        if (onCloseProgress)
            onCloseProgress();
    }
    std::function<void()> onCloseProgress;
};

QString logText()
{
    return QString::fromUtf8(fileBytes(Logger::instance()->filePath()));
}

QSettings iniStore()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"Lortex"_s, u"Morvid"_s);
}

// Child mode: one start-up's location step. argv[2]: the progress call to kill itself at, or
// "after-copy" to kill itself once the copy is complete and its progress dialog closes, before the
// new place is recorded. Exit codes: 0 done, 2 the user quit, 3 a box was shown, 4 the kill point
// lay beyond the last progress call.
int runStartupChild(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    SqlCipherDriver::registerDriver();
    const bool afterCopy = app.arguments().at(2) == "after-copy"_L1;
    const int killAt = afterCopy ? -1 : app.arguments().at(2).toInt();
    ScriptedDialogs dialogs;
    dialogs.onProgress = [killAt](int call) {
        if (call == killAt)
            ::kill(::getpid(), SIGKILL);
    };
    if (afterCopy)
        dialogs.onCloseProgress = [] { ::kill(::getpid(), SIGKILL); };
    AppSettings settings;
    QString storageDir = settings.storageDirectory();
    LibraryLock lock;
    if (!prepareLibraryAtStartup(&settings, storageDir, dialogs, lock))
        return 2;
    settings.sync();
    if (!dialogs.boxes.isEmpty())
        return 3;
    return dialogs.values.size() >= killAt && killAt > 0 ? 4 : 0;
}

} // namespace

class TestLibraryLocation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    LibraryLock m_lock; // one for the process, as main has
    std::unique_ptr<AppSettings> m_settings;
    QString m_current; // the current storage directory (custom)

    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString root(const QString &storage) const { return libraryRootFor(storage); }
    static QString native(const QString &p) { return QDir::toNativeSeparators(p); }

    void setStored(const QString &key, const QVariant &value)
    {
        QSettings s = iniStore();
        if (value.isValid())
            s.setValue(key, value);
        else
            s.remove(key);
        s.sync();
    }

private slots:
    void init()
    {
        LibraryMove::setAvailableBytesProbe({});
        QSettings s = iniStore();
        s.clear();
        s.sync();
        QVERIFY(QDir(m_dir.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_dir.path()));
        m_current = path(u"Current"_s);
        makeLibrary(root(m_current));
        setStored(u"General/StorageDirectory"_s, m_current);
        m_settings = std::make_unique<AppSettings>();
    }

    void moveSucceeds()
    {
        const QString pending = path(u"New Drive"_s);
        m_settings->requestStorageMove(pending);
        ScriptedDialogs dialogs;
        QString storageDir = m_current;
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QCOMPARE(storageDir, pending);
        QCOMPARE(m_settings->storageDirectory(), pending);
        QCOMPARE(m_settings->pendingStorageDirectory(), QString());
        QCOMPARE(m_settings->moveCleanupDirectory(), QString());
        QCOMPARE(libraryProblem(root(pending)), QString());
        QVERIFY(!QFileInfo::exists(root(m_current))); // the old library is gone
        QVERIFY(dialogs.boxes.isEmpty());
        QVERIFY(!dialogs.progressOpen);
        QCOMPARE(dialogs.progressLabel, u"Moving your library to %1..."_s.arg(native(root(pending))));
        QCOMPARE(dialogs.values.last(), 1000);
        QVERIFY(std::is_sorted(dialogs.values.cbegin(), dialogs.values.cend()));
        QVERIFY(logText().contains(u"startup: library moved (%1 file(s), 0 left behind)"_s.arg(kRows + 2)));
    }

    void sameFolderTakesTheNewSpelling()
    {
        setStored(u"General/PendingStorageDirectory"_s, QString(root(m_current) + u'/'));
        ScriptedDialogs dialogs;
        QString storageDir = m_current;
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QCOMPARE(storageDir, root(m_current) + u'/');
        QCOMPARE(m_settings->storageDirectory(), storageDir);
        QCOMPARE(m_settings->pendingStorageDirectory(), QString());
        QVERIFY(dialogs.boxes.isEmpty());
        QCOMPARE(libraryProblem(root(storageDir)), QString());
    }

    void targetHasLibrary_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("switches");
        QTest::newRow("open that library") << 0 << true;
        QTest::newRow("keep the current library") << 1 << false;
        QTest::newRow("box closed") << -1 << false;
    }
    void targetHasLibrary()
    {
        QFETCH(int, answer);
        QFETCH(bool, switches);
        const QString pending = path(u"Other"_s);
        makeLibrary(root(pending));
        m_settings->requestStorageMove(pending);
        ScriptedDialogs dialogs;
        dialogs.boxAnswers = {answer};
        QString storageDir = m_current;
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QCOMPARE(dialogs.boxes.size(), 1);
        const ScriptedDialogs::Box box = dialogs.boxes.first();
        QCOMPARE(box.icon, LibraryLocationDialogs::Icon::Question);
        QCOMPARE(box.title, u"Moving Library"_s);
        QCOMPARE(box.text, u"There is already a Morvid library in %1."_s.arg(native(root(pending))));
        QCOMPARE(box.informativeText,
                 u"Open that library instead? Your current library stays in %1."_s.arg(native(root(m_current))));
        QCOMPARE(box.buttons, QStringList({u"Open That Library"_s, u"Keep the Current Library"_s}));
        QCOMPARE(storageDir, switches ? pending : m_current);
        QCOMPARE(m_settings->storageDirectory(), storageDir);
        QCOMPARE(m_settings->pendingStorageDirectory(), QString());
        QCOMPARE(m_settings->moveCleanupDirectory(), QString());
        // Neither library is touched on disk.
        QCOMPARE(libraryProblem(root(m_current)), QString());
        QCOMPARE(libraryProblem(root(pending)), QString());
    }

    void refusedMoves_data()
    {
        QTest::addColumn<QString>("pending"); // relative to the test folder
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text"); // %1 native target root, %2 native current root, %3 size
        QTest::newRow("inside the library")
            << u"Current/Morvid/Records"_s << int(LibraryLocationDialogs::Icon::Warning)
            << u"%1 is inside the library's own folder. Your library stays in %2."_s;
        QTest::newRow("not enough space")
            << u"Tiny"_s << int(LibraryLocationDialogs::Icon::Warning)
            << u"There is not enough free space in %1: the library needs %3. Your library stays in %2."_s;
        QTest::newRow("cancelled") << u"Slow"_s << int(LibraryLocationDialogs::Icon::Information)
                                   << u"The move was cancelled. Your library stays in %2."_s;
        QTest::newRow("target holds files")
            << u"Used"_s << int(LibraryLocationDialogs::Icon::Critical)
            << u"Your library could not be moved to %1. It stays in %2.\n\n%1 already holds library files; "
               "choose an empty folder"_s;
    }
    void refusedMoves()
    {
        QFETCH(QString, pending);
        QFETCH(int, icon);
        QFETCH(QString, text);
        const QString target = path(pending);
        writeFile(root(path(u"Used"_s)) + "/Records/mine.flac"_L1, "the user's own");
        if (pending == "Tiny"_L1)
            LibraryMove::setAvailableBytesProbe([](const QString &) { return qint64(1000); });
        m_settings->requestStorageMove(target);
        ScriptedDialogs dialogs;
        dialogs.cancelAtValue = 500;
        QString storageDir = m_current;
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QCOMPARE(storageDir, m_current);
        QCOMPARE(m_settings->storageDirectory(), m_current);
        QCOMPARE(m_settings->pendingStorageDirectory(), QString());
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(int(dialogs.boxes.first().icon), icon);
        QCOMPARE(dialogs.boxes.first().title, u"Moving Library"_s);
        qint64 size = 0;
        for (const QString &relative : LibraryMove::libraryFiles(root(m_current)))
            size += QFileInfo(root(m_current) + u'/' + relative).size();
        // Placeholders by number, whichever of them the text holds.
        text.replace(u"%1"_s, native(root(target)))
            .replace(u"%2"_s, native(root(m_current)))
            .replace(u"%3"_s, QLocale::system().formattedDataSize(size, 2));
        QCOMPARE(dialogs.boxes.first().text, text);
        QCOMPARE(libraryProblem(root(m_current)), QString());
        QVERIFY(!LibraryMove::containsLibrary(root(target)));
        if (pending == "Slow"_L1) { // nothing of the copy is left
            QDirIterator it(root(target), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            QVERIFY(!it.hasNext());
        }
    }

    // A pending move names a folder another user may have chosen (through settings they could
    // write): the library went into their folder. It is carried out only into a folder of the
    // user's own; otherwise it is dropped, with a log line, and the library stays where it is.
    void moveOnlyIntoAFolderOfTheUsers_data()
    {
        QTest::addColumn<QString>("theirs"); // what of the target is another user's
        QTest::newRow("the folder") << u"folder"_s;
        QTest::newRow("the folder above a missing one") << u"parent"_s;
        QTest::newRow("a library folder in the user's folder") << u"root"_s;
    }
    void moveOnlyIntoAFolderOfTheUsers()
    {
        QFETCH(QString, theirs);
        if (::geteuid() != 0)
            QSKIP("needs root to give a folder to another user");
        const uid_t other = 65534; // nobody
        const QString drop = path(u"drop"_s);
        QVERIFY(QDir().mkpath(drop));
        const QString pending = theirs == "parent"_L1 ? drop + u"/Sub"_s : drop;
        const QString given = theirs == "root"_L1 ? root(pending) : drop;
        QVERIFY(QDir().mkpath(given));
        QCOMPARE(::chmod(QFile::encodeName(given).constData(), 0777), 0);
        QCOMPARE(::chown(QFile::encodeName(given).constData(), other, other), 0);
        m_settings->requestStorageMove(pending);
        ScriptedDialogs dialogs;
        QString storageDir = m_current;
        const qsizetype logBefore = logText().size();
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        const QString logged = logText().mid(logBefore);
        QCOMPARE(storageDir, m_current);
        QCOMPARE(m_settings->storageDirectory(), m_current);
        QCOMPARE(m_settings->pendingStorageDirectory(), QString());
        QCOMPARE(libraryProblem(root(m_current)), QString());
        QVERIFY(!LibraryMove::containsLibrary(root(pending)));
        QCOMPARE(QDir(given).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY2(logged.contains(u"startup: the library move to %1 was dropped"_s.arg(root(pending))), qPrintable(logged));
        QVERIFY(!logged.contains(u"startup: moving the library from"_s));
    }

    void cleanupFolderOfAnEarlierRun()
    {
        // The last run committed the move to Current and died before the old library was gone.
        const QString old = root(path(u"Old"_s));
        makeLibrary(old);
        QVERIFY(QFile::remove(old + "/Records/take_3.flac"_L1)); // it had begun deleting
        setStored(u"General/MoveCleanupDirectory"_s, old);
        ScriptedDialogs dialogs;
        QString storageDir = m_current;
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QVERIFY(!QFileInfo::exists(old));
        QCOMPARE(m_settings->moveCleanupDirectory(), QString());
        QCOMPARE(libraryProblem(root(m_current)), QString());

        // A clean-up folder that names the current library is only forgotten.
        setStored(u"General/MoveCleanupDirectory"_s, QString(root(m_current) + u'/'));
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QCOMPARE(m_settings->moveCleanupDirectory(), QString());
        QCOMPARE(libraryProblem(root(m_current)), QString());
        QVERIFY(dialogs.boxes.isEmpty());

        // One that another program has open (its own settings name it) stays, and so does the
        // setting, until a start finds it let go.
        makeLibrary(old);
        setStored(u"General/MoveCleanupDirectory"_s, old);
        {
            const HeldInstanceLock other(LibraryLock::lockFilePath(old), HeldInstanceLock::Kind::Library);
            QVERIFY(other.isHeld());
            QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
            QCOMPARE(libraryProblem(old), QString());
            QCOMPARE(m_settings->moveCleanupDirectory(), old);
        }
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QVERIFY(!QFileInfo::exists(old));
        QCOMPARE(m_settings->moveCleanupDirectory(), QString());
        QVERIFY(dialogs.boxes.isEmpty());
    }

    // A library that another program has open (its lock in the library folder) is left as it is:
    // no move from it, no backup put back; nothing is asked and the start ends, with the library in
    // use named. The same holds for a library the user picks when asked where theirs went.
    void libraryHeldByAnotherProgram()
    {
        const QString pending = path(u"New Drive"_s);
        m_settings->requestStorageMove(pending);
        const QString db = databasePathFor(root(m_current));
        {
            const HeldInstanceLock other(LibraryLock::lockFilePath(root(m_current)), HeldInstanceLock::Kind::Library);
            QVERIFY(other.isHeld());
            QVERIFY(QFile::rename(db, db + ".bak"_L1)); // the other program is switching its encryption
            ScriptedDialogs dialogs;
            QString storageDir = m_current;
            QVERIFY(!prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
            QCOMPARE(m_lock.inUseRoot(), root(m_current));
            QVERIFY(dialogs.boxes.isEmpty());
            QVERIFY(dialogs.values.isEmpty());
            QCOMPARE(storageDir, m_current);
            QCOMPARE(m_settings->pendingStorageDirectory(), pending);
            QVERIFY(!QFileInfo::exists(db));
            QVERIFY(!QFileInfo::exists(root(pending)));
            QVERIFY(QFile::rename(db + ".bak"_L1, db));
            QCOMPARE(libraryProblem(root(m_current)), QString());
        }

        const QString drive = path(u"Unplugged"_s);
        setStored(u"General/StorageDirectory"_s, drive);
        const HeldInstanceLock other(LibraryLock::lockFilePath(root(m_current)), HeldInstanceLock::Kind::Library);
        QVERIFY(other.isHeld());
        ScriptedDialogs dialogs;
        dialogs.boxAnswers = {1}; // "Choose Folder..."
        dialogs.folderAnswers = {m_current};
        QString storageDir = drive;
        QVERIFY(!prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QCOMPARE(m_lock.inUseRoot(), root(m_current));
        QCOMPARE(dialogs.boxes.size(), 1);
        QVERIFY(dialogs.values.isEmpty());
        QCOMPARE(m_settings->pendingStorageDirectory(), pending);
        QVERIFY(!QFileInfo::exists(root(pending)));
        QCOMPARE(libraryProblem(root(m_current)), QString());
    }

    // A move whose target another program holds (this version or an earlier one, each by the lock
    // file as it locks it) changes nothing there: the files a killed copy left stay (that program may have
    // made them its own, as the library found here has), and the setting never switches to that
    // folder, not even when the user would open the library found there. The move ends as failed,
    // with the reason, and the library stays where it is, held.
    void moveIntoAFolderAnotherProgramHolds_data()
    {
        QTest::addColumn<bool>("olderVersion");
        QTest::addColumn<bool>("libraryThere");
        QTest::newRow("a killed copy, held") << false << false;
        QTest::newRow("a killed copy, the lock file held by an earlier version") << true << false;
        QTest::newRow("a library there, held") << false << true;
    }
    void moveIntoAFolderAnotherProgramHolds()
    {
        QFETCH(bool, olderVersion);
        QFETCH(bool, libraryThere);
        const QString pending = path(u"Shared Drive"_s);
        const QString target = root(pending);
        const QString current = root(m_current);
        // What a move killed while copying left: its journal and the files it had begun.
        const QStringList begun = LibraryMove::libraryFiles(current).mid(0, 5);
        for (const QString &relative : begun)
            writeFile(target + u'/' + relative, fileBytes(current + u'/' + relative));
        writeFile(target + u'/' + LibraryMove::journalFileName(), (begun.join(u'\n') + u'\n').toUtf8());
        if (libraryThere)
            makeLibrary(target); // another program's, with files of the same names
        const HeldInstanceLock other(LibraryLock::lockFilePath(target),
                                     olderVersion ? HeldInstanceLock::Kind::File : HeldInstanceLock::Kind::Library);
        QVERIFY(other.isHeld());
        const auto before = snapshot(target);
        m_settings->requestStorageMove(pending);

        ScriptedDialogs dialogs;
        dialogs.boxAnswers = {0}; // "Open That Library", were it asked
        QString storageDir = m_current;
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QCOMPARE(snapshot(target), before);
        QCOMPARE(storageDir, m_current);
        QCOMPARE(m_settings->storageDirectory(), m_current);
        QCOMPARE(m_settings->pendingStorageDirectory(), QString());
        QCOMPARE(m_settings->moveCleanupDirectory(), QString());
        QCOMPARE(dialogs.boxes.size(), 1);
        const ScriptedDialogs::Box box = dialogs.boxes.first();
        QCOMPARE(box.icon, LibraryLocationDialogs::Icon::Critical);
        QCOMPARE(box.title, u"Moving Library"_s);
        QVERIFY2(box.text.startsWith(u"Your library could not be moved to %1. It stays in %2.\n\n"_s.arg(
                     native(target), native(current))),
                 qPrintable(box.text));
        QVERIFY2(box.text.endsWith(u"%1 is open in another program"_s.arg(target)), qPrintable(box.text));
        QCOMPARE(m_lock.heldRoot(), current);
        QCOMPARE(libraryProblem(current), QString());
    }

    // A move killed while it copied the database leaves a journal that names the database. The
    // real program of another installation, whose own library folder that is, makes a new library
    // there (and takes away the killed copy's files, its folder being held by it alone). The next
    // start of the move finds that library and leaves it whole: its clean-up used to remove the new
    // database as the killed copy's own, copy the moved library over it and switch to it.
    void newLibraryWhereAMoveWasInterrupted()
    {
        Installation other;
        const QString target = other.appDataDir(); // named "Morvid": the library root itself
        m_settings->requestStorageMove(target);
        m_settings->sync();
        const QString current = root(m_current);
        const int databaseCall = int(LibraryMove::libraryFiles(current).size()); // a call a file, the database last
        const QString program = QCoreApplication::applicationFilePath();
        QProcess killed;
        killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        killed.start(program, {u"--startup-child"_s, QString::number(databaseCall)});
        QVERIFY(killed.waitForFinished(60000));
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
        const QString journal = target + u'/' + LibraryMove::journalFileName();
        QVERIFY(fileBytes(journal).endsWith("\n.morvid.sqlite3\n"));
        QVERIFY(QFileInfo::exists(databasePathFor(target) + ".moving"_L1));

        QVERIFY2(other.runOnce(), qPrintable(other.log()));
        const QByteArray newLibrary = fileBytes(databasePathFor(target));
        QVERIFY(testdb::isPlainSqlite(databasePathFor(target)));

        QProcess next;
        next.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        next.start(program, {u"--startup-child"_s, u"none"_s});
        QVERIFY(next.waitForFinished(60000));
        QCOMPARE(next.exitStatus(), QProcess::NormalExit);
        QCOMPARE(fileBytes(databasePathFor(target)), newLibrary);
        QCOMPARE(next.exitCode(), 3); // asked about the library there ("Keep the Current Library")
        AppSettings settings;
        QCOMPARE(settings.storageDirectory(), m_current);
        QCOMPARE(settings.pendingStorageDirectory(), QString());
        QCOMPARE(libraryProblem(current), QString());
        // The killed copy's files went with its journal when the new library was made.
        QVERIFY(!QFileInfo::exists(journal));
        QVERIFY(!QFileInfo::exists(target + "/Records/take_0.flac"_L1));
        QVERIFY(!QFileInfo::exists(databasePathFor(target) + ".moving"_L1));
    }

    void defaultLocationWithoutLibrary()
    {
        setStored(u"General/StorageDirectory"_s, QVariant());
        ScriptedDialogs dialogs;
        QString storageDir = m_settings->storageDirectory();
        QVERIFY(!LibraryMove::containsLibrary(root(storageDir)));
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QVERIFY(dialogs.boxes.isEmpty());
        QCOMPARE(storageDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }

    void backupIsPutBackBeforeLooking()
    {
        const QString db = databasePathFor(root(m_current));
        QVERIFY(QFile::rename(db, db + ".bak"_L1));
        ScriptedDialogs dialogs;
        QString storageDir = m_current;
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QVERIFY(dialogs.boxes.isEmpty());
        QCOMPARE(libraryProblem(root(m_current)), QString());
    }

    void missingLibrary()
    {
        const QString drive = path(u"Unplugged"_s);
        setStored(u"General/StorageDirectory"_s, drive);
        const QString missingRoot = root(drive);

        // "Try Again" once the drive is back goes on without another box.
        {
            ScriptedDialogs dialogs;
            dialogs.boxAnswers = {0};
            dialogs.onBox = [&](const ScriptedDialogs::Box &) { makeLibrary(missingRoot); };
            QString storageDir = drive;
            QVERIFY(confirmLibraryLocation(m_settings.get(), storageDir, dialogs));
            QCOMPARE(dialogs.boxes.size(), 1);
            const ScriptedDialogs::Box box = dialogs.boxes.first();
            QCOMPARE(box.icon, LibraryLocationDialogs::Icon::Warning);
            QCOMPARE(box.title, u"Library Not Found"_s);
            QCOMPARE(box.text, u"Morvid cannot find your library in %1."_s.arg(native(missingRoot)));
            QCOMPARE(box.buttons, QStringList({u"Try Again"_s, u"Choose Folder..."_s, u"Start a New Library"_s,
                                               u"Quit"_s}));
            QVERIFY(QDir(missingRoot).removeRecursively());
        }
        // "Start a New Library", No: the box again; then Yes.
        {
            ScriptedDialogs dialogs;
            dialogs.boxAnswers = {2, 2};
            dialogs.yesNoAnswers = {false, true};
            QString storageDir = drive;
            QVERIFY(confirmLibraryLocation(m_settings.get(), storageDir, dialogs));
            QCOMPARE(dialogs.boxes.size(), 2);
            QCOMPARE(dialogs.questions.last(),
                     u"Start a New Library|Start a new, empty library in %1?\n\nYour existing library is not deleted. "
                     "To use it again later, choose its folder in Settings."_s.arg(native(missingRoot)));
            QCOMPARE(storageDir, drive);
            QVERIFY(logText().contains(u"startup: the user started a new library in %1"_s.arg(missingRoot)));
        }
        // "Choose Folder...": a cancelled picker, then a folder without a library (No), then the
        // folder that holds the library itself.
        {
            const QString moved = path(u"Renamed Drive"_s);
            makeLibrary(root(moved));
            ScriptedDialogs dialogs;
            dialogs.boxAnswers = {1, 1, 1};
            dialogs.folderAnswers = {QString(), path(u"Empty"_s), root(moved)};
            QString storageDir = drive;
            QVERIFY(confirmLibraryLocation(m_settings.get(), storageDir, dialogs));
            QCOMPARE(dialogs.boxes.size(), 3);
            QCOMPARE(dialogs.questions,
                     QStringList(u"No Library Here|There is no Morvid library in %1. Start a new, empty library there?"_s
                                     .arg(native(path(u"Empty"_s)))));
            QCOMPARE(storageDir, root(moved));
            QCOMPARE(m_settings->storageDirectory(), root(moved));
            QCOMPARE(root(storageDir), root(moved));
        }
        // "Quit".
        {
            setStored(u"General/StorageDirectory"_s, drive);
            ScriptedDialogs dialogs;
            dialogs.boxAnswers = {3};
            QString storageDir = drive;
            QVERIFY(!prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
            QVERIFY(logText().contains(u"startup: library not found and the user quit"_s));
        }
    }

    // kill -9 at every progress call of a move at start-up; the next start opens a whole library
    // (at the old place right after the kill), and the move runs again until it completes.
    void killDuringMove()
    {
        const QString pending = path(u"Target"_s);
        m_settings->requestStorageMove(pending);
        m_settings->sync();
        const QString program = QCoreApplication::applicationFilePath();
        int kills = 0;
        for (int killAt = 1; killAt < 200; killAt += 3) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(program, {u"--startup-child"_s, QString::number(killAt)});
            QVERIFY(child.waitForFinished(60000));
            AppSettings settings;
            settings.sync(); // what the child wrote
            const QString storage = settings.storageDirectory();
            if (child.exitStatus() == QProcess::NormalExit) {
                QCOMPARE(child.exitCode(), 0);
                QCOMPARE(storage, pending);
                QCOMPARE(libraryProblem(root(pending)), QString());
                QVERIFY(!QFileInfo::exists(root(m_current)));
                break;
            }
            ++kills;
            QCOMPARE(storage, m_current);
            QCOMPARE(settings.pendingStorageDirectory(), pending);
            QCOMPARE(libraryProblem(root(storage)), QString());
        }
        QVERIFY(kills >= 3);
    }

    // kill -9 once the copy is complete, before the new place is recorded: the next start takes
    // the copy for what it is, the unfinished move's own, and moves the library again; it asks
    // nothing about "a library already there" and leaves no second library behind.
    void killAfterTheCopyBeforeTheSwitch()
    {
        const QString pending = path(u"Target"_s);
        m_settings->requestStorageMove(pending);
        m_settings->sync();
        const QString program = QCoreApplication::applicationFilePath();
        QProcess killed;
        killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        killed.start(program, {u"--startup-child"_s, u"after-copy"_s});
        QVERIFY(killed.waitForFinished(60000));
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
        {
            AppSettings settings;
            QCOMPARE(settings.storageDirectory(), m_current);
            QCOMPARE(settings.pendingStorageDirectory(), pending);
        }
        QCOMPARE(libraryProblem(root(m_current)), QString());
        QCOMPARE(libraryProblem(root(pending)), QString()); // the whole copy was there

        QProcess next;
        next.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        next.start(program, {u"--startup-child"_s, u"none"_s});
        QVERIFY(next.waitForFinished(60000));
        QCOMPARE(next.exitStatus(), QProcess::NormalExit);
        QCOMPARE(next.exitCode(), 0); // no box
        AppSettings settings;
        QCOMPARE(settings.storageDirectory(), pending);
        QCOMPARE(settings.pendingStorageDirectory(), QString());
        QCOMPARE(settings.moveCleanupDirectory(), QString());
        QCOMPARE(libraryProblem(root(pending)), QString());
        QVERIFY(!QFileInfo::exists(root(m_current))); // one library, not two
        QVERIFY(!QFileInfo::exists(root(pending) + u'/' + LibraryMove::journalFileName()));
    }

    // A run that stopped right after recording a move, before the copy's journal went: at the next
    // start that library is the current one and keeps every file; only the journal goes, so that
    // a later move into that folder finds a library there and never takes its files for the
    // leftovers of an interrupted copy.
    void journalOfARecordedMoveOnlyGoes()
    {
        const QString current = root(m_current);
        QFile journal(current + u'/' + LibraryMove::journalFileName());
        QVERIFY(journal.open(QIODevice::WriteOnly));
        for (const QString &relative : LibraryMove::libraryFiles(current))
            journal.write(relative.toUtf8() + '\n');
        journal.close();
        ScriptedDialogs dialogs;
        QString storageDir = m_current;
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QVERIFY(!journal.exists());
        QCOMPARE(libraryProblem(current), QString());

        // Another library, moved into that folder later, meets a library there.
        const QString other = path(u"Other"_s);
        makeLibrary(root(other));
        m_settings->setStorageDirectory(other);
        m_settings->requestStorageMove(m_current);
        storageDir = other;
        QVERIFY(prepareLibraryAtStartup(m_settings.get(), storageDir, dialogs, m_lock));
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes.first().text, u"There is already a Morvid library in %1."_s.arg(native(current)));
        QCOMPARE(libraryProblem(current), QString());
    }

    // The real program: a move asked for in one run is carried out at the next start, before the
    // database opens; a kill -9 in the middle of it leaves a library that the next start opens
    // whole, and that start moves it after all.
    void realProgramMovesTheLibrary()
    {
        Installation inst;
        QVERIFY2(makeLargeProgramLibrary(inst), qPrintable(inst.log()));
        const QString oldRoot = inst.appDataDir();
        const QString db = databasePathFor(oldRoot);
        const QString target = inst.path(u"external drive"_s);
        {
            QSettings ini = inst.preferences();
            ini.setValue(u"General/PendingStorageDirectory"_s, target);
        }

        // Killed while copying: the journal at the target shows the copy has begun.
        auto program = inst.start();
        const QString journal = libraryRootFor(target) + u'/' + LibraryMove::journalFileName();
        QDeadlineTimer deadline(60000);
        while (!QFile::exists(journal) && !deadline.hasExpired() && program->state() != QProcess::NotRunning)
            QThread::msleep(5);
        QVERIFY2(QFile::exists(journal), "the move never began");
        QThread::msleep(150);
        ::kill(pid_t(program->processId()), SIGKILL);
        QVERIFY(program->waitForFinished(10000));
        // Wherever the settings now point, a whole library is there.
        const QString current = inst.preferences().value(u"General/StorageDirectory"_s, oldRoot).toString();
        QCOMPARE(recordingCount(libraryRootFor(current)), 30);

        // The next start moves it and opens it there; it holds the library there, and its lock
        // went with the old library.
        const int framesBefore = inst.log().count(u"startup: first frame at"_s);
        auto moving = inst.start();
        QDeadlineTimer opened(90000);
        while (inst.log().count(u"startup: first frame at"_s) == framesBefore) {
            QVERIFY2(!opened.hasExpired() && moving->state() != QProcess::NotRunning, qPrintable(inst.log()));
            QThread::msleep(50);
        }
        QVERIFY2(!HeldInstanceLock(LibraryLock::lockFilePath(libraryRootFor(target)), HeldInstanceLock::Kind::Library)
                      .isHeld(),
                 "the moved library is not held");
        QVERIFY2(!HeldInstanceLock(libraryRootFor(target), HeldInstanceLock::Kind::Folder).isHeld(),
                 "an earlier version could open the moved library");
        QVERIFY2(!HeldInstanceLock(LibraryLock::lockFilePath(libraryRootFor(target))).isHeld(),
                 "an earlier version could open the moved library");
        QVERIFY(!QFile::exists(LibraryLock::lockFilePath(oldRoot)));
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(moving->waitForFinished(30000));
        QCOMPARE(moving->exitCode(), 0);
        const QString newDb = databasePathFor(libraryRootFor(target));
        QCOMPARE(recordingCount(libraryRootFor(target)), 30);
        QCOMPARE(inst.preferences().value(u"General/StorageDirectory"_s).toString(), target);
        QVERIFY(!inst.preferences().contains(u"General/PendingStorageDirectory"_s));
        QVERIFY(!inst.preferences().contains(u"General/MoveCleanupDirectory"_s));
        QVERIFY(!QFile::exists(db));
        QVERIFY(!QFile::exists(journal));
        for (int i = 0; i < 30; ++i)
            QCOMPARE(QFileInfo(libraryRootFor(target) + u"/Records/take_%1.flac"_s.arg(i)).size(), qint64(6 << 20));
        QVERIFY(inst.log().contains(u"startup: library moved (31 file(s), 0 left behind)"_s)); // with the database
        QVERIFY(inst.log().contains(u"Attempting to open database at: "_s + newDb));
    }

    // The real program moving its library, and the real program of another installation pointed at
    // the folder the move copies into. While the move copies, that program is kept out as from any
    // library in use ("Library Already Open"); it used to be told "Library Not Found" and could
    // start a new library there. After a kill -9 of the move, a start of that program holds the
    // folder (it waits at "Library Not Found": a killed copy is no library); the mover's next start
    // then leaves that folder as it is, neither cleaning up there nor switching to it, says why,
    // and opens its library where it was.
    void realProgramKeepsOthersOutOfTheMoveDestination()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the test environment's X server");
        Installation mover;
        QVERIFY2(makeLargeProgramLibrary(mover), qPrintable(mover.log()));
        const QString oldRoot = mover.appDataDir();
        const QString target = mover.path(u"shared drive"_s);
        const QString targetRoot = libraryRootFor(target);
        mover.preferences().setValue(u"General/PendingStorageDirectory"_s, target);
        Installation other;
        other.preferences().setValue(u"General/StorageDirectory"_s, target);
        other.setEnv(u"QT_QPA_PLATFORM"_s, u"xcb"_s);

        // Stopped once its journal shows the copy has begun: it holds what it held then.
        auto moving = mover.start();
        const QString journal = targetRoot + u'/' + LibraryMove::journalFileName();
        QVERIFY(waitWhileRunning(moving.get(), [&] { return QFile::exists(journal); }, 60000));
        QCOMPARE(::kill(pid_t(moving->processId()), SIGSTOP), 0);
        QVERIFY2(!LibraryMove::containsLibrary(targetRoot), "the copy was complete before the move was stopped");

        auto keptOut = other.start();
        const auto [title, window] =
            waitForAnyWindow({u"Library Already Open"_s, u"Library Not Found"_s}, kStartTimeoutMs);
        QCOMPARE(title, u"Library Already Open"_s);
        QVERIFY(pressKey(window, u"Return"_s));
        QVERIFY(keptOut->waitForFinished(kStartTimeoutMs));
        QCOMPARE(keptOut->exitCode(), 0);
        QVERIFY(!other.log().contains(u"Attempting to open database"_s));

        QCOMPARE(::kill(pid_t(moving->processId()), SIGKILL), 0);
        QVERIFY(moving->waitForFinished(kStartTimeoutMs));
        QVERIFY(QFile::exists(journal));

        auto holder = other.start();
        QVERIFY2(!waitForWindow(u"Library Not Found"_s, kStartTimeoutMs).isEmpty(), qPrintable(other.log()));
        const auto heldThere = snapshot(targetRoot);

        mover.setEnv(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        const int framesBefore = mover.log().count(u"startup: first frame at"_s);
        auto again = mover.start();
        // Its box says why; OK closes it (the progress dialog has the same title while it lasts).
        QDeadlineTimer opened(90000);
        while (mover.log().count(u"startup: first frame at"_s) == framesBefore) {
            QVERIFY2(!opened.hasExpired() && again->state() != QProcess::NotRunning, qPrintable(mover.log()));
            if (mover.log().contains(u"startup: library move failed: "_s)) {
                for (const QString &box : visibleWindows(u"Moving Library"_s))
                    pressKey(box, u"Return"_s);
            }
            QThread::msleep(200);
        }
        QVERIFY2(mover.log().contains(u"startup: library move failed: %1 is open in another program"_s.arg(targetRoot)),
                 qPrintable(mover.log()));
        QCOMPARE(snapshot(targetRoot), heldThere);
        QVERIFY(!mover.preferences().contains(u"General/PendingStorageDirectory"_s));
        QCOMPARE(mover.preferences().value(u"General/StorageDirectory"_s, oldRoot).toString(), oldRoot);
        QCOMPARE(recordingCount(oldRoot), 30);

        QCOMPARE(mover.run({u"--quit"_s}), 0);
        QVERIFY(again->waitForFinished(kStartTimeoutMs));
        QCOMPARE(again->exitCode(), 0);
        QCOMPARE(other.run({u"--quit"_s}), 0); // answers its box as "Quit" would
        QVERIFY(holder->waitForFinished(kStartTimeoutMs));
        QCOMPARE(holder->exitCode(), 0);
        QCOMPARE(snapshot(targetRoot), heldThere);
    }

    // The real boxes: button order and roles as the user sees them.
    void widgetBoxes()
    {
        WidgetLibraryLocationDialogs dialogs;
        QStringList shown;
        ModalScript script({[&](QWidget *window) {
                                auto *box = qobject_cast<QMessageBox *>(window);
                                QVERIFY(box);
                                for (QAbstractButton *b : box->buttons())
                                    shown << b->text() + u':' + QString::number(box->buttonRole(b));
                                QCOMPARE(box->defaultButton()->text(), u"Try Again"_s);
                                press(u"Choose Folder..."_s)(window);
                            },
                            [](QWidget *window) {
                                // A box without buttons of its own has OK alone.
                                auto *box = qobject_cast<QMessageBox *>(window);
                                QVERIFY(box);
                                QCOMPARE(box->buttons().size(), 1);
                                box->button(QMessageBox::Ok)->click();
                            }});
        const int clicked = dialogs.message(LibraryLocationDialogs::Icon::Warning, u"Library Not Found"_s, u"text"_s,
                                            u"info"_s,
                                            {{u"Try Again"_s, LibraryLocationDialogs::Role::Accept},
                                             {u"Choose Folder..."_s, LibraryLocationDialogs::Role::Action},
                                             {u"Start a New Library"_s, LibraryLocationDialogs::Role::Destructive},
                                             {u"Quit"_s, LibraryLocationDialogs::Role::Reject}},
                                            0);
        QCOMPARE(clicked, 1);
        shown.sort(); // the box lays its buttons out by role
        QCOMPARE(shown, QStringList({u"Choose Folder...:%1"_s.arg(int(QMessageBox::ActionRole)),
                                     u"Quit:%1"_s.arg(int(QMessageBox::RejectRole)),
                                     u"Start a New Library:%1"_s.arg(int(QMessageBox::DestructiveRole)),
                                     u"Try Again:%1"_s.arg(int(QMessageBox::AcceptRole))}));

        LibraryLocationDialogs &asked = dialogs;
        QCOMPARE(asked.message(LibraryLocationDialogs::Icon::Information, u"Moving Library"_s, u"done"_s), -1);
        QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u'\n')));
        QVERIFY(script.finished());
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--startup-child") == 0)
        return runStartupChild(argc, argv);
    QTemporaryDir root;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(u"config"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(u"data"_s)));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Logger::setFileOverride(root.filePath(u"test.log"_s));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    SqlCipherDriver::registerDriver();
    TestLibraryLocation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_librarylocation.moc"
