/*
 * Decides when an imported file was recorded and whether its name says anything about its content.
 * importRecordingDate asks the MP4 header, then the name, then the file times, and puts each
 * answer through isPlausibleRecordingDate, so an absurd value falls through to the next source
 * instead of ending the search. isMachineMadeFileName splits the name into lower-case words and
 * leaves the verdict on each to isMeaningfulNameWord. Failures are reported as invalid dates or
 * boxes that were not found, so a damaged file just yields less.
 */
#include "ImportTitleRules.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtEndian>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Seconds from 1904-01-01 (the MP4 epoch) to 1970-01-01 UTC.
constexpr quint64 kMp4EpochOffset = 2082844800ULL;
// 9999-12-31 23:59:59 UTC: anything later is no date.
constexpr quint64 kLatestUnixSeconds = 253402300799ULL;

} // namespace

const QSet<QString> &genericFileNameWords()
{
    // Built on the first call. Lookups compare exactly, so a new entry must be in lower case and
    // free of separators, or no word will ever equal it.
    static const QSet<QString> words = [] {
        const char *const list[] = {
            "img", "vid", "dsc", "pxl", "mvimg", "rec", "gmt", "zoom", "teams", "meet", "whatsapp", "telegram",
            "ptt", "aud", "screen", "video", "audio", "sound", "recording", "record", "voice", "memo", "note",
            "notes", "new", "untitled", "track", "clip", "copy", "file", "export", "final", "output", "meeting",
            "general", "at", "in", "and", "aufnahme", "neue", "neu", "sprachmemo", "sprachnachricht",
            "sprachaufnahme", "unbenannt", "enregistrement", "nouvel", "nouveau", "mémo", "vocal", "sans", "titre",
            "grabación", "grabacion", "nueva", "nota", "voz", "gravação", "gravacao", "nova", "sem", "título",
            "titulo", "opname", "nieuwe", "inspelning", "ny", "namnlös", "optagelse", "lydoptagelse", "unavngivet",
            "opptak", "lydopptak", "nytt", "uten", "navn", "tallenne", "äänitys", "nauhoitus", "uusi", "ääni",
            "nimetön", "registrazione", "nuova", "nuovo", "vocale", "senza", "titolo", "nagranie", "nowe", "nowy",
            "nowa", "notatka", "głosowa", "głosowe", "dyktafon", "bez", "tytułu", "録音", "新規", "新規録音",
            "音声", "音声メモ", "ボイスメモ", "新規ボイスメモ", "メモ", "無題", "녹음", "새", "새로운", "새녹음",
            "음성", "메모", "음성메모", "녹음파일", "제목", "없음", "제목없음", "запись", "новая", "диктофон",
            "голосовая", "заметка", "без", "названия"};
        QSet<QString> set;
        for (const char *word : list)
            set.insert(QString::fromUtf8(word));
        return set;
    }();
    return words;
}

QString importDateSourceName(int source)
{
    switch (source) {
    case Mp4Header: return u"mp4 header"_s;
    case FileName: return u"file name"_s;
    case FileTimes: return u"file times"_s;
    default: return u"import time"_s;
    }
}

