#pragma once

#include <QString>

// Appends a Markdown hard line break ("  ") to every line that continues a paragraph on the
// next line, leaving block structure and blank lines alone. Nothing else changes, and applying
// it twice equals applying it once. Pure and thread-safe.
QString normalizeMarkdown(const QString &text);

// Whether `line`, followed by `next`, needs a hard break appended (fences are handled by the
// caller). Thread-safe.
bool needsHardBreak(const QString &line, const QString &next);

// Strips Markdown markers (headings, "*"/"+" bullets, emphasis, code, links, escapes) line by
// line and trims the whole result. Pure and thread-safe.
QString markdownToPlainText(const QString &markdown);
