// What a download must pass before it is installed, and what stays usable when it does not: the
// first bytes and size of a file no checksum vouches for, a hash still running when the same model
// is fetched again, a cancelled or failed update of an installed model, and the signals that tell
// the screens about it. Against a real HTTP server on loopback.
#include "EventWaits.h"
#include "ModelCatalogue.h"
#include "ModelFileFormat.h"
#include "ModelSetupTestEnv.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

using fixtures::kEventWaitMs;

using namespace ModelSetupTestEnv;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MiB = 1048576;

// A share of 0.0 lets a test serve a body of a few thousand bytes for a model listed in megabytes,
// so that only the first bytes decide; 0.5 brings the size check into play. The small retry scale
// keeps the pause before a second attempt well inside the tests' waits.
ModelSetupManager::Timings fastRetries(double unverifiedShare)
{
    ModelSetupManager::Timings timings;
    timings.retryDelayScale = 0.001;
    timings.minimumUnverifiedShare = unverifiedShare;
    return timings;
}

// The id must be in the catalogue: the index goes to at() without a check.
QString installPath(const ModelSetupManager &manager, const QString &id)
{
    return manager.catalogue().at(manager.indexOf(id)).filePath;
}

// Holds every thread of Qt's global pool until released, so background hashing waits in its queue.
class PoolGate
{
public:
    // Cuts the pool to one thread and gives that thread a job that blocks on the semaphore. With,
    // say, four threads left, three would still be free to run a hash. The job captures this, so
    // the gate must outlive it, which is why release() waits for the pool.
    PoolGate()
    {
        m_threads = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QThreadPool::globalInstance()->start([this] { m_gate.acquire(); });
    }
    // The one permit lets the blocking job return, after which the queued work runs on the same
    // single thread. The wait ends when the pool is idle or after 10 s, and only then is the
    // former thread count put back.
    void release()
    {
        // A test releases the gate by hand and the destructor calls this again, so the second call
        // must do nothing.
        if (m_released)
            return;
        m_released = true;
        m_gate.release();
        QThreadPool::globalInstance()->waitForDone(10000);
        QThreadPool::globalInstance()->setMaxThreadCount(m_threads);
    }
    // A failed QVERIFY returns from the test function at once. Releasing here keeps such a return
    // from leaving the global pool blocked for the tests that follow.
    ~PoolGate() { release(); }

private:
    // Starts with no permits, so acquire() blocks until release() adds one.
    QSemaphore m_gate;
    int m_threads = 0;
    bool m_released = false;
};

} // namespace

class tst_ModelInstallChecks : public QObject
{
    Q_OBJECT

private slots:
    // When listen() fails here, Qt Test runs none of the tests, instead of letting each one time
    // out.
    void initTestCase()
    {
        initProcess();
        QVERIFY(m_server.listen());
    }
    // Runs before each data row as well, so request counts start from zero every time. The 404 for
    // the model list means no checksum is on offer unless a test sets its own route afterwards.
    void init()
    {
        resetState(m_server);
        m_server.clearRequests();
        m_server.setRoute(kConfigPath, statusRoute(404));
    }
    // Runs the event loop briefly, so events still queued when a test ends are handled before the
    // next init() resets the state.
    void cleanup() { QTest::qWait(30); }

