// Importing files into a real library (checks with the real probe and FFmpeg, background copies,
// titles and dates) and the duration backfill at start-up.

#include "AudioFixtures.h"
#include "AudioProbe.h"
#include "LibraryPaths.h"
#include "LogCapture.h"
#include "PrivateTree.h"
#include "TestLibrary.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace fixtures;

namespace {

// Import checks run FFmpeg on a pool thread: generous on a busy machine (ctest -j8).
constexpr int kWaitMs = 60000;

// Missing parent folders are made first, since QFile does not do it. QVERIFY in a helper leaves
// the helper only: a failed open marks the test as failed, but the calling test runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// ReadWrite, because setting a time needs an open file and WriteOnly alone would empty it. Nothing
// is written through the handle, so the contents stay as they were.
void setModified(const QString &path, const QDateTime &time)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
}

// A WAV of the given length that libsndfile reads.
void writeWav(const QString &path, double seconds)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(writeSound(path, 16000, 1, sine(440, 16000, std::int64_t(seconds * 16000), 0.3f)));
}

QString ffmpeg()
{
    return QStandardPaths::findExecutable(u"ffmpeg"_s);
}

} // namespace

// Each test gets a library of its own from init(), while the temporary folder and the log last for
// the whole run. A typical test starts a request on the manager, lets the event loop run until the
// answering signal comes, then compares the signal's arguments, the files, the row or the log.
class TestRecordingImport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<TestLibrary> m_lib;
    // Borrowed from m_lib->manager: init() sets it again for each test, and after
    // m_lib->manager.reset() it must not be used any more.
    RecordingManager *m = nullptr;

    QString source(const QString &name) const { return m_dir.filePath(u"incoming/"_s + name); }
    QString records() const { return m_lib->folder(u"Records"_s); }

