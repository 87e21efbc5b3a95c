/*
 * Decides who speaks in each transcript segment, from two independent sources. The channel path
 * compares microphone and system loudness block by block, allowing for echo, and lets the blocks
 * of a segment vote. The diarization path matches turns to segments by overlap in time, folds
 * minor speakers into others and numbers the rest; a separate step cuts segments at speaker
 * changes between words. In all of them -1 stands for undecided, and speaker ids double as vector
 * indices, which is why negative ids are passed over before any lookup.
 */
#include "SpeakerAttribution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Segments with this label are neither relabelled by assignSpeakerLabels nor cut by
// splitSegmentsAtTurns.
const QString kMe = QStringLiteral("me");

double duration(const TranscriptionSegment &segment)
{
    return std::max(segment.end - segment.start, 0.0);
}

// ⌊x⌋ or ⌈x⌉ of a block position, kept to 0..limit before the conversion to an integer.
std::size_t clampedBlock(double position, std::size_t limit)
{
    // Written as a negated comparison so that NaN ends up at 0 as well. The limit is checked on
    // the double, because converting a value out of the integer's range is undefined.
    if (!(position > 0.0))
        return 0;
    if (position >= double(limit))
        return limit;
    return std::size_t(position);
}

// Each -1 takes the value before it, then each remaining -1 the value after it.
void fillGaps(std::vector<int> &values)
{
    // {-1, 0, -1, 1} becomes {-1, 0, 0, 1} here and {0, 0, 0, 1} after the backward pass. Values
    // that are all -1 stay so.
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] < 0)
            values[i] = values[i - 1];
    }
    for (std::size_t i = values.size(); i-- > 1;) {
        if (values[i - 1] < 0)
            values[i - 1] = values[i];
    }
}

// The speaker a segment's turns give it, or -1: the speaker with the most overlap (ties go to the
// one that got there first), else the nearest turn's within `maxGap` seconds.
int speakerForSegment(const TranscriptionSegment &segment, const QList<DiarizationTurn> &turns, int speakerCount,
                      double maxGap)
{
    // Indexed by speaker id, so speakerCount has to be above the highest id in the turns.
    std::vector<double> sums(std::size_t(speakerCount), 0.0);
    int speaker = -1;
    double largest = 0.0;
    int nearest = -1;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const DiarizationTurn &turn : turns) {
        if (turn.speaker < 0)
            continue;
        const double overlap = std::min(turn.end, segment.end) - std::max(turn.start, segment.start);
        if (overlap > 0.0) {
            double &sum = sums[std::size_t(turn.speaker)];
            sum += overlap;
            // Strictly greater, so a speaker who only draws level later does not take over. The
            // sum runs over all turns of a speaker: two turns of 1 s beat another speaker's single
            // turn of 1.5 s.
            if (sum > largest) {
                largest = sum;
                speaker = turn.speaker;
            }
            continue;
        }
        // Stays 0 for a turn that only touches the segment, which makes it the nearest possible
        // one.
        double distance = 0.0;
        if (turn.start > segment.end)
            distance = turn.start - segment.end;
        else if (turn.end < segment.start)
            distance = segment.start - turn.end;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = turn.speaker;
        }
    }
    if (speaker >= 0)
        return speaker;
    return nearest >= 0 && nearestDistance <= maxGap ? nearest : -1;
}

// A stretch of consecutive words by one speaker; both indices are inclusive.
struct Run
{
    int speaker;
    int first; // word indices
    int last;
};

} // namespace

// Takes its values by copy, since it sorts them. The index is rounded down and nothing is
// interpolated: of 4 values, q = 0.95 gives index 2, the third smallest and not the largest.
float percentile(std::vector<float> values, double q)
{
    if (values.empty())
        return 0.0f;
    std::sort(values.begin(), values.end());
    const double share = std::clamp(q, 0.0, 1.0);
    const auto index = std::size_t(std::floor(double(values.size() - 1) * share));
    return values[std::min(index, values.size() - 1)];
}

float loudnessFloor(const std::vector<float> &levels)
{
    // The first term matters for a channel that is never quiet. With every level at 0.1 the 5th
    // percentile is 0.1 too, but the floor becomes 0.02, so the activity threshold of three floors
    // (0.06) still lies below the signal.
    const float floor = std::min(0.2f * percentile(levels, 0.95), percentile(levels, 0.05));
    // Keeps the floor above zero for a silent channel, so the thresholds built on it stay
    // positive.
    return std::max(floor, 0.00001f);
}

