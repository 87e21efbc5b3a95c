#pragma once

// The initial prompt of a transcription run: a priming sentence in the run's language, which
// shows the recogniser punctuated conversational text, and the user's vocabulary, both within a
// token budget. Stateless; any thread.

#include <QString>

#include <functional>

namespace WhisperPrompt {

constexpr int kTokenBudget = 192; // priming sentence and vocabulary together

// The priming sentence for a language code (case ignored); empty when there is none ("auto").
QString primingSentence(const QString &language);

// Cuts a vocabulary of the form "A, B, C." from its end, whole terms at a time, until the token
// counter says it fits the budget; the cut list keeps its final ".". Empty when not even the
// first term fits.
QString trimVocabularyToTokens(const QString &vocabulary, int budget, const std::function<int(const QString &)> &tokenCount);

// The priming sentence and the vocabulary joined by one space, or whichever is not empty.
QString join(const QString &priming, const QString &vocabulary);

} // namespace WhisperPrompt
