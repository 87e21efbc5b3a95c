/*
 * Exercises the recording store operation by operation and compares what each one returns, what
 * the row then holds and which signals came in which order. init() builds a new library per test
 * and borrows its manager, so ids, rows and folders do not carry over, while the log and the
 * temporary folder last for the whole run. SignalLog::take() and takeLines() both empty what they
 * return, so a test calls them after its preparations and then sees the effects of the next calls
 * alone. Plain SQL on the library brings rows into states the manager's methods would not produce,
 * and reads columns they do not show.
 */
#include "AudioFixtures.h"
#include "LibraryPaths.h"
#include "LogCapture.h"
#include "TestLibrary.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Records the names of the store's signals in the order they come.
class SignalLog : public QObject
{
public:
    // Passing this as the context ends the connections with the log, so a SignalLog on a test's
    // stack can go before the manager does. The signals come on the test's own thread, so the
    // names are complete as soon as the manager's call returns and no test has to wait.
    explicit SignalLog(RecordingManager *m)
    {
        connect(m, &RecordingManager::recordingAdded, this, [this](int id) { names << QStringLiteral("added %1").arg(id); });
        connect(m, &RecordingManager::recordingUpdated, this, [this](int id) { names << QStringLiteral("updated %1").arg(id); });
        connect(m, &RecordingManager::recordingDeleted, this, [this](int id) { names << QStringLiteral("deleted %1").arg(id); });
        connect(m, &RecordingManager::aboutToDeleteRecording, this,
                [this](int id) { names << QStringLiteral("aboutToDelete %1").arg(id); });
        connect(m, &RecordingManager::transcriptionUpdated, this,
                [this](int id) { names << QStringLiteral("transcription %1").arg(id); });
        connect(m, &RecordingManager::summaryUpdated, this, [this](int id) { names << QStringLiteral("summary %1").arg(id); });
        connect(m, &RecordingManager::processingMarked, this, [this](int id) { names << QStringLiteral("marked %1").arg(id); });
        connect(m, &RecordingManager::foldersChanged, this, [this] { names << QStringLiteral("folders"); });
        connect(m, &RecordingManager::newRecordingFolderIdChanged, this, [this] { names << QStringLiteral("newFolder"); });
    }
    // Returns the names since the last call and forgets them. Calling it without using the result
    // drops the signals of preparing steps.
    QStringList take()
    {
        QStringList taken = names;
        names.clear();
        return taken;
    }
    // One entry per signal, its short name followed by the recording's id. "folders" and
    // "newFolder" stand alone, as their signals are taken without an argument.
    QStringList names;
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestRecordingManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LogCapture> m_log;
    // Owns the manager that m points to. init() replaces it before each test, and cleanup()
    // deletes it and clears m, so m is valid only between the two.
    std::unique_ptr<TestLibrary> m_lib;
    RecordingManager *m = nullptr;

private slots:
    void initTestCase() { m_log = std::make_unique<LogCapture>(m_dir.filePath(QStringLiteral("test.log"))); }

    void init()
    {
        m_lib = std::make_unique<TestLibrary>();
        QVERIFY(m_lib->isOpen());
        m = m_lib->manager.get();
        m_log->takeLines();
    }

    void cleanup()
    {
        m_lib.reset();
        m = nullptr;
    }

