/*
 * Turns raw capture packets into float samples and picks the playing program a recording is named
 * after. Integer samples are scaled by their full range to -1 to 1, with sample order and channel
 * count unchanged. The chosen session is handed back as an index into the caller's list, and
 * sessionAppName makes a readable name from that entry. Nothing is kept between calls.
 */
#include "CaptureConversion.h"

#include "Logger.h"

#include <QFileInfo>

#include <cstdint>
#include <cstring>

namespace {

// Steam's client and its web helper play interface sounds, never the meeting being recorded.
bool isExcludedProgram(const QString &path)
{
    // The two plain names must match the whole file name, while steam.exe is sought anywhere in
    // the path, so it is also found after backslashes, which are not separators here. Case matters
    // in all three.
    const QString name = QFileInfo(path).fileName();
    return name == QLatin1String("steam") || name == QLatin1String("steamwebhelper")
           || path.contains(QLatin1String("steam.exe"));
}

} // namespace

std::vector<float> convertCapturePacket(const void *data, qint64 frames, const platform::CaptureFormat *format)
{
    if (!format || frames <= 0 || format->channels <= 0)
        return {};
    const std::size_t count = std::size_t(frames) * std::size_t(format->channels);
    std::vector<float> out(count, 0.0f);
    // A packet without data becomes silence of its full length, so 480 frames of 2 channels give
    // 960 zeros and later audio keeps its place.
    if (!data)
        return out;

    const auto *bytes = static_cast<const unsigned char *>(data);
    using platform::CaptureFormat;
    if (format->encoding == CaptureFormat::Float && format->bitsPerSample == 32) {
        std::memcpy(out.data(), data, count * sizeof(float));
    } else if (format->encoding == CaptureFormat::Pcm && format->bitsPerSample == 16) {
        for (std::size_t i = 0; i < count; ++i) {
            std::int16_t v;
            // Copied bytewise because the packet need not be aligned for the sample type.
            std::memcpy(&v, bytes + i * 2, 2);
            out[i] = float(v) * (1.0f / 32768.0f);
        }
    } else if (format->encoding == CaptureFormat::Pcm && format->bitsPerSample == 24) {
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned char *p = bytes + i * 3;
            // Sign-extend bit 23 through an arithmetic shift of the value placed in the top bytes.
            const std::int32_t v = std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16
                                                | std::uint32_t(p[2]) << 24)
                                   >> 8;
            // Bytes 00 00 80 become -8388608 after the shift, hence -1.0.
            out[i] = float(v) * (1.0f / 8388608.0f);
        }
    } else if (format->encoding == CaptureFormat::Pcm && format->bitsPerSample == 32) {
        for (std::size_t i = 0; i < count; ++i) {
            std::int32_t v;
            std::memcpy(&v, bytes + i * 4, 4);
            // Scaled in double, where 32 bits fit exactly, and rounded once to float; 2147483647
            // therefore ends as 1.0.
            out[i] = float(double(v) * (1.0 / 2147483648.0));
        }
    } else {
        // The zeros from above are returned, so an unknown format also yields silence of the right
        // length.
        MORVID_LOG_WARNING(QStringLiteral("[AudioManager] Unsupported capture sample format: tag=%1 bits=%2 ch=%3")
                               .arg(format->encoding)
                               .arg(format->bitsPerSample)
                               .arg(format->channels));
    }
    return out;
}

// Returns -1 when no session qualifies. With two active programs at 0 and 1, the result is 1 if
// the second has the focus, otherwise 0.
int chooseRecordedSession(const QList<platform::AudioSession> &sessions, const QString &ownPath, quint32 ownPid,
                          quint32 foregroundPid)
{
    int chosen = -1;
    for (int i = 0; i < sessions.size(); ++i) {
        const platform::AudioSession &s = sessions.at(i);
        const QString path = s.executablePath.trimmed();
        if (path.isEmpty() || path == ownPath || (ownPid != 0 && s.processId == ownPid) || isExcludedProgram(path))
            continue;
        if (!s.active)
            continue;
        // A foreground id of 0 matches no session, which leaves the first active one chosen.
        const bool foreground = foregroundPid != 0 && s.processId == foregroundPid;
        if (chosen >= 0 && !foreground)
            continue;
        chosen = i;
        if (foreground)
            break;
    }
    return chosen;
}

QString sessionAppName(const platform::AudioSession &session)
{
    const QString display = session.displayName.trimmed();
    // baseName cuts at the first dot, so /usr/bin/player.bin gives "player".
    return display.isEmpty() ? QFileInfo(session.executablePath.trimmed()).baseName() : display;
}
