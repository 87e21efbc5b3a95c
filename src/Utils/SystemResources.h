#pragma once

// The engines' questions about the machine: memory and how many threads one inference run may
// use. Stateless; any thread.

#include <QString>
#include <QtGlobal>

// Summary of the machine for the start-up usage event and the speech-model recommendation.
struct HardwareProfile
{
    int platformKind = 2; // the kind of build; this one never gets the large-model recommendation
    quint64 ramBytes = 0;
    int cpuThreads = 0;
    int gpuClass = 0; // the GPU of the automatic device choice: 0 none, 1 integrated, 2 discrete
    quint64 vramBytes = 0;
};

// Physical memory in bytes; 0 when the system does not answer.
quint64 totalPhysicalMemoryBytes();
// Memory that may still be committed (physical and swap together); 0 when unknown.
quint64 availablePageFileBytes();

// Threads for one inference run: three quarters of the logical processors (at least 1); a
// request above 0 can only lower that.
int inferenceThreadCount(int requested);
int inferenceThreadCountFor(int logicalProcessors, int requested);

// "integrated" (1), "discrete" (2), else "none".
QString gpuClassName(int gpuClass);

// The speech-model id to recommend; "whisper_model" for every machine of this build.
QString recommendedWhisperModel(const HardwareProfile &profile);
