#pragma once

// The pure steps of capture: turning a captured packet into float samples, and choosing which
// playing program a recording is named after. No device, no thread, no state.

#include "platform/AudioCapture.h"

#include <QList>
#include <QString>

#include <vector>

// frames × channels samples in [-1, 1], interleaved as in the packet. Empty when the frame count
// or channel count is 0 or the format is missing; zeros when `data` is null (a silent packet).
// Accepted: 32-bit floats, and signed little-endian integers of 16, 24 (packed) and 32 bits, the
// container size deciding. Any other layout gives zeros of the right length and one warning per
// packet, so the recording keeps its place in time.
std::vector<float> convertCapturePacket(const void *data, qint64 frames, const platform::CaptureFormat *format);

// The session a recording names its application after: the first active session of another
// program, replaced by an active session of the foreground process when there is one. Sessions
// of this program (by process id or executable path) and of Steam are passed over. -1: none.
int chooseRecordedSession(const QList<platform::AudioSession> &sessions, const QString &ownPath, quint32 ownPid,
                          quint32 foregroundPid);

// The name a chosen session gives the recording: its display name, else its executable's file
// name up to the first dot.
QString sessionAppName(const platform::AudioSession &session);
