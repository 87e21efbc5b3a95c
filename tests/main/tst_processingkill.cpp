// The real program killed (SIGKILL) while it transcribes, while it waits for speakers and while it
// summarizes a recording, then started again: the recording ends completed with the transcript
// that an uninterrupted run of the same program on the same model gives, and its run is finished
// once. Each start is told (MORVID_TEST_HOLD_STAGE) to stop for good once it has stored the stage
// it is killed in, so no kill depends on how fast the engines are. The library is encrypted with
// the key in the test session's Secret Service; the engines run on generated models placed where
// model setup installs them.

#include "DatabaseManager.h"
#include "DialogueFixtures.h"
#include "GeneratedModels.h"
#include "KeychainEntry.h"
#include "ProgramInstallation.h"
#include "RecordingManager.h"
#include "WhisperFixtures.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStageTimeoutMs = 180000;
const QString kKey = u"0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0"_s;

} // namespace

class TestProcessingKill : public QObject
{
    Q_OBJECT

    Installation m_inst;
    QTemporaryDir m_scratch;
    QSqlDatabase m_db;
    std::unique_ptr<QProcess> m_program;
    GeneratedModels m_models;

    QString appDataDir() const { return m_inst.appDataDir(); }
    QString runLog(int n) const { return m_inst.runLog(n); }
    // What a failure message shows of a run: its end, where it stopped (QtTest cuts a message
    // after about a thousand characters, which would show only the start-up lines).
    QByteArray runLogEnd(int n) const { return runLog(n).right(900).toUtf8(); }

    QString value(const QString &sql)
    {
        QSqlQuery q(m_db);
        return q.exec(sql) && q.next() ? q.value(0).toString() : u"<none>"_s;
    }
    QString status(int id) { return value(u"SELECT processing_status FROM recordings WHERE id = %1"_s.arg(id)); }

    // Starts the program; with a hold ("<status>:<recording id>") it stops once it has stored that stage.
    void start(const QString &hold = QString())
    {
        m_inst.setEnv(u"MORVID_TEST_HOLD_STAGE"_s, hold);
        m_program = m_inst.start();
        QVERIFY(m_program->waitForStarted(30000));
    }

    void kill()
    {
        m_program->kill(); // SIGKILL: nothing of the program runs after it
        QVERIFY(m_program->waitForFinished(30000));
        QCOMPARE(m_program->exitStatus(), QProcess::CrashExit);
    }

    // Polls the library until the condition holds; the program must stay alive meanwhile.
    template<typename Condition>
    bool waitFor(Condition condition, int timeoutMs = kStageTimeoutMs)
    {
        return waitWhileRunning(m_program.get(), condition, timeoutMs);
    }

    // Waits until the n-th start says it holds the recording at the stage; the stage is stored by then.
    bool waitForHold(int n, int recordingId, const QString &stage)
    {
        const QString line = u"[Queue] recording %1 held at %2 until the process is killed"_s.arg(recordingId).arg(stage);
        return waitFor([&] { return runLog(n).contains(line); });
    }

