#include "ModelFileFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <limits>
#include <type_traits>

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

namespace ModelFileFormat {

namespace {

// Reads little-endian values from a mapped file and remembers running past its end.
class Cursor
{
public:
    Cursor(const uchar *data, qint64 size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool truncated() const { return m_truncated; }
    qint64 pos() const { return m_pos; }
    qint64 remaining() const { return m_size - m_pos; }

    bool skip(quint64 bytes)
    {
        if (m_truncated || bytes > quint64(remaining())) {
            m_truncated = true;
            return false;
        }
        m_pos += qint64(bytes);
        return true;
    }
    template<typename T>
    bool read(T *value)
    {
        if (m_truncated || remaining() < qint64(sizeof(T))) {
            m_truncated = true;
            return false;
        }
        using Bits = std::make_unsigned_t<T>;
        Bits v = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            v |= Bits(Bits(m_data[m_pos + qint64(i)]) << (8 * i));
        *value = T(v);
        m_pos += qint64(sizeof(T));
        return true;
    }
    bool readString(QByteArray *text = nullptr)
    {
        quint64 length = 0;
        if (!read(&length))
            return false;
        const qint64 at = m_pos;
        if (!skip(length))
            return false;
        if (text)
            *text = QByteArray(reinterpret_cast<const char *>(m_data + at), qsizetype(length));
        return true;
    }

private:
    const uchar *m_data;
    qint64 m_size;
    qint64 m_pos = 0;
    bool m_truncated = false;
};

struct TypeLayout
{
    quint32 type;
    qint64 blockSize;
    qint64 blockBytes;
};

// ggml's tensor types as they are numbered in model files; retired ids are left out.
constexpr TypeLayout kTypeLayouts[] = {
    {0, 1, 4},      {1, 1, 2},       {2, 32, 18},     {3, 32, 20},     {6, 32, 22},     {7, 32, 24},
    {8, 32, 34},    {9, 32, 36},     {10, 256, 84},   {11, 256, 110},  {12, 256, 144},  {13, 256, 176},
    {14, 256, 210}, {15, 256, 292},  {16, 256, 66},   {17, 256, 74},   {18, 256, 98},   {19, 256, 50},
    {20, 32, 18},   {21, 256, 110},  {22, 256, 82},   {23, 256, 136},  {24, 1, 1},      {25, 1, 2},
    {26, 1, 4},     {27, 1, 8},      {28, 1, 8},      {29, 256, 56},   {30, 1, 2},      {34, 256, 54},
    {35, 256, 66},  {39, 32, 17},    {40, 64, 36},    {41, 128, 18},   {42, 64, 18},
};

constexpr int kMaxDims = 4;

// Bytes of a tensor's data, or -1 when its type is unknown or its shape does not fit the type.
qint64 tensorBytes(quint32 type, const quint64 *dims, int dimCount)
{
    qint64 blockSize = 0;
    qint64 blockBytes = 0;
    if (!ggmlTypeLayout(type, &blockSize, &blockBytes))
        return -1;
    quint64 elements = 1;
    for (int i = 0; i < dimCount; ++i) {
        if (dims[i] != 0 && elements > std::numeric_limits<quint64>::max() / dims[i])
            return -1;
        elements *= dims[i];
    }
    if (dimCount > 0 && dims[0] % quint64(blockSize) != 0)
        return -1;
    const quint64 blocks = elements / quint64(blockSize);
    if (blocks > quint64(std::numeric_limits<qint64>::max()) / quint64(blockBytes))
        return -1;
    return qint64(blocks * quint64(blockBytes));
}

enum GgufValueType : quint32 {
    GgufUint8 = 0, GgufInt8, GgufUint16, GgufInt16, GgufUint32, GgufInt32, GgufFloat32, GgufBool,
    GgufString, GgufArray, GgufUint64, GgufInt64, GgufFloat64,
};

qint64 ggufScalarBytes(quint32 type)
{
    switch (type) {
    case GgufUint8: case GgufInt8: case GgufBool: return 1;
    case GgufUint16: case GgufInt16: return 2;
    case GgufUint32: case GgufInt32: case GgufFloat32: return 4;
    case GgufUint64: case GgufInt64: case GgufFloat64: return 8;
    default: return -1;
    }
}

// Steps over one metadata value; false when it is malformed (the cursor tells a truncation).
bool skipGgufValue(Cursor &in, quint32 type, int depth)
{
    if (const qint64 bytes = ggufScalarBytes(type); bytes > 0)
        return in.skip(quint64(bytes));
    if (type == GgufString)
        return in.readString();
    if (type != GgufArray || depth > 1)
        return false;
    quint32 elementType = 0;
    quint64 count = 0;
    if (!in.read(&elementType) || !in.read(&count))
        return false;
    if (const qint64 bytes = ggufScalarBytes(elementType); bytes > 0) {
        if (count > quint64(std::numeric_limits<qint64>::max()) / quint64(bytes))
            return false;
        return in.skip(count * quint64(bytes));
    }
    // Every element takes at least one byte, so a count beyond the file's end stops at it.
    for (quint64 i = 0; i < count; ++i) {
        if (!skipGgufValue(in, elementType, depth + 1))
            return false;
    }
    return true;
}

Structure ggufStructure(const uchar *data, qint64 size)
{
    Cursor in(data, size);
    quint32 magic = 0;
    quint32 version = 0;
    quint64 tensorCount = 0;
    quint64 kvCount = 0;
    const auto verdict = [&in] { return in.truncated() ? Structure::Truncated : Structure::Malformed; };
    if (!in.read(&magic) || !in.read(&version))
        return verdict();
    if (magic != 0x46554747u) // "GGUF"
        return Structure::Malformed;
    if (version != 2 && version != 3) // version 1 is no longer read by llama.cpp
        return Structure::Malformed;
    if (!in.read(&tensorCount) || !in.read(&kvCount))
        return verdict();

    quint64 alignment = 32;
    for (quint64 i = 0; i < kvCount; ++i) {
        QByteArray key;
        quint32 type = 0;
        if (!in.readString(&key) || !in.read(&type))
            return verdict();
        if (key == "general.alignment" && type == GgufUint32) {
            quint32 value = 0;
            if (!in.read(&value))
                return verdict();
            alignment = value;
            if (alignment == 0 || (alignment & (alignment - 1)) != 0)
                return Structure::Malformed;
            continue;
        }
        if (!skipGgufValue(in, type, 0))
            return verdict();
    }

    struct Extent
    {
        quint64 offset;
        qint64 bytes; // -1: a type this program does not know
    };
    QList<Extent> extents;
    for (quint64 i = 0; i < tensorCount; ++i) {
        quint32 dimCount = 0;
        quint64 dims[kMaxDims] = {};
        quint32 type = 0;
        quint64 offset = 0;
        if (!in.readString() || !in.read(&dimCount))
            return verdict();
        if (dimCount > kMaxDims)
            return Structure::Malformed;
        for (quint32 d = 0; d < dimCount; ++d) {
            if (!in.read(&dims[d]))
                return verdict();
        }
        if (!in.read(&type) || !in.read(&offset))
            return verdict();
        qint64 bytes = tensorBytes(type, dims, int(dimCount));
        qint64 blockSize = 0;
        if (bytes < 0 && ggmlTypeLayout(type, &blockSize, nullptr))
            return Structure::Malformed; // a known type with a shape it cannot have
        extents.append({offset, bytes});
    }

    const quint64 dataOffset = (quint64(in.pos()) + alignment - 1) / alignment * alignment;
    if (tensorCount > 0 && dataOffset > quint64(size))
        return Structure::Truncated;
    const quint64 dataBytes = quint64(size) - qMin(quint64(size), dataOffset);
    for (const Extent &extent : std::as_const(extents)) {
        const quint64 bytes = extent.bytes < 0 ? 1 : quint64(extent.bytes);
        if (extent.offset > dataBytes || bytes > dataBytes - extent.offset)
            return Structure::Truncated;
    }
    return Structure::Whole;
}

Structure whisperStructure(const uchar *data, qint64 size)
{
    Cursor in(data, size);
    const auto verdict = [&in] { return in.truncated() ? Structure::Truncated : Structure::Malformed; };
    quint32 magic = 0;
    if (!in.read(&magic))
        return verdict();
    if (magic != 0x67676d6cu)
        return Structure::Malformed;
    qint32 hparams[11] = {};
    for (qint32 &value : hparams) {
        if (!in.read(&value))
            return verdict();
        if (value < 0)
            return Structure::Malformed;
    }

    qint32 mels = 0;
    qint32 fft = 0;
    if (!in.read(&mels) || !in.read(&fft))
        return verdict();
    if (mels < 0 || fft < 0)
        return Structure::Malformed;
    const quint64 filterCells = quint64(mels) * quint64(fft);
    if (filterCells > quint64(size) || !in.skip(filterCells * 4))
        return Structure::Truncated;

    qint32 vocabulary = 0;
    if (!in.read(&vocabulary))
        return verdict();
    if (vocabulary < 0)
        return Structure::Malformed;
    for (qint32 i = 0; i < vocabulary; ++i) {
        quint32 length = 0;
        if (!in.read(&length) || !in.skip(length))
            return Structure::Truncated;
    }

    // The tensors run to the end of the file; a model has at least one.
    int tensors = 0;
    while (in.remaining() > 0) {
        qint32 dimCount = 0;
        qint32 nameLength = 0;
        qint32 type = 0;
        if (!in.read(&dimCount) || !in.read(&nameLength) || !in.read(&type))
            return verdict();
        if (dimCount < 1 || dimCount > kMaxDims || nameLength < 0 || type < 0)
            return Structure::Malformed;
        quint64 dims[kMaxDims] = {};
        for (qint32 d = 0; d < dimCount; ++d) {
            qint32 dim = 0;
            if (!in.read(&dim))
                return verdict();
            if (dim < 0)
                return Structure::Malformed;
            dims[d] = quint64(dim);
        }
        if (!in.skip(quint64(nameLength)))
            return Structure::Truncated;
        const qint64 bytes = tensorBytes(quint32(type), dims, dimCount);
        if (bytes < 0) {
            qint64 blockSize = 0;
            // A type this program does not know: what follows cannot be found.
            return ggmlTypeLayout(quint32(type), &blockSize, nullptr) ? Structure::Malformed : Structure::Whole;
        }
        if (!in.skip(quint64(bytes)))
            return Structure::Truncated;
        ++tensors;
    }
    return tensors > 0 ? Structure::Whole : Structure::Truncated;
}

// Protobuf framing, as far as it tells a whole ONNX file from a cut one: each field of a message
// has a valid tag and wire type, and every length stays inside the message. Nothing is decoded.
class ProtoFields
{
public:
    struct Field
    {
        quint32 number = 0;
        int wireType = 0;
        qint64 at = 0;      // where a length-delimited field's bytes begin
        quint64 length = 0; // their count
    };

