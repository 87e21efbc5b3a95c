/*
 * Checks AppSettings against the two settings files it keeps and the session's credential store:
 * defaults, keys, change signals, the rules for reading and writing, and the files' modes and
 * owners. The tests reach the files through QSettings objects of their own, so a typical case puts
 * a raw value in a store, reopens AppSettings, and compares the property, the signal count and
 * what the store holds after sync(). main() points the config and data folders at a temporary tree
 * before the application object exists, and init() empties both stores and makes a new AppSettings
 * before each test. Tests that remove or replace the files drop the shared object first.
 */
#include "AppSettings.h"
#include "LogCapture.h"
#include "PrivateTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <qt6keychain/keychain.h>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Opens the store the tables call "ini". The caller owns the returned object and must delete it.
QSettings *newIniStore()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, u"Lortex"_s, u"Morvid"_s);
}

// Opens the store the tables call "default". On Linux the native format is a text file ending in
// .conf. Its organization name differs from the other store's, so the two files lie in different
// folders and each folder needs its own checks.
QSettings *newDefaultStore()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Lortex Labs"_s, u"Morvid"_s);
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Deletes the stored password and waits until the job is done. The local event loop ends on
// finished whatever the job's result, so having no password stored is no obstacle.
void removeStoredPassword()
{
    QKeychain::DeletePasswordJob job(QLatin1String(AppSettings::kCredentialService));
    // The job lives on the stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.setKey(QLatin1String(AppSettings::kPasswordCredentialKey));
    QEventLoop loop;
    // Connected before start(), so the end of the job cannot be missed and leave the loop running.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

} // namespace

class TestAppSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppSettings> m_settings;
    // Declared before m_log and so destroyed after it: the folder outlives the capture that uses a
    // file in it.
    QTemporaryDir m_logDir;
    std::unique_ptr<LogCapture> m_log;

    // Stores a raw value the way another program version or a hand edit would.
    static void storeRaw(const QString &store, const QString &key, const QVariant &value)
    {
        // Any name but "ini" means the default store.
        std::unique_ptr<QSettings> s(store == "ini"_L1 ? newIniStore() : newDefaultStore());
        s->setValue(key, value);
        // Writes the value to disk now, because some tests go on to look at the file itself, its
        // mode or its bytes.
        s->sync();
    }
    // An invalid result means that the key is not stored, which tests use to tell a missing value
    // from an empty one.
    static QVariant readRaw(const QString &store, const QString &key)
    {
        std::unique_ptr<QSettings> s(store == "ini"_L1 ? newIniStore() : newDefaultStore());
        return s->value(key);
    }
    // A fresh object over what is stored now.
    void reopen() { m_settings = std::make_unique<AppSettings>(); }

