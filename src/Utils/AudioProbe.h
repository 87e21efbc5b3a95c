// Can a media file be transcribed, and how many seconds of audio does it hold? libsndfile answers
// the files it reads; everything else goes to the FFmpeg program, whose log text gives the duration,
// the audio codec and the cause of a failure. Free functions without state; every call blocks its
// thread (at most about 36 s for canTranscribe, 19 s for a duration) and may run on any thread.
#pragma once

#include <QString>

namespace AudioProbe {

struct TranscribeCheck
{
    int seconds = 0;   // whole seconds of audio, rounded up; 0 when unknown
    QString reason;    // empty when it can be transcribed, else a reason word (see classifyFfmpegError)
    QString codec;     // the first audio stream's codec as FFmpeg names it; empty when unknown
};

// Reasons: "missing", "no_access", "no_decoder", "no_audio", "unreadable", "other", "timeout",
// "no_ffmpeg".
TranscribeCheck canTranscribe(const QString &path, const QString &ffmpegPath);

// Whole seconds (truncated, or rounded up with roundUp); 0 when unknown.
int durationSeconds(const QString &path, const QString &ffmpegPath, bool roundUp);

// The reason word for FFmpeg's output of a failed run; `codec` receives the codec name of a
// missing decoder.
QString classifyFfmpegError(const QString &output, QString *codec = nullptr);

int sndfileDurationSeconds(const QString &path, bool roundUp);
int ffmpegDurationSeconds(const QString &path, const QString &ffmpegPath, bool roundUp);

// How FFmpeg must be told about an input or output file: "file:" and the absolute path, so that
// no name is ever read as an option, a protocol or a device.
QString ffmpegFileArgument(const QString &path);

// Where FFmpeg writes what it must throw away.
QString nullDevice();

// Time limits of the FFmpeg runs, in milliseconds.
struct Timeouts
{
    int startMs;
    int finishMs;
};
Timeouts transcribeCheckTimeouts(); // 5000, 30000
Timeouts durationTimeouts();        // 3000, 15000
// Tests shorten the finishing limits; 0 restores the defaults. Process-wide.
void setTimeoutScaleForTesting(double scale);

} // namespace AudioProbe
