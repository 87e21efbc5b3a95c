// The processing queue's own cost, on generated models in a private library.
//
//   bench_processing_queue overhead [seconds=3600]
//     One recording of `seconds` of speech from the mark to its title through the queue, against
//     the same engines driven bare (transcription task, speaker run, summary, title) on the same
//     file and models. Prints both times and the overhead in percent.
//   bench_processing_queue memory [count=1000]
//     `count` short recordings (transcript only) through the queue; prints the resident memory
//     before and after and the queue's progress entries.
// Run it inside scripts/isolated-test.sh: it writes models where model setup installs them.
#include "AppSettings.h"
#include "DiarizationManager.h"
#include "DialogueFixtures.h"
#include "GeneratedModels.h"
#include "LibraryPaths.h"
#include "LlamaContext.h"
#include "ModelCatalogue.h"
#include "ModelSetupManager.h"
#include "ProcessingQueueManager.h"
#include "SummaryManager.h"
#include "TestLibrary.h"
#include "TranscriptionManager.h"
#include "WhisperFixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <cstdio>
#include <memory>

namespace {

// QFile::copy() refuses to overwrite an existing file, so the target is removed first; parent
// folders are created as needed. Returns false when the copy itself fails.
bool copyReplacing(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Reads the process's resident memory from the VmRSS line of /proc/self/status, in kB as the
// kernel prints it. Returns -1 when the file cannot be opened or has no such line.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS:   51200 kB" loses its six-character label, is trimmed to "51200 kB", and its
        // first word gives 51200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Runs the event loop while waiting, so the managers' queued signals and timers are still
// delivered on this thread. The condition is tested once before any event is handled, so it must
// not already hold from an earlier state. Returns false when the time runs out first.
template<typename Condition>
bool waitFor(Condition condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

} // namespace

// Both modes share the setup of models, settings and managers, then part at the memoryMode branch.
// Exit code 1 means the models or audio could not be prepared, 2 that the queue was still busy at
// its time limit.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lortex Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Morvid"));
    const QStringList args = app.arguments();
    const QString mode = args.value(1, QStringLiteral("overhead"));
    const bool memoryMode = mode == QLatin1String("memory");
    // The second argument changes meaning with the mode: "memory 200" gives 200 recordings of 1.5
    // s, "overhead 600" a single recording of 600 s.
    const double seconds = memoryMode ? 1.5 : (args.size() > 2 ? args.at(2).toDouble() : 3600.0);
    const int count = memoryMode ? (args.size() > 2 ? args.at(2).toInt() : 1000) : 1;

    whisper_log_set([](ggml_log_level, const char *, void *) {}, nullptr);
    registerTranscriptionMetaTypes();
    // Random weights: the fallback ladder would only burn time, in the queue and bare alike.
    WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecoding);
    installLlamaLogHandlers();
    llamaBackendInit();
    QTemporaryDir dir;
    TestLibrary lib;
    RecordingManager *library = lib.manager.get();
    LibraryPaths::setLibraryRoot(lib.folder(QString()));
    GeneratedModels models;
    const QString whisperModel = whisperfixtures::tinyModel(dir.path());
    const QString llamaModel = models.answering(QStringLiteral("summary"), QStringLiteral("**Summary:** Budget agreed; launch moved to March."));
    const QString speech = dir.filePath(QStringLiteral("speech.wav"));
    if (whisperModel.isEmpty() || llamaModel.isEmpty()
        || !whisperfixtures::writeWav(speech, whisperfixtures::speech(dir.path(), 1.0, seconds))) {
        std::fprintf(stderr, "could not prepare models or audio\n");
        return 1;
    }

    ModelSetupManager setup;
    setup.setOnline(false);
    setup.checkStatus();
    copyReplacing(whisperModel, setup.resolvedPathForVariant(QStringLiteral("whisper_model")));
    copyReplacing(llamaModel, setup.resolvedPathForVariant(QStringLiteral("llama_model")));
    copyReplacing(dialogue::segmentationModel(), ModelCatalogue::segmentationPath());
    copyReplacing(dialogue::embeddingModel(), ModelCatalogue::camPlusPlusPath());
    // The model files were copied in after the first check, so the status is read again before the
    // model paths are taken from setup below.
    setup.checkStatus();

    AppSettings *settings = AppSettings::instance();
    settings->setComputeDevice(QStringLiteral("cpu"));
    // The overhead run needs all three follow-up steps on, because the bare run also times
    // speakers, summary and title; turning one off here would skew the comparison.
    settings->setAutoDiarize(!memoryMode);
    settings->setAutoSummarize(!memoryMode);
    settings->setAutoTitles(!memoryMode);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    TranscriptionManager transcription;
    transcription.setComputeDevice(QStringLiteral("cpu"));
    transcription.setLanguage(QStringLiteral("en"));
    transcription.setModelPath(setup.whisperModelPath());
    // The queue and the bare run use these same manager objects, so device, model and temperature
    // are equal on both sides.
    SummaryManager summaries;
    summaries.setComputeDevice(QStringLiteral("cpu"));
    summaries.setModelPath(setup.llamaModelPath());
    summaries.setTemperature(0.0f);
    DiarizationManager diarization;
    diarization.setRecordingManager(library);
    diarization.setModelSetupManager(&setup);
    ProcessingQueueManager queue(library, &transcription, &summaries);
    queue.setDiarizationManager(&diarization);
    queue.setModelSetupManager(&setup);
    queue.setFallbackLanguage(QStringLiteral("en"));

