/*
 * Finds the CPU modules in a folder, works out which of them this machine can run, loads the
 * highest ranked one into ggml and remembers its name. load() drives the rest: it turns file names
 * into tags, takes the machine's features from detect(), and asks choose() for a tag until a
 * module loads or none is left. choose() reads no hardware and loads nothing, so hand-made
 * features can be passed to it. The name and description live in one mutex-guarded State, which
 * stays empty until a load succeeds.
 */
#include "CpuVariant.h"

#include "Logger.h"

#include <ggml-backend.h>

#include <QDir>
#include <QFile>
#include <QMutex>

#include <mutex>

#if defined(__x86_64__)
#include <cpuid.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace CpuVariant {

namespace {

// Instruction-set groups, weighted the way ggml ranks its modules so that, where the operating
// system enables everything, the choice is the one ggml would make.
enum Isa : unsigned {
    // The bit values double as ranks: each bit outweighs all lower bits together, so one higher
    // group beats any mix of lower ones. Avx512 is 128, while everything below it adds up to 127.
    // Reordering the bits changes which module wins.
    Fma = 1u << 0,
    F16c = 1u << 1,
    Sse42 = 1u << 2,
    Bmi2 = 1u << 3,
    Avx = 1u << 4,
    Avx2 = 1u << 5,
    AvxVnni = 1u << 6,
    Avx512 = 1u << 7,
    Avx512Vbmi = 1u << 8,
    Avx512Bf16 = 1u << 9,
    Avx512Vnni = 1u << 10,
    Amx = 1u << 11,
};

struct Variant
{
    const char *tag;
    unsigned needs;
};

constexpr unsigned kHaswell = Sse42 | Avx | F16c | Fma | Avx2 | Bmi2;
constexpr unsigned kSkylakeX = kHaswell | Avx512;
constexpr unsigned kZen4 = kSkylakeX | Avx512Vbmi | Avx512Vnni | Avx512Bf16;

// ggml's x86-64 modules and what each is compiled for.
constexpr Variant kVariants[] = {
    {"x64", 0},
    {"sse42", Sse42},
    {"sandybridge", Sse42 | Avx},
    {"ivybridge", Sse42 | Avx | F16c},
    {"piledriver", Sse42 | Avx | F16c | Fma},
    {"haswell", kHaswell},
    {"skylakex", kSkylakeX},
    {"cannonlake", kSkylakeX | Avx512Vbmi},
    {"cascadelake", kSkylakeX | Avx512Vnni},
    {"icelake", kSkylakeX | Avx512Vbmi | Avx512Vnni},
    {"cooperlake", kSkylakeX | Avx512Vnni | Avx512Bf16},
    {"zen4", kZen4},
    {"alderlake", kHaswell | AvxVnni},
    {"sapphirerapids", kZen4 | Amx},
};

// Returns null for a tag outside the table. choose() skips such a module even when its file is in
// the folder, because its requirements are unknown, so a new module needs a row in kVariants.
const Variant *variantOf(const QString &tag)
{
    for (const Variant &variant : kVariants) {
        if (tag == QLatin1String(variant.tag))
            return &variant;
    }
    return nullptr;
}

// The sum of the group bits plus one: x64 scores 1, haswell 63 + 1 = 64, alderlake 128, skylakex
// 192 and zen4 1984.
int score(unsigned needs)
{
    return 1 + int(needs);
}

bool osAvx(const Features &f)
{
    // Both bits of the mask must be set, hence the comparison with the mask and not with zero: an
    // XCR0 of 0x3 leaves 0x2 and fails, 0x7 leaves 0x6 and passes.
    return f.osxsave && (f.xcr0 & kXcr0Avx) == kXcr0Avx;
}

bool osAvx512(const Features &f)
{
    return osAvx(f) && (f.xcr0 & kXcr0Avx512) == kXcr0Avx512;
}

bool osAmx(const Features &f)
{
    // OSXSAVE needs no test of its own here, because detect() leaves xcr0 at 0 without it.
    return (f.xcr0 & kXcr0Amx) == kXcr0Amx && f.amxPermitted;
}

// The groups the processor advertises, whether or not the operating system enabled them.
unsigned advertised(const Features &f)
{
    unsigned isa = 0;
    if (f.sse42) isa |= Sse42;
    if (f.avx) isa |= Avx;
    if (f.f16c) isa |= F16c;
    if (f.fma) isa |= Fma;
    if (f.avx2) isa |= Avx2;
    if (f.bmi2) isa |= Bmi2;
    if (f.avxVnni) isa |= AvxVnni;
    // The modules from skylakex upwards are ranked on one AVX-512 group, so it counts only when
    // all five subsets are present; a processor with just some of them is treated as having none.
    if (f.avx512f && f.avx512cd && f.avx512vl && f.avx512dq && f.avx512bw) isa |= Avx512;
    if (f.avx512vbmi) isa |= Avx512Vbmi;
    if (f.avx512vnni) isa |= Avx512Vnni;
    if (f.avx512bf16) isa |= Avx512Bf16;
    if (f.amxTile && f.amxInt8) isa |= Amx;
    return isa;
}

// The groups code may use here: advertised and with their register state enabled.
unsigned usable(const Features &f)
{
    // SSE4.2 and BMI2 survive the masks below because they don't use the wider AVX registers. With
    // all of zen4's groups (1983) and an XCR0 of 0x7, the AVX-512 groups drop out and 63 remains,
    // which is exactly haswell.
    unsigned isa = advertised(f);
    if (!osAvx(f))
        isa &= ~unsigned(Avx | F16c | Fma | Avx2 | AvxVnni);
    if (!osAvx512(f))
        isa &= ~unsigned(Avx512 | Avx512Vbmi | Avx512Vnni | Avx512Bf16);
    if (!osAmx(f))
        isa &= ~unsigned(Amx);
    return isa;
}

// What the processor has but the operating system keeps switched off, for the log.
QStringList withheld(const Features &f)
{
    const unsigned isa = advertised(f);
    QStringList notes;
    // Without AVX state AVX-512 is unusable too, so the first note covers both and the second
    // appears only when AVX itself works.
    if ((isa & Avx) && !osAvx(f))
        notes << QStringLiteral("AVX not enabled by the operating system");
    else if ((isa & Avx512) && !osAvx512(f))
        notes << QStringLiteral("AVX-512 not enabled by the operating system");
    if (isa & Amx) {
        // The tile state is tested first because detect() doesn't ask the kernel when it is off;
        // amxPermitted is then false without any refusal.
        if ((f.xcr0 & kXcr0Amx) != kXcr0Amx)
            notes << QStringLiteral("AMX tile state not enabled by the operating system");
        else if (!f.amxPermitted)
            notes << QStringLiteral("AMX tile data refused by the kernel");
    }
    return notes;
}

QString isaNames(unsigned isa)
{
    static const std::pair<unsigned, const char *> names[] = {
        {Sse42, "SSE4.2"}, {Avx, "AVX"}, {F16c, "F16C"}, {Fma, "FMA"}, {Avx2, "AVX2"}, {Bmi2, "BMI2"},
        {AvxVnni, "AVX-VNNI"}, {Avx512, "AVX-512"}, {Avx512Vbmi, "VBMI"}, {Avx512Vnni, "VNNI"},
        {Avx512Bf16, "BF16"}, {Amx, "AMX"},
    };
    QStringList list;
    for (const auto &[bit, name] : names) {
        if (isa & bit)
            list << QLatin1String(name);
    }
    return list.isEmpty() ? QStringLiteral("x86-64 baseline") : list.join(QLatin1Char(' '));
}

struct State
{
    QMutex mutex;
    QString name;
    QString description;
};

State &state()
{
    // Built on first use, and C++ makes that initialisation thread-safe, so callers on different
    // threads share one instance.
    static State instance;
    return instance;
}

void remember(const QString &name, const QString &description)
{
    // Both strings change under one lock, so neither can be read while it is being written.
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.name = name;
    s.description = description;
}

#if defined(__x86_64__)
quint64 readXcr0()
{
    quint32 eax = 0, edx = 0;
    // XGETBV raises an invalid-opcode fault unless the operating system has set OSXSAVE, so the
    // caller must test that bit first. ECX = 0 selects XCR0, which comes back split over EDX (high
    // half) and EAX (low half).
    __asm__ volatile("xgetbv" : "=a"(eax), "=d"(edx) : "c"(0));
    return (quint64(edx) << 32) | eax;
}
#endif

} // namespace

