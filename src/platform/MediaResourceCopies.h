#pragma once

// Local files for media compiled into the program's resources, for Qt Multimedia's players.
// Qt 6.4's GStreamer player reads a "qrc:" source through a source object that the GUI thread
// feeds with queued calls (a seek, then the bytes asked for), and it keeps that object from one
// source to the next: calls still queued for a source it has just let go are carried out on the
// next one, whose bytes then reach GStreamer out of place. A clip opened afresh while the GUI
// thread was held (a loaded machine) now and then never finds its video stream, though the
// player says it plays. A local file is read by GStreamer's own threads, and the GUI thread no
// longer paces the clip's data either. Published to QML as `mediaResourceCopies`.
//
// The copies lie in "morvid-media-XXXXXX" in the temporary folder, which goes with the object. A
// killed program cannot remove its folder, so the next start does (removeLeftovers): each object
// holds an exclusive lock (flock) on its folder, which the kernel lets go of when the process ends
// in any way, and a folder whose lock can be had belongs to no running program.

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QTemporaryDir;

namespace platform {

class MediaResourceCopies : public QObject
{
    Q_OBJECT

public:
    explicit MediaResourceCopies(QObject *parent = nullptr);
    ~MediaResourceCopies() override;

    // For a "qrc:" URL, the file URL of a copy of that resource, made on first use in a private
    // temporary folder that goes with this object; any other URL as it is. A resource that cannot
    // be copied (none by that name, no folder, a full disk) is returned as it is, so that the
    // player reports it as it would have.
    Q_INVOKABLE QUrl playableUrl(const QUrl &url);

    // Removes the folders of copies in the temporary folder that belong to this user and that no
    // running program holds (earlier runs that were killed); a link of that name, another user's
    // folder, and a folder on a file system that takes no lock are left alone. Returns how many
    // were removed.
    static int removeLeftovers();

private:
    bool makeFolder();

    std::unique_ptr<QTemporaryDir> m_folder;
    int m_folderLock = -1; // open on m_folder while it is held
    QHash<QString, QUrl> m_copies; // resource path -> file URL of its copy
};

} // namespace platform
