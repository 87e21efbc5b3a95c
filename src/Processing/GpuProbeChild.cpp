// The child side of the GPU probe: "morvid --probe-gpu <engine> --backend … --model …" loads one
// model on one GPU back end, runs it once on a trivial input and reports through its exit code.
#include "GpuProbe.h"

#include "ComputeDevices.h"
#include "LlamaContext.h"
#include "Logger.h"
#include "WhisperEngine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

#include <exception>
#include <memory>
#include <vector>

namespace GpuProbe {

namespace {

constexpr int kPassed = 0;
constexpr int kLoadFailed = 64;
constexpr int kBadArguments = 65;

constexpr char kListingPrefix[] = "gpu-devices: ";

// "--probe-gpu devices" with only "--log" and "--profile" pairs after it.
bool parseListingArguments(const QStringList &arguments, QString *logPath, QString *profile)
{
    const int switchAt = arguments.indexOf(QStringLiteral("--probe-gpu"));
    for (int i = switchAt + 2; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--log"))
            *logPath = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--profile"))
            *profile = arguments.at(i + 1);
        else
            return false;
    }
    return true;
}

int runDeviceListing(const QStringList &arguments, const ChildEngines &engines)
{
    QString logPath, profile;
    if (!parseListingArguments(arguments, &logPath, &profile))
        return kBadArguments;
    QCoreApplication::setOrganizationName(QStringLiteral("Lortex Labs"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("lortexlabs.com"));
    if (!profile.isEmpty())
        QCoreApplication::setApplicationName(profile);
    if (!logPath.isEmpty())
        Logger::setFileOverride(logPath);
    if (engines.installLogHandlers)
        engines.installLogHandlers();
    MORVID_LOG_INFO(QStringLiteral("probe: listing the devices"));
    ComputeDevices::loadGpuBackends();
    const QByteArray line = deviceListingLine(ComputeDevices::loadedDevices());
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    MORVID_LOG_INFO(QStringLiteral("probe: done, exit %1").arg(kPassed));
    return kPassed;
}

} // namespace

QStringList deviceListingArguments(const QString &logPath)
{
    return {QStringLiteral("--probe-gpu"), QStringLiteral("devices"), QStringLiteral("--profile"),
            QCoreApplication::applicationName(), QStringLiteral("--log"), logPath};
}

bool isDeviceListing(const QStringList &arguments)
{
    const int switchAt = arguments.indexOf(QStringLiteral("--probe-gpu"));
    return switchAt >= 0 && arguments.value(switchAt + 1) == QLatin1String("devices");
}

QByteArray deviceListingLine(const QList<ComputeDevices::Device> &devices)
{
    QJsonArray list;
    for (const ComputeDevices::Device &device : devices) {
        list.append(QJsonObject{{QStringLiteral("type"), device.type},
                                {QStringLiteral("name"), device.name},
                                {QStringLiteral("description"), device.description},
                                {QStringLiteral("registry"), device.registry}});
    }
    // A line feed first: the line must not join a log line that lacks its end.
    return '\n' + QByteArray(kListingPrefix) + QJsonDocument(list).toJson(QJsonDocument::Compact) + '\n';
}

bool parseDeviceListing(const QByteArray &output, QList<ComputeDevices::Device> *devices)
{
    for (const QByteArray &line : output.split('\n')) {
        if (!line.startsWith(kListingPrefix))
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.mid(int(sizeof kListingPrefix) - 1), &error);
        if (error.error != QJsonParseError::NoError || !document.isArray())
            return false;
        QList<ComputeDevices::Device> parsed;
        for (const QJsonValue &value : document.array()) {
            const QJsonObject object = value.toObject();
            if (!object.value(QStringLiteral("type")).isDouble())
                return false;
            ComputeDevices::Device device;
            device.type = object.value(QStringLiteral("type")).toInt();
            device.name = object.value(QStringLiteral("name")).toString();
            device.description = object.value(QStringLiteral("description")).toString();
            device.registry = object.value(QStringLiteral("registry")).toString();
            parsed.append(device);
        }
        *devices = parsed;
        return true;
    }
    return false;
}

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
        if (isDeviceListing(QCoreApplication::arguments()))
            return runDeviceListing(QCoreApplication::arguments(), engines);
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
