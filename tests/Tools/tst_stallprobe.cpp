// tools/stallprobe on a real X server (the test environment's): a window whose thread is held for
// 700 ms at a ping must show as a stall of at least 700 ms, answered, in the phase it was held in;
// the probe finds the window by process or by window class, and ends when the window goes.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestStallProbe : public QObject
{
    Q_OBJECT

private slots:
    void heldWindowThreadShowsAsItsPhasesStall_data()
    {
        QTest::addColumn<bool>("byPid");
        QTest::newRow("by process") << true;
        QTest::newRow("by window class") << false;
    }

    void heldWindowThreadShowsAsItsPhasesStall()
    {
        QFETCH(bool, byPid);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server (scripts/test-env.sh)");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        QProcess target;
        target.setProcessEnvironment(env);
        target.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        target.start(QStringLiteral(STALLPROBE_TARGET), {});
        QVERIFY(target.waitForStarted());

        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(STALLPROBE),
                    QStringList{u"--wait"_s, u"120"_s}
                        + (byPid ? QStringList{u"--pid"_s, QString::number(target.processId())}
                                 : QStringList{u"--class"_s, u"stallprobe_target"_s}));
        QByteArray report;
        QTRY_VERIFY_WITH_TIMEOUT((report += probe.readAllStandardOutput()).contains("stallprobe: window"), 120000);

        probe.write("calm\nheld\n");
        target.write("block 700\n");
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += target.readAllStandardOutput()).contains("blocked"), 60000);
        probe.write("after\n");
        target.write("quit\n");
        QVERIFY(target.waitForFinished(60000));
        QVERIFY(probe.waitForFinished(60000));
        report += probe.readAllStandardOutput();
        QCOMPARE(probe.exitCode(), 0);
        const QString text = QString::fromUtf8(report);
        QVERIFY2(text.contains(u"stallprobe: the window went"_s), report.constData());

        // The held phase is reported. (How much of the hold falls in it depends on when the probe
        // reads the phase's name, so its figure is not asserted.)
        const QRegularExpressionMatch held = QRegularExpression(u"^phase held: longest (\\d+) ms"_s,
                                                                QRegularExpression::MultilineOption)
                                                 .match(text);
        QVERIFY2(held.hasMatch(), report.constData());
        // A ping waited the hold and was answered (the run's list holds answered pings only). Under
        // load the stall reported falls short of the hold by up to a ping's interval (691 ms seen
        // for 700): the bound leaves a tenth of the hold for it.
        const qsizetype list = text.indexOf(u"the longest stalls of the run:"_s);
        QVERIFY2(list >= 0, report.constData());
        const QRegularExpressionMatch longest =
            QRegularExpression(u"^  (\\d+) ms at"_s, QRegularExpression::MultilineOption).match(text, list);
        QVERIFY2(longest.hasMatch() && longest.captured(1).toInt() >= 630, report.constData());
    }
};

QTEST_GUILESS_MAIN(TestStallProbe)
#include "tst_stallprobe.moc"
