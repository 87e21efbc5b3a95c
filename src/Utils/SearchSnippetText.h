#pragma once

// The library search's passages as the list shows them. The library marks each matched word of a
// passage between "[" and "]" and hands over the stored text as it is, Markdown of a summary
// included. This object turns such a passage into styled text for a Qt Quick Text (textFormat
// StyledText): the passage's own characters escaped, so nothing in it is ever read as markup, its
// Markdown markers ("**", "#", "`", link targets) dropped so that it reads as the text they
// format, and every mark shown as a highlight instead of brackets. A bracketed word that is not
// one of the query's words (a "[1]" of the text itself) keeps its brackets. Published to QML as
// `snippetText`. Pure and thread-safe.

#include <QColor>
#include <QObject>
#include <QString>

class SearchSnippetText : public QObject
{
    Q_OBJECT

public:
    explicit SearchSnippetText(QObject *parent = nullptr);

    // `query` is the search text the passage was found for; `markColour` colours the marked
    // words, which are also bold.
    Q_INVOKABLE QString styled(const QString &snippet, const QString &query, const QColor &markColour) const;

    static QString styledText(const QString &snippet, const QString &query, const QColor &markColour);
};
