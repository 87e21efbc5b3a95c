#include "Logger.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Recording and side-file extensions whose file names count as the user's own and are hidden.
constexpr auto kSideFileExtensions =
    "flac|wav|wave|mp3|m4a|m4b|m4v|mp4|mov|mkv|webm|ogg|oga|opus|aac|wma|wmv|avi|aiff|aif|amr|3gp|3g2|caf|ts|"
    "mpeg|mpg|spk";

// Top-level folders that start an absolute path without a drive letter: macOS and Linux roots,
// including Linux mount points under /run (removable media) and /srv.
constexpr auto kSlashRootNames = "Users|Volumes|home|private|var|tmp|mnt|media|run|srv";

QMutex &overrideMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &overridePath()
{
    static QString path;
    return path;
}

const QString &homeFolder()
{
    static const QString home = QDir::homePath();
    return home;
}

// The home folder as a whole path component only: at the start of a path (not inside a longer
// one) and followed by a separator or the end of the path. "/home/ann" never matches in
// "/home/anna/x", which the file-name redaction below must still see whole.
const QRegularExpression &homePattern()
{
    static const QRegularExpression pattern = [] {
        const QString &home = homeFolder();
        const QString escaped = QRegularExpression::escape(home) + u'|'
                                + QRegularExpression::escape(QDir::toNativeSeparators(home));
        QRegularExpression re(uR"((?<![^\s"'=(\[:,;])(?:%1)(?=[\/\s"')\],;]|$))"_s.arg(escaped),
                              QRegularExpression::CaseInsensitiveOption);
        re.optimize();
        return re;
    }();
    return pattern;
}

const QByteArray &salt()
{
    static const QByteArray bytes = QUuid::createUuid().toRfc4122();
    return bytes;
}

const QRegularExpression &pathPattern()
{
    static const QRegularExpression pattern = [] {
        const QString names = QLatin1String(kSlashRootNames);
        const QString root = uR"((?:(?<![A-Za-z])[A-Za-z]:(?=[\\/])|~(?=[\\/])|\\\\[^\\/\s]+|(?=/(?:%1)/)))"_s.arg(names);
        const QString anotherRoot = uR"((?:[A-Za-z]:[\\/]|~[\\/]|/(?:%1)/))"_s.arg(names);
        const QString folderPart = uR"(((?:(?!\s%1)[^"'\r\n<>|*?])*?))"_s.arg(anotherRoot);
        const QString separator = uR"([\\/])"_s;
        const QString baseName = uR"(([^\\/"'\r\n<>|*?]+?))"_s;
        QRegularExpression re(root + folderPart + separator + baseName + Logger::sideFilePattern(),
                              QRegularExpression::CaseInsensitiveOption);
        re.optimize();
        return re;
    }();
    return pattern;
}

bool isKeptFolder(QStringView folder)
{
    return folder.compare(u"Records", Qt::CaseInsensitive) == 0
        || folder.compare(u"sidecars", Qt::CaseInsensitive) == 0
        || folder.compare(u"tmp", Qt::CaseInsensitive) == 0;
}

QString fileNameOf(const QString &path)
{
    const int cut = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? path : path.mid(cut + 1);
}

void printToConsole(int level, const QString &line)
{
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    FILE *stream = (level >= Logger::Warning && level <= Logger::Fatal) ? stderr : stdout;
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

Logger *Logger::instance()
{
    static Logger *const logger = new Logger;
    return logger;
}

Logger::Logger()
{
    QString override;
    {
        QMutexLocker lock(&overrideMutex());
        override = overridePath();
    }

    if (!override.isEmpty()) {
        m_filePath = override;
        m_file.setFileName(m_filePath);
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            m_stream.setDevice(&m_file);
        return;
    }

    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataDir.isEmpty())
        return;
    const QString folder = dataDir + "/logs"_L1;
    QDir().mkpath(folder);
    removeOldLogs(folder);
    m_filePath = folder + "/morvid_"_L1 + QDate::currentDate().toString(u"yyyy-MM-dd"_s) + ".log"_L1;
    m_file.setFileName(m_filePath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    m_stream.setDevice(&m_file);
    const QString rule(40, u'=');
    m_stream << "\n"_L1 << rule << "\n"_L1 << "Application started: "_L1
             << QDateTime::currentDateTime().toString(u"yyyy-MM-dd hh:mm:ss"_s) << "\n"_L1 << rule << "\n\n"_L1;
    m_stream.flush();
}

void Logger::log(int level, const QString &message, const QString &sourcePath)
{
    write(level, message, sourcePath);
}

void Logger::write(int level, const QString &message, const QString &sourcePath)
{
    if (level < m_minimumLevel)
        return;
    const QString line = formatLine(level, redact(message), sourcePath);
    if (m_consoleOutput)
        printToConsole(level, line);
    if (m_fileOutput) {
        QMutexLocker lock(&m_mutex);
        if (m_stream.device()) {
            m_stream << line << '\n';
            m_stream.flush();
        }
    }
}

void Logger::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    int level = Debug;
    switch (type) {
    case QtDebugMsg: level = Debug; break;
    case QtInfoMsg: level = Info; break;
    case QtWarningMsg: level = Warning; break;
    case QtCriticalMsg: level = Critical; break;
    case QtFatalMsg: level = Fatal; break;
    }
    const QString source = context.file ? QString::fromUtf8(context.file) : QString();
    instance()->write(level, message, source);
    if (type == QtFatalMsg)
        std::abort();
}

