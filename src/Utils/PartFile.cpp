/*
 * Converts the part file header between its struct and its fixed 64-byte form, and derives the
 * frame count from the file's size. Encoding and decoding go through the same small little-endian
 * helpers and must agree on every byte offset, so a field moved in one has to move in the other.
 * Encoding checks nothing; decoding rejects values out of range.
 */
#include "PartFile.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

int RecordingLayout::channelCount(int layout)
{
    switch (layout) {
    case MicOnly:
    case SystemOnly:
        return 1;
    case MicAndSystem:
        return 2;
    default:
        return 0;
    }
}

namespace {

template<typename T>
void put(char *at, T value)
{
    qToLittleEndian(value, at);
}

template<typename T>
T get(const char *at)
{
    return qFromLittleEndian<T>(at);
}

// The float's bit pattern travels as a 32-bit integer, so it gets the same byte order as the other
// fields; memcpy copies the bits without breaking the aliasing rules.
void putFloat(char *at, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    put<quint32>(at, bits);
}

float getFloat(const char *at)
{
    const quint32 bits = get<quint32>(at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool fail(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

} // namespace

QByteArray PartFileHeader::encode() const
{
    QByteArray bytes(Size, '\0');
    char *p = bytes.data();
    std::memcpy(p, magic, 8);
    put<quint32>(p + 8, version);
    put<qint32>(p + 12, sampleRate);
    put<qint32>(p + 16, channels);
    put<qint32>(p + 20, layout);
    put<qint64>(p + 24, startedAtMs);
    putFloat(p + 32, micGain);
    putFloat(p + 36, systemGain);
    // The reserved bytes fill the header exactly: 40 + 24 = 64.
    std::memcpy(p + 40, reserved, sizeof reserved);
    return bytes;
}

bool PartFileHeader::decode(const char *data, std::size_t size, PartFileHeader *out, QString *why)
{
    if (!data || size < std::size_t(Size))
        return fail(why, QStringLiteral("header shorter than 64 bytes"));
    // Decoded into a local, so a rejected header leaves `out` untouched.
    PartFileHeader h;
    std::memcpy(h.magic, data, 8);
    h.version = get<quint32>(data + 8);
    h.sampleRate = get<qint32>(data + 12);
    h.channels = get<qint32>(data + 16);
    h.layout = get<qint32>(data + 20);
    h.startedAtMs = get<qint64>(data + 24);
    h.micGain = getFloat(data + 32);
    h.systemGain = getFloat(data + 36);
    std::memcpy(h.reserved, data + 40, sizeof h.reserved);

    if (std::memcmp(h.magic, Magic, 8) != 0)
        return fail(why, QStringLiteral("wrong magic"));
    if (h.version != CurrentVersion)
        return fail(why, QStringLiteral("version %1").arg(h.version));
    if (h.sampleRate < MinSampleRate || h.sampleRate > MaxSampleRate)
        return fail(why, QStringLiteral("sample rate %1").arg(h.sampleRate));
    if (h.channels != 1 && h.channels != 2)
        return fail(why, QStringLiteral("%1 channels").arg(h.channels));
    // An unknown layout counts 0 channels, which never equals the 1 or 2 accepted above, so it
    // fails here too.
    if (RecordingLayout::channelCount(h.layout) != h.channels)
        return fail(why, QStringLiteral("layout %1 with %2 channels").arg(h.layout).arg(h.channels));
    for (float gain : {h.micGain, h.systemGain}) {
        // NaN compares false against both bounds, so only the finite test catches it.
        if (!std::isfinite(gain) || gain < 0.0f || gain > MaxGain)
            return fail(why, QStringLiteral("gain %1").arg(double(gain)));
    }
    if (out)
        *out = h;
    return true;
}

qint64 partFrameCount(qint64 fileSize, int channels)
{
    if (channels < 1 || fileSize <= PartFileHeader::Size)
        return 0;
    // Two bytes per sample: 1003 bytes in stereo give 939 / 4 = 234 frames, dropping 3 bytes.
    return (fileSize - PartFileHeader::Size) / (qint64(channels) * 2);
}
