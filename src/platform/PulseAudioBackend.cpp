// The sound system over PulseAudio's asynchronous client API with a threaded main loop: every call
// here takes the loop's lock, starts an operation and waits for its answer (or a time limit).
// Capture streams are read by polling (drain), so the recorder keeps its own rhythm.

#include "AudioCapture.h"

#include <QFile>
#include <QFileInfo>

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <memory>
#include <utility>

#include <sys/types.h>

namespace platform {

namespace {

// Bounds a single wait, not a whole call. playbackSessions makes two waits, one for the sinks and
// one for the streams, so against a silent server it can block for about 10 s.
constexpr int kOperationTimeoutMs = 5000;
constexpr int kStreamStartTimeoutMs = 5000;
// What the server buffers for us between two reads: 20 ms fragments keep its wake-ups rare while
// the recorder, reading every few milliseconds, never lets much wait.
constexpr pa_usec_t kFragmentUsec = 20000;

// pa_threaded_mainloop_stop joins the loop's thread, so this must run without the lock held and
// never from a callback. Stopping a loop whose thread is not running does nothing, which covers
// both a loop that failed to start and one already stopped by ~Connection.
struct MainloopDeleter
{
    void operator()(pa_threaded_mainloop *loop) const
    {
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }
};
// Disconnecting first closes the link to the server even if something else still holds a
// reference; the unref alone only gives up ours.
struct ContextDeleter
{
    void operator()(pa_context *context) const
    {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
};
struct ProplistDeleter
{
    void operator()(pa_proplist *list) const { pa_proplist_free(list); }
};
struct OperationDeleter
{
    void operator()(pa_operation *op) const { pa_operation_unref(op); }
};
using OperationPtr = std::unique_ptr<pa_operation, OperationDeleter>;

// Monotonic time, so packet dates neither jump nor run backwards when the wall clock is set.
qint64 steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Gives an empty string for a missing list as well as for a key the client never set, so callers
// need no null checks of their own.
QString proplistText(const pa_proplist *list, const char *key)
{
    const char *value = list ? pa_proplist_gets(list, key) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

// When the answer is unclear, the process counts as alive: a stat file that cannot be opened or
// parsed gives true, and only a failed probe or a state of Z or X gives false.
bool processAlive(quint32 pid)
{
    // Signal 0 sends nothing and only tests that the process exists; EPERM means it exists but
    // belongs to someone else. Pid 0 is ruled out first because kill would take it as our own
    // process group and succeed.
    if (pid == 0 || (::kill(pid_t(pid), 0) != 0 && errno != EPERM))
        return false;
    // A program that has ended still answers until its parent reaps it: its state, after the
    // name in parentheses, is then Z (or X).
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The name may itself contain parentheses, so the last one is the end of it. In "42 (a) b) S
    // 1" the last ")" is at index 8, and the state letter S follows one space later, at index 10.
    const int nameEnd = text.lastIndexOf(')');
    if (nameEnd < 0 || nameEnd + 2 >= text.size())
        return true;
    const char state = text.at(nameEnd + 2);
    return state != 'Z' && state != 'X';
}

// Only little-endian 16, 24 and 32 bit integers and 32 bit floats are passed on as they are. Any
// other format comes out as Unknown with its storage width, for example 4 bytes giving 32 bits,
// and openRecord takes that as the cue to ask the server for floats instead.
CaptureFormat captureFormatOf(pa_sample_format_t format, const pa_sample_spec &sampleSpec)
{
    CaptureFormat out;
    out.channels = sampleSpec.channels;
    out.sampleRate = int(sampleSpec.rate);
    switch (format) {
    case PA_SAMPLE_S16LE: out.encoding = CaptureFormat::Pcm; out.bitsPerSample = 16; break;
    case PA_SAMPLE_S24LE: out.encoding = CaptureFormat::Pcm; out.bitsPerSample = 24; break;
    case PA_SAMPLE_S32LE: out.encoding = CaptureFormat::Pcm; out.bitsPerSample = 32; break;
    case PA_SAMPLE_FLOAT32LE: out.encoding = CaptureFormat::Float; out.bitsPerSample = 32; break;
    default: out.encoding = CaptureFormat::Unknown; out.bitsPerSample = int(pa_sample_size_of_format(format)) * 8; break;
    }
    return out;
}

// The server's main loop and our connection to it. Shared by the backend and its streams, so a
// stream that outlives its backend still has a loop to run on.
class Connection
{
public:
    ~Connection()
    {
        // Stop the loop's thread first: after that no callback can run, and the context and the
        // loop go without a lock (members are destroyed in reverse order: context, then loop).
        if (m_loop)
            pa_threaded_mainloop_stop(m_loop.get());
    }

    // Brings up the loop, then the context, then waits for the server. On failure the half-built
    // members stay in place and are taken down by the destructor, so the caller only has to drop
    // the object.
    bool connect(int timeoutMs, QString *error)
    {
        m_loop.reset(pa_threaded_mainloop_new());
        if (!m_loop)
            return fail(error, QStringLiteral("cannot create the PulseAudio main loop"));
        std::unique_ptr<pa_proplist, ProplistDeleter> props(pa_proplist_new());
        pa_proplist_sets(props.get(), PA_PROP_APPLICATION_NAME, "Morvid");
        pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ID, "com.lortexlabs.Morvid");
        m_context.reset(pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop.get()), "Morvid", props.get()));
        if (!m_context)
            return fail(error, QStringLiteral("cannot create a PulseAudio context"));
        // Set before the loop's thread starts, so no state change can be missed and no lock is
        // needed yet.
        pa_context_set_state_callback(m_context.get(), &Connection::onContextState, this);
        if (pa_threaded_mainloop_start(m_loop.get()) < 0)
            return fail(error, QStringLiteral("cannot start the PulseAudio main loop"));

