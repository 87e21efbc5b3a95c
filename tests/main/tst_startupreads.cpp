// What start-up reads of the library: main's steps from opening the library to the main window's
// first frame, in process on a plain library whose recordings carry long transcripts, summaries
// and edited transcripts, lines, chat messages and an archived transcript. Every page SQLite
// reads is recorded (PageReads); each recording's texts hold a marker of its own (the large ones
// beyond the part stored in the row itself), so a page holding one is a page of that recording's
// texts. Start-up may read the texts of a recording it has work for, never those of the others.
#include "AppSettings.h"
#include "CrashReporter.h"
#include "DatabaseManager.h"
#include "DiagnosticsManager.h"
#include "FileCalls.h"
#include "LibraryLock.h"
#include "LibraryStartup.h"
#include "Logger.h"
#include "PageReads.h"
#include "PrivateTree.h"
#include "QmlEngineSetup.h"
#include "RecordingManager.h"
#include "ScreenHelpers.h"
#include "ServiceObjects.h"
#include "UpdateChecker.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kVersion = u"1.1.8"_s;
constexpr int kRecordings = 40;
const QString kKey = u"00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"_s;
const QString kOtherKey = u"ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100"_s;

// Dialogs that no start of these cases may need.
class NoDialogs : public StartupDialogs
{
public:
    QStringList asked;
    KeyChoice keyNotFound(const QString &, bool) override { return asked << u"key"_s, KeyChoice::Quit; }
    void decryptionFailed() override { asked << u"decryption"_s; }
    bool offerOtherFolder(const QString &, const QString &) override { return asked << u"other folder"_s, false; }
    QString chooseStorageFolder() override { return asked << u"folder"_s, QString(); }
    bool refuseLibraryFile(const QString &, bool) override { return asked << u"refused"_s, false; }
};

// A text of about `size` characters whose first 6,000 (more than a row keeps on its own page)
// hold no marker, and whose rest holds `marker` every few words.
QString largeText(const QString &marker, int size)
{
    const QString filler = u"budget review hiring quarterly roadmap customer release design "_s;
    QString text = filler.repeated(6000 / filler.size() + 1);
    while (text.size() < size)
        text += marker + u" "_s + filler;
    return text;
}

QString markerOf(const char *column, int id)
{
    return u"@%1%2@"_s.arg(QLatin1String(column)).arg(id, 5, 10, QLatin1Char('0'));
}

// The recordings whose large texts the pages hold; for those not allowed, the columns seen and
// the statements that read them.
QSet<int> recordingsRead(const QList<PageReads::Read> &reads, const QSet<int> &allowed, QSet<QString> *columns,
                         QSet<QByteArray> *statements)
{
    static const QRegularExpression marker(u"@([A-Z]+)(\\d{5})@"_s);
    QSet<int> ids;
    for (const PageReads::Read &read : reads) {
        const QString text = QString::fromLatin1(read.bytes);
        for (const QRegularExpressionMatch &m : marker.globalMatch(text)) {
            const int id = m.captured(2).toInt();
            ids.insert(id);
            if (!allowed.contains(id)) {
                columns->insert(m.captured(1));
                statements->insert(read.statement.isEmpty() ? QByteArray("<untraced>") : read.statement);
            }
        }
    }
    return ids;
}

QString lines(const QStringList &list)
{
    return list.join(u'\n');
}

} // namespace

