#include "SearchSnippetText.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace {

// A marked word is carried through the Markdown clean-up between these two private-use
// characters; any of them in the passage itself is dropped first.
constexpr char16_t kMarkOpen = 0xE000;
constexpr char16_t kMarkClose = 0xE001;

QRegularExpression pattern(const char *source)
{
    QRegularExpression re(QString::fromUtf8(source), QRegularExpression::UseUnicodePropertiesOption);
    re.optimize();
    return re;
}

// Case and accents folded, as the library's full-text index compares words ("Lisbõa" is found
// for "lisboa").
QString folded(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out.toCaseFolded();
}

// The query's words as the library splits them: runs of letters and digits.
QStringList foldedWords(const QString &query)
{
    static const QRegularExpression word = pattern("[\\p{L}\\p{N}]+");
    QStringList words;
    auto it = word.globalMatch(query);
    while (it.hasNext())
        words.append(folded(it.next().captured(0)));
    return words;
}

// The index marks a whole word that starts with a query word (the last one is a prefix); the
// substring search marks the query word itself.
bool isMarkedWord(const QString &content, const QStringList &words)
{
    const QString text = folded(content);
    for (const QString &word : words) {
        if (text.startsWith(word))
            return true;
    }
    return false;
}

struct Rule
{
    QRegularExpression pattern;
    QString replacement;
};

// A passage is a cut-out of a line with its white space collapsed, so a marker may have lost its
// partner or its line start: bold and strike-through markers go wherever they stand, heading
// marks and "*" bullets wherever they stand alone (a lone "-", "+" or ">" may be the text's own).
const std::array<Rule, 6> &markdownRules()
{
    static const std::array<Rule, 6> rules = {{
        {pattern("\\*\\*|__|~~"), QString()},
        {pattern("\\[([^\\[\\]]*)\\]\\([^()\\s]*\\)"), QStringLiteral("\\1")},
        {pattern("(?<![\\w*\\\\])[*_](?=[^\\s*_])(.+?)(?<=[^\\s\\\\])[*_](?![\\w*])"), QStringLiteral("\\1")},
        {pattern("`+"), QString()},
        {pattern("(^|\\s)(?:#{1,6}|\\*)(?=\\s|$)"), QStringLiteral("\\1")},
        {pattern("\\\\([\\\\`*_{}\\[\\]()#+\\-.!>~|])"), QStringLiteral("\\1")},
    }};
    return rules;
}

void appendEscaped(QString &out, QChar c)
{
    switch (c.unicode()) {
    case u'&':
        out += QLatin1String("&amp;");
        break;
    case u'<':
        out += QLatin1String("&lt;");
        break;
    case u'>':
        out += QLatin1String("&gt;");
        break;
    case u'"':
        out += QLatin1String("&quot;");
        break;
    default:
        out += c;
    }
}

} // namespace

SearchSnippetText::SearchSnippetText(QObject *parent)
    : QObject(parent)
{
}

QString SearchSnippetText::styled(const QString &snippet, const QString &query, const QColor &markColour) const
{
    return styledText(snippet, query, markColour);
}

QString SearchSnippetText::styledText(const QString &snippet, const QString &query, const QColor &markColour)
{
    QString text = snippet;
    text.remove(QChar(kMarkOpen));
    text.remove(QChar(kMarkClose));

    // Marks first, before any Markdown escape is undone: "\[" of the text never becomes one.
    static const QRegularExpression bracketed = pattern("(?<!\\\\)\\[([^\\[\\]]+)(?<!\\\\)\\]");
    const QStringList words = foldedWords(query);
    QString marked;
    qsizetype from = 0;
    auto it = bracketed.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!isMarkedWord(match.captured(1), words))
            continue;
        marked += QStringView(text).mid(from, match.capturedStart(0) - from);
        marked += QChar(kMarkOpen) + match.captured(1) + QChar(kMarkClose);
        from = match.capturedEnd(0);
    }
    marked += QStringView(text).mid(from);

    for (const Rule &rule : markdownRules())
        marked.replace(rule.pattern, rule.replacement);
    marked = marked.simplified();

    const QString open = QStringLiteral("<b><font color=\"%1\">").arg(markColour.name(QColor::HexRgb));
    const QString close = QStringLiteral("</font></b>");
    QString out;
    out.reserve(marked.size() + 32);
    for (const QChar c : std::as_const(marked)) {
        if (c == QChar(kMarkOpen))
            out += open;
        else if (c == QChar(kMarkClose))
            out += close;
        else
            appendEscaped(out, c);
    }
    return out;
}