        // The loop's thread runs from here on, so every use of the context needs the lock. The
        // scope guard releases it on the early returns too.
        Lock lock(this);
        // No autospawn: a missing server is an answer, not something to start behind the user.
        if (pa_context_connect(m_context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return fail(error, QStringLiteral("cannot connect to the sound server: %1").arg(lastError()));
        // The four states listed are those passed through on the way, so the wait ends on READY,
        // FAILED or TERMINATED. Its result is not used, because the state read afterwards also
        // tells a refusal from a time-out.
        waitUntil([this] { return pa_context_get_state(m_context.get()) != PA_CONTEXT_CONNECTING
                                  && pa_context_get_state(m_context.get()) != PA_CONTEXT_AUTHORIZING
                                  && pa_context_get_state(m_context.get()) != PA_CONTEXT_SETTING_NAME
                                  && pa_context_get_state(m_context.get()) != PA_CONTEXT_UNCONNECTED; },
                  timeoutMs);
        const pa_context_state_t state = pa_context_get_state(m_context.get());
        if (state != PA_CONTEXT_READY) {
            return fail(error, state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED
                                   ? QStringLiteral("cannot connect to the sound server: %1").arg(lastError())
                                   : QStringLiteral("the sound server did not answer within %1 ms").arg(timeoutMs));
        }
        return true;
    }

    // Holds the loop's lock for a scope. It must not be created inside a callback: those already
    // run under the lock in the loop's thread, and PulseAudio forbids locking from there. It is
    // not copyable, since a copy would unlock a second time.
    class Lock
    {
    public:
        explicit Lock(Connection *c) : m_loop(c->m_loop.get()) { pa_threaded_mainloop_lock(m_loop); }
        ~Lock() { pa_threaded_mainloop_unlock(m_loop); }
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pa_threaded_mainloop *m_loop;
    };

    pa_context *context() const { return m_context.get(); }
    pa_threaded_mainloop *loop() const { return m_loop.get(); }
    bool ready() const { return m_context && pa_context_get_state(m_context.get()) == PA_CONTEXT_READY; }
    QString lastError() const { return QString::fromUtf8(pa_strerror(pa_context_errno(m_context.get()))); }
    // Wakes the thread sleeping in waitUntil. The 0 means the loop does not stop to wait for an
    // acknowledgement; the sleeper goes on once the loop's thread lets go of the lock.
    void signal() { pa_threaded_mainloop_signal(m_loop.get(), 0); }

    // With the lock held: sleeps in the loop until `done` holds, the context fails or the time is
    // up. Every callback of ours signals the loop, so each change is looked at.
    template <typename Done>
    bool waitUntil(Done done, int timeoutMs)
    {
        // Lives on the waiting thread's stack and is written by the timer callback, so the timer
        // has to be freed before waitUntil returns.
        struct Deadline
        {
            Connection *self;
            bool passed = false;
        } deadline{this};
        pa_time_event *timer = pa_context_rttime_new(
            m_context.get(), pa_rtclock_now() + pa_usec_t(timeoutMs) * PA_USEC_PER_MSEC,
            [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *userdata) {
                auto *d = static_cast<Deadline *>(userdata);
                d->passed = true;
                d->self->signal();
            },
            &deadline);
        bool ok = false;
        for (;;) {
            // Tested before the first sleep, so a condition that already holds returns at once. It
            // is also tested before the deadline and the context state, so an answer that arrives
            // together with the time-out still counts.
            if (done()) {
                ok = true;
                break;
            }
            const pa_context_state_t state = pa_context_get_state(m_context.get());
            if (deadline.passed || state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED)
                break;
            // Gives up the lock while asleep and takes it back before returning, which is what
            // lets the callbacks run. A wake-up says only that something changed, hence the loop
            // around it.
            pa_threaded_mainloop_wait(m_loop.get());
        }
        if (timer)
            pa_threaded_mainloop_get_api(m_loop.get())->time_free(timer);
        return ok;
    }

    // With the lock held: waits for an operation to finish; false when it did not in time.
    bool await(pa_operation *raw)
    {
        // Takes over the caller's reference. PulseAudio returns null when an operation could not
        // even be started, and that is reported as a plain failure, so callers can pass the result
        // of the request straight in.
        OperationPtr op(raw);
        if (!op)
            return false;
        const bool ok = waitUntil([&op] { return pa_operation_get_state(op.get()) != PA_OPERATION_RUNNING; },
                                  kOperationTimeoutMs);
        // Callers pass pointers to objects on their own stack as the callback's userdata.
        // Cancelling makes sure a late answer does not call back into a frame that is gone.
        if (!ok)
            pa_operation_cancel(op.get());
        // Leaving the RUNNING state is not yet success: an operation can also end as cancelled,
        // for example when its connection goes down.
        return ok && pa_operation_get_state(op.get()) == PA_OPERATION_DONE;
    }

    // --- the playback watch (state read without the lock) ---
    void watch(quint32 pid, quint32 sinkIndex)
    {
        m_watchPid = pid;
        m_watchSink = sinkIndex;
        pa_context_set_subscribe_callback(m_context.get(), &Connection::onSubscription, this);
        // Subscribing comes before listing. The other way round, a stream that started between the
        // two would be neither in the list nor announced.
        await(pa_context_subscribe(m_context.get(), PA_SUBSCRIPTION_MASK_SINK_INPUT, &Connection::onSuccess, this));
        if (!m_watchListing)
            listWatched(m_context.get(), this);
        // The flag stays set while a listing is repeated because of a change, so this waits for
        // the repeat as well.
        waitUntil([this] { return !m_watchListing; }, kOperationTimeoutMs);
    }
    SessionState watchedState() const { return SessionState(m_watchState.load()); }

private:
    static bool fail(QString *error, const QString &text)
    {
        if (error)
            *error = text;
        return false;
    }

    static void onContextState(pa_context *, void *userdata) { static_cast<Connection *>(userdata)->signal(); }
    // Every operation we wait for must wake the waiter when it completes.
    static void onSuccess(pa_context *, int, void *userdata) { static_cast<Connection *>(userdata)->signal(); }

    // The event does not carry the stream's properties, so its type and index are ignored and the
    // whole list is read again. Only one listing runs at a time; a burst of events during it costs
    // a single repeat.
    static void onSubscription(pa_context *context, pa_subscription_event_type_t, uint32_t, void *userdata)
    {
        // Any change of any playing stream: count the watched program's playing streams afresh.
        auto *self = static_cast<Connection *>(userdata);
        if (self->m_watchListing)
            self->m_watchDirty = true; // the listing under way may have passed the change
        else
            listWatched(context, self);
    }

    // Starts one pass over the playing streams and resets what the pass gathers. It runs in the
    // loop's thread or under the lock and must not wait, so the operation's reference is dropped
    // at once; the operation carries on without it and reports to onWatchedInput.
    static void listWatched(pa_context *context, Connection *self)
    {
        self->m_watchListing = true;
        self->m_watchDirty = false;
        self->m_watchActive = false;
        if (pa_operation *op = pa_context_get_sink_input_info_list(context, &Connection::onWatchedInput, self))
            pa_operation_unref(op);
        else
            self->m_watchListing = false;
    }

    // Called once for each stream with eol 0, then a last time with a nonzero eol, which is
    // positive at the end of the list and negative on an error. Entries only raise m_watchActive;
    // the state is published on the last call.
    static void onWatchedInput(pa_context *, const pa_sink_input_info *info, int eol, void *userdata)
    {
        auto *self = static_cast<Connection *>(userdata);
        if (eol == 0 && info) {
            bool ok = false;
            const quint32 pid = proplistText(info->proplist, PA_PROP_APPLICATION_PROCESS_ID).toUInt(&ok);
            // One matching stream that is not corked (paused) is enough. A program with two
            // streams on the watched sink, one paused and one running, is therefore Active, while
            // a stream it plays on another sink does not count.
            if (ok && pid == self->m_watchPid && info->sink == self->m_watchSink && !info->corked)
                self->m_watchActive = true;
            return;
        }
        self->m_watchListing = false;
        // Something changed while the list was being read, so this result may be stale. It is
        // thrown away unpublished, and watchedState keeps its earlier value until the repeat is
        // done.
        if (self->m_watchDirty) {
            listWatched(self->m_context.get(), self);
            return;
        }
        // Streams decide first and the process is looked at only without them: playing gives
        // Active, silent but alive gives Inactive, silent and gone gives Expired.
        const SessionState state = self->m_watchActive       ? SessionState::Active
                                   : processAlive(self->m_watchPid) ? SessionState::Inactive
                                                                    : SessionState::Expired;
        self->m_watchState.store(int(state));
        // Only Inactive needs the timer. An Active program's streams announce their own changes,
        // and an Expired one has nothing left to wait for.
        if (state == SessionState::Inactive)
            scheduleWatchRecheck(self);
        self->signal();
    }

    // A program that quits drops its streams before it is gone (until its parent reaps it, it
    // still answers as a process), and no stream may change after that: while the watched
    // program plays nothing, it is looked at again every second until it is gone.
    static void scheduleWatchRecheck(Connection *self)
    {
        // At most one timer is pending. Stream events can finish several listings within the same
        // second, and each would otherwise add a timer of its own.
        if (self->m_watchRecheck)
            return;
        self->m_watchRecheck = pa_context_rttime_new(
            self->m_context.get(), pa_rtclock_now() + kWatchRecheckUsec,
            [](pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *userdata) {
                auto *self = static_cast<Connection *>(userdata);
                // The event fires once and is freed here. The pointer is cleared before the new
                // listing, so that its end can arm the next timer if the program is still silent.
                api->time_free(event);
                self->m_watchRecheck = nullptr;
                if (self->m_watchListing)
                    self->m_watchDirty = true;
                else
                    listWatched(self->m_context.get(), self);
            },
            self);
    }

    std::unique_ptr<pa_threaded_mainloop, MainloopDeleter> m_loop;
    std::unique_ptr<pa_context, ContextDeleter> m_context;

    // Touched in the loop's callbacks (under its lock) only, except m_watchState.
    quint32 m_watchPid = 0;
    quint32 m_watchSink = PA_INVALID_INDEX;
    bool m_watchActive = false;
    bool m_watchListing = false;
    bool m_watchDirty = false;
    // Freed with the loop when the connection goes.
    pa_time_event *m_watchRecheck = nullptr;
    static constexpr pa_usec_t kWatchRecheckUsec = PA_USEC_PER_SEC;
    // Holds a SessionState as an int. It is atomic so that sessionState can be polled from another
    // thread without taking the loop's lock.
    std::atomic<int> m_watchState{int(SessionState::Inactive)};
};

// Owns one record stream that is already connected but corked. It shares the connection, so the
// loop and the context outlive the stream whatever the order in which backend and streams are
// dropped.
class PulseCaptureStream final : public CaptureStream
{
public:
    PulseCaptureStream(std::shared_ptr<Connection> connection, pa_stream *stream, CaptureFormat format)
        : m_connection(std::move(connection)), m_stream(stream), m_format(format)
    {
    }

