#pragma once

#include <QString>

// Appends a Markdown hard line break ("  ") to every line that ends in a soft line break, as
// cmark-gfm reads the text (with the tables, strikethrough and task lists of the exports): code,
// headings, tables and the lines between blocks stay as they are. Nothing else changes (the lines
// of a paragraph that a table follows at once keep their soft breaks: the reader keeps no
// positions for them), and applying it twice equals applying it once. Pure and thread-safe.
QString normalizeMarkdown(const QString &text);

// The text that the Markdown shows, as its inert reading has it (MarkdownTree): no heading marks,
// emphasis, code ticks, link targets or escapes; "- " or the number before each list item, "> "
// before quoted lines, and the lines and blank lines between blocks as written. The whole result
// is trimmed. Pure and thread-safe.
QString markdownToPlainText(const QString &markdown);
