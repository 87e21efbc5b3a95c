/*
 * Opens, upgrades, encrypts and decrypts library databases as real files in a temporary folder,
 * and judges the outcome by return values, file bytes, queries and log lines. A typical case
 * builds a file with testdb::runOn, empties the log with takeLines, opens and closes the library,
 * then takes the new lines and compares. The cases share the folder, the log capture and a serial
 * number that gives them separate paths, so none relies on a database left by another. The same
 * program has a second role: killDuringSwitch starts it again with two environment variables set,
 * and main then runs one conversion instead of the tests. In both roles the SQL driver has to be
 * registered before the first database is opened.
 */
#include "DatabaseManager.h"
#include "FilePermissions.h"
#include "LogCapture.h"
#include "PrivateTree.h"
#include "RecordingManager.h"
#include "TestDatabases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// 64 hexadecimal digits, so 32 bytes: a key in this form is accepted, while
// malformedKeyIsNeverSpliced shows other text being refused.
const QString kKey = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
// As well formed as kKey, so it gets past the check of the key's form and fails where the file is
// read. That is how the "wrong key" messages are reached instead of the one about the form.
const QString kOtherKey = QStringLiteral("ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100");

// The recordings table as the first program versions made it (schema version 0).
const QStringList kVersion0Schema = {
    QStringLiteral("CREATE TABLE recordings (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL, "
                   "file_path TEXT NOT NULL, created_at DATETIME DEFAULT CURRENT_TIMESTAMP, transcription TEXT, "
                   "transcription_created_at DATETIME, summary TEXT, summary_created_at DATETIME, "
                   "needs_processing INTEGER DEFAULT 0, queued_at DATETIME, processing_status TEXT DEFAULT 'none')"),
    QStringLiteral("CREATE TABLE timecodes (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, "
                   "start_time REAL NOT NULL, end_time REAL NOT NULL, text TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE chat_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, "
                   "role TEXT NOT NULL, content TEXT NOT NULL, created_at DATETIME DEFAULT CURRENT_TIMESTAMP)"),
};

QStringList version4Schema()
{
    QStringList sql = kVersion0Schema;
    sql << QStringLiteral("ALTER TABLE recordings ADD COLUMN audio_duration_seconds INTEGER DEFAULT 0")
        << QStringLiteral("ALTER TABLE recordings ADD COLUMN edited_transcription TEXT DEFAULT NULL")
        << QStringLiteral("CREATE TABLE speakers (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, "
                          "label TEXT NOT NULL, display_name TEXT, source TEXT NOT NULL DEFAULT 'channel', "
                          "color_index INTEGER DEFAULT 0, UNIQUE(recording_id, label))")
        << QStringLiteral("ALTER TABLE timecodes ADD COLUMN speaker_id INTEGER")
        << QStringLiteral("ALTER TABLE recordings ADD COLUMN channel_layout TEXT DEFAULT 'mono'")
        << QStringLiteral("ALTER TABLE recordings ADD COLUMN diarization_status TEXT DEFAULT 'none'")
        << QStringLiteral("CREATE TABLE archived_results (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, "
                          "kind TEXT NOT NULL, model_id TEXT NOT NULL DEFAULT '', model_name TEXT NOT NULL DEFAULT '', "
                          "text TEXT, edited_text TEXT, created_at DATETIME, archived_at DATETIME DEFAULT CURRENT_TIMESTAMP)")
        << QStringLiteral("ALTER TABLE recordings ADD COLUMN transcription_model TEXT DEFAULT ''")
        << QStringLiteral("ALTER TABLE recordings ADD COLUMN summary_model TEXT DEFAULT ''")
        << QStringLiteral("ALTER TABLE recordings ADD COLUMN rerun_request TEXT DEFAULT ''")
        << QStringLiteral("PRAGMA user_version = 4");
    return sql;
}

// Gives the version numbers found in the log, in log order: a line ending in "schema migrated to
// version 5" yields "5". Everything after the marker is kept, and the order too, so a step that
// was skipped, repeated or run out of turn makes the comparison with steps() fail.
QStringList migratedSteps(const QStringList &lines)
{
    QStringList steps;
    const QString marker = QStringLiteral("schema migrated to version ");
    for (const QString &line : lines) {
        const int at = line.indexOf(marker);
        // indexOf gives -1 for a line without the marker; 0 is a real hit at the line's start.
        if (at >= 0)
            steps << line.mid(at + marker.size());
    }
    return steps;
}

// The expected counterpart of migratedSteps, with both ends included: steps(5, 14) holds ten
// entries, steps(14, 14) one. It would be empty if from were above to.
QStringList steps(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}

} // namespace

// QtTest calls the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the test of that name, which then runs once for each row. initTestCase runs
// once before the tests, and cleanup after every test function or row.
class TestDatabaseManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the capture is gone by the time the folder
    // with its log file is deleted.
    std::unique_ptr<LogCapture> m_log;
    // Counts up and is never set back, so each row of a table-driven test gets its own folder too.
    // libraryFilesAreTheUsersAlone draws from the same counter.
    int m_serial = 0;

    // Makes the folder but not the database file, so opening the path straight away means a new
    // library. A caller that names the folder gets the same path for the same name, whatever
    // already lies there.
    QString freshPath(const QString &folder = QString())
    {
        // The counter moves on only when no folder is named, since the conditional evaluates just
        // the branch it takes.
        const QString dir = m_dir.filePath(folder.isEmpty() ? QStringLiteral("lib%1").arg(++m_serial) : folder);
        QDir().mkpath(dir);
        return dir + QStringLiteral("/.morvid.sqlite3");
    }

    // Opens the library through init and closes it again; returns init's result.
    bool openAndClose(const QString &path, const QString &key)
    {
        // The key decides what the opening does. An empty one opens a plain library as it is; a
        // real one opens an encrypted file, makes a new library encrypted, or converts an existing
        // plain file first. Tests that need a library encrypted therefore simply call this with
        // kKey.
        QSqlDatabase db;
        const bool ok = DatabaseManager::init(db, path, key);
        DatabaseManager::close(db);
        return ok;
    }