    ~PulseCaptureStream() override
    {
        // The guard is a local, so it unlocks before m_connection is released. That order matters
        // when this is the last owner, since the loop must be stopped without its lock held.
        Connection::Lock lock(m_connection.get());
        // Removed first, because disconnecting changes the stream's state and would call back.
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }

    CaptureFormat format() const override { return m_format; }

    // Corking pauses the stream on the server without closing it, so start and stop can alternate
    // on the same stream without opening the device again.
    bool start() override { return cork(false); }
    void stop() override { cork(true); }

    // Hands over all that waits and returns true, also when there was nothing. False means the
    // stream is no longer usable, for example because its device went away. The sink runs with the
    // loop's lock held, so a slow one holds back every callback of this connection.
    bool drain(const PacketSink &sink) override
    {
        Connection::Lock lock(m_connection.get());
        if (pa_stream_get_state(m_stream) != PA_STREAM_READY)
            return false;
        const int frameBytes = m_format.bytesPerFrame();
        // The stream's latency is the age of the first frame waiting to be read (interpolated
        // between the server's timing reports, so it also counts a reader that fell behind);
        // the frames after it follow at the stream's rate.
        qint64 firstNs = 0;
        pa_usec_t latency = 0;
        int negative = 0;
        // This fails as long as the server has sent no timing report; firstNs then stays 0 and the
        // packets go out with date 0, meaning unknown.
        if (pa_stream_get_latency(m_stream, &latency, &negative) == 0) {
            const qint64 ageNs = qint64(latency) * 1000;
            // Microseconds become nanoseconds: a latency of 30000 dates the first frame 30,000,000
            // ns before now. PulseAudio reports the size and the sign apart, and a negative
            // latency, which monitor sources can give, puts the date ahead of now.
            firstNs = steadyNowNs() + (negative ? ageNs : -ageNs);
        }
        qint64 framesBefore = 0;
        for (;;) {
            const void *data = nullptr;
            size_t bytes = 0;
            if (pa_stream_peek(m_stream, &data, &bytes) < 0)
                return false;
            // With zero bytes there is no fragment to give back, so pa_stream_drop must not be
            // called here.
            if (bytes == 0)
                return true; // nothing waits
            // Whole frames only. A frame size of 0 gives 0 frames instead of a division by zero,
            // and the fragment is then dropped unheard.
            const qint64 frames = frameBytes > 0 ? qint64(bytes) / frameBytes : 0;
            if (frames > 0) {
                // The date is read once per drain and carried on by counting frames. At 48000 Hz a
                // packet that follows 960 others is dated 960 * 1,000,000,000 / 48000 = 20,000,000
                // ns after the first.
                const qint64 capturedNs =
                    firstNs == 0 ? 0 : firstNs + framesBefore * 1'000'000'000 / std::max(m_format.sampleRate, 1);
                sink(data, frames, capturedNs); // data null: a hole the server reports, heard as silence
                framesBefore += frames;
            }
            // Needed after each nonempty peek, holes included; without it the next peek would
            // return the same fragment and the loop would not end. It also ends the life of data,
            // so the sink must have copied what it keeps.
            pa_stream_drop(m_stream);
        }
    }

private:
    // Asks for the pause or its end and waits for the reply. True needs both a finished operation
    // and the server's own success flag; a stream that is not READY gives false without asking.
    bool cork(bool paused)
    {
        Connection::Lock lock(m_connection.get());
        if (pa_stream_get_state(m_stream) != PA_STREAM_READY)
            return false;
        struct Answer
        {
            Connection *connection;
            int success = 0;
        } answer{m_connection.get()};
        const bool done = m_connection->await(pa_stream_cork(
            m_stream, paused ? 1 : 0,
            [](pa_stream *, int success, void *userdata) {
                auto *a = static_cast<Answer *>(userdata);
                a->success = success;
                a->connection->signal();
            },
            &answer));
        return done && answer.success;
    }

