// Every call into llama.cpp and ggml for the language model lives in this file.
#include "LlamaContext.h"

#include "ComputeDevices.h"
#include "CrashReporter.h"
#include "EnginePolicy.h"
#include "GpuProbe.h"
#include "LlamaSampling.h"
#include "Logger.h"
#include "ModelFileFormat.h"
#include "SystemResources.h"

#include <ggml-backend.h>
#include <ggml-cpu.h>
#include <ggml.h>
#include <gguf.h>
#include <llama.h>

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <exception>
#include <string_view>
#include <unordered_set>

namespace {

constexpr qint64 kSmallestModelBytes = 1048576;       // anything smaller is a truncated download
constexpr size_t kLargestSavedState = 536870912;      // 512 MiB of saved prefix state
constexpr int kSmallestContext = 256;
constexpr int kContextFloorCap = 4096;
constexpr int kSmallestBatch = 64;
constexpr uint32_t kFreshRandomSeed = 4294967295u;    // llama.cpp draws a new seed for this value
const char kThinkBlock[] = "<think>\n\n</think>\n\n";

void setCrashStage(const char *stage)
{
    CrashReporter::setStage(stage);
}

struct GgufContextDeleter
{
    void operator()(gguf_context *context) const { gguf_free(context); }
};

// llama.cpp ends the whole process on a vocabulary that lists one token twice (a damaged or
// hostile file); such a file is refused before llama.cpp sees it. Anything else that is wrong
// with the file is left to llama.cpp's own load, which reports it.
bool vocabularyRepeatsToken(const QString &path)
{
    // The first field is no_alloc: gguf reads the key-value data and the tensor table but
    // allocates nothing for the tensors, so this check stays cheap on a large model.
    gguf_init_params params{true, nullptr};
    std::unique_ptr<gguf_context, GgufContextDeleter> gguf(gguf_init_from_file(path.toUtf8().constData(), params));
    if (!gguf) return false;
    const int64_t key = gguf_find_key(gguf.get(), "tokenizer.ggml.tokens");
    if (key < 0 || gguf_get_kv_type(gguf.get(), key) != GGUF_TYPE_ARRAY
        || gguf_get_arr_type(gguf.get(), key) != GGUF_TYPE_STRING)
        return false;
    const size_t count = gguf_get_arr_n(gguf.get(), key);
    // The views point into the strings gguf holds, so nothing is copied; they are valid only while
    // the gguf context lives. For the tokens "a", "b", "a" the third insert fails and the answer
    // is true.
    std::unordered_set<std::string_view> seen;
    seen.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if (!seen.insert(gguf_get_arr_str(gguf.get(), key, i)).second) return true;
    }
    return false;
}

QString deviceNames(const std::vector<ggml_backend_dev_t> &devices, const QString &none)
{
    if (devices.empty()) return none;
    QStringList names;
    for (ggml_backend_dev_t device : devices) names << QString::fromUtf8(ggml_backend_dev_name(device));
    return names.join(QLatin1Char(','));
}

void logLlamaMessage(ggml_log_level level, const char *text, void *)
{
    if (!text) return;
    const QString line = QString::fromUtf8(text).trimmed();
    if (line.isEmpty()) return;
    // Whatever is neither a warning nor an error, llama.cpp's information lines included, goes out
    // at debug level.
    int ourLevel = Logger::Debug;
    if (level == GGML_LOG_LEVEL_WARN) ourLevel = Logger::Warning;
    else if (level == GGML_LOG_LEVEL_ERROR) ourLevel = Logger::Critical;
    MORVID_LOG(ourLevel, QStringLiteral("[llama] ") + line);
}

void onGgmlAbort(const char *message)
{
    // ggml calls this just before it aborts the process, so the log line is the last chance to
    // keep the reason; returning does not prevent the abort.
    MORVID_LOG_CRITICAL(QStringLiteral("[ggml] fatal: %1").arg(message ? QString::fromUtf8(message) : QString()));
}

// Length of a UTF-8 sequence from its lead byte; 0 for a byte that cannot lead one.
int sequenceLength(unsigned char lead)
{
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin overlong forms, and
    // values above 0xF4 would lie past U+10FFFF; all of these give 0.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// A function of ggml's CPU back end, looked up through its registry: the CPU code is a module
// loaded at run time (CpuVariant), so the program does not link against it.
template <typename Function>
Function cpuFunction(const char *name)
{
    // Null when there is no CPU device or its module does not offer the function, so callers test
    // the pointer before they call it. The template argument must match the real signature, since
    // the cast checks nothing.
    ggml_backend_dev_t cpu = ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_CPU);
    ggml_backend_reg_t reg = cpu ? ggml_backend_dev_backend_reg(cpu) : nullptr;
    return reg ? reinterpret_cast<Function>(ggml_backend_reg_get_proc_address(reg, name)) : nullptr;
}

} // namespace

// --- Free functions -----------------------------------------------------------------------------

int contextCeilingForRamBytes(quint64 totalRamBytes)
{
    constexpr quint64 GiB = 1073741824ull;
    // The bounds are exact GiB, so a machine that reports slightly less than its nominal size
    // falls into the lower band: 15.8 GiB gives 32768, not 65536. An unknown size of 0 gives the
    // smallest ceiling.
    if (totalRamBytes >= 32 * GiB) return 131072;
    if (totalRamBytes >= 16 * GiB) return 65536;
    if (totalRamBytes >= 8 * GiB) return 32768;
    return 16384;
}

int contextCeilingForRam()
{
    return contextCeilingForRamBytes(totalPhysicalMemoryBytes());
}

uint64_t kvBytesPerToken(const KvCacheDims &dims)
{
    // Dimensions that are zero or negative give 0, which also keeps the division below from
    // dividing by zero. For 32 layers, 32 heads, 8 KV heads and an embedding of 4096 the sum is
    // 128 * 8 * 32 * 4 = 131072 bytes, or 128 KiB for each token.
    if (dims.nLayer <= 0 || dims.nHead <= 0 || dims.nHeadKv <= 0 || dims.nEmbd <= 0) return 0;
    return uint64_t(dims.nEmbd / dims.nHead) * uint64_t(dims.nHeadKv) * uint64_t(dims.nLayer) * 4u;
}

int kvTokensFitting(const KvCacheDims &dims, uint64_t bytes)
{
    const uint64_t perToken = kvBytesPerToken(dims);
    if (perToken == 0) return 0;
    // At 128 KiB a token, 4 GiB hold 32768 tokens. The quotient is capped before the cast because
    // a large budget with tiny dimensions could exceed an int.
    return int(std::min<uint64_t>(bytes / perToken, uint64_t(INT_MAX)));
}