class TestStartupReads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The library made by a first start and filled, then closed.
    bool makeLibrary(const QString &storage, const QString &state)
    {
        QSqlDatabase db;
        NoDialogs dialogs;
        LibraryLock lock;
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs,
                                                            {[] { return QString(); }, [] { return QString(); }}, lock);
        if (!opening.opened)
            return false;
        bool ok = db.transaction();
        QSqlQuery insert(db);
        ok = ok
             && insert.prepare(u"INSERT INTO recordings (id, title, file_path, created_at, transcription, "
                               "transcription_created_at, summary, summary_created_at, edited_transcription, "
                               "needs_processing, audio_duration_seconds, processing_status, diarization_status, "
                               "speaker_count) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 3600, 'completed', 'done', 2)"_s);
        const QDateTime start(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);
        for (int id = 1; ok && id <= kRecordings; ++id) {
            const QString created = start.addSecs(qint64(id) * 3607).toString(u"yyyy-MM-dd HH:mm:ss"_s);
            insert.addBindValue(id);
            insert.addBindValue(u"Recording %1"_s.arg(id));
            insert.addBindValue(QString(opening.location.recordsDir + u"/take_%1_record.flac"_s.arg(id)));
            insert.addBindValue(created);
            insert.addBindValue(largeText(markerOf("TRANSCRIPT", id), 30000));
            insert.addBindValue(created);
            insert.addBindValue(largeText(markerOf("SUMMARY", id), 9000));
            insert.addBindValue(created);
            insert.addBindValue(id % 4 == 0 ? QVariant(largeText(markerOf("EDITED", id), 30000)) : QVariant());
            ok = insert.exec();
        }
        // Each recording's lines, chat and an archived transcript, a marker in each.
        QSqlQuery other(db);
        for (int id = 1; ok && id <= kRecordings; ++id) {
            ok = other.prepare(u"INSERT INTO timecodes (recording_id, start_time, end_time, text) VALUES (?, ?, ?, ?)"_s);
            for (int line = 0; ok && line < 20; ++line) {
                other.addBindValue(id);
                other.addBindValue(line * 10.0);
                other.addBindValue(line * 10.0 + 9.0);
                other.addBindValue(QString(markerOf("LINE", id) + u" the words of one line"_s));
                ok = other.exec();
            }
            ok = ok && other.prepare(u"INSERT INTO chat_messages (recording_id, role, content) VALUES (?, ?, ?)"_s);
            for (const QString &role : {u"user"_s, u"assistant"_s}) {
                other.addBindValue(id);
                other.addBindValue(role);
                other.addBindValue(QString(markerOf("CHAT", id) + u" a question and its answer"_s));
                ok = ok && other.exec();
            }
            ok = ok && other.prepare(u"INSERT INTO archived_results (recording_id, kind, text) VALUES (?, 'transcript', ?)"_s);
            other.addBindValue(id);
            other.addBindValue(largeText(markerOf("ARCHIVED", id), 8000));
            ok = ok && other.exec();
        }
        other.finish();
        ok = ok && insert.exec(u"DELETE FROM recordings_fts"_s)
             && insert.exec(u"INSERT INTO recordings_fts(rowid, title, transcript, summary) SELECT id, title, "
                            "COALESCE(NULLIF(edited_transcription, ''), transcription, ''), COALESCE(summary, '') "
                            "FROM recordings"_s);
        ok = ok && (state.isEmpty() || insert.exec(state));
        insert.finish();
        ok = db.commit() && ok;
        DatabaseManager::close(db);
        return ok && dialogs.asked.isEmpty();
    }

    // One start of the program in process, from opening the library to the main window's first
    // frame, and its end. afterOpening runs once the library is open, atFirstFrame at the first
    // frame, the library still open.
    void startOnce(const QString &storage, const std::function<void(QSqlDatabase &)> &afterOpening = {},
                   const std::function<void(QSqlDatabase &)> &atFirstFrame = {})
    {
        QSqlDatabase db;
        NoDialogs dialogs;
        LibraryLock lock;
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs,
                                                            {[] { return QString(); }, [] { return QString(); }}, lock);
        QVERIFY(opening.opened);
        if (afterOpening)
            afterOpening(db);
        tidyLibraryAtStartup(opening.location);
        DiagnosticsManager diagnostics({}, kVersion, u"direct"_s);
        UpdateChecker updateChecker(kVersion);
        auto services = std::make_unique<ServiceObjects>(ServiceStart{kVersion, AppSettings::instance(), &diagnostics,
                                                                      &updateChecker, {}, DatabaseManager::connectionName(),
                                                                      opening.location.recordsDir});
        auto engine = std::make_unique<QQmlApplicationEngine>();
        publishServices(*engine, *services, kVersion, &diagnostics, &updateChecker);
        publishScreenHelpers(*engine);
        loadMainWindow(*engine, qApp, QUrl(u"qrc:/Qml/MainScreen.qml"_s));
        QVERIFY(!engine->rootObjects().isEmpty());
        // The first start of the process logs its first frame; later ones wait for a frame of their own.
        auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        bool framed = false;
        QObject guard;
        connect(window, &QQuickWindow::frameSwapped, &guard, [&framed] { framed = true; }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(framed, 60000);
        if (atFirstFrame)
            atFirstFrame(db);
        QVERIFY2(dialogs.asked.isEmpty(), qPrintable(lines(dialogs.asked)));
        engine.reset();
        services.reset();
        DatabaseManager::close(db);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(PageReads::install());
        SqlCipherDriver::registerDriver();
        Logger::setFileOverride(m_dir.filePath(u"morvid.log"_s));
        Logger::instance();
        AppSettings *settings = AppSettings::instance();
        settings->setOfflineMode(true); // nothing goes online; model setup finds no model
        settings->setOnboardingCompleted(true); // the library list is what the window shows
        settings->setNotificationsConsentAsked(true);
        setUpQuickControlsStyle();
        registerQmlTypes();
    }

    // An encrypted library with encryption on is opened by one connection, which tries the key:
    // each connection derives the key from the passphrase anew, as long as the rest of the opening
    // takes. A key that does not open the file is refused by that connection alone.
    void encryptedLibraryIsKeyedOnce_data()
    {
        QTest::addColumn<QString>("stored"); // the key the keyring gives
        QTest::addColumn<bool>("opens");
        QTest::newRow("its key") << kKey << true;
        QTest::newRow("another key") << kOtherKey << false;
    }
    void encryptedLibraryIsKeyedOnce()
    {
        QFETCH(QString, stored);
        QFETCH(bool, opens);
        const QString storage = m_dir.filePath(u"encrypted_%1"_s.arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        const LibraryLocation location = LibraryLocation::of(storage);
        {
            QSqlDatabase db;
            QVERIFY(DatabaseManager::init(db, location.databasePath, kKey));
            DatabaseManager::close(db);
        }
        QVERIFY(isEncryptedDatabaseFile(location.databasePath));
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                  QCoreApplication::applicationName())
            .setValue(u"db/encryption_consent"_s, true);

        PageReads::start(u"/.morvid.sqlite3"_s);
        QSqlDatabase db;
        NoDialogs dialogs;
        LibraryLock lock;
        const KeySources keys{[stored] { return stored; }, [stored] { return stored; }};
        const LibraryOpening opening = openLibraryAtStartup(db, AppSettings::instance(), storage, dialogs, keys, lock);
        const int connections = PageReads::opens();
        PageReads::stop();
        DatabaseManager::close(db);
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                  QCoreApplication::applicationName())
            .remove(u"db/encryption_consent"_s);
        QCOMPARE(opening.opened, opens);
        QCOMPARE(dialogs.asked, opens ? QStringList() : QStringList{u"refused"_s});
        QCOMPARE(connections, 1);
        QVERIFY(isEncryptedDatabaseFile(location.databasePath));
    }

    // A state the previous run left (SQL run on the filled library), and the recordings whose
    // texts start-up may read for it.
    void startReadsOnlyTheTextsItWorksOn_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<int>>("mayRead");
        QTest::addColumn<QString>("check"); // SQL that gives 1 once start-up did its work
        QTest::newRow("every recording done") << QString() << QList<int>() << QString();
        QTest::newRow("speaker identification of the ended process")
            << u"UPDATE recordings SET diarization_status = 'running' WHERE id = 7"_s << QList<int>{7}
            << u"SELECT diarization_status = 'none' FROM recordings WHERE id = 7"_s;
        QTest::newRow("recordings failed and never identified")
            << u"UPDATE recordings SET processing_status = 'failed', diarization_status = 'none' WHERE id % 3 = 0"_s
            << QList<int>() << QString();
    }

    void startReadsOnlyTheTextsItWorksOn()
    {
        QFETCH(QString, state);
        QFETCH(QList<int>, mayRead);
        QFETCH(QString, check);

        const QString storage = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
        QVERIFY(makeLibrary(storage, state));

        PageReads::start(u"/.morvid.sqlite3"_s);
        QList<PageReads::Read> reads;
        startOnce(
            storage,
            // What the opening read is named "<untraced>"; from here on each read names its statement.
            [](QSqlDatabase &db) { PageReads::traceStatements(SqlCipherDriver::nativeHandle(db)); },
            [&](QSqlDatabase &db) {
                reads = PageReads::stop();
                if (!check.isEmpty()) {
                    QSqlQuery query(db);
                    QVERIFY(query.exec(check) && query.next());
                    QCOMPARE(query.value(0).toInt(), 1);
                }
            });
        PageReads::stop();
        if (QTest::currentTestFailed())
            return;

        const QSet<int> allowed(mayRead.begin(), mayRead.end());
        QSet<QString> columns;
        QSet<QByteArray> statements;
        const QSet<int> read = recordingsRead(reads, allowed, &columns, &statements);
        QVERIFY2(!reads.isEmpty(), "no read of the library recorded");
        QList<int> stray = (read - allowed).values();
        std::sort(stray.begin(), stray.end());
        QStringList strayText;
        for (const int id : std::as_const(stray))
            strayText << QString::number(id);
        QStringList statementText;
        for (const QByteArray &statement : std::as_const(statements))
            statementText << QString::fromUtf8(statement);
        QVERIFY2(stray.isEmpty(), qPrintable(u"of %1 pages read, some held texts (%2) of recording(s) %3, read by:\n%4"_s
                                                 .arg(reads.size())
                                                 .arg(QStringList(columns.begin(), columns.end()).join(u", "_s),
                                                      strayText.join(u", "_s), statementText.join(u"\n"_s))));
    }

    // A start looks at no recording's files one by one, whatever their number. Every start used to
    // look at each audio and side file (two file calls a recording, before the database was
    // ready) to narrow its mode; now the library's folders are walked only while they let others
    // in: once, on the first start after an earlier version made them under the umask.
    void startMakesNoFileCallPerRecording()
    {
        const QString storage = m_dir.filePath(u"files"_s);
        QVERIFY(makeLibrary(storage, QString()));
        const LibraryLocation location = LibraryLocation::of(storage);
        const QString sidecars = location.libraryRoot + u"/sidecars"_s;
        // Each recording's audio and side file as an earlier version left them: 0644 in 0755 folders.
        QVERIFY(QDir().mkpath(location.recordsDir) && QDir().mkpath(sidecars));
        for (int id = 1; id <= kRecordings; ++id) {
            for (const QString &path : {QString(location.recordsDir + u"/take_%1_record.flac"_s.arg(id)),
                                        QString(sidecars + u"/take_%1_record.spk"_s.arg(id))}) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
                file.close();
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                        | QFile::ReadOther));
            }
        }
        for (const QString &folder : {location.recordsDir, sidecars})
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                      | QFile::ExeOther));
        const QStringList watched{location.recordsDir + u'/', sidecars + u'/'};

        FileCalls::start(watched);
        startOnce(storage);
        const QStringList first = FileCalls::stop();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(openToOthers(location.libraryRoot), QStringList());
        QVERIFY2(first.size() >= 2 * kRecordings, qPrintable(u"the first start narrowed with %1 call(s)"_s.arg(first.size())));

        FileCalls::start(watched);
        startOnce(storage);
        const QStringList second = FileCalls::stop();
        QVERIFY2(second.isEmpty(), qPrintable(u"%1 call(s) on the recordings' files at a start, among them:\n%2"_s
                                                  .arg(second.size())
                                                  .arg(lines(second.mid(0, 12)))));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    TestStartupReads test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startupreads.moc"