    void quit()
    {
        m_inst.setEnv(u"MORVID_TEST_HOLD_STAGE"_s, QString());
        QCOMPARE(m_inst.run({u"--quit"_s}), 0);
        QVERIFY(m_program->waitForFinished(60000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        m_inst.setEnv(u"MORVID_WHISPER_DECODING"_s, u"greedy"_s); // random weights: no fallback ladder

        // Preferences: offline, the CPU, English speech; the library encrypted.
        {
            QSettings ini = m_inst.preferences();
            ini.setValue(u"General/ComputeDevice"_s, u"cpu"_s);
            ini.setValue(u"General/TranscriptionLanguage"_s, u"en"_s);
            ini.setValue(u"General/OnboardingCompleted"_s, true);
            QSettings state = m_inst.defaultStore();
            state.setValue(u"db/encryption_consent"_s, true);
        }

        // The models where model setup looks for them.
        const QString models = appDataDir() + u"/models"_s;
        QVERIFY(QDir().mkpath(models));
        QVERIFY(!whisperfixtures::tinyModel(models).isEmpty());
        QVERIFY(QFile::rename(models + u"/ggml-tiny-test.bin"_s, models + u"/ggml-small.bin"_s));
        QVERIFY2(m_models.ready(), qPrintable(m_models.error()));
        const QString llama = m_models.answering(u"summary"_s, u"**Summary:** Budget agreed; launch moved to March."_s);
        QVERIFY(!llama.isEmpty());
        QVERIFY(copyReplacing(llama, models + u"/Qwen3.5-2B-Q4_K_M.gguf"_s));
        QVERIFY(copyReplacing(dialogue::segmentationModel(), models + u"/diarization/pyannote-segmentation-3.0.onnx"_s));
        QVERIFY(copyReplacing(dialogue::embeddingModel(), models + u"/diarization/3dspeaker-campplus-en.onnx"_s));

        // Long enough for the program to transcribe it in more than one window.
        const QString speech = m_scratch.filePath(u"speech.wav"_s);
        QVERIFY(whisperfixtures::writeWav(speech, whisperfixtures::speech(m_scratch.path(), 1.5, 65.0)));

        // The library, keyed with the key the program will find in the credential store.
        QVERIFY(keychain::write(kKey));
        SqlCipherDriver::registerDriver();
        QVERIFY(DatabaseManager::init(m_db, appDataDir() + u"/.morvid.sqlite3"_s, kKey));
        RecordingManager library;
        QVERIFY(library.init(DatabaseManager::connectionName()));
        for (const QString &name : {u"reference"_s, u"killed"_s}) {
            const QString path = appDataDir() + u"/Records/"_s + name + u"_record.wav"_s;
            QVERIFY(copyReplacing(speech, path));
            const int id = library.addRecording(name, path, 65, true);
            QVERIFY(id > 0);
            QVERIFY(library.markForProcessing(id));
            QThread::msleep(1100); // queued_at has whole seconds: the reference comes first
        }
    }

    void cleanupTestCase()
    {
        if (qEnvironmentVariableIsSet("MORVID_SHOW_PROGRAM_LOG"))
            qInfo().noquote() << m_inst.log();
        if (m_program && m_program->state() != QProcess::NotRunning) {
            m_program->kill();
            m_program->waitForFinished(30000);
        }
        DatabaseManager::close(m_db);
        keychain::remove();
    }

    void killedInEveryStageEndsCompleted()
    {
        const int reference = 1;
        const int killed = 2;

        // Start 1: the reference runs through; the second recording is killed while it is being
        // transcribed, once part of it is kept.
        start(u"transcribing:%1"_s.arg(killed));
        QVERIFY2(waitForHold(0, killed, u"transcribing"_s), runLogEnd(0).constData());
        QVERIFY(!value(u"SELECT COALESCE(transcription, '') FROM recordings WHERE id = %1"_s.arg(reference)).isEmpty());
        QVERIFY(value(u"SELECT count(*) FROM transcript_checkpoint_segments WHERE recording_id = %1"_s.arg(killed)).toInt()
                > 0);
        QCOMPARE(value(u"SELECT COALESCE(transcription, '') FROM recordings WHERE id = %1"_s.arg(killed)), QString());
        QCOMPARE(status(killed), u"transcribing"_s);
        kill();

        // Start 2: the transcription resumes from the kept part; killed while it waits for speakers.
        start(u"diarizing:%1"_s.arg(killed));
        QVERIFY2(waitForHold(1, killed, u"diarizing"_s), runLogEnd(1).constData());
        QCOMPARE(status(killed), u"diarizing"_s);
        kill();
        QVERIFY(runLog(1).contains(u"Resuming interrupted recording ID: 2 status: \"transcribing\""_s));
        QVERIFY(runLog(1).contains(u"kept from the run that was cut short"_s));

        // Start 3: the stored transcript is not redone; killed while it is summarized.
        const QString transcript = value(u"SELECT transcription FROM recordings WHERE id = %1"_s.arg(killed));
        start(u"summarizing:%1"_s.arg(killed));
        QVERIFY2(waitForHold(2, killed, u"summarizing"_s), runLogEnd(2).constData());
        QCOMPARE(status(killed), u"summarizing"_s);
        kill();
        QVERIFY(runLog(2).contains(u"Resuming interrupted recording ID: 2 status: \"diarizing\""_s));

        // Start 4: the summary is made again and the run ends; the reference's summary, put off
        // while the second recording waited for its transcript, is written too.
        start();
        QVERIFY2(waitFor([&] { return status(killed) == u"none"_s && status(reference) == u"none"_s; }),
                 runLogEnd(3).constData());
        QVERIFY(runLog(3).contains(u"Resuming interrupted recording ID: 2 status: \"summarizing\""_s));
        quit();

        QCOMPARE(value(u"SELECT transcription FROM recordings WHERE id = %1"_s.arg(killed)), transcript);
        QVERIFY(!transcript.isEmpty());
        QCOMPARE(transcript, value(u"SELECT transcription FROM recordings WHERE id = %1"_s.arg(reference)));
        QVERIFY(!value(u"SELECT summary FROM recordings WHERE id = %1"_s.arg(killed)).isEmpty());
        QCOMPARE(value(u"SELECT COALESCE(failure_reason, '') FROM recordings WHERE id = %1"_s.arg(killed)), QString());
        QCOMPARE(value(u"SELECT needs_processing FROM recordings WHERE id = %1"_s.arg(killed)), u"0"_s);
        // The speakers the third start was killed waiting for are made when it resumes.
        QCOMPARE(value(u"SELECT diarization_status FROM recordings WHERE id = %1"_s.arg(killed)), u"done"_s);
        QVERIFY(value(u"SELECT count(*) FROM speakers WHERE recording_id = %1"_s.arg(killed)).toInt() > 0);
        QCOMPARE(value(u"SELECT count(*) FROM transcript_checkpoint_segments WHERE recording_id = %1"_s.arg(killed)),
                 u"0"_s);
        QCOMPARE(value(u"SELECT count(*) FROM recordings WHERE processing_status IN ('transcribing', 'diarizing', "
                       "'summarizing', 'pending')"_s),
                 u"0"_s);
        // Each run finished exactly once over the four starts.
        QCOMPARE(m_inst.log().count(u"Completed processing for recording ID: 2\n"_s), 1);
        QCOMPARE(m_inst.log().count(u"Starting summary for recording ID: 1\n"_s), 1);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestProcessingKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_processingkill.moc"
