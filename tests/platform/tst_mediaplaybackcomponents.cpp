// The program's ranking of GStreamer components, on the machine's real GStreamer and Qt Multimedia:
// a tour clip plays through OpenH264 without libav's decoder ever being loaded, Qt's device
// watching lists the test sound server's devices without loading the GPU provider or a Vulkan
// driver, and a component the user ranks in GST_PLUGIN_FEATURE_RANK is left alone.

#include "MediaPlaybackComponents.h"
#include "MorvidTestPaths.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

#include <future>

using namespace Qt::StringLiterals;

namespace {

QString mappedFiles()
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
}

} // namespace

class TestMediaPlaybackComponents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clipsDecodeWithOpenH264();
    void soundDevicesListedWithoutOtherProviders();
    void userRanksStay();

private:
    platform::PlaybackComponents m_chosen;
};

void TestMediaPlaybackComponents::initTestCase()
{
    QVERIFY(!platform::rankMediaPlaybackComponents().started); // nothing to rank before the start
    // The user ranks the video provider by hand; GStreamer reads it as it starts.
    qputenv("GST_PLUGIN_FEATURE_RANK", "v4l2deviceprovider:PRIMARY");
    // Started on another thread, as the program does; ranked on this one.
    QVERIFY(std::async(std::launch::async, platform::startGStreamer).get());
    m_chosen = platform::rankMediaPlaybackComponents();
    QVERIFY(m_chosen.started);
}

void TestMediaPlaybackComponents::clipsDecodeWithOpenH264()
{
    QCOMPARE(m_chosen.h264Decoder, u"openh264dec"_s);

    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    int frames = 0;
    QSize frameSize;
    connect(&sink, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame &frame) {
        if (frame.isValid()) {
            ++frames;
            frameSize = frame.size();
        }
    });
    QString error;
    connect(&player, &QMediaPlayer::errorOccurred, this, [&](QMediaPlayer::Error, const QString &text) { error = text; });
    player.setSource(QUrl::fromLocalFile(QStringLiteral(MORVID_SOURCE_DIR "/qml/Images/Onboarding/en/record.mp4")));
    player.play();
    QTRY_VERIFY2_WITH_TIMEOUT(frames >= 5, qPrintable(u"no frames within 30 s; player error: \"%1\""_s.arg(error)), 30000);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(frameSize, QSize(1440, 900));

    const QString maps = mappedFiles();
    QVERIFY(maps.contains(u"libopenh264"_s));
    QVERIFY2(!maps.contains(u"libgstlibav"_s), "libav's decoder was loaded");
    QVERIFY(!maps.contains(u"libavcodec"_s));
}

void TestMediaPlaybackComponents::soundDevicesListedWithoutOtherProviders()
{
    QVERIFY2(m_chosen.providersSkipped.contains(u"vulkandeviceprovider"_s), qPrintable(m_chosen.providersSkipped.join(u' ')));
    QVERIFY(!m_chosen.providersSkipped.contains(u"pulsedeviceprovider"_s));

    // Qt's device watching started with its first object (the player above); the test sound
    // server has a sink and a source.
    QVERIFY(!QMediaDevices::audioOutputs().isEmpty());
    QVERIFY(!QMediaDevices::audioInputs().isEmpty());
    const QString maps = mappedFiles();
    QVERIFY(maps.contains(u"libgstpulseaudio"_s));
    QVERIFY2(!maps.contains(u"libgstvulkan"_s), "the Vulkan provider was loaded");
    QVERIFY2(!maps.contains(u"libvulkan_"_s), "a Vulkan driver was loaded");
}

void TestMediaPlaybackComponents::userRanksStay()
{
    QVERIFY(!m_chosen.providersSkipped.contains(u"v4l2deviceprovider"_s));
    // Started by Qt's device watching with the sound providers.
    QVERIFY(mappedFiles().contains(u"libgstvideo4linux2"_s));
}

QTEST_MAIN(TestMediaPlaybackComponents)
#include "tst_mediaplaybackcomponents.moc"
