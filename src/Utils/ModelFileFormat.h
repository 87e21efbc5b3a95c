#pragma once

#include <QByteArray>
#include <QHash>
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

// Whether a model's structure fits inside its file, checked without reading the weights: a GGUF
// file's header, metadata and tensor table, and the extent of every tensor after them; a
// whisper.cpp file's hyper-parameters, mel filters, vocabulary and every tensor with its data; an
// ONNX file's protobuf framing (every top-level field of the model and of its graph) to the end
// of the file, with the graph and its operator sets present. A file cut short while it was
// copied or downloaded ends before its model does. Reads a large file's pages: call it off the
// GUI thread.
enum class Structure {
    Whole,      // everything the structure names is inside the file (or the kind has no structure to check)
    Truncated,  // the file ends before the structure does
    Malformed,  // the structure makes no sense (a value out of range, an unknown format version)
};
Structure checkStructure(const QString &filePath, Kind kind);

// What is wrong with the file's structure, for the log and an engine's failure text ("the file
// ends before the model does"); empty when it is whole or cannot be read at all.
QString structureDamage(const QString &filePath, Kind kind);

// The metadata of an ONNX model (its metadata_props, key to value), read from the framing of
// the model's top-level fields without reading the graph. False when that framing does not run
// whole to the end of the file (a file cut short, or not an ONNX model): nothing can be said of
// its metadata then. Touches only the pages that hold the fields' tags.
bool onnxMetadata(const QString &filePath, QHash<QByteArray, QByteArray> *metadata);

// Block size (elements) and bytes per block of a ggml tensor type as written in model files;
// false for a type id this program does not know.
bool ggmlTypeLayout(quint32 type, qint64 *blockSize, qint64 *blockBytes);

} // namespace ModelFileFormat
