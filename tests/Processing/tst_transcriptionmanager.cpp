// The transcription manager: vocabulary normalisation, the language list, the device setting,
// configuration pushes, the task table through a task's life, and shutdown during a long run.
#include "EventWaits.h"
#include "LogWatcher.h"
#include "TranscriptionManager.h"
#include "WhisperEngine.h"
#include "WhisperFixtures.h"

#include <QDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

using fixtures::kEventWaitMs;

using namespace Qt::StringLiterals;

namespace {

QStringList debugLines;

void captureDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtWarningMsg)
        debugLines << message;
}

// Two hours of speech, made once and kept in the test cache outside the work tree.
// Long enough that the run lasts far beyond the first window's segments, short enough that what
// whisper.cpp does before that window (the mel features of the whole input, on one thread) stays a
// few seconds of work on a loaded machine: two hours of it took over two minutes there.
QString longRecording(const QString &scratch)
{
    const QString dir = QStringLiteral(MORVID_TEST_CACHE_DIR);
    const QString path = dir + u"/speech-20min-16k.wav"_s;
    constexpr qint64 seconds = 20 * 60;
    if (QFileInfo(path).size() >= seconds * 16000 * 2)
        return path;
    QDir().mkpath(dir);
    const std::vector<float> chunk = whisperfixtures::speech(scratch, 1.5, 60.0);
    SF_INFO info{};
    info.samplerate = 16000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const QString part = path + u".part"_s;
    SNDFILE *file = sf_open(QFile::encodeName(part).constData(), SFM_WRITE, &info);
    if (!file)
        return QString();
    for (qint64 written = 0; written < seconds * 16000; written += qint64(chunk.size()))
        sf_writef_float(file, chunk.data(), sf_count_t(chunk.size()));
    sf_close(file);
    return QFile::rename(part, path) ? path : QString();
}

} // namespace

class TranscriptionManagerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_model;
    QString m_speech;

