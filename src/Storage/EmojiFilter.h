#pragma once

#include <QString>

// The emoji filter for stored texts (summaries, chat answers, and one schema upgrade of old
// transcripts). Works on code points: U+200D, U+FE0F and 35 fixed ranges count as emoji.

bool isEmojiCodePoint(char32_t codePoint);

// True as soon as one code point of text is an emoji.
bool containsEmoji(const QString &text);

// text without its emoji. Only the emoji go, with the spaces that stood beside them where they
// would otherwise leave a double space, a space before punctuation or one at a line's end; every other character, line
// breaks and indentation included, stays. When something was removed the result is also trimmed
// at both ends. A text without emoji comes back unchanged.
QString stripEmoji(const QString &text);