private slots:
    void initTestCase()
    {
        // If this fails, initTestCase fails and QtTest runs none of the tests. readOnlyFolder in
        // particular counts on permission bits being enforced for this process.
        QVERIFY(dropFilePermissionOverride());
        m_log = std::make_unique<LogCapture>(m_dir.filePath(QStringLiteral("test.log")));
        // Has to come before the tests open any database. The child process of killDuringSwitch
        // does not pass through here and registers the driver itself.
        SqlCipherDriver::registerDriver();
    }

    void cleanup()
    {
        // A failed QVERIFY returns from the test at once and can skip its DatabaseManager::close,
        // which would leave the connection open for the next test. The false keeps database() from
        // opening the connection just to close it.
        QSqlDatabase::database(DatabaseManager::connectionName(), false).close();
    }

    // A new library takes the same road as an old one: the file starts at version 0 and all
    // fourteen steps run on it.
    void newLibrary()
    {
        const QString path = freshPath();
        // Throws away what earlier tests logged, so that the next takeLines holds what happened
        // from here on.
        m_log->takeLines();
        QVERIFY(openAndClose(path, QString()));
        const QStringList lines = m_log->takeLines();
        QCOMPARE(migratedSteps(lines), steps(1, 14));
        // The positions of three lines have to rise: step 14, then the search index, then "schema
        // ready". The count is 0 because the library has no recordings yet.
        const int built = LogCapture::indexOf(lines, QStringLiteral("FTS5 search index built for 0 recording(s)"));
        QVERIFY(built > LogCapture::indexOf(lines, QStringLiteral("schema migrated to version 14")));
        QVERIFY(LogCapture::indexOf(lines, QStringLiteral("DatabaseManager: schema ready")) > built);
        QVERIFY(DatabaseManager::ftsAvailable);
        QCOMPARE(testdb::column(path, QStringLiteral("PRAGMA user_version")), QStringList{QStringLiteral("14")});
        QVERIFY(testdb::isPlainSqlite(path));

        // Columns in the documented order, the three step-appended ones last.
        const QStringList columns = testdb::column(path, QStringLiteral("SELECT name FROM pragma_table_info('recordings')"));
        QCOMPARE(columns.first(), QStringLiteral("id"));
        // mid(19) runs from the twentieth column to the end, so these six names also fix the total
        // at 25. A column added behind them has to be added here as well.
        QCOMPARE(columns.mid(19), (QStringList{QStringLiteral("failure_reason"), QStringLiteral("channel_layout"),
                                               QStringLiteral("diarization_status"), QStringLiteral("transcription_model"),
                                               QStringLiteral("summary_model"), QStringLiteral("rerun_request")}));

        // A second opening runs no step and finds the index.
        QVERIFY(openAndClose(path, QString()));
        const QStringList again = m_log->takeLines();
        QVERIFY(migratedSteps(again).isEmpty());
        QVERIFY(LogCapture::containsLine(again, QStringLiteral("DatabaseManager: FTS5 search index ready")));
    }

    // The rows are chosen so that each cleaning step finds something to change and something close
    // to it that it must leave alone.
    void upgradeFromVersion0()
    {
        const QString path = freshPath();
        // Stands in the data twice, as the summary of recording 2 and as chat answer 4: a failure
        // text that was stored as if it were a result. It holds no apostrophe, so it can go into
        // the SQL literals as it is.
        const QString overflow = QStringLiteral("Error: the prompt exceeds the available context size (4096)");
        QStringList sql = kVersion0Schema;
        // Recordings 7 and 9 do not exist, which makes message 6 and the second timecode orphans.
        // Message 2 lies between the messages of recording 1 but belongs to recording 2, so a step
        // that looked at ids without the recording could take the wrong question.
        sql << QStringLiteral("INSERT INTO recordings (id, title, file_path, transcription, summary) VALUES "
                              "(1, 'Weekly', '/r/a.flac', 'Hello 👋 team\nsecond  line', 'Plan ✅ done\n\n- item'), "
                              "(2, 'Other', '/r/b.flac', 'plain  text', '%1')").arg(overflow)
            << QStringLiteral("INSERT INTO chat_messages (id, recording_id, role, content) VALUES "
                              "(1, 1, 'user', 'first question'), (2, 2, 'user', 'question of another recording'), "
                              "(3, 1, 'user', 'too long question'), (4, 1, 'assistant', '%1'), "
                              "(5, 1, 'assistant', 'Sure 🚀\nthing'), (6, 7, 'user', 'orphan')").arg(overflow)
            << QStringLiteral("INSERT INTO timecodes (recording_id, start_time, end_time, text) VALUES (1, 0, 1, 'a'), (9, 0, 1, 'orphan')");
        QVERIFY(testdb::runOn(path, sql));

        m_log->takeLines();
        QVERIFY(openAndClose(path, QString()));
        const QStringList lines = m_log->takeLines();
        QCOMPARE(migratedSteps(lines), steps(1, 14));
        // One turn means two messages, question 3 and answer 4.
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("migration 2: removed 1 failed chat turn(s)")));
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("migration 2: re-queued 1 summary(ies)")));
        // The 3 counts texts, not distinct records: emoji stand in the transcription and the
        // summary of recording 1 and in message 5, so recording 1 counts twice.
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("migration 5 cleaned emoji from 3 row(s)")));
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("FTS5 search index built for 2 recording(s)")));

        // Step 2 took the overflow answer and the question before it, nothing else; step 3 the orphans.
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT id FROM chat_messages ORDER BY id")),
                 (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")}));
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT text FROM timecodes")), QStringList{QStringLiteral("a")});
        // Joins three facts into one string: status "pending", the processing flag 1, and 1 for a
        // summary that is NULL. The overflow text was removed and the recording queued for a new
        // summary. A NULL status or flag would turn the whole string into NULL and fail the
        // comparison.
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT processing_status || '|' || needs_processing || '|' || "
                                                     "(summary IS NULL) FROM recordings WHERE id = 2")),
                 QStringList{QStringLiteral("pending|1|1")});
        // Step 5 removed only the emoji: line breaks and the other spacing stay.
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT transcription FROM recordings WHERE id = 1")),
                 QStringList{QStringLiteral("Hello team\nsecond  line")});
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT summary FROM recordings WHERE id = 1")),
                 QStringList{QStringLiteral("Plan done\n\n- item")});
        // At the end of a line the space before the emoji goes with it: "Sure 🚀" becomes "Sure"
        // and the line break stays. In the middle of a line one space is left, as in "Hello team".
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT content FROM chat_messages WHERE id = 5")),
                 QStringList{QStringLiteral("Sure\nthing")});
        // Version 0 has no such column. Both recordings had a transcription, and the upgrade gave
        // both this model name.
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT transcription_model FROM recordings ORDER BY id")),
                 (QStringList{QStringLiteral("whisper_model"), QStringLiteral("whisper_model")}));
        QCOMPARE(testdb::column(path, QStringLiteral("PRAGMA user_version")), QStringList{QStringLiteral("14")});
        for (const char *column : {"folder_id", "added_at", "failure_reason", "speaker_count", "language"})
            QVERIFY(!testdb::column(path, QStringLiteral("SELECT name FROM pragma_table_info('recordings') WHERE name = '%1'")
                                              .arg(QLatin1String(column)))
                         .isEmpty());
    }

    // Starts in the middle of the chain: steps 1 to 4 must not run again on tables that already
    // have their columns.
    void upgradeFromVersion4()
    {
        const QString path = freshPath();
        QStringList sql = version4Schema();
        sql << QStringLiteral("INSERT INTO recordings (title, file_path, transcription, edited_transcription) "
                              "VALUES ('Kept', '/r/k.flac', 'words', 'edited 🎉 words')");
        QVERIFY(testdb::runOn(path, sql));
        m_log->takeLines();
        QVERIFY(openAndClose(path, QString()));
        const QStringList lines = m_log->takeLines();
        QCOMPARE(migratedSteps(lines), steps(5, 14));
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT edited_transcription FROM recordings")),
                 QStringList{QStringLiteral("edited words")});
        // The word "edited" is in the edited text and neither in the title nor in the
        // transcription, so one hit shows that the search index covers edited_transcription.
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT count(*) FROM recordings_fts WHERE recordings_fts MATCH 'edited'")),
                 QStringList{QStringLiteral("1")});
    }

    // A library of the previous version gets the index of the speaker-identification status.
    void upgradeFromVersion13()
    {
        // Goes backwards to get a version 13 file: makes a current library, drops the index that
        // step 14 creates and sets the version back.
        const QString path = freshPath();
        QVERIFY(openAndClose(path, QString()));
        QVERIFY(testdb::runOn(path, {QStringLiteral("DROP INDEX idx_recordings_diarization"),
                                     QStringLiteral("INSERT INTO recordings (id, title, file_path, transcription, "
                                                    "diarization_status) VALUES (1, 'a', '/r/a.flac', 'words', 'running'), "
                                                    "(2, 'b', '/r/b.flac', 'words', 'done')"),
                                     QStringLiteral("PRAGMA user_version = 13")}));
        m_log->takeLines();
        QVERIFY(openAndClose(path, QString()));
        // Just the one step may run; repeating an earlier one would show up as an extra entry.
        QCOMPARE(migratedSteps(m_log->takeLines()), steps(14, 14));
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT name FROM pragma_index_info('idx_recordings_diarization')")),
                 QStringList{QStringLiteral("diarization_status")});
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT id FROM recordings WHERE diarization_status = 'running'")),
                 QStringList{QStringLiteral("1")});
    }

    // A library of the current version that lost indexes while keeping its version (rebuilt from
    // a dump, repaired by a tool) gets them back at its next opening. The look-ups that name theirs
    // (INDEXED BY) used to fail there: nothing was resumed, nothing counted as pending, and no
    // speaker could be renamed.
    void lostIndexesComeBack_data()
    {
        QTest::addColumn<QStringList>("lost");
        // The order counts. The last row passes the whole list, and the test joins the names with
        // ", " and looks for that exact text in the log.
        const QStringList all{QStringLiteral("idx_archived_results_recording"), QStringLiteral("idx_chat_messages_recording"),
                              QStringLiteral("idx_recordings_diarization"), QStringLiteral("idx_recordings_folder"),
                              QStringLiteral("idx_recordings_list"), QStringLiteral("idx_speakers_recording"),
                              QStringLiteral("idx_timecodes_recording")};
        // One row for each index shows that it is noticed when it alone is gone; the row after the
        // loop loses them all together.
        for (const QString &name : all)
            QTest::newRow(qPrintable(name)) << QStringList{name};
        QTest::newRow("all of them") << all;
    }
    void lostIndexesComeBack()
    {
        QFETCH(QStringList, lost);
        const QString path = freshPath();
        QVERIFY(openAndClose(path, QString()));
        // The automatic indexes SQLite makes for UNIQUE constraints are named
        // sqlite_autoindex_..., so the pattern leaves them out. Sorting makes the lists before and
        // after comparable.
        const QString indexes = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%' "
                                               "ORDER BY name");
        const QStringList before = testdb::column(path, indexes);
        // Recording 1 looks like work cut off during its summary, recording 2 waits in the queue,
        // and speaker 5 can be renamed. Each of the three look-ups below so has exactly one row to
        // find.
        QStringList sql{QStringLiteral("INSERT INTO recordings (id, title, file_path, transcription, processing_status, "
                                       "diarization_status) VALUES (1, 'a', '/r/a.flac', 'words', 'summarizing', 'done')"),
                        QStringLiteral("INSERT INTO recordings (id, title, file_path, needs_processing, processing_status) "
                                       "VALUES (2, 'b', '/r/b.flac', 1, 'pending')"),
                        QStringLiteral("INSERT INTO speakers (id, recording_id, label) VALUES (5, 1, 'S1')")};
        for (const QString &name : lost)
            sql << QStringLiteral("DROP INDEX %1").arg(name);
        QVERIFY(testdb::runOn(path, sql));
        // With the version still 14 no migration step will run, so the indexes can come back only
        // through a check that does not depend on the version.
        QCOMPARE(testdb::column(path, QStringLiteral("PRAGMA user_version")), QStringList{QStringLiteral("14")});

        m_log->takeLines();
        // Calls init directly instead of openAndClose because the RecordingManager below works on
        // the connection while it is open.
        QSqlDatabase db;
        QVERIFY(DatabaseManager::init(db, path, QString()));
        const QStringList lines = m_log->takeLines();
        {
            // The inner block destroys the store before DatabaseManager::close, so it does not
            // outlive the connection it uses.
            RecordingManager store;
            QVERIFY(store.init());
            // The list holds plain pointers that the caller deletes, hence the qDeleteAll. The
            // size is compared before first() is called, which must not happen on an empty list.
            // Recording 2 is not in it: waiting is not the same as interrupted.
            const QList<Recording *> resumed = store.getRecordingsNeedingResume();
            QCOMPARE(resumed.size(), 1);
            QCOMPARE(resumed.first()->id(), 1);
            qDeleteAll(resumed);
            QCOMPARE(store.pendingProcessingCount(), 1);
            QVERIFY(store.renameSpeaker(5, QStringLiteral("Ana")));
        }
        DatabaseManager::close(db);
        QCOMPARE(testdb::column(path, indexes), before);
        // (The archive's index is made with the tables, before the look-up of what is missing.)
        QStringList madeAgain = lost;
        // In the row that loses just the archive's index the list is now empty, and no "made
        // again" line may appear. With all seven lost, the line has to name the other six.
        madeAgain.removeAll(QStringLiteral("idx_archived_results_recording"));
        QCOMPARE(LogCapture::containsLine(lines, QStringLiteral("index(es), made again: ") + madeAgain.join(QStringLiteral(", "))),
                 !madeAgain.isEmpty());

        // Nothing is missing at the opening after.
        QVERIFY(openAndClose(path, QString()));
        QVERIFY(!LogCapture::containsLine(m_log->takeLines(), QStringLiteral("made again")));
    }

    // The library is the user's alone whatever the umask. SQLite makes the database file with the
    // umask's mode and its journal with the file's: the file is made 0600 first, so its journal
    // and the copies of the encryption switch (which become the library) are too. A file an
    // earlier version left 0644 is narrowed before anything is written to it.
    void libraryFilesAreTheUsersAlone_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("new") << false;
        QTest::newRow("made by an earlier version") << true;
    }
    void libraryFilesAreTheUsersAlone()
    {
        QFETCH(bool, earlier);
        // Fixes the umask for this test, so the result does not hang on the account that runs it.
        // Under 022 a file made without special care is readable by everyone; finding 0600 later
        // means the store saw to it.
        const ScopedUmask underUmask{022};
        // Does not use freshPath, which would create the folder. In the "new" row neither of the
        // two levels exists, so init has to make them and give the inner one mode 0700.
        const QString folder = m_dir.filePath(QStringLiteral("private%1/Morvid").arg(++m_serial));
        const QString path = folder + QStringLiteral("/.morvid.sqlite3");
        if (earlier) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(testdb::runOn(path, kVersion0Schema));
            // Proves the starting point: without a file that really is open to others, the check
            // for 0600 further down would say nothing about narrowing.
            QCOMPARE(modeOf(path), 0644);
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0); // the folder is not the store's
        }

        QSqlDatabase db;
        QVERIFY(DatabaseManager::init(db, path, QString()));
        {
            // The journal of a write under way.
            QSqlQuery write(db);
            // A rollback journal exists only while a write is under way, so its mode has to be
            // read between the INSERT and the COMMIT. The block also ends the query object before
            // the connection is closed.
            QVERIFY(write.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(write.exec(QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('t', '/r/t.flac')")));
            QCOMPARE(modeOf(path + QStringLiteral("-journal")), 0600);
            QVERIFY(write.exec(QStringLiteral("COMMIT")));
        }
        DatabaseManager::close(db);
        QCOMPARE(openToOthers(folder), QStringList());
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(path), 0600);

        QVERIFY(openAndClose(path, kKey)); // encrypted through ".enc.tmp"
        QVERIFY(!testdb::isPlainSqlite(path));
        // The check is repeated after each conversion because the path then holds a different
        // file, the former temporary copy, with a mode of its own.
        QCOMPARE(openToOthers(folder), QStringList());
        QVERIFY(DatabaseManager::decryptToPlaintext(path, kKey)); // and back through ".plain.tmp"
        QVERIFY(testdb::isPlainSqlite(path));
        QCOMPARE(openToOthers(folder), QStringList());
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT title FROM recordings")), QStringList{QStringLiteral("t")});
    }

    // A library from a later version still opens: init returns true and logs a warning. No step
    // runs and the version stays 15; lowering it would make the later program repeat its own
    // steps.
    void newerVersionIsLeftAlone()
    {
        const QString path = freshPath();
        QVERIFY(testdb::runOn(path, {QStringLiteral("CREATE TABLE recordings (id INTEGER PRIMARY KEY, title TEXT NOT NULL, "
                                                    "file_path TEXT NOT NULL, future_column TEXT)"),
                                     QStringLiteral("PRAGMA user_version = 15")}));
        m_log->takeLines();
        QVERIFY(openAndClose(path, QString()));
        const QStringList lines = m_log->takeLines();
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("WARNING")));
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("DatabaseManager: schema version 15 is newer than supported 14")));
        QVERIFY(migratedSteps(lines).isEmpty());
        QCOMPARE(testdb::column(path, QStringLiteral("PRAGMA user_version")), QStringList{QStringLiteral("15")});
    }

    // Step 7 adds three columns; a column already there under another case of its name makes the
    // third ALTER fail, and the two that went before are rolled back with it.
    void failingStepRollsBackWhole()
    {
        const QString path = freshPath();
        QStringList sql = version4Schema();
        sql.removeLast();
        sql << QStringLiteral("ALTER TABLE recordings ADD COLUMN Summary_Preset TEXT")
            << QStringLiteral("INSERT INTO recordings (title, file_path, summary) VALUES ('t', '/r/t.flac', 'ok 🚀')")
            << QStringLiteral("PRAGMA user_version = 4");
        QVERIFY(testdb::runOn(path, sql));
        m_log->takeLines();
        QVERIFY(!openAndClose(path, QString()));
        const QStringList lines = m_log->takeLines();
        // Step 7 is not logged as done, although two of its three columns had been added before it
        // failed.
        QCOMPARE(migratedSteps(lines), steps(5, 6));
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("DatabaseManager: migration 7: duplicate column name: summary_preset")));
        // Each step commits together with its own version number. The file therefore stands at 6,
        // and the next opening would go on with step 7.
        QCOMPARE(testdb::column(path, QStringLiteral("PRAGMA user_version")), QStringList{QStringLiteral("6")});
        QVERIFY(testdb::column(path, QStringLiteral("SELECT name FROM pragma_table_info('recordings') WHERE name IN ('language', 'title_generated')"))
                    .isEmpty());
        // Steps 5 and 6 were committed before: the emoji is gone for good.
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT summary FROM recordings")), QStringList{QStringLiteral("ok")});
    }

    // Conversion both ways keeps every row, the schema version and nothing of the side files.
    void encryptAndDecryptKeepEveryRow()
    {
        // The folder name has apostrophes and spaces on purpose: put into an SQL string without
        // escaping, such a path would end the literal early.
        const QString path = freshPath(QStringLiteral("Bob's 'quoted' Notes/Morvid"));
        QVERIFY(openAndClose(path, QString()));
        QStringList inserts;
        // arg replaces every %1 in the string, so title, path and text of a row share one number.
        // The words "secret words" are what the encrypted file is searched for later.
        for (int i = 0; i < 50; ++i)
            inserts << QStringLiteral("INSERT INTO recordings (title, file_path, transcription) VALUES ('Talk %1', '/r/%1.flac', 'secret words %1')").arg(i);
        QVERIFY(testdb::runOn(path, inserts));

        m_log->takeLines();
        QVERIFY(openAndClose(path, kKey));
        QStringList lines = m_log->takeLines();
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("plaintext DB detected — migrating to AES-256 encrypted")));
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("migration to encrypted DB complete")));
        // The conversion is logged, but the key must not turn up in any line of it.
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(kKey));
        QVERIFY(!testdb::isPlainSqlite(path));
        // Looks at the raw bytes, because a file could fail the plain-SQLite test and still hold
        // readable text.
        QVERIFY(!testdb::fileBytes(path).contains("secret words"));
        for (const char *suffix : {".bak", ".enc.tmp", ".plain.tmp"})
            QVERIFY(!QFile::exists(path + QLatin1String(suffix)));
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT count(*) FROM recordings"), kKey), QStringList{QStringLiteral("50")});
        QCOMPARE(testdb::column(path, QStringLiteral("PRAGMA user_version"), kKey), QStringList{QStringLiteral("14")});
        // Together with kdf_iter below, these are the defaults of SQLCipher 4.
        QCOMPARE(testdb::column(path, QStringLiteral("PRAGMA cipher_page_size"), kKey), QStringList{QStringLiteral("4096")});
        QCOMPARE(testdb::column(path, QStringLiteral("PRAGMA kdf_iter"), kKey), QStringList{QStringLiteral("256000")});

        // Opening the encrypted file again keys it without converting anything.
        QVERIFY(openAndClose(path, kKey));
        QVERIFY(!LogCapture::containsLine(m_log->takeLines(), QStringLiteral("migrating")));

        // A wrong key leaves the file as it is.
        const QByteArray before = testdb::fileBytes(path);
        // Both ways into the file are tried with the wrong key, decrypting and plain opening. Each
        // must fail with its own message and leave every byte as it was.
        QVERIFY(!DatabaseManager::decryptToPlaintext(path, kOtherKey));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("DatabaseManager: decryptToPlaintext: wrong key")));
        QCOMPARE(testdb::fileBytes(path), before);
        QVERIFY(!openAndClose(path, kOtherKey));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                         QStringLiteral("encrypted DB could not be opened with the provided key")));
        QCOMPARE(testdb::fileBytes(path), before);

        // The right key still works after the two failed tries.
        QVERIFY(DatabaseManager::decryptToPlaintext(path, kKey));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("decryption to plaintext complete")));
        QVERIFY(testdb::isPlainSqlite(path));
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT count(*) FROM recordings")), QStringList{QStringLiteral("50")});
        QCOMPARE(testdb::column(path, QStringLiteral("PRAGMA user_version")), QStringList{QStringLiteral("14")});
        for (const char *suffix : {".bak", ".enc.tmp", ".plain.tmp"})
            QVERIFY(!QFile::exists(path + QLatin1String(suffix)));
    }

    void malformedKeyIsNeverSpliced()
    {
        const QString path = freshPath();
        QVERIFY(openAndClose(path, QString()));
        // The quote would end an SQL literal and the rest would run as a statement of its own. A
        // key that is not in the expected form has to be refused before it becomes part of any
        // SQL, both on opening and on decrypting.
        const QString hostile = QStringLiteral("x'; ATTACH DATABASE '/tmp/evil' AS e; --");
        QVERIFY(!openAndClose(path, hostile));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("the database key is not in the expected form")));
        QVERIFY(!DatabaseManager::decryptToPlaintext(path, hostile));
        QVERIFY(testdb::isPlainSqlite(path));
        // The file named in the key text would be the trace of that statement having run.
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/evil")));
    }

    // The file states a crash can leave during a switch, built with real files, and what the
    // next start makes of each.
    void interruptedSwitchStates()
    {
        // Encrypting, export died: the plain file and a partial ".enc.tmp".
        {
            const QString path = freshPath();
            QVERIFY(openAndClose(path, QString()));
            QVERIFY(testdb::runOn(path, {QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('a', '/r/a')")}));
            // A thousand bytes of "x" are no database, so the next encryption has to start its
            // copy afresh instead of writing into what it finds.
            QFile partial(path + QStringLiteral(".enc.tmp"));
            QVERIFY(partial.open(QIODevice::WriteOnly));
            partial.write(QByteArray(1000, 'x'));
            partial.close();
            // False means nothing was restored: the database is in place, and a leftover temporary
            // file is no reason to touch it.
            QVERIFY(!DatabaseManager::restoreBackupIfMissing(path));
            QVERIFY(openAndClose(path, kKey));
            QCOMPARE(testdb::column(path, QStringLiteral("SELECT title FROM recordings"), kKey), QStringList{QStringLiteral("a")});
            QVERIFY(!QFile::exists(path + QStringLiteral(".enc.tmp")));
        }
        // Encrypting, died between the two renames: no database, plain ".bak", whole ".enc.tmp".
        {
            const QString path = freshPath();
            QVERIFY(openAndClose(path, QString()));
            QVERIFY(testdb::runOn(path, {QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('b', '/r/b')")}));
            // The state needs the same library in both forms, so a plain copy is put aside before
            // the encryption replaces the original.
            QVERIFY(QFile::copy(path, path + QStringLiteral(".plaincopy")));
            QVERIFY(openAndClose(path, kKey));
            // After these two renames nothing is at the library's path: the encrypted form lies in
            // ".enc.tmp" and the plain one in ".bak".
            QVERIFY(QFile::rename(path, path + QStringLiteral(".enc.tmp")));
            QVERIFY(QFile::rename(path + QStringLiteral(".plaincopy"), path + QStringLiteral(".bak")));
            m_log->takeLines();
            // The ".bak" goes back into place even though a whole ".enc.tmp" is there. The library
            // is plain again, as the check below shows, and the next opening with the key encrypts
            // it anew.
            QVERIFY(DatabaseManager::restoreBackupIfMissing(path));
            QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("database missing but its .bak was there")));
            QVERIFY(testdb::isPlainSqlite(path));
            QVERIFY(openAndClose(path, kKey));
            QCOMPARE(testdb::column(path, QStringLiteral("SELECT title FROM recordings"), kKey), QStringList{QStringLiteral("b")});
            // The return value is the number of copies removed; the finished conversion has left
            // none.
            QCOMPARE(DatabaseManager::removeLeftoverCopies(path), 0);
        }
        // Encrypting, died after the encrypted file went into place: ".bak" still holds the plain one.
        {
            const QString path = freshPath();
            QVERIFY(openAndClose(path, QString()));
            QVERIFY(QFile::copy(path, path + QStringLiteral(".plaincopy")));
            QVERIFY(openAndClose(path, kKey));
            QVERIFY(QFile::copy(path + QStringLiteral(".plaincopy"), path + QStringLiteral(".plain.tmp")));
            QVERIFY(QFile::rename(path + QStringLiteral(".plaincopy"), path + QStringLiteral(".bak")));
            // The file is already encrypted, so this opens it without a conversion and both
            // leftovers are still there afterwards. They are cleared after a successful opening
            // because until then a ".bak" may be the last good copy.
            QVERIFY(openAndClose(path, kKey));
            m_log->takeLines();
            QCOMPARE(DatabaseManager::removeLeftoverCopies(path), 2);
            const QStringList lines = m_log->takeLines();
            QVERIFY(LogCapture::containsLine(lines, QStringLiteral("removed a leftover database copy (.bak)")));
            QVERIFY(LogCapture::containsLine(lines, QStringLiteral("removed a leftover database copy (.plain.tmp)")));
        }
        // Decrypting, died between the renames: no database, encrypted ".bak", whole ".plain.tmp".
        {
            const QString path = freshPath();
            QVERIFY(openAndClose(path, kKey));
            QVERIFY(testdb::runOn(path, {QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('c', '/r/c')")}, kKey));
            QVERIFY(QFile::rename(path, path + QStringLiteral(".bak")));
            QVERIFY(QFile::copy(path + QStringLiteral(".bak"), path + QStringLiteral(".plain.tmp")));
            // The restored ".bak" is encrypted here, so the library is back in its state before
            // the switch and decrypting starts over from it.
            QVERIFY(DatabaseManager::restoreBackupIfMissing(path));
            QVERIFY(DatabaseManager::decryptToPlaintext(path, kKey));
            QCOMPARE(testdb::column(path, QStringLiteral("SELECT title FROM recordings")), QStringList{QStringLiteral("c")});
        }
    }

    // A real kill at many moments of a conversion: every time, the next start finds a library
    // that opens with every row.
    void killDuringSwitch_data()
    {
        QTest::addColumn<bool>("encrypting");
        QTest::newRow("encrypting") << true;
        QTest::newRow("decrypting") << false;
    }
    void killDuringSwitch()
    {
        QFETCH(bool, encrypting);
        const QString path = freshPath();
        // Starts from the opposite state: a plain library if the child is to encrypt, an encrypted
        // one if it is to decrypt.
        QVERIFY(openAndClose(path, encrypting ? QString() : kKey));
        QStringList rows{QStringLiteral("BEGIN")};
        // Each row carries 600 random hexadecimal digits, about 12 MB in all, so that a conversion
        // takes long enough to be hit in the middle. One transaction around the inserts spares a
        // disk sync for each row.
        for (int i = 0; i < 20000; ++i)
            rows << QStringLiteral("INSERT INTO recordings (title, file_path, transcription) VALUES ('t%1', '/r/%1', hex(randomblob(300)))").arg(i);
        rows << QStringLiteral("COMMIT");
        QVERIFY(testdb::runOn(path, rows, encrypting ? QString() : kKey));

        // Where a kill lands depends on the machine: at 0 ms probably before the conversion
        // begins, at 900 ms perhaps after its end. The checks below hold for every outcome, so the
        // test does not need to know which one it got.
        for (int delayMs : {0, 30, 120, 250, 400, 600, 900}) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The child is this same program. The task goes in through the environment because the
            // command line belongs to QtTest; main looks for this variable first.
            env.insert(QStringLiteral("MORVID_SWITCH_CHILD"), encrypting ? QStringLiteral("encrypt") : QStringLiteral("decrypt"));
            env.insert(QStringLiteral("MORVID_SWITCH_PATH"), path);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());
            QTest::qSleep(delayMs);
            // On Unix kill sends SIGKILL, which the child cannot catch, so none of its own tidying
            // up runs. The wait after it makes sure that the process is gone before its files are
            // touched.
            child.kill();
            child.waitForFinished();

            // What the next start does: put a missing file back, open in the state the file is in.
            DatabaseManager::restoreBackupIfMissing(path);
            // The kill may have left either form, so the file itself decides the key. With an
            // empty key for a plain file this opening checks the library without converting it.
            const QString key = isEncryptedDatabaseFile(path) ? kKey : QString();
            QVERIFY2(openAndClose(path, key), qPrintable(QStringLiteral("after a kill at %1 ms").arg(delayMs)));
            DatabaseManager::removeLeftoverCopies(path);
            QCOMPARE(testdb::column(path, QStringLiteral("SELECT count(*) FROM recordings"), key),
                     QStringList{QStringLiteral("20000")});
            // Put the file back into its starting state for the next round.
            if (encrypting && !key.isEmpty())
                QVERIFY(DatabaseManager::decryptToPlaintext(path, kKey));
            // If the kill came before the switch took effect, the file is still in its starting
            // state and neither branch does anything.
            if (!encrypting && key.isEmpty())
                QVERIFY(openAndClose(path, kKey));
        }
    }

    void badFilesAreReportedAndKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("looksEncrypted");
        // Without the SQLite header a file counts as encrypted, since encrypted content looks like
        // any other bytes. Opened without a key it then fails with SQLite's own message.
        QTest::newRow("not a database") << QByteArray(8192, 'z') << "file is not a database" << true;
        // A start killed before its first write leaves an empty file: a new library.
        QTest::newRow("empty file is a new library") << QByteArray() << QString() << false;
    }
    void badFilesAreReportedAndKept()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = freshPath();
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // QTEST reads the expected value from the named column itself, so looksEncrypted is not
        // fetched above.
        QTEST(isEncryptedDatabaseFile(path), "looksEncrypted");
        m_log->takeLines();
        const bool opened = openAndClose(path, QString());
        // An empty message in the row means that the opening has to succeed.
        QCOMPARE(opened, message.isEmpty());
        if (!message.isEmpty()) {
            QVERIFY(LogCapture::containsLine(m_log->takeLines(), message));
            // The reason is also kept in lastFailure, for callers that cannot read the log, and
            // the file is left byte for byte as it was.
            QVERIFY(DatabaseManager::lastFailure().contains(message));
            QCOMPARE(testdb::fileBytes(path), content);
        }
    }

    // What lies at the library's path, judged without writing to it.
    void inspectLibraryFile_data()
    {
        // The word selects how the test builds the file; the names of the rows are just for the
        // report.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected"); // LibraryFileKind
        QTest::newRow("missing") << QStringLiteral("missing") << int(LibraryFileKind::Missing);
        QTest::newRow("0 bytes") << QStringLiteral("empty") << int(LibraryFileKind::Empty);
        QTest::newRow("SQLite without tables") << QStringLiteral("no tables") << int(LibraryFileKind::Empty);
        QTest::newRow("plain library") << QStringLiteral("library") << int(LibraryFileKind::Library);
        QTest::newRow("encrypted library") << QStringLiteral("encrypted") << int(LibraryFileKind::Encrypted);
        QTest::newRow("another application's database") << QStringLiteral("foreign") << int(LibraryFileKind::Foreign);
        QTest::newRow("another application's recordings table")
            << QStringLiteral("foreign recordings") << int(LibraryFileKind::Foreign);
        QTest::newRow("random bytes, not whole pages") << QStringLiteral("random") << int(LibraryFileKind::Damaged);
        QTest::newRow("SQLite header, then garbage") << QStringLiteral("garbled") << int(LibraryFileKind::Damaged);
    }
    void inspectLibraryFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, expected);
        const QString path = freshPath();
        // The QFile is closed when the lambda ends, so the bytes are on file before anything looks
        // at them.
        auto write = [&path](const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // "missing" matches no branch, so no file is made. "no tables" sets a version to get a
        // real header page. 5000 bytes are not a whole number of 4096-byte pages, so they cannot
        // be an encrypted library. "garbled" is one full page whose first 16 bytes are a valid
        // header. "foreign recordings" has the table's name but not its title and file_path
        // columns.
        if (kind == QLatin1String("empty"))
            write(QByteArray());
        else if (kind == QLatin1String("no tables"))
            QVERIFY(testdb::runOn(path, {QStringLiteral("PRAGMA user_version = 3")}));
        else if (kind == QLatin1String("library"))
            QVERIFY(openAndClose(path, QString()));
        else if (kind == QLatin1String("encrypted"))
            QVERIFY(openAndClose(path, kKey));
        else if (kind == QLatin1String("foreign"))
            QVERIFY(testdb::runOn(path, {QStringLiteral("CREATE TABLE contacts (name TEXT)")}));
        else if (kind == QLatin1String("random"))
            write(QByteArray(5000, 'q'));
        else if (kind == QLatin1String("garbled"))
            write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x7f'));
        else if (kind == QLatin1String("foreign recordings"))
            QVERIFY(testdb::runOn(path, {QStringLiteral("CREATE TABLE recordings (track INTEGER, artist TEXT)")}));
        const QByteArray before = QFile::exists(path) ? testdb::fileBytes(path) : QByteArray();
        QString detail;
        // The leading :: is needed because this test slot has the same name and would hide the
        // function.
        QCOMPARE(int(::inspectLibraryFile(path, &detail)), expected);
        QCOMPARE(QFile::exists(path) ? testdb::fileBytes(path) : QByteArray(), before);
        // For a foreign file the detail names a table found in it, which the message to the user
        // can quote.
        if (kind == QLatin1String("foreign"))
            QCOMPARE(detail, QStringLiteral("contacts"));
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        // The inspection opens a connection under its own name and has to take it out of Qt's list
        // again. The check above it shows that no write transaction left a journal.
        QVERIFY(!QSqlDatabase::contains(DatabaseManager::inspectConnectionName()));
    }

    // Another application's database is never turned into a library: no tables added, not
    // encrypted, not one byte changed.
    void foreignDatabaseIsNeverWritten_data()
    {
        // The second row matters more: a key normally makes init convert a plain file, so the look
        // at the tables has to come before the conversion.
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << QString();
        QTest::newRow("with a key (would encrypt it)") << kKey;
    }
    void foreignDatabaseIsNeverWritten()
    {
        QFETCH(QString, key);
        const QString path = freshPath();
        QVERIFY(testdb::runOn(path, {QStringLiteral("CREATE TABLE contacts (name TEXT)"),
                                     QStringLiteral("INSERT INTO contacts VALUES ('Ann')")}));
        const QByteArray before = testdb::fileBytes(path);
        m_log->takeLines();
        QVERIFY(!openAndClose(path, key));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                         QStringLiteral("DatabaseManager: the file is not a Morvid library (it holds the "
                                                        "table \"contacts\"); left unchanged")));
        QVERIFY(DatabaseManager::lastFailure().contains(QStringLiteral("not a Morvid library")));
        QCOMPARE(testdb::fileBytes(path), before);
        // Neither side file exists, so the conversion was refused before it began and not undone
        // afterwards.
        QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
        QVERIFY(!QFile::exists(path + QStringLiteral(".enc.tmp")));
    }

    void truncatedLibraryIsReportedAndKept()
    {
        const QString path = freshPath();
        QVERIFY(openAndClose(path, QString()));
        QStringList rows{QStringLiteral("BEGIN")};
        // 3000 rows of 400 digits spread over many pages, so that cutting the file in half takes
        // away pages the tables need.
        for (int i = 0; i < 3000; ++i)
            rows << QStringLiteral("INSERT INTO recordings (title, file_path, transcription) VALUES ('t%1', '/r/%1', hex(randomblob(200)))").arg(i);
        rows << QStringLiteral("COMMIT");
        QVERIFY(testdb::runOn(path, rows));
        QFile f(path);
        // The header survives at the start of the file and still gives the old page count, so the
        // file passes for SQLite until the lost pages are needed.
        QVERIFY(f.resize(f.size() / 2));
        const QByteArray before = testdb::fileBytes(path);
        m_log->takeLines();
        QVERIFY(!openAndClose(path, QString()));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("database disk image is malformed")));
        // With a key, the damage has to be noticed before the file is encrypted: a copy of half a
        // library must not take its place.
        QVERIFY(!openAndClose(path, kKey));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("DatabaseManager: the database file is damaged")));
        QCOMPARE(testdb::fileBytes(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral(".enc.tmp")));
        QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
    }

    void readOnlyFolder()
    {
        const QString path = freshPath();
        QVERIFY(openAndClose(path, QString()));
        QVERIFY(testdb::runOn(path, {QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('kept', '/r/k')")}));
        const QString folder = QFileInfo(path).absolutePath();
        // Both are needed: a read-only folder prevents the journal and the temporary copies, a
        // read-only file the writes to the library itself.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner);
        m_log->takeLines();
        const bool opened = openAndClose(path, QString());
        const bool convertOpened = openAndClose(path, kKey);
        const QStringList lines = m_log->takeLines();
        // The permissions are put back before the first check. A failing QVERIFY leaves the
        // function at once, and the folder would stay locked when the temporary directory is
        // deleted.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!opened);
        QVERIFY(!convertOpened);
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("DatabaseManager: the library cannot be written")));
        QVERIFY(testdb::isPlainSqlite(path));
        QCOMPARE(testdb::column(path, QStringLiteral("SELECT title FROM recordings")), QStringList{QStringLiteral("kept")});

        // A new library in a folder that cannot be written does not open either.
        const QString lockedParent = m_dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(lockedParent));
        QFile::setPermissions(lockedParent, QFile::ReadOwner | QFile::ExeOwner);
        // The subfolder "Morvid" does not exist and cannot be made under the locked parent, so the
        // failure comes from opening a new file, not from writing to an old one.
        QVERIFY(!openAndClose(lockedParent + QStringLiteral("/Morvid/.morvid.sqlite3"), QString()));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("DatabaseManager: cannot open DB")));
        QFile::setPermissions(lockedParent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// A child of killDuringSwitch: converts the file it is given until it is killed.
static int switchChild()
{
    const QString mode = qEnvironmentVariable("MORVID_SWITCH_CHILD");
    const QString path = qEnvironmentVariable("MORVID_SWITCH_PATH");
    // The child skips initTestCase, so it does here what that would have done.
    SqlCipherDriver::registerDriver();
    // Gives the child a log of its own beside the library, apart from the one the parent is
    // capturing.
    Logger::setFileOverride(path + QStringLiteral(".child.log"));
    // Decrypting has a function of its own, while encrypting is what init does when it gets a key
    // for a plain file.
    if (mode == QLatin1String("decrypt"))
        return DatabaseManager::decryptToPlaintext(path, kKey) ? 0 : 1;
    QSqlDatabase db;
    return DatabaseManager::init(db, path, kKey) ? 0 : 1;
}

// Written out in place of QTEST_MAIN because of the child role. The application object comes first
// in both roles, and killDuringSwitch asks it for the path of this program.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Has to be decided before the tests start: a child that ran them would reach killDuringSwitch
    // and start children of its own.
    if (qEnvironmentVariableIsSet("MORVID_SWITCH_CHILD"))
        return switchChild();
    TestDatabaseManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_databasemanager.moc"