int roundContextSize(int tokens)
{
    if (tokens <= 4096) return 4096;
    // Rounds up to a multiple of 4096, so 5000 becomes 8192. The sum is made in 64 bits because
    // adding 4095 to a large int could overflow.
    return int((int64_t(tokens) + 4095) / 4096 * 4096);
}

std::vector<int> contextSizeLadder(int requestedTokens)
{
    // The sizes createContext tries in turn, each half of the one before and never under the
    // floor: 20000 gives 20000, 10000, 5000, 4096. A request of 4096 or less gets a single try,
    // since floor and first are then equal; a request under 256 is raised to 256.
    const int first = std::max(requestedTokens, kSmallestContext);
    const int floor = std::min(first, kContextFloorCap);
    std::vector<int> tries{first};
    int size = first;
    while (size > floor) {
        size = std::max(size / 2, floor);
        tries.push_back(size);
    }
    return tries;
}

void llamaBackendInit()
{
    // ggml's CPU code is a loadable module: without it no model loads.
    ComputeDevices::loadBackends();
    llama_backend_init();
}

void llamaBackendFree()
{
    llama_backend_free();
}

void installLlamaLogHandlers()
{
    llama_log_set(logLlamaMessage, nullptr);
    ggml_set_abort_callback(onGgmlAbort);
}

QString Utf8StreamDecoder::push(const QByteArray &bytes)
{
    return push(bytes.constData(), bytes.size());
}

QString Utf8StreamDecoder::push(const char *data, qsizetype size)
{
    // Turns token bytes into text without splitting a character. If the two bytes of "é" (C3 A9)
    // come in separate calls, the first call returns an empty string and keeps C3, and the second
    // returns the letter. The quick path is open only while nothing is held back, otherwise the
    // kept bytes would be passed over.
    if (m_pending.isEmpty()) {
        // The usual token: whole characters, decoded straight from the piece.
        bool whole = true;
        // A sequence has at most four bytes, so the lead byte of an unfinished one is among the
        // last three. An invalid lead byte has length 0 and counts as whole: holding it back would
        // wait for bytes that never complete it.
        for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
            const unsigned char c = static_cast<unsigned char>(data[size - back]);
            if ((c & 0xC0) == 0x80) continue;
            whole = sequenceLength(c) <= back;
            break;
        }
        if (whole) return QString::fromUtf8(data, size);
    }
    m_pending.append(data, size);
    // Hold back a sequence at the end that is still missing bytes; everything before it is ready.
    qsizetype ready = m_pending.size();
    for (qsizetype back = 1; back <= 3 && back <= m_pending.size(); ++back) {
        const unsigned char c = static_cast<unsigned char>(m_pending[m_pending.size() - back]);
        if ((c & 0xC0) == 0x80) continue; // continuation byte: look further back
        const int needed = sequenceLength(c);
        // With E2 82 at the end the lead byte is found at back = 2 and needs three bytes, so both
        // are held. No more than three bytes are left pending after a call.
        if (needed > back) ready = m_pending.size() - back;
        break;
    }
    const QString text = QString::fromUtf8(m_pending.constData(), ready);
    m_pending.remove(0, ready);
    return text;
}

void LlamaModelDeleter::operator()(llama_model *model) const { llama_model_free(model); }
void LlamaContextDeleter::operator()(llama_context *context) const { llama_free(context); }
void LlamaSamplerDeleter::operator()(llama_sampler *sampler) const { llama_sampler_free(sampler); }
void GgmlThreadPoolDeleter::operator()(ggml_threadpool *pool) const
{
    if (auto freePool = cpuFunction<void (*)(ggml_threadpool *)>("ggml_threadpool_free"))
        freePool(pool);
}

// --- LlamaContext -------------------------------------------------------------------------------

LlamaContext::LlamaContext() = default;

LlamaContext::~LlamaContext()
{
    // freeAll is called here instead of leaving it to the member deleters, so that an exception
    // from a free is caught and the crash stage names the step. The smart pointers are empty by
    // the time they are destroyed.
    freeAll();
    m_fallbackLevel = 0;
}

QString LlamaContext::llamaBackend(const LlamaParams &params)
{
    // An empty name means the CPU throughout this class: no layers to offload, no back end found,
    // or one that is switched off. The policy is asked again on each call, so a back end switched
    // off between two calls gives a different answer the second time.
    if (params.gpuLayers == 0) return QString();
    const QString name = params.backend.isEmpty() ? ComputeDevices::resolveBackend(QStringLiteral("auto"))
                                                   : params.backend;
    if (name.isEmpty() || EnginePolicy::isBackendDisabled(name)) return QString();
    return name;
}

QByteArray LlamaContext::crashStageName(const char *step, const LlamaParams &params) const
{
    // Gives names such as "llama-load-cpu", built from the back end that these parameters resolve
    // to at this moment.
    const QString backend = llamaBackend(params);
    return QStringLiteral("llama-%1-%2")
        .arg(QLatin1String(step), backend.isEmpty() ? QStringLiteral("cpu") : backend)
        .toLatin1();
}

std::vector<ggml_backend_device *> LlamaContext::devicesForLevel(const LlamaParams &params) const
{
    const QString backend = llamaBackend(params);
    if (backend.isEmpty()) return {};
    // The fallback level selects the entry of the device plan, so the same parameters can give
    // other devices after stepDeviceFallback has raised the level.
    return ComputeDevices::llamaDevicePlan(backend, params.device, m_fallbackLevel);
}

LlamaParams LlamaContext::resolveDevicePlan(const LlamaParams &params) const
{
    LlamaParams resolved = params;
    if (m_fallbackLevel == 0) return resolved;
    // Once the plan has no device left at this level, the request is rewritten as a plain CPU
    // request. llamaBackend then answers empty, which is how the retry loops see that there is
    // nothing further to fall back to. While devices remain, the parameters stay unchanged and
    // only devicesForLevel differs.
    if (devicesForLevel(params).empty()) {
        resolved.gpuLayers = 0;
        resolved.backend.clear();
        resolved.device.clear();
    }
    return resolved;
}

void LlamaContext::stepDeviceFallback(const LlamaParams &params, const QString &failure)
{
    // The model must go before the level rises: loadModel compares parameters, not the level, and
    // would otherwise take the model from the failed device for the one now wanted.
    freeAll();
    m_fallbackLevel += 1;
    const std::vector<ggml_backend_dev_t> next = devicesForLevel(resolveDevicePlan(params));
    MORVID_LOG_WARNING(QStringLiteral("llama: the GPU failed (%1); continuing on %2")
                           .arg(failure, deviceNames(next, QStringLiteral("the CPU"))));
}

