// The audio session watcher against real programs on the test environment's PulseAudio server:
// a program both recording and playing is reported, one only recording is not, and setting the
// same path again starts nothing.

#include "AudioSessionControlManager.h"
#include "SoundServerFixtures.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// Far beyond what a loaded machine takes to find the streams; watches that end on an event end
// long before it.
constexpr int kWatchLimitMs = 60000;

// Starts the watch for `path` and ends it when `stopWhen` holds (checked every 100 ms) or after
// `limitMs`; returns when the watch has ended.
template <typename Stop>
void watchUntil(AudioSessionControlManager &watcher, const QString &path, Stop stopWhen, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, &watcher, [&] {
        if (stopWhen() || clock.elapsed() > limitMs)
            watcher.slotStopTracking();
    });
    poll.start();
    watcher.setAppPath(path); // the watch runs inside this call
}

// Set once a watch follows the stream it found (its debug output then tells the stream's state
// every second): by then it has looked for the same program's playback and decided.
std::atomic<bool> g_following{false};
QtMessageHandler g_previousHandler = nullptr;

void noteFollowing(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && (message.startsWith(u"Звук"_s) || message.startsWith(u"Аудиосессия"_s)))
        g_following = true;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

class TestAudioSessionWatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!fixtures::inSoundTestEnvironment())
            QSKIP("needs the test environment's PulseAudio server (scripts/test-env.sh)");
        QVERIFY(m_dir.isValid());
        m_pacat = QFileInfo(QStandardPaths::findExecutable(u"pacat"_s)).canonicalFilePath();
        QVERIFY(!m_pacat.isEmpty());
    }

    void recordingAndPlayingIsActivated()
    {
        QProcess recorder;
        recorder.start(u"pacat"_s, {u"--record"_s, u"--device=virtual_mic"_s, u"/dev/null"_s});
        QVERIFY(recorder.waitForStarted());
        fixtures::TonePlayer player(fixtures::writeTone(m_dir.path(), 500, 90), u"speakers"_s); // outlasts the watch

        AudioSessionControlManager watcher;
        QSignalSpy errors(&watcher, &AudioSessionControlManager::error);
        watchUntil(watcher, u"  "_s + m_pacat, [&] { return watcher.isActivated(); }, kWatchLimitMs);
        QVERIFY(watcher.isActivated());
        QCOMPARE(watcher.appPath(), m_pacat);
        QCOMPARE(errors.size(), 0);
        recorder.kill();
        recorder.waitForFinished();

        // The same path again, spaces and all: no signal, no new watch. A watch would run the
        // event loop inside the call (and be ended there by the timer), a plain return does not.
        QSignalSpy changed(&watcher, &AudioSessionControlManager::appPathChanged);
        bool watchedInside = false;
        QTimer endAWatch;
        endAWatch.setSingleShot(true);
        QObject::connect(&endAWatch, &QTimer::timeout, &watcher, [&] {
            watchedInside = true;
            watcher.slotStopTracking();
        });
        endAWatch.start(0);
        watcher.setAppPath(m_pacat + u"   "_s);
        endAWatch.stop();
        QCOMPARE(changed.size(), 0);
        QVERIFY(!watchedInside);
    }

    void recordingAloneIsNotActivated()
    {
        QProcess recorder;
        recorder.start(u"pacat"_s, {u"--record"_s, u"--device=virtual_mic"_s, u"/dev/null"_s});
        QVERIFY(recorder.waitForStarted());
        AudioSessionControlManager watcher;
        g_following = false;
        g_previousHandler = qInstallMessageHandler(noteFollowing);
        watchUntil(watcher, m_pacat, [] { return g_following.load(); }, kWatchLimitMs);
        qInstallMessageHandler(g_previousHandler);
        QVERIFY2(g_following, "the watch never found the recording");
        QVERIFY(!watcher.isActivated());
        recorder.kill();
        recorder.waitForFinished();
    }

private:
    QTemporaryDir m_dir;
    QString m_pacat;
};

QTEST_GUILESS_MAIN(TestAudioSessionWatcher)
#include "tst_audiosessionwatcher.moc"
