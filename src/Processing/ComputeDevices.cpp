/*
 * Turns the devices that ggml reports into what a settings list, a model loader and the log need:
 * back-end names, card names, memory figures and ordered device plans. Device queries go through
 * the current DeviceRegistry, which is ggml's own unless setDeviceRegistry() has put another in
 * its place. Modules load lazily and once per process: the CPU's on the first listing, the GPUs'
 * when a caller goes through loadGpuBackends(). A setting is "auto", "cpu", a back end such as
 * "vulkan", or a back end and card such as "vulkan:Card A"; resolveBackend() and settingCard()
 * check it against the devices present. The shared state is one State object, whose two mutexes
 * guard the registry and the cached start tests.
 */
#include "ComputeDevices.h"

#include "CpuVariant.h"
#include "EnginePolicy.h"
#include "Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace ComputeDevices {

namespace {

// ggml's own registry.
class GgmlRegistry : public DeviceRegistry
{
public:
    // The devices of the modules loaded so far: the CPU's always, the GPUs' once something asked
    // for a GPU (allDevices).
    QList<Device> devices() const override
    {
        // ggml counts only the devices of registered modules, so the CPU module has to be loaded
        // before the count is taken.
        loadBackends();
        QList<Device> list;
        const size_t count = ggml_backend_dev_count();
        for (size_t i = 0; i < count; ++i) {
            ggml_backend_dev_t handle = ggml_backend_dev_get(i);
            if (!handle)
                continue;
            Device device;
            device.handle = handle;
            device.type = int(ggml_backend_dev_type(handle));
            device.name = QString::fromUtf8(ggml_backend_dev_name(handle)); // null reads as ""
            device.description = QString::fromUtf8(ggml_backend_dev_description(handle));
            // A device without a registry keeps an empty registry name, and gpuBackendsOf() then
            // leaves it out.
            if (ggml_backend_reg_t reg = ggml_backend_dev_backend_reg(handle))
                device.registry = QString::fromUtf8(ggml_backend_reg_name(reg));
            list.append(device);
        }
        return list;
    }

    // Both figures are written in each case: a device without a handle reports 0 and 0.
    void memory(const Device &device, quint64 *freeBytes, quint64 *totalBytes) const override
    {
        size_t freeMem = 0, totalMem = 0;
        if (device.handle)
            ggml_backend_dev_memory(device.handle, &freeMem, &totalMem);
        *freeBytes = freeMem;
        *totalBytes = totalMem;
    }

    // Opens the device for real and closes it at once, since a device can be listed and still fail
    // to initialise. A null handle counts as not starting.
    bool starts(const Device &device) const override
    {
        ggml_backend_t backend = device.handle ? ggml_backend_dev_init(device.handle, nullptr) : nullptr;
        if (!backend)
            return false;
        ggml_backend_free(backend);
        return true;
    }
};

struct State
{
    // Guards registry and standIn, which change together.
    QMutex registryMutex;
    std::shared_ptr<DeviceRegistry> registry = std::make_shared<GgmlRegistry>();
    bool standIn = false; // a test's registry replaces ggml's
    // Atomic so that gpuListAtHand() can read it without a lock. It stays false when no module
    // folder was found.
    std::atomic<bool> gpuModulesLoaded{false};
    QMutex startMutex; // held across a start test, so a second asker waits for the first
    // Results by lower-case back-end name, guarded by startMutex and dropped when the registry is
    // replaced.
    QHash<QString, bool> startCache;
};

// A function-local static is built on first use, and C++ makes that construction thread-safe, so
// callers need no set-up step.
State &state()
{
    static State instance;
    return instance;
}

// Hands out a shared copy, so a registry in use stays alive when setDeviceRegistry() replaces it
// meanwhile. The lock covers only the copy, not the queries made on it.
std::shared_ptr<DeviceRegistry> registry()
{
    State &s = state();
    QMutexLocker lock(&s.registryMutex);
    return s.registry;
}

// Every device, the GPUs included: whoever asks about GPUs needs their modules loaded.
QList<Device> allDevices()
{
    loadGpuBackends();
    return registry()->devices();
}

// The match is exact against the lower-case registry name, so `backend` must be lower case:
// "vulkan" matches, "Vulkan" does not.
QList<Device> gpuDevicesOf(const QList<Device> &devices, const QString &backend)
{
    QList<Device> list;
    for (const Device &device : devices) {
        if (isGpu(device) && registryName(device) == backend)
            list.append(device);
    }
    return list;
}

QList<Device> gpuDevicesOf(const QString &backend)
{
    return gpuDevicesOf(allDevices(), backend);
}

// Each back end once, in the order its first GPU appears; two Vulkan cards followed by a CUDA card
// give "vulkan", "cuda".
QStringList gpuBackendsOf(const QList<Device> &devices)
{
    QStringList backends;
    for (const Device &device : devices) {
        const QString name = registryName(device);
        if (isGpu(device) && !name.isEmpty() && !backends.contains(name))
            backends.append(name);
    }
    return backends;
}

quint64 totalMemory(const Device &device)
{
    quint64 freeBytes = 0, totalBytes = 0;
    registry()->memory(device, &freeBytes, &totalBytes);
    return totalBytes;
}

// Splits at the first colon only, so a card name may hold colons itself: "vulkan:Card A: 2" gives
// "Card A: 2". Without a colon there is no card and the result is empty.
QString cardPart(const QString &setting)
{
    const int colon = setting.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : setting.mid(colon + 1).trimmed();
}

// The folder of ggml's loadable modules: "ggml-backends" beside the executable, else the one the
// build was configured with; "" when neither exists.
QString backendFolder()
{
    // Searched once and kept for the process. applicationDirPath() needs the application object,
    // so a first call made before that exists considers only the configured folder, and later
    // calls keep that answer.
    static const QString folder = [] {
        QStringList candidates;
        if (QCoreApplication::instance())
            candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/ggml-backends");
        candidates << QStringLiteral(MORVID_GGML_BACKEND_DIR);
        for (const QString &candidate : std::as_const(candidates)) {
            if (QDir(candidate).exists())
                return QDir(candidate).absolutePath();
        }
        return QString();
    }();
    return folder;
}

} // namespace

