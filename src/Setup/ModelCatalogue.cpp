/*
 * Keeps the built-in models and the server's key names in constant tables and answers lookups over
 * them. builtIn turns each row into a ModelItem by joining the caller's base folder and hub
 * address to the row's parts. The row's id ties the tables together: default variant, speaker
 * role, rank and server key are all looked up by it or give it back, so a new or renamed id has to
 * be followed through each of them. Paths are only put together here, without a look at the disk,
 * and a lookup that finds nothing returns an empty value or -1.
 */
#include "ModelCatalogue.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace ModelCatalogue {

namespace {

// Rows are filled by position, so a field added or moved here has to be added or moved in each row
// of kRows. Name and description are read as UTF-8, the other texts as Latin-1.
struct BuiltInRow
{
    const char *id;
    const char *name;
    const char *description;
    int sizeMB;
    // In the rows below either role or group is filled, not both.
    const char *role;
    const char *group;
    // Begins with a slash, because builtIn appends it to the base folder without adding one.
    const char *file;        // relative to the application-data location
    const char *account;     // publisher on the model hub
    const char *repository;
    const char *hubFile;
    bool downloadQuery;      // the hub URL ends with "?download=true"
};

// Names and descriptions are source texts of the translation context "ModelSetupManager".
const BuiltInRow kRows[] = {
    {"whisper_model", QT_TRANSLATE_NOOP("ModelSetupManager", "Whisper Small"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "Fastest. Works well on any machine."), 466, "whisper", "",
     "/models/ggml-small.bin", "ggerganov", "whisper.cpp", "ggml-small.bin", false},
    {"whisper_medium", QT_TRANSLATE_NOOP("ModelSetupManager", "Whisper Medium"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "More accurate. Noticeably slower without a GPU."), 1463, "whisper",
     "", "/models/ggml-medium.bin", "ggerganov", "whisper.cpp", "ggml-medium.bin", false},
    {"whisper_large_v3_turbo", QT_TRANSLATE_NOOP("ModelSetupManager", "Whisper Large v3 Turbo"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "Most accurate, and faster than Medium on a GPU."), 1549, "whisper",
     "", "/models/ggml-large-v3-turbo.bin", "ggerganov", "whisper.cpp", "ggml-large-v3-turbo.bin", false},
    {"llama_model", QT_TRANSLATE_NOOP("ModelSetupManager", "Qwen 3.5 2B"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "AI summarization model (~1.28 GB)"), 1280, "llama", "",
     "/models/Qwen3.5-2B-Q4_K_M.gguf", "unsloth", "Qwen3.5-2B-GGUF", "Qwen3.5-2B-Q4_K_M.gguf", true},
    {"diar_segmentation", QT_TRANSLATE_NOOP("ModelSetupManager", "Speaker segmentation"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "Speaker turn detection model (6 MB)"), 6, "", "diarization",
     "/models/diarization/pyannote-segmentation-3.0.onnx", "csukuangfj", "sherpa-onnx-pyannote-segmentation-3-0",
     "model.onnx", false},
    {"diar_embedding", QT_TRANSLATE_NOOP("ModelSetupManager", "Speaker voices"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "Speaker voice embedding model (30 MB)"), 30, "", "diarization",
     "/models/diarization/3dspeaker-campplus-en.onnx", "csukuangfj", "speaker-embedding-models",
     "3dspeaker_speech_campplus_sv_en_voxceleb_16k.onnx", false},
    {"diar_embedding_call", QT_TRANSLATE_NOOP("ModelSetupManager", "Speaker voices on calls"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "Voice model for the other side of a call (40 MB)"), 40, "",
     "diarization", "/models/diarization/nemo-titanet-small-en.onnx", "csukuangfj", "speaker-embedding-models",
     "nemo_en_titanet_small.onnx", false},
};

// Several server keys may share one catalogue id, so a round trip need not return the key it began
// with: "qwen" gives "llama_model", which gives "qwen-35-2b".
struct ServerKeyRow
{
    const char *serverKey;
    const char *localId;
};

// Order matters: the first row wins for the reverse lookup ("llama_model" -> "qwen-35-2b").
const ServerKeyRow kServerKeys[] = {
    {"whisper", "whisper_model"},
    {"whisper_medium", "whisper_medium"},
    {"whisper_large_v3_turbo", "whisper_large_v3_turbo"},
    {"qwen-35-2b", "llama_model"},
    {"qwen", "llama_model"},
    {"diar_seg", "diar_segmentation"},
    {"diar_emb", "diar_embedding"},
    {"diar_emb_call", "diar_embedding_call"},
};

// The position is the rank, from 0 for "whisper_model" to 2 for "whisper_large_v3_turbo", in the
// order of rising accuracy that the descriptions above give. An id inserted in the middle shifts
// the ranks after it.
const char *const kWhisperRanking[] = {"whisper_model", "whisper_medium", "whisper_large_v3_turbo"};

} // namespace

