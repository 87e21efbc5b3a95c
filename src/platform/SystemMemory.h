#pragma once

// The machine's memory figures. On Linux they come from /proc/meminfo; a Windows port answers
// them with GlobalMemoryStatusEx (ullTotalPhys, ullAvailPageFile).

#include <QByteArray>
#include <QtGlobal>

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

} // namespace platform
