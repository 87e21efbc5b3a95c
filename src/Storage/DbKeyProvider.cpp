#include "DbKeyProvider.h"

#include "Logger.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QRandomGenerator64>

#include <array>

namespace {

QString newKey()
{
    std::array<quint32, 8> words{};
    QRandomGenerator64 generator = QRandomGenerator64::securelySeeded();
    generator.fillRange(words.data(), qsizetype(words.size()));
    const QByteArray bytes(reinterpret_cast<const char *>(words.data()), int(words.size() * sizeof(quint32)));
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

bool DbKeyProvider::isWellFormedKey(const QString &key)
{
    if (key.size() != 64)
        return false;
    for (QChar c : key) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hexLetter = c >= QLatin1Char('a') && c <= QLatin1Char('f');
        if (!digit && !hexLetter)
            return false;
    }
    return true;
}

QString DbKeyProvider::getOrCreateKey()
{
    QKeychain::Error readError = QKeychain::NoError;
    QString readErrorText;
    QString stored;
    bool answered = false;
    {
        auto *job = new QKeychain::ReadPasswordJob(serviceName());
        job->setAutoDelete(true);
        job->setKey(entryName());
        QEventLoop loop;
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *finished) {
            readError = finished->error();
            readErrorText = finished->errorString();
            stored = static_cast<QKeychain::ReadPasswordJob *>(finished)->textData();
            answered = true;
            loop.quit();
        });
        job->start();
        if (!answered) // a store that fails at once may answer inside start()
            loop.exec();
    }

    if (readError == QKeychain::NoError && !stored.isEmpty()) {
        MORVID_LOG_INFO(QStringLiteral("DbKeyProvider: db_key retrieved from keychain"));
        return stored;
    }

    if (readError != QKeychain::EntryNotFound) {
        MORVID_LOG_CRITICAL(QStringLiteral("DbKeyProvider: keychain read error: %1")
                                .arg(readError == QKeychain::NoError ? QString() : readErrorText));
        return QString();
    }

    MORVID_LOG_INFO(QStringLiteral("DbKeyProvider: no db_key found — generating new 256-bit key"));
    const QString key = newKey();

    QKeychain::Error writeError = QKeychain::NoError;
    QString writeErrorText;
    answered = false;
    {
        auto *job = new QKeychain::WritePasswordJob(serviceName());
        job->setAutoDelete(true);
        job->setKey(entryName());
        job->setTextData(key);
        QEventLoop loop;
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *finished) {
            writeError = finished->error();
            writeErrorText = finished->errorString();
            answered = true;
            loop.quit();
        });
        job->start();
        if (!answered)
            loop.exec();
    }

    if (writeError != QKeychain::NoError) {
        MORVID_LOG_CRITICAL(QStringLiteral("DbKeyProvider: keychain write error: %1").arg(writeErrorText));
        return QString();
    }
    MORVID_LOG_INFO(QStringLiteral("DbKeyProvider: new db_key stored in keychain"));
    return key;
}
