#include "CrashReporter.h"

#include "Logger.h"
#include "PrivateFiles.h"
#include "ThreadIdentity.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

using namespace Qt::StringLiterals;

namespace CrashReporter {
namespace {

struct StageSlot
{
    quint32 threadId = 0;
    char threadName[platform::kThreadNameSize] = {};
    char stage[kMaxStageLength + 1] = {};
    quint64 sequence = 0; // 0: free
};

char g_version[32] = {};
char g_crashRecordPath[1024] = {};
char g_dumpPath[1040] = {};
char g_lockPath[1024] = {};
char g_gpuNote[160] = {};
std::atomic<bool> g_live{false};
std::atomic<bool> g_minidumps{false};

// Guarded by g_stageMutex, as is every write of the lock file.
std::mutex g_stageMutex;
StageSlot g_slots[kStageSlots];
quint64 g_sequence = 0;
char g_published[kMaxStageLength + 1] = "startup";
QString g_versionText;

thread_local char t_ownStage[kMaxStageLength + 1] = {};

void log(int level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

template <size_t N>
void copyCut(char (&target)[N], const char *source)
{
    std::strncpy(target, source ? source : "", N - 1);
    target[N - 1] = '\0';
}

template <size_t N>
void copyCut(char (&target)[N], const QByteArray &source)
{
    copyCut(target, source.constData());
}

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QStringList crashFilesIn(const QString &folder)
{
    QStringList paths;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Time);
    for (const QFileInfo &file : files)
        paths << file.absoluteFilePath();
    return paths;
}

void publishLocked()
{
    const StageSlot *best = nullptr;
    for (const StageSlot &slot : g_slots) {
        if (slot.sequence == 0)
            continue;
        if (!best) {
            best = &slot;
            continue;
        }
        const bool bestGpu = isGpuStage(best->stage);
        const bool slotGpu = isGpuStage(slot.stage);
        if ((slotGpu && !bestGpu) || (slotGpu == bestGpu && slot.sequence > best->sequence))
            best = &slot;
    }
    copyCut(g_published, best ? best->stage : "idle");
}

void writeLockLocked()
{
    QFile file(QString::fromUtf8(g_lockPath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, platform::privateFilePermissions()))
        return;
    QString text = u"version=%1\npid=%2\nstarted=%3\n"_s.arg(g_versionText,
                                                                QString::number(QCoreApplication::applicationPid()),
                                                                QString::number(QDateTime::currentMSecsSinceEpoch()));
    // Whose step is whose: a crash record names the thread that ended the run, and the next start
    // holds back only the step that ran on it or on a thread it started (which carries its name).
    // "thread=<id> <stage> <name>": the name, which may hold spaces, is the rest of the line.
    for (const StageSlot &slot : g_slots) {
        if (slot.sequence != 0)
            text += u"thread=%1 %2 %3\n"_s.arg(QString::number(slot.threadId), QString::fromLatin1(slot.stage),
                                               QString::fromLatin1(slot.threadName));
    }
    text += u"stage=%1\n"_s.arg(QString::fromLatin1(g_published));
    file.write(text.toUtf8());
}

// MORVID_TEST_END_IN_STAGE=<stage>:exit makes the thread that enters that stage end the process as
// sherpa-onnx does on a model it cannot use (_Exit(-1): code 255, no handler of the C library);
// <stage>:hold keeps it in the stage until the process is killed from outside. For the tests of
// what the next start does; without the variable nothing happens.
void endForTestIfAsked(const char *stage)
{
    static const QByteArray asked = qgetenv("MORVID_TEST_END_IN_STAGE");
    const qsizetype colon = asked.lastIndexOf(':');
    if (colon <= 0 || !stage || asked.left(colon) != stage)
        return;
    const QByteArray how = asked.mid(colon + 1);
    if (how == "exit") {
        log(Logger::Warning, u"[CrashReporter] ending the process with _Exit() in %1 (MORVID_TEST_END_IN_STAGE)"_s.arg(
                                 QLatin1String(stage)));
        _Exit(255);
    }
    if (how == "hold") {
        log(Logger::Warning, u"[CrashReporter] held in %1 until the process is killed (MORVID_TEST_END_IN_STAGE)"_s.arg(
                                 QLatin1String(stage)));
        for (;;)
            QThread::sleep(3600);
    }
}

} // namespace

bool isStepStage(const char *stage)
{
    return stage && *stage && std::strcmp(stage, "idle") != 0 && std::strcmp(stage, "startup") != 0;
}

QString stepThatEndedRun(const PreviousSession &previous)
{
    if (!previous.unclean || previous.stoppedByUser || previous.reportPath.isEmpty() || previous.endingThread == 0)
        return {};
    // The published stage would name whatever an engine did on its own thread while another
    // thread crashed; only the ending thread's own slot says its step ended the run.
    const QString own = previous.threadStages.value(previous.endingThread);
    if (isStepStage(own.toLatin1().constData()))
        return own;
    // A thread that the step's engine thread started for its computation (ggml's OpenMP team,
    // onnxruntime's pool) has no slot, but carries the engine thread's name. Names that busy
    // threads of different steps share say nothing about whose thread it was.
    if (previous.endingThreadName.isEmpty())
        return {};
    QString stage;
    for (auto it = previous.threadNames.cbegin(); it != previous.threadNames.cend(); ++it) {
        if (it.value() != previous.endingThreadName)
            continue;
        const QString busy = previous.threadStages.value(it.key());
        if (!stage.isEmpty() && busy != stage)
            return {};
        stage = busy;
    }
    return isStepStage(stage.toLatin1().constData()) ? stage : QString();
}

bool isGpuStage(const char *stage)
{
    if (!stage)
        return false;
    const char *dash = std::strrchr(stage, '-');
    return dash && std::strcmp(dash + 1, "cpu") != 0;
}

QString crashesDir()
{
    return dataDir() + "/crashes"_L1;
}

QString sessionLockPath()
{
    return dataDir() + "/session.lock"_L1;
}

QStringList crashFiles()
{
    return crashFilesIn(crashesDir());
}

namespace {

struct CodeModule
{
    quint64 start = 0;
    quint64 end = 0;
    quint64 offset = 0;
    QString name;
};

QString nameAddress(quint64 address, const QList<CodeModule> &modules)
{
    for (const CodeModule &module : modules) {
        if (address >= module.start && address < module.end)
            return u"%1+0x%2"_s.arg(module.name, QString::number(address - module.start + module.offset, 16));
    }
    return u"0x"_s + QString::number(address, 16);
}

QString resolveBlock(const QString &block)
{
    const QStringList lines = block.split(u'\n');
    const qsizetype framesAt = lines.indexOf(u"frames:"_s);
    if (framesAt < 0)
        return block;
    const qsizetype modulesAt = lines.indexOf(u"modules:"_s, framesAt);
    const qsizetype framesEnd = modulesAt < 0 ? lines.size() : modulesAt;

    QList<CodeModule> modules;
    for (qsizetype i = modulesAt < 0 ? lines.size() : modulesAt + 1; i < lines.size(); ++i) {
        // "<start>-<end> <offset> <name>"; the name may hold spaces.
        const QString &line = lines.at(i);
        const qsizetype dash = line.indexOf(u'-');
        const qsizetype space1 = line.indexOf(u' ');
        const qsizetype space2 = space1 < 0 ? -1 : line.indexOf(u' ', space1 + 1);
        if (dash <= 0 || space1 <= dash || space2 <= space1)
            continue;
        CodeModule module;
        bool ok1 = false, ok2 = false, ok3 = false;
        module.start = line.left(dash).toULongLong(&ok1, 16);
        module.end = line.mid(dash + 1, space1 - dash - 1).toULongLong(&ok2, 16);
        module.offset = line.mid(space1 + 1, space2 - space1 - 1).toULongLong(&ok3, 16);
        module.name = line.mid(space2 + 1);
        if (ok1 && ok2 && ok3 && !module.name.isEmpty())
            modules.append(module);
    }

    static const QRegularExpression rawAddress(u"^0x([0-9a-f]+)$"_s);
    static const QRegularExpression detailAddress(u" at 0x([0-9a-f]+)"_s);
    QStringList out;
    for (qsizetype i = 0; i < framesAt; ++i) {
        QString line = lines.at(i);
        if (line.startsWith(u"detail: "_s)) {
            const QRegularExpressionMatch match = detailAddress.match(line);
            if (match.hasMatch())
                line.replace(match.capturedStart(), match.capturedLength(),
                             u" at "_s + nameAddress(match.captured(1).toULongLong(nullptr, 16), modules));
        }
        out << line;
    }
    out << u"backtrace:"_s;
    for (qsizetype i = framesAt + 1; i < framesEnd; ++i) {
        const QRegularExpressionMatch match = rawAddress.match(lines.at(i));
        if (match.hasMatch())
            out << nameAddress(match.captured(1).toULongLong(nullptr, 16), modules);
    }
    return out.join(u'\n') + u'\n';
}

// The thread that the first block of a crash record names, by id and name: the one whose end
// began the run's end (a later block may come from a thread that failed while the process was
// going down). 0 and an empty name when the record names none (written before the records named
// threads) or cannot be read.
void readEndingThread(const QString &recordPath, PreviousSession &session)
{
    QFile file(recordPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString firstBlock = QString::fromUtf8(file.readAll()).section(u"\n\n"_s, 0, 0);
    for (const QString &line : firstBlock.split(u'\n')) {
        if (line.startsWith(u"thread: "_s)) {
            bool ok = false;
            const quint32 id = line.mid(8).trimmed().toUInt(&ok);
            session.endingThread = ok ? id : 0;
        } else if (line.startsWith(u"thread_name: "_s)) {
            session.endingThreadName = line.mid(13).trimmed();
        }
    }
}

// Rewrites a crash record with raw sections into its lasting form; files without them stay.
void resolveCrashRecordFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    if (!text.contains(u"\nframes:\n"_s))
        return;
    const QString resolved = resolveCrashRecord(text);
    // The file's time says which run wrote it (readPreviousSession compares it with the lock's
    // start time), so the rewrite keeps it.
    const QDateTime written = QFileInfo(path).lastModified();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(resolved.toUtf8());
    if (!out.commit())
        return;
    QFile again(path);
    if (again.open(QIODevice::ReadWrite))
        again.setFileTime(written, QFileDevice::FileModificationTime);
}

} // namespace

QString resolveCrashRecord(const QString &text)
{
    // Blocks end with an empty line.
    QStringList blocks = text.split(u"\n\n"_s);
    for (QString &block : blocks) {
        if (!block.isEmpty())
            block = resolveBlock(block + u'\n').chopped(1);
    }
    return blocks.join(u"\n\n"_s);
}

PreviousSession readPreviousSession(const QString &lockPath, const QString &crashesFolder)
{
    // The crash handler left addresses raw; this start's process names them.
    for (const QString &path : crashFilesIn(crashesFolder)) {
        if (!QFileInfo(path).completeBaseName().endsWith("_report"_L1) && !path.endsWith(".dmp"_L1))
            resolveCrashRecordFile(path);
    }

    PreviousSession session;
    if (!QFile::exists(lockPath))
        return session;
    session.unclean = true;

    QFile lock(lockPath);
    if (lock.open(QIODevice::ReadOnly)) {
        bool crashStageSeen = false;
        const QStringList lines = QString::fromUtf8(lock.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq <= 0)
                continue;
            const QString key = line.left(eq);
            const QString value = line.mid(eq + 1).trimmed();
            if (key == "stage"_L1) {
                if (!crashStageSeen)
                    session.stage = value;
            } else if (key == "crash_stage"_L1) {
                session.stage = value;
                crashStageSeen = true;
            } else if (key == "version"_L1) {
                session.version = value;
            } else if (key == "started"_L1) {
                bool ok = false;
                const qint64 started = value.toLongLong(&ok);
                session.startedMs = ok ? started : 0;
            } else if (key == "stopped"_L1) {
                session.stoppedByUser = true;
                session.stoppedBy = value;
            } else if (key == "thread"_L1) {
                // "<id> <stage> <name>"; the name may hold spaces
                bool ok = false;
                const quint32 id = value.section(u' ', 0, 0).toUInt(&ok);
                if (ok && id != 0) {
                    session.threadStages.insert(id, value.section(u' ', 1, 1));
                    session.threadNames.insert(id, value.section(u' ', 2).trimmed());
                }
            }
        }
    }

