// The real program ended by SIGTERM, SIGHUP or SIGINT, as a logout, a shutdown, a closed terminal
// or a Ctrl+C end it: a quit without questions. The process ends normally, a recording under way
// is kept and reaches the library at the next start, a transcription under way is taken up again
// there, and that start finds a clean end (each used to say the last session ended unexpectedly).
// The quit does not wait for an engine, wherever it stands, and ends without a crash record.
// The recording is started in the window, on the test environment's X server, as a user starts
// one; the transcription runs on the generated model. While the work runs, every thread of the
// program blocks the three signals and none has a handler for them: the kernel keeps them for the
// main thread's signalfd, and no worker is interrupted by them (a handler used to run on whichever
// thread the kernel picked).

#include "AudioFinalizer.h"
#include "DatabaseManager.h"
#include "RecordingManager.h"

#include <QtTest>

#include "HeldInstanceLock.h"
#include "MachineLoad.h"
#include "ProgramInstallation.h"
#include "ProgramWindows.h"
#include "SignalMasks.h"
#include "SoundServerFixtures.h"
#include "TestDatabases.h"
#include "WhisperFixtures.h"

#include <csignal>

namespace {

const QString kFirstFrame = u"startup: first frame at"_s;
const QString kTitle = u"Morvid - Local Transcription"_s;
const QString kUnclean = u"Previous session ended uncleanly"_s;

// Where the window's buttons lie at its own size (1200 by 800, which the test screen gives it):
// the model setup's "Later" (the setup shows at each offline start without models), then the
// empty library's "Start Voice Note".
const QSize kWindowSize(1200, 800);
const QPoint kSetupLater(417, 652);
const QPoint kStartVoiceNote(516, 601);
// The title of the library's first recording, which opens its review.
const QPoint kFirstRecording(300, 337);

QSize windowSize(const QString &window)
{
    QString out;
    if (!xdotool({u"getwindowgeometry"_s, u"--shell"_s, window}, &out))
        return {};
    QHash<QString, int> values;
    for (const QString &line : out.split(u'\n'))
        values.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
    return QSize(values.value(u"WIDTH"_s), values.value(u"HEIGHT"_s));
}

bool clickIn(const QString &window, const QPoint &at)
{
    return xdotool({u"mousemove"_s, u"--window"_s, window, QString::number(at.x()), QString::number(at.y()),
                    u"click"_s, u"1"_s});
}

// Long enough that its transcription is still under way when the signal comes: the generated
// model takes many seconds for it even on an idle machine.
constexpr double kSpeechSeconds = 900;
// A recording of 24 minutes: its search for speech alone takes seconds.
constexpr double kLongSpeechSeconds = 1440;

// What is wrong with how the running program takes the quit signals: a thread that does not block
// all three, a handler for any of them, or no signalfd that reads them. Empty when nothing is.
QStringList quitSignalProblems(qint64 pid)
{
    QStringList problems;
    const QStringList threads = signalmasks::threadsOf(pid);
    if (threads.size() < 2)
        problems << u"%1 thread(s)"_s.arg(threads.size());
    for (const QString &tid : threads) {
        const QByteArray status = signalmasks::readStatus(u"/proc/%1/task/%2/status"_s.arg(pid).arg(tid));
        if (status.isEmpty())
            continue; // ended meanwhile
        const QStringList blocked = signalmasks::blockedQuitSignals(status);
        if (blocked.size() != 3)
            problems << u"thread %1 (%2) blocks %3"_s.arg(tid, QString::fromUtf8(signalmasks::statusField(status, "Name")),
                                                          blocked.isEmpty() ? u"none"_s : blocked.join(u','));
        const QStringList caught = signalmasks::quitSignalsIn(signalmasks::statusField(status, "SigCgt"));
        if (!caught.isEmpty())
            problems << u"a handler for "_s + caught.join(u',');
    }
    bool signalfd = false;
    const QString fdinfo = u"/proc/%1/fdinfo"_s.arg(pid);
    for (const QString &fd : QDir(fdinfo).entryList(QDir::Files)) {
        const QByteArray mask = signalmasks::statusField(signalmasks::readStatus(fdinfo + u'/' + fd), "sigmask");
        signalfd = signalfd || (!mask.isEmpty() && signalmasks::quitSignalsIn(mask).size() == 3);
    }
    if (!signalfd)
        problems << u"no signalfd for the three"_s;
    problems.removeDuplicates();
    return problems;
}

// Seconds of sound the part file holds; -1 while it cannot be read.
double partSeconds(const QString &part)
{
    PartFileHeader header;
    qint64 frames = 0;
    if (!AudioFinalizer::readPartHeader(part, &header, &frames, nullptr) || header.sampleRate <= 0)
        return -1;
    return double(frames) / header.sampleRate;
}

} // namespace

