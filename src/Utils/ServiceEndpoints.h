#pragma once

#include <QString>
#include <QUrl>

// Addresses of the two remote services the program talks to: the vendor's API server and the
// public model hub. Each has one built-in value that a setting in the default store, and for
// tests an environment variable, can replace (the environment wins). Only absolute http(s)
// URLs are taken from either source; anything else falls back to the built-in value.
//
// The model hub defaults to the public hub where the catalogue's files are published. The API
// has no built-in address (no vendor server is run for this build): until a setting or the
// environment names one, every service that talks to it stays idle.
namespace ServiceEndpoints {

// Environment variables and default-store keys that override the built-in addresses.
inline constexpr const char *kApiBaseEnv = "MORVID_API_BASE_URL";
inline constexpr const char *kModelHubEnv = "MORVID_MODEL_HUB_URL";
QString apiBaseSettingKey();      // "network/api_base_url"
QString modelHubSettingKey();     // "network/model_hub_url"

QUrl defaultApiBaseUrl();
QUrl defaultModelHubUrl();

// The effective addresses, read afresh on every call (no trailing slash).
QUrl apiBaseUrl();
QUrl modelHubUrl();

// The API base joined with an absolute path such as "/v2/app/config"; empty while no API
// address is set.
QUrl apiUrl(const QString &path);

// For a service about to talk to the API: true when an address is set. Otherwise false, and the
// first call for each service name logs one line saying that the service stays idle.
bool apiAvailableFor(const QString &service);

// 127.0.0.0/8, ::1 and "localhost".
bool isLoopbackHost(const QString &host);

// Remote content is fetched only over https; plain http is accepted for loopback hosts only
// (local test servers).
bool isAcceptableRemoteUrl(const QUrl &url);

} // namespace ServiceEndpoints
