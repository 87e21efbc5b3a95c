#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

// An in-memory ZIP archive of stored (uncompressed) entries: local headers, a central directory
// and the end record, every name marked as UTF-8. No ZIP64, no compression, no extra fields.
// Used by the DOCX export and the diagnostics archive; one instance builds one archive and is
// not shared between threads.
class ZipWriter
{
public:
    // Every entry carries the MS-DOS time and date of `stamp` (local wall clock by default),
    // taken once here.
    explicit ZipWriter(const QDateTime &stamp = QDateTime::currentDateTime());

    // Appends one stored entry. Returns false, and leaves the archive as it was, when the entry
    // would not fit the 32-bit sizes and offsets or the 16-bit counts of a ZIP without ZIP64.
    bool addStored(const QString &name, QByteArrayView data);

    // Appends the central directory and the end record and returns the whole archive. Call once.
    QByteArray finish();

    qsizetype entryCount() const { return m_entries.size(); }

    // CRC-32 as ZIP uses it (reflected polynomial 0xEDB88320). Thread-safe.
    static quint32 crc32(QByteArrayView data);

    static quint16 dosTime(const QTime &time);
    static quint16 dosDate(const QDate &date);

private:
    struct ZipEntry
    {
        QByteArray name;
        quint32 crc = 0;
        quint32 size = 0;
        quint32 localHeaderOffset = 0;
    };

    QByteArray m_data;
    QList<ZipEntry> m_entries;
    qint64 m_centralSize = 0; // bytes the central directory will take
    quint16 m_dosTime = 0;
    quint16 m_dosDate = 0;
};
