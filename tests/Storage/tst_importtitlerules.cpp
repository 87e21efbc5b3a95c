// Titles and dates of imported files: machine-made names, dates in names, MP4 movie headers built
// here byte by byte, and the file times.

#include "ImportTitleRules.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// MP4 stores integers in big-endian order: be32(4096) gives the bytes 00 00 10 00.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray be64(quint64 v)
{
    QByteArray b(8, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// The size field counts its own 8-byte header, so a payload of 64 bytes gives a size of 72. The
// type must have at least four characters, of which four are taken.
QByteArray box(const char *type, const QByteArray &payload)
{
    return be32(quint32(8 + payload.size())) + QByteArray(type, 4) + payload;
}

// A box with a 64-bit size field.
QByteArray largeBox(const char *type, const QByteArray &payload)
{
    // A 32-bit size of 1 announces that the real size follows the type as 64 bits. The header is
    // then 16 bytes long, so 40 payload bytes give 56.
    return be32(1) + QByteArray(type, 4) + be64(quint64(16 + payload.size())) + payload;
}

// Seconds between 1904-01-01, where MP4 times start, and 1970-01-01: 24107 days of 86400 seconds.
constexpr quint64 kMp4Epoch = 2082844800ULL;

// Turns a date into the value a movie header stores. For kHeaderTime that is 1706693405 +
// 2082844800 = 3789538205, which still fits the 32-bit field of version 0.
quint64 mp4Seconds(const QDateTime &utc)
{
    return quint64(utc.toSecsSinceEpoch()) + kMp4Epoch;
}

// A movie header as recorders write it: version and flags, then creation, modification,
// time scale and duration (32- or 64-bit), then the fixed fields.
QByteArray mvhd(int version, quint64 creation)
{
    QByteArray p;
    p += char(version);
    p += QByteArray(3, '\0');
    if (version == 1)
        p += be64(creation) + be64(creation) + be32(1000) + be64(60000);
    else
        p += be32(quint32(creation)) + be32(quint32(creation)) + be32(1000) + be32(60000);
    // The fields after the duration take 80 bytes in both versions. The whole box is therefore 108
    // bytes in version 0 and 120 in version 1.
    p += QByteArray(80, '\0');
    return box("mvhd", p);
}

QByteArray ftyp()
{
    // Major brand, minor version and three compatible brands: 20 bytes of payload, 28 with the
    // header.
    return box("ftyp", QByteArray("M4A ") + be32(0) + QByteArray("M4A mp42isom"));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // In a helper, a failing QVERIFY records the failure but returns only from the helper; the
    // calling test goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Differs from the 2023 stamps in the file names below, so a result shows which source it came
// from.
const QDateTime kHeaderTime(QDate(2024, 1, 31), QTime(9, 30, 5), Qt::UTC);

} // namespace

// Slots ending in _data fill a table, and the slot of the same name without the ending runs once
// per row. The names and types given to QFETCH must match the columns added there.
class TestImportTitleRules : public QObject
{
    Q_OBJECT

private slots:
    void genericWordSet()
    {
        // Pins the number of distinct words, so adding or removing one means changing this count
        // too.
        QCOMPARE(genericFileNameWords().size(), 125);
        QVERIFY(genericFileNameWords().contains(u"新規ボイスメモ"_s));
        QVERIFY(genericFileNameWords().contains(u"названия"_s));
    }

    void machineMadeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("machineMade");
        // The raw UTF-8 literal serves twice, as the row's tag and, decoded, as the tested name.
        for (const char *name :
             {"GMT20240131-093000_Recording", "WhatsApp Audio 2024-01-31 at 09.30.00", "PTT-20240131-WA0001",
              "IMG_0042", "New Recording 12", "Aufnahme 3", "新規録音", "v2 final 1080p", "ab 12", "", "___",
              "DSC01234", "Zoom meeting 1920x1080 4K", "Запись 5", "Nouvel enregistrement"})
            QTest::newRow(name) << QString::fromUtf8(name) << true;
        // Counterparts to the rows above: one word that says something is enough to keep a name,
        // as in "Budget 2024" or "x1 launch", while "ab 12" counts as machine-made.
        for (const char *name : {"Interview budget", "Q3 review", "q3", "abc", "Budget 2024", "Ärger im Büro",
                                 "Kundengespräch", "x1 launch", "会議の記録メモ"})
            QTest::newRow(name) << QString::fromUtf8(name) << false;
    }
    void machineMadeNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, machineMade);
        QCOMPARE(isMachineMadeFileName(name), machineMade);
    }

    void datesInNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("expected");
        const QDate day(2024, 1, 31);
        const QTime time(9, 30, 0);
        QTest::newRow("local stamp") << u"Recording 20240131_093000"_s << QDateTime(day, time, Qt::LocalTime);
        // The GMT prefix makes the stamp UTC; the same digits without it are local time.
        QTest::newRow("GMT stamp") << u"GMT20240131-093000"_s << QDateTime(day, time, Qt::UTC);
        QTest::newRow("dashed with T") << u"2024-01-31T09:30:00 call"_s << QDateTime(day, time, Qt::LocalTime);
        QTest::newRow("dotted time") << u"Call 2024-01-31 09.30.00"_s << QDateTime(day, time, Qt::LocalTime);
        // Only a separator may stand between date and time here; the word "at" breaks the stamp,
        // so no date is found.
        QTest::newRow("word between") << u"WhatsApp Audio 2024-01-31 at 09.30.00"_s << QDateTime();
        QTest::newRow("31 February") << u"20240231_120000"_s << QDateTime();
        QTest::newRow("hour 25") << u"20240131_253000"_s << QDateTime();
        // The stamp must not be part of a longer run of digits, neither here at its start nor in
        // the next row at its end.
        QTest::newRow("digit before") << u"120240131_093000"_s << QDateTime();
        QTest::newRow("digit after") << u"20240131_0930001"_s << QDateTime();
        // A GMT stamp that names no real day is no local stamp either (the first match counts).
        QTest::newRow("GMT on 31 February") << u"GMT20240231-093000 20240130-080000"_s << QDateTime();
        QTest::newRow("none") << u"Interview budget"_s << QDateTime();
    }
    void datesInNames()
    {
        QFETCH(QString, name);
        QFETCH(QDateTime, expected);
        const QDateTime found = dateFromFileName(name);
        QCOMPARE(found.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(found, expected);
            // Equality of QDateTime compares instants, so on a machine running in UTC a mix-up of
            // local time and UTC would pass without this check.
            QCOMPARE(found.timeSpec(), expected.timeSpec());
        }
    }

    void plausibility_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("plausible");
        // Must stay equal to the reference time passed in plausibility(), since the upper limit is
        // counted from it.
        const QDateTime now(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC);
        const QDateTime earliest(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("earliest") << earliest << true;
        QTest::newRow("a second before") << earliest.addSecs(-1) << false;
        QTest::newRow("1999") << QDateTime(QDate(1999, 5, 1), QTime(0, 0), Qt::UTC) << false;
        // The upper limit is inclusive: 2025-06-02 12:00:00 passes and 12:00:01, in the next row,
        // does not.
        QTest::newRow("now plus a day") << now.addDays(1) << true;
        QTest::newRow("a second later") << now.addDays(1).addSecs(1) << false;
        QTest::newRow("invalid") << QDateTime() << false;
    }
    void plausibility()
    {
        QFETCH(QDateTime, date);
        QFETCH(bool, plausible);
        QCOMPARE(isPlausibleRecordingDate(date, QDateTime(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC)), plausible);
    }

    void movieHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QDateTime>("expected");
        const quint64 t = mp4Seconds(kHeaderTime);
        const QByteArray media = box("mdat", QByteArray(64, 'x'));
        // The media box comes first, so the reader has to step over its 72 bytes to reach moov.
        QTest::newRow("version 0") << ftyp() + media + box("moov", mvhd(0, t)) << kHeaderTime;
        QTest::newRow("version 1") << ftyp() + box("moov", mvhd(1, t)) + media << kHeaderTime;
        QTest::newRow("mvhd after another box")
            << ftyp() + box("moov", box("udta", QByteArray(20, '\0')) + mvhd(0, t)) << kHeaderTime;
        QTest::newRow("64-bit media box") << ftyp() + largeBox("mdat", QByteArray(40, 'x')) + box("moov", mvhd(0, t))
                                          << kHeaderTime;
        // A size of 0 means "to the end of the enclosing space".
        QTest::newRow("moov reaching to the end")
            << ftyp() + be32(0) + QByteArray("moov") + mvhd(0, t) << kHeaderTime;
        QTest::newRow("creation 0") << ftyp() + box("moov", mvhd(0, 0)) << QDateTime();
        // Ten seconds short of 1970, that is 1969-12-31 23:59:50; such a time counts as no date.
        QTest::newRow("before 1970") << ftyp() + box("moov", mvhd(0, kMp4Epoch - 10)) << QDateTime();
        QTest::newRow("no moov") << ftyp() + media << QDateTime();
        // Six bytes hold the version and flags but only two of the four bytes of the creation
        // time.
        QTest::newRow("truncated mvhd") << ftyp() + box("moov", box("mvhd", QByteArray(6, '\0'))) << QDateTime();
        // Claims 4096 bytes in a file of 116, so the box is refused although its movie header is
        // intact.
        QTest::newRow("box larger than file") << be32(4096) + QByteArray("moov") + mvhd(0, t) << QDateTime();
        // A size of 4 cannot even cover the 8-byte header. The walk has to end there, without
        // reaching the valid moov behind it.
        QTest::newRow("size below header") << be32(4) + QByteArray("ftyp") + box("moov", mvhd(0, t)) << QDateTime();
        // The largest 64-bit value would turn into -1 as a signed offset. The valid moov behind it
        // must not be found.
        QTest::newRow("huge 64-bit size") << be32(1) + QByteArray("mdat") + be64(~0ULL) + box("moov", mvhd(0, t))
                                          << QDateTime();
        // The length is given because the literal contains zero bytes, at which a plain conversion
        // would stop.
        QTest::newRow("not MP4") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) + QByteArray(64, '\0') << QDateTime();
        QTest::newRow("empty") << QByteArray() << QDateTime();
    }
    void movieHeaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QDateTime, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"clip.mp4"_s);
        writeFile(path, bytes);
        const QDateTime found = mp4CreationTime(path);
        QCOMPARE(found.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(found, expected);
            QCOMPARE(found.timeSpec(), Qt::UTC);
        }
    }

    void boxWalk()
    {
        // The boxes take 28, 16 and 116 bytes, 160 in all. So moov starts at 44, its payload at
        // 52, and its end is 160, one past the last byte.
        QByteArray bytes = ftyp() + box("free", QByteArray(8, '\0')) + box("moov", mvhd(0, 1));
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const Mp4Box moov = readMp4Box(buffer, 0, bytes.size(), QByteArrayLiteral("moov"));
        QVERIFY(moov.found);
        QCOMPARE(moov.boxEnd, qint64(bytes.size()));
        QCOMPARE(moov.payloadStart, qint64(bytes.size() - mvhd(0, 1).size()));
        QVERIFY(!readMp4Box(buffer, 0, bytes.size(), QByteArrayLiteral("trak")).found);
        // Seven bytes cannot hold a box header, so nothing is found although an ftyp box starts at
        // 0.
        QVERIFY(!readMp4Box(buffer, 0, 7, QByteArrayLiteral("ftyp")).found);
    }

    // Which source wins, in order: header, name, file times, nothing.
    void recordingDateSources()
    {
        QTemporaryDir dir;
        // The real clock is needed because the files made below get their birth time from it.
        const QDateTime now = QDateTime::currentDateTime();
        // A date in the previous year is plausible and earlier than any birth time of this run, so
        // it wins among the file times.
        const QDateTime lastYear(QDate(now.date().year() - 1, 3, 4), QTime(5, 6, 7), Qt::LocalTime);
        auto make = [&](const QString &name, const QByteArray &bytes, const QDateTime &modified) {
            const QString path = dir.filePath(name);
            writeFile(path, bytes);
            // The time is set after the writing, which would otherwise renew it. ReadWrite reopens
            // the file without emptying it.
            QFile f(path);
            if (f.open(QIODevice::ReadWrite))
                f.setFileTime(modified, QFileDevice::FileModificationTime);
            return path;
        };

        const QByteArray mp4 = ftyp() + box("moov", mvhd(0, mp4Seconds(kHeaderTime)));
        // All three sources hold a plausible date here, so the result shows that the header ranks
        // first.
        ImportDate date = importRecordingDate(make(u"Recording 20230101_080000.m4a"_s, mp4, lastYear), now);
        QCOMPARE(date.source, Mp4Header);
        QCOMPARE(date.dateTime, kHeaderTime);

        // A header time of 1999 is skipped: the name comes next.
        const QByteArray old = ftyp() + box("moov", mvhd(1, mp4Seconds(QDateTime(QDate(1999, 5, 1), QTime(0, 0), Qt::UTC))));
        date = importRecordingDate(make(u"Recording 20230101_080000.mp4"_s, old, lastYear), now);
        QCOMPARE(date.source, FileName);
        QCOMPARE(date.dateTime, QDateTime(QDate(2023, 1, 1), QTime(8, 0), Qt::LocalTime));

        // A name stamp in the future beyond a day is skipped too.
        const QString future = now.addDays(3).toString(u"yyyyMMdd_HHmmss"_s);
        // The four bytes are no MP4 header and the name's date is refused, which leaves the file
        // times.
        date = importRecordingDate(make(future + u".wav"_s, "RIFF", lastYear), now);
        QCOMPARE(date.source, FileTimes);

        // File times: the earlier plausible of birth and modification.
        const QString plain = make(u"Interview budget.wav"_s, "RIFF", lastYear);
        // The name holds no date. The file was born just now and carries last year's modification
        // time, so the earlier one is returned.
        date = importRecordingDate(plain, now);
        QCOMPARE(date.source, FileTimes);
        QCOMPARE(date.dateTime, lastYear);

        // An implausible modification time leaves the birth time, when the file system keeps one.
        const QString ancient = make(u"notes.wav"_s, "RIFF", QDateTime(QDate(1999, 5, 1), QTime(0, 0), Qt::LocalTime));
        date = importRecordingDate(ancient, now);
        const QDateTime birth = QFileInfo(ancient).birthTime();
        if (birth.isValid()) {
            QCOMPARE(date.source, FileTimes);
            QCOMPARE(date.dateTime, birth);
        } else {
            // Without a birth time no source is left. ImportTime comes with an invalid date, so a
            // caller must check it before use.
            QCOMPARE(date.source, ImportTime);
            QVERIFY(!date.dateTime.isValid());
        }

        date = importRecordingDate(dir.filePath(u"missing.m4a"_s), now);
        QCOMPARE(date.source, ImportTime);
        QVERIFY(!date.dateTime.isValid());
    }

    void sourceNames()
    {
        QCOMPARE(importDateSourceName(ImportTime), u"import time"_s);
        QCOMPARE(importDateSourceName(Mp4Header), u"mp4 header"_s);
        QCOMPARE(importDateSourceName(FileName), u"file name"_s);
        QCOMPARE(importDateSourceName(FileTimes), u"file times"_s);
        // Values outside the known sources get the name of the fallback instead of an empty text.
        QCOMPARE(importDateSourceName(7), u"import time"_s);
        QCOMPARE(importDateSourceName(-1), u"import time"_s);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestImportTitleRules)
#include "tst_importtitlerules.moc"
