/*
 * Finds how long a media file is and whether its audio decodes, trying libsndfile in-process
 * before starting an FFmpeg child. Both FFmpeg runs take the same steps: start, wait within
 * limits, kill on a timeout, then match the log text against regular expressions. A duration run
 * reads just the input's description and ignores the exit code; the transcription check decodes a
 * second of audio, so there the exit code decides. The shared mutable state is the atomic timeout
 * scale; the expressions are function statics that stay unchanged once built.
 */
#include "AudioProbe.h"

#include "Logger.h"
#include "platform/ChildProcesses.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <sndfile.h>

#include <atomic>

namespace {

// Bounds the wait after a kill. It is the last part of the worst case: 5000 + 30000 + 1000 ms for
// the check, 3000 + 15000 + 1000 ms for a duration.
constexpr int KillWaitMs = 1000;
std::atomic<double> g_timeoutScale{1.0};

// The product is truncated, so a tiny scale could give 0; the floor keeps at least 1 ms (15000 ×
// 0.00001 = 0.15 becomes 1).
int scaled(int ms)
{
    return std::max(1, int(ms * g_timeoutScale.load()));
}

// Groups 1 to 3 are hours, minutes and seconds, group 4 the optional fraction. "Duration: N/A"
// does not match, which parseDuration reports as -1.
const QString &durationPattern()
{
    static const QString pattern = QStringLiteral("Duration:\\s*(\\d+):(\\d{2}):(\\d{2})(?:\\.(\\d+))?");
    return pattern;
}

// The duration pattern is compiled once for each of its two users.
const QRegularExpression &checkDurationExpression()
{
    static const QRegularExpression re(durationPattern());
    return re;
}

const QRegularExpression &probeDurationExpression()
{
    static const QRegularExpression re(durationPattern());
    return re;
}

// For "Stream #0:1(eng): Audio: aac" the capture is "aac". The part between the stream number and
// ": Audio" may hold neither a colon nor a line break, so a match stays within one stream's line.
const QRegularExpression &audioStreamExpression()
{
    static const QRegularExpression re(QStringLiteral("Stream #\\d+:\\d+[^:\\n]*: Audio: ([\\w-]+)"));
    return re;
}

// Two wordings of the same failure, each with its own group: a match fills group 1 or group 2, not
// both.
const QRegularExpression &missingDecoderExpression()
{
    static const QRegularExpression re(
        QStringLiteral("no decoder found for:\\s*([\\w-]+)|Decoder \\(codec ([\\w-]+)\\) not found"));
    return re;
}

// Seconds of the first duration match, one more for a non-zero fraction when rounding up; -1 when
// nothing matched.
int parseDuration(const QRegularExpression &re, const QString &text, bool roundUp)
{
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return -1;
    // "00:01:02.50" gives 0 + 60 + 2 = 62, or 63 when rounding up; a fraction of "00" adds
    // nothing.
    int seconds = m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
    if (roundUp && m.hasCaptured(4) && m.captured(4).toLongLong() > 0)
        ++seconds;
    return seconds;
}

bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

void stopChild(QProcess &process)
{
    process.kill();
    process.waitForFinished(KillWaitMs);
}

} // namespace

