#pragma once

#include <QString>
#include <QtGlobal>

// One entry of the model catalogue. A new entry has empty strings, zero numbers, status Pending
// (0) and every flag false.
struct ModelItem
{
    QString id;              // catalogue id: the key of settings, the database, QML and the server table
    QString name;            // display name in English, translated in the context "ModelSetupManager"
    QString description;     // one-line description in English, translated the same way
    QString url;             // where the model is downloaded from
    QString filePath;        // install path: application-data location + the entry's relative file name
    QString localPath;       // a file the user picked instead of downloading; wins over filePath when set
    int sizeMB = 0;          // announced download size
    bool optional = false;   // an optional model is never required
    QString group;           // "diarization" for the speaker models
    QString role;            // "whisper" or "llama" for the variants of a role
    int status = 0;          // ModelSetupManager::ItemStatus
    qint64 bytesReceived = 0; // bytes downloaded so far, a resumed part included
    qint64 bytesTotal = 0;   // total bytes of the running download, 0 while unknown
    QString error;           // readable text of the last failure
    QString failureReason;   // machine word of the last failure
    int attempts = 0;        // retries of this entry in the current batch
    int integrityFailures = 0; // downloads of this entry that failed the SHA-256 check
    QString serverSha256;    // announced by the server, lower-case hex
    QString installedSha256; // of the installed file, lower-case hex
    bool isStale = false;    // the installed file differs from the server's model
    bool verifying = false;  // a SHA-256 of the entry's file is being computed in the background
    bool damaged = false;    // its file (localPath, else filePath) could not be loaded: it is not used
    QString wrongKind;       // its file is a model of another kind, not used: "segmentation" or "voices"
                             // (a speaker model of the other role), "other"; empty when it fits or is not known
    QString availableUrl;    // update announced by the server
    QString availableName;
    int availableSizeMB = 0;
};
