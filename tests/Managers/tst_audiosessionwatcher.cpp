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

using namespace Qt::StringLiterals;

namespace {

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
        fixtures::TonePlayer player(fixtures::writeTone(m_dir.path(), 500, 20), u"speakers"_s);

        AudioSessionControlManager watcher;
        QSignalSpy errors(&watcher, &AudioSessionControlManager::error);
        watchUntil(watcher, u"  "_s + m_pacat, [&] { return watcher.isActivated(); }, 8000);
        QVERIFY(watcher.isActivated());
        QCOMPARE(watcher.appPath(), m_pacat);
        QCOMPARE(errors.size(), 0);
        recorder.kill();
        recorder.waitForFinished();

        // The same path again, spaces and all: no signal, no new watch.
        QSignalSpy changed(&watcher, &AudioSessionControlManager::appPathChanged);
        QElapsedTimer clock;
        clock.start();
        watcher.setAppPath(m_pacat + u"   "_s);
        QCOMPARE(changed.size(), 0);
        QVERIFY(clock.elapsed() < 500);
    }

    void recordingAloneIsNotActivated()
    {
        QProcess recorder;
        recorder.start(u"pacat"_s, {u"--record"_s, u"--device=virtual_mic"_s, u"/dev/null"_s});
        QVERIFY(recorder.waitForStarted());
        AudioSessionControlManager watcher;
        watchUntil(watcher, m_pacat, [] { return false; }, 3000);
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
