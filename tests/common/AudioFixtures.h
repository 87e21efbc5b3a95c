// Test audio made on the spot: tones, noise, speech (espeak-ng), files written and read back with
// libsndfile or sox, and raw part files assembled byte by byte (not by the code under test).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace fixtures {

inline std::vector<float> sine(double hz, int rate, std::int64_t frames, float amplitude, double phase = 0.0)
{
    std::vector<float> out(static_cast<std::size_t>(frames));
    for (std::int64_t i = 0; i < frames; ++i)
        out[std::size_t(i)] = amplitude * float(std::sin(2.0 * M_PI * hz * double(i) / rate + phase));
    return out;
}

inline std::vector<float> noise(std::int64_t frames, float amplitude, unsigned seed = 1)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> dist(-amplitude, amplitude);
    std::vector<float> out(static_cast<std::size_t>(frames));
    for (auto &v : out)
        v = dist(gen);
    return out;
}

inline QByteArray noiseBytes(int count, unsigned seed = 1)
{
    std::mt19937 gen(seed);
    QByteArray out(count, '\0');
    for (char &c : out)
        c = char(gen() & 0xff);
    return out;
}

inline std::vector<float> interleave(const std::vector<float> &a, const std::vector<float> &b)
{
    std::vector<float> out(std::max(a.size(), b.size()) * 2, 0.0f);
    for (std::size_t i = 0; i < a.size(); ++i)
        out[i * 2] = a[i];
    for (std::size_t i = 0; i < b.size(); ++i)
        out[i * 2 + 1] = b[i];
    return out;
}

inline double rms(const float *samples, std::size_t count, std::size_t stride = 1)
{
    if (count == 0)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i)
        sum += double(samples[i * stride]) * samples[i * stride];
    return std::sqrt(sum / double(count));
}

inline double rms(const std::vector<float> &samples)
{
    return rms(samples.data(), samples.size());
}

// Writes interleaved float samples with libsndfile (16-bit PCM unless `format` says otherwise).
inline bool writeSound(const QString &path, int rate, int channels, const std::vector<float> &interleaved,
                       int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = sf_count_t(interleaved.size()) / channels;
    const bool ok = sf_writef_float(file, interleaved.data(), frames) == frames;
    sf_close(file);
    return ok;
}

// A stretch of a long recording: `seconds` of a sine at `hz` (0: silence).
struct ToneStretch
{
    double seconds = 0.0;
    double hz = 0.0;
};

// A long mono FLAC as the recorder writes it (16-bit), written block by block so that hours of
// audio never sit in memory: the stretches one after the other from the start, silence after the
// last, which libFLAC encodes in a fraction of the time a tone takes.
inline bool writeLongFlac(const QString &path, int rate, std::int64_t frames, const std::vector<ToneStretch> &stretches,
                          float amplitude = 0.2f)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    auto hzAt = [&](std::int64_t frame) {
        double end = 0.0;
        for (const ToneStretch &stretch : stretches) {
            end += stretch.seconds;
            if (double(frame) < end * rate)
                return stretch.hz;
        }
        return 0.0;
    };
    std::vector<float> block(std::size_t(rate), 0.0f);
    bool ok = true;
    for (std::int64_t done = 0; ok && done < frames;) {
        const std::int64_t count = std::min<std::int64_t>(std::int64_t(block.size()), frames - done);
        for (std::int64_t i = 0; i < count; ++i) {
            const double hz = hzAt(done + i);
            block[std::size_t(i)] = hz > 0.0 ? amplitude * float(std::sin(2.0 * M_PI * hz * double(done + i) / rate)) : 0.0f;
        }
        ok = sf_writef_float(file, block.data(), count) == count;
        done += count;
    }
    return sf_close(file) == 0 && ok;
}

// The same with one tone throughout: `hz` 0 gives silence.
inline bool writeLongFlac(const QString &path, int rate, std::int64_t frames, double hz = 0.0, float amplitude = 0.2f)
{
    return writeLongFlac(path, rate, frames, {{double(frames) / rate + 1.0, hz}}, amplitude);
}

struct Sound
{
    int rate = 0;
    int channels = 0;
    std::int64_t frames = 0;
    int format = 0;
    std::vector<float> samples; // interleaved
    bool ok = false;
};

