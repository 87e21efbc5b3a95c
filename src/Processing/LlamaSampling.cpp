#include "LlamaSampling.h"

#include <algorithm>

namespace LlamaSampling {

namespace {

// A heap whose front is the weakest kept candidate: lower logit, or the higher id at equal logits.
bool strongerFirst(const llama_token_data &a, const llama_token_data &b)
{
    return a.logit > b.logit || (a.logit == b.logit && a.id < b.id);
}

} // namespace

void topCandidates(const float *logits, int vocabSize, int k, std::vector<llama_token_data> &candidates)
{
    candidates.clear();
    if (!logits || vocabSize <= 0 || k <= 0)
        return;
    k = std::min(k, vocabSize);
    candidates.reserve(size_t(k));
    for (llama_token id = 0; id < k; ++id)
        candidates.push_back({id, logits[id], 0.0f});
    std::make_heap(candidates.begin(), candidates.end(), strongerFirst);
    float weakest = candidates.front().logit;

    // Most logits lose to the weakest kept one: count a block's winners at a time (a loop the
    // compiler turns into vector compares) and look at single entries only in a block that has one.
    constexpr int kBlock = 16;
    int i = k;
    const auto admit = [&](int at) {
        if (logits[at] <= weakest)
            return; // a tie keeps the lower id, which is already in
        std::pop_heap(candidates.begin(), candidates.end(), strongerFirst);
        candidates.back() = {llama_token(at), logits[at], 0.0f};
        std::push_heap(candidates.begin(), candidates.end(), strongerFirst);
        weakest = candidates.front().logit;
    };
    for (; i + kBlock <= vocabSize; i += kBlock) {
        int winners = 0;
        for (int j = 0; j < kBlock; ++j)
            winners += logits[i + j] > weakest ? 1 : 0;
        if (winners == 0)
            continue;
        for (int j = 0; j < kBlock; ++j)
            admit(i + j);
    }
    for (; i < vocabSize; ++i)
        admit(i);
    std::sort_heap(candidates.begin(), candidates.end(), strongerFirst);
}

llama_token sampleTop(llama_sampler *chain, const float *logits, int vocabSize, int topK,
                      std::vector<llama_token_data> &scratch)
{
    topCandidates(logits, vocabSize, topK, scratch);
    // Sorted: the chain's top-k then only cuts the size, as after its own partial sort.
    llama_token_data_array candidates{scratch.data(), scratch.size(), -1, true};
    llama_sampler_apply(chain, &candidates);
    // Every chain of ours ends in a pick; should one not, the strongest candidate stands.
    const bool picked = candidates.selected >= 0 && size_t(candidates.selected) < candidates.size;
    const llama_token token = candidates.data[picked ? candidates.selected : 0].id;
    llama_sampler_accept(chain, token);
    return token;
}

} // namespace LlamaSampling
