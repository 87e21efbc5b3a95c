// The two binary formats of a recording: the part file header and the loudness side file.
#include "LoudnessSidecar.h"
#include "PartFile.h"

#include <QTemporaryDir>
#include <QTest>

#include "AudioFixtures.h"

// Each case sets known input against both directions of a format: bytes built by hand go into the
// decoder, and what the writer produces is checked at fixed offsets. That way an encoder and a
// decoder that share the same mistake still fail.
class TestPartFormats : public QObject
{
    Q_OBJECT

private slots:
    void headerRoundTrip();
    void headerChecks_data();
    void headerChecks();
    void frameCount();
    void sidecarRoundTrip();
    void sidecarCutShortKeepsWholeBlocks();
    void sidecarRejects_data();
    void sidecarRejects();

private:
    // One folder serves all cases, so the round-trip, cut-short and reject cases use file names of
    // their own.
    QTemporaryDir m_dir;
};

void TestPartFormats::headerRoundTrip()
{
    fixtures::PartHeaderBytes bytes;
    bytes.micGain = 1.5f;
    bytes.systemGain = 0.25f;
    PartFileHeader h;
    QVERIFY(PartFileHeader::decode(bytes.bytes().constData(), 64, &h));
    QCOMPARE(h.sampleRate, 48000);
    QCOMPARE(h.channels, 2);
    QCOMPARE(h.layout, 2);
    QCOMPARE(h.startedAtMs, bytes.startedAtMs);
    QCOMPARE(h.micGain, 1.5f);
    QCOMPARE(h.systemGain, 0.25f);
    // Encoding the decoded header must give back all 64 bytes, which also covers the fields not
    // compared one by one above.
    QCOMPARE(h.encode(), bytes.bytes());
}

void TestPartFormats::headerChecks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    // Every row starts from the fixture's valid header and applies its own change, so a rejected
    // row points at the check for that change.
    auto with = [](auto change) {
        fixtures::PartHeaderBytes h;
        change(h);
        return h.bytes();
    };
    QTest::newRow("recorder's header") << with([](auto &) {}) << true;
    // Channel count and layout are checked as a pair: 1 with layout 1 passes, while changing only
    // the count, as a later row does, leaves layout 2 behind and fails.
    QTest::newRow("one channel system") << with([](auto &h) { h.channels = 1; h.layout = 1; }) << true;
    QTest::newRow("63 bytes") << with([](auto &) {}).left(63) << false;
    QTest::newRow("other magic") << with([](auto &h) { h.magic = "MRVDSPK1"; }) << false;
    QTest::newRow("version 2") << with([](auto &h) { h.version = 2; }) << false;
    QTest::newRow("rate 0") << with([](auto &h) { h.sampleRate = 0; }) << false;
    QTest::newRow("rate -48000") << with([](auto &h) { h.sampleRate = -48000; }) << false;
    QTest::newRow("rate 99") << with([](auto &h) { h.sampleRate = 99; }) << false;
    // The lower bound is inclusive: 99 fails and 100 passes. There is an upper bound too, which
    // the next row exceeds.
    QTest::newRow("rate 100") << with([](auto &h) { h.sampleRate = 100; }) << true;
    QTest::newRow("rate 2^31-1") << with([](auto &h) { h.sampleRate = 2147483647; }) << false;
    QTest::newRow("3 channels") << with([](auto &h) { h.channels = 3; }) << false;
    QTest::newRow("two channels, mic-only layout") << with([](auto &h) { h.layout = 0; }) << false;
    QTest::newRow("one channel, two-channel layout") << with([](auto &h) { h.channels = 1; }) << false;
    QTest::newRow("layout 7") << with([](auto &h) { h.layout = 7; }) << false;
    // NaN compares false with everything, so a plain "less than zero" test would let it through.
    QTest::newRow("NaN gain") << with([](auto &h) { h.micGain = std::nanf(""); }) << false;
    QTest::newRow("negative gain") << with([](auto &h) { h.systemGain = -1.0f; }) << false;
}

void TestPartFormats::headerChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QString why;
    // The header output may be null when the caller wants just the verdict. The reason text must
    // be empty exactly when decoding succeeds.
    QCOMPARE(PartFileHeader::decode(bytes.constData(), std::size_t(bytes.size()), nullptr, &why), valid);
    QCOMPARE(why.isEmpty(), valid);
}

void TestPartFormats::frameCount()
{
    // (192064 - 64 header bytes) / (2 channels * 2 bytes) = 48000 frames.
    QCOMPARE(partFrameCount(192064, 2), qint64(48000));
    QCOMPARE(partFrameCount(192067, 2), qint64(48000)); // a partial frame does not count
    QCOMPARE(partFrameCount(64, 2), qint64(0));
    // A file shorter than the 64-byte header gives 0, not a negative count.
    QCOMPARE(partFrameCount(10, 1), qint64(0));
}