private slots:
    void initTestCase()
    {
        registerTranscriptionMetaTypes();
        WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecoding);
        m_model = whisperfixtures::tinyModel(m_dir.path());
        m_speech = m_dir.filePath(u"speech.wav"_s);
        QVERIFY(whisperfixtures::writeWav(m_speech, whisperfixtures::speech(m_dir.path(), 0.5, 8.0)));
    }

    void vocabulary_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        QTest::newRow("terms") << u"Alice, Bob;alice\nCarol   Smith "_s << u"Alice, Bob, Carol Smith."_s;
        QTest::newRow("separators only") << u" ,;\n\r ; "_s << QString();
        QTest::newRow("first term too long") << QString(451, u'x') << QString();
        QTest::newRow("first term at the limit") << QString(450, u'x') << QString(450, u'x') + u"."_s;
        QTest::newRow("terms that fit") << QString(440, u'x') + u", abcdefgh"_s << QString(440, u'x') + u", abcdefgh."_s;
        QTest::newRow("a term past the limit ends the list") << QString(440, u'x') + u", abcdefghi, z"_s
                                                             << QString(440, u'x') + u"."_s;
    }
    void vocabulary()
    {
        QFETCH(QString, input);
        QFETCH(QString, stored);
        TranscriptionManager manager;
        manager.setVocabulary(input);
        QCOMPARE(manager.config().vocabulary, stored);
    }

    void spokenLanguages()
    {
        TranscriptionManager manager;
        const QVariantList list = manager.spokenLanguages();
        QCOMPARE(list.size(), 23);
        QCOMPARE(list.first().toMap().value(u"code"_s).toString(), u"auto"_s);
        QCOMPARE(list.first().toMap().value(u"name"_s).toString(), u"Detect automatically"_s);
        for (const QVariant &entry : list) {
            const QVariantMap map = entry.toMap();
            if (map.value(u"code"_s) == u"no"_s) {
                QString expected = QLocale(u"nb"_s).nativeLanguageName();
                expected[0] = expected.at(0).toUpper();
                QCOMPARE(map.value(u"name"_s).toString(), expected);
            }
            QVERIFY(!map.value(u"name"_s).toString().isEmpty());
        }
    }

    void configurationPushes()
    {
        debugLines.clear();
        const auto previous = qInstallMessageHandler(captureDebug);
        TranscriptionManager manager;
        qInstallMessageHandler(previous);
        QVERIFY(debugLines.contains(u"  VAD model:         none"_s));
        QVERIFY(manager.config().vadModelPath.isEmpty());

        QSignalSpy changed(&manager, &TranscriptionManager::configChanged);
        manager.setLanguage(u"de"_s);
        manager.setLanguage(u"de"_s);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(manager.config().language, u"de"_s);

        LogWatcher log;
        manager.setComputeDevice(u"cpu"_s);
        QVERIFY(!manager.config().gpuEnabled);
        QVERIFY(manager.config().deviceBackend.isEmpty());
        QVERIFY(manager.config().deviceCard.isEmpty());
        QVERIFY(log.text().contains(u"Transcription device: cpu -> CPU\n"_s));
        manager.setMaxThreads(3);
        QCOMPARE(manager.maxThreads(), 3);
        QCOMPARE(manager.property("maxThreads").toInt(), 3);
    }

    void taskTable()
    {
        // The first decoding waits here until released, so the worker is busy while the later
        // tasks are created: their queued hand-over to the worker cannot have run yet.
        QSemaphore decoding, release;
        std::atomic<bool> holdNext{true};
        WhisperEngine::setDefaultDecodingAdjuster([&](whisper_full_params &params) {
            if (holdNext.exchange(false)) {
                decoding.release();
                release.tryAcquire(1, 120000);
            }
            whisperfixtures::fastDecoding(params);
        });
        const auto restore = qScopeGuard([&release] {
            release.release();
            WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecoding);
        });
        TranscriptionManager manager;
        manager.setModelPath(m_model);
        manager.setComputeDevice(u"cpu"_s);
        manager.setLanguage(u"en"_s);
        manager.setMaxThreads(1);
        QSignalSpy completed(&manager, &TranscriptionManager::taskCompleted);
        QSignalSpy failed(&manager, &TranscriptionManager::taskFailed);
        QSignalSpy cancelled(&manager, &TranscriptionManager::taskCancelled);
        QSignalSpy processing(&manager, &TranscriptionManager::processingStateChanged);

        QSignalSpy started(&manager, &TranscriptionManager::taskStarted);

        const QString ok = manager.createTask(m_speech, m_speech + u"_transcription.json"_s, 3, QString(), QString(), {});
        QCOMPARE(manager.getTaskStatus(ok), u"Pending"_s);
        QVERIFY(decoding.tryAcquire(1, 120000));
        const QString missing = manager.transcribe(m_dir.filePath(u"missing.wav"_s), QString());
        const QString queued = manager.transcribe(m_speech, QString());
        // Its hand-over waits behind the running task, and the cancel still finds it, at once.
        manager.cancelTask(queued);
        QCOMPARE(manager.getTaskStatus(queued), u"Cancelled"_s);
        QCOMPARE(cancelled.size(), 1);
        release.release();
        QTRY_COMPARE_WITH_TIMEOUT(completed.size() + failed.size(), 2, 120000);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isProcessing(), kEventWaitMs);
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(cancelled.first().first().toString(), queued);
        QCOMPARE(manager.getTaskStatus(queued), u"Cancelled"_s);
        for (const auto &args : std::as_const(started))
            QVERIFY(args.first().toString() != queued);
        QCOMPARE(manager.queueSize(), 0);

        QCOMPARE(manager.getTaskStatus(ok), u"Completed"_s);
        QCOMPARE(manager.getTaskProgress(ok), 100);
        QCOMPARE(manager.getTaskStatus(missing), u"Failed"_s);
        QCOMPARE(failed.first().at(1).toString(), u"Input file does not exist: %1"_s.arg(m_dir.filePath(u"missing.wav"_s)));
        QCOMPARE(manager.getTaskStatus(u"never-created"_s), u"Unknown"_s);
        QCOMPARE(manager.getTaskProgress(u"never-created"_s), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isProcessing(), kEventWaitMs);
        QVERIFY(processing.contains(QVariantList{true}));
    }

    void shutdownDuringALongRunIsQuick()
    {
        const QString recording = longRecording(m_dir.path());
        QVERIFY(!recording.isEmpty());
        // Owned here so that a failed check below still stops the run before the process ends.
        auto manager = std::make_unique<TranscriptionManager>();
        manager->setModelPath(m_model);
        manager->setComputeDevice(u"cpu"_s);
        manager->setLanguage(u"en"_s);
        manager->setMaxThreads(1);
        QSignalSpy segments(manager.get(), &TranscriptionManager::taskSegments);
        QSignalSpy started(manager.get(), &TranscriptionManager::taskStarted);
        const QString id = manager->transcribe(recording, QString());
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 120000);
        // The first window's segments: the engine is inside its run (its progress comes in steps
        // of several minutes of audio, far later on a loaded machine).
        QTRY_VERIFY_WITH_TIMEOUT(!segments.isEmpty(), 120000);
        QCOMPARE(manager->getTaskStatus(id), u"Processing"_s);

        debugLines.clear();
        const auto previous = qInstallMessageHandler(captureDebug);
        manager.reset();
        qInstallMessageHandler(previous);
        // The destructor waits a bounded time for the worker and says so when it had to give up.
        QVERIFY(!debugLines.contains(u"[TranscriptionManager] worker thread did not stop in time"_s));
        QVERIFY(debugLines.contains(u"TranscriptionManager destroyed"_s));
    }
};

QTEST_GUILESS_MAIN(TranscriptionManagerTest)
#include "tst_transcriptionmanager.moc"