// Concurrent first callers wait in call_once until the CPU module has been dealt with, so none of
// them lists devices too early.
QString loadBackends()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Our own choice of CPU module: ggml's would load every CPU module of the folder and pick
        // one by CPUID alone.
        CpuVariant::load(backendFolder());
    });
    return backendFolder();
}

// The CPU step comes first and has its own once flag. That matters because logDevices(), called
// inside the GPU step, reaches loadBackends() again through the registry; with a shared flag that
// inner call would wait for itself.
QString loadGpuBackends()
{
    loadBackends();
    static std::once_flag once;
    std::call_once(once, [] {
        const QString folder = backendFolder();
        if (folder.isEmpty()) {
            MORVID_LOG_WARNING(QStringLiteral("ComputeDevices: no folder of GPU back ends found; only the CPU is available"));
            // This still completes the once flag, so the folder is not looked for again in this
            // process.
            return;
        }
        const QDir dir(folder);
        for (const QString &file : dir.entryList({QStringLiteral("libggml-*.so")}, QDir::Files)) {
            // The CPU module was already chosen by CpuVariant, and libggml-base is the library the
            // modules share, not a back end.
            if (file.startsWith(QLatin1String("libggml-cpu")) || file.startsWith(QLatin1String("libggml-base")))
                continue;
            // A module that does not load returns null and is passed over, so the remaining ones
            // still get their turn.
            if (ggml_backend_load(QFile::encodeName(dir.absoluteFilePath(file)).constData()))
                MORVID_LOG_INFO(QStringLiteral("ComputeDevices: loaded the GPU back end %1").arg(file));
        }
        state().gpuModulesLoaded.store(true);
        // The start-up list named only the CPU; the log should show what the GPUs are.
        logDevices();
    });
    return backendFolder();
}

void setDeviceRegistry(std::shared_ptr<DeviceRegistry> replacement)
{
    State &s = state();
    {
        // The registry lock is released before startMutex is taken. backendStarts() holds
        // startMutex while it asks for the registry, so nesting the two here the other way round
        // could deadlock.
        QMutexLocker lock(&s.registryMutex);
        // Has to be read before the move below, which leaves `replacement` null. A null argument
        // brings ggml's registry back.
        s.standIn = replacement != nullptr;
        s.registry = replacement ? std::move(replacement) : std::make_shared<GgmlRegistry>();
    }
    QMutexLocker lock(&s.startMutex);
    // The cached results belong to the previous registry's devices.
    s.startCache.clear();
}

// Unlike allDevices() this loads no GPU module, so GPUs appear only if something loaded them
// before.
QList<Device> loadedDevices()
{
    return registry()->devices();
}

// The lower-case form is the back-end id used in settings, comparisons and cache keys.
QString registryName(const Device &device)
{
    return device.registry.toLower();
}

