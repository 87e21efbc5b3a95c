#pragma once

// Web pages, mail links and folders go to the desktop's own programs through xdg-open, the
// launcher Qt's own X11 services pick first. Qt starts it with this process's signal mask, in
// which the quit signals are blocked (QuitSignals), and the browser or file manager it opens kept
// that block unless a /bin/sh that clears it came in between: a logout could not end it. While
// this object exists, QDesktopServices::openUrl (and QML's Qt.openUrlExternally) of these schemes
// comes here instead, and xdg-open starts through ChildProcesses, without the block. Main thread.

#include <QObject>
#include <QStringList>

class QUrl;

namespace platform {

class ExternalUrlOpener : public QObject
{
    Q_OBJECT

public:
    // Takes the schemes over from Qt's platform services until it is destroyed.
    explicit ExternalUrlOpener(QObject *parent = nullptr);
    ~ExternalUrlOpener() override;

    ExternalUrlOpener(const ExternalUrlOpener &) = delete;
    ExternalUrlOpener &operator=(const ExternalUrlOpener &) = delete;

    // "http", "https", "mailto", "file".
    static QStringList schemes();

public slots:
    // Called by QDesktopServices. Without xdg-open, Qt's own services get the URL (other
    // launchers, passed the mask as it is).
    void openUrl(const QUrl &url);
};

} // namespace platform
