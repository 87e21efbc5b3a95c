#pragma once

// The machine's memory figures. On Linux they come from /proc/meminfo; a Windows port answers
// them with GlobalMemoryStatusEx (ullTotalPhys, ullAvailPageFile).

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>

namespace platform {

struct MemoryStatus
{
    quint64 totalPhysicalBytes = 0; // 0: unknown
    quint64 commitAvailableBytes = 0; // memory a process may still commit; 0: unknown
};

// Reads the live figures; both 0 when the system does not answer.
MemoryStatus memoryStatus();

// The figures of a /proc/meminfo text. Commit headroom is MemAvailable + SwapFree:
// CommitLimit − Committed_AS goes negative under overcommit and would read as "unknown".
MemoryStatus parseMeminfo(const QByteArray &text);

// Hands the memory the C library's allocator holds free (in every thread's arena) back to the
// system; true when some was given back. Worth it after a burst of large short-lived allocations
// on many threads, such as video decoding, which the allocator otherwise keeps for the process's
// lifetime. It walks every arena under its lock: call it off the interface thread. (A Windows
// port has nothing to do here: its heap returns large blocks by itself.)
bool releaseFreeHeap();

// Makes the C library's allocator give back what a thread's arena has free at its end as it is
// freed, instead of keeping up to twice the largest block freed so far (up to 64 MB) in every
// arena, which releaseFreeHeap() cannot reach. Blocks of 4 MB and more are mapped apart and
// returned when freed. Call it first thing in main, before any thread starts.
void keepFreedHeapSmall();

// Has the system provide the pages of the memory at `data` (`bytes` bytes, from the heap) that
// it has not yet provided, in one call, rather than one fault at a time as each is first written:
// for a large buffer about to be written whole. Pages already there stay as they are; where the
// system cannot (an older kernel), the pages come as they are written, as ever. (A Windows port:
// PrefetchVirtualMemory.)
void populate(void *data, std::size_t bytes);

} // namespace platform
