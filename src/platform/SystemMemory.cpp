#include "SystemMemory.h"

#include <QFile>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

namespace {

// "MemTotal:       16301236 kB" → bytes; -1 when the key is missing or unreadable.
qint64 meminfoBytes(const QByteArray &text, const QByteArray &key)
{
    for (const QByteArray &line : text.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon <= 0 || line.left(colon) != key)
            continue;
        const QList<QByteArray> parts = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const qint64 value = parts.value(0).toLongLong(&ok);
        if (!ok || value < 0)
            return -1;
        const QByteArray unit = parts.value(1).toLower();
        if (unit == "kb")
            return value * 1024;
        return unit.isEmpty() ? value : -1;
    }
    return -1;
}

} // namespace

MemoryStatus parseMeminfo(const QByteArray &text)
{
    MemoryStatus status;
    const qint64 total = meminfoBytes(text, "MemTotal");
    if (total > 0)
        status.totalPhysicalBytes = quint64(total);
    const qint64 available = meminfoBytes(text, "MemAvailable");
    if (available >= 0) {
        const qint64 swapFree = meminfoBytes(text, "SwapFree");
        status.commitAvailableBytes = quint64(available) + quint64(qMax<qint64>(swapFree, 0));
    }
    return status;
}

MemoryStatus memoryStatus()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    // A procfs file reports size 0, so read it to the end rather than by size.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseMeminfo(file.readAll());
}

bool releaseFreeHeap()
{
#if defined(__GLIBC__)
    return malloc_trim(0) == 1;
#else
    return false;
#endif
}

void keepFreedHeapSmall()
{
#if defined(__GLIBC__)
    // A fixed threshold switches glibc's sliding one off; the trim threshold keeps its 128 KB.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
}

void populate(void *data, std::size_t bytes)
{
#if defined(MADV_POPULATE_WRITE)
    // madvise wants a start on a page boundary: the whole pages inside the memory.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (std::uintptr_t(data) + page - 1) / page * page;
    const std::uintptr_t end = (std::uintptr_t(data) + bytes) / page * page;
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

} // namespace platform
