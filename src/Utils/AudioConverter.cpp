/*
 * Turns an audio file into one libsndfile can open: a readable WAV or FLAC is handed back as it
 * is, other input is run through an ffmpeg child process into a 16 kHz mono 16-bit WAV. prepare()
 * is driven by process signals and answers with prepared or prepareFailed; prepareBlocking() and
 * runFfmpeg() wait and return the path, or empty text on failure. Both ways share the argument
 * builder, the failure classification, the time-out interval and m_failureReason. In the
 * signal-driven way m_process marks the conversion that counts, and it is cleared before a process
 * is let go.
 */
#include "AudioConverter.h"

#include "AudioProbe.h"
#include "LibraryPaths.h"
#include "Logger.h"
#include "platform/ChildProcesses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <sndfile.h>

namespace {

constexpr int KillWaitMs = 1000;
constexpr int DestroyWaitMs = 2000;
// Dynamic property in which abandon() leaves the output path on the process itself: m_outputPath
// is already cleared by then, and the destructor still has to find the file.
const char OutputPathProperty[] = "morvidOutputPath";

QString lowerSuffix(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

QString programName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("ffmpeg.exe");
#else
    return QStringLiteral("ffmpeg");
#endif
}

} // namespace

AudioConverter::AudioConverter(QObject *parent)
    : QObject(parent)
    , m_programPath(ffmpegPath())
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DefaultTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_process)
            return;
        MORVID_LOG_CRITICAL(QStringLiteral("ffmpeg process timed out during audio conversion"));
        finishPrepare(QStringLiteral("timeout"));
    });
}

AudioConverter::~AudioConverter()
{
    // The running conversion and any abandoned one that has not ended yet.
    const auto processes = findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly);
    for (QProcess *process : processes) {
        // Disconnected before the kill, because waitForFinished can emit finished and would run
        // handlers on an object that is being destroyed.
        process->disconnect();
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(DestroyWaitMs);
        }
        // A process that ended well and only awaits deleteLater is neither current nor marked with
        // the property, so its path is empty here and the converted file, already handed on,
        // stays.
        const QString output = process == m_process ? m_outputPath : process->property(OutputPathProperty).toString();
        if (!output.isEmpty())
            QFile::remove(output);
    }
}

void AudioConverter::setTimeoutMs(int ms)
{
    // Zero or a negative value restores the default. runFfmpeg reads the same interval, so this
    // also bounds the blocking way.
    m_timer.setInterval(ms > 0 ? ms : DefaultTimeoutMs);
}

QString AudioConverter::ffmpegPath()
{
    const QString bundled = QCoreApplication::applicationDirPath() + QLatin1Char('/') + programName();
    if (QCoreApplication::instance() && QFileInfo(bundled).isFile())
        return bundled;
    // The bare name leaves the search to the system's program lookup when no copy lies beside the
    // executable.
    return programName();
}

bool AudioConverter::isWavOrFlac(const QString &path)
{
    const QString suffix = lowerSuffix(path);
    return suffix == QLatin1String("wav") || suffix == QLatin1String("flac");
}

bool AudioConverter::isNativelySupported(const QString &path)
{
    if (!isWavOrFlac(path)) {
        MORVID_LOG_INFO(QStringLiteral("Audio file requires conversion: %1").arg(path));
        return false;
    }
    // Zeroed because libsndfile expects the format field to be 0 when a file is opened for
    // reading.
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file) {
        sf_close(file);
        MORVID_LOG_INFO(QStringLiteral("Audio file format is natively supported, no conversion needed: %1").arg(path));
        return true;
    }
    MORVID_LOG_INFO(QStringLiteral("libsndfile cannot read %1, converting it with ffmpeg").arg(path));
    return false;
}