    // The message occupies [begin, end) of the data; `endIsFileEnd` says whether running past
    // the end means the file was cut (the outermost message) or that it is garbled (inside one).
    ProtoFields(const uchar *data, qint64 begin, qint64 end, bool endIsFileEnd)
        : m_data(data)
        , m_pos(begin)
        , m_end(end)
        , m_endIsFileEnd(endIsFileEnd)
    {
    }

    bool atEnd() const { return m_pos >= m_end; }

    // Reads the next field; false with the verdict set when the framing breaks.
    bool next(Field *field)
    {
        quint64 tag = 0;
        if (!varint(&tag))
            return false;
        field->number = quint32(tag >> 3);
        field->wireType = int(tag & 7);
        field->at = 0;
        field->length = 0;
        if (field->number == 0 || tag >> 32 != 0)
            return fail(Structure::Malformed);
        quint64 value = 0;
        switch (field->wireType) {
        case 0: // varint
            return varint(&value);
        case 1: // 64-bit
            return skip(8);
        case 2: // length-delimited
            if (!varint(&value))
                return false;
            field->at = m_pos;
            field->length = value;
            return skip(value);
        case 5: // 32-bit
            return skip(4);
        default: // groups (3, 4), which ONNX never writes, and the unused 6 and 7
            return fail(Structure::Malformed);
        }
    }

