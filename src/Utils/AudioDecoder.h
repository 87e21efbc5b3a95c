// Decoding of audio files for the engines (16 kHz mono float) and the process-wide cache that lets
// engine threads working on one recording at the same time share one decode.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// Reads any file libsndfile opens, averages its channels and resamples to `targetRate` (libsoxr,
// high quality). True when `out` holds the samples; on false `error` (when given) says why and
// `out` holds what was decoded before the failure. Blocking, any thread; never logs.
bool decodeAudioFile(const QString &path, int targetRate, std::vector<float> *out, QString *error = nullptr);

// Receives the decoded samples in order, a block at a time; the block is valid only during the
// call. False stops the decode.
using AudioBlockHandler = std::function<bool(const float *samples, std::size_t count)>;
// decodeAudioFile without the whole result in memory: the same samples, handed to `handler` as
// they are made. `expectedSamples` (when given) gets the length the file's header promises before
// the first block. False with `error` set as decodeAudioFile sets it, or "Decoding stopped: <path>"
// when the handler stopped it.
bool decodeAudioFileInBlocks(const QString &path, int targetRate, const AudioBlockHandler &handler,
                             QString *error = nullptr, double *expectedSamples = nullptr);

using SharedAudio = std::shared_ptr<const std::vector<float>>;

// The file decoded to 16000 Hz mono, shared with every other caller that holds the same file (keyed
// by canonical path, so relative and absolute paths meet). The cache keeps only weak references:
// the samples are freed when the last holder drops them. Null on failure, with `error` set. Blocks
// while another thread decodes the same file. Thread-safe.
SharedAudio loadSharedAudio(const QString &path, QString *error = nullptr);

// How many decodes loadSharedAudio has started in this process (diagnostics and tests).
int sharedAudioDecodeCount();
// Whether some holder still holds the samples loadSharedAudio decoded from `path` (tests: a stage
// that is done with them has let them go).
bool sharedAudioHeld(const QString &path);
