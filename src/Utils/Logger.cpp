/*
 * Turns each message into a timed, tagged entry and hands it to the console and to a text file.
 * log() and messageHandler() both end in write(), which escapes control characters, then redacts
 * paths, then adds the prefix. The constructor reads the override path once, so setFileOverride()
 * has to come before the first instance(). Redaction, labels and the path patterns share
 * sideFilePattern() and one random salt, so a recording has the same token throughout a run. The
 * file stream is guarded by the logger's own mutex, the override path by a separate one that
 * exists before any logger does.
 */
#include "Logger.h"

#include "PrivateFiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <algorithm>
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

// Hands out a reference to the shared string itself, so callers hold overrideMutex() for as long
// as they read or write it.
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

// The home folder wherever it stands in the text (after a URL's "file://", inside quotes,
// brackets, markup or after any other punctuation), as long as it is a whole path: not the end of
// a longer path ("/mnt/home/ann") nor the start of a longer folder name ("/home/anna", which the
// file-name redaction below must still see whole). Its percent-encoded form (a URL's) counts too.
const QRegularExpression &homePattern()
{
    static const QRegularExpression pattern = [] {
        const QString &home = homeFolder();
        // On Windows the separators give two forms ("C:/Users/ann" and "C:\Users\ann"); a space in
        // the name gives an encoded one ("ann%20lee"). Elsewhere they often coincide, hence the
        // removal of duplicates.
        QStringList forms{home, QDir::toNativeSeparators(home),
                          QString::fromLatin1(QUrl::toPercentEncoding(home, "/:~"))};
        forms.removeDuplicates();
        // Escaped because a folder name may hold pattern characters: the dot of "/home/j.doe" must
        // match a dot alone.
        for (QString &form : forms)
            form = QRegularExpression::escape(form);
        // A dot after the folder rules a match out only when a name goes on behind it:
        // "/home/ann." at the end of a sentence matches, "/home/ann.old" does not.
        QRegularExpression re(uR"((?<![\p{L}\p{N}_\-.])(?:%1)(?![\p{L}\p{N}_\-]|\.[\p{L}\p{N}_\-]))"_s.arg(forms.join(u'|')),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        re.optimize();
        return re;
    }();
    return pattern;
}

// "scheme://user:password@" of a URL (an address from an override, a proxy, an error text).
const QRegularExpression &userInfoPattern()
{
    static const QRegularExpression pattern = [] {
        QRegularExpression re(uR"(\b([A-Za-z][A-Za-z0-9+.\-]*://)[^\s/\\?#@"'<>]*@)"_s);
        re.optimize();
        return re;
    }();
    return pattern;
}

bool isLoggedControl(QChar c)
{
    // Line feed and tab pass, so a message of several lines keeps its layout. The range 0x80 to
    // 0x9f counts because a terminal may take U+009B alone as the start of a control sequence.
    const char16_t code = c.unicode();
    return (code < 0x20 && code != u'\n' && code != u'\t') || (code >= 0x7f && code <= 0x9f);
}

void appendEscape(QString &out, char16_t code)
{
    switch (code) {
    case u'\n': out += "\\n"_L1; return;
    case u'\r': out += "\\r"_L1; return;
    case u'\t': out += "\\t"_L1; return;
    case u'\\': out += "\\\\"_L1; return;
    default: out += u"\\u%1"_s.arg(uint(code), 4, 16, QChar(u'0')); return;
    }
}

const QByteArray &salt()
{
    // Drawn anew in each process: tokens can be compared within one run but not between runs, and
    // hashing a guessed name without the salt does not give its token.
    static const QByteArray bytes = QUuid::createUuid().toRfc4122();
    return bytes;
}

// redact() relies on the group numbers: 1 is the folders after the root, 2 the file name without
// its suffix, 3 the suffix from sideFilePattern(). A new capturing group in any piece would shift
// them.
const QRegularExpression &pathPattern()
{
    static const QRegularExpression pattern = [] {
        const QString names = QLatin1String(kSlashRootNames);
        const QString root = uR"((?:(?<![A-Za-z])[A-Za-z]:(?=[\\/])|~(?=[\\/])|\\\\[^\\/\s]+|(?=/(?:%1)/)))"_s.arg(names);
        const QString anotherRoot = uR"((?:[A-Za-z]:[\\/]|~[\\/]|/(?:%1)/))"_s.arg(names);
        // Folder names may hold spaces, but not a space that leads into another root. In "from
        // /tmp/a to /tmp/b.wav" the match therefore starts at the second path instead of
        // swallowing both.
        const QString folderPart = uR"(((?:(?!\s%1)[^"'\r\n<>|*?])*?))"_s.arg(anotherRoot);
        const QString separator = uR"([\\/])"_s;
        // Lazy, so that the suffix takes all it can: "a.sys.wav" splits into "a" and ".sys.wav".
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

// Looks for both separators on every platform, since a message can carry either. A path that ends
// in a separator gives an empty name.
QString fileNameOf(const QString &path)
{
    const int cut = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? path : path.mid(cut + 1);
}

void printToConsole(int level, const QString &line)
{
    // The line and its newline go out in one fwrite because no lock is held here; two calls would
    // let another thread's line in between.
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    FILE *stream = (level >= Logger::Warning && level <= Logger::Fatal) ? stderr : stdout;
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// The first maxChars characters of text with every character that could act on a console, break
// the line or hide text written as an escape; *cut tells whether text went on.
QString escapedStart(QStringView text, qsizetype maxChars, bool *cut)
{
    // The limit counts UTF-16 units. With a limit of 3, "ab" and an emoji (4 units) would end on
    // the emoji's first half, so end drops to 2.
    qsizetype end = qMin(text.size(), qMax<qsizetype>(maxChars, 0));
    if (end > 0 && end < text.size() && text.at(end - 1).isHighSurrogate())
        --end; // never half a character
    *cut = end < text.size();
    QString out;
    out.reserve(end + 16);
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < end && text.at(i + 1).isLowSurrogate()) {
            const QChar low = text.at(i + 1);
            if (QChar::category(QChar::surrogateToUcs4(c, low)) == QChar::Other_Format) {
                appendEscape(out, c.unicode());
                appendEscape(out, low.unicode());
            } else {
                out += c;
                out += low;
            }
            ++i;
            continue;
        }
        const QChar::Category category = c.category();
        if (c == u'\\' || c.isSurrogate() || category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            appendEscape(out, c.unicode());
        else
            out += c;
    }
    return out;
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
        // The stream gets its device only after a successful open. write() tests for that device,
        // so a failed open leaves the console as the one output.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text, platform::privateFilePermissions()))
            m_stream.setDevice(&m_file);
        return;
    }

    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataDir.isEmpty())
        return;
    const QString folder = dataDir + "/logs"_L1;
    // The logs are the user's alone, whatever the umask: those of earlier versions too.
    platform::makeOwnFolder(folder);
    // Runs before today's file is opened: that file is part of the walk and may itself be deleted
    // when it exceeds the size limit, after which the open below starts a new one.
    removeOldLogs(folder);
    platform::narrowTreeToOwner(folder);
    // The name must keep matching the "morvid_*.log" filter of removeOldLogs(), or old logs would
    // pile up.
    m_filePath = folder + "/morvid_"_L1 + QDate::currentDate().toString(u"yyyy-MM-dd"_s) + ".log"_L1;
    m_file.setFileName(m_filePath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, platform::privateFilePermissions()))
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
    // The prefix is added after redaction, so the time and source name do not pass through the
    // path patterns. All of this happens before the mutex is taken, and threads wait for each
    // other only over the file.
    const QString line = formatLine(level, redact(withoutControls(message)), sourcePath);
    if (m_consoleOutput)
        printToConsole(level, line);
    if (m_fileOutput) {
        QMutexLocker lock(&m_mutex);
        if (m_stream.device()) {
            // One failed write (a full disk) would stop the stream for good: each line tries
            // again, so that the log goes on once there is room. The part of a line the file
            // did not take is still buffered and goes first.
            if (m_stream.status() != QTextStream::Ok)
                m_stream.resetStatus();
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
    // write() has flushed the outputs it used by now, so the fatal line does not depend on abort()
    // flushing buffers.
    if (type == QtFatalMsg)
        std::abort();
}

void Logger::setFileOverride(const QString &path)
{
    QMutexLocker lock(&overrideMutex());
    overridePath() = path;
}

// Each tag is padded to eight characters so that the text after it lines up.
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
    // Appended rather than passed through arg(), so a "%1" inside a message stays as it is.
    line += u' ' + message;
    return line;
}

QString Logger::redact(const QString &message)
{
    if (!message.contains(u'/') && !message.contains(u'\\'))
        return message;

    QString text = message;
    if (text.contains("://"_L1))
        text.replace(userInfoPattern(), u"\\1"_s);
    const QString &home = homeFolder();
    // A home of "/" or "C:/" is a root, and replacing it would garble unrelated paths.
    if (home.size() > 3)
        text.replace(homePattern(), u"~"_s);
    // Each suffix in sideFilePattern() holds a dot, so without one the costly path search cannot
    // match.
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
    // A match is never empty, so copied is still 0 only when nothing matched.
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

QString Logger::withoutControls(const QString &message)
{
    if (std::none_of(message.cbegin(), message.cend(), isLoggedControl))
        return message;
    QString out;
    out.reserve(message.size() + 16);
    for (const QChar c : message) {
        if (isLoggedControl(c))
            appendEscape(out, c.unicode());
        else
            out += c;
    }
    return out;
}

QString Logger::escaped(QStringView text, qsizetype maxChars)
{
    bool cut = false;
    QString out = escapedStart(text, maxChars, &cut);
    if (cut)
        out += u"... (cut, %1 characters in all)"_s.arg(text.size());
    return out;
}

QString Logger::escapedUtf8(const QByteArray &bytes, qsizetype maxChars)
{
    // A character takes at most 4 bytes.
    const qsizetype take = qMin(bytes.size(), qMax<qsizetype>(maxChars, 0) * 4);
    bool cut = false;
    QString out = escapedStart(QString::fromUtf8(bytes.first(take)), maxChars, &cut);
    // The second test is needed as well: with maxChars 0 nothing is decoded, cut stays false, and
    // the bytes left over alone show that text was dropped.
    if (cut || take < bytes.size())
        out += u"... (cut, %1 bytes in all)"_s.arg(bytes.size());
    return out;
}

// Callers pass the name without folder or suffix, so "Mum.m4a" and "Mum_transcription.json" share
// a token, as do equal names in different folders. Eight hex digits are 32 bits: enough to follow
// a file through a log, no proof of identity.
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
        // Deleted files count towards the total too. Recent files of 30, 20 and 10 MiB, newest
        // first, bring it to 30, 50 and 60 MiB; 50 MiB is exactly the limit, so just the third
        // goes.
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
    // Holds exactly one capturing group, which pathPattern() and fileNamePattern() count on. The
    // closing lookahead wants the extension whole: ".ts" does not match in ".tsx", and ".wave" is
    // not cut to ".wav".
    return uR"(((?:\.sys)?\.(?:%1)(?:\.part|\.moving)?|_transcription\.json|_input\.txt)(?![A-Za-z0-9]))"_s.arg(
        QLatin1String(kSideFileExtensions));
}

const QRegularExpression &Logger::fileNamePattern()
{
    // Needs at least one character before the suffix, so a file named just ".wav" does not match
    // and fileLabel() falls back to the last dot.
    static const QRegularExpression pattern(u"^(.+?)"_s + sideFilePattern() + u"$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}
