// Makes any file the user brings in readable for the engines: a WAV or FLAC file libsndfile opens
// is used as it is; everything else is converted by the FFmpeg program (a child process, argument
// list, local files only) into a 16 kHz mono 16-bit WAV file in the library's "tmp" folder. The
// converted file belongs to the caller, which deletes it when done; leftovers go at the next start.
//
// A converter belongs to the thread that created it. prepare() needs that thread's event loop;
// prepareBlocking() does not.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QTimer>

class AudioConverter : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeoutMs = 600000;
    static constexpr int StartTimeoutMs = 5000;

    explicit AudioConverter(QObject *parent = nullptr);
    ~AudioConverter() override; // kills a running conversion and deletes its output

    // Starts preparing `inputPath`; reports through prepared or prepareFailed, emitted before
    // prepare returns when no conversion is needed or the input is missing. A running conversion is
    // abandoned first, without a signal.
    void prepare(const QString &inputPath);
    // The same, synchronously: the path to decode, or empty with failureReason set.
    QString prepareBlocking(const QString &inputPath);
    // Abandons the running asynchronous conversion without a signal; its output is deleted.
    void cancel();

    // Empty after a success; else "missing", "no_ffmpeg", "timeout", "other" or a word of
    // AudioProbe::classifyFfmpegError.
    QString failureReason() const { return m_failureReason; }
    void setFfmpegPath(const QString &path) { m_programPath = path; }
    QString programPath() const { return m_programPath; }
    // How long FFmpeg may run (default 600000 ms).
    void setTimeoutMs(int ms);

    // The program's own folder's "ffmpeg" when it exists, else the bare name (found on PATH).
    static QString ffmpegPath();
    // Deletes every file (not folder) of the temporary folder; returns how many went.
    static int removeTempFiles();
    // A ".wav" or ".flac" file that libsndfile opens (logs its finding).
    static bool isNativelySupported(const QString &path);
    // Looks only at the suffix.
    static bool isWavOrFlac(const QString &path);

signals:
    void prepared(const QString &path);
    void prepareFailed();

private:
    bool buildFfmpegArguments(const QString &inputPath, const QString &outputFolder, QStringList *arguments,
                              QString *outputPath);
    QString runFfmpeg(const QString &inputPath, const QString &outputFolder);
    static QString shortPath(const QString &path);
    static QString prepareTempFolder();
    QString conversionFailureReason(bool normalExit, int exitCode, const QString &output, const QString &outputPath);
    void finishPrepare(const QString &reason);
    void abandon(QProcess *process, const QString &outputPath);

    QString m_programPath;
    QString m_failureReason;
    QPointer<QProcess> m_process;
    QString m_inputPath;
    QString m_outputPath;
    QTimer m_timer;
};
