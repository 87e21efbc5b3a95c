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
#include "RecordingManager.h"
#include "SettledAccount.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "realprogram_library: " << message << '\n';
    return 1;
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
    settleSettings(settings, u"en"_s);
    if (const QString error = installGeneratedModels(args.at(modelsAt + 1)); !error.isEmpty())
        return fail(error);

    LibraryLock libraryLock;
    QSqlDatabase database;
    UnattendedStartupDialogs dialogs(u"realprogram_library"_s);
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
