/*
 * Turns the way the last session ended into a decision about GPU use. onUncleanSession() takes the
 * back end from the stage name and moves it from suspect to one counted crash to switched off;
 * clean sessions and successful jobs undo the first two steps. Alongside runs a test request,
 * which probePending() reads, markProbePassed() shortens engine by engine and
 * disableAfterProbeCrash() turns into a switch-off. Nothing is held in memory between calls, so
 * the settings keys are the only state.
 */
#include "EnginePolicy.h"

#include "Logger.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

namespace EnginePolicy {

namespace {

// Keys that are stored as a group are removed as a group by the helpers below. A key added to a
// group must be added to its helper too, or reset() leaves it behind.
const QString kDisabledBackend = QStringLiteral("engines/disabledBackend");
const QString kForceCpuVersion = QStringLiteral("engines/forceCpuVersion");
const QString kForceCpuReason = QStringLiteral("engines/forceCpuReason");
const QString kForceCpuStage = QStringLiteral("engines/forceCpuStage");
const QString kCpuForNextJob = QStringLiteral("engines/cpuForNextJob");
const QString kGpuCrashBackend = QStringLiteral("engines/gpuCrashBackend");
const QString kGpuCrashVersion = QStringLiteral("engines/gpuCrashVersion");
const QString kGpuCrashCount = QStringLiteral("engines/gpuCrashCount");
const QString kProbeBackend = QStringLiteral("engines/probeBackend");
const QString kProbeEngines = QStringLiteral("engines/probeEngines");
const QString kProbeVersion = QStringLiteral("engines/probeVersion");
const QString kProbeStage = QStringLiteral("engines/probeStage");
const QString kSuspectBackend = QStringLiteral("engines/suspectBackend");
const QString kSuspectVersion = QStringLiteral("engines/suspectVersion");
const QString kSuspectStage = QStringLiteral("engines/suspectStage");

const QString kAnyGpu = QStringLiteral("gpu");
// Stored in English; shown only when no stage was stored with it.
const char kReasonText[] = QT_TRANSLATE_NOOP("EnginePolicy", "The app stopped unexpectedly during '%1'");

void warn(const QString &message)
{
    MORVID_LOG_WARNING(message);
}

QString text(const QSettings &store, const QString &key)
{
    return store.value(key).toString();
}

void removeKeys(QSettings &store, std::initializer_list<const QString *> keys)
{
    for (const QString *key : keys)
        store.remove(*key);
}

void removeSwitchOff(QSettings &s) { removeKeys(s, {&kDisabledBackend, &kForceCpuVersion, &kForceCpuReason, &kForceCpuStage}); }
void removeCrashCount(QSettings &s) { removeKeys(s, {&kGpuCrashCount, &kGpuCrashBackend, &kGpuCrashVersion}); }
void removeTestRequest(QSettings &s) { removeKeys(s, {&kProbeBackend, &kProbeEngines, &kProbeVersion, &kProbeStage}); }
void removeSuspect(QSettings &s) { removeKeys(s, {&kSuspectBackend, &kSuspectVersion, &kSuspectStage}); }

// The reason is kept twice: as a finished English sentence, and as the bare stage from which
// cpuFallbackReason() builds the sentence in the user's language.
void switchOff(QSettings &store, const QString &backend, const QString &version, const QString &stage)
{
    store.setValue(kForceCpuVersion, version);
    store.setValue(kForceCpuReason, QString::fromLatin1(kReasonText).arg(stage));
    store.setValue(kForceCpuStage, stage);
    store.setValue(kDisabledBackend, backend);
}

QString displayName(const QString &backend)
{
    return backend == kAnyGpu ? QStringLiteral("GPU inference") : backend;
}

// Without a dash lastIndexOf() gives -1 and mid(0) returns the whole stage, which is why
// backendOfStage() asks for a dash first.
QString afterLastDash(const QString &stage)
{
    return stage.mid(stage.lastIndexOf(QLatin1Char('-')) + 1).toLower();
}

// SkipEmptyParts makes a missing key an empty list instead of a list with one empty name.
QStringList probeEngineList(const QSettings &store)
{
    return text(store, kProbeEngines).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

QString applicationVersion()
{
    return QStringLiteral(MORVID_APP_VERSION);
}

QString backendOfStage(const QString &stage)
{
    if (!stage.contains(QLatin1Char('-')))
        return {};
    return afterLastDash(stage);
}

QString gpuBackendOfStage(const QString &stage)
{
    const QString backend = backendOfStage(stage);
    // A bare "idle" or "startup" has no dash and is already empty here; the comparison catches
    // stages that end in such a name, as "llama-idle" would.
    if (backend == QLatin1String("cpu") || backend == QLatin1String("idle") || backend == QLatin1String("startup"))
        return {};
    return backend;
}

// With crash records, a first death in "whisper-run-vulkan" stores count 1 and marks "whisper" for
// the CPU; a second one reads 1, gets 2 and switches "vulkan" off. Without records it takes four
// deaths: the first and third only store the suspect, the second and fourth match it and are
// counted.
void onUncleanSession(const QString &stage, const QString &version, bool crashRecorded)
{
    const QString backend = gpuBackendOfStage(stage);
    if (backend.isEmpty())
        return; // died on the CPU, idle or while starting: no GPU to blame

    // Written before any branch, so a death that is only noted as suspect also gets the back end
    // tested. The request covers both engines, whichever of them died, and replaces an older one.
    QSettings store;
    store.setValue(kProbeBackend, backend);
    store.setValue(kProbeEngines, QStringLiteral("whisper,llama"));
    store.setValue(kProbeVersion, version);
    store.setValue(kProbeStage, stage);

    if (!crashRecorded) {
        // A matching suspect makes this death a counted one and falls through. Another back end or
        // version overwrites the suspect and starts again.
        if (text(store, kSuspectBackend) == backend && text(store, kSuspectVersion) == version) {
            warn(QStringLiteral("[EnginePolicy] Second session in a row ended without a crash record on %1").arg(backend));
        } else {
            store.setValue(kSuspectBackend, backend);
            store.setValue(kSuspectVersion, version);
            store.setValue(kSuspectStage, stage);
            warn(QStringLiteral("[EnginePolicy] Previous session ended without a crash record in %1; "
                                "%2 stays on unless the next one ends the same way")
                     .arg(stage, displayName(backend)));
            return;
        }
    }

    // From here on the death counts. With the suspect dropped, the next death without a record is
    // again only noted.
    removeSuspect(store);
    // A count that belongs to another back end or version does not carry over; this death then
    // starts at 1.
    int count = 1;
    if (text(store, kGpuCrashBackend) == backend && text(store, kGpuCrashVersion) == version)
        count = store.value(kGpuCrashCount).toInt() + 1;

    // The switch-off takes over from the milder measures, so the count, the test request stored
    // above and the CPU mark are cleared.
    if (count >= 2) {
        removeCrashCount(store);
        removeTestRequest(store);
        store.remove(kCpuForNextJob);
        switchOff(store, backend, version, stage);
        warn(QStringLiteral("[EnginePolicy] Previous session died in %1, the second time in a row; %2 disabled for %3")
                 .arg(stage, displayName(backend), version));
        return;
    }

    store.setValue(kGpuCrashCount, 1);
    store.setValue(kGpuCrashBackend, backend);
    store.setValue(kGpuCrashVersion, version);
    // "whisper-run-vulkan" gives "whisper", the name isCpuForNextJob() compares with. The key
    // holds one engine, so a new mark replaces an older one.
    const QString engine = stage.section(QLatin1Char('-'), 0, 0).toLower();
    store.setValue(kCpuForNextJob, engine);
    warn(QStringLiteral("[EnginePolicy] Previous session died in %1; the next %2 job runs on the CPU, "
                        "%3 stays on unless it happens again")
             .arg(stage, engine, displayName(backend)));
}

void onCleanSession()
{
    QSettings store;
    if (store.contains(kSuspectBackend))
        removeSuspect(store);
}

void onGpuJobSucceeded(const QString &backend)
{
    QSettings store;
    if (!store.contains(kGpuCrashBackend))
        return;
    // A crash counted against "gpu" names no particular back end, so a success on whichever one
    // ran clears it.
    const QString counted = text(store, kGpuCrashBackend);
    if (counted == backend || counted == kAnyGpu)
        removeCrashCount(store);
}

bool isCpuForNextJob(const QString &engine)
{
    // A missing key reads as an empty string, which would equal an empty engine name and make this
    // true.
    if (engine.isEmpty())
        return false;
    return text(QSettings(), kCpuForNextJob) == engine;
}

void consumeCpuForNextJob(const QString &engine)
{
    QSettings store;
    if (!engine.isEmpty() && text(store, kCpuForNextJob) == engine)
        store.remove(kCpuForNextJob);
}

// A stored version other than the running one, as after an update, makes the switch-off lapse
// while its keys stay stored. A matching version without a back end name counts as "gpu".
QString disabledBackend()
{
    const QSettings store;
    if (text(store, kForceCpuVersion) != applicationVersion())
        return {};
    const QString backend = text(store, kDisabledBackend);
    return backend.isEmpty() ? kAnyGpu : backend;
}

// True only when the switch-off covers all back ends. With just "vulkan" switched off this is
// false, so ask isBackendDisabled() about a single one.
bool gpuDisabled()
{
    return disabledBackend() == kAnyGpu;
}

bool isBackendDisabled(const QString &backend)
{
    const QString disabled = disabledBackend();
    return !disabled.isEmpty() && (disabled == kAnyGpu || disabled == backend);
}

bool probePending(const QString &backend, const QString &engine)
{
    if (backend.isEmpty() || engine.isEmpty())
        return false;
    const QSettings store;
    const QString requested = text(store, kProbeBackend);
    // The stored version is that of the session that died, so the request lapses once another
    // version runs.
    if (requested.isEmpty() || text(store, kProbeVersion) != applicationVersion())
        return false;
    if (requested != backend && requested != kAnyGpu)
        return false;
    return probeEngineList(store).contains(engine);
}

// "whisper,llama" becomes "llama" after whisper passes, and when llama passes too the whole
// request goes. Asking probePending() first keeps a pass for another back end or version from
// shortening the list.
void markProbePassed(const QString &backend, const QString &engine)
{
    if (!probePending(backend, engine))
        return;
    QSettings store;
    QStringList engines = probeEngineList(store);
    engines.removeAll(engine);
    if (engines.isEmpty())
        removeTestRequest(store);
    else
        store.setValue(kProbeEngines, engines.join(QLatin1Char(',')));
}

// One dead test switches the back end off at once, without the count of two that sessions need.
void disableAfterProbeCrash(const QString &backend)
{
    if (backend.isEmpty())
        return;
    QSettings store;
    // Must be read before removeTestRequest() deletes the key, as the switch-off's reason is built
    // from it.
    const QString stage = text(store, kProbeStage);
    removeTestRequest(store);
    removeCrashCount(store);
    removeSuspect(store);
    store.remove(kCpuForNextJob);
    const QString version = applicationVersion();
    switchOff(store, backend, version, stage);
    warn(QStringLiteral("[EnginePolicy] After the app died in %1, the test of %2 in a separate process died too; "
                        "%2 disabled for %3")
             .arg(stage, backend, version));
}

QString probeStage()
{
    return text(QSettings(), kProbeStage);
}

QString cpuFallbackReason()
{
    // Checked first because the keys of a lapsed switch-off may still be stored and would give a
    // reason that no longer applies.
    if (disabledBackend().isEmpty())
        return {};
    const QSettings store;
    const QString stage = text(store, kForceCpuStage);
    if (!stage.isEmpty())
        return QCoreApplication::translate("EnginePolicy", kReasonText).arg(stage);
    return text(store, kForceCpuReason);
}

void reset()
{
    QSettings store;
    removeSwitchOff(store);
    store.remove(kCpuForNextJob);
    removeCrashCount(store);
    removeSuspect(store);
    removeTestRequest(store);
}

} // namespace EnginePolicy