std::vector<int> attributeSegmentsByChannel(const LoudnessSidecar &sidecar, const QList<TranscriptionSegment> &segments,
                                            ChannelStats *stats)
{
    std::vector<int> answers(std::size_t(segments.size()), -1);
    // Levels are interleaved, microphone first, so two values make one block; an odd value at the
    // end is dropped.
    const std::size_t blocks = sidecar.channels == 2 ? sidecar.levels.size() / 2 : 0;
    if (blocks == 0 || segments.isEmpty() || sidecar.blockMs <= 0)
        return answers;

    std::vector<float> mic(blocks);
    std::vector<float> sys(blocks);
    for (std::size_t b = 0; b < blocks; ++b) {
        mic[b] = sidecar.levels[b * 2];
        sys[b] = sidecar.levels[b * 2 + 1];
    }
    const float micFloor = loudnessFloor(mic);
    const float systemFloor = loudnessFloor(sys);
    const float micMedian = percentile(mic, 0.5);

    // How much of the loudspeakers' sound the microphone picks up, where the system audio is loud.
    std::vector<float> ratios;
    for (std::size_t b = 0; b < blocks; ++b) {
        // Only blocks where the system audio is clearly above its floor tell anything about echo.
        // As the floor is above zero, the condition also rules out a division by zero.
        if (sys[b] > 4.0f * systemFloor)
            ratios.push_back(mic[b] / sys[b]);
    }
    // The median keeps blocks in which the user talks over the other side from setting the
    // coupling, as long as they are the minority.
    const float coupling = ratios.empty() ? 0.0f : std::clamp(percentile(std::move(ratios), 0.5), 0.0f, 1.0f);
    if (stats)
        *stats = {micFloor, systemFloor, coupling};

    std::vector<char> micActive(blocks);
    std::vector<char> sysActive(blocks);
    for (std::size_t b = 0; b < blocks; ++b) {
        // The microphone has to beat its own noise and four times the expected echo. With a
        // coupling of 0.1 and a system level of 0.5 the echo is about 0.05, so the microphone
        // counts only above 0.2.
        micActive[b] = mic[b] > std::max(3.0f * micFloor, 4.0f * coupling * sys[b]);
        sysActive[b] = sys[b] > 3.0f * systemFloor;
    }

    const double blockSeconds = sidecar.blockMs / 1000.0;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        // Start rounds down and end rounds up, so partly covered blocks count: with 100 ms blocks,
        // 1.23 to 1.47 s covers blocks 12, 13 and 14. `last` is exclusive.
        const std::size_t first = clampedBlock(std::floor(segments[i].start / blockSeconds), blocks);
        const std::size_t last = std::max(first, clampedBlock(std::ceil(segments[i].end / blockSeconds), blocks));
        if (last == first)
            continue;
        int m = 0;
        int s = 0;
        for (std::size_t b = first; b < last; ++b) {
            // A block with both channels active counts for the microphone alone, because its
            // threshold already allows for echo.
            if (micActive[b])
                ++m;
            else if (sysActive[b])
                ++s;
        }
        int &answer = answers[std::size_t(i)];
        if (m + s == 0)
            continue;
        // A tie goes to the system audio.
        if (s >= m) {
            answer = 1;
            continue;
        }
        answer = 0;
        // The microphone may be active only through echo: quiet for this recording while the
        // other side is far louder.
        const float micLoud = percentile(std::vector<float>(mic.begin() + qsizetype(first), mic.begin() + qsizetype(last)), 0.9);
        const float sysLoud = percentile(std::vector<float>(sys.begin() + qsizetype(first), sys.begin() + qsizetype(last)), 0.9);
        // With a microphone median of 0.02, a loud microphone level of 0.03 and a system level of
        // 0.4, both conditions hold (0.03 < 0.04 and 0.4 > 0.3) and the answer turns to 1.
        if (micLoud < 2.0f * micMedian && sysLoud > 10.0f * micLoud)
            answer = 1;
    }
    fillGaps(answers);
    return answers;
}

