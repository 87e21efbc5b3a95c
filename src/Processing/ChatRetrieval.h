#pragma once

// Finding the transcript paragraphs that matter for a question: search terms, BM25 ranking, and
// the printed passages within a token budget. Pure computation; any thread.

#include "ChatTypes.h"

#include <functional>

// Lower-cased runs of letters and digits of two characters or more, stop words left out, each cut
// to its first six characters; in text order, repeats kept.
QStringList tokenizeForSearch(const QString &text);

struct ChatPassage
{
    QStringList terms;
    int length = 0;
};

// The search side of one recording's paragraphs, for one call.
class ChatRetrievalIndex
{
public:
    explicit ChatRetrievalIndex(QList<ChatSegment> segments);

    QList<ChatSegment> segments;
    QList<ChatPassage> passages;
    double averageLength = 0.0;
};

// Passage indices by Okapi BM25 (k1 1.2, b 0.75), best first, at most maxResults.
QList<int> rankPassages(const ChatRetrievalIndex &index, const QString &question, int maxResults);

using tokenCounter = std::function<int(const QString &)>;

// The best hits widened by `window` paragraphs on each side, within `budget` tokens (counted by
// `counter`, or characters / 3 without one), printed in time order with "…" between gaps.
QString buildPassageContext(const ChatRetrievalIndex &index, const QString &question, int budget,
                            const tokenCounter &counter, int window);

// "mm:ss" below an hour, else "h:mm:ss".
QString formatPassageTime(double seconds);
