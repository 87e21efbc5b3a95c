#pragma once

// The sound system as the recorder and the device lists see it: capture devices (microphones),
// playback devices, a loopback capture of what a playback device plays, the streams other programs
// play or record (their "sessions"), and the program that owns the focused window.
//
// On Linux this is PulseAudio's client API (PipeWire desktops serve it through pipewire-pulse) and
// X11's _NET_ACTIVE_WINDOW/_NET_WM_PID; a Windows port answers the same calls with Core Audio
// (endpoints, loopback clients, audio sessions) and GetForegroundWindow.
//
// Threads: a Backend and the streams it opened belong to the thread that connected it; the server
// connection runs its own event thread internally, so nothing here needs a Qt event loop.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform {

// How the samples of a captured packet are laid out: interleaved frames of `channels` samples.
struct CaptureFormat
{
    enum Encoding : int {
        Unknown = 0, // a layout the recorder cannot convert
        Pcm = 1,     // signed little-endian integers; the container size is bitsPerSample
        Float = 3,   // IEEE floats
    };
    int encoding = Unknown;
    int bitsPerSample = 0;
    int channels = 0;
    int sampleRate = 0;

    int bytesPerFrame() const { return bitsPerSample / 8 * channels; }
};

struct AudioDevice
{
    QString id;   // the server's name for the device; stable across runs, stored in the settings
    QString name; // what the user sees
    bool isDefault = false;
};

// One stream that another program plays (or records).
struct AudioSession
{
    quint32 processId = 0;
    QString executablePath; // absolute path of the program, "" when it cannot be had
    QString displayName;    // the name the program gives its audio, "" when none
    bool active = false;    // producing (or taking) sound right now
};

enum class SessionState { Inactive = 0, Active = 1, Expired = 2 };

// Receives one captured packet: `frames` frames in the stream's format, or silence of that length
// when `data` is null (a gap the server filled). `capturedNs` is when its first frame was captured,
// in nanoseconds of std::chrono::steady_clock, by the sound server's own account of the stream's
// delay (Core Audio gives it as the packet's performance-counter position): a packet read late
// still says when it was heard. 0 when the server cannot tell yet.
using PacketSink = std::function<void(const void *data, qint64 frames, qint64 capturedNs)>;

// A capture of one device. Opened stopped; start() begins delivery.
class CaptureStream
{
public:
    virtual ~CaptureStream() = default;
    virtual CaptureFormat format() const = 0;
    virtual bool start() = 0;
    virtual void stop() = 0;
    // Hands every waiting packet to `sink`, in order, and returns at once when none waits.
    // False when the stream has failed (its device went away, the server ended).
    virtual bool drain(const PacketSink &sink) = 0;
};

class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    virtual QString defaultInputId() = 0;  // "" when there is none
    virtual QString defaultOutputId() = 0; // "" when there is none
    // Capture devices that are microphones (loopbacks of playback devices are left out), and
    // playback devices; the server's defaults marked. Empty when the server does not answer.
    virtual QList<AudioDevice> inputDevices() = 0;
    virtual QList<AudioDevice> outputDevices() = 0;

    // A capture of the microphone `inputId`, or of everything that `outputId` plays. Null, with
    // `error` set, when the device does not exist or the stream cannot be set up.
    virtual std::unique_ptr<CaptureStream> openInput(const QString &inputId, QString *error) = 0;
    virtual std::unique_ptr<CaptureStream> openLoopback(const QString &outputId, QString *error) = 0;

    // The streams that other programs play on `outputId` / record from `inputId`, in the server's
    // order. Streams of this process are included; callers skip what they do not want.
    virtual QList<AudioSession> playbackSessions(const QString &outputId) = 0;
    virtual QList<AudioSession> captureSessions(const QString &inputId) = 0;

    // Follows the playback of one program on `outputId` from now on; sessionState() then answers
    // cheaply (it may be called every few milliseconds): Active while any of its streams plays,
    // Inactive while it has none playing, Expired once the program has ended.
    virtual void watchPlayback(quint32 processId, const QString &outputId) = 0;
    virtual SessionState sessionState() = 0;
};

// Connects to the sound server, waiting at most `timeoutMs`. Null, with `error` set, when no
// server answers.
std::unique_ptr<AudioBackend> connectAudioBackend(int timeoutMs, QString *error);

// The process that owns the focused window; 0 when it cannot be told (no X11 display, a Wayland
// session, a window without _NET_WM_PID).
quint32 foregroundProcessId();

// The absolute path of a running process's executable; "" when it cannot be read.
QString processExecutablePath(quint32 processId);

} // namespace platform
