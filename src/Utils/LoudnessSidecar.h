// The loudness side file (".spk"): the RMS level of each channel per 20 ms block of a recording the
// program made itself. Little-endian: "MRVDSPK1", block ms (u32), channels (u32), blocks per channel
// (u32), layout (i32), then channels × blocks floats, block after block, channel 0 first.
#pragma once

#include <QString>

#include <cstddef>
#include <vector>

struct LoudnessSidecar
{
    static constexpr int HeaderSize = 24;
    static constexpr char Magic[9] = "MRVDSPK1";

    int blockMs = 20;
    int channels = 0;   // 1 or 2; channel 0 the microphone (or the only channel), 1 the system audio
    int layout = -1;    // the part file's RecordingLayout
    std::vector<float> levels; // block b, channel c at b × channels + c
};

// Writes the side file, replacing an old one. False when it cannot be written whole.
bool writeLoudnessSidecar(const QString &path, int channels, int layout, const std::vector<float> &levels);

// Reads a side file. A file cut short keeps its whole blocks. On failure `error` (when given) holds
// "Cannot open %1" or "%1 is not a loudness sidecar" and `sidecar` is left unchanged.
bool readLoudnessSidecar(const QString &path, LoudnessSidecar &sidecar, QString *error = nullptr);

// The same from bytes in memory (what readLoudnessSidecar does after opening the file). `name`
// only fills the error text.
bool parseLoudnessSidecar(const char *data, std::size_t size, LoudnessSidecar &sidecar,
                          const QString &name, QString *error = nullptr);
