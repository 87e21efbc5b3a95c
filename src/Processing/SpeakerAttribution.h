// Which speaker each transcript segment belongs to.
//
// Channel attribution tells the local user (microphone) from the other side of a call (system
// audio) with the loudness side file of a recording; speaker labelling turns the diarized turns
// into numbered speakers, folding speakers with too little speech into their neighbours; splitting
// cuts a segment where the speaker changes inside it, at its word times.
//
// Free functions without state, on the caller's thread. The side file itself is read with
// readLoudnessSidecar (LoudnessSidecar.h).
#pragma once

#include "DiarizationTypes.h"
#include "LoudnessSidecar.h"
#include "TranscriptionTypes.h"

#include <QList>
#include <QStringList>

#include <vector>

struct ChannelStats
{
    float micFloor = 0.0f;     // noise floor of the microphone
    float systemFloor = 0.0f;  // noise floor of the system audio
    float echoCoupling = 0.0f; // share of the system level that reaches the microphone, 0..1
};

struct SpeakerLabelParams
{
    double minShare = 0.03;     // a later speaker needs this share of all speech ...
    double minSeconds = 5.0;    // ... and at least this much speech ...
    double keepSeconds = 20.0;  // ... unless it has this much, whatever its share
    int maxSpeakers = 8;        // speakers kept at most
    double maxGapSeconds = 1.0; // a segment no turn overlaps takes the nearest turn this close
};

// The value at index ⌊(n − 1) × clamp(q, 0, 1)⌋ of the sorted values; 0 for none.
float percentile(std::vector<float> values, double q);

// A channel's noise floor: min(0.2 × 95th percentile, 5th percentile), at least 0.00001.
float loudnessFloor(const std::vector<float> &levels);

// One answer per segment: 0 the microphone (the local user), 1 the system audio (the other side),
// -1 undecided. Undecided segments take a decided neighbour's answer (earlier first); all stay -1
// when the side file does not hold two channels and at least one block, or nothing was decided.
// `stats` is written when the channels were compared.
std::vector<int> attributeSegmentsByChannel(const LoudnessSidecar &sidecar, const QList<TranscriptionSegment> &segments,
                                            ChannelStats *stats = nullptr);

// One label per segment: "speaker_%1" (numbered from 1 in order of first appearance) for the
// segments the turns give a kept speaker; every other segment keeps its previous label (empty when
// `previousLabels` is shorter), and "me" is never replaced. `numbered` receives the count of
// numbered speakers, `folded` the count of speakers folded into their neighbours.
QStringList assignSpeakerLabels(const QList<TranscriptionSegment> &segments, const QStringList &previousLabels,
                                const QList<DiarizationTurn> &turns, const SpeakerLabelParams &params,
                                int *numbered = nullptr, int *folded = nullptr);

// Cuts each segment where the speaker of its words changes, merging runs shorter than
// `minRunSeconds` into their neighbours; segments labelled "me", with fewer than two words or with
// fewer than two turns over them stay whole. Replaces `segments` and `labels` (one per segment,
// missing ones taken as empty); `indexMap` receives, per new segment, its position in the old list.
// Returns how many segments were split.
int splitSegmentsAtTurns(QList<TranscriptionSegment> &segments, QStringList &labels,
                         const QList<DiarizationTurn> &turns, std::vector<int> *indexMap = nullptr,
                         double minRunSeconds = 1.0);