    std::shared_ptr<Connection> m_connection;
    pa_stream *m_stream;
    CaptureFormat m_format;
};

struct ServerDefaults
{
    QString sink;
    QString source;
};

// A copy of what the server tells about a source. The strings and structures it passes are valid
// only during the callback, so all that is needed later is taken over here.
struct SourceEntry
{
    QString name;
    QString description;
    bool isMonitor = false;
    pa_sample_spec sampleSpec{};
    pa_channel_map map{};
};

struct SinkEntry
{
    quint32 index = PA_INVALID_INDEX;
    QString name;
    QString description;
    QString monitorSource;
};

// Devices are identified by their PulseAudio names, not their indexes. Nothing is cached: each
// query asks the server again, so the lists follow devices that come and go.
class PulseBackend final : public AudioBackend
{
public:
    explicit PulseBackend(std::shared_ptr<Connection> connection) : m_connection(std::move(connection)) {}

    QString defaultInputId() override { return defaults().source; }
    QString defaultOutputId() override { return defaults().sink; }

    QList<AudioDevice> inputDevices() override
    {
        const QString fallback = defaultInputId();
        QList<AudioDevice> out;
        for (const SourceEntry &source : sources()) {
            // A monitor is the source PulseAudio provides for recording what a sink plays. It is
            // no microphone and is reached through openLoopback instead.
            if (!source.isMonitor)
                out.append({source.name, source.description, source.name == fallback});
        }
        return out;
    }

