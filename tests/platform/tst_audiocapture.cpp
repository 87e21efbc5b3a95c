// The sound-system layer against the test environment's private PulseAudio server: device lists
// and defaults, captures that hear what plays, the sessions of other programs and their state, and
// the focused window's process as an X11 window manager publishes it.

#include "SoundServerFixtures.h"
#include "platform/AudioCapture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifdef MORVID_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <chrono>
#include <csignal>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// What the server and its clients may take on a loaded machine, many times over.
constexpr int kServerWaitMs = 60000;

bool hasId(const QList<platform::AudioDevice> &devices, const QString &id, bool *isDefault = nullptr)
{
    for (const auto &d : devices) {
        if (d.id == id) {
            if (isDefault)
                *isDefault = d.isDefault;
            return true;
        }
    }
    return false;
}

// Samples of a packet as floats, for the two layouts this server hands out.
void appendSamples(const platform::CaptureFormat &f, const void *data, qint64 frames, std::vector<float> *out)
{
    const std::size_t n = std::size_t(frames) * std::size_t(f.channels);
    if (!data) {
        out->insert(out->end(), n, 0.0f);
    } else if (f.encoding == platform::CaptureFormat::Float) {
        const auto *p = static_cast<const float *>(data);
        out->insert(out->end(), p, p + n);
    } else if (f.encoding == platform::CaptureFormat::Pcm && f.bitsPerSample == 16) {
        const auto *p = static_cast<const qint16 *>(data);
        for (std::size_t i = 0; i < n; ++i)
            out->push_back(p[i] / 32768.0f);
    }
}

qint64 steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

class TestAudioCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!fixtures::inSoundTestEnvironment())
            QSKIP("needs the test environment's PulseAudio server (scripts/test-env.sh)");
        QVERIFY(m_dir.isValid());
        QString error;
        m_backend = platform::connectAudioBackend(kServerWaitMs, &error);
        QVERIFY2(m_backend, qPrintable(error));
        m_steady = std::make_unique<fixtures::SteadySoundServer>(QStringList{u"speakers"_s, u"mic_feed"_s},
                                                                 QStringList{u"virtual_mic"_s});
    }

    void cleanupTestCase() { m_steady.reset(); }

    void devicesAndDefaults()
    {
        QCOMPARE(m_backend->defaultInputId(), u"virtual_mic"_s);
        QCOMPARE(m_backend->defaultOutputId(), u"speakers"_s);

        const QList<platform::AudioDevice> inputs = m_backend->inputDevices();
        bool isDefault = false;
        QVERIFY(hasId(inputs, u"virtual_mic"_s, &isDefault));
        QVERIFY(isDefault);
        for (const auto &d : inputs)
            QVERIFY2(!d.id.endsWith(".monitor"_L1), qPrintable(d.id)); // loopbacks are not microphones

        const QList<platform::AudioDevice> outputs = m_backend->outputDevices();
        QVERIFY(hasId(outputs, u"speakers"_s, &isDefault));
        QVERIFY(isDefault);
        QVERIFY(hasId(outputs, u"mic_feed"_s, &isDefault));
        QVERIFY(!isDefault);
        QVERIFY(std::count_if(outputs.cbegin(), outputs.cend(), [](const auto &d) { return d.isDefault; }) == 1);
    }

    void unknownDevicesDoNotOpen()
    {
        QString error;
        QVERIFY(!m_backend->openInput(u"no_such_microphone"_s, &error));
        QVERIFY(error.contains("no_such_microphone"_L1));
        error.clear();
        QVERIFY(!m_backend->openLoopback(u"no_such_output"_s, &error));
        QVERIFY(!error.isEmpty());
    }

    // The microphone hears what plays into mic_feed, the loopback what plays on speakers, each in
    // real time and neither the other's tone.
    void capturesHearTheirOwnSource()
    {
        QString error;
        std::unique_ptr<platform::CaptureStream> mic = m_backend->openInput(u"virtual_mic"_s, &error);
        QVERIFY2(mic, qPrintable(error));
        std::unique_ptr<platform::CaptureStream> loop = m_backend->openLoopback(u"speakers"_s, &error);
        QVERIFY2(loop, qPrintable(error));
        const platform::CaptureFormat mf = mic->format();
        QVERIFY(mf.encoding != platform::CaptureFormat::Unknown);
        QVERIFY(mf.sampleRate > 0 && mf.channels > 0);

        // Long enough to play on while a loaded machine takes its time to deliver two seconds.
        fixtures::TonePlayer micTone(fixtures::writeTone(m_dir.path(), 440, 90), u"mic_feed"_s);
        fixtures::TonePlayer sysTone(fixtures::writeTone(m_dir.path(), 1000, 90), u"speakers"_s);
        fixtures::spin(500); // both players running
        QVERIFY(mic->start());
        QVERIFY(loop->start());

        // Two seconds from each; in real time: no sooner than the time they take to play.
        std::vector<float> micSamples, loopSamples;
        const platform::CaptureFormat lf = loop->format();
        auto seconds = [](const std::vector<float> &samples, const platform::CaptureFormat &f) {
            return double(samples.size()) / f.channels / f.sampleRate;
        };
        QElapsedTimer t;
        t.start();
        qint64 micTwoSecondsAtMs = -1;
        while ((micTwoSecondsAtMs < 0 || seconds(loopSamples, lf) < 2.0) && t.elapsed() < 120000) {
            QVERIFY(mic->drain([&](const void *d, qint64 n, qint64) { appendSamples(mf, d, n, &micSamples); }));
            QVERIFY(loop->drain([&](const void *d, qint64 n, qint64) { appendSamples(lf, d, n, &loopSamples); }));
            if (micTwoSecondsAtMs < 0 && seconds(micSamples, mf) >= 2.0)
                micTwoSecondsAtMs = t.elapsed();
            QThread::msleep(5);
        }
        mic->stop();
        loop->stop();

        QVERIFY2(micTwoSecondsAtMs >= 0 && seconds(loopSamples, lf) >= 2.0,
                 qPrintable(u"%1 s and %2 s in two minutes"_s.arg(seconds(micSamples, mf)).arg(seconds(loopSamples, lf))));
        QVERIFY2(micTwoSecondsAtMs > 1600, qPrintable(u"two seconds in %1 ms"_s.arg(micTwoSecondsAtMs)));
        std::vector<float> micMono(micSamples.size() / mf.channels);
        for (std::size_t i = 0; i < micMono.size(); ++i)
            micMono[i] = micSamples[i * mf.channels];
        std::vector<float> loopMono(loopSamples.size() / lf.channels);
        for (std::size_t i = 0; i < loopMono.size(); ++i)
            loopMono[i] = loopSamples[i * lf.channels];
        // The last second: both tones are playing by then.
        const std::size_t micTail = std::size_t(mf.sampleRate);
        const std::size_t loopTail = std::size_t(lf.sampleRate);
        QVERIFY(micMono.size() > micTail && loopMono.size() > loopTail);
        const float *micEnd = micMono.data() + micMono.size() - micTail;
        const float *loopEnd = loopMono.data() + loopMono.size() - loopTail;
        QVERIFY(fixtures::meanToneShare(micEnd, micTail, mf.sampleRate, 440) > 0.7);
        QVERIFY(fixtures::meanToneShare(micEnd, micTail, mf.sampleRate, 1000) < 0.01);
        QVERIFY(fixtures::meanToneShare(loopEnd, loopTail, lf.sampleRate, 1000) > 0.7);
        QVERIFY(fixtures::meanToneShare(loopEnd, loopTail, lf.sampleRate, 440) < 0.01);
    }

    // A packet says when it was captured, not when it was read: after the reader stood still for
    // a second, what it reads then is dated where the packets before it ended, on both streams.
    void packetsAreDatedWhenCaptured()
    {
        QString error;
        std::unique_ptr<platform::CaptureStream> mic = m_backend->openInput(u"virtual_mic"_s, &error);
        QVERIFY2(mic, qPrintable(error));
        std::unique_ptr<platform::CaptureStream> loop = m_backend->openLoopback(u"speakers"_s, &error);
        QVERIFY2(loop, qPrintable(error));
        QVERIFY(mic->start());
        QVERIFY(loop->start());

        struct Dates
        {
            qint64 firstNs = 0; // the first packet of the last read
            qint64 endNs = 0;   // where the last packet read ended
        };
        auto read = [](platform::CaptureStream *stream, Dates *dates) {
            dates->firstNs = 0;
            const int rate = stream->format().sampleRate;
            return stream->drain([&](const void *, qint64 frames, qint64 capturedNs) {
                if (capturedNs == 0)
                    return;
                if (dates->firstNs == 0)
                    dates->firstNs = capturedNs;
                dates->endNs = capturedNs + frames * 1000000000 / rate;
            });
        };
        // Until both streams are dated.
        Dates micDates, loopDates;
        QElapsedTimer clock;
        clock.start();
        while ((micDates.endNs == 0 || loopDates.endNs == 0) && clock.elapsed() < kServerWaitMs) {
            QVERIFY(read(mic.get(), &micDates));
            QVERIFY(read(loop.get(), &loopDates));
            QThread::msleep(5);
        }
        QVERIFY(micDates.endNs != 0 && loopDates.endNs != 0);

        const Dates micBefore = micDates;
        const Dates loopBefore = loopDates;
        QThread::msleep(1000);
        const qint64 readNs = steadyNowNs();
        QVERIFY(read(mic.get(), &micDates) && read(loop.get(), &loopDates));
        mic->stop();
        loop->stop();
        for (const auto &[before, after] : {std::pair{micBefore, micDates}, std::pair{loopBefore, loopDates}}) {
            // Far nearer where the earlier packets ended than the moment it was read.
            const qint64 stoodNs = readNs - before.endNs;
            QVERIFY2(after.firstNs != 0 && qAbs(after.firstNs - before.endNs) < stoodNs / 4,
                     qPrintable(u"dated %1 ms after the packets before it, read %2 ms after them"_s
                                    .arg((after.firstNs - before.endNs) / 1000000)
                                    .arg(stoodNs / 1000000)));
        }
    }

    // Other programs' streams on the output, with their process, program and name; the watch
    // follows one program until it ends.
    void playbackSessionsAndTheirState()
    {
        auto player = std::make_unique<fixtures::TonePlayer>(fixtures::writeTone(m_dir.path(), 700, 90), u"speakers"_s,
                                                             u"Tone Meeting"_s);
        fixtures::TonePlayer other(fixtures::writeTone(m_dir.path(), 300, 90), u"mic_feed"_s, u"Elsewhere"_s);
        // This process plays silence there too (the steady server); the others are the players.
        auto others = [this] {
            QList<platform::AudioSession> out;
            for (const auto &s : m_backend->playbackSessions(u"speakers"_s)) {
                if (s.processId != quint32(QCoreApplication::applicationPid()))
                    out << s;
            }
            return out;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!others().isEmpty(), kServerWaitMs);

        const QList<platform::AudioSession> sessions = others();
        QCOMPARE(sessions.size(), 1); // the player on mic_feed is not on this output
        const platform::AudioSession &s = sessions.first();
        QCOMPARE(qint64(s.processId), player->pid());
        QCOMPARE(s.displayName, u"Tone Meeting"_s);
        QVERIFY(s.active);
        QVERIFY2(QFileInfo(s.executablePath).isAbsolute(), qPrintable(s.executablePath));
        QCOMPARE(s.executablePath, platform::processExecutablePath(s.processId));

        m_backend->watchPlayback(s.processId, u"speakers"_s);
        QCOMPARE(m_backend->sessionState(), platform::SessionState::Active);
        player.reset(); // the program ends
        QTRY_COMPARE_WITH_TIMEOUT(m_backend->sessionState(), platform::SessionState::Expired, kServerWaitMs);
    }

    // A program that has ended is "Expired" also while its parent has not reaped it (it still
    // answers as a process then), when no stream changes after it.
    void aProgramEndedButNotReapedIsExpired()
    {
        // paplay started by a shell that then becomes `sleep`, which never reaps it.
        QProcess parent;
        parent.start(u"sh"_s, {u"-c"_s, u"paplay --device=speakers --latency-msec=100 \"$0\" & echo $!; exec sleep 600"_s,
                               fixtures::writeTone(m_dir.path(), 500, 90)});
        QVERIFY(parent.waitForStarted(kServerWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(parent.canReadLine(), kServerWaitMs);
        const quint32 pid = parent.readLine().trimmed().toUInt();
        QVERIFY(pid != 0);
        auto plays = [this, pid] {
            for (const auto &s : m_backend->playbackSessions(u"speakers"_s)) {
                if (s.processId == pid)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(plays(), kServerWaitMs);
        m_backend->watchPlayback(pid, u"speakers"_s);
        QCOMPARE(m_backend->sessionState(), platform::SessionState::Active);
        ::kill(pid_t(pid), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(m_backend->sessionState(), platform::SessionState::Expired, kServerWaitMs);
        parent.kill();
        parent.waitForFinished(5000);
    }

    void noServerIsAnAnswer()
    {
        const QByteArray saved = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", QFile::encodeName(m_dir.filePath(u"no-server-here"_s)).prepend("unix:"));
        QString error;
        QElapsedTimer t;
        t.start();
        const auto backend = platform::connectAudioBackend(kServerWaitMs, &error);
        qputenv("PULSE_SERVER", saved);
        QVERIFY(!backend);
        QVERIFY(!error.isEmpty());
        QVERIFY(t.elapsed() < kServerWaitMs / 2); // refused at once, not timed out
    }

#ifdef MORVID_HAVE_XCB
    // Acting as the window manager: a window of "process 4242" made the active one.
    void foregroundProcessFromTheActiveWindow()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X display");
        int screenNumber = 0;
        xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
        QVERIFY(c && !xcb_connection_has_error(c));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        auto atom = [c](const char *name) {
            xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
            const xcb_atom_t a = r ? r->atom : 0;
            free(r);
            return a;
        };
        const xcb_atom_t active = atom("_NET_ACTIVE_WINDOW");
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        QCOMPARE(platform::foregroundProcessId(), 0u); // no window manager has said anything yet

        const xcb_window_t window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const uint32_t pid = 4242;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, pidAtom, XCB_ATOM_CARDINAL, 32, 1, &pid);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, active, XCB_ATOM_WINDOW, 32, 1, &window);
        xcb_flush(c);
        QCOMPARE(platform::foregroundProcessId(), 4242u);

        // The active window closes: nothing is named (and nothing fails).
        xcb_destroy_window(c, window);
        xcb_flush(c);
        QCOMPARE(platform::foregroundProcessId(), 0u);
        xcb_delete_property(c, screen->root, active);
        xcb_flush(c);
        xcb_disconnect(c);
    }
#endif

private:
    QTemporaryDir m_dir;
    std::unique_ptr<platform::AudioBackend> m_backend;
    std::unique_ptr<fixtures::SteadySoundServer> m_steady;
};

QTEST_GUILESS_MAIN(TestAudioCapture)
#include "tst_audiocapture.moc"
