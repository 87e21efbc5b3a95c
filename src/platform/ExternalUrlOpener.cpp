/*
 * Registers itself as Qt's handler for its schemes and passes each URL to xdg-open as a detached
 * child. If that does not start, the handler steps aside for one call, and Qt's own launcher takes
 * the URL.
 */
#include "ExternalUrlOpener.h"

#include "ChildProcesses.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcExternalUrls, "morvid.platform.externalurls")

constexpr char kHandler[] = "openUrl";

} // namespace

ExternalUrlOpener::ExternalUrlOpener(QObject *parent) : QObject(parent)
{
    for (const QString &scheme : schemes())
        QDesktopServices::setUrlHandler(scheme, this, kHandler);
}

ExternalUrlOpener::~ExternalUrlOpener()
{
    for (const QString &scheme : schemes())
        QDesktopServices::unsetUrlHandler(scheme);
}

QStringList ExternalUrlOpener::schemes()
{
    return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file")};
}

void ExternalUrlOpener::openUrl(const QUrl &url)
{
    // Always as a URL: it begins with its scheme, so it never reads as an option.
    if (ChildProcesses::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)}))
        return;
    qCWarning(lcExternalUrls) << "xdg-open did not start for" << url.scheme() << "link; the platform's own launcher gets it";
    const QString scheme = url.scheme();
    // With the handler still registered, QDesktopServices::openUrl would call back into this slot
    // without end. The scheme is taken back afterwards, so later links try xdg-open again.
    QDesktopServices::unsetUrlHandler(scheme);
    QDesktopServices::openUrl(url);
    QDesktopServices::setUrlHandler(scheme, this, kHandler);
}

} // namespace platform