QStringList assignSpeakerLabels(const QList<TranscriptionSegment> &segments, const QStringList &previousLabels,
                                const QList<DiarizationTurn> &turns, const SpeakerLabelParams &params, int *numbered,
                                int *folded)
{
    QStringList labels;
    labels.reserve(segments.size());
    for (qsizetype i = 0; i < segments.size(); ++i)
        labels << (i < previousLabels.size() ? previousLabels[i] : QString());
    // Both counts are set before the early returns, so the caller reads 0 and not an old value
    // when nothing gets labelled.
    if (numbered)
        *numbered = 0;
    if (folded)
        *folded = 0;
    if (segments.isEmpty() || turns.isEmpty())
        return labels;

    int speakerCount = 0;
    for (const DiarizationTurn &turn : turns)
        speakerCount = std::max(speakerCount, turn.speaker + 1);
    if (speakerCount == 0)
        return labels;

    // Segments of "me" stay at -1 throughout, which keeps them out of the totals, the folding and
    // the numbering.
    std::vector<int> assigned(std::size_t(segments.size()), -1);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (labels[i] != kMe)
            assigned[std::size_t(i)] = speakerForSegment(segments[i], turns, speakerCount, params.maxGapSeconds);
    }

    std::vector<double> totals(std::size_t(speakerCount), 0.0);
    double grandTotal = 0.0;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (assigned[std::size_t(i)] >= 0) {
            // Speech is measured by the segments a speaker was given, not by the length of the
            // turns.
            totals[std::size_t(assigned[std::size_t(i)])] += duration(segments[i]);
            grandTotal += duration(segments[i]);
        }
    }

    // A speaker without any measured time is neither kept nor counted as folded.
    std::vector<int> order;
    for (int k = 0; k < speakerCount; ++k) {
        if (totals[std::size_t(k)] > 0.0)
            order.push_back(k);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return totals[std::size_t(a)] > totals[std::size_t(b)]; });
    std::vector<char> retained(std::size_t(speakerCount), 0);
    int retainedCount = 0;
    int foldedCount = 0;
    for (std::size_t n = 0; n < order.size(); ++n) {
        const double total = totals[std::size_t(order[n])];
        // The speaker with the most speech is kept whatever the limits say. With the default
        // limits and 1000 s of speech, the share asks for 30 s: a later speaker with 22 s stays
        // through keepSeconds, one with 12 s is folded.
        const bool keep = n == 0
                          || (total >= params.minSeconds
                              && (total >= params.minShare * grandTotal || total >= params.keepSeconds)
                              && retainedCount < params.maxSpeakers);
        if (keep) {
            retained[std::size_t(order[n])] = 1;
            ++retainedCount;
        } else {
            ++foldedCount;
        }
    }

    // Segments of folded speakers go to the nearest kept speaker, earlier segments first.
    auto isRetained = [&](int speaker) { return speaker >= 0 && retained[std::size_t(speaker)]; };
    for (std::size_t i = 0; i < assigned.size(); ++i) {
        if (assigned[i] < 0 || isRetained(assigned[i]))
            continue;
        int replacement = -1;
        // Any kept speaker before the segment wins over one after it, however far back; the
        // forward search runs only when this one finds nothing. Undecided segments are passed
        // over.
        for (std::size_t j = i; j-- > 0;) {
            if (isRetained(assigned[j])) {
                replacement = assigned[j];
                break;
            }
        }
        for (std::size_t j = i + 1; replacement < 0 && j < assigned.size(); ++j) {
            if (isRetained(assigned[j]))
                replacement = assigned[j];
        }
        assigned[i] = replacement;
    }

    // 0 means no number yet. Numbering after the folding leaves no holes: kept ids 4, 1, 4 become
    // speaker_1, speaker_2, speaker_1.
    std::vector<int> numbers(std::size_t(speakerCount), 0);
    int next = 0;
    for (std::size_t i = 0; i < assigned.size(); ++i) {
        const int speaker = assigned[i];
        if (speaker < 0)
            continue;
        if (numbers[std::size_t(speaker)] == 0)
            numbers[std::size_t(speaker)] = ++next;
        labels[qsizetype(i)] = QStringLiteral("speaker_%1").arg(numbers[std::size_t(speaker)]);
    }
    if (numbered)
        *numbered = next;
    if (folded)
        *folded = foldedCount;
    return labels;
}