    QList<AudioDevice> outputDevices() override
    {
        const QString fallback = defaultOutputId();
        QList<AudioDevice> out;
        for (const SinkEntry &sink : sinks())
            out.append({sink.name, sink.description, sink.name == fallback});
        return out;
    }

    std::unique_ptr<CaptureStream> openInput(const QString &inputId, QString *error) override
    {
        for (const SourceEntry &source : sources()) {
            if (source.name == inputId)
                return openRecord(source, "Morvid microphone", error);
        }
        if (error)
            *error = QStringLiteral("no capture device named %1").arg(inputId);
        return nullptr;
    }

    // Goes from the sink's name to the name of its monitor, then to that source's entry, because
    // openRecord needs the source's sample format and channel map. A sink without a matching
    // monitor ends in the same error as an unknown output.
    std::unique_ptr<CaptureStream> openLoopback(const QString &outputId, QString *error) override
    {
        QString monitor;
        for (const SinkEntry &sink : sinks()) {
            if (sink.name == outputId)
                monitor = sink.monitorSource;
        }
        if (!monitor.isEmpty()) {
            for (const SourceEntry &source : sources()) {
                if (source.name == monitor)
                    return openRecord(source, "Morvid system audio", error);
            }
        }
        if (error)
            *error = QStringLiteral("no playback device named %1").arg(outputId);
        return nullptr;
    }

