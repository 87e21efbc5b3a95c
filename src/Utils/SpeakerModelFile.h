#pragma once

#include <QString>

// Whether an ONNX file is a speaker model sherpa-onnx can take in a role. sherpa-onnx reads its
// settings from the model's metadata as it loads the file, and ends the whole process (exit code
// 255, a line on stderr) when one is missing or out of range: a speaker-voices model loaded as
// the segmentation model stops at "window_size". So every file is looked at here before the
// speaker engine is handed it, and when it is chosen or installed. Reads only the framing of the
// model's top-level fields (a few pages), from any thread.
namespace SpeakerModelFile {

enum class Role {
    Segmentation, // who speaks when: a pyannote segmentation model
    Voices,       // what each voice sounds like: a speaker-embedding model (WeSpeaker, 3D-Speaker, NeMo)
};

enum class Verdict {
    Fits,               // a whole model with every setting the role needs
    Unreadable,         // the file's framing does not run to its end: the structure check says why
    SegmentationModel,  // a segmentation model, given for the voices role
    VoicesModel,        // a speaker-voices model, given for the segmentation role
    NotASpeakerModel,   // neither: an ONNX model without the settings either role needs
};

Verdict check(const QString &filePath, Role role);

// What the file is when it does not fit, as a word for the screens and the settings:
// "segmentation", "voices" (a speaker model of that role) or "other"; empty for Fits and
// Unreadable.
QString mismatchWord(Verdict verdict);

// What the file is, for the log and an engine's failure ("a speaker-voices model, not a
// segmentation model"); empty for Fits and Unreadable.
QString mismatchText(Verdict verdict);

} // namespace SpeakerModelFile
