// Sampling from the k best logits: the same tokens as llama.cpp's own sampling over the whole
// vocabulary (llama_sampler_sample's array handed to the same chain), and the k best themselves
// against a plain sort.
#include "LlamaSampling.h"

#include <llama.h>

#include <QtTest>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Freeing a chain also frees the samplers added to it, so makeChain() never releases them one by
// one.
struct ChainDeleter
{
    void operator()(llama_sampler *chain) const { llama_sampler_free(chain); }
};
using Chain = std::unique_ptr<llama_sampler, ChainDeleter>;

// The summary and chat chain (top-k, top-p, then temperature and a seeded pick, or greedy).
Chain makeChain(int topK, float topP, float temperature, uint32_t seed)
{
    Chain chain(llama_sampler_chain_init(llama_sampler_chain_default_params()));
    llama_sampler_chain_add(chain.get(), llama_sampler_init_top_k(topK));
    // A limit of 1 or more, or of 0 and below, adds no top-p step at all; the "no top-p" row takes
    // this path with 1.0.
    if (topP > 0.0f && topP < 1.0f)
        llama_sampler_chain_add(chain.get(), llama_sampler_init_top_p(topP, 1));
    // Temperature 0 would mean dividing the logits by zero, so it selects the greedy pick, which
    // needs no seed.
    if (temperature > 0.0f) {
        llama_sampler_chain_add(chain.get(), llama_sampler_init_temp(temperature));
        // The seeded pick carries a random state that moves on with each draw. Two chains with one
        // seed stay in step only while they are used equally often.
        llama_sampler_chain_add(chain.get(), llama_sampler_init_dist(seed));
    } else {
        llama_sampler_chain_add(chain.get(), llama_sampler_init_greedy());
    }
    return chain;
}

// What llama_sampler_sample does with a context's logits: every token, unsorted, to the chain.
llama_token sampleWholeVocabulary(llama_sampler *chain, const std::vector<float> &logits)
{
    std::vector<llama_token_data> all(logits.size());
    for (size_t i = 0; i < logits.size(); ++i)
        all[i] = {llama_token(i), logits[i], 0.0f};
    // Nothing is selected yet (-1) and the array is marked unsorted, so the chain may not rely on
    // the order by token id.
    llama_token_data_array array{all.data(), all.size(), -1, false};
    llama_sampler_apply(chain, &array);
    // `selected` is a position in the array, not a token id: the samplers may have sorted and
    // shortened the array by now, so the id has to be read from the entry.
    const llama_token token = array.data[array.selected].id;
    llama_sampler_accept(chain, token);
    return token;
}

// Distinct logits in random order between -10 and 10; `peak` raises a few tokens above the rest,
// as a trained model's logits do.
std::vector<float> randomLogits(int vocab, std::mt19937 &random, bool peak)
{
    // Shuffled ranks make the logits distinct. With 64 tokens, rank 0 gives -10, rank 32 gives 0
    // and rank 63 gives 9.6875. Equal logits could be ordered differently by the two ways of
    // sampling and cause a false mismatch.
    std::vector<int> order(static_cast<size_t>(vocab));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    std::vector<float> logits(static_cast<size_t>(vocab));
    for (int i = 0; i < vocab; ++i)
        logits[size_t(i)] = -10.0f + 20.0f * float(order[size_t(i)]) / float(vocab);
    if (peak) {
        // The raised values run from 14.0 in steps of 0.37 to 15.48, all above the normal range
        // and distinct. The same token can be drawn twice; the later value then replaces the
        // earlier one, and fewer than five stand out.
        for (int i = 0; i < std::min(vocab, 5); ++i)
            logits[size_t(random() % unsigned(vocab))] = 14.0f + float(i) * 0.37f;
    }
    return logits;
}

} // namespace

