// The tour's pictures and clips as the program carries them in its resources: exactly the files
// each language folder should have, stills that are baseline JPEGs of 1440 x 900 with real
// content, and clips with one H.264 video track of 1440 x 900 at 30 frames per second, the
// expected number of frames, no audio and the index at the front. The clips are read by ffprobe
// (FFmpeg), counting the frames by decoding them.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kRoot = u":/Images/Onboarding"_s;

// The start-of-frame marker of a JPEG (0xC0 baseline, 0xC2 progressive, ...) and the picture size
// it states; 0 when the stream has none before the image data.
struct JpegFrame
{
    int marker = 0;
    int width = 0;
    int height = 0;
};

JpegFrame jpegFrame(const QByteArray &data)
{
    JpegFrame frame;
    auto byte = [&](qsizetype at) { return at < data.size() ? int(uchar(data.at(at))) : -1; };
    if (byte(0) != 0xFF || byte(1) != 0xD8)
        return frame;
    qsizetype at = 2;
    while (at + 4 <= data.size()) {
        if (byte(at) != 0xFF)
            return frame;
        const int marker = byte(at + 1);
        const int length = byte(at + 2) << 8 | byte(at + 3);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            frame.marker = marker;
            frame.height = byte(at + 5) << 8 | byte(at + 6);
            frame.width = byte(at + 7) << 8 | byte(at + 8);
            return frame;
        }
        if (marker == 0xDA) // image data: no frame header came first
            return frame;
        at += 2 + length;
    }
    return frame;
}

// The four-letter names of an MP4 file's top-level boxes, in order.
QStringList topLevelBoxes(const QByteArray &data)
{
    QStringList boxes;
    qsizetype at = 0;
    while (at + 8 <= data.size()) {
        quint64 size = quint32(uchar(data[at])) << 24 | quint32(uchar(data[at + 1])) << 16
                       | quint32(uchar(data[at + 2])) << 8 | quint32(uchar(data[at + 3]));
        boxes << QString::fromLatin1(data.mid(at + 4, 4));
        if (size == 1 && at + 16 <= data.size()) {
            size = 0;
            for (int i = 0; i < 8; ++i)
                size = size << 8 | uchar(data[at + 8 + i]);
        }
        if (size < 8)
            break;
        at += qsizetype(size);
    }
    return boxes;
}

double lumaDeviation(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    double squares = 0;
    const double count = double(grey.width()) * grey.height();
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            sum += line[x];
            squares += double(line[x]) * line[x];
        }
    }
    const double mean = sum / count;
    return std::sqrt(qMax(0.0, squares / count - mean * mean));
}

QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestOnboardingMedia : public QObject
{
    Q_OBJECT

private slots:
    void folders()
    {
        const QStringList full{u"chat.jpg"_s,   u"library.jpg"_s,  u"record.jpg"_s,
                               u"record.mp4"_s, u"speakers.jpg"_s, u"speakers.mp4"_s};
        const QMap<QString, QStringList> expected{
            {u"en"_s, full},
            {u"de"_s, full},
            {u"fr"_s, {u"chat.jpg"_s, u"library.jpg"_s, u"record.jpg"_s, u"record.mp4"_s, u"speakers.jpg"_s}},
            {u"ru"_s, {u"chat.jpg"_s, u"library.jpg"_s, u"record.jpg"_s}},
        };
        QStringList folders = QDir(kRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QStringList expectedFolders = expected.keys();
        expectedFolders.sort();
        QCOMPARE(folders, expectedFolders);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QStringList files = QDir(kRoot + u"/"_s + it.key()).entryList(QDir::Files, QDir::Name);
            QStringList want = it.value();
            want.sort();
            QCOMPARE(files, want);
        }
    }

    void stills_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &folder : QDir(kRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            for (const QString &file : QDir(kRoot + u"/"_s + folder).entryList({u"*.jpg"_s}, QDir::Files, QDir::Name)) {
                const QString path = kRoot + u"/"_s + folder + u"/"_s + file;
                QTest::newRow(qPrintable(folder + u"/"_s + file)) << path;
            }
        }
    }

    void stills()
    {
        QFETCH(QString, path);
        const QByteArray data = resource(path);
        const JpegFrame frame = jpegFrame(data);
        QCOMPARE(frame.marker, 0xC0); // baseline
        QCOMPARE(QSize(frame.width, frame.height), QSize(1440, 900));
        const QImage image = QImage::fromData(data, "JPEG");
        QCOMPARE(image.size(), QSize(1440, 900));
        // A window has text, controls and colour; a placeholder frame is flat.
        QVERIFY2(lumaDeviation(image) > 10.0, qPrintable(u"deviation %1"_s.arg(lumaDeviation(image))));
    }

    void clips_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("frames");
        for (const QString &folder : QDir(kRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            for (const QString &file : QDir(kRoot + u"/"_s + folder).entryList({u"*.mp4"_s}, QDir::Files, QDir::Name)) {
                const int frames = file == u"record.mp4"_s ? 502 : file == u"speakers.mp4"_s ? 426 : -1;
                QTest::newRow(qPrintable(folder + u"/"_s + file)) << kRoot + u"/"_s + folder + u"/"_s + file << frames;
            }
        }
    }

    void clips()
    {
        QFETCH(QString, path);
        QFETCH(int, frames);
        const QByteArray data = resource(path);
        // The index ahead of the media data: the player starts without reading the whole file.
        const QStringList boxes = topLevelBoxes(data);
        QVERIFY2(boxes.indexOf(u"moov"_s) >= 0 && boxes.indexOf(u"moov"_s) < boxes.indexOf(u"mdat"_s),
                 qPrintable(boxes.join(u' ')));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(u"clip.mp4"_s);
        QFile out(copy);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(data), data.size());
        out.close();

        QProcess probe;
        probe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-count_frames"_s, u"-show_entries"_s,
                                   u"stream=codec_type,codec_name,width,height,r_frame_rate,pix_fmt,nb_read_frames"_s,
                                   u"-of"_s, u"json"_s, copy});
        QVERIFY2(probe.waitForFinished(120000), "ffprobe did not finish");
        QCOMPARE(probe.exitCode(), 0);
        const QJsonObject answer = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
        const QJsonArray streams = answer.value(u"streams"_s).toArray();
        QCOMPARE(streams.size(), 1); // no audio track
        const QJsonObject video = streams.first().toObject();
        QCOMPARE(video.value(u"codec_type"_s).toString(), u"video"_s);
        QCOMPARE(video.value(u"codec_name"_s).toString(), u"h264"_s);
        QCOMPARE(video.value(u"width"_s).toInt(), 1440);
        QCOMPARE(video.value(u"height"_s).toInt(), 900);
        QCOMPARE(video.value(u"r_frame_rate"_s).toString(), u"30/1"_s);
        QCOMPARE(video.value(u"pix_fmt"_s).toString(), u"yuv420p"_s);
        QCOMPARE(video.value(u"nb_read_frames"_s).toString().toInt(), frames);
    }
};

QTEST_GUILESS_MAIN(TestOnboardingMedia)
#include "tst_onboardingmedia.moc"