void Logger::setFileOverride(const QString &path)
{
    QMutexLocker lock(&overrideMutex());
    overridePath() = path;
}

QString Logger::levelTag(int level)
{
    switch (level) {
    case Debug: return u"DEBUG   "_s;
    case Info: return u"INFO    "_s;
    case Warning: return u"WARNING "_s;
    case Critical: return u"CRITICAL"_s;
    case Fatal: return u"FATAL   "_s;
    default: return u"UNKNOWN "_s;
    }
}

QString Logger::formatLine(int level, const QString &message, const QString &sourcePath)
{
    QString line = u"[%1] [%2]"_s.arg(QDateTime::currentDateTime().toString(u"yyyy-MM-dd hh:mm:ss.zzz"_s),
                                      levelTag(level));
    if (!sourcePath.isEmpty())
        line += " ["_L1 + fileNameOf(sourcePath) + u']';
    line += u' ' + message;
    return line;
}

QString Logger::redact(const QString &message)
{
    if (!message.contains(u'/') && !message.contains(u'\\'))
        return message;

    QString text = message;
    const QString &home = homeFolder();
    if (home.size() > 3)
        text.replace(homePattern(), u"~"_s);
    if (!text.contains(u'.'))
        return text;

    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    auto it = pathPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(copied, match.capturedStart() - copied);
        const QStringView folders = match.capturedView(1);
        const qsizetype cut = qMax(folders.lastIndexOf(u'/'), folders.lastIndexOf(u'\\'));
        const QStringView lastFolder = cut < 0 ? folders : folders.mid(cut + 1);
        if (isKeptFolder(lastFolder)) {
            out += lastFolder;
            out += u'/';
        }
        out += fileToken(match.captured(2));
        out += match.capturedView(3);
        copied = match.capturedEnd();
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

QString Logger::fileToken(const QString &name)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt());
    hash.addData(name.toUtf8());
    return u"<file %1>"_s.arg(QString::fromLatin1(hash.result().toHex().left(8)));
}

QString Logger::fileLabel(const QString &path)
{
    const QString name = fileNameOf(path);
    const QRegularExpressionMatch match = fileNamePattern().match(name);
    if (match.hasMatch())
        return fileToken(match.captured(1)) + match.capturedView(2);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return fileToken(name);
    return fileToken(name.left(dot)) + QStringView(name).mid(dot);
}

int Logger::removeOldLogs(const QString &folder)
{
    const QDateTime cutoff = QDateTime::currentDateTime().addDays(-kRetentionDays);
    const QFileInfoList files =
        QDir(folder).entryInfoList(QStringList{u"morvid_*.log"_s}, QDir::Files, QDir::Time);
    qint64 total = 0;
    int removed = 0;
    for (const QFileInfo &file : files) {
        total += file.size();
        if (file.lastModified() < cutoff || total > kRetentionBytes) {
            if (QFile::remove(file.absoluteFilePath()))
                ++removed;
        }
    }
    return removed;
}

QString Logger::sideFilePattern()
{
    return uR"(((?:\.sys)?\.(?:%1)(?:\.part|\.moving)?|_transcription\.json|_input\.txt)(?![A-Za-z0-9]))"_s.arg(
        QLatin1String(kSideFileExtensions));
}

const QRegularExpression &Logger::fileNamePattern()
{
    static const QRegularExpression pattern(u"^(.+?)"_s + sideFilePattern() + u"$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}
