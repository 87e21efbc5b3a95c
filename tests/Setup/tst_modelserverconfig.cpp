// The server's model list: merging into the catalogue, update detection by SHA-256 and the
// cache of installed files' hashes.
#include "EventWaits.h"
#include "ModelCatalogue.h"
#include "ModelSetupTestEnv.h"
#include "ServiceEndpoints.h"

#include <QFutureWatcher>
#include <QSignalSpy>

using fixtures::kEventWaitMs;

using namespace ModelSetupTestEnv;
using namespace Qt::StringLiterals;

namespace {

// SHA-256 of the three bytes "abc", in lower-case hex. Tests that write "abc" as the installed
// model therefore know its hash in advance.
const QString kAbcSha = u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s;

// The id must be in the catalogue, as the index is used unchecked. A test that needs values from
// before a refresh has to copy the item.
const ModelItem &item(const ModelSetupManager &manager, const QString &id)
{
    return manager.catalogue().at(manager.indexOf(id));
}

} // namespace

// The tests that fetch a list follow one path: put a JSON answer on the config route, call
// refreshModelList(), wait for modelListRefreshed or for refreshingModelList() to turn false, then
// read the merged entry. Hashing of an installed file goes on after that signal, so results that
// depend on a hash need a wait of their own.
class tst_ModelServerConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initProcess();
        QVERIFY(m_server.listen());
    }
    // Runs before each data row too. A test that wants a model list replaces the 404 route before
    // it refreshes.
    void init()
    {
        resetState(m_server);
        m_server.clearRequests();
        m_server.setRoute(kConfigPath, statusRoute(404));
    }

    // The two directions are not mirror images: llama_model is known to the server as qwen-35-2b,
    // yet the server id qwen also leads back to llama_model. Ids of the wrong side or in the wrong
    // case give an empty string.
    void idTable()
    {
        QCOMPARE(ModelSetupManager::serverIdForLocalId(u"whisper_model"_s), u"whisper"_s);
        QCOMPARE(ModelSetupManager::serverIdForLocalId(u"llama_model"_s), u"qwen-35-2b"_s);
        QCOMPARE(ModelSetupManager::serverIdForLocalId(u"diar_embedding_call"_s), u"diar_emb_call"_s);
        QVERIFY(ModelSetupManager::serverIdForLocalId(u"whisper"_s).isEmpty());
        QCOMPARE(ModelSetupManager::localIdForServerId(u"qwen"_s), u"llama_model"_s);
        QCOMPARE(ModelSetupManager::localIdForServerId(u"diar_seg"_s), u"diar_segmentation"_s);
        QVERIFY(ModelSetupManager::localIdForServerId(u"Whisper"_s).isEmpty());
    }

    void hashesAreNormalisedAndCompared()
    {
        ModelSetupManager manager;
        // Written before checkStatus(), so the manager finds the model already installed.
        writeFile(appData() + u"/models/ggml-small.bin"_s, "abc");
        // Upper case, leading blanks and a trailing newline must all be gone from the stored
        // value; otherwise the comparison with the lower-case local hash would report an update
        // that does not exist.
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"sha256"_s, QString(u"  "_s + kAbcSha.toUpper() + u" \n"_s)}}}}));
        QSignalSpy refreshed(&manager, &ModelSetupManager::modelListRefreshed);
        manager.setOnline(false);
        manager.checkStatus();
        manager.refreshModelList();
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, kEventWaitMs);
        // The signal's argument tells whether the answer held a usable model list; it is false in
        // the tests where the fetch brings none.
        QVERIFY(refreshed.first().at(0).toBool());
        QCOMPARE(item(manager, u"whisper_model"_s).serverSha256, kAbcSha);
        QCOMPARE(QSettings().value(u"models/whisper_model/server_sha256"_s).toString(), kAbcSha);
        // No cached hash yet: it is computed in the background, then cached.
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemInstalledSha256(u"whisper_model"_s), kAbcSha, kEventWaitMs);
        // The flag is already cleared when the hash becomes readable, so no further wait is
        // needed.
        QVERIFY(!item(manager, u"whisper_model"_s).verifying);
        QVERIFY(!manager.itemStale(u"whisper_model"_s));
        QCOMPARE(QSettings().value(u"models/whisper_model/local_sha256"_s).toString(), kAbcSha);
        // The file's size, 3 bytes for "abc", is kept beside the hash so that a later run can tell
        // whether the cached value still belongs to the file.
        QCOMPARE(QSettings().value(u"models/whisper_model/local_sha256_size"_s).toLongLong(), 3);

        // A different server hash marks an update at once, from the cache.
        const QString other(64, u'e');
        // Well formed at 64 hex digits but not the hash of the installed file, so the two differ.
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"sha256"_s, other}}}}));
        manager.refreshModelList();
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 2, kEventWaitMs);
        // Checked right after the refresh with no wait: the local hash is in the cache, so only a
        // comparison is left to do. The verifying check below confirms that no new hash was
        // started.
        QVERIFY(manager.itemStale(u"whisper_model"_s));
        QVERIFY(manager.anyModelStale());
        QVERIFY(!item(manager, u"whisper_model"_s).verifying);

        // The announcement survives a restart: a new run shows the update before the server answers.
        ModelSetupManager next;
        // This manager never refreshes its list, so both the server's hash and the local one can
        // only come from the stored settings.
        next.setOnline(false);
        next.checkStatus();
        QVERIFY(next.itemStale(u"whisper_model"_s));
        QCOMPARE(next.itemInstalledSha256(u"whisper_model"_s), kAbcSha);
    }

    void changedFileIsHashedAgain()
    {
        const QString path = appData() + u"/models/ggml-small.bin"_s;
        writeFile(path, "abc");
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"sha256"_s, kAbcSha}}}}));
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        QSignalSpy refreshed(&manager, &ModelSetupManager::modelListRefreshed);
        manager.refreshModelList();
        // Waits for the hash itself, not for the refresh, because the background hash may finish
        // later. This fills the cache that the second half must see through.
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemInstalledSha256(u"whisper_model"_s), kAbcSha, kEventWaitMs);

        // Same size, new content and time: the cache no longer applies.
        writeFile(path, "abd");
        QFile file(path);
        // ReadWrite keeps the content, where WriteOnly alone would empty the file. The file has to
        // be open for setFileTime() to work.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Two writes in quick succession could end up with the same time stamp, so the time is set
        // explicitly. Moving it an hour back also shows that any difference voids the cache, not
        // just a newer time.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        file.close();
        manager.refreshModelList();
        // "abd" is three bytes long as well, so a cache that looked at the size alone would go on
        // returning the hash of "abc".
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemInstalledSha256(u"whisper_model"_s), sha256("abd"), kEventWaitMs);
        QVERIFY(manager.itemStale(u"whisper_model"_s));
    }

    void oneBackgroundHashAtATime()
    {
        // A large sparse file keeps the first hash busy while a second answer comes in.
        const QString path = appData() + u"/models/ggml-small.bin"_s;
        {
            // The inner block closes the file before the manager reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 256 shifted left by 20 is 268,435,456 bytes, set as the length without writing any
            // data.
            QVERIFY(file.resize(qint64(256) << 20));
        }
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"sha256"_s, kAbcSha}}}}));
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        QSignalSpy refreshed(&manager, &ModelSetupManager::modelListRefreshed);
        manager.refreshModelList();
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, kEventWaitMs);
        // The test depends on this: the hash must still be running when the second refresh is
        // sent, or there would be nothing to overlap with.
        QVERIFY(item(manager, u"whisper_model"_s).verifying);
        manager.refreshModelList();
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 2, kEventWaitMs);
        // Each background hash has a watcher that is a child of the manager, so a single child
        // after two answers means the second one started no hash of its own.
        QCOMPARE(manager.findChildren<QFutureWatcher<QString> *>().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!item(manager, u"whisper_model"_s).verifying, 30000);
        QVERIFY(manager.itemStale(u"whisper_model"_s));
        // The hash of this file is not spelled out in the test, so only its length of 64 hex
        // digits is checked.
        QCOMPARE(manager.itemInstalledSha256(u"whisper_model"_s).size(), 64);
    }

    void newAddressForAModelNotInstalled_data()
    {
        QTest::addColumn<bool>("sameUrl");
        QTest::newRow("same address keeps the part") << true;
        QTest::newRow("new address drops the part") << false;
    }
    void newAddressForAModelNotInstalled()
    {
        QFETCH(bool, sameUrl);
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        // Read before the refresh, since the merge may replace the address.
        const QString builtIn = item(manager, u"whisper_model"_s).url;
        const QString url = sameUrl ? builtIn : m_server.url(u"/new/small.bin"_s).toString();
        const QString part = ModelCatalogue::partPath(item(manager, u"whisper_model"_s).filePath);
        // Stands in for what an interrupted download leaves behind.
        writeFile(part, "partial");
        // No sha256 is sent, so there is nothing to detect an update with; address, name and size
        // go straight into the entry because no file is installed.
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"url"_s, url}, {u"name"_s, u"Small 2"_s}, {u"size_mb"_s, 470}}}}));
        QSignalSpy items(&manager, &ModelSetupManager::itemsChanged);
        QSignalSpy refreshed(&manager, &ModelSetupManager::modelListRefreshed);
        manager.refreshModelList();
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, kEventWaitMs);
        QCOMPARE(item(manager, u"whisper_model"_s).url, url);
        QCOMPARE(item(manager, u"whisper_model"_s).name, u"Small 2"_s);
        QCOMPARE(item(manager, u"whisper_model"_s).sizeMB, 470);
        // Bytes already fetched are only worth keeping while the address is the same. Going on
        // from them with another address could join the halves of two different files.
        QCOMPARE(QFile::exists(part), sameUrl);
        QVERIFY(items.count() >= 1);
        QVERIFY(item(manager, u"whisper_model"_s).availableUrl.isEmpty()); // no hash: no update offer
    }

    void newAddressForAnInstalledModelIsOnlyOffered()
    {
        writeFile(appData() + u"/models/ggml-small.bin"_s, "abc");
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        // A copy on purpose: the checks below need the values as they were before the refresh.
        const ModelItem before = item(manager, u"whisper_model"_s);
        const QString url = m_server.url(u"/new/small.bin"_s).toString();
        // The hash of 64 times "f" differs from that of "abc", which turns the new address into an
        // offered update.
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"url"_s, url}, {u"name"_s, u"Small 2"_s},
                                                                               {u"size_mb"_s, 470}, {u"sha256"_s, QString(64, u'f')}}}}));
        manager.refreshModelList();
        QTRY_COMPARE_WITH_TIMEOUT(item(manager, u"whisper_model"_s).availableUrl, url, kEventWaitMs);
        // Address, name and size go on describing the installed file; the new values are reachable
        // only through availableUrl and the itemAvailable calls until the update is applied.
        QCOMPARE(item(manager, u"whisper_model"_s).url, before.url);
        QCOMPARE(item(manager, u"whisper_model"_s).name, before.name);
        QCOMPARE(item(manager, u"whisper_model"_s).sizeMB, before.sizeMB);
        QCOMPARE(manager.itemAvailableName(u"whisper_model"_s), u"Small 2"_s);
        QCOMPARE(manager.itemAvailableSizeMB(u"whisper_model"_s), 470);
        // Needs its own wait, as the installed file must be hashed before it can be compared with
        // the server's value.
        QTRY_VERIFY_WITH_TIMEOUT(manager.itemStale(u"whisper_model"_s), kEventWaitMs);
    }

    void pickedFileIsNeverStale()
    {
        const QString mine = root().filePath(u"mine.bin"_s);
        writeFile(mine, "abc");
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        // From here on the entry uses the user's own file. The server's hash says nothing about
        // that file, so a mismatch must not be shown as an update.
        manager.useLocalFile(u"whisper_model"_s, mine);
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"sha256"_s, QString(64, u'f')}}}}));
        QSignalSpy refreshed(&manager, &ModelSetupManager::modelListRefreshed);
        manager.refreshModelList();
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, kEventWaitMs);
        // The file is three bytes long, so a hash started by mistake would be finished and visible
        // within this time.
        QTest::qWait(50);
        QVERIFY(!manager.itemStale(u"whisper_model"_s));
        QVERIFY(!item(manager, u"whisper_model"_s).verifying);
    }

    void serverKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expectedName");
        // With both keys in the answer, the entry takes its name from qwen-35-2b; qwen counts only
        // when it is alone.
        QTest::newRow("both") << QStringList{u"qwen"_s, u"qwen-35-2b"_s} << u"from qwen-35-2b"_s;
        QTest::newRow("only the old key") << QStringList{u"qwen"_s} << u"from qwen"_s;
    }
    void serverKeys()
    {
        QFETCH(QStringList, keys);
        QJsonObject models;
        for (const QString &key : keys)
            models.insert(key, QJsonObject{{u"name"_s, QString(u"from "_s + key)}});
        // An id with no local counterpart must be skipped without spoiling the merge of the
        // others.
        models.insert(u"unknown_model"_s, QJsonObject{{u"name"_s, u"ignored"_s}});
        m_server.setRoute(kConfigPath, configRoute(models));
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        manager.refreshModelList();
        // The flag is already true when refreshModelList() returns, so this wait cannot pass
        // before the fetch has begun.
        QTRY_VERIFY_WITH_TIMEOUT(!manager.refreshingModelList(), kEventWaitMs);
        QTEST(item(manager, u"llama_model"_s).name, "expectedName");
    }

    void unsafeAddressesAreIgnored_data()
    {
        QTest::addColumn<QString>("url");
        // Plain http is refused for this host, while other tests here use the loopback server's
        // address and have it accepted.
        QTest::newRow("plain http to another machine") << u"http://models.example.net/small.bin"_s;
        // The host is loopback this time, so it is the scheme alone that gets the address refused.
        QTest::newRow("ftp") << u"ftp://127.0.0.1/small.bin"_s;
        QTest::newRow("local file") << u"file:///etc/passwd"_s;
        QTest::newRow("not a URL") << u"::: nothing"_s;
    }
    void unsafeAddressesAreIgnored()
    {
        QFETCH(QString, url);
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        const QString builtIn = item(manager, u"whisper_model"_s).url;
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"url"_s, url}, {u"name"_s, u"Changed"_s}}}}));
        LogTail log;
        manager.refreshModelList();
        QTRY_VERIFY_WITH_TIMEOUT(!manager.refreshingModelList(), kEventWaitMs);
        QCOMPARE(item(manager, u"whisper_model"_s).url, builtIn);
        // Only the address is dropped; the name sent in the same entry is still merged.
        QCOMPARE(item(manager, u"whisper_model"_s).name, u"Changed"_s);
        QCOMPARE(log.matching(u"ignoring a model address that is not https"_s).size(), 1);
    }

    void sizesThatAreNotWholeNumbersReadAsZero()
    {
        // One size is a fraction and the other a string that holds a number. Neither is rounded or
        // converted.
        m_server.setRoute(kConfigPath, configRoute({{u"whisper"_s, QJsonObject{{u"size_mb"_s, 12.5}}},
                                                    {u"whisper_medium"_s, QJsonObject{{u"size_mb"_s, u"1500"_s}}}}));
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        manager.refreshModelList();
        QTRY_VERIFY_WITH_TIMEOUT(!manager.refreshingModelList(), kEventWaitMs);
        // A size of zero counts as not given, so the built-in 466 and 1463 stay in place.
        QCOMPARE(item(manager, u"whisper_model"_s).sizeMB, 466);
        QCOMPARE(item(manager, u"whisper_medium"_s).sizeMB, 1463);
    }

    void answersWithoutModels_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("logText");
        // Three different bodies with status 200 end in the same message: text that does not
        // parse, an object without the key, and an empty list. A failed request is logged
        // differently, as the last row shows.
        QTest::newRow("not JSON") << 200 << QByteArray("<html>maintenance</html>") << u"/v2/app/config had no models — using built-in defaults"_s;
        QTest::newRow("no models") << 200 << QByteArray(R"({"version": 3})") << u"/v2/app/config had no models — using built-in defaults"_s;
        QTest::newRow("empty models") << 200 << QByteArray(R"({"models": {}})") << u"/v2/app/config had no models — using built-in defaults"_s;
        // Only the start of the line is matched, because the reason in brackets follows it.
        QTest::newRow("HTTP 503") << 503 << QByteArray() << u"config fetch failed ("_s;
    }
    void answersWithoutModels()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, logText);
        LoopbackHttpServer::Route route = statusRoute(status);
        route.body = body;
        m_server.setRoute(kConfigPath, route);
        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        QSignalSpy refreshing(&manager, &ModelSetupManager::refreshingModelListChanged);
        QSignalSpy refreshed(&manager, &ModelSetupManager::modelListRefreshed);
        LogTail log;
        manager.refreshModelList();
        manager.refreshModelList(); // while one runs: nothing
        // True as soon as the call returns, before any answer can have arrived.
        QVERIFY(manager.refreshingModelList());
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, kEventWaitMs);
        QVERIFY(!refreshed.first().at(0).toBool());
        // One change to true and one back to false. Had the second call started a fetch of its
        // own, there would be more changes and a second request below.
        QCOMPARE(refreshing.count(), 2);
        QCOMPARE(m_server.requests(kConfigPath).size(), 1);
        QCOMPARE(log.matching(logText).size(), 1);
        // The built-in size is still there, so a failed refresh leaves the catalogue as it was.
        QCOMPARE(item(manager, u"whisper_model"_s).sizeMB, 466);
    }

    // No API address (the built-in default): the list is not asked for, one line says so, and
    // the catalogue's files come from the public model hub unless a setting or the environment
    // names another.
    void withoutAnApiAddress()
    {
        // The environment wins over the settings, so both variables have to go before the defaults
        // can show.
        qunsetenv("MORVID_API_BASE_URL");
        qunsetenv("MORVID_MODEL_HUB_URL");
        QVERIFY(ServiceEndpoints::apiBaseUrl().isEmpty());
        // Without a base address the result is empty, not a URL made of the bare path.
        QVERIFY(ServiceEndpoints::apiUrl(u"/v2/app/config"_s).isEmpty());
        QCOMPARE(ServiceEndpoints::modelHubUrl(), QUrl(u"https://huggingface.co"_s));

        ModelSetupManager manager;
        manager.setOnline(false);
        manager.checkStatus();
        QVERIFY(manager.indexOf(u"whisper_model"_s) >= 0);
        QVERIFY(item(manager, u"whisper_model"_s).url.startsWith(u"https://huggingface.co/"_s));
        QSignalSpy refreshed(&manager, &ModelSetupManager::modelListRefreshed);
        LogTail log;
        manager.refreshModelList();
        // The signal comes even though nothing was requested, so whoever waits for the end of a
        // refresh is not left hanging.
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, kEventWaitMs);
        QVERIFY(!refreshed.first().at(0).toBool());
        manager.refreshModelList();
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 2, kEventWaitMs);
        QVERIFY(m_server.requests().isEmpty());
        // Two refreshes but a single line: the notice is not repeated for each attempt.
        QCOMPARE(log.matching(u"ModelSetupManager: no vendor API address is set"_s).size(), 1);

        // The setting names the hub and the API; the environment wins over it.
        QSettings settings;
        // The trailing slash is dropped when the address is read back, as the comparison below
        // shows, so a path that begins with a slash can be appended without doubling it.
        settings.setValue(ServiceEndpoints::modelHubSettingKey(), u"https://mirror.example.org/"_s);
        settings.setValue(ServiceEndpoints::apiBaseSettingKey(), u"https://api.example.org"_s);
        QCOMPARE(ServiceEndpoints::modelHubUrl(), QUrl(u"https://mirror.example.org"_s));
        QCOMPARE(ServiceEndpoints::apiUrl(u"/v2/app/config"_s), QUrl(u"https://api.example.org/v2/app/config"_s));
        // The setting written above is still in place, so the new result shows which of the two is
        // preferred.
        qputenv("MORVID_MODEL_HUB_URL", m_server.url(QString()).toString().toUtf8());
        QCOMPARE(ServiceEndpoints::modelHubUrl(), m_server.url(QString()));
    }

private:
    LoopbackHttpServer m_server;
};

// The event loop of a QCoreApplication is enough for the network replies and hash results these
// tests wait for.
QTEST_GUILESS_MAIN(tst_ModelServerConfig)
#include "tst_modelserverconfig.moc"
