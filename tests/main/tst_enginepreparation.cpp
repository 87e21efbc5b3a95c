// The start-up steps around the engines: the value types and the inference libraries prepared
// (with the crash reporter's abort hook in force), the device log, the start-up update check and
// its offline skip, and the removal of what interrupted audio conversions left behind.
#include "AppSettings.h"
#include "CrashReporter.h"
#include "EnginePreparation.h"
#include "LibraryPaths.h"
#include "LibraryStartup.h"
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "OnlineServices.h"
#include "StartupTimer.h"
#include "UpdateChecker.h"
#include "Updater.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QTemporaryDir>
#include <QtTest>

#include <ggml.h>

using namespace Qt::StringLiterals;

namespace {

// Creates the parent folders first, so a name such as "old/x_input.txt" works in a library that
// has no "old" folder yet. A file already there is cut to zero length. A failing QVERIFY here is
// recorded but by default returns from this helper only, so the caller goes on.
void writeEmpty(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestEnginePreparation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Made in initTestCase(), because its path needs m_dir. Declared after m_dir, so it is
    // destroyed before the folder holding its log is removed.
    std::unique_ptr<LogCapture> m_log;
    LoopbackHttpServer m_server;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = std::make_unique<LogCapture>(m_dir.filePath(u"start.log"_s));
        QVERIFY(m_server.listen());
        // Set once the server listens and before any test runs, so that the update check's
        // requests can be counted on this server.
        qputenv("MORVID_API_BASE_URL", m_server.url(QString()).toString().toUtf8());
        startupTimer().start();
    }

    void enginesArePrepared()
    {
        const QStringList types{u"TranscriptionResult"_s, u"TranscriptionSegment"_s,
                                u"QList<TranscriptionSegment>"_s, u"TranscriptCheckpoint"_s, u"LlamaParams"_s};
        // Drops the lines logged so far, so the searches below see only what prepareEngines()
        // writes.
        m_log->takeLines();
        prepareEngines(u"src/main/main.cpp"_s);
        // The types are looked up by their names as text, which finds registered types only;
        // nothing in this test registers them as a side effect.
        for (const QString &type : types)
            QVERIFY2(QMetaType::fromName(type.toUtf8()).isValid(), qPrintable(type));

        const QStringList lines = m_log->takeLines();
        const int ready = LogCapture::indexOf(lines, u"startup: engines initialised at "_s);
        QVERIFY2(ready >= 0, qPrintable(lines.join(u'\n')));
        QVERIFY(QRegularExpression(u"\\[main\\.cpp\\] startup: engines initialised at \\d+ ms$"_s)
                    .match(lines.at(ready))
                    .hasMatch());
        // The device list follows: the CPU at least.
        const int device = LogCapture::indexOf(lines, u"compute device 0: "_s, ready);
        // One comparison covers both cases: a device line that is absent gives a negative index,
        // and ready is already known to be at least 0.
        QVERIFY2(device > ready, qPrintable(lines.join(u'\n')));
        QVERIFY2(QRegularExpression(u"compute device 0: .+, backend=.+, type=.+, memory=\\d+ MB$"_s)
                     .match(lines.at(device))
                     .hasMatch(),
                 qPrintable(lines.at(device)));

        // The crash reporter's hook, which keeps the message for the crash record, is in force.
        const ggml_abort_callback_t inForce = ggml_set_abort_callback(nullptr);
        // Setting a callback returns the one it replaces, so the hook is read by swapping in null.
        // It is put back before the check, since a failing QVERIFY returns at once and would leave
        // the hook cleared.
        ggml_set_abort_callback(inForce);
        QVERIFY(inForce == CrashReporter::onGgmlAbort);
    }

