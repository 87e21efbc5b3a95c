/*
 * Two tests for a second of sound on the computer-audio side, one on stored loudness levels and
 * one on decoded audio. Both count loud blocks in all, not in a row, and stop once enough are
 * found.
 */
#include "SideTrackSound.h"

#include "AudioDecoder.h"
#include "LoudnessSidecar.h"

#include <cmath>

namespace {

constexpr int DecodeRate = 16000;
constexpr std::size_t BlockSamples = DecodeRate / 50; // 20 ms

// Blocks of `blockMs` that make up the second of sound.
std::size_t blocksNeeded(int blockMs)
{
    // Rounded up so that the blocks span at least the second: 20 ms gives 50, 300 ms gives 3.33
    // and so 4.
    return std::size_t(std::ceil(SideTrackSoundSeconds * 1000.0 / double(blockMs)));
}

} // namespace

bool systemChannelHoldsSound(const LoudnessSidecar &sidecar)
{
    if (sidecar.channels != 2 || sidecar.blockMs <= 0)
        return false;
    const std::size_t needed = blocksNeeded(sidecar.blockMs);
    std::size_t loud = 0;
    // The two channels' levels alternate, so the odd indexes are channel 1.
    for (std::size_t i = 1; i < sidecar.levels.size(); i += 2) {
        if (sidecar.levels[i] >= SideTrackSoundLevel && ++loud >= needed)
            return true;
    }
    return false;
}

bool audioHoldsSound(const QString &path, const std::atomic<bool> *stop)
{
    const std::size_t needed = blocksNeeded(1000 / 50);
    const double levelSquared = double(SideTrackSoundLevel) * double(SideTrackSoundLevel);
    std::size_t loud = 0;
    std::size_t inBlock = 0;
    double sum = 0.0;
    decodeAudioFileInBlocks(path, DecodeRate, [&](const float *samples, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            sum += double(samples[i]) * double(samples[i]);
            if (++inBlock < BlockSamples)
                continue;
            // Mean square against squared level is the RMS test without a square root; a last part
            // block is not judged.
            if (sum / double(BlockSamples) >= levelSquared)
                ++loud;
            sum = 0.0;
            inBlock = 0;
        }
        return loud < needed && !(stop && stop->load()); // enough heard: stop decoding
    });
    return loud >= needed && !(stop && stop->load());
}
