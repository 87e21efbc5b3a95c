/*
 * Supplies the headings, footer and text filters the export writers share. The functions keep no
 * state and return new values, so a caller may alter a result freely.
 */
#include "ExportDocument.h"

#include <QObject>

Q_LOGGING_CATEGORY(lcExport, "morvid.export")

namespace ExportDocument {

QString summaryHeading()
{
    return QObject::tr("Summary");
}

QString chatHeading()
{
    return QObject::tr("AI chat");
}

QString transcriptionHeading()
{
    return QObject::tr("Transcription");
}

QString footerText()
{
    return QStringLiteral("Created with Morvid | Local AI notetaker");
}

QString footerLink()
{
    return QStringLiteral("https://morvid.app/?utm_source=app&utm_medium=organic&utm_campaign=pdf");
}

bool hasChat(const QString &chat)
{
    return !chat.trimmed().isEmpty();
}

QString withoutControlCharacters(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // "a\rb" becomes "a\nb", while "a\r\nb" keeps its pair: the "\r" goes out here and the
        // "\n" on the next turn.
        if (c == u'\r') {
            const bool endsLine = i + 1 < text.size() && text.at(i + 1) == u'\n';
            out += endsLine ? u'\r' : u'\n';
        } else if (c == u'\t' || c == u'\n' || (c >= 0x20 && c < 0x7F) || c > 0x9F) {
            out += QChar(c);
        }
    }
    return out;
}

QString withoutDirectionalControls(const QString &text)
{
    QString out = text;
    out.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    });
    return out;
}

QRegularExpression compiledPattern(const QString &pattern)
{
    // optimize() compiles now rather than at the first match.
    QRegularExpression re(pattern);
    re.optimize();
    return re;
}

} // namespace ExportDocument
