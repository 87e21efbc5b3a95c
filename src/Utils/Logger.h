#pragma once

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTextStream>
#include <QtGlobal>

class QRegularExpression;

// The one process-wide log. Every line goes to the console and to the log file of the day the
// process started ("logs/morvid_yyyy-MM-dd.log" under the application-data folder), after paths in
// the message have been made anonymous.
//
// Thread-safety: instance(), log(), fileLabel() and messageHandler() may be called from any
// thread. File writes are serialised by the logger's mutex; console writes take no lock.
class Logger : public QObject
{
    Q_OBJECT

public:
    // Levels are plain integers; any other number is written with the tag "UNKNOWN ".
    enum Level : int { Debug = 0, Info = 1, Warning = 2, Critical = 3, Fatal = 4 };

    // Created on first use, never destroyed.
    static Logger *instance();

    // level below 0 is dropped. sourcePath is the caller's own source file; the line shows only its
    // file name, and an empty path leaves the file part out. Never fails towards the caller.
    void log(int level, const QString &message, const QString &sourcePath = QString());

    // Where this logger writes; empty when it writes to the console only.
    QString filePath() const { return m_filePath; }

    // A short anonymous label for a file the user owns: "<file xxxxxxxx>" plus its recording or
    // side-file suffix (or its last plain suffix).
    static QString fileLabel(const QString &path);

    // Makes a logger created later write this file (truncated, no banner, no retention) instead of
    // the daily log. No effect once the instance exists.
    static void setFileOverride(const QString &path);

    // Outside text (a server's answer, its error words) as one line of plain text: control,
    // format and line-separator characters and the backslash are written as escapes (\n, \r,
    // \t, \\, \uXXXX); at most maxChars characters are taken, and a cut says how long the
    // text was. escapedUtf8 decodes the bytes first (malformed sequences become U+FFFD) and
    // decodes no more of them than it needs.
    static QString escaped(QStringView text, qsizetype maxChars);
    static QString escapedUtf8(const QByteArray &bytes, qsizetype maxChars);

    // For qInstallMessageHandler. A fatal message is written and then the process aborts.
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // The pieces of a line, public for their tests.
    static QString levelTag(int level);
    static QString formatLine(int level, const QString &message, const QString &sourcePath);
    // Paths made anonymous (the home folder, also inside URLs and other text, becomes "~"; files
    // of recordings become tokens) and the user name and password of URLs removed.
    static QString redact(const QString &message);
    // Control characters other than line feed and tab written as escapes, so that no message can
    // move the console's cursor or forge a line of its own with a carriage return.
    static QString withoutControls(const QString &message);
    static QString fileToken(const QString &name);
    // Deletes "morvid_*.log" files older than 14 days, and, walking from the newest, every file
    // past a running total of 52,428,800 bytes. Returns how many files it deleted.
    static int removeOldLogs(const QString &folder);
    static QString sideFilePattern();
    static const QRegularExpression &fileNamePattern();

    static constexpr int kRetentionDays = 14;
    static constexpr qint64 kRetentionBytes = 52428800;

private:
    Logger();
    void write(int level, const QString &message, const QString &sourcePath);

    QFile m_file;
    QTextStream m_stream;
    QMutex m_mutex;
    int m_minimumLevel = 0;
    bool m_consoleOutput = true;
    bool m_fileOutput = true;
    QString m_filePath;
};

// Log with the caller's own source file as the source path.
#define MORVID_LOG(level, message) ::Logger::instance()->log((level), (message), QStringLiteral(__FILE__))
#define MORVID_LOG_DEBUG(message) MORVID_LOG(::Logger::Debug, message)
#define MORVID_LOG_INFO(message) MORVID_LOG(::Logger::Info, message)
#define MORVID_LOG_WARNING(message) MORVID_LOG(::Logger::Warning, message)
#define MORVID_LOG_CRITICAL(message) MORVID_LOG(::Logger::Critical, message)