    // A GPU probe writes its own "_report" files; they say nothing about how the run ended.
    for (const QString &path : crashFilesIn(crashesFolder)) {
        const QFileInfo file(path);
        if (file.completeBaseName().endsWith("_report"_L1))
            continue;
        // File times are coarser than the clock that wrote "started" (a scheduler tick, 2 s on
        // FAT), and a GPU crash often follows its stage change within milliseconds: a record
        // stamped a little before the lock's last rewrite still belongs to that run.
        constexpr qint64 kFileTimeSlackMs = 2000;
        if (file.lastModified().toMSecsSinceEpoch() >= session.startedMs - kFileTimeSlackMs) {
            session.reportPath = path;
            break;
        }
    }

    if (!session.reportPath.isEmpty() && !session.reportPath.endsWith(".dmp"_L1))
        readEndingThread(session.reportPath, session);

    if (session.stoppedByUser && session.reportPath.isEmpty()) {
        log(Logger::Info, u"[CrashReporter] Previous session was stopped by %1 (stage=%2, version=%3)"_s.arg(
                              session.stoppedBy, session.stage, session.version));
    } else {
        session.stoppedByUser = false;
        log(Logger::Warning, u"[CrashReporter] Previous session ended uncleanly (stage=%1, version=%2, report=%3)"_s.arg(
                                 session.stage, session.version,
                                 session.reportPath.isEmpty() ? u"none"_s : session.reportPath));
        if (session.endingThread != 0) {
            const QString own = session.threadStages.value(session.endingThread);
            const QString step = stepThatEndedRun(session);
            log(Logger::Info, u"[CrashReporter] Previous session ended on thread %1 \"%2\", %3"_s.arg(
                                  QString::number(session.endingThread), session.endingThreadName,
                                  !own.isEmpty()   ? u"in its step %1"_s.arg(own)
                                  : step.isEmpty() ? u"in no step"_s
                                                   : u"a thread of the step %1"_s.arg(step)));
        }
    }
    return session;
}