// Serves as the card's name in settings; cardPart() trims too, so that the two compare equal.
QString deviceDescription(const Device &device)
{
    return device.description.trimmed();
}

QString deviceLabel(const Device &device)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside a device name is not
    // taken for a placeholder.
    return QStringLiteral("%1 (%2)").arg(device.name, device.description);
}

// Discrete and integrated GPUs count; the CPU and ggml's other accelerator type do not.
bool isGpu(const Device &device)
{
    return device.type == GGML_BACKEND_DEVICE_TYPE_GPU || device.type == GGML_BACKEND_DEVICE_TYPE_IGPU;
}

QString backendDisplayName(const QString &backend)
{
    if (backend == QLatin1String("vulkan"))
        return QStringLiteral("Vulkan");
    if (backend == QLatin1String("opencl"))
        return QStringLiteral("OpenCL");
    if (backend == QLatin1String("mtl") || backend == QLatin1String("metal"))
        return QStringLiteral("Metal");
    if (backend == QLatin1String("cuda"))
        return QStringLiteral("CUDA");
    // A back end not named above is shown by its id.
    return backend;
}

QStringList gpuBackends()
{
    return gpuBackendsOf(allDevices());
}

// Cards of the same model appear once per device here; deviceList() is where duplicates are
// merged.
QStringList cardNames(const QString &backend)
{
    QStringList cards;
    for (const Device &device : gpuDevicesOf(backend))
        cards.append(deviceDescription(device));
    return cards;
}

// An empty back end means the CPU, while a back end without GPUs gives an empty text.
QString label(const QString &backend)
{
    if (backend.isEmpty())
        return QStringLiteral("CPU");
    QStringList labels;
    for (const Device &device : gpuDevicesOf(backend))
        labels.append(deviceLabel(device));
    return labels.join(QStringLiteral(", "));
}

// "vulkan:Card A" and "vulkan" both give "vulkan". The result is only what was asked for;
// resolveBackend() tells whether it can be used.
QString settingBackend(const QString &setting)
{
    if (setting == QLatin1String("auto") || setting == QLatin1String("cpu"))
        return {};
    return setting.section(QLatin1Char(':'), 0, 0);
}

// An empty result means the CPU. A named back end is returned only if it has a GPU here and
// EnginePolicy has not disabled it, and asking for one loads the GPU modules.
QString resolveBackend(const QString &setting)
{
    // These never name a GPU, so they need no GPU module loaded.
    if (setting == QLatin1String("cpu") || setting == QLatin1String("auto") || setting.isEmpty())
        return {};
    const QString wanted = settingBackend(setting);
    QStringList usable;
    for (const QString &backend : gpuBackends()) {
        if (!EnginePolicy::isBackendDisabled(backend))
            usable.append(backend);
    }
    if (usable.contains(wanted))
        return wanted;
    if (setting == QLatin1String("auto") || setting.isEmpty())
        return {};
    // Being disabled is tested first, so a back end that is both disabled and absent is logged as
    // stopped after a crash.
    const QString why = EnginePolicy::isBackendDisabled(wanted) ? QStringLiteral("stopped after a crash")
                                                                : QStringLiteral("not on this machine");
    MORVID_LOG_WARNING(QStringLiteral("Compute device '%1' not usable (%2); using automatic").arg(setting, why));
    return {};
}

// The card counts only together with its own back end: if that did not resolve, or no card of that
// name is present, the result is empty and the back end's default order applies.
QString settingCard(const QString &setting)
{
    const QString card = cardPart(setting);
    if (card.isEmpty())
        return {};
    const QString resolved = resolveBackend(setting);
    if (resolved != settingBackend(setting) || !cardNames(resolved).contains(card))
        return {};
    return card;
}

// Tests only the back end's first GPU and lets the result stand for the whole back end. Failures
// are cached too, so a driver that does not start is tried, and logged, once per registry.
bool backendStarts(const QString &backend)
{
    if (backend.isEmpty())
        return false;
    State &s = state();
    // Held to the end of the function. QMutex is not recursive, so nothing called below may come
    // back to backendStarts().
    QMutexLocker lock(&s.startMutex);
    const auto cached = s.startCache.constFind(backend);
    if (cached != s.startCache.constEnd())
        return cached.value();
    const QList<Device> devices = gpuDevicesOf(backend);
    const bool started = !devices.isEmpty() && registry()->starts(devices.first());
    if (!started)
        MORVID_LOG_WARNING(QStringLiteral("Compute device %1 does not start on this machine; using the CPU").arg(label(backend)));
    s.startCache.insert(backend, started);
    return started;
}

