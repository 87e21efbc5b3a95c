/*
 * Exercises AudioConverter end to end with Qt Test, against the real FFmpeg and against small
 * shell scripts that fail, crash or hang on purpose. The first slot builds sound files in a
 * temporary folder, and the later slots feed them to the signal-based prepare() or to
 * prepareBlocking(), then check the returned path, the signals and failureReason(). The slots
 * share one library temp folder, and many of them require it to be empty at the end. A slot that
 * leaves a file there can therefore make later ones fail.
 */
#include "AudioConverter.h"
#include "LibraryPaths.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "AudioFixtures.h"
#include "PrivateTree.h"

class TestAudioConverter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, which then run in the order declared here. A
    // slot ending in _data supplies the rows for the slot of the same name without that ending.
    void initTestCase();
    void readableWavNeedsNoConversion();
    void convertsToSixteenKilohertzMono_data();
    void convertsToSixteenKilohertzMono();
    void failureReasons_data();
    void failureReasons();
    void missingInputFailsAtOnce();
    void noFfmpeg();
    void timeoutLeavesNothingBehind();
    void cancelLeavesNothingBehind();
    void secondPrepareAbandonsTheFirst();
    void destructionKillsTheConversion();
    void removeTempFiles();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString tmp() const { return LibraryPaths::tmpDir(); }
    // Hidden files are included so that a leftover dot file is noticed too. Subfolders are not
    // listed, and a folder that does not exist yet gives an empty list.
    QStringList tmpFiles() const { return QDir(tmp()).entryList(QDir::Files | QDir::Hidden); }
    // A stand-in for FFmpeg that writes a little to its output file first (its last argument).
    QString fakeFfmpeg(const QString &name, const QByteArray &then)
    {
        const QString p = path(name);
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        // The loop leaves the last argument in $last, and ${last#file:} drops a leading "file:",
        // so file:/x/audio_1.wav becomes /x/audio_1.wav. The caller's commands come after the
        // write, so they can use $out and always start with a partial file that the converter has
        // to clean up.
        f.write("#!/bin/sh\nfor a; do last=$a; done\nout=${last#file:}\necho partial > \"$out\"\n" + then + "\n");
        // Closing flushes the script to disk before anything tries to run it.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return p;
    }
    // Polls through qWait so the event loop keeps running. Process exits and signals are delivered
    // meanwhile, which a plain sleep would block. The condition is tested once more after the
    // deadline, so a change during the last wait still counts.
    bool waitUntil(const std::function<bool()> &condition, int ms = 60000)
    {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired())
            QTest::qWait(10);
        return condition();
    }

    QTemporaryDir m_dir;
};

