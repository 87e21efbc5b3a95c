// The settings operations of a library-folder change, the restart, launch at login through the
// real XDG autostart entry, and the panel geometry.

#include "AppSettings.h"
#include "XdgAutostartStore.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Filled by captureMessage and read by messagesContaining. It lives in a function because a
// message handler is a plain function pointer and cannot carry state of its own.
QStringList &capturedMessages()
{
    static QStringList messages;
    return messages;
}

// Keeps the text alone and does not pass it on, so messages logged during a case are not printed.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages().append(message);
}

// Opens the same store that AppSettings uses, so the cases can prepare and inspect its keys
// directly. QSettings cannot be copied; returning it works because the object is built straight in
// the caller.
QSettings iniStore()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"Lortex"_s, u"Morvid"_s);
}

// The result depends on the organisation and application names and on the data folder set in main.
QString appDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

// The cases change settings through AppSettings and check three things about each change: the raw
// key in the store, the signals sent and the lines logged. Some keys are written behind the
// object's back after it was built, so the cases rely on AppSettings reading the store when asked
// and not keeping a copy from its construction.
class TestStorageFolder : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppSettings> m_settings;
    // Put back by cleanup, so the test framework's own handler is in place between cases.
    QtMessageHandler m_previousHandler = nullptr;

    // The sync writes the value out at once and reports it to other QSettings objects on the same
    // file.
    static void storeRaw(const QString &key, const QVariant &value)
    {
        QSettings s = iniStore();
        s.setValue(key, value);
        s.sync();
    }
    // An invalid result means the key is absent, which the cases tell apart from an empty text.
    static QVariant readRaw(const QString &key) { return iniStore().value(key); }
    int messagesContaining(const QString &text) const
    {
        return int(std::count_if(capturedMessages().cbegin(), capturedMessages().cend(),
                                 [&](const QString &m) { return m.contains(text); }));
    }

