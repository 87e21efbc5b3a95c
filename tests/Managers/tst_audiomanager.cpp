// Recording on the test environment's PulseAudio server: tones played into the virtual microphone
// and the default output end up on the right channels of the finished files; pause, cancel, empty
// recordings, failed starts, the microphone-silence notice, a quit mid-recording and the recovery of
// part files left behind.

#include "AudioFinalizer.h"
#include "AudioManager.h"
#include "EventWaits.h"
#include "LibraryPaths.h"
#include "LoudnessSidecar.h"
#include "SoundServerFixtures.h"

#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

using fixtures::kEventWaitMs;

using namespace Qt::StringLiterals;

namespace {

constexpr int kFinalizeTimeoutMs = 60000;

// The main window's way to start a recording.
void startRecording(AudioManager &m)
{
    m.setCaptureMode(4);
    m.startMonitoring();
    m.setIsCanceled(false);
    m.setIsPause(false);
    m.setIsActive(true);
}

// Waits until audio reaches a part file other than `earlier` (the writer's first block, within
// 0.1 s of the capture's start): timing that the test controls starts there, not at the click,
// which on a busy machine can come a good deal earlier. Returns the part file's name, or an empty
// string when none held audio in time.
QString waitForPartFile(const QString &folder, const QString &earlier = QString())
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        for (const QFileInfo &part : QDir(folder).entryInfoList({QStringLiteral("*.part")}, QDir::Files)) {
            if (part.fileName() != earlier && part.size() > 64)
                return part.fileName();
        }
        fixtures::spin(5);
    }
    return {};
}

double seconds(const fixtures::Sound &s)
{
    return s.rate > 0 ? double(s.frames) / s.rate : 0.0;
}

double meanLevel(const LoudnessSidecar &spk, int channel)
{
    double sum = 0.0;
    const std::size_t blocks = spk.levels.size() / std::size_t(spk.channels);
    for (std::size_t b = 0; b < blocks; ++b)
        sum += spk.levels[b * std::size_t(spk.channels) + std::size_t(channel)];
    return blocks ? sum / double(blocks) : 0.0;
}

// Seconds of `samples` in which `hz` is at least a quarter of what sounds (0.1 s windows).
double secondsHolding(const fixtures::Sound &s, double hz)
{
    const std::size_t window = std::size_t(s.rate / 10);
    int windows = 0;
    for (std::size_t at = 0; at + window <= s.samples.size(); at += window) {
        if (fixtures::toneShare(s.samples.data() + at, window, s.rate, hz) > 0.25)
            ++windows;
    }
    return windows * 0.1;
}

// Holds the recording thread at the start of its capture rounds for as long as the test says, as
// a busy machine holds it; the sound server captures on meanwhile, and the thread reads it all
// once it is let go.
class CaptureHold
{
public:
    // The recording thread, at the start of each round.
    void round()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_rounds;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_holding; });
    }
    // The thread stops at its next round: true once it waits there.
    bool hold()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_holding = true;
        const int seen = m_rounds;
        return m_changed.wait_for(lock, std::chrono::milliseconds(fixtures::kSoundServerWaitMs),
                                  [&] { return m_rounds > seen; });
    }
    // Lets it go; with `andWait`, returns once it has gone through a whole round, which reads all
    // that waited: true then.
    bool release(bool andWait = true)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
        const int seen = m_rounds;
        return !andWait
               || m_changed.wait_for(lock, std::chrono::milliseconds(fixtures::kSoundServerWaitMs),
                                     [&] { return m_rounds > seen; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false;
    int m_rounds = 0;
};

} // namespace

class TestAudioManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!fixtures::inSoundTestEnvironment())
            QSKIP("needs the test environment's PulseAudio server (scripts/test-env.sh)");
        QVERIFY(m_tones.isValid());
        QVERIFY(m_library.isValid());
        LibraryPaths::setLibraryRoot(m_library.path()); // side files under the test's library
        m_steady = std::make_unique<fixtures::SteadySoundServer>(QStringList{u"speakers"_s, u"mic_feed"_s},
                                                                 QStringList{u"virtual_mic"_s});
    }

    void cleanupTestCase() { m_steady.reset(); }

    void init()
    {
        m_records = m_library.filePath(u"Records_%1"_s.arg(QLatin1String(QTest::currentTestFunction())));
        if (QTest::currentDataTag())
            m_records += u"_"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    }

    // Two tones, one into the microphone and one on the output, a pause in the middle during which
    // a third tone plays into the microphone, and a chosen microphone that no longer exists.
    void recordsBothSourcesAndSkipsThePause()
    {
        AudioManager m;
        m.setStorageDirectory(m_records);
        m.setAudioInputDeviceId(u"unplugged_usb_microphone"_s); // gone: the default takes over
        QSignalSpy finished(&m, &AudioManager::recordingFinished);
        QSignalSpy created(&m, &AudioManager::createNewFile);
        QSignalSpy discarded(&m, &AudioManager::recordingDiscarded);
        QSignalSpy failed(&m, &AudioManager::recordingStartFailed);

        fixtures::TonePlayer micTone(tone(440, 90), u"mic_feed"_s);
        fixtures::TonePlayer sysTone(tone(1000, 90), u"speakers"_s, u"Tone Meeting"_s);
        fixtures::spin(500);

        // The pause is cut where it was pressed, but the start and the stop take the audio as it
        // is read, and a loaded machine's sound server and capture can be seconds behind: the
        // length recorded then moves by as much. So the stretches are measured as the test ran
        // them (from just inside and just outside the calls that begin and end them), the pause
        // is long, and the beep plays at its start: a pause not kept adds its whole eight seconds
        // and the beep, a lost stretch takes four.
        QElapsedTimer clock;
        clock.start();
        startRecording(m);
        QVERIFY(m.isActive());
        QVERIFY(!waitForPartFile(m_records).isEmpty());
        const qint64 firstBlockMs = clock.elapsed();
        fixtures::spin(4000);
        const qint64 pauseAskedMs = clock.elapsed();
        m.setIsPause(true);
        const qint64 pausedMs = clock.elapsed();
        fixtures::spin(300);
        {
            fixtures::TonePlayer beep(tone(2000, 1.0), u"mic_feed"_s);
            QElapsedTimer beepClock;
            beepClock.start();
            bool ended = false;
            while (!(ended = beep.waitForEnd(10)) && beepClock.elapsed() < fixtures::kSoundServerWaitMs)
                fixtures::spin(10);
            QVERIFY(ended);
        }
        fixtures::spin(int(qMax<qint64>(0, 8000 - (clock.elapsed() - pausedMs))));
        const qint64 resumeAskedMs = clock.elapsed();
        m.setIsPause(false);
        const qint64 resumedMs = clock.elapsed();
        fixtures::spin(4000);
        QCOMPARE(m.appName(), u"Tone Meeting"_s);
        QVERIFY(m.micLevel() > 0.1); // the meter follows the microphone
        const qint64 stopAskedMs = clock.elapsed();
        m.setIsActive(false);
        const qint64 stoppedMs = clock.elapsed();
        const double shortestSeconds = double(pauseAskedMs - firstBlockMs + stopAskedMs - resumedMs) / 1000.0;
        const double longestSeconds = double(pausedMs + stoppedMs - resumeAskedMs) / 1000.0;

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kFinalizeTimeoutMs);
        QCOMPARE(discarded.size(), 0);
        QCOMPARE(failed.size(), 0);
        const QString path = finished.at(0).at(0).toString();
        const int reported = finished.at(0).at(1).toInt();
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.at(0).at(0).toString(), path);
        QVERIFY(path.endsWith("_record.flac"_L1));
        QVERIFY(QDir(m_records).entryList({u"*.part"_s}, QDir::Files).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!m.isFinalizing(), kEventWaitMs);

        const fixtures::Sound mix = fixtures::readSound(path);
        QVERIFY(mix.ok);
        QCOMPARE(mix.rate, 48000);
        QCOMPARE(mix.channels, 1);
        // The two unpaused stretches (about eight seconds, the devices' delay off either way); the
        // eight paused seconds are gone.
        QVERIFY2(seconds(mix) > shortestSeconds - 2.0 && seconds(mix) < longestSeconds + 3.0,
                 qPrintable(u"%1 s recorded, unpaused %2 to %3 s"_s.arg(seconds(mix)).arg(shortestSeconds).arg(longestSeconds)));
        QCOMPARE(reported, int(mix.frames / mix.rate));
        QVERIFY2(fixtures::peakToneShare(mix.samples, mix.rate, 2000) < 0.02, "audio of the pause was recorded");
        QVERIFY(fixtures::meanToneShare(mix.samples, mix.rate, 440) > 0.3);
        QVERIFY(fixtures::meanToneShare(mix.samples, mix.rate, 1000) > 0.3);

        // The system channel alone: the output's tone, not the microphone's.
        const fixtures::Sound sys = fixtures::readSound(AudioFinalizer::systemTrackPath(path));
        QVERIFY(sys.ok);
        QCOMPARE(sys.rate, 16000);
        QVERIFY(fixtures::meanToneShare(sys.samples, sys.rate, 1000) > 0.7);
        QVERIFY(fixtures::peakToneShare(sys.samples, sys.rate, 440) < 0.01);

        LoudnessSidecar spk;
        QVERIFY(readLoudnessSidecar(AudioFinalizer::loudnessSidecarPath(path), spk));
        QCOMPARE(spk.channels, 2);
        QVERIFY(meanLevel(spk, 0) > 0.05);
        QVERIFY(meanLevel(spk, 1) > 0.05);
    }

    // The capture thread held back across each press, so that it reads what sounded before the
    // pause only after the pause was pressed, and what sounded during the pause only after the
    // resume: the pause still begins and ends where the user pressed it, on both channels.
    void pauseTakesEffectWhenPressedThoughTheCaptureLags()
    {
        auto hold = std::make_shared<CaptureHold>();
        AudioManager m;
        m.setStorageDirectory(m_records);
        m.setCaptureRoundHook([hold] { hold->round(); });
        const auto letGo = qScopeGuard([hold] { hold->release(false); }); // before m waits for the thread
        QSignalSpy finished(&m, &AudioManager::recordingFinished);

        // One second of a tone into the microphone and another on the output, both played out.
        auto play = [this](double micHz, double systemHz) {
            fixtures::TonePlayer mic(tone(micHz, 1.0), u"mic_feed"_s);
            fixtures::TonePlayer system(tone(systemHz, 1.0), u"speakers"_s);
            QElapsedTimer clock;
            clock.start();
            bool micEnded = false;
            bool systemEnded = false;
            while (!(micEnded && systemEnded) && clock.elapsed() < fixtures::kSoundServerWaitMs) {
                micEnded = micEnded || mic.waitForEnd(10);
                systemEnded = systemEnded || system.waitForEnd(10);
            }
            return micEnded && systemEnded;
        };
        // Between what plays and a press: far more than a read block, so only a pause taken
        // when the audio is read, not when it sounded, can mix them up.
        constexpr int kMarginMs = 300;

        startRecording(m);
        QVERIFY(!waitForPartFile(m_records).isEmpty());

        QVERIFY(hold->hold());
        QVERIFY(play(600, 850)); // before the pause
        fixtures::spin(kMarginMs);
        m.setIsPause(true);
        fixtures::spin(kMarginMs);
        QVERIFY(play(2000, 2400)); // paused
        QVERIFY(hold->release());

        QVERIFY(hold->hold());
        QVERIFY(play(3000, 3400)); // still paused
        fixtures::spin(kMarginMs);
        m.setIsPause(false);
        fixtures::spin(kMarginMs);
        QVERIFY(play(1300, 1700)); // after the resume
        QVERIFY(hold->release());
        // The stop ends the reading: the tones above reach the reader well before this one ends.
        QVERIFY(play(450, 750));
        m.setIsActive(false);

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kFinalizeTimeoutMs);
        const QString path = finished.at(0).at(0).toString();
        const fixtures::Sound mix = fixtures::readSound(path);
        QVERIFY(mix.ok);
        const fixtures::Sound system = fixtures::readSound(AudioFinalizer::systemTrackPath(path));
        QVERIFY(system.ok);
        const QString heard = u"microphone: before %1 s, paused %2 s and %3 s, after %4 s; "
                              "output: before %5 s, paused %6 s and %7 s, after %8 s"_s
                                  .arg(secondsHolding(mix, 600))
                                  .arg(secondsHolding(mix, 2000))
                                  .arg(secondsHolding(mix, 3000))
                                  .arg(secondsHolding(mix, 1300))
                                  .arg(secondsHolding(system, 850))
                                  .arg(secondsHolding(system, 2400))
                                  .arg(secondsHolding(system, 3400))
                                  .arg(secondsHolding(system, 1700));
        qInfo("%s", qPrintable(heard));
        // Each tone is one second; a window it shares with silence may not count.
        QVERIFY2(secondsHolding(mix, 600) >= 0.8 && secondsHolding(mix, 1300) >= 0.8, qPrintable(heard));
        QVERIFY2(secondsHolding(system, 850) >= 0.8 && secondsHolding(system, 1700) >= 0.8, qPrintable(heard));
        QVERIFY2(fixtures::peakToneShare(mix.samples, mix.rate, 2000) < 0.02, qPrintable(heard));
        QVERIFY2(fixtures::peakToneShare(mix.samples, mix.rate, 3000) < 0.02, qPrintable(heard));
        QVERIFY2(fixtures::peakToneShare(system.samples, system.rate, 2400) < 0.02, qPrintable(heard));
        QVERIFY2(fixtures::peakToneShare(system.samples, system.rate, 3400) < 0.02, qPrintable(heard));
    }

    // A microphone the user chose is the one recorded, not the default.
    void recordsTheChosenMicrophone()
    {
        const QString sink = fixtures::pactl({u"load-module"_s, u"module-null-sink"_s, u"sink_name=second_feed"_s});
        const QString source = fixtures::pactl({u"load-module"_s, u"module-remap-source"_s,
                                                u"source_name=second_mic"_s, u"master=second_feed.monitor"_s});
        QVERIFY(!sink.isEmpty() && !source.isEmpty());
        const auto unload = qScopeGuard([&] {
            fixtures::pactl({u"unload-module"_s, source});
            fixtures::pactl({u"unload-module"_s, sink});
        });

        AudioManager m;
        m.setStorageDirectory(m_records);
        m.setAudioInputDeviceId(u"second_mic"_s);
        QSignalSpy finished(&m, &AudioManager::recordingFinished);
        fixtures::SteadySoundServer steady({u"second_feed"_s}, {u"second_mic"_s});
        fixtures::TonePlayer chosenTone(tone(1500, 10), u"second_feed"_s);
        fixtures::TonePlayer defaultMicTone(tone(440, 10), u"mic_feed"_s);
        fixtures::spin(500);
        startRecording(m);
        QVERIFY(!waitForPartFile(m_records).isEmpty());
        fixtures::spin(2000);
        m.setIsActive(false);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kFinalizeTimeoutMs);

        const fixtures::Sound mix = fixtures::readSound(finished.at(0).at(0).toString());
        QVERIFY(mix.ok && mix.frames > mix.rate);
        QVERIFY(fixtures::meanToneShare(mix.samples, mix.rate, 1500) > 0.7);
        QVERIFY(fixtures::peakToneShare(mix.samples, mix.rate, 440) < 0.02); // the default mic was not opened
    }

    void cancelLeavesNoFile()
    {
        AudioManager m;
        m.setStorageDirectory(m_records);
        QSignalSpy finished(&m, &AudioManager::recordingFinished);
        QSignalSpy discarded(&m, &AudioManager::recordingDiscarded);
        fixtures::TonePlayer micTone(tone(440, 10), u"mic_feed"_s);
        fixtures::spin(500);
        startRecording(m);
        QVERIFY(!waitForPartFile(m_records).isEmpty());
        m.setIsCanceled(true);
        fixtures::spin(200);
        QVERIFY(!QDir(m_records).entryList({u"*.part"_s}, QDir::Files).isEmpty()); // kept until isActive falls
        m.setIsActive(false);
        QTRY_COMPARE_WITH_TIMEOUT(discarded.size(), 1, kEventWaitMs);
        QCOMPARE(discarded.at(0).at(0).toString(), u"cancelled"_s);
        fixtures::spin(300);
        QCOMPARE(finished.size(), 0);
        QVERIFY(QDir(m_records).entryList(QDir::Files).isEmpty());
    }

    void nothingCapturedIsEmpty()
    {
        AudioManager m;
        m.setStorageDirectory(m_records);
        QSignalSpy finished(&m, &AudioManager::recordingFinished);
        QSignalSpy discarded(&m, &AudioManager::recordingDiscarded);
        fixtures::TonePlayer micTone(tone(440, 10), u"mic_feed"_s);
        m.startMonitoring();
        m.setIsPause(true); // paused from the first moment: the writer takes no frame
        m.setIsActive(true);
        fixtures::spin(800);
        m.setIsActive(false);
        QTRY_COMPARE_WITH_TIMEOUT(discarded.size(), 1, kEventWaitMs);
        QCOMPARE(discarded.at(0).at(0).toString(), u"empty"_s);
        fixtures::spin(300);
        QCOMPARE(finished.size(), 0);
        QVERIFY(QDir(m_records).entryList(QDir::Files).isEmpty());
    }

    void failedStartIsReported_data()
    {
        QTest::addColumn<bool>("noServer");
        QTest::addColumn<bool>("unwritableFolder");
        QTest::newRow("no sound server") << true << false;
        QTest::newRow("folder cannot be made") << false << true;
    }

    void failedStartIsReported()
    {
        QFETCH(bool, noServer);
        QFETCH(bool, unwritableFolder);
        const QByteArray savedServer = qgetenv("PULSE_SERVER");
        const auto restore = qScopeGuard([&] { qputenv("PULSE_SERVER", savedServer); });
        if (noServer)
            qputenv("PULSE_SERVER", QFile::encodeName(m_tones.filePath(u"no-server"_s)).prepend("unix:"));
        QString folder = m_records;
        if (unwritableFolder) {
            QFile blocker(m_library.filePath(u"a-file"_s));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            folder = blocker.fileName() + u"/Records"_s; // beneath a plain file
        }

        AudioManager m;
        m.setStorageDirectory(folder);
        QSignalSpy failed(&m, &AudioManager::recordingStartFailed);
        QSignalSpy storage(&m, &AudioManager::storageAccessError);
        QSignalSpy finished(&m, &AudioManager::recordingFinished);
        QSignalSpy discarded(&m, &AudioManager::recordingDiscarded);
        startRecording(m);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QVERIFY(!failed.at(0).at(0).toString().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!m.isActive(), kEventWaitMs);
        // The window's own write comes too late to show a recording that does not run.
        m.setIsActive(true);
        QVERIFY(!m.isActive());
        if (unwritableFolder) {
            QCOMPARE(storage.size(), 1);
            QCOMPARE(storage.at(0).at(0).toString(), u"Failed to create storage directory"_s);
            QCOMPARE(storage.at(0).at(1).toString(), folder);
        }
        fixtures::spin(300);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(discarded.size(), 0);
    }

    void isActiveAloneStartsNothing()
    {
        AudioManager m;
        QSignalSpy active(&m, &AudioManager::isActiveChanged);
        QSignalSpy input(&m, &AudioManager::audioInputDeviceIdChanged);
        m.setIsActive(true);
        QVERIFY(!m.isActive());
        m.setIsActive(false);
        QCOMPARE(active.size(), 0);
        m.setAudioInputDeviceId(u"virtual_mic"_s);
        m.setAudioInputDeviceId(u"virtual_mic"_s);
        QCOMPARE(input.size(), 1);
    }

    // Paused time does not count; 15 s of unpaused silence raise the notice once; sound clears it.
    void silentMicrophoneNotice()
    {
        AudioManager m;
        m.setStorageDirectory(m_records);
        QSignalSpy silent(&m, &AudioManager::micSilentChanged);
        QSignalSpy finished(&m, &AudioManager::recordingFinished);
        m.startMonitoring();
        m.setIsPause(true);
        m.setIsActive(true);
        QElapsedTimer clock;
        clock.start();
        fixtures::spin(2000);
        m.setIsPause(false);
        fixtures::spin(int(15500 - clock.elapsed()));
        QVERIFY(!m.micSilent()); // only 13.5 s were unpaused
        QTRY_VERIFY_WITH_TIMEOUT(m.micSilent(), 60000);
        QCOMPARE(silent.size(), 1);
        fixtures::spin(1000);
        QCOMPARE(silent.size(), 1); // raised once

        fixtures::TonePlayer micTone(tone(440, 10), u"mic_feed"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!m.micSilent(), 60000);
        QCOMPARE(silent.size(), 2);
        m.setIsActive(false);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kFinalizeTimeoutMs);
    }

    // Quitting mid-recording: the manager goes without waiting for a finalize, the part file stays,
    // and the next start turns it into a recording named "Recovered recording" while it is reported.
    void quitKeepsThePartFileForTheNextStart()
    {
        fixtures::TonePlayer micTone(tone(440, 10), u"mic_feed"_s);
        fixtures::spin(500);
        {
            AudioManager m;
            m.setStorageDirectory(m_records);
            startRecording(m);
            QVERIFY(!waitForPartFile(m_records).isEmpty());
            fixtures::spin(2000);
            QVERIFY(m.isActive());
        } // destroyed while recording
        const QStringList parts = AudioFinalizer::findPartFiles(m_records);
        QCOMPARE(parts.size(), 1);
        QVERIFY(QDir(m_records).entryList({u"*.flac"_s}, QDir::Files).isEmpty());

        AudioManager next;
        next.setStorageDirectory(m_records);
        QStringList namesDuring;
        connect(&next, &AudioManager::recordingFinished, this, [&] { namesDuring << next.appName(); });
        QSignalSpy finished(&next, &AudioManager::recordingFinished);
        next.recoverOrphanedRecordings();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kFinalizeTimeoutMs);
        QCOMPARE(namesDuring, QStringList{u"Recovered recording"_s});
        QCOMPARE(next.appName(), QString());
        const QString path = finished.at(0).at(0).toString();
        QCOMPARE(QFileInfo(path).completeBaseName(), QFileInfo(parts.first()).completeBaseName());
        QVERIFY(finished.at(0).at(1).toInt() >= 1);
        QVERIFY(!QFile::exists(parts.first()));
    }

    // Oldest first, one after another; files that cannot be finalized stay untouched.
    void orphansRecoveredOldestFirst()
    {
        QVERIFY(QDir().mkpath(m_records));
        const QDateTime now = QDateTime::currentDateTime();
        const QStringList names{u"2024-05-03_10-00-00_record.part"_s, u"2024-05-01_10-00-00_record.part"_s,
                                u"2024-05-02_10-00-00_record.part"_s};
        const int hoursAgo[] = {3, 1, 2}; // the first name is the oldest file
        for (int i = 0; i < names.size(); ++i) {
            const QString path = QDir(m_records).filePath(names.at(i));
            QVERIFY(fixtures::writePartFile(path, {}, fixtures::interleave(fixtures::sine(440, 48000, 48000 * (i + 1), 0.3f),
                                                                           fixtures::sine(1000, 48000, 48000 * (i + 1), 0.3f))));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(now.addSecs(-3600 * hoursAgo[i]), QFileDevice::FileModificationTime));
        }
        fixtures::PartHeaderBytes damaged;
        damaged.magic = "NOTAPART";
        const QString damagedPath = QDir(m_records).filePath(u"2024-04-01_10-00-00_record.part"_s);
        const QString headerOnlyPath = QDir(m_records).filePath(u"2024-04-02_10-00-00_record.part"_s);
        QVERIFY(fixtures::writePartFile(damagedPath, damaged, fixtures::sine(440, 48000, 9600, 0.3f)));
        QVERIFY(fixtures::writePartFile(headerOnlyPath, {}, {}));

        AudioManager m;
        m.setStorageDirectory(m_records);
        QSignalSpy finished(&m, &AudioManager::recordingFinished);
        QSignalSpy finalizing(&m, &AudioManager::isFinalizingChanged);
        m.recoverOrphanedRecordings();
        QVERIFY(m.isFinalizing());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, kFinalizeTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m.isFinalizing(), kEventWaitMs);
        QCOMPARE(finalizing.size(), 2); // on once, off once, across all three

        const QStringList expectedOrder{u"2024-05-03_10-00-00_record.flac"_s, u"2024-05-02_10-00-00_record.flac"_s,
                                        u"2024-05-01_10-00-00_record.flac"_s};
        const int expectedSeconds[] = {1, 3, 2};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(QFileInfo(finished.at(i).at(0).toString()).fileName(), expectedOrder.at(i));
            QCOMPARE(finished.at(i).at(1).toInt(), expectedSeconds[i]);
        }
        QVERIFY(QFile::exists(damagedPath));
        QVERIFY(QFile::exists(headerOnlyPath));
    }

    // Quitting while a finalize runs: its report comes from the destructor (so the recording still
    // reaches the library) and the part files still waiting stay for the next start.
    void quitDuringFinalizeStillReports()
    {
        QVERIFY(QDir().mkpath(m_records));
        const QStringList names{u"2024-06-01_10-00-00_record.part"_s, u"2024-06-02_10-00-00_record.part"_s};
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < names.size(); ++i) {
            const QString path = QDir(m_records).filePath(names.at(i));
            QVERIFY(fixtures::writePartFile(path, {}, fixtures::interleave(fixtures::sine(440, 48000, 48000 * 3, 0.3f),
                                                                           fixtures::sine(1000, 48000, 48000 * 3, 0.3f))));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(now.addSecs(-3600 * (2 - i)), QFileDevice::FileModificationTime));
        }

        std::unique_ptr<QSignalSpy> finished;
        QStringList namesDuring;
        {
            AudioManager m;
            m.setStorageDirectory(m_records);
            finished = std::make_unique<QSignalSpy>(&m, &AudioManager::recordingFinished);
            connect(&m, &AudioManager::recordingFinished, this, [&] { namesDuring << m.appName(); });
            m.recoverOrphanedRecordings();
            QVERIFY(m.isFinalizing());
        } // no event loop ran: the finalize's queued report never arrived
        QCOMPARE(finished->size(), 1);
        QCOMPARE(QFileInfo(finished->at(0).at(0).toString()).fileName(), u"2024-06-01_10-00-00_record.flac"_s);
        QCOMPARE(finished->at(0).at(1).toInt(), 3);
        QCOMPARE(namesDuring, QStringList{u"Recovered recording"_s});
        QVERIFY(!QFile::exists(QDir(m_records).filePath(names.at(0))));
        QCOMPARE(AudioFinalizer::findPartFiles(m_records), QStringList{QDir(m_records).filePath(names.at(1))});
    }

    // The window's stop and its next start in one turn of the event loop make two recordings: the
    // new start waits for the stopped one's thread, and the old thread never takes the new true.
    void stopThenStartAtOnceMakesTwoTakes()
    {
        AudioManager m;
        m.setStorageDirectory(m_records);
        QSignalSpy finished(&m, &AudioManager::recordingFinished);
        fixtures::TonePlayer micTone(tone(440, 90), u"mic_feed"_s);
        fixtures::spin(500);
        QElapsedTimer clock;
        clock.start();
        startRecording(m);
        const QString firstPart = waitForPartFile(m_records);
        QVERIFY(!firstPart.isEmpty());
        fixtures::spin(2000);
        m.setIsActive(false);
        const qint64 firstStoppedMs = clock.elapsed();
        startRecording(m);
        QVERIFY(m.isActive());
        QVERIFY(!waitForPartFile(m_records, firstPart).isEmpty());
        fixtures::spin(2500);
        m.setIsActive(false);
        const qint64 secondStoppedMs = clock.elapsed();
        // No take longer than the stretch of the test it was recorded in.
        const double longestSeconds[] = {firstStoppedMs / 1000.0, (secondStoppedMs - firstStoppedMs) / 1000.0};

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, kFinalizeTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m.isFinalizing(), kEventWaitMs);
        const QString first = finished.at(0).at(0).toString();
        const QString second = finished.at(1).at(0).toString();
        QVERIFY(first != second);
        for (int i = 0; i < 2; ++i) {
            const QString &path = i == 0 ? first : second;
            const fixtures::Sound take = fixtures::readSound(path);
            QVERIFY(take.ok);
            // Each take alone: two seconds or more, never the four of both joined.
            QVERIFY2(seconds(take) > 1.0 && seconds(take) < longestSeconds[i] + 0.4,
                     qPrintable(u"%1: %2 s of at most %3 s"_s.arg(path).arg(seconds(take)).arg(longestSeconds[i])));
        }
        QVERIFY(QDir(m_records).entryList({u"*.part"_s}, QDir::Files).isEmpty());
    }

    // Part files already holding the names of the coming seconds (another recording's, a clock
    // set back) are never opened: the new recording takes a numbered name.
    void existingPartFilesAreNeverTruncated()
    {
        QVERIFY(QDir().mkpath(m_records));
        const QDateTime now = QDateTime::currentDateTime();
        QHash<QString, QByteArray> earlier;
        for (int s = 0; s < 8; ++s) {
            const QString path = QDir(m_records).filePath(
                now.addSecs(s).toString(u"yyyy-MM-dd_hh-mm-ss"_s) + u"_record.part"_s);
            QVERIFY(fixtures::writePartFile(path, {}, fixtures::interleave(fixtures::sine(300 + 50 * s, 48000, 4800, 0.3f),
                                                                           fixtures::sine(900, 48000, 4800, 0.3f))));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            earlier.insert(path, f.readAll());
        }

        AudioManager m;
        m.setStorageDirectory(m_records);
        QSignalSpy finished(&m, &AudioManager::recordingFinished);
        QSignalSpy storage(&m, &AudioManager::storageAccessError);
        fixtures::TonePlayer micTone(tone(440, 10), u"mic_feed"_s);
        fixtures::spin(500);
        startRecording(m);
        QTRY_VERIFY_WITH_TIMEOUT(QDir(m_records).entryList({u"*.part"_s}, QDir::Files).size() == 9, 60000);
        fixtures::spin(1500);
        m.setIsActive(false);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kFinalizeTimeoutMs);
        QCOMPARE(storage.size(), 0);

        for (auto it = earlier.cbegin(); it != earlier.cend(); ++it) {
            QFile f(it.key());
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(it.key()));
            QVERIFY2(f.readAll() == it.value(), qPrintable(u"%1 was overwritten"_s.arg(it.key())));
        }
        const QString path = finished.at(0).at(0).toString();
        QVERIFY2(!earlier.contains(QFileInfo(path).path() + u'/' + QFileInfo(path).completeBaseName() + u".part"_s),
                 qPrintable(path));
        QVERIFY(seconds(fixtures::readSound(path)) > 0.5);
    }

    // A write that fails in the writer's last drain (here the disk fills while the microphone's
    // last half second still waits for the silent system channel) is reported like any failed
    // write, and what reached the part file is still finalized.
    void lastDrainFailureIsReported()
    {
        QVERIFY(QDir().mkpath(m_records));
        if (::mount("tmpfs", QFile::encodeName(m_records).constData(), "tmpfs", 0, "size=4m") != 0)
            QSKIP(qPrintable(u"cannot mount a small tmpfs: %1"_s.arg(QString::fromLocal8Bit(std::strerror(errno)))));
        auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(m_records).constData(), MNT_DETACH); });
        // The output's monitor delivers nothing while the sink is suspended.
        QVERIFY(!fixtures::pactl({u"suspend-sink"_s, u"speakers"_s, u"1"_s}).contains(u"Failure"_s));
        auto resume = qScopeGuard([] { fixtures::pactl({u"suspend-sink"_s, u"speakers"_s, u"0"_s}); });

        AudioManager m;
        m.setStorageDirectory(m_records);
        QSignalSpy finished(&m, &AudioManager::recordingFinished);
        QSignalSpy storage(&m, &AudioManager::storageAccessError);
        const QString filler = m_records + u"/filler"_s;
        // On the recording thread, before the finalize is queued: room again for the final file.
        connect(&m, &AudioManager::storageAccessError, &m, [filler] { QFile::remove(filler); }, Qt::DirectConnection);
        fixtures::TonePlayer micTone(tone(440, 10), u"mic_feed"_s);
        fixtures::spin(500);
        startRecording(m);
        QVERIFY(!waitForPartFile(m_records).isEmpty());
        fixtures::spin(2000);
        m.setIsPause(true); // nothing new; the writer keeps the last half second for the stop
        fixtures::spin(500);
        {
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (fill.write(block) == block.size()) {
            }
        }
        QCOMPARE(storage.size(), 0); // the capture loop saw no failure
        const QStringList parts = QDir(m_records).entryList({u"*.part"_s}, QDir::Files);
        QCOMPARE(parts.size(), 1);
        const QString part = QDir(m_records).filePath(parts.first());
        m.setIsActive(false);

        QTRY_VERIFY_WITH_TIMEOUT(!storage.isEmpty(), 60000);
        QVERIFY2(storage.at(0).at(0).toString().startsWith(u"Write failed for %1: "_s.arg(part)),
                 qPrintable(storage.at(0).at(0).toString()));
        QCOMPARE(storage.at(0).at(1).toString(), part);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kFinalizeTimeoutMs);
        QVERIFY(seconds(fixtures::readSound(finished.at(0).at(0).toString())) > 1.0);
        QCOMPARE(storage.size(), 1);
    }

    // A recording finalized but never stored (the process died before the library row, or the
    // row could not be added) is announced again at the next start, under its own name and
    // length, until the library confirms it.
    void finishedButUnstoredIsAnnouncedAgain()
    {
        QVERIFY(QDir().mkpath(m_records));
        const QString part = QDir(m_records).filePath(u"2024-07-01_10-00-00_record.part"_s);
        QVERIFY(fixtures::writePartFile(part, {}, fixtures::interleave(fixtures::sine(440, 48000, 48000 * 2, 0.3f),
                                                                       fixtures::sine(1000, 48000, 48000 * 2, 0.3f))));
        QString path;
        {
            AudioManager m;
            m.setStorageDirectory(m_records);
            QSignalSpy finished(&m, &AudioManager::recordingFinished);
            m.recoverOrphanedRecordings();
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kFinalizeTimeoutMs);
            path = finished.at(0).at(0).toString();
            QTRY_VERIFY_WITH_TIMEOUT(!m.isFinalizing(), kEventWaitMs);
        } // nobody stored it
        QVERIFY(!QFile::exists(part));

        for (int run = 0; run < 2; ++run) {
            AudioManager next;
            next.setStorageDirectory(m_records);
            QStringList namesDuring;
            connect(&next, &AudioManager::recordingFinished, this, [&] { namesDuring << next.appName(); });
            QSignalSpy finished(&next, &AudioManager::recordingFinished);
            next.recoverOrphanedRecordings();
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
            QCOMPARE(finished.at(0).at(0).toString(), path);
            QCOMPARE(finished.at(0).at(1).toInt(), 2);
            QCOMPARE(namesDuring, QStringList{u"Recovered recording"_s});
            if (run == 1)
                next.recordingStored(path); // the library took it
        }
        QCOMPARE(QDir(m_records).entryList({u"*.flac"_s}, QDir::Files), QStringList{QFileInfo(path).fileName()});

        AudioManager last;
        last.setStorageDirectory(m_records);
        QSignalSpy finished(&last, &AudioManager::recordingFinished);
        last.recoverOrphanedRecordings();
        fixtures::spin(500);
        QCOMPARE(finished.size(), 0);
        QVERIFY(QDir(m_records).entryList(QDir::Files).contains(QFileInfo(path).fileName()));
    }

private:
    QString tone(double hz, double seconds) { return fixtures::writeTone(m_tones.path(), hz, seconds); }

    QTemporaryDir m_tones;
    QTemporaryDir m_library;
    std::unique_ptr<fixtures::SteadySoundServer> m_steady;
    QString m_records;
};

QTEST_GUILESS_MAIN(TestAudioManager)
#include "tst_audiomanager.moc"
