/*
 * One position moves through the whole archive: over the local records, which fill the entry list,
 * then over one central header for each entry in the same order, then to the end record. The first
 * mismatch stops the walk with a message in the error field, and whatever was read until then
 * stays in the result.
 */
#pragma once

// An independent reader of stored ZIP archives for tests: walks the local records from the
// start, then the central directory, and checks that both and the end record agree.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

struct ZipInspectEntry
{
    QByteArray name;
    quint16 versionNeeded = 0;
    quint16 flags = 0;
    quint16 method = 0;
    quint16 time = 0;
    quint16 date = 0;
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
    quint32 localOffset = 0;
    QByteArray data;
};

struct ZipInspect
{
    QString error; // empty when the archive is consistent
    QList<ZipInspectEntry> entries;
    quint32 localRecordsSize = 0; // bytes of all local headers, names and data
    quint16 diskEntries = 0;
    quint16 totalEntries = 0;
    quint32 centralSize = 0;
    quint32 centralOffset = 0;
};

inline ZipInspect inspectZip(const QByteArray &zip)
{
    ZipInspect r;
    const auto *base = reinterpret_cast<const uchar *>(zip.constData());
    const qsizetype n = zip.size();
    // Neither reader checks bounds, so the fixed part of a record must be known to fit before its
    // fields are read.
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(base + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(base + at); };

    qsizetype pos = 0;
    while (pos + 4 <= n && u32(pos) == 0x04034b50) {
        if (pos + 30 > n)
            return r.error = QStringLiteral("truncated local header"), r;
        ZipInspectEntry e;
        e.localOffset = quint32(pos);
        e.versionNeeded = u16(pos + 4);
        e.flags = u16(pos + 6);
        e.method = u16(pos + 8);
        e.time = u16(pos + 10);
        e.date = u16(pos + 12);
        e.crc = u32(pos + 14);
        e.compressedSize = u32(pos + 18);
        e.size = u32(pos + 22);
        const quint16 nameLength = u16(pos + 26);
        const quint16 extraLength = u16(pos + 28);
        // With the record at 0, a 5-byte name and no extra field, the data starts at 35; 10 stored
        // bytes put the next record at 45.
        const qsizetype dataAt = pos + 30 + nameLength + extraLength;
        if (dataAt + e.compressedSize > n)
            return r.error = QStringLiteral("truncated entry"), r;
        e.name = zip.mid(pos + 30, nameLength);
        e.data = zip.mid(dataAt, e.compressedSize);
        r.entries << e;
        pos = dataAt + e.compressedSize;
    }
    r.localRecordsSize = quint32(pos);

    for (const ZipInspectEntry &e : std::as_const(r.entries)) {
        if (pos + 46 > n || u32(pos) != 0x02014b50)
            return r.error = QStringLiteral("missing central header"), r;
        const quint16 nameLength = u16(pos + 28);
        // Extra field and comment must both be empty here. A name cut off by the end of the input
        // comes out shorter and so differs.
        const bool same = u16(pos + 6) == e.versionNeeded && u16(pos + 8) == e.flags
                          && u16(pos + 10) == e.method && u16(pos + 12) == e.time
                          && u16(pos + 14) == e.date && u32(pos + 16) == e.crc
                          && u32(pos + 20) == e.compressedSize && u32(pos + 24) == e.size
                          && u32(pos + 42) == e.localOffset && zip.mid(pos + 46, nameLength) == e.name
                          && u16(pos + 30) == 0 && u16(pos + 32) == 0;
        if (!same)
            return r.error = QStringLiteral("central header differs for ") + QString::fromUtf8(e.name), r;
        pos += 46 + nameLength + u16(pos + 30) + u16(pos + 32);
    }
    // The end record must be the last 22 bytes, so an archive comment or a central header without
    // a local record fails here.
    if (pos + 22 != n || u32(pos) != 0x06054b50)
        return r.error = QStringLiteral("end record not where expected"), r;
    r.diskEntries = u16(pos + 8);
    r.totalEntries = u16(pos + 10);
    r.centralSize = u32(pos + 12);
    r.centralOffset = u32(pos + 16);
    // Continuing the example, the central directory starts at 45 and takes 46 + 5 = 51 bytes, so
    // the end record must stand at 96.
    if (r.centralOffset != r.localRecordsSize || r.centralOffset + r.centralSize != pos)
        return r.error = QStringLiteral("central directory offset or size wrong"), r;
    return r;
}
