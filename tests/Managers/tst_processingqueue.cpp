// The processing queue on a real encrypted library and the real engines on generated models:
// whisper.cpp (tools/whispergen), llama.cpp (tools/ggufgen) and sherpa-onnx (the generated speaker
// models), with model setup finding them where it installs models. The first test records through
// the test environment's PulseAudio server; the others feed generated speech files.

#include "AppSettings.h"
#include "AudioConverter.h"
#include "AudioFinalizer.h"
#include "AudioManager.h"
#include "DiarizationManager.h"
#include "DialogueFixtures.h"
#include "GeneratedModels.h"
#include "LibraryPaths.h"
#include "LlamaContext.h"
#include "LogCapture.h"
#include "LoudnessSidecar.h"
#include "ModelCatalogue.h"
#include "ModelSetupManager.h"
#include "ProcessingQueueManager.h"
#include "SoundServerFixtures.h"
#include "SummaryManager.h"
#include "TestLibrary.h"
#include "TranscriptionManager.h"
#include "WhisperFixtures.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRunTimeoutMs = 120000;
const QString kKey = u"5f0c2d8e9a1b4c7d6e3f2a1b0c9d8e7f6a5b4c3d2e1f0a9b8c7d6e5f4a3b2c1d"_s;
const QString kSummary = u"**Summary:** Budget agreed; launch moved to March."_s; // no token twice

// A trigger on the library's connection that fails a write as a full disk does; gone with the scope.
class FailingWrite
{
public:
    FailingWrite(TestLibrary &library, const QString &when) : m_library(library)
    {
        m_made = m_library.exec(u"CREATE TEMP TRIGGER full_disk "_s + when
                                + u" BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"_s);
    }
    ~FailingWrite() { m_library.exec(u"DROP TRIGGER IF EXISTS temp.full_disk"_s); }
    bool made() const { return m_made; }

private:
    TestLibrary &m_library;
    bool m_made = false;
};