    // Uses a manager of its own, because the one from init() is already connected. After a failed
    // init() the object can still be called: adding gives -1 and the list is empty.
    void initWithoutConnection()
    {
        RecordingManager other;
        QVERIFY(!other.init(QStringLiteral("nowhere")));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                         QStringLiteral("RecordingManager: connection 'nowhere' is not open")));
        QCOMPARE(other.addRecording(QStringLiteral("t"), QStringLiteral("/r/x.flac"), 5), -1);
        QVERIFY(other.getAllRecordings().isEmpty());
    }

    // The file path identifies a recording. A second add with the same path returns the first id,
    // emits nothing and changes neither title nor length: "Weekly" and 61 stay, although "Other
    // title" and 5 were passed.
    void addingAndDuplicates()
    {
        SignalLog signals_(m);
        const int id = m->addRecording(QStringLiteral("Weekly"), QStringLiteral("/r/a.flac"), 61, true);
        QVERIFY(id > 0);
        QCOMPARE(signals_.take(), QStringList{QStringLiteral("added %1").arg(id)});
        QVERIFY(m->isTitleGenerated(id));

        const int again = m->addRecording(QStringLiteral("Other title"), QStringLiteral("/r/a.flac"), 5);
        QCOMPARE(again, id);
        QVERIFY(signals_.take().isEmpty());
        QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                         QStringLiteral("Recording with file_path already exists, returning existing ID: %1").arg(id)));
        std::unique_ptr<Recording> r(m->getRecording(id));
        QCOMPARE(r->title(), QStringLiteral("Weekly"));
        QCOMPARE(r->durationSeconds(), 61);
        QCOMPARE(m_lib->value(QStringLiteral("SELECT count(*) FROM recordings")).toInt(), 1);

        // A file that cannot be measured is stored with 0 seconds; a real one with its length.
        const int missing = m->addRecording(QStringLiteral("Missing"), QStringLiteral("/nowhere/x.flac"));
        r.reset(m->getRecording(missing));
        QCOMPARE(r->durationSeconds(), 0);
        const QString wav = m_dir.filePath(QStringLiteral("three-seconds.wav"));
        // 16000 * 34 / 10 is 54400 frames, 3.4 s at 16000 Hz. With no length passed, the file is
        // measured and the fraction dropped, so 3 is stored.
        QVERIFY(fixtures::writeSound(wav, 16000, 1, fixtures::sine(440, 16000, 16000 * 34 / 10, 0.3f)));
        const int measured = m->addRecording(QStringLiteral("Tone"), wav);
        r.reset(m->getRecording(measured));
        QCOMPARE(r->durationSeconds(), 3);
    }

    // The time goes in as local time, is stored as UTC text to the second and comes back as local
    // time. The 400 ms are lost on the way, so the value read equals the original minus 400 ms. At
    // 23:30 the UTC date can differ from the local one, depending on the time zone.
    void createdAtRoundTrip()
    {
        const QDateTime local(QDate(2024, 7, 14), QTime(23, 30, 5, 400), Qt::LocalTime);
        const int id = m->addRecording(QStringLiteral("t"), QStringLiteral("/r/t.flac"), 1, false, local);
        QCOMPARE(m_lib->value(QStringLiteral("SELECT created_at FROM recordings WHERE id = %1").arg(id)).toString(),
                 local.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        std::unique_ptr<Recording> r(m->getRecording(id));
        QCOMPARE(r->createdAt(), local.addMSecs(-400));
        QCOMPARE(r->createdAt().timeSpec(), Qt::LocalTime);

        // Stored times have whole seconds, so a row made at 10.9 s reads 10 and would seem older
        // than a start taken at 10.5 s. Two seconds on either side absorb that. QDateTime compares
        // moments, so mixing UTC and local time does no harm.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
        const int now = m->addRecording(QStringLiteral("n"), QStringLiteral("/r/n.flac"), 1);
        r.reset(m->getRecording(now));
        QVERIFY(r->createdAt() >= before && r->createdAt() <= QDateTime::currentDateTimeUtc().addSecs(2));
        QVERIFY(m_lib->value(QStringLiteral("SELECT added_at IS NOT NULL FROM recordings WHERE id = %1").arg(now)).toBool());
    }

    // Without a chosen folder, folder_id is NULL and only the new recording is announced. With
    // one, the row gets its id and "folders" follows, since that folder's count changes. Folder 3
    // is never created here: the id is stored as given.
    void newRecordingFolder()
    {
        SignalLog signals_(m);
        int id = m->addRecording(QStringLiteral("a"), QStringLiteral("/r/1.flac"), 1);
        QVERIFY(m_lib->value(QStringLiteral("SELECT folder_id IS NULL FROM recordings WHERE id = %1").arg(id)).toBool());
        QCOMPARE(signals_.take(), QStringList{QStringLiteral("added %1").arg(id)});

        m->setNewRecordingFolderId(3);
        signals_.take();
        id = m->addRecording(QStringLiteral("b"), QStringLiteral("/r/2.flac"), 1);
        QCOMPARE(signals_.take(), (QStringList{QStringLiteral("added %1").arg(id), QStringLiteral("folders")}));
        std::unique_ptr<Recording> r(m->getRecording(id));
        QCOMPARE(r->folderId(), 3);
    }

    // A title is either generated or the user's. setGeneratedTitle() may replace a generated one
    // as often as it likes, but updateRecording() makes the title the user's, and from then on
    // generated titles are turned down with false and no signal.
    void titlesAndTexts()
    {
        SignalLog signals_(m);
        const int id = m->addRecording(QStringLiteral("Generated"), QStringLiteral("/r/t.flac"), 1, true);
        signals_.take();

        QVERIFY(m->setGeneratedTitle(id, QStringLiteral("Model title")));
        QVERIFY(m->updateRecording(id, QStringLiteral("Mine")));
        QVERIFY(!m->isTitleGenerated(id));
        QCOMPARE(signals_.take(), (QStringList{QStringLiteral("updated %1").arg(id), QStringLiteral("updated %1").arg(id)}));
        QVERIFY(!m->setGeneratedTitle(id, QStringLiteral("Model again")));
        QVERIFY(signals_.take().isEmpty());
        QCOMPARE(std::unique_ptr<Recording>(m->getRecording(id))->title(), QStringLiteral("Mine"));

        QVERIFY(!m->updateRecordingTitleByFilePath(QStringLiteral("/r/unknown.flac"), QStringLiteral("x")));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                         QStringLiteral("No recording found for file_path when updating title: /r/unknown.flac")));
        // The last argument marks the title as generated again, even though the user had set one
        // before.
        QVERIFY(m->updateRecordingTitleByFilePath(QStringLiteral("/r/t.flac"), QStringLiteral("By path"), true));
        QVERIFY(m->isTitleGenerated(id));
        QCOMPARE(signals_.take(), QStringList{QStringLiteral("updated %1").arg(id)});

        const QString transcript = QStringLiteral("Hello \U0001F44B there\n\nsecond paragraph");
        QVERIFY(m->updateTranscription(id, transcript));
        QVERIFY(m->updateSummary(id, QStringLiteral("Done \u2705\n- point one\n- point two")));
        QCOMPARE(signals_.take(), (QStringList{QStringLiteral("transcription %1").arg(id), QStringLiteral("summary %1").arg(id)}));
        std::unique_ptr<Recording> r(m->getRecording(id));
        QCOMPARE(r->transcription(), transcript);
        QCOMPARE(r->summary(), QStringLiteral("Done\n- point one\n- point two"));
        QVERIFY(r->transcriptionCreatedAt().isValid() && r->summaryCreatedAt().isValid());

        // Language and preset are stored without a signal, so a view that shows them is not told
        // of a change.
        QVERIFY(m->setLanguage(id, QStringLiteral("de")));
        QVERIFY(m->setSummaryPreset(id, QStringLiteral("interview")));
        QCOMPARE(m->language(id), QStringLiteral("de"));
        QCOMPARE(m->summaryPreset(id), QStringLiteral("interview"));
        QVERIFY(signals_.take().isEmpty());
        QCOMPARE(m->language(999), QString());
    }

    void readingAndLists()
    {
        QVERIFY(m->getAllRecordings().isEmpty());
        QVERIFY(m->getRecording(42) == nullptr);
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("getRecording(42): no row found in DB")));

        const int plain = m->addRecording(QStringLiteral("p"), QStringLiteral("/r/p.flac"), 1);
        const int transcribed = m->addRecording(QStringLiteral("t"), QStringLiteral("/r/t.flac"), 1);
        m->updateTranscription(transcribed, QStringLiteral("Some words"));
        // An emptied transcript counts as none, like a missing one.
        const int emptied = m->addRecording(QStringLiteral("e"), QStringLiteral("/r/e.flac"), 1);
        QVERIFY(m_lib->exec(QStringLiteral("UPDATE recordings SET transcription = '' WHERE id = %1").arg(emptied)));
        // The lists hand over ownership of their entries, hence the qDeleteAll() after each. The
        // ids are gathered in a set because their order is not part of the check.
        const QList<Recording *> without = m->getRecordingsWithoutTranscription();
        QSet<int> withoutIds;
        for (const Recording *r : without)
            withoutIds.insert(r->id());
        QCOMPARE(withoutIds, (QSet<int>{plain, emptied}));
        qDeleteAll(without);
        // None of the three recordings has a summary, but only the transcribed one is listed:
        // without a transcript there is nothing to summarise.
        const QList<Recording *> noSummary = m->getRecordingsWithoutSummary();
        QCOMPARE(noSummary.size(), 1);
        QCOMPARE(noSummary.first()->id(), transcribed);
        qDeleteAll(noSummary);

        // The light list holds no text, only whether each is there; the preview is read apart.
        const QList<Recording *> light = m->getAllRecordingsForList();
        QCOMPARE(light.size(), 3);
        // In a list row transcription() may hold up to one character, so hasTranscription() has to
        // be asked and the text must not be used. preview is empty as well until it is read with
        // listPreview().
        for (Recording *r : light) {
            QCOMPARE(r->hasTranscription(), r->id() == transcribed);
            QVERIFY(r->transcription().size() <= 1);
            QVERIFY(!r->hasSummary());
            QVERIFY(r->preview.isEmpty());
        }
        qDeleteAll(light);
        QCOMPARE(m->listPreview(transcribed), QStringLiteral("Some words"));
        QCOMPARE(m->listPreview(plain), QString());
        std::unique_ptr<Recording> row(m->getRecordingForList(transcribed));
        QVERIFY(row && row->hasTranscription());
        QVERIFY(!std::unique_ptr<Recording>(m->getRecordingForList(9999)));
    }

    // The screen's read of a recording leaves the transcript's text in the library: every other
    // field as getRecording reads it, and whether there is a transcript.
    void recordingWithoutTranscript_data()
    {
        // The first row leaves the transcript column NULL and the second stores an empty text.
        // Both must count as no transcript. undated removes the creation time, to see that both
        // reads treat a missing date alike.
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<bool>("undated");
        QTest::newRow("nothing yet") << QString() << QString() << QString() << false;
        QTest::newRow("emptied transcript") << u""_s << QString() << QString() << false;
        QTest::newRow("transcript") << u"Long words."_s << QString() << QString() << false;
        QTest::newRow("all three") << u"Long words."_s << u"## Points\n\n- one"_s << u"Edited words."_s << false;
        QTest::newRow("transcript, no creation time") << u"Long words."_s << QString() << QString() << true;
    }

    void recordingWithoutTranscript()
    {
        QFETCH(QString, transcript);
        QFETCH(QString, summary);
        QFETCH(QString, edited);
        QFETCH(bool, undated);
        // The title holds markup and an entity, so a read that escaped or decoded text would
        // differ from the other one.
        const int id = m->addRecording(u"Weekly <b>&amp;"_s, u"/r/w.flac"_s, 61, false);
        if (undated)
            QVERIFY(m_lib->exec(u"UPDATE recordings SET created_at = NULL WHERE id = %1"_s.arg(id)));
        // Written with SQL, so that NULL and an empty text can be told apart: a null QString gives
        // NULL, an empty one gives ''. The text is pasted between quotes, so the data rows must
        // contain no apostrophe.
        QVERIFY(m_lib->exec(u"UPDATE recordings SET transcription = %1 WHERE id = %2"_s
                                .arg(transcript.isNull() ? u"NULL"_s : u"'"_s + transcript + u"'"_s)
                                .arg(id)));
        if (!summary.isEmpty())
            QVERIFY(m->updateSummary(id, summary));
        if (!edited.isEmpty())
            QVERIFY(m->updateEditedTranscription(id, edited));
        // A real folder, so that folderId is compared with a value other than the one for "no
        // folder".
        QVERIFY(m->setRecordingFolder(id, m->createFolder(u"Team"_s)));
        const std::unique_ptr<Recording> whole(m->getRecording(id));
        const std::unique_ptr<Recording> light(m->getRecordingWithoutTranscript(id));
        QVERIFY(whole && light);
        QCOMPARE(light->hasTranscription(), !transcript.isEmpty());
        QVERIFY(light->transcription().isEmpty());
        // Compares property by property through the meta-object, leaving out the transcript. The
        // names must match the properties of Recording exactly: an unknown name gives an invalid
        // value on both sides, and these compare as equal. A new property has to be added here by
        // hand.
        for (const char *name : {"id", "title", "filePath", "createdAt", "transcriptionCreatedAt", "summary",
                                 "summaryCreatedAt", "needsProcessing", "queuedAt", "processingStatus",
                                 "durationSeconds", "editedTranscription", "folderId", "hasSummary",
                                 "hasEditedTranscription"})
            QVERIFY2(light->property(name) == whole->property(name), name);
        QCOMPARE(light->editedTranscription(), edited);
        QVERIFY(!std::unique_ptr<Recording>(m->getRecordingWithoutTranscript(id + 100)));
    }

    void preview_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        const QString word = QStringLiteral("abcd ");
        // Five characters times 78 make 390. The first 388 plus an x give 389, still shown whole.
        // The first 389 plus an x give 390, which is cut: the last space is at index 384, so 384
        // characters and an ellipsis remain.
        const QString text389 = word.repeated(78).left(388) + QLatin1Char('x');
        const QString text390 = word.repeated(78).left(389) + QLatin1Char('x');
        QTest::newRow("389 stays whole") << text389 << text389;
        QTest::newRow("390 cut at the last space")
            << text390 << text390.left(text390.lastIndexOf(QLatin1Char(' '))) + QChar(0x2026);
        // With no space to cut at, all 400 characters stay and the ellipsis is still added, so a
        // preview can be longer than the 390 at which cutting begins.
        QTest::newRow("400 without space") << QString(400, QLatin1Char('x')) << QString(400, QLatin1Char('x')) + QChar(0x2026);
        QTest::newRow("white space simplified") << QStringLiteral("  a\n\n b  ") << QStringLiteral("a b");
    }
    // The edited transcript goes before the raw one: the preview is made from source although the
    // recording also has a raw text.
    void preview()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const int id = m->addRecording(QStringLiteral("p"), QStringLiteral("/r/p.flac"), 1);
        QVERIFY(m->updateTranscription(id, QStringLiteral("raw text that the edit hides")));
        QVERIFY(m->updateEditedTranscription(id, source));
        QCOMPARE(m->listPreview(id), expected);
    }

    // Two recordings get the same rows in six dependent tables. After one is deleted its rows must
    // be gone and those of the other still there, which shows that the deletion keeps to one
    // recording id.
    void deleting()
    {
        const QString records = m_lib->folder(QStringLiteral("Records"));
        const QString audio = records + QStringLiteral("/talk.flac");
        writeFile(audio, "audio");
        const int id = m->addRecording(QStringLiteral("Talk"), audio, 3);
        const int other = m->addRecording(QStringLiteral("Other"), QStringLiteral("/r/other.flac"), 3);
        m->updateTranscription(id, QStringLiteral("findable words"));
        for (const QString &sql :
             {QStringLiteral("INSERT INTO timecodes (recording_id, start_time, end_time, text) VALUES (%1, 0, 1, 'x')"),
              QStringLiteral("INSERT INTO chat_messages (recording_id, role, content) VALUES (%1, 'user', 'q')"),
              QStringLiteral("INSERT INTO speakers (recording_id, label) VALUES (%1, 'me')"),
              QStringLiteral("INSERT INTO archived_results (recording_id, kind) VALUES (%1, 'summary')"),
              QStringLiteral("INSERT INTO transcript_checkpoint_segments (recording_id, seq, start_time, end_time, text, raw_text) "
                             "VALUES (%1, 0, 0, 1, 'x', 'x')"),
              QStringLiteral("INSERT INTO transcript_checkpoints (recording_id, fingerprint) VALUES (%1, 'f')")}) {
            QVERIFY(m_lib->exec(sql.arg(id)));
            QVERIFY(m_lib->exec(sql.arg(other)));
        }

        SignalLog signals_(m);
        QVERIFY(m->deleteRecording(id));
        // Part of what listeners rely on: the warning comes before the deletion is announced, and
        // the folder counts are refreshed last.
        QCOMPARE(signals_.take(), (QStringList{QStringLiteral("aboutToDelete %1").arg(id), QStringLiteral("deleted %1").arg(id),
                                               QStringLiteral("folders")}));
        for (const char *table : {"timecodes", "chat_messages", "speakers", "archived_results",
                                  "transcript_checkpoint_segments", "transcript_checkpoints"}) {
            QCOMPARE(m_lib->value(QStringLiteral("SELECT count(*) FROM %1 WHERE recording_id = %2").arg(QLatin1String(table)).arg(id)).toInt(), 0);
            QCOMPARE(m_lib->value(QStringLiteral("SELECT count(*) FROM %1 WHERE recording_id = %2").arg(QLatin1String(table)).arg(other)).toInt(), 1);
        }
        // The search index is keyed by the recording's id. A row left behind would let "findable
        // words" still match a recording that no longer exists.
        QCOMPARE(m_lib->value(QStringLiteral("SELECT count(*) FROM recordings_fts WHERE rowid = %1").arg(id)).toInt(), 0);
        QVERIFY(QFile::exists(audio)); // without deleteFile the audio stays

        // Unknown ids still announce the deletion.
        QVERIFY(m->deleteRecording(9999));
        QCOMPARE(signals_.take().size(), 3);

        // By path: the audio file and its side files go too.
        const int again = m->addRecording(QStringLiteral("Talk"), audio, 3);
        // Has to come before sidecarsDir() is asked: the side files are looked up under this root,
        // the folder that holds Records, and init() does not set it.
        LibraryPaths::setLibraryRoot(QFileInfo(records).absolutePath());
        const QString spk = LibraryPaths::sidecarsDir() + QStringLiteral("/talk.spk");
        const QString sys = LibraryPaths::sidecarsDir() + QStringLiteral("/talk.sys.flac");
        writeFile(spk, "s");
        writeFile(sys, "y");
        signals_.take();
        QVERIFY(m->deleteRecordingByFilePath(audio));
        QVERIFY(!QFile::exists(audio) && !QFile::exists(spk) && !QFile::exists(sys));
        QCOMPARE(signals_.take().first(), QStringLiteral("aboutToDelete %1").arg(again));
        // No row has this path any more, so the answer is false. Deleting an unknown id, in
        // contrast, returns true and sends all three signals.
        QVERIFY(!m->deleteRecordingByFilePath(audio));
    }

    // A row is pointed at the given folder when a file of the same name lies there and the old
    // file is gone (moved) or has the same size (copy, 4 bytes each). It stays as it is when the
    // old file differs in size (changed, 6 against 4 bytes), when it already lies there (case), or
    // when the folder has no such file (nowhere).
    void relink()
    {
        const QString records = m_lib->folder(QStringLiteral("Records"));
        const QString oldFolder = m_dir.filePath(QStringLiteral("old/Records"));
        const QString lowerFolder = m_lib->folder(QStringLiteral("records"));
        writeFile(records + QStringLiteral("/moved.flac"), "1234");
        writeFile(records + QStringLiteral("/copy.flac"), "1234");
        writeFile(oldFolder + QStringLiteral("/copy.flac"), "1234");
        writeFile(records + QStringLiteral("/changed.flac"), "1234");
        writeFile(oldFolder + QStringLiteral("/changed.flac"), "123456");
        writeFile(records + QStringLiteral("/case.flac"), "1234");
        writeFile(lowerFolder + QStringLiteral("/case.flac"), "12");
        const int moved = m->addRecording(QStringLiteral("m"), oldFolder + QStringLiteral("/moved.flac"), 1);
        const int copied = m->addRecording(QStringLiteral("c"), oldFolder + QStringLiteral("/copy.flac"), 1);
        const int changed = m->addRecording(QStringLiteral("x"), oldFolder + QStringLiteral("/changed.flac"), 1);
        const int inPlace = m->addRecording(QStringLiteral("p"), records + QStringLiteral("/case.flac"), 1);
        // A folder that differs only in case is another folder on this file system; its file
        // still exists with another size, so the row is left alone.
        const int otherCase = m->addRecording(QStringLiteral("o"), lowerFolder + QStringLiteral("/case.flac"), 1);
        const int gone = m->addRecording(QStringLiteral("g"), oldFolder + QStringLiteral("/nowhere.flac"), 1);

        // The "/./" checks that the folder is cleaned before use: the new paths below must read as
        // if plain Records had been passed. Only moved and copied change, hence 2.
        QCOMPARE(m->relinkFilePaths(QDir::toNativeSeparators(records + QStringLiteral("/./"))), 2);
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("RecordingManager: 2 recording(s) now point at")));
        auto pathOf = [&](int id) { return std::unique_ptr<Recording>(m->getRecording(id))->filePath(); };
        QCOMPARE(pathOf(moved), records + QStringLiteral("/moved.flac"));
        QCOMPARE(pathOf(copied), records + QStringLiteral("/copy.flac"));
        QCOMPARE(pathOf(changed), oldFolder + QStringLiteral("/changed.flac"));
        QCOMPARE(pathOf(inPlace), records + QStringLiteral("/case.flac"));
        QCOMPARE(pathOf(otherCase), lowerFolder + QStringLiteral("/case.flac"));
        QCOMPARE(pathOf(gone), oldFolder + QStringLiteral("/nowhere.flac"));
        // A second run finds nothing to change, so relinking may be repeated.
        QCOMPARE(m->relinkFilePaths(records), 0);
    }

    // How each operation moves needs_processing, processing_status and queued_at.
    void processingStates()
    {
        SignalLog signals_(m);
        const int id = m->addRecording(QStringLiteral("q"), QStringLiteral("/r/q.flac"), 1);
        // Reads the three columns as one text: the flag, the status and whether queued_at is set,
        // such as "1|pending|1" for a waiting recording. In SQL, || with a NULL gives NULL, so
        // this works only while the status is set. The NULL status further down is read with
        // getProcessingStatus().
        auto state = [&]() {
            return m_lib->value(QStringLiteral("SELECT needs_processing || '|' || processing_status || '|' || "
                                               "(queued_at IS NOT NULL) FROM recordings WHERE id = %1").arg(id)).toString();
        };
        QCOMPARE(state(), QStringLiteral("0|none|0"));
        signals_.take();

        QVERIFY(m->markForProcessing(id));
        QCOMPARE(state(), QStringLiteral("1|pending|1"));
        QCOMPARE(signals_.take(), QStringList{QStringLiteral("marked %1").arg(id)});
        QCOMPARE(m->pendingProcessingCount(), 1);

        // Changes the status alone: the recording keeps its place in the queue while it is worked
        // on. That makes it one to resume after a restart.
        QVERIFY(m->updateProcessingStatus(id, QStringLiteral("transcribing")));
        QCOMPARE(state(), QStringLiteral("1|transcribing|1"));
        QList<Recording *> resume = m->getRecordingsNeedingResume();
        QCOMPARE(resume.size(), 1);
        qDeleteAll(resume);

        // Cancelling and unmarking both clear the flag and the queue time. They differ in the
        // status left behind: "cancelled" after the first, "none" after the second.
        QVERIFY(m->cancelProcessing(id));
        QCOMPARE(state(), QStringLiteral("0|cancelled|0"));
        QVERIFY(m->markForProcessing(id));
        QVERIFY(m->unmarkForProcessing(id));
        QCOMPARE(state(), QStringLiteral("0|none|0"));
        // In order: the change to "transcribing", the cancel, the second mark and the unmark.
        // Marking has a signal of its own, the others come as a plain update.
        QCOMPARE(signals_.take(), (QStringList{QStringLiteral("updated %1").arg(id), QStringLiteral("updated %1").arg(id),
                                               QStringLiteral("marked %1").arg(id), QStringLiteral("updated %1").arg(id)}));

        // A queued but cancelled recording is neither queued nor counted.
        QVERIFY(m_lib->exec(QStringLiteral("UPDATE recordings SET needs_processing = 1, processing_status = 'cancelled' WHERE id = %1").arg(id)));
        QCOMPARE(m->pendingProcessingCount(), 0);
        QVERIFY(m->getRecordingsQueuedForProcessing().isEmpty());

        QVERIFY(m->markForProcessing(4242)); // no row: the update simply changes nothing
        QCOMPARE(signals_.take(), QStringList{QStringLiteral("marked 4242")});
        // By path the row has to be found first, so an unknown path gives false, whereas an
        // unknown id above gives true.
        QVERIFY(!m->markForProcessingByFilePath(QStringLiteral("/r/none.flac")));
        QVERIFY(m->markForProcessingByFilePath(QStringLiteral("/r/q.flac")));

        QVERIFY(m_lib->exec(QStringLiteral("UPDATE recordings SET processing_status = NULL WHERE id = %1").arg(id)));
        // A NULL status on an existing row reads as "none", while an id without a row reads as
        // "unknown", so callers can tell the two apart.
        QCOMPARE(m->getProcessingStatus(id), QStringLiteral("none"));
        QCOMPARE(m->getProcessingStatus(777), QStringLiteral("unknown"));
        QVERIFY(m->updateProcessingStatus(id, QStringLiteral("summary_pending")));
        QCOMPARE(m->getRecordingIdsByStatus(QStringLiteral("summary_pending")), QList<int>{id});

        m->setFailureReason(id, QStringLiteral("audio_missing"));
        QCOMPARE(m->failureReason(id), QStringLiteral("audio_missing"));
        // An empty reason clears the column to NULL instead of storing an empty text.
        m->setFailureReason(id, QString());
        QVERIFY(m_lib->value(QStringLiteral("SELECT failure_reason IS NULL FROM recordings WHERE id = %1").arg(id)).toBool());
        QCOMPARE(m->failureReason(id), QString());
        QVERIFY(m->setDiarizationStatus(id, QStringLiteral("running")));
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("running"));
        QCOMPARE(m->diarizationStatus(999), QString());
    }

    // A request is kept as a JSON object in the recording's row, and the recording is queued along
    // with it. Empty arguments are left out: no whisper model was passed, so there is no such key
    // and the log says "default". QJsonObject sorts its keys, which makes the comparison with a
    // fixed text possible.
    void rerunRequests()
    {
        SignalLog signals_(m);
        const int id = m->addRecording(QStringLiteral("r"), QStringLiteral("/r/r.flac"), 1);
        signals_.take();

        QVERIFY(m->requestRerun(id, QStringLiteral("summary"), QString(), QStringLiteral("llama_model"), QStringLiteral("interview")));
        QCOMPARE(m_lib->value(QStringLiteral("SELECT rerun_request FROM recordings WHERE id = %1").arg(id)).toString(),
                 QStringLiteral("{\"llama\":\"llama_model\",\"preset\":\"interview\",\"stage\":\"summary\"}"));
        QCOMPARE(signals_.take(), (QStringList{QStringLiteral("marked %1").arg(id), QStringLiteral("updated %1").arg(id)}));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                         QStringLiteral("[Rerun] recording %1 queued to re-run summary (whisper=default, llama=llama_model)").arg(id)));
        QCOMPARE(m->peekRerunRequest(id).value(QStringLiteral("preset")).toString(), QStringLiteral("interview"));

        // A new request replaces the earlier one as a whole: the model and preset of the summary
        // request are gone, not merged in.
        QVERIFY(m->requestRerun(id, QStringLiteral("transcription")));
        QCOMPARE(m->peekRerunRequest(id), (QVariantMap{{QStringLiteral("stage"), QStringLiteral("transcription")}}));

        // Stage names are matched exactly, so "Summary" with a capital is refused like a stage
        // that cannot be re-run. A refusal leaves the waiting request untouched, as the check
        // after the loop shows.
        for (const QString &stage : {QStringLiteral("Summary"), QStringLiteral("diarization")}) {
            QVERIFY(!m->requestRerun(id, stage));
            QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                             QStringLiteral("requestRerun(%1): unknown stage '%2'").arg(id).arg(stage)));
        }
        QCOMPARE(m->peekRerunRequest(id).value(QStringLiteral("stage")).toString(), QStringLiteral("transcription"));

        QVERIFY(m->clearRerunRequest(id));
        QVERIFY(m->peekRerunRequest(id).isEmpty());
        // Valid JSON, but an array and not an object: it is logged and treated as no request, so a
        // damaged row cannot stop the queue.
        QVERIFY(m_lib->exec(QStringLiteral("UPDATE recordings SET rerun_request = '[1,2]' WHERE id = %1").arg(id)));
        QVERIFY(m->peekRerunRequest(id).isEmpty());
        QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                         QStringLiteral("peekRerunRequest(%1): ignoring malformed request '[1,2]'").arg(id)));
        QVERIFY(m_lib->exec(QStringLiteral("UPDATE recordings SET rerun_request = NULL WHERE id = %1").arg(id)));
        QVERIFY(m->peekRerunRequest(id).isEmpty());
    }

    // Names are trimmed and inner runs of spaces become one. Creating a name that exists, in
    // whatever ASCII case, returns the existing folder's id and sends no signal, which is why only
    // one "folders" is taken after two calls.
    void folders()
    {
        SignalLog signals_(m);
        const int budget = m->createFolder(QStringLiteral("  Budget   2024 "));
        QVERIFY(budget > 0);
        QCOMPARE(m->folderName(budget), QStringLiteral("Budget 2024"));
        QCOMPARE(m->createFolder(QStringLiteral("BUDGET 2024")), budget);
        QCOMPARE(signals_.take(), QStringList{QStringLiteral("folders")});
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("[Folders] created %1 'Budget 2024'").arg(budget)));

        // Letters outside ASCII are not matched across case, as with SQLite's NOCASE, so these are
        // two folders. "BUDGET 2024" above was taken for the existing one.
        const int upper = m->createFolder(QStringLiteral("Ärger"));
        const int lower = m->createFolder(QStringLiteral("ärger"));
        QVERIFY(upper > 0 && lower > 0 && upper != lower);
        QCOMPARE(m->createFolder(QStringLiteral("   ")), -1);
        // Two lines for the two folders made: the blank name is turned down with -1 and without a
        // word in the log.
        QVERIFY(m_log->takeLines().size() == 2);

        // Unlike creating, renaming to a name in use fails: the UNIQUE constraint stops it and the
        // old name stays.
        QVERIFY(!m->renameFolder(upper, QStringLiteral("budget 2024")));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("Failed to rename folder %1: UNIQUE constraint failed").arg(upper)));
        QCOMPARE(m->folderName(upper), QStringLiteral("Ärger"));
        QVERIFY(!m->renameFolder(999, QStringLiteral("x")));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("Failed to rename folder 999: ")));
        // Changing only the case of a folder's own name is allowed, because the row does not
        // collide with itself.
        QVERIFY(m->renameFolder(budget, QStringLiteral("budget 2024")));

        signals_.take();
        QList<int> inBudget;
        for (int i = 0; i < 3; ++i) {
            inBudget << m->addRecording(QStringLiteral("r%1").arg(i), QStringLiteral("/r/f%1.flac").arg(i), 1);
            QVERIFY(m->setRecordingFolder(inBudget.last(), budget));
        }
        const int loose = m->addRecording(QStringLiteral("loose"), QStringLiteral("/r/loose.flac"), 1);
        // Negative ids stand for groups: -2 counts recordings without a folder, here the loose
        // one, and -1 counts all, 3 + 1 = 4. An unknown folder has 0.
        QCOMPARE(m->folderCount(budget), 3);
        QCOMPARE(m->folderCount(-2), 1);
        QCOMPARE(m->folderCount(-1), 4);
        QCOMPARE(m->folderCount(555), 0);
        const QVariantList list = m->folders();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.first().toMap().value(QStringLiteral("count")).toInt(), 3);

        m->setNewRecordingFolderId(budget);
        signals_.take();
        QVERIFY(m->deleteFolder(budget));
        // The deleted folder was the target for new recordings, so that setting goes back to 0 and
        // is announced before the folder list. Listeners to "folders" then find no reference to
        // the deleted folder.
        QCOMPARE(signals_.take(), (QStringList{QStringLiteral("newFolder"), QStringLiteral("folders")}));
        QCOMPARE(m->newRecordingFolderId(), 0);
        QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                         QStringLiteral("[Folders] deleted %1, 3 recording(s) now without a folder").arg(budget)));
        // The three recordings survive their folder and join the loose one: 3 + 1 = 4 without a
        // folder.
        QCOMPARE(m->folderCount(-2), 4);
        QCOMPARE(m->recordingFolder(inBudget.first()), 0);

        QVERIFY(m->deleteFolder(4321));
        QCOMPARE(signals_.take(), QStringList{QStringLiteral("folders")});

        QVERIFY(m->setRecordingFolder(loose, upper));
        QCOMPARE(m->recordingFolder(loose), upper);
        // A negative id takes the recording out of its folder, and recordingFolder() then gives 0,
        // the value for none.
        QVERIFY(m->setRecordingFolder(loose, -1));
        QCOMPARE(m->recordingFolder(loose), 0);
        signals_.take();
        // -2 is a view and no real folder, so it is turned into 0. That is already the current
        // value and nothing is announced. Of the two equal calls after it the first changes the
        // setting and the second does not, hence a single signal.
        m->setNewRecordingFolderId(-2);
        QCOMPARE(m->newRecordingFolderId(), 0);
        m->setNewRecordingFolderId(upper);
        m->setNewRecordingFolderId(upper);
        QCOMPARE(signals_.take(), QStringList{QStringLiteral("newFolder")});
    }
};

// A QCoreApplication is enough here, as nothing is drawn. The moc output must be included below,
// because the test class with Q_OBJECT is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRecordingManager)
#include "tst_recordingmanager.moc"
