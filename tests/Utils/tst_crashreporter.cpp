/*
 * Checks crash reporting inside one process: the lock of a session that died is read back, a new
 * lock is written and removed, and a table of per-thread stages yields one current stage. The
 * stage table and the GPU note belong to the process, not to the test object, so the slots depend
 * on each other: the install test must come first, and a test that sets stages has to leave its
 * threads idle for the next. Tests of earlier sessions build a lock and a crash folder in a
 * temporary directory and pass both paths to readPreviousSession(), so they stay apart from the
 * installed session.
 */
#include "CrashReporter.h"
#include "ThreadIdentity.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

using Files = QList<QPair<QString, int>>;

namespace {

// A thread that sets stages on request and waits in between, so that several threads can hold
// slots at once in a known order.
class StageThread
{
public:
    // The object is moved before the thread starts. Calls queued to it then run in that thread's
    // event loop, so setStage() is called from m_thread and not from the test's thread.
    StageThread()
    {
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        m_thread.start();
    }
    // The order matters: the stage is ended while the event loop still runs, the context is
    // deleted in the thread it lives in, and only then is the loop told to quit. A blocking call
    // made after quit() could wait forever for a loop that has ended.
    ~StageThread()
    {
        set(nullptr);
        QMetaObject::invokeMethod(m_context, [ctx = m_context] { delete ctx; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    // Returns only after setStage() has run in the other thread, so calls on several objects take
    // effect in the order the test writes them. It must be called from outside m_thread: a
    // blocking queued call to one's own thread deadlocks.
    void set(const char *stage)
    {
        const QByteArray copy = stage ? QByteArray(stage) : QByteArray();
        // constData() of a null QByteArray still points to a terminating zero, so a null stage
        // would arrive as an empty string without this flag.
        const bool null = !stage;
        QMetaObject::invokeMethod(
            m_context, [copy, null] { CrashReporter::setStage(null ? nullptr : copy.constData()); },
            Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject *m_context = nullptr;
};

// Creates or overwrites the file and gives it the wanted modification time. QVERIFY returns from
// this helper alone: a failure is recorded, but the calling test runs on.
void touch(const QString &path, const QDateTime &modified)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.flush(); // closing must not touch the time again
    QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

// A file that cannot be opened reads as empty, so a check that some text is present also fails
// when the file is missing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestCrashReporter : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the published stage is still the initial "startup".
    void installWritesLockAndCleanExitRemovesIt()
    {
        QDir().mkpath(CrashReporter::crashesDir());
        const QDateTime now = QDateTime::currentDateTime();
        // Modification times rise with i: crash_0 is 1000 s old and crash_24 is 976 s old. Only
        // the 20 newest of the 25 survive install(), so crash_0 to crash_4 go and crash_5 is the
        // oldest one left.
        for (int i = 0; i < 25; ++i)
            touch(CrashReporter::crashesDir() + u"/crash_%1.txt"_s.arg(i), now.addSecs(-1000 + i));
        // The earlier session starts 1000 s before the oldest record, so every seeded record falls
        // after its start and the newest, crash_24, becomes its report.
        const qint64 started = now.addSecs(-2000).toMSecsSinceEpoch();
        {
            QFile lock(CrashReporter::sessionLockPath());
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(u"version=1.1.7\npid=42\nstarted=%1\nstage=whisper-run-vulkan\n"_s.arg(started).toUtf8());
        }

        // install() has to read the old lock before its own replaces it: the returned values come
        // from the seeded file, while the file on disk then holds version 1.1.8.
        const CrashReporter::PreviousSession previous = CrashReporter::install(u"1.1.8"_s);
        QVERIFY(previous.unclean);
        QCOMPARE(previous.stage, u"whisper-run-vulkan"_s);
        QCOMPARE(previous.version, u"1.1.7"_s);
        QCOMPARE(previous.startedMs, started);
        QCOMPARE(previous.reportPath, QDir(CrashReporter::crashesDir()).absoluteFilePath(u"crash_24.txt"_s));
        QCOMPARE(CrashReporter::crashFiles().size(), 20);
        QVERIFY(!QFile::exists(CrashReporter::crashesDir() + "/crash_4.txt"_L1));
        QVERIFY(QFile::exists(CrashReporter::crashesDir() + "/crash_5.txt"_L1));

        const QString lock = QString::fromUtf8(readAll(CrashReporter::sessionLockPath()));
        // The anchors allow exactly these four lines in this order, so a thread= line for the
        // initial stage would fail the match.
        const QRegularExpression shape(u"^version=1\\.1\\.8\npid=%1\nstarted=\\d+\nstage=startup\n$"_s.arg(
            QCoreApplication::applicationPid()));
        QVERIFY2(shape.match(lock).hasMatch(), qPrintable(lock));
        QVERIFY(CrashReporter::isLive());
        QCOMPARE(QByteArray(CrashReporter::versionBuffer()), QByteArray("1.1.8"));
        const QByteArray record = CrashReporter::crashRecordPathBuffer();
        QVERIFY(QRegularExpression(u"/crashes/crash_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.txt$"_s)
                    .match(QString::fromUtf8(record))
                    .hasMatch());
        QCOMPARE(QByteArray(CrashReporter::dumpPathBuffer()), record + ".dmp");
        QCOMPARE(QString::fromUtf8(CrashReporter::lockPathBuffer()), CrashReporter::sessionLockPath());

        // A stage change rewrites the lock, which names each busy thread by the system's id with
        // its stage and the system's name for it; a 70-character stage is cut to 63.
        const QByteArray longStage(70, 'x');
        CrashReporter::setStage(longStage.constData());
        char name[platform::kThreadNameSize];
        // The newlines on both sides tie the match to one whole line. Id and name must be asked
        // for on the thread that called setStage(), because both describe the calling thread.
        const QByteArray busy = "\nthread=" + QByteArray::number(platform::currentThreadId()) + ' '
                                + longStage.left(63) + ' ' + platform::currentThreadName(name) + '\n';
        QVERIFY(readAll(CrashReporter::sessionLockPath()).contains(busy));
        QVERIFY(readAll(CrashReporter::sessionLockPath()).endsWith(QByteArray("stage=" + longStage.left(63) + '\n')));
        QCOMPARE(CrashReporter::currentStage(), QString::fromLatin1(longStage.left(63)));
        QCOMPARE(QByteArray(CrashReporter::ownStageBuffer()), longStage.left(63));
        // An idle thread drops out of the lock entirely; it is not listed with an idle stage.
        CrashReporter::setStage("idle");
        QVERIFY(!readAll(CrashReporter::sessionLockPath()).contains("thread="));

        // Engine threads keep changing stages while the run ends: none of them may write the lock
        // again after the clean exit has removed it.
        std::atomic<bool> stop{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&stop, t] {
                const QByteArray stage = "whisper-run-" + QByteArray::number(t) + "-vulkan";
                for (int i = 0; i < 5000 && !stop.load(); ++i) {
                    CrashReporter::setStage(stage.constData());
                    CrashReporter::setStage(nullptr);
                }
            });
        }
        // Lets the four threads get into their loops, so that the clean exit falls between stage
        // changes and not before the first one.
        QThread::msleep(20);
        CrashReporter::markCleanExit();
        // Raised only after markCleanExit(), so the threads may still be setting stages while the
        // lock is removed. Once they are joined no writer is left, and the checks below see the
        // final state.
        stop = true;
        for (auto &thread : threads)
            thread.join();
        QVERIFY(!CrashReporter::isLive());
        QVERIFY(!QFile::exists(CrashReporter::sessionLockPath()));
        CrashReporter::setStage("llama-run-cpu");
        CrashReporter::setStage(nullptr);
        QVERIFY(!QFile::exists(CrashReporter::sessionLockPath()));
    }

    // Both threads are busy at once, each with its own stage. The GPU stage wins although it was
    // set first; when it ends the CPU stage shows, and with nobody busy the answer is "idle".
    void earlierGpuStageBeatsLaterCpuStage()
    {
        StageThread gpu, cpu;
        gpu.set("llama-run-vulkan");
        cpu.set("whisper-run-cpu");
        QCOMPARE(CrashReporter::currentStage(), u"llama-run-vulkan"_s);
        gpu.set("idle");
        QCOMPARE(CrashReporter::currentStage(), u"whisper-run-cpu"_s);
        cpu.set(nullptr);
        QCOMPARE(CrashReporter::currentStage(), u"idle"_s);
    }

    // Between stages of the same kind the one set last wins. Setting the same text again counts as
    // a new change, which is how a overtakes b here and c overtakes d further down.
    void newestAmongEqualsWins()
    {
        StageThread a, b;
        a.set("whisper-run-vulkan");
        b.set("llama-load-opencl");
        QCOMPARE(CrashReporter::currentStage(), u"llama-load-opencl"_s);
        a.set("whisper-run-vulkan"); // same thread again: same slot, new sequence
        QCOMPARE(CrashReporter::currentStage(), u"whisper-run-vulkan"_s);

        StageThread c, d;
        c.set("diarize-cpu");
        d.set("llama-run-cpu");
        // With both GPU stages ended only the two CPU stages compete, and d set its stage after c.
        a.set(nullptr);
        b.set(nullptr);
        QCOMPARE(CrashReporter::currentStage(), u"llama-run-cpu"_s);
        c.set("diarize-cpu");
        QCOMPARE(CrashReporter::currentStage(), u"diarize-cpu"_s);
    }

    // Eight threads can hold a stage at once. Threads 0 to 7 fill the table and thread 0 then
    // renews its entry, so thread 1 holds the oldest one and has to make room for thread 8.
    void ninthThreadEvictsLeastRecentSlot()
    {
        // Held by pointer because a StageThread contains a QThread, which can be neither copied
        // nor moved when the vector grows.
        std::vector<std::unique_ptr<StageThread>> threads;
        for (int i = 0; i < 9; ++i)
            threads.push_back(std::make_unique<StageThread>());
        for (int i = 0; i < 8; ++i)
            threads[i]->set(QByteArray("t" + QByteArray::number(i) + "-cpu").constData());
        threads[0]->set("t0-again-cpu"); // thread 1 is now the least recent
        threads[8]->set("t8-cpu");
        QCOMPARE(CrashReporter::currentStage(), u"t8-cpu"_s);
        for (int i = 0; i < 9; ++i) {
            // Thread 1 is left out on purpose: if another thread had been evicted in its place,
            // "t1-cpu" would still be busy and show up as the current stage.
            if (i != 1)
                threads[i]->set("idle");
        }
        // Thread 1 lost its slot: nothing busy is left in the table.
        QCOMPARE(CrashReporter::currentStage(), u"idle"_s);
    }

    // Each thread ends its stage with a different argument. If one of them did not count as idle,
    // its entry would still be busy and currentStage() would not return "idle".
    void idleSpellings()
    {
        StageThread a, b, c;
        a.set("whisper-run-cpu");
        b.set("llama-run-cpu");
        c.set("diarize-cpu");
        a.set(nullptr);
        b.set("");
        c.set("idle");
        QCOMPARE(CrashReporter::currentStage(), u"idle"_s);
    }

    // Stages ending in -vulkan or -opencl count as GPU work, even when they only free something;
    // -cpu stages and the bare words do not.
    void gpuStages_data()
    {
        QTest::addColumn<QByteArray>("stage");
        QTest::addColumn<bool>("gpu");
        QTest::newRow("vulkan run") << QByteArray("whisper-run-vulkan") << true;
        QTest::newRow("llama free") << QByteArray("llama-free-opencl") << true;
        QTest::newRow("cpu run") << QByteArray("llama-context-cpu") << false;
        QTest::newRow("diarize") << QByteArray("diarize-cpu") << false;
        QTest::newRow("idle") << QByteArray("idle") << false;
        QTest::newRow("startup") << QByteArray("startup") << false;
    }

    void gpuStages()
    {
        QFETCH(QByteArray, stage);
        QFETCH(bool, gpu);
        QCOMPARE(CrashReporter::isGpuStage(stage.constData()), gpu);
    }

    void previousSession_data()
    {
        // %S is replaced by the lock's start time; files are (name, seconds after that start).
        QTest::addColumn<QString>("lock");
        QTest::addColumn<Files>("files");
        QTest::addColumn<bool>("stoppedByUser");
        QTest::addColumn<QString>("stoppedBy");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("report");

        // This row and the next hold the same pair of keys in both orders: crash_stage takes
        // precedence over stage wherever it stands.
        QTest::newRow("crash_stage after stage")
            << u"version=1\nstarted=%S\nstage=idle\ncrash_stage=llama-run-vulkan\n"_s << Files{} << false << QString()
            << u"llama-run-vulkan"_s << QString();
        QTest::newRow("crash_stage before stage")
            << u"version=1\nstarted=%S\ncrash_stage=whisper-load-vulkan\nstage=idle\n"_s << Files{} << false
            << QString() << u"whisper-load-vulkan"_s << QString();
        QTest::newRow("stopped, no newer record")
            << u"version=1\nstarted=%S\nstage=idle\nstopped=user\n"_s << Files{{u"crash_old.txt"_s, -60}} << true
            << u"user"_s << u"idle"_s << QString();
        // A record from after the start outweighs the stop: stoppedByUser turns false, while
        // stoppedBy still reports what the lock said.
        QTest::newRow("stopped, crash record after start")
            << u"version=1\nstarted=%S\nstage=idle\nstopped=user\n"_s << Files{{u"crash_new.txt"_s, 60}} << false
            << u"user"_s << u"idle"_s << u"crash_new.txt"_s;
        // A record may be slightly older than the start and still count: 1 s before is accepted
        // here, while the rows with -60 are not.
        QTest::newRow("record stamped just before the last rewrite")
            << u"started=%S\nstage=whisper-load-vulkan\n"_s << Files{{u"crash_new.txt"_s, -1}} << false << QString()
            << u"whisper-load-vulkan"_s << u"crash_new.txt"_s;
        QTest::newRow("probe report is no crash record")
            << u"started=%S\nstage=idle\n"_s << Files{{u"crash_old.txt"_s, -60}, {u"gpu_probe_report.txt"_s, 60}}
            << false << QString() << u"idle"_s << QString();
        QTest::newRow("newest dump counts")
            << u"started=%S\nstage=idle\n"_s << Files{{u"crash_a.txt"_s, 30}, {u"crash_a.txt.dmp"_s, 60}} << false
            << QString() << u"idle"_s << u"crash_a.txt.dmp"_s;
        // Lines without a key or an equals sign are skipped, and the value of stage is trimmed. As
        // "soon" is no time, there is no start to compare with, so even a record from an hour
        // earlier is reported.
        QTest::newRow("malformed lines, unreadable start")
            << u"=x\nno equals\nstarted=soon\n stage=ignored\nstage=  whisper-run-cpu  \n"_s
            << Files{{u"crash_old.txt"_s, -3600}} << false << QString() << u"whisper-run-cpu"_s << u"crash_old.txt"_s;
    }

    void previousSession()
    {
        QFETCH(QString, lock);
        QFETCH(Files, files);
        QFETCH(bool, stoppedByUser);
        QFETCH(QString, stoppedBy);
        QFETCH(QString, stage);
        QFETCH(QString, report);

        QTemporaryDir dir;
        const QString crashes = dir.filePath(u"crashes"_s);
        QVERIFY(QDir().mkpath(crashes));
        // Ten minutes back, so that the largest offset in the rows, 60 s, still gives a time in
        // the past.
        const QDateTime started = QDateTime::currentDateTime().addSecs(-600);
        const QString lockPath = dir.filePath(u"session.lock"_s);
        {
            // The block closes the file, which writes out its buffer before readPreviousSession()
            // opens the same path.
            QFile f(lockPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QString(lock).replace(u"%S"_s, QString::number(started.toMSecsSinceEpoch())).toUtf8());
        }
        for (const auto &file : files)
            touch(crashes + u'/' + file.first, started.addSecs(file.second));

        const CrashReporter::PreviousSession s = CrashReporter::readPreviousSession(lockPath, crashes);
        QVERIFY(s.unclean);
        QCOMPARE(s.stoppedByUser, stoppedByUser);
        QCOMPARE(s.stoppedBy, stoppedBy);
        QCOMPARE(s.stage, stage);
        QCOMPARE(s.reportPath, report.isEmpty() ? QString() : QDir(crashes).absoluteFilePath(report));
    }

    // The step held back at the next start is the one whose own thread the crash record names
    // (its first block: later ones come from threads that failed while the process went down), or
    // whose thread started the one it names: that one has no slot but bears the busy engine
    // thread's name. A name that busy threads of two steps share names neither.
    void stepOfTheThreadThatEndedTheRun_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("record");
        QTest::addColumn<uint>("endingThread");
        QTest::addColumn<QString>("step");

        // In a thread line the stage ends at the first space after the id, and the rest is the
        // name, spaces included. Both names are 15 characters long, the most that Linux keeps for
        // a thread.
        const QString busy = u"thread=12 whisper-run-cpu TranscriptionWo\nthread=14 llama-run-cpu Thread (pooled)\n"_s;
        // The stage line here is the same in each record that uses it, so it cannot decide the
        // step: a record of thread 1 still expects none.
        const QString head = u"crash: SIGSEGV (11) fault_addr=0x10\ndetail: SEGV_MAPERR\nstage: whisper-run-cpu\n"_s;
        const auto block = [&head](int thread, const QString &name) -> QString {
            return head + u"thread: %1\nthread_name: %2\nversion: 1\n\n"_s.arg(thread).arg(name);
        };
        QTest::newRow("the step's own thread")
            << busy << block(12, u"TranscriptionWo"_s) << 12u << u"whisper-run-cpu"_s;
        QTest::newRow("a thread the step's thread started")
            << busy << block(31, u"TranscriptionWo"_s) << 31u << u"whisper-run-cpu"_s;
        QTest::newRow("a name with spaces") << busy << block(33, u"Thread (pooled)"_s) << 33u << u"llama-run-cpu"_s;
        QTest::newRow("a thread in no step") << busy << block(1, u"morvid"_s) << 1u << QString();
        QTest::newRow("a thread the lock does not name") << busy << block(99, u"QSGRenderThread"_s) << 99u << QString();
        // The second block alone would lead to whisper-run-cpu through its name; the empty step
        // shows that it is not consulted.
        QTest::newRow("the first block's thread")
            << busy << block(1, u"morvid"_s) + block(31, u"TranscriptionWo"_s) << 1u << QString();
        QTest::newRow("a name that threads of two steps share")
            << u"thread=12 whisper-run-cpu QThread\nthread=14 llama-run-cpu QThread\n"_s << block(31, u"QThread"_s)
            << 31u << QString();
        QTest::newRow("a name that two threads of one step share")
            << u"thread=12 whisper-run-cpu TranscriptionWo\nthread=13 whisper-run-cpu TranscriptionWo\n"_s
            << block(31, u"TranscriptionWo"_s) << 31u << u"whisper-run-cpu"_s;
        // A missing name in the lock and an empty one in the record must not count as a match, or
        // thread 31 would be given the step of thread 12.
        QTest::newRow("a lock that names no thread names") << u"thread=12 whisper-run-cpu\n"_s
                                                           << block(31, QString()) << 31u << QString();
        QTest::newRow("a record that names no thread") << busy << head + u"version: 1\n\n"_s << 0u << QString();
    }

    void stepOfTheThreadThatEndedTheRun()
    {
        QFETCH(QString, lock);
        QFETCH(QString, record);

        QTemporaryDir dir;
        const QString crashes = dir.filePath(u"crashes"_s);
        QVERIFY(QDir().mkpath(crashes));
        const QString lockPath = dir.filePath(u"session.lock"_s);
        {
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // started=1000 is one second after the epoch, so the crash file written now is
            // certainly newer and becomes the session's report.
            file.write((u"version=1\npid=1\nstarted=1000\n"_s + lock + u"stage=whisper-run-cpu\n"_s).toUtf8());
            QFile crash(crashes + u"/crash_2024-01-01_00-00-00.txt"_s);
            QVERIFY(crash.open(QIODevice::WriteOnly));
            crash.write(record.toUtf8());
        }

        const CrashReporter::PreviousSession s = CrashReporter::readPreviousSession(lockPath, crashes);
        // Each row lists thread 12 with this stage, so the check holds for all of them.
        QCOMPARE(s.threadStages.value(12), u"whisper-run-cpu"_s);
        // QTEST reads the column by the type of its first argument, hence the cast to the column's
        // uint.
        QTEST(uint(s.endingThread), "endingThread");
        QTEST(CrashReporter::stepThatEndedRun(s), "step");
    }

    void noLockMeansClean()
    {
        QTemporaryDir dir;
        const CrashReporter::PreviousSession s =
            CrashReporter::readPreviousSession(dir.filePath(u"session.lock"_s), dir.path());
        QVERIFY(!s.unclean && !s.stoppedByUser && s.stage.isEmpty() && s.startedMs == 0 && s.reportPath.isEmpty());
    }

    // Needs the crash folder made by the install test. The result is the number of files removed,
    // so exactly two also means that no earlier test left a dump behind.
    void removeMemoryDumpsKeepsOtherFiles()
    {
        const QDateTime now = QDateTime::currentDateTime();
        touch(CrashReporter::crashesDir() + "/a.dmp"_L1, now);
        touch(CrashReporter::crashesDir() + "/b.txt.dmp"_L1, now);
        touch(CrashReporter::crashesDir() + "/c.txt"_L1, now);
        QCOMPARE(CrashReporter::removeMemoryDumps(), 2);
        QVERIFY(QFile::exists(CrashReporter::crashesDir() + "/c.txt"_L1));
        QCOMPARE(CrashReporter::removeMemoryDumps(), 0);
    }

    // The note has 17 characters up to the first g and 217 in all; 159 are kept, and the newline
    // turns into a space. A null note clears the buffer.
    void gpuNoteIsCutAndSingleLine()
    {
        QByteArray note = "Vulkan0\nllvmpipe " + QByteArray(200, 'g');
        CrashReporter::setGpuNote(note.constData());
        const QByteArray kept = CrashReporter::gpuNoteBuffer();
        QCOMPARE(kept.size(), 159);
        QVERIFY(kept.startsWith("Vulkan0 llvmpipe "));
        CrashReporter::setGpuNote(nullptr);
        QCOMPARE(QByteArray(CrashReporter::gpuNoteBuffer()), QByteArray());
    }

    // Dumps are off until asked for. The switch stays on afterwards, which affects no other test
    // as long as this one is last.
    void minidumpSwitch()
    {
        QVERIFY(!CrashReporter::minidumpsEnabled());
        CrashReporter::setMinidumpsEnabled(true);
        QVERIFY(CrashReporter::minidumpsEnabled());
    }
};

int main(int argc, char *argv[])
{
    // Declared first so that the folder outlives the application and the tests. XDG_DATA_HOME is
    // the base of the user's data folder on Linux and has to be set before any path below it is
    // looked up.
    QTemporaryDir root;
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(u"data"_s)));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    TestCrashReporter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashreporter.moc"
