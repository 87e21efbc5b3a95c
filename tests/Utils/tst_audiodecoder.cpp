/*
 * Checks that decoding an audio file gives mono float samples at the requested rate, and that the
 * shared cache hands one 16 kHz decode to all its callers. initTestCase writes a small set of
 * sound files and deliberately unusable ones into a temporary folder, and the other tests read
 * them by name. The direct decoder is compared with the file's own samples or with a one-call
 * resample. The cache tests compare pointers and differences of the decode counter while they hold
 * the returned handles.
 */
#include "AudioDecoder.h"
#include "Resampler.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

#include "AudioFixtures.h"

class TestAudioDecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stereoIsAveragedAndResampled();
    void sameRateMonoIsExact_data();
    void sameRateMonoIsExact();
    void resampledFileMatchesOneStream();
    void failures_data();
    void failures();
    void emptyFileDecodesToNothing();
    void concurrentCallersShareOneDecode();
    void pathsToOneFileShareAnEntry();
    void memoryIsReleasedWithTheLastHolder();

private:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

void TestAudioDecoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // 3 s of 48 kHz stereo: a tone on the left, silence on the right.
    QVERIFY(fixtures::writeSound(path("stereo48.wav"), 48000, 2,
                                 fixtures::interleave(fixtures::sine(440, 48000, 144000, 0.6f), {})));
    QVERIFY(fixtures::writeSound(path("mono16.wav"), 16000, 1, fixtures::noise(16000, 0.5f)));
    QVERIFY(fixtures::writeSound(path("long.flac"), 48000, 1, fixtures::sine(300, 48000, 48000 * 60, 0.3f),
                                 SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
    QVERIFY(fixtures::writeSound(path("empty.wav"), 16000, 1, {}));
    // Opening for writing is enough to create the file; the temporary QFile closes it at the end
    // of the statement, leaving zero bytes.
    QFile(path("zero.wav")).open(QIODevice::WriteOnly);
    QFile text(path("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("just some words, not audio at all\n");
    // The text must reach the disk before the decoder opens the file by its path.
    text.close();
    // A FLAC file cut to a third: its stream header still promises the full length.
    QFile::copy(path("long.flac"), path("cut.flac"));
    // Only the tail is dropped, so the stream header stays readable and the failure comes after
    // opening.
    QFile cut(path("cut.flac"));
    QVERIFY(cut.resize(cut.size() / 3));
}

void TestAudioDecoder::stereoIsAveragedAndResampled()
{
    std::vector<float> out;
    QString error;
    QVERIFY(decodeAudioFile(path("stereo48.wav"), 16000, &out, &error));
    // 144000 frames at 48 kHz become 144000 / 3 = 48000 at 16 kHz; two samples of slack allow for
    // rounding at the ends.
    QVERIFY(std::abs(double(out.size()) - 48000.0) <= 2.0);
    // The average of a 0.6 tone and silence is a 0.3 tone.
    QVERIFY(std::abs(fixtures::rms(out.data() + 1000, out.size() - 2000) - 0.3 / std::sqrt(2.0)) < 0.005);

    // At the file's own rate: the plain channel average, no resampling.
    QVERIFY(decodeAudioFile(path("stereo48.wav"), 48000, &out, &error));
    const fixtures::Sound s = fixtures::readSound(path("stereo48.wav"));
    QCOMPARE(out.size(), std::size_t(s.frames));
    // The stride samples about 145 places over the 144000 frames instead of comparing each one.
    for (std::size_t i = 0; i < out.size(); i += 997)
        QCOMPARE(out[i], 0.5f * (s.samples[i * 2] + s.samples[i * 2 + 1]));
}

void TestAudioDecoder::sameRateMonoIsExact_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rate");
    QTest::newRow("short WAV") << QStringLiteral("mono16.wav") << 16000;
    // Many read blocks: every block arrives once and in order from the reading thread.
    QTest::newRow("one minute of FLAC") << QStringLiteral("long.flac") << 48000;
}

void TestAudioDecoder::sameRateMonoIsExact()
{
    QFETCH(QString, file);
    QFETCH(int, rate);
    std::vector<float> out;
    QVERIFY(decodeAudioFile(m_dir.filePath(file), rate, &out));
    // Compares whole vectors, so a lost, repeated or swapped block fails as surely as a wrong
    // value.
    QCOMPARE(out, fixtures::readSound(m_dir.filePath(file)).samples);
}

void TestAudioDecoder::resampledFileMatchesOneStream()
{
    // Read block by block on another thread and resampled as the blocks come: the same samples as
    // the whole file resampled in one call.
    const std::vector<float> source = fixtures::readSound(path("long.flac")).samples;
    Resampler whole(48000, 16000, 1);
    const std::vector<float> expected = whole.process(source.data(), source.size(), true);
    std::vector<float> out;
    QString error;
    QVERIFY2(decodeAudioFile(path("long.flac"), 16000, &out, &error), qPrintable(error));
    QCOMPARE(out.size(), expected.size());
    // 48000 * 60 frames divided by 3 give exactly 960000, with no tolerance here.
    QCOMPARE(out.size(), std::size_t(16000 * 60));
    float worst = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
        worst = std::max(worst, std::abs(out[i] - expected[i]));
    QVERIFY2(worst < 1e-6f, qPrintable(QString::number(worst)));
}

void TestAudioDecoder::failures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("message");
    // The %1 stays in the table and failures() fills it with the row's path, so each message must
    // name the file it was given.
    QTest::newRow("missing") << path("nothing-here.wav") << 16000 << QStringLiteral("Failed to open audio file for reading: %1");
    QTest::newRow("zero bytes") << path("zero.wav") << 16000 << QStringLiteral("Failed to open audio file for reading: %1");
    QTest::newRow("text") << path("notes.txt") << 16000 << QStringLiteral("Failed to open audio file for reading: %1");
    QTest::newRow("bad rate") << path("mono16.wav") << 0 << QStringLiteral("Read invalid audio buffer from: %1");
    QTest::newRow("truncated") << path("cut.flac") << 16000 << QStringLiteral("libsamplerate resample failed: %1");
}

void TestAudioDecoder::failures()
{
    QFETCH(QString, file);
    QFETCH(int, rate);
    QFETCH(QString, message);
    std::vector<float> out;
    QString error;
    QVERIFY(!decodeAudioFile(file, rate, &out, &error));
    QCOMPARE(error, message.arg(file));
    // loadSharedAudio takes no rate and delivers 16 kHz, so the row with rate 0 cannot be repeated
    // through it.
    if (rate == 16000) {
        // Through the cache the same text comes back and nothing is cached.
        QString sharedError;
        QVERIFY(!loadSharedAudio(file, &sharedError));
        QCOMPARE(sharedError, message.arg(file));
    }
}

void TestAudioDecoder::emptyFileDecodesToNothing()
{
    // Starts with one sample, so that an empty result proves the decoder cleared the old contents.
    std::vector<float> out{1.0f};
    QVERIFY(decodeAudioFile(path("empty.wav"), 16000, &out));
    QVERIFY(out.empty());
    QString error;
    // The two entry points differ on an empty file: the direct decode succeeds with no samples,
    // the shared one returns null with an error.
    QVERIFY(!loadSharedAudio(path("empty.wav"), &error));
    QCOMPARE(error, QStringLiteral("Could not read audio: %1").arg(path("empty.wav")));
}

void TestAudioDecoder::concurrentCallersShareOneDecode()
{
    // The counter runs on across tests, so only its growth is compared. This also needs long.flac
    // to have no live holder from before.
    const int before = sharedAudioDecodeCount();
    SharedAudio a, b;
    QString errorA, errorB;
    // Each thread writes its own handle and error string, and they are read only after both joins.
    std::thread first([&] { a = loadSharedAudio(path("long.flac"), &errorA); });
    std::thread second([&] { b = loadSharedAudio(path("long.flac"), &errorB); });
    first.join();
    second.join();
    QVERIFY2(a, qPrintable(errorA));
    QCOMPARE(a.get(), b.get());
    QCOMPARE(sharedAudioDecodeCount() - before, 1);
    QVERIFY(std::abs(double(a->size()) - 16000.0 * 60) <= 2.0);
}

void TestAudioDecoder::pathsToOneFileShareAnEntry()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QVERIFY(QFile::link(path("stereo48.wav"), path("link.wav")));
    // All four handles stay alive until the end, because the cache itself keeps no strong
    // reference and a dropped entry would be decoded again.
    const int before = sharedAudioDecodeCount();
    const SharedAudio relative = loadSharedAudio(QStringLiteral("stereo48.wav"));
    const SharedAudio absolute = loadSharedAudio(path("stereo48.wav"));
    const SharedAudio dotted = loadSharedAudio(m_dir.path() + QStringLiteral("/./stereo48.wav"));
    const SharedAudio linked = loadSharedAudio(path("link.wav"));
    // Restored before the checks, since a failing QVERIFY leaves the function at once and later
    // tests would run in the wrong folder.
    QDir::setCurrent(previous);
    QVERIFY(relative);
    QCOMPARE(absolute.get(), relative.get());
    QCOMPARE(dotted.get(), relative.get());
    QCOMPARE(linked.get(), relative.get());
    QCOMPARE(sharedAudioDecodeCount() - before, 1);
}

void TestAudioDecoder::memoryIsReleasedWithTheLastHolder()
{
    SharedAudio first = loadSharedAudio(path("mono16.wav"));
    SharedAudio second = loadSharedAudio(path("mono16.wav"));
    QVERIFY(first);
    // The weak pointer watches the samples without prolonging their life.
    std::weak_ptr<const std::vector<float>> watch = first;
    first.reset();
    QVERIFY(!watch.expired());
    second.reset();
    QVERIFY(watch.expired()); // the cache held no strong reference
    const int before = sharedAudioDecodeCount();
    // With the entry expired, this load has to decode again, which the counter then shows as one
    // more.
    QVERIFY(loadSharedAudio(path("mono16.wav")));
    QCOMPARE(sharedAudioDecodeCount() - before, 1);
}

QTEST_GUILESS_MAIN(TestAudioDecoder)
#include "tst_audiodecoder.moc"
