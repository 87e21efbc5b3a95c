// Resume after a real interruption: a transcription process is killed after it stored a
// checkpoint; a new process resumes from what was stored and must produce the transcript of an
// uninterrupted run (greedy decoding is deterministic, and the generated model decodes a window
// from its audio alone).
#include "CheckpointJson.h"
#include "LogWatcher.h"
#include "WhisperFixtures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString kTool = QStringLiteral(WHISPER_RUN_TOOL);

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QList<TranscriptCheckpoint> readBatches(const QString &path)
{
    QList<TranscriptCheckpoint> batches;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return batches;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // A line cut by the kill is not a stored batch.
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject())
            batches.append(checkpointjson::toCheckpoint(doc.object()));
    }
    return batches;
}

// What the library keeps for a recording: every stored batch, in sequence order, from 0 on.
TranscriptCheckpoint stored(const QList<TranscriptCheckpoint> &batches)
{
    TranscriptCheckpoint all;
    for (const auto &batch : batches) {
        if (batch.firstSeq != all.segments.size())
            break;
        all.fingerprint = batch.fingerprint;
        all.language = batch.language;
        all.segments += batch.segments;
        all.rawTexts += batch.rawTexts;
    }
    return all;
}

int run(const QStringList &args, QString *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(kTool, args);
    if (!process.waitForFinished(300000))
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class WhisperResumeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void killedRunResumesToTheSameTranscript_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("resumeNote");
        QTest::addColumn<float>("firstWindowGain");
        const QStringList vad{u"--vad"_s, QStringLiteral(MORVID_SILERO_GGML)};
        QTest::newRow("whole audio") << QStringList() << u" segment(s) kept"_s << 1.0f;
        // With voice-activity detection the run decodes only the speech; the resumed run must find
        // its place in that same speech-only audio, not run the detection again on what is left.
        QTest::newRow("speech only") << vad << u" s of speech), "_s << 1.0f;
        // whisper.cpp's features follow the loudest moment of the audio it is given: a resumed run
        // that handed it only the rest would decode other features than the whole run did.
        QTest::newRow("whole audio, loud start") << QStringList() << u" segment(s) kept"_s << 3.0f;
        QTest::newRow("speech only, loud start") << vad << u" s of speech), "_s << 3.0f;
    }

    void killedRunResumesToTheSameTranscript()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, resumeNote);
        QFETCH(float, firstWindowGain);
        const QString model = whisperfixtures::tinyModel(m_dir.path());
        QVERIFY(!model.isEmpty());
        const QString audio = m_dir.filePath(u"meeting.wav"_s);
        // Five 30-second windows: long enough to be cut between two checkpoints.
        std::vector<float> samples = whisperfixtures::speech(m_dir.path(), 1.5, 150.0);
        QVERIFY(samples.size() > 480000);
        for (size_t i = 0; i < 480000; ++i)
            samples[i] *= firstWindowGain;
        QVERIFY(whisperfixtures::writeWav(audio, samples));

        const QString whole = m_dir.filePath(u"whole.json"_s);
        QString output;
        QCOMPARE(run(QStringList{model, audio, whole} + options, &output), 0);
        const QJsonObject expected = readJson(whole);
        QVERIFY(!expected.value(u"text"_s).toString().isEmpty());

        // The same run, killed (SIGKILL) right after its second stored checkpoint; it waits there.
        const QString batchesPath = m_dir.filePath(u"batches.jsonl"_s);
        QProcess victim;
        QFile::remove(batchesPath);
        victim.start(kTool, QStringList{model, audio, m_dir.filePath(u"never.json"_s), u"--batches"_s, batchesPath,
                                        u"--hold-after"_s, u"2"_s} + options);
        QVERIFY(victim.waitForStarted());
        QElapsedTimer timer;
        timer.start();
        while (readBatches(batchesPath).size() < 2 && victim.state() == QProcess::Running && timer.elapsed() < 240000)
            QTest::qWait(20);
        QCOMPARE(victim.state(), QProcess::Running);
        victim.kill();
        QVERIFY(victim.waitForFinished());
        QCOMPARE(victim.exitStatus(), QProcess::CrashExit);
        QVERIFY(!QFile::exists(m_dir.filePath(u"never.json"_s)));

        const QList<TranscriptCheckpoint> batches = readBatches(batchesPath);
        QVERIFY(batches.size() >= 2);
        const TranscriptCheckpoint checkpoint = stored(batches);
        QVERIFY(checkpoint.segments.size() >= 2);
        const QString checkpointPath = m_dir.filePath(u"checkpoint.json"_s);
        QFile file(checkpointPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(checkpointjson::fromCheckpoint(checkpoint)).toJson());
        file.close();

        const QString resumed = m_dir.filePath(u"resumed.json"_s);
        QCOMPARE(run(QStringList{model, audio, resumed, u"--resume"_s, checkpointPath} + options, &output), 0);
        QVERIFY2(output.contains(u"are kept from the run that was cut short"_s), qPrintable(output.right(2000)));
        QVERIFY(output.contains(u"whisper: going on at "_s));
        QVERIFY2(output.contains(resumeNote), qPrintable(output.right(2000)));
        const QJsonObject actual = readJson(resumed);
        QCOMPARE(actual.value(u"text"_s).toString(), expected.value(u"text"_s).toString());
        const QJsonArray a = actual.value(u"segments"_s).toArray();
        const QJsonArray e = expected.value(u"segments"_s).toArray();
        QCOMPARE(a.size(), e.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            QCOMPARE(a.at(i).toObject().value(u"text"_s), e.at(i).toObject().value(u"text"_s));
            QVERIFY(qAbs(a.at(i).toObject().value(u"start"_s).toDouble() - e.at(i).toObject().value(u"start"_s).toDouble()) < 0.015);
            QVERIFY(qAbs(a.at(i).toObject().value(u"end"_s).toDouble() - e.at(i).toObject().value(u"end"_s).toDouble()) < 0.015);
        }

        // A checkpoint of other settings (here: another audio length) is not taken over.
        std::vector<float> longer = whisperfixtures::speech(m_dir.path(), 1.5, 150.0);
        longer.resize(longer.size() + 16000, 0.001f);
        const QString other = m_dir.filePath(u"other.wav"_s);
        QVERIFY(whisperfixtures::writeWav(other, longer));
        QCOMPARE(run(QStringList{model, other, m_dir.filePath(u"other.json"_s), u"--resume"_s, checkpointPath} + options,
                     &output), 0);
        QVERIFY(output.contains(u"is for other audio or settings; starting from the beginning"_s));
    }
};

QTEST_GUILESS_MAIN(WhisperResumeTest)
#include "tst_whisperresume.moc"