bool LlamaContext::ensureModel(const LlamaParams &params, LlamaParams &resolved, QString &error)
{
    // Loads the model for the calls that only measure, moving down the fallback levels as often as
    // needed. The parameters that finally worked are handed back in resolved, and the caller has
    // to go on with those, or the next loadModel would see a different request and load again.
    resolved = resolveDevicePlan(params);
    m_deviceFailure = false;
    for (;;) {
        if (loadModel(resolved, error)) return true;
        // Only a device failure is worth another try; a missing or damaged file would fail in the
        // same way everywhere. An empty back end means that the CPU has just failed too.
        if (!m_deviceFailure || llamaBackend(resolved).isEmpty()) break;
        stepDeviceFallback(params, error);
        resolved = resolveDevicePlan(params);
        m_deviceFailure = false;
        error.clear();
    }
    // With nothing loaded, the next request starts again from the first choice of device instead
    // of staying at the level that failed last.
    m_fallbackLevel = 0;
    return false;
}

bool LlamaContext::loadModel(const LlamaParams &p, QString &error)
{
    // The comparison uses the parameters as requested, not the back end they resolved to. A change
    // in any of the five, memory locking included, means a full reload.
    if (m_model && m_loadedModelPath == p.modelPath && m_loadedGpuLayers == p.gpuLayers
        && m_loadedBackend == p.backend && m_loadedDevice == p.device && m_loadedMlock == p.useMlock) {
        return true;
    }
    // The old model is freed before the new one is looked at, so the two never need memory at the
    // same time. The price is that a failure below leaves no model loaded.
    freeAll();

    const QFileInfo file(p.modelPath);
    if (p.modelPath.isEmpty() || !file.exists() || !file.isFile()) {
        error = QStringLiteral("Llama model not found: %1").arg(p.modelPath);
        return false;
    }
    // This and the other file checks return without setting m_deviceFailure, so no fallback to
    // another device follows from them.
    if (file.size() < kSmallestModelBytes) {
        error = QStringLiteral("Llama model looks truncated (%1 bytes): %2").arg(file.size()).arg(p.modelPath);
        return false;
    }

    // A file cut short (an interrupted copy, a full disk) is told apart from a load that fails for
    // want of memory or a device: the model then has to be set up again, and another device is of
    // no use. Only the header and the tensor table are read.
    const QString damage = ModelFileFormat::structureDamage(p.modelPath, ModelFileFormat::Kind::Gguf);
    if (!damage.isEmpty()) {
        error = QStringLiteral("Llama model file is damaged (%1): %2").arg(damage, p.modelPath);
        return false;
    }

    if (vocabularyRepeatsToken(p.modelPath)) {
        MORVID_LOG_WARNING(QStringLiteral("llama: the model's vocabulary lists a token twice; the file is not loaded"));
        error = QStringLiteral("Failed to load llama model: %1").arg(p.modelPath);
        return false;
    }

    llama_model_params modelParams = llama_model_default_params();
    // A negative setting asks for all layers: 999 is simply more than the usual model has, and
    // llama.cpp offloads what there is.
    modelParams.n_gpu_layers = p.gpuLayers < 0 ? 999 : p.gpuLayers;
    modelParams.load_mode = p.useMlock ? LLAMA_LOAD_MODE_MMAP_MLOCK : LLAMA_LOAD_MODE_AUTO;

    QString backend = llamaBackend(p);
    // No probe is asked for when the load will run on the CPU, whether by setting, by policy or
    // because the plan has no device at this level.
    if (!backend.isEmpty() && !devicesForLevel(p).empty()) {
        GpuProbe::Request request;
        request.engine = QStringLiteral("llama");
        request.backend = backend;
        request.card = p.device;
        // The llama test in the probe child picks its card by name and does not read the index, so
        // 0 serves as a filler.
        request.device = 0;
        request.modelPath = p.modelPath;
        request.mlock = p.useMlock;
        GpuProbe::check(request); // a crashing probe switches the back end off; seen below
    }
    // The probe may have switched the back end off.
    backend = llamaBackend(p);
    // Read again after the probe, since the plan is empty if the back end has been switched off
    // meanwhile.
    std::vector<ggml_backend_dev_t> devices = devicesForLevel(p);
    const QString names = deviceNames(devices, QStringLiteral("CPU"));
    // llama.cpp expects a list that ends with a null pointer. A list holding only that null means
    // no GPU at all, whereas a null list would let llama.cpp take every device it finds. The names
    // are collected earlier because the terminator is not a device, and the vector has to live
    // until the load returns.
    devices.push_back(nullptr);
    modelParams.devices = devices.data();

    MORVID_LOG_INFO(QStringLiteral("Loading llama model: %1 (ngl=%2, mlock=%3, devices=%4)")
                        .arg(p.modelPath)
                        .arg(modelParams.n_gpu_layers)
                        .arg(p.useMlock ? QStringLiteral("yes") : QStringLiteral("no"), names));
    CrashReporter::setGpuNote(backend.isEmpty() ? "cpu" : ComputeDevices::label(backend).toUtf8().constData());

    llama_model *model = nullptr;
    // If the process dies inside the load, the stage tells the crash report which step and back
    // end were at work. It must be set back to "idle" on every way out, which is why exceptions
    // are caught before that line.
    setCrashStage(crashStageName("load", p).constData());
    try {
        model = llama_model_load_from_file(p.modelPath.toUtf8().constData(), modelParams);
    } catch (const std::exception &e) {
        MORVID_LOG_CRITICAL(QStringLiteral("llama: loading the model failed: %1").arg(QString::fromUtf8(e.what())));
        model = nullptr;
    } catch (...) {
        MORVID_LOG_CRITICAL(QStringLiteral("llama: loading the model failed"));
        model = nullptr;
    }
    setCrashStage("idle");

    if (!model) {
        error = QStringLiteral("Failed to load llama model: %1").arg(p.modelPath);
        // By now the file has passed its checks, so the failure is put down to the device or its
        // memory and the callers may try the next level.
        m_deviceFailure = true;
        return false;
    }
    m_model.reset(model);
    m_loadedModelPath = p.modelPath;
    m_loadedGpuLayers = p.gpuLayers;
    m_loadedBackend = p.backend;
    m_loadedDevice = p.device;
    m_loadedMlock = p.useMlock;
    // Keeps the resolved back end beside the requested one: freeAll needs the name of what really
    // ran for its crash stage, even if the policy has changed since.
    m_loadedBackendId = backend;
    return true;
}

