// Launch at login as an XDG autostart entry: the program path survives any character a folder
// name may hold, both for our own reader and for a real desktop launcher (GLib's "gio launch").

#include "XdgAutostartStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestXdgAutostart : public QObject
{
    Q_OBJECT

    static QString readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static void addPathRows(bool withPercent)
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << u"bin"_s;
        QTest::newRow("spaces") << u"My Programs/Morvid App"_s;
        QTest::newRow("quotes") << u"say \"hi\" it's"_s;
        QTest::newRow("shell characters") << u"a $HOME `id` ; b & c | d > e"_s;
        QTest::newRow("backslash") << u"back\\slash"_s;
        // GLib looks the program up before it undoes "%%", so it cannot load such an entry; the
        // entry is right by the desktop-entry rules and our own reader takes it.
        if (withPercent)
            QTest::newRow("percent") << u"100% sure %f %u"_s;
        QTest::newRow("non-ASCII") << u"Büro/音声"_s;
        QTest::newRow("leading space") << u" lead"_s;
    }

private slots:
    void programPathRoundTrips_data()
    {
        addPathRows(true);
        QTest::newRow("newline and tab") << u"line\nbreak\ttab"_s;
    }
    void programPathRoundTrips()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        XdgAutostartStore store(dir.filePath(u"autostart"_s));
        const QString program = dir.filePath(folder + u"/morvid"_s);
        QVERIFY(store.registerProgram(u"Morvid"_s, program));
        QCOMPARE(store.registeredProgram(u"Morvid"_s), program);

        const QString entry = readAll(store.entryPath(u"Morvid"_s));
        QVERIFY(entry.startsWith(u"[Desktop Entry]\n"_s));
        QVERIFY(entry.contains(u"\nType=Application\n"_s));
        // One line per key, the program quoted as one argument.
        const QStringList execLines = entry.split(u'\n').filter(QRegularExpression(u"^Exec="_s));
        QCOMPARE(execLines.size(), 1);
        QVERIFY(execLines.first().startsWith(u"Exec=\""_s));
        QVERIFY(execLines.first().endsWith(u'"'));
    }

    // The entry as a desktop launches it: a script at the registered path must be the one that runs.
    void desktopLauncherRunsTheProgram_data() { addPathRows(false); }
    void desktopLauncherRunsTheProgram()
    {
        QFETCH(QString, folder);
        const QString gio = QStandardPaths::findExecutable(u"gio"_s);
        if (gio.isEmpty())
            QSKIP("gio (libglib2.0-bin) is not installed");
        QTemporaryDir dir;
        const QString marker = dir.filePath(u"ran"_s);
        const QString programDir = dir.filePath(folder);
        QVERIFY(QDir().mkpath(programDir));
        const QString program = programDir + u"/run me"_s;
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$#\" > '" + QFile::encodeName(marker) + "'\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

        XdgAutostartStore store(dir.filePath(u"autostart"_s));
        QVERIFY(store.registerProgram(u"Morvid"_s, program));
        QProcess launch;
        launch.start(gio, {u"launch"_s, store.entryPath(u"Morvid"_s)});
        QVERIFY(launch.waitForFinished(20000));
        QCOMPARE(launch.exitCode(), 0);
        // Started with no arguments at all.
        QTRY_COMPARE_WITH_TIMEOUT(readAll(marker), u"0\n"_s, 60000); // a program of its own, started on a busy machine
    }

    void removalAndHiddenEntries()
    {
        QTemporaryDir dir;
        XdgAutostartStore store(dir.filePath(u"autostart"_s));
        QCOMPARE(store.registeredProgram(u"Morvid"_s), QString());
        QVERIFY(store.unregisterProgram(u"Morvid"_s)); // nothing to remove is no failure
        QVERIFY(!store.registerProgram(u"Morvid"_s, QString()));

        QVERIFY(store.registerProgram(u"Morvid"_s, u"/opt/morvid/morvid"_s));
        QVERIFY(store.unregisterProgram(u"Morvid"_s));
        QVERIFY(!QFile::exists(store.entryPath(u"Morvid"_s)));

        // An entry the user switched off in the desktop's start-up settings counts as absent.
        QFile f(store.entryPath(u"Morvid"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nExec=/opt/morvid/morvid\nHidden=true\n");
        f.close();
        QCOMPARE(store.registeredProgram(u"Morvid"_s), QString());
    }

    void execValuesWrittenByOthers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("program");
        QTest::newRow("unquoted") << u"/opt/morvid/morvid --minimized"_s << u"/opt/morvid/morvid"_s;
        QTest::newRow("quoted with argument") << u"\"/opt/my app/morvid\" %U"_s << u"/opt/my app/morvid"_s;
        QTest::newRow("unterminated quote") << u"\"/opt/morvid"_s << QString();
        QTest::newRow("escaped backslash") << u"\"/a\\\\\\\\b\""_s << u"/a\\b"_s;
    }
    void execValuesWrittenByOthers()
    {
        QFETCH(QString, value);
        QFETCH(QString, program);
        QCOMPARE(XdgAutostartStore::programOfExecValue(value), program);
    }
};

QTEST_GUILESS_MAIN(TestXdgAutostart)
#include "tst_xdgautostart.moc"
