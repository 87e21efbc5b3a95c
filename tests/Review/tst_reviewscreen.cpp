// The review screen on the real services: an encrypted temporary library, the processing queue
// with whisper.cpp on a generated model, the answer engine, the exporter and model setup. The
// cases are screen/tst_*.qml; they build their recordings through `reviewFixture`.

// GLib's headers use names that Qt's keywords would take: GStreamer comes first.
#include <gst/gst.h>

#include "AppSettings.h"
#include "AudioFixtures.h"
#include "ChatEngine.h"
#include "CrashReporter.h"
#include "DiagnosticsManager.h"
#include "DiarizationManager.h"
#include "FilePermissions.h"
#include "LibraryPaths.h"
#include "LocalFileUrls.h"
#include "LoopbackHttpServer.h"
#include "MachineLoad.h"
#include "MarkdownDisplay.h"
#include "ModelCatalogue.h"
#include "ModelSetupManager.h"
#include "ProcessingQueueManager.h"
#include "QuickTestSupport.h"
#include "ScreenHelpers.h"
#include "SoundServerFixtures.h"
#include "SummaryManager.h"
#include "TestLibrary.h"
#include "TranscriptionManager.h"
#include "WhisperFixtures.h"
#include "export/TextExporter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QFile>
#include <QSettings>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest>

#include <atomic>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>
#include "MorvidTestPaths.h"

using namespace Qt::StringLiterals;

namespace {
const QString kKey = u"8a1f0c2d9e3b4a5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"_s;

bool copyReplacing(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Every log message of the process, so that a test can read what the screen logged.
QStringList &capturedMessages()
{
    static QStringList messages;
    return messages;
}
QtMessageHandler previousHandler = nullptr;
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedMessages() << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Where Qt's GStreamer player connects its audio output (its own debug lines say so): on the
// GUI thread, or on one of GStreamer's threads. The player's other lines stay out of the log.
std::atomic<int> outputsOnGuiThread{0};
std::atomic<int> outputsOffGuiThread{0};
QtMessageHandler handlerBeforeOutputWatch = nullptr;
void watchOutputMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "qt.multimedia.player") == 0) {
        if (message.contains(u"connecting output for track type 1")) { // 1: the audio track
            const bool gui = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
            (gui ? outputsOnGuiThread : outputsOffGuiThread).fetch_add(1);
        }
        return;
    }
    if (handlerBeforeOutputWatch)
        handlerBeforeOutputWatch(type, context, message);
}

// The audio sinks that the process's players build, held on demand: while held, no buffer reaches
// them, so a pipeline never finishes its preroll after a seek (as one that hangs). GStreamer's
// tracing hooks see every element added to a bin.
struct SinkHoldTracer
{
    GstTracer parent;
};
struct SinkHoldTracerClass
{
    GstTracerClass parentClass;
};
G_DEFINE_TYPE(SinkHoldTracer, sink_hold_tracer, GST_TYPE_TRACER)
void sink_hold_tracer_class_init(SinkHoldTracerClass *) {}
void sink_hold_tracer_init(SinkHoldTracer *) {}

// Before the first pipeline runs: GStreamer adds hooks without a lock.
void registerTracingHooks(std::initializer_list<std::pair<const char *, GCallback>> hooks)
{
    gst_init(nullptr, nullptr);
    auto *tracer = static_cast<GstTracer *>(g_object_new(sink_hold_tracer_get_type(), nullptr));
    for (const auto &[name, hook] : hooks)
        gst_tracing_register_hook(tracer, name, hook);
    gst_object_unref(tracer); // the hooks hold it
}

class AudioSinkHold
{
public:
    static void install() { registerTracingHooks({{"bin-add-post", G_CALLBACK(elementAdded)}}); }

    static void hold(bool held)
    {
        std::lock_guard lock(mutex());
        for (Sink &sink : sinks()) {
            GstPad *pad = gst_element_get_static_pad(sink.element, "sink");
            if (!pad)
                continue;
            if (held && !sink.probe)
                sink.probe = gst_pad_add_probe(pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BLOCK),
                                               [](GstPad *, GstPadProbeInfo *, gpointer) { return GST_PAD_PROBE_OK; },
                                               nullptr, nullptr);
            else if (!held && sink.probe) {
                gst_pad_remove_probe(pad, sink.probe);
                sink.probe = 0;
            }
            gst_object_unref(pad);
        }
    }

