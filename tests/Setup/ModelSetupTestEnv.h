#pragma once

// Shared set-up of the model-setup tests: private application-data and settings folders, the
// log written to a file the tests read back, and a loopback server standing in for the vendor's
// API and the model hub.

#include "LoopbackHttpServer.h"
#include "Logger.h"
#include "ModelSetupManager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace ModelSetupTestEnv {

inline QTemporaryDir &root()
{
    static QTemporaryDir dir;
    return dir;
}

inline QString logPath() { return root().filePath(QStringLiteral("test.log")); }

// Call once, first thing in initTestCase (before anything reads settings or logs).
inline void initProcess()
{
    QVERIFY(root().isValid());
    qputenv("XDG_CONFIG_HOME", root().filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", root().filePath(QStringLiteral("data")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Lortex Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Morvid"));
    Logger::setFileOverride(logPath());
    Logger::instance();
}

inline QString appData()
{
    return root().filePath(QStringLiteral("data/Lortex Labs/Morvid"));
}

// Empty models folder and settings, the API and the hub pointed at the server.
inline void resetState(const LoopbackHttpServer &server)
{
    QDir(appData()).removeRecursively();
    QDir().mkpath(appData() + QStringLiteral("/models/diarization"));
    QSettings settings;
    settings.clear();
    settings.sync();
    const QByteArray base = server.url(QString()).toString().toUtf8();
    qputenv("MORVID_API_BASE_URL", base);
    qputenv("MORVID_MODEL_HUB_URL", base);
}

// Lines of the log written since the last call.
class LogTail
{
public:
    LogTail() { skip(); }
    void skip() { m_offset = QFileInfo(logPath()).size(); }
    QStringList lines()
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        file.seek(m_offset);
        const QString text = QString::fromUtf8(file.readAll());
        m_offset = file.pos();
        return text.split(u'\n', Qt::SkipEmptyParts);
    }
    QStringList matching(const QString &needle)
    {
        m_seen += lines();
        QStringList hits;
        for (const QString &line : std::as_const(m_seen)) {
            if (line.contains(needle))
                hits.append(line);
        }
        return hits;
    }

private:
    qint64 m_offset = 0;
    QStringList m_seen;
};

inline QString hubPath(const ModelSetupManager &manager, const QString &id)
{
    const int index = manager.indexOf(id);
    return index < 0 ? QString() : QUrl(manager.catalogue().at(index).url).path();
}

inline QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

inline QString patternSha256(qint64 size)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qint64 at = 0; at < size; at += 4194304)
        hash.addData(LoopbackHttpServer::patternBytes(at, qMin<qint64>(4194304, size - at)));
    return QString::fromLatin1(hash.result().toHex());
}

inline void writePattern(const QString &path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (qint64 at = 0; at < size; at += 4194304)
        file.write(LoopbackHttpServer::patternBytes(at, qMin<qint64>(4194304, size - at)));
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a small stand-in file for every catalogue entry not named.
inline void installAllBut(ModelSetupManager &manager, const QStringList &missing)
{
    for (const ModelItem &item : manager.catalogue()) {
        if (!missing.contains(item.id))
            writeFile(item.filePath, item.id.toUtf8());
    }
    manager.checkStatus();
    QVERIFY(!manager.isDownloading());
}

// The server's model list answer: {"models": {key: {...}}}.
inline LoopbackHttpServer::Route configRoute(const QJsonObject &models)
{
    LoopbackHttpServer::Route route;
    route.body = QJsonDocument(QJsonObject{{QStringLiteral("models"), models}}).toJson(QJsonDocument::Compact);
    route.contentType = "application/json";
    return route;
}

inline LoopbackHttpServer::Route bodyRoute(const QByteArray &body)
{
    LoopbackHttpServer::Route route;
    route.body = body;
    return route;
}

inline LoopbackHttpServer::Route patternRoute(qint64 size)
{
    LoopbackHttpServer::Route route;
    route.patternSize = size;
    return route;
}

// The first bytes a model file of the install path's kind starts with (what the installer checks
// when no checksum vouches for a download).
inline QByteArray modelMagic(const QString &installPath)
{
    if (installPath.endsWith(u".gguf"))
        return QByteArrayLiteral("GGUF");
    if (installPath.endsWith(u".bin"))
        return QByteArrayLiteral("lmgg");
    if (installPath.endsWith(u".onnx"))
        return QByteArray("\x08\x08", 2);
    return {};
}

// A pattern body that starts like a model file of the entry's kind.
inline LoopbackHttpServer::Route modelRoute(const ModelSetupManager &manager, const QString &id, qint64 size)
{
    LoopbackHttpServer::Route route;
    route.patternSize = size;
    route.patternHead = modelMagic(manager.catalogue().at(manager.indexOf(id)).filePath);
    return route;
}

// The bytes modelRoute serves.
inline QByteArray modelBytes(const ModelSetupManager &manager, const QString &id, qint64 size)
{
    QByteArray bytes = LoopbackHttpServer::patternBytes(0, size);
    const QByteArray magic = modelMagic(manager.catalogue().at(manager.indexOf(id)).filePath);
    bytes.replace(0, qMin<qsizetype>(magic.size(), bytes.size()), magic.left(bytes.size()));
    return bytes;
}

inline LoopbackHttpServer::Route statusRoute(int status)
{
    LoopbackHttpServer::Route route;
    route.status = status;
    return route;
}

inline const QString kConfigPath = QStringLiteral("/v2/app/config");

} // namespace ModelSetupTestEnv
