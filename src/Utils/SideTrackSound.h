// Whether the computer-audio side of a recording the program made heard anything. Every recording
// keeps that side (the system track and the second loudness channel), also one made with the
// microphone alone or a call whose other side was never heard; there it holds the silence of an
// idle loopback: digital zeros, at most a dither around -90 dBFS.
#pragma once

#include <QString>

#include <atomic>

struct LoudnessSidecar;

// Sound is at least a second, in all, of 20 ms blocks whose RMS reaches -50 dBFS (the level the
// microphone balance counts as speech): some 40 dB above a dithered silence, even after the system
// track's normalisation (at most +26 dB) some 14 dB above it, and below the quietest speech a call
// plays.
constexpr float SideTrackSoundLevel = 0.003f;
constexpr double SideTrackSoundSeconds = 1.0;

// Channel 1 (the computer audio) of a loudness side file, judged from its levels. False for a side
// file of one channel.
bool systemChannelHoldsSound(const LoudnessSidecar &sidecar);

// An audio file decoded at 16 kHz and judged in 20 ms blocks as above; the decode stops at the
// first second of sound, so a silent file is read whole and any other only up to its sound.
// False when the file cannot be decoded, or when `stop` (when given) is set meanwhile. Blocking:
// not for the window's thread.
bool audioHoldsSound(const QString &path, const std::atomic<bool> *stop = nullptr);
