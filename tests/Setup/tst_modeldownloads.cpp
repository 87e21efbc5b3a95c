// Download batches, one file's fetch with resume and verification, installation, retries and
// reachability, against a real HTTP server on loopback.
#include "EventWaits.h"
#include "ModelCatalogue.h"
#include "ModelFileTransfer.h"
#include "ModelSetupTestEnv.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>

#include <sys/stat.h>
#include <unistd.h>

using fixtures::kEventWaitMs;

using namespace ModelSetupTestEnv;
using namespace Qt::StringLiterals;

namespace {

// The expected Range headers are spelled out in bytes, so a part file of one MiB has to give
// "bytes=1048576-".
constexpr qint64 MiB = 1048576;
// A transfer that has stopped for good, told from one a loaded machine holds up for a moment.
constexpr int kStallMs = 3000;

// The scale multiplies the nominal waits, while the log keeps printing the nominal seconds: with
// 0.001 a 2 s retry fires after 2 ms, with 0.05 a 16 s one after 800 ms. The stall limit is passed
// in milliseconds and is not part of that scaling argument, so a test that needs a stall sets it
// separately.
ModelSetupManager::Timings fast(double scale = 0.001, int stallMs = 30000)
{
    ModelSetupManager::Timings timings;
    timings.retryDelayScale = scale;
    timings.stallTimeoutMs = stallMs;
    timings.minimumUnverifiedShare = 0; // small stand-ins for models of hundreds of MB
    return timings;
}

// The tests serve small stand-ins that start like the model files they replace.
ModelSetupManager::Timings standIns()
{
    // Scale 1.0 leaves the waits at their real length. After a first failure the batch then rests
    // for 2 s, which is long enough to read its state between two attempts.
    return fast(1.0);
}

// The magic replaces the first bytes of the pattern and the size stays as given, so a headed body
// equals the plain pattern from the end of the magic onwards.
LoopbackHttpServer::Route headedRoute(qint64 size, const QByteArray &magic)
{
    LoopbackHttpServer::Route route = patternRoute(size);
    route.patternHead = magic;
    return route;
}
// A fetch that has to finish without a published hash needs one of these heads. The plain
// patternRoute serves the tests that publish a sha256 and the one whose transfer never completes.
LoopbackHttpServer::Route binRoute(qint64 size) { return headedRoute(size, "lmgg"); }
LoopbackHttpServer::Route ggufRoute(qint64 size) { return headedRoute(size, "GGUF"); }
LoopbackHttpServer::Route onnxRoute(qint64 size) { return headedRoute(size, QByteArray("\x08\x08", 2)); }

// Gives the exact body binRoute serves. The pattern depends on the position, so the tail starts at
// offset 4 and not at 0. A shorter result is a prefix of a longer one, which lets binBytes(500)
// act as the part file of a 1500 byte download. The size must be at least 4.
QByteArray binBytes(qint64 size)
{
    return QByteArray("lmgg") + LoopbackHttpServer::patternBytes(4, size - 4);
}

// The index goes straight into at(), so the id has to be one the catalogue holds.
QString installPath(const ModelSetupManager &manager, const QString &id)
{
    return manager.catalogue().at(manager.indexOf(id)).filePath;
}

// Finds the manager's private timers by their object name. Renaming a timer in the manager makes
// this return null, and the callers use the pointer without a check.
QTimer *timer(ModelSetupManager &manager, const char *name)
{
    return manager.findChild<QTimer *>(QLatin1String(name));
}

// Port 0 lets the system pick a free port. Once the probe is destroyed nobody listens there, so a
// connection is refused and the download fails with a network error instead of an HTTP status.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress(u"127.0.0.1"_s), 0);
    return probe.serverPort(); // closed again when probe goes
}

} // namespace