private slots:
    // Runs before the first init(), so the capture exists before the first AppSettings is made.
    void initTestCase() { m_log = std::make_unique<LogCapture>(m_logDir.filePath(u"test.log"_s)); }

    void init()
    {
        // Both files are emptied before every test and every table row, so no row sees what
        // another stored. The credential store is not touched here: the password tests remove
        // their entry themselves and end by setting an empty password.
        for (QSettings *s : {newIniStore(), newDefaultStore()}) {
            s->clear();
            s->sync();
            delete s;
        }
        // Comes after the clearing, so that the new object starts from empty stores.
        reopen();
    }

    void defaults_data()
    {
        QTest::addColumn<QString>("property");
        // A QVariant column lets one test body serve strings, flags, numbers and byte arrays. Enum
        // values are given as int, the type the properties are compared in.
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("userName") << u"userName"_s << QVariant(QString());
        QTest::newRow("password") << u"password"_s << QVariant(QString());
        QTest::newRow("accountName") << u"accountName"_s << QVariant(QString());
        QTest::newRow("isLaunchOnStartSystem") << u"isLaunchOnStartSystem"_s << QVariant(false);
        QTest::newRow("isAutoLogin") << u"isAutoLogin"_s << QVariant(false);
        QTest::newRow("audioInDeviceId") << u"audioInDeviceId"_s << QVariant(QByteArray());
        QTest::newRow("audioOutDeviceId") << u"audioOutDeviceId"_s << QVariant(QByteArray());
        QTest::newRow("colorScheme") << u"colorScheme"_s << QVariant(int(AppSettings::SYSTEM));
        QTest::newRow("appLanguage") << u"appLanguage"_s << QVariant(u"system"_s);
        QTest::newRow("emailForSummaries") << u"emailForSummaries"_s << QVariant(QString());
        // Worked out when the table is built, after main() has set the data folder and the
        // application's names, so the path lies in the temporary tree.
        QTest::newRow("storageDirectory") << u"storageDirectory"_s
                                          << QVariant(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QTest::newRow("pendingStorageDirectory") << u"pendingStorageDirectory"_s << QVariant(QString());
        QTest::newRow("captureMode") << u"captureMode"_s << QVariant(int(AppSettings::ScreenCaptureAndMic));
        QTest::newRow("micGain") << u"micGain"_s << QVariant(1.0);
        QTest::newRow("systemAudioGain") << u"systemAudioGain"_s << QVariant(1.0);
        QTest::newRow("macMicPermissionStatus") << u"macMicPermissionStatus"_s << QVariant(u"unknown"_s);
        QTest::newRow("dbEncryptionEnabled") << u"dbEncryptionEnabled"_s << QVariant(false);
        QTest::newRow("onboardingCompleted") << u"onboardingCompleted"_s << QVariant(false);
        QTest::newRow("autoDiarize") << u"autoDiarize"_s << QVariant(true);
        QTest::newRow("autoTranscribe") << u"autoTranscribe"_s << QVariant(true);
        QTest::newRow("autoSummarize") << u"autoSummarize"_s << QVariant(true);
        QTest::newRow("autoSummarizeAsked") << u"autoSummarizeAsked"_s << QVariant(false);
        QTest::newRow("computeDevice") << u"computeDevice"_s << QVariant(u"auto"_s);
        QTest::newRow("sendCrashReports") << u"sendCrashReports"_s << QVariant(true);
        QTest::newRow("sendUsageStatistics") << u"sendUsageStatistics"_s << QVariant(true);
        QTest::newRow("offlineMode") << u"offlineMode"_s << QVariant(false);
        QTest::newRow("notifyTransactional") << u"notifyTransactional"_s << QVariant(true);
        QTest::newRow("notifyMarketing") << u"notifyMarketing"_s << QVariant(false);
        QTest::newRow("notifyProcessing") << u"notifyProcessing"_s << QVariant(true);
        QTest::newRow("notificationsConsentAsked") << u"notificationsConsentAsked"_s << QVariant(false);
        QTest::newRow("summaryPreset") << u"summaryPreset"_s << QVariant(u"meeting"_s);
        QTest::newRow("customSummaryPrompt") << u"customSummaryPrompt"_s << QVariant(QString());
        QTest::newRow("autoTitles") << u"autoTitles"_s << QVariant(true);
        QTest::newRow("transcriptionVocabulary") << u"transcriptionVocabulary"_s << QVariant(QString());
        QTest::newRow("transcriptionLanguage") << u"transcriptionLanguage"_s << QVariant(u"auto"_s);
    }

    void defaults()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        // Reads by name through the meta-object. An unknown name gives an invalid QVariant, so a
        // property that was renamed fails with its own message on the next line and not as a wrong
        // value.
        const QVariant value = m_settings->property(property.toLatin1().constData());
        QVERIFY2(value.isValid(), "no such property");
        QCOMPARE(value, expected);
    }

    // Every stored property: the setter writes under its key, emits once, writes nothing and emits
    // nothing when set again, and a new object reads the value back.
    void writesAndSignals_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("key");
        // Each value differs from the default listed in defaults_data(): the test expects exactly
        // one signal from the first set, and a value equal to the current one would give none.
        QTest::addColumn<QVariant>("value");
        // Keys are spelled as they stand in the file, not as the property: userName is kept under
        // "username". If a key changed, values already stored under the old one would no longer be
        // read.
        QTest::newRow("userName") << u"userName"_s << u"default"_s << u"username"_s << QVariant(u"ann"_s);
        QTest::newRow("accountName") << u"accountName"_s << u"default"_s << u"accountname"_s << QVariant(u"acc"_s);
        QTest::newRow("isAutoLogin") << u"isAutoLogin"_s << u"ini"_s << u"General/AutoLogin"_s << QVariant(true);
        // The bytes 0x01 and 0xff are not printable, and 0xff is never valid in UTF-8, so this row
        // fails if an id is passed through text on its way to the file or back.
        QTest::newRow("audioInDeviceId") << u"audioInDeviceId"_s << u"ini"_s << u"AudioDevices/AudioInDeviceId"_s
                                         << QVariant(QByteArray("alsa_input.\x01\xff"));
        QTest::newRow("audioOutDeviceId") << u"audioOutDeviceId"_s << u"ini"_s << u"AudioDevices/AudioOutDeviceId"_s
                                          << QVariant(QByteArray("speakers"));
        QTest::newRow("colorScheme") << u"colorScheme"_s << u"ini"_s << u"General/ColorScheme"_s
                                     << QVariant(int(AppSettings::DARK));
        QTest::newRow("appLanguage") << u"appLanguage"_s << u"ini"_s << u"General/AppLanguage"_s << QVariant(u"de"_s);
        QTest::newRow("emailForSummaries") << u"emailForSummaries"_s << u"ini"_s << u"General/EmailForSummaries"_s
                                           << QVariant(u"a@b.c"_s);
        QTest::newRow("storageDirectory") << u"storageDirectory"_s << u"ini"_s << u"General/StorageDirectory"_s
                                          << QVariant(u"/data/library"_s);
        QTest::newRow("captureMode") << u"captureMode"_s << u"ini"_s << u"AudioDevices/CaptureMode"_s
                                     << QVariant(int(AppSettings::ScreenCaptureOnly));
        QTest::newRow("micGain") << u"micGain"_s << u"ini"_s << u"AudioDevices/MicGain"_s << QVariant(0.75);
        QTest::newRow("systemAudioGain") << u"systemAudioGain"_s << u"ini"_s << u"AudioDevices/SystemAudioGain"_s
                                         << QVariant(1.5);
        QTest::newRow("macMicPermissionStatus") << u"macMicPermissionStatus"_s << u"ini"_s
                                                << u"AudioDevices/MacMicPermissionStatus"_s << QVariant(u"granted"_s);
        QTest::newRow("dbEncryptionEnabled") << u"dbEncryptionEnabled"_s << u"default"_s << u"db/encryption_consent"_s
                                             << QVariant(true);
        QTest::newRow("onboardingCompleted") << u"onboardingCompleted"_s << u"ini"_s << u"General/OnboardingCompleted"_s
                                             << QVariant(true);
        QTest::newRow("autoDiarize") << u"autoDiarize"_s << u"ini"_s << u"General/AutoDiarize"_s << QVariant(false);
        QTest::newRow("autoTranscribe") << u"autoTranscribe"_s << u"ini"_s << u"General/AutoTranscribe"_s
                                        << QVariant(false);
        QTest::newRow("autoSummarize") << u"autoSummarize"_s << u"ini"_s << u"General/AutoSummarize"_s
                                       << QVariant(false);
        QTest::newRow("autoSummarizeAsked") << u"autoSummarizeAsked"_s << u"ini"_s << u"General/AutoSummarizeAsked"_s
                                            << QVariant(true);
        QTest::newRow("computeDevice") << u"computeDevice"_s << u"ini"_s << u"General/ComputeDevice"_s
                                       << QVariant(u"vulkan:llvmpipe"_s);
        QTest::newRow("sendCrashReports") << u"sendCrashReports"_s << u"ini"_s << u"General/SendCrashReports"_s
                                          << QVariant(false);
        QTest::newRow("sendUsageStatistics") << u"sendUsageStatistics"_s << u"ini"_s
                                             << u"General/SendUsageStatistics"_s << QVariant(false);
        QTest::newRow("offlineMode") << u"offlineMode"_s << u"ini"_s << u"General/OfflineMode"_s << QVariant(true);
        QTest::newRow("notifyTransactional") << u"notifyTransactional"_s << u"ini"_s
                                             << u"General/NotifyTransactional"_s << QVariant(false);
        QTest::newRow("notifyMarketing") << u"notifyMarketing"_s << u"ini"_s << u"General/NotifyMarketing"_s
                                         << QVariant(true);
        QTest::newRow("notifyProcessing") << u"notifyProcessing"_s << u"ini"_s << u"General/NotifyProcessing"_s
                                          << QVariant(false);
        QTest::newRow("notificationsConsentAsked") << u"notificationsConsentAsked"_s << u"ini"_s
                                                   << u"General/NotificationsConsentAsked"_s << QVariant(true);
        QTest::newRow("summaryPreset") << u"summaryPreset"_s << u"ini"_s << u"General/SummaryPreset"_s
                                       << QVariant(u"lecture"_s);
        QTest::newRow("customSummaryPrompt") << u"customSummaryPrompt"_s << u"ini"_s
                                             << u"General/CustomSummaryPrompt"_s << QVariant(u"Be brief."_s);
        QTest::newRow("autoTitles") << u"autoTitles"_s << u"ini"_s << u"General/AutoTitles"_s << QVariant(false);
        // The comma matters: in an INI file an unquoted comma separates the items of a list, and
        // the vocabulary has to come back as one string.
        QTest::newRow("transcriptionVocabulary") << u"transcriptionVocabulary"_s << u"ini"_s
                                                 << u"General/TranscriptionVocabulary"_s << QVariant(u"Morvid, Lortex"_s);
        QTest::newRow("transcriptionLanguage") << u"transcriptionLanguage"_s << u"ini"_s
                                               << u"General/TranscriptionLanguage"_s << QVariant(u"fr"_s);
    }

    void writesAndSignals()
    {
        QFETCH(QString, property);
        QFETCH(QString, store);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        const QByteArray name = property.toLatin1();
        // An unknown name gives index -1 and with it an invalid QMetaProperty, which the next
        // check catches. The notify signal is taken from the property, so the table need not name
        // it.
        const QMetaProperty meta =
            m_settings->metaObject()->property(m_settings->metaObject()->indexOfProperty(name.constData()));
        QVERIFY(meta.isValid() && meta.hasNotifySignal());
        QSignalSpy spy(m_settings.get(), meta.notifySignal());

        QVERIFY(m_settings->setProperty(name.constData(), value));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_settings->property(name.constData()), value);
        // setProperty() returns true for an accepted value even if nothing changes. That the
        // second set was ignored shows only in the signal count, which stays at 1.
        QVERIFY(m_settings->setProperty(name.constData(), value));
        QCOMPARE(spy.count(), 1);

        // Pending changes are written out before the store is read through another object.
        m_settings->sync();
        QVariant raw = readRaw(store, key);
        QVERIFY2(raw.isValid(), "nothing stored under the key");
        // INI files hold text, so a value read from one can come back as a string such as "true"
        // or "0.75". It is converted to the type of the expected value before the two are
        // compared.
        QVERIFY(raw.convert(value.metaType()));
        QCOMPARE(raw, value);
        // A new object has to take the value from the store, so a value merely remembered by the
        // old one does not pass.
        reopen();
        QCOMPARE(m_settings->property(name.constData()), value);
    }

    void appLanguageNormalisation_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("system spaced upper") << u"  SYSTEM "_s << u"system"_s;
        // An empty stored language counts as no choice and reads as "system".
        QTest::newRow("empty") << QString() << u"system"_s;
        // Letters become lower case and the hyphen an underscore, so "pt-BR" and "pt_br" are one
        // language.
        QTest::newRow("region") << u"pt-BR"_s << u"pt_br"_s;
        QTest::newRow("upper") << u"EN"_s << u"en"_s;
    }

    void appLanguageNormalisation()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        storeRaw(u"ini"_s, u"General/AppLanguage"_s, stored);
        reopen();
        QCOMPARE(m_settings->appLanguage(), expected);
        // Reading a stored value and calling the static function must agree, so code that
        // normalises a language by itself gets the same result as the property.
        QCOMPARE(AppSettings::normalizeLanguage(stored), expected);
    }

    void appLanguageSetterNormalises()
    {
        QSignalSpy spy(m_settings.get(), &AppSettings::appLanguageChanged);
        m_settings->setAppLanguage(u"Fr"_s);
        QCOMPARE(spy.count(), 1);
        m_settings->sync();
        // The file holds the normalised form, not the text passed to the setter.
        QCOMPARE(readRaw(u"ini"_s, u"General/AppLanguage"_s).toString(), u"fr"_s);

        storeRaw(u"ini"_s, u"General/AppLanguage"_s, u"en_us"_s);
        reopen();
        // A second spy is needed because reopen() destroyed the object the first one watched.
        QSignalSpy spy2(m_settings.get(), &AppSettings::appLanguageChanged);
        // "EN-us" normalises to "en_us", which is already stored. The setter compares after
        // normalising, so this is no change and gives no signal.
        m_settings->setAppLanguage(u"EN-us"_s);
        QCOMPARE(spy2.count(), 0);
    }

    void captureModeReadRule_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // The rows use plain numbers because those are what the files hold, so renumbering the
        // enum would fail here. Of the values tried, 3 and 4 read as themselves, while 0 and the
        // unknown 7 read as 4.
        QTest::newRow("mic only") << 0 << 4;
        QTest::newRow("unknown") << 7 << 4;
        QTest::newRow("screen only") << 3 << 3;
        QTest::newRow("screen and mic") << 4 << 4;
    }

    void captureModeReadRule()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        storeRaw(u"ini"_s, u"AudioDevices/CaptureMode"_s, stored);
        reopen();
        QCOMPARE(m_settings->captureMode(), expected);
    }

    // The main window never relies on the stored mode, so a MicOnly choice is written every time.
    void captureModeMicOnlyWritesEveryTime()
    {
        QSignalSpy spy(m_settings.get(), &AppSettings::captureModeChanged);
        m_settings->setCaptureMode(AppSettings::MicOnly);
        QCOMPARE(spy.count(), 1);
        // The file holds 0, but the getter applies the read rule above and gives
        // ScreenCaptureAndMic. The current mode therefore never equals MicOnly, and setting
        // MicOnly a second time still counts as a change.
        QCOMPARE(m_settings->captureMode(), int(AppSettings::ScreenCaptureAndMic));
        m_settings->sync();
        QCOMPARE(readRaw(u"ini"_s, u"AudioDevices/CaptureMode"_s).toInt(), 0);
        m_settings->setCaptureMode(AppSettings::MicOnly);
        QCOMPARE(spy.count(), 2);
    }

    void colorSchemeReadRule()
    {
        // 5 is no known scheme, so it reads as SYSTEM.
        storeRaw(u"ini"_s, u"General/ColorScheme"_s, 5);
        reopen();
        QCOMPARE(m_settings->colorScheme(), int(AppSettings::SYSTEM));
        QSignalSpy spy(m_settings.get(), &AppSettings::colorSchemeChanged);
        // The setter compares with the scheme as read, which is SYSTEM already, and not with the
        // raw 5. It neither emits nor writes, and the 5 stays in the file.
        m_settings->setColorScheme(AppSettings::SYSTEM);
        QCOMPARE(spy.count(), 0);
        m_settings->sync();
        QCOMPARE(readRaw(u"ini"_s, u"General/ColorScheme"_s).toInt(), 5);
    }

    void gains_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<double>("set");
        QTest::addColumn<bool>("written");
        QTest::addColumn<double>("storedAfter");
        // Gains are limited to 0.0 to 2.0 when set, so 3.5 is stored as 2.0 and, in the next row,
        // -1.0 as 0.0.
        QTest::newRow("above range") << QVariant() << 3.5 << true << 2.0;
        QTest::newRow("below range") << QVariant() << -1.0 << true << 0.0;
        // A difference of 1e-13 from a stored 1.0 counts as rounding, so nothing is written and no
        // signal is sent.
        QTest::newRow("within fuzz") << QVariant(1.0) << 1.0 + 1e-13 << false << 1.0;
        QTest::newRow("zero on zero") << QVariant(0.0) << 0.0 << false << 0.0;
        // A gain out of range is limited on writing but not on reading: the stored 5.0 reads as
        // 5.0. Setting 5.0 is first limited to 2.0, which differs from the 5.0 read, so 2.0 is
        // written.
        QTest::newRow("out-of-range stored replaced") << QVariant(5.0) << 5.0 << true << 2.0;
        // However small the stored value is, zero differs from it: 1e-300 is replaced by 0.0, so
        // silence can always be set exactly.
        QTest::newRow("zero is not near") << QVariant(1e-300) << 0.0 << true << 0.0;
    }

    void gains()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, set);
        QFETCH(bool, written);
        QFETCH(double, storedAfter);
        // Both gains follow the same rules, so every row runs once for each key. The two keys do
        // not affect each other, and the second pass needs no clearing of the stores.
        for (const char *key : {"AudioDevices/MicGain", "AudioDevices/SystemAudioGain"}) {
            if (stored.isValid())
                storeRaw(u"ini"_s, QLatin1String(key), stored);
            reopen();
            // The end of the key chooses the getter, the setter and the signal. "SystemAudioGain"
            // does not end in "MicGain", so the two cannot be mixed up.
            const bool mic = QByteArray(key).endsWith("MicGain");
            if (stored.isValid())
                QCOMPARE(mic ? m_settings->micGain() : m_settings->systemAudioGain(), stored.toDouble());
            QSignalSpy spy(m_settings.get(), mic ? &AppSettings::micGainChanged : &AppSettings::systemAudioGainChanged);
            mic ? m_settings->setMicGain(set) : m_settings->setSystemAudioGain(set);
            QCOMPARE(spy.count(), written ? 1 : 0);
            m_settings->sync();
            // Where nothing was to be written, this is still the value stored at the start.
            QCOMPARE(readRaw(u"ini"_s, QLatin1String(key)).toDouble(), storedAfter);
        }
    }

    void storageDirectoryDefaultIsNotWritten()
    {
        QSignalSpy spy(m_settings.get(), &AppSettings::storageDirectoryChanged);
        // The setter compares with the value as read, default included. Setting the default path
        // is therefore no change, and the key stays absent from the file.
        m_settings->setStorageDirectory(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QCOMPARE(spy.count(), 0);
        m_settings->sync();
        QVERIFY(!readRaw(u"ini"_s, u"General/StorageDirectory"_s).isValid());
    }

    void pendingStorageDirectoryReadsStore()
    {
        // The value is put in the file directly, as if left there by an earlier run, and has to
        // show after a reopen.
        storeRaw(u"ini"_s, u"General/PendingStorageDirectory"_s, u"/mnt/new"_s);
        reopen();
        QCOMPARE(m_settings->pendingStorageDirectory(), u"/mnt/new"_s);
    }

    void encryptionWishVisibleAtOnce()
    {
        QSignalSpy spy(m_settings.get(), &AppSettings::dbEncryptionEnabledChanged);
        bool seenInSlot = false;
        // Sender and receiver live in one thread, so the slot runs inside the setter. The wish
        // must be in the store before the signal goes out, because a listener may open the store
        // for itself at that moment.
        connect(m_settings.get(), &AppSettings::dbEncryptionEnabledChanged, this, [&] {
            std::unique_ptr<QSettings> independent(newDefaultStore());
            seenInSlot = independent->value(u"db/encryption_consent"_s).toBool();
        });
        m_settings->setDbEncryptionEnabled(true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(seenInSlot);
        QVERIFY(QFile::exists(std::unique_ptr<QSettings>(newDefaultStore())->fileName()));
    }

    void localPath()
    {
        // A file URL becomes a plain path with its space kept. Any other URL, as in the next line,
        // comes back as its full text, query included.
        QCOMPARE(m_settings->localPath(QUrl::fromLocalFile(u"/a/b c/x"_s)), u"/a/b c/x"_s);
        QCOMPARE(m_settings->localPath(QUrl(u"https://example.org/a?b=1"_s)), u"https://example.org/a?b=1"_s);
    }

    void launchAtLoginWithoutStore()
    {
        QSignalSpy spy(m_settings.get(), &AppSettings::isLaunchOnStartSystemChanged);
        // Here the setter changes nothing: no signal is sent and the property stays false. That is
        // why this property has no row in writesAndSignals_data().
        m_settings->setIsLaunchOnStartSystem(true);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!m_settings->isLaunchOnStartSystem());
    }

    // The password goes to the Secret Service of the session, never into a settings file.
    void passwordLivesInCredentialStore()
    {
        // A password left by an earlier run could equal this one, and the setter would then see no
        // change and send no signal.
        removeStoredPassword();
        const QString secret = u"s3cret-Passw0rd"_s;
        QSignalSpy spy(m_settings.get(), &AppSettings::passwordChanged);
        m_settings->setPassword(secret);
        QCOMPARE(spy.count(), 1);
        m_settings->setPassword(secret);
        QCOMPARE(spy.count(), 1);
        m_settings->sync();
        for (QSettings *s : {newIniStore(), newDefaultStore()}) {
            // Searches the raw bytes of both files rather than a key, so the password would be
            // found under whatever key it was written. An INI file writes its characters
            // unescaped, so a plain search is enough.
            QVERIFY(!fileBytes(s->fileName()).contains(secret.toUtf8()));
            delete s;
        }
        reopen();
        // The files were just shown not to hold the password, so the new object can only have it
        // from the credential store.
        QCOMPARE(m_settings->password(), secret);

        // Checks that a password can be emptied, and leaves none behind for the tests that follow.
        m_settings->setPassword(QString());
        QCOMPARE(m_settings->password(), QString());
    }

    void clearTextPasswordIsMovedAway()
    {
        removeStoredPassword();
        storeRaw(u"default"_s, u"password"_s, u"legacy-pw"_s);
        reopen();
        // The property is read before the store is checked, so the test accepts the move whether
        // it happens when the object is made or at the first read.
        QCOMPARE(m_settings->password(), u"legacy-pw"_s);
        QVERIFY(!readRaw(u"default"_s, u"password"_s).isValid());
        reopen();
        // The clear text is gone by now, so this second object has to find the password in the
        // credential store.
        QCOMPARE(m_settings->password(), u"legacy-pw"_s);
        m_settings->setPassword(QString());
    }

    // The two stores name the library's folder and a pending move (and the install's own state):
    // another user who could write them would send the library elsewhere at the next start. Under
    // any umask they are the user's alone, 0600 in 0700 folders, whether this version makes them or
    // finds them as an earlier version left them; they used to follow the umask (0666 in a 0777
    // folder under umask 000).
    void storesAreTheUsersAlone_data()
    {
        QTest::addColumn<bool>("earlier"); // the files there already, made under the umask
        QTest::newRow("made by this version") << false;
        QTest::newRow("as an earlier version left them") << true;
    }
    void storesAreTheUsersAlone()
    {
        QFETCH(bool, earlier);
        // With umask 0 a new file gets 0666 and a new folder 0777 unless the code asks for less,
        // so the 0600 and 0700 expected below cannot come from the umask.
        const ScopedUmask openUmask{0};
        // reopen() makes the new object before it destroys the old one. Dropping the old one here
        // keeps it from being alive over files that are about to be removed.
        m_settings.reset();
        std::unique_ptr<QSettings> ini(newIniStore());
        std::unique_ptr<QSettings> state(newDefaultStore());
        // The two QSettings objects serve only to learn the paths. They are released before the
        // folders are removed, so neither can write a file back.
        const QStringList files{ini->fileName(), state->fileName()};
        ini.reset();
        state.reset();
        for (const QString &file : files)
            QVERIFY(QDir(QFileInfo(file).absolutePath()).removeRecursively());
        if (earlier) {
            storeRaw(u"ini"_s, u"General/StorageDirectory"_s, u"/home/me/Notes"_s);
            storeRaw(u"default"_s, u"device/id"_s, u"an-install"_s);
            for (const QString &file : files) {
                // Makes sure that the files really start out open to everyone. Without this, the
                // later checks could pass with nothing having been tightened.
                QCOMPARE(modeOf(file), 0666);
                QCOMPARE(modeOf(QFileInfo(file).absolutePath()), 0777);
            }
        }

        reopen();
        // One property from each store is set, the directory in the INI file and the user name in
        // the default one, so that both files are written.
        m_settings->setStorageDirectory(u"/home/me/Elsewhere"_s);
        m_settings->setUserName(u"me"_s);
        m_settings->sync();
        for (const QString &file : files) {
            QCOMPARE(modeOf(file), 0600);
            QCOMPARE(modeOf(QFileInfo(file).absolutePath()), 0700);
        }
        QCOMPARE(readRaw(u"ini"_s, u"General/StorageDirectory"_s).toString(), u"/home/me/Elsewhere"_s);
        QCOMPARE(readRaw(u"default"_s, u"username"_s).toString(), u"me"_s);
        // No setter used here writes device/id, so finding it again shows that the modes were
        // tightened without the file's contents being lost.
        if (earlier)
            QCOMPARE(readRaw(u"default"_s, u"device/id"_s).toString(), u"an-install"_s);
    }

    // Another user who could write the settings folder (0777 as the umask or the user left it) moved
    // the settings file aside and wrote one of theirs, or put a link or a folder of theirs in its
    // place, naming the owner's library and a move into a folder of theirs: the owner's start read
    // it and moved the library there. Now nothing at those names that is not the user's own is
    // read: it is set aside, still there beside, and the defaults are used; the file the user keeps
    // is a new one of the user's, 0600 in a 0700 folder.
    void settingsOfAnotherUserAreNotRead_data()
    {
        // The word in this column chooses what the test builds, where it looks for the entry set
        // aside and which file must be unchanged in the end.
        QTest::addColumn<QString>("planted");
        QTest::newRow("a settings file of another user") << u"file"_s;
        QTest::newRow("a link to a file of another user's") << u"link"_s;
        QTest::newRow("a settings folder of another user") << u"folder"_s;
        QTest::newRow("a link in place of the settings folder") << u"folder link"_s;
    }
    void settingsOfAnotherUserAreNotRead()
    {
        QFETCH(QString, planted);
        const uid_t other = 65534; // nobody; only root may hand a file to another user
        if (::geteuid() != 0)
            QSKIP("needs root to give a settings file to another user");
        m_settings.reset();
        // Opened only to learn the path of the INI file and released before its folder is removed.
        std::unique_ptr<QSettings> probe(newIniStore());
        const QString file = probe->fileName();
        probe.reset();
        const QString folder = QFileInfo(file).absolutePath();
        QVERIFY(QDir(folder).removeRecursively());
        const QString configRoot = QFileInfo(folder).absolutePath();
        // Entries set aside by an earlier row lie beside the folder and would spoil the count of
        // one expected below. QDir::System is needed to list links whose target is gone, as after
        // the temporary folder of an earlier row was deleted.
        for (const QString &earlier : QDir(configRoot).entryList({u"Lortex.set-aside-*"_s}, QDir::AllEntries | QDir::System)) {
            const QFileInfo aside(configRoot + u'/' + earlier);
            // isDir() follows links, so a link to a folder is told apart here and removed as a
            // link, without emptying the folder it points to.
            if (aside.isDir() && !aside.isSymLink())
                QVERIFY(QDir(aside.filePath()).removeRecursively());
            else
                QVERIFY(QFile::remove(aside.filePath()));
        }
        QTemporaryDir theirs;
        QVERIFY(theirs.isValid());
        const QByteArray content = "[General]\nStorageDirectory=/home/owner/Notes\n"
                                   "PendingStorageDirectory=/tmp/drop\n";
        // Writes the file, then hands it over to the other user. Mode 0666 leaves it readable by
        // everyone, so it is not the access bits that keep it from being read.
        auto writeTheirs = [&](const QString &path) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
            out.close();
            QCOMPARE(::chown(QFile::encodeName(path).constData(), other, other), 0);
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        };
        QString setAsideIn = folder; // where what was planted is found afterwards
        if (planted == "file"_L1 || planted == "link"_L1) {
            QVERIFY(QDir().mkpath(folder));
            // The folder stays the running user's but is open to all, so in these two rows only
            // the file or the link's target belongs to someone else.
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
            if (planted == "file"_L1) {
                writeTheirs(file);
            } else {
                writeTheirs(theirs.filePath(u"Morvid.ini"_s));
                // The link is made by the running user and only its target is the other user's, so
                // looking at the owner of the link alone would not be enough.
                QVERIFY(QFile::link(theirs.filePath(u"Morvid.ini"_s), file));
            }
        } else {
            // Here the whole folder, or the link in its place, is set aside, so the result lies in
            // the parent folder and not in the settings folder.
            setAsideIn = QFileInfo(folder).absolutePath();
            // In the "folder" row the settings folder itself is handed over. In the "folder link"
            // row the other user's folder lies in the temporary tree, and a link takes the place
            // of the settings folder.
            const QString target = planted == "folder"_L1 ? folder : theirs.filePath(u"Lortex"_s);
            QVERIFY(QDir().mkpath(target));
            writeTheirs(QDir(target).filePath(u"Morvid.ini"_s));
            QCOMPARE(::chown(QFile::encodeName(target).constData(), other, other), 0);
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0777), 0);
            if (planted != "folder"_L1)
                QVERIFY(QFile::link(target, folder));
        }

        reopen();
        QCOMPARE(m_settings->storageDirectory(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QCOMPARE(m_settings->pendingStorageDirectory(), QString());
        // Tells a default that is in use from a stored directory that happens to have the same
        // path.
        QVERIFY(!m_settings->hasCustomStorageDirectory());
        struct stat status {};
        // lstat() does not follow links, so a link still standing at this name fails the next
        // check. Nothing has been set yet, so the new file must exist as soon as AppSettings is
        // open.
        QCOMPARE(::lstat(QFile::encodeName(file).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(status.st_uid, ::geteuid());
        QCOMPARE(modeOf(file), 0600);
        QCOMPARE(modeOf(folder), 0700);
        // What was set aside keeps its old name with a suffix, so the search is for the folder's
        // name in the two folder rows and for the file's name in the other two.
        const QString name = QFileInfo(planted.startsWith("folder"_L1) ? folder : file).fileName();
        const QStringList aside = QDir(setAsideIn).entryList({name + u".set-aside-*"_s},
                                                             QDir::AllEntries | QDir::System | QDir::Hidden);
        // Exactly one entry: zero would mean that it was deleted, and two that something was moved
        // twice.
        QCOMPARE(aside.size(), 1);
        // What was theirs is as they left it: set aside, never followed, written or emptied.
        const QString theirFile = planted == "folder"_L1 ? QDir(setAsideIn).filePath(aside.first() + u"/Morvid.ini"_s)
                                  : planted == "folder link"_L1 ? theirs.filePath(u"Lortex/Morvid.ini"_s)
                                  : planted == "link"_L1        ? theirs.filePath(u"Morvid.ini"_s)
                                                                : QDir(setAsideIn).filePath(aside.first());
        // In the link rows the file is read where the other user put it, which shows that the link
        // was moved and its target left alone.
        QCOMPARE(fileBytes(theirFile), content);

        // The settings the owner writes now are kept, in the owner's file.
        m_settings->setStorageDirectory(u"/home/owner/Mine"_s);
        m_settings->sync();
        reopen();
        QCOMPARE(m_settings->storageDirectory(), u"/home/owner/Mine"_s);
        // Compared again after a write and a reopen: a write that still went through a link would
        // show up here.
        QCOMPARE(fileBytes(theirFile), content);
    }

    // The settings folders of another user where the folder above them is not the user's either
    // (a config folder another user made, or a home handed over): they cannot be set aside, and
    // used to be read anyway, so that user chose the library's folder. Now neither store is read:
    // the defaults are used for this run, the log says so, and what is set during the run goes into
    // a private store of the run's, never into their folders or files.
    void settingsUnderAConfigFolderOfAnotherUserAreNotRead()
    {
        const uid_t other = 65534; // nobody; only root may hand a folder to another user
        if (::geteuid() != 0)
            QSKIP("needs root to give a config folder to another user");
        m_settings.reset();
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString config = home.filePath(u"config"_s);
        // One file for each store, by its path below the config folder. Both have to be refused,
        // since each store is opened by itself.
        const QMap<QString, QByteArray> planted{
            {u"Lortex/Morvid.ini"_s, "[General]\nStorageDirectory=/home/owner/Notes\nPendingStorageDirectory=/tmp/drop\n"_ba},
            {u"Lortex Labs/Morvid.conf"_s, "[db]\nencryption_consent=true\n"_ba},
        };
        for (auto it = planted.cbegin(); it != planted.cend(); ++it) {
            const QString path = QDir(config).filePath(it.key());
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(it.value());
            out.close();
        }
        QDirIterator walk(config, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        // The iterator lists what is below the config folder but not the folder itself, so it is
        // added by hand. Its owner is the point of this test: in the one before, the folder above
        // the settings folder was the user's own.
        QStringList entries{config};
        while (walk.hasNext())
            entries << walk.next();
        // The paths are collected first and handed over afterwards, so owners and modes do not
        // change while the tree is being walked.
        for (const QString &entry : std::as_const(entries)) {
            QCOMPARE(::chown(QFile::encodeName(entry).constData(), other, other), 0);
            QCOMPARE(::chmod(QFile::encodeName(entry).constData(), QFileInfo(entry).isDir() ? 0755 : 0644), 0);
        }
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        // A failing check returns from the test at once. The guard still puts the variable back,
        // and later tests do not start in a config folder that has been deleted.
        auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", savedConfig); });
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        // Lists each entry with its time of change in milliseconds, so comparing two lists shows
        // entries added, removed, renamed or rewritten. Sorting is needed because the iterator
        // promises no order.
        auto listing = [&] {
            QStringList all;
            QDirIterator again(config, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                               QDirIterator::Subdirectories);
            while (again.hasNext()) {
                const QString entry = again.next();
                all << entry + u' ' + QString::number(QFileInfo(entry).lastModified().toMSecsSinceEpoch());
            }
            all.sort();
            return all;
        };
        const QStringList before = listing();
        // Takes out the lines logged so far, so that the ones read below come from this reopen.
        m_log->takeLines();

        reopen();
        QCOMPARE(m_settings->storageDirectory(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QCOMPARE(m_settings->pendingStorageDirectory(), QString());
        // The planted default store says true, so false here shows that this store was not read
        // either.
        QVERIFY(!m_settings->dbEncryptionEnabled());
        const QStringList lines = m_log->takeLines();
        // Each store must be named with its full path in a line of its own kind, and that same
        // line must say that the defaults are used.
        for (const char *store : {"Lortex/Morvid.ini", "Lortex Labs/Morvid.conf"}) {
            const int line = LogCapture::indexOf(lines, QDir(config).filePath(QLatin1String(store)) + u" are not the user's own"_s);
            QVERIFY2(line >= 0, qPrintable(lines.join(u'\n')));
            QVERIFY2(lines.at(line).contains(u"the defaults are used"_s), qPrintable(lines.at(line)));
        }

        // What the user sets holds for the run, in a store of the user's, and nothing of theirs changes.
        m_settings->setStorageDirectory(u"/home/owner/Mine"_s);
        m_settings->setDbEncryptionEnabled(true);
        m_settings->sync();
        // Read back without a reopen, because these values are promised for the run only.
        QCOMPARE(m_settings->storageDirectory(), u"/home/owner/Mine"_s);
        QVERIFY(m_settings->dbEncryptionEnabled());
        const QString runStore = m_settings->iniStore().fileName();
        // The file in use during the run must lie outside the other user's config folder, wherever
        // else it is.
        QVERIFY2(!runStore.startsWith(config), qPrintable(runStore));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(runStore).constData(), &status), 0);
        QCOMPARE(status.st_uid, ::geteuid());
        // The mask drops the file type from st_mode: a regular file with mode 0600 has 0100600,
        // and 07777 leaves 0600.
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
        // Destroyed before the second listing, so that anything written as the object goes away is
        // caught as well.
        m_settings.reset();
        QCOMPARE(listing(), before);
        for (auto it = planted.cbegin(); it != planted.cend(); ++it)
            QCOMPARE(fileBytes(QDir(config).filePath(it.key())), it.value());
    }

    void instanceIsShared() { QCOMPARE(AppSettings::instance(), AppSettings::instance()); }
};

int main(int argc, char *argv[])
{
    // Stores of our own, apart from other tests that run at the same time.
    QTemporaryDir root;
    // Set before the application object and the first settings object are made, so no path to the
    // user's real settings or data is worked out.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(u"config"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(u"data"_s)));
    QCoreApplication app(argc, argv);
    // These names match newDefaultStore(), and the default library folder is built from them too.
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    // Made after root and so destroyed before it: the last AppSettings and the log capture are
    // gone when the temporary tree is deleted.
    TestAppSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appsettings.moc"
