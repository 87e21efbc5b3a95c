#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// What the setup screen needs to take a model file the user already has: which kind of file an
// entry installs (its dialog's title and filter follow it), the local path a file dialog's URL
// names, and whether a chosen file starts like a model of that kind. Model setup itself takes any
// existing file, so the screen asks here first. Published to QML as "localModelFiles"; GUI thread.
class LocalModelFiles : public QObject
{
    Q_OBJECT

public:
    explicit LocalModelFiles(QObject *parent = nullptr);

    // "whisper" (a whisper.cpp .bin), "gguf" (a language model) or "onnx" (a speaker model) by the
    // built-in catalogue entry's install path; empty for an id the catalogue lacks.
    Q_INVOKABLE QString fileKind(const QString &id) const;
    // The path a file URL names, percent-decoded ("file:///a/My%20Models/x.bin" -> "/a/My Models/x.bin");
    // empty for anything that is not a local file.
    Q_INVOKABLE QString localPath(const QUrl &url) const;
    // The folder the file dialog opens in until the user goes elsewhere: the Downloads folder,
    // where a model fetched with a browser lands, or the home folder when there is none. (A
    // dialog given no folder opens in the program's working folder.)
    Q_INVOKABLE QUrl startFolder() const;
    // The file a model file dialog for the kind offers first in a folder: the first regular file
    // whose name ends with the kind's extension (".bin", ".gguf", ".onnx"; any file for an empty
    // kind), by name without regard to case, as the dialog lists them. Empty when there is none.
    Q_INVOKABLE QUrl firstModelFile(const QUrl &folder, const QString &kind) const;
    // True for an existing regular file.
    Q_INVOKABLE bool isFile(const QString &path) const;
    // True when the file can be read and its first bytes are those of the kind ("whisper", "gguf",
    // "onnx"); an empty or unknown kind accepts any readable file.
    Q_INVOKABLE bool matchesKind(const QString &path, const QString &kind) const;
    // What stands against using the file as a model of the kind: "" when nothing does, "kind"
    // when it is not a model of that kind, "incomplete" when it was cut short (a language or
    // speech model whose structure runs past the end of the file).
    Q_INVOKABLE QString fileProblem(const QString &path, const QString &kind) const;
};
