// Model files the user picked instead of downloading: they are kept across starts, a file that is
// not there at a start keeps the choice and makes its model wait for it (nothing downloads it on
// its own), a download the user starts replaces a missing or damaged file, and a pick ends the
// retries of a download that keeps failing. Also what the screens read while such a download
// waits for its next attempt, a speaker model of the other role that is never taken, and a
// damaged or missing file taken again when it changes while the program runs.
// Against a real HTTP server on loopback that counts every request.
#include "DialogueFixtures.h"
#include "EventWaits.h"
#include "ModelCatalogue.h"
#include "ModelSetupTestEnv.h"
#include "WhisperModelGenerator.h"

#include <QSignalSpy>
#include <QTcpServer>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using fixtures::kEventWaitMs;

using namespace ModelSetupTestEnv;
using namespace Qt::StringLiterals;

namespace {

// The five models a first installation needs with the default speech model.
const QStringList kRequired = {u"whisper_model"_s, u"llama_model"_s, u"diar_segmentation"_s, u"diar_embedding"_s,
                               u"diar_embedding_call"_s};

ModelSetupManager::Timings retryScale(double scale)
{
    ModelSetupManager::Timings timings;
    timings.retryDelayScale = scale;
    timings.minimumUnverifiedShare = 0; // small stand-ins for models of hundreds of MB
    return timings;
}

QTimer *itemRetryTimer(ModelSetupManager &manager)
{
    return manager.findChild<QTimer *>(u"itemRetryTimer"_s);
}

QVariantMap itemMap(const ModelSetupManager &manager, const QString &id)
{
    for (const QVariant &entry : manager.items()) {
        if (entry.toMap().value(u"id"_s) == id)
            return entry.toMap();
    }
    return {};
}

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress(u"127.0.0.1"_s), 0);
    return probe.serverPort(); // closed again when probe goes
}

} // namespace