bool copyReplacing(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

class TestProcessingQueue : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<TestLibrary> m_lib;
    RecordingManager *m = nullptr;
    GeneratedModels m_models;
    QString m_whisperModel; // the generated model, kept aside to be put in place again
    QString m_llamaModel;
    QString m_speech;       // 8 s of espeak-ng speech, 16 kHz WAV
    std::unique_ptr<ModelSetupManager> m_setup;
    std::unique_ptr<TranscriptionManager> m_transcription;
    std::unique_ptr<SummaryManager> m_summaries;
    std::unique_ptr<DiarizationManager> m_diarization;
    std::unique_ptr<ProcessingQueueManager> m_queue;
    QHash<int, QStringList> m_statuses; // each recording's processing status, as the library answered
    int m_files = 0;

    QString installedPath(const QString &id) const { return m_setup->resolvedPathForVariant(id); }

    // A recording whose audio is a fresh copy of `source` (not queued).
    int addRecording(const QString &source = QString())
    {
        const QString from = source.isEmpty() ? m_speech : source;
        const QString path = m_lib->folder(u"Records/rec%1_record.%2"_s.arg(++m_files).arg(QFileInfo(from).suffix()));
        if (!copyReplacing(from, path))
            return -1;
        return m->addRecording(u"Recording %1"_s.arg(m_files), path, 8, true);
    }

    QString column(int id, const QString &name)
    {
        return m_lib->value(u"SELECT %1 FROM recordings WHERE id = %2"_s.arg(name).arg(id)).toString();
    }

    void recordStatus(int id)
    {
        const QString status = m->getProcessingStatus(id);
        QStringList &list = m_statuses[id];
        if (list.isEmpty() || list.last() != status)
            list << status;
    }

    bool waitUntilIdle(int timeoutMs = kRunTimeoutMs)
    {
        return QTest::qWaitFor([this] { return !m_queue->isProcessing(); }, timeoutMs);
    }

    void setModelPresent(const QString &id, bool present)
    {
        const QString path = installedPath(id);
        const QString source = id == u"llama_model"_s ? m_llamaModel : m_whisperModel;
        if (present)
            QVERIFY(copyReplacing(source, path));
        else
            QFile::remove(path);
        m_setup->checkStatus();
    }

    // A copy of `source` at `target` that ends after its first `keptBytes` bytes, as an interrupted
    // copy leaves it.
    static bool writeCutCopy(const QString &source, const QString &target, qint64 keptBytes)
    {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = in.read(keptBytes);
        QFile out(target);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
    }

    // A recording made through the test server's devices as the main window makes one: started in
    // `captureMode`, fed by `play` (false when a player failed), stopped; the shell adds it under
    // `title` and the main window marks it for processing. Its id, or -1.
    int record(int captureMode, const QString &title, const std::function<bool()> &play)
    {
        AudioManager audio;
        audio.setStorageDirectory(m_lib->folder(u"Records"_s));
        int id = -1;
        connect(&audio, &AudioManager::recordingFinished, this, [&](const QString &path, int seconds) {
            id = m->addRecording(title, path, seconds, true);
            m->markForProcessingByFilePath(path);
        });
        audio.setCaptureMode(captureMode);
        audio.startMonitoring();
        audio.setIsCanceled(false);
        audio.setIsPause(false);
        audio.setIsActive(true);
        const bool played = play();
        audio.setIsActive(false);
        if (!played || !QTest::qWaitFor([&] { return id > 0; }, 60000))
            return -1;
        return id;
    }

    // The speaker manager and the queue, as a start of the program makes them.
    void makeQueue()
    {
        m_diarization = std::make_unique<DiarizationManager>();
        m_diarization->setRecordingManager(m);
        m_diarization->setModelSetupManager(m_setup.get());
        m_queue = std::make_unique<ProcessingQueueManager>(m, m_transcription.get(), m_summaries.get());
        m_queue->setDiarizationManager(m_diarization.get());
        m_queue->setModelSetupManager(m_setup.get());
        m_queue->setFallbackLanguage(u"en"_s);
    }

    // A stored transcript of one segment of the computer's side whose speaker identification an
    // ended run owed (resumed from "diarizing"): its id, and the segment's old speaker in `others`.
    int addOwedSpeakers(int *others)
    {
        const int id = addRecording();
        m->updateTranscription(id, u"The new office in Lisbon."_s);
        *others = m->setSpeakers(id, {u"others"_s}, u"channel"_s).value(u"others"_s);
        TranscriptionSegment segment;
        segment.start = 0.0;
        segment.end = 8.0;
        segment.text = u"The new office in Lisbon."_s;
        segment.speakerId = *others;
        if (!m->addTimecodes(id, {segment}))
            return -1;
        m->updateProcessingStatus(id, u"diarizing"_s);
        m->setDiarizationStatus(id, u"running"_s);
        return id;
    }

    QStringList speakerLabels(int id)
    {
        QStringList labels;
        for (const QVariant &v : m->getSpeakers(id))
            labels << v.toMap().value(u"label"_s).toString();
        return labels;
    }

    static QVariantMap setupEntry(const ModelSetupManager &setup, const QString &id)
    {
        for (const QVariant &item : setup.items()) {
            if (item.toMap().value(u"id"_s) == id)
                return item.toMap();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = std::make_unique<LogCapture>(m_dir.filePath(u"test.log"_s));
        qInstallMessageHandler(Logger::messageHandler);
        registerTranscriptionMetaTypes();
        installLlamaLogHandlers();
        llamaBackendInit();
        // One thread for each engine: the queue's tests are not about the engines' threads, and on
        // a busy machine ggml's threads spend the generated models' tiny steps waiting for each
        // other (two of them made this program run past its time limit at a load of six per core).
        WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecodingOneThread);

        m_lib = std::make_unique<TestLibrary>(kKey);
        QVERIFY(m_lib->isOpen());
        m = m_lib->manager.get();
        QVERIFY(m_lib->value(u"PRAGMA cipher_version"_s).isValid()); // encrypted SQLCipher file
        LibraryPaths::setLibraryRoot(m_lib->folder(QString()));
        connect(m, &RecordingManager::recordingUpdated, this, &TestProcessingQueue::recordStatus);
        connect(m, &RecordingManager::processingMarked, this, &TestProcessingQueue::recordStatus);

        m_speech = m_dir.filePath(u"speech.wav"_s);
        QVERIFY(whisperfixtures::writeWav(m_speech, whisperfixtures::speech(m_dir.path(), 0.5, 8.0)));
        m_whisperModel = whisperfixtures::tinyModel(m_dir.path());
        QVERIFY(!m_whisperModel.isEmpty());
        QVERIFY2(m_models.ready(), qPrintable(m_models.error()));
        m_llamaModel = m_models.answering(u"summary"_s, kSummary);
        QVERIFY2(!m_llamaModel.isEmpty(), qPrintable(m_models.error()));

        // Every model where model setup installs it.
        m_setup = std::make_unique<ModelSetupManager>();
        m_setup->setOnline(false);
        m_setup->checkStatus(); // the catalogue, and with it where each model goes
        QVERIFY2(copyReplacing(m_whisperModel, installedPath(u"whisper_model"_s)), qPrintable(installedPath(u"whisper_model"_s)));
        QVERIFY(copyReplacing(m_llamaModel, installedPath(u"llama_model"_s)));
        QVERIFY(copyReplacing(dialogue::segmentationModel(), ModelCatalogue::segmentationPath()));
        QVERIFY(copyReplacing(dialogue::embeddingModel(), ModelCatalogue::camPlusPlusPath()));
        m_setup->checkStatus();
        QVERIFY(m_setup->isRoleReady(u"whisper"_s));
        QVERIFY(m_setup->isRoleReady(u"llama"_s));

        AppSettings::instance()->setComputeDevice(u"cpu"_s);
        m_transcription = std::make_unique<TranscriptionManager>();
        m_transcription->setComputeDevice(u"cpu"_s);
        m_transcription->setLanguage(u"en"_s);
        m_transcription->setMaxThreads(1);
        m_transcription->setModelPath(m_setup->whisperModelPath());
        m_summaries = std::make_unique<SummaryManager>();
        m_summaries->setComputeDevice(u"cpu"_s);
        m_summaries->setModelPath(m_setup->llamaModelPath());
        m_summaries->setMaxThreads(1);
        m_summaries->setMaxTokens(48);
        m_summaries->setTemperature(0.0f);
        makeQueue();
        QVERIFY(m_diarization->ready());
    }

    void cleanupTestCase()
    {
        m_queue.reset();
        m_diarization.reset();
        m_summaries.reset();
        m_transcription.reset();
        m_setup.reset();
        m_lib.reset();
    }

    void init()
    {
        AppSettings *settings = AppSettings::instance();
        settings->setAutoTranscribe(true);
        settings->setAutoDiarize(true);
        settings->setAutoSummarize(true);
        settings->setAutoTitles(true);
        m_statuses.clear();
    }

    void cleanup()
    {
        QVERIFY(waitUntilIdle());
        // Whatever a test left queued does not leak into the next one.
        for (Recording *r : m->getRecordingsQueuedForProcessing()) {
            m->cancelProcessing(r->id());
            delete r;
        }
        for (const int id : m->getRecordingIdsByStatus(u"summary_pending"_s))
            m->updateProcessingStatus(id, u"none"_s);
    }

    // --- Tables ---------------------------------------------------------------------------------

    void transcriptionFailureReasons_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no speech") << u"No speech found in this recording"_s << u"no_speech"_s;
        QTest::newRow("no text") << u"Transcription produced no text"_s << u"no_text"_s;
        QTest::newRow("the words inside a longer text")
            << u"Whisper: No speech found in this recording (VAD)"_s << u"transcription_engine"_s;
        QTest::newRow("other") << u"Failed to load model"_s << u"transcription_engine"_s;
        QTest::newRow("damaged model file")
            << u"Whisper model file is damaged: /m/ggml-small.bin (not all tensors loaded from model file)"_s
            << u"model_damaged"_s;
        QTest::newRow("model under a mebibyte")
            << u"Whisper model looks truncated (4096 bytes): /m/ggml-small.bin"_s << u"model_damaged"_s;
        QTest::newRow("a load that failed otherwise")
            << u"Failed to load whisper model: /m/ggml-small.bin"_s << u"transcription_engine"_s;
    }
    void transcriptionFailureReasons()
    {
        QFETCH(QString, message);
        QFETCH(QString, reason);
        QCOMPARE(ProcessingQueueManager::transcriptionFailureReason(message), reason);
    }

    void summaryErrorClasses_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("errorClass");
        QTest::newRow("model load") << u"Failed to load llama model: /m/q.gguf"_s << u"model_load"_s;
        QTest::newRow("context before load") << u"The prompt does not fit the context; Failed to load llama model"_s
                                             << u"context_alloc"_s;
        QTest::newRow("limit") << u"The text is too long: it exceeds the context"_s << u"context_limit"_s;
        QTest::newRow("tokenize") << u"Tokenization failed"_s << u"tokenize"_s;
        QTest::newRow("prompt tokenize") << u"Prompt tokenization produced no tokens"_s << u"tokenize"_s;
        QTest::newRow("truncated") << u"The model file looks truncated"_s << u"model_truncated"_s;
        QTest::newRow("damaged model file")
            << u"Llama model file is damaged (the file ends before the model does): /m/q.gguf"_s << u"model_damaged"_s;
        QTest::newRow("input file") << u"Cannot open input file x"_s << u"input_file"_s;
        QTest::newRow("cancelled") << u"Summary cancelled"_s << u"cancelled"_s;
        QTest::newRow("case matters") << u"failed to load LLAMA model"_s << u"other"_s;
        QTest::newRow("none") << u"Something else went wrong"_s << u"other"_s;
    }
    void summaryErrorClasses()
    {
        QFETCH(QString, message);
        QFETCH(QString, errorClass);
        QCOMPARE(ProcessingQueueManager::summaryErrorClass(message), errorClass);
    }

    void figuresAndLanguage()
    {
        QCOMPARE(ProcessingQueueManager::charsPerSpeechMinute(1000, 120.0), 500);
        QCOMPARE(ProcessingQueueManager::charsPerSpeechMinute(1000, 0.5), -1);
        QCOMPARE(ProcessingQueueManager::charsPerSpeechMinute(10, 7.0), 85); // truncated toward zero
        QCOMPARE(ProcessingQueueManager::fallbackLanguageFor(u"system"_s, u"de_DE"_s), u"de"_s);
        QCOMPARE(ProcessingQueueManager::fallbackLanguageFor(u"system"_s, u"C"_s), QString());
        QCOMPARE(ProcessingQueueManager::fallbackLanguageFor(QString(), u"fr_CA"_s), u"fr"_s);
        QCOMPARE(ProcessingQueueManager::fallbackLanguageFor(u" PT_br"_s, u"de_DE"_s), u"pt"_s);
        QCOMPARE(ProcessingQueueManager::fallbackLanguageFor(u"ja"_s, u"de_DE"_s), u"ja"_s);
    }

    // --- The whole road -------------------------------------------------------------------------

    void recordedMeetingGoesAllTheWay()
    {
        if (!fixtures::inSoundTestEnvironment())
            QSKIP("needs the test environment's PulseAudio server (scripts/test-env.sh)");
        fixtures::SteadySoundServer steady({u"speakers"_s, u"mic_feed"_s}, {u"virtual_mic"_s});
        const QString mine = m_dir.filePath(u"mine.wav"_s);
        const QString theirs = m_dir.filePath(u"theirs.wav"_s);
        QVERIFY(fixtures::speech(mine, whisperfixtures::sentences().at(0), 16000));
        QVERIFY(fixtures::speech(theirs, whisperfixtures::sentences().at(1), 16000));

        QSignalSpy live(m_queue.get(), &ProcessingQueueManager::liveSegmentsAdded);
        QSignalSpy saved(m_queue.get(), &ProcessingQueueManager::transcriptSaved);
        QSignalSpy ready(m_queue.get(), &ProcessingQueueManager::transcriptionReady);
        QSignalSpy summarized(m_queue.get(), &ProcessingQueueManager::summaryReady);
        QSignalSpy completed(m_queue.get(), &ProcessingQueueManager::recordingProcessingCompleted);
        QSignalSpy failed(m_queue.get(), &ProcessingQueueManager::recordingProcessingFailed);
        QSignalSpy stages(m_queue.get(), &ProcessingQueueManager::currentStageChanged);

        const int id = record(AppSettings::ScreenCaptureAndMic, u"Meeting - today"_s, [&] {
            return fixtures::TonePlayer(mine, u"mic_feed"_s).waitForEnd(30000)
                   && fixtures::TonePlayer(theirs, u"speakers"_s).waitForEnd(30000);
        });
        QVERIFY(id > 0);

        QVERIFY(QTest::qWaitFor([&] { return completed.size() + failed.size() > 0; }, kRunTimeoutMs));
        QCOMPARE(failed.size(), 0);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toInt(), id);
        QCOMPARE(m_statuses.value(id), (QStringList{u"pending"_s, u"transcribing"_s, u"diarizing"_s, u"summarizing"_s,
                                                    u"completed"_s, u"none"_s}));
        QVERIFY(!live.isEmpty());
        const QVariantMap first = live.at(0).at(1).toList().value(0).toMap();
        QVERIFY(first.contains(u"startTime"_s) && first.contains(u"endTime"_s) && !first.value(u"text"_s).toString().isEmpty());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).at(1).toBool(), false);
        QCOMPARE(ready.size(), 1);
        QCOMPARE(summarized.size(), 1);
        QStringList stageWords;
        for (const QList<QVariant> &s : std::as_const(stages))
            stageWords << s.at(0).toString();
        // The run's end, then the queue's own stop.
        QCOMPARE(stageWords, (QStringList{u"transcription"_s, u"diarization"_s, u"summary"_s, u"idle"_s, u"idle"_s}));

        const std::unique_ptr<Recording> row(m->getRecording(id));
        QVERIFY(!row->transcription().isEmpty());
        QVERIFY(!row->summary().isEmpty());
        QCOMPARE(column(id, u"failure_reason"_s), QString());
        QCOMPARE(column(id, u"needs_processing"_s).toInt(), 0);
        QVERIFY(!m->getTimecodes(id).isEmpty());
        QCOMPARE(m->diarizationStatus(id), u"done"_s);
        // The title follows the summary, after the run.
        QVERIFY(QTest::qWaitFor([&] { return column(id, u"title"_s) != u"Meeting - today"_s; }, 60000));
        QVERIFY(!column(id, u"title"_s).isEmpty());
        QCOMPARE(m_queue->getRecordingStage(id), u"completed"_s);
        QVERIFY(!m_queue->isProcessing());
    }

    // Two people talking into one microphone, recorded with the microphone alone: nothing plays
    // on the computer, so its audio side is the silence of an idle loopback. The queue tells the two
    // voices apart in the recording's own audio; so does identifying again with two speakers.
    void twoVoicesOnTheMicrophoneBecomeTwoSpeakers()
    {
        if (!fixtures::inSoundTestEnvironment())
            QSKIP("needs the test environment's PulseAudio server (scripts/test-env.sh)");
        AppSettings::instance()->setAutoSummarize(false);
        fixtures::SteadySoundServer steady({u"speakers"_s, u"mic_feed"_s}, {u"virtual_mic"_s});
        const QString conversation = m_dir.filePath(u"conversation.wav"_s);
        QVERIFY(dialogue::writeDialogue(conversation, dialogue::twoVoices().mid(0, 4)));

        const int id = record(AppSettings::MicOnly, u"Recording - today"_s, [&] {
            return fixtures::TonePlayer(conversation, u"mic_feed"_s).waitForEnd(60000);
        });
        QVERIFY(id > 0);
        QVERIFY(waitUntilIdle());
        QCOMPARE(m->getProcessingStatus(id), u"none"_s);
        QCOMPARE(m->diarizationStatus(id), u"done"_s);

        // The side files of a recording the program made: the computer audio among them, silent.
        const QString file = std::unique_ptr<Recording>(m->getRecording(id))->filePath();
        QVERIFY(QFileInfo::exists(AudioFinalizer::systemTrackPath(file)));
        LoudnessSidecar sidecar;
        QVERIFY(readLoudnessSidecar(AudioFinalizer::loudnessSidecarPath(file), sidecar));
        QCOMPARE(sidecar.channels, 2);
        float loudestSystem = 0.0f;
        for (std::size_t b = 1; b < sidecar.levels.size(); b += 2)
            loudestSystem = std::max(loudestSystem, sidecar.levels[b]);
        qInfo() << "loudest computer-audio block:" << loudestSystem;
        QVERIFY(loudestSystem < 0.0001f);

        auto labels = [&] {
            QStringList out;
            for (const QVariant &v : m->getSpeakers(id))
                out << v.toMap().value(u"label"_s).toString();
            return out;
        };
        // The transcript's segments split where the voice changes: both speakers have their own.
        auto speakersWithSegments = [&] {
            QSet<int> ids;
            for (const QVariant &v : m->getTimecodes(id))
                ids.insert(v.toMap().value(u"speakerId"_s).toInt());
            ids.remove(-1);
            return ids.size();
        };
        QCOMPARE(labels(), (QStringList{u"speaker_1"_s, u"speaker_2"_s}));
        QCOMPARE(speakersWithSegments(), 2);

        // Identify again with two speakers asked for.
        QSignalSpy finished(m_diarization.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diarization.get(), &DiarizationManager::failed);
        QVERIFY(m_diarization->diarize(id, 2));
        QVERIFY(QTest::qWaitFor([&] { return finished.size() + failed.size() > 0; }, kRunTimeoutMs));
        QCOMPARE(failed.size(), 0);
        QCOMPARE(finished.at(0).at(1).toInt(), 2);
        QCOMPARE(labels(), (QStringList{u"speaker_1"_s, u"speaker_2"_s}));
        QCOMPARE(speakersWithSegments(), 2);
    }

    // --- Scheduling ---------------------------------------------------------------------------------

    // A first pass puts its summary off while another recording waits for its transcription; the
    // put-off summary is written once the queue has run out of transcriptions.
    void summaryPutOffWhileATranscriptionWaits()
    {
        AppSettings::instance()->setAutoDiarize(false);
        const int a = addRecording();
        const int b = addRecording();
        QSignalSpy summarized(m_queue.get(), &ProcessingQueueManager::summaryReady);
        m->markForProcessing(a); // starts the queue: a is being transcribed before b is marked
        m->markForProcessing(b);
        QVERIFY(waitUntilIdle());
        QCOMPARE(m_statuses.value(a), (QStringList{u"pending"_s, u"transcribing"_s, u"completed"_s, u"none"_s,
                                                   u"summary_pending"_s, u"pending"_s, u"summarizing"_s,
                                                   u"completed"_s, u"none"_s}));
        QCOMPARE(m_statuses.value(b), (QStringList{u"pending"_s, u"transcribing"_s, u"summarizing"_s, u"completed"_s,
                                                   u"none"_s}));
        QCOMPARE(summarized.size(), 2);
        QCOMPARE(summarized.at(0).at(0).toInt(), b);
        QVERIFY(!std::unique_ptr<Recording>(m->getRecording(a))->summary().isEmpty());
    }

    void summaryPutOffWhileTheLanguageModelIsMissing()
    {
        setModelPresent(u"llama_model"_s, false);
        const int id = addRecording();
        m->markForProcessing(id);
        QVERIFY(waitUntilIdle());
        QCOMPARE(m->getProcessingStatus(id), u"summary_pending"_s);
        QVERIFY(std::unique_ptr<Recording>(m->getRecording(id))->summary().isEmpty());
        QVERIFY(!m_statuses.value(id).contains(u"summarizing"_s));

        // Model setup reports the model ready: the shell queues the put-off summaries and starts.
        setModelPresent(u"llama_model"_s, true);
        m_queue->queueDeferredSummaries();
        m_queue->startProcessing();
        QVERIFY(waitUntilIdle());
        QCOMPARE(m->getProcessingStatus(id), u"none"_s);
        QVERIFY(!std::unique_ptr<Recording>(m->getRecording(id))->summary().isEmpty());
    }

    // A language model whose file is damaged on disk: the summary fails and says why, model
    // setup shows the model as needing setting up again, and the next recording's summary is put
    // off until a whole model is back instead of failing as well.
    void damagedSummaryModelNeedsSettingUpAgain()
    {
        AppSettings::instance()->setAutoDiarize(false);
        const QString path = installedPath(u"llama_model"_s);
        QVERIFY(writeCutCopy(m_llamaModel, path, QFileInfo(m_llamaModel).size() / 2));
        // The summary engine keeps a model an earlier test loaded while its path stays the same:
        // it reaches the installed file by a link of its own, so it loads the file anew.
        const QString link = m_dir.filePath(u"damaged-summary-model.gguf"_s);
        QFile::remove(link);
        QVERIFY(QFile::link(path, link));
        m_summaries->setModelPath(link);
        m_setup->checkStatus();
        QCOMPARE(m_setup->itemStatus(u"llama_model"_s), int(ModelSetupManager::Done)); // nothing tells yet
        const auto restore = qScopeGuard([this] {
            m_summaries->setModelPath(m_setup->llamaModelPath());
            setModelPresent(u"llama_model"_s, true);
        });

        const int first = addRecording();
        const int second = addRecording();
        QSignalSpy failed(m_queue.get(), &ProcessingQueueManager::recordingProcessingFailed);
        m->markForProcessing(first);
        m->markForProcessing(second);
        QVERIFY(waitUntilIdle());
        QCOMPARE(failed.size(), 1);
        // The queue takes them in its own order: whichever comes first fails, the other waits.
        const int failedId = failed.at(0).at(0).toInt();
        QVERIFY(failedId == first || failedId == second);
        const int waiting = failedId == first ? second : first;
        const QString error = failed.at(0).at(1).toString();
        QCOMPARE(error, u"Summary failed: Llama model file is damaged (the file ends before the model does): "_s + link);
        QCOMPARE(column(failedId, u"failure_reason"_s), u"summary_engine"_s);
        QCOMPARE(m->getProcessingStatus(waiting), u"summary_pending"_s);
        QVERIFY(!std::unique_ptr<Recording>(m->getRecording(waiting))->transcription().isEmpty());

        QCOMPARE(setupEntry(*m_setup, u"llama_model"_s).value(u"status"_s).toInt(), int(ModelSetupManager::Failed));
        QCOMPARE(setupEntry(*m_setup, u"llama_model"_s).value(u"failureReason"_s).toString(), u"damaged"_s);
        QVERIFY(!m_setup->isRoleReady(u"llama"_s));

        // A whole model in its place: the put-off summary is written.
        setModelPresent(u"llama_model"_s, true);
        QVERIFY(m_setup->isRoleReady(u"llama"_s));
        m_queue->queueDeferredSummaries();
        m_queue->startProcessing();
        QVERIFY(waitUntilIdle());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(m->getProcessingStatus(waiting), u"none"_s);
        QVERIFY(!std::unique_ptr<Recording>(m->getRecording(waiting))->summary().isEmpty());
    }

    // A speaker model whose file is damaged on disk: the speaker run fails, model setup shows the
    // model as needing setting up again, and no later recording starts a speaker run with it. A
    // whole model put in its place ends that.
    void damagedSpeakerModelNeedsSettingUpAgain()
    {
        AppSettings::instance()->setAutoSummarize(false);
        const QString path = ModelCatalogue::segmentationPath();
        QVERIFY(writeCutCopy(dialogue::segmentationModel(), path, QFileInfo(dialogue::segmentationModel()).size() / 2));
        m_setup->checkStatus();
        QCOMPARE(m_setup->itemStatus(u"diar_segmentation"_s), int(ModelSetupManager::Done)); // nothing tells yet
        QVERIFY(m_diarization->ready());
        const auto restore = qScopeGuard([this, path] {
            copyReplacing(dialogue::segmentationModel(), path);
            m_setup->checkStatus();
        });

        const int first = addRecording();
        m->markForProcessing(first);
        QVERIFY(waitUntilIdle());
        QCOMPARE(m->getProcessingStatus(first), u"none"_s); // the transcript is kept
        QCOMPARE(m->diarizationStatus(first), u"failed"_s);
        QCOMPARE(setupEntry(*m_setup, u"diar_segmentation"_s).value(u"status"_s).toInt(), int(ModelSetupManager::Failed));
        QCOMPARE(setupEntry(*m_setup, u"diar_segmentation"_s).value(u"failureReason"_s).toString(), u"damaged"_s);
        QVERIFY(!m_diarization->ready());

        const int second = addRecording();
        m->markForProcessing(second);
        QVERIFY(waitUntilIdle());
        QCOMPARE(m->getProcessingStatus(second), u"none"_s);
        QCOMPARE(m->diarizationStatus(second), u"none"_s); // no speaker run was started

        QVERIFY(copyReplacing(dialogue::segmentationModel(), path));
        m_setup->checkStatus();
        QCOMPARE(m_setup->itemStatus(u"diar_segmentation"_s), int(ModelSetupManager::Done));
        QVERIFY(m_diarization->ready());
    }

    void summariesOffEndTheRunAfterTheTranscript()
    {
        AppSettings::instance()->setAutoSummarize(false);
        AppSettings::instance()->setAutoDiarize(false);
        const int id = addRecording();
        m->markForProcessing(id);
        QVERIFY(waitUntilIdle());
        QCOMPARE(m_statuses.value(id), (QStringList{u"pending"_s, u"transcribing"_s, u"completed"_s, u"none"_s}));
        QVERIFY(std::unique_ptr<Recording>(m->getRecording(id))->summary().isEmpty());
    }

    // A recording that only needs its summary goes ahead of one that waits for the speech model;
    // then the queue pauses with the waiting one untouched.
    void summaryOnlyGoesAheadOfAMissingSpeechModel()
    {
        setModelPresent(u"whisper_model"_s, false);
        const int waiting = addRecording();
        const int summaryOnly = addRecording();
        m->updateTranscription(summaryOnly, u"We talked about the budget."_s);
        QSignalSpy unavailable(m_queue.get(), &ProcessingQueueManager::modelsUnavailable);
        QSignalSpy state(m_queue.get(), &ProcessingQueueManager::processingStateChanged);
        QSignalSpy summarized(m_queue.get(), &ProcessingQueueManager::summaryReady);
        m->markForProcessing(waiting);
        m->markForProcessing(summaryOnly);
        QVERIFY(waitUntilIdle());
        setModelPresent(u"whisper_model"_s, true);

        QCOMPARE(summarized.size(), 1);
        QCOMPARE(summarized.at(0).at(0).toInt(), summaryOnly);
        QCOMPARE(unavailable.size(), 2); // the first mark found nothing ready, and so did the end
        QCOMPARE(unavailable.last().at(0).toString(), u"models_missing"_s);
        QCOMPARE(state.last().at(0).toBool(), false);
        QCOMPARE(m_statuses.value(waiting), QStringList{u"pending"_s});
        QCOMPARE(column(waiting, u"needs_processing"_s).toInt(), 1);
        QVERIFY(!column(waiting, u"queued_at"_s).isEmpty());
        QCOMPARE(m_queue->runStats().pass, u"summary_only"_s);
        // The waiting one goes on once the model is back.
        m_queue->startProcessing();
        QVERIFY(waitUntilIdle());
        QCOMPARE(m->getProcessingStatus(waiting), u"none"_s);
    }

    // A speech model whose file is damaged on disk: the recording being transcribed fails and
    // says why, model setup shows the model as needing setting up again (at the next start too),
    // and the recording after it waits for the model instead of failing as well. A whole model
    // put in its place ends that.
    void damagedSpeechModelNeedsSettingUpAgain()
    {
        AppSettings::instance()->setAutoDiarize(false);
        AppSettings::instance()->setAutoSummarize(false);
        // A cut copy of the generated model where the medium model goes, chosen as the speech
        // model (a path the worker has not loaded before).
        const QString path = installedPath(u"whisper_medium"_s);
        const qint64 size = QFileInfo(m_whisperModel).size();
        QVERIFY(writeCutCopy(m_whisperModel, path, size - size / 10));
        m_setup->checkStatus();
        QCOMPARE(m_setup->itemStatus(u"whisper_medium"_s), int(ModelSetupManager::Done)); // nothing tells yet
        m_setup->selectVariant(u"whisper"_s, u"whisper_medium"_s);
        m_transcription->setModelPath(m_setup->whisperModelPath());
        const auto restore = qScopeGuard([this] {
            m_setup->selectVariant(u"whisper"_s, u"whisper_model"_s);
            m_transcription->setModelPath(m_setup->whisperModelPath());
            QFile::remove(installedPath(u"whisper_medium"_s));
            m_setup->checkStatus();
        });

        const int first = addRecording();
        const int second = addRecording();
        QSignalSpy failed(m_queue.get(), &ProcessingQueueManager::recordingProcessingFailed);
        m->markForProcessing(first);
        m->markForProcessing(second);
        QVERIFY(waitUntilIdle());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), first);
        const QString error = failed.at(0).at(1).toString();
        QVERIFY2(error.startsWith(u"Transcription failed: Whisper model file is damaged: %1 ("_s.arg(path)), qPrintable(error));
        QCOMPARE(column(first, u"failure_reason"_s), u"model_damaged"_s);
        QCOMPARE(m->getProcessingStatus(first), u"failed"_s);
        QCOMPARE(m->getProcessingStatus(second), u"pending"_s);
        QCOMPARE(column(second, u"needs_processing"_s).toInt(), 1);

        const auto entry = [](const ModelSetupManager &setup) { return setupEntry(setup, u"whisper_medium"_s); };
        const QString text = u"The model file is damaged and cannot be loaded. Download it again, or choose another file."_s;
        QCOMPARE(entry(*m_setup).value(u"status"_s).toInt(), int(ModelSetupManager::Failed));
        QCOMPARE(entry(*m_setup).value(u"failureReason"_s).toString(), u"damaged"_s);
        QCOMPARE(entry(*m_setup).value(u"error"_s).toString(), text);
        QVERIFY(!m_setup->isRoleReady(u"whisper"_s));
        QVERIFY(!m_setup->variantInstalled(u"whisper_medium"_s));
        QVERIFY(m_setup->setupRequired());
        {
            ModelSetupManager nextStart;
            nextStart.setOnline(false);
            nextStart.checkStatus();
            QCOMPARE(entry(nextStart).value(u"failureReason"_s).toString(), u"damaged"_s);
            QCOMPARE(entry(nextStart).value(u"error"_s).toString(), text);
            QVERIFY(!nextStart.isRoleReady(u"whisper"_s));
        }

        // A whole model in its place is taken again, and the waiting recording is transcribed.
        QVERIFY(copyReplacing(m_whisperModel, path));
        m_setup->checkStatus();
        QVERIFY(m_setup->isRoleReady(u"whisper"_s));
        m_queue->startProcessing();
        QVERIFY(waitUntilIdle());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(m->getProcessingStatus(second), u"none"_s);
        QVERIFY(!std::unique_ptr<Recording>(m->getRecording(second))->transcription().isEmpty());
    }

    void queuedCancelLeavesTheCurrentRunAlone()
    {
        AppSettings::instance()->setAutoSummarize(false);
        const QString longSpeech = m_dir.filePath(u"long.wav"_s);
        QVERIFY(whisperfixtures::writeWav(longSpeech, whisperfixtures::speech(m_dir.path(), 0.5, 40.0)));
        const int current = addRecording(longSpeech);
        QSignalSpy cancelled(m_queue.get(), &ProcessingQueueManager::recordingCancelled);
        m->requestRerun(current, u"transcription"_s); // starts the queue on it
        const int queued = addRecording();
        m->markForProcessing(queued);
        QCOMPARE(m_queue->currentRecordingId(), current);
        QCOMPARE(m_queue->currentStage(), u"transcription"_s);

        m_queue->cancelRecording(queued);
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(m->getProcessingStatus(queued), u"cancelled"_s);
        QCOMPARE(m_queue->getRecordingStage(queued), u"cancelled"_s);
        QCOMPARE(m_queue->runStats().cancelledStage, u"queued"_s);
        QCOMPARE(m_queue->currentRecordingId(), current);
        QCOMPARE(m_queue->currentStage(), u"transcription"_s);
        QCOMPARE(m->getProcessingStatus(current), u"transcribing"_s);
        QCOMPARE(m->peekRerunRequest(current).value(u"stage"_s).toString(), u"transcription"_s);

        // The run itself, once the engine has stored a checkpoint.
        QVERIFY(QTest::qWaitFor([&] { return !m->transcriptCheckpoint(current).segments.isEmpty(); }, kRunTimeoutMs));
        m_queue->cancelRecording(current);
        QCOMPARE(m_queue->runStats().cancelledStage, u"transcription"_s);
        QCOMPARE(m->getProcessingStatus(current), u"cancelled"_s);
        QVERIFY(m->transcriptCheckpoint(current).segments.isEmpty());
        QVERIFY(m->peekRerunRequest(current).isEmpty());
        QVERIFY(!m_queue->isProcessing());
        QVERIFY(std::unique_ptr<Recording>(m->getRecording(current))->transcription().isEmpty());
    }

    // --- Failures -------------------------------------------------------------------------------

    void failedRunsLeaveTheirReason_data()
    {
        QTest::addColumn<QString>("audio"); // "missing" or "corrupt"
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stage"); // current stage while the failure is announced
        QTest::newRow("audio missing") << u"missing"_s << u"audio_missing"_s << u"Audio file not found: "_s
                                       << u"idle"_s;
        QTest::newRow("not audio at all") << u"corrupt"_s << u"audio_convert"_s
                                          << u"Failed to convert audio file to WAV: "_s << u"transcription"_s;
    }
    void failedRunsLeaveTheirReason()
    {
        QFETCH(QString, audio);
        QFETCH(QString, reason);
        QFETCH(QString, message);
        QFETCH(QString, stage);
        const QString garbage = m_dir.filePath(u"garbage.wav"_s);
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        const int id = addRecording(garbage);
        const QString path = std::unique_ptr<Recording>(m->getRecording(id))->filePath();
        if (audio == u"missing"_s)
            QFile::remove(path);

        int seenId = -1;
        QString seenStage;
        QString seenStatus;
        const auto connection = connect(m_queue.get(), &ProcessingQueueManager::recordingProcessingFailed, this,
                                        [&](int, const QString &) {
                                            seenId = m_queue->currentRecordingId();
                                            seenStage = m_queue->currentStage();
                                            seenStatus = m->getProcessingStatus(id);
                                        });
        QSignalSpy failed(m_queue.get(), &ProcessingQueueManager::recordingProcessingFailed);
        m->markForProcessing(id);
        QVERIFY(waitUntilIdle());
        disconnect(connection);

        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(1).toString(), message + path);
        QCOMPARE(seenId, id);
        QCOMPARE(seenStage.isEmpty() ? u"idle"_s : seenStage, stage);
        QCOMPARE(seenStatus, u"failed"_s); // written before the announcement
        QCOMPARE(column(id, u"failure_reason"_s), reason);
        QCOMPARE(column(id, u"needs_processing"_s).toInt(), 0);
        QVERIFY(m_lib->value(u"SELECT queued_at IS NULL FROM recordings WHERE id = %1"_s.arg(id)).toBool());
        QCOMPARE(m_queue->runStats().failureReason, reason);
        QCOMPARE(m_queue->getRecordingStage(id), u"failed"_s); // the entry outlives the run
        if (audio == u"missing"_s)
            QCOMPARE(m_queue->runStats().transcribeSeconds, -1);
        else
            QVERIFY(QFileInfo::exists(path)); // the user's file is never removed
    }

    // An MP3 cut off after its first third (a copy that stopped early) keeps the length its header
    // announces, which libsndfile and FFmpeg's probe both report; once the pass has decoded it, the
    // recording shows the length that was decoded. A whole file keeps its length.
    void decodedLengthReplacesTheAnnouncedOne_data()
    {
        QTest::addColumn<double>("share"); // of the MP3's bytes kept
        QTest::addColumn<int>("lowest");   // the length afterwards, whole seconds
        QTest::addColumn<int>("highest");
        QTest::newRow("cut after a third") << 1.0 / 3 << 6 << 9;
        QTest::newRow("whole") << 1.0 << 24 << 24;
    }
    void decodedLengthReplacesTheAnnouncedOne()
    {
        QFETCH(double, share);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        AppSettings::instance()->setAutoDiarize(false);
        AppSettings::instance()->setAutoSummarize(false);
        // 24.5 s of speech: no length near a whole second, whatever the encoder adds or trims.
        std::vector<float> samples = whisperfixtures::speech(m_dir.path(), 0.5, 24.5);
        samples.resize(size_t(24.5 * 16000));
        const QString wav = m_dir.filePath(u"long-speech.wav"_s);
        const QString mp3 = m_dir.filePath(u"long-speech.mp3"_s);
        QVERIFY(whisperfixtures::writeWav(wav, samples));
        QProcess ffmpeg;
        ffmpeg.start(AudioConverter::ffmpegPath(), {u"-hide_banner"_s, u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-y"_s,
                                                   u"-i"_s, wav, u"-b:a"_s, u"64k"_s, mp3});
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode(), 0);
        QFile file(mp3);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(qint64(double(file.size()) * share)));
        file.close();

        // Imported as the window imports it: the store measures the copy.
        const QString copy = m_lib->folder(u"Records/import%1.mp3"_s.arg(++m_files));
        QVERIFY(copyReplacing(mp3, copy));
        const int id = m->addImportedRecording(copy, u"Meeting"_s);
        QVERIFY(id > 0);
        const int announced = column(id, u"audio_duration_seconds"_s).toInt();
        QCOMPARE(announced, 24); // from the header, also for the cut-off file
        m->markForProcessing(id);
        QVERIFY(waitUntilIdle());
        QVERIFY(!std::unique_ptr<Recording>(m->getRecording(id))->transcription().isEmpty());
        const int seconds = column(id, u"audio_duration_seconds"_s).toInt();
        QVERIFY2(seconds >= lowest && seconds <= highest, qPrintable(QString::number(seconds)));
        QCOMPARE(std::unique_ptr<Recording>(m->getRecording(id))->durationSeconds(), seconds);
    }

    // --- Re-runs and resumption -----------------------------------------------------------------

    void rerunsKeepTheEarlierResults()
    {
        AppSettings::instance()->setAutoDiarize(false);
        const int id = addRecording();
        m->markForProcessing(id);
        QVERIFY(waitUntilIdle());
        const QString firstTranscript = std::unique_ptr<Recording>(m->getRecording(id))->transcription();
        QVERIFY(!firstTranscript.isEmpty());
        // A screen opened on the finished recording reads how its run ended.
        QCOMPARE(m_queue->getRecordingStage(id), u"completed"_s);
        QCOMPARE(m_queue->getRecordingTranscriptionProgress(id), 100);
        QCOMPARE(m_queue->getRecordingSummaryProgress(id), 100);
        QCOMPARE(m->getArchivedResults(id, u"transcription"_s).size(), 0);

        // A transcription re-run: the summary cannot be asked for while it runs.
        QVERIFY(m_queue->rerunTranscription(id, u"whisper_model"_s, u"en"_s));
        QCOMPARE(m_queue->currentRecordingId(), id);
        QVERIFY(!m_queue->rerunSummary(id));
        QVERIFY(waitUntilIdle());
        QCOMPARE(m->getArchivedResults(id, u"transcription"_s).size(), 1);
        QCOMPARE(m->getArchivedResults(id, u"summary"_s).size(), 1); // a re-run writes a new summary
        QCOMPARE(m->resultModelId(id, u"transcription"_s), u"whisper_model"_s);
        QCOMPARE(m_queue->runStats().rerun, true);
        QVERIFY(m->peekRerunRequest(id).isEmpty());

        // A summary re-run as another preset.
        QVERIFY(m_queue->rerunSummary(id, QString(), u"interview"_s));
        QVERIFY(waitUntilIdle());
        QCOMPARE(m->getArchivedResults(id, u"summary"_s).size(), 2);
        QCOMPARE(m->summaryPreset(id), u"interview"_s);
        QCOMPARE(m_queue->runStats().pass, u"summary_only"_s);
        QCOMPARE(m->getProcessingStatus(id), u"none"_s);
    }

    // --- Writes that fail ----------------------------------------------------------------------

    // A transcript the library cannot store (a full disk): the run fails with the database's
    // reason, nothing says it was saved, its checkpoint stays, and the next run resumes from it.
    void unsavedTranscriptKeepsItsCheckpoint()
    {
        AppSettings::instance()->setAutoDiarize(false);
        AppSettings::instance()->setAutoSummarize(false);
        const int id = addRecording();
        QSignalSpy saved(m_queue.get(), &ProcessingQueueManager::transcriptSaved);
        QSignalSpy failed(m_queue.get(), &ProcessingQueueManager::recordingProcessingFailed);
        {
            FailingWrite full(*m_lib, u"BEFORE UPDATE OF transcription ON recordings WHEN NEW.transcription <> ''"_s);
            QVERIFY(full.made());
            m->markForProcessing(id);
            QVERIFY(waitUntilIdle());
        }
        QCOMPARE(saved.size(), 0);
        QCOMPARE(failed.size(), 1);
        const QString message = failed.at(0).at(1).toString();
        QVERIFY2(message.startsWith(u"Transcript could not be saved: "_s) && message.contains(u"database or disk is full"_s),
                 qPrintable(message));
        QCOMPARE(m->getProcessingStatus(id), u"failed"_s);
        QCOMPARE(m->failureReason(id), u"transcript_save"_s);
        QVERIFY(std::unique_ptr<Recording>(m->getRecording(id))->transcription().isEmpty());
        QCOMPARE(m->getTimecodes(id).size(), 0);
        QVERIFY(!m->transcriptCheckpoint(id).segments.isEmpty());

        // "Transcribe again" once the disk has room: the run is handed what was kept. (Whether the
        // engine can take it over, here a last segment that runs to the end of whisper's window, is
        // the engine's own matter.)
        m_log->takeLines();
        QVERIFY(m_queue->rerunTranscription(id, QString()));
        QVERIFY(waitUntilIdle());
        const QStringList rerunLog = m_log->takeLines();
        QVERIFY2(!rerunLog.filter(QRegularExpression(u"whisper: .*kept from (an earlier run|the run that was cut short)"_s)).isEmpty(),
                 "the kept checkpoint did not reach the engine");
        QVERIFY(!std::unique_ptr<Recording>(m->getRecording(id))->transcription().isEmpty());
        QCOMPARE(m->getProcessingStatus(id), u"none"_s);
        QVERIFY(m->failureReason(id).isEmpty());
        QVERIFY(m->transcriptCheckpoint(id).segments.isEmpty());
    }

    // A new transcript whose segments, speakers or text cannot be written: the old transcript stays
    // whole, and the run fails.
    void failedTranscriptWriteKeepsTheOldOne_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("segments") << u"BEFORE INSERT ON timecodes"_s;
        QTest::newRow("speakers") << u"BEFORE INSERT ON speakers"_s;
        QTest::newRow("text") << u"BEFORE UPDATE OF transcription ON recordings"_s;
    }

    void failedTranscriptWriteKeepsTheOldOne()
    {
        QFETCH(QString, when);
        AppSettings::instance()->setAutoDiarize(false);
        AppSettings::instance()->setAutoSummarize(false);
        const int id = addRecording();
        m->markForProcessing(id);
        QVERIFY(waitUntilIdle());
        // The old transcript has a speaker, and the new one would have two (a two-channel side file).
        const QVariantList oldSegments = m->getTimecodes(id);
        QVERIFY(!oldSegments.isEmpty());
        QVERIFY(m->setTimecodeSpeaker(id, oldSegments.first().toMap().value(u"id"_s).toInt(), -1, u"speaker_1"_s));
        const QVariantList before = m->getTimecodes(id);
        const QVariantList speakersBefore = m->getSpeakers(id);
        const QString textBefore = std::unique_ptr<Recording>(m->getRecording(id))->transcription();
        const QString audio = std::unique_ptr<Recording>(m->getRecording(id))->filePath();
        QDir().mkpath(LibraryPaths::sidecarsDir());
        std::vector<float> levels;
        for (int b = 0; b < 400; ++b) {
            levels.push_back(b < 200 ? 0.3f : 0.002f);
            levels.push_back(b < 200 ? 0.001f : 0.3f);
        }
        QVERIFY(writeLoudnessSidecar(AudioFinalizer::loudnessSidecarPath(audio), 2, 0, levels));

        {
            FailingWrite full(*m_lib, when);
            QVERIFY(full.made());
            QVERIFY(m_queue->rerunTranscription(id, QString()));
            QVERIFY(waitUntilIdle());
        }
        QFile::remove(AudioFinalizer::loudnessSidecarPath(audio));
        QCOMPARE(m->getProcessingStatus(id), u"failed"_s);
        QCOMPARE(m->failureReason(id), u"transcript_save"_s);
        QCOMPARE(std::unique_ptr<Recording>(m->getRecording(id))->transcription(), textBefore);
        QCOMPARE(m->getTimecodes(id), before);
        QCOMPARE(m->getSpeakers(id), speakersBefore);
        QCOMPARE(m->getArchivedResults(id, u"transcription"_s).size(), 0);
    }

    // "Identify speakers" and then "Transcribe again" on one recording: the queue waits for the
    // user's speaker run, and once it is over the next recording's own speaker run is taken in.
    void userSpeakerRunDoesNotHoldUpTheNextRecording()
    {
        AppSettings::instance()->setAutoSummarize(false);
        const int first = addRecording();
        // The user's run reads the system track: a named pipe holds it until the test opens it. The
        // loudness side file says the other side spoke, so nothing else reads the pipe before.
        const QString audio = std::unique_ptr<Recording>(m->getRecording(first))->filePath();
        const QByteArray track = QFile::encodeName(AudioFinalizer::systemTrackPath(audio));
        QDir().mkpath(LibraryPaths::sidecarsDir());
        QVERIFY(writeLoudnessSidecar(AudioFinalizer::loudnessSidecarPath(audio), 2, 2, std::vector<float>(800, 0.1f)));
        QCOMPARE(::mkfifo(track.constData(), 0600), 0);
        const auto removeTrack = qScopeGuard([&] { QFile::remove(QFile::decodeName(track)); });

        QVERIFY(m_diarization->diarize(first, 0, true));
        QVERIFY(m_queue->rerunTranscription(first, QString()));
        QVERIFY(QTest::qWaitFor([&] { return m->getProcessingStatus(first) == u"diarizing"_s; }, kRunTimeoutMs));
        QCOMPARE(m_diarization->currentRecordingId(), first);
        // The user's run ends (its pipe gives no audio) and the queue goes on.
        const int fd = ::open(track.constData(), O_WRONLY);
        QVERIFY(fd >= 0);
        ::close(fd);
        QVERIFY(waitUntilIdle());
        QCOMPARE(m->getProcessingStatus(first), u"none"_s);

        const int next = addRecording();
        m->markForProcessing(next);
        QVERIFY2(waitUntilIdle(), qPrintable(m->getProcessingStatus(next)));
        QCOMPARE(m->getProcessingStatus(next), u"none"_s);
        QCOMPARE(m->diarizationStatus(next), u"done"_s);
    }

    // Speaker names given to the previous transcript's speakers reach the new ones; the two-channel
    // side file splits the transcript into "me" and "others".
    void speakerNamesSurviveANewTranscript()
    {
        AppSettings::instance()->setAutoDiarize(false);
        AppSettings::instance()->setAutoSummarize(false);
        const int id = addRecording();
        const QString audio = std::unique_ptr<Recording>(m->getRecording(id))->filePath();
        // The microphone speaks over the first half, the other side over the second.
        std::vector<float> levels;
        for (int b = 0; b < 400; ++b) {
            const bool firstHalf = b < 200;
            levels.push_back(firstHalf ? 0.3f + 0.01f * float(b % 7) : 0.002f);
            levels.push_back(firstHalf ? 0.001f : 0.3f + 0.01f * float(b % 5));
        }
        QDir().mkpath(LibraryPaths::sidecarsDir());
        QVERIFY(writeLoudnessSidecar(AudioFinalizer::loudnessSidecarPath(audio), 2, 0, levels));
        m->markForProcessing(id);
        QVERIFY(waitUntilIdle());

        // label -> {speaker id, display name, segments}
        auto speakerTable = [&] {
            QMap<QString, QVariantList> table;
            for (const QVariant &v : m->getSpeakers(id)) {
                const QVariantMap s = v.toMap();
                const int speakerId = s.value(u"id"_s).toInt();
                int segments = 0;
                for (const QVariant &t : m->getTimecodes(id))
                    segments += t.toMap().value(u"speakerId"_s).toInt() == speakerId ? 1 : 0;
                table.insert(s.value(u"label"_s).toString(),
                             {speakerId, s.value(u"displayName"_s).toString(), segments});
            }
            return table;
        };
        const QMap<QString, QVariantList> before = speakerTable();
        QCOMPARE(before.keys(), (QStringList{u"me"_s, u"others"_s}));
        QCOMPARE(m_lib->value(u"SELECT group_concat(DISTINCT source) FROM speakers WHERE recording_id = %1"_s.arg(id))
                     .toString(),
                 u"channel"_s);
        // Anna is whoever speaks in more segments.
        const QString annaLabel = before.value(u"me"_s).at(2).toInt() >= before.value(u"others"_s).at(2).toInt()
                                      ? u"me"_s : u"others"_s;
        QVERIFY(before.value(annaLabel).at(2).toInt() > 0);
        QVERIFY(m->renameSpeaker(before.value(annaLabel).at(0).toInt(), u"Anna"_s));

        QVERIFY(m_queue->rerunTranscription(id, QString()));
        QVERIFY(waitUntilIdle());
        const QMap<QString, QVariantList> after = speakerTable();
        QCOMPARE(after.keys(), (QStringList{u"me"_s, u"others"_s}));
        QVERIFY(after.value(annaLabel).at(0).toInt() != before.value(annaLabel).at(0).toInt()); // new speakers
        QCOMPARE(after.value(annaLabel).at(1).toString(), u"Anna"_s);
        const QString otherLabel = annaLabel == u"me"_s ? u"others"_s : u"me"_s;
        QCOMPARE(after.value(otherLabel).at(1).toString(), QString());

        // A one-channel side file clears them.
        QVERIFY(writeLoudnessSidecar(AudioFinalizer::loudnessSidecarPath(audio), 1, 0, std::vector<float>(200, 0.2f)));
        QVERIFY(m_queue->rerunTranscription(id, QString()));
        QVERIFY(waitUntilIdle());
        QCOMPARE(m->getSpeakers(id).size(), 0);
    }

    // What an ended process left: rows in a stage are queued again; a speaker run that died with it
    // is made again before the summary; each resumed row ends completed.
    void startResumesInterruptedRows()
    {
        const int summarizing = addRecording();
        m->updateTranscription(summarizing, u"The quarterly budget review."_s);
        m->updateProcessingStatus(summarizing, u"summarizing"_s);
        const int diarizing = addRecording();
        m->updateTranscription(diarizing, u"The new office in Lisbon."_s);
        TranscriptionSegment segment;
        segment.start = 0.0;
        segment.end = 8.0;
        segment.text = u"The new office in Lisbon."_s;
        QVERIFY(m->addTimecodes(diarizing, {segment}));
        m->updateProcessingStatus(diarizing, u"diarizing"_s);
        m->setDiarizationStatus(diarizing, u"running"_s);
        m_statuses.clear();
        m_log->takeLines();

        m_queue->startProcessing();
        QVERIFY(waitUntilIdle());
        const QStringList lines = m_log->takeLines();
        QVERIFY(LogCapture::containsLine(lines, u"Resuming interrupted recording ID: %1 status: \"summarizing\""_s.arg(summarizing)));
        for (const int id : {summarizing, diarizing}) {
            QCOMPARE(m->getProcessingStatus(id), u"none"_s);
            QVERIFY(!std::unique_ptr<Recording>(m->getRecording(id))->summary().isEmpty());
        }
        QCOMPARE(m->diarizationStatus(diarizing), u"done"_s);
        QVERIFY(!m->getSpeakers(diarizing).isEmpty());
        QCOMPARE(m_statuses.value(diarizing).mid(m_statuses.value(diarizing).indexOf(u"diarizing"_s)),
                 (QStringList{u"diarizing"_s, u"summarizing"_s, u"completed"_s, u"none"_s}));
        QCOMPARE(m->diarizationStatus(summarizing), u"none"_s); // its speakers were not owed
    }

    // The speaker stage hands the rewrite of the turns to the speaker manager's writer and the window
    // thread goes on at once: while the window thread's connection holds a read (so the rewrite
    // cannot commit), the queue has not gone on, the old speakers stand and the event loop runs.
    // Once the read ends the rewrite lands and the pass goes on after it, its announcement first.
    void speakerStageGoesOnAfterTheRewrite()
    {
        AppSettings::instance()->setAutoSummarize(false);
        int others = -1;
        const int id = addOwedSpeakers(&others);
        QVERIFY(id > 0);
        const QString journal = m_lib->path() + u"-journal"_s;
        QVERIFY(!QFile::exists(journal));

        QStringList events;
        QSignalSpy failed(m_queue.get(), &ProcessingQueueManager::recordingProcessingFailed);
        const QMetaObject::Connection speakers = connect(m, &RecordingManager::speakersUpdated, this, [&](int recordingId) {
            if (recordingId == id && (events.isEmpty() || events.last() != u"speakers"_s))
                events << u"speakers"_s;
        });
        const QMetaObject::Connection ready = connect(m_queue.get(), &ProcessingQueueManager::transcriptionReady, this,
                                                      [&](int recordingId) { events << u"ready %1"_s.arg(recordingId); });
        const QMetaObject::Connection completed =
            connect(m_queue.get(), &ProcessingQueueManager::recordingProcessingCompleted, this,
                    [&](int recordingId) { events << u"completed %1"_s.arg(recordingId); });
        const auto unhook = qScopeGuard([&] {
            disconnect(speakers);
            disconnect(ready);
            disconnect(completed);
        });
        {
            QSqlDatabase db = m->database();
            QSqlQuery read(db);
            read.setForwardOnly(true);
            QVERIFY(read.exec(u"SELECT id FROM timecodes"_s));
            QVERIFY(read.next()); // its lock is held until the statement ends
            const auto release = qScopeGuard([&] { read.finish(); });
            m_queue->startProcessing();
            // The rewrite has begun writing; it cannot commit while the read goes on.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(journal), kRunTimeoutMs);
            QVERIFY(events.isEmpty());
            QVERIFY(m_queue->isProcessing());
            QCOMPARE(m_queue->currentRecordingId(), id);
            QCOMPARE(m->diarizationStatus(id), u"running"_s);
            QCOMPARE(speakerLabels(id), QStringList{u"others"_s});
        }
        QVERIFY(waitUntilIdle());
        QVERIFY2(failed.isEmpty(), qPrintable(failed.isEmpty() ? QString() : failed.at(0).at(1).toString()));
        QCOMPARE(events, (QStringList{u"speakers"_s, u"ready %1"_s.arg(id), u"completed %1"_s.arg(id)}));
        QCOMPARE(m->diarizationStatus(id), u"done"_s);
        QCOMPARE(m->getProcessingStatus(id), u"none"_s);
        QCOMPARE(speakerLabels(id), QStringList{u"speaker_1"_s});
        QCOMPARE(m->getTimecodes(id).size(), 1);
    }

    // Quitting while the speaker stage's rewrite runs: the rewrite runs to its commit before the
    // speaker manager is gone, and the next start takes the recording up as any interrupted pass
    // (its speaker run no longer "running", its stored status resumed).
    void quitDuringTheSpeakerRewrite()
    {
        AppSettings::instance()->setAutoSummarize(false);
        int others = -1;
        const int id = addOwedSpeakers(&others);
        QVERIFY(id > 0);
        const QString journal = m_lib->path() + u"-journal"_s;
        {
            QSqlDatabase db = m->database();
            QSqlQuery read(db);
            read.setForwardOnly(true);
            QVERIFY(read.exec(u"SELECT id FROM timecodes"_s));
            QVERIFY(read.next());
            const auto release = qScopeGuard([&] { read.finish(); });
            m_queue->startProcessing();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(journal), kRunTimeoutMs);
        }
        // The program's end, with no turn of the event loop in between.
        m_queue.reset();
        m_diarization.reset();
        QCOMPARE(speakerLabels(id), QStringList{u"speaker_1"_s});
        QCOMPARE(m->getTimecodes(id).size(), 1);
        QCOMPARE(m->diarizationStatus(id), u"running"_s);
        QCOMPARE(m->getProcessingStatus(id), u"diarizing"_s);

        makeQueue();
        m_diarization->clearRunsOfEndedProcess();
        QCOMPARE(m->diarizationStatus(id), u"none"_s);
        m_queue->startProcessing();
        QVERIFY(waitUntilIdle());
        QCOMPARE(m->getProcessingStatus(id), u"none"_s);
        QCOMPARE(m->diarizationStatus(id), u"done"_s);
        QCOMPARE(speakerLabels(id), QStringList{u"speaker_1"_s});
    }

    // The step that ended the last run itself (the crash stage its record names) is not run again
    // by itself: its recording shows the step failed and the rest of its pass goes on. An end
    // without a record (a kill from outside: no stage) and a GPU step are resumed as before.
    void stepThatEndedTheRunIsHeldBack_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("interrupted"); // the row's status when the run ended
        QTest::addColumn<QString>("status");      // and once the queue is idle again
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("speakers");    // its speaker-identification status
        QTest::addColumn<bool>("heldBack");

        QTest::newRow("speakers ended the run") << u"diarize-cpu"_s << u"diarizing"_s << u"none"_s << QString()
                                                << u"crashed"_s << true;
        QTest::newRow("speakers killed from outside")
            << QString() << u"diarizing"_s << u"none"_s << QString() << u"done"_s << false;
        QTest::newRow("transcription ended the run")
            << u"whisper-run-cpu"_s << u"transcribing"_s << u"failed"_s << u"transcription_engine"_s << u"none"_s << true;
        QTest::newRow("transcription on a GPU ended the run")
            << u"whisper-run-vulkan"_s << u"transcribing"_s << u"none"_s << QString() << u"done"_s << false;
        QTest::newRow("transcription killed from outside")
            << QString() << u"transcribing"_s << u"none"_s << QString() << u"done"_s << false;
        QTest::newRow("summary ended the run")
            << u"llama-run-cpu"_s << u"summarizing"_s << u"failed"_s << u"summary_engine"_s << u"none"_s << true;
        QTest::newRow("summary killed from outside")
            << QString() << u"summarizing"_s << u"none"_s << QString() << u"none"_s << false;
    }

    void stepThatEndedTheRunIsHeldBack()
    {
        QFETCH(QString, stage);
        QFETCH(QString, interrupted);
        QFETCH(bool, heldBack);

        const int id = addRecording();
        // Queued when the run ended (a mark here would start the queue at once).
        QVERIFY(m_lib->exec(u"UPDATE recordings SET needs_processing = 1, queued_at = CURRENT_TIMESTAMP WHERE id = %1"_s.arg(id)));
        if (interrupted != u"transcribing"_s) {
            QVERIFY(m->updateTranscription(id, u"The new office in Lisbon."_s));
            TranscriptionSegment segment;
            segment.start = 0.0;
            segment.end = 8.0;
            segment.text = u"The new office in Lisbon."_s;
            QVERIFY(m->addTimecodes(id, {segment}));
        }
        if (interrupted == u"diarizing"_s)
            QVERIFY(m->setDiarizationStatus(id, u"running"_s));
        QVERIFY(m->updateProcessingStatus(id, interrupted));
        m_log->takeLines();

        m_queue->holdBackStepThatEndedRun(stage);
        m_queue->startProcessing();
        QVERIFY(waitUntilIdle());
        const QStringList lines = m_log->takeLines();

        const std::unique_ptr<Recording> after(m->getRecording(id));
        QTEST(m->getProcessingStatus(id), "status");
        QTEST(m->failureReason(id), "reason");
        QTEST(m->diarizationStatus(id), "speakers");
        QCOMPARE(column(id, u"needs_processing"_s), u"0"_s);
        // The step itself did not run again; the one after it did, unless it was a failure.
        const bool transcribed = !after->transcription().isEmpty();
        const bool summarized = !after->summary().isEmpty();
        if (interrupted == u"transcribing"_s) {
            QCOMPARE(transcribed, !heldBack);
            QCOMPARE(summarized, !heldBack);
        } else if (interrupted == u"summarizing"_s) {
            QCOMPARE(summarized, !heldBack);
        } else {
            QVERIFY(summarized);
            QCOMPARE(m->getSpeakers(id).isEmpty(), heldBack);
            QCOMPARE(LogCapture::containsLine(
                         lines, u"[Queue] recording %1: identifying the speakers the interrupted run owed"_s.arg(id)),
                     !heldBack);
        }
    }

    // A transcription held back because it ended the last run keeps what it had: its recording
    // shows it failed, and Try again (the review's "Transcribe" with the same model) goes on from
    // the kept part instead of starting over.
    void heldBackTranscriptionGoesOnWhereItStopped()
    {
        AppSettings::instance()->setAutoDiarize(false);
        AppSettings::instance()->setAutoSummarize(false);
        // Longer than whisper's window: the first batch ends inside the audio, as in a long run.
        const QString longSpeech = m_dir.filePath(u"long.wav"_s);
        QVERIFY(whisperfixtures::writeWav(longSpeech, whisperfixtures::speech(m_dir.path(), 0.5, 40.0)));
        const int id = addRecording(longSpeech);
        // The run ends once its first batch is stored, as the end of the program leaves it.
        const QMetaObject::Connection stopAtCheckpoint =
            connect(m_transcription.get(), &TranscriptionManager::taskCheckpoint, this, [this] {
                if (m_queue->isProcessing())
                    m_queue->stopProcessing();
            });
        m->markForProcessing(id);
        QVERIFY(waitUntilIdle());
        disconnect(stopAtCheckpoint);
        QCOMPARE(m->getProcessingStatus(id), u"transcribing"_s);
        const TranscriptCheckpoint kept = m->transcriptCheckpoint(id);
        QVERIFY(!kept.segments.isEmpty());

        m_queue->holdBackStepThatEndedRun(u"whisper-run-cpu"_s);
        QCOMPARE(m->getProcessingStatus(id), u"failed"_s);
        QCOMPARE(m->failureReason(id), u"transcription_engine"_s);
        const TranscriptCheckpoint after = m->transcriptCheckpoint(id);
        QCOMPARE(after.fingerprint, kept.fingerprint);
        QCOMPARE(after.segments.size(), kept.segments.size());

        m_log->takeLines();
        QVERIFY(m_queue->rerunTranscription(id, QString()));
        QVERIFY(waitUntilIdle());
        const QStringList lines = m_log->takeLines();
        QVERIFY2(!lines.filter(u"are kept from the run that was cut short"_s).isEmpty(),
                 "Try again did not go on from the kept part");
        QCOMPARE(m->getProcessingStatus(id), u"none"_s);
        QVERIFY(!std::unique_ptr<Recording>(m->getRecording(id))->transcription().isEmpty());
        QVERIFY(m->transcriptCheckpoint(id).segments.isEmpty());
    }

    // An interrupted run goes on before the recordings queued ahead of it: with its transcript
    // done it must not wait as "In queue…" behind their transcriptions.
    void interruptedRunGoesOnFirst()
    {
        // Both queued when the run ended, the waiting one a minute before the other was (marks
        // here would start the queue at once).
        const int waiting = addRecording();
        QVERIFY(m_lib->exec(u"UPDATE recordings SET needs_processing = 1, processing_status = 'pending', "
                            "queued_at = datetime('now', '-1 minute') WHERE id = %1"_s.arg(waiting)));
        const int interrupted = addRecording();
        QVERIFY(m_lib->exec(u"UPDATE recordings SET needs_processing = 1, queued_at = CURRENT_TIMESTAMP WHERE id = %1"_s
                                .arg(interrupted)));
        QVERIFY(m->updateTranscription(interrupted, u"The quarterly budget review."_s));
        QVERIFY(m->updateProcessingStatus(interrupted, u"summarizing"_s));
        QSignalSpy chosen(m_queue.get(), &ProcessingQueueManager::currentRecordingChanged);
        m_statuses.clear();

        m_queue->startProcessing();
        QVERIFY(waitUntilIdle());
        QVERIFY(!chosen.isEmpty());
        QCOMPARE(chosen.first().first().toInt(), interrupted);
        QCOMPARE(m_statuses.value(interrupted), (QStringList{u"pending"_s, u"summarizing"_s, u"completed"_s, u"none"_s}));
        QCOMPARE(m->getProcessingStatus(waiting), u"none"_s);
    }

    void noLogindIsReportedOnce()
    {
        // main() pointed the system bus at nothing.
        m_log->takeLines();
        for (int i = 0; i < 3; ++i) {
            m_queue->startProcessing();
            QVERIFY(waitUntilIdle());
        }
        const QString text = m_log->takeLines().join(u'\n');
        QCOMPARE(text.count(u"cannot block system sleep"_s), 0); // already reported by an earlier run
        QVERIFY(!text.contains(u"system sleep blocked while working"_s));
        QFile log(m_dir.filePath(u"test.log"_s));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(log.readAll()).count(u"cannot block system sleep, logind did not answer"_s), 1);
    }
};

int main(int argc, char **argv)
{
    // No logind here: the queue must say so once and work on.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_bus_socket");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    TestProcessingQueue test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_processingqueue.moc"
