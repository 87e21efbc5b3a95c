// A transcription in its own process, for the resume test: runs the speech engine on one file,
// appends every checkpoint batch to a file as one JSON line the moment it arrives, and writes the
// result at the end.
//   whisper_run_tool <model> <audio> <result.json> [--batches <file>] [--resume <checkpoint.json>]
//                    [--hold-after N]
// --hold-after holds the engine thread once N batches are written (for ten minutes at most), so a
// test can kill the process right after them, however long it takes to notice.
#include "CheckpointJson.h"
#include "WhisperEngine.h"
#include "WhisperFixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 3)
        return 2;
    const QString model = args.takeFirst();
    const QString audio = args.takeFirst();
    const QString resultPath = args.takeFirst();
    QString batchesPath;
    QString resumePath;
    QString vadPath;
    int holdAfter = 0;
    while (args.size() >= 2) {
        const QString key = args.takeFirst();
        const QString value = args.takeFirst();
        if (key == QLatin1String("--batches"))
            batchesPath = value;
        else if (key == QLatin1String("--resume"))
            resumePath = value;
        else if (key == QLatin1String("--vad"))
            vadPath = value;
        else if (key == QLatin1String("--hold-after"))
            holdAfter = value.toInt();
    }

    registerTranscriptionMetaTypes();
    installWhisperLogHandler();
    WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecoding);
    WhisperConfig config;
    config.modelPath = model;
    config.gpuEnabled = false;
    config.language = QStringLiteral("en");
    config.maxThreads = 1;
    config.vadModelPath = vadPath;
    WhisperEngine engine(config);

    QFile batches(batchesPath);
    if (!batchesPath.isEmpty() && !batches.open(QIODevice::WriteOnly | QIODevice::Append))
        return 3;
    int written = 0;
    QObject::connect(&engine, &WhisperEngine::checkpointed, [&](const QString &, const TranscriptCheckpoint &batch) {
        if (!batches.isOpen())
            return;
        batches.write(QJsonDocument(checkpointjson::fromCheckpoint(batch)).toJson(QJsonDocument::Compact) + '\n');
        batches.flush();
        ::fsync(batches.handle());
        if (++written == holdAfter)
            QThread::sleep(600);
    });

    TranscriptionTask task(audio, QString(), TranscriptionTask::JSON);
    if (!resumePath.isEmpty()) {
        QFile file(resumePath);
        if (!file.open(QIODevice::ReadOnly))
            return 4;
        task.checkpoint = checkpointjson::toCheckpoint(QJsonDocument::fromJson(file.readAll()).object());
    }

    int code = 1;
    QObject::connect(&engine, &WhisperEngine::transcriptionCompleted, [&](const QString &, const TranscriptionResult &r) {
        QFile out(resultPath);
        if (out.open(QIODevice::WriteOnly))
            code = out.write(QJsonDocument(checkpointjson::fromResult(r)).toJson()) > 0 ? 0 : 1;
    });
    engine.transcribe(task);
    return code;
}
