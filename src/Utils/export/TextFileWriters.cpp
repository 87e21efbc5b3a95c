// Plain-text and Markdown export files.
#include "ExportDocument.h"
#include "ExportFile.h"
#include "ExportLinks.h"
#include "MarkdownText.h"
#include "TextExporter.h"

#include <QStringBuilder>
#include <QTextStream>

namespace {

// Writes `content` (LF line ends; text mode turns them into the platform's form) as UTF-8
// without a byte-order mark, replacing the file only once everything is written.
bool writeTextFile(const QString &filePath, const QString &content)
{
    ExportFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcExport) << "[TextExporter] Failed to open file for writing:" << filePath;
        return false;
    }
    QTextStream stream(file.device());
    stream.setEncoding(QStringConverter::Utf8);
    stream.setGenerateByteOrderMark(false);
    stream << content;
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        qCWarning(lcExport) << "[TextExporter] Failed to write file:" << filePath;
        file.cancelWriting();
    }
    return file.commit();
}

} // namespace

bool TextExporter::writeText(const QString &filePath, const QString &title, const QString &date,
                             const QString &summary, const QString &transcription,
                             const QString &chat)
{
    qCDebug(lcExport) << "[TextExporter] Exporting TXT to:" << filePath;
    using namespace ExportDocument;
    const QString rule(40, QLatin1Char('-'));
    const QChar lf(QLatin1Char('\n'));

    QString out = title % lf % date % lf % lf % summaryHeading() % lf % rule % lf
                  % (summary.isEmpty() ? QString(placeholder) : markdownToPlainText(summary)) % lf
                  % lf;
    if (hasChat(chat))
        out += chatHeading() % lf % rule % lf % markdownToPlainText(chat) % lf % lf;
    out += transcriptionHeading() % lf % rule % lf
           % (transcription.isEmpty() ? QString(placeholder) : markdownToPlainText(transcription))
           % lf % lf % rule % lf % footerText() % lf;

    if (!writeTextFile(filePath, withoutDirectionalControls(withoutControlCharacters(out))))
        return false;
    qCDebug(lcExport, "[TextExporter] TXT export done.");
    return true;
}

bool TextExporter::writeMarkdown(const QString &filePath, const QString &title, const QString &date,
                                 const QString &summary, const QString &transcription,
                                 const QString &chat)
{
    qCDebug(lcExport) << "[TextExporter] Exporting Markdown to:" << filePath;
    using namespace ExportDocument;
    const QChar lf(QLatin1Char('\n'));

    // Controls go first: one between "]" and "(" would otherwise hide a link from the check. Each
    // text from the recording is then made inert on its own, and a code block it leaves open is
    // closed there, so that what follows it is read as written.
    const auto clean = [](const QString &text) {
        return withoutDirectionalControls(withoutControlCharacters(text));
    };
    const auto inert = [](const QString &markdown) { return ExportLinks::markdownWithInertLinks(markdown); };
    QString out = inert(clean(u"# " % title % lf % u'*' % date % u'*')) % lf % lf % u"## "
                  % summaryHeading() % lf % lf
                  % (summary.isEmpty() ? QString(placeholder) : inert(normalizeMarkdown(clean(summary))))
                  % lf % lf;
    if (hasChat(chat))
        out += u"## " % chatHeading() % lf % lf % inert(normalizeMarkdown(clean(chat))) % lf % lf;
    out += u"## " % transcriptionHeading() % lf % lf
           % (transcription.isEmpty() ? QString(placeholder) : inert(clean(transcription))) % lf % lf
           % u"---" % lf % u'*' % footerText() % u'*' % lf;

    if (!writeTextFile(filePath, out))
        return false;
    qCDebug(lcExport, "[TextExporter] Markdown export done.");
    return true;
}