private:
    struct Sink
    {
        GstElement *element; // a reference held for the process
        gulong probe = 0;
    };
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<Sink> &sinks()
    {
        static std::vector<Sink> all;
        return all;
    }
    static void elementAdded(GObject *, GstClockTime, GstBin *, GstElement *element, gboolean added)
    {
        // The property that every audio sink has and no other element.
        if (!added || !g_object_class_find_property(G_OBJECT_GET_CLASS(element), "slave-method"))
            return;
        std::lock_guard lock(mutex());
        sinks().push_back({GST_ELEMENT(gst_object_ref(element))});
    }
};

// What the players' pipelines do, in the order they do it, from start() on: "sink" (an audio
// sink joins a bin), "seek <ms>" (a flushing seek starts, to that position) and "prerolled" (a
// pipeline's ASYNC_DONE). Recorded from every thread through GStreamer's tracing hooks.
class PipelineDiary
{
public:
    static void install()
    {
        registerTracingHooks({{"bin-add-post", G_CALLBACK(elementAdded)},
                              {"pad-push-event-pre", G_CALLBACK(eventPushed)},
                              {"element-post-message-pre", G_CALLBACK(messagePosted)}});
    }
    static void start()
    {
        std::lock_guard lock(mutex());
        entries().clear();
        recording() = true;
    }
    static QStringList stop()
    {
        std::lock_guard lock(mutex());
        recording() = false;
        return std::exchange(entries(), {});
    }

private:
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    static QStringList &entries()
    {
        static QStringList all;
        return all;
    }
    // Read without the lock by the hooks, which otherwise stay out of every other test's way.
    static std::atomic<bool> &recording()
    {
        static std::atomic<bool> on{false};
        return on;
    }
    static void note(const QString &entry)
    {
        std::lock_guard lock(mutex());
        if (recording())
            entries() << entry;
    }
    static bool isAudioSink(GstElement *element)
    {
        return g_object_class_find_property(G_OBJECT_GET_CLASS(element), "slave-method");
    }
    // The player's audio output joins as a bin that holds the sink.
    static bool holdsAudioSink(GstElement *element)
    {
        if (isAudioSink(element))
            return true;
        if (!GST_IS_BIN(element))
            return false;
        bool found = false;
        GstIterator *it = gst_bin_iterate_recurse(GST_BIN(element));
        GValue item = G_VALUE_INIT;
        while (!found && gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
            found = isAudioSink(GST_ELEMENT(g_value_get_object(&item)));
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(it);
        return found;
    }
    static void elementAdded(GObject *, GstClockTime, GstBin *, GstElement *element, gboolean added)
    {
        if (recording() && added && holdsAudioSink(element))
            note(u"sink"_s);
    }
    static void eventPushed(GObject *, GstClockTime, GstPad *, GstEvent *event)
    {
        if (!recording() || GST_EVENT_TYPE(event) != GST_EVENT_SEEK)
            return;
        // Once a seek: it is pushed again on every pad on its way upstream.
        static std::atomic<guint32> lastSeqnum{GST_SEQNUM_INVALID};
        if (lastSeqnum.exchange(gst_event_get_seqnum(event)) == gst_event_get_seqnum(event))
            return;
        GstFormat format;
        GstSeekFlags flags;
        GstSeekType startType;
        gint64 start = 0;
        gst_event_parse_seek(event, nullptr, &format, &flags, &startType, &start, nullptr, nullptr);
        if (flags & GST_SEEK_FLAG_FLUSH)
            note(u"seek %1"_s.arg(format == GST_FORMAT_TIME && startType == GST_SEEK_TYPE_SET ? start / GST_MSECOND : -1));
    }
    static void messagePosted(GObject *, GstClockTime, GstElement *element, GstMessage *message)
    {
        if (recording() && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ASYNC_DONE && !GST_OBJECT_PARENT(element))
            note(u"prerolled"_s);
    }
};

QString runTool(const QString &program, const QStringList &args, int timeoutMs = 120000)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

// Recordings of the temporary library as the review screen's tests need them, and readers of the
// files an export writes.
class ReviewFixture : public QObject
{
    Q_OBJECT

public:
    ReviewFixture(TestLibrary *library, const QString &scratch, QObject *parent)
        : QObject(parent)
        , m_lib(library)
        , m(library->manager.get())
        , m_scratch(scratch)
    {
    }