private slots:
    // When this fails, Qt Test runs none of the test functions, so a machine without FFmpeg
    // reports one clear reason instead of a row of failed probes.
    void initTestCase()
    {
        m_log = std::make_unique<LogCapture>(m_dir.filePath(u"test.log"_s));
        QVERIFY2(!ffmpeg().isEmpty(), "the ffmpeg program is needed");
    }

    void init()
    {
        m_lib = std::make_unique<TestLibrary>();
        QVERIFY(m_lib->isOpen());
        m = m_lib->manager.get();
        // The root sits behind static calls, outside the manager, so it has to follow each new
        // library. Otherwise sidecarsDir() in importedOrRecorded() would name a folder of an
        // earlier test's library.
        LibraryPaths::setLibraryRoot(m_lib->folder(QString()));
        // m_dir outlives the single test and names such as short.wav are used by several, so
        // leftovers could make a file present that a test needs to be missing.
        QDir(m_dir.filePath(u"incoming"_s)).removeRecursively();
        m_log->takeLines();
    }
    void cleanup() { m_lib.reset(); }

    // Checks and copies draw their ids from one series that starts at 1 for a new manager: the
    // check gets 1, the copy 2. An empty request is still answered. Its closing signal comes with
    // the id, and no file is reported as copied.
    void requestIdsAndEmptyRequests()
    {
        QSignalSpy checked(m, &RecordingManager::importChecked);
        QSignalSpy copied(m, &RecordingManager::importFileCopied);
        QSignalSpy finished(m, &RecordingManager::importCopiesFinished);
        QCOMPARE(m->checkImportsAsync({}), 1);
        QCOMPARE(m->copyFilesToRecordsDirAsync({}, records()), 2);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
        QCOMPARE(checked.first().at(0).toInt(), 1);
        QVERIFY(checked.first().at(1).toList().isEmpty());
        QCOMPARE(finished.first().at(0).toInt(), 2);
        QCOMPARE(copied.count(), 0);
    }

    void checks()
    {
        writeWav(source(u"short.wav"_s), 2.2);
        writeFile(source(u"garbage.xyz"_s), QByteArray("plain text, no media at all\n").repeated(200));
        writeFile(source(u"garbage.mp3"_s), noiseBytes(4096, 7));
        const QString video = source(u"silent film.mp4"_s);
        // testsrc makes a picture and no sound, which is what the "no_audio" answer needs.
        // -nostdin keeps FFmpeg from reading the terminal.
        QVERIFY(run(ffmpeg(), {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                               u"testsrc=duration=1:size=64x64"_s, video}));
        const QString m4a = source(u"voice.m4a"_s);
        QVERIFY(run(ffmpeg(), {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                               u"sine=frequency=300:duration=3"_s, u"-c:a"_s, u"aac"_s, m4a}));
        // Results come back in the order of this list, and the indices below depend on it: 0 is
        // the WAV, 2 the AAC file. The concat: and subfile: entries use FFmpeg's own protocol
        // syntax. Handed on to FFmpeg, they would open the real files they name, so "missing"
        // shows that they were stopped before.
        const QVariantList files = {QUrl::fromLocalFile(source(u"short.wav"_s)),
                                    QUrl::fromLocalFile(source(u"garbage.xyz"_s)),
                                    QUrl::fromLocalFile(m4a),
                                    QUrl::fromLocalFile(source(u"missing.wav"_s)),
                                    QUrl(u"http://127.0.0.1:9/remote.m4a"_s),
                                    QVariant(u"concat:"_s + source(u"short.wav"_s) + u"|"_s + m4a),
                                    QVariant(u"subfile:,start,0,end,0,:"_s + m4a),
                                    QUrl::fromLocalFile(video),
                                    QUrl::fromLocalFile(source(u"garbage.mp3"_s))};

        // Before the backfill hands over FFmpeg, only libsndfile answers.
        QSignalSpy checked(m, &RecordingManager::importChecked);
        const int first = m->checkImportsAsync(files);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, kWaitMs);
        QCOMPARE(checked.first().at(0).toInt(), first);
        QVariantList results = checked.first().at(1).toList();
        QCOMPARE(results.size(), files.size());
        // 2.2 s are given as 3: a check rounds up, while stored durations drop the fraction. The
        // codec stays empty when libsndfile answers. The extra parentheses keep the commas inside
        // the braces from splitting the macro's arguments.
        QCOMPARE(results.at(0).toMap(), (QVariantMap{{u"name"_s, u"short.wav"_s}, {u"seconds"_s, 3},
                                                     {u"problem"_s, QString()}, {u"refuse"_s, false},
                                                     {u"codec"_s, QString()}}));
        QCOMPARE(results.at(2).toMap().value(u"problem"_s).toString(), u"no_ffmpeg"_s);
        QCOMPARE(results.at(2).toMap().value(u"refuse"_s).toBool(), false);

        // The library has no recordings in this test, so the call serves to hand over the FFmpeg
        // path that the second round of checks needs.
        m->backfillDurationsAsync(ffmpeg());
        // Without the clear, the first answer would end the wait below at once and be read as the
        // second.
        checked.clear();
        m->checkImportsAsync(files);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, kWaitMs);
        results = checked.first().at(1).toList();
        // Non-local entries never reach FFmpeg: they are missing files.
        const QStringList problems = {QString(),   u"unreadable"_s, QString(),     u"missing"_s, u"missing"_s,
                                      u"missing"_s, u"missing"_s,    u"no_audio"_s, u"other"_s};
        for (int i = 0; i < files.size(); ++i) {
            const QVariantMap check = results.at(i).toMap();
            QCOMPARE(check.value(u"problem"_s).toString(), problems.at(i));
            // A file that could only not be checked ("other") is imported all the same.
            QCOMPARE(check.value(u"refuse"_s).toBool(), !problems.at(i).isEmpty() && problems.at(i) != "other"_L1);
        }
        // AAC carries a few priming samples: 3 s of sound read as a little more, rounded up.
        QVERIFY(results.at(2).toMap().value(u"seconds"_s).toInt() >= 3);
        QVERIFY(results.at(2).toMap().value(u"seconds"_s).toInt() <= 4);
        QCOMPARE(results.at(2).toMap().value(u"codec"_s).toString(), u"aac"_s);
        // The same check, synchronously.
        QCOMPARE(m->checkImport(QUrl::fromLocalFile(m4a)), results.at(2).toMap());
        QCOMPARE(m->checkImport(QUrl(u"ftp://example.org/a.wav"_s)).value(u"problem"_s).toString(), u"missing"_s);
    }

    // A taken name gets _1, _2 and so on before its last dot until one is free. talk.m4a and
    // talk_1.m4a exist, so the copy becomes talk_2.m4a, and a.b.m4a becomes a.b_1.m4a. The result
    // is the path of the copy, or an empty string when the source is missing or a folder.
    void copiesKeepEveryExistingFile()
    {
        writeFile(source(u"talk.m4a"_s), "new talk");
        writeFile(source(u"a.b.m4a"_s), "dotted");
        writeFile(records() + "/talk.m4a"_L1, "first");
        writeFile(records() + "/talk_1.m4a"_L1, "second");
        writeFile(records() + "/a.b.m4a"_L1, "other");
        QCOMPARE(m->copyFileToRecordsDir(source(u"talk.m4a"_s), records()), records() + "/talk_2.m4a"_L1);
        QCOMPARE(m->copyFileToRecordsDir(source(u"a.b.m4a"_s), records()), records() + "/a.b_1.m4a"_L1);
        QCOMPARE(QFile(records() + "/talk.m4a"_L1).size(), qint64(5));
        QCOMPARE(m->copyFileToRecordsDir(source(u"none.m4a"_s), records()), QString());
        QCOMPARE(m->copyFileToRecordsDir(m_dir.filePath(u"incoming"_s), records()), QString()); // a folder
    }

    // The copy of an imported file is the user's alone like a recording, whatever the umask and
    // whatever the original allowed others; so is the recordings folder made for it.
    void copyIsTheUsersAlone()
    {
        // With this umask a plainly created file would be 0644 and a folder 0755, so the 0600
        // checked below has to be asked for by the copy itself.
        const ScopedUmask underUmask{022};
        writeFile(source(u"shared.m4a"_s), "everyone may read this");
        // Set explicitly, because the umask has already taken the write bits of group and others
        // from the new file.
        QVERIFY(::chmod(QFile::encodeName(source(u"shared.m4a"_s)).constData(), 0666) == 0);
        // The folder must not exist yet, or the mode check below would judge one that the copy did
        // not make.
        QVERIFY(!QFileInfo::exists(records()));
        const QString copy = m->copyFileToRecordsDir(source(u"shared.m4a"_s), records());
        QCOMPARE(copy, records() + "/shared.m4a"_L1);
        QCOMPARE(openToOthers(records()), QStringList());
        QCOMPARE(modeOf(copy), 0600);
        QCOMPARE(modeOf(source(u"shared.m4a"_s)), 0666);
    }

    // importFileCopied carries the request id, the index in the list, the source path and the path
    // of the copy. two.wav is not written here: its empty copy path reports the failure, and
    // three.wav after it is copied all the same. The list may mix URLs with plain paths.
    void copyRequestReportsEveryFileInOrder()
    {
        writeFile(source(u"one.wav"_s), "1");
        writeFile(source(u"three.wav"_s), "3");
        const QString newRecords = m_lib->folder(u"Records/new"_s); // made on the way
        QSignalSpy copied(m, &RecordingManager::importFileCopied);
        QStringList order;
        // A spy sees one signal. Writing both into one list shows that the end is announced after
        // the last copy.
        connect(m, &RecordingManager::importFileCopied, this, [&] { order << u"copied"_s; });
        connect(m, &RecordingManager::importCopiesFinished, this, [&] { order << u"finished"_s; });
        const int id = m->copyFilesToRecordsDirAsync({QUrl::fromLocalFile(source(u"one.wav"_s)),
                                                      QUrl::fromLocalFile(source(u"two.wav"_s)),
                                                      source(u"three.wav"_s)},
                                                     newRecords);
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 4, kWaitMs);
        QCOMPARE(order, QStringList({u"copied"_s, u"copied"_s, u"copied"_s, u"finished"_s}));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(copied.at(i).at(0).toInt(), id);
            QCOMPARE(copied.at(i).at(1).toInt(), i);
        }
        QCOMPARE(copied.at(0).at(3).toString(), newRecords + "/one.wav"_L1);
        QCOMPARE(copied.at(1).at(2).toString(), source(u"two.wav"_s));
        QCOMPARE(copied.at(1).at(3).toString(), QString());
        QCOMPARE(copied.at(2).at(2).toString(), source(u"three.wav"_s));
        QCOMPARE(copied.at(2).at(3).toString(), newRecords + "/three.wav"_L1);
    }

    // Quitting while an import copies: the copy stops at its next block and leaves nothing, a
    // copy finished but never announced goes too, so no file is left in Records without a row.
    void quitCancelsCopies()
    {
        writeFile(source(u"short.wav"_s), "short");
        const QString big = source(u"long-meeting.wav"_s);
        {
            QFile f(big);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(768) << 20)); // many blocks to copy, nothing on the disk
        }
        const QString folder = records();
        QSignalSpy copied(m, &RecordingManager::importFileCopied);
        // The copies run on a pool thread while this thread goes straight on to the reset without
        // returning to the event loop. An announcement queued by then is not delivered, which is
        // why copied stays at 0.
        m->copyFilesToRecordsDirAsync({QUrl::fromLocalFile(source(u"short.wav"_s)), QUrl::fromLocalFile(big)}, folder);
        m_lib->manager.reset(); // as at quit: the event loop announced nothing
        // The folder may be looked at only once the worker has ended, since it may still be
        // removing what it wrote.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
        QCOMPARE(copied.size(), 0);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(QFile::exists(big)); // the original is the user's and stays
    }

    // Quitting during the duration backfill: the probes still to come are not run.
    void quitStopsTheBackfill()
    {
        const QString calls = m_dir.filePath(u"ffmpeg-calls.txt"_s);
        QFile::remove(calls);
        const QString wrapper = m_dir.filePath(u"slow-ffmpeg.sh"_s);
        // The script adds one line per call, waits 0.3 s and then becomes the real FFmpeg with the
        // same arguments, so the lines in the file count the calls. The two-argument arg() fills
        // both places in one pass.
        writeFile(wrapper, u"#!/bin/sh\necho call >> '%1'\nsleep 0.3\nexec '%2' \"$@\"\n"_s.arg(calls, ffmpeg()).toUtf8());
        QVERIFY(QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        constexpr int kRows = 20;
        // Rows with length 0 whose files exist are what the backfill picks up. Probed one after
        // another at 0.3 s each, twenty of them take at least 6 s, long past the reset below.
        for (int i = 0; i < kRows; ++i) {
            const QString path = records() + u"/unknown%1.m4a"_s.arg(i);
            writeFile(path, "not audio libsndfile reads");
            const int id = m->addRecording(u"r%1"_s.arg(i), path);
            QVERIFY(m_lib->exec(u"UPDATE recordings SET audio_duration_seconds = 0 WHERE id = %1"_s.arg(id)));
        }
        m->backfillDurationsAsync(wrapper);
        m_lib->manager.reset();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
        QFile log(calls);
        const int made = log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
        // A probe already running at the quit may still end, so the limit is not zero, but it
        // stays far below the 20 rows waiting.
        QVERIFY2(made <= 2, qPrintable(u"%1 FFmpeg runs after the quit"_s.arg(made)));
    }

    // withOriginal decides whether the import is told the source's path or has to go by the copy
    // alone. A telling name is kept and gets the time with seconds. A camera-style name such as
    // IMG_0042 gives way to the caller's "Meeting" with the time to the minute, and the title
    // counts as generated.
    void titlesAndDates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withOriginal");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("generated");
        QTest::newRow("kept name") << u"Interview budget.wav"_s << true
                                   << u"Interview budget - 2024-01-31 09:30:05"_s << false;
        QTest::newRow("machine-made name") << u"IMG_0042.wav"_s << true << u"Meeting - 2024-01-31 09:30"_s << true;
        QTest::newRow("the copy itself") << u"Q3 review.wav"_s << false << u"Q3 review - 2024-01-31 09:30:05"_s
                                         << false;
    }
    void titlesAndDates()
    {
        QFETCH(QString, name);
        QFETCH(bool, withOriginal);
        QFETCH(QString, title);
        QFETCH(bool, generated);
        const QDateTime when(QDate(2024, 1, 31), QTime(9, 30, 5), Qt::LocalTime);
        writeWav(source(name), 1.5);
        setModified(source(name), when);
        const QString copy = m->copyFileToRecordsDir(source(name), records());
        QVERIFY(!copy.isEmpty());
        // Source and copy get the same time, so the expected date holds whichever of the two is
        // read.
        setModified(copy, when);
        const int id = m->addImportedRecording(copy, u"Meeting"_s, withOriginal ? source(name) : QString());
        QVERIFY(id > 0);
        std::unique_ptr<Recording> r(m->getRecording(id));
        QCOMPARE(r->title(), title);
        QCOMPARE(r->filePath(), copy);
        QCOMPARE(r->createdAt(), when);
        QCOMPARE(r->durationSeconds(), 1);
        QCOMPARE(m->isTitleGenerated(id), generated);
        QCOMPARE(m_lib->value(u"SELECT created_at FROM recordings WHERE id = %1"_s.arg(id)).toString(),
                 when.toUTC().toString(u"yyyy-MM-dd HH:mm:ss"_s));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), u"dated 2024-01-31 09:30 from file times"_s));
        // Once in the library, the same copy is not added twice.
        QCOMPARE(m->addImportedRecording(copy, u"Meeting"_s), id);
    }

    // A video's movie header dates it, whatever its file times say.
    void movieHeaderDate()
    {
        // Three dates compete: the name says 2024-01-31, the file times say now, and the header
        // written below says 2023-05-06. The video is added from where it lies, without a copy.
        const QString video = source(u"GMT20240131-093000_Recording.mp4"_s);
        QDir().mkpath(QFileInfo(video).path());
        QVERIFY(run(ffmpeg(), {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                               u"sine=frequency=300:duration=1"_s, u"-c:a"_s, u"aac"_s, u"-metadata"_s,
                               u"creation_time=2023-05-06T07:08:09Z"_s, video}));
        const int id = m->addImportedRecording(video, u"Zoom call"_s);
        std::unique_ptr<Recording> r(m->getRecording(id));
        const QDateTime header(QDate(2023, 5, 6), QTime(7, 8, 9), Qt::UTC);
        QCOMPARE(r->createdAt(), header);
        QCOMPARE(r->title(), u"Zoom call - "_s + header.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), u"machine-made name, title will be generated"_s));
    }

    // The recorded row has a dated name and a side file with the same base name, the imported one
    // has neither. A row without a path and an unknown id also answer false, so false alone does
    // not prove that a recording was made here.
    void importedOrRecorded()
    {
        const QString recorded = records() + "/2024-01-31_09-30-00_record.flac"_L1;
        QDir().mkpath(records());
        QVERIFY(writeSound(recorded, 48000, 1, sine(440, 48000, 48000, 0.3f), SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
        writeFile(LibraryPaths::sidecarsDir() + "/2024-01-31_09-30-00_record.spk"_L1, "MRVDSPK1");
        writeWav(records() + "/talk.wav"_L1, 1);
        const int own = m->addRecording(u"Mine"_s, recorded);
        const int imported = m->addImportedRecording(records() + "/talk.wav"_L1, u"Talk"_s);
        QVERIFY(!m->isImported(own));
        QVERIFY(m->isImported(imported));
        QVERIFY(m_lib->exec(u"UPDATE recordings SET file_path = '' WHERE id = %1"_s.arg(imported)));
        QVERIFY(!m->isImported(imported));
        QVERIFY(!m->isImported(9999));
    }

    // Of six rows three are candidates: a and c with length 0, b with NULL. d already has its 4 s,
    // gone has a path with no file behind it, and empty has no path. a (59.9 s, stored as 59) and
    // b (3.5 s, stored as 3) are measured, c holds no audio, hence "wrote 2 of 3".
    void durationBackfill()
    {
        writeWav(records() + "/a.wav"_L1, 59.9);
        writeWav(records() + "/b.wav"_L1, 3.5);
        writeFile(records() + "/c.wav"_L1, "not audio at all");
        writeWav(records() + "/d.wav"_L1, 4);
        const int a = m->addRecording(u"a"_s, records() + "/a.wav"_L1);
        const int b = m->addRecording(u"b"_s, records() + "/b.wav"_L1);
        const int c = m->addRecording(u"c"_s, records() + "/c.wav"_L1);
        const int d = m->addRecording(u"d"_s, records() + "/d.wav"_L1);
        const int gone = m->addRecording(u"gone"_s, records() + "/gone.wav"_L1);
        const int empty = m->addRecording(u"empty"_s, records() + "/e.wav"_L1);
        // Rows as an older version left them: no length (0 or NULL), or no file at all.
        QVERIFY(m_lib->exec(u"UPDATE recordings SET audio_duration_seconds = 0 WHERE id IN (%1, %2)"_s.arg(a).arg(c)));
        QVERIFY(m_lib->exec(u"UPDATE recordings SET audio_duration_seconds = NULL WHERE id = %1"_s.arg(b)));
        QVERIFY(m_lib->exec(u"UPDATE recordings SET file_path = '', audio_duration_seconds = 0 WHERE id = %1"_s
                                .arg(empty)));
        QCOMPARE(m_lib->value(u"SELECT audio_duration_seconds FROM recordings WHERE id = %1"_s.arg(d)).toInt(), 4);
        m_log->takeLines();

        QSignalSpy updated(m, &RecordingManager::recordingUpdated);
        m->backfillDurationsAsync(ffmpeg());
        QStringList lines = m_log->takeLines();
        QVERIFY(LogCapture::containsLine(lines, u"[Duration] backfilling 3 recording(s)"_s));
        // takeLines() empties the log at each poll, so the lines are added up. The macro evaluates
        // the expression again until the closing line is among them.
        QTRY_VERIFY_WITH_TIMEOUT(LogCapture::containsLine(lines += m_log->takeLines(), u"[Duration] backfill wrote 2 of 3"_s), kWaitMs);
        QCOMPARE(updated.count(), 2);
        QCOMPARE(QSet<int>({updated.at(0).at(0).toInt(), updated.at(1).at(0).toInt()}), QSet<int>({a, b}));
        QCOMPARE(m_lib->value(u"SELECT audio_duration_seconds FROM recordings WHERE id = %1"_s.arg(a)).toInt(), 59);
        QCOMPARE(m_lib->value(u"SELECT audio_duration_seconds FROM recordings WHERE id = %1"_s.arg(b)).toInt(), 3);
        QCOMPARE(m_lib->value(u"SELECT audio_duration_seconds FROM recordings WHERE id = %1"_s.arg(c)).toInt(), 0);
        Q_UNUSED(gone);

        // The next run finds only the file that cannot be measured; nothing left at all is silent.
        updated.clear();
        // With its file removed, c is in the same state as gone and no candidate is left, so not
        // even the opening line is logged.
        QVERIFY(QFile::remove(records() + "/c.wav"_L1));
        m->backfillDurationsAsync(ffmpeg());
        QTest::qWait(200);
        QVERIFY(m_log->takeLines().filter(u"[Duration]"_s).isEmpty());
        QCOMPARE(updated.count(), 0);
    }

    // The same call gives 0 before FFmpeg is handed over and 2 afterwards, for 2.5 s with the
    // fraction dropped. A 0 can therefore change once the path is known.
    void probeUsesTheStoredFfmpeg()
    {
        const QString m4a = source(u"len.m4a"_s);
        QDir().mkpath(QFileInfo(m4a).path());
        QVERIFY(run(ffmpeg(), {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                               u"sine=frequency=300:duration=2.5"_s, u"-c:a"_s, u"aac"_s, m4a}));
        QCOMPARE(m->probeDurationSeconds(m4a), 0); // no FFmpeg yet
        m->backfillDurationsAsync(ffmpeg());
        QCOMPARE(m->probeDurationSeconds(m4a), 2);
    }
};

// Runs with a QCoreApplication: no display is needed, and queued signals still arrive. The moc
// file is included because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRecordingImport)
#include "tst_recordingimport.moc"
