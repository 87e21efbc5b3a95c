#pragma once

// The small library the tour's pictures show, written through the library store as processing
// would have left it: recordings on real audio files, their transcript segments with speakers,
// summaries and chat turns. The content comes from a fixture file in the language of the
// pictures (tools/tourmedia/fixtures/<language>.json):
//
//   { "recordings": [ { "key", "title", "hoursAgo", "seconds", "preset", "summary",
//                       "segments": [[start, end, "speaker_1", "text"], ...],
//                       "names": { "speaker_1": "Anna" },
//                       "chat": [["user", "text"], ["assistant", "text [#@key]"], ...] }, ... ],
//     "speakers": { "recording": key, "speaker": "speaker_2", "name": "Tom" },
//     "chat": { "recording": key },
//     "dictation": { "voice": "en", "text": "..." } }
//
// "#@key" in a chat turn becomes "#<id>" of that recording, the form in which answers cite
// recordings.

#include <QHash>
#include <QJsonObject>
#include <QString>

class RecordingManager;

struct TourLibrary
{
    QJsonObject fixture;
    QHash<QString, int> ids; // fixture key -> recording id
    QHash<QString, QString> titles;

    // Reads the fixture; throws DriveError when it cannot be read.
    static TourLibrary load(const QString &path);
    // Writes every recording, its audio made by ffmpeg in recordsDir (cut from one noise track
    // made in scratchDir). Throws DriveError on the first failure.
    void seed(RecordingManager *library, const QString &recordsDir, const QString &scratchDir, const QString &language);
};
