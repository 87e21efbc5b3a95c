#include "UntimedTranscript.h"

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r';
}

// Where the paragraph starting at `from` ends: after the last line break of the first run of
// blank lines (so the next paragraph keeps its indent), or at the end of the text.
qsizetype paragraphEnd(const QString &text, qsizetype from)
{
    const qsizetype n = text.size();
    qsizetype lineBreak = text.indexOf(u'\n', from);
    while (lineBreak >= 0) {
        qsizetype next = lineBreak + 1;
        while (next < n && isBlank(text.at(next)))
            ++next;
        if (next < n && text.at(next) == u'\n') {
            qsizetype last = next;
            for (qsizetype i = next + 1; i < n && (isBlank(text.at(i)) || text.at(i) == u'\n'); ++i) {
                if (text.at(i) == u'\n')
                    last = i;
            }
            return last + 1;
        }
        lineBreak = text.indexOf(u'\n', next);
    }
    return n;
}

// Where to cut the part of a long paragraph from `from` to `limit` (both inside the text, at
// least two characters apart): after its last line break, else after the space that follows
// its last sentence end, else after its last space, else at `limit` moved off a surrogate pair.
qsizetype cutBefore(const QString &text, qsizetype from, qsizetype limit)
{
    qsizetype space = -1;
    for (qsizetype i = limit - 1; i > from; --i) {
        const QChar c = text.at(i);
        if (c == u'\n')
            return i + 1;
        if (c == u' ' && space < 0)
            space = i;
    }
    if (space >= 0) {
        for (qsizetype i = space; i > from; --i) {
            const QChar before = text.at(i - 1);
            if (text.at(i) == u' ' && (before == u'.' || before == u'!' || before == u'?'))
                return i + 1;
        }
        return space + 1;
    }
    return text.at(limit - 1).isHighSurrogate() && text.at(limit).isLowSurrogate() ? limit - 1 : limit;
}

} // namespace

namespace UntimedTranscript {

TranscriptRows rows(const QString &text, qsizetype longest)
{
    longest = qMax<qsizetype>(longest, 2);
    TranscriptRows out;
    const auto add = [&](qsizetype from, qsizetype to, bool continuesPrevious) {
        TranscriptRow row;
        row.text = text.mid(from, to - from);
        row.untimed = true;
        row.continuesPrevious = continuesPrevious;
        out.append(row);
    };
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype end = paragraphEnd(text, from);
        bool cut = false;
        while (end - from > longest) {
            const qsizetype at = cutBefore(text, from, from + longest);
            add(from, at, cut);
            from = at;
            cut = true;
        }
        add(from, end, cut);
        from = end;
    }
    return out;
}

} // namespace UntimedTranscript
