#pragma once

// The speech engine's own spoken-language detection, without whisper.cpp: the recording is cut
// into 30-second windows, the loudest (at most five) are judged one by one by an injected judge
// (whisper.cpp's language detector in the engine) and the language probabilities are summed.
// Quiet recordings fall back to their quieter windows; one without any usable window is left to
// the recogniser. Runs on the calling thread; keeps no state.

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

namespace SpokenLanguage {

constexpr qint64 kWindowSamples = 480000; // 30 s at 16 kHz
constexpr qint64 kShortestWindow = 80000; // 5 s
constexpr double kSpeechLoudness = 0.005;
constexpr double kQuietLoudness = 0.0005;
constexpr int kMaxWindows = 5;

struct Window
{
    qint64 start = 0; // first sample
    qint64 length = 0;
    double loudness = 0.0; // root mean square
};

// Consecutive windows from sample 0; a piece shorter than 5 s ends the cutting unless it is the
// first one. An empty recording gives none.
QList<Window> cutWindows(const float *samples, qint64 count);

struct Choice
{
    QList<Window> windows; // loudest first, at most five
    bool quiet = false; // no speech window: the quiet ones stand in
};
Choice chooseWindows(const QList<Window> &windows);

// What the judge says of one window.
struct Verdict
{
    bool skipped = false; // the window could not be prepared: no log line, not counted
    int rc = 0; // the language index, or a negative failure code
    bool broken = false; // the recogniser threw: its context must not be used again
};
// Fills `probabilities` (one entry per language) when it judges the window.
using Judge = std::function<Verdict(const Window &window, std::vector<float> &probabilities)>;

struct Detection
{
    QString code; // empty: no language found
    bool judgedAny = false; // the judge was asked at all (the crash stage was set)
};

// `languageCount` entries of probability; `codeOf` names a language index. `failed`, when not
// null, is written only when the loop ends without a result after a counted failure or stop.
// `beforeJudging` runs once, right before the first judgement (the engine sets its crash stage).
Detection detect(const float *samples, qint64 count, int languageCount, const Judge &judge,
                 const std::function<QString(int)> &codeOf, const std::atomic_bool &cancel, bool *failed,
                 const std::function<void()> &beforeJudging = {});

} // namespace SpokenLanguage
