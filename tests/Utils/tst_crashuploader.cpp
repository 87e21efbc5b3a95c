// Crash-report upload: the records' parsing and the runs against a loopback HTTP server, with
// one record written by a real crash of a child process.
#include "CrashReporter.h"
#include "CrashUploader.h"
#include "LogCapture.h"
#include "LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>

using namespace Qt::StringLiterals;

// Rows of test data travel through Qt's meta-type system, and answers_data() has a column that
// holds lists of routes.
Q_DECLARE_METATYPE(LoopbackHttpServer::Route)

namespace {

// When this variable is "segv", main() runs crashChild() in place of the tests; realCrashIsSent()
// sets it for the child only.
const char kCrashVariable[] = "MORVID_TEST_CRASH";
const QString kPath = u"/v2/crashes"_s;

// The address is read from a volatile at run time, so the compiler can neither see the constant
// nor drop the write through the result. 0x10 is also the fault address that realCrashIsSent()
// expects in the report.
volatile int *badAddress()
{
    static volatile uintptr_t address = 0x10;
    return reinterpret_cast<volatile int *>(address);
}

// The reporter is installed and the stage set before the write, since both have to be in place
// when the signal arrives. The return is reached only if the write does not fault; the child then
// exits normally and the parent's CrashExit check fails.
int crashChild()
{
    CrashReporter::install(u"1.1.8"_s);
    CrashReporter::setStage("whisper-run-vulkan");
    *badAddress() = 1;
    return 3;
}

// Builds a JSON answer with the given status; the default body is an empty object, which carries
// no id.
LoopbackHttpServer::Route answer(int status, const QByteArray &body = "{}")
{
    LoopbackHttpServer::Route route;
    route.status = status;
    route.contentType = "application/json";
    route.body = body;
    return route;
}

// A body that is not a JSON object gives an empty one, so later lookups yield empty values and the
// comparison fails without a crash.
QJsonObject bodyOf(const LoopbackHttpServer::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Returns the path, or a null string when the file cannot be opened, which is why callers test for
// isEmpty(). The file is closed on return, so its bytes can be read at once.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

// The default path does not exist: the start time can come only from its name, and no dump lies
// beside it. The version passed here, 1.1.8, is a fallback that differs from the 1.1.7 in
// kExceptionRecord.
QJsonObject parse(const QString &text, const QString &path = u"/nonexistent/crash_2026-03-01_08-15-02.txt"_s)
{
    return CrashUploader::buildPayload(text, path, u"dev-1"_s, u"1.1.8"_s);
}

// The crash line has neither a code nor an address, so both have to be taken from the detail line.
const QString kExceptionRecord = u"crash: exception\n"
                                 "detail: code=0xC0000005 at engine.dll+0x10 (read of 0x0)\n"
                                 "stage: whisper-run-vulkan\n"
                                 "version: 1.1.7\n"
                                 "backtrace:\n"
                                 "engine.dll+0x10\n"
                                 "  morvid.exe+0x2000\n"
                                 "\n"_s;

} // namespace

// One server and one log capture serve all tests. init() brings the folder, the routes, the stored
// requests and the captured lines back to a known state before each test and each data row.
class TestCrashUploader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase(), once the folder is known to be valid. Being declared after m_dir
    // it is destroyed first, before the folder with its log file is removed.
    std::unique_ptr<LogCapture> m_log;
    LoopbackHttpServer m_server;

    QString folder() const { return CrashReporter::crashesDir(); }

    // Sorting by name is sorting by date here, because the names hold year, month and day with
    // leading zeros.
    QStringList recordNames() const { return QDir(folder()).entryList({u"crash_*.txt"_s}, QDir::Files, QDir::Name); }