bool LlamaContext::createContext(const LlamaParams &p, int requestedTokens, QString &error)
{
    const int batch = std::max(p.batchSize, kSmallestBatch);
    // A context larger than needed is kept, because building one is costly and would lose the
    // remembered prompt. A different batch size forces a new one, since n_batch is fixed when the
    // context is made.
    if (m_context && m_contextTokens >= requestedTokens && m_contextBatch == batch) return true;
    // The remembered tokens and state are matched to a context by its address alone. They must be
    // dropped together with it, or a new context that happens to get the same address would be
    // taken for the old one.
    clearSavedPrefix();
    m_sampler.reset();
    m_samplerTemperature = -1.0f;
    m_context.reset();

    const int threads = inferenceThreadCount(p.threads);
    llama_context_params contextParams = llama_context_default_params();
    contextParams.n_batch = uint32_t(batch);
    contextParams.n_threads = threads;
    contextParams.n_threads_batch = threads;

    llama_context *made = nullptr;
    int madeSize = 0;
    // Each size that cannot be allocated is followed by a smaller one. The result may therefore be
    // less than requested, and generateCore checks the real size again before it uses the context.
    for (int size : contextSizeLadder(requestedTokens)) {
        MORVID_LOG_INFO(QStringLiteral("Creating llama context: n_ctx=%1 n_batch=%2 threads=%3").arg(size).arg(batch).arg(threads));
        contextParams.n_ctx = uint32_t(size);
        setCrashStage(crashStageName("context", p).constData());
        made = llama_init_from_model(m_model.get(), contextParams);
        setCrashStage("idle");
        madeSize = size;
        if (made) break;
    }
    if (!made) {
        error = QStringLiteral("Failed to create llama context (%1 tokens)").arg(madeSize);
        // Lack of memory for the context counts as a device failure, so generate can repeat the
        // request on the next device or on the CPU.
        m_deviceFailure = true;
        return false;
    }
    m_context.reset(made);
    if (madeSize < requestedTokens) {
        MORVID_LOG_WARNING(QStringLiteral("[Llama] Context allocation fell back to %1 tokens (asked for %2) — memory "
                                          "estimate was optimistic")
                               .arg(madeSize)
                               .arg(requestedTokens));
    }

    // The pool outlives single contexts and is rebuilt only for another thread count. Replacing it
    // here is possible because the old context, which had it attached, is already gone and the new
    // one has not been given a pool yet.
    if (!m_threadPool || m_threadPoolThreads != threads) {
        m_threadPool.reset();
        m_threadPoolThreads = 0;
        ggml_threadpool_params poolParams = ggml_threadpool_params_default(threads);
        // Low priority leaves the processor to other work, and poll 0 makes idle workers sleep
        // instead of spinning while they wait.
        poolParams.prio = GGML_SCHED_PRIO_LOW;
        poolParams.poll = 0;
        if (auto newPool = cpuFunction<ggml_threadpool *(*)(ggml_threadpool_params *)>("ggml_threadpool_new"))
            m_threadPool.reset(newPool(&poolParams));
        if (m_threadPool) m_threadPoolThreads = threads;
    }
    if (m_threadPool) {
        llama_attach_threadpool(m_context.get(), m_threadPool.get(), m_threadPool.get());
    } else {
        MORVID_LOG_WARNING(QStringLiteral("Could not create a low-priority ggml threadpool; falling back to defaults"));
    }
    // The size really made is stored, not the one asked for. After a fallback to a smaller
    // context, a later request for the larger size therefore fails the test at the top and tries
    // again.
    m_contextTokens = madeSize;
    m_contextBatch = batch;
    return true;
}

uint64_t LlamaContext::availableKvMemory(const LlamaParams &p) const
{
    if (p.gpuLayers != 0) {
        for (ggml_backend_dev_t device : devicesForLevel(p)) {
            size_t free = 0, total = 0;
            ggml_backend_dev_memory(device, &free, &total);
            // The first device that reports free memory decides. The callers have loaded the model
            // by then, so its weights are already missing from that figure; the remaining 15
            // percent is left as a reserve.
            if (free != 0) return uint64_t(double(free) * 0.85);
        }
    }
    const quint64 ram = totalPhysicalMemoryBytes();
    if (ram == 0) return 0;
    // On a machine with 16 GiB the share is 11.2 GiB; a model of 5 GiB leaves 6.2 GiB for the KV
    // cache.
    const uint64_t share = uint64_t(double(ram) * 0.7);
    const uint64_t modelBytes = m_model ? llama_model_size(m_model.get()) : 0;
    return modelBytes < share ? share - modelBytes : 0;
}

int LlamaContext::computeContextCeiling(const LlamaParams &p, QString *error)
{
    QString loadError;
    if (!loadModel(p, loadError)) {
        if (error) *error = loadError;
        return 0;
    }
    // The answer is the smallest of the setting (or the RAM band when there is none), the length
    // the model was trained for and what fits into memory. With 65536, 32768 and 20000 it is
    // 20000.
    int value = p.contextCeiling >= 1 ? p.contextCeiling : contextCeilingForRam();
    const int trained = llama_model_n_ctx_train(m_model.get());
    if (trained > 0 && trained < value) value = trained;

    const uint64_t budget = availableKvMemory(p);
    if (budget != 0) {
        const KvCacheDims dims{llama_model_n_layer(m_model.get()), llama_model_n_head(m_model.get()),
                               llama_model_n_head_kv(m_model.get()), llama_model_n_embd(m_model.get())};
        const int fit = kvTokensFitting(dims, budget);
        if (fit > 0 && fit < value) {
            MORVID_LOG_INFO(QStringLiteral("[Llama] Context ceiling %1 -> %2 tokens: KV cache costs %3 KiB/token for "
                                           "this model and only %4 MiB is available for it")
                                .arg(value)
                                .arg(fit)
                                .arg(kvBytesPerToken(dims) / 1024)
                                .arg(budget / 1048576));
            value = fit;
        }
    }
    // The floor of 4096 means that a loaded model never gives 0, so 0 is left to tell the callers
    // that loading failed.
    return std::max(value, 4096);
}

bool LlamaContext::tokenize(const QString &text, bool addSpecial, std::vector<llama_token> &tokens,
                            QString &error) const
{
    const llama_vocab *vocab = m_model ? llama_model_get_vocab(m_model.get()) : nullptr;
    if (!vocab) {
        error = QStringLiteral("Model has no vocabulary");
        return false;
    }
    tokens.clear();
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty()) return true;
    // Without a buffer llama_tokenize answers the negative of the number of tokens needed, so -7
    // leads to a vector of seven and a second call that fills it. The last argument lets special
    // tokens written in the text, such as those of a chat template, be read as tokens and not as
    // plain characters.
    const int32_t measured = llama_tokenize(vocab, utf8.constData(), int32_t(utf8.size()), nullptr, 0, addSpecial, true);
    if (measured >= 0 || measured == INT32_MIN) return true;
    tokens.resize(size_t(-measured));
    const int32_t count = llama_tokenize(vocab, utf8.constData(), int32_t(utf8.size()), tokens.data(),
                                         int32_t(tokens.size()), addSpecial, true);
    if (count < 0) {
        tokens.clear();
        error = QStringLiteral("Tokenization failed");
        return false;
    }
    tokens.resize(size_t(count));
    return true;
}

