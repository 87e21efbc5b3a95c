#include "LoudnessSidecar.h"

#include "PrivateFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace {

bool notASidecar(const QString &name, QString *error)
{
    if (error)
        *error = QStringLiteral("%1 is not a loudness sidecar").arg(name);
    return false;
}

} // namespace

bool writeLoudnessSidecar(const QString &path, int channels, int layout, const std::vector<float> &levels)
{
    if (channels != 1 && channels != 2)
        return false;
    QByteArray bytes(LoudnessSidecar::HeaderSize + qsizetype(levels.size()) * 4, '\0');
    char *p = bytes.data();
    std::memcpy(p, LoudnessSidecar::Magic, 8);
    qToLittleEndian<quint32>(20, p + 8);
    qToLittleEndian<quint32>(quint32(channels), p + 12);
    qToLittleEndian<quint32>(quint32(levels.size() / std::size_t(channels)), p + 16);
    qToLittleEndian<qint32>(layout, p + 20);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        quint32 bits;
        std::memcpy(&bits, &levels[i], 4);
        qToLittleEndian(bits, p + LoudnessSidecar::HeaderSize + i * 4);
    }
    // Readers must never see a half-written file: write beside it and rename.
    QSaveFile file(path);
    // Made 0600 (a new QSaveFile gets the umask's mode), the user's alone as the recording is.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(platform::privateFilePermissions()))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool parseLoudnessSidecar(const char *data, std::size_t size, LoudnessSidecar &sidecar,
                          const QString &name, QString *error)
{
    if (!data || size < std::size_t(LoudnessSidecar::HeaderSize)
        || std::memcmp(data, LoudnessSidecar::Magic, 8) != 0)
        return notASidecar(name, error);
    const quint32 blockMs = qFromLittleEndian<quint32>(data + 8);
    const quint32 channels = qFromLittleEndian<quint32>(data + 12);
    const quint32 blocks = qFromLittleEndian<quint32>(data + 16);
    const qint32 layout = qFromLittleEndian<qint32>(data + 20);
    // The block length is used as a divisor by the readers; keep it to what a writer could mean.
    if (blockMs == 0 || blockMs > 60000 || (channels != 1 && channels != 2))
        return notASidecar(name, error);

    // The header's block count is not trusted for the allocation: only the floats present are read.
    const std::size_t present = (size - LoudnessSidecar::HeaderSize) / 4;
    std::size_t count = std::min<std::size_t>(std::size_t(channels) * blocks, present);
    count -= count % channels;
    std::vector<float> levels(count);
    const char *at = data + LoudnessSidecar::HeaderSize;
    for (std::size_t i = 0; i < count; ++i) {
        const quint32 bits = qFromLittleEndian<quint32>(at + i * 4);
        std::memcpy(&levels[i], &bits, 4);
    }
    sidecar.blockMs = int(blockMs);
    sidecar.channels = int(channels);
    sidecar.layout = layout;
    sidecar.levels = std::move(levels);
    return true;
}

bool readLoudnessSidecar(const QString &path, LoudnessSidecar &sidecar, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open %1").arg(path);
        return false;
    }
    // Never read more than the header promises, whatever else the file holds.
    const QByteArray head = file.read(LoudnessSidecar::HeaderSize);
    if (head.size() < LoudnessSidecar::HeaderSize)
        return notASidecar(path, error);
    const quint64 promised = quint64(qFromLittleEndian<quint32>(head.constData() + 12))
                             * qFromLittleEndian<quint32>(head.constData() + 16) * 4;
    const qint64 available = std::max<qint64>(0, file.size() - LoudnessSidecar::HeaderSize);
    const QByteArray body = file.read(qint64(std::min<quint64>(promised, quint64(available))));
    const QByteArray whole = head + body;
    return parseLoudnessSidecar(whole.constData(), std::size_t(whole.size()), sidecar, path, error);
}
