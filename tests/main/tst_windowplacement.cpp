// The real program's main window on screens of several sizes: it opens at its own size centred on
// the screen, and on a screen too small for it as large as the screen allows, wholly on it (on a
// 640 by 480 screen it used to open at (-280, -160), its title bar and the tour's buttons off the
// screen). Each row runs an X server of that size of its own. No window manager runs here, so the
// frame a window manager adds is checked on the placement's own rule.

#include "WindowPlacement.h"

#include <QDeadlineTimer>
#include <QRect>
#include <QRegularExpression>
#include <QtTest>

#include "ProgramInstallation.h"

namespace {

const QString kTitle = u"Morvid - Local Transcription"_s;

// An X server of the given size, on a display it picks itself; stopped with this object. It never
// resets (-noreset): a reset when its last client leaves would drop the program still connecting.
class ScreenOfSize
{
public:
    explicit ScreenOfSize(const QSize &size)
    {
        m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-noreset"_s, u"-screen"_s, u"0"_s,
                                   u"%1x%2x24"_s.arg(size.width()).arg(size.height()), u"-nolisten"_s, u"tcp"_s});
        QDeadlineTimer deadline(30000);
        while (!m_server.canReadLine() && m_server.state() != QProcess::NotRunning && !deadline.hasExpired())
            m_server.waitForReadyRead(200);
        const QByteArray line = m_server.readLine().trimmed();
        if (!line.isEmpty())
            m_display = u":"_s + QString::fromLatin1(line);
    }
    ~ScreenOfSize()
    {
        m_server.terminate();
        m_server.waitForFinished(10000);
    }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// xdotool on `display`; its output, or a null string when it failed.
QString xdotoolOn(const QString &display, const QStringList &arguments)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, display);
    tool.setProcessEnvironment(env);
    tool.start(u"xdotool"_s, arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Where the X server has the shown window titled kTitle; a null rectangle while there is none.
QRect windowOnScreen(const QString &display)
{
    const QString id = xdotoolOn(display, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u'^' + kTitle + u'$'})
                           .section(u'\n', 0, 0);
    if (id.isEmpty())
        return {};
    QHash<QString, int> values;
    for (const QString &line : xdotoolOn(display, {u"getwindowgeometry"_s, u"--shell"_s, id}).split(u'\n'))
        values.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
    return QRect(values.value(u"X"_s), values.value(u"Y"_s), values.value(u"WIDTH"_s), values.value(u"HEIGHT"_s));
}

QString text(const QRect &r)
{
    return u"%1x%2 at (%3, %4)"_s.arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    // The window's own geometry for a frame of a window manager and a screen with panels: the
    // frame, title bar included, lies within the available area, centred there.
    void fitKeepsTheFrameOnTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");
        const QMargins titleBar(2, 30, 2, 2);
        QTest::newRow("room enough") << QRect(0, 0, 1920, 1080) << titleBar << QRect(360, 154, 1200, 800);
        QTest::newRow("top panel, 640x480") << QRect(0, 24, 640, 456) << titleBar << QRect(2, 54, 636, 424);
        QTest::newRow("left dock, 1366x768") << QRect(64, 0, 1302, 768) << titleBar << QRect(115, 30, 1200, 736);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 720) << QMargins() << QRect(1960, 0, 1200, 720);
    }
    void fitKeepsTheFrameOnTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);
        const QRect fitted = WindowPlacement::fit(QSize(1200, 800), available, frame);
        QCOMPARE(fitted, expected);
        QVERIFY(available.contains(fitted.marginsAdded(frame)));
    }

    // No window manager runs: the window has no frame, and lies where the program puts it.
    void windowLiesWithinTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("1920x1080: its own size, centred") << QSize(1920, 1080) << QRect(360, 140, 1200, 800);
        QTest::newRow("1366x768: as high as the screen") << QSize(1366, 768) << QRect(83, 0, 1200, 768);
        QTest::newRow("640x480: the whole screen") << QSize(640, 480) << QRect(0, 0, 640, 480);
        QTest::newRow("600x400: below its minimum") << QSize(600, 400) << QRect(0, 0, 600, 400);
    }
    void windowLiesWithinTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, expected);
        const ScreenOfSize server(screen);
        QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");
        Installation inst;
        inst.setEnv(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        inst.setEnv(u"DISPLAY"_s, server.display());
        auto app = inst.start();
        QVERIFY2(waitForRunLog(inst, 0, u"startup: first frame at"_s), qPrintable(inst.log().right(2000)));

        QRect seen;
        const bool placed = waitWhileRunning(
            app.get(), [&] { return (seen = windowOnScreen(server.display())) == expected; }, 30000);
        QVERIFY2(placed, qPrintable(u"the window lies %1 on a %2x%3 screen, expected %4"_s.arg(text(seen))
                                        .arg(screen.width())
                                        .arg(screen.height())
                                        .arg(text(expected))));
        QVERIFY(QRect(QPoint(0, 0), screen).contains(seen));

        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(app->waitForFinished(kStartTimeoutMs));
        QCOMPARE(app->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)

#include "tst_windowplacement.moc"
