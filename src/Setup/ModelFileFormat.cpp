#include "ModelFileFormat.h"

#include <QFile>

namespace ModelFileFormat {

namespace {

// An ONNX file is a serialised ModelProto. Writers put its fields in number order, so the first
// tag is one of the message's fields with the wire type that field must have.
bool isModelProtoTag(quint8 tag)
{
    const int field = tag >> 3;
    const int wireType = tag & 7;
    switch (field) {
    case 1: // ir_version
    case 5: // model_version
        return wireType == 0;
    case 2: // producer_name
    case 3: // producer_version
    case 4: // domain
    case 6: // doc_string
    case 7: // graph
    case 8: // opset_import
    case 14: // metadata_props (a one-byte tag is enough: field 14 fits)
        return wireType == 2;
    default:
        return false;
    }
}

} // namespace

Kind kindForPath(const QString &path)
{
    if (path.endsWith(QLatin1String(".gguf"), Qt::CaseInsensitive))
        return Kind::Gguf;
    if (path.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
        return Kind::Whisper;
    if (path.endsWith(QLatin1String(".onnx"), Qt::CaseInsensitive))
        return Kind::Onnx;
    return Kind::Unknown;
}

bool headerMatches(const QByteArray &head, Kind kind)
{
    switch (kind) {
    case Kind::Unknown:
        return true;
    case Kind::Gguf:
        return head.startsWith("GGUF");
    case Kind::Whisper:
        // uint32 0x67676d6c, little-endian.
        return head.startsWith("lmgg");
    case Kind::Onnx:
        return head.size() >= 2 && isModelProtoTag(quint8(head.at(0)));
    }
    return false;
}

bool hasExpectedHeader(const QString &filePath, Kind kind)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return headerMatches(file.read(16), kind);
}

} // namespace ModelFileFormat