Features detect()
{
    Features f;
#if defined(__x86_64__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // When the leaf is not available every feature stays false, and only the x64 module, which
    // needs nothing, can still be chosen.
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return f;
    f.sse42 = ecx & (1u << 20);
    f.fma = ecx & (1u << 12);
    f.osxsave = ecx & (1u << 27);
    f.avx = ecx & (1u << 28);
    f.f16c = ecx & (1u << 29);
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) {
        // EAX of subleaf 0 holds the highest subleaf. It is kept, and the other registers are
        // decoded, before the next query overwrites all four.
        const unsigned subleaves = eax;
        f.avx2 = ebx & (1u << 5);
        f.bmi2 = ebx & (1u << 8);
        f.avx512f = ebx & (1u << 16);
        f.avx512dq = ebx & (1u << 17);
        f.avx512cd = ebx & (1u << 28);
        f.avx512bw = ebx & (1u << 30);
        f.avx512vl = ebx & (1u << 31);
        f.avx512vbmi = ecx & (1u << 1);
        f.avx512vnni = ecx & (1u << 11);
        f.amxTile = edx & (1u << 24);
        f.amxInt8 = edx & (1u << 25);
        if (subleaves >= 1 && __get_cpuid_count(7, 1, &eax, &ebx, &ecx, &edx)) {
            f.avxVnni = eax & (1u << 4);
            f.avx512bf16 = eax & (1u << 5);
        }
    }
    if (f.osxsave)
        f.xcr0 = readXcr0();
    if (f.amxTile && (f.xcr0 & kXcr0Amx) == kXcr0Amx) {
        // Linux hands out the tile data only on request; without it the first tile load faults.
        constexpr long kArchReqXcompPerm = 0x1023;
        constexpr long kXfeatureXtiledata = 18;
        // This is a request and not just a query: a result of 0 means the process may use tile
        // data from now on. A kernel that doesn't know the call returns an error, which counts as
        // refused.
        f.amxPermitted = syscall(SYS_arch_prctl, kArchReqXcompPerm, kXfeatureXtiledata) == 0;
    }
