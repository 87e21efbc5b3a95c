#pragma once

class QTextCursor;
struct cmark_node;

// Writes an inert Markdown tree (MarkdownTree) into a Qt text document, formatted as Qt's own
// Markdown reader formats what it reads: headings by their level, paragraphs with a margin of two
// thirds of the font's size above and below, bullet and numbered lists, block quotes indented 40
// pixels a level, code in the system's fixed-pitch font, rules, emphasis, and links whose targets
// are written in the form ExportLinks::pdfLinkTarget gives. A hard line break starts a new
// block. Nothing is loaded: the tree holds no image.
namespace MarkdownTextDocument {

enum class SoftBreaks {
    Spaces, // as Markdown reads them
    // A text whose line breaks were made hard where they continue a paragraph (normalizeMarkdown)
    // keeps soft ones only where a block would start, such as around the rows of a table, which
    // CommonMark does not know: those start a new line too, so that no row runs into the next.
    Lines,
};

// The first block goes into the block the cursor stands in; the cursor ends in the last one.
void insert(QTextCursor &cursor, cmark_node *document, SoftBreaks softBreaks);

} // namespace MarkdownTextDocument
