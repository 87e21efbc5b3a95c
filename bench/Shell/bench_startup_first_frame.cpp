// Start-up of the real program to its first frame, with an empty library and with a library of
// many recordings: the program's own figure ("startup: first frame at N ms", from the start of
// main) and the wall time from starting the process until that line is in the log. Each start
// uses the same private installation (a later start, not a first one); the program quits
// through "--quit" after each.
//
//   bench_startup_first_frame [recordings = 10000] [runs = 5]
//
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise. MORVID_BENCH_PROGRAM names another
// build of the program to start instead (another branch's, to compare the two in turn).

#include "DatabaseManager.h"
#include "RecordingManager.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlQuery>

#include "ProgramInstallation.h"

#include <algorithm>
#include <cstdio>

namespace {

bool fillLibrary(const QString &appDataDir, int count)
{
    SqlCipherDriver::registerDriver();
    QSqlDatabase db;
    if (!DatabaseManager::init(db, appDataDir + "/.morvid.sqlite3"_L1, QString()))
        return false;
    bool ok = true;
    {
        RecordingManager store;
        ok = store.init(DatabaseManager::connectionName());
        QSqlQuery insert(db);
        db.transaction();
        insert.prepare(u"INSERT INTO recordings (title, file_path, created_at, transcription, transcription_created_at, "
                       "summary, summary_created_at, needs_processing, audio_duration_seconds, processing_status) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, 'completed')"_s);
        const QDateTime start(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);
        const QString words = u"budget review hiring quarterly roadmap customer release design "_s.repeated(30);
        for (int i = 0; ok && i < count; ++i) {
            const QString created = start.addSecs(qint64(i) * 3607).toString(u"yyyy-MM-dd HH:mm:ss"_s);
            insert.addBindValue(u"Recording %1"_s.arg(i));
            insert.addBindValue(QString(appDataDir + u"/Records/take_%1_record.flac"_s.arg(i)));
            insert.addBindValue(created);
            insert.addBindValue(words);
            insert.addBindValue(created);
            insert.addBindValue(words.left(400));
            insert.addBindValue(created);
            insert.addBindValue(60 + i % 3600);
            ok = insert.exec();
        }
        if (ok)
            ok = insert.exec(u"INSERT INTO recordings_fts(rowid, title, transcript, summary) "
                             "SELECT id, title, transcription, summary FROM recordings"_s);
        ok = db.commit() && ok;
    }
    DatabaseManager::close(db);
    return ok;
}

struct Start
{
    double programMs = -1; // as the program logs it
    double wallMs = -1; // process start to the line in the log
    QMap<QString, double> steps; // every "startup: <step> at N ms" of the run
};

QString program()
{
    return qEnvironmentVariable("MORVID_BENCH_PROGRAM", QStringLiteral(MORVID_PROGRAM));
}

Start startOnce(Installation &inst, int run)
{
    Start result;
    QElapsedTimer wall;
    wall.start();
    auto app = inst.startProgram(program());
    QDeadlineTimer deadline(120000);
    static const QRegularExpression firstFrame(u"startup: first frame at (\\d+) ms"_s);
    while (!deadline.hasExpired()) {
        const QRegularExpressionMatch match = firstFrame.match(inst.runLog(run));
        if (match.hasMatch()) {
            result.wallMs = wall.nsecsElapsed() / 1e6;
            result.programMs = match.captured(1).toDouble();
            static const QRegularExpression step(u"startup: (.+) at (\\d+) ms"_s);
            for (const QRegularExpressionMatch &m : step.globalMatch(inst.runLog(run)))
                result.steps.insert(m.captured(1), m.captured(2).toDouble());
            break;
        }
        QThread::msleep(5);
    }
    inst.startProgram(program(), {u"--quit"_s})->waitForFinished(30000);
    app->waitForFinished(120000);
    return result;
}

void report(const char *label, QList<Start> starts)
{
    auto median = [&starts](auto field) {
        QList<double> values;
        for (const Start &s : starts)
            values << s.*field;
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    };
    std::printf("%-28s first frame: program median %.0f ms, wall median %.0f ms (%lld runs)\n", label,
                median(&Start::programMs), median(&Start::wallMs), qlonglong(starts.size()));
    QList<QPair<double, QString>> steps;
    for (const QString &name : starts.first().steps.keys()) {
        QList<double> values;
        for (const Start &s : starts)
            values << s.steps.value(name);
        std::sort(values.begin(), values.end());
        steps.append({values.at(values.size() / 2), name});
    }
    std::sort(steps.begin(), steps.end());
    QStringList parts;
    for (const auto &[ms, name] : steps)
        parts << u"%1 %2"_s.arg(name).arg(ms);
    std::printf("    steps (median ms): %s\n", qPrintable(parts.join(u", "_s)));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 10000;
    const int runs = args.size() > 2 ? args.at(2).toInt() : 5;

    for (const int recordings : {0, count}) {
        Installation inst;
        inst.setEnv(u"QT_QPA_PLATFORM"_s, qEnvironmentVariable("QT_QPA_PLATFORM", u"offscreen"_s));
        if (recordings > 0) {
            QElapsedTimer fill;
            fill.start();
            if (!QDir().mkpath(inst.appDataDir()) || !fillLibrary(inst.appDataDir(), recordings)) {
                std::fprintf(stderr, "could not fill the library\n");
                return 1;
            }
            std::printf("fixture: %d recordings in %.1f s\n", recordings, fill.nsecsElapsed() / 1e9);
        }
        startOnce(inst, 0); // the first start of an installation does one-time work
        QList<Start> starts;
        for (int run = 1; run <= runs; ++run) {
            const Start s = startOnce(inst, run);
            if (s.programMs < 0) {
                std::fprintf(stderr, "no first frame in run %d\n", run);
                return 1;
            }
            starts << s;
        }
        report(qPrintable(u"library of %1 recordings:"_s.arg(recordings)), starts);
        if (qEnvironmentVariableIsSet("MORVID_BENCH_SHOW_LOG"))
            std::printf("%s\n", qPrintable(inst.runLog(runs)));
    }
    return 0;
}