int splitSegmentsAtTurns(QList<TranscriptionSegment> &segments, QStringList &labels,
                         const QList<DiarizationTurn> &turns, std::vector<int> *indexMap, double minRunSeconds)
{
    QList<TranscriptionSegment> newSegments;
    QStringList newLabels;
    std::vector<int> positions;
    int split = 0;

    for (qsizetype i = 0; i < segments.size(); ++i) {
        const TranscriptionSegment &segment = segments[i];
        const QString label = i < labels.size() ? labels[i] : QString();
        auto keepWhole = [&] {
            newSegments << segment;
            newLabels << label;
            positions.push_back(int(i));
        };

        QList<DiarizationTurn> over;
        for (const DiarizationTurn &turn : turns) {
            if (turn.speaker >= 0 && turn.end > segment.start && turn.start < segment.end)
                over << turn;
        }
        const QList<TranscriptionWord> &words = segment.words;
        if (turns.isEmpty() || label == kMe || words.size() < 2 || over.size() < 2) {
            keepWhole();
            continue;
        }

        std::vector<int> wordSpeakers(std::size_t(words.size()), -1);
        for (qsizetype w = 0; w < words.size(); ++w) {
            // Unlike a segment, a word goes to the single turn that overlaps it most, without
            // adding up turns of the same speaker.
            double best = 0.0;
            for (const DiarizationTurn &turn : over) {
                const double overlap = std::min(turn.end, words[w].end) - std::max(turn.start, words[w].start);
                if (overlap > best) {
                    best = overlap;
                    wordSpeakers[std::size_t(w)] = turn.speaker;
                }
            }
        }
        // Words that fall between turns join the speaker before them, or after them at the start,
        // so they open no run of their own.
        fillGaps(wordSpeakers);

        std::vector<Run> runs;
        for (int w = 0; w < int(words.size()); ++w) {
            if (!runs.empty() && runs.back().speaker == wordSpeakers[std::size_t(w)])
                runs.back().last = w;
            else
                runs.push_back({wordSpeakers[std::size_t(w)], w, w});
        }
        // Measured from the first word's start to the last word's end, pauses included.
        auto runSeconds = [&](const Run &run) { return words[run.last].end - words[run.first].start; };
        while (runs.size() >= 2) {
            const auto shortRun =
                std::find_if(runs.begin(), runs.end(), [&](const Run &run) { return runSeconds(run) < minRunSeconds; });
            if (shortRun == runs.end())
                break;
            // The leftmost short run goes into the run before it, or the one after it when it is
            // the first; the neighbour keeps its speaker.
            const auto neighbour = shortRun == runs.begin() ? shortRun + 1 : shortRun - 1;
            neighbour->first = std::min(neighbour->first, shortRun->first);
            neighbour->last = std::max(neighbour->last, shortRun->last);
            runs.erase(shortRun);
            // Absorbing a run can bring two runs of one speaker together: A 4 s, B 0.4 s, A 3 s
            // ends as a single A, and the segment stays whole. Each round removes at least one
            // run, so the outer loop ends.
            for (std::size_t r = 1; r < runs.size();) {
                if (runs[r].speaker == runs[r - 1].speaker) {
                    runs[r - 1].last = runs[r].last;
                    runs.erase(runs.begin() + qsizetype(r));
                } else {
                    ++r;
                }
            }
        }
        if (runs.size() < 2) {
            keepWhole();
            continue;
        }

        ++split;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            TranscriptionSegment piece;
            piece.speakerId = segment.speakerId;
            // The outer pieces keep the segment's own bounds, so together they still span it;
            // inner cuts follow the word times and may leave pauses uncovered.
            piece.start = r == 0 ? segment.start : words[runs[r].first].start;
            piece.end = r + 1 == runs.size() ? segment.end : words[runs[r].last].end;
            QStringList texts;
            for (int w = runs[r].first; w <= runs[r].last; ++w) {
                piece.words << words[w];
                texts << words[w].text;
            }
            // The text is rebuilt from the words, so it can differ in spacing from the segment's
            // own text.
            piece.text = texts.join(QLatin1Char(' '));
            newSegments << piece;
            newLabels << label;
            positions.push_back(int(i));
        }
    }

    // Replaced only now, because `segment` and `words` refer into the old list during the loop.
    segments = newSegments;
    labels = newLabels;
    if (indexMap)
        *indexMap = std::move(positions);
    return split;
}
