// Library move throughput: copies a library of audio-sized files to another folder with
// LibraryMove::moveLibrary (4 MiB chunks, each file synced before it is renamed into place), then
// deletes the old one.
//
//   bench_library_move [total MiB = 512] [files = 64] [work folder = a temporary folder]
//
// The work folder decides the file system measured (the copy stays on it).

#include "LibraryMove.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void makeLibrary(const QString &root, qint64 totalBytes, int files)
{
    QDir().mkpath(root + QStringLiteral("/Records"));
    QDir().mkpath(root + QStringLiteral("/sidecars"));
    const qint64 each = totalBytes / files;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 131);
    for (int f = 0; f < files; ++f) {
        QFile file(QStringLiteral("%1/Records/take_%2.flac").arg(root).arg(f));
        file.open(QIODevice::WriteOnly);
        for (qint64 written = 0; written < each; written += block.size())
            file.write(block.constData(), qMin<qint64>(block.size(), each - written));
        QFile side(QStringLiteral("%1/sidecars/take_%2.spk").arg(root).arg(f));
        side.open(QIODevice::WriteOnly);
        side.write(block.left(8192));
    }
    QFile db(root + QStringLiteral("/.morvid.sqlite3"));
    db.open(QIODevice::WriteOnly);
    for (int i = 0; i < 16; ++i)
        db.write(block);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 totalMiB = args.size() > 1 ? args.at(1).toLongLong() : 512;
    const int files = args.size() > 2 ? args.at(2).toInt() : 64;
    QTemporaryDir temp;
    const QString work = args.size() > 3 ? args.at(3) : temp.path();
    const QString from = work + QStringLiteral("/from/Morvid");
    const QString to = work + QStringLiteral("/to/Morvid");
    QDir(work + QStringLiteral("/from")).removeRecursively();
    QDir(work + QStringLiteral("/to")).removeRecursively();

    makeLibrary(from, totalMiB << 20, files);
    // Start from a cold-ish cache for the source is not possible without root; the source was
    // just written, so reads mostly hit the page cache and the figure is write-bound.
    int calls = 0;
    QElapsedTimer timer;
    timer.start();
    const LibraryMove::Result result = LibraryMove::moveLibrary(from, to, [&](qint64, qint64) {
        ++calls;
        return true;
    });
    const double moveSeconds = timer.nsecsElapsed() / 1e9;
    if (result.status != LibraryMove::Ok) {
        std::fprintf(stderr, "move failed: %d %s\n", int(result.status), qPrintable(result.error));
        return 1;
    }
    timer.restart();
    const int left = LibraryMove::deleteLibrary(from);
    const double deleteSeconds = timer.nsecsElapsed() / 1e9;
    const double mib = result.totalBytes / 1048576.0;
    std::printf("library move: %d files, %.1f MiB in %.2f s = %.1f MiB/s (%d progress calls)\n",
                result.filesCopied, mib, moveSeconds, mib / moveSeconds, calls);
    std::printf("delete old library: %.3f s, %d file(s) left\n", deleteSeconds, left);
    QDir(work + QStringLiteral("/to")).removeRecursively();
    QDir(work + QStringLiteral("/from")).removeRecursively();
    return 0;
}