    ProcessingQueueManager *queue = nullptr;
    ModelSetupManager *setup = nullptr;
    LoopbackHttpServer *server = nullptr;
    QString speechWav;

    // A 12-second FLAC tone (sox) in the library's records folder under `fileName`.
    Q_INVOKABLE QString makeAudio(const QString &fileName)
    {
        const QString path = m_lib->folder(u"Records/"_s + fileName);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!QFile::exists(path)) {
            const QString tmp = m_scratch + u"/tone.flac"_s;
            if (!QFile::exists(tmp))
                runTool(u"sox"_s, {u"-n"_s, u"-r"_s, u"44100"_s, u"-c"_s, u"1"_s, tmp, u"synth"_s, u"12"_s,
                                   u"sine"_s, u"440"_s, u"vol"_s, u"0.2"_s});
            QFile::copy(tmp, path);
        }
        return path;
    }

    // A recording of a `seconds`-long tone (sox) under `fileName`, without a transcript.
    Q_INVOKABLE int addTone(const QString &title, const QString &fileName, double seconds)
    {
        const QString path = m_lib->folder(u"Records/"_s + fileName);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!QFile::exists(path))
            runTool(u"sox"_s, {u"-n"_s, u"-r"_s, u"44100"_s, u"-c"_s, u"1"_s, path, u"synth"_s,
                               QString::number(seconds), u"sine"_s, u"330"_s, u"vol"_s, u"0.2"_s});
        return QFile::exists(path) ? m->addRecording(title, path, qMax(1, int(seconds)), false) : -1;
    }

    // A recording of `seconds` of silence in a FLAC file as the recorder writes them (libsndfile,
    // 16-bit mono at `rate`): hours of it are written in a few seconds. Marked processed, so that
    // a later case that starts the queue does not spend minutes transcribing hours of silence.
    Q_INVOKABLE int addLongSilence(const QString &title, const QString &fileName, int seconds, int rate)
    {
        const QString path = m_lib->folder(u"Records/"_s + fileName);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!QFile::exists(path) && !fixtures::writeLongFlac(path, rate, qint64(seconds) * rate))
            return -1;
        const int id = m->addRecording(title, path, seconds, false);
        if (id > 0)
            m->updateProcessingStatus(id, u"completed"_s);
        return id;
    }

    // A microphone recording as the recorder writes it (libsndfile, 16-bit mono FLAC at 48 kHz):
    // its opening is a tone of kOpeningHz for kOpeningSeconds, then kLaterHz sounds up to the first
    // minute, and silence follows to its end. Marked processed.
    static constexpr double kOpeningHz = 520.0;
    static constexpr double kOpeningSeconds = 4.0;
    static constexpr double kLaterHz = 1000.0;
    Q_INVOKABLE int addMicrophoneRecording(const QString &title, const QString &fileName, int seconds)
    {
        constexpr int rate = 48000;
        const QString path = m_lib->folder(u"Records/"_s + fileName);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!QFile::exists(path)
            && !fixtures::writeLongFlac(path, rate, qint64(seconds) * rate,
                                        {{kOpeningSeconds, kOpeningHz}, {60.0 - kOpeningSeconds, kLaterHz}}, 0.3f))
            return -1;
        const int id = m->addRecording(title, path, seconds, false);
        if (id > 0)
            m->updateProcessingStatus(id, u"completed"_s);
        return id;
    }
    Q_INVOKABLE double openingSeconds() const { return kOpeningSeconds; }
    // How often a long run repeats a table of cases (MORVID_PLAYER_SOAK_ROUNDS; 1 by default).
    Q_INVOKABLE int soakRounds() const { return qMax(1, qEnvironmentVariableIntValue("MORVID_PLAYER_SOAK_ROUNDS")); }

    // Busy loops on every core until loadMachine(false).
    Q_INVOKABLE void loadMachine(bool loaded)
    {
        m_load.reset();
        if (loaded)
            m_load = std::make_unique<fixtures::MachineLoad>();
    }

    // Listens to the speakers from here to stopListening(); false when the sound server refused.
    Q_INVOKABLE bool listenToSpeakers()
    {
        m_listener = std::make_unique<fixtures::OutputListener>(std::vector<double>{kOpeningHz, kLaterHz});
        QElapsedTimer clock;
        clock.start();
        while (!m_listener->listening() && clock.elapsed() < 20000)
            QThread::msleep(10);
        return m_listener->listening();
    }
    // What the speakers played since listenToSpeakers(): {sound: seconds of sound, opening and
    // later: seconds of each of a microphone recording's tones, first: "opening" or "later", the
    // tone heard first, "" before either; firstAt: when it was heard, ms since the epoch}.
    Q_INVOKABLE QVariantMap heard() const
    {
        if (!m_listener)
            return {};
        const double first = m_listener->firstTone();
        return {{u"sound"_s, m_listener->heardSeconds()},
                {u"firstAt"_s, double(m_listener->firstToneAt())},
                {u"opening"_s, m_listener->heardSeconds(0)},
                {u"later"_s, m_listener->heardSeconds(1)},
                {u"first"_s, first == kOpeningHz ? u"opening"_s : first == kLaterHz ? u"later"_s : QString()}};
    }
    Q_INVOKABLE void stopListening() { m_listener.reset(); }

    // While held, no buffer reaches the players' audio sinks (AudioSinkHold).
    Q_INVOKABLE void holdAudioSinks(bool held) { AudioSinkHold::hold(held); }

    // What the players' pipelines do from here to endPipelineDiary(), which returns it (PipelineDiary).
    Q_INVOKABLE void startPipelineDiary() { PipelineDiary::start(); }
    Q_INVOKABLE QStringList endPipelineDiary() { return PipelineDiary::stop(); }

    // A recording without a transcript.
    Q_INVOKABLE int addBare(const QString &title, const QString &fileName = QString())
    {
        const QString path = makeAudio(fileName.isEmpty() ? u"rec%1.flac"_s.arg(++m_files) : fileName);
        return m->addRecording(title, path, 12, false);
    }

    // A finished recording: segments [{start, end, text, speaker}] ("" speaker: nobody), the
    // transcript the segments joined, an optional summary and chat turns [{role, content}].
    Q_INVOKABLE int addFinished(const QString &title, const QVariantList &segments, const QString &summary = QString(),
                                const QVariantList &chat = QVariantList(), const QString &modelId = QString())
    {
        const int id = addBare(title);
        if (id <= 0)
            return -1;
        setTranscript(id, segments, modelId);
        if (!summary.isEmpty())
            m->updateSummary(id, summary);
        for (const QVariant &turn : chat) {
            const QVariantMap t = turn.toMap();
            m->addChatMessage(id, t.value(u"role"_s).toString(), t.value(u"content"_s).toString());
        }
        m->updateProcessingStatus(id, u"completed"_s);
        return id;
    }

    // Replaces the transcript, its timecodes and speakers (as the pipeline stores a pass).
    Q_INVOKABLE bool setTranscript(int id, const QVariantList &segments, const QString &modelId = QString())
    {
        QStringList texts;
        QStringList labels;
        QStringList segmentLabels;
        QList<TranscriptionSegment> list;
        for (const QVariant &v : segments) {
            const QVariantMap s = v.toMap();
            TranscriptionSegment seg;
            seg.start = s.value(u"start"_s).toDouble();
            seg.end = s.value(u"end"_s).toDouble();
            seg.text = s.value(u"text"_s).toString();
            list << seg;
            texts << seg.text;
            const QString speaker = s.value(u"speaker"_s).toString();
            segmentLabels << speaker;
            if (!speaker.isEmpty() && !labels.contains(speaker))
                labels << speaker;
        }
        // Timecodes and speakers first: the text's change signal is what the screen re-reads on.
        QHash<QString, int> ids;
        if (!m->rewriteSpeakerTurns(id, labels, u"test"_s, &list, segmentLabels, &ids))
            return false;
        if (!modelId.isEmpty())
            m->setResultModel(id, u"transcription"_s, modelId);
        return m->updateTranscription(id, texts.join(u' '));
    }

    // A transcript without timecodes.
    Q_INVOKABLE int addPlain(const QString &title, const QString &transcript)
    {
        const int id = addBare(title);
        m->updateTranscription(id, transcript);
        m->updateProcessingStatus(id, u"completed"_s);
        return id;
    }

    // `count` segments of 3.6 s (a 3-hour transcript at 3,000), `speakers` speakers taking turns
    // of four segments.
    Q_INVOKABLE int addLong(const QString &title, int count, int speakers = 2)
    {
        QVariantList segments;
        for (int i = 0; i < count; ++i) {
            segments << QVariantMap{{u"start"_s, i * 3.6},
                                    {u"end"_s, i * 3.6 + 3.5},
                                    {u"text"_s, u"Segment %1 talks about item %2 of the plan."_s.arg(i).arg(i % 97)},
                                    {u"speaker"_s, u"speaker_%1"_s.arg((i / 4) % qMax(1, speakers) + 1)}};
        }
        return addFinished(title, segments);
    }

    // Keeps the current transcript in the archive under `modelId` and stores a new one, as a
    // re-run with another model does.
    Q_INVOKABLE bool archiveAndReplace(int id, const QString &oldModelId, const QVariantList &segments,
                                       const QString &newModelId)
    {
        m->setResultModel(id, u"transcription"_s, oldModelId);
        if (!m->archiveCurrent(id, u"transcription"_s))
            return false;
        m->clearEditedTranscription(id);
        return setTranscript(id, segments, newModelId);
    }

    // The recording's audio becomes a fresh copy of the generated speech, for a real pass.
    Q_INVOKABLE bool replaceAudioWithSpeech(int id)
    {
        const QString path = m_lib->folder(u"Records/speech%1.wav"_s.arg(++m_files));
        if (!copyReplacing(speechWav, path))
            return false;
        QSqlQuery q(m_lib->db());
        q.prepare(u"UPDATE recordings SET file_path = ? WHERE id = ?"_s);
        q.addBindValue(path);
        q.addBindValue(id);
        return q.exec() && q.numRowsAffected() == 1;
    }

    // The recording's audio becomes a file no decoder reads.
    Q_INVOKABLE bool replaceAudioWithGarbage(int id)
    {
        const QString path = m_lib->folder(u"Records/garbage%1.wav"_s.arg(++m_files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(4096, 'x')) != 4096)
            return false;
        file.close();
        QSqlQuery q(m_lib->db());
        q.prepare(u"UPDATE recordings SET file_path = ? WHERE id = ?"_s);
        q.addBindValue(path);
        q.addBindValue(id);
        return q.exec() && q.numRowsAffected() == 1;
    }

    // Title changes refused by the database itself (a trigger), or allowed again.
    Q_INVOKABLE bool refuseTitleChanges(bool refuse)
    {
        return refuse ? m_lib->exec(u"CREATE TRIGGER refuse_titles BEFORE UPDATE OF title ON recordings "
                                    u"BEGIN SELECT RAISE(ABORT, 'titles are locked'); END"_s)
                      : m_lib->exec(u"DROP TRIGGER IF EXISTS refuse_titles"_s);
    }

    Q_INVOKABLE QString column(int id, const QString &name)
    {
        return m_lib->value(u"SELECT %1 FROM recordings WHERE id = %2"_s.arg(name).arg(id)).toString();
    }

    Q_INVOKABLE bool removeFile(const QString &path) { return QFile::remove(path); }

    // A file of the user's that a save may replace, holding `text`.
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
    }

    // Log messages are kept from here to endCapture(), over the test framework's own handler
    // (installed when a test file starts), which still sees every message.
    Q_INVOKABLE void captureLog()
    {
        capturedMessages().clear();
        previousHandler = qInstallMessageHandler(captureMessage);
    }
    Q_INVOKABLE void endCapture() { qInstallMessageHandler(previousHandler); }

    // The last log message kept that contains `needle`, or an empty text.
    Q_INVOKABLE QString loggedSince(const QString &needle) const
    {
        const QStringList &all = capturedMessages();
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            if (it->contains(needle))
                return *it;
        }
        return QString();
    }

    // Counts where the player connects its audio output from here to endOutputWatch(), which
    // returns {gui, other}.
    Q_INVOKABLE void watchOutputs()
    {
        outputsOnGuiThread = 0;
        outputsOffGuiThread = 0;
        QLoggingCategory::setFilterRules(u"qt.multimedia.player.debug=true"_s);
        handlerBeforeOutputWatch = qInstallMessageHandler(watchOutputMessage);
    }
    Q_INVOKABLE QVariantMap endOutputWatch()
    {
        qInstallMessageHandler(handlerBeforeOutputWatch);
        QLoggingCategory::setFilterRules(QString());
        return {{u"gui"_s, outputsOnGuiThread.load()}, {u"other"_s, outputsOffGuiThread.load()}};
    }

    Q_INVOKABLE bool deleteRow(int id) { return m->deleteRecording(id, false); }

    // Counts the frames that the window of `item` shows from here on; framesCounted() reads the
    // count. Counted on this thread: the render thread's signal is queued here.
    Q_INVOKABLE bool countFrames(QQuickItem *item)
    {
        m_frameCounter.reset();
        m_frames = 0;
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window)
            return false;
        m_frameCounter = std::make_unique<QObject>();
        connect(window, &QQuickWindow::frameSwapped, m_frameCounter.get(), [this] { ++m_frames; }, Qt::QueuedConnection);
        return true;
    }
    Q_INVOKABLE int framesCounted() const { return m_frames; }

    // A recording of generated speech, queued: the real pipeline transcribes it.
    Q_INVOKABLE int addSpeechQueued(const QString &title)
    {
        const QString path = m_lib->folder(u"Records/speech%1.wav"_s.arg(++m_files));
        if (!copyReplacing(speechWav, path))
            return -1;
        const int id = m->addRecording(title, path, 30, true);
        m->markForProcessing(id);
        return id;
    }

    Q_INVOKABLE void startQueue() { queue->startProcessing(); }
    Q_INVOKABLE bool queueIdle() const { return !queue->isProcessing(); }
    Q_INVOKABLE QString scratch(const QString &name)
    {
        const QString path = m_scratch + u"/"_s + name;
        QDir().mkpath(path);
        return path;
    }

    // A fresh folder in the home folder, where the save dialogs start.
    Q_INVOKABLE QString homeFolder(const QString &name)
    {
        const QString path = QDir(QDir::homePath()).filePath(name);
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }

    // Where a screenshot of this test goes: build/screenshots/<name>.png.
    Q_INVOKABLE QString shotPath(const QString &name) const
    {
        const QString dir = QStringLiteral(MORVID_BINARY_DIR) + u"/screenshots"_s;
        QDir().mkpath(dir);
        return dir + u"/"_s + name + u".png"_s;
    }

    Q_INVOKABLE QString pdfText(const QString &path) { return runTool(u"pdftotext"_s, {path, u"-"_s}); }

    // The DOCX opened by LibreOffice and written back as plain text.
    Q_INVOKABLE QString docxText(const QString &path)
    {
        const QString out = scratch(u"docx-out"_s);
        const QString profile = QUrl::fromLocalFile(scratch(u"lo-profile"_s)).toString();
        runTool(u"soffice"_s, {u"-env:UserInstallation="_s + profile, u"--headless"_s, u"--convert-to"_s,
                               u"txt:Text (encoded):UTF8"_s, u"--outdir"_s, out, path},
                240000);
        QFile file(out + u"/"_s + QFileInfo(path).completeBaseName() + u".txt"_s);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The loopback server answers the catalogue's address of model `id` with the generated
    // whisper model at `bytesPerSecond` (0: at once), or with `status` when it is not 200; its
    // model list announces the file's hash, or another one when `wrongHash`. A `held` file is
    // sent only once releaseModel(id) lets it go.
    Q_INVOKABLE void serveModel(const QString &id, int bytesPerSecond, int status = 200, bool wrongHash = false,
                                bool held = false)
    {
        LoopbackHttpServer::Route route;
        route.status = status;
        if (status == 200) {
            route.filePath = whisperModel;
            route.bytesPerSecond = bytesPerSecond;
            route.gated = held;
        }
        server->setRoute(QUrl(setup->catalogue().at(setup->indexOf(id)).url).path(), route);
        // The server's model list announces the file's hash and size, as it does for real models.
        QFile file(whisperModel);
        file.open(QIODevice::ReadOnly);
        const QString sha = wrongHash ? QString(64, u'0')
                                      : QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
        const qint64 megabytes = (file.size() + ModelCatalogue::kBytesPerMB - 1) / ModelCatalogue::kBytesPerMB;
        const QString serverKey = id == u"whisper_model"_s ? u"whisper"_s : id;
        LoopbackHttpServer::Route config;
        config.contentType = "application/json";
        config.body = QJsonDocument(QJsonObject{{u"models"_s, QJsonObject{{serverKey, QJsonObject{{u"sha256"_s, sha},
                                                                                               {u"size_mb"_s, megabytes}}}}}})
                          .toJson(QJsonDocument::Compact);
        server->setRoute(u"/v2/app/config"_s, config);
    }
    Q_INVOKABLE void releaseModel(const QString &id)
    {
        server->releaseUpTo(QUrl(setup->catalogue().at(setup->indexOf(id)).url).path(), -1);
    }
    // The loopback server's address for `path`, and how often it was asked for it: text that
    // names the server must never make the screen fetch anything.
    Q_INVOKABLE QString serverUrl(const QString &path) const { return server->url(path).toString(); }
    Q_INVOKABLE int serverRequests(const QString &path) const { return int(server->requests(path).size()); }
    // The server's model list, as JSON text ({"models": {...}}).
    Q_INVOKABLE void serveConfig(const QString &json)
    {
        LoopbackHttpServer::Route config;
        config.contentType = "application/json";
        config.body = json.toUtf8();
        server->setRoute(u"/v2/app/config"_s, config);
    }
    Q_INVOKABLE int modelRequests(const QString &id) const
    {
        return server->requests(QUrl(setup->catalogue().at(setup->indexOf(id)).url).path()).size();
    }
    Q_INVOKABLE void removeModel(const QString &id)
    {
        QFile::remove(setup->resolvedPathForVariant(id));
        setup->checkStatus();
    }
    // The generated whisper model as a file of the user's, chosen for model `id`; cut in half and
    // found damaged by the engine when `damaged`. Its path.
    Q_INVOKABLE QString chooseOwnModel(const QString &id, bool damaged)
    {
        const QString path = scratch(u"own models"_s) + u"/my whisper.bin"_s;
        if (!copyReplacing(whisperModel, path) || !setup->useLocalFile(id, path))
            return {};
        if (damaged) {
            QFile cut(path);
            cut.resize(cut.size() / 2);
            setup->markFileDamaged(id, u"the file ends before the model does"_s);
        }
        return path;
    }
    // The whole model copied back over a file of the user's.
    Q_INVOKABLE bool putBackWhole(const QString &path) { return copyReplacing(whisperModel, path); }
    // Model `id` without a file of the user's again (the catalogue's, when it is there).
    Q_INVOKABLE void forgetOwnModel(const QString &id, const QString &path)
    {
        QFile::remove(path);
        QSettings().remove(u"models/%1/local_path"_s.arg(id));
        setup->checkStatus();
    }
    // What model setup recommends for this computer (the hardware decides it in the program).
    Q_INVOKABLE void recommendWhisper(const QString &id)
    {
        setup->setWhisperRecommendation([id] { return id; });
    }
    Q_INVOKABLE qint64 whisperModelBytes() const { return QFileInfo(whisperModel).size(); }
    QString whisperModel;

private:
    std::unique_ptr<fixtures::MachineLoad> m_load;
    std::unique_ptr<fixtures::OutputListener> m_listener;
    std::unique_ptr<QObject> m_frameCounter;
    int m_frames = 0;
    TestLibrary *m_lib;
    RecordingManager *m;
    QString m_scratch;
    // Across the test files of the process: the library keeps one row per audio file.
    static inline int m_files = 0;
};

class ReviewSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        prepareQuickTestApplication();
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"Morvid"_s);
        registerTranscriptionMetaTypes();
        // Root writes through permission bits; a read-only export folder must refuse as for a user.
        dropFilePermissionOverride();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        prepareQuickTestEngine(engine);
        registerScreenTypes();
        static const bool sinkHoldInstalled = (AudioSinkHold::install(), PipelineDiary::install(), true);
        Q_UNUSED(sinkHoldInstalled);
        // One scratch folder for the process: the tone and speech files outlive each test file.
        const QString scratch = m_scratchDir.path();

        if (!m_lib)
            makeServices(scratch);
        RecordingManager *recordings = m_lib->manager.get();
        AppSettings *settings = AppSettings::instance();

        auto *fixture = new ReviewFixture(m_lib.get(), scratch, engine);
        fixture->queue = m_queue.get();
        fixture->setup = m_setup.get();
        fixture->speechWav = m_speechWav;
        fixture->whisperModel = m_whisperModel;
        fixture->server = &m_server;

        QQmlContext *context = engine->rootContext();
        context->setContextProperty(u"appSettings"_s, settings);
        context->setContextProperty(u"recordingManager"_s, recordings);
        context->setContextProperty(u"processingQueueManager"_s, m_queue.get());
        context->setContextProperty(u"modelSetupManager"_s, m_setup.get());
        context->setContextProperty(u"transcriptionManager"_s, m_transcription.get());
        context->setContextProperty(u"summaryManager"_s, m_summaries.get());
        context->setContextProperty(u"diarizationManager"_s, m_diarization.get());
        context->setContextProperty(u"diagnosticsManager"_s, m_diagnostics.get());
        context->setContextProperty(u"chatEngine"_s, m_chat.get());
        context->setContextProperty(u"textExporter"_s, m_exporter.get());
        context->setContextProperty(u"localFiles"_s, new LocalFileUrls(engine));
        context->setContextProperty(u"markdownDisplay"_s, new MarkdownDisplay(engine));
        context->setContextProperty(u"reviewFixture"_s, fixture);
    }

    void cleanupTestCase()
    {
        m_queue.reset();
        m_chat.reset();
        m_diarization.reset();
        m_summaries.reset();
        m_transcription.reset();
        m_setup.reset();
        m_lib.reset();
    }

