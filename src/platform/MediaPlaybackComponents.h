#pragma once

// Which of GStreamer's components the program's media players use. Qt Multimedia plays through
// GStreamer here and takes whatever ranks highest; two of those choices cost memory for the whole
// run and give the program nothing:
// - H.264 (the tour's clips): libav's decoder maps the whole FFmpeg stack, about a hundred
//   libraries and 30 MB, and never unmaps it. OpenH264's decodes the same clips, in one library.
// - Device providers: Qt watches the machine's devices, and the providers for cameras and GPUs
//   load their drivers as soon as it does (the Vulkan one, every Vulkan driver installed, about
//   8 MB). The program only lists sound devices.
// A Windows port has nothing to do here: Media Foundation's decoder is part of the system.

#include <QString>
#include <QStringList>

namespace platform {

struct PlaybackComponents
{
    bool started = false; // GStreamer was running; nothing below was changed otherwise
    QString h264Decoder; // the decoder that now ranks first for H.264; empty when there is none
    QStringList providersSkipped; // device providers set aside (they list no sound device)
};

// Starts GStreamer: reads its plugin registry, and on a first start (or after plugins changed)
// surveys the installed plugins first, which takes most of a second. Safe on any thread, and
// once started, later calls (Qt Multimedia's own) return at once. False when it cannot start.
bool startGStreamer();

// Ranks the components as above, once GStreamer is started. Call on the main thread before Qt
// Multimedia builds its first object: its device watching starts with it, and takes the providers
// ranked then. Components that GST_PLUGIN_FEATURE_RANK names are left as they are (GStreamer
// applies that setting to elements only, not to device providers).
PlaybackComponents rankMediaPlaybackComponents();

} // namespace platform
