// The catalogue, roles and selection, paths, readiness and the getters the screens read.
#include "ComputeDevices.h"
#include "EventWaits.h"
#include "ModelCatalogue.h"
#include "ModelSetupTestEnv.h"

#include <QSignalSpy>
#include <QTranslator>

using fixtures::kEventWaitMs;

using namespace ModelSetupTestEnv;
using namespace Qt::StringLiterals;

namespace {

// Translates a single string of the ModelSetupManager context, so a test can tell a name that is
// looked up in the current language from one that was kept from an earlier call.
class GermanNames : public QTranslator
{
public:
    // A QTranslator without loaded data counts as empty, and installTranslator then returns false
    // and sends no language change event. Answering false makes this one count as a real
    // translation.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "ModelSetupManager") == 0 && qstrcmp(source, "Whisper Small") == 0)
            return QStringLiteral("Whisper Klein");
        // A null string means "not translated here": Qt asks the next translator and in the end
        // uses the source text, so the other model names stay English.
        return {};
    }
};

// Takes the list itself, so it serves both items() and whisperVariants(). An unknown id gives an
// empty map, from which a missing entry reads as false, 0 or an empty string; a check that expects
// one of these does not prove that the entry is there.
QVariantMap itemMap(const QVariantList &list, const QString &id)
{
    for (const QVariant &entry : list) {
        if (entry.toMap().value(QStringLiteral("id")).toString() == id)
            return entry.toMap();
    }
    return {};
}

// The id must be in the catalogue, since the index goes to at() unchecked. Call it after
// checkStatus(), because the catalogue is empty before.
bool required(const ModelSetupManager &manager, const QString &id)
{
    return manager.isRequired(manager.catalogue().at(manager.indexOf(id)));
}

} // namespace

