#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// Writes one recording's texts (title, date, summary, chat, transcription) as plain text,
// Markdown, PDF or DOCX. One export at a time, run on Qt's global thread pool; the outcome comes
// back on the service's thread as exportingChanged() followed by exportFinished(), which says why
// a file could not be written when the system said so.
// Published to QML as "textExporter". The export operations belong to the service's thread.
class TextExporter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)

public:
    explicit TextExporter(QObject *parent = nullptr);
    // Waits for a running export, so that its completion never reaches a destroyed service.
    ~TextExporter() override;

    bool exporting() const { return m_exporting; }

    // The Markdown normalisation with which the review screen shows summaries and chat
    // answers. Stateless, callable from any thread.
    Q_INVOKABLE static QString withHardLineBreaks(const QString &markdown);

    // Each returns at once. A request while an export runs is ignored (a warning, no signal);
    // an empty path gives exportFinished(false) before the call returns. An empty or blank chat
    // leaves the chat section out.
    Q_INVOKABLE void exportToPdf(const QString &filePath, const QString &title, const QString &date,
                                 const QString &summary, const QString &transcription,
                                 const QString &chat = QString());
    Q_INVOKABLE void exportToTxt(const QString &filePath, const QString &title, const QString &date,
                                 const QString &summary, const QString &transcription,
                                 const QString &chat = QString());
    Q_INVOKABLE void exportToMd(const QString &filePath, const QString &title, const QString &date,
                                const QString &summary, const QString &transcription,
                                const QString &chat = QString());
    Q_INVOKABLE void exportToDocx(const QString &filePath, const QString &title, const QString &date,
                                  const QString &summary, const QString &transcription,
                                  const QString &chat = QString());

    // The review screen's export: as the four above, with the transcript's Markdown built on the
    // export's thread, so that Save returns at once however long the recording. `format` is
    // "pdf", "docx", "txt" or "md" (another: a warning and exportFinished(false)); `segments` is
    // TranscriptSegmentModel::snapshot(); `typed`, when `useTyped`, is the user's edited text,
    // exported line by line in place of the segments.
    Q_INVOKABLE void exportTranscript(const QString &format, const QString &filePath,
                                      const QString &title, const QString &date,
                                      const QString &summary, const QVariant &segments,
                                      bool useTyped, const QString &typed,
                                      const QString &chat = QString());

    // The writers. Static and self-contained, so they run on any thread. Each returns true only
    // when its file was completely written; on failure an earlier file at the path stays as it
    // was and the reason is logged.
    static bool writeText(const QString &filePath, const QString &title, const QString &date,
                          const QString &summary, const QString &transcription, const QString &chat);
    static bool writeMarkdown(const QString &filePath, const QString &title, const QString &date,
                              const QString &summary, const QString &transcription,
                              const QString &chat);
    static bool writePdf(const QString &filePath, const QString &title, const QString &date,
                         const QString &summary, const QString &transcription, const QString &chat);
    static bool writeDocx(const QString &filePath, const QString &title, const QString &date,
                          const QString &summary, const QString &transcription, const QString &chat);

signals:
    // `reason`: why the file could not be written, in the system's words, translated where Qt's
    // own catalogue has them ("Permission denied", "No space left on device"); empty on success
    // and where no cause is known (an empty path, a PDF page that could not be started).
    void exportFinished(bool success, const QString &reason);
    void exportingChanged();

private:
    using Writer = bool (*)(const QString &, const QString &, const QString &, const QString &,
                            const QString &, const QString &);
    using ExportJob = std::function<bool()>;

    void request(const char *operation, Writer writer, const QString &filePath,
                 const QString &title, const QString &date, const QString &summary,
                 const QString &transcription, const QString &chat);
    void runAsync(ExportJob job);
    void complete(bool result, const QString &reason);

    bool m_exporting = false;
    QFuture<void> m_job;
};
