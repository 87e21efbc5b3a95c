#pragma once

// The program's own folders and files (the library, its logs and crash records) are for the user
// alone: folders 0700 and files 0600, whatever the umask, so that on a shared machine no other
// user reads recordings or transcripts, or opens the library folder to take its lock. On Linux,
// mkdir(2), open(2) and chmod(2); a Windows port gives such files an ACL for the user alone.
//
// Nothing here changes the process's umask: files the user asks for elsewhere (exports) keep the
// modes the user's umask gives them. Links are never followed and never changed. Any thread.

#include <QFileDevice>
#include <QString>


namespace platform {

// What a file of the program's own is made with (QFile::open(mode, permissions)).
inline QFileDevice::Permissions privateFilePermissions()
{
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

// Makes the folder at path with every missing parent, each one made here 0700; folders that are
// there already are left as they are. True when a folder is at path at the end.
bool makePrivateFolders(const QString &path);

// A folder of the program's own: made as makePrivateFolders does, and narrowed when it is there
// already and wider.
bool makeOwnFolder(const QString &path);

// Takes from group and others whatever the folder or file at path allows them; the owner's bits
// stay as they are. A link, or nothing at path, is left alone. True unless a change failed.
bool narrowToOwner(const QString &path);

// narrowToOwner for a folder and everything below it, links neither followed nor changed; the
// folder itself last. Returns how many entries were narrowed.
int narrowTreeToOwner(const QString &path);

// narrowTreeToOwner for a folder that lets others in; nothing for one that does not, which costs one
// look at the folder alone. What lies in a folder that is the owner's alone is out of other users'
// reach whatever its own mode, and since narrowTreeToOwner narrows the folder last, a private folder
// is one whose tree was narrowed: this walks a tree once, not at every call.
int narrowOpenTreeToOwner(const QString &path);

// A file of the program's own for a writer that cannot be told a mode (libsndfile, SQLite, a child
// program such as FFmpeg): made empty and 0600 when missing, so that the writer opens it as it
// stands; narrowed, content kept, when it is there already. False when nothing could be made, or
// a link or something not a plain file lies at path.
bool preparePrivateFile(const QString &path);

// Whether group or others may do anything with the folder or file at path (a link: false).
bool isOpenToOthers(const QString &path);

// The permission bits (st_mode & 07777) of what lies at path, the link itself for a link; -1 when
// there is nothing.
int permissionBits(const QString &path);

} // namespace platform
