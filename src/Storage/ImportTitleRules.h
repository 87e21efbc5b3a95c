#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

class QIODevice;

// How an imported file is titled and dated: whether its name was made by a device or an
// application (then the library generates a title) or chosen by a person (then the name is kept),
// and the date it was most likely recorded, from its MP4 movie header, its name or its file times.
// The functions read only the file and the given time. Thread-safe: the word set and the patterns
// are built once and never changed.

enum ImportDateSource { ImportTime = 0, Mp4Header = 1, FileName = 2, FileTimes = 3 };

struct ImportDate
{
    QDateTime dateTime; // invalid when none was found
    ImportDateSource source = ImportTime;
};

struct Mp4Box
{
    qint64 payloadStart = 0;
    qint64 boxEnd = 0;
    bool found = false;
};

// The first plausible date of: the MP4 movie header, the file name, the earlier of the file's
// birth and modification times. Invalid with source ImportTime when none is.
ImportDate importRecordingDate(const QString &path, const QDateTime &now);
// The creation time of the MP4 movie header ("moov"/"mvhd") in UTC; invalid when the file is no
// MP4 file, or the time is 0 or before 1970.
QDateTime mp4CreationTime(const QString &path);
// Walks the boxes that follow each other from start to end and returns the first of the given
// four-character type. Reads only box headers.
Mp4Box readMp4Box(QIODevice &device, qint64 start, qint64 end, const QByteArray &type);
// "GMT20240131-093000" (UTC) or a local "2024-01-31 09:30:00"-like stamp in the name; invalid
// when there is none or it names no real date and time.
QDateTime dateFromFileName(const QString &baseName);
// Valid, not before 2001-01-01 00:00:00 UTC and not after now plus one day (both inclusive).
bool isPlausibleRecordingDate(const QDateTime &date, const QDateTime &now);
// "import time", "mp4 header", "file name" or "file times".
QString importDateSourceName(int source);
// True when no word of the name is meaningful (a name without words included).
bool isMachineMadeFileName(const QString &baseName);
// For a lower-case word of letters and digits.
bool isMeaningfulNameWord(const QString &word);
// Lower-case words that devices and applications put into file names.
const QSet<QString> &genericFileNameWords();