int LlamaContext::contextCeiling(const LlamaParams &params, QString *error)
{
    LlamaParams resolved;
    QString loadError;
    if (!ensureModel(params, resolved, loadError)) {
        if (error) *error = loadError;
        return 0;
    }
    // The model is already loaded with these resolved parameters, so the loadModel call inside
    // returns at once.
    return computeContextCeiling(resolved, error);
}

int LlamaContext::countTokens(const QString &text, const LlamaParams &params, QString *error)
{
    LlamaParams resolved;
    QString failure;
    std::vector<llama_token> tokens;
    // Special tokens are not added, so the count is that of the text alone and counts of several
    // pieces can be added up roughly. Empty text gives 0; a failure gives -1.
    if (!ensureModel(params, resolved, failure) || !tokenize(text, false, tokens, failure)) {
        if (error) *error = failure;
        return -1;
    }
    return int(tokens.size());
}

void LlamaContext::cancel()
{
    // Only raises a flag. A run looks at it between prompt batches, before each new token and
    // before a retry on another device, so a load or a batch in progress is finished first.
    // generate lowers the flag when it starts, so a cancel that comes earlier has no effect on it.
    m_cancelRequested.store(true);
}

void LlamaContext::unload()
{
    freeAll();
    m_fallbackLevel = 0;
}

void LlamaContext::unloadForCpu()
{
    freeAll();
    // Set after freeAll, which leaves the level alone. The next request is then resolved from this
    // level and not from the first choice of device.
    m_fallbackLevel = kCpuFallbackLevel;
}

void LlamaContext::releaseFallbackModel()
{
    // At level 0 the model runs on the first choice, so it stays loaded and this call does
    // nothing.
    if (m_fallbackLevel == 0) return;
    MORVID_LOG_INFO(QStringLiteral("llama: the fallback model is released; the next request tries the GPU again"));
    freeAll();
    m_fallbackLevel = 0;
}

bool LlamaContext::releaseForTranscription()
{
    // The model pointer is tested first because freeAll does not reset m_loadedGpuLayers, which
    // may still describe a model long gone. A false answer means that nothing was freed.
    if (!m_model || m_loadedGpuLayers == 0 || m_busy.load()) return false;
    MORVID_LOG_INFO(QStringLiteral("llama: model released, the GPU memory is wanted for a transcription"));
    freeAll();
    m_fallbackLevel = 0;
    return true;
}

void LlamaContext::clearSavedPrefix()
{
    m_liveTokens.clear();
    m_liveContext = nullptr;
    m_savedPrefixTokens.clear();
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity, which
    // can be as much as 512 MiB.
    std::vector<uint8_t>().swap(m_savedState);
    m_savedStateContext = nullptr;
}

void LlamaContext::freeAll()
{
    clearSavedPrefix();
    // Worked out before the pointers and the back end name are cleared below. The name is empty
    // for a CPU load, and then no stage is set.
    const bool stageSet = (m_model || m_context) && !m_loadedBackendId.isEmpty();
    if (stageSet) setCrashStage(QStringLiteral("llama-free-%1").arg(m_loadedBackendId).toLatin1().constData());
    try {
        // The sampler and the context go before the model, because the context still refers to it.
        // Each pointer is released from its owner before the free, so if that free throws, the
        // owner no longer holds it.
        if (llama_sampler *sampler = m_sampler.release()) llama_sampler_free(sampler);
        if (llama_context *context = m_context.release()) llama_free(context);
        if (llama_model *model = m_model.release()) llama_model_free(model);
    } catch (const std::exception &e) {
        MORVID_LOG_WARNING(QStringLiteral("llama: freeing the model failed (%1); it is left behind")
                               .arg(QString::fromUtf8(e.what())));
    } catch (...) {
        MORVID_LOG_WARNING(QStringLiteral("llama: freeing the model failed; it is left behind"));
    }
    // What a failed free left is abandoned, never freed twice.
    (void)m_sampler.release();
    (void)m_context.release();
    (void)m_model.release();
    // The pool comes after the context it was attached to.
    m_threadPool.reset();
    m_threadPoolThreads = 0;
    m_loadedModelPath.clear();
    m_loadedBackendId.clear();
    m_contextTokens = 0;
    m_contextBatch = 0;
    m_samplerTemperature = -1.0f;
    m_samplerTopP = -1.0f;
    m_samplerTopK = -1;
    if (stageSet) setCrashStage("idle");
}

// --- Generation ---------------------------------------------------------------------------------

bool LlamaContext::generate(const std::vector<LlamaMessage> &messages, const LlamaParams &params,
                            const std::function<bool(const QString &)> &onToken, QString &output, QString &error)
{
    // Runs the request on the current device and repeats it down the fallback levels while the
    // device is at fault. The load is part of the run, so failures to load, to make the context
    // and to decode all arrive in the same loop.
    m_cancelRequested.store(false);
    m_busy.store(true);
    // The destructor clears the busy mark and the crash stage on every return below. Without it an
    // early return would leave releaseForTranscription refusing for good.
    struct Finish
    {
        std::atomic<bool> &busy;
        ~Finish()
        {
            busy.store(false);
            setCrashStage("idle");
        }
    } finish{m_busy};

    // Notes whether the caller has been given any text yet. A missing onToken also counts as
    // streaming, and the run then simply goes on.
    bool streamed = false;
    const std::function<bool(const QString &)> wrapper = [&streamed, &onToken](const QString &piece) {
        streamed = true;
        return onToken ? onToken(piece) : true;
    };

    LlamaParams resolved = resolveDevicePlan(params);
    bool ok = runGeneration(messages, resolved, wrapper, output, error);
    QString previousError;
    bool retried = false;
    while (!ok && m_deviceFailure && !llamaBackend(resolved).isEmpty() && !m_cancelRequested.load()) {
        // The step is taken even if the next line gives up, so a later request does not start on
        // the device that has just failed.
        stepDeviceFallback(params, error);
        // A retry begins the reply from scratch, so a caller that has already shown some text
        // would get it twice. Only callers that set retryAfterStreaming accept that; the others
        // receive the error of the failed run.
        if (streamed && !params.retryAfterStreaming) return false;
        previousError = error;
        error.clear();
        resolved = resolveDevicePlan(params);
        retried = true;
        ok = runGeneration(messages, resolved, wrapper, output, error);
    }
    // The CPU has failed as well. The level goes back to 0 so the next request tries the GPU
    // again, and the message carries both causes, the CPU error first and then that of the last
    // GPU try.
    if (!ok && retried && m_deviceFailure && llamaBackend(resolved).isEmpty()) {
        m_fallbackLevel = 0;
        error = QStringLiteral("%1 (on the GPU: %2)").arg(error, previousError);
    }
    return ok;
}