namespace AudioProbe {

QString nullDevice()
{
#ifdef Q_OS_WIN
    return QStringLiteral("NUL");
#else
    return QStringLiteral("/dev/null");
#endif
}

QString ffmpegFileArgument(const QString &path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

Timeouts transcribeCheckTimeouts()
{
    // Only the finishing limit is scaled; the time allowed for starting stays fixed.
    return {5000, scaled(30000)};
}

Timeouts durationTimeouts()
{
    return {3000, scaled(15000)};
}

void setTimeoutScaleForTesting(double scale)
{
    g_timeoutScale.store(scale > 0.0 ? scale : 1.0);
}

// The first matching phrase wins, so the order of the tests sets the priority: a log that holds
// both a missing decoder and the general "Invalid data" text gives "no_decoder". `codec` is
// written only in that case.
QString classifyFfmpegError(const QString &output, QString *codec)
{
    if (output.contains(QLatin1String("No such file or directory")))
        return QStringLiteral("missing");
    if (output.contains(QLatin1String("Permission denied")) || output.contains(QLatin1String("Operation not permitted")))
        return QStringLiteral("no_access");
    const QRegularExpressionMatch decoder = missingDecoderExpression().match(output);
    if (decoder.hasMatch()) {
        if (codec)
            *codec = decoder.captured(1).isEmpty() ? decoder.captured(2) : decoder.captured(1);
        return QStringLiteral("no_decoder");
    }
    if (output.contains(QLatin1String("does not contain any stream")) || output.contains(QLatin1String("matches no streams")))
        return QStringLiteral("no_audio");
    if (output.contains(QLatin1String("Invalid data found when processing input")))
        return QStringLiteral("unreadable");
    return QStringLiteral("other");
}

int sndfileDurationSeconds(const QString &path, bool roundUp)
{
    // libsndfile expects the format field to be zero when a file is opened for reading, hence the
    // zeroed struct.
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return 0;
    sf_close(file);
    if (info.frames <= 0 || info.samplerate <= 0)
        return 0;
    // 48001 frames at 48000 Hz give 1 truncated and 2 rounded up.
    const sf_count_t seconds = roundUp ? (info.frames + info.samplerate - 1) / info.samplerate
                                       : info.frames / info.samplerate;
    // Frame counts are 64-bit, so the value is clamped before it is narrowed.
    return int(std::min<sf_count_t>(seconds, std::numeric_limits<int>::max()));
}

int ffmpegDurationSeconds(const QString &path, const QString &ffmpegPath, bool roundUp)
{
    if (ffmpegPath.isEmpty())
        return 0;
    const Timeouts limits = durationTimeouts();
    QProcess process;
    ChildProcesses::startUnblocked(process);
    // -nostdin keeps FFmpeg from reading standard input, and the whitelist limits it to the file
    // protocol, also for what a playlist names.
    process.start(ffmpegPath, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                               QStringLiteral("-protocol_whitelist"), QStringLiteral("file"),
                               QStringLiteral("-i"), ffmpegFileArgument(path)});
    if (!process.waitForStarted(limits.startMs)) {
        MORVID_LOG_WARNING(QStringLiteral("[AudioProbe] ffmpeg did not start for %1").arg(path));
        return 0;
    }
    if (!process.waitForFinished(limits.finishMs)) {
        stopChild(process);
        MORVID_LOG_WARNING(QStringLiteral("[AudioProbe] ffmpeg timed out on %1").arg(path));
        return 0;
    }
    // FFmpeg fails without an output file, after it has described the input: the exit code says
    // nothing here.
    const QString text = QString::fromUtf8(process.readAllStandardError());
    // The -1 for no match becomes 0, the value for an unknown duration.
    return std::max(0, parseDuration(probeDurationExpression(), text, roundUp));
}

int durationSeconds(const QString &path, const QString &ffmpegPath, bool roundUp)
{
    if (!fileExists(path))
        return 0;
    // Truncated, half a second is 0 here, so such a file goes on to FFmpeg like one that
    // libsndfile cannot read.
    const int seconds = sndfileDurationSeconds(path, roundUp);
    if (seconds > 0)
        return seconds;
    return ffmpegDurationSeconds(path, ffmpegPath, roundUp);
}

TranscribeCheck canTranscribe(const QString &path, const QString &ffmpegPath)
{
    TranscribeCheck check;
    if (!fileExists(path)) {
        check.reason = QStringLiteral("missing");
        return check;
    }
    // Rounded up, so half a second already counts as 1 and the file passes without an FFmpeg run;
    // `codec` then stays empty.
    check.seconds = sndfileDurationSeconds(path, true);
    if (check.seconds >= 1)
        return check;
    if (ffmpegPath.isEmpty()) {
        check.reason = QStringLiteral("no_ffmpeg");
        return check;
    }

    // Decode the first second to 16 kHz mono WAV and throw it away: a file whose audio cannot be
    // decoded makes FFmpeg fail.
    const Timeouts limits = transcribeCheckTimeouts();
    QProcess process;
    // FFmpeg logs to standard error; merging the channels lets the single readAll() below receive
    // it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    ChildProcesses::startUnblocked(process);
    process.start(ffmpegPath,
                  {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-protocol_whitelist"),
                   QStringLiteral("file"), QStringLiteral("-i"), ffmpegFileArgument(path), QStringLiteral("-t"),
                   QStringLiteral("1"), QStringLiteral("-vn"), QStringLiteral("-ar"), QStringLiteral("16000"),
                   QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                   QStringLiteral("-f"), QStringLiteral("wav"), QStringLiteral("-y"), nullDevice()});
    if (!process.waitForStarted(limits.startMs)) {
        MORVID_LOG_WARNING(QStringLiteral("[AudioProbe] ffmpeg did not start for %1").arg(path));
        check.reason = QStringLiteral("no_ffmpeg");
        return check;
    }
    if (!process.waitForFinished(limits.finishMs)) {
        stopChild(process);
        MORVID_LOG_WARNING(QStringLiteral("[AudioProbe] ffmpeg timed out checking %1").arg(path));
        check.reason = QStringLiteral("timeout");
        return check;
    }
    const QString output = QString::fromUtf8(process.readAll());
    // FFmpeg describes the input before the output, so the first match is the source's codec and
    // not the pcm_s16le stream being written.
    const QRegularExpressionMatch stream = audioStreamExpression().match(output);
    if (stream.hasMatch())
        check.codec = stream.captured(1);
    // Set before the exit code is looked at, so a failed check can still carry a duration;
    // `reason` tells success from failure.
    check.seconds = std::max(0, parseDuration(checkDurationExpression(), output, true));

    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QString codec;
        check.reason = classifyFfmpegError(output, &codec);
        // The name of a missing decoder replaces the one taken from the stream line.
        if (!codec.isEmpty())
            check.codec = codec;
        MORVID_LOG_WARNING(QStringLiteral("[AudioProbe] cannot transcribe %1: %2%3")
                               .arg(Logger::fileLabel(path), check.reason,
                                    check.codec.isEmpty() ? QString() : QStringLiteral(" (") + check.codec + QLatin1Char(')')));
    } else if (!stream.hasMatch()) {
        check.reason = QStringLiteral("no_audio");
    }
    return check;
}

} // namespace AudioProbe
