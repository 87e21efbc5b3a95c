// A recording process killed with SIGKILL leaves its part file; the program's next start turns it
// into a recording, losing nothing the recorder had written, and adds it to the library.

#include "AudioFinalizer.h"
#include "LibraryPaths.h"
#include "PartFile.h"
#include "PrivateTree.h"
#include "ProgramInstallation.h"
#include "SoundServerFixtures.h"
#include "TestDatabases.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// What the driver may take to start recording or to end on a loaded machine, many times over.
constexpr int kDriverWaitMs = 120000;

// The part file the driver names once audio reaches it (its log goes to the same output; the
// line that matters starts with "recording "); empty when it named none.
QString waitForPartLine(QProcess &driver)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kDriverWaitMs && driver.state() != QProcess::NotRunning) {
        if (!driver.canReadLine()) {
            driver.waitForReadyRead(100);
            continue;
        }
        const QString line = QString::fromLocal8Bit(driver.readLine()).trimmed();
        if (line.startsWith("recording "_L1))
            return line.mid(10);
    }
    return {};
}

} // namespace

class TestRecordingRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!fixtures::inSoundTestEnvironment())
            QSKIP("needs the test environment (PulseAudio, D-Bus Secret Service)");
        ::umask(022); // the common one, inherited by the driver and the program
        // The installation is offline; automatic transcription goes off as well, so that neither a
        // model download nor a recording waiting for its transcript makes the quit below ask first.
        QSettings ini = m_inst.preferences();
        ini.setValue(u"General/AutoTranscribe"_s, false);
        ini.sync();
        // The library of a fresh installation: the application's data folder.
        m_records = m_inst.appDataDir() + u"/Records"_s;
    }

    void killedRecordingIsFinalizedAtNextStart()
    {
        fixtures::SteadySoundServer steady({u"speakers"_s, u"mic_feed"_s}, {u"virtual_mic"_s});
        fixtures::TonePlayer micTone(fixtures::writeTone(m_inst.tmpDir(), 440, 90), u"mic_feed"_s);
        fixtures::spin(500);

        QProcess driver;
        driver.setProcessEnvironment(m_inst.environment());
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver.start(QStringLiteral(MORVID_RECORDING_DRIVER), {m_records});
        QVERIFY(driver.waitForStarted());
        const QString part = waitForPartLine(driver);
        QVERIFY2(!part.isEmpty(), "the driver did not start recording");

        // Killed once three seconds of audio are in the part file: what the recorder had written
        // by then must all come back, however late a busy machine lets it write.
        PartFileHeader header;
        qint64 writtenFrames = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kDriverWaitMs && driver.state() == QProcess::Running) {
            QVERIFY(AudioFinalizer::readPartHeader(part, &header, &writtenFrames, nullptr));
            if (writtenFrames >= 3 * qint64(header.sampleRate))
                break;
            driver.waitForFinished(20);
        }
        QVERIFY2(writtenFrames >= 3 * qint64(header.sampleRate),
                 qPrintable(u"%1 frames in the part file"_s.arg(writtenFrames)));
        driver.kill(); // SIGKILL: no destructor, no flush beyond what the writer already did
        QVERIFY(driver.waitForFinished(kDriverWaitMs));
        const qint64 killedAtMs = QDateTime::currentMSecsSinceEpoch(); // nothing recorded after this
        const double writtenSeconds = double(writtenFrames) / header.sampleRate;
        const double untilKillSeconds = double(killedAtMs - header.startedAtMs) / 1000.0;

        QProcess program;
        program.setProcessEnvironment(m_inst.environment());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.start(QStringLiteral(MORVID_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        const QString finalPath = QFileInfo(part).absolutePath() + u'/' + QFileInfo(part).completeBaseName() + u".flac"_s;
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(finalPath) && !QFile::exists(part), 60000);

        QProcess quit;
        quit.setProcessEnvironment(m_inst.environment());
        quit.start(QStringLiteral(MORVID_PROGRAM), {u"--quit"_s});
        QVERIFY(quit.waitForFinished(30000));
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);

        const fixtures::Sound sound = fixtures::readSound(finalPath);
        QVERIFY(sound.ok);
        const double seconds = double(sound.frames) / sound.rate;
        QVERIFY2(seconds >= writtenSeconds - 0.05 && seconds <= untilKillSeconds + 0.2,
                 qPrintable(u"%1 s recorded, %2 s were written, %3 s until the kill"_s.arg(seconds)
                                .arg(writtenSeconds)
                                .arg(untilKillSeconds)));
        QVERIFY(fixtures::meanToneShare(sound.samples, sound.rate, 440) > 0.7);

        // Named by the main window like any recording without an application, at the recovery's time.
        const QString database = QFileInfo(m_records).absolutePath() + u"/.morvid.sqlite3"_s;
        const QStringList rows = testdb::column(
            database, u"SELECT title || '|' || audio_duration_seconds || '|' || title_generated FROM recordings"_s);
        QCOMPARE(rows.size(), 1);
        const QStringList fields = rows.first().split(u'|');
        QVERIFY2(QRegularExpression(u"^Recording - \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"_s)
                     .match(fields.value(0))
                     .hasMatch(),
                 qPrintable(rows.first()));
        QCOMPARE(fields.value(1).toInt(), int(sound.frames / sound.rate));
        QCOMPARE(fields.value(2), u"1"_s);

        // All made under the umask 022 of this test: the recording, its side files, the database,
        // the logs and the crash records are the user's alone all the same.
        QCOMPARE(openToOthers(m_inst.appDataDir()), QStringList());
    }

    // Killed after the recording was finalized but before the library stored it: the FLAC alone
    // is in Records. The next start adds it to the library, once, without finalizing it again.
    void killedBeforeTheLibraryRowIsAdoptedAtNextStart()
    {
        fixtures::SteadySoundServer steady({u"speakers"_s, u"mic_feed"_s}, {u"virtual_mic"_s});
        fixtures::TonePlayer micTone(fixtures::writeTone(m_inst.tmpDir(), 660, 30), u"mic_feed"_s);
        fixtures::spin(500);

        QProcess driver;
        driver.setProcessEnvironment(m_inst.environment());
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver.start(QStringLiteral(MORVID_RECORDING_DRIVER), {m_records, u"--die-when-finished"_s});
        QVERIFY(driver.waitForStarted());
        QString finished;
        QElapsedTimer clock;
        clock.start();
        while (finished.isEmpty() && clock.elapsed() < 60000) {
            if (driver.canReadLine()) {
                const QString line = QString::fromLocal8Bit(driver.readLine()).trimmed();
                if (line.startsWith("finished "_L1))
                    finished = line.mid(9);
                continue;
            }
            if (driver.state() == QProcess::NotRunning)
                break;
            driver.waitForReadyRead(100);
        }
        QVERIFY2(!finished.isEmpty(), "the driver did not finish a recording");
        QVERIFY(driver.waitForFinished(10000));
        QCOMPARE(driver.exitStatus(), QProcess::CrashExit); // killed, as by a power cut
        QVERIFY(QFile::exists(finished));
        const QStringList before = QDir(m_records).entryList({u"*.flac"_s}, QDir::Files);

        QProcess program;
        program.setProcessEnvironment(m_inst.environment());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.start(QStringLiteral(MORVID_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        const QString database = QFileInfo(m_records).absolutePath() + u"/.morvid.sqlite3"_s;
        const QString rowsOfFile = u"SELECT audio_duration_seconds FROM recordings WHERE file_path = '%1'"_s.arg(
            QString(finished).replace(u'\'', u"''"_s));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(database) && testdb::column(database, rowsOfFile).size() == 1, 60000);

        QProcess quit;
        quit.setProcessEnvironment(m_inst.environment());
        quit.start(QStringLiteral(MORVID_PROGRAM), {u"--quit"_s});
        QVERIFY(quit.waitForFinished(30000));
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);

        const fixtures::Sound sound = fixtures::readSound(finished);
        QVERIFY(sound.ok);
        QCOMPARE(testdb::column(database, rowsOfFile), QStringList{QString::number(sound.frames / sound.rate)});
        QCOMPARE(QDir(m_records).entryList({u"*.flac"_s}, QDir::Files), before); // nothing finalized twice
    }

    // The power goes while a stopped recording is finalized: its file just made, half written, or
    // whole but not yet confirmed. The next start makes the recording once, under its own name, and
    // nothing of the interrupted finalize stays beside it.
    void killedWhileFinalizing_data()
    {
        QTest::addColumn<QString>("point");
        QTest::newRow("file just made") << u"created"_s;
        QTest::newRow("half written") << u"half"_s;
        QTest::newRow("whole, unconfirmed") << u"written"_s;
    }

    void killedWhileFinalizing()
    {
        QFETCH(QString, point);
        fixtures::SteadySoundServer steady({u"speakers"_s, u"mic_feed"_s}, {u"virtual_mic"_s});
        fixtures::TonePlayer micTone(fixtures::writeTone(m_inst.tmpDir(), 550, 90), u"mic_feed"_s);
        fixtures::spin(500);

        QProcess driver;
        QProcessEnvironment environment = m_inst.environment();
        environment.insert(u"MORVID_TEST_KILL_FINALIZE"_s, point);
        driver.setProcessEnvironment(environment);
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver.start(QStringLiteral(MORVID_RECORDING_DRIVER), {m_records, u"--stop"_s});
        QVERIFY(driver.waitForStarted());
        const QString part = waitForPartLine(driver);
        QVERIFY2(!part.isEmpty(), "the driver did not start recording");
        QVERIFY(driver.waitForFinished(kDriverWaitMs));
        QCOMPARE(driver.exitStatus(), QProcess::CrashExit);
        const QString recording = QFileInfo(part).absolutePath() + u'/' + QFileInfo(part).completeBaseName() + u".flac"_s;
        QVERIFY(QFile::exists(part));
        // The recorder's whole take, stopped after two seconds (less on a busy machine).
        PartFileHeader header;
        qint64 partFrames = 0;
        QVERIFY(AudioFinalizer::readPartHeader(part, &header, &partFrames, nullptr));
        QVERIFY(partFrames > 0);
        QVERIFY(QFile::exists(recording)); // what the interrupted finalize wrote
        const QString base = QFileInfo(recording).completeBaseName();

        QProcess program;
        program.setProcessEnvironment(m_inst.environment());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.start(QStringLiteral(MORVID_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        const QString database = QFileInfo(m_records).absolutePath() + u"/.morvid.sqlite3"_s;
        const QString rowsOfFile = u"SELECT audio_duration_seconds FROM recordings WHERE file_path = '%1'"_s.arg(
            QString(recording).replace(u'\'', u"''"_s));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(database) && testdb::column(database, rowsOfFile).size() == 1, 60000);

        QProcess quit;
        quit.setProcessEnvironment(m_inst.environment());
        quit.start(QStringLiteral(MORVID_PROGRAM), {u"--quit"_s});
        QVERIFY(quit.waitForFinished(30000));
        QVERIFY(program.waitForFinished(30000));

        const fixtures::Sound sound = fixtures::readSound(recording);
        QVERIFY(sound.ok);
        QVERIFY2(double(sound.frames) / sound.rate >= double(partFrames) / header.sampleRate - 0.05,
                 qPrintable(u"%1 s of %2 s"_s.arg(double(sound.frames) / sound.rate)
                                .arg(double(partFrames) / header.sampleRate)));
        QCOMPARE(testdb::column(database, rowsOfFile), QStringList{QString::number(sound.frames / sound.rate)});
        // One recording of that name, and nothing beside it: no second copy, no part or working file.
        QCOMPARE(QDir(m_records).entryList({base + u"*"_s}, QDir::Files), QStringList{base + u".flac"_s});
        const QString sidecars = QFileInfo(m_records).absolutePath() + u'/' + LibraryPaths::sidecarsDirName();
        QCOMPARE(QDir(sidecars).entryList({base + u"_*"_s}, QDir::Files), QStringList());
    }

private:
    Installation m_inst;
    QString m_records;
};

QTEST_GUILESS_MAIN(TestRecordingRecovery)
#include "tst_recordingrecovery.moc"
