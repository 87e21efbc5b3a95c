// Start-up of the real program to its first frame, with an empty library and with a library of
// many recordings: the program's own figure ("startup: first frame at N ms", from the start of
// main) and the wall time from starting the process until that line is in the log. Each start
// uses the same private installation (a later start, not a first one); the program quits
// through "--quit" after each.
//
//   bench_startup_first_frame [recordings = 10000] [runs = 5]
//
// The library is encrypted, as the program keeps it when encryption is on, and each recording
// carries the transcript of an hour of speech (some 50,000 characters), its summary and its
// search index entries. MORVID_BENCH_FIXTURE names a file that keeps such a library between runs
// (made there when missing, with its key beside it in "<file>.key"); each run copies it. Without
// it the library is made in the installation for this run alone. MORVID_BENCH_PREVIOUS_SCHEMA=1
// sets the copy back to the schema of the previous version (without the index of the speaker
// identification status), for a build of that version.
//
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise. MORVID_BENCH_PROGRAM names another
// build of the program to start instead (another branch's, to compare the two in turn).

#include "DatabaseManager.h"
#include "DbKeyProvider.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>

#include "KeychainEntry.h"
#include "ProgramInstallation.h"

#include <algorithm>
#include <cstdio>

namespace {

const QStringList kWords = QString(u"budget review hiring quarterly roadmap customer release design meeting "
                                   "project team deadline feedback question answer schedule product market "
                                   "sales numbers growth plan idea problem solution support server client "
                                   "update version feature testing quality launch week month year today "
                                   "tomorrow morning afternoon evening office remote travel contract price "
                                   "cost revenue profit risk issue decision agreement proposal draft report "
                                   "summary notes action owner follow call email document slide chart"_s)
                                 .split(u' ');

// About `size` characters of speech-like text, different for each seed.
QString speech(quint32 seed, int size)
{
    QString text;
    text.reserve(size + 16);
    quint32 state = seed * 2654435761u + 1;
    int sentence = 0;
    while (text.size() < size) {
        state = state * 1664525u + 1013904223u;
        text += kWords.at(int((state >> 8) % quint32(kWords.size())));
        text += ++sentence % 14 == 0 ? u". "_s : u" "_s;
    }
    return text;
}

bool fillLibrary(const QString &databasePath, const QString &recordsDir, const QString &key, int count)
{
    SqlCipherDriver::registerDriver();
    QSqlDatabase db;
    if (!DatabaseManager::init(db, databasePath, key))
        return false;
    bool ok = true;
    {
        QSqlQuery insert(db);
        db.transaction();
        insert.prepare(u"INSERT INTO recordings (title, file_path, created_at, transcription, transcription_created_at, "
                       "summary, summary_created_at, needs_processing, audio_duration_seconds, processing_status, "
                       "diarization_status, speaker_count) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, 'completed', 'done', 2)"_s);
        const QDateTime start(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);
        for (int i = 0; ok && i < count; ++i) {
            const QString created = start.addSecs(qint64(i) * 3607).toString(u"yyyy-MM-dd HH:mm:ss"_s);
            insert.addBindValue(u"Recording %1"_s.arg(i));
            insert.addBindValue(QString(recordsDir + u"/take_%1_record.flac"_s.arg(i)));
            insert.addBindValue(created);
            insert.addBindValue(speech(quint32(i), 50000));
            insert.addBindValue(created);
            insert.addBindValue(speech(quint32(i) + 0x80000000u, 1500));
            insert.addBindValue(created);
            insert.addBindValue(3600);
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

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString newKey()
{
    QByteArray bytes(32, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(QRandomGenerator::system()->generate());
    return QString::fromLatin1(bytes.toHex());
}

// The recordings' library in the installation, encrypted, its key in the keyring and encryption
// on, as the program left it at its last quit.
bool prepareLibrary(const Installation &inst, int count)
{
    SqlCipherDriver::registerDriver();
    const QString fixture = qEnvironmentVariable("MORVID_BENCH_FIXTURE");
    const QString recordsDir = inst.appDataDir() + u"/Records"_s;
    QString key;
    if (fixture.isEmpty()) {
        key = newKey();
        if (!fillLibrary(inst.databasePath(), recordsDir, key, count))
            return false;
    } else {
        key = QString::fromLatin1(readFile(fixture + u".key"_s).trimmed());
        if (!QFileInfo::exists(fixture) || !DbKeyProvider::isWellFormedKey(key)) {
            QFile::remove(fixture);
            key = newKey();
            QDir().mkpath(QFileInfo(fixture).absolutePath());
            // The records folder named in the rows is the one of the run that made it; nothing
            // there is read before the first frame.
            if (!writeFile(fixture + u".key"_s, key.toLatin1()) || !fillLibrary(fixture, recordsDir, key, count))
                return false;
        }
        QFile::remove(inst.databasePath());
        if (!QFile::copy(fixture, inst.databasePath()))
            return false;
    }
    if (qEnvironmentVariableIntValue("MORVID_BENCH_PREVIOUS_SCHEMA") == 1) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(SqlCipherDriver::driverName), u"previous"_s);
        db.setDatabaseName(inst.databasePath());
        bool ok = db.open();
        if (ok) {
            QSqlQuery q(db);
            ok = q.exec(u"PRAGMA key = '%1'"_s.arg(key)) && q.exec(u"DROP INDEX IF EXISTS idx_recordings_diarization"_s)
                 && q.exec(u"PRAGMA user_version = 13"_s);
            q.finish();
            db.close();
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"previous"_s);
        if (!ok)
            return false;
    }
    inst.defaultStore().setValue(u"db/encryption_consent"_s, true);
    return keychain::write(key) && keychain::read() == key;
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
            if (!QDir().mkpath(inst.appDataDir()) || !prepareLibrary(inst, recordings)) {
                std::fprintf(stderr, "could not fill the library\n");
                return 1;
            }
            std::printf("fixture: %d recordings in %.1f s\n", recordings, fill.nsecsElapsed() / 1e9);
        } else {
            // The first start makes the library and encrypts it with this key.
            inst.defaultStore().setValue(u"db/encryption_consent"_s, true);
            if (!keychain::write(newKey())) {
                std::fprintf(stderr, "could not store the key\n");
                return 1;
            }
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