void TestAudioConverter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    LibraryPaths::setLibraryRoot(path(QStringLiteral("library")));
    // Stereo at 44100 Hz, so neither the rate nor the channel count matches what a conversion
    // produces. The file must still be accepted as it is.
    QVERIFY(fixtures::writeSound(path(QStringLiteral("Voice.WAV")), 44100, 2,
                                 fixtures::interleave(fixtures::noise(44100, 0.2f), fixtures::noise(44100, 0.2f, 2))));
    const QString sine = QStringLiteral("sine=frequency=440:duration=2.4");
    const QString video = QStringLiteral("testsrc=duration=2.4:size=160x120:rate=10");
    // Runs the real FFmpeg, so the fixtures need it installed with the encoders named below. The
    // -y option keeps it from stopping to ask about an existing file.
    auto ffmpeg = [](const QStringList &arguments) {
        return fixtures::run(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                                                                   QStringLiteral("error"), QStringLiteral("-y")} + arguments);
    };
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), sine, QStringLiteral("-c:a"),
                    QStringLiteral("aac"), path(QStringLiteral("talk.m4a"))}));
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), sine, QStringLiteral("-c:a"),
                    QStringLiteral("libmp3lame"), path(QStringLiteral("talk.mp3"))}));
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), video, QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"), sine, QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                    QStringLiteral("-c:a"), QStringLiteral("aac"), path(QStringLiteral("meeting video.mp4"))}));
    // A WAV container holding a codec libsndfile does not read.
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), sine, QStringLiteral("-c:a"),
                    QStringLiteral("g722"), path(QStringLiteral("g722inside.wav"))}));
    QFile junk(path(QStringLiteral("junk.m4a")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(fixtures::noiseBytes(3000));
}

void TestAudioConverter::readableWavNeedsNoConversion()
{
    AudioConverter converter;
    // The spies must exist before prepare() is called, because for this file the signal is emitted
    // during the call.
    QSignalSpy prepared(&converter, &AudioConverter::prepared);
    QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
    converter.prepare(path(QStringLiteral("Voice.WAV")));
    QCOMPARE(prepared.count(), 1); // inside prepare
    QCOMPARE(prepared.first().first().toString(), path(QStringLiteral("Voice.WAV")));
    QCOMPARE(failed.count(), 0);
    // A process owned by the converter would show up here as a child object, so an empty list
    // means none was left from the call.
    QVERIFY(converter.findChildren<QProcess *>().isEmpty());
    QCOMPARE(converter.prepareBlocking(path(QStringLiteral("Voice.WAV"))), path(QStringLiteral("Voice.WAV")));
    // The suffix is matched without regard to case, and only the last one counts, so x.flac.mp3 is
    // not taken for FLAC.
    QVERIFY(AudioConverter::isWavOrFlac(QStringLiteral("x.Flac")));
    QVERIFY(!AudioConverter::isWavOrFlac(QStringLiteral("x.flac.mp3")));
}

void TestAudioConverter::convertsToSixteenKilohertzMono_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("blocking");
    QTest::newRow("m4a") << QStringLiteral("talk.m4a") << false;
    QTest::newRow("mp4 video") << QStringLiteral("meeting video.mp4") << false;
    QTest::newRow("wav libsndfile cannot read") << QStringLiteral("g722inside.wav") << false;
    QTest::newRow("mp3, blocking") << QStringLiteral("talk.mp3") << true;
    QTest::newRow("m4a, blocking") << QStringLiteral("talk.m4a") << true;
}

