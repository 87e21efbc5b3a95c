// The recording part file: a 64-byte little-endian header followed by interleaved signed 16-bit
// frames (microphone on channel 0, system audio on channel 1). RecordingWriter writes it while a
// recording runs; AudioFinalizer turns it into the final audio files. This header is the one place
// that encodes and decodes the header bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>

// Which channels a recording holds; stored in the part file header and the loudness side file.
namespace RecordingLayout {
enum Value : int {
    MicOnly = 0,      // one channel: the microphone
    SystemOnly = 1,   // one channel: the computer's audio
    MicAndSystem = 2, // channel 0 the microphone, channel 1 the computer's audio
};
// 2 for MicAndSystem, 1 for the one-channel layouts, 0 for an unknown value.
int channelCount(int layout);
} // namespace RecordingLayout

struct PartFileHeader
{
    static constexpr int Size = 64;
    static constexpr quint32 CurrentVersion = 1;
    static constexpr char Magic[9] = "MRVDPART";
    // Rates outside this range never come from the recorder; a header that claims one is damaged
    // (a zero or tiny rate makes the 20 ms block length zero frames).
    static constexpr int MinSampleRate = 100;
    static constexpr int MaxSampleRate = 768000;
    // The recorder clamps its gains to [0, 2]; anything beyond this bound is not a gain it wrote.
    static constexpr float MaxGain = 16.0f;

    char magic[8] = {'M', 'R', 'V', 'D', 'P', 'A', 'R', 'T'};
    quint32 version = CurrentVersion;
    qint32 sampleRate = 48000;
    qint32 channels = 2;
    qint32 layout = RecordingLayout::MicAndSystem;
    qint64 startedAtMs = 0;
    float micGain = 1.0f;
    float systemGain = 1.0f;
    char reserved[24] = {};

    // The 64 header bytes as they go on disk.
    QByteArray encode() const;

    // Decodes and checks `size` bytes. True when they hold a header this program can finalize:
    // the magic, version 1, a sample rate in [MinSampleRate, MaxSampleRate], one or two channels
    // matching the layout, and finite gains in [0, MaxGain]. On false `why` (when given) names the
    // first field that failed, for the log. Never reads past `size`.
    static bool decode(const char *data, std::size_t size, PartFileHeader *out, QString *why = nullptr);
};

// Frames in a part file of `fileSize` bytes with `channels` channels; a partial last frame does not
// count and a file shorter than the header has none.
qint64 partFrameCount(qint64 fileSize, int channels);
