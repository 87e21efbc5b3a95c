/*
 * Tests how DbKeyProvider creates, reads and refuses the database key, using the keychain and log
 * as evidence. The in-process tests share one keychain entry and one log capture, so they drain
 * old log lines and reset the entry before the steps that depend on them. Failing keyrings are
 * tested in a second process: runChild starts this same binary with a changed environment, main
 * sees MORVID_KEY_CHILD, asks for a key twice and prints only the lengths. The parent then judges
 * that answer, the child's log and the files in its temporary home.
 */
#include "DbKeyProvider.h"
#include "KeychainEntry.h"
#include "LogCapture.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

class TestDbKeyProvider : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the folder of its log file still
    // exists.
    std::unique_ptr<LogCapture> m_log;

    // Result of one child process: the last line of its standard output, and its log file split
    // into non-empty lines.
    struct ChildRun
    {
        QString output;
        QStringList log;
    };

    // Runs this binary in key-child mode with the given environment changes (and optionally under
    // a command that prepares it), and returns what it printed and logged.
    ChildRun runChild(const QProcessEnvironment &env, const QStringList &wrapper = {})
    {
        // The counter gives each run its own file (child-1.log, child-2.log), so a run cannot read
        // lines left by an earlier one.
        const QString logPath = m_dir.filePath(QStringLiteral("child-%1.log").arg(++m_children));
        QProcessEnvironment childEnv = env;
        // This variable does two jobs: being set puts main into child mode, and its value tells
        // the child where to log.
        childEnv.insert(QStringLiteral("MORVID_KEY_CHILD"), logPath);
        QProcess child;
        child.setProcessEnvironment(childEnv);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        const QString self = QCoreApplication::applicationFilePath();
        // With a wrapper, the path of this binary becomes the last argument. Behind "sh -c script"
        // the shell sees it as $0, which lockedKeyring relies on.
        if (wrapper.isEmpty())
            child.start(self, {});
        else
            child.start(wrapper.first(), wrapper.mid(1) << self);
        // This is also false when the program could not be started. The output is then empty, and
        // splitting it still gives one empty string, so last() below stays valid.
        if (!child.waitForFinished(60000))
            child.kill();
        QFile log(logPath);
        log.open(QIODevice::ReadOnly);
        // The log also goes to the console; the child's own answer is its last line.
        return {QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).last(),
                QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
    }

    // No file the child may have written in its home holds the key's entry name: there is no
    // plain-text fallback.
    static bool homeHoldsNoKey(const QString &home)
    {
        // Hidden is needed to see dot files and to enter dot folders such as .config, where a
        // fallback could end up.
        QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // A keyrings folder is the keyring's own storage, so an entry name found there is no
            // fallback.
            if (path.contains(QLatin1String("/keyrings/")))
                continue;
            QFile f(path);
            // Searches for the entry name because the key itself is unknown here: the child
            // reports only its length.
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains("db_key"))
                return false;
        }
        return true;
    }

    int m_children = 0;