    // One entry per stream, so a program with two streams on this output appears twice. Paused
    // streams are listed too, with active false. An unknown output gives an empty list.
    QList<AudioSession> playbackSessions(const QString &outputId) override
    {
        const quint32 sink = sinkIndex(outputId);
        QList<AudioSession> out;
        if (sink == PA_INVALID_INDEX)
            return out;
        // The lambda appends from the loop's thread while this one sleeps in await. The collector
        // is a local, which holds because await either sees the operation end or cancels it.
        Collect<pa_sink_input_info> collect{m_connection.get(), [&](const pa_sink_input_info *info) {
                                                if (info->sink == sink)
                                                    out.append(sessionOf(info->proplist, !info->corked));
                                            }};
        Connection::Lock lock(m_connection.get());
        m_connection->await(pa_context_get_sink_input_info_list(m_connection->context(), &collect.callback, &collect));
        return out;
    }

    // Recording streams refer to their source by index, while callers know it by name, so a first
    // listing translates the name. The inner scope releases the lock between the two.
    QList<AudioSession> captureSessions(const QString &inputId) override
    {
        quint32 source = PA_INVALID_INDEX;
        {
            Collect<pa_source_info> collect{m_connection.get(), [&](const pa_source_info *info) {
                                                if (QString::fromUtf8(info->name) == inputId)
                                                    source = info->index;
                                            }};
            Connection::Lock lock(m_connection.get());
            m_connection->await(pa_context_get_source_info_list(m_connection->context(), &collect.callback, &collect));
        }
        QList<AudioSession> out;
        if (source == PA_INVALID_INDEX)
            return out;
        Collect<pa_source_output_info> collect{m_connection.get(), [&](const pa_source_output_info *info) {
                                                   if (info->source == source)
                                                       out.append(sessionOf(info->proplist, !info->corked));
                                               }};
        Connection::Lock lock(m_connection.get());
        m_connection->await(
            pa_context_get_source_output_info_list(m_connection->context(), &collect.callback, &collect));
        return out;
    }

    void watchPlayback(quint32 processId, const QString &outputId) override
    {
        // Looked up before the lock below is taken, since sinkIndex locks and waits by itself. The
        // index is fixed at this moment; for an unknown output it is PA_INVALID_INDEX.
        const quint32 sink = sinkIndex(outputId);
        Connection::Lock lock(m_connection.get());
        m_connection->watch(processId, sink);
    }