private:
    // The library and the services, once per process: every test file's engine shares them.
    void makeServices(const QString &scratch)
    {
        // One decoding thread: the screens' tests are not about the engine's threads, and on a
        // busy machine ggml's threads spend the generated model's tiny steps waiting for each other.
        WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecodingOneThread);
        m_lib = std::make_unique<TestLibrary>(kKey);
        LibraryPaths::setLibraryRoot(m_lib->folder(QString()));
        RecordingManager *recordings = m_lib->manager.get();

        AppSettings *settings = AppSettings::instance();
        settings->setComputeDevice(u"cpu"_s);
        settings->setAutoTranscribe(true);
        settings->setAutoDiarize(false);
        settings->setAutoSummarize(false);

        // Model downloads come from the loopback server; it has no configuration to offer.
        m_server.listen();
        qputenv("MORVID_API_BASE_URL", m_server.url(QString()).toString().toUtf8());
        qputenv("MORVID_MODEL_HUB_URL", m_server.url(QString()).toString().toUtf8());
        LoopbackHttpServer::Route noConfig;
        noConfig.status = 404;
        m_server.setRoute(u"/v2/app/config"_s, noConfig);
        m_setup = std::make_unique<ModelSetupManager>();
        m_setup->setOnline(false);
        m_setup->checkStatus();
        m_whisperModel = whisperfixtures::tinyModel(scratch);
        copyReplacing(m_whisperModel, m_setup->resolvedPathForVariant(u"whisper_model"_s));
        m_setup->checkStatus();

        m_transcription = std::make_unique<TranscriptionManager>();
        m_transcription->setComputeDevice(u"cpu"_s);
        m_transcription->setLanguage(u"en"_s);
        m_transcription->setMaxThreads(1);
        m_transcription->setModelPath(m_setup->whisperModelPath());
        m_summaries = std::make_unique<SummaryManager>();
        m_diarization = std::make_unique<DiarizationManager>();
        m_diarization->setRecordingManager(recordings);
        m_diarization->setModelSetupManager(m_setup.get());
        m_queue = std::make_unique<ProcessingQueueManager>(recordings, m_transcription.get(), m_summaries.get());
        m_queue->setDiarizationManager(m_diarization.get());
        m_queue->setModelSetupManager(m_setup.get());
        m_queue->setFallbackLanguage(u"en"_s);
        m_chat = std::make_unique<ChatEngine>(QString());
        m_chat->setRecordingManager(recordings);
        m_diagnostics = std::make_unique<DiagnosticsManager>(CrashReporter::PreviousSession(), u"1.1.8"_s, u"direct"_s);
        m_exporter = std::make_unique<TextExporter>();

        m_speechWav = scratch + u"/speech.wav"_s;
        whisperfixtures::writeWav(m_speechWav, whisperfixtures::speech(scratch, 0.5, 20.0));
    }

    QTemporaryDir m_scratchDir;
    LoopbackHttpServer m_server;
    QString m_speechWav;
    QString m_whisperModel;
    std::unique_ptr<TestLibrary> m_lib;
    std::unique_ptr<ModelSetupManager> m_setup;
    std::unique_ptr<TranscriptionManager> m_transcription;
    std::unique_ptr<SummaryManager> m_summaries;
    std::unique_ptr<DiarizationManager> m_diarization;
    std::unique_ptr<ProcessingQueueManager> m_queue;
    std::unique_ptr<ChatEngine> m_chat;
    std::unique_ptr<DiagnosticsManager> m_diagnostics;
    std::unique_ptr<TextExporter> m_exporter;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_reviewscreen, ReviewSetup)

#include "tst_reviewscreen.moc"
