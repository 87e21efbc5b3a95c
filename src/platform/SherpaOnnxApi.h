// Our own declarations of the part of sherpa-onnx's C API that Morvid uses, for the library
// version we ship (1.13.8). The structs are passed by pointer into the library, so their field
// order and types must match that release exactly; older or newer releases changed them.
#pragma once

#include <cstdint>

extern "C" {

struct SherpaOnnxOfflineSpeakerSegmentationPyannoteModelConfig {
    const char *model;
    float windowShiftRatio; // step between segmentation windows, as a share of the window
};

struct SherpaOnnxOfflineSpeakerSegmentationModelConfig {
    SherpaOnnxOfflineSpeakerSegmentationPyannoteModelConfig pyannote;
    int32_t numThreads;
    int32_t debug;
    const char *provider;
};

struct SherpaOnnxSpeakerEmbeddingExtractorConfig {
    const char *model;
    int32_t numThreads;
    int32_t debug;
    const char *provider;
};

struct SherpaOnnxFastClusteringConfig {
    int32_t numClusters; // -1: decided by the threshold
    float threshold;
    int32_t computeConfidence;
};

struct SherpaOnnxOfflineSpeakerDiarizationConfig {
    SherpaOnnxOfflineSpeakerSegmentationModelConfig segmentation;
    SherpaOnnxSpeakerEmbeddingExtractorConfig embedding;
    SherpaOnnxFastClusteringConfig clustering;
    float minDurationOn;
    float minDurationOff;
};

// One result segment: 16 bytes in this release.
struct SherpaOnnxOfflineSpeakerDiarizationSegment {
    float start;
    float end;
    int32_t speaker;
    float confidence;
};
static_assert(sizeof(SherpaOnnxOfflineSpeakerDiarizationSegment) == 16, "segment layout of sherpa-onnx 1.13.8");

struct SherpaOnnxOfflineSpeakerDiarization;
struct SherpaOnnxOfflineSpeakerDiarizationResult;

// Progress: chunks processed so far and in all; the opaque argument given with the call.
typedef int32_t (*SherpaOnnxOfflineSpeakerDiarizationProgressCallback)(int32_t numProcessedChunks,
                                                                       int32_t numTotalChunks, void *arg);

// Returns null when a model cannot be loaded.
const SherpaOnnxOfflineSpeakerDiarization *
SherpaOnnxCreateOfflineSpeakerDiarization(const SherpaOnnxOfflineSpeakerDiarizationConfig *config);
void SherpaOnnxDestroyOfflineSpeakerDiarization(const SherpaOnnxOfflineSpeakerDiarization *sd);
int32_t SherpaOnnxOfflineSpeakerDiarizationGetSampleRate(const SherpaOnnxOfflineSpeakerDiarization *sd);
void SherpaOnnxOfflineSpeakerDiarizationSetConfig(const SherpaOnnxOfflineSpeakerDiarization *sd,
                                                  const SherpaOnnxOfflineSpeakerDiarizationConfig *config);

const SherpaOnnxOfflineSpeakerDiarizationResult *
SherpaOnnxOfflineSpeakerDiarizationProcess(const SherpaOnnxOfflineSpeakerDiarization *sd, const float *samples,
                                           int32_t n);
const SherpaOnnxOfflineSpeakerDiarizationResult *SherpaOnnxOfflineSpeakerDiarizationProcessWithCallback(
    const SherpaOnnxOfflineSpeakerDiarization *sd, const float *samples, int32_t n,
    SherpaOnnxOfflineSpeakerDiarizationProgressCallback callback, void *arg);
void SherpaOnnxOfflineSpeakerDiarizationDestroyResult(const SherpaOnnxOfflineSpeakerDiarizationResult *r);

int32_t SherpaOnnxOfflineSpeakerDiarizationResultGetNumSpeakers(const SherpaOnnxOfflineSpeakerDiarizationResult *r);
int32_t SherpaOnnxOfflineSpeakerDiarizationResultGetNumSegments(const SherpaOnnxOfflineSpeakerDiarizationResult *r);
// Caller frees with SherpaOnnxOfflineSpeakerDiarizationDestroySegment.
const SherpaOnnxOfflineSpeakerDiarizationSegment *
SherpaOnnxOfflineSpeakerDiarizationResultSortByStartTime(const SherpaOnnxOfflineSpeakerDiarizationResult *r);
void SherpaOnnxOfflineSpeakerDiarizationDestroySegment(const SherpaOnnxOfflineSpeakerDiarizationSegment *s);

const char *SherpaOnnxGetVersionStr();
const char *SherpaOnnxGetGitSha1();
}