    Structure verdict() const { return m_verdict; }

private:
    bool fail(Structure verdict)
    {
        m_verdict = verdict;
        return false;
    }
    bool pastEnd() { return fail(m_endIsFileEnd ? Structure::Truncated : Structure::Malformed); }
    bool skip(quint64 bytes)
    {
        if (bytes > quint64(m_end - m_pos))
            return pastEnd();
        m_pos += qint64(bytes);
        return true;
    }
    bool varint(quint64 *value)
    {
        *value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_pos >= m_end)
                return pastEnd();
            const uchar byte = m_data[m_pos++];
            *value |= quint64(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return true;
        }
        return fail(Structure::Malformed); // more than ten bytes
    }

    const uchar *m_data;
    qint64 m_pos;
    qint64 m_end;
    bool m_endIsFileEnd;
    Structure m_verdict = Structure::Whole;
};

// A ModelProto: its fields run to the end of the file with valid framing, it has a graph and
// the operator sets the graph is written in, and the graph's own fields are framed soundly and
// hold at least one node. Writers put the fields in number order, so a file cut short either
// ends inside a field (the length runs past the end) or lacks the fields after the cut.
Structure onnxStructure(const uchar *data, qint64 size)
{
    ProtoFields model(data, 0, size, true);
    ProtoFields::Field field;
    ProtoFields::Field graph;
    bool hasGraph = false;
    bool hasOpsets = false;
    while (!model.atEnd()) {
        if (!model.next(&field))
            return model.verdict();
        // The fields whose wire type is known must have it.
        const bool known = field.number <= 8 || field.number == 14;
        if (known && !isModelProtoTag(quint8((field.number << 3) | quint32(field.wireType))))
            return Structure::Malformed;
        if (field.number == 7) {
            graph = field;
            hasGraph = true;
        } else if (field.number == 8) {
            hasOpsets = true;
        }
    }
    if (!hasGraph || !hasOpsets)
        return Structure::Truncated;

    ProtoFields fields(data, graph.at, graph.at + qint64(graph.length), false);
    bool hasNode = false;
    while (!fields.atEnd()) {
        if (!fields.next(&field))
            return fields.verdict();
        if (field.number == 1) { // node
            if (field.wireType != 2)
                return Structure::Malformed;
            hasNode = true;
        }
    }
    return hasNode ? Structure::Whole : Structure::Malformed;
}

// The key and value of one StringStringEntryProto; false when its framing breaks.
bool readMetadataEntry(const uchar *data, const ProtoFields::Field &entry, QByteArray *key, QByteArray *value)
{
    ProtoFields fields(data, entry.at, entry.at + qint64(entry.length), false);
    ProtoFields::Field field;
    while (!fields.atEnd()) {
        if (!fields.next(&field))
            return false;
        if (field.wireType != 2 || (field.number != 1 && field.number != 2))
            continue;
        const QByteArray text(reinterpret_cast<const char *>(data + field.at), qsizetype(field.length));
        *(field.number == 1 ? key : value) = text;
    }
    return true;
}

} // namespace

bool onnxMetadata(const QString &filePath, QHash<QByteArray, QByteArray> *metadata)
{
    metadata->clear();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size == 0)
        return false;
    const uchar *data = file.map(0, size);
    if (!data)
        return false;
    ProtoFields model(data, 0, size, true);
    ProtoFields::Field field;
    bool whole = true;
    while (whole && !model.atEnd()) {
        whole = model.next(&field);
        if (whole && field.number == 14 && field.wireType == 2) { // metadata_props
            QByteArray key;
            QByteArray value;
            whole = readMetadataEntry(data, field, &key, &value);
            if (whole && !key.isEmpty())
                metadata->insert(key, value);
        }
    }
    file.unmap(const_cast<uchar *>(data));
    if (!whole)
        metadata->clear();
    return whole;
}