    void fileHeaders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("accepted");
        const QByteArray onnx("\x08\x07\x12\x07pytorch", 11); // ir_version 7, producer_name
        // The explicit length matters: without the 8, QByteArray would stop at the first zero byte
        // and hold five bytes here, and only four in the whisper row.
        QTest::newRow("gguf") << u"m.gguf"_s << QByteArray("GGUF\x03\0\0\0", 8) << true;
        QTest::newRow("gguf, html page") << u"m.gguf"_s << QByteArray("<!DOCTYPE html>") << false;
        QTest::newRow("whisper") << u"ggml-small.bin"_s << QByteArray("lmgg\x00\x00\x01\x00", 8) << true;
        // The same bytes pass as m.gguf, so the expected kind follows from the file name and not
        // from the content.
        QTest::newRow("whisper, gguf bytes") << u"ggml-small.bin"_s << QByteArray("GGUF\x03\0\0\0", 8) << false;
        // The upper-case extension checks that the kind is found whatever the case of the name.
        QTest::newRow("onnx") << u"seg.ONNX"_s << onnx << true;
        // A protobuf tag is the field number times 8 plus the wire type. 0x3a is 7 × 8 + 2, field
        // 7 with a length, which is accepted; 0x38 in the row below is 7 × 8 + 0, the same field
        // as a varint, which is refused.
        QTest::newRow("onnx, graph first") << u"seg.onnx"_s << QByteArray("\x3a\x10", 2) << true;
        QTest::newRow("onnx, json") << u"seg.onnx"_s << QByteArray("{\"error\":1}") << false;
        QTest::newRow("onnx, varint graph") << u"seg.onnx"_s << QByteArray("\x38\x01", 2) << false;
        QTest::newRow("empty") << u"m.gguf"_s << QByteArray() << false;
    }

    void fileHeaders()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, head);
        QFETCH(bool, accepted);
        const QString file = root().filePath(u"probe-"_s + path);
        writeFile(file, head);
        // The kind is worked out from the row's bare path, while the bytes are read from the
        // probe- copy.
        QCOMPARE(ModelFileFormat::hasExpectedHeader(file, ModelFileFormat::kindForPath(path)), accepted);
    }

    // With no checksum from the server, a file that is not a model of the entry's kind, or far
    // smaller than the catalogue says, is discarded, fetched once more, then reported.
    void unverifiedDownloads_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<double>("share");
        QTest::addColumn<bool>("installed");
        QTest::newRow("speech model") << u"whisper_model"_s << QByteArray("lmgg") << 4000LL << 0.0 << true;
        QTest::newRow("language model") << u"llama_model"_s << QByteArray("GGUF") << 4000LL << 0.0 << true;
        QTest::newRow("speaker model") << u"diar_segmentation"_s << QByteArray("\x08\x08", 2) << 4000LL << 0.0 << true;
        // At a share of 0.5 the same entry accepts 6 MiB but refuses 2 MiB and 13 MiB in the rows
        // below, so the size has an upper limit as well as a lower one.
        QTest::newRow("speaker model of full size")
            << u"diar_segmentation"_s << QByteArray("\x08\x08", 2) << 6 * MiB << 0.5 << true;
        QTest::newRow("error page") << u"whisper_model"_s << QByteArray("<html>") << 4000LL << 0.0 << false;
        // These bytes are accepted for whisper_model above; the entry being downloaded decides
        // which kind is wanted.
        QTest::newRow("wrong kind") << u"llama_model"_s << QByteArray("lmgg") << 4000LL << 0.0 << false;
        QTest::newRow("truncated") << u"diar_segmentation"_s << QByteArray("\x08\x08", 2) << 2 * MiB << 0.5 << false;
        QTest::newRow("far too large") << u"diar_segmentation"_s << QByteArray("\x08\x08", 2) << 13 * MiB << 0.5 << false;
    }

    void unverifiedDownloads()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, magic);
        QFETCH(qint64, size);
        QFETCH(double, share);
        QFETCH(bool, installed);
        ModelSetupManager manager;
        manager.setTimings(fastRetries(share));
        // Being offline in this sense does not block a download that is asked for by id: the one
        // below still runs.
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {id});
        LoopbackHttpServer::Route route = patternRoute(size);
        // The head does not add to the length: the installed file is expected to be exactly size
        // bytes.
        route.patternHead = magic;
        m_server.setRoute(hubPath(manager, id), route);
        LogTail log;
        QVERIFY(manager.downloadVariant(id));
        // Turns false after success and after the final failure alike, so one wait serves both
        // kinds of row. It is long because a refused body, up to 13 MiB, is transferred twice.
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), 20000);
        const QString target = installPath(manager, id);
        if (installed) {
            QCOMPARE(manager.itemStatus(id), int(ModelSetupManager::Done));
            QCOMPARE(QFileInfo(target).size(), size);
            QCOMPARE(m_server.requests(hubPath(manager, id)).size(), 1);
        } else {
            QCOMPARE(manager.itemStatus(id), int(ModelSetupManager::Failed));
            QCOMPARE(manager.itemError(id), u"Downloaded file failed integrity check"_s);
            QVERIFY(!QFile::exists(target));
            // The part file must go too, or the refused bytes would still be there for a later
            // attempt.
            QVERIFY(!QFile::exists(ModelCatalogue::partPath(target)));
            // The first fetch plus one more makes two requests, and each refused body logs one
            // discard line, hence two of those as well.
            QCOMPARE(m_server.requests(hubPath(manager, id)).size(), 2);
            QCOMPARE(log.matching(u"— discarding"_s).size(), 2);
        }
    }

    // A cancel while the finished file is being hashed, then a new start: the hash in flight
    // decides, and no second transfer writes into the file meanwhile.
    void newStartWaitsForTheHashInFlight()
    {
        const qint64 size = 3 * MiB;
        // The checksum is that of the very bytes the hub route serves, so the hash comes out right
        // once it is allowed to run.
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"sha256"_s, patternSha256(size)}}}}));
        ModelSetupManager manager;
        manager.setTimings(fastRetries(0.5));
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        m_server.setRoute(hubPath(manager, u"whisper_model"_s), patternRoute(size));
        QSignalSpy hashes(&manager, &ModelSetupManager::modelHashComputed);

        // Closed before the download starts, so the hash is certain to be queued. Declared after
        // the manager, it is also destroyed first, which frees the pool before the manager goes if
        // a check fails.
        PoolGate gate;
        QVERIFY(manager.downloadVariant(u"whisper_model"_s));
        // The transfer is complete at this point and the hash is waiting behind the gate.
        QTRY_VERIFY_WITH_TIMEOUT(manager.catalogue().at(0).verifying, 20000);
        manager.cancelDownloads();
        QCOMPARE(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Pending));
        // Forgets the first transfer, so any request seen from here on belongs to the second
        // start.
        m_server.clearRequests();
        QVERIFY(manager.downloadVariant(u"whisper_model"_s));
        // Gives a wrongly started second transfer time to reach the server before the log is
        // checked.
        QTest::qWait(100);
        QVERIFY(m_server.requests(hubPath(manager, u"whisper_model"_s)).isEmpty());
        // The new start counts as a running download although nothing is being transferred.
        QVERIFY(manager.isDownloading());

        gate.release();
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), kEventWaitMs);
        const QString target = installPath(manager, u"whisper_model"_s);
        QCOMPARE(ModelSetupManager::sha256OfFile(target), patternSha256(size));
        QVERIFY(!QFile::exists(ModelCatalogue::partPath(target)));
        // Still no request since the restart: the installed file is the one from the first
        // transfer.
        QVERIFY(m_server.requests(hubPath(manager, u"whisper_model"_s)).isEmpty());
        // One hash served both starts; a second count would mean the file had been hashed again
        // for the restart.
        QCOMPARE(hashes.count(), 1);
        QCOMPARE(hashes.first().at(0).toString(), u"whisper_model"_s);
        QCOMPARE(hashes.first().at(1).toString(), patternSha256(size));
    }

    // An update that is cancelled, or that fails, leaves the installed model Done and in use.
    void updateThatEndsEarlyKeepsTheModel()
    {
        const qint64 size = 2 * MiB;
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"sha256"_s, patternSha256(size)},
                                                                               {u"url"_s, m_server.url(u"/v2/small.bin"_s).toString()},
                                                                               {u"size_mb"_s, 2}}}}));
        LoopbackHttpServer::Route slow = patternRoute(size);
        // 2 MiB at 1 MiB per second takes about two seconds, which leaves time to cancel in the
        // middle of the transfer.
        slow.bytesPerSecond = MiB;
        m_server.setRoute(u"/v2/small.bin"_s, slow);
        ModelSetupManager manager;
        manager.setTimings(fastRetries(0.5));
        manager.checkStatus();
        installAllBut(manager, {});
        const QString target = installPath(manager, u"whisper_model"_s);
        // Replaces the installed file with bytes whose hash differs from the server's, which makes
        // the entry stale. The same text shows at the end that the file was never touched.
        writeFile(target, "old model");
        manager.refreshModelList();
        QTRY_VERIFY_WITH_TIMEOUT(manager.itemStale(u"whisper_model"_s), kEventWaitMs);

        manager.applyAvailableUpdate(u"whisper_model"_s);
        // Bytes in the part file prove that the transfer is under way, so the cancel below does
        // not merely stop a request that has yet to start.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(ModelCatalogue::partPath(target)).size() > 0, kEventWaitMs);
        QVERIFY(!manager.isRoleReady(u"whisper"_s)); // being replaced
        manager.cancelDownloads();
        QCOMPARE(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done));
        QVERIFY(manager.isRoleReady(u"whisper"_s));
        QVERIFY(!manager.setupRequired());
        QVERIFY(manager.itemStale(u"whisper_model"_s)); // still on offer

        m_server.setRoute(u"/v2/small.bin"_s, statusRoute(404));
        // Clears what the cancelled transfer may have left, so the failing attempt starts from
        // nothing.
        QFile::remove(ModelCatalogue::partPath(target));
        manager.applyAvailableUpdate(u"whisper_model"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), 20000);
        QCOMPARE(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done));
        // The error is reported through itemError() while the entry's failureReason stays empty,
        // because the model itself has not failed.
        QCOMPARE(manager.itemError(u"whisper_model"_s), u"Download failed: HTTP 404"_s);
        QVERIFY(manager.catalogue().at(0).failureReason.isEmpty());
        QVERIFY(manager.isRoleReady(u"whisper"_s));
        QCOMPARE(readFile(target), QByteArray("old model"));
    }

    // The last required model arriving changes setupRequired, and the screens hear of it.
    void lastRequiredModelAnnouncesTheSetupState()
    {
        ModelSetupManager manager;
        manager.setTimings(fastRetries(0.0));
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"diar_embedding"_s});
        // The one missing model is enough to make setup required, so its arrival is what flips the
        // state.
        QVERIFY(manager.setupRequired());
        LoopbackHttpServer::Route route = patternRoute(5000);
        route.patternHead = QByteArray("\x08\x08", 2);
        m_server.setRoute(hubPath(manager, u"diar_embedding"_s), route);
        QList<bool> announced;
        // Records the value at the moment of each signal. Connected after the setup above, so only
        // changes caused by the download are listed.
        connect(&manager, &ModelSetupManager::setupStateChanged, this,
                [&] { announced.append(manager.setupRequired()); });
        manager.startDownloads(u""_s);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), kEventWaitMs);
        // Comparing the whole list checks two things: the signal came exactly once, and
        // setupRequired() was already false when it did.
        QCOMPARE(announced, QList<bool>{false});
    }

private:
    LoopbackHttpServer m_server;
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_ModelInstallChecks)
#include "tst_modelinstallchecks.moc"
