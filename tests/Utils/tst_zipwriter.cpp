// The stored-entry ZIP writer, read back by an independent parser, zlib's CRC and unzip.
#include "ZipInspect.h"
#include "ZipWriter.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

// Checks the ZIP writer from two sides: its checksum against zlib, and whole archives against
// readers that do not share its code. The checksum test is data-driven, so its _data slot supplies
// the rows that crcMatchesZlib runs on one by one. The archive tests add entries, call finish()
// for the bytes and hand those to inspectZip, whose error string must be empty before its fields
// are compared.
class TestZipWriter : public QObject
{
    Q_OBJECT

private slots:
    void crcMatchesZlib_data();
    void crcMatchesZlib();
    void archiveReadsBack();
    void entryCountLimit();
};

void TestZipWriter::crcMatchesZlib_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("check value") << QByteArray("123456789");
    QByteArray random(1 << 20, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a mismatch can be reproduced.
    QRandomGenerator rng(7);
    for (char &c : random)
        c = char(rng.bounded(256));
    QTest::newRow("1 MiB random") << random;
    // 1001 is 8 * 125 + 1, so one byte is left over after any split into 2, 4 or 8-byte words.
    QTest::newRow("odd length") << random.left(1001);
}

void TestZipWriter::crcMatchesZlib()
{
    QFETCH(QByteArray, data);
    const uLong expected = ::crc32(::crc32(0L, nullptr, 0),
                                   reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    QCOMPARE(ZipWriter::crc32(data), quint32(expected));
    // A fixed expected value for this row, so that it does not rest on zlib alone.
    if (data == "123456789")
        QCOMPARE(ZipWriter::crc32(data), 0xCBF43926u);
}

void TestZipWriter::archiveReadsBack()
{
    const QDateTime stamp(QDate(2024, 6, 11), QTime(13, 45, 31));
    ZipWriter zip(stamp);
    // The 70000 bytes exceed 65535: a size cut to 16 bits would read back as 4464. The same entry
    // has a folder and non-ASCII characters in its name.
    const QList<QPair<QString, QByteArray>> files = {
        {QStringLiteral("first.txt"), QByteArray("hello\n")},
        {QStringLiteral("empty"), QByteArray()},
        {QStringLiteral("dossier/café 会议.txt"), QByteArray(70000, 'z')},
    };
    for (const auto &f : files)
        QVERIFY(zip.addStored(f.first, f.second));
    const QByteArray archive = zip.finish();

    const ZipInspect r = inspectZip(archive);
    QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    // QCOMPARE leaves the function on a mismatch, so the at(i) calls below stay in range.
    QCOMPARE(r.entries.size(), files.size());
    QCOMPARE(r.diskEntries, quint16(files.size()));
    QCOMPARE(r.totalEntries, quint16(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        const ZipInspectEntry &e = r.entries.at(i);
        QCOMPARE(QString::fromUtf8(e.name), files.at(i).first);
        QCOMPARE(e.data, files.at(i).second);
        QCOMPARE(e.method, quint16(0));
        QCOMPARE(e.flags, quint16(0x0800));
        QCOMPARE(e.versionNeeded, quint16(20));
        QCOMPARE(e.size, e.compressedSize);
        QCOMPARE(e.time, quint16(13 * 2048 + 45 * 32 + 15)); // seconds in steps of two
        // The year counts from 1980, so 2024 is stored as 44.
        QCOMPARE(e.date, quint16(44 * 512 + 6 * 32 + 11));
        QCOMPARE(e.crc, quint32(::crc32(0L, reinterpret_cast<const Bytef *>(e.data.constData()),
                                        uInt(e.data.size()))));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(archive);
    // Closing flushes QFile's buffer, so unzip sees the complete archive.
    f.close();
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), path});
    // Also false when unzip cannot be started, so the test needs that tool installed.
    QVERIFY(unzip.waitForFinished(30000));
    const QByteArray out = unzip.readAllStandardOutput();
    QVERIFY2(unzip.exitCode() == 0 && out.contains("No errors detected"), out.constData());
}

void TestZipWriter::entryCountLimit()
{
    // Counts in the end record are 16-bit: one entry more would make a corrupt archive.
    ZipWriter zip;
    // Adds the names "0" to "65534", 65535 distinct entries.
    for (int i = 0; i < 0xFFFF; ++i)
        QVERIFY(zip.addStored(QString::number(i), "x"));
    QVERIFY(!zip.addStored(QStringLiteral("one too many"), "x"));
    // The refused entry must not be counted, and finish() must still give a readable archive.
    QCOMPARE(zip.entryCount(), 0xFFFF);
    const ZipInspect r = inspectZip(zip.finish());
    QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    QCOMPARE(r.totalEntries, quint16(0xFFFF));
}

QTEST_GUILESS_MAIN(TestZipWriter)
#include "tst_zipwriter.moc"
