#include "DecodingOverride.h"

#include "Logger.h"
#include "WhisperEngine.h"

#include <whisper.h>

bool applyDecodingOverride()
{
    if (qEnvironmentVariable("MORVID_WHISPER_DECODING") != QLatin1String("greedy"))
        return false;
    WhisperEngine::setDefaultDecodingAdjuster([](whisper_full_params &params) {
        params.strategy = WHISPER_SAMPLING_GREEDY;
        params.greedy.best_of = 1;
        params.beam_search.beam_size = 1;
        params.temperature_inc = 0.0f;
    });
    MORVID_LOG_INFO(QStringLiteral("Transcription: greedy decoding without fallback (MORVID_WHISPER_DECODING)"));
    return true;
}
