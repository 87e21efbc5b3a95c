#pragma once

// Decides from what earlier runs left behind whether an engine may use a GPU back end.
//
// The policy's memory is a handful of "engines/" keys in the default settings store (internal
// state), read and written on every call, so decisions survive restarts:
// - a run that died in a GPU stage with a crash record sends that engine's next job to the CPU
//   once and asks for the back end to be tested in a child process before its next GPU use;
// - a second such death in a row (same back end and version) switches the back end off for
//   that application version;
// - a death without a crash record is only noted as suspect the first time;
// - a successful GPU job clears the count; a clean run clears the suspect note;
// - a test child that dies switches the back end off too; reset() forgets everything.
// A back end is a lower-case ggml registry name ("vulkan"); a stored "gpu" stands for all.
//
// Stateless free functions; any thread (the settings store serialises single accesses).

#include <QString>

namespace EnginePolicy {

// The previous run ended cleanly: drops the suspect note.
void onCleanSession();
// The previous run died (was not stopped by the user) in `stage`, running `version`.
void onUncleanSession(const QString &stage, const QString &version, bool crashRecorded);
// A GPU job on `backend` finished: drops a counted crash of that back end.
void onGpuJobSucceeded(const QString &backend);

// Engines: "whisper" or "llama". Callers consume the mark when the CPU job starts.
bool isCpuForNextJob(const QString &engine);
void consumeCpuForNextJob(const QString &engine);

// The switched-off back end for this application version: a registry name, "gpu" or "".
QString disabledBackend();
bool gpuDisabled();
bool isBackendDisabled(const QString &backend);

// The child-process test that follows a GPU death.
bool probePending(const QString &backend, const QString &engine);
void markProbePassed(const QString &backend, const QString &engine);
void disableAfterProbeCrash(const QString &backend);
QString probeStage();

// The user-visible reason of a switch-off (translated), or "".
QString cpuFallbackReason();
// Removes every "engines/" key of the policy.
void reset();

// "whisper-run-vulkan" → "vulkan"; "whisper-run-cpu" → "cpu"; no "-" → "".
QString backendOfStage(const QString &stage);
// The GPU back end of a stage: like backendOfStage, but "" for "cpu", "idle" and "startup".
QString gpuBackendOfStage(const QString &stage);

// The running application's version, which switch-offs and test requests are tied to.
QString applicationVersion();

} // namespace EnginePolicy