class TestQuitSignals : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scratch;
    QString m_speech;
    QString m_longSpeech; // made by the test that needs it

    // The crash records of the installation (not the GPU probe's reports), each with its text.
    static QStringList crashRecords(const Installation &inst)
    {
        static const QRegularExpression record(u"^crash_[0-9_-]+\\.txt$"_s);
        const QDir crashes(inst.appDataDir() + u"/crashes"_s);
        QStringList texts;
        for (const QString &name : crashes.entryList({u"crash_*.txt"_s}, QDir::Files).filter(record)) {
            QFile file(crashes.filePath(name));
            texts << name + u":\n"_s + (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
        }
        return texts;
    }

    static QByteArray lockText(const Installation &inst)
    {
        QFile lock(inst.lockPath());
        return lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray();
    }

    // The generated speech model where model setup installs it, and a plain library holding the
    // long speech, queued for its transcription.
    void queueSpeech(const Installation &inst, const QString &speech = QString())
    {
        {
            QSettings ini = inst.preferences();
            ini.setValue(u"General/ComputeDevice"_s, u"cpu"_s);
            ini.setValue(u"General/TranscriptionLanguage"_s, u"en"_s);
        }
        const QString models = inst.appDataDir() + u"/models"_s;
        QVERIFY(copyReplacing(whisperfixtures::tinyModel(m_scratch.path()), models + u"/ggml-small.bin"_s));
        const QString path = inst.appDataDir() + u"/Records/meeting_record.wav"_s;
        QVERIFY(copyReplacing(speech.isEmpty() ? m_speech : speech, path));
        SqlCipherDriver::registerDriver();
        QSqlDatabase db;
        QVERIFY(DatabaseManager::init(db, inst.databasePath(), QString()));
        {
            RecordingManager library;
            QVERIFY(library.init(DatabaseManager::connectionName()));
            const int id = library.addRecording(u"Meeting"_s, path, int(kSpeechSeconds), true);
            QVERIFY(id > 0);
            QVERIFY(library.markForProcessing(id));
        }
        DatabaseManager::close(db);
    }

    // A library of one recording whose transcript is `megabytes` long, in paragraphs of a speaker
    // each, processed; the program's tour seen.
    void longTranscriptLibrary(const Installation &inst, double megabytes)
    {
        inst.preferences().setValue(u"General/OnboardingCompleted"_s, true);
        const QString path = inst.appDataDir() + u"/Records/meeting_record.wav"_s;
        QVERIFY(copyReplacing(m_speech, path));
        QString transcript;
        const qint64 size = qint64(megabytes * 1024 * 1024);
        transcript.reserve(size + 200);
        for (int i = 0; transcript.size() < size; ++i)
            transcript += u"**Speaker %1:** The quarterly budget review starts with the marketing numbers, which look "
                          u"better than last year, and the launch moves to the second week of March.\n\n"_s.arg(i % 4 + 1);
        SqlCipherDriver::registerDriver();
        QSqlDatabase db;
        QVERIFY(DatabaseManager::init(db, inst.databasePath(), QString()));
        {
            RecordingManager library;
            QVERIFY(library.init(DatabaseManager::connectionName()));
            const int id = library.addRecording(u"Meeting"_s, path, int(kSpeechSeconds), true);
            QVERIFY(id > 0);
            QVERIFY(library.updateTranscription(id, transcript));
            QVERIFY(library.updateProcessingStatus(id, u"completed"_s));
        }
        DatabaseManager::close(db);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        QVERIFY(!whisperfixtures::tinyModel(m_scratch.path()).isEmpty());
        m_speech = m_scratch.filePath(u"speech.wav"_s);
        QVERIFY(whisperfixtures::writeWav(m_speech, whisperfixtures::speech(m_scratch.path(), 1.0, kSpeechSeconds)));
    }

    void quitSignalEndsTheRunCleanly_data()
    {
        QTest::addColumn<int>("signo");
        QTest::addColumn<QString>("activity"); // "idle", "recording" or "transcribing"
        QTest::addColumn<QString>("name");
        const QList<QPair<int, QString>> quitSignals{{SIGTERM, u"SIGTERM"_s}, {SIGHUP, u"SIGHUP"_s}, {SIGINT, u"SIGINT"_s}};
        for (const auto &[signo, name] : quitSignals) {
            QTest::addRow("%s while idle", qPrintable(name)) << signo << u"idle"_s << name;
            QTest::addRow("%s while recording", qPrintable(name)) << signo << u"recording"_s << name;
        }
        QTest::addRow("SIGTERM while transcribing") << int(SIGTERM) << u"transcribing"_s << u"SIGTERM"_s;
    }
    void quitSignalEndsTheRunCleanly()
    {
        QFETCH(int, signo);
        QFETCH(QString, activity);
        QFETCH(QString, name);
        const bool recording = activity == "recording"_L1;
        const bool transcribing = activity == "transcribing"_L1;
        if (recording && (!fixtures::inSoundTestEnvironment() || qEnvironmentVariableIsEmpty("DISPLAY")))
            QSKIP("needs the test environment's sound and X servers");
        Installation inst;
        inst.preferences().setValue(u"General/OnboardingCompleted"_s, true);
        const QString records = inst.appDataDir() + u"/Records"_s;
        if (transcribing) {
            queueSpeech(inst);
            if (QTest::currentTestFailed())
                return;
        }
        std::unique_ptr<fixtures::SteadySoundServer> steady;
        std::unique_ptr<fixtures::TonePlayer> voice;
        if (recording) {
            inst.setEnv(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
            steady = std::make_unique<fixtures::SteadySoundServer>(QStringList{u"speakers"_s, u"mic_feed"_s},
                                                                   QStringList{u"virtual_mic"_s});
            voice = std::make_unique<fixtures::TonePlayer>(fixtures::writeTone(inst.tmpDir(), 440, 120), u"mic_feed"_s);
        }
        auto app = inst.start();
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log().right(2000)));

        QString part;
        if (recording) {
            const QString window = waitForWindow(kTitle, kStartTimeoutMs);
            QVERIFY(!window.isEmpty());
            QCOMPARE(windowSize(window), kWindowSize);
            // The setup may come a moment after the first frame: the two clicks are made again
            // until the window says the recording was asked for (a click on "Later" without the
            // setup, or on "Start Voice Note" once a recording runs, does nothing).
            const QString asked = u"[RecordStart] Record Microphone clicked"_s;
            for (int attempt = 0; attempt < 5 && !inst.runLog(0).contains(asked); ++attempt) {
                QVERIFY(clickIn(window, kSetupLater));
                QVERIFY(clickIn(window, kStartVoiceNote));
                waitWhileRunning(app.get(), [&] { return inst.runLog(0).contains(asked); }, 10000);
            }
            QVERIFY2(waitWhileRunning(app.get(), [&] {
                         const QStringList parts = AudioFinalizer::findPartFiles(records);
                         part = parts.value(0);
                         return !part.isEmpty() && partSeconds(part) >= 2.0;
                     }, 60000),
                     qPrintable(u"no recording with two seconds of sound started: "_s + inst.runLog(0).right(1500)));
        }

        if (transcribing) {
            QVERIFY2(waitWhileRunning(app.get(), [&] { return lockText(inst).contains("\nstage=whisper-run-cpu\n"); }, 180000),
                     qPrintable(inst.runLog(0).right(1500)));
        }
        const QStringList problems = quitSignalProblems(app->processId());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));

        QCOMPARE(::kill(pid_t(app->processId()), signo), 0);
        QVERIFY2(app->waitForFinished(60000), "the process did not end");
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 0);
        QVERIFY2(inst.runLog(0).contains(u"Quit requested by "_s + name), qPrintable(inst.runLog(0).right(1500)));
        QVERIFY(!QFile::exists(inst.lockPath()));
        const double recordedSeconds = recording ? partSeconds(part) : 0;
        if (recording)
            QVERIFY2(recordedSeconds >= 2.0, qPrintable(u"%1 s in the part file"_s.arg(recordedSeconds)));
        // The quit came while the transcription ran: it is not done, and waits for the next start.
        if (transcribing)
            QCOMPARE(testdb::column(inst.databasePath(), u"SELECT processing_status FROM recordings"_s),
                     QStringList{u"transcribing"_s});

        // The next start was not ended unexpectedly, and finishes the recording into the library.
        auto next = inst.start();
        QVERIFY2(waitForRunLog(inst, 1, kFirstFrame), qPrintable(inst.log().right(2000)));
        QVERIFY2(!inst.runLog(1).contains(kUnclean), qPrintable(inst.runLog(1).right(1500)));
        if (recording) {
            const QString finished = QFileInfo(part).absolutePath() + u'/' + QFileInfo(part).completeBaseName()
                + u".flac"_s;
            QVERIFY2(waitWhileRunning(next.get(), [&] {
                         return QFile::exists(finished)
                             && testdb::column(inst.databasePath(), u"SELECT COUNT(*) FROM recordings"_s)
                             == QStringList{u"1"_s};
                     }, 60000),
                     qPrintable(inst.runLog(1).right(1500)));
            QVERIFY(!QFile::exists(part));
            const QStringList duration =
                testdb::column(inst.databasePath(), u"SELECT audio_duration_seconds FROM recordings"_s);
            QVERIFY2(duration.value(0).toDouble() >= int(recordedSeconds), qPrintable(duration.join(u',')));
        }
        if (transcribing) {
            QVERIFY2(waitWhileRunning(next.get(), [&] { return lockText(inst).contains("\nstage=whisper-run-cpu\n"); }, 180000),
                     qPrintable(inst.runLog(1).right(1500)));
        }
        // A recording waiting for its transcript, or one being transcribed, makes a quit ask
        // first; the signal asks nothing.
        QCOMPARE(::kill(pid_t(next->processId()), signo), 0);
        QVERIFY(next->waitForFinished(kStartTimeoutMs));
        QCOMPARE(next->exitStatus(), QProcess::NormalExit);
        QCOMPARE(next->exitCode(), 0);
    }

    // A quit in the first seconds of a long transcription ends the program at once, wherever the
    // engine stands, and never with a crash: the quit used to wait for the engine's first stop
    // point (the end of its search for speech, seconds to minutes into a long recording), and once
    // that wait passed 15 s the shutdown went on and tore the engine down under its running pass.
    // "start-up": the signal comes as the transcription, which starts with the program, takes its
    // task, before the window may be up. "speech search": once the run has begun, in the pass that
    // finds the speech in the recording (the pass now stops at its next piece). "no stop point": the
    // run is held inside its step, as in an engine pass that cannot be stopped; the program leaves
    // it running and ends. Each time the transcription is taken up again at the next start, and
    // the previous session counts as ended cleanly. The time from the signal to the end is printed:
    // a clock would fail under load, the log's account of the shutdown does not.
    void quitEndsALongTranscriptionAtOnce_data()
    {
        QTest::addColumn<int>("signo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("shutdown"); // what the log says of how the work ended
        QTest::newRow("SIGTERM at start-up") << int(SIGTERM) << u"SIGTERM"_s << u"Processing task:"_s << QString();
        QTest::newRow("SIGINT in the speech search")
            << int(SIGINT) << u"SIGINT"_s << u"whisper: start "_s << u"whisper: VAD pass stopped after "_s;
        QTest::newRow("SIGHUP in a pass without a stop point")
            << int(SIGHUP) << u"SIGHUP"_s << u"whisper: held in its run after the first checkpoint"_s
            << u"shutdown: TranscriptionManager still running "_s;
    }
    void quitEndsALongTranscriptionAtOnce()
    {
        QFETCH(int, signo);
        QFETCH(QString, name);
        QFETCH(QString, when);
        QFETCH(QString, shutdown);
        const bool held = when.contains(u"held"_s);
        if (m_longSpeech.isEmpty()) {
            m_longSpeech = m_scratch.filePath(u"long-speech.wav"_s);
            QVERIFY(whisperfixtures::writeWav(m_longSpeech, whisperfixtures::speech(m_scratch.path(), 1.0, kLongSpeechSeconds)));
        }
        Installation inst;
        inst.preferences().setValue(u"General/OnboardingCompleted"_s, true);
        queueSpeech(inst, m_longSpeech);
        if (QTest::currentTestFailed())
            return;
        inst.setEnv(u"MORVID_TEST_HOLD_AFTER_CHECKPOINT"_s, held ? u"1"_s : QString());
        inst.setEnv(u"MORVID_WHISPER_DECODING"_s, u"greedy"_s); // random weights: no fallback ladder

        auto app = inst.start();
        QVERIFY2(waitWhileRunning(app.get(), [&] { return inst.runLog(0).contains(when); }, 180000),
                 qPrintable(inst.runLog(0).right(1500)));
        QElapsedTimer sinceSignal;
        sinceSignal.start();
        QCOMPARE(::kill(pid_t(app->processId()), signo), 0);
        QVERIFY2(app->waitForFinished(60000), "the process did not end");
        const qint64 endedAfterMs = sinceSignal.elapsed();
        qInfo("%s: the program ended %lld ms after the signal", QTest::currentDataTag(), endedAfterMs);
        QVERIFY2(crashRecords(inst).isEmpty(), qPrintable(crashRecords(inst).join(u'\n')));
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 0);

        const QString log = inst.runLog(0);
        QVERIFY2(log.contains(u"Quit requested by "_s + name), qPrintable(log.right(1500)));
        // The shutdown waited for no engine: it did not give a worker its old 15 s, and its work
        // ended (stopped, or left running) by its own short limit; at start-up the window thread
        // may still load the window, and the signal watcher then ends the process itself.
        QVERIFY2(!log.contains(u"did not stop in time"_s), qPrintable(log.right(1500)));
        static const QRegularExpression boundedEnd(
            u"shutdown: (work stopped \\d+ ms after the quit|.* still running \\d+ ms after the quit; leaving without "
            u"waiting for it)|the window thread did not take it within \\d+ ms, so the process ends from the signal "
            u"watcher"_s);
        QVERIFY2(boundedEnd.match(log).hasMatch(), qPrintable(log.right(1500)));
        if (!shutdown.isEmpty())
            QVERIFY2(log.contains(shutdown), qPrintable(log.right(1500)));
        QVERIFY(!QFile::exists(inst.lockPath()));
        QCOMPARE(testdb::column(inst.databasePath(), u"SELECT processing_status FROM recordings"_s),
                 QStringList{u"transcribing"_s});

        // The next start finds a clean end and takes the transcription up again (from the part
        // it kept, after a hold past its first checkpoint).
        inst.setEnv(u"MORVID_TEST_HOLD_AFTER_CHECKPOINT"_s, QString());
        auto next = inst.start();
        QVERIFY2(waitWhileRunning(next.get(), [&] { return inst.runLog(1).contains(u"whisper: start "_s); }, 180000),
                 qPrintable(inst.runLog(1).right(1500)));
        QVERIFY2(!inst.runLog(1).contains(kUnclean), qPrintable(inst.runLog(1).right(1500)));
        QVERIFY2(inst.runLog(1).contains(u"Resuming interrupted recording ID: 1"_s), qPrintable(inst.runLog(1).right(1500)));
        if (held)
            QVERIFY2(inst.runLog(1).contains(u"kept from the run that was cut short"_s),
                     qPrintable(inst.runLog(1).right(1500)));
        QCOMPARE(::kill(pid_t(next->processId()), SIGTERM), 0);
        QVERIFY(next->waitForFinished(60000));
        QCOMPARE(next->exitStatus(), QProcess::NormalExit);
        QCOMPARE(next->exitCode(), 0);
        QCOMPARE(crashRecords(inst), QStringList());
    }

    // A quit signal is heard at once whatever the window thread is doing: a thread of its own reads
    // it, hands it to the window thread and, when that thread has not taken it within a second,
    // ends the process itself with the shutdown's steps that need none of the window thread's
    // objects. It used to be read by the window thread alone: only after the window had loaded
    // (seconds on a loaded core), and while the review laid out a transcript of 6.5 MB not within
    // a minute. Either way the process ends with 0, no crash record and its session lock gone.
    // The time from the signal to the end is printed, as is who ended it: a clock would fail under
    // load, and how long the window thread stays busy is not this test's to say.
    void quitIsHeardWhileTheWindowThreadIsBusy_data()
    {
        QTest::addColumn<QString>("busy"); // "loading" or "opening"
        QTest::newRow("loading the window, every core loaded") << u"loading"_s;
        QTest::newRow("opening a transcript of 6.5 MB") << u"opening"_s;
    }
    void quitIsHeardWhileTheWindowThreadIsBusy()
    {
        QFETCH(QString, busy);
        const bool opening = busy == "opening"_L1;
        if (opening && qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the test environment's X server");
        Installation inst;
        if (opening) {
            longTranscriptLibrary(inst, 6.5);
            if (QTest::currentTestFailed())
                return;
            inst.setEnv(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        } else {
            inst.preferences().setValue(u"General/OnboardingCompleted"_s, true);
        }
        std::unique_ptr<fixtures::MachineLoad> load;
        if (!opening)
            load = std::make_unique<fixtures::MachineLoad>();

        auto app = inst.start();
        if (opening) {
            QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log().right(2000)));
            const QString window = waitForWindow(kTitle, kStartTimeoutMs);
            QVERIFY(!window.isEmpty());
            QCOMPARE(windowSize(window), kWindowSize);
            // The model setup comes over the library at each start without models, maybe a moment
            // after the first frame: "Later", then the recording, until the review says it opens it.
            const QString loading = u"Loading recording: 1"_s;
            for (int attempt = 0; attempt < 5 && !inst.runLog(0).contains(loading); ++attempt) {
                QVERIFY(clickIn(window, kSetupLater));
                QVERIFY(clickIn(window, kFirstRecording));
                waitWhileRunning(app.get(), [&] { return inst.runLog(0).contains(loading); }, 10000);
            }
            QVERIFY2(inst.runLog(0).contains(loading), qPrintable(inst.runLog(0).right(1500)));
        } else {
            // The window's load follows at once.
            QVERIFY2(waitWhileRunning(app.get(), [&] { return inst.runLog(0).contains(u"startup: services ready at"_s); },
                                      kStartTimeoutMs),
                     qPrintable(inst.log().right(2000)));
        }
        const QString socket = inst.socketPath();
        QVERIFY(QFile::exists(socket));
        QElapsedTimer sinceSignal;
        sinceSignal.start();
        QCOMPARE(::kill(pid_t(app->processId()), SIGTERM), 0);
        QVERIFY2(app->waitForFinished(60000), "the process did not end");
        const qint64 endedAfterMs = sinceSignal.elapsed();
        load.reset();
        const QString log = inst.runLog(0);
        qInfo("%s: the program ended %lld ms after the signal, %s", QTest::currentDataTag(), endedAfterMs,
              log.contains(u"ends from the signal watcher"_s) ? "from the signal watcher" : "by the window thread");
        QVERIFY2(crashRecords(inst).isEmpty(), qPrintable(crashRecords(inst).join(u'\n')));
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 0);
        QVERIFY2(log.contains(u"Quit requested by SIGTERM"_s), qPrintable(log.right(1500)));
        QVERIFY(!QFile::exists(inst.lockPath()));
        QVERIFY2(!QFile::exists(socket), qPrintable(socket));
    }

    // A start that the single-instance guard refuses says why in a window, before anything else of
    // the start runs. A quit signal closes that window as its OK would, and the start ends as it
    // then does; with the signals blocked from the top of main and nothing to take them, the
    // window would stay.
    void quitSignalClosesTheWindowOfARefusedStart()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the test environment's X server");
        Installation inst;
        HeldInstanceLock holder(inst.guardLockPath()); // held, and nobody answers
        QVERIFY(holder.isHeld());
        inst.setEnv(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        auto app = inst.start();
        QVERIFY2(!waitForWindow(u"Morvid Is Already Running"_s, kStartTimeoutMs).isEmpty(), "no window");
        QCOMPARE(::kill(pid_t(app->processId()), SIGTERM), 0);
        QVERIFY2(app->waitForFinished(kStartTimeoutMs), "the window stayed");
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 0);
        QVERIFY(!inst.log().contains(u"startup: logger ready"_s));
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)

#include "tst_quitsignals.moc"
