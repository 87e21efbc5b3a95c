#pragma once

// The inference devices: free functions over the device registry of ggml (the tensor library
// under whisper.cpp and llama.cpp). They turn the compute-device setting into the back end and
// card an engine uses, list back ends and cards for the device selectors, test once per process
// whether a back end starts, order GPUs for the speech engine and the language model, and name
// devices for logs and crash reports. Apart from the start cache they keep no state and never
// change the setting; any thread may call them.
//
// Terms: a back end is the lower-case registry name of a device's ggml registry ("vulkan");
// comparisons with back-end arguments are exact, so pass lower case. A card is a device's
// description, trimmed. The compute-device setting is "auto", "cpu", a back end, or a back end
// and a card joined by ":". "auto" means the CPU: a GPU is used only when the user names one.

#include "SystemResources.h"

#include <ggml-backend.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

namespace ComputeDevices {

// One device of the registry, as read from it.
struct Device
{
    ggml_backend_dev_t handle = nullptr;
    int type = 0; // ggml_backend_dev_type: 0 CPU, 1 GPU, 2 integrated GPU, 3 accelerator
    QString name;
    QString description;
    QString registry; // the registry's own spelling; registryName() lower-cases it
};

struct GpuDeviceInfo
{
    int index = 0; // position among the GPU devices (types 1 and 2) of all back ends
    bool discrete = false;
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    QString label;
    QString description; // the card
};

struct PreferredGpu
{
    bool found = false;
    bool discrete = false;
    quint64 totalBytes = 0;
};

// Where the devices come from: ggml's registry, or a test's stand-in.
class DeviceRegistry
{
public:
    virtual ~DeviceRegistry() = default;
    virtual QList<Device> devices() const = 0;
    virtual void memory(const Device &device, quint64 *freeBytes, quint64 *totalBytes) const = 0;
    // Initialises the device's back end and releases it again; true when that worked.
    virtual bool starts(const Device &device) const = 0;
};

// ggml's run-time modules come from the folder "ggml-backends" beside the executable when it
// exists, else from the folder the build was configured with.
//
// loadBackends loads the CPU module that fits the processor (CpuVariant), once per process, and
// returns the folder used ("" when neither exists). Every engine calls it before it loads a model;
// main calls it while it prepares the inference libraries.
//
// loadGpuBackends also loads the GPU modules (Vulkan), once per process. They are large and bring
// the GPU drivers with them, so they load only when something asks about GPUs: a setting that names
// a back end, the device list of the selectors, a GPU probe. With "auto" or "cpu" they never load,
// and logDevices shows only the modules loaded so far. Any thread.
QString loadBackends();
QString loadGpuBackends();

// Replaces the registry (nullptr: ggml's again) and forgets the start cache. For tests.
void setDeviceRegistry(std::shared_ptr<DeviceRegistry> registry);

// The devices of the modules loaded so far (the CPU's at least); loads no GPU module.
QList<Device> loadedDevices();

QString registryName(const Device &device);
QString deviceDescription(const Device &device); // the card
QString deviceLabel(const Device &device); // "name (description)"
bool isGpu(const Device &device);

QString backendDisplayName(const QString &backend); // "vulkan" → "Vulkan"
QStringList gpuBackends(); // back ends with a GPU device, in registry order
QStringList cardNames(const QString &backend); // every GPU card of the back end, repeats kept
QString label(const QString &backend); // labels of the back end's GPUs; "CPU" for ""

QString settingBackend(const QString &setting);
// The card the setting names when it is usable on its back end, else "".
QString settingCard(const QString &setting);
// The back end the setting resolves to, "" for the CPU. Logs a warning when the setting names a
// back end that is missing or switched off after a crash.
QString resolveBackend(const QString &setting);

// Whether the back end's first GPU device initialises; cached for the run (serialised).
bool backendStarts(const QString &backend);
// The back end's GPUs, best first (discrete, then more memory); `card` moves to the front.
QList<GpuDeviceInfo> gpuDevices(const QString &backend, const QString &card);
// Free bytes of the GPU with that index (GpuDeviceInfo numbering); 0 when there is none.
quint64 gpuMemory(int gpuIndex);
// The language model's devices for one fallback level; empty means the CPU.
std::vector<ggml_backend_dev_t> llamaDevicePlan(const QString &backend, const QString &card, int level);

// The processing-device selectors' list: maps {id, name, unavailable, backend, backendName}.
// The first form loads the GPU modules to see their devices; the second builds the list from
// devices read elsewhere (a child process's listing, GpuDeviceListing), handles not needed.
QVariantList deviceList();
QVariantList deviceList(const QList<Device> &devices);
// Whether deviceList() can answer without loading a GPU module into this process: the modules
// are loaded already (an engine or a setting asked for a GPU), or a test's registry stands in.
bool gpuListAtHand();
void deviceEntry(QVariantList &list, const QString &id, const QString &name, bool unavailable,
                 const QString &backend);
// One INFO line per device of the modules loaded so far, the CPU included.
void logDevices();

// The GPU that the "auto" setting would use (none: "auto" is the CPU).
PreferredGpu preferredGpu(bool verifyStarts);

} // namespace ComputeDevices

// The language model's back end for a compute-device setting: always "" (the CPU), so
// summaries, titles and answers run on the CPU whatever the setting.
QString llamaBackendForDevice(const QString &setting);

// The machine for the start-up usage event and the model recommendation.
HardwareProfile hardwareProfile(bool verifyGpuStarts);