private slots:
    // Runs before every case and every data row. The store is emptied before AppSettings is built,
    // so nothing from the previous row is seen. The handler goes in last, so lines logged during
    // construction are not counted.
    void init()
    {
        QSettings s = iniStore();
        s.clear();
        s.sync();
        m_settings = std::make_unique<AppSettings>();
        capturedMessages().clear();
        m_previousHandler = qInstallMessageHandler(captureMessage);
    }
    // Runs after a failed case too, so the capturing handler does not stay installed.
    void cleanup() { qInstallMessageHandler(m_previousHandler); }

    // Folders are compared as tidied text: a trailing slash and dot segments do not matter, upper
    // and lower case do. An empty request also counts as asking to stay.
    void requestForCurrentFolderClearsPending_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("countsAsCurrent");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("same") << u"/srv/lib"_s << true;
        QTest::newRow("trailing slash") << u"/srv/lib/"_s << true;
        QTest::newRow("dot segment") << u"/srv/./lib"_s << true;
        QTest::newRow("dot-dot segment") << u"/srv/x/../lib"_s << true;
        QTest::newRow("other case") << u"/srv/Lib"_s << false;
        QTest::newRow("other folder") << u"/mnt/usb"_s << false;
    }
    void requestForCurrentFolderClearsPending()
    {
        QFETCH(QString, request);
        QFETCH(bool, countsAsCurrent);
        storeRaw(u"General/StorageDirectory"_s, u"/srv/lib"_s);
        storeRaw(u"General/PendingStorageDirectory"_s, u"/elsewhere"_s);
        QSignalSpy spy(m_settings.get(), &AppSettings::pendingStorageDirectoryChanged);
        m_settings->requestStorageMove(request);
        // Exactly one signal in each row, because the stored "/elsewhere" is either cleared or
        // replaced.
        QCOMPARE(spy.count(), 1);
        // Written through to the file at once, not when the event loop gets to it.
        QCOMPARE(readRaw(u"General/PendingStorageDirectory"_s).toString(), countsAsCurrent ? QString() : request);
        QCOMPARE(m_settings->pendingStorageDirectory(), countsAsCurrent ? QString() : request);
    }

    void requestWithoutChangeDoesNothing()
    {
        storeRaw(u"General/StorageDirectory"_s, u"/srv/lib"_s);
        QSignalSpy spy(m_settings.get(), &AppSettings::pendingStorageDirectoryChanged);
        m_settings->requestStorageMove(QString()); // nothing pending: nothing to clear
        m_settings->cancelStorageMove();
        QCOMPARE(spy.count(), 0);

        m_settings->requestStorageMove(u"/mnt/usb"_s);
        // Repeating the pending request is not a change: no second signal and no second log line.
        m_settings->requestStorageMove(u"/mnt/usb"_s);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(messagesContaining(u"[AppSettings] library move requested to \"/mnt/usb\""_s), 1);
        // The pending text is compared unchanged: another spelling is another request.
        m_settings->requestStorageMove(u"/mnt/usb/"_s);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(m_settings->pendingStorageDirectory(), u"/mnt/usb/"_s);

        m_settings->cancelStorageMove();
        QCOMPARE(spy.count(), 3);
        // Cancelling removes the key instead of storing an empty text.
        QVERIFY(!readRaw(u"General/PendingStorageDirectory"_s).isValid());
    }

    void commitMakesNewFolderCurrent()
    {
        storeRaw(u"General/StorageDirectory"_s, u"/old"_s);
        storeRaw(u"General/PendingStorageDirectory"_s, u"/new"_s);
        // Left over from an earlier move; the commit has to replace it with the folder just left.
        storeRaw(u"General/MoveCleanupDirectory"_s, u"/older/Morvid"_s);
        QSignalSpy dirSpy(m_settings.get(), &AppSettings::storageDirectoryChanged);
        QSignalSpy pendingSpy(m_settings.get(), &AppSettings::pendingStorageDirectoryChanged);
        // Two spies can count signals but not tell which came first, so both are also noted in one
        // list.
        QStringList order;
        connect(m_settings.get(), &AppSettings::storageDirectoryChanged, this, [&] { order << u"dir"_s; });
        connect(m_settings.get(), &AppSettings::pendingStorageDirectoryChanged, this,
                [&] { order << u"pending"_s; });

        // One call makes the new folder current, records the old one for clean-up and drops the
        // pending request.
        m_settings->commitStorageMove(u"/new"_s, u"/old/Morvid"_s);
        QCOMPARE(readRaw(u"General/StorageDirectory"_s).toString(), u"/new"_s);
        QCOMPARE(m_settings->moveCleanupDirectory(), u"/old/Morvid"_s);
        QVERIFY(!readRaw(u"General/PendingStorageDirectory"_s).isValid());
        // The folder change is announced before the end of the pending move, so whoever reacts to
        // the second signal finds the first already delivered.
        QCOMPARE(order, QStringList({u"dir"_s, u"pending"_s}));

        // Again with nothing changing and no clean-up folder: the signals come all the same.
        m_settings->commitStorageMove(u"/new"_s, QString());
        QCOMPARE(dirSpy.count(), 2);
        QCOMPARE(pendingSpy.count(), 2);
        QCOMPARE(m_settings->moveCleanupDirectory(), QString());
        QVERIFY(!readRaw(u"General/MoveCleanupDirectory"_s).isValid());

        m_settings->commitStorageMove(u"/new"_s, u"/old/Morvid"_s);
        m_settings->clearMoveCleanupDirectory();
        QVERIFY(!readRaw(u"General/MoveCleanupDirectory"_s).isValid());
        // Three commits make three signals; clearing the clean-up folder added none.
        QCOMPARE(dirSpy.count(), 3);
    }

    // Storing the default location explicitly does not make it custom, with or without a trailing
    // slash. The comparison keeps case, so the same path in capitals counts as another folder.
    void customStorageDirectory_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("custom");
        QTest::newRow("none stored") << QVariant() << false;
        QTest::newRow("app data") << QVariant(appDataDir()) << false;
        QTest::newRow("app data with slash") << QVariant(appDataDir() + u'/') << false;
        QTest::newRow("app data in other case") << QVariant(appDataDir().toUpper()) << true;
        QTest::newRow("elsewhere") << QVariant(u"/mnt/usb"_s) << true;
    }
    void customStorageDirectory()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, custom);
        // The row without a value leaves the key out altogether, as on a first run.
        if (stored.isValid())
            storeRaw(u"General/StorageDirectory"_s, stored);
        QCOMPARE(m_settings->hasCustomStorageDirectory(), custom);
    }

    void restartStartsProgramWithRelaunch()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(u"args"_s);
        // The space in the name shows that the program is started as one path and not split like a
        // command line.
        const QString script = dir.filePath(u"new instance.sh"_s);
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Writes each argument it receives on a line of its own to the marker file, so the test
        // sees exactly what was passed.
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + QFile::encodeName(marker) + "\"\n");
        // Linux refuses to run a file that is still open for writing, so it has to be closed
        // before the restart.
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);

        m_settings->setRestartProgram(script);
        QVERIFY(m_settings->restartApp());
        QCOMPARE(messagesContaining(u"[AppSettings] restart scheduled"_s), 1);
        // Gives an empty result until the script has created its file. A marker that exists but is
        // not yet filled also fails the comparison and is read again.
        const auto written = [&] {
            QFile args(marker);
            return args.open(QIODevice::ReadOnly) ? args.readAll() : QByteArray();
        };
        // The new process runs on its own, so the marker is read repeatedly until the text matches
        // or the time is up.
        QTRY_COMPARE_WITH_TIMEOUT(written(), QByteArray("--relaunch\n"), 60000); // a program of its own, started on a busy machine
    }

    // A program that cannot be started must be reported both by the return value and by a log
    // line.
    void failedRestartKeepsRunning()
    {
        m_settings->setRestartProgram(u"/nonexistent/morvid"_s);
        bool quitAsked = false;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { quitAsked = true; });
        QVERIFY(!m_settings->restartApp());
        QCOMPARE(messagesContaining(u"[AppSettings] restart FAILED"_s), 1);
        QCoreApplication::processEvents();
        QVERIFY(!quitAsked);
    }

    void launchAtLoginWritesAutostartEntry()
    {
        QTemporaryDir dir;
        // The settings object takes ownership below; this plain pointer is kept for asking the
        // store directly and is valid as long as the settings hold it.
        auto *store = new XdgAutostartStore(dir.path());
        m_settings->setLaunchAtLoginStore(std::unique_ptr<LaunchAtLoginStore>(store));
        QSignalSpy spy(m_settings.get(), &AppSettings::isLaunchOnStartSystemChanged);
        QVERIFY(!m_settings->isLaunchOnStartSystem());

        m_settings->setIsLaunchOnStartSystem(true);
        // Setting the same value again sends no signal, so the count stays at one.
        m_settings->setIsLaunchOnStartSystem(true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(m_settings->isLaunchOnStartSystem());
        const QString entry = dir.filePath(u"Morvid.desktop"_s);
        QVERIFY(QFile::exists(entry));
        // The entry has to start the program that is running now, here the test binary itself.
        QCOMPARE(store->registeredProgram(u"Morvid"_s), QCoreApplication::applicationFilePath());

        m_settings->setIsLaunchOnStartSystem(false);
        QCOMPARE(spy.count(), 2);
        // Switching the option off deletes the entry instead of marking it as disabled.
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!m_settings->isLaunchOnStartSystem());
    }

    // Unlike the case before, no store is handed in, so this covers the one the shared object
    // brings along. The path it writes to lies under the temporary configuration folder set in
    // main.
    void sharedInstanceUsesUserAutostartFolder()
    {
        const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                              + u"/autostart/Morvid.desktop"_s;
        AppSettings *shared = AppSettings::instance();
        shared->setIsLaunchOnStartSystem(true);
        QVERIFY(QFile::exists(entry));
        // The shared object outlives this case, so the option is switched off again both to check
        // the removal and to leave no entry behind.
        shared->setIsLaunchOnStartSystem(false);
        QVERIFY(!QFile::exists(entry));
    }

    // The panel is what the available area leaves free of the screen: 1080 - 1032 = 48 at the
    // bottom and 1920 - 1858 = 62 at the right. Those two sides report the measured thickness,
    // while top, left and no panel at all give 60.
    void panelGeometry_data()
    {
        QTest::addColumn<QRect>("available"); // of a 1920 x 1080 primary screen at (0, 0)
        QTest::addColumn<int>("vertical");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("thickness");
        // Rectangles as the platform reports the panel: bottom (0,1032,1920,1080), right
        // (1858,0,1920,1080), top (0,0,1920,48), left (0,0,62,1080).
        QTest::newRow("bottom") << QRect(0, 0, 1920, 1032) << int(AppSettings::BOTTOM) << int(AppSettings::RIGHT)
                                << 48;
        QTest::newRow("right") << QRect(0, 0, 1858, 1080) << int(AppSettings::BOTTOM) << int(AppSettings::RIGHT)
                               << 62;
        QTest::newRow("top") << QRect(0, 48, 1920, 1032) << int(AppSettings::TOP) << int(AppSettings::RIGHT) << 60;
        QTest::newRow("left") << QRect(62, 0, 1858, 1080) << int(AppSettings::BOTTOM) << int(AppSettings::LEFT)
                              << 60;
        // An available area equal to the screen means no panel, and the fixed fallbacks top, left
        // and 60 apply.
        QTest::newRow("no panel") << QRect(0, 0, 1920, 1080) << int(AppSettings::TOP) << int(AppSettings::LEFT) << 60;
        // A top bar and a wider dock at the bottom: the dock is the panel.
        QTest::newRow("bar and dock") << QRect(0, 27, 1920, 1080 - 27 - 64) << int(AppSettings::BOTTOM)
                                      << int(AppSettings::RIGHT) << 64;
    }
    void panelGeometry()
    {
        QFETCH(QRect, available);
        QFETCH(int, vertical);
        QFETCH(int, horizontal);
        QFETCH(int, thickness);
        const QRect screen(0, 0, 1920, 1080);
        // Empty when no panel is found; the three functions below accept that and return their
        // fallbacks.
        const std::optional<TaskbarRect> panel = taskbarRectFromScreen(screen, available);
        QCOMPARE(int(AppSettings::trayLayoutVerticalFor(panel, screen.size())), vertical);
        QCOMPARE(int(AppSettings::trayLayoutHorizontalFor(panel, screen.size())), horizontal);
        QCOMPARE(AppSettings::taskBarThicknessFor(panel), thickness);
    }

    void panelRectangleIsRelativeToPrimaryScreen()
    {
        // A primary screen placed right of another keeps its own coordinates.
        const auto panel = taskbarRectFromScreen(QRect(1280, 0, 1920, 1080), QRect(1280, 0, 1920, 1032));
        // Checked before the value is read on the next line, which would be undefined for an empty
        // result.
        QVERIFY(panel);
        // The four numbers are edges, not a position and size. The screen's left edge is taken
        // off: 1280 - 1280 = 0 and 3200 - 1280 = 1920.
        QCOMPARE(*panel, (TaskbarRect{0, 1032, 1920, 1080}));
    }

    void panelPropertiesAreConstantAndReadable()
    {
        for (const char *name : {"trayLayoutVertical", "trayLayoutHorizontal", "taskBarThickness"}) {
            // Looked up by name, as the interface does. A missing property has index -1 and yields
            // an invalid object, so the check fails with its name instead of reading something
            // else.
            const QMetaProperty p = m_settings->metaObject()->property(m_settings->metaObject()->indexOfProperty(name));
            QVERIFY2(p.isValid() && p.isConstant() && !p.isWritable(), name);
            QVERIFY(p.read(m_settings.get()).isValid());
        }
        // Whatever the screen here, the values are among those the interface knows.
        QVERIFY(m_settings->taskBarThickness() > 0);
        const int v = m_settings->trayLayoutVertical();
        QVERIFY(v == AppSettings::TOP || v == AppSettings::BOTTOM);
    }
};

// Written out by hand because the folders must be redirected before Qt first works out its paths.
// The temporary folder is declared first and so outlives the application and the test, and the
// user's own settings and autostart entries stay untouched.
int main(int argc, char *argv[])
{
    QTemporaryDir root;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(u"config"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(u"data"_s)));
    // A platform chosen by whoever runs the test is respected; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // These names become part of the application data path that appDataDir and the custom-folder
    // rows compare with, so they are set before any case runs.
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    TestStorageFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storagefolder.moc"