// One loopback server lives as long as the test object, while each test builds its own manager on
// the stack. The usual order is: publish a config if needed, construct the manager, check the
// status, put the other models in place, set the route and start. Model routes come after the
// manager because hubPath() reads the address from its catalogue. The waits run the event loop,
// which serves the requests and drives the downloads in the same thread of control.
class tst_ModelDownloads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initProcess();
        QVERIFY(m_server.listen());
    }
    void cleanup()
    {
        // Requests a finished test's manager sent just before it went may still be on their way;
        // let the server take them before the next test sets its routes.
        QTest::qWait(30);
    }
    // Requests are cleared so that counts start at zero. The config path answers 404 by default,
    // which means a test that sets no config gets no hash, name or address from the server and
    // works with the addresses the catalogue already has.
    void init()
    {
        resetState(m_server);
        m_server.clearRequests();
        m_server.setRoute(kConfigPath, statusRoute(404));
    }

    // --- One file ---

    void resumesAPartFile()
    {
        // The worked example: a 466 MB entry with 100 MiB already in its part file.
        const qint64 offset = 104857600;
        // 100 MiB on disk plus 3 MiB to come make 108003328 bytes, so only the last 3145728
        // travel.
        const qint64 size = offset + 3 * MiB;
        // The config uses its own keys: "whisper" here describes the item whisper_model, as
        // "diar_seg" describes diar_segmentation further down.
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"sha256"_s, patternSha256(size)}}}}));
        ModelSetupManager manager;
        manager.setTimings(standIns());
        // Offline before checkStatus() keeps that call from asking for the server's list, so no
        // reply arrives in the middle of the setup. A download the test asks for still runs and
        // fetches the list itself first.
        manager.setOnline(false);
        manager.checkStatus();
        // A model batch also fetches required models that are absent, so the others have to be in
        // place for the batch to consist of this one file.
        installAllBut(manager, {u"whisper_model"_s});
        const QString target = installPath(manager, u"whisper_model"_s);
        // The part holds the true first 100 MiB of the served pattern. With other bytes the joined
        // file would not match the published hash.
        writePattern(ModelCatalogue::partPath(target), offset);
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), patternRoute(size));

        QList<QPair<qint64, qint64>> reports;
        // Progress is recorded only while the item is Downloading, because the signal may also
        // come before the transfer begins or after it ended, when the two numbers need not
        // describe a running fetch. Entry 0 of the catalogue is whisper_model.
        connect(&manager, &ModelSetupManager::totalProgressChanged, this, [&] {
            const ModelItem &item = manager.catalogue().at(0);
            if (item.status == ModelSetupManager::Downloading)
                reports.append({item.bytesReceived, item.bytesTotal});
        });
        LogTail log;
        QVERIFY(manager.downloadVariant(u"whisper_model"_s));
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), 20000);

        const auto requests = m_server.requests(hubPath(manager, u"whisper_model"_s));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().header("range"), QByteArray("bytes=104857600-"));
        QCOMPARE(requests.first().header("user-agent"), QByteArray("morvid-desktop"));
        // No token was handed to this manager, so the header has to be absent and not merely empty
        // of a name.
        QVERIFY(requests.first().header("authorization").isEmpty());
        QCOMPARE(log.matching(u"[whisper_model] resuming from 104857600 bytes"_s).size(), 1);
        QVERIFY(!reports.isEmpty());
        for (const auto &report : std::as_const(reports)) {
            // The bytes already on disk count from the first report, so the progress never falls
            // back to zero on a resume.
            QVERIFY(report.first >= offset);
            // The total is the whole file, 108003328 bytes, although the answer to the range
            // request carries only 3 MiB. Taking the length of the body as the total would show
            // more than 100 percent.
            QCOMPARE(report.second, size);
        }
        QCOMPARE(manager.catalogue().at(0).bytesReceived, size);
        // The hash runs over both halves, so it proves the seam at byte 104857600 as well as the
        // new bytes.
        QCOMPARE(ModelSetupManager::sha256OfFile(target), patternSha256(size));
        QCOMPARE(manager.itemInstalledSha256(u"whisper_model"_s), patternSha256(size));
        // The hash is also kept in the settings under the item's id, where a later run can read it
        // without hashing the file again.
        QCOMPARE(QSettings().value(u"models/whisper_model/local_sha256"_s).toString(), patternSha256(size));
        QVERIFY(!QFile::exists(ModelCatalogue::partPath(target)));
    }

    void restartsWhenTheServerIgnoresRange()
    {
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        const QString target = installPath(manager, u"whisper_model"_s);
        // The old part is filled with a byte run unlike the served body, so a single old byte left
        // in the result makes the comparison below fail.
        writeFile(ModelCatalogue::partPath(target), QByteArray(MiB, 'x'));
        LoopbackHttpServer::Route route = binRoute(2 * MiB);
        // The server then answers a range request with 200 and the full 2 MiB. Appending that to
        // the part would give a 3 MiB file with the wrong start, so the transfer has to empty the
        // part first.
        route.honourRange = false;
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), route);
        LogTail log;
        manager.downloadVariant(u"whisper_model"_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), kEventWaitMs);
        // The range was asked for, which shows that the restart comes from the answer and not from
        // ignoring the part file.
        QCOMPARE(m_server.firstRequest(hubPath(manager, u"whisper_model"_s)).header("range"), QByteArray("bytes=1048576-"));
        QCOMPARE(log.matching(u"server ignored Range (HTTP 200) — restarting from scratch"_s).size(), 1);
        QCOMPARE(readFile(target), binBytes(2 * MiB));
        QCOMPARE(manager.catalogue().at(0).bytesTotal, 2 * MiB); // counted from 0, not from the old offset
    }

    // A part file at least as long as the file on the server cannot be resumed: the server refuses
    // the range with 416. Keeping the part would repeat the same request and the same refusal on
    // each retry, so it is deleted and the next attempt starts from zero.
    void answer416DeletesThePartFile()
    {
        ModelSetupManager manager;
        manager.setTimings(fast());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        const QString target = installPath(manager, u"whisper_model"_s);
        writeFile(ModelCatalogue::partPath(target), QByteArray(MiB, 'x'));
        // The sequence answers the first request with 416 and the second with the file. That file
        // is 512 KiB, half the size of the old part, so the offset 1048576 lies past its end.
        m_server.setRouteSequence(hubPath(manager, u"whisper_model"_s), {statusRoute(416), binRoute(MiB / 2)});
        LogTail log;
        manager.downloadVariant(u"whisper_model"_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), kEventWaitMs);
        const auto requests = m_server.requests(hubPath(manager, u"whisper_model"_s));
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).header("range"), QByteArray("bytes=1048576-"));
        // The missing Range header is the proof that the part was gone before the second attempt
        // began.
        QVERIFY(requests.at(1).header("range").isEmpty());
        // The refusal counts as a normal failed attempt and uses up the first of the six retries.
        QCOMPARE(log.matching(u"[whisper_model] Download failed: HTTP 416 — retry 1/6 in 2 s"_s).size(), 1);
        QCOMPARE(readFile(target), binBytes(MiB / 2));
    }

    void answer503LeavesThePartFileAlone()
    {
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false); // the 2 s wait stays real, so the state between attempts can be read
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        const QString part = ModelCatalogue::partPath(installPath(manager, u"whisper_model"_s));
        // The part is a valid beginning, so a loss here would cost real progress. Only a 416 or a
        // failed integrity check may discard it; a server that is busy for a moment may not.
        writePattern(part, MiB);
        const QByteArray before = readFile(part);
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), statusRoute(503));
        manager.downloadVariant(u"whisper_model"_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.catalogue().at(0).attempts, 1, kEventWaitMs);
        // Between attempts the item goes back to Pending, while the batch itself goes on running.
        // Failed is kept for the end of the retries.
        QCOMPARE(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Pending));
        QVERIFY(manager.isDownloading());
        QVERIFY(timer(manager, "itemRetryTimer")->isActive());
        QCOMPARE(timer(manager, "itemRetryTimer")->interval(), 2000);
        QCOMPARE(readFile(part), before); // the error body was not written
        manager.cancelDownloads();
    }

    void integrityFailureRetriesOnceThenFails()
    {
        // The published hash is not the one of the pattern served below, so the file arrives
        // complete and is still refused.
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"sha256"_s, QString(64, u'0')}}}}));
        ModelSetupManager manager;
        manager.setTimings(fast());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), patternRoute(64 * 1024));
        LogTail log;
        manager.startDownloads(u""_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Failed), kEventWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), kEventWaitMs);
        // One fetch and one retry. A bad hash does not get the six retries that a network or
        // server failure gets.
        QCOMPARE(m_server.requests(hubPath(manager, u"whisper_model"_s)).size(), 2);
        // The reason is a short code for the program to act on, the error below it the sentence
        // for the user.
        QCOMPARE(manager.catalogue().at(0).failureReason, u"integrity"_s);
        QCOMPARE(manager.itemError(u"whisper_model"_s), u"Downloaded file failed integrity check"_s);
        QCOMPARE(log.matching(u"[whisper_model] downloaded file failed integrity check — discarding"_s).size(), 2);
        QVERIFY(!QFile::exists(installPath(manager, u"whisper_model"_s)));
        // Unlike after a broken connection, the part must not stay: it is complete but wrong, and
        // a resume from its end could never repair it.
        QVERIFY(!QFile::exists(ModelCatalogue::partPath(installPath(manager, u"whisper_model"_s))));
        // Waiting cannot mend a bad file: no whole-batch retry.
        QVERIFY(!timer(manager, "globalRetryTimer")->isActive());
        QVERIFY(log.matching(u"trying again in"_s).isEmpty());
    }

    // The config route answers 404 here, so there is no hash to compare with. The file is accepted
    // and the installed hash stays empty, which keeps "not verified" apart from "verified with
    // this hash".
    void fileWithoutServerHashIsInstalledUnchecked()
    {
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), binRoute(100'000));
        manager.downloadVariant(u"whisper_model"_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), kEventWaitMs);
        QCOMPARE(readFile(installPath(manager, u"whisper_model"_s)), binBytes(100'000));
        QVERIFY(manager.itemInstalledSha256(u"whisper_model"_s).isEmpty());
    }

    void cancelKeepsThePartForResume()
    {
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        const QString target = installPath(manager, u"whisper_model"_s);
        const QString part = ModelCatalogue::partPath(target);
        LoopbackHttpServer::Route slow = binRoute(4 * MiB);
        // 4 MiB at 2 MiB per second take about two seconds. The 256 KiB waited for below are there
        // after an eighth of a second, so the cancel lands well inside the transfer.
        slow.bytesPerSecond = 2 * MiB;
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), slow);
        manager.downloadVariant(u"whisper_model"_s);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(part).size() >= 256 * 1024, kEventWaitMs);
        manager.cancelDownloads();
        QVERIFY(!manager.isDownloading());
        QVERIFY(manager.downloadsCanceled());
        // A cancelled item is Pending and not Failed, so a later request can take it up again.
        QCOMPARE(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Pending));
        const qint64 kept = QFileInfo(part).size();
        // The count shown and the size on disk have to agree after a cancel, because the next
        // Range header is taken from the file and the progress from the count.
        QCOMPARE(manager.catalogue().at(0).bytesReceived, kept);
        QTest::qWait(100);
        QCOMPARE(QFileInfo(part).size(), kept); // nothing is written after the cancel

        m_server.setRoute(hubPath(manager, u"whisper_model"_s), binRoute(4 * MiB));
        // Without clearing, firstRequest() would return the request of the cancelled download,
        // which had no range.
        m_server.clearRequests();
        manager.downloadVariant(u"whisper_model"_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), kEventWaitMs);
        QCOMPARE(m_server.firstRequest(hubPath(manager, u"whisper_model"_s)).header("range"),
                 "bytes=" + QByteArray::number(kept) + '-');
        QCOMPARE(readFile(target), binBytes(4 * MiB));
    }

    // The server falls silent for good: a stall limit far above any pause of a loaded machine still
    // ends the fetch, and the retry waits long enough (ten times its nominal 2 s) for the checks.
    void stallAbortsAndRetries()
    {
        ModelSetupManager manager;
        // Scale 10 stretches the real wait after the failure to 20 s, while the log line still
        // says 2 s.
        manager.setTimings(fast(10.0, kStallMs));
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        LoopbackHttpServer::Route stalling = patternRoute(MiB);
        // The server sends 4096 bytes and then keeps the connection open in silence, so no network
        // error arises by itself and the stall timer alone can end the fetch.
        stalling.stallAfterBytes = 4096;
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), stalling);
        LogTail log;
        manager.downloadVariant(u"whisper_model"_s);
        // Received bytes start the count of attempts again, but the failure that follows still
        // counts, so the value is 1 here and not 0.
        QTRY_COMPARE_WITH_TIMEOUT(manager.catalogue().at(0).attempts, 1, 60000);
        QCOMPARE(log.matching(u"download stalled — aborting to retry"_s).size(), 1);
        // The stall is carried out by aborting the reply, so the failure bears Qt's text for a
        // cancelled operation. It must still lead to a retry, unlike a cancel by the user.
        QCOMPARE(log.matching(u"[whisper_model] Download failed: Operation canceled — retry 1/6 in 2 s"_s).size(), 1);
        // What came before the silence stays in the part file, so the retry could go on from byte
        // 4096.
        QCOMPARE(QFileInfo(ModelCatalogue::partPath(installPath(manager, u"whisper_model"_s))).size(), 4096);
        manager.cancelDownloads();
    }

    // --- The access token ---

    void tokenRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("hubHost");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("the hub") << u"https://models.morvid.app/a/b"_s << u"models.morvid.app"_s << true;
        QTest::newRow("letter case") << u"https://Models.Morvid.APP/a"_s << u"models.morvid.app"_s << true;
        // Subdomains of the hub count as the hub, which covers a storage host that the hub hands
        // its downloads to.
        QTest::newRow("subdomain") << u"https://cdn-lfs.models.morvid.app/a"_s << u"models.morvid.app"_s << true;
        // The hub's name has to stand at the end of the host. A search for the name anywhere in it
        // would let this row through.
        QTest::newRow("name inside another host") << u"https://models.morvid.app.example.net/a"_s << u"models.morvid.app"_s << false;
        // The host ends in the hub's name as text, but no dot precedes it, so it is a different
        // domain. A bare suffix comparison would hand over the token.
        QTest::newRow("no dot boundary") << u"https://notmodels.morvid.app/a"_s << u"models.morvid.app"_s << false;
        // The right host alone is not enough: over plain http the token would travel readable. The
        // loopback row below is the exception, since that traffic does not leave the machine.
        QTest::newRow("plain http") << u"http://models.morvid.app/a"_s << u"models.morvid.app"_s << false;
        QTest::newRow("loopback test hub") << u"http://127.0.0.1:8080/a"_s << u"127.0.0.1"_s << true;
        QTest::newRow("no hub") << u"https://models.morvid.app/a"_s << QString() << false;
    }
    void tokenRule()
    {
        QFETCH(QString, url);
        QFETCH(QString, hubHost);
        // QTEST compares the result with the column "allowed" of the current row, which is why
        // that column is not fetched above. The rule is a static function of the address and the
        // hub's name, so no request is made.
        QTEST(ModelFileTransfer::tokenAllowedFor(QUrl(url), hubHost), "allowed");
    }

    void tokenStaysWithTheHubAcrossRedirects()
    {
        if (!m_server.hasSecondHost())
            QSKIP("127.0.0.2 is not available for a second loopback host");
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        // Three files are missing, yet the setup batch below brings only the first. The other two
        // are optional variants, which leaves one fresh download for each of the later cases.
        installAllBut(manager, {u"whisper_model"_s, u"whisper_medium"_s, u"whisper_large_v3_turbo"_s});
        const QString small = hubPath(manager, u"whisper_model"_s);
        const QString medium = hubPath(manager, u"whisper_medium"_s);
        const QString turbo = hubPath(manager, u"whisper_large_v3_turbo"_s);

        // The hub itself gets the token.
        m_server.setRoute(small, binRoute(1000));
        // The token is given once with this call. The two variant downloads below pass none and
        // still send it, so the manager keeps it between batches.
        manager.startDownloads(u"sekret"_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), kEventWaitMs);
        QCOMPARE(m_server.firstRequest(small).header("authorization"), QByteArray("Bearer sekret"));

        // A redirect to another host drops it and keeps the range.
        writeFile(ModelCatalogue::partPath(installPath(manager, u"whisper_medium"_s)), binBytes(500));
        LoopbackHttpServer::Route away = statusRoute(302);
        // The same server is reached under its second address. Only the host differs, and the host
        // is what the token rule looks at.
        away.location = m_server.url(u"/elsewhere/medium.bin"_s, u"127.0.0.2"_s).toString().toUtf8();
        m_server.setRoute(medium, away);
        m_server.setRoute(u"/elsewhere/medium.bin"_s, binRoute(1500));
        // The return value is true because nothing is running at this point; behind a running
        // batch the variant would be queued and the call would return false.
        QVERIFY(manager.downloadVariant(u"whisper_medium"_s));
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_medium"_s), int(ModelSetupManager::Done), kEventWaitMs);
        QCOMPARE(m_server.firstRequest(medium).header("authorization"), QByteArray("Bearer sekret"));
        const auto moved = m_server.requests(u"/elsewhere/medium.bin"_s);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().host, "127.0.0.2:" + QByteArray::number(m_server.port()));
        QVERIFY(moved.first().header("authorization").isEmpty());
        // If the range were lost along with the token, the second host would send the file from
        // its beginning and the 500 bytes already here would be fetched again.
        QCOMPARE(moved.first().header("range"), QByteArray("bytes=500-"));
        QCOMPARE(readFile(installPath(manager, u"whisper_medium"_s)), binBytes(1500));

        // A redirect on the same host keeps it.
        LoopbackHttpServer::Route here = statusRoute(307);
        // A location without a host is resolved against the address of the request, so the target
        // remains on the hub.
        here.location = "/same-host/turbo.bin";
        m_server.setRoute(turbo, here);
        m_server.setRoute(u"/same-host/turbo.bin"_s, binRoute(700));
        QVERIFY(manager.downloadVariant(u"whisper_large_v3_turbo"_s));
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_large_v3_turbo"_s), int(ModelSetupManager::Done), kEventWaitMs);
        QCOMPARE(m_server.firstRequest(u"/same-host/turbo.bin"_s).header("authorization"), QByteArray("Bearer sekret"));
    }

    void downloadsFromAnotherHostCarryNoToken()
    {
        if (!m_server.hasSecondHost())
            QSKIP("127.0.0.2 is not available for a second loopback host");
        // Here the first request already goes to another host, without a redirect. The check
        // therefore has to look at the address itself and not only at changes of host.
        const QString elsewhere = m_server.url(u"/mirror/small.bin"_s, u"127.0.0.2"_s).toString();
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"url"_s, elsewhere}}}}));
        m_server.setRoute(u"/mirror/small.bin"_s, binRoute(1000));
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        // The list is fetched in the background after checkStatus(). Starting only once the new
        // address is in the catalogue makes sure that it is the one being tested.
        QTRY_COMPARE_WITH_TIMEOUT(manager.catalogue().at(0).url, elsewhere, kEventWaitMs);
        manager.startDownloads(u"sekret"_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), kEventWaitMs);
        QVERIFY(m_server.firstRequest(u"/mirror/small.bin"_s).header("authorization").isEmpty());
    }

    // An http redirect is followed on loopback, as the token test shows, but not to a host outside
    // this machine. The refusal is handled as a failed attempt with the usual retry.
    void redirectsOnlyToSafeAddresses()
    {
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        LoopbackHttpServer::Route away = statusRoute(302);
        // The ending .invalid is reserved and never resolves, so even a redirect that was followed
        // could not reach a real server; it would fail with a different error than the one
        // expected below.
        away.location = "http://models.example.invalid/small.bin"; // plain http off this machine
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), away);
        LogTail log;
        manager.downloadVariant(u"whisper_model"_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.catalogue().at(0).attempts, 1, kEventWaitMs);
        QCOMPARE(log.matching(u"[whisper_model] Download failed: Insecure redirect — retry 1/6 in 2 s"_s).size(), 1);
        manager.cancelDownloads();
    }

    // --- Batches ---

    void firstInstallOrder()
    {
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.checkStatus();
        serveEverything(manager);
        QSignalSpy ready(&manager, &ModelSetupManager::itemReady);
        QSignalSpy resolved(&manager, &ModelSetupManager::pathsResolved);
        // checkStatus() was called online and may have asked for the list already. Clearing here
        // leaves the requests of the batch.
        m_server.clearRequests();
        manager.startDownloads(u""_s);
        QCOMPARE(manager.downloadKind(), u"setup"_s);
        QVERIFY(!manager.downloadAutoStarted());
        // This list follows the catalogue, not the order of the fetches: the language model stands
        // second here and is fetched last.
        QCOMPARE(manager.downloadItemIds(), (QStringList{u"whisper_model"_s, u"llama_model"_s, u"diar_segmentation"_s,
                                                         u"diar_embedding"_s, u"diar_embedding_call"_s}));
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), kEventWaitMs);
        QVERIFY(manager.allComplete());
        // The paths are announced once for the batch, not once for each of the five files.
        QCOMPARE(resolved.count(), 1);
        // The language model comes at the end, after the speech model and the speaker models. Both
        // the signals and the requests at the server are held against this order.
        const QStringList order{u"whisper_model"_s, u"diar_segmentation"_s, u"diar_embedding"_s,
                                u"diar_embedding_call"_s, u"llama_model"_s};
        QStringList readyOrder;
        for (const auto &args : std::as_const(ready))
            readyOrder.append(args.at(0).toString());
        QCOMPARE(readyOrder, order);
        QStringList fetched;
        for (const auto &request : m_server.requests()) {
            for (const QString &id : order) {
                // The query is cut off because hubPath() gives the path alone. A request for the
                // config matches no id and drops out.
                if (request.path.split('?').first() == hubPath(manager, id).toUtf8())
                    fetched.append(id);
            }
        }
        QCOMPARE(fetched.join(u','), order.join(u','));
        const QDateTime readyAt = manager.whisperReadyAt();
        QVERIFY(readyAt.isValid());
        QCOMPARE(readyAt.timeSpec(), Qt::UTC);
        // The call returns true although the file is there. The time of first readiness must not
        // move, so it is compared again after the call.
        QVERIFY(manager.downloadVariant(u"whisper_model"_s)); // installed: Done again, not stamped again
        QCOMPARE(manager.whisperReadyAt(), readyAt);
    }

    void batchWaitsForTheServersList()
    {
        // The new address is known only from the config. A batch that did not wait for the answer
        // would go to the address in the catalogue.
        m_server.setRoute(kConfigPath, configRoute({{u"diar_seg"_s, QJsonObject{{u"url"_s, m_server.url(u"/new/seg.onnx"_s).toString()}}}}));
        m_server.setRoute(u"/new/seg.onnx"_s, onnxRoute(300));
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false); // checkStatus does not ask; the batch must
        manager.checkStatus();
        installAllBut(manager, {u"diar_segmentation"_s});
        manager.startDownloads(u""_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"diar_segmentation"_s), int(ModelSetupManager::Done), kEventWaitMs);
        const auto requests = m_server.requests();
        // Exactly two requests: the list first, then the file at its new address. A third would
        // mean that the old address had been tried.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).path, QByteArray("/v2/app/config"));
        QCOMPARE(requests.at(1).path, QByteArray("/new/seg.onnx"));
    }

    void variantsAreQueuedOnce()
    {
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s, u"whisper_medium"_s});
        LoopbackHttpServer::Route slow = binRoute(300 * 1024);
        // 300 KiB at 600 KiB per second keep the first download running for about half a second,
        // during which the queue is filled, emptied and filled again.
        slow.bytesPerSecond = 600 * 1024;
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), slow);
        m_server.setRoute(hubPath(manager, u"whisper_medium"_s), binRoute(1000));
        manager.startDownloads(u""_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Downloading), kEventWaitMs);
        QCOMPARE(manager.activeDownloadName(), u"Whisper Small"_s);

        // False means that the variant was queued and not started. The second call gives the same
        // answer and adds no second entry.
        QVERIFY(!manager.downloadVariant(u"whisper_medium"_s));
        QVERIFY(!manager.downloadVariant(u"whisper_medium"_s));
        // Asking for the file already being fetched is answered with true and leaves the queue as
        // it is, otherwise the same model would be loaded again after the batch.
        QVERIFY(manager.downloadVariant(u"whisper_model"_s)); // the one in flight
        QCOMPARE(manager.variantQueue(), QStringList{u"whisper_medium"_s});
        manager.cancelVariant(u"whisper_medium"_s);
        QVERIFY(manager.variantQueue().isEmpty());
        QVERIFY(manager.isDownloading()); // the running download was left alone
        // Queued again after the cancel, which shows that a cancelled variant is not shut out.
        QVERIFY(!manager.downloadVariant(u"whisper_medium"_s));

        // Starts as true, so the test fails if the handler below never sees the end of the setup
        // batch.
        bool startedInTheSameTurn = true;
        connect(&manager, &ModelSetupManager::isDownloadingChanged, this, [&] {
            // Looks at the moment the setup batch ends; the kind keeps out the end of the second
            // batch, which is "model". The queued variant must still be Pending there, so that
            // listeners see the end of one batch before the next begins in a later turn of the
            // event loop.
            if (!manager.isDownloading() && manager.downloadKind() == u"setup")
                startedInTheSameTurn = manager.itemStatus(u"whisper_medium"_s) != ModelSetupManager::Pending;
        });
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_medium"_s), int(ModelSetupManager::Done), kEventWaitMs);
        QVERIFY(!startedInTheSameTurn);
        QCOMPARE(manager.downloadKind(), u"model"_s);
        QVERIFY(manager.variantQueue().isEmpty());
    }

    void modelBatchAlsoFetchesRequiredModels()
    {
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_medium"_s, u"llama_model"_s});
        m_server.setRoute(hubPath(manager, u"whisper_medium"_s), binRoute(1000));
        m_server.setRoute(hubPath(manager, u"llama_model"_s), ggufRoute(2000));
        QSignalSpy downloading(&manager, &ModelSetupManager::isDownloadingChanged);
        QVERIFY(manager.downloadVariant(u"whisper_medium"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), kEventWaitMs);
        // One change to running and one back. Two batches in a row would give four.
        QCOMPARE(downloading.count(), 2); // one batch
        QCOMPARE(manager.itemStatus(u"whisper_medium"_s), int(ModelSetupManager::Done));
        QCOMPARE(manager.itemStatus(u"llama_model"_s), int(ModelSetupManager::Done));
    }

    void nothingToFetch()
    {
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {});
        // The spies are attached after the files are in place, so what they count comes from the
        // calls below and not from the setup.
        QSignalSpy items(&manager, &ModelSetupManager::itemsChanged);
        QSignalSpy complete(&manager, &ModelSetupManager::allCompleteChanged);
        QSignalSpy resolved(&manager, &ModelSetupManager::pathsResolved);
        QSignalSpy downloading(&manager, &ModelSetupManager::isDownloadingChanged);
        QSignalSpy group(&manager, &ModelSetupManager::optionalGroupReady);
        manager.startDownloads(u""_s);
        QVERIFY(items.count() >= 1);
        // These checks follow without the event loop running in between, so startDownloads() has
        // to finish its work in the call when there is nothing to fetch.
        QCOMPARE(complete.count(), 1);
        QCOMPARE(resolved.count(), 1);
        // No batch may begin and end for an empty list, or listeners would see a download flash
        // by. The completion and the paths are still announced, because a caller waits for them.
        QCOMPARE(downloading.count(), 0);
        // Unlike the setup start above, the group start reports later, so its signal has to be
        // waited for even though its files are there.
        manager.startOptionalDownloads(u"diarization"_s); // ends once the server's list answered
        QTRY_COMPARE_WITH_TIMEOUT(group.count(), 1, kEventWaitMs);
        QCOMPARE(group.first().at(0).toString(), u"diarization"_s);
        QVERIFY(!manager.isDownloading());
    }

    void legacySpeakerModelIsReplaced()
    {
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"diar_embedding"_s, u"diar_embedding_call"_s});
        const QString legacy = ModelCatalogue::legacyEmbeddingPath();
        // With the old speaker model in place the two new files count as replacements and not as a
        // gap, which is why allComplete() holds below while both are still missing.
        writeFile(legacy, "old voices");
        m_server.setRoute(hubPath(manager, u"diar_embedding"_s), onnxRoute(3000));
        m_server.setRoute(hubPath(manager, u"diar_embedding_call"_s), onnxRoute(4000));
        QSignalSpy group(&manager, &ModelSetupManager::optionalGroupReady);
        // The background fetch starts by itself and therefore needs the online state; offline it
        // would be held back.
        manager.setOnline(true);
        manager.checkStatus(); // sets off the background fetch of the speaker group
        QVERIFY(manager.allComplete());
        QTRY_COMPARE_WITH_TIMEOUT(group.count(), 1, kEventWaitMs);
        QCOMPARE(manager.downloadKind(), u"group"_s);
        // The old file goes only when the group is ready, so there is a speaker model to use at
        // each moment of the exchange.
        QVERIFY(!QFile::exists(legacy));
        QVERIFY(!manager.usesLegacyEmbeddingModel());
        QCOMPARE(manager.callEmbeddingModelPath(), installPath(manager, u"diar_embedding_call"_s));
    }

    // --- Retries, reachability and the offline mode ---

    void retryLadders()
    {
        ModelSetupManager manager;
        manager.setTimings(fast());
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), statusRoute(503));
        LogTail log;
        manager.startDownloads(u""_s);
        // Each batch makes one request and six retries, so seven. The first batch and four
        // whole-batch retries make five batches, and 5 times 7 is 35.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(hubPath(manager, u"whisper_model"_s)).size(), 35, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), kEventWaitMs);
        QCOMPARE(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Failed));
        QCOMPARE(manager.catalogue().at(0).failureReason, u"http_503"_s);
        QCOMPARE(manager.itemError(u"whisper_model"_s), u"Download failed: HTTP 503"_s);
        // The wait doubles from 2 s and is capped at 30 s: the fifth would be 32 s and becomes 30.
        // The six add up to 90 s, or 90 ms at this scale.
        const int waits[] = {2, 4, 8, 16, 30, 30};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(log.matching(u"[whisper_model] Download failed: HTTP 503 — retry %1/6 in %2 s"_s.arg(i + 1).arg(waits[i])).size(),
                     5);
        }
        // The waits between batches have a ladder of their own. Together they are 1350 s, here
        // 1.35 s.
        const int globalWaits[] = {30, 120, 300, 900};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(log.matching(u"some downloads failed; trying again in %1 s (%2/4)"_s.arg(globalWaits[i]).arg(i + 1)).size(), 1);
        QCOMPARE(log.matching(u"starting the failed downloads again"_s).size(), 4);
        QVERIFY(manager.downloadAutoStarted()); // the whole-batch retries start automatically
        // 50 ms is longer than the first whole-batch wait of 30 ms at this scale, so a retry
        // wrongly armed after the fourth would show up in the request count.
        QTest::qWait(50);
        QVERIFY(!timer(manager, "globalRetryTimer")->isActive());
        QCOMPARE(m_server.requests(hubPath(manager, u"whisper_model"_s)).size(), 35);

        // A start by the user begins the whole-batch ladder again.
        manager.startDownloads(u""_s);
        QVERIFY(!manager.downloadAutoStarted());
        // The line "1/4" was logged once in the first round. Its second appearance shows that the
        // count went back to one and did not stay at four.
        QTRY_COMPARE_WITH_TIMEOUT(log.matching(u"trying again in 30 s (1/4)"_s).size(), 2, kEventWaitMs);
        manager.cancelDownloads();
    }

    // Whether the recordings waiting for processing wait for a download: only while it still has
    // to bring the speech or the language model. A batch left with the call voice model alone,
    // retrying after a failure, keeps no recording waiting (the quit question said it did).
    void awaitedModelDownloading_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("group"); // the optional group fetched; empty: the setup batch
        QTest::addColumn<bool>("awaited");
        QTest::newRow("speech model") << u"whisper_model"_s << QString() << true;
        QTest::newRow("language model") << u"llama_model"_s << QString() << true;
        // This file is fetched through its optional group. The recordings need neither the group
        // nor this model, so the batch runs without anyone waiting for it.
        QTest::newRow("call voice model alone") << u"diar_embedding_call"_s << u"diarization"_s << false;
    }
    void awaitedModelDownloading()
    {
        QFETCH(QString, missing);
        QFETCH(QString, group);
        QFETCH(bool, awaited);
        ModelSetupManager manager;
        manager.setTimings(standIns()); // retries seconds apart: the batch still runs when looked at
        manager.checkStatus();
        installAllBut(manager, {missing});
        m_server.setRoute(hubPath(manager, missing), statusRoute(503));
        QVERIFY(!manager.awaitedModelDownloading());
        QSignalSpy changed(&manager, &ModelSetupManager::awaitedModelDownloadingChanged);
        if (group.isEmpty())
            manager.startDownloads(u""_s);
        else
            manager.startOptionalDownloads(group);
        QVERIFY(manager.isDownloading());
        // Read straight after the start, before a reply can have come, so the answer rests on
        // which files are missing and not on what is being received.
        QCOMPARE(manager.awaitedModelDownloading(), awaited);
        // The same question is asked again during the pause after the 503. The value must not
        // change just because no transfer is open at that moment.
        QTRY_VERIFY_WITH_TIMEOUT(manager.retryingDownload(), kEventWaitMs);
        QVERIFY(manager.isDownloading());
        QCOMPARE(manager.awaitedModelDownloading(), awaited);
        // The signal comes in all three rows, also in the last one, where each reading gives
        // false. A listener has to read the value and cannot take the signal for a change to true.
        QVERIFY(!changed.isEmpty());
        manager.cancelDownloads();
        QVERIFY(!manager.isDownloading());
        QVERIFY(!manager.awaitedModelDownloading());
    }

    void receivedBytesResetTheLadder()
    {
        ModelSetupManager manager;
        manager.setTimings(fast(0.001, kStallMs));
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        LoopbackHttpServer::Route stalling = binRoute(MiB);
        stalling.stallAfterBytes = 1000;
        // Two 503 answers climb the ladder to its second step. The third answer brings 1000 bytes
        // and then falls silent, and the fourth delivers the rest.
        m_server.setRouteSequence(hubPath(manager, u"whisper_model"_s),
                                  {statusRoute(503), statusRoute(503), stalling, binRoute(MiB)});
        LogTail log;
        manager.downloadVariant(u"whisper_model"_s);
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), 60000);
        // "1/6" comes after the first 503 and again after the stall, "2/6" only after the second
        // 503. Without the reset the stall would have been logged as 3/6 in 8 s.
        QCOMPARE(log.matching(u"retry 1/6 in 2 s"_s).size(), 2);
        QCOMPARE(log.matching(u"retry 2/6 in 4 s"_s).size(), 1);
        QCOMPARE(readFile(installPath(manager, u"whisper_model"_s)), binBytes(MiB));
    }

    void networkBackDuringAWait()
    {
        const QString dead = u"http://127.0.0.1:%1/small.bin"_s.arg(closedPort());
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"url"_s, dead}}}}));
        ModelSetupManager manager;
        // At 0.05 the waits are 100, 200, 400 and 800 ms: short enough for a test, yet long enough
        // to catch the timer in the fourth.
        manager.setTimings(fast(0.05));
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        QTRY_COMPARE_WITH_TIMEOUT(manager.catalogue().at(0).url, dead, kEventWaitMs);
        manager.startDownloads(u""_s);
        QTimer *retry = timer(manager, "itemRetryTimer");
        QTRY_VERIFY_WITH_TIMEOUT(retry->isActive() && retry->interval() == 800, kEventWaitMs); // the fourth wait, 16 s nominal
        LogTail log;
        manager.onReachabilityChanged(QNetworkInformation::Reachability::Disconnected);
        // Losing the network changes nothing about a wait in progress. Only its return shortens
        // the wait.
        QCOMPARE(retry->interval(), 800);
        manager.onReachabilityChanged(QNetworkInformation::Reachability::Online);
        // The remaining wait is replaced by a short one instead of an immediate attempt: 500 ms
        // nominal times 0.05 is 25.
        QCOMPARE(retry->interval(), 25); // 500 ms nominal
        QVERIFY(retry->isActive());
        // Four failures led to the fourth wait, and the early attempt is the fifth. The return of
        // the network does not start the count again; received bytes do that.
        QTRY_COMPARE_WITH_TIMEOUT(manager.catalogue().at(0).attempts, 5, kEventWaitMs); // the attempt came and failed again
        QCOMPARE(log.matching(u"network is back — retrying now"_s).size(), 1);
        manager.cancelDownloads();
    }

    void networkBackAfterTheBatchEnded_data()
    {
        QTest::addColumn<bool>("serverAnswers");
        QTest::addColumn<bool>("restarts");
        // A batch that ended because nobody answered is started again when the network returns. A
        // 503 shows that the server was reached, so the network was not the cause and its return
        // is no reason to try again.
        QTest::newRow("no answer at all") << false << true;
        QTest::newRow("HTTP 503") << true << false;
    }
    void networkBackAfterTheBatchEnded()
    {
        QFETCH(bool, serverAnswers);
        QFETCH(bool, restarts);
        ModelSetupManager manager;
        manager.setTimings(fast());
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        if (serverAnswers) {
            m_server.setRoute(hubPath(manager, u"whisper_model"_s), statusRoute(503));
        } else {
            const QString dead = u"http://127.0.0.1:%1/small.bin"_s.arg(closedPort());
            m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"url"_s, dead}}}}));
            // The status check may already have received the 404 set by init(), so the list is
            // asked for once more after the config route has changed.
            manager.refreshModelList();
            QTRY_COMPARE_WITH_TIMEOUT(manager.catalogue().at(0).url, dead, kEventWaitMs);
        }
        // Offline for a moment as the batch ends, so that no whole-batch retry is armed.
        connect(&manager, &ModelSetupManager::isDownloadingChanged, this, [&manager] {
            // Runs inside the signal, so the manager is offline before it goes on to decide about
            // a whole-batch retry. That leaves the return of the network as the only thing that
            // can start the batch again.
            if (!manager.isDownloading())
                manager.setOnline(false);
        });
        manager.startDownloads(u"tok"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isOnline(), kEventWaitMs);
        QVERIFY(!timer(manager, "globalRetryTimer")->isActive());
        manager.setOnline(true);
        manager.onReachabilityChanged(QNetworkInformation::Reachability::Online);
        // Read without a wait: the restart has to happen within the call, and for the 503 row the
        // batch must not have begun.
        QCOMPARE(manager.isDownloading(), restarts);
        if (restarts)
            QVERIFY(!manager.downloadAutoStarted()); // like a start by the user
        manager.cancelDownloads();
    }

    void offlineMode()
    {
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        // Gives a request sent by mistake the time to arrive before the list of requests is looked
        // at.
        QTest::qWait(20);
        QVERIFY(m_server.requests().isEmpty()); // offline: the list is not asked for
        installAllBut(manager, {u"whisper_model"_s});
        LoopbackHttpServer::Route slow = binRoute(4 * MiB);
        // 4 MiB at 1 MiB per second run for about four seconds, so the download is still under way
        // when the offline mode is switched on.
        slow.bytesPerSecond = MiB;
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), slow);

        // Offline, an automatic start is refused without a word, while startDownloads() further
        // down is accepted. The difference is who asked.
        manager.autoStartDownloads();
        QVERIFY(!manager.isDownloading());

        manager.setOnline(true);
        manager.autoStartDownloads();
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Downloading), kEventWaitMs);
        QVERIFY(manager.downloadAutoStarted());
        const QString part = ModelCatalogue::partPath(installPath(manager, u"whisper_model"_s));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(part).size() > 0, kEventWaitMs);

        // Switching the offline mode on stops the download and keeps the part file.
        manager.setOnline(false);
        manager.cancelDownloads();
        const qint64 kept = QFileInfo(part).size();
        QVERIFY(kept > 0);
        // A part file left over from before does not count as a reason to go on automatically
        // while offline.
        manager.autoStartDownloads();
        QVERIFY(!manager.isDownloading());
        // The user may still ask.
        manager.startDownloads(u""_s);
        QVERIFY(manager.isDownloading());
        manager.cancelDownloads();

        // Back online, the automatic start runs again although it ran once in this run.
        manager.setOnline(true);
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), binRoute(4 * MiB));
        m_server.clearRequests();
        manager.autoStartDownloads();
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), kEventWaitMs);
        // Only the form is checked, not the offset, because the start by the user in between was a
        // separate download that might have added bytes. The content below shows that the pieces
        // fit.
        QVERIFY(m_server.firstRequest(hubPath(manager, u"whisper_model"_s)).header("range").startsWith("bytes="));
        QCOMPARE(readFile(installPath(manager, u"whisper_model"_s)), binBytes(4 * MiB));
    }

    // --- Updates and installation ---

    void updateKeepsThePreviousModel()
    {
        const qint64 size = 200'000;
        // The config describes a newer file by hash, address and name. The hash is what makes the
        // installed file stale; the name is offered to the user until the update is in.
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"sha256"_s, patternSha256(size)},
                                                                               {u"url"_s, m_server.url(u"/v2/small.bin"_s).toString()},
                                                                               {u"name"_s, u"Whisper Small v2"_s},
                                                                               {u"size_mb"_s, 1}}}}));
        m_server.setRoute(u"/v2/small.bin"_s, patternRoute(size));
        ModelSetupManager manager;
        manager.setTimings(fast());
        manager.checkStatus();
        installAllBut(manager, {});
        const QString target = installPath(manager, u"whisper_model"_s);
        // Replaces the installed file by nine bytes whose hash differs from the published one. The
        // list is then asked for again so that the comparison sees this file.
        writeFile(target, "old model");
        manager.refreshModelList();
        QTRY_VERIFY_WITH_TIMEOUT(manager.itemStale(u"whisper_model"_s), kEventWaitMs); // hashed in the background
        QCOMPARE(manager.itemAvailableName(u"whisper_model"_s), u"Whisper Small v2"_s);

        // The working model cannot be moved aside: the update fails and the model stays, in use.
        const QString previous = ModelCatalogue::previousPath(target);
        // A folder that is not empty stands at the name for the old model. A file cannot be
        // renamed over it, so the step that saves the old model fails before the new one can take
        // its place.
        QVERIFY(QDir().mkpath(previous + u"/blocker"_s));
        manager.applyAvailableUpdate(u"whisper_model"_s);
        QCOMPARE(manager.downloadKind(), u"update"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), kEventWaitMs);
        // The item is Done and not Failed, because a working model is still installed. The failure
        // of the update shows only in the error text.
        QCOMPARE(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done));
        QCOMPARE(manager.itemError(u"whisper_model"_s),
                 u"Could not save the model file. Check that the disk has enough free space."_s);
        QVERIFY(manager.isRoleReady(u"whisper"_s));
        QCOMPARE(readFile(target), QByteArray("old model"));

        // With the way clear the update goes through and keeps the old file beside it.
        QVERIFY(QDir(previous).removeRecursively());
        QSignalSpy applied(&manager, &ModelSetupManager::updateApplied);
        // The failed update has to leave the offer open, or the user could not try again once the
        // cause is gone.
        QVERIFY(manager.itemStale(u"whisper_model"_s));
        manager.applyAvailableUpdate(u"whisper_model"_s);
        // The item was Done before the call too. The wait therefore relies on
        // applyAvailableUpdate() taking it out of that state before it returns.
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), kEventWaitMs);
        QCOMPARE(readFile(target), LoopbackHttpServer::patternBytes(0, size));
        QCOMPARE(readFile(previous), QByteArray("old model"));
        QVERIFY(!manager.itemStale(u"whisper_model"_s));
        QCOMPARE(applied.count(), 1);
        // The signal carries the path of the old file and its size, the 9 bytes of "old model", so
        // that the user can be asked whether to delete it.
        QCOMPARE(applied.first().at(1).toString(), previous);
        QCOMPARE(applied.first().at(2).toLongLong(), 9);
        QCOMPARE(manager.variantName(u"whisper_model"_s), u"Whisper Small v2"_s);
        // Saying no ends the matter: the file stays and the manager drops its record of it. A
        // later yes then finds nothing to delete, so a repeated answer cannot remove a file the
        // user chose to keep.
        manager.confirmDeletePreviousModel(u"whisper_model"_s, false);
        QVERIFY(QFile::exists(previous));
        manager.confirmDeletePreviousModel(u"whisper_model"_s, true); // forgotten: nothing happens
        QVERIFY(QFile::exists(previous));
    }

    // A data folder that others could write (left open by the umask or by hand): another user put
    // a link or something of theirs at a name the download writes, so that the model's bytes would
    // go through the link into a file or folder elsewhere, or into theirs. What stands there is set
    // aside, never written through, the log says so, and the model is installed in a private folder.
    void namesOfOthersInTheModelsFolderAreSetAside_data()
    {
        QTest::addColumn<QString>("name"); // "part", "model" or "folder"
        QTest::addColumn<bool>("link"); // a link, or a file or folder of another user's
        QTest::newRow("a link at the part file") << u"part"_s << true;
        QTest::newRow("a link at the model's name") << u"model"_s << true;
        QTest::newRow("a link at the models folder") << u"folder"_s << true;
        QTest::newRow("another user's part file") << u"part"_s << false;
        QTest::newRow("another user's models folder") << u"folder"_s << false;
    }
    void namesOfOthersInTheModelsFolderAreSetAside()
    {
        QFETCH(QString, name);
        QFETCH(bool, link);
        // The number is used directly in chown(), so no account of that name has to exist on the
        // machine.
        const uid_t other = 65534; // nobody; only root may hand a file to another user
        if (!link && ::geteuid() != 0)
            QSKIP("needs root to give a file to another user");
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        const QString target = installPath(manager, u"whisper_model"_s);
        const QString models = QFileInfo(target).absolutePath();
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        // The three names of the rows become three paths: the part file, the model file and the
        // folder that holds both.
        const QString planted = name == "part"_L1 ? ModelCatalogue::partPath(target) : name == "model"_L1 ? target : models;
        const QString theirs = elsewhere.filePath(u"theirs"_s); // what the link leads to, or the planted thing itself
        // At the model's name a link that leads nowhere yet: one to a file would count as the model.
        if (name == "folder"_L1)
            QVERIFY(QDir().rename(models, theirs));
        else if (name == "part"_L1)
            writeFile(theirs, "theirs");
        if (link) {
            QCOMPARE(::symlink(QFile::encodeName(theirs).constData(), QFile::encodeName(planted).constData()), 0);
        } else {
            QVERIFY(QDir().rename(theirs, planted));
            // The owner is changed after the move, as the last thing but the mode. Ownership is
            // what marks the file or folder as another user's.
            QCOMPARE(::chown(QFile::encodeName(planted).constData(), other, other), 0);
            // The mode lets everybody write, so a failed write cannot be what keeps the content
            // unchanged; the manager has to turn away from it by itself.
            QCOMPARE(::chmod(QFile::encodeName(planted).constData(), name == "folder"_L1 ? 0777 : 0666), 0);
        }
        const QString seenAt = link ? theirs : planted; // where the planted content is looked at
        // Turns a file or one level of a folder into comparable text: names with their bytes in
        // hex. An added, missing or altered entry changes the list.
        auto content = [](const QString &path) {
            QStringList all;
            if (QFileInfo(path).isDir()) {
                const QDir dir(path);
                for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                    all << entry + u'=' + QString::fromLatin1(readFile(dir.filePath(entry)).toHex());
            } else {
                all << QString::fromLatin1(readFile(path).toHex());
            }
            return all;
        };
        // Taken before the download, since the comparison at the end is only worth something
        // against the state at planting.
        const QStringList before = content(seenAt);
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), binRoute(100'000));

        LogTail log;
        QVERIFY(manager.downloadVariant(u"whisper_model"_s));
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), kEventWaitMs);
        QCOMPARE(readFile(target), binBytes(100'000));
        struct stat status {};
        // lstat() does not follow a link, so a link still standing at the model's name would fail
        // the next check even if it led to a regular file.
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(::lstat(QFile::encodeName(models).constData(), &status), 0);
        QVERIFY(S_ISDIR(status.st_mode));
        QCOMPARE(status.st_uid, ::geteuid());
        // The mask 07777 takes in the special bits besides the nine for access, so the folder has
        // to be exactly 0700. This holds in each row, not only where the folder itself was
        // planted.
        QCOMPARE(status.st_mode & 07777, mode_t(0700));

        // What was planted is where it was put aside, as it was: nothing went through it or into it.
        const QFileInfo plantedInfo(planted);
        // The thing put aside stays beside its old name with a suffix added; for the folder row
        // that is the parent of the models folder. QDir::System is needed because Qt lists a link
        // that leads nowhere only with that flag.
        const QStringList aside = plantedInfo.dir().entryList({plantedInfo.fileName() + u".set-aside-*"_s},
                                                              QDir::AllEntries | QDir::System | QDir::Hidden);
        QCOMPARE(aside.size(), 1);
        const QString asidePath = plantedInfo.dir().filePath(aside.first());
        // A link is renamed as a link. Had it been followed, its target would have been moved and
        // a file or folder would stand here.
        QCOMPARE(QFileInfo(asidePath).isSymLink(), link);
        QCOMPARE(content(link ? theirs : asidePath), before);
        if (link) // nothing made where the link leads
            QCOMPARE(QFileInfo::exists(theirs), name != "model"_L1);
        QVERIFY2(!log.matching(u"set aside as "_s + aside.first()).isEmpty(), qPrintable(log.matching(QString()).join(u'\n')));
    }

    // --- A killed process ---

    void resumesAfterTheProcessIsKilled()
    {
        const qint64 size = 6 * MiB;
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"sha256"_s, patternSha256(size)}}}}));
        // This manager only prepares the folder and supplies the paths. The download is made by
        // the driver process, which works on the same files.
        ModelSetupManager manager;
        manager.setTimings(standIns());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        const QString target = installPath(manager, u"whisper_model"_s);
        const QString part = ModelCatalogue::partPath(target);
        const QString path = hubPath(manager, u"whisper_model"_s);
        LoopbackHttpServer::Route slow = patternRoute(size);
        // 6 MiB at 2 MiB per second take three seconds. The kill comes once 1 MiB is on disk, so a
        // good part is still missing.
        slow.bytesPerSecond = 2 * MiB;
        m_server.setRoute(path, slow);

        QProcess driver;
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The driver's path is built in through a macro set by the build. The driver gets the item
        // to fetch as its argument.
        driver.start(QStringLiteral(MODELSETUP_DRIVER), {u"whisper_model"_s});
        QVERIFY(driver.waitForStarted());
        // Seen from another process, so this also shows that received bytes reach the file during
        // the transfer and are not held back until its end.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(part).size() >= MiB, 60000); // a program of its own, on a busy machine
        driver.kill(); // SIGKILL: no clean-up of any kind
        QTRY_COMPARE_WITH_TIMEOUT(driver.state(), QProcess::NotRunning, kEventWaitMs);
        QCOMPARE(driver.exitStatus(), QProcess::CrashExit);
        // Read after the process has ended, when the size can no longer grow. This number is the
        // offset expected in the next request.
        const qint64 kept = QFileInfo(part).size();
        QVERIFY(kept > 0 && kept < size);
        // The model's name appears only with a finished file. An interrupted download under that
        // name would be taken for an installed model.
        QVERIFY(!QFile::exists(target));

        m_server.setRoute(path, patternRoute(size));
        m_server.clearRequests();
        driver.start(QStringLiteral(MODELSETUP_DRIVER), {u"whisper_model"_s});
        QVERIFY(driver.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(driver.state(), QProcess::NotRunning, 30000);
        QCOMPARE(driver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(driver.exitCode(), 0);
        // The second process knows nothing but what the first one left on disk, so the offset has
        // to come from the size of the part file.
        QCOMPARE(m_server.firstRequest(path).header("range"), "bytes=" + QByteArray::number(kept) + '-');
        QCOMPARE(ModelSetupManager::sha256OfFile(target), patternSha256(size));
        QVERIFY(!QFile::exists(part));
    }

private:
    // Sets a route for each entry at the path its address has now, so a config that changes the
    // addresses must have arrived before. The sizes rise by 100 from 1000, which gives each model
    // a length of its own.
    void serveEverything(const ModelSetupManager &manager)
    {
        int i = 0;
        for (const ModelItem &item : manager.catalogue())
            m_server.setRoute(QUrl(item.url).path(), modelRoute(manager, item.id, 1000 + 100 * i++));
    }

    // Shared by the tests and by the driver process. Routes and recorded requests live here, which
    // is why init() resets them before each test.
    LoopbackHttpServer m_server;
};

// The main without a GUI still provides an application object and an event loop, which the server,
// the timers and the network replies depend on.
QTEST_GUILESS_MAIN(tst_ModelDownloads)
#include "tst_modeldownloads.moc"
