// The desktop sound settings behind the toolbar's microphone link: found on PATH in order of
// preference, started detached with its sound page, absent when none is installed.
#include "SoundSettingsLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A program on PATH that writes its arguments to <name>.args beside itself.
void writeRecorder(const QString &dir, const QString &name)
{
    // The script is named after the program it stands for and takes no other part in the lookup,
    // so a test installs a desktop's tool by writing one file.
    QFile script(dir + u'/' + name);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The arguments go to a .part file that is then renamed, so a test waiting for the .args file
    // never finds it half written. The full path /bin/mv is needed because the test leaves nothing
    // but its own folder on PATH.
    script.write("#!/bin/sh\necho \"$@\" > \"$0.args.part\" && /bin/mv \"$0.args.part\" \"$0.args\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
}

} // namespace

class TestSoundSettingsLauncher : public QObject
{
    Q_OBJECT

private slots:
    // Tests replace PATH for the whole process, so it is kept here and put back in cleanup(),
    // which also runs after a failed test.
    void init() { m_savedPath = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_savedPath); }

    void choosesTheFirstInstalled_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("argument");
        // The two names are listed against the order of preference, so the expected pavucontrol
        // cannot come from the order of installation.
        QTest::newRow("mixer before desktops") << QStringList{u"systemsettings"_s, u"pavucontrol"_s}
                                               << u"pavucontrol"_s << u"--tab=4"_s;
        QTest::newRow("GNOME") << QStringList{u"gnome-control-center"_s} << u"gnome-control-center"_s << u"sound"_s;
        QTest::newRow("KDE 6") << QStringList{u"systemsettings"_s} << u"systemsettings"_s << u"kcm_pulseaudio"_s;
        QTest::newRow("KDE 5") << QStringList{u"systemsettings5"_s} << u"systemsettings5"_s << u"kcm_pulseaudio"_s;
    }

    void choosesTheFirstInstalled()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, program);
        QFETCH(QString, argument);
        QTemporaryDir bin;
        for (const QString &name : installed)
            writeRecorder(bin.path(), name);
        // The temporary folder is the whole PATH, so sound settings installed on the machine
        // cannot be chosen.
        qputenv("PATH", QFile::encodeName(bin.path()));

        SoundSettingsLauncher launcher;
        QVERIFY(launcher.isAvailable());
        QCOMPARE(launcher.command(), (QStringList{bin.filePath(program), argument}));
        QVERIFY(launcher.open());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bin.filePath(program + u".args"_s)), 10000);
        QFile args(bin.filePath(program + u".args"_s));
        QVERIFY(args.open(QIODevice::ReadOnly));
        // echo ends its output with a newline, which trimmed() takes off.
        QCOMPARE(args.readAll().trimmed(), argument.toUtf8());
    }

    void noneInstalled()
    {
        QTemporaryDir empty;
        qputenv("PATH", QFile::encodeName(empty.path()));
        SoundSettingsLauncher launcher;
        QVERIFY(!launcher.isAvailable());
        QVERIFY(launcher.command().isEmpty());
        QVERIFY(!launcher.open());
    }

private:
    QByteArray m_savedPath;
};

QTEST_GUILESS_MAIN(TestSoundSettingsLauncher)
#include "tst_soundsettingslauncher.moc"
