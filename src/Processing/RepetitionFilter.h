#pragma once

#include <QString>

// Speech recognition sometimes loops on a word or a short phrase. Before a transcript reaches the
// language model such loops are collapsed to one occurrence, so they neither waste context nor
// lead the model into repeating them. Pure and reentrant: no state, no settings, no logging.

// Word runs first, then repeated phrases; an empty text comes back as it is. Trims nothing.
QString removeRepetitions(const QString &text);

// A run of six or more words that normalise alike (letters and digits only, lower-cased) keeps its
// first word as written; the rest of the run goes, the text after the last word stays.
QString collapseRepeatedWords(const QString &text);

// A unit of 2 to 60 characters repeated six or more times in a row (line breaks included) is
// replaced by one copy.
QString collapseRepeatedPhrases(const QString &text);
