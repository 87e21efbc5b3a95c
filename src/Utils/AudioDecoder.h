// Decoding of audio files for the engines (16 kHz mono float) and the process-wide cache that lets
// engine threads working on one recording at the same time share one decode.
#pragma once

#include <QString>

#include <memory>
#include <vector>

// Reads any file libsndfile opens, averages its channels and resamples to `targetRate` (libsoxr,
// high quality). True when `out` holds the samples; on false `error` (when given) says why and
// `out` holds what was decoded before the failure. Blocking, any thread; never logs.
bool decodeAudioFile(const QString &path, int targetRate, std::vector<float> *out, QString *error = nullptr);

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
