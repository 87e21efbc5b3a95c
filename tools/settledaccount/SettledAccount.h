// The account of a user who went through the tour and the model setup, for tools and benchmarks
// that start the real program on a private account (scripts/test-env.sh).
#pragma once

#include "LibraryStartup.h"

#include <QString>

class AppSettings;

// Settings under which no overlay, banner or question covers the window at start, and nothing is
// downloaded or sent.
void settleSettings(AppSettings *settings, const QString &language);

// Copies the generated models (whisper.bin, llama.gguf, segmentation.onnx, embedding.onnx in
// `from`) to where model setup keeps the real ones. Returns what went wrong, or an empty string
// once model setup counts as done.
QString installGeneratedModels(const QString &from);

// Nobody answers the start's questions on such an account: each is reported on stderr under the
// tool's name and answered as a failure.
class UnattendedStartupDialogs : public StartupDialogs
{
public:
    explicit UnattendedStartupDialogs(const QString &tool) : m_tool(tool) {}

    KeyChoice keyNotFound(const QString &text, bool) override;
    void decryptionFailed() override;
    bool offerOtherFolder(const QString &root, const QString &details) override;
    QString chooseStorageFolder() override { return QString(); }
    bool refuseLibraryFile(const QString &path, bool) override;

private:
    void report(const QString &message) const;

    QString m_tool;
};
