#pragma once

#include <QString>

// Appends a Markdown hard line break ("  ") to every line that continues a paragraph on the
// next line, leaving block structure and blank lines alone. Nothing else changes, and applying
// it twice equals applying it once. Pure and thread-safe.
QString normalizeMarkdown(const QString &text);

// Whether `line`, followed by `next`, needs a hard break appended (fences are handled by the
// caller). Thread-safe.
bool needsHardBreak(const QString &line, const QString &next);

// The text that the Markdown shows, as its inert reading has it (MarkdownTree): no heading marks,
// emphasis, code ticks, link targets or escapes; "- " or the number before each list item, "> "
// before quoted lines, and the lines and blank lines between blocks as written. The whole result
// is trimmed. Pure and thread-safe.
QString markdownToPlainText(const QString &markdown);
