// The real program ended by one of its own engine steps, as sherpa-onnx ends it on a speaker
// model it cannot use (_Exit(-1): code 255, no crash signal), then started again: the step is not
// run again by itself and its recording shows it failed, the rest of the library goes on, the
// window comes up and the program stays up until it is asked to quit. A kill from outside in the
// same step is resumed as before, and so is a crash on a thread that is not the step's own (its
// engine thread and the threads that one started to compute on). MORVID_TEST_END_IN_STAGE makes
// the step end the process (or hold it until the kill) the moment it enters its crash stage;
// MORVID_TEST_HOLD_AFTER_CHECKPOINT holds the transcription in its step once part of it is kept,
// for a signal aimed at a chosen thread, and MORVID_WHISPER_THREADS gives it compute threads on
// any machine. The engines run on generated models placed where model setup installs them; the
// library is encrypted with the key in the test session's Secret Service.

#include "DatabaseManager.h"
#include "DialogueFixtures.h"
#include "GeneratedModels.h"
#include "KeychainEntry.h"
#include "ProgramInstallation.h"
#include "RecordingManager.h"
#include "WhisperFixtures.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStageTimeoutMs = 180000;
const QString kKey = u"1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f00f"_s;
const QString kFirstFrame = u"startup: first frame at"_s;

} // namespace

class TestStepThatEndedRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scratch;
    GeneratedModels m_models;
    QString m_speech;
    QString m_llama;
    std::unique_ptr<Installation> m_inst;
    QSqlDatabase m_db;
    std::unique_ptr<QProcess> m_program;

    QString value(const QString &sql)
    {
        QSqlQuery q(m_db);
        return q.exec(sql) && q.next() ? q.value(0).toString() : u"<none>"_s;
    }
    QString column(int id, const QString &name)
    {
        return value(u"SELECT COALESCE(%1, '') FROM recordings WHERE id = %2"_s.arg(name).arg(id));
    }
    QString runLog(int n) const { return m_inst->runLog(n); }
    QByteArray runLogEnd(int n) const { return runLog(n).right(900).toUtf8(); }

    // A fresh installation with the models in place and `count` recordings of the speech queued,
    // oldest first.
    void install(int count)
    {
        if (m_db.isOpen())
            DatabaseManager::close(m_db);
        m_inst = std::make_unique<Installation>();
        m_inst->setEnv(u"MORVID_WHISPER_DECODING"_s, u"greedy"_s);
        {
            QSettings ini = m_inst->preferences();
            ini.setValue(u"General/ComputeDevice"_s, u"cpu"_s);
            ini.setValue(u"General/TranscriptionLanguage"_s, u"en"_s);
            ini.setValue(u"General/OnboardingCompleted"_s, true);
            QSettings state = m_inst->defaultStore();
            state.setValue(u"db/encryption_consent"_s, true);
        }
        const QString models = m_inst->appDataDir() + u"/models"_s;
        QVERIFY(QDir().mkpath(models));
        QVERIFY(!whisperfixtures::tinyModel(models).isEmpty());
        QVERIFY(QFile::rename(models + u"/ggml-tiny-test.bin"_s, models + u"/ggml-small.bin"_s));
        QVERIFY(copyReplacing(m_llama, models + u"/Qwen3.5-2B-Q4_K_M.gguf"_s));
        QVERIFY(copyReplacing(dialogue::segmentationModel(), models + u"/diarization/pyannote-segmentation-3.0.onnx"_s));
        QVERIFY(copyReplacing(dialogue::embeddingModel(), models + u"/diarization/3dspeaker-campplus-en.onnx"_s));

        QVERIFY(DatabaseManager::init(m_db, m_inst->appDataDir() + u"/.morvid.sqlite3"_s, kKey));
        RecordingManager library;
        QVERIFY(library.init(DatabaseManager::connectionName()));
        for (int i = 1; i <= count; ++i) {
            const QString path = m_inst->appDataDir() + u"/Records/meeting%1_record.wav"_s.arg(i);
            QVERIFY(copyReplacing(m_speech, path));
            const int id = library.addRecording(u"Meeting %1"_s.arg(i), path, 8, true);
            QCOMPARE(id, i);
            QVERIFY(library.markForProcessing(id));
            if (i < count)
                QThread::msleep(1100); // queued_at has whole seconds: the first comes first
        }
    }

    // Starts the program; `end` ("<stage>:exit" or "<stage>:hold") ends it in that step.
    void start(const QString &end = QString())
    {
        m_inst->setEnv(u"MORVID_TEST_END_IN_STAGE"_s, end);
        m_program = m_inst->start();
        QVERIFY(m_program->waitForStarted(30000));
    }

    // Polls until the condition holds; the program must stay alive meanwhile.
    template<typename Condition>
    bool waitFor(Condition condition, int timeoutMs = kStageTimeoutMs)
    {
        return waitWhileRunning(m_program.get(), condition, timeoutMs);
    }

    // The step ends the process as sherpa-onnx does: a normal exit with code 255.
    void waitForStepEnd(int n)
    {
        QVERIFY2(m_program->waitForFinished(kStageTimeoutMs), runLogEnd(n).constData());
        QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program->exitCode(), 255);
    }

    void quit()
    {
        m_inst->setEnv(u"MORVID_TEST_END_IN_STAGE"_s, QString());
        QCOMPARE(m_inst->run({u"--quit"_s}), 0);
        QVERIFY(m_program->waitForFinished(60000));
        QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program->exitCode(), 0);
    }

    int checkpointSegments(int id)
    {
        return value(u"SELECT count(*) FROM transcript_checkpoint_segments WHERE recording_id = %1"_s.arg(id)).toInt();
    }

    // The text of the one crash record the installation holds; empty when there is none or more.
    QString crashRecord() const
    {
        const QDir crashes(m_inst->appDataDir() + u"/crashes"_s);
        const QStringList records = crashes.entryList({u"crash_*.txt"_s}, QDir::Files).filter(
            QRegularExpression(u"^crash_[0-9_-]+\\.txt$"_s));
        if (records.size() != 1)
            return {};
        QFile file(crashes.filePath(records.first()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A thread's name as the system gives it (/proc/<pid>/task/<tid>/comm); empty when gone.
    static QString threadName(const QString &tasks, qint64 thread)
    {
        QFile comm(tasks + QString::number(thread) + u"/comm"_s);
        const QString text = comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()) : QString();
        return text.endsWith(u'\n') ? text.chopped(1) : text;
    }

    int processedAt(int n, int id) const
    {
        return int(runLog(n).indexOf(u"Processing recording ID: %1\n"_s.arg(id)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        QVERIFY2(m_models.ready(), qPrintable(m_models.error()));
        m_llama = m_models.answering(u"summary"_s, u"**Summary:** Budget agreed; launch moved to March."_s);
        QVERIFY(!m_llama.isEmpty());
        m_speech = m_scratch.filePath(u"speech.wav"_s);
        QVERIFY(whisperfixtures::writeWav(m_speech, whisperfixtures::speech(m_scratch.path(), 1.0, 8.0)));
        QVERIFY(keychain::write(kKey));
        SqlCipherDriver::registerDriver();
    }

    void cleanupTestCase()
    {
        if (m_program && m_program->state() != QProcess::NotRunning) {
            m_program->kill();
            m_program->waitForFinished(30000);
        }
        if (m_db.isOpen())
            DatabaseManager::close(m_db);
        keychain::remove();
    }

    void cleanup()
    {
        if (QTest::currentTestFailed() && m_inst && qEnvironmentVariableIsSet("MORVID_SHOW_PROGRAM_LOG"))
            qInfo().noquote() << m_inst->log();
        if (m_program && m_program->state() != QProcess::NotRunning) {
            m_program->kill();
            m_program->waitForFinished(30000);
        }
    }

    // Every speaker step ends the program, as with a speaker model that sherpa-onnx cannot use.
    // Each start holds back the step that ended the one before and gets further: the first
    // recording is finished without its speakers before the second one is taken up (it never
    // falls back to "In queue…"), the second one's step ends that start, and the third start
    // finishes it too, shows the window and stays up until it is asked to quit.
    void speakerStepThatEndedTheRunIsNotRunAgain()
    {
        install(2);
        start(u"diarize-cpu:exit"_s);
        waitForStepEnd(0);
        // The transcript is stored; the step may end the program before the queue has written
        // that it waits for the speakers.
        QVERIFY(!column(1, u"transcription"_s).isEmpty());
        QVERIFY((QStringList{u"diarizing"_s, u"transcribing"_s}).contains(column(1, u"processing_status"_s)));
        QCOMPARE(column(1, u"diarization_status"_s), u"running"_s);
        QCOMPARE(column(2, u"processing_status"_s), u"pending"_s);

        start(u"diarize-cpu:exit"_s);
        waitForStepEnd(1);
        QVERIFY(runLog(1).contains(u"Previous session ended uncleanly (stage=diarize-cpu"_s));
        QVERIFY(runLog(1).contains(u"Recording 1: Morvid stopped during its speaker identification"_s));
        QVERIFY(processedAt(1, 1) >= 0 && processedAt(1, 1) < processedAt(1, 2));
        QCOMPARE(column(1, u"processing_status"_s), u"none"_s);
        QCOMPARE(column(1, u"diarization_status"_s), u"crashed"_s);
        QVERIFY(!column(1, u"summary"_s).isEmpty());
        QCOMPARE(column(1, u"failure_reason"_s), QString());
        QVERIFY(!column(2, u"transcription"_s).isEmpty());
        QCOMPARE(column(2, u"diarization_status"_s), u"running"_s);

        start(u"diarize-cpu:exit"_s);
        QVERIFY2(waitFor([&] { return runLog(2).contains(kFirstFrame); }), runLogEnd(2).constData());
        QVERIFY2(waitFor([&] { return column(2, u"processing_status"_s) == u"none"_s; }), runLogEnd(2).constData());
        QCOMPARE(column(2, u"diarization_status"_s), u"crashed"_s);
        QVERIFY(!column(2, u"summary"_s).isEmpty());
        QCOMPARE(processedAt(2, 1), -1);
        quit();
        QCOMPARE(column(1, u"processing_status"_s), u"none"_s);
        QVERIFY(!m_inst->log().contains(u"identifying the speakers the interrupted run owed"_s));
        QCOMPARE(m_inst->log().count(u"Completed processing for recording ID: 1\n"_s), 1);
        QCOMPARE(m_inst->log().count(u"Completed processing for recording ID: 2\n"_s), 1);
    }

    // Killed from outside while the same step runs: nothing says the step ended the program, so
    // the next start identifies the speakers the interrupted run owed.
    void killInTheSameStepIsResumed()
    {
        install(1);
        start(u"diarize-cpu:hold"_s);
        QVERIFY2(waitFor([&] { return runLog(0).contains(u"held in diarize-cpu until the process is killed"_s); }),
                 runLogEnd(0).constData());
        // Speakers are identified beside the transcription: the case is a kill once the queue
        // waits for them alone, not one that also cuts the transcription short.
        QVERIFY2(waitFor([&] { return column(1, u"processing_status"_s) == u"diarizing"_s; }), runLogEnd(0).constData());
        m_program->kill();
        QVERIFY(m_program->waitForFinished(30000));
        QCOMPARE(m_program->exitStatus(), QProcess::CrashExit);

        start();
        QVERIFY2(waitFor([&] { return column(1, u"processing_status"_s) == u"none"_s; }), runLogEnd(1).constData());
        QVERIFY(runLog(1).contains(u"[Queue] recording 1: identifying the speakers the interrupted run owed"_s));
        QVERIFY(runLog(1).contains(u"report=none"_s));
        QCOMPARE(column(1, u"diarization_status"_s), u"done"_s);
        QVERIFY(value(u"SELECT count(*) FROM speakers WHERE recording_id = 1"_s).toInt() > 0);
        QVERIFY(!column(1, u"summary"_s).isEmpty());
        quit();
    }

    // A user's "Identify again" cut short by quitting (no step of the queue's, so nothing resumes
    // it): the next start clears its mark, or the recording would look busy for ever and refuse
    // its speakers' new names.
    void speakerRunLeftByTheEndedProcessIsCleared()
    {
        install(1);
        QSqlQuery q(m_db);
        QVERIFY(q.exec(u"UPDATE recordings SET needs_processing = 0, processing_status = 'none', "
                       "transcription = 'Hello there.', diarization_status = 'running' WHERE id = 1"_s));
        start();
        QVERIFY2(waitFor([&] { return runLog(0).contains(kFirstFrame); }), runLogEnd(0).constData());
        QCOMPARE(column(1, u"diarization_status"_s), u"none"_s);
        quit();
    }

    // A SIGSEGV aimed (tgkill) at the window's thread, at the transcription's own thread, or at one
    // of the threads whisper computes on (ggml's OpenMP team, which the transcription's thread
    // started), while a transcription on three threads runs and part of it is kept. Only the last
    // two end the run from inside the step: that step is held back and keeps what it had for Try
    // again; the first is resumed at the next start from the kept part, as an interrupted run is.
    void crashOnAThreadDuringTranscription_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("heldBack");
        QTest::newRow("window's thread") << u"window"_s << false;
        QTest::newRow("transcription's thread") << u"transcription"_s << true;
        QTest::newRow("a compute thread of the transcription") << u"compute"_s << true;
    }

    void crashOnAThreadDuringTranscription()
    {
        QFETCH(QString, target);
        QFETCH(bool, heldBack);
        install(1);
        m_inst->setEnv(u"MORVID_TEST_HOLD_AFTER_CHECKPOINT"_s, u"1"_s);
        m_inst->setEnv(u"MORVID_WHISPER_THREADS"_s, u"3"_s);
        start();
        static const QRegularExpression held(u"held in its run after the first checkpoint on thread (\\d+)"_s);
        QRegularExpressionMatch match;
        QVERIFY2(waitFor([&] { return (match = held.match(runLog(0))).hasMatch(); }), runLogEnd(0).constData());
        QVERIFY2(waitFor([&] { return checkpointSegments(1) > 0; }), runLogEnd(0).constData());
        const int kept = checkpointSegments(1);
        const qint64 pid = m_program->processId();
        const qint64 transcriptionThread = match.captured(1).toLongLong();
        // The threads that bear the transcription thread's name: the two it started to compute on.
        const QString tasks = u"/proc/%1/task/"_s.arg(pid);
        const QString name = threadName(tasks, transcriptionThread);
        QList<qint64> computeThreads;
        for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (task.toLongLong() != transcriptionThread && threadName(tasks, task.toLongLong()) == name)
                computeThreads << task.toLongLong();
        }
        QCOMPARE(computeThreads.size(), 2);
        qint64 victim = pid;
        if (target == u"transcription"_s)
            victim = transcriptionThread;
        else if (target == u"compute"_s)
            victim = computeThreads.first();
        const QString victimName = threadName(tasks, victim);
        QCOMPARE(::syscall(SYS_tgkill, pid, victim, SIGSEGV), 0L);
        QVERIFY(m_program->waitForFinished(60000));
        QCOMPARE(m_program->exitStatus(), QProcess::CrashExit);
        QCOMPARE(m_program->exitCode(), SIGSEGV);
        m_inst->setEnv(u"MORVID_TEST_HOLD_AFTER_CHECKPOINT"_s, QString());
        m_inst->setEnv(u"MORVID_WHISPER_THREADS"_s, QString());

        start();
        QVERIFY2(waitFor([&] { return runLog(1).contains(u"Processing queue is empty, stopping"_s); }),
                 runLogEnd(1).constData());
        QVERIFY(runLog(1).contains(u"Previous session ended uncleanly (stage=whisper-run-cpu"_s));
        if (heldBack) {
            QCOMPARE(column(1, u"processing_status"_s), u"failed"_s);
            QCOMPARE(column(1, u"failure_reason"_s), u"transcription_engine"_s);
            QCOMPARE(column(1, u"needs_processing"_s), u"0"_s);
            QVERIFY(column(1, u"transcription"_s).isEmpty());
            QVERIFY(runLog(1).contains(u"[Queue] recording 1: the last run ended in its step (whisper-run-cpu)"_s));
            QCOMPARE(checkpointSegments(1), kept);
        } else {
            QCOMPARE(column(1, u"processing_status"_s), u"none"_s);
            QVERIFY(!column(1, u"transcription"_s).isEmpty());
            QVERIFY(runLog(1).contains(u"Resuming interrupted recording ID: 1 status: \"transcribing\""_s));
            QVERIFY2(runLog(1).contains(u"are kept from the run that was cut short"_s), runLogEnd(1).constData());
            QVERIFY(!runLog(1).contains(u"the last run ended in its step"_s));
            QCOMPARE(checkpointSegments(1), 0);
        }
        // The crash record names the thread the signal arrived on, by id and name.
        const QString record = crashRecord();
        QVERIFY2(record.contains(u"\nthread: %1\nthread_name: %2\n"_s.arg(victim).arg(victimName)), qPrintable(record));
        quit();
    }

    // The transcription and the summary, ended the same way: the recording shows the step failed
    // with its engine's reason, offered again from its screen, and the step is not retried.
    void transcriptionOrSummaryThatEndedTheRunFails_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("transcribed");
        QTest::newRow("transcription") << u"whisper-run-cpu"_s << u"transcription_engine"_s << false;
        QTest::newRow("summary") << u"llama-load-cpu"_s << u"summary_engine"_s << true;
    }

    void transcriptionOrSummaryThatEndedTheRunFails()
    {
        QFETCH(QString, stage);
        install(1);
        start(stage + u":exit"_s);
        waitForStepEnd(0);

        start();
        QVERIFY2(waitFor([&] { return runLog(1).contains(kFirstFrame); }), runLogEnd(1).constData());
        QVERIFY2(waitFor([&] { return runLog(1).contains(u"Processing queue is empty, stopping"_s); }),
                 runLogEnd(1).constData());
        QCOMPARE(column(1, u"processing_status"_s), u"failed"_s);
        QTEST(column(1, u"failure_reason"_s), "reason");
        QCOMPARE(column(1, u"needs_processing"_s), u"0"_s);
        QTEST(!column(1, u"transcription"_s).isEmpty(), "transcribed");
        QVERIFY(column(1, u"summary"_s).isEmpty());
        QVERIFY(runLog(1).contains(u"[Queue] recording 1: the last run ended in its step (%1)"_s.arg(stage)));
        QCOMPARE(processedAt(1, 1), -1); // not taken up again
        quit();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestStepThatEndedRun test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stepthatendedrun.moc"
