// The pure steps of capture: packet conversion to float and the choice of the application a
// recording is named after.

#include "CaptureConversion.h"
#include "Logger.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// Feeds hand-made formats, byte strings and session lists to convertCapturePacket,
// chooseRecordedSession and sessionAppName and compares the results with fixed values, so no sound
// server is involved. In the table-driven tests a `_data` slot fills the rows, and Qt Test runs
// the slot of the same name once per row; the column names and types must match its QFETCH lines.
// These metatype declarations let session lists travel in such columns. initTestCase has to run
// first, because the unsupported-layout test reads its warnings back from the log file chosen
// there.
Q_DECLARE_METATYPE(platform::AudioSession)
Q_DECLARE_METATYPE(QList<platform::AudioSession>)
using platform::AudioSession;
using platform::CaptureFormat;

namespace {

// The sample rate is fixed because no expected value in these tests depends on it.
CaptureFormat formatOf(int encoding, int bits, int channels)
{
    CaptureFormat f;
    f.encoding = encoding;
    f.bitsPerSample = bits;
    f.channels = channels;
    f.sampleRate = 48000;
    return f;
}

AudioSession session(quint32 pid, const QString &path, const QString &name, bool active)
{
    AudioSession s;
    s.processId = pid;
    s.executablePath = path;
    s.displayName = name;
    s.active = active;
    return s;
}

} // namespace

class TestCaptureConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Logger::setFileOverride(m_dir.filePath(u"log.txt"_s)); // before the first log line
    }

    void convertsSupportedLayouts_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<float>>("expected");

        // Samples are little-endian: 00 40 is 0x4000, and 16384 / 32768 gives 0.5. The explicit
        // length 6 is needed because the bytes contain zeros, at which QByteArray would otherwise
        // stop.
        QTest::newRow("16-bit") << int(CaptureFormat::Pcm) << 16 << 1 << QByteArray("\x00\x40\x00\x80\xff\x7f", 6)
                                << QList<float>{0.5f, -1.0f, 32767.0f / 32768.0f};
        // Three-byte samples need their sign carried up from bit 23: ff ff ff must read as -1, not
        // 16777215, and so becomes -1 / 8388608.
        QTest::newRow("24-bit packed") << int(CaptureFormat::Pcm) << 24 << 1
                                       << QByteArray("\x00\x00\x80\x00\x00\x40\xff\xff\xff", 9)
                                       << QList<float>{-1.0f, 0.5f, -1.0f / 8388608.0f};
        QTest::newRow("32-bit integer") << int(CaptureFormat::Pcm) << 32 << 1
                                        << QByteArray("\x00\x00\x00\x40\x00\x00\x00\x80", 8)
                                        << QList<float>{0.5f, -1.0f};
        // QByteArray copies these bytes, so the row stays valid after this local array is gone.
        const float floats[] = {0.25f, -0.75f, 1.0f, 0.0f};
        QTest::newRow("float stereo, interleaving kept")
            << int(CaptureFormat::Float) << 32 << 2 << QByteArray(reinterpret_cast<const char *>(floats), sizeof floats)
            << QList<float>{0.25f, -0.75f, 1.0f, 0.0f};
        QTest::newRow("16-bit stereo") << int(CaptureFormat::Pcm) << 16 << 2 << QByteArray("\x00\x20\x00\xe0", 4)
                                       << QList<float>{0.25f, -0.25f};
    }

    void convertsSupportedLayouts()
    {
        QFETCH(int, encoding);
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<float>, expected);
        const CaptureFormat f = formatOf(encoding, bits, channels);
        // The 9 bytes of the packed 24-bit row must come out as 3 frames, and the 4 bytes of the
        // 16-bit stereo row as 1 frame holding 2 samples.
        const qint64 frames = bytes.size() / f.bytesPerFrame();
        const std::vector<float> out = convertCapturePacket(bytes.constData(), frames, &f);
        // A failed QCOMPARE leaves the slot, so the loop below never indexes past the end of
        // `expected`.
        QCOMPARE(out.size(), std::size_t(expected.size()));
        for (std::size_t i = 0; i < out.size(); ++i)
            QCOMPARE(out[i], expected[qsizetype(i)]);
    }

    // A null data pointer with a valid format means silence (480 frames of 2 channels give 960
    // zeros), whereas zero frames, a null format or zero channels give an empty result.
    void silentAndDegeneratePackets()
    {
        const CaptureFormat f = formatOf(CaptureFormat::Float, 32, 2);
        // A gap the server filled keeps its place in time: zeros of the full length.
        QCOMPARE(convertCapturePacket(nullptr, 480, &f), std::vector<float>(960, 0.0f));
        const float one = 1.0f;
        QVERIFY(convertCapturePacket(&one, 0, &f).empty());
        QVERIFY(convertCapturePacket(&one, 1, nullptr).empty());
        const CaptureFormat noChannels = formatOf(CaptureFormat::Float, 32, 0);
        QVERIFY(convertCapturePacket(&one, 1, &noChannels).empty());
    }

    // 8-bit samples, or a 64-bit float container: silence of the right length, one warning a packet.
    void unsupportedLayoutsRecordSilence()
    {
        const CaptureFormat eight = formatOf(CaptureFormat::Pcm, 8, 2);
        const CaptureFormat doubles = formatOf(CaptureFormat::Float, 64, 1);
        // The filling is non-zero so that zeros in the output cannot be copied input. 64 bytes
        // hold 32 stereo 8-bit frames or 8 mono 64-bit ones.
        const QByteArray bytes(64, '\x55');
        QCOMPARE(convertCapturePacket(bytes.constData(), 32, &eight), std::vector<float>(64, 0.0f));
        QCOMPARE(convertCapturePacket(bytes.constData(), 16, &eight), std::vector<float>(32, 0.0f));
        QCOMPARE(convertCapturePacket(bytes.constData(), 8, &doubles), std::vector<float>(8, 0.0f));

        QFile log(m_dir.filePath(u"log.txt"_s));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // Two packets went in with this layout, so a warning issued once per format would fail
        // here. The count covers the whole log, so another test converting the same layout would
        // change it.
        QCOMPARE(text.count(u"Unsupported capture sample format: tag=1 bits=8 ch=2"_s), 2);
        QCOMPARE(text.count(u"Unsupported capture sample format: tag=3 bits=64 ch=1"_s), 1);
    }

    void choosesTheRecordedApplication_data()
    {
        // `expected` is an index into `sessions`, or -1 when no session qualifies.
        QTest::addColumn<QList<AudioSession>>("sessions");
        QTest::addColumn<quint32>("foreground");
        QTest::addColumn<int>("expected");

        const QString own = u"/opt/morvid/morvid"_s;
        const AudioSession music = session(200, u"/usr/bin/music-player"_s, u"Music"_s, true);
        const AudioSession meeting = session(300, u"/usr/bin/meeting"_s, u"Meeting"_s, true);
        // Differs from `meeting` only in the active flag, so the rows using it test that flag
        // alone.
        const AudioSession idleMeeting = session(300, u"/usr/bin/meeting"_s, u"Meeting"_s, false);

        QTest::newRow("first active program") << QList<AudioSession>{music, meeting} << 0u << 0;
        QTest::newRow("foreground program wins") << QList<AudioSession>{music, meeting} << 300u << 1;
        QTest::newRow("foreground but silent does not") << QList<AudioSession>{music, idleMeeting} << 300u << 0;
        QTest::newRow("inactive skipped") << QList<AudioSession>{idleMeeting, music} << 0u << 1;
        // Process 100 is also the foreground here, yet it is passed over and index 1 is chosen.
        QTest::newRow("own process by id") << QList<AudioSession>{session(100, u"/elsewhere/x"_s, {}, true), music}
                                           << 100u << 1;
        // The id 101 differs from the own id 100, so only the path can rule this session out.
        QTest::newRow("own program by path") << QList<AudioSession>{session(101, own, {}, true)} << 0u << -1;
        QTest::newRow("steam and its helper")
            << QList<AudioSession>{session(400, u"/usr/lib/steam/steam"_s, {}, true),
                                   session(401, u"/home/u/.steam/steamwebhelper"_s, {}, true)}
            << 400u << -1;
        // A display name does not make up for a missing path, even on an active session.
        QTest::newRow("no program path") << QList<AudioSession>{session(500, {}, u"Anon"_s, true)} << 0u << -1;
        QTest::newRow("nothing playing") << QList<AudioSession>{} << 0u << -1;
    }

    void choosesTheRecordedApplication()
    {
        QFETCH(QList<AudioSession>, sessions);
        QFETCH(quint32, foreground);
        QFETCH(int, expected);
        // The path and id 100 stand for the recording program itself and must agree with `own` and
        // the own-process row in the data slot.
        QCOMPARE(chooseRecordedSession(sessions, u"/opt/morvid/morvid"_s, 100, foreground), expected);
    }

    void namesTheApplication()
    {
        // The display name is preferred over the path and loses its outer spaces.
        QCOMPARE(sessionAppName(session(1, u"/usr/bin/zoom"_s, u"  Zoom Meeting "_s, true)), u"Zoom Meeting"_s);
        // Without a display name the file name is cut at its first dot: teams.bin.real gives
        // "teams", not "teams.bin".
        QCOMPARE(sessionAppName(session(1, u"/opt/app/teams.bin.real"_s, {}, true)), u"teams"_s);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCaptureConversion)
#include "tst_captureconversion.moc"