class tst_ModelCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // One server listens for the whole run; its port is part of the model addresses that the tests
    // compare.
    void initTestCase()
    {
        initProcess();
        QVERIFY(m_server.listen());
    }
    // Runs before each test and each data row. The 404 for the model list leaves the catalogue at
    // its built-in values; a test that needs other values sets this route again before its first
    // checkStatus().
    void init()
    {
        resetState(m_server);
        m_server.setRoute(kConfigPath, statusRoute(404));
    }

    void emptyBeforeCheckStatus()
    {
        ModelSetupManager manager;
        // Before the catalogue exists, "complete" and "setup required" are both false. They are
        // not opposites, so neither may be derived from the other.
        QVERIFY(!manager.allComplete());
        QVERIFY(!manager.setupRequired());
        QVERIFY(!manager.isRoleReady(QStringLiteral("whisper")));
        QVERIFY(manager.whisperModelPath().isEmpty());
        QVERIFY(manager.items().isEmpty());
        QVERIFY(manager.whisperVariants().isEmpty());
        QVERIFY(manager.activeDownloadName().isEmpty());
        // With no entries to add up, the total has to be an exact zero and not the result of
        // dividing zero by zero.
        QCOMPARE(manager.totalProgress(), 0.0);
        QVERIFY(m_server.requests().isEmpty()); // the constructor touches neither disk nor network
    }

    // Pins the ids, their order and the sizes. Other tests rely on them: at(0) is taken for the
    // small speech model, and the expected progress figures are worked out from these sizes.
    void builtInCatalogue()
    {
        ModelSetupManager manager;
        // Connected before checkStatus(), which could emit during the call; a spy made afterwards
        // would miss that and the zero count below would prove nothing.
        QSignalSpy resolved(&manager, &ModelSetupManager::pathsResolved);
        manager.checkStatus();
        const QStringList ids{u"whisper_model"_s, u"whisper_medium"_s, u"whisper_large_v3_turbo"_s, u"llama_model"_s,
                              u"diar_segmentation"_s, u"diar_embedding"_s, u"diar_embedding_call"_s};
        // In the order of the ids above, in MB.
        const QList<int> sizes{466, 1463, 1549, 1280, 6, 30, 40};
        // Checked before the loop: a failed comparison leaves the test here, so at(i) is not
        // reached with an index past the end.
        QCOMPARE(manager.catalogue().size(), ids.size());
        for (int i = 0; i < ids.size(); ++i) {
            const ModelItem &item = manager.catalogue().at(i);
            QCOMPARE(item.id, ids.at(i));
            QCOMPARE(item.sizeMB, sizes.at(i));
            QVERIFY(item.filePath.startsWith(appData() + QStringLiteral("/models/")));
            // Each address leads to the loopback server, so a download started by a test stays on
            // this machine.
            QVERIFY2(item.url.startsWith(m_server.url(QString()).toString() + u'/'), qPrintable(item.url));
            QCOMPARE(item.status, int(ModelSetupManager::Pending));
        }
        QVERIFY(manager.catalogue().at(3).url.endsWith(QStringLiteral("/resolve/main/Qwen3.5-2B-Q4_K_M.gguf?download=true")));
        QCOMPARE(manager.catalogue().at(4).filePath, appData() + QStringLiteral("/models/diarization/pyannote-segmentation-3.0.onnx"));
        QVERIFY(manager.setupRequired());
        // With the models missing there are no paths to announce, so the signal must not have been
        // sent.
        QCOMPARE(resolved.count(), 0);
        // The server's list is asked for once per run.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(kConfigPath).size(), 1, kEventWaitMs);
        // The first request has arrived by now, so one more caused by this second call would raise
        // the count to 2. The short wait gives it time to show up.
        manager.checkStatus();
        QTest::qWait(50);
        QCOMPARE(m_server.requests(kConfigPath).size(), 1);
    }

    // A stored id counts only when it names a variant of the role asked for; otherwise the role's
    // default is used.
    void selectedIdForRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing stored") << u"whisper"_s << u""_s << u"whisper_model"_s;
        QTest::newRow("a valid variant") << u"whisper"_s << u"whisper_medium"_s << u"whisper_medium"_s;
        // The stored id exists in the catalogue but belongs to whisper, so llama falls back to its
        // own default.
        QTest::newRow("another role's id") << u"llama"_s << u"whisper_medium"_s << u"llama_model"_s;
        QTest::newRow("unknown id") << u"whisper"_s << u"whisper_tiny"_s << u"whisper_model"_s;
        // This role has no default to fall back to, and the stored id is not accepted although the
        // catalogue has an entry of that name. The result is empty.
        QTest::newRow("role without default") << u"diarization"_s << u"diar_embedding"_s << u""_s;
    }
    void selectedIdForRole()
    {
        QFETCH(QString, role);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // For an empty value the key is not written at all, so the first row covers a setting that
        // is absent.
        if (!stored.isEmpty())
            QSettings().setValue(QStringLiteral("models/selected/") + role, stored);
        ModelSetupManager manager;
        manager.checkStatus();
        QCOMPARE(manager.selectedIdForRole(role), expected);
    }

    // Goes through four cases in turn: a variant of another role, the one already selected, one
    // whose file is installed and one that is missing. The signal counts add up over the test, so
    // the order of the steps matters.
    void selectVariant()
    {
        ModelSetupManager manager;
        // Being offline does not stop a download the user asks for: the missing variant further
        // down still starts a batch.
        manager.setOnline(false);
        manager.checkStatus();
        LogTail log;
        QSignalSpy selection(&manager, &ModelSetupManager::selectionChanged);
        QSignalSpy resolved(&manager, &ModelSetupManager::pathsResolved);

        manager.selectVariant(QStringLiteral("whisper"), QStringLiteral("llama_model"));
        QCOMPARE(selection.count(), 0);
        QCOMPARE(log.matching(QStringLiteral("selectVariant(whisper, llama_model) ignored — no such variant")).size(), 1);
        // This is the default and thus already selected; choosing it again must not announce a
        // change.
        manager.selectVariant(QStringLiteral("whisper"), QStringLiteral("whisper_model"));
        QCOMPARE(selection.count(), 0);

        // An installed variant resolves the paths at once.
        writeFile(appData() + QStringLiteral("/models/ggml-medium.bin"), "medium");
        // No checkStatus() runs between writing the file and this call, so the selection has to
        // notice the file by itself. The paths are announced although other required models are
        // still missing.
        manager.selectVariant(QStringLiteral("whisper"), QStringLiteral("whisper_medium"));
        QCOMPARE(selection.count(), 1);
        QCOMPARE(resolved.count(), 1);
        QVERIFY(!manager.isDownloading());
        QCOMPARE(manager.selectedWhisperId(), QStringLiteral("whisper_medium"));
        QCOMPARE(manager.whisperModelPath(), appData() + QStringLiteral("/models/ggml-medium.bin"));

        // A missing one starts a setup batch that fetches it.
        m_server.setRoute(hubPath(manager, QStringLiteral("whisper_large_v3_turbo")), statusRoute(503));
        manager.selectVariant(QStringLiteral("whisper"), QStringLiteral("whisper_large_v3_turbo"));
        QVERIFY(manager.isDownloading());
        QCOMPARE(manager.downloadKind(), QStringLiteral("setup"));
        QVERIFY(manager.downloadItemIds().contains(QStringLiteral("whisper_large_v3_turbo")));
        // The batch follows the new selection; the variant selected before is no longer part of
        // the setup.
        QVERIFY(!manager.downloadItemIds().contains(QStringLiteral("whisper_medium")));
        manager.cancelDownloads();
    }

    // Changing the speech model in the middle of a setup stops the running batch, stores the
    // choice and starts a new batch with the new model in place of the old one.
    void chooseWhisperDuringSetupRestartsTheBatch()
    {
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        // 50,000,000 bytes at 100,000 bytes per second take 500 seconds, so the transfer is sure
        // to be still running when the choice changes.
        LoopbackHttpServer::Route slow = patternRoute(50'000'000);
        slow.bytesPerSecond = 100'000;
        m_server.setRoute(hubPath(manager, QStringLiteral("whisper_model")), slow);
        m_server.setRoute(hubPath(manager, QStringLiteral("whisper_medium")), slow);
        manager.startDownloads(QStringLiteral("tok"));
        // Waits for the transfer itself, so that the change below interrupts a download under way
        // and not one that is still queued.
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(QStringLiteral("whisper_model")), int(ModelSetupManager::Downloading),
                                  kEventWaitMs);

        QSignalSpy downloading(&manager, &ModelSetupManager::isDownloadingChanged);
        // Cancels and stores the selection before it returns. The two checks after it must come
        // before anything runs the event loop, because the next turn starts the new batch.
        manager.chooseWhisperDuringSetup(QStringLiteral("whisper_medium"));
        QVERIFY(!manager.isDownloading()); // cancelled; the new batch starts on the next turn
        QCOMPARE(manager.selectedWhisperId(), QStringLiteral("whisper_medium"));
        QTRY_VERIFY_WITH_TIMEOUT(manager.isDownloading(), kEventWaitMs);
        QVERIFY(manager.downloadItemIds().contains(QStringLiteral("whisper_medium")));
        QVERIFY(!manager.downloadItemIds().contains(QStringLiteral("whisper_model")));
        // The batch may fetch other models first.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(hubPath(manager, QStringLiteral("whisper_medium"))).size(), 1, 60000);
        // The token was given once, to startDownloads(). The restarted batch has to carry it over,
        // or models that need it could not be fetched after a change of mind.
        QCOMPARE(m_server.requests(hubPath(manager, QStringLiteral("whisper_medium"))).first().header("authorization"),
                 QByteArray("Bearer tok"));
        manager.cancelDownloads();
    }

    // Which speaker models are required depends on the files already on disk. Each row says which
    // files exist, then which models are required and which file is used for the voices.
    void legacySpeakerModels_data()
    {
        QTest::addColumn<bool>("legacyFile");
        QTest::addColumn<bool>("camFile");
        QTest::addColumn<bool>("callFile");
        QTest::addColumn<bool>("embeddingRequired");
        QTest::addColumn<bool>("callRequired");
        QTest::addColumn<QString>("embeddingFile");
        QTest::addColumn<bool>("legacyUsed");
        // Nothing is installed, so both models are required; the voices path already names the
        // place where the CAM++ file will go.
        QTest::newRow("fresh") << false << false << false << true << true << u"3dspeaker-campplus-en.onnx"_s << false;
        // An installed ERes2Net file stands in for both newer models: neither is required and the
        // setup does not ask for them.
        QTest::newRow("only ERes2Net") << true << false << false << false << false << u"3dspeaker-eres2net-base.onnx"_s << true;
        // With CAM++ in place the call model is not required although its file is missing, so an
        // existing installation is not sent back to the setup.
        QTest::newRow("CAM++ installed") << false << true << false << true << false << u"3dspeaker-campplus-en.onnx"_s << false;
        // When both voices files exist, CAM++ is used and the older file is ignored.
        QTest::newRow("both") << true << true << false << true << false << u"3dspeaker-campplus-en.onnx"_s << false;
        QTest::newRow("all three") << false << true << true << true << true << u"3dspeaker-campplus-en.onnx"_s << false;
    }
    void legacySpeakerModels()
    {
        QFETCH(bool, legacyFile);
        QFETCH(bool, camFile);
        QFETCH(bool, callFile);
        const QString dir = appData() + QStringLiteral("/models/diarization/");
        if (legacyFile)
            writeFile(dir + QStringLiteral("3dspeaker-eres2net-base.onnx"), "old");
        if (camFile)
            writeFile(dir + QStringLiteral("3dspeaker-campplus-en.onnx"), "cam");
        if (callFile)
            writeFile(dir + QStringLiteral("nemo-titanet-small-en.onnx"), "call");
        // Created after the files are written, since checkStatus() decides by what it finds on
        // disk.
        ModelSetupManager manager;
        manager.setOnline(false); // no background upgrade fetch
        manager.checkStatus();
        QTEST(required(manager, QStringLiteral("diar_embedding")), "embeddingRequired");
        QTEST(required(manager, QStringLiteral("diar_embedding_call")), "callRequired");
        QFETCH(QString, embeddingFile);
        QCOMPARE(manager.embeddingModelPath(), dir + embeddingFile);
        QTEST(manager.usesLegacyEmbeddingModel(), "legacyUsed");
        // Unlike the voices path, which names a file even when it is not there, the call path is
        // empty until its file exists. A caller can take an empty path as "no call model".
        QCOMPARE(manager.callEmbeddingModelPath(), callFile ? dir + QStringLiteral("nemo-titanet-small-en.onnx") : QString());
    }

    // A failure stays on its entry through a rebuild of the catalogue and ends when the file is
    // found, wherever it came from.
    void failedEntryBecomesDoneWhenItsFileAppears()
    {
        ModelSetupManager manager;
        // A size no disk has: the download fails at once for want of space.
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"size_mb"_s, 100'000'000}}}}));
        manager.checkStatus();
        // The size comes from the server's list, which arrives later. A download started before
        // that would be checked against the built-in 466 MB and could pass. 100,000,000 MB are
        // about 105 TB, or 115 TB with the extra tenth the space rule adds.
        QTRY_COMPARE_WITH_TIMEOUT(manager.catalogue().at(0).sizeMB, 100'000'000, kEventWaitMs);
        QVERIFY(manager.downloadVariant(QStringLiteral("whisper_model")));
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemStatus(QStringLiteral("whisper_model")), int(ModelSetupManager::Failed),
                                  kEventWaitMs);
        // The reason is a fixed code for the program to compare, while the error below is text for
        // the user.
        QCOMPARE(manager.catalogue().at(0).failureReason, QStringLiteral("disk_space"));
        QVERIFY(manager.itemError(QStringLiteral("whisper_model")).startsWith(QStringLiteral("Not enough free disk space: ")));
        QCOMPARE(itemMap(manager.items(), QStringLiteral("whisper_model")).value(QStringLiteral("failureReason")).toString(),
                 QStringLiteral("disk_space"));
        // A download refused for want of space leaves no part file behind.
        QVERIFY(!QFile::exists(appData() + QStringLiteral("/models/ggml-small.bin.part")));
        // The "model" batch went on to the other required models; stop it so that checkStatus runs.
        QVERIFY(manager.isDownloading());
        manager.cancelDownloads();

        manager.checkStatus(); // still missing: Failed and its text survive
        QCOMPARE(manager.itemStatus(QStringLiteral("whisper_model")), int(ModelSetupManager::Failed));
        QVERIFY(!manager.itemError(QStringLiteral("whisper_model")).isEmpty());
        // The rebuild keeps the size from the server's list and does not go back to the built-in
        // 466.
        QCOMPARE(manager.catalogue().at(0).sizeMB, 100'000'000);

        writeFile(appData() + QStringLiteral("/models/ggml-small.bin"), "small");
        manager.checkStatus();
        QCOMPARE(manager.itemStatus(QStringLiteral("whisper_model")), int(ModelSetupManager::Done));
        QVERIFY(manager.itemError(QStringLiteral("whisper_model")).isEmpty());
        // Once the entry is Done its reason is cleared along with its text, so a screen shows no
        // old failure beside an installed model.
        QCOMPARE(itemMap(manager.items(), QStringLiteral("whisper_model")).value(QStringLiteral("failureReason")).toString(),
                 QString());
        QVERIFY(manager.transcriptionModelReady());
    }

    // The expected value is what the call returns: the id it has just stored, or empty when a
    // choice was already there. The kind is the word in the log line.
    void ensureWhisperChoice_data()
    {
        QTest::addColumn<bool>("existingInstall");
        QTest::addColumn<bool>("smallFile");
        QTest::addColumn<QString>("recommended");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("kind");
        QTest::newRow("new install") << false << false << u"whisper_large_v3_turbo"_s << u""_s << u"whisper_large_v3_turbo"_s << u"new install"_s;
        // A small model on disk outweighs the recommendation even though the caller did not report
        // an existing installation.
        QTest::newRow("small model on disk") << false << true << u"whisper_large_v3_turbo"_s << u""_s << u"whisper_model"_s << u"existing install"_s;
        QTest::newRow("existing install") << true << false << u""_s << u""_s << u"whisper_model"_s << u"existing install"_s;
        // Without a recommendation a new installation gets the small model as well, but is logged
        // as new.
        QTest::newRow("no recommendation") << false << false << u""_s << u""_s << u"whisper_model"_s << u"new install"_s;
        // An earlier choice is left as it is, even when the recommendation differs, and nothing is
        // logged as a first choice.
        QTest::newRow("already chosen") << false << false << u"whisper_large_v3_turbo"_s << u"whisper_medium"_s << u""_s << u""_s;
    }
    void ensureWhisperChoice()
    {
        QFETCH(bool, existingInstall);
        QFETCH(bool, smallFile);
        QFETCH(QString, recommended);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QFETCH(QString, kind);
        if (smallFile)
            writeFile(appData() + QStringLiteral("/models/ggml-small.bin"), "small");
        if (!stored.isEmpty())
            QSettings().setValue(QStringLiteral("models/selected/whisper"), stored);
        // These functions are static and work on the settings and the disk, so the choice can be
        // made before a manager exists.
        QCOMPARE(ModelSetupManager::hasStoredWhisperChoice(), !stored.isEmpty());
        LogTail log;
        QCOMPARE(ModelSetupManager::ensureWhisperChoice(existingInstall, recommended), expected);
        QVERIFY(ModelSetupManager::hasStoredWhisperChoice());
        // Either way the setting holds a choice afterwards: the new one, or the stored one
        // unchanged.
        QCOMPARE(QSettings().value(QStringLiteral("models/selected/whisper")).toString(),
                 stored.isEmpty() ? expected : stored);
        if (!kind.isEmpty())
            QCOMPARE(log.matching(QStringLiteral("[ModelSetup] first whisper choice: %1 (%2)").arg(expected, kind)).size(), 1);
    }

    void rankingAndRecommendation()
    {
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        QCOMPARE(manager.whisperRank(QStringLiteral("whisper_model")), 0);
        QCOMPARE(manager.whisperRank(QStringLiteral("whisper_large_v3_turbo")), 2);
        // Ranks exist for speech models only; -1 tells that the id is not one of them.
        QCOMPARE(manager.whisperRank(QStringLiteral("llama_model")), -1);
        QCOMPARE(manager.recommendedWhisperId(), recommendedWhisperModel(hardwareProfile(false)));
        // Replaces the recommendation drawn from the hardware, which differs from machine to
        // machine.
        manager.setWhisperRecommendation([] { return QStringLiteral("whisper_large_v3_turbo"); });
        QCOMPARE(manager.recommendedWhisperId(), QStringLiteral("whisper_large_v3_turbo"));
        // An id that is not in the catalogue is dropped, so a caller gets either a model that can
        // be selected or an empty string.
        manager.setWhisperRecommendation([] { return QStringLiteral("whisper_huge"); });
        QVERIFY(manager.recommendedWhisperId().isEmpty());
    }

    void progressFigures()
    {
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        // A group without entries is not ready, although none of its models is missing.
        QVERIFY(!manager.groupReady(QStringLiteral("nothing")));
        QCOMPARE(manager.groupProgress(QStringLiteral("nothing")), 0.0);
        QCOMPARE(manager.totalProgress(), 0.0);
        // A Done entry installed in an earlier run has no byte counts: the three edges differ.
        writeFile(appData() + QStringLiteral("/models/ggml-small.bin"), "small");
        writeFile(appData() + QStringLiteral("/models/diarization/pyannote-segmentation-3.0.onnx"), "seg");
        manager.checkStatus();
        QCOMPARE(itemMap(manager.items(), QStringLiteral("whisper_model")).value(QStringLiteral("progress")).toDouble(), 1.0);
        // The variants list leaves the progress of an installed file at 0; its "installed" flag,
        // checked below, is what tells that the model is there.
        QCOMPARE(itemMap(manager.whisperVariants(), QStringLiteral("whisper_model")).value(QStringLiteral("progress")).toDouble(), 0.0);
        QCOMPARE(manager.itemProgress(QStringLiteral("whisper_model")), 1.0);
        QVERIFY(itemMap(manager.whisperVariants(), QStringLiteral("whisper_model")).value(QStringLiteral("installed")).toBool());
        QVERIFY(itemMap(manager.whisperVariants(), QStringLiteral("whisper_model")).value(QStringLiteral("selected")).toBool());
        QVERIFY(itemMap(manager.whisperVariants(), QStringLiteral("whisper_medium")).value(QStringLiteral("legacy")).toBool());
        // Required: whisper 466, llama 1280, speakers 6 + 30 + 40; whisper and segmentation are in.
        QCOMPARE(manager.totalProgress(), (466.0 + 6.0) / (466.0 + 1280.0 + 6.0 + 30.0 + 40.0));
        // Progress is weighed by size and not by number: one of three speaker models is in, yet
        // the share is 6 of 76 MB, about 8 %. The total above is likewise 472 of 1822 MB, about 26
        // %, with two of five models in.
        QCOMPARE(manager.groupProgress(QStringLiteral("diarization")), 6.0 / 76.0);
        QVERIFY(!manager.diarizationReady());
    }

    // An id that is not in the catalogue gets a neutral answer from each getter, so a screen may
    // ask with an old or misspelt id.
    void gettersOfUnknownIds()
    {
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        const QString unknown = QStringLiteral("no_such_model");
        QCOMPARE(manager.itemStatus(unknown), -1);
        QCOMPARE(manager.itemAvailableSizeMB(unknown), 0);
        QCOMPARE(manager.itemProgress(unknown), 0.0);
        QVERIFY(manager.itemError(unknown).isEmpty());
        QVERIFY(manager.variantName(unknown).isEmpty());
        QVERIFY(manager.itemInstalledSha256(unknown).isEmpty());
        QVERIFY(manager.itemAvailableName(unknown).isEmpty());
        QVERIFY(manager.resolvedPathForVariant(unknown).isEmpty());
        QVERIFY(!manager.variantInstalled(unknown));
        QVERIFY(!manager.itemStale(unknown));
        // False says that no download was started; cancelling the same id must do nothing either.
        QVERIFY(!manager.downloadVariant(unknown));
        manager.cancelVariant(unknown);
        QVERIFY(!manager.isDownloading());
    }

    void namesFollowTheLanguage()
    {
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        QCOMPARE(manager.variantName(QStringLiteral("whisper_model")), QStringLiteral("Whisper Small"));
        GermanNames german;
        QCoreApplication::installTranslator(&german);
        // No checkStatus() runs after the translator is installed, so the name has to be
        // translated when it is read. A name stored with the catalogue would still be English
        // here.
        QCOMPARE(itemMap(manager.items(), QStringLiteral("whisper_model")).value(QStringLiteral("name")).toString(),
                 QStringLiteral("Whisper Klein"));
        QCOMPARE(itemMap(manager.whisperVariants(), QStringLiteral("whisper_model")).value(QStringLiteral("name")).toString(),
                 QStringLiteral("Whisper Klein"));
        QCOMPARE(manager.variantName(QStringLiteral("whisper_medium")), QStringLiteral("Whisper Medium"));
        QCoreApplication::removeTranslator(&german);
        // The English name is back at once on the same manager, which shows that the German one
        // was not kept.
        QCOMPARE(manager.variantName(QStringLiteral("whisper_model")), QStringLiteral("Whisper Small"));
    }

    void localFile()
    {
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        QSignalSpy ready(&manager, &ModelSetupManager::itemReady);
        // A path with no file behind it is refused: no ready signal is sent and the entry stays as
        // it was.
        manager.useLocalFile(QStringLiteral("whisper_model"), root().filePath(QStringLiteral("missing.bin")));
        QCOMPARE(ready.count(), 0);
        QCOMPARE(manager.itemStatus(QStringLiteral("whisper_model")), int(ModelSetupManager::Pending));

        const QString mine = root().filePath(QStringLiteral("my-small.bin"));
        writeFile(mine, "mine");
        manager.useLocalFile(QStringLiteral("whisper_model"), mine);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().at(0).toString(), QStringLiteral("whisper_model"));
        QCOMPARE(manager.itemStatus(QStringLiteral("whisper_model")), int(ModelSetupManager::Done));
        QCOMPARE(manager.whisperModelPath(), mine);
        QVERIFY(manager.variantInstalled(QStringLiteral("whisper_model")));
        // Picking a file does not set this time, even though the model is ready now.
        QVERIFY(!manager.whisperReadyAt().isValid());
        manager.checkStatus(); // the picked file survives a rebuild
        QCOMPARE(manager.whisperModelPath(), mine);
        QFile::remove(mine);
        manager.checkStatus(); // while it is not there, the model waits for it
        // The path falls back to the model's regular place, where no file exists either. A path
        // that is not empty therefore does not prove that the model is there; the status and
        // variantInstalled() do.
        QCOMPARE(manager.whisperModelPath(), appData() + QStringLiteral("/models/ggml-small.bin"));
        QCOMPARE(manager.itemStatus(QStringLiteral("whisper_model")), int(ModelSetupManager::Failed));
        QVERIFY(!manager.variantInstalled(QStringLiteral("whisper_model")));
        writeFile(mine, "mine");
        manager.checkStatus(); // and takes it again once it is back
        QCOMPARE(manager.whisperModelPath(), mine);
        QCOMPARE(manager.itemStatus(QStringLiteral("whisper_model")), int(ModelSetupManager::Done));
    }

    void sha256OfFile()
    {
        const QString path = root().filePath(QStringLiteral("abc.txt"));
        writeFile(path, "abc");
        QCOMPARE(ModelSetupManager::sha256OfFile(path),
                 QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        // An empty file still has a digest, the well-known one for no input. An empty result is
        // kept for files that cannot be read, as the next two checks show.
        writeFile(path, QByteArray());
        QCOMPARE(ModelSetupManager::sha256OfFile(path),
                 QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        QVERIFY(ModelSetupManager::sha256OfFile(root().filePath(QStringLiteral("absent"))).isEmpty());
        QVERIFY(ModelSetupManager::sha256OfFile(root().path()).isEmpty()); // a folder cannot be read
        // Blocks of 4 MiB: a file that ends exactly on a block boundary and one just past it.
        for (const qint64 size : {qint64(4194304), qint64(4194305)}) {
            // The first size is exactly one full block, after which the next read finds nothing;
            // the second leaves a single byte for a second block. Both must give the same digest
            // as hashing the pattern directly.
            writePattern(path, size);
            QCOMPARE(ModelSetupManager::sha256OfFile(path), patternSha256(size));
        }
    }

    // An MB counts as 1,048,576 bytes here. 466 MB and a tenth are 512.6 MB or 537,500,057 bytes,
    // rounded down; less the 104,857,600 bytes already fetched, 432,642,457 are still needed.
    void freeSpaceRule()
    {
        // 110 % of 466 MB less the 100 MiB already in the part file.
        QCOMPARE(ModelCatalogue::freeSpaceNeeded(466, 104857600), qint64(432642457));
        // Whole-number division cuts 412.6 down to 412, so a figure shown in MB is slightly below
        // the bytes really needed.
        QCOMPARE(ModelCatalogue::freeSpaceNeeded(466, 104857600) / ModelCatalogue::kBytesPerMB, qint64(412));
    }

private:
    // Shared by all tests and outlives the managers, which are local to each test.
    LoopbackHttpServer m_server;
};

QTEST_GUILESS_MAIN(tst_ModelCatalogue)
#include "tst_modelcatalogue.moc"