#endif
    return f;
}

Choice choose(const Features &features, const QStringList &available, const QString &forced)
{
    const unsigned isa = usable(features);
    QStringList notes = withheld(features);

    Choice choice;
    if (!forced.isEmpty()) {
        const Variant *variant = variantOf(forced);
        // `needs & ~isa` leaves the groups the module wants but the machine can't use. Forcing
        // zen4 (1983) where only 63 is usable leaves 1920, so the request is turned down and the
        // normal ranking below decides.
        if (variant && available.contains(forced) && (variant->needs & ~isa) == 0) {
            choice.name = forced;
            notes.prepend(QStringLiteral("forced by MORVID_CPU_VARIANT"));
            choice.reason = QStringLiteral("%1; %2").arg(isaNames(variant->needs), notes.join(QStringLiteral("; ")));
            return choice;
        }
        notes << QStringLiteral("MORVID_CPU_VARIANT=%1 ignored: %2")
                     .arg(forced, variant && available.contains(forced) ? QStringLiteral("not supported here")
                                                                         : QStringLiteral("no such module"));
    }

    const Variant *best = nullptr;
    for (const QString &tag : available) {
        const Variant *variant = variantOf(tag);
        if (!variant || (variant->needs & ~isa) != 0)
            continue;
        // The needs in the table all differ, so no two modules tie and the order of the folder
        // listing has no influence.
        if (!best || score(variant->needs) > score(best->needs))
            best = variant;
    }
    if (!best) {
        // Reached when the list lacks a module low enough for this machine, for example x64 on a
        // very old processor. The empty name tells load() to give up.
        notes.prepend(QStringLiteral("no module fits this processor (usable: %1)").arg(isaNames(isa)));
        choice.reason = notes.join(QStringLiteral("; "));
        return choice;
    }
    choice.name = QLatin1String(best->tag);
    // The number counts the tags passed in, including those that don't fit, and it shrinks by one
    // each time load() drops a module that failed.
    notes.prepend(QStringLiteral("best of %1 modules for this processor").arg(available.size()));
    choice.reason = QStringLiteral("%1; %2").arg(isaNames(best->needs), notes.join(QStringLiteral("; ")));
    return choice;
}