private slots:
    void initTestCase()
    {
        m_log = std::make_unique<LogCapture>(m_dir.filePath(QStringLiteral("test.log")));
        QVERIFY(keychain::remove());
    }

    void cleanupTestCase() { keychain::remove(); }

    void createsOnceThenReadsBack()
    {
        // Drops what was logged before, so the line positions compared below belong to this one
        // call.
        m_log->takeLines();
        const QString key = DbKeyProvider::getOrCreateKey();
        QVERIFY(DbKeyProvider::isWellFormedKey(key));
        QStringList lines = m_log->takeLines();
        const int generating = LogCapture::indexOf(lines, QStringLiteral("DbKeyProvider: no db_key found — generating new 256-bit key"));
        QVERIFY(generating >= 0);
        // The larger index proves the order: first the announcement, then the successful store.
        QVERIFY(LogCapture::indexOf(lines, QStringLiteral("DbKeyProvider: new db_key stored in keychain")) > generating);
        // The key itself must not reach the log.
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(key));
        QCOMPARE(keychain::read(), key);

        // The entry now exists, so the second call has to take the read path and return the same
        // key without generating.
        QCOMPARE(DbKeyProvider::getOrCreateKey(), key);
        lines = m_log->takeLines();
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("DbKeyProvider: db_key retrieved from keychain")));
        QVERIFY(!LogCapture::containsLine(lines, QStringLiteral("generating")));
    }

    // For a library that is encrypted already: the stored key, never a new one.
    void readKeyNeverMakesOne()
    {
        QVERIFY(keychain::remove());
        m_log->takeLines();
        QCOMPARE(DbKeyProvider::readKey(), QString());
        QStringList lines = m_log->takeLines();
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("DbKeyProvider: no db_key found — the keyring may be locked")));
        QVERIFY(!LogCapture::containsLine(lines, QStringLiteral("generating")));
        // The failed read must not have created an entry as a side effect.
        QCOMPARE(keychain::read(), QString());

        const QString stored(64, QLatin1Char('b'));
        QVERIFY(keychain::write(stored));
        QCOMPARE(DbKeyProvider::readKey(), stored);
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("DbKeyProvider: db_key retrieved from keychain")));
        QVERIFY(keychain::remove());
    }

    void emptyEntryIsAnErrorAndStays()
    {
        QVERIFY(keychain::write(QStringLiteral("")));
        m_log->takeLines();
        QCOMPARE(DbKeyProvider::getOrCreateKey(), QString());
        const QStringList lines = m_log->takeLines();
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("CRITICAL")));
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("DbKeyProvider: keychain read error: ")));
        QVERIFY(!LogCapture::containsLine(lines, QStringLiteral("generating")));
        // A key generated and stored despite the error would show up here as 64 characters.
        QCOMPARE(keychain::read(), QString());
        QVERIFY(keychain::remove());
    }

    void keyForm_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("wellFormed");
        // 64 hex digits of 4 bits each make the 256-bit key.
        QTest::newRow("64 lower hex") << QString(64, QLatin1Char('a')) << true;
        QTest::newRow("upper case") << QString(64, QLatin1Char('A')) << false;
        QTest::newRow("63 chars") << QString(63, QLatin1Char('0')) << false;
        // 63 digits plus the quote make exactly 64 characters, so only the character check can
        // reject this row.
        QTest::newRow("quote") << (QString(63, QLatin1Char('0')) + QLatin1Char('\'')) << false;
        QTest::newRow("empty") << QString() << false;
    }
    void keyForm()
    {
        QFETCH(QString, key);
        QFETCH(bool, wellFormed);
        QCOMPARE(DbKeyProvider::isWellFormedKey(key), wellFormed);
    }

    // No Secret Service on the bus at all: no key, a clear message, nothing written anywhere.
    void noSecretService()
    {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        // Set as well as HOME, because an inherited value would lead the child's settings outside
        // the folder that is searched afterwards.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        const ChildRun run = runChild(env);
        QCOMPARE(run.output, QStringLiteral("first=0 second=0"));
        QVERIFY(LogCapture::containsLine(run.log, QStringLiteral("DbKeyProvider: keychain read error: ")));
        // An unreachable keychain is a read error, not a missing entry; generating a key is
        // reserved for the latter.
        QVERIFY(!LogCapture::containsLine(run.log, QStringLiteral("generating")));
        QVERIFY(homeHoldsNoKey(home.path()));
    }

    // A keyring that is locked and cannot be unlocked (no prompt can be shown): the new key cannot
    // be stored, so none is handed out, and the next call tries again with a new one.
    void lockedKeyring()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
            QSKIP("dbus-run-session and gnome-keyring-daemon are part of the test environment");
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        // A runtime folder of its own, or the keyring daemon joins the session's running one.
        QDir().mkpath(home.filePath(QStringLiteral("run")));
        // The XDG rules require the runtime folder to be accessible to its owner alone (mode
        // 0700).
        QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        // Without a display of either kind no unlock prompt can appear, so the keyring stays
        // locked.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // dbus-run-session provides a private bus; the shell starts the secrets daemon on it,
        // takes over the variables it prints, and then replaces itself with this binary through
        // $0.
        const ChildRun run = runChild(
            env, {QStringLiteral("dbus-run-session"), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                  QStringLiteral("eval $(gnome-keyring-daemon --start --components=secrets 2>/dev/null) && exec \"$0\"")});
        QCOMPARE(run.output, QStringLiteral("first=0 second=0"));
        int generating = LogCapture::indexOf(run.log, QStringLiteral("generating new 256-bit key"));
        QVERIFY(generating >= 0);
        // The search starts at the first announcement, so the write error found belongs after it.
        // The next search starts one line further on and must find the second call's own attempt.
        QVERIFY(LogCapture::indexOf(run.log, QStringLiteral("DbKeyProvider: keychain write error: "), generating) > generating);
        generating = LogCapture::indexOf(run.log, QStringLiteral("generating new 256-bit key"), generating + 1);
        QVERIFY(generating > 0);
        QVERIFY(homeHoldsNoKey(home.path()));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString childLog = qEnvironmentVariable("MORVID_KEY_CHILD");
    if (!childLog.isEmpty()) {
        // Has to come before the first provider call, or its lines would miss the file the parent
        // reads.
        Logger::setFileOverride(childLog);
        const QString first = DbKeyProvider::getOrCreateKey();
        const QString second = DbKeyProvider::getOrCreateKey();
        // Prints 0 for no key and 64 for a key, never the key. It comes last because the parent
        // takes the final output line as the answer.
        std::printf("first=%d second=%d\n", int(first.size()), int(second.size()));
        return 0;
    }
    TestDbKeyProvider test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dbkeyprovider.moc"