QString AudioConverter::prepareTempFolder()
{
    const QString folder = LibraryPaths::tmpDir();
    // Converted audio is the user's speech: only the user may list or read it. The converted files
    // themselves are FFmpeg's, made under a umask that keeps them the user's alone.
    if (QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

// Deletes every file in the folder, whatever its name, so no conversion may be running and no
// converted file may still be needed. Subfolders stay, and files that could not be deleted are not
// counted.
int AudioConverter::removeTempFiles()
{
    QDir dir(prepareTempFolder());
    int removed = 0;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (dir.remove(name))
            ++removed;
    }
    return removed;
}

QString AudioConverter::shortPath(const QString &path)
{
    // Windows needs the 8.3 form for FFmpeg builds without wide-character paths; Linux paths are
    // handed over as they are.
    return QFileInfo(path).absoluteFilePath();
}

// On a missing input it sets the failure reason and leaves both out-parameters untouched. The
// options -y and -nostdin keep ffmpeg from waiting for an answer until the time-out. One minute of
// output takes 16000 samples x 2 bytes x 60 = 1,920,000 bytes plus the header.
bool AudioConverter::buildFfmpegArguments(const QString &inputPath, const QString &outputFolder,
                                          QStringList *arguments, QString *outputPath)
{
    if (!QFileInfo(inputPath).isFile()) {
        MORVID_LOG_CRITICAL(QStringLiteral("Audio conversion failed: input file does not exist: %1").arg(inputPath));
        m_failureReason = QStringLiteral("missing");
        return false;
    }
    // A fresh UUID per call keeps conversions of the same input from overwriting each other.
    const QString name = QStringLiteral("audio_") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                         + QStringLiteral(".wav");
    *outputPath = outputFolder + QLatin1Char('/') + name;
    const QString input = shortPath(inputPath);
    QDir().mkpath(outputFolder);
    const QString output = shortPath(outputFolder) + QLatin1Char('/') + name;
    // Local files only ("file:" and a protocol whitelist): an imported file cannot make FFmpeg
    // open a network address or another protocol, and no file name reads as an option.
    *arguments = {QStringLiteral("-y"),
                  QStringLiteral("-nostdin"),
                  QStringLiteral("-protocol_whitelist"),
                  QStringLiteral("file"),
                  QStringLiteral("-i"),
                  AudioProbe::ffmpegFileArgument(input),
                  QStringLiteral("-ar"),
                  QStringLiteral("16000"),
                  QStringLiteral("-ac"),
                  QStringLiteral("1"),
                  QStringLiteral("-c:a"),
                  QStringLiteral("pcm_s16le"),
                  AudioProbe::ffmpegFileArgument(output)};
    MORVID_LOG_INFO(QStringLiteral("Running ffmpeg: %1 %2").arg(m_programPath, arguments->join(QLatin1Char(' '))));
    return true;
}

// Empty text means success. Exit code 0 alone is not enough, the output file must exist as well. A
// crashed or killed process gives "other" without looking at its messages.
QString AudioConverter::conversionFailureReason(bool normalExit, int exitCode, const QString &output,
                                                const QString &outputPath)
{
    if (normalExit && exitCode == 0) {
        if (QFileInfo::exists(outputPath))
            return QString();
        MORVID_LOG_CRITICAL(QStringLiteral("ffmpeg conversion finished but output file not found: %1").arg(outputPath));
        return QStringLiteral("other");
    }
    // Only the log is shortened: of ten lines, mid(6) keeps the last four. The classification
    // below still gets the whole output.
    QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() > 4)
        lines = lines.mid(lines.size() - 4);
    MORVID_LOG_CRITICAL(QStringLiteral("ffmpeg exited with code %1. Last lines:\n%2").arg(exitCode).arg(lines.join(QLatin1Char('\n'))));
    return normalExit ? AudioProbe::classifyFfmpegError(output) : QStringLiteral("other");
}

// One conversion at a time: a new call drops the running one, which then sends no signal. For
// native or missing input the answer is emitted before this returns, so callers must connect
// first.
void AudioConverter::prepare(const QString &inputPath)
{
    cancel();
    m_failureReason.clear();
    if (isNativelySupported(inputPath)) {
        emit prepared(inputPath);
        return;
    }
    QStringList arguments;
    QString outputPath;
    if (!buildFfmpegArguments(inputPath, prepareTempFolder(), &arguments, &outputPath)) {
        emit prepareFailed();
        return;
    }
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    ChildProcesses::startUnblocked(*process, ChildProcesses::ChildFiles::OwnerOnly);
    m_process = process;
    m_inputPath = inputPath;
    m_outputPath = outputPath;
    // Only a failed start is handled here, since finished does not follow it. After a crash
    // finished does come, and handling both would report twice.
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (process != m_process || error != QProcess::FailedToStart)
            return;
        MORVID_LOG_CRITICAL(QStringLiteral("Failed to start ffmpeg at path: %1").arg(m_programPath));
        finishPrepare(QStringLiteral("no_ffmpeg"));
    });
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        if (process != m_process)
            return;
        const QString output = QString::fromUtf8(process->readAll());
        finishPrepare(conversionFailureReason(status == QProcess::NormalExit, exitCode, output, m_outputPath));
    });
    // The timer and the members above are set before start(), which may report a failed start at
    // once; finishPrepare then finds the right process and stops the timer.
    m_timer.start();
    process->start(m_programPath, arguments, QIODevice::ReadWrite);
}

