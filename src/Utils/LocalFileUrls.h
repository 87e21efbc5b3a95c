#pragma once

// File URLs for the screens. QML never builds or takes apart a file URL by editing its text: a
// name with "%", "#" or "?" ("Call #2.m4a") would become another file or none. This object does
// the conversions with QUrl's local-file functions. Published to QML as `localFiles`.

#include <QObject>
#include <QString>
#include <QUrl>

class LocalFileUrls : public QObject
{
    Q_OBJECT

public:
    explicit LocalFileUrls(QObject *parent = nullptr);

    // The file URL of a local path; an empty URL for an empty path.
    Q_INVOKABLE QUrl fromPath(const QString &path) const;
    // The local path of the file a dialog chose: a file URL, or the scheme-less absolute path
    // that Qt's own save dialog gives for a typed name; empty for anything else.
    Q_INVOKABLE QString toPath(const QUrl &url) const;
    // toPath() of a save dialog's choice, with ".suffix" added when the chosen name has no
    // extension: Qt's own dialog leaves a typed name as typed.
    Q_INVOKABLE QString savePath(const QUrl &url, const QString &suffix) const;
    // The file URL of `fileName` in the user's home folder.
    Q_INVOKABLE QUrl inHome(const QString &fileName) const;
};