// Best GPU first: discrete before integrated, then by total memory. Works on the devices already
// loaded, so without the GPU modules the list is empty.
QList<GpuDeviceInfo> gpuDevices(const QString &backend, const QString &card)
{
    QList<GpuDeviceInfo> list;
    int gpuIndex = 0;
    const std::shared_ptr<DeviceRegistry> reg = registry();
    for (const Device &device : reg->devices()) {
        if (!isGpu(device))
            continue;
        // Counted before the back-end filter, so the index runs over the GPUs of all back ends:
        // with one Vulkan GPU followed by one CUDA GPU, the CUDA one has index 1 even when only
        // "cuda" is asked for. gpuMemory() counts the same way.
        const int index = gpuIndex++;
        if (registryName(device) != backend)
            continue;
        GpuDeviceInfo info;
        info.index = index;
        info.discrete = device.type == GGML_BACKEND_DEVICE_TYPE_GPU;
        reg->memory(device, &info.freeBytes, &info.totalBytes);
        info.label = deviceLabel(device);
        info.description = deviceDescription(device);
        list.append(info);
    }
    std::stable_sort(list.begin(), list.end(), [](const GpuDeviceInfo &a, const GpuDeviceInfo &b) {
        if (a.discrete != b.discrete)
            return a.discrete;
        return a.totalBytes > b.totalBytes;
    });
    // Moves the chosen card to the front and leaves the others in their ranking; a name that is
    // not found changes nothing. The stored indexes still refer to the registry's order.
    if (!card.isEmpty()) {
        for (int i = 1; i < list.size(); ++i) {
            if (list.at(i).description == card) {
                list.move(i, 0);
                break;
            }
        }
    }
    return list;
}

// Returns free bytes, not the total. A negative index or one past the last GPU gives 0.
quint64 gpuMemory(int gpuIndex)
{
    int count = 0;
    const std::shared_ptr<DeviceRegistry> reg = registry();
    for (const Device &device : reg->devices()) {
        if (!isGpu(device))
            continue;
        if (count++ == gpuIndex) {
            quint64 freeBytes = 0, totalBytes = 0;
            reg->memory(device, &freeBytes, &totalBytes);
            return freeBytes;
        }
    }
    return 0;
}

// The devices to try at fallback step `level`, counted from 0. An empty result means no GPU: the
// steps are used up, the back end is empty or does not start, or the level is negative.
std::vector<ggml_backend_dev_t> llamaDevicePlan(const QString &backend, const QString &card, int level)
{
    if (backend.isEmpty() || level < 0 || !backendStarts(backend))
        return {};

    struct DevicePlanEntry
    {
        ggml_backend_dev_t device;
        bool discrete;
        quint64 totalBytes;
    };
    ggml_backend_dev_t named = nullptr;
    std::vector<DevicePlanEntry> entries;
    for (const Device &device : gpuDevicesOf(backend)) {
        // Only the first match becomes the named card. A second card of the same model goes on to
        // the entries below and remains as a fallback.
        if (!named && !card.isEmpty() && deviceDescription(device) == card) {
            named = device.handle;
            continue;
        }
        entries.push_back({device.handle, device.type == GGML_BACKEND_DEVICE_TYPE_GPU, totalMemory(device)});
    }

    std::vector<std::vector<ggml_backend_dev_t>> levels;
    // With a named card each step is a single device. If A is named and B (discrete) and C
    // (integrated) remain, level 0 is A, level 1 is B, level 2 is C and level 3 is empty.
    if (named) {
        levels.push_back({named});
        std::stable_sort(entries.begin(), entries.end(), [](const DevicePlanEntry &a, const DevicePlanEntry &b) {
            if (a.discrete != b.discrete)
                return a.discrete;
            return a.totalBytes > b.totalBytes;
        });
        for (const DevicePlanEntry &entry : entries)
            levels.push_back({entry.device});
    } else {
        // Without a named card, or when it was not found, devices are grouped by kind. Discrete A
        // and B with integrated C give level 0 {A, B} and level 1 {C}; with C alone, level 0 is
        // {C}, as empty groups take up no step.
        std::vector<ggml_backend_dev_t> discrete, integrated;
        for (const DevicePlanEntry &entry : entries)
            (entry.discrete ? discrete : integrated).push_back(entry.device);
        if (!discrete.empty())
            levels.push_back(discrete);
        if (!integrated.empty())
            levels.push_back(integrated);
    }
    return size_t(level) < levels.size() ? levels[size_t(level)] : std::vector<ggml_backend_dev_t>();
}

