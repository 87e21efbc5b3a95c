// Opening an encrypted library (PBKDF2 with 256000 iterations) and converting a library of about
// 500 MB (default) from plain to encrypted and back, as the start-up switch does.
// Usage: bench_storage_encryption [megabytes] [folder]
#include "DatabaseManager.h"
#include "Logger.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

// Shared by every encrypted open and by the decryption: the libraries made in one run can only be
// opened again with the same key.
const QString kKey = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");

long peakRssKb()
{
    // On Linux ru_maxrss is in KiB and is the highest value since the process started; it never
    // falls, so one reading at the end covers all steps.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double megabytes(const QString &path)
{
    // The size of this one file, in units of 1,048,576 bytes. The new QFileInfo reads it afresh on
    // each call.
    return QFileInfo(path).size() / 1048576.0;
}

// init() and close(); seconds taken, or -1 on failure.
double timedOpen(const QString &path, const QString &key)
{
    QElapsedTimer t;
    t.start();
    QSqlDatabase db;
    const bool ok = DatabaseManager::init(db, path, key);
    // Read before close(), so the time is that of init() alone; the close still runs when init()
    // failed.
    const double seconds = t.nsecsElapsed() / 1e9;
    DatabaseManager::close(db);
    return ok ? seconds : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int targetMb = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    QTemporaryDir temp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench-XXXXXX") : QString());
    Logger::setFileOverride(temp.filePath(QStringLiteral("bench.log")));
    SqlCipherDriver::registerDriver();

    // A small library first: the cost of opening alone (key derivation, schema check).
    const QString small = temp.filePath(QStringLiteral("small/.morvid.sqlite3"));
    // The first open also has to create the library, so its time is dropped and only the opens of
    // the existing file below count.
    if (timedOpen(small, kKey) < 0)
        return 1;
    double best = 1e9;
    for (int i = 0; i < 5; ++i)
        best = std::min(best, timedOpen(small, kKey));
    std::printf("open small encrypted library: best of 5 %.0f ms\n", best * 1000);
    double plainBest = 1e9;
    const QString smallPlain = temp.filePath(QStringLiteral("smallplain/.morvid.sqlite3"));
    // Creates the plain library, again untimed. The gap between the two best times is what
    // encryption adds to opening.
    timedOpen(smallPlain, QString());
    for (int i = 0; i < 5; ++i)
        plainBest = std::min(plainBest, timedOpen(smallPlain, QString()));
    std::printf("open small plain library:     best of 5 %.0f ms\n", plainBest * 1000);

    const QString path = temp.filePath(QStringLiteral("big/.morvid.sqlite3"));
    {
        QSqlDatabase db;
        if (!DatabaseManager::init(db, path, QString()))
            return 1;
        // 500 MB gives 500 * 1024 / 10 = 51,200 rows. Each transcript is 4,250 random bytes
        // written as 8,500 hex digits; the rest of the 10 KB is overhead.
        const int rows = targetMb * 1024 / 10; // about 10 KB on disk per row
        QSqlQuery q(db);
        q.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                              "INSERT INTO recordings (title, file_path, transcription) "
                              "SELECT 'Talk ' || x, '/r/' || x || '.flac', hex(randomblob(4250)) FROM n")
                   .arg(rows));
        // Releases the statement before the connection is closed; the block then ends the lives of
        // both, so nothing holds the file when the conversion starts.
        q.finish();
        DatabaseManager::close(db);
    }
    // The real size, not the requested one, is the base of both MB/s figures.
    const double size = megabytes(path);
    std::printf("library: %.1f MB\n", size);

    QElapsedTimer t;
    t.start();
    // The file is still plain here, so opening it with a key converts it first. The second open,
    // below, finds it encrypted and shows the cost of opening alone.
    const double encryptSeconds = timedOpen(path, kKey);
    if (encryptSeconds < 0)
        return 1;
    std::printf("plain -> encrypted (with opening): %.2f s, %.0f MB/s\n", encryptSeconds, size / encryptSeconds);
    std::printf("open large encrypted library: %.0f ms\n", timedOpen(path, kKey) * 1000);

    t.restart();
    // Works on the closed file and, unlike the figure for encrypting, doesn't include opening the
    // result.
    if (!DatabaseManager::decryptToPlaintext(path, kKey))
        return 1;
    const double decryptSeconds = t.nsecsElapsed() / 1e9;
    std::printf("encrypted -> plain: %.2f s, %.0f MB/s\n", decryptSeconds, size / decryptSeconds);
    std::printf("peak RSS %.1f MB\n", peakRssKb() / 1024.0);
    return 0;
}