// Qt builds this location from the organisation and application names, so a call made before they
// are set can give a different folder.
QString appDataDir() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
QString modelsDir() { return appDataDir() + QStringLiteral("/models"); }
QString diarizationDir() { return appDataDir() + QStringLiteral("/models/diarization"); }

QString legacyEmbeddingPath() { return appDataDir() + QStringLiteral("/models/diarization/3dspeaker-eres2net-base.onnx"); }
// This name and the two below repeat the file column of kRows for "diar_embedding",
// "diar_segmentation" and "whisper_model". Change both places together, or callers will look for a
// file that is installed under another name.
QString camPlusPlusPath() { return appDataDir() + QStringLiteral("/models/diarization/3dspeaker-campplus-en.onnx"); }
QString segmentationPath() { return appDataDir() + QStringLiteral("/models/diarization/pyannote-segmentation-3.0.onnx"); }
QString smallWhisperPath() { return appDataDir() + QStringLiteral("/models/ggml-small.bin"); }

QList<ModelItem> builtIn(const QString &base, const QUrl &hubBase)
{
    QString hub = hubBase.toString(QUrl::FullyEncoded);
    // A hub address ending in a slash would otherwise put two slashes before the account.
    while (hub.endsWith(u'/'))
        hub.chop(1);

    QList<ModelItem> items;
    items.reserve(int(std::size(kRows)));
    for (const BuiltInRow &row : kRows) {
        ModelItem item;
        item.id = QLatin1String(row.id);
        // QT_TRANSLATE_NOOP only marks a text for the translators, so the item carries the source
        // text, not its translation.
        item.name = QString::fromUtf8(row.name);
        item.description = QString::fromUtf8(row.description);
        // For "llama_model" this gives the hub followed by
        // "/unsloth/Qwen3.5-2B-GGUF/resolve/main/Qwen3.5-2B-Q4_K_M.gguf", and the query is added
        // below.
        item.url = hub + u'/' + QLatin1String(row.account) + u'/' + QLatin1String(row.repository)
                   + QStringLiteral("/resolve/main/") + QLatin1String(row.hubFile);
        if (row.downloadQuery)
            item.url += QStringLiteral("?download=true");
        item.sizeMB = row.sizeMB;
        item.role = QLatin1String(row.role);
        item.group = QLatin1String(row.group);
        item.filePath = base + QLatin1String(row.file);
        items.append(item);
    }
    return items;
}

QString defaultIdForRole(const QString &role)
{
    if (role == u"whisper")
        return QStringLiteral("whisper_model");
    if (role == u"llama")
        return QStringLiteral("llama_model");
    return {};
}

// A speaker entry missing from this list gets no role, and LocalModelFiles::fileProblem then stops
// after the structure check.
std::optional<SpeakerModelFile::Role> speakerRole(const QString &id)
{
    if (id == u"diar_segmentation")
        return SpeakerModelFile::Role::Segmentation;
    if (id == u"diar_embedding" || id == u"diar_embedding_call")
        return SpeakerModelFile::Role::Voices;
    return std::nullopt;
}

int whisperRank(const QString &id)
{
    for (int i = 0; i < int(std::size(kWhisperRanking)); ++i) {
        if (id == QLatin1String(kWhisperRanking[i]))
            return i;
    }
    return -1;
}

QString localIdForServerId(const QString &serverKey)
{
    for (const ServerKeyRow &row : kServerKeys) {
        if (serverKey == QLatin1String(row.serverKey))
            return QLatin1String(row.localId);
    }
    return {};
}

QString serverIdForLocalId(const QString &localId)
{
    for (const ServerKeyRow &row : kServerKeys) {
        if (localId == QLatin1String(row.localId))
            return QLatin1String(row.serverKey);
    }
    return {};
}

qint64 freeSpaceNeeded(int sizeMB, qint64 resumeOffset)
{
    // Widened before the multiplication, since 2048 MB already exceeds a 32-bit int. For 10 MB
    // with 5242880 bytes on disk the result is 1048576 + 10485760 - 5242880 = 6291456. It turns
    // negative when the part file holds more than the 110 %.
    const qint64 announced = qint64(sizeMB) * kBytesPerMB;
    return announced / 10 + announced - resumeOffset;
}

} // namespace ModelCatalogue
