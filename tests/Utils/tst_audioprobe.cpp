/*
 * Checks how AudioProbe judges media files with FFmpeg: whether a file can be transcribed, why
 * not, which codec it holds and how long it lasts. A setup step fills one temporary directory with
 * real and damaged media, and the later tests read from it. Where a real FFmpeg run would be hard
 * to provoke, small shell scripts stand in for the program and print chosen lines, crash or hang.
 * Some tests change process-wide state, such as the time limit scale or the current directory, and
 * put it back for the tests that follow.
 */
#include "AudioProbe.h"
#include "platform/QuitSignals.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "AudioFixtures.h"
#include "SignalMasks.h"

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Qt Test runs the private slots in the order they are declared, with initTestCase() before the
// rest. A slot ending in _data supplies the rows for the slot of the same name, which then runs
// once for each row.
class TestAudioProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void files_data();
    void files();
    void exactDurationAndLanguageTag();
    void classify_data();
    void classify();
    void ffmpegProblems();
    void writesNothingBesideTheCaller();
    void sigtermEndsFfmpeg();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Makes media files with the real FFmpeg. -y overwrites an existing target without asking, as
    // a question on the terminal would stall an unattended run. The result must be checked, since
    // later tests rely on the file being there.
    bool ffmpeg(const QStringList &arguments)
    {
        return fixtures::run(QStringLiteral("ffmpeg"),
                             QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                                         QStringLiteral("error"), QStringLiteral("-y")}
                                 + arguments);
    }
    // Writes an executable shell script that takes FFmpeg's place and returns its path, or an
    // empty string when the file can't be opened. The body follows the #!/bin/sh line, so it can
    // print any description or end in any way a test needs.
    QString script(const QString &name, const QByteArray &body)
    {
        const QString p = path(name);
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("#!/bin/sh\n" + body + "\n");
        // Closing flushes the text to disk before anything runs the script; the owner's execute
        // bit set next is what lets it be started as a program.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return p;
    }

    // Holds every generated file and is removed with its contents when the test object is
    // destroyed. Tests share it, so a new file needs a name that no other test uses.
    QTemporaryDir m_dir;
    const QString m_ffmpeg = QStringLiteral("ffmpeg");
};

