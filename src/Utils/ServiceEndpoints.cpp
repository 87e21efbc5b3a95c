#include "ServiceEndpoints.h"

#include <QHostAddress>
#include <QSettings>

namespace ServiceEndpoints {

namespace {

QUrl normalised(const QString &text)
{
    QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        return {};
    QString path = url.path();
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

QUrl defaultApiBaseUrl() { return QUrl(QStringLiteral("https://api.morvid.app")); }
QUrl defaultModelHubUrl() { return QUrl(QStringLiteral("https://models.morvid.app")); }

QUrl apiBaseUrl() { return effective(kApiBaseEnv, apiBaseSettingKey(), defaultApiBaseUrl()); }
QUrl modelHubUrl() { return effective(kModelHubEnv, modelHubSettingKey(), defaultModelHubUrl()); }

QUrl apiUrl(const QString &path)
{
    QUrl url = apiBaseUrl();
    url.setPath(url.path() + path);
    return url;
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
    return scheme == u"http" && isLoopbackHost(url.host());
}

} // namespace ServiceEndpoints
