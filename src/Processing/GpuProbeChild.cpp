// The child side of the GPU probe: "morvid --probe-gpu <engine> --backend … --model …" loads one
// model on one GPU back end, runs it once on a trivial input and reports through its exit code.
#include "GpuProbe.h"

#include "ComputeDevices.h"
#include "LlamaContext.h"
#include "Logger.h"
#include "WhisperEngine.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <exception>
#include <memory>
#include <vector>

namespace GpuProbe {

namespace {

constexpr int kPassed = 0;
constexpr int kLoadFailed = 64;
constexpr int kBadArguments = 65;

} // namespace

int runWhisperTest(const Request &request)
{
    // The device index alone picks the GPU; its numbering is GpuDeviceInfo's.
    return runWhisperDeviceTest(request.device, request.modelPath) ? kPassed : kLoadFailed;
}

int runLlamaTest(const Request &request)
{
    llamaBackendInit();
    int exitCode = kLoadFailed;
    {
        LlamaContext context;
        LlamaParams params;
        params.modelPath = request.modelPath;
        params.backend = request.backend;
        params.device = request.card;
        params.useMlock = request.mlock;
        params.gpuLayers = -1;
        params.contextSize = 512;
        params.maxTokens = 4;
        QString reply, error;
        // The reply is not looked at: the layer answering true is the test.
        if (context.generate({{QStringLiteral("user"), QStringLiteral("Hi")}}, params, {}, reply, error))
            exitCode = kPassed;
        else
            MORVID_LOG_WARNING(QStringLiteral("probe: llama did not run: %1").arg(error));
    }
    llamaBackendFree();
    return exitCode;
}

ChildEngines defaultChildEngines()
{
    ChildEngines engines;
    engines.installLogHandlers = [] {
        installWhisperLogHandler();
        installLlamaLogHandlers();
    };
    engines.whisperTest = runWhisperTest;
    engines.llamaTest = runLlamaTest;
    return engines;
}

int childMain(int argc, char **argv)
{
    return childMain(argc, argv, defaultChildEngines());
}

int childMain(int argc, char **argv, const ChildEngines &engines)
{
    // First, so that a GPU load inside the child never starts a probe of its own. Linux shows no
    // error boxes: a crash or abort ends the child at once and the parent reads how it ended.
    markProbeChild();

    int exitCode = kLoadFailed;
    {
        int appArgc = argc;
        QCoreApplication app(appArgc, argv);
        Request request;
        QString logPath, profile;
        if (!parseArguments(QCoreApplication::arguments(), &request, &logPath, &profile)
            || !QFileInfo::exists(request.modelPath))
            return kBadArguments; // nothing logged, no names set

        // The parent's names, so the application-data folder and settings stores are its own.
        QCoreApplication::setOrganizationName(QStringLiteral("Lortex Labs"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("lortexlabs.com"));
        if (!profile.isEmpty())
            QCoreApplication::setApplicationName(profile);
        if (!logPath.isEmpty())
            Logger::setFileOverride(logPath); // before the first line creates the logger
        if (engines.installLogHandlers)
            engines.installLogHandlers();

        MORVID_LOG_INFO(QStringLiteral("probe: %1 on %2 (%3), device %4, model %5")
                            .arg(request.engine, request.backend,
                                 request.card.isEmpty() ? QStringLiteral("automatic") : request.card)
                            .arg(request.device)
                            .arg(QFileInfo(request.modelPath).fileName()));
        ComputeDevices::loadGpuBackends();

        const auto &test = request.engine == QLatin1String("whisper") ? engines.whisperTest : engines.llamaTest;
        try {
            if (test)
                exitCode = test(request);
        } catch (const std::exception &e) {
            MORVID_LOG_WARNING(QStringLiteral("probe: %1").arg(QString::fromUtf8(e.what())));
            exitCode = kLoadFailed;
        } catch (...) {
            MORVID_LOG_WARNING(QStringLiteral("probe: failed"));
            exitCode = kLoadFailed;
        }
        MORVID_LOG_INFO(QStringLiteral("probe: done, exit %1").arg(exitCode));
    }
    return exitCode;
}

} // namespace GpuProbe
