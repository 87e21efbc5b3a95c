#pragma once

// One token from the last logits through the context's sampler chain, with the chain's top-k done
// first on the raw logits. llama_sampler_sample hands the chain the whole vocabulary (151,669
// entries for Qwen3, 1.8 MB written and then partially sorted for every token) only for its first
// link, top-k, to keep 40 of them; here one pass over the logits keeps the k best and the chain
// gets those, sorted as its top-k would leave them. The draw is the one llama_sampler_sample makes
// (top-k then top-p, temperature and the random pick, or greedy); only logits tied at the k-th
// place may keep a different one of the tied tokens.
//
// Pure functions; the caller owns the scratch vector (reused across tokens, so nothing is
// allocated per token once it has grown to k).

#include <llama.h>

#include <vector>

namespace LlamaSampling {

// The k tokens of highest logit, highest first (equal logits: lower token id first). k at or
// above vocabSize takes every token; k of 0 or less, or no logits, gives none.
void topCandidates(const float *logits, int vocabSize, int k, std::vector<llama_token_data> &candidates);

// Applies `chain` to the topK best of `logits`, tells the chain the chosen token
// (llama_sampler_accept) and returns it. topK must be above 0 and the chain's own top-k must not
// keep fewer than topK; a chain without top-k uses llama_sampler_sample instead.
llama_token sampleTop(llama_sampler *chain, const float *logits, int vocabSize, int topK,
                      std::vector<llama_token_data> &scratch);

} // namespace LlamaSampling
