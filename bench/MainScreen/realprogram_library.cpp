// Fills the account's own library for a run of the real program (bench/MainScreen/realprogram-stall.sh):
// the settings of a user who went through the tour and the model setup and works offline, the
// generated models where model setup keeps the real ones, and the library opened as the program
// opens it (its key from the Secret Service), holding a 6-hour meeting of 10,800 segments and
// three speakers with an ordinary summary, a short recording whose summary is a 1 MB table, and
// 50 short notes.
//
//   realprogram_library --models <dir> [--segments 10800]
//
// The models folder holds whisper.bin, llama.gguf, segmentation.onnx and embedding.onnx. Runs only
// inside scripts/test-env.sh, on an account of its own: it rewrites the account's settings.
#include "AppSettings.h"
#include "ApplicationIdentity.h"
#include "DatabaseManager.h"
#include "DbKeyProvider.h"
#include "LibraryLock.h"
#include "LibraryStartup.h"
#include "LongMeeting.h"
#include "ModelSetupManager.h"
#include "RecordingManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "realprogram_library: " << message << '\n';
    return 1;
}

// No one answers the start's questions here: each is a failure of the run.
class NoAnswers : public StartupDialogs
{
public:
    KeyChoice keyNotFound(const QString &text, bool) override
    {
        fail(u"no library key: "_s + text);
        return KeyChoice::Quit;
    }
    void decryptionFailed() override { fail(u"the library could not be decrypted"_s); }
    bool offerOtherFolder(const QString &root, const QString &details) override
    {
        fail(u"the library at %1 did not open: %2"_s.arg(root, details));
        return false;
    }
    QString chooseStorageFolder() override { return QString(); }
    bool refuseLibraryFile(const QString &path, bool) override
    {
        fail(path + u" is not a library"_s);
        return false;
    }
};

// No overlay, banner or question covers the window at start, and nothing is downloaded or sent.
void settleSettings(AppSettings *settings)
{
    settings->setAppLanguage(u"en"_s);
    settings->setOnboardingCompleted(true);
    settings->setOfflineMode(true);
    settings->setSendUsageStatistics(false);
    settings->setSendCrashReports(false);
    settings->setNotificationsConsentAsked(true);
    settings->setAutoSummarizeAsked(true);
    settings->setAutoSummarize(false);
    settings->setAutoDiarize(false);
    settings->setComputeDevice(u"cpu"_s);
    settings->setDbEncryptionEnabled(true);
    settings->sync();
}

bool installModels(const QString &from)
{
    ModelSetupManager setup;
    setup.setOnline(false);
    setup.checkStatus();
    const QList<std::pair<QString, QString>> files = {
        {u"whisper_model"_s, u"whisper.bin"_s},          {u"llama_model"_s, u"llama.gguf"_s},
        {u"diar_segmentation"_s, u"segmentation.onnx"_s}, {u"diar_embedding"_s, u"embedding.onnx"_s},
        {u"diar_embedding_call"_s, u"embedding.onnx"_s},
    };
    for (const auto &[id, file] : files) {
        const QString target = setup.resolvedPathForVariant(id);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        if (!QFile::copy(from + u'/' + file, target))
            return fail(u"cannot install %1 at %2"_s.arg(file, target)) == 0;
    }
    setup.checkStatus();
    if (setup.setupRequired())
        return fail(u"model setup still asks for models after installing them"_s) == 0;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariable("MORVID_TEST_ENV") != u"1"_s)
        return fail(u"runs only inside scripts/test-env.sh, on an account of its own"_s);
    QApplication app(argc, argv);
    setApplicationNames();
    const QStringList args = app.arguments();
    const int modelsAt = args.indexOf(u"--models"_s);
    const int segmentsAt = args.indexOf(u"--segments"_s);
    if (modelsAt < 0 || modelsAt + 1 >= args.size())
        return fail(u"usage: realprogram_library --models <dir> [--segments 10800]"_s);
    const int segments = segmentsAt > 0 ? std::max(100, args.value(segmentsAt + 1).toInt()) : 10800;

    AppSettings *settings = AppSettings::instance();
    settleSettings(settings);
    if (!installModels(args.at(modelsAt + 1)))
        return 1;

    LibraryLock libraryLock;
    QSqlDatabase database;
    NoAnswers dialogs;
    const LibraryOpening opening =
        openLibraryAtStartup(database, settings, settings->storageDirectory(), dialogs,
                             {DbKeyProvider::readKey, DbKeyProvider::getOrCreateKey}, libraryLock);
    if (!opening.opened)
        return fail(u"the library did not open"_s);
    {
        RecordingManager library;
        if (!library.init())
            return fail(u"the library store did not start"_s);
        const QString records = opening.location.recordsDir;
        if (!QDir().mkpath(records))
            return fail(u"cannot make "_s + records);
        for (int i = 0; i < 50; ++i) {
            const QString path = records + u"/note%1.flac"_s.arg(i);
            const int id = library.addRecording(u"Short note %1"_s.arg(i), silentAudio(path, 5), 5, false);
            library.updateTranscription(id, u"A short note about item %1 of the plan."_s.arg(i));
            library.updateProcessingStatus(id, u"completed"_s); // processed: nothing runs behind the window
        }
        const int summaryId = library.addRecording(u"Minutes of 1 MB"_s, silentAudio(records + u"/minutes.flac"_s, 60), 60, false);
        library.updateSummary(summaryId, tableSummary(20000));
        library.updateProcessingStatus(summaryId, u"completed"_s);
        const int meetingId = addLongMeeting(library, silentAudio(records + u"/meeting.flac"_s, segments * 2), segments);
        library.updateSummary(meetingId, tableSummary(12));
        QTextStream(stdout) << "meeting " << meetingId << ", 1 MB summary " << summaryId << ", in " << records << '\n';
    }
    DatabaseManager::close(database);
    settings->sync();
    return 0;
}