    void startupUpdateCheck_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addRow("online") << false;
        QTest::addRow("offline") << true;
    }

    void startupUpdateCheck()
    {
        QFETCH(bool, offline);
        // The server is shared by the rows, so requests from an earlier row would spoil the counts
        // below.
        m_server.clearRequests();
        LoopbackHttpServer::Route status;
        status.contentType = "application/json";
        status.body = R"({"updater_url":""})";
        m_server.setRoute(u"/v2/app/status"_s, status);
        AppSettings *settings = AppSettings::instance();
        settings->setOfflineMode(offline);
        m_log->takeLines();

        UpdateChecker checker(u"1.1.8"_s);
        startUpdateChecks(checker, settings);
        Updater::instance()->setPrompt([](const Updater::Offer &) { return false; });
        const QStringList lines = m_log->takeLines();
        // Checks both ways: the skip line must be there when offline and absent when online.
        QCOMPARE(LogCapture::containsLine(lines, u"Offline mode: skipping the startup update check"_s), offline);
        if (offline) {
            QVERIFY(!checker.checking());
            // Runs the event loop for half a second, so a request sent with a delay would still
            // reach the server and be counted.
            QTest::qWait(500);
            QVERIFY(m_server.requests(u"/v2/app/status"_s).isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(u"/v2/app/status"_s).size(), 1, 10000);
        }
        // The settings instance is shared, so offline mode must not carry over into the tests that
        // follow.
        settings->setOfflineMode(false);
    }

    // The expected number is scratch files plus input lists, as in 2 + 1 = 3. An empty line means
    // that nothing may be logged about leftovers.
    void leftoverConversionFiles_data()
    {
        QTest::addColumn<int>("scratchFiles");
        QTest::addColumn<QStringList>("inputLists");
        QTest::addColumn<QString>("line");
        QTest::addRow("two input lists") << 0 << QStringList{u"talk_input.txt"_s, u".call_input.txt"_s}
                                         << u"startup: removed 2 leftover temporary file(s)"_s;
        QTest::addRow("scratch files count too") << 2 << QStringList{u"talk_input.txt"_s}
                                                 << u"startup: removed 3 leftover temporary file(s)"_s;
        QTest::addRow("nothing left") << 0 << QStringList{} << QString();
    }

    void leftoverConversionFiles()
    {
        QFETCH(int, scratchFiles);
        QFETCH(QStringList, inputLists);
        QFETCH(QString, line);

        QTemporaryDir storage;
        const LibraryLocation location = LibraryLocation::of(storage.path());
        // Must come before tmpDir() is used: that call takes no location, and the scratch files
        // belong in this row's own storage.
        LibraryPaths::setLibraryRoot(location.libraryRoot);
        for (int i = 0; i < scratchFiles; ++i)
            writeEmpty(LibraryPaths::tmpDir() + u"/part%1.wav"_s.arg(i));
        for (const QString &name : inputLists)
            writeEmpty(location.recordsDir + u'/' + name);
        // Kept: a list in a sub-folder, and files that only look alike.
        const QStringList kept{u"old/x_input.txt"_s, u"input.txt"_s, u"talk_input.txt.flac"_s, u"notes.txt"_s};
        for (const QString &name : kept)
            writeEmpty(location.recordsDir + u'/' + name);

        m_log->takeLines();
        tidyLibraryAtStartup(location);
        const QStringList lines = m_log->takeLines();
        // Searches for the ending without the number, so the "nothing left" row would also fail on
        // a line reporting 0 files.
        QCOMPARE(LogCapture::containsLine(lines, u"leftover temporary file(s)"_s), !line.isEmpty());
        if (!line.isEmpty())
            QVERIFY2(LogCapture::containsLine(lines, line), qPrintable(lines.join(u'\n')));
        for (const QString &name : kept)
            QVERIFY2(QFile::exists(location.recordsDir + u'/' + name), qPrintable(name));
        for (const QString &name : inputLists)
            QVERIFY(!QFile::exists(location.recordsDir + u'/' + name));
        // Hidden files are listed too, so a leftover whose name starts with a dot would not go
        // unnoticed.
        QVERIFY(QDir(LibraryPaths::tmpDir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so this has to be set
    // earlier; the test then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    TestEnginePreparation test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_enginepreparation.moc"
