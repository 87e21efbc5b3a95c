#pragma once

#include <QString>

// What a model file must look like before it is installed or accepted from the user: the first
// bytes of a GGUF file, of a whisper.cpp model or of an ONNX protobuf. Used where no SHA-256
// vouches for the file, so a hub's error page or another kind of file never takes a model's place.
namespace ModelFileFormat {

enum class Kind { Unknown, Gguf, Whisper, Onnx };

// By the install path's extension: ".gguf", ".bin" (whisper.cpp), ".onnx".
Kind kindForPath(const QString &path);

// True when the file's first bytes are those of the kind. Unknown accepts any readable file.
bool hasExpectedHeader(const QString &filePath, Kind kind);

// True when the first bytes are those of the kind (for callers holding the bytes already).
bool headerMatches(const QByteArray &head, Kind kind);

} // namespace ModelFileFormat