void TestPartFormats::sidecarRoundTrip()
{
    const QString path = m_dir.filePath(QStringLiteral("a.spk"));
    // Six levels for two channels make three blocks, the count expected at offset 16 below.
    const std::vector<float> levels{0.1f, 0.2f, 0.0f, 1.0f, 0.5f, 0.25f};
    QVERIFY(writeLoudnessSidecar(path, 2, 2, levels));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    QCOMPARE(raw.size(), 24 + 6 * 4);
    QCOMPARE(raw.left(8), QByteArrayLiteral("MRVDSPK1"));
    // The little-endian header fields are block length in ms at 8, channels at 12, blocks at 16
    // and layout at 20; the levels start at 24.
    QCOMPARE(qFromLittleEndian<quint32>(raw.constData() + 8), 20u);
    QCOMPARE(qFromLittleEndian<quint32>(raw.constData() + 12), 2u);
    QCOMPARE(qFromLittleEndian<quint32>(raw.constData() + 16), 3u);
    QCOMPARE(qFromLittleEndian<qint32>(raw.constData() + 20), 2);
    LoudnessSidecar s;
    QVERIFY(readLoudnessSidecar(path, s));
    QCOMPARE(s.blockMs, 20);
    QCOMPARE(s.channels, 2);
    QCOMPARE(s.layout, 2);
    QCOMPARE(s.levels, levels);
}

void TestPartFormats::sidecarCutShortKeepsWholeBlocks()
{
    const QString path = m_dir.filePath(QStringLiteral("cut.spk"));
    QVERIFY(writeLoudnessSidecar(path, 2, 2, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}));
    QFile f(path);
    // Leaves five whole floats and half of the sixth, while the header still promises three
    // blocks. The fifth level belongs to a block whose second channel is lost, so two blocks, or
    // four levels, remain.
    QVERIFY(f.resize(24 + 5 * 4 + 2));
    LoudnessSidecar s;
    QVERIFY(readLoudnessSidecar(path, s));
    QCOMPARE(s.levels, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
}

void TestPartFormats::sidecarRejects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // Bytes 20 to 23, the layout, stay zero in every row. The magic must have at least 8
    // characters, because exactly 8 bytes are copied from it.
    auto header = [](const char *magic, quint32 blockMs, quint32 channels, quint32 blocks) {
        QByteArray b(24, '\0');
        std::memcpy(b.data(), magic, 8);
        qToLittleEndian(blockMs, b.data() + 8);
        qToLittleEndian(channels, b.data() + 12);
        qToLittleEndian(blocks, b.data() + 16);
        return b;
    };
    const QString notSidecar = QStringLiteral("%1 is not a loudness sidecar");
    QTest::newRow("other magic") << header("MRVDPART", 20, 2, 0) << notSidecar;
    QTest::newRow("3 channels") << header("MRVDSPK1", 20, 3, 0) << notSidecar;
    QTest::newRow("block 0 ms") << header("MRVDSPK1", 0, 2, 0) << notSidecar;
    // One byte short of the 24-byte header, with everything before the cut still valid.
    QTest::newRow("short header") << header("MRVDSPK1", 20, 2, 0).left(23) << notSidecar;
    // A damaged count promising 32 GiB of levels reads what is there instead of allocating it.
    QTest::newRow("huge block count") << header("MRVDSPK1", 20, 2, 0xFFFFFFFFu) + QByteArray(8, '\0') << QString();
}

void TestPartFormats::sidecarRejects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const QString path = m_dir.filePath(QStringLiteral("bad.spk"));
    QFile f(path);
    // The rows share one file name, so what the previous row left has to be cut off.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    // Closing flushes the bytes before the reader opens the same path.
    f.close();
    LoudnessSidecar s;
    // A value found in none of the rows, so the test can tell levels that were replaced from
    // levels left alone.
    s.levels = {9.0f};
    QString got;
    QCOMPARE(readLoudnessSidecar(path, s, &got), error.isEmpty());
    if (error.isEmpty()) {
        QCOMPARE(s.levels, (std::vector<float>{0.0f, 0.0f}));
    } else {
        QCOMPARE(got, error.arg(path));
        QCOMPARE(s.levels, std::vector<float>{9.0f}); // untouched on failure
    }
    // A file that cannot be opened gets its own message, distinct from the one for wrong contents.
    QVERIFY(!readLoudnessSidecar(m_dir.filePath(QStringLiteral("none.spk")), s, &got));
    QCOMPARE(got, QStringLiteral("Cannot open %1").arg(m_dir.filePath(QStringLiteral("none.spk"))));
}

QTEST_GUILESS_MAIN(TestPartFormats)
#include "tst_partformats.moc"