// Builds the shared inputs. A failed QVERIFY here makes Qt Test skip the remaining tests, so an
// FFmpeg without the libmp3lame encoder, for example, stops the whole run.
void TestAudioProbe::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // 38400 samples at 16000 Hz are 2.4 s. The fraction lets the tests tell rounding up (3) from
    // rounding down (2). The space in the name also checks that the path reaches FFmpeg as one
    // argument.
    QVERIFY(fixtures::writeSound(path(QStringLiteral("speech 2.4s.wav")), 16000, 1, fixtures::noise(38400, 0.3f)));
    QVERIFY(fixtures::writeSound(path(QStringLiteral("tone.flac")), 48000, 2,
                                 fixtures::interleave(fixtures::sine(300, 48000, 115200, 0.3f), {}),
                                 SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
    // 8000 samples at 16000 Hz are 0.5 s: 1 when rounded up, 0 when rounded down.
    QVERIFY(fixtures::writeSound(path(QStringLiteral("short.wav")), 16000, 1, fixtures::noise(8000, 0.3f)));
    const QString sine = QStringLiteral("sine=frequency=440:duration=2.4");
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), sine, QStringLiteral("-c:a"),
                    QStringLiteral("libmp3lame"), path(QStringLiteral("tone.mp3"))}));
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), sine, QStringLiteral("-c:a"),
                    QStringLiteral("aac"), path(QStringLiteral("tone.m4a"))}));
    const QString video = QStringLiteral("testsrc=duration=2.4:size=160x120:rate=10");
    // Two inputs, one with only pictures and one with only sound, are joined in one file, so the
    // audio is not the only stream the probe sees.
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), video, QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"), sine, QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                    QStringLiteral("-c:a"), QStringLiteral("aac"), path(QStringLiteral("clip.mp4"))}));
    // -an leaves audio out: a valid file with a duration but nothing to transcribe.
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), video, QStringLiteral("-c:v"),
                    QStringLiteral("mpeg4"), QStringLiteral("-an"), path(QStringLiteral("silent film.mp4"))}));
    QFile::copy(path(QStringLiteral("tone.m4a")), path(QStringLiteral("cut.m4a")));
    QFile cut(path(QStringLiteral("cut.m4a")));
    QVERIFY(cut.resize(cut.size() / 2)); // the index at the end is gone
    QFile junk(path(QStringLiteral("junk.m4a")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(fixtures::noiseBytes(3000));
    junk.close();
    QFile text(path(QStringLiteral("notes.mp3")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // The text reaches the disk when the QFile is destroyed at the end of this function, before
    // any test reads it.
    text.write("Meeting notes: these are words, not sound.\n");
}

// The seconds column is what canTranscribe() reports, rounded up; the duration column is rounded
// down. For 2.4 s they are 3 and 2.
void TestAudioProbe::files_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("duration"); // durationSeconds without rounding up
    QTest::newRow("wav 2.4 s") << QStringLiteral("speech 2.4s.wav") << 3 << QString() << QString() << 2;
    QTest::newRow("flac 2.4 s") << QStringLiteral("tone.flac") << 3 << QString() << QString() << 2;
    QTest::newRow("wav 0.5 s") << QStringLiteral("short.wav") << 1 << QString() << QString() << 0;
    QTest::newRow("mp3") << QStringLiteral("tone.mp3") << 3 << QString() << QString() << 2;
    QTest::newRow("m4a (aac)") << QStringLiteral("tone.m4a") << 3 << QString() << QStringLiteral("aac") << 2;
    QTest::newRow("mp4 with audio") << QStringLiteral("clip.mp4") << 3 << QString() << QStringLiteral("aac") << 2;
    // A refused file can still have a length: the reason is no_audio, yet seconds is 3 as for the
    // playable files.
    QTest::newRow("video without audio") << QStringLiteral("silent film.mp4") << 3 << QStringLiteral("no_audio") << QString() << 2;
    QTest::newRow("truncated m4a") << QStringLiteral("cut.m4a") << 0 << QStringLiteral("unreadable") << QString() << 0;
    QTest::newRow("noise bytes as m4a") << QStringLiteral("junk.m4a") << 0 << QStringLiteral("unreadable") << QString() << 0;
    // Plain text ends as "other" while the noise bytes above end as "unreadable", so the two rows
    // pin different outcomes for content that is not media.
    QTest::newRow("text as mp3") << QStringLiteral("notes.mp3") << 0 << QStringLiteral("other") << QString() << 0;
    QTest::newRow("missing") << QStringLiteral("nothing.wav") << 0 << QStringLiteral("missing") << QString() << 0;
}

void TestAudioProbe::files()
{
    QFETCH(QString, file);
    QFETCH(int, seconds);
    QFETCH(QString, reason);
    QFETCH(QString, codec);
    QFETCH(int, duration);
    const AudioProbe::TranscribeCheck check = AudioProbe::canTranscribe(path(file), m_ffmpeg);
    QCOMPARE(check.reason, reason);
    QCOMPARE(check.seconds, seconds);
    // The codec is compared when the row names one or when the file is accepted. An accepted row
    // with an empty codec, such as the WAV one, therefore expects an empty codec, while a refused
    // row without one leaves it open.
    if (!codec.isEmpty() || reason.isEmpty())
        QCOMPARE(check.codec, codec);
    QCOMPARE(AudioProbe::durationSeconds(path(file), m_ffmpeg, false), duration);
    // An empty path counts as a missing file and has length 0, whatever the row.
    QCOMPARE(AudioProbe::canTranscribe(QString(), m_ffmpeg).reason, QStringLiteral("missing"));
    QCOMPARE(AudioProbe::durationSeconds(QString(), m_ffmpeg, true), 0);
}

void TestAudioProbe::exactDurationAndLanguageTag()
{
    // FFmpeg describes this one itself: 65.5 s of AAC in an MP4 whose audio stream carries a
    // language tag after the stream number.
    const QString clip = path(QStringLiteral("long clip.mp4"));
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=frequency=300:duration=65.5"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                    QStringLiteral("-metadata:s:a:0"), QStringLiteral("language=eng"), clip}));
    const AudioProbe::TranscribeCheck check = AudioProbe::canTranscribe(clip, m_ffmpeg);
    QCOMPARE(check.reason, QString());
    QCOMPARE(check.codec, QStringLiteral("aac"));
    // The last argument of durationSeconds() selects rounding up: 65.5 s gives 65 with false and
    // 66 with true. canTranscribe() rounds up as well.
    QCOMPARE(check.seconds, 66);
    QCOMPARE(AudioProbe::durationSeconds(clip, m_ffmpeg, false), 65);
    QCOMPARE(AudioProbe::durationSeconds(clip, m_ffmpeg, true), 66);

    // Scripted descriptions for what real files rarely print: a whole-second duration and a
    // duration FFmpeg cannot tell.
    const QString seven = script(QStringLiteral("seven.sh"),
                                 "echo '  Duration: 00:00:07.00, start: 0.000000' >&2\n"
                                 "echo '  Stream #0:0(und): Audio: opus, 48000 Hz' >&2\nexit 0");
    const QString unknown = script(QStringLiteral("unknown.sh"),
                                   "echo '  Duration: N/A, bitrate: N/A' >&2\n"
                                   "echo '  Stream #0:0: Audio: pcm_s16le, 16000 Hz' >&2\nexit 0");
    // A whole number of seconds must stay as it is: 00:00:07.00 gives 7 when rounding up, not 8.
    // The audio file is only there to exist; the answer comes from the script.
    QCOMPARE(AudioProbe::canTranscribe(path(QStringLiteral("notes.mp3")), seven).seconds, 7);
    QCOMPARE(AudioProbe::durationSeconds(path(QStringLiteral("notes.mp3")), seven, true), 7);
    const AudioProbe::TranscribeCheck na = AudioProbe::canTranscribe(path(QStringLiteral("notes.mp3")), unknown);
    // An unknown duration does not refuse the file. Zero seconds with an empty reason means usable
    // but of unknown length, so callers must not take 0 alone as a failure.
    QCOMPARE(na.reason, QString());
    QCOMPARE(na.seconds, 0);
    QCOMPARE(na.codec, QStringLiteral("pcm_s16le"));
}

void TestAudioProbe::classify_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("codec");
    // The output holds both messages with the permission one first, so the result depends on the
    // priority of the reasons and not on the order of the lines.
    QTest::newRow("missing beats no access") << QStringLiteral("x: Permission denied\ny: No such file or directory")
                                             << QStringLiteral("missing") << QString();
    QTest::newRow("permission") << QStringLiteral("x: Permission denied") << QStringLiteral("no_access") << QString();
    QTest::newRow("not permitted") << QStringLiteral("Operation not permitted") << QStringLiteral("no_access") << QString();
    QTest::newRow("no decoder, first form") << QStringLiteral("no decoder found for: ac-4") << QStringLiteral("no_decoder")
                                            << QStringLiteral("ac-4");
    QTest::newRow("no decoder, second form") << QStringLiteral("Decoder (codec xyz) not found for input stream #0:0")
                                             << QStringLiteral("no_decoder") << QStringLiteral("xyz");
    QTest::newRow("no stream") << QStringLiteral("Output file #0 does not contain any stream") << QStringLiteral("no_audio") << QString();
    QTest::newRow("matches no streams") << QStringLiteral("Stream map '0:a' matches no streams.") << QStringLiteral("no_audio") << QString();
    QTest::newRow("invalid data") << QStringLiteral("in.bin: Invalid data found when processing input")
                                  << QStringLiteral("unreadable") << QString();
    // The same words in lower case are not recognised and fall through to "other".
    QTest::newRow("case matters") << QStringLiteral("no such file or directory") << QStringLiteral("other") << QString();
    QTest::newRow("anything else") << QStringLiteral("Conversion failed!") << QStringLiteral("other") << QString();
}

void TestAudioProbe::classify()
{
    QFETCH(QString, output);
    QFETCH(QString, reason);
    QFETCH(QString, codec);
    // Starts empty, so rows without a codec also check that nothing is written into it. The last
    // call leaves the pointer out, which must not change the reason.
    QString got;
    QCOMPARE(AudioProbe::classifyFfmpegError(output, &got), reason);
    QCOMPARE(got, codec);
    QCOMPARE(AudioProbe::classifyFfmpegError(output), reason);
}

void TestAudioProbe::ffmpegProblems()
{
    const QString notes = path(QStringLiteral("notes.mp3"));
    // An empty program path and a path where no program exists both give no_ffmpeg, and the
    // duration calls fall back to 0.
    QCOMPARE(AudioProbe::canTranscribe(notes, QString()).reason, QStringLiteral("no_ffmpeg"));
    QCOMPARE(AudioProbe::ffmpegDurationSeconds(notes, QString(), false), 0);
    QCOMPARE(AudioProbe::canTranscribe(notes, path(QStringLiteral("no-ffmpeg-here"))).reason, QStringLiteral("no_ffmpeg"));
    QCOMPARE(AudioProbe::durationSeconds(notes, path(QStringLiteral("no-ffmpeg-here")), false), 0);

    // A decoder FFmpeg lacks: its name wins over the stream's.
    const QString noDecoder = script(QStringLiteral("nodecoder.sh"),
                                     "echo '  Stream #0:0: Audio: mystery, 8000 Hz'\n"
                                     "echo 'Decoder (codec xyz) not found for input stream #0:0'\nexit 1");
    const AudioProbe::TranscribeCheck check = AudioProbe::canTranscribe(notes, noDecoder);
    QCOMPARE(check.reason, QStringLiteral("no_decoder"));
    QCOMPARE(check.codec, QStringLiteral("xyz"));
    // The shell kills itself with a signal and prints no message to classify, which leaves
    // "other".
    const QString crash = script(QStringLiteral("crash.sh"), "kill -SEGV $$");
    QCOMPARE(AudioProbe::canTranscribe(notes, crash).reason, QStringLiteral("other"));

    // A run that never ends is killed at the limit (shortened here): both calls return long
    // before the run would have ended by itself, however busy the machine.
    const QString hang = script(QStringLiteral("hang.sh"), "exec sleep 120");
    AudioProbe::setTimeoutScaleForTesting(0.01);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(AudioProbe::canTranscribe(notes, hang).reason, QStringLiteral("timeout"));
    QCOMPARE(AudioProbe::durationSeconds(notes, hang, false), 0);
    // Zero restores the normal limits, which the last check confirms with finishMs back at 30000.
    // The 60 s bound above is half of one 120 s sleep, so a single call that waited for the script
    // to end would already exceed it.
    AudioProbe::setTimeoutScaleForTesting(0);
    QVERIFY(timer.elapsed() < 60000);
    QCOMPARE(AudioProbe::transcribeCheckTimeouts().finishMs, 30000);
}

void TestAudioProbe::writesNothingBesideTheCaller()
{
    // The test decode goes to the null device; nothing named "NUL" appears anywhere.
    const QString previous = QDir::currentPath();
    // With the test directory as the current one, a relative output name such as "NUL" would
    // create a file there, where the check below looks for it.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const AudioProbe::TranscribeCheck check = AudioProbe::canTranscribe(path(QStringLiteral("tone.m4a")), m_ffmpeg);
    // Restored before the first comparison, because a failing QCOMPARE returns at once and would
    // leave later tests in the wrong directory.
    QDir::setCurrent(previous);
    QCOMPARE(check.reason, QString());
    QVERIFY(!QFile::exists(path(QStringLiteral("NUL"))));
    QCOMPARE(AudioProbe::nullDevice(), QStringLiteral("/dev/null"));
    // A name that looks like an option or a protocol is still just a local file.
    QVERIFY(QFile::copy(path(QStringLiteral("tone.m4a")), path(QStringLiteral("-i"))));
    QVERIFY(QFile::copy(path(QStringLiteral("tone.m4a")), path(QStringLiteral("http:x.m4a"))));
    QCOMPARE(AudioProbe::canTranscribe(path(QStringLiteral("-i")), m_ffmpeg).codec, QStringLiteral("aac"));
    QCOMPARE(AudioProbe::canTranscribe(path(QStringLiteral("http:x.m4a")), m_ffmpeg).codec, QStringLiteral("aac"));
}

// FFmpeg started from a thread that blocks the quit signals, as every thread of the program does:
// it runs with them unblocked, and SIGTERM ends it (it used to inherit the block and wait on until
// the time limit killed it). It reads a named pipe that nobody writes, so it waits to be looked
// at; the pipe's end lets it finish when the signal did not.
void TestAudioProbe::sigtermEndsFfmpeg()
{
    const QString fifo = path(QStringLiteral("held.m4a"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The limits are stretched so that only the signal can explain an early end: finishMs of 30000
    // times 40 would be 20 minutes, against the 60 s wait below.
    AudioProbe::setTimeoutScaleForTesting(40); // no time limit ends it here
    // -1 is not an expected result, so the final comparison with 0 also shows that the call
    // returned and stored its value.
    int seconds = -1;
    std::unique_ptr<QThread> caller(QThread::create([&] {
        // Must run inside the new thread: the signal mask belongs to a thread, and a child process
        // inherits the mask of the thread that starts it.
        platform::blockQuitSignals();
        seconds = AudioProbe::ffmpegDurationSeconds(fifo, m_ffmpeg, false);
    }));
    caller->start();
    // Whatever happens below, FFmpeg and the caller end before the test goes on.
    auto release = qScopeGuard([&] {
        if (!caller->isFinished()) {
            // Opening the write end releases a reader blocked on the pipe, and closing it at once
            // gives that reader end of file.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
            if (fd >= 0)
                ::close(fd);
        }
        caller->wait();
        AudioProbe::setTimeoutScaleForTesting(0);
    });

    // The pipe's path identifies the right child process. Its status must be read before the
    // signal is sent, while the process still waits on the pipe.
    const qint64 child = signalmasks::waitForChildRunning(QFile::encodeName(fifo));
    QVERIFY2(child > 0, "FFmpeg did not start");
    const QByteArray status = signalmasks::readStatus(QStringLiteral("/proc/%1/status").arg(child));
    QCOMPARE(signalmasks::blockedQuitSignals(status), QStringList());
    QCOMPARE(::kill(pid_t(child), SIGTERM), 0);
    // A successful wait also makes it sound to read seconds here, since the other thread has
    // finished writing it. An FFmpeg ended by the signal yields a duration of 0.
    QVERIFY2(caller->wait(60000), "FFmpeg did not end on SIGTERM");
    QCOMPARE(seconds, 0);
}

// Supplies main() with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestAudioProbe)
#include "tst_audioprobe.moc"