void TestAudioConverter::convertsToSixteenKilohertzMono()
{
    QFETCH(QString, file);
    QFETCH(bool, blocking);
    // With this mask a file created with mode 0666 would end up as 0644, so the 0600 checked below
    // cannot come from the mask alone.
    const ScopedUmask underUmask{022}; // the common one, which FFmpeg's files would follow
    AudioConverter converter;
    QString output;
    if (blocking) {
        output = converter.prepareBlocking(path(file));
    } else {
        QSignalSpy prepared(&converter, &AudioConverter::prepared);
        converter.prepare(path(file));
        QVERIFY(prepared.wait(30000));
        output = prepared.first().first().toString();
    }
    QCOMPARE(converter.failureReason(), QString());
    QVERIFY(output.startsWith(tmp() + QStringLiteral("/audio_")));
    // The fixed part audio_.wav has 10 characters, so the whole name must have 46.
    QCOMPARE(QFileInfo(output).fileName().size(), int(QStringLiteral("audio_.wav").size() + 36));
    // Qt's permission flags use one hex digit per class of user, so 0x0077 covers group and
    // others. The mode compared on the next line is octal instead.
    QCOMPARE(QFileInfo(tmp()).permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(modeOf(output), 0600); // the user's speech, like the folder it lies in
    const fixtures::Sound s = fixtures::readSound(output);
    QVERIFY(s.ok);
    QCOMPARE(s.rate, 16000);
    QCOMPARE(s.channels, 1);
    QCOMPARE(s.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // 2.4 s at 16000 Hz is 38400 frames. The tolerance of 800 frames, or 0.05 s, leaves room for
    // codec padding.
    QVERIFY2(std::abs(double(s.frames) - 2.4 * 16000) < 0.05 * 16000, qPrintable(QString::number(s.frames)));
    // A sine with a peak of 0.125 has an RMS of about 0.088, so 0.05 rejects silence without
    // depending on the exact level.
    QVERIFY(fixtures::rms(s.samples) > 0.05); // the generated tone has a peak of 1/8
    // The converter leaves a successful result to its caller, and later slots expect an empty
    // folder.
    QFile::remove(output);
}

void TestAudioConverter::failureReasons_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("fake"); // empty: the real FFmpeg
    QTest::addColumn<QString>("reason");
    QTest::newRow("unreadable") << QStringLiteral("junk.m4a") << QByteArray() << QStringLiteral("unreadable");
    QTest::newRow("invalid data, exit 1") << QStringLiteral("talk.m4a")
                                          << QByteArray("echo a\\necho b\\necho c\\necho d\necho 'x: Invalid data found when processing input'\nexit 1")
                                          << QStringLiteral("unreadable");
    // The script deletes the partial file and then reports success, so an exit code of 0 is not
    // enough without an output file.
    QTest::newRow("exit 0, no output") << QStringLiteral("talk.m4a") << QByteArray("rm -f \"$out\"\nexit 0") << QStringLiteral("other");
    // The shell kills itself with a signal, so the process ends by crashing instead of returning
    // an exit code, and its partial file is still there.
    QTest::newRow("crash") << QStringLiteral("talk.m4a") << QByteArray("kill -SEGV $$") << QStringLiteral("other");
}

void TestAudioConverter::failureReasons()
{
    QFETCH(QString, input);
    QFETCH(QByteArray, fake);
    QFETCH(QString, reason);
    // Both ways of calling must give the same reason and leave the folder empty. Each pass uses a
    // new converter, so no reason carries over from the pass before.
    for (bool blocking : {false, true}) {
        AudioConverter converter;
        if (!fake.isEmpty())
            converter.setFfmpegPath(fakeFfmpeg(QStringLiteral("fake.sh"), fake));
        if (blocking) {
            QCOMPARE(converter.prepareBlocking(path(input)), QString());
        } else {
            QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
            QSignalSpy prepared(&converter, &AudioConverter::prepared);
            converter.prepare(path(input));
            QVERIFY(failed.wait(30000));
            QCOMPARE(prepared.count(), 0);
        }
        QCOMPARE(converter.failureReason(), reason);
        QVERIFY2(tmpFiles().isEmpty(), qPrintable(tmpFiles().join(QLatin1Char(' '))));
    }
}

void TestAudioConverter::missingInputFailsAtOnce()
{
    AudioConverter converter;
    QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
    converter.prepare(path(QStringLiteral("gone.mp3")));
    // Checked without running the event loop, so the failure must be reported inside prepare().
    QCOMPARE(failed.count(), 1);
    QCOMPARE(converter.failureReason(), QStringLiteral("missing"));
    QCOMPARE(converter.prepareBlocking(path(QStringLiteral("gone.mp3"))), QString());
    QCOMPARE(converter.failureReason(), QStringLiteral("missing"));
    QVERIFY(tmpFiles().isEmpty());
}

void TestAudioConverter::noFfmpeg()
{
    AudioConverter converter;
    converter.setFfmpegPath(path(QStringLiteral("not-installed/ffmpeg")));
    QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
    converter.prepare(path(QStringLiteral("talk.m4a")));
    QCOMPARE(failed.count(), 0); // the start failure arrives from the event loop
    QVERIFY(failed.wait(60000));
    QCOMPARE(converter.failureReason(), QStringLiteral("no_ffmpeg"));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(converter.prepareBlocking(path(QStringLiteral("talk.m4a"))), QString());
    QCOMPARE(converter.failureReason(), QStringLiteral("no_ffmpeg"));
    // Given up when the program would not start, not after the conversion's limit (ten minutes).
    QVERIFY(timer.elapsed() < 60000);
    QVERIFY(tmpFiles().isEmpty());
    // Where the program is looked for: its own folder first, then the search path.
    QCOMPARE(AudioConverter::ffmpegPath(), QStringLiteral("ffmpeg"));
}

void TestAudioConverter::timeoutLeavesNothingBehind()
{
    for (bool blocking : {false, true}) {
        AudioConverter converter;
        // exec replaces the shell with sleep, so killing the process ends the sleep itself.
        // Without it the sleep could live on as an orphan. Its 30 s are far beyond the 300 ms
        // limit set below.
        converter.setFfmpegPath(fakeFfmpeg(QStringLiteral("hang.sh"), "exec sleep 30"));
        converter.setTimeoutMs(300);
        if (blocking) {
            QCOMPARE(converter.prepareBlocking(path(QStringLiteral("talk.m4a"))), QString());
        } else {
            QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
            converter.prepare(path(QStringLiteral("talk.m4a")));
            QVERIFY(failed.wait(60000));
        }
        QCOMPARE(converter.failureReason(), QStringLiteral("timeout"));
        // The partial file may disappear slightly after the failure is reported, so the check
        // polls.
        QVERIFY(waitUntil([&] { return tmpFiles().isEmpty(); }));
    }
}

void TestAudioConverter::cancelLeavesNothingBehind()
{
    AudioConverter converter;
    converter.setFfmpegPath(fakeFfmpeg(QStringLiteral("hang.sh"), "exec sleep 30"));
    QSignalSpy prepared(&converter, &AudioConverter::prepared);
    QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
    converter.prepare(path(QStringLiteral("talk.m4a")));
    // Without this wait, cancel() could come before any file exists and the cleanup check would
    // prove nothing.
    QVERIFY(waitUntil([&] { return !tmpFiles().isEmpty(); })); // FFmpeg has begun writing
    converter.cancel();
    QVERIFY(waitUntil([&] { return tmpFiles().isEmpty(); }));
    // Runs the event loop a little longer so that a late signal from the cancelled conversion
    // would be counted.
    QTest::qWait(100);
    QCOMPARE(prepared.count() + failed.count(), 0);
}

void TestAudioConverter::secondPrepareAbandonsTheFirst()
{
    AudioConverter converter;
    converter.setFfmpegPath(fakeFfmpeg(QStringLiteral("hang.sh"), "exec sleep 30"));
    QSignalSpy prepared(&converter, &AudioConverter::prepared);
    QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
    converter.prepare(path(QStringLiteral("talk.m4a")));
    QVERIFY(waitUntil([&] { return !tmpFiles().isEmpty(); }));
    // This file needs no conversion, so its answer arrives inside the call while the first process
    // is still being abandoned.
    converter.prepare(path(QStringLiteral("Voice.WAV")));
    QCOMPARE(prepared.count(), 1);
    QCOMPARE(prepared.first().first().toString(), path(QStringLiteral("Voice.WAV")));
    QVERIFY(waitUntil([&] { return tmpFiles().isEmpty(); }));
    QTest::qWait(100);
    // The count must stay at one, since the abandoned conversion may report neither success nor
    // failure.
    QCOMPARE(prepared.count(), 1);
    QCOMPARE(failed.count(), 0);
}

void TestAudioConverter::destructionKillsTheConversion()
{
    {
        AudioConverter converter;
        converter.setFfmpegPath(fakeFfmpeg(QStringLiteral("hang.sh"), "exec sleep 30"));
        converter.prepare(path(QStringLiteral("talk.m4a")));
        QVERIFY(waitUntil([&] { return !tmpFiles().isEmpty(); }));
    }
    // Checked without waiting, so the destructor itself must have ended the process and removed
    // its file before returning.
    QVERIFY(tmpFiles().isEmpty());
}

void TestAudioConverter::removeTempFiles()
{
    QVERIFY(QDir().mkpath(tmp() + QStringLiteral("/keep")));
    for (const char *name : {"audio_a.wav", "other.bin", ".hidden"}) {
        QFile f(tmp() + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The result counts the files removed, the hidden one included, and not the subfolder. Exactly
    // 3 also relies on the earlier slots having left nothing behind.
    QCOMPARE(AudioConverter::removeTempFiles(), 3);
    QVERIFY(tmpFiles().isEmpty());
    QVERIFY(QFileInfo(tmp() + QStringLiteral("/keep")).isDir());
    QCOMPARE(AudioConverter::removeTempFiles(), 0);
}

QTEST_MAIN(TestAudioConverter)
#include "tst_audioconverter.moc"
