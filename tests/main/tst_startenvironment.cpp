// The real program never changes its environment once a second thread runs. glibc's setenv may
// move the environment while another thread reads it through getenv, which then follows freed
// memory: one start in hundreds died in GStreamer's getenv while the main thread set the Quick
// Controls accent, and ggml's CPU back end set KMP_BLOCKTIME at its first use, on a running
// program. Every change the program and its libraries make is recorded by a preloaded library
// (environment_changes.c) with the number of threads at that moment.

#include <QtTest>

#include "ProgramInstallation.h"

#include <csignal>

namespace {

const QString kFirstFrame = u"startup: first frame at"_s;

// The report's lines, each "<call> <name> threads=<n> < <callers>".
QStringList reportLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

int threadsOf(const QString &line)
{
    static const QRegularExpression threads(u" threads=(-?\\d+)"_s);
    const QRegularExpressionMatch match = threads.match(line);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

class TestStartEnvironment : public QObject
{
    Q_OBJECT

private slots:
    // A start to its first frame, the engines prepared and the media components started, then a
    // quit; offline, so that no download starts meanwhile. Every change came while the process had
    // its one thread, and the ones the program makes itself were seen there (the report works).
    void noChangeOnceASecondThreadRuns()
    {
        Installation inst;
        inst.setOffline(true);
        inst.preferences().setValue(u"General/OnboardingCompleted"_s, true);
        const QString report = inst.path(u"environment-changes.txt"_s);
        inst.setEnv(u"LD_PRELOAD"_s, QStringLiteral(MORVID_ENVIRONMENT_CHANGES));
        inst.setEnv(u"MORVID_TEST_ENV_REPORT"_s, report);
        auto app = inst.start();
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log().right(2000)));
        QCOMPARE(::kill(pid_t(app->processId()), SIGTERM), 0);
        QVERIFY2(app->waitForFinished(kStartTimeoutMs), "the process did not end");
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 0);

        const QStringList lines = reportLines(report);
        for (const QString &line : lines)
            qInfo("%s", qPrintable(line.section(u" < "_s, 0, 1)));
        QStringList late;
        for (const QString &line : lines) {
            if (threadsOf(line) != 1)
                late << line;
        }
        QVERIFY2(late.isEmpty(), qPrintable(late.join(u'\n')));
        const QString made = lines.join(u'\n');
        QVERIFY2(made.contains(u"setenv QT_QUICK_CONTROLS_MATERIAL_ACCENT threads=1"_s), qPrintable(made));
        QVERIFY2(made.contains(u"setenv KMP_BLOCKTIME threads=1"_s), qPrintable(made));
    }
};

QTEST_GUILESS_MAIN(TestStartEnvironment)

#include "tst_startenvironment.moc"
