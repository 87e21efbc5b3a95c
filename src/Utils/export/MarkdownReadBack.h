#pragma once

#include <QString>

#include <vector>

// The Markdown export file read back the way its readers read it, before it is kept: the writer
// makes each section's text inert and lets cmark-gfm write it, but a renderer can still write a
// tree as text that reads back as something else (it wrote a mail link as "<script>", which
// swallowed the rest of the file). So the file's text is read with cmark-gfm twice, once with the
// extensions a GitHub viewer uses (tables, strikethrough, autolinks, task lists) and once as
// plain CommonMark, and each reading must find:
// - no raw HTML (cmark's own "<!-- end list -->" between two lists aside);
// - no image, and no link but to an "http:", "https:" or "mailto:" address;
// - the document's own skeleton: the title as the first heading, the date, each section's
//   "## " heading, and the footer last, with each section's text in blocks of its own section
//   that stand below its heading.
// A part that fails is written again as escapedText(), which no reader takes for markup.
// Pure and thread-safe.
namespace MarkdownReadBack {

struct Section
{
    QString heading; // written after "## "
    QString body; // Markdown, one or more lines
};

// The file's text by its parts, laid out as the Markdown writer writes it: the title line, the
// date line, a blank line, then for each section its "## " heading, a blank line, its body and a
// blank line, then the footer's lines, and a line end.
struct Document
{
    QString title; // the whole line, "# " included
    QString date;
    std::vector<Section> sections;
    QString footer;

    QString text() const;
};

enum class Part { Title, Date, Section, Footer };

struct Problem
{
    Part part = Part::Title;
    int section = -1; // for Part::Section, its index
    QString where; // for the log: the part, as "the title" or "the section \"Summary\""
    QString reason; // for the log: what was read back, and by which reading
};

// What the two readings find wrong in `document`'s text, by the part at fault (a part whose
// blocks run on into what follows is at fault for the parts it swallows); empty when nothing.
std::vector<Problem> problemsOf(const Document &document);

// `text` as plain text in Markdown: every ASCII punctuation character backslash-escaped, white
// space at either end of each line dropped, each line kept apart from the next by a hard break and
// blank lines kept. No reader makes markup of it, but for the e-mail addresses in it that GitHub's
// reading links (to mail). With `oneLine`, line ends become spaces.
QString escapedText(const QString &text, bool oneLine = false);

} // namespace MarkdownReadBack