bool LlamaContext::runGeneration(const std::vector<LlamaMessage> &messages, const LlamaParams &resolved,
                                 const std::function<bool(const QString &)> &onPiece, QString &output,
                                 QString &error)
{
    m_deviceFailure = false;
    setCrashStage(crashStageName("run", resolved).constData());
    QString failure;
    try {
        return generateCore(messages, resolved, onPiece, output, error);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    const QString backend = llamaBackend(resolved);
    MORVID_LOG_CRITICAL(QStringLiteral("llama: %1 failed during the run: %2")
                            .arg(backend.isEmpty() ? QStringLiteral("the CPU") : backend, failure));
    // An exception is reported like a failed decode and marked as a device failure, which lets
    // generate go on to the next level.
    error = QStringLiteral("The model failed while running: %1").arg(failure);
    m_lastErrorKind = DecodeFailed;
    m_deviceFailure = true;
    // On the CPU no fallback step follows, so the model whose state is now unknown is dropped
    // here. On a GPU stepDeviceFallback frees it before the retry.
    if (backend.isEmpty()) freeAll();
    return false;
}

bool LlamaContext::generateCore(const std::vector<LlamaMessage> &messages, const LlamaParams &resolved,
                                const std::function<bool(const QString &)> &onPiece, QString &output,
                                QString &error)
{
    // All results of the previous request are cleared first, because the early returns below would
    // otherwise leave old counts and flags for the caller to read. A retry also starts with empty
    // output this way.
    output.clear();
    m_lastErrorKind = None;
    m_lastPromptTokens = 0;
    m_lastContextSize = 0;
    m_lastGeneratedTokens = 0;
    m_lastReplyDecodeNs = 0;
    m_lastCancelled = false;
    m_stoppedAtTokenLimit = false;
    m_prefixReused = false;

    if (!loadModel(resolved, error)) {
        m_lastErrorKind = LoadFailed;
        return false;
    }
    // Must be set before the template is applied: appendEmptyThinkBlock reads it from the member.
    m_suppressThinking = resolved.suppressThinking;

    QString prompt;
    if (!applyChatTemplate(messages, true, prompt, error)) {
        m_lastErrorKind = TemplateFailed;
        return false;
    }
    std::vector<llama_token> tokens;
    // An empty result is an error as well, as there would be no logits to sample the first token
    // from.
    if (!tokenize(prompt, true, tokens, error) || tokens.empty()) {
        if (error.isEmpty()) error = QStringLiteral("Prompt tokenization produced no tokens");
        m_lastErrorKind = TokenizeFailed;
        return false;
    }
    const int n = int(tokens.size());
    m_lastPromptTokens = n;

    const int ceiling = computeContextCeiling(resolved, &error);
    if (ceiling <= 0) {
        m_lastErrorKind = LoadFailed;
        return false;
    }
    const int reply = resolved.maxTokens > 1 ? resolved.maxTokens : 1;
    // Prompt, reply and 16 tokens to spare. A prompt of 5000 with a reply of 1000 needs 6016,
    // which is rounded up to a context of 8192 unless the ceiling is lower. Without a reply limit
    // only one token is counted here, and the reply may later use whatever room is left.
    const int need = n + reply + 16;
    if (need > ceiling) {
        error = QStringLiteral("Prompt is %1 tokens; with %2 tokens of reply it exceeds the largest context this "
                               "machine allows (%3 tokens)")
                    .arg(n)
                    .arg(reply + 16)
                    .arg(ceiling);
        m_lastErrorKind = TooLong;
        return false;
    }
    if (!createContext(resolved, std::min(std::max(resolved.contextSize, roundContextSize(need)), ceiling), error)) {
        m_lastErrorKind = LoadFailed;
        return false;
    }
    if (!buildSampler(resolved)) {
        error = QStringLiteral("Failed to create llama sampler chain");
        m_lastErrorKind = LoadFailed;
        return false;
    }
    // Loading and creating the context leave the stage at "idle", so it is set again for the run
    // itself.
    setCrashStage(crashStageName("run", resolved).constData());
    llama_context *context = m_context.get();
    const int contextSize = int(llama_n_ctx(context));
    m_lastContextSize = contextSize;
    // The size ladder may have ended below what was asked for, so the need is compared with the
    // real context as well as with the ceiling.
    if (need > contextSize) {
        error = QStringLiteral("Prompt is %1 tokens; with %2 tokens of reply it does not fit the %3-token context "
                               "this machine could allocate")
                    .arg(n)
                    .arg(reply + 16)
                    .arg(contextSize);
        m_lastErrorKind = TooLong;
        return false;
    }

    // The templated system message, when it is a true prefix of the prompt, can be restored from
    // the state saved by an earlier request instead of being read again.
    std::vector<llama_token> prefix;
    if (resolved.cacheSystemPrompt && messages.size() >= 2 && messages.front().role == QLatin1String("system")) {
        QString systemPrompt;
        QString ignored;
        std::vector<llama_token> systemTokens;
        // The template is applied without the assistant's opening, which does not belong to the
        // system message. Tokens at the seam can come out differently once more text follows,
        // hence the comparison token by token. The prefix must be shorter than the prompt so that
        // something is left to decode. Errors are ignored because the whole prompt can be read
        // without a prefix.
        if (applyChatTemplate({messages.front()}, false, systemPrompt, ignored)
            && tokenize(systemPrompt, true, systemTokens, ignored) && !systemTokens.empty()
            && systemTokens.size() < tokens.size() && std::equal(systemTokens.begin(), systemTokens.end(), tokens.begin())) {
            prefix = std::move(systemTokens);
        }
    }

    // A follow-up whose prompt begins like the previous request's: the memory keeps the shared
    // part and drops the rest. Recurrent and hybrid memories cannot always drop a partial range;
    // they refuse, and the prompt is read from the saved prefix or from the start instead.
    int restored = 0;
    if (!prefix.empty() && m_liveContext == context && !m_liveTokens.empty()) {
        const size_t limit = std::min(m_liveTokens.size(), tokens.size() - 1); // the last token is read again for its logits
        const size_t common = size_t(std::mismatch(tokens.begin(), tokens.begin() + limit, m_liveTokens.begin()).first
                                     - tokens.begin());
        // A match shorter than the system prefix is left to the saved state below. Otherwise, with
        // 500 live tokens, a prompt of 620 and 480 in common, positions from 480 on are removed
        // and only 480 to 620 are read.
        if (common >= prefix.size()) {
            if (llama_memory_seq_rm(llama_get_memory(context), 0, llama_pos(common), -1)) {
                restored = int(common);
                m_prefixReused = true;
            } else {
                MORVID_LOG_INFO(QStringLiteral("The model's memory cannot drop part of the last prompt; reading it again"));
            }
        }
    }
    // Emptied before the memory changes and filled again only after a completed reply loop. A
    // failure or cancel in between thus leaves no record that claims more than the memory holds.
    m_liveTokens.clear();
    if (restored == 0) llama_memory_clear(llama_get_memory(context), true);
    if (!prefix.empty() && restored == 0) {
        bool haveRestored = false;
        // The saved bytes are usable only in the context they came from and only for exactly the
        // same prefix tokens.
        if (m_savedStateContext == context && !m_savedState.empty() && m_savedPrefixTokens == prefix) {
            if (llama_state_seq_set_data(context, m_savedState.data(), m_savedState.size(), 0) != 0) {
                m_prefixReused = true;
                restored = int(prefix.size());
                haveRestored = true;
            } else {
                MORVID_LOG_WARNING(QStringLiteral("Saved prompt prefix could not be restored; re-reading it"));
                // A refused restore may have left part of the state behind, so the memory is
                // emptied and the saved copy dropped before the prefix is read anew.
                llama_memory_clear(llama_get_memory(context), true);
                clearSavedPrefix();
            }
        }
        if (!haveRestored) {
            // The prefix is read on its own, because the state can be saved only at the moment
            // when the memory holds the prefix and nothing else.
            if (!prefill(tokens, 0, int(prefix.size()), error)) {
                m_lastErrorKind = DecodeFailed;
                return false;
            }
            // prefill also answers true when it was cancelled; without this test a half-read
            // prefix would be saved as a complete one. A cancelled run counts as a success with
            // m_lastCancelled set.
            if (m_cancelRequested.load()) {
                m_lastCancelled = true;
                return true;
            }
            clearSavedPrefix();
            const size_t size = llama_state_seq_get_size(context, 0);
            // A state over 512 MiB is not kept. The run goes on as usual, only without a saved
            // copy for later requests.
            if (size >= 1 && size <= kLargestSavedState) {
                m_savedState.resize(size);
                const size_t written = llama_state_seq_get_data(context, m_savedState.data(), size, 0);
                if (written != 0) {
                    m_savedPrefixTokens = prefix;
                    m_savedStateContext = context;
                    MORVID_LOG_INFO(QStringLiteral("Saved prompt prefix: %1 tokens, %2 MiB")
                                        .arg(prefix.size())
                                        .arg(double(written) / 1048576.0, 0, 'f', 1));
                } else {
                    clearSavedPrefix();
                }
            }
            // The prefix is in the memory now, whichever way it came there, so the next read
            // starts behind it.
            restored = int(prefix.size());
        }
    }

    if (!prefill(tokens, restored, n, error)) {
        m_lastErrorKind = DecodeFailed;
        return false;
    }
    if (m_cancelRequested.load()) {
        m_lastCancelled = true;
        return true;
    }
    MORVID_LOG_INFO(QStringLiteral("llama prompt: %1 tokens (%2 restored), n_ctx=%3, ceiling=%4")
                        .arg(n)
                        .arg(restored)
                        .arg(contextSize)
                        .arg(ceiling));

    const llama_vocab *vocab = llama_model_get_vocab(m_model.get());
    // Without a limit of its own the reply may fill the rest of the context. The check of need
    // above guarantees that this is at least 17 tokens.
    const int limit = resolved.maxTokens >= 1 ? resolved.maxTokens : contextSize - n;
    int generated = 0;
    std::vector<llama_token> decoded; // what the memory holds after the prompt
    Utf8StreamDecoder decoder;
    char small[512];
    std::vector<char> large;
    const int vocabSize = llama_vocab_n_tokens(vocab);
    std::vector<llama_token_data> candidates;
    qint64 decodeNs = 0;
    while (generated < limit) {
        if (m_cancelRequested.load()) {
            MORVID_LOG_INFO(QStringLiteral("llama generation cancelled after %1 tokens").arg(generated));
            m_lastCancelled = true;
            break;
        }
        // With a top-k in the chain it works on the k best logits, not on the whole vocabulary.
        llama_token token = m_samplerTopK > 0 && vocabSize > 0
                                ? LlamaSampling::sampleTop(m_sampler.get(), llama_get_logits_ith(context, -1),
                                                           vocabSize, m_samplerTopK, candidates)
                                : llama_sampler_sample(m_sampler.get(), context, -1);
        // The end token is neither output nor counted nor decoded, so it is missing from the
        // remembered tokens too.
        if (llama_vocab_is_eog(vocab, token)) break;

        int32_t length = llama_token_to_piece(vocab, token, small, int32_t(sizeof small), 0, false);
        const char *piece = small;
        // A negative length is the size the piece needs, so it is fetched again into a buffer of
        // that size.
        if (length < 0) {
            large.assign(size_t(-length) + 1, '\0');
            length = llama_token_to_piece(vocab, token, large.data(), int32_t(large.size()), 0, false);
            piece = large.data();
        }
        if (length > 0) {
            const QString text = decoder.push(piece, length);
            if (!text.isEmpty()) {
                output += text;
                // The callback ends the reply by answering false. That is no error and does not
                // set m_lastCancelled; the current token stays in the output but is not counted.
                if (!onPiece(text)) break;
            }
        }

        generated += 1;
        // Only replies without their own limit get here, since the others have 16 tokens to spare.
        // With a prompt of 4000 in a context of 4096 the reply ends after 96 tokens, before one
        // more is decoded.
        if (generated + n >= contextSize) {
            MORVID_LOG_WARNING(QStringLiteral("llama generation hit the context limit (%1)").arg(contextSize));
            break;
        }
        const auto decodeStart = std::chrono::steady_clock::now();
        const int32_t result = llama_decode(context, llama_batch_get_one(&token, 1));
        // Until the logits are out (the sampling would wait for that anyway), as llama-bench times it.
        llama_synchronize(context);
        decodeNs += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - decodeStart)
                        .count();
        m_lastReplyDecodeNs = decodeNs;
        // A negative code is a real failure and makes a retry on another device possible. A
        // positive one is a warning from llama.cpp, and the text produced so far is kept as the
        // reply.
        if (result < 0) {
            error = QStringLiteral("llama_decode failed with code %1").arg(result);
            m_lastErrorKind = DecodeFailed;
            m_deviceFailure = true;
            return false;
        }
        if (result > 0) {
            MORVID_LOG_WARNING(QStringLiteral("llama_decode returned %1; stopping generation").arg(result));
            break;
        }
        // Added only after a successful decode, so the list matches what the memory really holds;
        // the next request relies on that when it looks for the shared part.
        decoded.push_back(token);
    }
    if (resolved.cacheSystemPrompt) {
        m_liveTokens = tokens;
        m_liveTokens.insert(m_liveTokens.end(), decoded.begin(), decoded.end());
        m_liveContext = context;
    }
    m_lastGeneratedTokens = generated;
    if (generated >= limit && !m_lastCancelled) {
        m_stoppedAtTokenLimit = true;
        MORVID_LOG_INFO(QStringLiteral("llama generation stopped at the token limit (%1)").arg(limit));
    }
    return true;
}