void AudioConverter::finishPrepare(const QString &reason)
{
    // The state is copied and reset before any signal goes out, so a slot may call prepare() again
    // at once.
    QProcess *process = m_process;
    m_process = nullptr;
    m_timer.stop();
    const QString input = m_inputPath;
    const QString output = m_outputPath;
    m_inputPath.clear();
    m_outputPath.clear();
    if (process) {
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            // Killed by the time-out: its output goes once it has really ended.
            abandon(process, output);
        } else {
            // Deleted later because this may be running inside one of the process's own signals.
            process->deleteLater();
        }
    }
    m_failureReason = reason;
    if (reason.isEmpty()) {
        MORVID_LOG_INFO(QStringLiteral("Audio conversion successful: %1 -> %2").arg(input, output));
        emit prepared(output);
    } else {
        QFile::remove(output);
        emit prepareFailed();
    }
}

void AudioConverter::abandon(QProcess *process, const QString &outputPath)
{
    process->setProperty(OutputPathProperty, outputPath);
    // The process is its own context here, so this clean-up does not depend on the converter's
    // connections, which were dropped before. It is connected before the kill so that the end
    // cannot be missed.
    connect(process, &QProcess::finished, process, [process, outputPath] {
        QFile::remove(outputPath);
        process->deleteLater();
    });
    process->kill();
}

// Emits neither prepared nor prepareFailed, and does nothing when no conversion is running.
void AudioConverter::cancel()
{
    if (!m_process)
        return;
    QProcess *process = m_process;
    m_process = nullptr;
    m_timer.stop();
    const QString output = m_outputPath;
    m_inputPath.clear();
    m_outputPath.clear();
    process->disconnect(this);
    MORVID_LOG_INFO(QStringLiteral("Audio conversion cancelled"));
    if (process->state() != QProcess::NotRunning) {
        abandon(process, output);
    } else {
        QFile::remove(output);
        process->deleteLater();
    }
}

// Leaves a conversion started by prepare() running, but overwrites the failure reason the two
// share.
QString AudioConverter::prepareBlocking(const QString &inputPath)
{
    m_failureReason.clear();
    if (isNativelySupported(inputPath))
        return inputPath;
    return runFfmpeg(inputPath, prepareTempFolder());
}

// Converts even a file libsndfile could read. Blocks the calling thread for at most about the
// start time-out, the conversion interval and KillWaitMs together.
QString AudioConverter::runFfmpeg(const QString &inputPath, const QString &outputFolder)
{
    QStringList arguments;
    QString outputPath;
    if (!buildFfmpegArguments(inputPath, outputFolder, &arguments, &outputPath))
        return QString();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    ChildProcesses::startUnblocked(process, ChildProcesses::ChildFiles::OwnerOnly);
    process.start(m_programPath, arguments);
    if (!process.waitForStarted(StartTimeoutMs)) {
        MORVID_LOG_CRITICAL(QStringLiteral("Failed to start ffmpeg at path: %1").arg(m_programPath));
        m_failureReason = QStringLiteral("no_ffmpeg");
        return QString();
    }
    if (!process.waitForFinished(m_timer.interval())) {
        MORVID_LOG_CRITICAL(QStringLiteral("ffmpeg process timed out during audio conversion"));
        process.kill();
        // Waits for the real end so that ffmpeg no longer holds the partial file when it is
        // removed.
        process.waitForFinished(KillWaitMs);
        QFile::remove(outputPath);
        m_failureReason = QStringLiteral("timeout");
        return QString();
    }
    const QString output = QString::fromUtf8(process.readAll());
    m_failureReason = conversionFailureReason(process.exitStatus() == QProcess::NormalExit, process.exitCode(),
                                              output, outputPath);
    if (!m_failureReason.isEmpty()) {
        QFile::remove(outputPath);
        return QString();
    }
    MORVID_LOG_INFO(QStringLiteral("Audio conversion successful: %1 -> %2").arg(inputPath, outputPath));
    return outputPath;
}