QString tagOfFile(const QString &fileName)
{
    static const QString prefix = QStringLiteral("libggml-cpu-");
    static const QString suffix = QStringLiteral(".so");
    // The length test rejects "libggml-cpu-.so", whose tag would be empty. For
    // "libggml-cpu-haswell.so" 22 - 12 - 3 = 7 characters remain.
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix) || fileName.size() <= prefix.size() + suffix.size())
        return QString();
    return fileName.mid(prefix.size(), fileName.size() - prefix.size() - suffix.size());
}

QString load(const QString &folder)
{
    static std::once_flag once;
    // Callers that arrive during the first load wait for it, so inUse() below sees its result. A
    // failed load also counts as done: it is not tried again, and the folder of later calls is
    // ignored.
    std::call_once(once, [&folder] {
        const QDir dir(folder);
        QStringList tags;
        // An empty path would make QDir list the current directory, so it is ruled out before the
        // listing.
        if (!folder.isEmpty()) {
            for (const QString &file : dir.entryList({QStringLiteral("libggml-cpu-*.so")}, QDir::Files)) {
                const QString tag = tagOfFile(file);
                if (!tag.isEmpty())
                    tags << tag;
            }
        }
        if (tags.isEmpty()) {
            // A ggml built without loadable CPU modules carries its CPU code inside.
            if (ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_CPU)) {
                remember(QStringLiteral("built-in"), QStringLiteral("built-in"));
                MORVID_LOG_INFO(QStringLiteral("CPU variant: built-in (ggml has no loadable CPU modules)"));
            } else {
                MORVID_LOG_CRITICAL(QStringLiteral("CPU variant: none; no ggml CPU module in \"%1\"").arg(folder));
            }
            return;
        }
#if defined(__x86_64__)
        const Features features = detect();
        const QString forced = qEnvironmentVariable("MORVID_CPU_VARIANT");
        // Each round either returns or removes one tag, so the loop ends. A forced module that
        // fails to load is removed as well, and the next round falls back to the ranking.
        while (!tags.isEmpty()) {
            const Choice choice = choose(features, tags, forced);
            if (choice.name.isEmpty()) {
                MORVID_LOG_CRITICAL(QStringLiteral("CPU variant: none; %1").arg(choice.reason));
                return;
            }
            const QString path = dir.absoluteFilePath(QStringLiteral("libggml-cpu-%1.so").arg(choice.name));
            // A null result means the module did not load. The name is remembered only after
            // success, so inUse() doesn't report a module that was merely chosen.
            if (ggml_backend_load(QFile::encodeName(path).constData())) {
                remember(choice.name, QStringLiteral("%1 (%2)").arg(choice.name, choice.reason));
                MORVID_LOG_INFO(QStringLiteral("CPU variant: %1 (%2)").arg(choice.name, choice.reason));
                return;
            }
            MORVID_LOG_WARNING(QStringLiteral("CPU variant: %1 did not load; trying the next").arg(choice.name));
            tags.removeAll(choice.name);
        }
#else
        // Other architectures: ggml's own ranking of its modules.
        ggml_backend_load_all_from_path(QFile::encodeName(folder).constData());
        // The call above returns nothing, so a registered CPU device is the sign that one of the
        // modules loaded.
        if (ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_CPU)) {
            remember(QStringLiteral("ggml's choice"), QStringLiteral("ggml's choice"));
            MORVID_LOG_INFO(QStringLiteral("CPU variant: chosen by ggml among %1").arg(tags.join(QLatin1Char(' '))));
            return;
        }
#endif
        // Reached when every candidate was tried and failed, or when ggml registered no CPU
        // device. Nothing is remembered, so load() returns "".
        MORVID_LOG_CRITICAL(QStringLiteral("CPU variant: none of the CPU modules in \"%1\" loaded").arg(folder));
    });
    return inUse();
}

QString inUse()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    // The returned copy is made before the lock is released.
    return s.name;
}

QString description()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return s.description;
}

} // namespace CpuVariant