int pruneCrashFiles(const QString &crashesFolder, int keep)
{
    const QStringList files = crashFilesIn(crashesFolder);
    int removed = 0;
    for (qsizetype i = keep; i < files.size(); ++i) {
        if (QFile::remove(files.at(i)))
            ++removed;
    }
    return removed;
}

PreviousSession install(const QString &version)
{
    copyCut(g_version, version.toLatin1());
    // Crash records name the user's files and what ran: the user's alone, those of earlier
    // versions and a session lock left by a killed run included.
    platform::makeOwnFolder(crashesDir());
    platform::narrowTreeToOwner(crashesDir());
    platform::narrowToOwner(sessionLockPath());

    const PreviousSession previous = readPreviousSession(sessionLockPath(), crashesDir());
    pruneCrashFiles(crashesDir());

    const QString recordPath =
        crashesDir() + "/crash_"_L1 + QDateTime::currentDateTime().toString(u"yyyy-MM-dd_HH-mm-ss"_s) + ".txt"_L1;
    copyCut(g_crashRecordPath, recordPath.toUtf8());
    std::snprintf(g_dumpPath, sizeof g_dumpPath, "%s.dmp", g_crashRecordPath);
    copyCut(g_lockPath, sessionLockPath().toUtf8());

    // The handlers read only the buffers filled above.
    installCrashHandlers();

    std::lock_guard<std::mutex> lock(g_stageMutex);
    g_versionText = version;
    g_live.store(true, std::memory_order_release);
    writeLockLocked();
    return previous;
}

