#include "EnginePreparation.h"

#include "ComputeDevices.h"
#include "CrashReporter.h"
#include "LlamaContext.h"
#include "Logger.h"
#include "StartupTimer.h"
#include "TranscriptionTypes.h"
#include "WhisperEngine.h"

#include <ggml.h>

using namespace Qt::StringLiterals;

void prepareEngines(const QString &logSource)
{
    // Aborts inside the tensor library are kept for the crash record from the moment its back ends
    // load.
    ggml_set_abort_callback(CrashReporter::onGgmlAbort);
    ComputeDevices::loadBackends();

    registerTranscriptionMetaTypes();
    qRegisterMetaType<LlamaParams>();
    installWhisperLogHandler();
    installLlamaLogHandlers();
    llamaBackendInit();
    // The language-model layer's abort hook only logs; the crash reporter's also keeps the message
    // for the crash record of the abort that follows, so it is the one in force.
    ggml_set_abort_callback(CrashReporter::onGgmlAbort);
    Logger::instance()->log(Logger::Info,
                            u"startup: engines initialised at %1 ms"_s.arg(startupTimer().elapsed()), logSource);

    ComputeDevices::logDevices();
}
