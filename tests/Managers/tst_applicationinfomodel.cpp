// The installed-applications model over desktop entries in test data folders: which entries
// become rows, how Exec lines name their program, the duplicate-name rule, and the table contract.

#include "ApplicationInfoModel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestApplicationInfoModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        const QString bin = m_root.filePath(u"bin"_s);
        QVERIFY(QDir().mkpath(bin));
        for (const char *name : {"recorder", "meeting-app", "editor", "user-tool", "system-tool"})
            makeProgram(bin + u'/' + QLatin1String(name));
        makeProgram(m_root.filePath(u"opt/My App/run app"_s));
        qputenv("PATH", QFile::encodeName(bin));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(u"home"_s)));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root.filePath(u"sys1"_s) + u':' + m_root.filePath(u"sys2"_s)));

        entry(u"sys1"_s, u"recorder.desktop"_s,
              u"Name=Recorder\nName[de]=Rekorder\nComment=Records things\nIcon=recorder\nExec=recorder %U\n"_s);
        entry(u"sys1"_s, u"quoted.desktop"_s,
              u"Name=My App\nExec=\"%1\" --flag\n"_s.arg(m_root.filePath(u"opt/My App/run app"_s)));
        entry(u"sys1"_s, u"env.desktop"_s, u"Name=Meeting\nExec=env GDK_BACKEND=x11 meeting-app %f\n"_s);
        entry(u"sys1"_s, u"missing.desktop"_s, u"Name=Ghost\nExec=not-installed-anywhere\n"_s);
        entry(u"sys1"_s, u"tryexec.desktop"_s, u"Name=Gone\nTryExec=not-installed-anywhere\nExec=editor\n"_s);
        entry(u"sys1"_s, u"hidden.desktop"_s, u"Name=Hidden\nHidden=true\nExec=editor\n"_s);
        entry(u"sys1"_s, u"link.desktop"_s, u"Name=Web\nType=Link\nURL=https://example.org\n"_s, false);
        entry(u"sys1"_s, u"vendor/sub.desktop"_s, u"Name=Editor\nExec=editor\n"_s);
        // The same id in the user's folder hides the system's entry.
        entry(u"home"_s, u"tool.desktop"_s, u"Name=Tool\nExec=user-tool\n"_s);
        entry(u"sys2"_s, u"tool.desktop"_s, u"Name=Tool\nExec=system-tool\n"_s);
        // The same name under another id: a first entry without a program is replaced, one with a
        // program is kept.
        entry(u"sys1"_s, u"broken-dup.desktop"_s, u"Name=Duplicate\nExec=not-installed-anywhere\n"_s);
        entry(u"sys2"_s, u"fixed-dup.desktop"_s, u"Name=Duplicate\nExec=editor\nComment=second\n"_s);
        entry(u"sys1"_s, u"kept.desktop"_s, u"Name=Kept\nExec=recorder\nComment=first\n"_s);
        entry(u"sys2"_s, u"kept-later.desktop"_s, u"Name=Kept\nExec=editor\nComment=second\n"_s);
    }

    void execLines_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("program");
        QTest::newRow("plain with field code") << u"firefox %u"_s << u"firefox"_s;
        QTest::newRow("quoted path with spaces") << u"\"/opt/My App/run app\" --x"_s << u"/opt/My App/run app"_s;
        QTest::newRow("escaped quote inside quotes") << u"\"/opt/a\\\"b\" x"_s << u"/opt/a\"b"_s;
        QTest::newRow("env prefix") << u"env FOO=1 BAR=2 /usr/bin/app --y"_s << u"/usr/bin/app"_s;
        QTest::newRow("only a field code") << u"%F"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("leading spaces") << u"   tool   "_s << u"tool"_s;
    }

    void execLines()
    {
        QFETCH(QString, exec);
        QFETCH(QString, program);
        QCOMPARE(ApplicationInfoModel::execProgram(exec), program);
    }

    void rowsFromDesktopEntries()
    {
        ApplicationInfoModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.update();

        QHash<QString, int> rowByName;
        for (int r = 0; r < model.rowCount(); ++r)
            rowByName.insert(model.index(r, 0).data(ApplicationInfoModel::DISPLAY_NAME).toString(), r);
        QCOMPARE(QSet<QString>(rowByName.keyBegin(), rowByName.keyEnd()),
                 (QSet<QString>{u"Recorder"_s, u"My App"_s, u"Meeting"_s, u"Editor"_s, u"Tool"_s, u"Duplicate"_s,
                                u"Kept"_s}));

        auto value = [&](const QString &name, int role) { return model.index(rowByName.value(name), 0).data(role); };
        const QString bin = m_root.filePath(u"bin"_s);
        QCOMPARE(value(u"Recorder"_s, ApplicationInfoModel::APP_PATH).toString(), bin + u"/recorder"_s);
        QCOMPARE(value(u"Recorder"_s, ApplicationInfoModel::COMMENTS).toString(), u"Records things"_s);
        QCOMPARE(value(u"Recorder"_s, ApplicationInfoModel::DISPLAY_ICON).toString(), u"recorder"_s);
        QCOMPARE(value(u"Recorder"_s, ApplicationInfoModel::INSTALL_LOCATION).toString(), bin);
        QCOMPARE(value(u"My App"_s, ApplicationInfoModel::APP_PATH).toString(), m_root.filePath(u"opt/My App/run app"_s));
        QCOMPARE(value(u"Meeting"_s, ApplicationInfoModel::APP_PATH).toString(), bin + u"/meeting-app"_s);
        QCOMPARE(value(u"Tool"_s, ApplicationInfoModel::APP_PATH).toString(), bin + u"/user-tool"_s);
        QCOMPARE(value(u"Duplicate"_s, ApplicationInfoModel::COMMENTS).toString(), u"second"_s);
        QCOMPARE(value(u"Kept"_s, ApplicationInfoModel::COMMENTS).toString(), u"first"_s);
        QCOMPARE(value(u"Kept"_s, ApplicationInfoModel::URL_INFO_ABOUT).metaType(), QMetaType::fromType<QUrl>());

        // Display role by column; nothing outside the table.
        const int r = rowByName.value(u"Recorder"_s);
        QCOMPARE(model.index(r, 11).data().toString(), bin + u"/recorder"_s);
        QCOMPARE(model.index(r, 8).data().toString(), u"Records things"_s);
        QCOMPARE(model.columnCount(), 12);
        QCOMPARE(model.roleNames().size(), 12);
        QCOMPARE(model.roleNames().value(268), QByteArray("appPath"));
        QCOMPARE(model.headerData(0, Qt::Horizontal, ApplicationInfoModel::APP_PATH).toString(), u"Application path"_s);

        // A second update gives the same rows.
        const int rows = model.rowCount();
        model.update();
        QCOMPARE(model.rowCount(), rows);
    }

private:
    static void makeProgram(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    void entry(const QString &root, const QString &name, const QString &body, bool application = true)
    {
        const QString path = m_root.filePath(root + u"/applications/"_s + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\n");
        if (application)
            f.write("Type=Application\n");
        f.write(body.toUtf8());
        f.write("\n[Desktop Action New]\nName=Not this\nExec=editor\n");
    }

    QTemporaryDir m_root;
};

QTEST_GUILESS_MAIN(TestApplicationInfoModel)
#include "tst_applicationinfomodel.moc"
