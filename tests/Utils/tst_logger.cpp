#include "Logger.h"
#include "PrivateTree.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>

#include <sys/resource.h>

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
    if (mode == "--child-full-disk"_L1) {
        // The file may grow by 10 bytes only, as on a disk that fills up, and then has room again.
        Logger::setFileOverride(arg);
        Logger::instance()->log(Logger::Info, u"before"_s);
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit room = limit;
        limit.rlim_cur = rlim_t(QFileInfo(arg).size() + 10);
        setrlimit(RLIMIT_FSIZE, &limit);
        Logger::instance()->log(Logger::Info, u"written while the disk was full "_s + QString(u'x').repeated(100));
        setrlimit(RLIMIT_FSIZE, &room);
        Logger::instance()->log(Logger::Info, u"after the disk had room again"_s);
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

    // A child that writes one line to the daily log of the data folder dataHome; true when it ended
    // normally with 0.
    static bool writesDailyLog(const QString &dataHome)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_DATA_HOME"_s, dataHome);
        QByteArray out, err;
        int code = -1;
        return runChild({u"--child-daily"_s}, env, &out, &err, &code) == QProcess::NormalExit && code == 0;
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
        // The home folder inside URLs and other text.
        QTest::newRow("file URL") << u"open file:///home/u/notes/a.txt"_s << u"open file://~/notes/a.txt"_s;
        QTest::newRow("file URL of a recording")
            << u"drop file:///home/u/Records/x_record.flac"_s << "drop file://Records/"_L1 + tok(u"x_record"_s) + ".flac"_L1;
        QTest::newRow("file URL, folder only") << u"QUrl(\"file:///home/u\")"_s << u"QUrl(\"file://~\")"_s;
        QTest::newRow("in markup") << u"<path>/home/u/Music</path>"_s << u"<path>~/Music</path>"_s;
        QTest::newRow("after a closing bracket") << u"[x]/home/u/models"_s << u"[x]~/models"_s;
        QTest::newRow("after a pipe") << u"a|/home/u/b"_s << u"a|~/b"_s;
        QTest::newRow("in braces") << u"{/home/u}"_s << u"{~}"_s;
        QTest::newRow("end of a sentence") << u"saved in /home/u."_s << u"saved in ~."_s;
        QTest::newRow("two in one message") << u"/home/u/a -> /home/u/b"_s << u"~/a -> ~/b"_s;
        QTest::newRow("a longer folder name after a dot") << u"/home/u.old/x"_s << u"/home/u.old/x"_s;
        QTest::newRow("a longer folder name") << u"x=/home/u-2/y"_s << u"x=/home/u-2/y"_s;
        // The user name and password of a URL.
        QTest::newRow("URL with user and password")
            << u"endpoint https://ann:s3cret@api.example.com/v2/x"_s << u"endpoint https://api.example.com/v2/x"_s;
        QTest::newRow("URL with a user only") << u"proxy http://ann@10.0.0.1:8080/"_s << u"proxy http://10.0.0.1:8080/"_s;
        QTest::newRow("invalid URL with a password")
            << u"ignoring (http://ann:pw@bad host/x)"_s << u"ignoring (http://bad host/x)"_s;
        QTest::newRow("@ in a path is kept") << u"https://host.example/a@b"_s << u"https://host.example/a@b"_s;
        QTest::newRow("e-mail address is kept") << u"mail ann@example.com about a/b"_s << u"mail ann@example.com about a/b"_s;
    }

    void redact()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(Logger::redact(message), expected);
    }

    // Outside text as one plain line: nothing that acts on a console, breaks the line or hides
    // text gets through; long text is cut with its length.
    void escaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << u"Hello, wörld €"_s << 100 << u"Hello, wörld €"_s;
        QTest::newRow("line breaks and tab") << u"a\nb\r\nc\td"_s << 100 << u"a\\nb\\r\\nc\\td"_s;
        QTest::newRow("backslash") << u"C:\\x"_s << 100 << u"C:\\\\x"_s;
        QTest::newRow("terminal escape") << u"\x1b[2Jgone"_s << 100 << u"\\u001b[2Jgone"_s;
        QTest::newRow("NUL and DEL") << QString(u"a"_s + QChar(0) + u"b\x7f"_s) << 100 << u"a\\u0000b\\u007f"_s;
        QTest::newRow("C1 control") << u"x\u009by"_s << 100 << u"x\\u009by"_s;
        QTest::newRow("right-to-left override") << u"abc\u202Etxt.exe"_s << 100 << u"abc\\u202etxt.exe"_s;
        QTest::newRow("line separator") << u"a\u2028b"_s << 100 << u"a\\u2028b"_s;
        QTest::newRow("emoji kept") << u"ok \U0001F600"_s << 100 << u"ok \U0001F600"_s;
        QTest::newRow("cut") << u"abcdefghij"_s << 4 << u"abcd... (cut, 10 characters in all)"_s;
        QTest::newRow("cut never halves a character") << u"ab\U0001F600cd"_s << 3 << u"ab... (cut, 6 characters in all)"_s;
        QTest::newRow("nothing") << QString() << 10 << QString();
    }
    void escaped()
    {
        QFETCH(QString, text);
        QFETCH(int, maxChars);
        QFETCH(QString, expected);
        QCOMPARE(Logger::escaped(text, maxChars), expected);
    }

    void escapedUtf8()
    {
        // Malformed bytes become U+FFFD; only as many bytes are decoded as the cut needs.
        QCOMPARE(Logger::escapedUtf8(QByteArray("ok\xff\x01"), 100), u"ok\uFFFD\\u0001"_s);
        const QByteArray big(50 * 1024 * 1024, '\x07');
        QCOMPARE(Logger::escapedUtf8(big, 2), u"\\u0007\\u0007... (cut, 52428800 bytes in all)"_s);
    }

    // Every line: control characters other than line feed and tab are written as escapes.
    void controlsInMessages_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("carriage return") << u"done\rFAKE LINE"_s << u"done\\rFAKE LINE"_s;
        QTest::newRow("escape sequence") << u"\x1b]0;title\x07"_s << u"\\u001b]0;title\\u0007"_s;
        QTest::newRow("line feed and tab kept") << u"a\n\tb"_s << u"a\n\tb"_s;
        QTest::newRow("nothing to do") << u"plain"_s << u"plain"_s;
    }
    void controlsInMessages()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(Logger::withoutControls(message), expected);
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

    // A write the disk did not take in full does not end the log: the next line goes on writing,
    // and the cut line is completed before it.
    void logGoesOnAfterAFailedWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"full.log"_s);
        QByteArray out, err;
        int code = -1;
        QCOMPARE(runChild({u"--child-full-disk"_s, path}, QProcessEnvironment::systemEnvironment(), &out, &err, &code),
                 QProcess::NormalExit);
        QCOMPARE(code, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        QCOMPARE(lines.size(), 4); // three lines and the end
        QVERIFY2(lines.at(0).endsWith(u"] before"_s), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).endsWith(u"full "_s + QString(u'x').repeated(100)), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).endsWith(u"] after the disk had room again"_s), qPrintable(lines.at(2)));
    }

    void dailyFileBannerAndRetention()
    {
        QTemporaryDir data;
        const QString logs = data.path() + "/Lortex Labs/Morvid/logs"_L1;
        QVERIFY(QDir().mkpath(logs));
        touch(logs + "/morvid_2000-01-01.log"_L1, 10, QDateTime::currentDateTime().addDays(-20));

        QVERIFY(writesDailyLog(data.path()));

        QVERIFY(!QFile::exists(logs + "/morvid_2000-01-01.log"_L1));
        QFile file(logs + "/morvid_"_L1 + QDate::currentDate().toString(u"yyyy-MM-dd"_s) + ".log"_L1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QString rule(40, u'=');
        const QRegularExpression banner(u"^\n"_s + rule + u"\nApplication started: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n"_s
                                        + rule + u"\n\n\\[[^]]+\\] \\[INFO    \\] \\[main.cpp\\] daily line\n$"_s);
        QVERIFY2(banner.match(text).hasMatch(), qPrintable(text));
    }

    // The logs tell what the user recorded and did: whatever the umask, the log folder and every
    // log in it are the user's alone, those an earlier version wrote under the umask included, and
    // at a first start so are the data folders made for them.
    void logsAreTheUsersAlone_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("first start") << false;
        QTest::newRow("logs of an earlier version") << true;
    }
    void logsAreTheUsersAlone()
    {
        QFETCH(bool, earlier);
        QTemporaryDir data;
        const QString organisation = data.path() + "/Lortex Labs"_L1;
        const QString logs = organisation + "/Morvid/logs"_L1;
        const ScopedUmask underUmask{022};
        if (earlier) {
            QVERIFY(QDir().mkpath(logs));
            touch(logs + "/morvid_"_L1 + QDate::currentDate().addDays(-1).toString(u"yyyy-MM-dd"_s) + ".log"_L1, 10,
                  QDateTime::currentDateTime().addDays(-1));
            QCOMPARE(openToOthers(logs).size(), 2);
        }
        QVERIFY(writesDailyLog(data.path()));
        const QString today = logs + "/morvid_"_L1 + QDate::currentDate().toString(u"yyyy-MM-dd"_s) + ".log"_L1;
        QVERIFY(QFileInfo(today).size() > 0);
        QCOMPARE(openToOthers(earlier ? logs : organisation), QStringList());
        QCOMPARE(QDir(logs).entryList(QDir::Files).size(), earlier ? 2 : 1);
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