    // Writes one record per day from 1 January on. The day is a fixed 0 followed by one digit, so
    // count must not exceed 9: a tenth record would get the day 010.
    void writeRecords(int count)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(!writeFile(folder() + u"/crash_2026-01-0%1_10-00-00.txt"_s.arg(i + 1),
                               "crash: abort\ndetail: abort()\nstage: idle\nversion: 1.1.8\n")
                         .isEmpty());
    }

    // Lists the start times in the order the server received them; as writeRecords() gives each
    // record its own day, a time identifies its record.
    QStringList sentNames() const
    {
        QStringList names;
        for (const auto &request : m_server.requests(kPath))
            names << bodyOf(request).value(u"occurred_at").toString();
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = std::make_unique<LogCapture>(m_dir.filePath(u"crash.log"_s));
        QVERIFY(m_server.listen());
    }

    // The address is set anew each time because nothingToDo() removes it. The default route
    // accepts with the id r1, which the log check in sevenRecords() relies on, and taking the
    // lines at the end discards what an earlier test logged.
    void init()
    {
        QDir(folder()).removeRecursively();
        QVERIFY(QDir().mkpath(folder()));
        qputenv("MORVID_API_BASE_URL", m_server.url(QString()).toString().toUtf8());
        m_server.clearRequests();
        m_server.setRoute(kPath, answer(202, R"({"id":"r1"})"));
        m_log->takeLines();
    }

    void exceptionRecord()
    {
        const QJsonObject report = parse(kExceptionRecord);
        // The signal is made up of the crash line's word and the code from the detail, with its
        // hex digits in lower case.
        QCOMPARE(report.value(u"signal").toString(), u"exception 0xc0000005"_s);
        // The code is sent as a signed 32-bit number: 0xC0000005 is 3221225477, and minus
        // 4294967296 that gives -1073741819.
        QCOMPARE(report.value(u"signal_code").toInt(), -1073741819);
        // The address is the place named after "at" in the detail, not the 0x0 that was read.
        QCOMPARE(report.value(u"fault_addr").toString(), u"engine.dll+0x10"_s);
        QCOMPARE(report.value(u"stage").toString(), u"whisper-run-vulkan"_s);
        QCOMPARE(report.value(u"app_version").toString(), u"1.1.7"_s);
        // Frames keep their leading spaces, and the blank line that closes the record does not
        // become a frame.
        QCOMPARE(report.value(u"frames").toArray(), (QJsonArray{u"engine.dll+0x10"_s, u"  morvid.exe+0x2000"_s}));
        QCOMPARE(report.value(u"raw").toString(), kExceptionRecord); // a matching detail stays
        // The record says nothing of a system, so this value comes from the running program, and
        // the check holds on Linux only.
        QCOMPARE(report.value(u"os").toString(), u"linux"_s);
        QCOMPARE(report.value(u"device_id").toString(), u"dev-1"_s);
        QCOMPARE(report.value(u"artifacts").toArray(), QJsonArray());
        QVERIFY(!report.value(u"os_version").toString().isEmpty());
        // The record's name is its local start time; occurred_at is that time in UTC.
        QCOMPARE(report.value(u"occurred_at").toString(),
                 QDateTime(QDate(2026, 3, 1), QTime(8, 15, 2)).toUTC().toString(Qt::ISODate));
    }

    void crashLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariant>("code");     // invalid: absent
        QTest::addColumn<QString>("faultAddr"); // null: absent
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("rawDetail");

        // An address on the crash line takes precedence: 0x0 is reported although the detail names
        // morvid+0x1a2b. The number in brackets becomes the code.
        QTest::newRow("linux signal, long form")
            << u"crash: SIGSEGV (11) fault_addr=0x0\ndetail: SEGV_MAPERR at morvid+0x1a2b (write to 0x0)\nbacktrace:\n"
               "0x55d0c0de1234\nmorvid+0x1a2b\n\n"_s
            << u"SIGSEGV"_s << QVariant(11) << u"0x0"_s << 2 << u"detail: SEGV_MAPERR at morvid+0x1a2b (write to 0x0)"_s;
        // A detail of no known form is replaced in the raw text, as it could hold anything the
        // user typed or said; this row and the next cover it.
        QTest::newRow("abort with a free-text detail")
            << u"crash: abort\ndetail: ggml abort\nstage: llama-run-cpu\n"_s << u"abort"_s << QVariant() << QString() << 0
            << u"detail: [removed]"_s;
        QTest::newRow("terminate with an exception's text")
            << u"crash: std::terminate\ndetail: secret user text\n"_s << u"std::terminate"_s << QVariant() << QString()
            << 0 << u"detail: [removed]"_s;
        QTest::newRow("gpu probe report")
            << u"crash: gpu-probe timeout\nstage: llama-run-vulkan\nversion: 1.1.8\nprobe: engine=llama\n"_s
            << u"gpu-probe timeout"_s << QVariant() << QString() << 0 << QString();
        // 0x1C0000005 needs 33 bits. It counts as 0 and is not cut to its lower half, which would
        // pass for the valid code 0xC0000005; the address is still read.
        QTest::newRow("code wider than 32 bits")
            << u"crash: exception\ndetail: code=0x1C0000005 at m+0x10\n"_s << u"exception 0x00000000"_s << QVariant(0)
            << u"m+0x10"_s << 0 << u"detail: code=0x1C0000005 at m+0x10"_s;
        QTest::newRow("second crash line in the header is ignored")
            << u"crash: first\ncrash: second\nstage: s\n"_s << u"first"_s << QVariant() << QString() << 0 << QString();
        // Only f1 is a frame: the second crash line closes the list, so f2 is ignored and the
        // signal remains the first one.
        QTest::newRow("crash line ends the backtrace")
            << u"crash: a\nbacktrace:\nf1\ncrash: b\nf2\n"_s << u"a"_s << QVariant() << QString() << 1 << QString();
        QTest::newRow("nothing recognisable") << u"garbage\nmore\n"_s << QString() << QVariant() << QString() << 0
                                              << QString();
    }

    void crashLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, signal);
        QFETCH(QVariant, code);
        QFETCH(QString, faultAddr);
        QFETCH(int, frames);
        QFETCH(QString, rawDetail);
        const QJsonObject report = parse(text);
        // A null string in the row means that the key must be absent, not merely empty; the same
        // goes for an invalid code and a null fault address.
        QCOMPARE(report.contains(u"signal"), !signal.isNull());
        QCOMPARE(report.value(u"signal").toString(), signal);
        QCOMPARE(report.contains(u"signal_code"), code.isValid());
        if (code.isValid())
            QCOMPARE(report.value(u"signal_code").toInt(), code.toInt());
        QCOMPARE(report.contains(u"fault_addr"), !faultAddr.isNull());
        QCOMPARE(report.value(u"fault_addr").toString(), faultAddr);
        QCOMPARE(report.value(u"frames").toArray().size(), frames);
        // The raw text is split into lines so that the whole line has to match; a shortened or
        // extended detail would not pass.
        if (!rawDetail.isEmpty())
            QVERIFY2(report.value(u"raw").toString().split(u'\n').contains(rawDetail),
                     qPrintable(report.value(u"raw").toString()));
    }

    // Seventy frames are cut to 64, and each kept frame, over 600 characters long, to 512.
    void limits()
    {
        QString text = u"crash: abort\nbacktrace:\n"_s;
        for (int i = 0; i < 70; ++i)
            text += u"frame%1 "_s.arg(i) + QString(600, u'x') + u'\n';
        const QJsonArray frames = parse(text).value(u"frames").toArray();
        QCOMPARE(frames.size(), 64);
        QCOMPARE(frames.at(63).toString().size(), 512);

        // 2-byte characters from an odd offset: the cut lands inside one and backs off.
        const QString big = u"crash: abort\n"_s + QString(9000, QChar(0xE9));
        // The first line takes 13 bytes and the rest 18000. Of the 16384 allowed, 16371 remain for
        // 2-byte characters, so 8185 fit and take 16370: 13 + 16370 = 16383.
        const QByteArray raw = parse(big).value(u"raw").toString().toUtf8();
        QVERIFY(raw.size() <= 16384);
        QCOMPARE(raw.size(), 16383);
        QVERIFY(QString::fromUtf8(raw).endsWith(QChar(0xE9)));

        // The signal has a limit of its own: 32 of the 40 characters are kept.
        QCOMPARE(parse(u"crash: "_s + QString(40, u'k')).value(u"signal").toString().size(), 32);
    }

    void timeFromTheFileWhenTheNameHasNone()
    {
        // The name has the right shape but month 13, so it gives no valid time and the file's
        // modification time has to serve.
        const QString path = writeFile(folder() + u"/crash_2026-13-01_10-00-00.txt"_s, "crash: x\n");
        QVERIFY(!path.isEmpty());
        const QDateTime modified(QDate(2025, 6, 7), QTime(8, 9, 10), Qt::UTC);
        QFile file(path);
        // ReadWrite keeps the content, where WriteOnly would empty the file; setFileTime() needs
        // the file open.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(CrashUploader::occurredAt(path), u"2025-06-07T08:09:10Z"_s);
        // A minidump beside the record is announced, never sent.
        QVERIFY(!writeFile(path + u".dmp"_s, "MDMP").isEmpty());
        QCOMPARE(parse(u"crash: x\n"_s, path).value(u"artifacts").toArray(), QJsonArray{u"minidump"_s});
    }

    // Seven records: the five oldest go in name order, two stay for the next run.
    void sevenRecords()
    {
        writeRecords(7);
        CrashUploader uploader;
        uploader.setDeviceId(u"dev-1"_s);
        uploader.setAppVersion(u"1.1.8"_s);
        // The spy is connected before start() so that no signal can be missed.
        QSignalSpy finished(&uploader, &CrashUploader::finished);
        uploader.start();
        // The line is looked for without running the event loop, so start() has to count the
        // records and log before it returns.
        QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                         u"[CrashUploader] 7 crash record(s) pending, sending up to 5"_s));
        uploader.start(); // ignored during a run
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.count(), 1);
        // The first argument is the number sent, the second the number still waiting: 7 - 5 = 2.
        QCOMPARE(finished.at(0).at(0).toInt(), 5);
        QCOMPARE(finished.at(0).at(1).toInt(), 2);
        QCOMPARE(m_server.requests(kPath).size(), 5);
        QStringList expected;
        // The record names hold local time and the reports UTC, so the expected values are
        // converted in the same way.
        for (int day = 1; day <= 5; ++day)
            expected << QDateTime(QDate(2026, 1, day), QTime(10, 0)).toUTC().toString(Qt::ISODate);
        QCOMPARE(sentNames(), expected);
        QCOMPARE(recordNames(), (QStringList{u"crash_2026-01-06_10-00-00.txt"_s, u"crash_2026-01-07_10-00-00.txt"_s}));
        const QStringList log = m_log->takeLines();
        QVERIFY(LogCapture::containsLine(log, u"[CrashUploader] Accepted crash_2026-01-01_10-00-00.txt (id=r1)"_s));
        QVERIFY(LogCapture::containsLine(log, u"[CrashUploader] Done: 5 sent, 2 kept"_s));
        const LoopbackHttpServer::Request first = m_server.requests(kPath).first();
        QCOMPARE(first.method, QByteArray("POST"));
        QCOMPARE(first.header("content-type"), QByteArray("application/json"));
        // Compact JSON with sorted keys: the body is its own canonical form.
        QCOMPARE(first.body, QJsonDocument(bodyOf(first)).toJson(QJsonDocument::Compact));
    }

    void answers_data()
    {
        QTest::addColumn<QList<LoopbackHttpServer::Route>>("routes");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("left"); // records in the folder afterwards
        QTest::addColumn<QString>("line");

        // The first of five records is accepted and the second meets the 503, which ends the run
        // after two requests. That second record stays too, so 4 are kept.
        QTest::newRow("503 on the second") << QList{answer(202), answer(503)} << 2 << 1 << 4 << 4
                                           << u"Stopping: crash reporting disabled on the server (503) at crash_2026-01-02_10-00-00.txt"_s;
        QTest::newRow("429") << QList{answer(429)} << 1 << 0 << 5 << 5
                             << u"Stopping: rate limited at crash_2026-01-01_10-00-00.txt"_s;
        // Only 202 counts as accepted; another success status stops the run and keeps the record.
        QTest::newRow("200 is unexpected") << QList{answer(200)} << 1 << 0 << 5 << 5
                                           << u"Stopping: unexpected status 200 for crash_2026-01-01_10-00-00.txt"_s;
        // The last route of a list answers all further requests, so the four records after the
        // first get 202. A discarded record is deleted but counts neither as sent nor as kept.
        QTest::newRow("400 discards and goes on") << QList{answer(400), answer(202)} << 5 << 4 << 0 << 0
                                                  << u"Discarding crash_2026-01-01_10-00-00.txt: rejected (400)"_s;
        // The retry is a request of its own: two for the first record and one for each of the
        // other four make 6.
        QTest::newRow("413 then 202") << QList{answer(413), answer(202)} << 6 << 5 << 0 << 0
                                      << u"crash_2026-01-01_10-00-00.txt too large, retrying without raw text"_s;
        // Again 6 requests, but the first record is given up after its second 413, which leaves 4
        // sent and none in the folder.
        QTest::newRow("413 twice") << QList{answer(413), answer(413), answer(202)} << 6 << 4 << 0 << 0
                                   << u"Discarding crash_2026-01-01_10-00-00.txt: too large even without raw text"_s;
        LoopbackHttpServer::Route stall;
        // The server takes the request and never answers, so the transfer timeout ends it and the
        // run stops as on a network error.
        stall.silent = true;
        QTest::newRow("no answer") << QList{stall} << 1 << 0 << 5 << 5
                                   << u"Stopping: network error for crash_2026-01-01_10-00-00.txt"_s;
        // The status alone decides about acceptance: a numeric id is logged as text, and a body
        // that cannot be parsed does not stop the run.
        QTest::newRow("accepted with a dropped flag and a body that is not JSON")
            << QList{answer(202, R"({"id":7,"dropped":true})"), answer(202, "not json")} << 5 << 5 << 0 << 0
            << u"Accepted crash_2026-01-01_10-00-00.txt (id=7, dropped)"_s;
    }

    void answers()
    {
        QFETCH(QList<LoopbackHttpServer::Route>, routes);
        QFETCH(int, requests);
        QFETCH(int, sent);
        QFETCH(int, kept);
        QFETCH(int, left);
        QFETCH(QString, line);
        writeRecords(5);
        m_server.setRouteSequence(kPath, routes);
        CrashUploader uploader;
        uploader.setDeviceId(u"dev-1"_s);
        // Short only where no answer comes: an answer is never cut off by a loaded machine.
        uploader.setTransferTimeout(routes.first().silent ? 400 : 60000);
        QSignalSpy finished(&uploader, &CrashUploader::finished);
        uploader.start();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.at(0).at(0).toInt(), sent);
        QCOMPARE(finished.at(0).at(1).toInt(), kept);
        QCOMPARE(m_server.requests(kPath).size(), requests);
        QCOMPARE(recordNames().size(), left);
        QVERIFY2(LogCapture::containsLine(m_log->takeLines(), line), qPrintable(line));
        // The raw text is left out of the retry only; the next record is sent with it again.
        if (QTest::currentDataTag() == QByteArray("413 then 202")) {
            QVERIFY(bodyOf(m_server.requests(kPath).at(0)).contains(u"raw"));
            QVERIFY(!bodyOf(m_server.requests(kPath).at(1)).contains(u"raw"));
            QVERIFY(bodyOf(m_server.requests(kPath).at(2)).contains(u"raw"));
        }
    }

    // Crash reports switched off (or offline) during a run: nothing more is sent, the records stay.
    void gateClosesDuringARun()
    {
        writeRecords(3);
        LoopbackHttpServer::Route slow = answer(202);
        // Holds the first answer back for two seconds, so that the gate closes while the request
        // is still open.
        slow.delayMs = 2000;
        m_server.setRoute(kPath, slow);
        CrashUploader uploader;
        uploader.setDeviceId(u"dev-1"_s);
        QSignalSpy finished(&uploader, &CrashUploader::finished);
        uploader.start();
        // Waits until the request has reached the server; closing the gate earlier would test a
        // run that had sent nothing.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(kPath).size(), 1, 10000);
        uploader.setAllowed(false);
        // The signal has to come from within setAllowed(), since no event loop runs in between.
        // The record in transit counts as kept, so none are sent and 3 stay.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QCOMPARE(finished.at(0).at(1).toInt(), 3);
        QVERIFY(!uploader.isRunning());
        QCOMPARE(recordNames().size(), 3);
        uploader.start(); // the closed gate starts nothing
        QVERIFY(!uploader.isRunning());
        // Gives a request that should not exist time to arrive before the count is checked.
        QTest::qWait(300);
        QCOMPARE(m_server.requests(kPath).size(), 1);
    }

    void nothingToDo()
    {
        writeRecords(1);
        CrashUploader uploader;
        QSignalSpy finished(&uploader, &CrashUploader::finished);
        uploader.start(); // no identifier
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), u"[CrashUploader] No device id; nothing sent"_s));
        QVERIFY(!uploader.isRunning());

        uploader.setDeviceId(u"dev-1"_s);
        qunsetenv("MORVID_API_BASE_URL"); // no API address: idle, one line however often
        uploader.start();
        uploader.start();
        QVERIFY(!uploader.isRunning());
        // The lines were taken above, so these come from the last two start() calls alone; two
        // calls must leave one line.
        QCOMPARE(m_log->takeLines().filter(u"CrashUploader: no vendor API address is set"_s).size(), 1);
        // A start that sends nothing emits no signal, so a caller must not wait for one without
        // asking isRunning().
        QCOMPARE(finished.count(), 0);
        QCOMPARE(recordNames().size(), 1);
    }

    // The record a real crash leaves (a child killed by SIGSEGV) is read and sent.
    void realCrashIsSent()
    {
        // The child is this same program. main() sets the same application names before it
        // branches, so both processes work out the same crash folder and the parent finds the
        // child's record.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kCrashVariable), u"segv"_s);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        // Shows that the signal still ends the child after the record is written, so the parent
        // sees a crash and not an ordinary exit.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(recordNames().size(), 1);
        // As at the next start: the crash reporter names the handler's raw addresses before the
        // upload reads the record.
        CrashReporter::readPreviousSession(QDir(folder()).filePath(u"no-session.lock"_s), folder());

        CrashUploader uploader;
        uploader.setDeviceId(u"dev-1"_s);
        // Differs from the version the child installed, so 1.1.8 in the report can come only from
        // the record.
        uploader.setAppVersion(u"0.0.0"_s);
        QSignalSpy finished(&uploader, &CrashUploader::finished);
        uploader.start();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        // value(0) gives an empty request if none came, so the checks below fail without reading
        // past the list.
        const QJsonObject report = bodyOf(m_server.requests(kPath).value(0));
        QCOMPARE(report.value(u"signal").toString(), u"SIGSEGV"_s);
        QCOMPARE(report.value(u"signal_code").toInt(), 11);
        QCOMPARE(report.value(u"fault_addr").toString(), u"0x10"_s);
        QCOMPARE(report.value(u"stage").toString(), u"whisper-run-vulkan"_s);
        QCOMPARE(report.value(u"app_version").toString(), u"1.1.8"_s); // the record's own version
        QVERIFY(!report.value(u"frames").toArray().isEmpty());
        QVERIFY(!report.value(u"occurred_at").toString().isEmpty());
        QVERIFY(report.value(u"raw").toString().startsWith(u"crash: SIGSEGV (11) fault_addr=0x10\n"_s));
        QVERIFY(!report.value(u"raw").toString().contains(u"detail: [removed]"_s));
        QVERIFY(recordNames().isEmpty());
    }
};

// Written by hand because the child has to branch off before the tests start; it would otherwise
// run them itself. The names are set ahead of the branch, since crashChild() needs them as well.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"MorvidCrashUploaderTest"_s);
    if (qgetenv(kCrashVariable) == "segv")
        return crashChild();
    TestCrashUploader test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashuploader.moc"
