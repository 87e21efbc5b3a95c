#include "TranscriptText.h"

#include <QStringBuilder>

namespace {

// White space as the review screen's script trimmed it before this moved here: Unicode's, plus
// the byte-order mark and without NEL, so that files keep the bytes they had.
bool isTrimmedSpace(QChar c)
{
    return c == QChar(0xFEFF) || (c != QChar(0x85) && c.isSpace());
}

QString trimmed(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmedSpace(text.at(start)))
        ++start;
    while (end > start && isTrimmedSpace(text.at(end - 1)))
        --end;
    return start == 0 && end == text.size() ? text : text.mid(start, end - start);
}

bool endsSentence(const QString &text)
{
    const QChar c = text.back();
    return c == u'.' || c == u'!' || c == u'?';
}

} // namespace

namespace TranscriptText {

QList<Paragraph> paragraphs(const TranscriptRows &rows)
{
    QList<Paragraph> out;
    QString speaker;
    QString text;
    auto close = [&] {
        if (!text.isEmpty())
            out.append({speaker, text});
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TranscriptRow &row = rows.at(i);
        QString whole;
        if (row.untimed) {
            // The text the run was cut from, as one segment: it paragraphs and trims as it did
            // before it was cut.
            whole = row.text;
            while (i + 1 < rows.size() && rows.at(i + 1).untimed)
                whole += rows.at(++i).text;
        }
        const QString t = trimmed(row.untimed ? whole : row.text);
        if (t.isEmpty())
            continue;
        if (row.speakerName != speaker) {
            close();
            speaker = row.speakerName;
            text = t;
        } else if (text.isEmpty()) {
            text = t;
        } else if (endsSentence(text)) {
            close();
            text = t;
        } else {
            text += u' ' + t;
        }
    }
    close();
    return out;
}

QString originalText(const TranscriptRows &rows)
{
    QString out;
    const QList<Paragraph> list = paragraphs(rows);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += u"\n\n";
        if (!list[i].speaker.isEmpty())
            out += list[i].speaker % u": ";
        out += list[i].text;
    }
    return out;
}

QString markdown(const TranscriptRows &rows)
{
    QString out;
    const QList<Paragraph> list = paragraphs(rows);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += u"\n\n";
        if (!list[i].speaker.isEmpty())
            out += u"**" % escapeMarkdown(list[i].speaker) % u":** ";
        out += escapeMarkdown(list[i].text);
    }
    return out;
}

QString typedMarkdown(const QString &typed)
{
    // A line break is not escaped, so the lines stay lines.
    return escapeMarkdown(typed);
}

QString escapeMarkdown(const QString &text)
{
    static const QString special = QStringLiteral("\\`*_{}[]()#+-.!>~|");
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        if (special.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace TranscriptText
