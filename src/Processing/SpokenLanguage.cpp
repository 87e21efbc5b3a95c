/*
 * Scores the loudest stretches of a recording with a judge and names the language with the highest
 * total. detect() drives it: cutWindows() measures each stretch, chooseWindows() ranks and limits
 * them, and the judge then fills one probability buffer per window, which is added to running
 * sums. The code is set only when at least one window was judged and no failure ended the loop
 * early. Nothing is kept between calls.
 */
#include "SpokenLanguage.h"

#include "WhisperLog.h"

#include <algorithm>
#include <cmath>

namespace SpokenLanguage {

namespace {

QString seconds(qint64 sample)
{
    return QString::number(double(sample) / 16000.0, 'f', 0);
}

} // namespace

QList<Window> cutWindows(const float *samples, qint64 count)
{
    QList<Window> windows;
    for (qint64 start = 0; start < count; start += kWindowSamples) {
        const qint64 length = std::min(kWindowSamples, count - start);
        // A short tail is dropped, but a short whole recording is kept. With 500000 samples the
        // first window takes 480000 and the remaining 20000 are left out; a recording of 20000
        // samples alone still gives one window.
        if (length < kShortestWindow && start > 0)
            break;
        double sum = 0.0;
        for (qint64 i = 0; i < length; ++i)
            sum += double(samples[start + i]) * double(samples[start + i]);
        // The length is at least 1 here because start < count, so the division never meets zero.
        windows.append({start, length, std::sqrt(sum / double(length))});
    }
    return windows;
}

Choice chooseWindows(const QList<Window> &windows)
{
    Choice choice;
    QList<Window> quiet;
    for (const Window &w : windows) {
        // Windows under the quiet limit are dropped altogether. A window of 0.003 counts as quiet
        // and is used only if no window reaches 0.005.
        if (w.loudness >= kSpeechLoudness)
            choice.windows.append(w);
        else if (w.loudness >= kQuietLoudness)
            quiet.append(w);
    }
    if (choice.windows.isEmpty() && !quiet.isEmpty()) {
        choice.windows = quiet;
        choice.quiet = true;
    }
    // Sorting comes before the cut, so that the cut removes the quietest windows; the stable sort
    // keeps equally loud ones in time order.
    std::stable_sort(choice.windows.begin(), choice.windows.end(),
                     [](const Window &a, const Window &b) { return a.loudness > b.loudness; });
    if (choice.windows.size() > kMaxWindows)
        choice.windows.resize(kMaxWindows);
    return choice;
}

Detection detect(const float *samples, qint64 count, int languageCount, const Judge &judge,
                 const std::function<QString(int)> &codeOf, const std::atomic_bool &cancel, bool *failed,
                 const std::function<void()> &beforeJudging)
{
    Detection detection;
    const Choice choice = chooseWindows(cutWindows(samples, count));
    if (choice.quiet)
        whisperLog(Logger::Info, QStringLiteral("whisper: quiet recording, judging the language from its loudest windows"));
    if (choice.windows.isEmpty()) {
        whisperLog(Logger::Info, QStringLiteral("whisper: no window loud enough for language detection; leaving it to whisper"));
        return detection;
    }

    if (beforeJudging)
        beforeJudging();
    detection.judgedAny = true;

    std::vector<float> sums(size_t(std::max(languageCount, 0)), 0.0f);
    std::vector<float> probabilities(sums.size(), 0.0f);
    int successes = 0;
    int failures = 0;
    bool stopped = false;
    for (const Window &window : choice.windows) {
        // A cancelled run returns with an empty code and leaves *failed untouched.
        if (cancel.load(std::memory_order_acquire))
            return detection;
        std::fill(probabilities.begin(), probabilities.end(), 0.0f);
        const Verdict verdict = judge(window, probabilities);
        if (verdict.skipped)
            continue;
        if (verdict.rc < 0) {
            whisperLog(Logger::Warning, QStringLiteral("whisper: language detection failed at %1 s (rc=%2)")
                                            .arg(seconds(window.start))
                                            .arg(verdict.rc));
            if (verdict.broken) {
                ++failures;
                stopped = true;
                break;
            }
            // Only these two codes and a broken recogniser count as failures; other negative codes
            // just pass over the window. Such a code before any success ends the loop, after a
            // success the next window is still tried.
            if (verdict.rc == -6 || verdict.rc == -7) {
                ++failures;
                if (failures == 1 && successes == 0) {
                    stopped = true;
                    break;
                }
            }
            continue;
        }
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] += probabilities[i];
        ++successes;
        const float p = size_t(verdict.rc) < probabilities.size() ? probabilities[size_t(verdict.rc)] : 0.0f;
        whisperLog(Logger::Info, QStringLiteral("whisper: language at %1 s: %2 (p = %3)")
                                     .arg(seconds(window.start), codeOf(verdict.rc), QString::number(p, 'f', 2)));
    }

    // The sums decide, not single windows: 0.6 + 0.2 loses to 0.3 + 0.7. A stop discards the sums,
    // even after successful windows.
    if (successes > 0 && !stopped && !sums.empty()) {
        // max_element keeps the first of equal sums: the lowest language index wins a tie.
        const auto best = std::max_element(sums.begin(), sums.end());
        const int winner = int(best - sums.begin());
        detection.code = codeOf(winner);
        whisperLog(Logger::Info, QStringLiteral("whisper: language detected from %1 speech window(s): %2 (p = %3)")
                                     .arg(successes)
                                     .arg(detection.code, QString::number(*best / float(successes), 'f', 2)));
        return detection;
    }
    if (failed)
        *failed = failures > 0;
    return detection;
}

} // namespace SpokenLanguage