bool ggmlTypeLayout(quint32 type, qint64 *blockSize, qint64 *blockBytes)
{
    for (const TypeLayout &layout : kTypeLayouts) {
        if (layout.type == type) {
            if (blockSize)
                *blockSize = layout.blockSize;
            if (blockBytes)
                *blockBytes = layout.blockBytes;
            return true;
        }
    }
    return false;
}

Structure checkStructure(const QString &filePath, Kind kind)
{
    if (kind == Kind::Unknown)
        return Structure::Whole;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return Structure::Malformed;
    const qint64 size = file.size();
    if (size == 0)
        return Structure::Truncated;
    // Mapped, so that only the pages holding the header and the tensor table are read.
    const uchar *data = file.map(0, size);
    if (!data)
        return Structure::Whole; // nothing can be said without reading gigabytes
    const Structure result = kind == Kind::Gguf      ? ggufStructure(data, size)
                             : kind == Kind::Whisper ? whisperStructure(data, size)
                                                     : onnxStructure(data, size);
    file.unmap(const_cast<uchar *>(data));
    return result;
}

QString structureDamage(const QString &filePath, Kind kind)
{
    // A file that cannot be read is not known to be damaged; the engine's load says what it is.
    if (!QFileInfo(filePath).isReadable())
        return {};
    switch (checkStructure(filePath, kind)) {
    case Structure::Truncated:
        return QStringLiteral("the file ends before the model does");
    case Structure::Malformed:
        return QStringLiteral("the file is not laid out as %1 model")
            .arg(kind == Kind::Gguf ? QStringLiteral("a GGUF") : kind == Kind::Whisper ? QStringLiteral("a whisper")
                                                                                       : QStringLiteral("an ONNX"));
    case Structure::Whole:
        break;
    }
    return {};
}

} // namespace ModelFileFormat