void freezeSessionLock()
{
    std::lock_guard<std::mutex> lock(g_stageMutex);
    g_live.store(false, std::memory_order_release);
}

void markCleanExit()
{
    std::lock_guard<std::mutex> lock(g_stageMutex);
    g_live.store(false, std::memory_order_release);
    if (g_lockPath[0] != '\0')
        QFile::remove(QString::fromUtf8(g_lockPath));
}

void setStage(const char *name)
{
    const bool idle = !name || !*name || std::strcmp(name, "idle") == 0;
    const quint32 thread = platform::currentThreadId();

    std::unique_lock<std::mutex> lock(g_stageMutex);
    StageSlot *own = nullptr;
    for (StageSlot &slot : g_slots) {
        if (slot.sequence != 0 && slot.threadId == thread) {
            own = &slot;
            break;
        }
    }

    if (idle) {
        t_ownStage[0] = '\0';
        if (own)
            own->sequence = 0;
    } else {
        prepareThreadForCrashes();
        copyCut(t_ownStage, name);
        if (!own) {
            for (StageSlot &slot : g_slots) {
                if (slot.sequence == 0) {
                    own = &slot;
                    break;
                }
            }
        }
        if (!own) {
            // All slots busy: take over the least recently assigned one.
            own = &g_slots[0];
            for (StageSlot &slot : g_slots) {
                if (slot.sequence < own->sequence)
                    own = &slot;
            }
        }
        own->threadId = thread;
        platform::currentThreadName(own->threadName);
        copyCut(own->stage, name);
        own->sequence = ++g_sequence;
    }

    publishLocked();
    if (g_live.load(std::memory_order_acquire))
        writeLockLocked();
    lock.unlock();
    if (!idle)
        endForTestIfAsked(name);
}

