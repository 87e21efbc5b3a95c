// The speaker-identification front on a real library store, the real model setup and the generated
// speaker models: the choice of audio, model and threshold, runs on the worker thread, cancellation,
// results kept for later, and speaker turns applied to a stored transcript.

#include "AudioFinalizer.h"
#include "AudioFixtures.h"
#include "DatabaseManager.h"
#include "DiarizationManager.h"
#include "DialogueFixtures.h"
#include "LogCapture.h"
#include "LoudnessSidecar.h"
#include "ModelCatalogue.h"
#include "ModelSetupManager.h"
#include "SpeakerAttribution.h"
#include "TestLibrary.h"
#include "sqldriver/SqlCipherDriver.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMe = QStringLiteral("me");

QString callModelPath()
{
    return ModelCatalogue::diarizationDir() + QStringLiteral("/nemo-titanet-small-en.onnx");
}

bool copyReplacing(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

TranscriptionSegment segment(double start, double end, const QString &text, int speakerId = -1,
                             const QList<TranscriptionWord> &words = {})
{
    TranscriptionSegment s;
    s.start = start;
    s.end = end;
    s.text = text;
    s.speakerId = speakerId;
    s.words = words;
    return s;
}

// Holds a transaction of another thread's connection before its commit, every row written, while
// armed: each connection opened after install() stops as its COMMIT statement starts (SQLite's
// commit hook would be too late: the commit takes its lock before it).
struct CommitGate
{
    static inline std::atomic<bool> armed{false};
    static inline QSemaphore reached{0};
    static inline QSemaphore release{0};

    static void install()
    {
        static const bool installed = sqlite3_auto_extension(reinterpret_cast<void (*)()>(&hookUp)) == SQLITE_OK;
        QVERIFY(installed);
    }

private:
    static int hookUp(sqlite3 *db, const char **, const sqlite3_api_routines *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &statementStarts, nullptr);
        return SQLITE_OK;
    }
    static int statementStarts(unsigned, void *, void *statement, void *)
    {
        if (!armed || QThread::currentThread() == QCoreApplication::instance()->thread()
            || qstrnicmp(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)), "COMMIT", 6) != 0)
            return 0;
        reached.release();
        release.tryAcquire(1, 60000); // never for ever, whatever the test does
        return 0;
    }
};

} // namespace

class TestDiarizationManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<TestLibrary> m_lib;
    RecordingManager *m = nullptr;
    std::unique_ptr<ModelSetupManager> m_setup;
    std::unique_ptr<DiarizationManager> m_diar;
    QString m_dialogue;      // two voices, 16 kHz WAV
    QString m_oneVoice;      // the low voice alone
    QString m_short;         // the first two lines (about 11 s), where the result does not matter
    QString m_shortFlac;
    QList<dialogue::Turn> m_script;
    // The dialogue at the recorder's 48 kHz: both voices, and each voice alone with silence in
    // place of the other's lines (the two sides of a call).
    std::vector<float> m_dialogue48k;
    std::vector<float> m_lowVoice48k;
    std::vector<float> m_highVoice48k;
    int m_fileCount = 0;

    // A recording whose audio is a fresh copy of `source`, with the script's lines as timecodes.
    int addRecording(const QString &source, bool withTimecodes = true)
    {
        const QString path = m_dir.filePath(QStringLiteral("rec%1_record.%2").arg(++m_fileCount).arg(QFileInfo(source).suffix()));
        if (!QFile::copy(source, path))
            return -1;
        const int id = m->addRecording(QStringLiteral("Call"), path, 36);
        if (withTimecodes) {
            QList<TranscriptionSegment> lines;
            for (int i = 0; i < m_script.size(); ++i)
                lines << segment(m_script[i].start, m_script[i].end, QStringLiteral("line %1").arg(i));
            m->addTimecodes(id, lines);
        }
        return id;
    }

    QString filePathOf(int id)
    {
        const std::unique_ptr<Recording> r(m->getRecording(id));
        return r ? r->filePath() : QString();
    }

    QStringList speakerLabels(int id)
    {
        QStringList labels;
        for (const QVariant &v : m->getSpeakers(id))
            labels << v.toMap().value(QStringLiteral("label")).toString();
        return labels;
    }

    QHash<int, QString> labelById(int id)
    {
        QHash<int, QString> labels;
        for (const QVariant &v : m->getSpeakers(id)) {
            const QVariantMap s = v.toMap();
            labels.insert(s.value(QStringLiteral("id")).toInt(), s.value(QStringLiteral("label")).toString());
        }
        return labels;
    }

    // The label of each stored timecode, in order.
    QStringList timecodeLabels(int id)
    {
        const QHash<int, QString> labels = labelById(id);
        QStringList out;
        for (const QVariant &v : m->getTimecodes(id))
            out << labels.value(v.toMap().value(QStringLiteral("speakerId")).toInt());
        return out;
    }

    QString displayNameOf(int id, const QString &label)
    {
        for (const QVariant &v : m->getSpeakers(id)) {
            const QVariantMap s = v.toMap();
            if (s.value(QStringLiteral("label")).toString() == label)
                return s.value(QStringLiteral("displayName")).toString();
        }
        return QStringLiteral("<no speaker %1>").arg(label);
    }

    // A recording the program made: `mic` and `system` (48 kHz) are the two channels of a part file
    // that the finalizer turns into the recording, its loudness side file and its system track. Its
    // timecodes are the dialogue's lines, given to "me" and "others" by the channels, as the
    // processing queue gives them after a transcription.
    int finalizedRecording(const std::vector<float> &mic, const std::vector<float> &system)
    {
        const QString base = m_dir.filePath(QStringLiteral("made%1_record").arg(++m_fileCount));
        const QString out = base + QStringLiteral(".flac");
        QString error;
        if (!fixtures::writePartFile(base + QStringLiteral(".part"), fixtures::PartHeaderBytes(),
                                     fixtures::interleave(mic, system))
            || !AudioFinalizer::finalize(base + QStringLiteral(".part"), out, AudioFinalizer::loudnessSidecarPath(out),
                                         nullptr, &error)) {
            qWarning() << "finalize:" << error;
            return -1;
        }
        LoudnessSidecar sidecar;
        if (!readLoudnessSidecar(AudioFinalizer::loudnessSidecarPath(out), sidecar, &error)
            || !QFileInfo::exists(AudioFinalizer::systemTrackPath(out))) {
            qWarning() << "side files:" << error;
            return -1;
        }
        const int id = m->addRecording(QStringLiteral("Recording"), out, 36);
        QList<TranscriptionSegment> lines;
        for (int i = 0; i < m_script.size(); ++i)
            lines << segment(m_script[i].start, m_script[i].end, QStringLiteral("line %1").arg(i));
        const std::vector<int> sides = attributeSegmentsByChannel(sidecar, lines);
        const QHash<QString, int> channel = m->setSpeakers(id, {kMe, QStringLiteral("others")}, QStringLiteral("channel"));
        for (int i = 0; i < lines.size(); ++i)
            lines[i].speakerId = sides[std::size_t(i)] == 0   ? channel.value(kMe)
                                 : sides[std::size_t(i)] == 1 ? channel.value(QStringLiteral("others"))
                                                              : -1;
        return m->addTimecodes(id, lines) ? id : -1;
    }

    // Waits for the end of the current run: true for finished, false for failed.
    bool waitForEnd(QSignalSpy &finished, QSignalSpy &failed)
    {
        if (!QTest::qWaitFor([&] { return finished.size() + failed.size() > 0; }, 60000))
            return false;
        return finished.size() == 1 && failed.isEmpty();
    }

    // Starts a real run and hands the manager `turns` as that run's result before the worker's
    // own result can arrive (which is then dropped as late). Applied on finish, the turns are
    // rewritten off this thread: with `wait`, returns once the run has ended.
    bool finishWith(int id, const QList<DiarizationTurn> &turns, bool applyOnFinish, bool wait = true)
    {
        if (!m_diar->diarize(id, 0, applyOnFinish))
            return false;
        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        if (!QMetaObject::invokeMethod(m_diar.get(), "onWorkerDone", Qt::DirectConnection, Q_ARG(int, id),
                                       Q_ARG(QList<DiarizationTurn>, turns), Q_ARG(int, 2), Q_ARG(bool, false)))
            return false;
        return !applyOnFinish || !wait
               || QTest::qWaitFor([&] { return finished.size() + failed.size() > 0; }, 60000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = std::make_unique<LogCapture>(m_dir.filePath(QStringLiteral("test.log")));
        m_dialogue = m_dir.filePath(QStringLiteral("dialogue.wav"));
        QVERIFY(dialogue::writeDialogue(m_dialogue, dialogue::twoVoices(), &m_script));
        m_short = m_dir.filePath(QStringLiteral("short.wav"));
        QVERIFY(dialogue::writeDialogue(m_short, dialogue::twoVoices().mid(0, 2)));
        m_shortFlac = m_dir.filePath(QStringLiteral("short.flac"));
        QVERIFY(dialogue::runTool(QStringLiteral("sox"), {m_short, m_shortFlac}));
        m_oneVoice = m_dir.filePath(QStringLiteral("one.wav"));
        QVERIFY(dialogue::writeDialogue(m_oneVoice, dialogue::twoVoices(), nullptr, 0.8, 16000,
                                        dialogue::Voices::LowOnly));
        for (const auto &[voices, samples] : {std::pair{dialogue::Voices::Both, &m_dialogue48k},
                                              std::pair{dialogue::Voices::LowOnly, &m_lowVoice48k},
                                              std::pair{dialogue::Voices::HighOnly, &m_highVoice48k}}) {
            const QString path = m_dir.filePath(QStringLiteral("voices%1_48k.wav").arg(int(voices)));
            QVERIFY(dialogue::writeDialogue(path, dialogue::twoVoices(), nullptr, 0.8, 48000, voices));
            const fixtures::Sound sound = fixtures::readSound(path);
            QVERIFY(sound.ok && sound.rate == 48000 && sound.channels == 1);
            *samples = sound.samples;
        }
        QCOMPARE(m_lowVoice48k.size(), m_dialogue48k.size());
        QCOMPARE(m_highVoice48k.size(), m_dialogue48k.size());
        // One library for all: every test works on recordings of its own.
        m_lib = std::make_unique<TestLibrary>();
        QVERIFY(m_lib->isOpen());
        m = m_lib->manager.get();
    }

    void cleanupTestCase() { m_lib.reset(); }

    void init()
    {
        QVERIFY(copyReplacing(dialogue::segmentationModel(), ModelCatalogue::segmentationPath()));
        QVERIFY(copyReplacing(dialogue::embeddingModel(), ModelCatalogue::camPlusPlusPath()));
        m_setup = std::make_unique<ModelSetupManager>();
        m_setup->setOnline(false);
        m_setup->checkStatus();
        m_diar = std::make_unique<DiarizationManager>();
        m_diar->setRecordingManager(m);
        m_diar->setModelSetupManager(m_setup.get());
        m_log->takeLines();
    }

    void cleanup()
    {
        m_diar.reset();
        m_setup.reset();
        QFile::remove(callModelPath());
        QFile::remove(ModelCatalogue::legacyEmbeddingPath());
        QDir(QFileInfo(AudioFinalizer::loudnessSidecarPath(m_dialogue)).absolutePath()).removeRecursively();
    }

    void readyFollowsTheModels()
    {
        QVERIFY(m_diar->ready());
        QSignalSpy ready(m_diar.get(), &DiarizationManager::readyChanged);
        QVERIFY(QFile::remove(ModelCatalogue::camPlusPlusPath()));
        m_setup->checkStatus();
        QVERIFY(ready.size() >= 1);
        QVERIFY(!m_diar->ready());
        const int id = addRecording(m_dialogue);
        QVERIFY(!m_diar->diarize(id));
        QVERIFY(m_diar->lastError().isEmpty());

        DiarizationManager alone;
        alone.setRecordingManager(m);
        QVERIFY(!alone.ready());
        QVERIFY(!alone.diarize(id));
    }

    void inputChoice_data()
    {
        QTest::addColumn<QString>("audio");       // the recording's own file
        QTest::addColumn<QString>("sideFiles");   // "", "system track", "two channels", "corrupt", and
                                                  // "silent system track", "silent track alone",
                                                  // "two channels, silent computer audio"
        QTest::addColumn<bool>("callModel");
        QTest::addColumn<bool>("legacyModel");
        QTest::addColumn<int>("storedCount");
        QTest::addColumn<int>("count");           // the diarize argument
        QTest::addColumn<QString>("mixedAudio");  // "", "exists", "missing"
        QTest::addColumn<QString>("analysed");    // "system track", "recording", "mixed audio"
        QTest::addColumn<bool>("usesCallModel");
        QTest::addColumn<int>("speakers");
        QTest::addColumn<float>("threshold");
        QTest::addColumn<bool>("forceTwo");
        QTest::addColumn<QString>("input");

        const QString wav = QStringLiteral("wav");
        const QString flac = QStringLiteral("flac");
        QTest::newRow("system track, stored count 1: automatic")
            << flac << QStringLiteral("system track") << false << false << 1 << 0 << QString()
            << QStringLiteral("system track") << false << 0 << 1.0f << false << QStringLiteral("system track");
        QTest::newRow("system track, count 3 becomes 2")
            << flac << QStringLiteral("system track") << false << false << 0 << 3 << QString()
            << QStringLiteral("system track") << false << 2 << 1.0f << false << QStringLiteral("system track");
        QTest::newRow("system track with the call model")
            << flac << QStringLiteral("system track") << true << false << 0 << 0 << QString()
            << QStringLiteral("system track") << true << 0 << 0.9f << false << QStringLiteral("system track, TitaNet");
        QTest::newRow("call mix ignores the call model")
            << flac << QStringLiteral("two channels") << true << false << 0 << 0 << QString()
            << QStringLiteral("recording") << false << 0 << 1.3f << false << QStringLiteral("call mix");
        QTest::newRow("call mix, legacy model")
            << flac << QStringLiteral("two channels") << false << true << 0 << 0 << QString()
            << QStringLiteral("recording") << false << 0 << 1.0f << false << QStringLiteral("call mix");
        QTest::newRow("imported file: threshold 1.2, two forced")
            << wav << QString() << false << false << 0 << 0 << QString()
            << QStringLiteral("recording") << false << 0 << 1.2f << true << QStringLiteral("mixed audio");
        QTest::newRow("imported file with a count: no forcing")
            << wav << QString() << false << false << 0 << 2 << QString()
            << QStringLiteral("recording") << false << 2 << 1.2f << false << QStringLiteral("mixed audio");
        QTest::newRow("mixed audio with the call model")
            << wav << QString() << true << false << 0 << 0 << QStringLiteral("exists")
            << QStringLiteral("mixed audio") << true << 0 << 0.9f << false << QStringLiteral("mixed audio, TitaNet");
        QTest::newRow("mixed audio, legacy model")
            << wav << QString() << false << true << 0 << 0 << QStringLiteral("exists")
            << QStringLiteral("mixed audio") << false << 0 << 1.0f << true << QStringLiteral("mixed audio");
        QTest::newRow("missing mixed audio: the recording's file")
            << wav << QString() << false << false << 0 << 0 << QStringLiteral("missing")
            << QStringLiteral("recording") << false << 0 << 1.2f << true << QStringLiteral("mixed audio");
        QTest::newRow("corrupt loudness side file: not a call")
            << flac << QStringLiteral("corrupt") << false << false << 0 << 0 << QString()
            << QStringLiteral("recording") << false << 0 << 1.2f << true << QStringLiteral("mixed audio");
        // A computer-audio side that heard nothing is no side: the recording's own audio, with the
        // count as asked, as for an imported file.
        QTest::newRow("silent system track: the recording, count 2 stays 2")
            << flac << QStringLiteral("silent system track") << false << false << 0 << 2 << QString()
            << QStringLiteral("recording") << false << 2 << 1.2f << false << QStringLiteral("mixed audio");
        QTest::newRow("silent system track: the mixed audio, two forced")
            << flac << QStringLiteral("silent system track") << false << false << 0 << 0 << QStringLiteral("exists")
            << QStringLiteral("mixed audio") << false << 0 << 1.2f << true << QStringLiteral("mixed audio");
        QTest::newRow("silent system track with the call model")
            << flac << QStringLiteral("silent system track") << true << false << 0 << 0 << QString()
            << QStringLiteral("recording") << true << 0 << 0.9f << false << QStringLiteral("mixed audio, TitaNet");
        QTest::newRow("silent system track, no side file: judged from the track")
            << flac << QStringLiteral("silent track alone") << false << false << 0 << 2 << QString()
            << QStringLiteral("recording") << false << 2 << 1.2f << false << QStringLiteral("mixed audio");
        QTest::newRow("two channels, silent computer audio: not a call")
            << flac << QStringLiteral("two channels, silent computer audio") << false << false << 0 << 0 << QString()
            << QStringLiteral("recording") << false << 0 << 1.2f << true << QStringLiteral("mixed audio");
    }

    void inputChoice()
    {
        QFETCH(QString, audio);
        QFETCH(QString, sideFiles);
        QFETCH(bool, callModel);
        QFETCH(bool, legacyModel);
        QFETCH(int, storedCount);
        QFETCH(int, count);
        QFETCH(QString, mixedAudio);
        QFETCH(QString, analysed);
        QFETCH(bool, usesCallModel);
        QFETCH(float, threshold);
        QFETCH(QString, input);

        if (callModel)
            QVERIFY(copyReplacing(dialogue::embeddingModel(), callModelPath()));
        if (legacyModel) {
            QVERIFY(QFile::remove(ModelCatalogue::camPlusPlusPath()));
            QVERIFY(copyReplacing(dialogue::embeddingModel(), ModelCatalogue::legacyEmbeddingPath()));
        }
        m_setup->checkStatus();
        QCOMPARE(m_setup->usesLegacyEmbeddingModel(), legacyModel);

        const int id = addRecording(audio == QStringLiteral("wav") ? m_short : m_shortFlac);
        const QString file = filePathOf(id);
        if (storedCount > 0)
            QVERIFY(m->setSpeakerCount(id, storedCount));
        const QString systemTrack = AudioFinalizer::systemTrackPath(file);
        const QString sidecar = AudioFinalizer::loudnessSidecarPath(file);
        QDir().mkpath(QFileInfo(sidecar).absolutePath());
        if (sideFiles == QStringLiteral("system track"))
            QVERIFY(QFile::copy(m_shortFlac, systemTrack));
        if (sideFiles == QStringLiteral("two channels"))
            QVERIFY(writeLoudnessSidecar(sidecar, 2, 2, std::vector<float>(100, 0.1f)));
        if (sideFiles.startsWith(QStringLiteral("silent")))
            QVERIFY(dialogue::runTool(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("16000"),
                                                               systemTrack, QStringLiteral("trim"), QStringLiteral("0"),
                                                               QStringLiteral("11")}));
        if (sideFiles == QStringLiteral("silent system track")
            || sideFiles == QStringLiteral("two channels, silent computer audio")) {
            // Speech on the microphone, the dither of an idle loopback (-90 dBFS) on the computer audio.
            std::vector<float> levels;
            for (int block = 0; block < 550; ++block)
                levels.insert(levels.end(), {block % 50 < 40 ? 0.1f : 0.001f, 0.00003f});
            QVERIFY(writeLoudnessSidecar(sidecar, 2, 2, levels));
        }
        if (sideFiles == QStringLiteral("corrupt")) {
            QFile f(sidecar);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("MRVDSPK1 but not much else");
        }
        QString mixed;
        if (mixedAudio == QStringLiteral("exists")) {
            mixed = m_dir.filePath(QStringLiteral("mixed%1.wav").arg(++m_fileCount));
            QVERIFY(QFile::copy(m_short, mixed));
        } else if (mixedAudio == QStringLiteral("missing")) {
            mixed = m_dir.filePath(QStringLiteral("gone.wav"));
        }

        QSignalSpy requests(m_diar.get(), &DiarizationManager::inputChosen);
        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        QVERIFY(m_diar->diarize(id, count, true, mixed));
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("running"));
        QVERIFY(requests.wait(30000));
        QCOMPARE(requests.size(), 1);
        const QString path = requests.first().at(1).toString();
        const DiarizationConfig config = requests.first().at(2).value<DiarizationConfig>();
        const QString expectedPath = analysed == QStringLiteral("system track") ? systemTrack
                                     : analysed == QStringLiteral("mixed audio") ? mixed
                                                                                 : file;
        QCOMPARE(path, expectedPath);
        QCOMPARE(config.segmentationModel, ModelCatalogue::segmentationPath());
        QCOMPARE(config.embeddingModel, usesCallModel ? callModelPath() : m_setup->embeddingModelPath());
        QTEST(config.numSpeakers, "speakers");
        QCOMPARE(config.threshold, threshold);
        QTEST(config.forceTwo, "forceTwo");
        QCOMPARE(config.threads, 0);
        QVERIFY(config.ffmpegPath.isEmpty());

        QVERIFY2(waitForEnd(finished, failed), qPrintable(failed.isEmpty() ? QString() : failed.first().at(1).toString()));
        const QStringList lines = m_log->takeLines();
        const QString summary = QStringLiteral("(input %1, threshold %2")
                                    .arg(input, config.numSpeakers < 1 ? QString::number(double(threshold), 'f', 2)
                                                                       : QStringLiteral("count given"));
        QVERIFY2(LogCapture::indexOf(lines, summary) >= 0, qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("done"));
    }

    // Whether the computer audio of a recording without a loudness side file holds sound is judged
    // by decoding its system track, whole when it is silent: on the worker's thread, never on the
    // window's. The track is a pipe here, so whichever thread opens it waits in the kernel until
    // the test hands it a silent sound; the test names that thread, then feeds it.
    void sideTrackIsJudgedOffTheWindowThread()
    {
        const int id = addRecording(m_shortFlac);
        const QString systemTrack = AudioFinalizer::systemTrackPath(filePathOf(id));
        QDir().mkpath(QFileInfo(systemTrack).absolutePath());
        QVERIFY(::mkfifo(QFile::encodeName(systemTrack).constData(), 0600) == 0);
        const QString silence = m_dir.filePath(QStringLiteral("silence%1.wav").arg(++m_fileCount));
        QVERIFY(dialogue::runTool(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("16000"),
                                                           QStringLiteral("-b"), QStringLiteral("16"), silence,
                                                           QStringLiteral("trim"), QStringLiteral("0"), QStringLiteral("3")}));
        QFile silenceFile(silence);
        QVERIFY(silenceFile.open(QIODevice::ReadOnly));
        const QByteArray silenceBytes = silenceFile.readAll();

        // The name of the thread that waits to open the pipe, or why none was found.
        QString opener;
        std::thread feeder([&] {
            const QDeadlineTimer deadline(60000);
            while (opener.isEmpty() && !deadline.hasExpired()) {
                for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                    QFile wchan(QStringLiteral("/proc/self/task/%1/wchan").arg(task));
                    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
                    if (wchan.open(QIODevice::ReadOnly) && wchan.readAll().trimmed() == "wait_for_partner"
                        && comm.open(QIODevice::ReadOnly))
                        opener = QString::fromUtf8(comm.readAll().trimmed());
                }
                if (opener.isEmpty())
                    QThread::msleep(10);
            }
            if (opener.isEmpty()) {
                opener = QStringLiteral("<nobody opened the track in 60 s>");
                return;
            }
            const int fd = ::open(QFile::encodeName(systemTrack).constData(), O_WRONLY);
            if (fd >= 0) {
                for (qsizetype at = 0; at < silenceBytes.size();) {
                    const ssize_t written = ::write(fd, silenceBytes.constData() + at, size_t(silenceBytes.size() - at));
                    if (written <= 0)
                        break;
                    at += written;
                }
                ::close(fd);
            }
        });

        QSignalSpy chosen(m_diar.get(), &DiarizationManager::inputChosen);
        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        const bool started = m_diar->diarize(id, 2);
        feeder.join();
        QVERIFY(started);
        QCOMPARE(opener, QStringLiteral("DiarizationWork")); // the thread's name as the kernel keeps it (15 bytes)
        QVERIFY2(waitForEnd(finished, failed), qPrintable(failed.isEmpty() ? QString() : failed.first().at(1).toString()));
        // Silence: the recording's own audio was analysed, and the summary says why.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(1).toString(), filePathOf(id));
        QVERIFY(LogCapture::indexOf(m_log->takeLines(), QStringLiteral("its computer audio holds no sound")) >= 0);
    }

    void twoVoicesBecomeTwoSpeakers()
    {
        const int id = addRecording(m_dialogue);
        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        QSignalSpy running(m_diar.get(), &DiarizationManager::runningChanged);
        QSignalSpy progress(m_diar.get(), &DiarizationManager::progressChanged);
        QSignalSpy updated(m, &RecordingManager::speakersUpdated);
        QVERIFY(m_diar->diarize(id));
        QVERIFY(m_diar->running());
        QCOMPARE(m_diar->currentRecordingId(), id);
        QVERIFY(waitForEnd(finished, failed));
        QCOMPARE(finished.first().at(0).toInt(), id);
        QCOMPARE(finished.first().at(1).toInt(), 2);
        QVERIFY(!m_diar->running());
        QCOMPARE(running.size(), 2);
        QVERIFY(progress.size() >= 2);
        QCOMPARE(m_diar->progress(), 100);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("done"));
        QCOMPARE(speakerLabels(id), (QStringList{QStringLiteral("speaker_1"), QStringLiteral("speaker_2")}));
        // Each voice's lines share one speaker; the first voice to speak is speaker 1.
        QStringList expected;
        for (const dialogue::Turn &line : m_script)
            expected << (line.low ? QStringLiteral("speaker_1") : QStringLiteral("speaker_2"));
        QCOMPARE(timecodeLabels(id), expected);
    }

    // Two people on one microphone: the recording's computer audio heard nothing, so the voices are
    // told apart in its own audio, with the count asked for, and take the place of "me"; one voice
    // alone stays "me". A call whose other side spoke still tells the microphone's "me" from the
    // other side's voice.
    void microphoneVoicesAreToldApart_data()
    {
        QTest::addColumn<QString>("recording"); // "two voices", "one voice" (on the microphone), "call"
        QTest::addColumn<int>("count");         // the count the user asked for (0: automatic)
        QTest::addColumn<bool>("sidecar");      // the loudness side file is kept (else: judged from the track)
        QTest::addColumn<QStringList>("speakers");
        QTest::addColumn<QString>("lowVoice");
        QTest::addColumn<QString>("highVoice");
        const QString two = QStringLiteral("two voices");
        const QString first = QStringLiteral("speaker_1");
        const QString second = QStringLiteral("speaker_2");
        QTest::newRow("microphone, two speakers asked") << two << 2 << true << QStringList{first, second} << first << second;
        QTest::newRow("microphone, automatic") << two << 0 << true << QStringList{first, second} << first << second;
        QTest::newRow("microphone, no loudness side file")
            << two << 2 << false << QStringList{first, second} << first << second;
        QTest::newRow("microphone, one voice stays me")
            << QStringLiteral("one voice") << 0 << true << QStringList{kMe} << kMe << kMe;
        QTest::newRow("call: the other side spoke")
            << QStringLiteral("call") << 0 << true << QStringList{kMe, first} << kMe << first;
        QTest::newRow("call, two speakers asked")
            << QStringLiteral("call") << 2 << true << QStringList{kMe, first} << kMe << first;
    }

    void microphoneVoicesAreToldApart()
    {
        QFETCH(QString, recording);
        QFETCH(int, count);
        QFETCH(bool, sidecar);
        const bool call = recording == QStringLiteral("call");
        const std::vector<float> silence(m_dialogue48k.size(), 0.0f);
        const int id = call ? finalizedRecording(m_lowVoice48k, m_highVoice48k)
                       : recording == QStringLiteral("one voice") ? finalizedRecording(m_lowVoice48k, silence)
                                                                  : finalizedRecording(m_dialogue48k, silence);
        QVERIFY(id > 0);
        const QString file = filePathOf(id);
        // The channels as the queue wrote them: everything to "me" when the computer audio is silent.
        QStringList channelLabels;
        for (const dialogue::Turn &line : std::as_const(m_script))
            channelLabels << (call && !line.low ? QStringLiteral("others") : kMe);
        QCOMPARE(timecodeLabels(id), channelLabels);
        if (!sidecar)
            QVERIFY(QFile::remove(AudioFinalizer::loudnessSidecarPath(file)));

        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        QSignalSpy requests(m_diar.get(), &DiarizationManager::inputChosen);
        QVERIFY(m_diar->diarize(id, count));
        QVERIFY2(waitForEnd(finished, failed), qPrintable(failed.isEmpty() ? QString() : failed.first().at(1).toString()));
        QTEST(speakerLabels(id), "speakers");
        QFETCH(QString, lowVoice);
        QFETCH(QString, highVoice);
        QStringList expected;
        for (const dialogue::Turn &line : std::as_const(m_script))
            expected << (line.low ? lowVoice : highVoice);
        QCOMPARE(timecodeLabels(id), expected);
        QCOMPARE(requests.first().at(1).toString(), call ? AudioFinalizer::systemTrackPath(file) : file);
    }

    void oneVoiceTriesTwo()
    {
        const int id = addRecording(m_oneVoice, false);
        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        QVERIFY(m_diar->diarize(id));
        QVERIFY(waitForEnd(finished, failed));
        const QStringList lines = m_log->takeLines();
        QVERIFY2(LogCapture::indexOf(lines, QStringLiteral("one speaker found, two forced: ")) >= 0,
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }

    void secondVoice_data()
    {
        QTest::addColumn<QList<DiarizationTurn>>("turns");
        QTest::addColumn<bool>("large");
        QTest::newRow("19 s of 200: discarded") << QList<DiarizationTurn>{{0, 181, 0}, {181, 200, 1}} << false;
        QTest::newRow("20 s of 200: kept") << QList<DiarizationTurn>{{0, 180, 0}, {180, 200, 1}} << true;
        QTest::newRow("25 s but under 10 %") << QList<DiarizationTurn>{{0, 260, 0}, {260, 285, 1}} << false;
        QTest::newRow("second largest of three")
            << QList<DiarizationTurn>{{0, 100, 2}, {100, 130, 0}, {130, 135, 1}, {135, 140, -1}} << true;
        QTest::newRow("one speaker") << QList<DiarizationTurn>{{0, 100, 0}, {100, 200, 0}} << false;
        QTest::newRow("nothing") << QList<DiarizationTurn>{} << false;
    }

    void secondVoice()
    {
        QFETCH(QList<DiarizationTurn>, turns);
        QTEST(DiarizationWorker::secondVoiceLargeEnough(turns, 20.0, 0.1), "large");
    }

    void cancelRightAfterStartHolds()
    {
        const int id = addRecording(m_dialogue);
        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        QSignalSpy updated(m, &RecordingManager::speakersUpdated);
        QVERIFY(m_diar->diarize(id));
        m_diar->cancel(); // before the worker has even started the run
        QVERIFY(!waitForEnd(finished, failed));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toInt(), id);
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Cancelled"));
        QVERIFY(finished.isEmpty());
        QVERIFY(m_diar->lastError().isEmpty());
        QVERIFY(!m_diar->running());
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("none"));
        QVERIFY(speakerLabels(id).isEmpty());
        QCOMPARE(updated.size(), 0);

        // The cancellation belonged to that run only: the next one goes through.
        failed.clear();
        QVERIFY(m_diar->diarize(id));
        QVERIFY(waitForEnd(finished, failed));
        QCOMPARE(finished.first().at(1).toInt(), 2);
    }

    void refusals()
    {
        const int id = addRecording(m_dialogue);
        QSignalSpy lastError(m_diar.get(), &DiarizationManager::lastErrorChanged);
        QVERIFY(!m_diar->diarize(-1));

        const int gone = m->addRecording(QStringLiteral("Gone"), m_dir.filePath(QStringLiteral("gone_record.flac")), 10);
        QVERIFY(!m_diar->diarize(gone));
        QCOMPARE(m_diar->lastError(), QStringLiteral("The audio file of this recording was not found."));
        QCOMPARE(lastError.size(), 1);

        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        QVERIFY(m_diar->diarize(id));
        QVERIFY(m_diar->lastError().isEmpty()); // cleared by the start
        QVERIFY(!m_diar->diarize(id));          // busy
        QVERIFY(!m_diar->diarize(gone));        // busy comes first: no message
        QVERIFY(m_diar->lastError().isEmpty());
        QVERIFY(waitForEnd(finished, failed));
        finished.clear();
        QVERIFY(m_diar->diarize(id)); // free again
        QVERIFY(waitForEnd(finished, failed));
    }

    void keptForTheTranscript()
    {
        const int id = addRecording(m_dialogue);
        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        QVERIFY(m_diar->diarize(id, 0, false));
        QVERIFY(waitForEnd(finished, failed));
        QCOMPARE(finished.first().at(1).toInt(), 0);
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("running"));
        QVERIFY(speakerLabels(id).isEmpty());

        QList<TranscriptionSegment> transcript;
        for (const QVariant &v : m->getTimecodes(id)) {
            const QVariantMap t = v.toMap();
            transcript << segment(t.value(QStringLiteral("startTime")).toDouble(),
                                  t.value(QStringLiteral("endTime")).toDouble(), t.value(QStringLiteral("text")).toString());
        }
        QCOMPARE(m_diar->applyPendingWith(id, transcript), 2);
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("done"));
        QCOMPARE(speakerLabels(id).size(), 2);
        QCOMPARE(m_diar->applyPending(id), 0); // nothing left

        // A new run of the recording drops what an earlier one kept.
        finished.clear();
        QVERIFY(m_diar->diarize(id, 0, false));
        QVERIFY(waitForEnd(finished, failed));
        finished.clear();
        QVERIFY(m_diar->diarize(id, 0, false));
        QCOMPARE(m_diar->applyPending(id), 0);
        QVERIFY(waitForEnd(finished, failed));
    }

    void namesMove_data()
    {
        QTest::addColumn<double>("first");  // seconds of the old speaker now under the new speaker 1
        QTest::addColumn<double>("second"); // ... under the new speaker 2
        QTest::addColumn<QString>("speaker1");
        QTest::addColumn<QString>("speaker2");
        QTest::newRow("70 / 30: the name moves") << 70.0 << 30.0 << QStringLiteral("Alice") << QString();
        QTest::newRow("55 / 45: no name moves") << 55.0 << 45.0 << QString() << QString();
        QTest::newRow("40 / 60: to the second") << 40.0 << 60.0 << QString() << QStringLiteral("Alice");
    }

    void namesMove()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        const int id = addRecording(m_short, false);
        const QHash<QString, int> old = m->setSpeakers(
            id, {QStringLiteral("speaker_1"), QStringLiteral("speaker_2"), QStringLiteral("speaker_3")},
            QStringLiteral("diarization"));
        QVERIFY(m->renameSpeaker(old.value(QStringLiteral("speaker_2")), QStringLiteral("Alice")));
        const int alice = old.value(QStringLiteral("speaker_2"));
        QVERIFY(m->addTimecodes(id, {segment(0, first, QStringLiteral("a"), alice),
                                     segment(first, first + second, QStringLiteral("b"), alice)}));
        QSignalSpy updated(m, &RecordingManager::speakersUpdated);
        QVERIFY(finishWith(id, {{0, first, 0}, {first, first + second, 1}}, true));
        QVERIFY(!updated.isEmpty()); // the rename announces itself too
        QCOMPARE(speakerLabels(id), (QStringList{QStringLiteral("speaker_1"), QStringLiteral("speaker_2")}));
        QTEST(displayNameOf(id, QStringLiteral("speaker_1")), "speaker1");
        QTEST(displayNameOf(id, QStringLiteral("speaker_2")), "speaker2");
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("done"));
    }

    void meStaysFirst()
    {
        const int id = addRecording(m_short, false);
        const QHash<QString, int> channel =
            m->setSpeakers(id, {kMe, QStringLiteral("others")}, QStringLiteral("channel"));
        const int me = channel.value(kMe);
        const int others = channel.value(QStringLiteral("others"));
        QVERIFY(m->addTimecodes(id, {segment(0, 30, QStringLiteral("hi"), me), segment(30, 60, QStringLiteral("hello"), others),
                                     segment(60, 90, QStringLiteral("so"), me), segment(90, 120, QStringLiteral("yes"), others),
                                     segment(200, 201, QStringLiteral("far"), others)}));
        // The turns cover the others' segments only, and also the user's (which must stay "me").
        QVERIFY(finishWith(id, {{0, 60, 1}, {60, 90, 0}, {90, 120, 0}}, true));
        QCOMPARE(speakerLabels(id),
                 (QStringList{kMe, QStringLiteral("speaker_1"), QStringLiteral("speaker_2"), QStringLiteral("others")}));
        QCOMPARE(timecodeLabels(id), (QStringList{kMe, QStringLiteral("speaker_1"), kMe, QStringLiteral("speaker_2"),
                                                  QStringLiteral("others")}));
    }

    void wordTimesSplitSegments()
    {
        const int id = addRecording(m_short, false);
        QVERIFY(m->addTimecodes(id, {segment(0.0, 12.5, QStringLiteral("Hello there")),
                                     segment(15.0, 27.5, QStringLiteral("General Kenobi"))}));
        const QList<TranscriptionWord> first{{0.25, 6.25, QStringLiteral("Hello")}, {6.25, 12.25, QStringLiteral("there")}};
        const QList<TranscriptionWord> second{{15.25, 21.25, QStringLiteral("General")},
                                              {21.25, 27.25, QStringLiteral("Kenobi")}};
        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QVERIFY(finishWith(id, {{0.0, 6.25, 0}, {6.25, 21.25, 1}, {21.25, 30.0, 0}}, false));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(1).toInt(), 0);
        // The first segment's start is 0.05 s off: it lends no words and stays whole.
        const int count = m_diar->applyPendingWith(
            id, {segment(0.05, 12.5, QStringLiteral("Hello there"), -1, first),
                 segment(15.0, 27.5, QStringLiteral("General Kenobi"), -1, second)});
        QCOMPARE(count, 2);
        const QVariantList timecodes = m->getTimecodes(id);
        QCOMPARE(timecodes.size(), 3);
        QCOMPARE(timecodes[0].toMap().value(QStringLiteral("text")).toString(), QStringLiteral("Hello there"));
        QCOMPARE(timecodes[1].toMap().value(QStringLiteral("text")).toString(), QStringLiteral("General"));
        QCOMPARE(timecodes[1].toMap().value(QStringLiteral("startTime")).toDouble(), 15.0);
        QCOMPARE(timecodes[1].toMap().value(QStringLiteral("endTime")).toDouble(), 21.25);
        QCOMPARE(timecodes[2].toMap().value(QStringLiteral("text")).toString(), QStringLiteral("Kenobi"));
        QCOMPARE(timecodes[2].toMap().value(QStringLiteral("endTime")).toDouble(), 27.5);
        QCOMPARE(timecodeLabels(id), (QStringList{QStringLiteral("speaker_1"), QStringLiteral("speaker_2"),
                                                  QStringLiteral("speaker_1")}));
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("done"));
    }

    void noTranscriptWritesNothing()
    {
        const int id = addRecording(m_short, false);
        QSignalSpy updated(m, &RecordingManager::speakersUpdated);
        QVERIFY(finishWith(id, {{0.0, 10.0, 0}}, false));
        QCOMPARE(m_diar->applyPendingWith(id, {}), 0);
        QCOMPARE(updated.size(), 0);
        QVERIFY(speakerLabels(id).isEmpty());
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("done"));
        const QStringList lines = m_log->takeLines();
        QCOMPARE(LogCapture::indexOf(lines, QStringLiteral("after merging")), -1);
    }

    // A run the engine cannot finish ends with failed and the engine's message, which lastError
    // keeps; the status becomes "failed" and the stored transcript and speakers stay as they were.
    void engineFailureIsReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not audio") << QByteArray("this is not a recording, only text with a sound file's name");
        QTest::newRow("no samples") << QByteArray(); // filled with a WAV header and nothing after it
    }

    void engineFailureIsReported()
    {
        QFETCH(QByteArray, content);
        const QString audio = m_dir.filePath(QStringLiteral("broken%1_record.wav").arg(++m_fileCount));
        if (content.isEmpty()) // RIFF/WAVE, PCM, mono, 16000 Hz, 16 bit, a data chunk of 0 bytes
            content = QByteArray::fromHex("524946462400000057415645666d74201000000001000100803e0000007d0000"
                                          "0200100064617461" "00000000");
        {
            QFile file(audio);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const int id = m->addRecording(QStringLiteral("Broken"), audio, 10);
        const QHash<QString, int> channel = m->setSpeakers(id, {kMe, QStringLiteral("others")}, QStringLiteral("channel"));
        QVERIFY(m->addTimecodes(id, {segment(0, 5, QStringLiteral("hi"), channel.value(kMe)),
                                     segment(5, 10, QStringLiteral("hello"), channel.value(QStringLiteral("others")))}));
        const QVariantList timecodes = m->getTimecodes(id);

        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        QSignalSpy lastError(m_diar.get(), &DiarizationManager::lastErrorChanged);
        QSignalSpy updated(m, &RecordingManager::speakersUpdated);
        QVERIFY(m_diar->diarize(id));
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("running"));
        QVERIFY(!waitForEnd(finished, failed));
        QCOMPARE(failed.size(), 1);
        QVERIFY(finished.isEmpty());
        QCOMPARE(failed.first().at(0).toInt(), id);
        const QString error = failed.first().at(1).toString();
        QVERIFY2(error.contains(QFileInfo(audio).fileName()), qPrintable(error));
        QCOMPARE(m_diar->lastError(), error);
        QVERIFY(lastError.size() >= 2); // cleared by the start, set by the failure
        QVERIFY(!m_diar->running());
        QCOMPARE(m_diar->currentRecordingId(), -1);
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("failed"));
        QCOMPARE(m->getTimecodes(id), timecodes);
        QCOMPARE(speakerLabels(id), (QStringList{kMe, QStringLiteral("others")}));
        QCOMPARE(updated.size(), 0);
        const QStringList lines = m_log->takeLines();
        QVERIFY(LogCapture::indexOf(lines, QStringLiteral("[DiarizationManager] Recording %1 failed: ").arg(id)) >= 0);
    }

    // The library refuses the rewrite half way (here a trigger stands for a full disk or a locked
    // file): speakers and timecodes stay the old ones, the status is "failed" and the failure is
    // reported, on both roads.
    void failedRewriteKeepsTheTranscript_data()
    {
        QTest::addColumn<bool>("applyOnFinish");
        QTest::addColumn<bool>("later"); // the queue's road: on the writer's thread
        QTest::newRow("applied on finish") << true << false;
        QTest::newRow("applied with the transcript") << false << false;
        QTest::newRow("applied later with the transcript") << false << true;
    }

    void failedRewriteKeepsTheTranscript()
    {
        QFETCH(bool, applyOnFinish);
        QFETCH(bool, later);
        const int id = addRecording(m_short, false);
        const QHash<QString, int> channel = m->setSpeakers(id, {kMe, QStringLiteral("others")}, QStringLiteral("channel"));
        const int me = channel.value(kMe);
        const int others = channel.value(QStringLiteral("others"));
        QVERIFY(m->addTimecodes(id, {segment(0, 30, QStringLiteral("hi"), me), segment(30, 60, QStringLiteral("hello"), others),
                                     segment(60, 90, QStringLiteral("so"), others)}));
        const QVariantList timecodes = m->getTimecodes(id);
        // In the library itself: the rewrite runs on a connection of its own.
        QVERIFY(m_lib->exec(QStringLiteral("CREATE TRIGGER refuse_timecodes BEFORE INSERT ON timecodes "
                                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
        const auto drop = qScopeGuard([&] { m_lib->exec(QStringLiteral("DROP TRIGGER refuse_timecodes")); });

        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        QSignalSpy updated(m, &RecordingManager::speakersUpdated);
        QVERIFY(finishWith(id, {{0, 30, 0}, {30, 60, 1}, {60, 90, 1}}, applyOnFinish));
        if (applyOnFinish) {
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.first().at(1).toString(), m_diar->lastError());
            QVERIFY(finished.isEmpty());
        } else if (!later) {
            QCOMPARE(finished.size(), 1);
            QCOMPARE(m_diar->applyPendingWith(id, {}), -1);
        } else {
            QCOMPARE(finished.size(), 1);
            QSignalSpy applied(m_diar.get(), &DiarizationManager::pendingApplied);
            QVERIFY(m_diar->applyPendingLater(id, {}));
            QTRY_COMPARE_WITH_TIMEOUT(applied.size(), 1, 60000);
            QCOMPARE(applied.first(), (QVariantList{id, -1}));
        }
        QCOMPARE(m_diar->lastError(), QStringLiteral("The speakers could not be saved in the library."));
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("failed"));
        QCOMPARE(m->getTimecodes(id), timecodes);
        QCOMPARE(speakerLabels(id), (QStringList{kMe, QStringLiteral("others")}));
        QCOMPARE(updated.size(), 0);
    }

    // The result of a run applied on finish is rewritten off the window thread: the call returns
    // with the run still current and the old speakers in place, and the end comes by a signal. A
    // rename given meanwhile is refused (its speaker is about to go), not lost without a word, and
    // the names given before are carried over; once the run has ended, renames are taken again.
    void applyOnFinishEndsBySignal()
    {
        const int id = addRecording(m_short, false);
        const QHash<QString, int> old = m->setSpeakers(id, {QStringLiteral("speaker_1"), QStringLiteral("speaker_2")},
                                                       QStringLiteral("diarization"));
        const int alice = old.value(QStringLiteral("speaker_1"));
        const int bob = old.value(QStringLiteral("speaker_2"));
        QVERIFY(m->renameSpeaker(alice, QStringLiteral("Alice")));
        QVERIFY(m->addTimecodes(id, {segment(0, 30, QStringLiteral("a"), alice), segment(30, 60, QStringLiteral("b"), bob),
                                     segment(60, 90, QStringLiteral("c"), bob)}));

        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy running(m_diar.get(), &DiarizationManager::runningChanged);
        QSignalSpy updated(m, &RecordingManager::speakersUpdated);
        QVERIFY(finishWith(id, {{0, 30, 0}, {30, 60, 1}, {60, 90, 2}}, true, false));
        QVERIFY(finished.isEmpty());
        QVERIFY(m_diar->running());
        QCOMPARE(m_diar->currentRecordingId(), id);
        QVERIFY(!m->renameSpeaker(bob, QStringLiteral("Bob")));
        QVERIFY(!m_diar->diarize(id)); // still busy with it

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        QCOMPARE(finished.first().at(1).toInt(), 3);
        QVERIFY(!m_diar->running());
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("done"));
        // The carried name, then the whole; before the run's end.
        QCOMPARE(updated.size(), 2);
        QCOMPARE(timecodeLabels(id), (QStringList{QStringLiteral("speaker_1"), QStringLiteral("speaker_2"),
                                                  QStringLiteral("speaker_3")}));
        QCOMPARE(displayNameOf(id, QStringLiteral("speaker_1")), QStringLiteral("Alice"));
        QCOMPARE(displayNameOf(id, QStringLiteral("speaker_2")), QString());
        int speaker2 = -1;
        for (const QVariant &v : m->speakerList(id)) {
            if (v.toMap().value(QStringLiteral("label")).toString() == QStringLiteral("speaker_2"))
                speaker2 = v.toMap().value(QStringLiteral("id")).toInt();
        }
        QVERIFY(m->renameSpeaker(speaker2, QStringLiteral("Bob")));
        QCOMPARE(displayNameOf(id, QStringLiteral("speaker_2")), QStringLiteral("Bob"));
        QCOMPARE(displayNameOf(id, QStringLiteral("speaker_1")), QStringLiteral("Alice"));
    }

    // The window thread's connection is in the middle of a read when the rewrite wants to commit
    // (the library keeps a rollback journal, so the commit must wait for the read to end): the
    // rewrite waits for it rather than fail, and lands whole once the read is done.
    void rewriteWaitsForAReadOnTheWindowThread()
    {
        const int id = addRecording(m_short, false);
        const QHash<QString, int> old = m->setSpeakers(id, {kMe, QStringLiteral("others")}, QStringLiteral("channel"));
        QList<TranscriptionSegment> lines;
        QList<DiarizationTurn> turns;
        for (int i = 0; i < 200; ++i) {
            lines << segment(i, i + 1, QStringLiteral("line %1").arg(i), old.value(i % 2 ? QStringLiteral("others") : kMe));
            turns << DiarizationTurn{double(i), double(i + 1), i % 2};
        }
        QVERIFY(m->addTimecodes(id, lines));
        const QString journal = m_lib->path() + QStringLiteral("-journal");
        QVERIFY(!QFile::exists(journal));

        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        {
            QSqlDatabase db = m->database();
            QSqlQuery read(db);
            read.setForwardOnly(true);
            QVERIFY(read.exec(QStringLiteral("SELECT id FROM timecodes")));
            QVERIFY(read.next()); // the read's lock is held until the statement ends
            QVERIFY(finishWith(id, turns, true, false));
            // The rewrite has begun writing; it cannot commit while the read goes on.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(journal), 30000);
            QTest::qWait(500);
            QVERIFY2(failed.isEmpty(), qPrintable(m_diar->lastError()));
            QVERIFY(finished.isEmpty());
            read.finish();
        }
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        QVERIFY(failed.isEmpty());
        const QStringList labels = timecodeLabels(id);
        QCOMPARE(labels.size(), 200);
        QCOMPARE(labels.count(kMe), 100);
        QCOMPARE(labels.count(QStringLiteral("speaker_1")), 100);
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("done"));
    }

    // A long meeting's rewrite dirties more pages than a connection's page cache holds. Were they
    // written to the file before the commit, the writer would hold the library's exclusive lock
    // from then until its commit ends, and every read of the window thread would wait for it: with
    // the rewrite held before its commit, all its rows written, the window thread's connection
    // reads the stored transcript at once, without waiting for any lock.
    void windowThreadReadsDuringTheRewrite()
    {
        CommitGate::install();
        const int id = addRecording(m_short, false);
        const QHash<QString, int> old = m->setSpeakers(id, {kMe, QStringLiteral("others")}, QStringLiteral("channel"));
        // Some 3 MB of timecodes, the size of a long meeting's rewrite next to the default cache.
        const QString words = QStringLiteral("and then the figures of the quarter were read out once more ").repeated(12);
        QList<TranscriptionSegment> lines;
        QList<DiarizationTurn> turns;
        for (int i = 0; i < 4000; ++i) {
            lines << segment(i, i + 1, words + QString::number(i), old.value(i % 2 ? QStringLiteral("others") : kMe));
            turns << DiarizationTurn{double(i), double(i + 1), i % 2};
        }
        QVERIFY(m->addTimecodes(id, lines));

        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSqlDatabase db = m->database();
        sqlite3 *window = SqlCipherDriver::nativeHandle(db);
        QVERIFY(window);
        const auto letGo = [window] {
            sqlite3_busy_timeout(window, 5000); // the driver's own
            if (CommitGate::armed.exchange(false))
                CommitGate::release.release();
        };
        const auto letGoAtLast = qScopeGuard(letGo);
        CommitGate::armed = true;
        QVERIFY(finishWith(id, turns, true, false));
        QVERIFY(CommitGate::reached.tryAcquire(1, 60000));

        sqlite3_busy_timeout(window, 0); // a lock in the way fails the read at once
        QSqlQuery read(db);
        QVERIFY2(read.exec(QStringLiteral("SELECT count(*), count(DISTINCT speaker_id) FROM timecodes "
                                          "WHERE recording_id = %1")
                               .arg(id)),
                 qPrintable(read.lastError().text()));
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toInt(), 4000);
        QCOMPARE(read.value(1).toInt(), 2); // the old speakers, as committed
        read.finish();
        QVERIFY(finished.isEmpty());
        QVERIFY(m_diar->running());

        letGo();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        const QStringList labels = timecodeLabels(id);
        QCOMPARE(labels.size(), 4000);
        QCOMPARE(labels.count(kMe), 2000);
        QCOMPARE(labels.count(QStringLiteral("speaker_1")), 2000);
    }

    // The screen reloads on speakersUpdated, reading the transcript on a connection of its own
    // while the window thread goes on, and a write of the window thread's connection waits for every
    // read under way to end. The rewrite's status is written before that announcement, on both
    // roads: here the reload's read is held open to the end and the window thread's connection may
    // not wait for it.
    void statusIsWrittenBeforeTheReload_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("the queue's road") << true;
        QTest::newRow("a run applied on finish") << false;
    }
    void statusIsWrittenBeforeTheReload()
    {
        QFETCH(bool, kept);
        const int id = addRecording(m_short, false);
        const int others =
            m->setSpeakers(id, {QStringLiteral("others")}, QStringLiteral("channel")).value(QStringLiteral("others"));
        QVERIFY(m->addTimecodes(id, {segment(0, 30, QStringLiteral("a"), others), segment(30, 60, QStringLiteral("b"), others)}));
        const QList<DiarizationTurn> turns{{0, 30, 0}, {30, 60, 1}};
        if (kept)
            QVERIFY(finishWith(id, turns, false));

        sqlite3 *window = SqlCipherDriver::nativeHandle(m->database());
        QVERIFY(window);
        const QString readerName = QStringLiteral("tst_reload");
        QSqlDatabase reader;
        std::unique_ptr<QSqlQuery> reload;
        const auto cleanUp = qScopeGuard([&] {
            sqlite3_busy_timeout(window, 5000); // the driver's own
            reload.reset();
            reader.close();
            reader = QSqlDatabase();
            QSqlDatabase::removeDatabase(readerName);
        });
        const QMetaObject::Connection reloads = connect(m, &RecordingManager::speakersUpdated, this, [&](int recordingId) {
            if (recordingId != id || reload)
                return;
            if (!DatabaseManager::openReader(reader, readerName))
                return;
            reload = std::make_unique<QSqlQuery>(reader);
            reload->setForwardOnly(true);
            if (reload->exec(QStringLiteral("SELECT id FROM timecodes")))
                reload->next(); // its lock is held until the statement ends
            sqlite3_busy_timeout(window, 0); // from here on, a write that would wait fails
        });
        const auto unhook = qScopeGuard([&] { disconnect(reloads); });
        QSignalSpy applied(m_diar.get(), &DiarizationManager::pendingApplied);
        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        if (kept)
            QVERIFY(m_diar->applyPendingLater(id, {}));
        else
            QVERIFY(finishWith(id, turns, true, false));
        QTRY_COMPARE_WITH_TIMEOUT(applied.size() + finished.size(), 1, 60000);
        QCOMPARE(kept ? applied.first().at(1).toInt() : finished.first().at(1).toInt(), 2);
        QVERIFY(reload && reload->isActive() && reload->isValid());
        sqlite3_busy_timeout(window, 5000);
        QCOMPARE(m->diarizationStatus(id), QStringLiteral("done"));
        QCOMPARE(timecodeLabels(id), (QStringList{QStringLiteral("speaker_1"), QStringLiteral("speaker_2")}));
    }

    // The queue's road and a run applied on finish share the writer: with both rewrites given
    // before either could commit, each ends on its own road (pendingApplied for the kept turns,
    // finished for the run), and a recording without kept turns starts nothing.
    void bothRoadsShareTheWriter()
    {
        const int kept = addRecording(m_short, false);
        const int ownRun = addRecording(m_short, false);
        QList<DiarizationTurn> turns;
        for (const int id : {kept, ownRun}) {
            const int others = m->setSpeakers(id, {QStringLiteral("others")}, QStringLiteral("channel"))
                                   .value(QStringLiteral("others"));
            QVERIFY(m->addTimecodes(id, {segment(0, 30, QStringLiteral("a"), others),
                                         segment(30, 60, QStringLiteral("b"), others)}));
        }
        turns << DiarizationTurn{0, 30, 0} << DiarizationTurn{30, 60, 1};
        QSignalSpy applied(m_diar.get(), &DiarizationManager::pendingApplied);
        QSignalSpy finished(m_diar.get(), &DiarizationManager::finished);
        QSignalSpy failed(m_diar.get(), &DiarizationManager::failed);
        QVERIFY(!m_diar->applyPendingLater(kept, {}));
        QVERIFY(finishWith(kept, turns, false));
        finished.clear();
        const QString journal = m_lib->path() + QStringLiteral("-journal");
        {
            QSqlDatabase db = m->database();
            QSqlQuery read(db);
            read.setForwardOnly(true);
            QVERIFY(read.exec(QStringLiteral("SELECT id FROM timecodes")));
            QVERIFY(read.next());
            // The run first: its start writes a status, which the window thread's connection could
            // not do once the writer holds the library.
            QVERIFY(finishWith(ownRun, turns, true, false));
            QVERIFY(m_diar->applyPendingLater(kept, {}));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(journal), 30000);
            QVERIFY(applied.isEmpty());
            QVERIFY(finished.isEmpty());
            QCOMPARE(m->diarizationStatus(kept), QStringLiteral("running"));
            read.finish();
        }
        QTRY_COMPARE_WITH_TIMEOUT(applied.size(), 1, 60000);
        QVERIFY2(failed.isEmpty(), qPrintable(m_diar->lastError()));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(applied.first(), (QVariantList{kept, 2}));
        QCOMPARE(finished.first(), (QVariantList{ownRun, 2}));
        for (const int id : {kept, ownRun}) {
            QCOMPARE(timecodeLabels(id), (QStringList{QStringLiteral("speaker_1"), QStringLiteral("speaker_2")}));
            QCOMPARE(m->diarizationStatus(id), QStringLiteral("done"));
        }
        QVERIFY(!m_diar->applyPendingLater(kept, {})); // taken once
    }

    // Quitting while the result is being rewritten: the rewrite runs to its end before the manager
    // is gone, all of it (every timecode relabelled, the name carried).
    void quitDuringTheRewrite()
    {
        const int id = addRecording(m_short, false);
        const QHash<QString, int> old = m->setSpeakers(id, {kMe, QStringLiteral("others")}, QStringLiteral("channel"));
        QVERIFY(m->renameSpeaker(old.value(kMe), QStringLiteral("Me myself")));
        QList<TranscriptionSegment> lines;
        QList<DiarizationTurn> turns;
        for (int i = 0; i < 2000; ++i) {
            lines << segment(i, i + 1, QStringLiteral("line %1").arg(i), old.value(i % 2 ? QStringLiteral("others") : kMe));
            turns << DiarizationTurn{double(i), double(i + 1), i % 2};
        }
        QVERIFY(m->addTimecodes(id, lines));
        QVERIFY(finishWith(id, turns, true, false));
        QVERIFY(m_diar->running());
        m_diar.reset();
        QCOMPARE(m->getTimecodes(id).size(), 2000);
        const QStringList labels = timecodeLabels(id);
        QCOMPARE(labels.count(kMe), 1000);
        QCOMPARE(labels.count(QStringLiteral("speaker_1")), 1000);
        QCOMPARE(displayNameOf(id, kMe), QStringLiteral("Me myself"));
    }

    void shutdownDuringARun()
    {
        const int id = addRecording(m_dialogue);
        QVERIFY(m_diar->diarize(id));
        m_diar.reset(); // stops the worker and waits for its thread
        const QStringList lines = m_log->takeLines();
        QCOMPARE(LogCapture::indexOf(lines, QStringLiteral("did not stop in time")), -1);
    }
};

QTEST_GUILESS_MAIN(TestDiarizationManager)
#include "tst_diarizationmanager.moc"
