// The real program, started offscreen with private folders: exit codes, the daily log, the single
// instance and its messages, and how a run's end is seen by the next start.

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStartTimeoutMs = 30000;

// One private installation: home, settings, data and temporary folders of its own (the
// single-instance key and socket live in the temporary folder, so tests never see each other).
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
        m_env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    }

    QString configDir() const { return m_root.filePath(u"config"_s); }
    QString appDataDir() const { return m_root.filePath(u"data/Lortex Labs/Morvid"_s); }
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

    std::unique_ptr<QProcess> start(const QStringList &args = {}) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(m_env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(QStringLiteral(MORVID_PROGRAM), args);
        return process;
    }

    // Runs to the end; returns the exit code, or -1000 when it did not end in time or crashed.
    int run(const QStringList &args, int timeoutMs = kStartTimeoutMs) const
    {
        auto process = start(args);
        if (!process->waitForFinished(timeoutMs) || process->exitStatus() != QProcess::NormalExit)
            return -1000;
        return process->exitCode();
    }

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

bool waitForRunLog(const Installation &inst, int run, const QString &text)
{
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        if (inst.runLog(run).contains(text))
            return true;
        QThread::msleep(50);
    }
    return false;
}

const QString kFirstFrame = u"startup: first frame at"_s;

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void quitWithoutRunningInstanceLeavesNothing()
    {
        Installation inst;
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QCOMPARE(inst.filesUnder(inst.configDir()), QStringList());
        QVERIFY(!QDir(inst.appDataDir()).exists());
    }

    void runQuitFromSecondInstanceAndCleanNextStart()
    {
        Installation inst;
        auto first = inst.start();
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log()));

        const QString log = inst.runLog(0);
        const QStringList inOrder{u"[INFO    ] [main.cpp] startup: logger ready at"_s,
                                  u"[main.cpp] "_s + QString(40, u'='),
                                  u"Morvid Desktop Application Starting"_s,
                                  u"Version: 1.1.8"_s,
                                  u"Dependencies: llama.cpp a8ad690"_s,
                                  u"CPU variant: "_s,
                                  u"Storage directory: "_s,
                                  u"startup: services ready at"_s,
                                  u"startup: QML loaded at"_s,
                                  kFirstFrame};
        qsizetype at = 0;
        for (const QString &line : inOrder) {
            const qsizetype found = log.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable(u"missing or out of order: "_s + line + u"\n"_s + log));
            at = found + line.size();
        }
        QVERIFY(!log.contains(u"uncleanly"_s));
        QCOMPARE(log.count(kFirstFrame), 1);
        // The banner names the CPU code that was loaded, with the instruction sets it uses.
        QVERIFY2(QRegularExpression(u"CPU variant: [a-z0-9]+ \\(\\S"_s).match(log).hasMatch(), qPrintable(log));

        QFile lock(inst.lockPath());
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QVERIFY(QRegularExpression(u"^version=1\\.1\\.8\npid=\\d+\nstarted=\\d+\nstage=idle\n$"_s)
                    .match(QString::fromUtf8(lock.readAll()))
                    .hasMatch());

        // A second start hands over to the running instance and ends at once.
        QCOMPARE(inst.run({}), 0);
        QVERIFY(!first->waitForFinished(300));

        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(first->waitForFinished(kStartTimeoutMs));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(inst.runLog(0).contains(u"[INFO    ] [InstanceGuard.cpp] Quit requested from the command line"_s));
        QVERIFY(!QFile::exists(inst.lockPath()));

        auto next = inst.start();
        QVERIFY(waitForRunLog(inst, 1, kFirstFrame));
        QVERIFY(!inst.runLog(1).contains(u"uncleanly"_s));
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(next->waitForFinished(kStartTimeoutMs));
        QCOMPARE(next->exitCode(), 0);

        // Only the two runs that got as far as the services were counted as launches.
        const QString day = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
        QVERIFY2(inst.runLog(0).contains(u"InstallIdentity: launch #1, first seen "_s + day + u'\n'), qPrintable(inst.log()));
        QVERIFY(inst.runLog(1).contains(u"InstallIdentity: launch #2, first seen "_s + day + u'\n'));
        QCOMPARE(inst.log().count(u"InstallIdentity: launch #"_s), 2);
    }

    void killedRunIsUncleanAtNextStart()
    {
        Installation inst;
        auto first = inst.start();
        QVERIFY(waitForRunLog(inst, 0, kFirstFrame));
        first->kill();
        QVERIFY(first->waitForFinished(kStartTimeoutMs));
        QVERIFY(QFile::exists(inst.lockPath()));

        // The killed instance left its single-instance segment behind; the next start still takes over.
        auto next = inst.start();
        QVERIFY2(waitForRunLog(inst, 1, kFirstFrame), qPrintable(inst.log()));
        QVERIFY2(inst.runLog(1).contains(u"[WARNING ] [CrashReporter.cpp] [CrashReporter] Previous session ended "
                                         "uncleanly (stage=idle, version=1.1.8, report=none)"_s),
                 qPrintable(inst.runLog(1)));
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(next->waitForFinished(kStartTimeoutMs));
        QCOMPARE(next->exitCode(), 0);
        QVERIFY(!QFile::exists(inst.lockPath()));
    }

    void memoryDumpsRemovedOncePerInstallation()
    {
        Installation inst;
        const QString crashes = inst.appDataDir() + "/crashes"_L1;
        QVERIFY(QDir().mkpath(crashes));
        auto writeDump = [&](const QString &name) {
            QFile f(crashes + u'/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        writeDump(u"crash_old.txt.dmp"_s);
        for (int run = 0; run < 2; ++run) {
            auto app = inst.start();
            QVERIFY(waitForRunLog(inst, run, kFirstFrame));
            QCOMPARE(inst.run({u"--quit"_s}), 0);
            QVERIFY(app->waitForFinished(kStartTimeoutMs));
            if (run == 0) {
                QVERIFY(!QFile::exists(crashes + "/crash_old.txt.dmp"_L1));
                QVERIFY(inst.runLog(0).contains(u"[CrashReporter] Removed 1 memory dump(s)"_s));
                const QSettings state(inst.configDir() + "/Lortex Labs/Morvid.conf"_L1, QSettings::IniFormat);
                QCOMPARE(state.value(u"crash/dumpsBefore117Removed"_s).toBool(), true);
                writeDump(u"crash_new.txt.dmp"_s);
            }
        }
        QVERIFY(QFile::exists(crashes + "/crash_new.txt.dmp"_L1));
    }

    void relaunchWaitsForTheOldInstance()
    {
        Installation inst;
        auto old = inst.start();
        QVERIFY(waitForRunLog(inst, 0, kFirstFrame));
        auto relaunched = inst.start({u"--relaunch"_s});
        QVERIFY(relaunched->waitForStarted());
        QVERIFY(!relaunched->waitForFinished(500));
        QCOMPARE(inst.runCount(), 1); // still waiting for the guard

        QCOMPARE(inst.run({u"--quit"_s}), 0); // reaches the old instance, which still holds the guard
        QVERIFY(old->waitForFinished(kStartTimeoutMs));
        QVERIFY2(waitForRunLog(inst, 1, kFirstFrame), qPrintable(inst.log()));
        QVERIFY(!inst.runLog(1).contains(u"uncleanly"_s));
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(relaunched->waitForFinished(kStartTimeoutMs));
        QCOMPARE(relaunched->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestStartup)

#include "tst_startup.moc"
