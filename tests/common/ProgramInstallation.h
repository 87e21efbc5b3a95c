#pragma once

// One private installation of the real program, for tests that run it as a process: home,
// settings, data, runtime and temporary folders of its own (the single-instance guard's lock lives
// in the data folder and its socket in the runtime folder, so tests never see each other), the
// offscreen platform, and the daily log read back per start. A test that starts the program
// defines MORVID_PROGRAM.

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

// How long a start of the real program may take to reach what a test waits for: a start that loads
// the window passed 30 s on two cores beside a busy loop on every core.
inline constexpr int kStartTimeoutMs = 120000;

class Installation
{
public:
    Installation()
    {
        for (const char *sub : {"home", "config", "data", "cache", "tmp"})
            QDir().mkpath(m_root.filePath(QLatin1String(sub)));
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(u"HOME"_s, m_root.filePath(u"home"_s));
        m_env.insert(u"XDG_CONFIG_HOME"_s, configDir());
        m_env.insert(u"XDG_DATA_HOME"_s, m_root.filePath(u"data"_s));
        m_env.insert(u"XDG_CACHE_HOME"_s, m_root.filePath(u"cache"_s));
        m_env.insert(u"TMPDIR"_s, m_root.filePath(u"tmp"_s));
        m_env.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir());
        m_env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        // Offline: no model download starts (a quit from the command line would ask about a
        // running one first), and nothing leaves this machine.
        setOffline(true);
    }

    void setOffline(bool offline) const { preferences().setValue(u"General/OfflineMode"_s, offline); }

    // The user's preferences ("General/...") and the program's default store (internal state such
    // as "db/encryption_consent"), as the program reads them.
    QSettings preferences() const { return QSettings(configDir() + "/Lortex/Morvid.ini"_L1, QSettings::IniFormat); }
    QSettings defaultStore() const
    {
        return QSettings(configDir() + "/Lortex Labs/Morvid.conf"_L1, QSettings::IniFormat);
    }

    QString path(const QString &relative) const { return m_root.filePath(relative); }
    QString configDir() const { return m_root.filePath(u"config"_s); }
    QString tmpDir() const { return m_root.filePath(u"tmp"_s); }
    QString runtimeDir() const { return m_root.path(); } // private (0700) like a real one
    // The single-instance guard's lock, in the data folder; its first line names the running
    // instance's socket (empty when none runs).
    QString guardLockPath() const { return appDataDir() + "/Morvid_Instance.lock"_L1; }
    QString socketPath() const
    {
        QFile lock(guardLockPath());
        if (!lock.open(QIODevice::ReadOnly))
            return {};
        const QByteArray line = lock.readLine();
        return line.endsWith('\n') ? QFile::decodeName(line.chopped(1)) : QString();
    }
    void dropRuntimeDir() { m_env.remove(u"XDG_RUNTIME_DIR"_s); }
    // An empty value removes the variable.
    void setEnv(const QString &name, const QString &value)
    {
        if (value.isEmpty())
            m_env.remove(name);
        else
            m_env.insert(name, value);
    }
    const QProcessEnvironment &environment() const { return m_env; }
    QString appDataDir() const { return m_root.filePath(u"data/Lortex Labs/Morvid"_s); }
    QString databasePath() const { return appDataDir() + "/.morvid.sqlite3"_L1; }
    QString lockPath() const { return appDataDir() + "/session.lock"_L1; }
    QString logPath() const
    {
        return appDataDir() + "/logs/morvid_"_L1 + QDate::currentDate().toString(u"yyyy-MM-dd"_s) + ".log"_L1;
    }
    QString log() const
    {
        QFile f(logPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The log of the n-th start (0 first), from its banner to the next.
    QString runLog(int n) const
    {
        const QStringList runs = log().split(u"Application started: "_s);
        return n + 1 < runs.size() ? runs.at(n + 1) : QString();
    }
    int runCount() const { return log().count(u"Application started: "_s); }

    // Any program of the test (the real one, or a driver) in this installation.
    std::unique_ptr<QProcess> startProgram(const QString &program, const QStringList &args = {}) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(m_env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(program, args);
        return process;
    }

#ifdef MORVID_PROGRAM
    std::unique_ptr<QProcess> start(const QStringList &args = {}) const
    {
        return startProgram(QStringLiteral(MORVID_PROGRAM), args);
    }

    // Runs to the end; returns the exit code, or -1000 when it did not end in time or crashed.
    int run(const QStringList &args, int timeoutMs = kStartTimeoutMs) const
    {
        auto process = start(args);
        if (!process->waitForFinished(timeoutMs) || process->exitStatus() != QProcess::NormalExit)
            return -1000;
        return process->exitCode();
    }

    // Starts the program, waits for its window, and asks it to quit as a second instance would;
    // true when it then ended with 0.
    bool runOnce(int timeoutMs = 90000) const
    {
        const int before = log().count(u"startup: first frame at"_s);
        auto program = start();
        QDeadlineTimer deadline(timeoutMs);
        while (log().count(u"startup: first frame at"_s) == before) {
            if (deadline.hasExpired() || program->state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        run({u"--quit"_s});
        return program->waitForFinished(30000) && program->exitStatus() == QProcess::NormalExit
            && program->exitCode() == 0;
    }
#endif

    QStringList filesUnder(const QString &dir) const
    {
        QStringList files;
        QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

private:
    QTemporaryDir m_root;
    QProcessEnvironment m_env;
};

inline bool waitForRunLog(const Installation &inst, int run, const QString &text)
{
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        if (inst.runLog(run).contains(text))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Copies a file over whatever is at `to`, making its folder first (models and recordings put
// where the program looks for them).
inline bool copyReplacing(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Polls the condition every 20 ms until it holds or the time is up; when the program ends on the
// way, the condition's answer at its end.
template<typename Condition>
bool waitWhileRunning(const QProcess *program, Condition condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        if (program && program->state() == QProcess::NotRunning)
            return condition();
        QThread::msleep(20);
    }
    return false;
}
