// The real program ended by SIGTERM, SIGHUP or SIGINT, as a logout, a shutdown, a closed terminal
// or a Ctrl+C end it: a quit without questions. The process ends normally, a recording under way
// is kept and reaches the library at the next start, and that start finds a clean end (each used
// to say the last session ended unexpectedly). The recording is started in the window, on the test
// environment's X server, as a user starts one.

#include "AudioFinalizer.h"

#include <QtTest>

#include "ProgramInstallation.h"
#include "ProgramWindows.h"
#include "SoundServerFixtures.h"
#include "TestDatabases.h"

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

private slots:
    void quitSignalEndsTheRunCleanly_data()
    {
        QTest::addColumn<int>("signo");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<QString>("name");
        const QList<QPair<int, QString>> quitSignals{{SIGTERM, u"SIGTERM"_s}, {SIGHUP, u"SIGHUP"_s}, {SIGINT, u"SIGINT"_s}};
        for (const auto &[signo, name] : quitSignals) {
            QTest::addRow("%s while idle", qPrintable(name)) << signo << false << name;
            QTest::addRow("%s while recording", qPrintable(name)) << signo << true << name;
        }
    }
    void quitSignalEndsTheRunCleanly()
    {
        QFETCH(int, signo);
        QFETCH(bool, recording);
        QFETCH(QString, name);
        if (recording && (!fixtures::inSoundTestEnvironment() || qEnvironmentVariableIsEmpty("DISPLAY")))
            QSKIP("needs the test environment's sound and X servers");
        Installation inst;
        inst.preferences().setValue(u"General/OnboardingCompleted"_s, true);
        const QString records = inst.appDataDir() + u"/Records"_s;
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

        QCOMPARE(::kill(pid_t(app->processId()), signo), 0);
        QVERIFY2(app->waitForFinished(60000), "the process did not end");
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 0);
        QVERIFY2(inst.runLog(0).contains(u"Quit requested by "_s + name), qPrintable(inst.runLog(0).right(1500)));
        QVERIFY(!QFile::exists(inst.lockPath()));
        const double recordedSeconds = recording ? partSeconds(part) : 0;
        if (recording)
            QVERIFY2(recordedSeconds >= 2.0, qPrintable(u"%1 s in the part file"_s.arg(recordedSeconds)));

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
        // A recording waiting for its transcript makes a quit ask first; the signal asks nothing.
        QCOMPARE(::kill(pid_t(next->processId()), signo), 0);
        QVERIFY(next->waitForFinished(kStartTimeoutMs));
        QCOMPARE(next->exitStatus(), QProcess::NormalExit);
        QCOMPARE(next->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)

#include "tst_quitsignals.moc"