    SessionState sessionState() override { return m_connection->watchedState(); }

private:
    // Gathers the entries of one list operation; the callback runs in the loop's thread while the
    // caller waits under the lock.
    template <typename Info>
    struct Collect
    {
        Connection *connection;
        std::function<void(const Info *)> take;

        static void callback(pa_context *, const Info *info, int eol, void *userdata)
        {
            // The address of the collector is the userdata, so one static function serves every
            // kind of list. The end of the list and an error both wake the waiter, and await then
            // judges the operation's state.
            auto *self = static_cast<Collect *>(userdata);
            if (eol == 0 && info)
                self->take(info);
            else
                self->connection->signal();
        }
    };

    static AudioSession sessionOf(const pa_proplist *props, bool active)
    {
        AudioSession session;
        bool ok = false;
        // The pid is text that the client supplied. If it is missing or not a number it becomes 0,
        // for which processExecutablePath returns an empty path, and the binary name from the
        // properties is used instead.
        session.processId = proplistText(props, PA_PROP_APPLICATION_PROCESS_ID).toUInt(&ok);
        if (!ok)
            session.processId = 0;
        session.executablePath = processExecutablePath(session.processId);
        if (session.executablePath.isEmpty()) // another pid namespace (a sandbox): its own word
            session.executablePath = proplistText(props, PA_PROP_APPLICATION_PROCESS_BINARY).trimmed();
        session.displayName = proplistText(props, PA_PROP_APPLICATION_NAME).trimmed();
        session.active = active;
        return session;
    }

    // Both names stay empty when the server does not answer in time or has no default to report;
    // callers see no separate error.
    ServerDefaults defaults()
    {
        ServerDefaults out;
        struct Answer
        {
            Connection *connection;
            ServerDefaults *out;
        } answer{m_connection.get(), &out};
        Connection::Lock lock(m_connection.get());
        m_connection->await(pa_context_get_server_info(
            m_connection->context(),
            [](pa_context *, const pa_server_info *info, void *userdata) {
                auto *a = static_cast<Answer *>(userdata);
                if (info) {
                    a->out->sink = QString::fromUtf8(info->default_sink_name ? info->default_sink_name : "");
                    a->out->source = QString::fromUtf8(info->default_source_name ? info->default_source_name : "");
                }
                a->connection->signal();
            },
            &answer));
        return out;
    }

    // Lists microphones and monitors alike; the callers choose. The result of the wait is not
    // looked at, so after a failure or a time-out the list holds just the entries that had
    // arrived.
    QList<SourceEntry> sources()
    {
        QList<SourceEntry> out;
        Collect<pa_source_info> collect{m_connection.get(), [&](const pa_source_info *info) {
                                            SourceEntry e;
                                            e.name = QString::fromUtf8(info->name);
                                            e.description = QString::fromUtf8(info->description ? info->description : "");
                                            e.isMonitor = info->monitor_of_sink != PA_INVALID_INDEX;
                                            e.sampleSpec = info->sample_spec;
                                            e.map = info->channel_map;
                                            out.append(e);
                                        }};
        Connection::Lock lock(m_connection.get());
        m_connection->await(pa_context_get_source_info_list(m_connection->context(), &collect.callback, &collect));
        return out;
    }

    QList<SinkEntry> sinks()
    {
        QList<SinkEntry> out;
        Collect<pa_sink_info> collect{m_connection.get(), [&](const pa_sink_info *info) {
                                          SinkEntry e;
                                          e.index = info->index;
                                          e.name = QString::fromUtf8(info->name);
                                          e.description = QString::fromUtf8(info->description ? info->description : "");
                                          e.monitorSource = QString::fromUtf8(info->monitor_source_name ? info->monitor_source_name : "");
                                          out.append(e);
                                      }};
        Connection::Lock lock(m_connection.get());
        m_connection->await(pa_context_get_sink_info_list(m_connection->context(), &collect.callback, &collect));
        return out;
    }

    quint32 sinkIndex(const QString &name)
    {
        for (const SinkEntry &sink : sinks()) {
            if (sink.name == name)
                return sink.index;
        }
        return PA_INVALID_INDEX;
    }

