#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// The file an export writes: written beside its target under a short name of its own, and put in
// the target's place in one step once it is complete, so that a failed export leaves an earlier
// file as it was. (Qt's QSaveFile names its temporary file after the target with seven characters
// added: a target whose name fills the 255 bytes a name may take, as a proposed name may, could
// be written once and never replaced.) Like QSaveFile, it follows a link to the file it names,
// refuses a target that may not be written, and gives a replaced file's permissions to the new
// one. The file is held (locked) while it is written, so that what a killed export left behind
// can be told from a file being written: an export removes the leftovers in its folder that no
// running program holds. One thread at a time.
class ExportFile
{
public:
    explicit ExportFile(const QString &target);
    // Removes what was written when commit() was not reached.
    ~ExportFile();
    ExportFile(const ExportFile &) = delete;
    ExportFile &operator=(const ExportFile &) = delete;

    // Opens the file for writing (`mode` may add QIODevice::Text). False when the target is a
    // folder or a file that may not be written, or when no file can be made in its folder.
    bool open(QIODevice::OpenMode mode = QIODevice::WriteOnly);
    QIODevice *device() { return &m_file; }
    // Marks the export failed: commit() then discards what was written.
    void cancelWriting() { m_cancelled = true; }
    // Puts the file in the target's place, unless a write failed or the export was cancelled or
    // abandoned; the file written is gone either way. A failure that was not a cancel is logged.
    bool commit();

    // Why the file could not be written, in the system's words (as Qt's file error strings give
    // them, in English): empty while nothing failed, or when the export was cancelled without a
    // file error.
    QString failure() const { return m_failure; }

    // The failure of the last ExportFile that failed on this thread, taken (empty afterwards):
    // a writer returns only whether its file was written, so the export service asks here why
    // not, on the thread that ran the writer, before and after it runs. Empty when none failed.
    static QString takeLastFailure();

    // At a quit, which does not wait for an export: every file of this process being written is
    // removed now and never takes its target's place, and no file is opened from now on. A
    // target keeps what it held before. Any thread; a commit() under way finishes first.
    static void abandonAll();

private:
    static void removeLeftovers(const QDir &folder);
    bool failed(const QString &reason);

    QString m_target;
    QFile m_file;
    QString m_failure;
    QString m_writtenPath; // the file being written, while abandonAll() may remove it
    bool m_cancelled = false;
    bool m_finished = false;
    bool m_abandoned = false; // guarded by the registry of abandonAll()
};