class tst_LocalModelChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initProcess();
        QVERIFY(m_server.listen());
        QVERIFY(m_userFiles.isValid());
    }
    void init()
    {
        resetState(m_server);
        m_server.clearRequests();
        m_server.setRoute(kConfigPath, statusRoute(404));
    }
    void cleanup() { QTest::qWait(30); }

    // A user without internet picks all five files once; every later start finds them, with or
    // without the offline mode, and downloads nothing.
    void chosenFilesSurviveARestart_data()
    {
        QTest::addColumn<bool>("onlineAtRestart");
        QTest::newRow("offline mode") << false;
        QTest::newRow("online") << true;
    }
    void chosenFilesSurviveARestart()
    {
        QFETCH(bool, onlineAtRestart);
        QHash<QString, QString> chosen;
        QStringList hubPaths;
        {
            ModelSetupManager first;
            first.setOnline(false);
            first.checkStatus();
            for (const ModelItem &item : first.catalogue())
                hubPaths.append(QUrl(item.url).path());
            for (const QString &id : kRequired) {
                chosen.insert(id, userFile(id + u" (my copy)"_s));
                first.useLocalFile(id, chosen.value(id));
            }
            QVERIFY(first.allComplete());
        }

        LogTail log;
        ModelSetupManager second;
        QSignalSpy pathsResolved(&second, &ModelSetupManager::pathsResolved);
        second.setOnline(onlineAtRestart);
        second.checkStatus();
        second.autoStartDownloads();
        QVERIFY(second.allComplete());
        QVERIFY(!second.setupRequired());
        QCOMPARE(pathsResolved.size(), 1);
        for (const QString &id : kRequired)
            QCOMPARE(second.itemStatus(id), int(ModelSetupManager::Done));
        QCOMPARE(second.whisperModelPath(), chosen.value(u"whisper_model"_s));
        QCOMPARE(second.llamaModelPath(), chosen.value(u"llama_model"_s));
        QCOMPARE(second.segmentationModelPath(), chosen.value(u"diar_segmentation"_s));
        QCOMPARE(second.embeddingModelPath(), chosen.value(u"diar_embedding"_s));
        QCOMPARE(second.callEmbeddingModelPath(), chosen.value(u"diar_embedding_call"_s));
        if (onlineAtRestart) {
            // The automatic start waits for the model list; once it answered, nothing started.
            QTRY_COMPARE_WITH_TIMEOUT(log.matching(u"config fetch failed"_s).size(), 1, kEventWaitMs);
        }
        QVERIFY(!second.isDownloading());
        for (const QString &path : std::as_const(hubPaths))
            QVERIFY2(m_server.requests(path).isEmpty(), qPrintable(path));
    }

    // Without internet the user chose files for every model but the call model, whose download
    // failed. Speaker identification runs on the chosen voices model alone, so the call model is
    // not needed: the setup is complete, shows it as not required, and Start Setup asks the hub
    // for nothing. Once the chosen voices file is gone, the call model is needed again.
    void chosenVoicesModelLeavesTheCallModelOptional()
    {
        ModelSetupManager manager;
        manager.setTimings(retryScale(0.001));
        manager.setOnline(false);
        manager.checkStatus();
        QHash<QString, QString> chosen;
        for (const QString &id : kRequired) {
            if (id == u"diar_embedding_call")
                continue;
            chosen.insert(id, userFile(id + u" (my copy)"_s));
            QVERIFY(manager.useLocalFile(id, chosen.value(id)));
        }
        QVERIFY(!itemMap(manager, u"diar_embedding_call"_s).value(u"required"_s).toBool());
        QVERIFY(manager.allComplete());
        QVERIFY(!manager.setupRequired());

        const QString callPath = hubPath(manager, u"diar_embedding_call"_s);
        m_server.setRoute(callPath, statusRoute(503));
        QVERIFY(manager.downloadVariant(u"diar_embedding_call"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), 60000);
        QCOMPARE(manager.itemStatus(u"diar_embedding_call"_s), int(ModelSetupManager::Failed));
        QVERIFY(manager.allComplete());
        QVERIFY(!manager.setupRequired());
        QVERIFY(manager.isRoleReady(u"whisper"_s));
        QCOMPARE(manager.embeddingModelPath(), chosen.value(u"diar_embedding"_s));
        QCOMPARE(manager.callEmbeddingModelPath(), QString());

        const qsizetype requests = m_server.requests(callPath).size();
        QSignalSpy pathsResolved(&manager, &ModelSetupManager::pathsResolved);
        manager.startDownloads(u""_s);
        QVERIFY(!manager.isDownloading());
        QCOMPARE(pathsResolved.size(), 1);
        QCOMPARE(m_server.requests(callPath).size(), requests);

        QVERIFY(QFile::remove(chosen.value(u"diar_embedding"_s)));
        manager.checkStatus();
        QVERIFY(itemMap(manager, u"diar_embedding_call"_s).value(u"required"_s).toBool());
        QVERIFY(manager.setupRequired());
    }

    // A chosen file that is not there at one start (its drive not connected): the choice stays,
    // the entry shows the file as missing and needs setting up, and nothing is downloaded on its
    // own, online or not. At the start after the file is back it is the model again.
    void missingFileKeepsTheChoice()
    {
        const QString path = userFile(u"on a drive"_s);
        QStringList hubPaths;
        {
            ModelSetupManager first;
            first.setOnline(false);
            first.checkStatus();
            for (const ModelItem &item : first.catalogue())
                hubPaths.append(QUrl(item.url).path());
            installAllBut(first, {u"llama_model"_s});
            first.useLocalFile(u"llama_model"_s, path);
            QVERIFY(first.allComplete());
        }
        const QByteArray content = readFile(path);
        QVERIFY(QFile::remove(path));
        LogTail log;
        {
            ModelSetupManager second;
            second.setOnline(true);
            second.checkStatus();
            second.autoStartDownloads();
            const QVariantMap entry = itemMap(second, u"llama_model"_s);
            QCOMPARE(entry.value(u"status"_s).toInt(), int(ModelSetupManager::Failed));
            QCOMPARE(entry.value(u"failureReason"_s).toString(), u"file_missing"_s);
            QCOMPARE(entry.value(u"error"_s).toString(),
                     u"The chosen file is not there. Connect the drive it is on, or choose another file: %1"_s.arg(path));
            QVERIFY(second.setupRequired());
            QVERIFY(!second.isRoleReady(u"llama"_s));
            // The automatic start waits for the model list; once it answered, nothing started.
            QTRY_COMPARE_WITH_TIMEOUT(log.matching(u"config fetch failed"_s).size(), 1, kEventWaitMs);
            QVERIFY(!second.isDownloading());
            QCOMPARE(log.matching(u"[llama_model] the chosen file %1 is missing"_s.arg(path)).size(), 1);
        }
        writeFile(path, content);
        ModelSetupManager third;
        third.setOnline(true);
        third.checkStatus();
        third.autoStartDownloads();
        QCOMPARE(third.itemStatus(u"llama_model"_s), int(ModelSetupManager::Done));
        QVERIFY(third.allComplete());
        QCOMPARE(third.llamaModelPath(), path);
        QVERIFY(!third.isDownloading());
        for (const QString &hubPath : std::as_const(hubPaths))
            QVERIFY2(m_server.requests(hubPath).isEmpty(), qPrintable(hubPath));
    }

    // A model whose chosen file is missing or damaged is downloaded when the user starts the
    // setup; the download replaces the choice (a file that comes back later is not taken
    // again), and a damaged file in the model's place is not kept as the previous model.
    void userStartReplacesAnUnusableFile_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::newRow("chosen file missing") << u"file_missing"_s;
        QTest::newRow("chosen file damaged") << u"damaged"_s;
        QTest::newRow("downloaded file damaged") << u"damaged download"_s;
    }
    void userStartReplacesAnUnusableFile()
    {
        QFETCH(QString, problem);
        const bool chosen = problem != u"damaged download";
        const QString path = userFile(u"mine.gguf"_s);
        {
            ModelSetupManager first;
            first.setOnline(false);
            first.checkStatus();
            installAllBut(first, {u"llama_model"_s});
            if (chosen)
                first.useLocalFile(u"llama_model"_s, path);
            else
                installAllBut(first, {});
            QVERIFY(first.allComplete());
            if (problem != u"file_missing")
                first.markFileDamaged(u"llama_model"_s, u"not all tensors loaded"_s);
        }
        if (problem == u"file_missing")
            QVERIFY(QFile::remove(path));

        ModelSetupManager manager;
        manager.setTimings(retryScale(1));
        manager.setOnline(true);
        manager.checkStatus();
        QCOMPARE(itemMap(manager, u"llama_model"_s).value(u"failureReason"_s).toString(),
                 problem.section(u' ', 0, 0));
        const QString installed = manager.catalogue().at(manager.indexOf(u"llama_model"_s)).filePath;
        m_server.setRoute(hubPath(manager, u"llama_model"_s), modelRoute(manager, u"llama_model"_s, 4096));
        QSignalSpy updates(&manager, &ModelSetupManager::updateApplied);
        manager.startDownloads(u""_s);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), kEventWaitMs);
        QVERIFY(manager.allComplete());
        QCOMPARE(manager.llamaModelPath(), installed);
        QCOMPARE(readFile(installed), modelBytes(manager, u"llama_model"_s, 4096));
        QCOMPARE(updates.size(), 0);
        QVERIFY(!QFileInfo::exists(ModelCatalogue::previousPath(installed)));

        if (chosen)
            writeFile(path, "GGUF back again");
        ModelSetupManager next;
        next.setOnline(false);
        next.checkStatus();
        QVERIFY(next.allComplete());
        QCOMPARE(next.llamaModelPath(), installed);
    }

    // A file picked for a model whose download failed and waits for its next attempt, or whose
    // download is under way, ends that download: the entry stays on the file, no further attempt
    // is made, and the batch goes on with the next model.
    void pickEndsTheDownload_data()
    {
        QTest::addColumn<bool>("waitingForRetry");
        QTest::newRow("waiting for a retry") << true;
        QTest::newRow("downloading") << false;
    }
    void pickEndsTheDownload()
    {
        QFETCH(bool, waitingForRetry);
        ModelSetupManager manager;
        manager.setTimings(retryScale(1000)); // the retry waits until the test moves it
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s, u"diar_segmentation"_s});
        const QString whisperPath = hubPath(manager, u"whisper_model"_s);
        if (waitingForRetry) {
            m_server.setRoute(whisperPath, statusRoute(503));
        } else {
            LoopbackHttpServer::Route slow = modelRoute(manager, u"whisper_model"_s, 8 * 1048576);
            slow.bytesPerSecond = 64 * 1024;
            m_server.setRoute(whisperPath, slow);
        }
        m_server.setRoute(hubPath(manager, u"diar_segmentation"_s), modelRoute(manager, u"diar_segmentation"_s, 4096));

        manager.startDownloads(u""_s);
        if (waitingForRetry) {
            QTRY_VERIFY_WITH_TIMEOUT(itemRetryTimer(manager)->isActive(), kEventWaitMs);
            QCOMPARE(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Pending));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(manager.itemProgress(u"whisper_model"_s) > 0, kEventWaitMs);
            QCOMPARE(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Downloading));
        }
        const qsizetype requests = m_server.requests(whisperPath).size();

        const QString mine = userFile(u"ggml-small (mine).bin"_s);
        manager.useLocalFile(u"whisper_model"_s, mine);
        QCOMPARE(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done));
        QVERIFY(!itemRetryTimer(manager)->isActive());
        // The batch moved on to the speaker model and ends with everything in place.
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"diar_segmentation"_s), int(ModelSetupManager::Done), kEventWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDownloading(), kEventWaitMs);
        QVERIFY(manager.allComplete());
        QCOMPARE(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done));
        QCOMPARE(manager.whisperModelPath(), mine);
        QCOMPARE(m_server.requests(whisperPath).size(), requests);
        QVERIFY(!itemMap(manager, u"whisper_model"_s).value(u"retrying"_s).toBool());
    }

    // A download that fails at once (nothing listens at its address) is not shown as running:
    // while its next attempt waits, the entry says it is retrying, with the failure; once the
    // last attempt failed it is Failed at once and the speech model's failure is known.
    void failingDownloadIsShownAsRetrying()
    {
        const QString dead = u"http://127.0.0.1:%1/small.bin"_s.arg(closedPort());
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"url"_s, dead}}}}));
        ModelSetupManager manager;
        manager.setTimings(retryScale(1000));
        manager.checkStatus();
        installAllBut(manager, {u"whisper_model"_s});
        QTRY_COMPARE_WITH_TIMEOUT(manager.catalogue().at(0).url, dead, kEventWaitMs);
        QVERIFY(!manager.retryingDownload());

        manager.startDownloads(u""_s);
        QTRY_VERIFY_WITH_TIMEOUT(manager.retryingDownload(), kEventWaitMs);
        QVERIFY(itemRetryTimer(manager)->isActive());
        QVERIFY(manager.isDownloading());
        const QVariantMap waiting = itemMap(manager, u"whisper_model"_s);
        QVERIFY(waiting.value(u"retrying"_s).toBool());
        QCOMPARE(waiting.value(u"status"_s).toInt(), int(ModelSetupManager::Pending));
        QCOMPARE(waiting.value(u"error"_s).toString(), u"Download failed: Connection refused"_s);
        QCOMPARE(manager.retryingName(), u"Whisper Small"_s);
        QCOMPARE(manager.retryingError(), u"Download failed: Connection refused"_s);
        QCOMPARE(manager.speechModelError(), QString());

        // The remaining attempts, without their waits.
        manager.setTimings(retryScale(0));
        itemRetryTimer(manager)->start(0);
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Failed), kEventWaitMs);
        QVERIFY(!manager.retryingDownload());
        QVERIFY(!itemMap(manager, u"whisper_model"_s).value(u"retrying"_s).toBool());
        QCOMPARE(manager.retryingName(), QString());
        QCOMPARE(manager.speechModelError(), u"Download failed: Connection refused"_s);
        manager.cancelDownloads();
    }

    // A receiver of "entries changed" or "entry ready" may build the catalogue afresh (the
    // program's usage events do, through the processing queue, when a model is still missing):
    // the receivers after it still hear the entry's own id, role and group, from a chosen file
    // and from a file found installed. Freed memory is filled with a pattern meanwhile, so that
    // a reference into the old catalogue cannot pass for the entry.
    void readyEntrySurvivesACatalogueRebuild_data()
    {
        QTest::addColumn<bool>("chosenFile");
        QTest::addColumn<bool>("rebuildOnReady");
        QTest::newRow("chosen file, rebuilt on entries changed") << true << false;
        QTest::newRow("chosen file, rebuilt on entry ready") << true << true;
        QTest::newRow("installed file, rebuilt on entries changed") << false << false;
        QTest::newRow("installed file, rebuilt on entry ready") << false << true;
    }
    void readyEntrySurvivesACatalogueRebuild()
    {
        QFETCH(bool, chosenFile);
        QFETCH(bool, rebuildOnReady);
        const QString id = chosenFile ? u"whisper_model"_s : u"llama_model"_s;
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        const int index = manager.indexOf(id);
        QVERIFY(index >= 0);
        const QStringList expected{id, manager.catalogue().at(index).role, manager.catalogue().at(index).group};
        QVERIFY(!expected.at(1).isEmpty());
        if (!chosenFile) {
            writeFile(manager.catalogue().at(index).filePath, id.toUtf8());
            QVERIFY(manager.variantInstalled(id));
        }

        int rebuilds = 0;
        const auto rebuild = [&manager, &rebuilds] {
            if (rebuilds++ == 0)
                manager.checkStatus();
        };
        if (rebuildOnReady)
            connect(&manager, &ModelSetupManager::itemReady, &manager, rebuild);
        else
            connect(&manager, &ModelSetupManager::itemsChanged, &manager, rebuild);
        int heard = 0;
        bool sameEntry = false;
        connect(&manager, &ModelSetupManager::itemReady, &manager,
                [&](const QString &readyId, const QString &role, const QString &group) {
                    ++heard;
                    // Compared in place: a stale reference is not copied.
                    sameEntry = readyId == expected.at(0) && role == expected.at(1) && group == expected.at(2);
                });

        setFreedMemoryPattern(0xA5);
        if (chosenFile)
            manager.useLocalFile(id, userFile(u"chosen whisper.bin"_s));
        else
            QVERIFY(manager.downloadVariant(id));
        setFreedMemoryPattern(0);

        QVERIFY(rebuilds > 0);
        QCOMPARE(heard, 1);
        QVERIFY(sameEntry);
        QCOMPARE(manager.itemStatus(id), int(ModelSetupManager::Done));
    }

    // A speaker model of the other role never becomes the entry's model: sherpa-onnx ends the
    // program on it at the first speaker identification, and at every start after. A choice of
    // one is refused and changes nothing; one found in the model's place shows as needing
    // setting up, as a damaged file does, and the speaker models are not ready with it. The
    // engine finding one marks it the same way (not as damaged). The right model put in its
    // place while the program runs is taken without a restart.
    void wrongSpeakerModelNeedsSetup_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("voicesModel"); // the generated model put in its place
        QTest::addColumn<QString>("error");
        const QString voices = u"The file is a speaker-voices model, not a segmentation model. Choose another file, or "
                               u"download the model with Start Setup."_s;
        const QString segmentation = u"The file is a segmentation model, not a speaker-voices model. Choose another "
                                     u"file, or download the model with Start Setup."_s;
        QTest::newRow("voices model as segmentation") << u"diar_segmentation"_s << true << voices;
        QTest::newRow("segmentation model as voices") << u"diar_embedding"_s << false << segmentation;
        QTest::newRow("segmentation model as call voices") << u"diar_embedding_call"_s << false << segmentation;
    }
    void wrongSpeakerModelNeedsSetup()
    {
        QFETCH(QString, id);
        QFETCH(bool, voicesModel);
        QFETCH(QString, error);
        const QString wrong = voicesModel ? dialogue::embeddingModel() : dialogue::segmentationModel();
        const QString right = voicesModel ? dialogue::segmentationModel() : dialogue::embeddingModel();
        ModelSetupManager manager;
        manager.setTimings(quickRechecks());
        manager.setOnline(false);
        manager.checkStatus();
        installAllBut(manager, {id});
        QCOMPARE(manager.itemStatus(id), int(ModelSetupManager::Pending));

        QVERIFY(!manager.useLocalFile(id, wrong));
        QCOMPARE(manager.itemStatus(id), int(ModelSetupManager::Pending));
        QVERIFY(!manager.usesLocalFile(id));

        const QString installed = manager.catalogue().at(manager.indexOf(id)).filePath;
        QVERIFY(QFile::copy(wrong, installed));
        manager.checkStatus();
        const auto expectWrong = [&] {
            const QVariantMap entry = itemMap(manager, id);
            QCOMPARE(entry.value(u"status"_s).toInt(), int(ModelSetupManager::Failed));
            QCOMPARE(entry.value(u"failureReason"_s).toString(), u"wrong_kind"_s);
            QCOMPARE(entry.value(u"error"_s).toString(), error);
            QVERIFY(manager.fileDamaged(id));
            QVERIFY(!manager.variantInstalled(id));
            QVERIFY(!manager.groupReady(u"diarization"_s));
        };
        expectWrong();
        if (id == u"diar_embedding_call")
            QCOMPARE(manager.callEmbeddingModelPath(), QString()); // calls go on with the CAM++ model
        else
            QVERIFY(manager.setupRequired());

        // Found by the speaker engine in a model that passed as installed: the same mark, and no
        // record of a damaged file (the kind is read from the file itself).
        QFile::remove(installed);
        manager.checkStatus();
        writeFile(installed, id.toUtf8());
        manager.checkStatus();
        QCOMPARE(manager.itemStatus(id), int(ModelSetupManager::Done));
        QFile::remove(installed);
        QVERIFY(QFile::copy(wrong, installed));
        manager.markFileDamaged(id, u"a speaker model of the other role"_s);
        expectWrong();
        QVERIFY(!QSettings().contains(u"models/%1/damaged_path"_s.arg(id)));

        QSignalSpy ready(&manager, &ModelSetupManager::itemReady);
        QFile::remove(installed);
        QVERIFY(QFile::copy(right, installed));
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(id), int(ModelSetupManager::Done), kEventWaitMs);
        QCOMPARE(ready.size(), 1);
        QVERIFY(!manager.fileDamaged(id));
    }

    // A speaker model of the other role chosen before such a choice was refused (the program's
    // settings name it) waits for the user, as a missing or damaged file of theirs does: an
    // automatic start online downloads nothing in its place.
    void chosenWrongSpeakerModelIsNotDownloadedOver()
    {
        {
            ModelSetupManager first;
            first.setOnline(false);
            first.checkStatus();
            installAllBut(first, {u"diar_segmentation"_s});
        }
        QSettings().setValue(u"models/diar_segmentation/local_path"_s, dialogue::embeddingModel());
        LogTail log;
        ModelSetupManager manager;
        manager.setOnline(true);
        manager.checkStatus();
        manager.autoStartDownloads();
        QCOMPARE(itemMap(manager, u"diar_segmentation"_s).value(u"failureReason"_s).toString(), u"wrong_kind"_s);
        QVERIFY(manager.setupRequired());
        // The automatic start waits for the model list; once it answered, nothing started.
        QTRY_COMPARE_WITH_TIMEOUT(log.matching(u"config fetch failed"_s).size(), 1, kEventWaitMs);
        QVERIFY(!manager.isDownloading());
        QVERIFY(m_server.requests(hubPath(manager, u"diar_segmentation"_s)).isEmpty());
        QCOMPARE(manager.segmentationModelPath(), dialogue::embeddingModel());
        QVERIFY(manager.fileDamaged(u"diar_segmentation"_s));
    }

    // A damaged or missing file is looked at again when it changes, without a restart: a whole
    // model copied back over a file cut in half, or a chosen file that comes back (its drive
    // connected again), is the model again, and the recordings that waited for it go on (entry
    // ready). A copy that is still cut when it settles stays damaged, also for the next start.
    void markedFileTakenAgainWhenItChanges_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("whole"); // the file put back is the whole model
        QTest::newRow("damaged, copied back whole") << u"damaged"_s << true;
        QTest::newRow("damaged, copied back cut") << u"damaged"_s << false;
        QTest::newRow("missing, comes back") << u"file_missing"_s << true;
        QTest::newRow("missing, comes back cut") << u"file_missing"_s << false;
    }
    void markedFileTakenAgainWhenItChanges()
    {
        QFETCH(QString, mark);
        QFETCH(bool, whole);
        const QString path = m_userFiles.filePath(u"ggml small (mine).bin"_s);
        WhisperModelShape shape = WhisperModelShape::tiny();
        shape.audioState = shape.textState = 64;
        QString error;
        QVERIFY2(WhisperModelGenerator::write(path, shape, &error), qPrintable(error));
        const QByteArray model = readFile(path);
        {
            ModelSetupManager first;
            first.setOnline(false);
            first.checkStatus();
            installAllBut(first, {u"whisper_model"_s});
            QVERIFY(first.useLocalFile(u"whisper_model"_s, path));
            if (mark == u"damaged") {
                writeFile(path, model.left(model.size() / 2));
                first.markFileDamaged(u"whisper_model"_s, u"not all tensors loaded"_s);
            } else {
                QVERIFY(QFile::remove(path));
            }
        }

        ModelSetupManager manager;
        manager.setTimings(quickRechecks());
        manager.setOnline(false);
        manager.checkStatus();
        QCOMPARE(itemMap(manager, u"whisper_model"_s).value(u"failureReason"_s).toString(), mark);
        QSignalSpy ready(&manager, &ModelSetupManager::itemReady);
        QSignalSpy changed(&manager, &ModelSetupManager::itemsChanged);
        writeFile(path, whole ? model : model.left(model.size() / 3));
        if (whole) {
            QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(u"whisper_model"_s), int(ModelSetupManager::Done), kEventWaitMs);
            QCOMPARE(ready.size(), 1);
            QCOMPARE(ready.at(0).at(0).toString(), u"whisper_model"_s);
            QVERIFY(manager.transcriptionModelReady());
            QCOMPARE(manager.whisperModelPath(), path);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), kEventWaitMs);
        QCOMPARE(itemMap(manager, u"whisper_model"_s).value(u"failureReason"_s).toString(), u"damaged"_s);
        QCOMPARE(ready.size(), 0);
        ModelSetupManager next;
        next.setOnline(false);
        next.checkStatus();
        QCOMPARE(itemMap(next, u"whisper_model"_s).value(u"failureReason"_s).toString(), u"damaged"_s);
    }

private:
    static ModelSetupManager::Timings quickRechecks()
    {
        ModelSetupManager::Timings timings = retryScale(1);
        timings.fileRecheckDelayMs = 50;
        return timings;
    }

    // glibc fills memory freed from here on with the byte (0: no longer).
    static void setFreedMemoryPattern(int byte)
    {
#if defined(__GLIBC__)
        mallopt(M_PERTURB, byte);
#else
        Q_UNUSED(byte);
#endif
    }

    // A model file of the user's outside the program's folders.
    QString userFile(const QString &name)
    {
        const QString path = m_userFiles.filePath(name);
        writeFile(path, name.toUtf8());
        return path;
    }

    LoopbackHttpServer m_server;
    QTemporaryDir m_userFiles;
};

QTEST_GUILESS_MAIN(tst_LocalModelChoice)

#include "tst_localmodelchoice.moc"