    // Opens the source and waits until it is ready, but leaves it corked, so no audio flows before
    // start(). Returns null with the reason in error, if one was given. The stream belongs to this
    // function until it is handed to PulseCaptureStream at the end.
    std::unique_ptr<CaptureStream> openRecord(const SourceEntry &source, const char *streamName, QString *error)
    {
        // The device's own layout when the recorder converts it (as a Windows mix format would be
        // taken), else floats at the device's rate and channel count, converted by the server.
        pa_sample_spec sampleSpec = source.sampleSpec;
        CaptureFormat format = captureFormatOf(sampleSpec.format, sampleSpec);
        // A big-endian 16 bit device at 44100 Hz with 2 channels, for example, is opened as 32 bit
        // float, 44100 Hz, 2 channels. The format is worked out again so that it describes the
        // data actually delivered.
        if (format.encoding == CaptureFormat::Unknown) {
            sampleSpec.format = PA_SAMPLE_FLOAT32LE;
            format = captureFormatOf(sampleSpec.format, sampleSpec);
        }
        if (!pa_sample_spec_valid(&sampleSpec)) {
            if (error)
                *error = QStringLiteral("the device %1 reports no usable sample format").arg(source.name);
            return nullptr;
        }
        // The device's channel order is used only if it fits the channel count; with null,
        // PulseAudio falls back to its default map for that count.
        const pa_channel_map *map = pa_channel_map_valid(&source.map) && source.map.channels == sampleSpec.channels
                                        ? &source.map
                                        : nullptr;

        Connection::Lock lock(m_connection.get());
        pa_stream *stream = pa_stream_new(m_connection->context(), streamName, &sampleSpec, map);
        if (!stream) {
            if (error)
                *error = QStringLiteral("cannot create a capture stream: %1").arg(m_connection->lastError());
            return nullptr;
        }
        // The connection is passed as a bare pointer. It stays valid because PulseCaptureStream
        // shares the connection and removes this callback before letting go of it.
        pa_stream_set_state_callback(
            stream, [](pa_stream *, void *userdata) { static_cast<Connection *>(userdata)->signal(); },
            m_connection.get());
        // The value -1 leaves a field to the server. Only fragsize matters to us besides
        // maxlength, since the other three apply to playback.
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(-1);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        // For 16 bit stereo at 48000 Hz, 20 ms are 960 frames of 4 bytes, so 3840 bytes. With
        // PA_STREAM_ADJUST_LATENCY the server also tunes the device's own latency towards this
        // size.
        attr.fragsize = uint32_t(pa_usec_to_bytes(kFragmentUsec, &sampleSpec));
        // Never moved to another device: a microphone that goes away ends the capture instead of
        // silently recording whatever the server picks next.
        // Timing reports and their interpolation date each packet (see drain).
        const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE
                                             | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        const QByteArray device = source.name.toUtf8();
        bool ready = false;
        if (pa_stream_connect_record(stream, device.constData(), &attr, flags) == 0) {
            ready = m_connection->waitUntil(
                [stream] {
                    const pa_stream_state_t s = pa_stream_get_state(stream);
                    return s == PA_STREAM_READY || s == PA_STREAM_FAILED || s == PA_STREAM_TERMINATED;
                },
                kStreamStartTimeoutMs);
            // The wait also ends with true when the stream has failed, so the state is checked
            // once more.
            ready = ready && pa_stream_get_state(stream) == PA_STREAM_READY;
        }
        // The error text is fetched before the stream is taken down, as the calls that follow may
        // set a new error code. The teardown keeps the order of ~PulseCaptureStream: callback,
        // disconnect, unref.
        if (!ready) {
            if (error)
                *error = QStringLiteral("cannot open %1: %2").arg(source.name, m_connection->lastError());
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
            return nullptr;
        }
        return std::make_unique<PulseCaptureStream>(m_connection, stream, format);
    }

    std::shared_ptr<Connection> m_connection;
};

} // namespace

// The only way to a backend, so a PulseBackend always starts from a connection that was READY. On
// failure the connection is dropped here, which stops its thread, and error holds the reason.
std::unique_ptr<AudioBackend> connectAudioBackend(int timeoutMs, QString *error)
{
    auto connection = std::make_shared<Connection>();
    if (!connection->connect(timeoutMs, error))
        return nullptr;
    return std::make_unique<PulseBackend>(std::move(connection));
}

// Resolves the link the kernel keeps for each process. The result is empty for pid 0, for a
// process that has ended and for one whose link we may not read, so callers need a fallback, as in
// sessionOf.
QString processExecutablePath(quint32 processId)
{
    if (processId == 0)
        return QString();
    const QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(processId));
    const QString target = exe.symLinkTarget();
    return target.trimmed();
}

} // namespace platform