// Appends one row. An empty `backend` marks the rows "auto" and "cpu", whose back-end name stays
// empty as well.
void deviceEntry(QVariantList &list, const QString &id, const QString &name, bool unavailable, const QString &backend)
{
    QVariantMap entry;
    entry.insert(QStringLiteral("id"), id);
    entry.insert(QStringLiteral("name"), name);
    entry.insert(QStringLiteral("unavailable"), unavailable);
    entry.insert(QStringLiteral("backend"), backend);
    entry.insert(QStringLiteral("backendName"), backend.isEmpty() ? QString() : backendDisplayName(backend));
    list.append(entry);
}

QVariantList deviceList()
{
    return deviceList(allDevices());
}

// Rows run from "auto" through the GPU back ends to "cpu". A disabled back end is still listed,
// flagged unavailable.
QVariantList deviceList(const QList<Device> &devices)
{
    QVariantList list;
    // "auto" resolves to the CPU, so its display name is always that.
    deviceEntry(list, QStringLiteral("auto"), QStringLiteral("CPU"), false, QString());
    const QStringList backends = gpuBackendsOf(devices);
    for (const QString &backend : backends) {
        const bool unavailable = EnginePolicy::isBackendDisabled(backend);
        QStringList cards;
        for (const Device &device : gpuDevicesOf(devices, backend))
            cards.append(deviceDescription(device));
        // Cards of the same name cannot be told apart by a setting, so they share one row.
        cards.removeDuplicates();
        // One back end with cards A and B gets the rows "vulkan:A" and "vulkan:B" only. The plain
        // "vulkan" row is added when there is a single card name or when several back ends are
        // present.
        if (cards.size() < 2 || backends.size() > 1)
            deviceEntry(list, backend, backendDisplayName(backend), unavailable, backend);
        if (cards.size() >= 2) {
            for (const QString &card : std::as_const(cards)) {
                // A card without a description has no name to store, so its id is the back end
                // alone.
                const QString id = card.isEmpty() ? backend : backend + QLatin1Char(':') + card;
                deviceEntry(list, id, card, unavailable, backend);
            }
        }
    }
    deviceEntry(list, QStringLiteral("cpu"), QString(), false, QString());
    return list;
}

bool gpuListAtHand()
{
    State &s = state();
    if (s.gpuModulesLoaded.load())
        return true;
    QMutexLocker lock(&s.registryMutex);
    return s.standIn;
}

void logDevices()
{
    // Must not go through allDevices(): this runs inside the once-only step of loadGpuBackends(),
    // and entering that again on the same thread would never return.
    const std::shared_ptr<DeviceRegistry> reg = registry();
    const QList<Device> devices = reg->devices();
    for (int i = 0; i < devices.size(); ++i) {
        const Device &device = devices.at(i);
        quint64 freeBytes = 0, totalBytes = 0;
        reg->memory(device, &freeBytes, &totalBytes);
        MORVID_LOG_INFO(QStringLiteral("compute device %1: %2, backend=%3, type=%4, memory=%5 MB")
                            .arg(i)
                            .arg(deviceLabel(device), registryName(device))
                            .arg(device.type)
                            .arg(totalBytes >> 20));
    }
}

PreferredGpu preferredGpu(bool verifyStarts)
{
    PreferredGpu gpu;
    const QString backend = resolveBackend(QStringLiteral("auto"));
    if (backend.isEmpty() || (verifyStarts && !backendStarts(backend)))
        return gpu;
    const QList<GpuDeviceInfo> devices = gpuDevices(backend, QString());
    if (devices.isEmpty())
        return gpu;
    gpu.found = true;
    gpu.discrete = devices.first().discrete;
    gpu.totalBytes = devices.first().totalBytes;
    return gpu;
}

} // namespace ComputeDevices

QString llamaBackendForDevice(const QString &)
{
    return {};
}

HardwareProfile hardwareProfile(bool verifyGpuStarts)
{
    HardwareProfile profile;
    profile.ramBytes = totalPhysicalMemoryBytes();
    profile.cpuThreads = QThread::idealThreadCount();
    const ComputeDevices::PreferredGpu gpu = ComputeDevices::preferredGpu(verifyGpuStarts);
    // 2 stands for a discrete GPU, 1 for an integrated one and 0 for none found, in which case the
    // video memory is 0 too.
    profile.gpuClass = gpu.found ? (gpu.discrete ? 2 : 1) : 0;
    profile.vramBytes = gpu.found ? gpu.totalBytes : 0;
    return profile;
}
