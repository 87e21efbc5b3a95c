// Turns a finished part file into what the library keeps: the final recording (mono 16-bit FLAC
// at the part file's rate, a normalised mix of microphone and system audio), the system-audio side
// track (".sys.flac", 16000 Hz) and the loudness side file (".spk"). On the way it moves a late
// system channel back into step, balances the microphone against the other side and keeps acoustic
// echo removal when it pays. Free functions without state; finalize blocks its (finalize) thread.
#pragma once

#include "EchoRemoval.h"
#include "PartFile.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace AudioFinalizer {

struct Result
{
    QString outPath;        // the file written: the requested path, or a free name beside it
    qint64 frames = 0;      // frames of the part file (and of the output)
    int sampleRate = 0;
    int durationSeconds = 0; // frames ÷ sampleRate, truncated
    qint64 startedAtMs = 0;
    bool echoRemoved = false;
    double micGainDb = 0.0;  // the mic balance; 0.0 when unchanged
    int systemDelayMs = 0;   // how far late system audio was moved back; 0 when not moved
    QString sidecarPath;     // the loudness side file written (follows outPath), empty when none
};

// Percent done (0 … 100); return false to cancel.
using Progress = std::function<bool(int)>;

// Finalizes `partPath` into `outPath`. When a file already exists at `outPath` the recording goes to
// the first free name "<base>_2.<suffix>", "<base>_3.<suffix>", … instead: a recording is never
// overwritten. `sidecarPath` (empty: no side files) names the loudness side file of `outPath`; the
// system track is named after it, and both follow a changed output name. The part file is deleted
// only after success, once the outputs are forced to disk; on failure it stays and `error` says
// why. A part file that gives fewer frames than its size promised at the start fails the finalize
// ("Read failed for %1: %2"). With `finishedMarker` (see finishedMarkerPath) the marker naming the
// recording is written, and synced, before the part file goes; a marker that cannot be written
// fails the finalize and removes the outputs. Also with it, a note beside the part file names the
// recording while it is written, so that a finalize of the same part file after a power cut first
// removes what the interrupted one left (an empty, partial or whole but unconfirmed recording and
// its side files) instead of keeping it beside the new recording.
bool finalize(const QString &partPath, const QString &outPath, const QString &sidecarPath, Result *result,
              QString *error, const Progress &progress = {}, const QString &finishedMarker = {});

// A finalized recording that its caller has not stored yet: the marker finalize left in place of
// the part file, and what it names. The caller removes the marker once the recording is stored, so
// a process that dies in between leaves the marker for the next start.
struct FinishedRecording
{
    QString markerPath;
    QString filePath;
    int durationSeconds = 0;
};

// "<part path>.finished".
QString finishedMarkerPath(const QString &partPath);
// Removes a part file whose recording is complete (its marker exists), with the working files a
// finalize keeps beside it; never the recording. True when the part file is gone.
bool removeFinishedPartFile(const QString &partPath);
// The markers in `folder` whose recording exists, oldest first. A marker whose recording is gone is
// logged and removed.
QList<FinishedRecording> findFinishedRecordings(const QString &folder);

// Reads and checks a part file header (see PartFileHeader::decode for the accepted ranges).
bool readPartHeader(const QString &path, PartFileHeader *header, qint64 *frames, QString *error);

// Absolute paths of the valid part files with frames in `folder`, oldest first. Files that cannot
// be finalized are skipped (and logged once per call) but never touched.
QStringList findPartFiles(const QString &folder);

// "<sidecars folder>/<complete base name>.spk" of an audio file; nothing is checked or created.
QString loudnessSidecarPath(const QString &audioPath);
// The system track of an audio file: the loudness side file's path with ".sys.flac" for ".spk".
QString systemTrackPath(const QString &audioPath);
// A trailing ".spk" (case-sensitive) removed, then ".sys.flac" appended.
QString systemTrackPathForSidecar(const QString &sidecarPath);
// False for an empty path, else whether the loudness side file exists.
bool hasLoudnessSidecar(const QString &audioPath);

// 20 ms RMS envelopes of both channels of an open two-channel part file (raw samples ÷ 32768; a
// last partial block is dropped). `progress` gets frames done; false cancels and returns false.
// A file that gives fewer than `frames` frames also returns false, with `shortRead` (optional) set.
bool measureEnvelopes(QFile &part, qint64 frames, int blockFrames, std::vector<float> *mic,
                      std::vector<float> *system, const std::function<bool(qint64)> &progress,
                      bool *shortRead = nullptr);

// Frames by which the system channel is read ahead: the estimate's delay when the system audio
// arrived late (−1000 … −1 ms) with a correlation of at least 0.5; else 0.
qint64 systemDelayFrames(const EchoDelayEstimate &estimate, int sampleRate);

// The first free path for a recording meant for `outPath` (itself when free).
QString freeRecordingPath(const QString &outPath);

} // namespace AudioFinalizer