bool LlamaContext::prefill(const std::vector<llama_token> &tokens, int from, int to, QString &error)
{
    // llama_decode takes at most n_batch tokens at once. Reading 480 to 1200 with a batch of 512
    // makes two calls, 480 to 992 and 992 to 1200. The batches carry no positions, so llama.cpp
    // continues after what the memory holds: from must equal the number of tokens already in it.
    const int step = std::max(m_contextBatch, 1);
    for (int position = from; position < to; position += step) {
        // Answers true on a cancel, so callers have to test the flag before they treat the range
        // as read.
        if (m_cancelRequested.load()) return true;
        const int count = std::min(step, to - position);
        QElapsedTimer timer;
        timer.start();
        const int32_t result = llama_decode(
            m_context.get(), llama_batch_get_one(const_cast<llama_token *>(tokens.data()) + position, count));
        MORVID_LOG_INFO(QStringLiteral("llama prefill: tokens %1..%2 of %3 in %4 ms")
                            .arg(position)
                            .arg(position + count)
                            .arg(to)
                            .arg(timer.elapsed()));
        if (result != 0) {
            error = QStringLiteral("llama_decode failed with code %1 while reading the prompt (tokens %2..%3)")
                        .arg(result)
                        .arg(position)
                        .arg(position + count);
            // A positive code, such as no free place in the KV cache, fails the request too but
            // does not blame the device, so it brings no fallback.
            if (result < 0) m_deviceFailure = true;
            return false;
        }
    }
    return true;
}