class LlamaSamplingTest : public QObject
{
    Q_OBJECT

private slots:
    void sameTokensAsTheWholeVocabulary_data()
    {
        QTest::addColumn<int>("vocab");
        QTest::addColumn<int>("topK");
        QTest::addColumn<float>("topP");
        QTest::addColumn<float>("temperature");
        QTest::addColumn<bool>("peak");
        // The summary's and the chat's settings on Qwen3's vocabulary, then the edges of k.
        QTest::newRow("chat settings") << 151669 << 40 << 0.9f << 0.7f << false;
        QTest::newRow("title settings, peaked") << 151669 << 40 << 0.9f << 0.3f << true;
        QTest::newRow("greedy") << 151669 << 40 << 0.9f << 0.0f << false;
        QTest::newRow("no top-p") << 151669 << 40 << 1.0f << 1.0f << false;
        // Only one candidate is left, so the seeded pick has no choice and the best logit must
        // win.
        QTest::newRow("k of one") << 5000 << 1 << 0.9f << 0.7f << false;
        // Only 30 tokens exist for a k of 40, so the selection must stop at the vocabulary's size.
        QTest::newRow("k above the vocabulary") << 30 << 40 << 0.9f << 0.7f << false;
        QTest::newRow("k equal to the vocabulary") << 64 << 64 << 0.5f << 1.5f << false;
        // 1237 is odd, so any even block size leaves a remainder, and the tokens at the end must
        // still be considered.
        QTest::newRow("vocabulary not a multiple of the block") << 1237 << 200 << 0.95f << 0.8f << true;
    }

    void sameTokensAsTheWholeVocabulary()
    {
        QFETCH(int, vocab);
        QFETCH(int, topK);
        QFETCH(float, topP);
        QFETCH(float, temperature);
        QFETCH(bool, peak);
        // A fixed seed gives the same logits in each run, so a reported draw can be repeated.
        std::mt19937 random(20261214);
        // Two chains are needed because sampling changes a chain's state. Sharing one would let
        // the first pick influence the second.
        Chain whole = makeChain(topK, topP, temperature, 77);
        Chain top = makeChain(topK, topP, temperature, 77);
        // Kept over all 40 draws, so entries left by one draw would show up as a wrong token in
        // the next.
        std::vector<llama_token_data> scratch;
        for (int draw = 0; draw < 40; ++draw) {
            const std::vector<float> logits = randomLogits(vocab, random, peak);
            const llama_token expected = sampleWholeVocabulary(whole.get(), logits);
            const llama_token token = LlamaSampling::sampleTop(top.get(), logits.data(), vocab, topK, scratch);
            QVERIFY2(token == expected, qPrintable(QStringLiteral("draw %1: %2 instead of %3").arg(draw).arg(token).arg(expected)));
        }
    }

    void topCandidates_data()
    {
        QTest::addColumn<QList<float>>("logits");
        QTest::addColumn<int>("k");
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("best at the end") << QList<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 30} << 3;
        QTest::newRow("best at the start") << QList<float>{30, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 1} << 2;
        QTest::newRow("ties keep the lower ids") << QList<float>(40, 1.5f) << 3;
        // The best are 9 (id 4) and 5 (id 1); the two places left go to the first of the many 2s,
        // so the result is 4, 1, 2, 3.
        QTest::newRow("ties at the cut") << QList<float>{0, 5, 2, 2, 9, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2} << 4;
        // Three tokens are finite, and k asks for four: the result is 1, 5, 3 and then id 0, the
        // first of the masked ones. Masked tokens rank last but are not left out.
        QTest::newRow("masked tokens") << QList<float>{-inf, 3, -inf, 1, -inf, 2} << 4;
        QTest::newRow("k above the size") << QList<float>{3, 1, 2} << 10;
        QTest::newRow("one token") << QList<float>{-2} << 40;
        QTest::newRow("k of zero") << QList<float>{3, 1, 2} << 0;
        QTest::newRow("no tokens") << QList<float>{} << 5;
    }

    void topCandidates()
    {
        QFETCH(QList<float>, logits);
        QFETCH(int, k);
        // The oracle: every token, stably sorted by logit, highest first; the first k.
        std::vector<llama_token> ids(size_t(logits.size()));
        std::iota(ids.begin(), ids.end(), 0);
        // The stable sort keeps equal logits in id order, which makes the lower id win a tie.
        std::stable_sort(ids.begin(), ids.end(), [&](llama_token a, llama_token b) { return logits[a] > logits[b]; });
        ids.resize(std::min(ids.size(), size_t(std::max(k, 0))));

        std::vector<llama_token_data> candidates{{99, 0.0f, 0.0f}}; // left from an earlier token
        LlamaSampling::topCandidates(logits.constData(), int(logits.size()), k, candidates);
        std::vector<llama_token> got;
        for (const llama_token_data &candidate : candidates) {
            got.push_back(candidate.id);
            QCOMPARE(candidate.logit, logits[candidate.id]);
        }
        // Compares the order as well as the set. In the rows "k of zero" and "no tokens" the
        // expected list is empty, so the old entry 99 has to be gone too.
        QCOMPARE(got, ids);
    }
};

QTEST_GUILESS_MAIN(LlamaSamplingTest)
#include "tst_llamasampling.moc"