bool isComputeThreadOfBusyStep()
{
    char name[platform::kThreadNameSize];
    platform::currentThreadName(name);
    const quint32 self = platform::currentThreadId();
    std::lock_guard<std::mutex> lock(g_stageMutex);
    for (const StageSlot &slot : g_slots) {
        if (slot.sequence != 0 && slot.threadId != self && isStepStage(slot.stage)
            && std::strcmp(slot.threadName, name) == 0)
            return true;
    }
    return false;
}

QString currentStage()
{
    std::lock_guard<std::mutex> lock(g_stageMutex);
    return QString::fromLatin1(g_published);
}

void setGpuNote(const char *note)
{
    size_t i = 0;
    for (; note && note[i] != '\0' && i < sizeof g_gpuNote - 1; ++i)
        g_gpuNote[i] = note[i] == '\n' ? ' ' : note[i];
    g_gpuNote[i] = '\0';
}

void setMinidumpsEnabled(bool enabled)
{
    g_minidumps.store(enabled, std::memory_order_release);
}

int removeMemoryDumps()
{
    const QFileInfoList dumps = QDir(crashesDir()).entryInfoList(QStringList{u"*.dmp"_s}, QDir::Files);
    int removed = 0;
    for (const QFileInfo &dump : dumps) {
        if (QFile::remove(dump.absoluteFilePath()))
            ++removed;
    }
    if (removed > 0)
        log(Logger::Info, u"[CrashReporter] Removed %1 memory dump(s)"_s.arg(removed));
    return removed;
}

const char *versionBuffer() { return g_version; }
const char *crashRecordPathBuffer() { return g_crashRecordPath; }
const char *dumpPathBuffer() { return g_dumpPath; }
const char *lockPathBuffer() { return g_lockPath; }
const char *gpuNoteBuffer() { return g_gpuNote; }
const char *publishedStageBuffer() { return g_published; }
const char *ownStageBuffer() { return t_ownStage; }
bool minidumpsEnabled() { return g_minidumps.load(std::memory_order_acquire); }
bool isLive() { return g_live.load(std::memory_order_acquire); }

} // namespace CrashReporter
