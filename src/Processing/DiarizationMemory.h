// How much memory a diarization needs, decided before it starts.
//
// The comparison of voice samples that the clustering builds grows with the square of the audio
// length: three voice samples per position of the 10-second segmentation window, 8 bytes for
// every pair. A coarser window step means fewer positions. Pure functions, any thread.
#pragma once

#include <QtGlobal>

struct DiarizationMemoryPlan
{
    bool fits = false;       // the comparison fits into the budget at windowStep
    float windowStep = 0.5f; // share of the 10 s window between positions; 0.5 when nothing fits
    quint64 bytes = 0;       // estimated size of the comparison at windowStep
};

// The finest window step (0.1, 0.2, 0.3, 0.5) whose comparison stays within 40 % of `freeBytes`
// and never above 1.5 GiB (1.5 GiB when `freeBytes` is 0, i.e. unknown).
DiarizationMemoryPlan planDiarizationMemory(quint64 freeBytes, double audioSeconds);

// True when identifying speakers during a transcription would leave too little memory: per hour
// of audio 0.23 GiB and 0.65 GiB, plus the comparison and 1 GiB of reserve, exceed `freeBytes`.
// False when the memory or the length is unknown (0).
bool lacksMemoryForParallelDiarization(quint64 freeBytes, double audioSeconds);
