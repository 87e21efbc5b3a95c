#pragma once

#include "ModelFileFormat.h"
#include "SpeakerModelFile.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// What the setup screen needs to take a model file the user already has: which kind of file an
// entry installs (its dialog's title and filter follow it), the local path a file dialog's URL
// names, and whether a chosen file is a whole model of that kind (a speaker model also one of
// the entry's role). Model setup itself takes any
// existing file, so the screen asks here first. Published to QML as "localModelFiles"; used on the
// GUI thread, where it never reads more than a file's first bytes: the check of a model's
// structure runs on Qt's global thread pool and answers with fileChecked.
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
    // What a speaker model entry's file is to the speaker engine: "segmentation" or "voices";
    // empty for the other entries.
    Q_INVOKABLE QString fileRole(const QString &id) const;
    // The folder the file dialog opens in until the user goes elsewhere: the Downloads folder,
    // where a model fetched with a browser lands, or the home folder when there is none. (A
    // dialog given no folder opens in the program's working folder.)
    Q_INVOKABLE QUrl startFolder() const;
    // True for an existing regular file.
    Q_INVOKABLE bool isFile(const QString &path) const;
    // True when the file can be read and its first bytes are those of the kind ("whisper", "gguf",
    // "onnx"); an empty or unknown kind accepts any readable file.
    Q_INVOKABLE bool matchesKind(const QString &path, const QString &kind) const;
    // Starts the check of fileProblem on the global thread pool; fileChecked follows on this
    // object's thread, also when the file cannot be read.
    Q_INVOKABLE void checkFile(const QString &path, const QString &kind, const QString &role = QString());

    // What stands against using the file as a model of the kind, in the speaker role (fileRole)
    // when one is given: "" when nothing does, "kind" when it is not a model of that kind,
    // "incomplete" when it was cut short (a model whose structure runs past the end of the
    // file), "voices" when a speaker-voices model is given for the segmentation role and
    // "segmentation" the other way round, "other" for an ONNX model that is neither. Reads the
    // model's tables: any thread but the GUI's.
    static QString fileProblem(const QString &path, const QString &kind, const QString &role = QString());
    // The same for a kind of file and a speaker role (none for the other entries).
    static QString fileProblem(const QString &path, ModelFileFormat::Kind kind,
                               std::optional<SpeakerModelFile::Role> role);

signals:
    void fileChecked(const QString &path, const QString &kind, const QString &role, const QString &problem);
};
