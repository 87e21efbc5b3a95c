/*
 * Finds emoji in a text and cuts them out, mending the spaces around each gap. Both public text
 * functions first turn the UTF-16 string into whole code points, because most emoji take two
 * QChars and could not be matched against the ranges one QChar at a time. stripEmoji then makes a
 * single pass, copying what it keeps to a second buffer whose last character tells it what stands
 * before a gap.
 */
#include "EmojiFilter.h"

#include <QList>

#include <array>
#include <utility>

namespace {

// Both ends of a range are inclusive. isEmojiCodePoint tries them one after another, so neither
// their order nor an overlap changes the answer.
constexpr std::array<std::pair<char32_t, char32_t>, 35> kEmojiRanges{{
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
    {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55}, {0x1F1E6, 0x1F1FF}, {0x1F000, 0x1FAFF},
}};

bool isLineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isHorizontalSpace(char32_t c)
{
    // The limit comes before the cast, which keeps just the low 16 bits: U+10020 would turn into
    // U+0020 and pass for a space.
    return !isLineBreak(c) && c <= 0xFFFF && QChar(char16_t(c)).isSpace();
}

// Punctuation that hugs the word before it: "Done 🎉!" becomes "Done!".
bool isClosingPunctuation(char32_t c)
{
    switch (c) {
    case U'.': case U',': case U':': case U';': case U'!': case U'?': case U')': case U']': case U'}': case 0x2026:
        return true;
    default:
        return false;
    }
}

} // namespace

bool isEmojiCodePoint(char32_t c)
{
    // The zero-width joiner and the emoji variation selector bind or style emoji; left behind,
    // they would be invisible remains. They count even when they stand alone.
    if (c == 0x200D || c == 0xFE0F)
        return true;
    for (const auto &[first, last] : kEmojiRanges) {
        if (c >= first && c <= last)
            return true;
    }
    return false;
}

bool containsEmoji(const QString &text)
{
    const QList<uint> codePoints = text.toUcs4();
    for (uint c : codePoints) {
        if (isEmojiCodePoint(char32_t(c)))
            return true;
    }
    return false;
}

QString stripEmoji(const QString &text)
{
    if (text.isEmpty())
        return text;

    const QList<uint> in = text.toUcs4();
    const qsizetype n = in.size();
    std::u32string out;
    out.reserve(size_t(n));
    bool dropped = false;

    qsizetype i = 0;
    while (i < n) {
        if (!isEmojiCodePoint(char32_t(in[i]))) {
            out.push_back(char32_t(in[i]));
            ++i;
            continue;
        }
        dropped = true;
        // Takes the whole run at once, so a joined sequence leaves one gap to mend, not several.
        while (i < n && isEmojiCodePoint(char32_t(in[i])))
            ++i;

        // Mend the gap the emoji leaves: no space before a line's end or closing punctuation, no
        // doubled space, no space at a line's start; everything further away is left as it was.
        const bool atEnd = i >= n || isLineBreak(char32_t(in[i]));
        if (atEnd || isClosingPunctuation(char32_t(in[i]))) {
            while (!out.empty() && isHorizontalSpace(out.back()))
                out.pop_back();
        } else if (isHorizontalSpace(char32_t(in[i]))) {
            const bool atLineStart = out.empty() || isLineBreak(out.back());
            const bool afterSpace = !out.empty() && isHorizontalSpace(out.back());
            // With X as the emoji, "a X b" has "a " in out and loses the second space, giving "a
            // b"; "aX b" keeps its single space.
            if (atLineStart || afterSpace) {
                while (i < n && isHorizontalSpace(char32_t(in[i])))
                    ++i;
            }
        }
    }

    if (!dropped)
        return text;
    QString result = QString::fromUcs4(out.data(), qsizetype(out.size())).trimmed();
    // An emoji-only text is stored as the empty text, never as SQL NULL.
    return result.isNull() ? QString(QLatin1String("")) : result;
}
