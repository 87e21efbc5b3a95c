#include "Logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace Qt::StringLiterals;

// The redaction table is written for this home folder; main() sets it before Qt reads it.
static const char kHome[] = "/home/u";

// Child modes: the logger is a process-wide singleton, so what depends on its construction (override
// file, daily file, console split, fatal messages) runs in a fresh process of this executable.
static int childMain(const QString &mode, const QString &arg)
{
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    if (mode == "--child-override"_L1) {
        Logger::setFileOverride(arg);
        for (int level : {0, 1, 2, 3, 4, 7, -1})
            Logger::instance()->log(level, u"message %1"_s.arg(level), u"..\\Utils\\Child.cpp"_s);
        Logger::setFileOverride(arg + ".late"_L1); // no effect: the instance exists
        Logger::instance()->log(1, u"after"_s);
        return 0;
    }
    if (mode == "--child-daily"_L1) {
        Logger::instance()->log(Logger::Info, u"daily line"_s, u"src/main/main.cpp"_s);
        return 0;
    }
    if (mode == "--child-fatal"_L1) {
        Logger::setFileOverride(arg);
        qInstallMessageHandler(Logger::messageHandler);
        qFatal("fatal %s", "boom");
    }
    return 2;
}

class TestLogger : public QObject
{
    Q_OBJECT

private:
    static QString tok(const QString &name) { return Logger::fileToken(name); }

    static QProcess::ExitStatus runChild(const QStringList &args, const QProcessEnvironment &env,
                                         QByteArray *out, QByteArray *err, int *code)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), args);
        p.waitForFinished(30000);
        *out = p.readAllStandardOutput();
        *err = p.readAllStandardError();
        *code = p.exitCode();
        return p.exitStatus();
    }

    static void touch(const QString &path, qint64 size, const QDateTime &modified)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(size));
        QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }

private slots:
    void redact_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");

        QTest::newRow("home music file") << u"open /home/u/Music/talk.MP3"_s << "open "_L1 + tok(u"talk"_s) + ".MP3"_L1;
        QTest::newRow("records part kept folder")
            << u"~/Records/x_record.flac.part"_s << "Records/"_L1 + tok(u"x_record"_s) + ".flac.part"_L1;
        QTest::newRow("records spelled in capitals")
            << u"~\\RECORDS\\x_record.flac.part"_s << "RECORDS/"_L1 + tok(u"x_record"_s) + ".flac.part"_L1;
        QTest::newRow("windows records under home")
            << u"C:\\Users\\user\\Morvid\\Records\\2025-03-01_09-15-02_record.flac"_s
            << "Records/"_L1 + tok(u"2025-03-01_09-15-02_record"_s) + ".flac"_L1;
        QTest::newRow("sidecar suffix") << u"D:\\Audio\\talk.sys.flac.part"_s << tok(u"talk"_s) + ".sys.flac.part"_L1;
        QTest::newRow("model file kept") << u"C:\\Program Files\\app\\model.gguf"_s
                                         << u"C:\\Program Files\\app\\model.gguf"_s;
        QTest::newRow("model under home") << u"loading /home/u/models/m.gguf"_s << u"loading ~/models/m.gguf"_s;
        QTest::newRow("two drive paths") << u"C:\\a.wav D:\\b.wav"_s
                                         << tok(u"a"_s) + ".wav "_L1 + tok(u"b"_s) + ".wav"_L1;
        QTest::newRow("removable media") << u"/run/media/u/usb/x.wav done"_s << tok(u"x"_s) + ".wav done"_L1;
        QTest::newRow("srv") << u"/srv/a.flac"_s << tok(u"a"_s) + ".flac"_L1;
        QTest::newRow("tmp folder kept") << u"/tmp/conv.wav"_s << "tmp/"_L1 + tok(u"conv"_s) + ".wav"_L1;
        QTest::newRow("sidecars folder kept")
            << u"/var/lib/x/sidecars/rec.spk"_s << "sidecars/"_L1 + tok(u"rec"_s) + ".spk"_L1;
        QTest::newRow("network share") << u"\\\\server\\share\\call.m4a"_s << tok(u"call"_s) + ".m4a"_L1;
        QTest::newRow("transcription json")
            << u"/home/u/Records/m_transcription.json"_s << "Records/"_L1 + tok(u"m"_s) + "_transcription.json"_L1;
        QTest::newRow("quoted path") << u"file '/home/u/x.wav' gone"_s << "file '"_L1 + tok(u"x"_s) + ".wav' gone"_L1;
        QTest::newRow("letter after extension") << u"/tmp/a.flacx"_s << u"/tmp/a.flacx"_s;
        QTest::newRow("no separator") << u"talk.wav done"_s << u"talk.wav done"_s;
        QTest::newRow("no dot, only home") << u"/home/u/no-dot"_s << u"~/no-dot"_s;
        QTest::newRow("relative path kept") << u"Records/x.wav"_s << u"Records/x.wav"_s;
        // The home folder only as a whole path component.
        QTest::newRow("home as the prefix of another user's folder")
            << u"open /home/ua/talk.wav"_s << "open "_L1 + tok(u"talk"_s) + ".wav"_L1;
        QTest::newRow("other user's folder, no recording") << u"/home/ua/notes"_s << u"/home/ua/notes"_s;
        QTest::newRow("home alone, quoted") << u"cd '/home/u' done"_s << u"cd '~' done"_s;
        QTest::newRow("home at the end") << u"HOME=/home/u"_s << u"HOME=~"_s;
        QTest::newRow("home inside another path") << u"/mnt/home/u/x"_s << u"/mnt/home/u/x"_s;
        QTest::newRow("home in capitals") << u"/HOME/U/Music/x"_s << u"~/Music/x"_s;
    }

    void redact()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(Logger::redact(message), expected);
    }

    void tokensAreStablePerName()
    {
        QCOMPARE(Logger::redact(u"/tmp/a.wav"_s), Logger::redact(u"/tmp/a.wav"_s));
        QVERIFY(Logger::fileToken(u"a"_s) != Logger::fileToken(u"b"_s));
        QVERIFY(QRegularExpression(u"^<file [0-9a-f]{8}>$"_s).match(Logger::fileToken(u"a"_s)).hasMatch());
    }

    void fileLabel_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sidecar") << u"C:\\x\\2025-03-01_09-15-02_record.sys.flac"_s
                                 << tok(u"2025-03-01_09-15-02_record"_s) + ".sys.flac"_L1;
        QTest::newRow("plain suffix") << u"/a/notes.tar.gz"_s << tok(u"notes.tar"_s) + ".gz"_L1;
        QTest::newRow("no suffix") << u"/a/README"_s << tok(u"README"_s);
        QTest::newRow("case kept") << u"Talk.WAV"_s << tok(u"Talk"_s) + ".WAV"_L1;
    }

    void fileLabel()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(Logger::fileLabel(path), expected);
    }

    void formatLine_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("tail");
        QTest::newRow("info windows path") << 1 << u"..\\main.cpp"_s << u"[INFO    ] [main.cpp] hi"_s;
        QTest::newRow("debug unix path") << 0 << u"src/Utils/Foo.cpp"_s << u"[DEBUG   ] [Foo.cpp] hi"_s;
        QTest::newRow("warning no source") << 2 << QString() << u"[WARNING ] hi"_s;
        QTest::newRow("critical") << 3 << u"x.cpp"_s << u"[CRITICAL] [x.cpp] hi"_s;
        QTest::newRow("fatal") << 4 << QString() << u"[FATAL   ] hi"_s;
        QTest::newRow("unknown") << 7 << QString() << u"[UNKNOWN ] hi"_s;
    }

    void formatLine()
    {
        QFETCH(int, level);
        QFETCH(QString, source);
        QFETCH(QString, tail);
        const QString line = Logger::formatLine(level, u"hi"_s, source);
        const QRegularExpression shape(u"^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] "_s
                                       + QRegularExpression::escape(tail) + u"$"_s);
        QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
    }

    void retentionByAge()
    {
        QTemporaryDir dir;
        const QDateTime now = QDateTime::currentDateTime();
        for (int day = 0; day < 15; ++day)
            touch(dir.filePath(u"morvid_day%1.log"_s.arg(day)), 100, now.addDays(-day).addSecs(-3600));
        touch(dir.filePath(u"other.log"_s), 100, now.addDays(-30));
        QCOMPARE(Logger::removeOldLogs(dir.path()), 1);
        QVERIFY(!QFile::exists(dir.filePath(u"morvid_day14.log"_s)));
        QVERIFY(QFile::exists(dir.filePath(u"morvid_day13.log"_s)));
        QVERIFY(QFile::exists(dir.filePath(u"other.log"_s)));
    }

    void retentionBySize()
    {
        QTemporaryDir dir;
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 size = 30 * 1024 * 1024;
        touch(dir.filePath(u"morvid_a.log"_s), size, now.addSecs(-300));
        touch(dir.filePath(u"morvid_b.log"_s), size, now.addSecs(-200));
        touch(dir.filePath(u"morvid_c.log"_s), size, now.addSecs(-100));
        QCOMPARE(Logger::removeOldLogs(dir.path()), 2);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"morvid_c.log"_s});
    }

    void overrideFileAndConsoleSplit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"probe.log"_s);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old content\n");
        }
        QByteArray out, err;
        int code = -1;
        QCOMPARE(runChild({u"--child-override"_s, path}, QProcessEnvironment::systemEnvironment(), &out, &err, &code),
                 QProcess::NormalExit);
        QCOMPARE(code, 0);

        auto has = [](const QByteArray &stream, const char *tail) { return stream.contains(tail); };
        QVERIFY(has(out, "[DEBUG   ] [Child.cpp] message 0\n"));
        QVERIFY(has(out, "[INFO    ] [Child.cpp] message 1\n"));
        QVERIFY(has(out, "[UNKNOWN ] [Child.cpp] message 7\n"));
        QVERIFY(has(err, "[WARNING ] [Child.cpp] message 2\n"));
        QVERIFY(has(err, "[CRITICAL] [Child.cpp] message 3\n"));
        QVERIFY(has(err, "[FATAL   ] [Child.cpp] message 4\n"));
        QVERIFY(!has(out, "message 2") && !has(err, "message 1"));
        QVERIFY(!has(out + err, "message -1"));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(!text.contains("old content"));
        QVERIFY(!text.contains("Application started"));
        QCOMPARE(text.count('\n'), 7); // levels 0-4, 7 and "after"
        QVERIFY(text.contains("message 4") && text.contains("after"));
        QVERIFY(!QFile::exists(path + ".late"_L1));
    }

    void dailyFileBannerAndRetention()
    {
        QTemporaryDir data;
        const QString logs = data.path() + "/Lortex Labs/Morvid/logs"_L1;
        QVERIFY(QDir().mkpath(logs));
        touch(logs + "/morvid_2000-01-01.log"_L1, 10, QDateTime::currentDateTime().addDays(-20));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_DATA_HOME"_s, data.path());
        QByteArray out, err;
        int code = -1;
        QCOMPARE(runChild({u"--child-daily"_s}, env, &out, &err, &code), QProcess::NormalExit);
        QCOMPARE(code, 0);

        QVERIFY(!QFile::exists(logs + "/morvid_2000-01-01.log"_L1));
        QFile file(logs + "/morvid_"_L1 + QDate::currentDate().toString(u"yyyy-MM-dd"_s) + ".log"_L1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QString rule(40, u'=');
        const QRegularExpression banner(u"^\n"_s + rule + u"\nApplication started: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n"_s
                                        + rule + u"\n\n\\[[^]]+\\] \\[INFO    \\] \\[main.cpp\\] daily line\n$"_s);
        QVERIFY2(banner.match(text).hasMatch(), qPrintable(text));
    }

    void fatalQtMessageIsWrittenBeforeAbort()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"fatal.log"_s);
        QByteArray out, err;
        int code = -1;
        QCOMPARE(runChild({u"--child-fatal"_s, path}, QProcessEnvironment::systemEnvironment(), &out, &err, &code),
                 QProcess::CrashExit);
        QVERIFY(err.contains("[FATAL   ]"));
        QVERIFY(err.contains("fatal boom"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("fatal boom"));
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strncmp(argv[1], "--child-", 8) == 0) {
        QCoreApplication app(argc, argv);
        return childMain(QString::fromLocal8Bit(argv[1]), argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    }
    qputenv("HOME", kHome);
    QCoreApplication app(argc, argv);
    TestLogger test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logger.moc"
