#pragma once

// Summaries and answers come from the language model, which echoes transcripts and other
// recordings, so their Markdown is outside text. Shown as Markdown by a Qt Quick Text, raw HTML in
// it would be read by Qt's HTML importer: an <img>, or CSS in a <style> block or a style
// attribute, makes the screen load a local file or ask the network, and a broken tag hides the
// rest of the answer. This object converts the Markdown itself, with HTML switched off (any
// markup stays literal text), replaces every image by its alt text and caps the headings at the
// panel's type scale; the screens show the result as rich text. Published to QML as
// `markdownDisplay`. Pure and thread-safe.

#include <QObject>
#include <QString>

class MarkdownDisplay : public QObject
{
    Q_OBJECT

public:
    explicit MarkdownDisplay(QObject *parent = nullptr);

    // The rich text (Qt's HTML subset) to show for `markdown`; an empty text for an empty one.
    // Single line breaks become hard breaks (the exporter's rule), so the shown text keeps the
    // model's lines. Headings of levels 1 and 2 are shown at level 3 (1.2 times the body) and
    // deeper ones at level 4 (the body size, bold): Qt draws a first-level heading at twice the
    // body size, larger than the panel's own title. The text carries no font of its own, so the
    // showing item's font applies. Every character of the Markdown's text is escaped; links
    // keep their targets (the screen decides which ones open).
    Q_INVOKABLE QString toRichText(const QString &markdown) const;

    static QString richText(const QString &markdown);
};
