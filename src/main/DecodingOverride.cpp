/*
 * Turns two environment variables into one adjuster that edits whisper's parameters, and installs
 * nothing when neither holds a usable value.
 */
#include "DecodingOverride.h"

#include "Logger.h"
#include "WhisperEngine.h"

#include <whisper.h>

bool applyDecodingOverride()
{
    const bool greedy = qEnvironmentVariable("MORVID_WHISPER_DECODING") == QLatin1String("greedy");
    bool threadsGiven = false;
    const int threads = qEnvironmentVariableIntValue("MORVID_WHISPER_THREADS", &threadsGiven);
    // Text that is no number, or a value such as 1 or 65, counts as not set and is not logged.
    const bool threadsOn = threadsGiven && threads >= 2 && threads <= 64;
    if (!greedy && !threadsOn)
        return false;
    WhisperEngine::setDefaultDecodingAdjuster([greedy, threadsOn, threads](whisper_full_params &params) {
        if (greedy) {
            params.strategy = WHISPER_SAMPLING_GREEDY;
            params.greedy.best_of = 1;
            params.beam_search.beam_size = 1;
            // With no temperature step, whisper has no higher temperature at which to retry a
            // failed decode.
            params.temperature_inc = 0.0f;
        }
        if (threadsOn)
            params.n_threads = threads;
    });
    if (greedy)
        MORVID_LOG_INFO(QStringLiteral("Transcription: greedy decoding without fallback (MORVID_WHISPER_DECODING)"));
    if (threadsOn)
        MORVID_LOG_INFO(QStringLiteral("Transcription: computes on %1 threads (MORVID_WHISPER_THREADS)").arg(threads));
    return true;
}
