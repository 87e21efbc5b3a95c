#pragma once

#include "ModelItem.h"
#include "SpeakerModelFile.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The built-in model catalogue, the server's model keys and the file locations of model setup.
// Pure data and path helpers; the manager owns the live catalogue.
namespace ModelCatalogue {

inline constexpr qint64 kBytesPerMB = 1048576;

// Application-data location (QStandardPaths::AppDataLocation), read afresh on every call.
QString appDataDir();
QString modelsDir();           // appDataDir() + "/models"
QString diarizationDir();      // appDataDir() + "/models/diarization"

// Files outside the catalogue that the rules look at.
QString legacyEmbeddingPath(); // the older ERes2Net speaker-embedding model
QString camPlusPlusPath();     // where "diar_embedding" installs
QString segmentationPath();    // where "diar_segmentation" installs
QString smallWhisperPath();    // its presence marks an existing installation

// The seven built-in entries in catalogue order, installed under appDataDir and downloaded from
// the given model hub.
QList<ModelItem> builtIn(const QString &appDataDir, const QUrl &hubBase);

// Default variant of a role ("whisper" -> "whisper_model", "llama" -> "llama_model"), empty else.
QString defaultIdForRole(const QString &role);

// The role a speaker model entry's file has for the speaker engine ("diar_segmentation": the
// segmentation model; "diar_embedding", "diar_embedding_call": a voices model); none for the rest.
std::optional<SpeakerModelFile::Role> speakerRole(const QString &id);

// Position of an id in the speech-model ranking, -1 when it is not ranked.
int whisperRank(const QString &id);

// Server model key <-> catalogue id (first row wins in both directions).
QString localIdForServerId(const QString &serverKey);
QString serverIdForLocalId(const QString &localId);

// Space a download needs on disk: 110 % of the announced size less what a part file already holds.
qint64 freeSpaceNeeded(int sizeMB, qint64 resumeOffset);

// The partial download beside an install path.
inline QString partPath(const QString &filePath) { return filePath + QStringLiteral(".part"); }
inline QString previousPath(const QString &filePath) { return filePath + QStringLiteral(".previous"); }

} // namespace ModelCatalogue
