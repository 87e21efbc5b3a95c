/*
 * Fetches the database key from the credential store and, in getOrCreateKey, makes one when the
 * store reports that no entry exists. Keychain jobs answer through a signal, so each is paired
 * with a local event loop that holds the caller until the answer is in. An empty string stands for
 * every failure, and a new key is handed out only after its write has succeeded.
 */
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
    // 8 words of 4 bytes give 32 bytes, and toHex writes two lower-case digits for each: 64
    // characters, the form isWellFormedKey accepts.
    const QByteArray bytes(reinterpret_cast<const char *>(words.data()), int(words.size() * sizeof(quint32)));
    return QString::fromLatin1(bytes.toHex());
}

struct ReadResult
{
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString key;
};

ReadResult readStoredKey()
{
    ReadResult result;
    // quit() has no effect on a loop that is not running yet; without this flag an answer given
    // inside start() would leave exec() waiting for good.
    bool answered = false;
    auto *job = new QKeychain::ReadPasswordJob(DbKeyProvider::serviceName());
    // The job deletes itself once it has finished, so the lambda copies out all that is needed and
    // the pointer must not be used after the wait.
    job->setAutoDelete(true);
    job->setKey(DbKeyProvider::entryName());
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *finished) {
        result.error = finished->error();
        result.errorText = finished->errorString();
        result.key = static_cast<QKeychain::ReadPasswordJob *>(finished)->textData();
        answered = true;
        loop.quit();
    });
    job->start();
    if (!answered) // a store that fails at once may answer inside start()
        loop.exec();
    return result;
}

} // namespace

bool DbKeyProvider::isWellFormedKey(const QString &key)
{
    if (key.size() != 64)
        return false;
    // Upper-case digits are refused too: "ab" passes where "AB" does not.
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
    const ReadResult read = readStoredKey();
    const QKeychain::Error readError = read.error;
    const QString &readErrorText = read.errorText;
    const QString &stored = read.key;

    if (readError == QKeychain::NoError && !stored.isEmpty()) {
        MORVID_LOG_INFO(QStringLiteral("DbKeyProvider: db_key retrieved from keychain"));
        return stored;
    }

    // Reached with NoError and an empty text as well. Only EntryNotFound may go on to make a key:
    // after another error one may still be stored, and the write below would replace it.
    if (readError != QKeychain::EntryNotFound) {
        MORVID_LOG_CRITICAL(QStringLiteral("DbKeyProvider: keychain read error: %1")
                                .arg(readError == QKeychain::NoError ? QString() : readErrorText));
        return QString();
    }

    MORVID_LOG_INFO(QStringLiteral("DbKeyProvider: no db_key found — generating new 256-bit key"));
    const QString key = newKey();

    QKeychain::Error writeError = QKeychain::NoError;
    QString writeErrorText;
    bool answered = false;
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

    // A key that was not stored is dropped: a database encrypted with it could not be opened again
    // after this run.
    if (writeError != QKeychain::NoError) {
        MORVID_LOG_CRITICAL(QStringLiteral("DbKeyProvider: keychain write error: %1").arg(writeErrorText));
        return QString();
    }
    MORVID_LOG_INFO(QStringLiteral("DbKeyProvider: new db_key stored in keychain"));
    return key;
}

QString DbKeyProvider::readKey()
{
    const ReadResult read = readStoredKey();
    if (read.error == QKeychain::NoError && !read.key.isEmpty()) {
        MORVID_LOG_INFO(QStringLiteral("DbKeyProvider: db_key retrieved from keychain"));
        return read.key;
    }
    if (read.error == QKeychain::EntryNotFound) {
        MORVID_LOG_WARNING(QStringLiteral("DbKeyProvider: no db_key found — the keyring may be locked; no key is made "
                                          "for a library that is encrypted already"));
        return QString();
    }
    MORVID_LOG_CRITICAL(QStringLiteral("DbKeyProvider: keychain read error: %1")
                            .arg(read.error == QKeychain::NoError ? QString() : read.errorText));
    return QString();
}
