#pragma once

// Summaries and answers come from the language model, which echoes transcripts and other
// recordings, so their Markdown is outside text. The screens show it through MarkdownBlockModel
// (the exports' inert reading, cut into blocks that a list view lays out as they come into view);
// this object, published to QML as `markdownDisplay`, makes that type known to QML
// ("import Lortex 1.0") when it is created.

#include <QObject>

class MarkdownDisplay : public QObject
{
    Q_OBJECT

public:
    explicit MarkdownDisplay(QObject *parent = nullptr);
};
