/*
 * Builds the archive in a single growing byte buffer. Each addStored call first proves that the
 * entry still fits, then appends its local header, name and bytes and remembers its CRC, size and
 * offset. finish replays those remembered entries as the central directory and closes with the end
 * record, so every addStored has to come before it. The time and date fixed in the constructor go
 * into both headers of an entry.
 */
#include "ZipWriter.h"

#include <array>
#include <limits>

namespace {

constexpr quint32 kLocalHeaderSignature = 0x04034b50;
constexpr quint32 kCentralHeaderSignature = 0x02014b50;
constexpr quint32 kEndRecordSignature = 0x06054b50;
constexpr quint16 kVersion = 20;         // 2.0: stored entries, folders
constexpr quint16 kFlagUtf8Name = 0x0800; // general purpose bit 11
constexpr quint16 kMethodStored = 0;
constexpr qint64 kMax32 = std::numeric_limits<quint32>::max();
constexpr qint64 kMax16 = std::numeric_limits<quint16>::max();
constexpr qint64 kLocalHeaderSize = 30;
constexpr qint64 kCentralHeaderSize = 46;
constexpr qint64 kEndRecordSize = 22;

// Low byte first, as ZIP stores its numbers: 0x0800 becomes the bytes 00 08.
void put16(QByteArray &out, quint16 v)
{
    const char bytes[2] = {char(v & 0xff), char(v >> 8)};
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 v)
{
    const char bytes[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                           char(v >> 24)};
    out.append(bytes, 4);
}

using CrcTable = std::array<quint32, 256>;

const CrcTable &crcTable()
{
    // A function-local static is initialised once, safely against concurrent first calls.
    static const CrcTable table = [] {
        CrcTable t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            // Works out in advance what eight single-bit steps do to each byte value, so crc32
            // needs one lookup a byte.
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

} // namespace

ZipWriter::ZipWriter(const QDateTime &stamp)
    : m_dosTime(dosTime(stamp.time()))
    , m_dosDate(dosDate(stamp.date()))
{
}

// Hours sit above 6 bits of minutes and 5 bits of halved seconds, so odd seconds round down:
// 13:45:31 gives 26624 + 1440 + 15 = 28079.
quint16 ZipWriter::dosTime(const QTime &time)
{
    return quint16(time.hour() * 2048 + time.minute() * 32 + time.second() / 2);
}

// Years since 1980 sit above 4 bits of month and 5 of day: 15 March 2024 gives 22528 + 96 + 15 =
// 22639.
quint16 ZipWriter::dosDate(const QDate &date)
{
    // Kept to 16 bits: the form covers 1980 to 2107.
    return quint16((date.year() - 1980) * 512 + date.month() * 32 + date.day());
}

quint32 ZipWriter::crc32(QByteArrayView data)
{
    const CrcTable &table = crcTable();
    // Starting from all ones makes leading zero bytes count; with the final inversion, empty data
    // gives 0.
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : data)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return ~c;
}

bool ZipWriter::addStored(const QString &name, QByteArrayView data)
{
    // Lengths are counted in UTF-8 bytes, not characters: "é" takes two.
    const QByteArray nameBytes = name.toUtf8();
    // The central directory and end record must still fit behind this entry, and every offset
    // and size must stay 32-bit; without this check the archive would be silently corrupt.
    const qint64 centralAfter = m_centralSize + kCentralHeaderSize + nameBytes.size();
    // A 5-byte name with 10 bytes of data in an empty archive gives 45 + 51 + 22 = 118.
    const qint64 endAfter = qint64(m_data.size()) + kLocalHeaderSize + nameBytes.size()
                            + data.size() + centralAfter + kEndRecordSize;
    // Tested before anything is written, so a refusal changes no state. The 65535th entry is the
    // last accepted.
    if (nameBytes.size() > kMax16 || data.size() > kMax32 || endAfter > kMax32
        || m_entries.size() + 1 > kMax16)
        return false;

    ZipEntry entry;
    entry.name = nameBytes;
    entry.crc = crc32(data);
    entry.size = quint32(data.size());
    // Taken before the header is appended, while the buffer's end is still where this entry
    // starts.
    entry.localHeaderOffset = quint32(m_data.size());

    m_data.reserve(m_data.size() + kLocalHeaderSize + nameBytes.size() + data.size());
    put32(m_data, kLocalHeaderSignature);
    put16(m_data, kVersion);
    put16(m_data, kFlagUtf8Name);
    put16(m_data, kMethodStored);
    put16(m_data, m_dosTime);
    put16(m_data, m_dosDate);
    put32(m_data, entry.crc);
    put32(m_data, entry.size); // compressed
    put32(m_data, entry.size); // uncompressed
    put16(m_data, quint16(nameBytes.size()));
    put16(m_data, 0); // extra field length
    m_data.append(nameBytes);
    m_data.append(data.data(), data.size());

    m_entries.append(entry);
    m_centralSize = centralAfter;
    return true;
}

QByteArray ZipWriter::finish()
{
    const quint32 centralOffset = quint32(m_data.size());
    for (const ZipEntry &e : std::as_const(m_entries)) {
        put32(m_data, kCentralHeaderSignature);
        put16(m_data, kVersion); // made by: MS-DOS, 2.0
        put16(m_data, kVersion);
        put16(m_data, kFlagUtf8Name);
        put16(m_data, kMethodStored);
        put16(m_data, m_dosTime);
        put16(m_data, m_dosDate);
        put32(m_data, e.crc);
        put32(m_data, e.size);
        put32(m_data, e.size);
        put16(m_data, quint16(e.name.size()));
        put16(m_data, 0); // extra field length
        put16(m_data, 0); // comment length
        put16(m_data, 0); // disk number start
        put16(m_data, 0); // internal attributes
        put32(m_data, 0); // external attributes
        put32(m_data, e.localHeaderOffset);
        m_data.append(e.name);
    }
    // Measured before the end record is appended, which would otherwise be counted in.
    const quint32 centralSize = quint32(m_data.size()) - centralOffset;
    put32(m_data, kEndRecordSignature);
    put16(m_data, 0); // this disk
    put16(m_data, 0); // disk with the central directory
    // The count for this disk, then the total: equal, as the archive is one disk.
    put16(m_data, quint16(m_entries.size()));
    put16(m_data, quint16(m_entries.size()));
    put32(m_data, centralSize);
    put32(m_data, centralOffset);
    put16(m_data, 0); // comment length
    return m_data;
}