bool isPlausibleRecordingDate(const QDateTime &date, const QDateTime &now)
{
    static const QDateTime earliest(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return date.isValid() && date >= earliest && date <= now.addDays(1);
}

Mp4Box readMp4Box(QIODevice &device, qint64 start, qint64 end, const QByteArray &type)
{
    // A box header takes at least 8 bytes: a 32-bit big-endian size, which counts the header
    // itself, and the four-character type.
    while (end >= start + 8) {
        if (!device.seek(start))
            return {};
        uchar header[16];
        if (device.read(reinterpret_cast<char *>(header), 8) != 8)
            return {};
        quint64 size = qFromBigEndian<quint32>(header);
        qint64 headerLength = 8;
        // Size 1 announces a 64-bit size in the next 8 bytes; size 0 means that the box reaches to
        // the end of the range.
        if (size == 1) {
            if (device.read(reinterpret_cast<char *>(header + 8), 8) != 8)
                return {};
            size = qFromBigEndian<quint64>(header + 8);
            headerLength = 16;
        } else if (size == 0) {
            size = quint64(end - start);
        }
        // Unsigned comparison: a 64-bit size beyond the range counts as running past the end.
        if (size < quint64(headerLength) || size > quint64(end - start))
            return {};
        if (QByteArray::fromRawData(reinterpret_cast<const char *>(header + 4), 4) == type)
            return {start + headerLength, start + qint64(size), true};
        // Stops when no full header fits behind this box: with start 100, end 300 and size 196 the
        // next box would begin at 296, leaving 4 bytes. The size check above keeps this sum within
        // end + 8.
        if (start + qint64(size) + 8 > end)
            return {};
        start += qint64(size);
    }
    return {};
}

QDateTime mp4CreationTime(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const Mp4Box moov = readMp4Box(file, 0, file.size(), QByteArrayLiteral("moov"));
    if (!moov.found)
        return {};
    // Searches the payload of moov alone, so an mvhd elsewhere in the file is not taken.
    const Mp4Box mvhd = readMp4Box(file, moov.payloadStart, moov.boxEnd, QByteArrayLiteral("mvhd"));
    if (!mvhd.found || !file.seek(mvhd.payloadStart))
        return {};
    uchar versionAndFlags[4];
    if (file.read(reinterpret_cast<char *>(versionAndFlags), 4) != 4)
        return {};
    uchar raw[8];
    // Version 1 of the header stores its times in 64 bits, otherwise 32 are read.
    const int width = versionAndFlags[0] == 1 ? 8 : 4;
    if (file.read(reinterpret_cast<char *>(raw), width) != width)
        return {};
    const quint64 value = width == 8 ? qFromBigEndian<quint64>(raw) : qFromBigEndian<quint32>(raw);
    // The first test also keeps the unsigned subtraction from wrapping round: a value of 0 would
    // become an enormous number. 2082844801 passes and gives 1970-01-01 00:00:01 UTC.
    if (value <= kMp4EpochOffset || value - kMp4EpochOffset > kLatestUnixSeconds)
        return {};
    return QDateTime::fromSecsSinceEpoch(qint64(value - kMp4EpochOffset), Qt::UTC);
}

QDateTime dateFromFileName(const QString &baseName)
{
    static const QRegularExpression gmt(u"GMT(\\d{8})-(\\d{6})"_s);
    static const QRegularExpression stamp(
        u"(?<!\\d)(\\d{4})-?(\\d{2})-?(\\d{2})[ _T-](\\d{2})[.:\\-]?(\\d{2})[.:\\-]?(\\d{2})(?!\\d)"_s);

    // Tried first because the other pattern matches the same digits: "GMT20240131-093000" would
    // otherwise be read as 09:30 local time.
    const QRegularExpressionMatch utc = gmt.match(baseName);
    if (utc.hasMatch()) {
        const QDate date = QDate::fromString(utc.captured(1), u"yyyyMMdd"_s);
        const QTime time = QTime::fromString(utc.captured(2), u"HHmmss"_s);
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    const QRegularExpressionMatch local = stamp.match(baseName);
    if (!local.hasMatch())
        return {};
    // The pattern checks digits, not the calendar: "2024-02-30 09:30:00" matches, but gives an
    // invalid QDate and so no date.
    const QDate date(local.captured(1).toInt(), local.captured(2).toInt(), local.captured(3).toInt());
    const QTime time(local.captured(4).toInt(), local.captured(5).toInt(), local.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::LocalTime);
}

ImportDate importRecordingDate(const QString &path, const QDateTime &now)
{
    const QDateTime header = mp4CreationTime(path);
    if (isPlausibleRecordingDate(header, now))
        return {header, Mp4Header};
    const QFileInfo info(path);
    // completeBaseName cuts at the last dot only, so "2024-01-31 09.30.00.m4a" keeps its minutes
    // and seconds; baseName would stop after "09".
    const QDateTime named = dateFromFileName(info.completeBaseName());
    if (isPlausibleRecordingDate(named, now))
        return {named, FileName};
    QDateTime earliest;
    // A file system that records no birth time gives an invalid one, which the plausibility test
    // drops, leaving the modification time.
    for (const QDateTime &time : {info.birthTime(), info.lastModified()}) {
        if (isPlausibleRecordingDate(time, now) && (!earliest.isValid() || time < earliest))
            earliest = time;
    }
    if (earliest.isValid())
        return {earliest, FileTimes};
    return {};
}

bool isMeaningfulNameWord(const QString &word)
{
    static const QRegularExpression digitsOnly(u"^\\d+$"_s);
    static const QRegularExpression version(u"^v\\d+$"_s);
    static const QRegularExpression pictureSize(u"^\\d+(x\\d+|k|p)$"_s);
    static const QRegularExpression shortCode(u"^[a-z]\\d{1,2}$"_s);

    // Turns away plain numbers, "v2", "1920x1080", "4k", "1080p" and the listed words. The
    // patterns know lower case only, so the caller must lower the word first.
    if (word.isEmpty() || digitsOnly.match(word).hasMatch() || version.match(word).hasMatch()
        || pictureSize.match(word).hasMatch() || genericFileNameWords().contains(word))
        return false;
    int letters = 0;
    int digits = 0;
    for (const QChar c : word) {
        if (c.isLetter())
            ++letters;
        else if (c.isDigit())
            ++digits;
    }
    // A camera counter such as "dsc01234" or "wa0001".
    if (digits >= 3 && letters >= 1)
        return false;
    // Lets a code such as "q3" through, which the three-letter minimum below would refuse.
    if (shortCode.match(word).hasMatch())
        return true;
    return letters >= 3;
}

bool isMachineMadeFileName(const QString &baseName)
{
    static const QRegularExpression separators(u"[^\\p{L}\\p{N}]+"_s);
    const QStringList words = baseName.toLower().split(separators, Qt::SkipEmptyParts);
    // One meaningful word is enough to keep the name: "IMG_0042_Interview" gives "img", "0042" and
    // "interview", and the last one decides. "Recording (2)" has none, and an empty list counts as
    // machine-made.
    return std::none_of(words.cbegin(), words.cend(), isMeaningfulNameWord);
}
