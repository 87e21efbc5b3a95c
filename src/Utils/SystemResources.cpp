#include "SystemResources.h"

#include "platform/SystemMemory.h"

#include <QThread>

quint64 totalPhysicalMemoryBytes()
{
    return platform::memoryStatus().totalPhysicalBytes;
}

quint64 availablePageFileBytes()
{
    return platform::memoryStatus().commitAvailableBytes;
}

int inferenceThreadCountFor(int logicalProcessors, int requested)
{
    const int threads = qMax(1, qMax(1, logicalProcessors) * 3 / 4);
    return requested > 0 ? qMin(threads, requested) : threads;
}

int inferenceThreadCount(int requested)
{
    return inferenceThreadCountFor(QThread::idealThreadCount(), requested);
}

QString gpuClassName(int gpuClass)
{
    switch (gpuClass) {
    case 1:
        return QStringLiteral("integrated");
    case 2:
        return QStringLiteral("discrete");
    default:
        return QStringLiteral("none");
    }
}

QString recommendedWhisperModel(const HardwareProfile &)
{
    // The automatic device choice is the CPU on this build, where the small model is the one
    // that keeps up with recordings.
    return QStringLiteral("whisper_model");
}
