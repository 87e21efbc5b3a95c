#include "SpeakerModelFile.h"

#include "ModelFileFormat.h"

#include <cstdlib>

namespace SpeakerModelFile {

namespace {

using Metadata = QHash<QByteArray, QByteArray>;

// An integer setting as sherpa-onnx reads it (atoi of the text): present, not empty, and at
// least `minimum` (sherpa-onnx itself ends the process below 0; a 0 where it divides or sizes a
// matrix ends it with a signal later).
bool hasInteger(const Metadata &metadata, const char *key, int minimum, int *value = nullptr)
{
    const QByteArray text = metadata.value(key);
    if (text.isEmpty())
        return false;
    const int number = std::atoi(text.constData());
    if (value)
        *value = number;
    return number >= minimum;
}

// What the pyannote segmentation model gives sherpa-onnx: the window it reads the audio in, the
// frames it answers with, and the powerset of speakers its classes stand for.
bool isSegmentationModel(const Metadata &metadata)
{
    int speakers = 0;
    int maxClasses = 0;
    int classes = 0;
    if (!hasInteger(metadata, "sample_rate", 1) || !hasInteger(metadata, "window_size", 10)
        || !hasInteger(metadata, "receptive_field_size", 0) || !hasInteger(metadata, "receptive_field_shift", 1)
        || !hasInteger(metadata, "num_speakers", 1, &speakers)
        || !hasInteger(metadata, "powerset_max_classes", 1, &maxClasses) || !hasInteger(metadata, "num_classes", 1, &classes))
        return false;
    // Only single speakers and pairs are supported; the classes are silence, each speaker, and
    // each pair when pairs are counted.
    if (maxClasses > 2)
        return false;
    const int needed = 1 + speakers + (maxClasses == 2 ? speakers * (speakers - 1) / 2 : 0);
    return classes >= needed;
}

// What a speaker-embedding model gives sherpa-onnx: its kind ("framework"), the size of the
// embedding, how its features are made, and the language it was trained on.
bool isVoicesModel(const Metadata &metadata)
{
    const QByteArray framework = metadata.value("framework");
    const QByteArray normalisation = metadata.value("feature_normalize_type");
    if (metadata.value("language").isEmpty() || !hasInteger(metadata, "output_dim", 1)
        || !hasInteger(metadata, "sample_rate", 1))
        return false;
    if (framework == "wespeaker" || framework == "3d-speaker") {
        return hasInteger(metadata, "normalize_samples", 0)
               && (normalisation.isEmpty() || normalisation == "global-mean");
    }
    if (framework == "nemo") {
        return hasInteger(metadata, "feat_dim", 1) && hasInteger(metadata, "window_size_ms", 1)
               && hasInteger(metadata, "window_stride_ms", 1)
               && (normalisation.isEmpty() || normalisation == "per_feature");
    }
    return false;
}

} // namespace

Verdict check(const QString &filePath, Role role)
{
    Metadata metadata;
    if (!ModelFileFormat::onnxMetadata(filePath, &metadata))
        return Verdict::Unreadable;
    const bool segmentation = isSegmentationModel(metadata);
    const bool voices = isVoicesModel(metadata);
    if (role == Role::Segmentation ? segmentation : voices)
        return Verdict::Fits;
    if (segmentation)
        return Verdict::SegmentationModel;
    if (voices)
        return Verdict::VoicesModel;
    return Verdict::NotASpeakerModel;
}

QString mismatchWord(Verdict verdict)
{
    switch (verdict) {
    case Verdict::SegmentationModel:
        return QStringLiteral("segmentation");
    case Verdict::VoicesModel:
        return QStringLiteral("voices");
    case Verdict::NotASpeakerModel:
        return QStringLiteral("other");
    case Verdict::Fits:
    case Verdict::Unreadable:
        break;
    }
    return {};
}

QString mismatchText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::SegmentationModel:
        return QStringLiteral("a segmentation model, not a speaker-voices model");
    case Verdict::VoicesModel:
        return QStringLiteral("a speaker-voices model, not a segmentation model");
    case Verdict::NotASpeakerModel:
        return QStringLiteral("not a speaker model sherpa-onnx can load");
    case Verdict::Fits:
    case Verdict::Unreadable:
        break;
    }
    return {};
}

} // namespace SpeakerModelFile
