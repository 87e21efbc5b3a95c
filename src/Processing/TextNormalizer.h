#pragma once

// Tidies a raw transcript: collapses white space, removes Russian filler words, inserts sentence
// ends and question marks in unpunctuated text, capitalises sentence starts (Latin and Cyrillic)
// and cleans doubled or misplaced punctuation. Stand-alone: the transcription run's own clean-up
// is TranscriptCleanup. No shared state; one thread at a time per instance.

#include <QObject>
#include <QString>

class TextNormalizer : public QObject
{
    Q_OBJECT

public:
    explicit TextNormalizer(QObject *parent = nullptr);
    ~TextNormalizer() override;

    // Empty for an empty or white-space text. Emits nothing.
    Q_INVOKABLE QString normalize(const QString &rawText);
    // Reads, normalises and writes a UTF-8 text file. Emits normalizationCompleted or
    // normalizationFailed before it returns.
    Q_INVOKABLE bool normalizeFile(const QString &inputPath, const QString &outputPath);

signals:
    void normalizationCompleted(const QString &outputPath);
    void normalizationFailed(const QString &errorMessage);
};
