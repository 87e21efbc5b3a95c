#pragma once

// Which build of ggml's CPU code runs on this machine. ggml's CPU back end comes as one loadable
// module per x86-64 level ("libggml-cpu-haswell.so", "libggml-cpu-zen4.so", ...). ggml's own
// choice only reads CPUID, so on a processor that advertises AVX-512 or AMX while the operating
// system has not enabled that register state (common in virtual machines) it loads code that
// faults on its first instruction. This chooser also asks the operating system: XCR0 for the
// AVX and AVX-512 state and, for AMX, the tile state plus the kernel's permission to use the
// tile data (arch_prctl). The choice is logged once; the banner and the diagnostics name it.

#include <QString>
#include <QStringList>

namespace CpuVariant {

// What the processor reports and what the operating system enabled. `xcr0` is 0 when OSXSAVE is
// off; `amxPermitted` is the result of asking the kernel for the tile data.
struct Features
{
    bool sse42 = false, avx = false, f16c = false, fma = false, avx2 = false, bmi2 = false;
    bool avxVnni = false;
    bool avx512f = false, avx512cd = false, avx512vl = false, avx512dq = false, avx512bw = false;
    bool avx512vbmi = false, avx512vnni = false, avx512bf16 = false;
    bool amxTile = false, amxInt8 = false;
    bool osxsave = false;
    quint64 xcr0 = 0;
    bool amxPermitted = false;
};

// XCR0 bits: SSE and AVX state; the three AVX-512 states; the two AMX tile states.
constexpr quint64 kXcr0Avx = 0x6;
constexpr quint64 kXcr0Avx512 = 0xe0;
constexpr quint64 kXcr0Amx = 0x60000;

// Reads CPUID and XCR0 and, when the processor and XCR0 both have AMX, asks the kernel for the
// tile data (which ggml's AMX code needs as well). All false on other architectures.
Features detect();

struct Choice
{
    QString name; // the module's tag ("zen4"); empty when none fits
    QString reason; // why, for the log: what was used and what was left out
};

// The best module among `available` (tags) that the processor and the operating system support,
// ranked like ggml ranks them. `forced` (a tag, may be empty) wins when it is available and
// supported; otherwise it is named in the reason and ignored.
Choice choose(const Features &features, const QStringList &available, const QString &forced = QString());

// The tag of a module file name ("libggml-cpu-haswell.so" → "haswell"), "" for other files.
QString tagOfFile(const QString &fileName);

// Loads the chosen CPU module from `folder` into ggml's registry (at most once per process; later
// calls return the first result) and logs the choice. The environment variable
// MORVID_CPU_VARIANT names a tag to use instead, for tests and support. When the folder has no
// CPU modules the CPU code is the one linked into ggml (a build without loadable modules), named
// "built-in". Returns the name in use, "" when no CPU code could be loaded.
QString load(const QString &folder);

// The name in use ("haswell", "built-in"), "" before load().
QString inUse();
// The name with the instruction sets it uses and why, for the banner and the diagnostics:
// "zen4 (SSE4.2 AVX F16C FMA AVX2 BMI2 AVX-512 VBMI VNNI BF16; best of 14 modules for this
// processor; AMX tile state not enabled by the operating system)"; "built-in"; "" before load().
QString description();

} // namespace CpuVariant
