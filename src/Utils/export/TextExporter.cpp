#include "TextExporter.h"

#include "ExportDocument.h"
#include "ExportFile.h"
#include "MarkdownText.h"
#include "TranscriptText.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

TextExporter::TextExporter(QObject *parent)
    : QObject(parent)
{
}

TextExporter::~TextExporter()
{
    // A completion already queued is discarded with this object; one still to come must not be
    // posted to it, so the job has to end first. Writers never wait on this thread.
    m_job.waitForFinished();
}

QString TextExporter::withHardLineBreaks(const QString &markdown)
{
    return normalizeMarkdown(markdown);
}

void TextExporter::exportToPdf(const QString &filePath, const QString &title, const QString &date,
                               const QString &summary, const QString &transcription,
                               const QString &chat)
{
    request("exportToPdf", &TextExporter::writePdf, filePath, title, date, summary, transcription,
            chat);
}

void TextExporter::exportToTxt(const QString &filePath, const QString &title, const QString &date,
                               const QString &summary, const QString &transcription,
                               const QString &chat)
{
    request("exportToTxt", &TextExporter::writeText, filePath, title, date, summary, transcription,
            chat);
}

void TextExporter::exportToMd(const QString &filePath, const QString &title, const QString &date,
                              const QString &summary, const QString &transcription,
                              const QString &chat)
{
    request("exportToMd", &TextExporter::writeMarkdown, filePath, title, date, summary,
            transcription, chat);
}

void TextExporter::exportToDocx(const QString &filePath, const QString &title, const QString &date,
                                const QString &summary, const QString &transcription,
                                const QString &chat)
{
    request("exportToDocx", &TextExporter::writeDocx, filePath, title, date, summary,
            transcription, chat);
}

void TextExporter::exportTranscript(const QString &format, const QString &filePath,
                                    const QString &title, const QString &date,
                                    const QString &summary, const QVariant &segments,
                                    bool useTyped, const QString &typed, const QString &chat)
{
    Writer writer = nullptr;
    if (format == u"pdf")
        writer = &TextExporter::writePdf;
    else if (format == u"docx")
        writer = &TextExporter::writeDocx;
    else if (format == u"txt")
        writer = &TextExporter::writeText;
    else if (format == u"md")
        writer = &TextExporter::writeMarkdown;
    if (!writer) {
        qCWarning(lcExport, "[TextExporter] Unknown export format \"%s\"", qUtf8Printable(format));
        if (!m_exporting)
            emit exportFinished(false, QString());
        return;
    }
    if (m_exporting) {
        qCWarning(lcExport, "[TextExporter] Export already in progress, ignoring request");
        return;
    }
    if (filePath.isEmpty()) {
        qCWarning(lcExport, "[TextExporter] exportTranscript called with empty filePath");
        emit exportFinished(false, QString());
        return;
    }
    const TranscriptRows rows = segments.value<TranscriptRows>();
    runAsync([=] {
        const QString transcription = useTyped ? TranscriptText::typedMarkdown(typed)
                                               : TranscriptText::markdown(rows);
        return writer(filePath, title, date, summary, transcription, chat);
    });
}

void TextExporter::request(const char *operation, Writer writer, const QString &filePath,
                           const QString &title, const QString &date, const QString &summary,
                           const QString &transcription, const QString &chat)
{
    if (m_exporting) {
        qCWarning(lcExport, "[TextExporter] Export already in progress, ignoring request");
        return;
    }
    if (filePath.isEmpty()) {
        qCWarning(lcExport, "[TextExporter] %s called with empty filePath", operation);
        emit exportFinished(false, QString());
        return;
    }
    // Copies (implicitly shared) so that later changes on the QML side never reach the job.
    runAsync([=] { return writer(filePath, title, date, summary, transcription, chat); });
}

void TextExporter::runAsync(ExportJob job)
{
    m_exporting = true;
    emit exportingChanged();

    QThreadPool *pool = QThreadPool::globalInstance();
    if (!pool) { // only while the process shuts down
        qCWarning(lcExport, "[TextExporter] No thread pool, export not started");
        QMetaObject::invokeMethod(this, [this] { complete(false, QString()); }, Qt::QueuedConnection);
        return;
    }
    m_job = QtConcurrent::run(pool, [this, job = std::move(job)] {
        bool result = false;
        // The writers report failures through their result, and the file's failure stays with
        // this thread (an earlier export's is dropped first); anything that still escapes must not
        // leave the service busy for the rest of the run.
        ExportFile::takeLastFailure();
        try {
            result = job();
        } catch (const std::exception &e) {
            qCWarning(lcExport, "[TextExporter] Export failed with an exception: %s", e.what());
        } catch (...) {
            qCWarning(lcExport, "[TextExporter] Export failed with an exception");
        }
        const QString failure = ExportFile::takeLastFailure();
        QMetaObject::invokeMethod(this, [this, result, failure] { complete(result, failure); }, Qt::QueuedConnection);
    });
}

void TextExporter::complete(bool result, const QString &failure)
{
    m_exporting = false;
    emit exportingChanged();
    // Qt's file errors are the system's words in English; Qt's own catalogue, installed with the
    // program's, translates those it knows (on this thread, where the catalogues are installed).
    emit exportFinished(result, result || failure.isEmpty()
                                    ? QString()
                                    : QCoreApplication::translate("QIODevice", failure.toUtf8().constData()));
}