    // Gives each recording its own copy of the same speech under Records/ and returns the new id.
    // The length is cut to whole seconds, so 1.5 is stored as 1. The overhead run compares against
    // the exact title "Recording 1" made here.
    auto addRecording = [&](int n) {
        const QString path = lib.folder(QStringLiteral("Records/r%1.wav").arg(n));
        copyReplacing(speech, path);
        return library->addRecording(QStringLiteral("Recording %1").arg(n), path, int(seconds), true);
    };

    if (memoryMode) {
        // A first recording loads the model, so the figures start from a warm queue.
        QSignalSpy completed(&queue, &ProcessingQueueManager::recordingProcessingCompleted);
        library->markForProcessing(addRecording(0));
        waitFor([&] { return !queue.isProcessing(); }, 120000);
        const qint64 before = residentKb();
        QElapsedTimer timer;
        timer.start();
        // Recordings go through one at a time: the next is added only once the queue is idle
        // again.
        for (int i = 1; i <= count; ++i) {
            library->markForProcessing(addRecording(i));
            if (!waitFor([&] { return !queue.isProcessing(); }, 120000))
                return 2;
        }
        // The spy was attached before the warm-up recording, so its completion is subtracted: 1001
        // signals are printed as 1000.
        std::printf("recordings=%d completed=%lld seconds=%.1f rss_before_kb=%lld rss_after_kb=%lld "
                    "growth_kb=%lld progress_entries=%d\n",
                    count, qlonglong(completed.size() - 1), timer.elapsed() / 1000.0, before, residentKb(),
                    residentKb() - before, queue.progressEntryCount());
        return 0;
    }

    // The queue: mark to title.
    const int id = addRecording(1);
    // Started after the recording is added, so copying the audio is not charged to the queue.
    QElapsedTimer timer;
    timer.start();
    library->markForProcessing(id);
    if (!waitFor([&] { return !queue.isProcessing(); }, 4 * 3600 * 1000))
        return 2;
    const QString title = QStringLiteral("Recording 1");
    // An idle queue does not yet mean the title is in place, so the library is polled until the
    // title differs from the initial one. The unique_ptr frees the Recording returned by each
    // poll.
    waitFor([&] { return std::unique_ptr<Recording>(library->getRecording(id))->title() != title; }, 600000);
    const double queueSeconds = timer.elapsed() / 1000.0;

    // The same engines, bare, on the same file.
    const int bare = addRecording(2);
    timer.restart();
    // The spy must exist before the task is created, or a completion could go uncounted.
    QSignalSpy done(&transcription, &TranscriptionManager::taskCompleted);
    transcription.createTask(speech, speech + QStringLiteral(".json"), TranscriptionTask::JSON, QString(), QString(), {});
    waitFor([&] { return !done.isEmpty(); }, 4 * 3600 * 1000);
    const TranscriptionResult result = done.first().at(1).value<TranscriptionResult>();
    const double transcribeSeconds = timer.elapsed() / 1000.0;
    timer.restart();
    QSignalSpy diarized(&diarization, &DiarizationManager::finished);
    QSignalSpy diarizeFailed(&diarization, &DiarizationManager::failed);
    // Either signal ends the wait, and a refused start skips it, so a failed speaker run does not
    // hold up the benchmark until the limit.
    if (diarization.diarize(bare, 0, false))
        waitFor([&] { return diarized.size() + diarizeFailed.size() > 0; }, 3600 * 1000);
    const double diarizeSeconds = timer.elapsed() / 1000.0;
    timer.restart();
    // Summary and title both report through taskCompleted, so one spy serves both: the first entry
    // carries the summary, which is the input for the title, and the second entry marks the title
    // as done.
    QSignalSpy summarized(&summaries, &SummaryManager::taskCompleted);
    summaries.summarizeText(result.text, QStringLiteral("en"), QString(), QStringLiteral("meeting"), QString());
    waitFor([&] { return !summarized.isEmpty(); }, 3600 * 1000);
    summaries.generateTitle(summarized.first().at(1).toString(), QStringLiteral("en"), QString());
    waitFor([&] { return summarized.size() >= 2; }, 600000);
    const double summarySeconds = timer.elapsed() / 1000.0;
    const double bareSeconds = transcribeSeconds + diarizeSeconds + summarySeconds;
    // Overhead is relative to the bare time: 110 s through the queue against 100 s bare prints
    // 10.00, and a queue run faster than the bare one prints a negative figure.
    std::printf("audio_s=%.0f queue_s=%.2f bare_s=%.2f (transcribe %.2f, speakers %.2f, summary+title %.2f) "
                "overhead_pct=%.2f\n",
                seconds, queueSeconds, bareSeconds, transcribeSeconds, diarizeSeconds, summarySeconds,
                100.0 * (queueSeconds - bareSeconds) / bareSeconds);
    return 0;
}
