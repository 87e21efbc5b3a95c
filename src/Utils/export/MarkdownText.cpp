#include "MarkdownText.h"

#include "ExportDocument.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace {

using ExportDocument::compiledPattern;

struct NormalizePatterns
{
    const QRegularExpression blockStart =
        compiledPattern(QStringLiteral(R"re(^\s{0,3}(?:#{1,6}(?:\s|$)|[-*+]\s|\d+[.)]\s|```|~~~|\|))re"));
    const QRegularExpression rule = compiledPattern(QStringLiteral(R"re(^\s{0,3}([-*_=])(?:\s*\1){2,}\s*$)re"));
    const QRegularExpression heading = compiledPattern(QStringLiteral(R"re(^\s{0,3}#{1,6}(?:\s|$))re"));
    const QRegularExpression tableRow = compiledPattern(QStringLiteral(R"re(^\s{0,3}\|)re"));
    const QRegularExpression fence = compiledPattern(QStringLiteral(R"re(^\s{0,3}(?:```|~~~))re"));
    const QRegularExpression quote = compiledPattern(QStringLiteral(R"re(^\s{0,3}>\s?(.*)$)re"));
    const QRegularExpression indentedCode = compiledPattern(QStringLiteral(R"re(^(?: {4}|\t))re"));
};

const NormalizePatterns &normalizePatterns()
{
    static const NormalizePatterns patterns;
    return patterns;
}

bool isBlank(const QString &s)
{
    return s.trimmed().isEmpty();
}

bool matches(const QRegularExpression &re, const QString &s)
{
    return re.match(s).hasMatch();
}

struct PlainTextRule
{
    QRegularExpression pattern;
    QString replacement;
};

const std::array<PlainTextRule, 7> &plainTextRules()
{
    static const std::array<PlainTextRule, 7> rules = {{
        {compiledPattern(QStringLiteral(R"re(^\s{0,3}#{1,6}\s+)re")), QString()},
        {compiledPattern(QStringLiteral(R"re(^(\s*)[*+]\s+)re")), QStringLiteral("\\1- ")},
        {compiledPattern(QStringLiteral(R"re((\*\*|__)(.+?)\1)re")), QStringLiteral("\\2")},
        // An escaped "\*" or "\_" is a literal character, never an emphasis marker; the escape
        // rule below then removes its backslash.
        {compiledPattern(QStringLiteral(R"re((?<![\w*\\])[*_](?!\s)(.+?)(?<![\s\\])[*_](?![\w*]))re")),
         QStringLiteral("\\1")},
        {compiledPattern(QStringLiteral(R"re(`([^`]*)`)re")), QStringLiteral("\\1")},
        {compiledPattern(QStringLiteral(R"re(\[([^\]]+)\]\([^)]*\))re")), QStringLiteral("\\1")},
        {compiledPattern(QStringLiteral(R"re(\\([\\`*_{}\[\]()#+\-.!>~|]))re")), QStringLiteral("\\1")},
    }};
    return rules;
}

} // namespace

bool needsHardBreak(const QString &line, const QString &next)
{
    if (isBlank(line) || isBlank(next))
        return false;
    if (line.endsWith(QLatin1String("  ")) || line.endsWith(QLatin1Char('\\')))
        return false;

    const NormalizePatterns &p = normalizePatterns();
    const QRegularExpressionMatch lineQuote = p.quote.match(line);
    const QRegularExpressionMatch nextQuote = p.quote.match(next);
    if (nextQuote.hasMatch() && !lineQuote.hasMatch())
        return false; // a quote that begins starts a new block
    const QString content = lineQuote.hasMatch() ? lineQuote.captured(1) : line;
    const QString nextContent = nextQuote.hasMatch() ? nextQuote.captured(1) : next;

    if (isBlank(content) || isBlank(nextContent))
        return false; // a bare ">" separates paragraphs inside a quote
    if (matches(p.heading, content) || matches(p.tableRow, content) || matches(p.rule, content))
        return false;
    if (matches(p.blockStart, nextContent) || matches(p.rule, nextContent)
        || matches(p.indentedCode, nextContent))
        return false;
    return true;
}

QString normalizeMarkdown(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')))
        return text;

    const NormalizePatterns &p = normalizePatterns();
    QStringList lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    bool insideFence = false;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (matches(p.fence, line)) {
            insideFence = !insideFence;
            continue;
        }
        if (insideFence || matches(p.fence, lines.at(i + 1)))
            continue;
        if (needsHardBreak(line, lines.at(i + 1)))
            lines[i].append(QLatin1String("  "));
    }
    return lines.join(QLatin1Char('\n'));
}

QString markdownToPlainText(const QString &markdown)
{
    const auto &rules = plainTextRules();
    QStringList lines = markdown.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (QString &line : lines) {
        for (const PlainTextRule &rule : rules)
            line.replace(rule.pattern, rule.replacement);
    }
    return lines.join(QLatin1Char('\n')).trimmed();
}
