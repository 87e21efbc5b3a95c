// Model setup benchmarks, run by hand:
//   bench_modelsetup hash [work-folder]      SHA-256 of a 1.5 GiB installed model, computed the way
//                                            model setup does it (global thread pool, future
//                                            watcher), with the GUI thread's largest stall
//   bench_modelsetup download [work-folder]  a 1 GiB model downloaded by model setup from a loopback
//                                            server, against curl fetching the same file from the
//                                            same server (3 rounds each)
// The work folder (default: a temporary one) holds the generated files and is reused.
#include "LoopbackHttpServer.h"
#include "ModelSetupManager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MiB = 1048576;

void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// A file of the server's byte pattern; kept when it already has the size.
bool ensurePatternFile(const QString &path, qint64 size)
{
    if (QFileInfo(path).size() == size)
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (qint64 at = 0; at < size; at += 4 * MiB)
        file.write(LoopbackHttpServer::patternBytes(at, qMin(4 * MiB, size - at)));
    return file.size() == size;
}

// The server on a thread of its own, so that it does not share the GUI thread it measures.
class ServerThread
{
public:
    ServerThread()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(&m_context, [this] {
            m_server = new LoopbackHttpServer;
            m_server->listen();
        }, Qt::BlockingQueuedConnection);
    }
    ~ServerThread()
    {
        QMetaObject::invokeMethod(&m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    LoopbackHttpServer *server() const { return m_server; }

private:
    QThread m_thread;
    QObject m_context;
    LoopbackHttpServer *m_server = nullptr;
};

// Largest gap between ticks of a 5 ms timer on the GUI thread: how long the loop was busy.
class LoopWatch
{
public:
    LoopWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_maxGapMs = std::max(m_maxGapMs, m_clock.restart());
            ++m_ticks;
        });
    }
    void start()
    {
        m_maxGapMs = 0;
        m_ticks = 0;
        m_clock.start();
        m_timer.start(5);
    }
    void stop() { m_timer.stop(); }
    qint64 maxGapMs() const { return m_maxGapMs; }
    int ticks() const { return m_ticks; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_maxGapMs = 0;
    int m_ticks = 0;
};

void pointAtServer(const LoopbackHttpServer *server)
{
    const QByteArray base = server->url(QString()).toString().toUtf8();
    qputenv("MORVID_API_BASE_URL", base);
    qputenv("MORVID_MODEL_HUB_URL", base);
}

int benchHash(const QString &work)
{
    const qint64 size = 1536 * MiB;
    ServerThread thread;
    pointAtServer(thread.server());
    const QString model = work + u"/data/Lortex Labs/Morvid/models/ggml-small.bin"_s;
    print(u"preparing a %1 MiB model file"_s.arg(size / MiB));
    if (!ensurePatternFile(model, size))
        return 1;
    QSettings().clear(); // no cached hash: the server's answer starts a background hash

    // A reference figure from the system's tool, with the file already in the page cache.
    QProcess tool;
    QElapsedTimer toolClock;
    toolClock.start();
    tool.start(u"sha256sum"_s, {model});
    tool.waitForFinished(-1);
    const double toolSeconds = toolClock.nsecsElapsed() / 1e9;
    const QString expected = QString::fromLatin1(tool.readAllStandardOutput().left(64));

    QJsonObject models{{u"whisper"_s, QJsonObject{{u"sha256"_s, expected}}}};
    LoopbackHttpServer::Route config;
    config.body = QJsonDocument(QJsonObject{{u"models"_s, models}}).toJson(QJsonDocument::Compact);
    thread.server()->setRoute(u"/v2/app/config"_s, config);

    ModelSetupManager manager;
    manager.setOnline(false);
    manager.checkStatus();
    // The server's answer starts the hash; from then on the GUI thread is watched.
    LoopWatch watch;
    QElapsedTimer clock;
    QObject::connect(&manager, &ModelSetupManager::modelListRefreshed, &manager, [&] {
        clock.start();
        watch.start();
    });
    QObject::connect(&manager, &ModelSetupManager::itemsChanged, &manager, [&] {
        if (!manager.itemInstalledSha256(u"whisper_model"_s).isEmpty())
            QCoreApplication::quit();
    });
    manager.refreshModelList();
    QCoreApplication::exec();
    watch.stop();
    const double seconds = clock.nsecsElapsed() / 1e9;
    const bool match = manager.itemInstalledSha256(u"whisper_model"_s) == expected;
    print(u"sha256 of %1 MiB in the background: %2 s (%3 MiB/s), hash %4"_s.arg(size / MiB)
              .arg(seconds, 0, 'f', 2)
              .arg(size / MiB / seconds, 0, 'f', 0)
              .arg(match ? u"matches sha256sum"_s : u"DIFFERS from sha256sum"_s));
    print(u"GUI thread meanwhile: %1 ticks of a 5 ms timer, largest gap %2 ms"_s.arg(watch.ticks()).arg(watch.maxGapMs()));
    print(u"sha256sum of the same file: %1 s (%2 MiB/s)"_s.arg(toolSeconds, 0, 'f', 2).arg(size / MiB / toolSeconds, 0, 'f', 0));
    return match ? 0 : 1;
}