bool LlamaContext::applyChatTemplate(const std::vector<LlamaMessage> &messages, bool addAssistant, QString &prompt,
                                     QString &error)
{
    const char *chatTemplate = llama_model_chat_template(m_model.get(), nullptr);
    if (chatTemplate) {
        std::vector<QByteArray> texts;
        texts.reserve(messages.size() * 2);
        std::vector<llama_chat_message> chat;
        size_t total = 0;
        for (const LlamaMessage &message : messages) {
            texts.push_back(message.role.toUtf8());
            texts.push_back(message.content.toUtf8());
            total += size_t(texts[texts.size() - 2].size() + texts.back().size());
        }
        // The entries are bare pointers into texts, which holds role and content in turn. It is
        // therefore filled completely first and has to live until the last template call.
        for (size_t i = 0; i < texts.size(); i += 2) chat.push_back({texts[i].constData(), texts[i + 1].constData()});
        // Room for twice the text plus the template's own marks: 3000 bytes of messages give a
        // buffer of 7024.
        std::vector<char> buffer(std::max<size_t>((total + 512) * 2, 4096), '\0');
        int32_t result = llama_chat_apply_template(chatTemplate, chat.data(), chat.size(), addAssistant,
                                                   buffer.data(), int32_t(buffer.size()));
        // The result is the full length even when the buffer was too small, so one repeat with
        // that size is enough.
        if (result > int32_t(buffer.size())) {
            buffer.assign(size_t(result) + 1, '\0');
            result = llama_chat_apply_template(chatTemplate, chat.data(), chat.size(), addAssistant, buffer.data(),
                                               int32_t(buffer.size()));
        }
        if (result < 0) {
            error = QStringLiteral("Failed to apply chat template");
            return false;
        }
        prompt = QString::fromUtf8(buffer.data(), result);
    } else {
        MORVID_LOG_WARNING(QStringLiteral("Model has no chat template; using plain prompt concatenation"));
        prompt.clear();
        // The roles are lost here; the model sees only the contents, one after another.
        for (const LlamaMessage &message : messages) prompt += message.content + QLatin1Char('\n');
    }
    // The block belongs at the start of the assistant's reply. A prompt built without that
    // opening, like the system prefix, must not get it, or it would no longer match the beginning
    // of the full prompt.
    if (addAssistant) appendEmptyThinkBlock(prompt);
    return true;
}

void LlamaContext::appendEmptyThinkBlock(QString &prompt) const
{
    // An empty, already closed block tells the model that its thinking is over. A prompt that
    // already contains the closing tag is left as it is.
    if (m_suppressThinking && !prompt.contains(QLatin1String("</think>"))) prompt += QLatin1String(kThinkBlock);
}

bool LlamaContext::buildSampler(const LlamaParams &params)
{
    // An unchanged setting reuses the chain, and the reset clears what it remembers of the
    // previous reply. The floats are compared with a small tolerance, not for equality.
    if (m_sampler && std::abs(m_samplerTemperature - params.temperature) < 0.000001f && m_samplerTopK == params.topK
        && std::abs(m_samplerTopP - params.topP) < 0.000001f) {
        llama_sampler_reset(m_sampler.get());
        return true;
    }
    m_sampler.reset();
    llama_sampler_chain_params chainParams = llama_sampler_chain_default_params();
    chainParams.no_perf = true;
    m_sampler.reset(llama_sampler_chain_init(chainParams));
    if (!m_sampler) return false;
    // The order matters: top-k and top-p narrow the candidates, the temperature then reshapes what
    // is left, and the last sampler picks the token. The chain owns the samplers added to it, so
    // freeing the chain frees them.
    if (params.topK > 0) llama_sampler_chain_add(m_sampler.get(), llama_sampler_init_top_k(params.topK));
    if (params.topP > 0.0f && params.topP < 1.0f)
        llama_sampler_chain_add(m_sampler.get(), llama_sampler_init_top_p(params.topP, 1));
    if (params.temperature > 0.0f) {
        llama_sampler_chain_add(m_sampler.get(), llama_sampler_init_temp(params.temperature));
        llama_sampler_chain_add(m_sampler.get(), llama_sampler_init_dist(kFreshRandomSeed));
    } else {
        // A temperature of 0 or less always takes the most likely token, so the same prompt does
        // not depend on a random seed.
        llama_sampler_chain_add(m_sampler.get(), llama_sampler_init_greedy());
    }
    m_samplerTemperature = params.temperature;
    // generateCore reads this value too, to choose between sampling from the k best logits and
    // from the whole vocabulary.
    m_samplerTopK = params.topK;
    m_samplerTopP = params.topP;
    return true;
}
