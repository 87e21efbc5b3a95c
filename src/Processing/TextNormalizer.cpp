/*
 * Turns a raw transcript into punctuated text by a chain of regular expression replacements on one
 * working copy. The order carries the result: white space goes first, fillers next, so that
 * sentence marks are set between the words that remain, and punctuation last, since it clears up
 * what the removed words leave behind. The file method wraps the text method with reading and
 * writing and reports the outcome both by signal and by return value. Nothing is kept from one
 * call to the next.
 */
#include "TextNormalizer.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringConverter>
#include <QTextStream>

namespace {

// Replaces in a single pass, so text that a replacement creates is not matched again by the same
// call. The replacement may refer to captured groups as \1, \2 and so on.
void replaceAll(QString &text, const QString &pattern, const QString &replacement,
                QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption)
{
    text.replace(QRegularExpression(pattern, options), replacement);
}

} // namespace

TextNormalizer::TextNormalizer(QObject *parent)
    : QObject(parent)
{
}

TextNormalizer::~TextNormalizer() = default;

QString TextNormalizer::normalize(const QString &rawText)
{
    if (rawText.trimmed().isEmpty())
        return QString();
    QString text = rawText;

    // White space.
    replaceAll(text, QStringLiteral("[ \\t]+"), QStringLiteral(" "));
    replaceAll(text, QStringLiteral("\\n[ \\t]+"), QStringLiteral("\n"));
    replaceAll(text, QStringLiteral("[ \\t]+\\n"), QStringLiteral("\n"));
    // Comes after the two steps that strip spaces beside line breaks: "a\n \n \nb" must first
    // become "a\n\n\nb" before it counts as three breaks and shrinks to one blank line.
    replaceAll(text, QStringLiteral("\\n{3,}"), QStringLiteral("\n\n"));

    // Filler words, whole words only; \b needs the Unicode classes to see Cyrillic as letters.
    static const char *const fillers[] = {
        "\\bэээ+\\b", "\\bммм+\\b", "\\bааа+\\b", "\\bууу+\\b", "\\bэ\\b", "\\bм\\b", "\\bа\\b",
        "\\bну\\b", "\\bвот\\b", "\\bтак\\b", "\\bзначит\\b", "\\bкороче\\b", "\\bкак бы\\b", "\\bв общем\\b"};
    // Removes just the word; the spaces around it stay, and the last steps take those before a
    // mark or at either end. A text made of fillers can end up empty here, hence the second
    // emptiness check below.
    for (const char *filler : fillers)
        replaceAll(text, QString::fromUtf8(filler), QString(),
                   QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

    // Sentence ends between a lower-case run and a capital.
    replaceAll(text, QString::fromUtf8("([а-яёa-z]{2,})\\s+([А-ЯЁA-Z])"), QStringLiteral("\\1. \\2"));

    // Question marks after a Russian question word's clause.
    replaceAll(text, QString::fromUtf8("(как|что|где|когда|почему|зачем|кто|куда)(\\s+[^.?!]{5,}?)\\s+([А-ЯЁA-Z])"),
               QStringLiteral("\\1\\2? \\3"));

    // Capitals: the first character, then every lower-case letter after an end mark.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    static const QRegularExpression afterEnd(QString::fromUtf8("([.!?])\\s+([a-zа-яё])"));
    QRegularExpressionMatch match = afterEnd.match(text, 0);
    while (match.hasMatch()) {
        // The match ends right after the letter, so the letter sits one before the end: in "да.
        // нет" the match covers 2 to 4 and index 4 is raised. One character replaces one, so the
        // offsets stay valid for the next search.
        const qsizetype last = match.capturedEnd() - 1;
        text[last] = text.at(last).toUpper();
        match = afterEnd.match(text, match.capturedStart() + 1);
    }

    // Punctuation.
    replaceAll(text, QStringLiteral("\\.\\s*\\."), QStringLiteral("."));
    replaceAll(text, QStringLiteral("\\?\\s*\\?"), QStringLiteral("?"));
    replaceAll(text, QStringLiteral("!\\s*!"), QStringLiteral("!"));
    // Also closes the gap a filler leaves before a mark: "да ну, нет" has become "да , нет" and
    // now reads "да, нет".
    replaceAll(text, QStringLiteral("\\s+([,.;:!?])"), QStringLiteral("\\1"));

    return text.trimmed();
}

bool TextNormalizer::normalizeFile(const QString &inputPath, const QString &outputPath)
{
    QFile input(inputPath);
    // Text mode turns "\r\n" into "\n" on reading, the one line end the patterns in normalize()
    // look for.
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        emit normalizationFailed(QStringLiteral("Cannot open input file: ") + inputPath);
        return false;
    }
    QTextStream in(&input);
    in.setEncoding(QStringConverter::Utf8);
    const QString normalized = normalize(in.readAll());
    // Closed before the output is opened, so both paths may name the same file.
    input.close();

    QFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        emit normalizationFailed(QStringLiteral("Cannot write output file: ") + outputPath);
        return false;
    }
    QTextStream out(&output);
    out.setEncoding(QStringConverter::Utf8);
    out << normalized;
    out.flush();
    // Checked after the flush, because the stream buffers and a full disk may show up no earlier.
    const bool written = out.status() == QTextStream::Ok && output.error() == QFileDevice::NoError;
    output.close();
    if (!written) {
        emit normalizationFailed(QStringLiteral("Cannot write output file: ") + outputPath);
        return false;
    }
    emit normalizationCompleted(outputPath);
    return true;
}
