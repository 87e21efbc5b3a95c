// Writes stand-in program binaries for the Kernora tests: the driver's header form, sizes spread
// over the whole allowed range (both ends included, most not a multiple of 16, so that alignment
// of the following array is exercised) and distinct contents, plus their manifest. They are built
// into a test variant of the library only; nothing made here ships.
#include "AdrenoTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

QByteArray fixtureBinary(quint32 headerValue, quint64 size, quint64 seed)
{
    QByteArray bytes = AdrenoTable::headerFor(headerValue);
    quint64 state = 0x9E3779B97F4A7C15ull * (seed + 1);
    while (quint64(bytes.size()) < size) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        bytes.append(char(state & 0xff));
    }
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QFile::decodeName(argv[1]));
    int total = 0;
    for (const AdrenoTable::Family &family : AdrenoTable::families())
        total += family.programs.size();

    QByteArray manifest = "# family program sha256 (test fixtures, not driver binaries)\n";
    quint64 index = 0;
    for (const AdrenoTable::Family &family : AdrenoTable::families()) {
        if (!out.mkpath(QString::fromLatin1(family.id))) {
            std::fprintf(stderr, "cannot create %s\n", family.id.constData());
            return 1;
        }
        for (const QByteArray &program : family.programs) {
            const quint64 span = AdrenoTable::MaxBinarySize - AdrenoTable::MinBinarySize;
            const quint64 size = AdrenoTable::MinBinarySize + index * span / quint64(total - 1);
            const QByteArray bytes = fixtureBinary(family.headerValue, size, index);
            QFile file(out.filePath(QString::fromLatin1(family.id + '/' + program + ".bin")));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
            manifest += family.id + ' ' + program + ' '
                + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\n';
            ++index;
        }
    }
    QFile file(out.filePath(QStringLiteral("manifest.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(manifest) != manifest.size()) {
        std::fprintf(stderr, "cannot write the manifest\n");
        return 1;
    }
    return 0;
}
