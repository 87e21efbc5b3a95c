#pragma once

// Direct access to the library key's entry in the Secret Service, for tests that prepare or check it.

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace keychain {

template<typename Job>
inline bool runJob(Job *job)
{
    bool answered = false;
    bool ok = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *finished) {
        ok = finished->error() == QKeychain::NoError || finished->error() == QKeychain::EntryNotFound;
        answered = true;
        loop.quit();
    });
    job->start();
    if (!answered)
        loop.exec();
    return ok;
}

inline QString read()
{
    QKeychain::ReadPasswordJob job(QStringLiteral("Morvid"));
    job.setAutoDelete(false);
    job.setKey(QStringLiteral("db_key"));
    runJob(&job);
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

inline bool write(const QString &value)
{
    QKeychain::WritePasswordJob job(QStringLiteral("Morvid"));
    job.setAutoDelete(false);
    job.setKey(QStringLiteral("db_key"));
    job.setTextData(value);
    return runJob(&job);
}

// True when the entry is gone afterwards (also when there was none).
inline bool remove()
{
    QKeychain::DeletePasswordJob job(QStringLiteral("Morvid"));
    job.setAutoDelete(false);
    job.setKey(QStringLiteral("db_key"));
    return runJob(&job);
}

} // namespace keychain
