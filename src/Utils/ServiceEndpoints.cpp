/*
 * Resolves the base addresses of an API and a model hub, and judges whether a URL is acceptable as
 * a remote one. Each address is looked up afresh on every call: environment variable first, then
 * the setting, then the built-in default. The API's default is empty, so until one is configured
 * apiUrl returns an empty URL and apiAvailableFor returns false.
 */
#include "ServiceEndpoints.h"

#include "Logger.h"

#include <QHostAddress>
#include <QMutex>
#include <QSet>
#include <QSettings>

namespace ServiceEndpoints {

namespace {

// An empty result means unusable, and effective then tries the next source, just as for a missing
// value.
QUrl normalised(const QString &text)
{
    QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        return {};
    QString path = url.path();
    // Callers append paths that bring their own slash: "/v1//" is stored as "/v1", and apiUrl with
    // "/models" then gives "/v1/models".
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QUrl effective(const char *envName, const QString &settingKey, const QUrl &fallback)
{
    if (const QUrl fromEnv = normalised(qEnvironmentVariable(envName)); !fromEnv.isEmpty())
        return fromEnv;
    const QSettings settings;
    if (const QUrl fromSetting = normalised(settings.value(settingKey).toString()); !fromSetting.isEmpty())
        return fromSetting;
    return fallback;
}

} // namespace

QString apiBaseSettingKey() { return QStringLiteral("network/api_base_url"); }
QString modelHubSettingKey() { return QStringLiteral("network/model_hub_url"); }

QUrl defaultApiBaseUrl() { return QUrl(); }
QUrl defaultModelHubUrl() { return QUrl(QStringLiteral("https://huggingface.co")); }

QUrl apiBaseUrl() { return effective(kApiBaseEnv, apiBaseSettingKey(), defaultApiBaseUrl()); }
QUrl modelHubUrl() { return effective(kModelHubEnv, modelHubSettingKey(), defaultModelHubUrl()); }

QUrl apiUrl(const QString &path)
{
    QUrl url = apiBaseUrl();
    if (url.isEmpty())
        return {};
    url.setPath(url.path() + path);
    return url;
}

bool apiAvailableFor(const QString &service)
{
    if (!apiBaseUrl().isEmpty())
        return true;
    static QMutex mutex;
    static QSet<QString> reported;
    {
        // Check and insert share one lock, so threads asking for the same service at once log a
        // single line.
        const QMutexLocker lock(&mutex);
        if (reported.contains(service))
            return false;
        reported.insert(service);
    }
    MORVID_LOG_INFO(QStringLiteral("%1: no vendor API address is set (%2 or the setting %3); staying idle")
                        .arg(service, QLatin1String(kApiBaseEnv), apiBaseSettingKey()));
    return false;
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isAcceptableRemoteUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return true;
    // Unencrypted http passes only when the traffic stays on this machine.
    return scheme == u"http" && isLoopbackHost(url.host());
}

} // namespace ServiceEndpoints