int benchDownload(const QString &work)
{
    const qint64 size = 1024 * MiB;
    ServerThread thread;
    pointAtServer(thread.server());
    const QString source = work + u"/served.bin"_s;
    print(u"preparing a %1 MiB file to serve"_s.arg(size / MiB));
    if (!ensurePatternFile(source, size))
        return 1;
    LoopbackHttpServer::Route noList;
    noList.status = 404;
    thread.server()->setRoute(u"/v2/app/config"_s, noList);

    QList<double> ours;
    QList<double> curls;
    for (int round = 0; round < 3; ++round) {
        QSettings().clear();
        QDir(work + u"/data"_s).removeRecursively();
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        LoopbackHttpServer::Route route;
        route.filePath = source;
        const QString path = QUrl(manager.catalogue().at(manager.indexOf(u"whisper_model"_s)).url).path();
        thread.server()->setRoute(path, route);
        // Everything else counts as installed, so the batch is this one file.
        for (const ModelItem &item : manager.catalogue()) {
            if (item.id != u"whisper_model") {
                QDir().mkpath(QFileInfo(item.filePath).absolutePath());
                QFile stub(item.filePath);
                stub.open(QIODevice::WriteOnly);
            }
        }
        manager.checkStatus();
        QObject::connect(&manager, &ModelSetupManager::itemReady, &manager, [](const QString &id) {
            if (id == u"whisper_model")
                QCoreApplication::quit();
        });
        QObject::connect(&manager, &ModelSetupManager::itemsChanged, &manager, [&manager] {
            if (manager.itemStatus(u"whisper_model"_s) == ModelSetupManager::Failed)
                QCoreApplication::exit(1);
        });
        manager.downloadVariant(u"whisper_model"_s); // asks the (404) list first, then fetches
        QElapsedTimer clock;
        clock.start();
        if (QCoreApplication::exec() != 0)
            return 1;
        ours.append(size / MiB / (clock.nsecsElapsed() / 1e9));
        const QString installed = manager.catalogue().at(manager.indexOf(u"whisper_model"_s)).filePath;
        if (QFileInfo(installed).size() != size)
            return 1;
        QFile::remove(installed);

        const QString curlTarget = work + u"/curl.bin"_s;
        QProcess curl;
        QElapsedTimer curlClock;
        curlClock.start();
        curl.start(u"curl"_s, {u"-s"_s, u"-o"_s, curlTarget, thread.server()->url(path).toString()});
        curl.waitForFinished(-1);
        curls.append(size / MiB / (curlClock.nsecsElapsed() / 1e9));
        if (QFileInfo(curlTarget).size() != size)
            return 1;
        QFile::remove(curlTarget);
        print(u"round %1: model setup %2 MiB/s, curl %3 MiB/s"_s.arg(round + 1).arg(ours.last(), 0, 'f', 0).arg(curls.last(), 0, 'f', 0));
    }
    std::sort(ours.begin(), ours.end());
    std::sort(curls.begin(), curls.end());
    print(u"median: model setup %1 MiB/s, curl %2 MiB/s, ratio %3"_s.arg(ours.at(1), 0, 'f', 0)
              .arg(curls.at(1), 0, 'f', 0)
              .arg(ours.at(1) / curls.at(1), 0, 'f', 2));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    QTemporaryDir temporary;
    const QString work = args.size() > 2 ? args.at(2) : temporary.path();
    qputenv("XDG_DATA_HOME", QString(work + u"/data"_s).toUtf8());
    qputenv("XDG_CONFIG_HOME", QString(work + u"/config"_s).toUtf8());
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    if (mode == u"hash")
        return benchHash(work);
    if (mode == u"download")
        return benchDownload(work);
    std::fprintf(stderr, "usage: bench_modelsetup hash|download [work-folder]\n");
    return 64;
}