inline Sound readSound(const QString &path)
{
    Sound s;
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return s;
    s.rate = info.samplerate;
    s.channels = info.channels;
    s.frames = info.frames;
    s.format = info.format;
    s.samples.resize(std::size_t(info.frames * info.channels));
    s.ok = sf_readf_float(file, s.samples.data(), info.frames) == info.frames;
    sf_close(file);
    return s;
}

inline std::vector<float> channel(const Sound &s, int c)
{
    std::vector<float> out(static_cast<std::size_t>(s.frames));
    for (std::int64_t i = 0; i < s.frames; ++i)
        out[std::size_t(i)] = s.samples[std::size_t(i * s.channels + c)];
    return out;
}

// Runs a tool to completion; true when it exited with 0.
inline bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(120000))
        return false;
    if (output)
        *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Speech from espeak-ng, resampled by sox to `rate` mono 16-bit WAV.
inline bool speech(const QString &path, const QString &text, int rate)
{
    const QString raw = path + QStringLiteral(".espeak.wav");
    const bool ok = run(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), raw, text})
                    && run(QStringLiteral("sox"), {raw, QStringLiteral("-r"), QString::number(rate),
                                                    QStringLiteral("-c"), QStringLiteral("1"),
                                                    QStringLiteral("-b"), QStringLiteral("16"), path});
    QFile::remove(raw);
    return ok;
}

inline std::int16_t toPcm(float x)
{
    return std::int16_t(std::lrintf(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
}

// A part file assembled by hand: the 64-byte header of the documented layout, then the frames.
struct PartHeaderBytes
{
    QByteArray magic = QByteArrayLiteral("MRVDPART");
    quint32 version = 1;
    qint32 sampleRate = 48000;
    qint32 channels = 2;
    qint32 layout = 2;
    qint64 startedAtMs = 1700000000000;
    float micGain = 1.0f;
    float systemGain = 1.0f;

    QByteArray bytes() const
    {
        QByteArray b(64, '\0');
        char *p = b.data();
        std::memcpy(p, magic.constData(), std::min<qsizetype>(8, magic.size()));
        qToLittleEndian(version, p + 8);
        qToLittleEndian(sampleRate, p + 12);
        qToLittleEndian(channels, p + 16);
        qToLittleEndian(layout, p + 20);
        qToLittleEndian(startedAtMs, p + 24);
        quint32 bits;
        std::memcpy(&bits, &micGain, 4);
        qToLittleEndian(bits, p + 32);
        std::memcpy(&bits, &systemGain, 4);
        qToLittleEndian(bits, p + 36);
        return b;
    }
};

// `interleaved` holds header.channels samples per frame, as floats in [-1, 1].
inline bool writePartFile(const QString &path, const PartHeaderBytes &header, const std::vector<float> &interleaved)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray data = header.bytes();
    const qsizetype start = data.size();
    data.resize(start + qsizetype(interleaved.size()) * 2);
    for (std::size_t i = 0; i < interleaved.size(); ++i)
        qToLittleEndian<qint16>(toPcm(interleaved[i]), data.data() + start + qsizetype(i) * 2);
    return f.write(data) == data.size();
}

} // namespace fixtures

namespace fixtures {

// The 16-bit frames of a part file, read with plain file access (header skipped).
inline std::vector<std::int16_t> partSamples(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 64)
        return {};
    f.seek(64);
    const QByteArray data = f.readAll();
    std::vector<std::int16_t> out(static_cast<std::size_t>(data.size() / 2));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint16>(data.constData() + i * 2);
    return out;
}

// `signal` delayed by `delayFrames`, scaled, plus two weaker reflections: a loudspeaker heard again
// by the microphone.
inline std::vector<float> echoOf(const std::vector<float> &signal, std::int64_t delayFrames, float gain)
{
    std::vector<float> out(signal.size(), 0.0f);
    const std::int64_t taps[][2] = {{delayFrames, 100}, {delayFrames + 331, 35}, {delayFrames + 797, 15}};
    for (const auto &tap : taps) {
        for (std::int64_t i = tap[0]; i < std::int64_t(signal.size()); ++i)
            out[std::size_t(i)] += gain * float(tap[1]) / 100.0f * signal[std::size_t(i - tap[0])];
    }
    return out;
}

} // namespace fixtures
