// GLib's headers use names that Qt's keywords would take: GStreamer comes first.
#include <gst/gst.h>

#include "PlayerPipelineWatch.h"

#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <mutex>
#include <vector>

Q_LOGGING_CATEGORY(lcPlayerWatch, "morvid.platform.playerwatch")

namespace platform {
namespace {

// A tracer of our own: GStreamer calls hooks with the tracer that registered them.
struct WatchTracer
{
    GstTracer parent;
};
struct WatchTracerClass
{
    GstTracerClass parentClass;
};
G_DEFINE_TYPE(WatchTracer, watch_tracer, GST_TYPE_TRACER)
void watch_tracer_class_init(WatchTracerClass *) {}
void watch_tracer_init(WatchTracer *) {}

std::mutex &registryMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::vector<PlayerPipelineWatch *> &registry()
{
    static std::vector<PlayerPipelineWatch *> watches;
    return watches;
}

// The watch whose follow() runs on this thread, and whether its call pushed a flushing seek.
thread_local PlayerPipelineWatch *t_following = nullptr;
thread_local GstElement *t_seekedPipeline = nullptr;

GstElement *topLevelOf(GstPad *pad)
{
    GstObject *object = GST_OBJECT_PARENT(pad);
    while (object && GST_OBJECT_PARENT(object))
        object = GST_OBJECT_PARENT(object);
    return object && GST_IS_PIPELINE(object) ? GST_ELEMENT(object) : nullptr;
}

// The sound server paces the followed pipeline's audio sinks: they write their samples in order as
// the server takes them, instead of placing each at the time the sound stream's clock gives for it.
// That clock is libpulse's estimate of the stream's time, and on a busy machine it goes wrong after
// a quick pause and play (or the stop and start of a flushing seek): it read hours, even centuries,
// ahead and stayed there, since libpulse keeps a stream's time from going back. The sink calibrated
// itself against it as playback started and wrote its samples that far ahead; the server took them
// for audio due in the far future, its buffer stayed full, and the sink waited for room for good:
// no sound, a position that stood still, the Play button showing Pause until another file was
// opened (with skew correction on, the sink instead dropped or waited out seconds of samples).
// Without the clock the sink cannot be misled; a recording's minutes never drift audibly from the
// system clock that Qt runs the pipeline on.
void letSoundServerPace(GstElement *element)
{
    // The property that every audio sink (GstAudioBaseSink) has and no other element.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), "slave-method")) {
        g_object_set(G_OBJECT(element), "sync", FALSE, nullptr);
        qCDebug(lcPlayerWatch) << "paced by the sound server:" << GST_OBJECT_NAME(element);
    }
}

void onElementAdded(GstBin *, GstBin *, GstElement *element, gpointer)
{
    letSoundServerPace(element);
}

// Every element inside `bin`, at any depth.
template<typename Visit>
void forEachElementIn(GstElement *bin, Visit visit)
{
    GstIterator *it = gst_bin_iterate_recurse(GST_BIN(bin));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        visit(GST_ELEMENT(g_value_get_object(&item)));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
}

void letSoundServerPaceSinks(GstElement *pipeline)
{
    forEachElementIn(pipeline, letSoundServerPace);
    // Qt builds a new sink each time the output is connected.
    g_signal_connect(pipeline, "deep-element-added", G_CALLBACK(onElementAdded), nullptr);
}

} // namespace

// Called from GStreamer's threads as well as from the one that drives the player.
struct WatchHooks
{
    static void padPushEventPre(GObject *, GstClockTime, GstPad *pad, GstEvent *event)
    {
        if (!t_following || GST_EVENT_TYPE(event) != GST_EVENT_SEEK)
            return;
        GstSeekFlags flags;
        gst_event_parse_seek(event, nullptr, nullptr, &flags, nullptr, nullptr, nullptr, nullptr);
        if (!(flags & GST_SEEK_FLAG_FLUSH))
            return;
        GstElement *pipeline = topLevelOf(pad);
        if (!pipeline)
            return;
        t_seekedPipeline = pipeline;
        if (pipeline != t_following->m_pipeline)
            t_following->adopt(pipeline);
        // Before the flush: an ASYNC_DONE posted from here on comes after this seek began.
        t_following->m_serial.fetch_add(1);
    }

    // A state change the driving call asked for shows the pipeline before any seek does.
    static void elementChangeStatePre(GObject *, GstClockTime, GstElement *element, GstStateChange)
    {
        if (t_following && !GST_OBJECT_PARENT(element) && GST_IS_PIPELINE(element)
            && element != t_following->m_pipeline)
            t_following->adopt(element);
    }

    static void elementPostMessagePre(GObject *, GstClockTime, GstElement *element, GstMessage *message)
    {
        const GstMessageType type = GST_MESSAGE_TYPE(message);
        if ((type != GST_MESSAGE_ASYNC_DONE && type != GST_MESSAGE_STATE_CHANGED) || GST_OBJECT_PARENT(element))
            return;
        if (type == GST_MESSAGE_STATE_CHANGED) {
            GstState pending = GST_STATE_VOID_PENDING;
            gst_message_parse_state_changed(message, nullptr, nullptr, &pending);
            if (pending != GST_STATE_VOID_PENDING)
                return; // on its way: its last step says when it is done
        }
        std::lock_guard lock(registryMutex());
        for (PlayerPipelineWatch *watch : registry()) {
            if (watch->m_pipeline != element)
                continue;
            if (type == GST_MESSAGE_ASYNC_DONE) {
                const unsigned serial = watch->m_serial.load();
                QMetaObject::invokeMethod(watch, [watch, serial] { watch->asyncDonePosted(serial); }, Qt::QueuedConnection);
            }
            QMetaObject::invokeMethod(watch, &PlayerPipelineWatch::stateSettled, Qt::QueuedConnection);
        }
    }
};

PlayerPipelineWatch::PlayerPipelineWatch(QObject *parent)
    : QObject(parent)
{
    install();
    std::lock_guard lock(registryMutex());
    registry().push_back(this);
}

PlayerPipelineWatch::~PlayerPipelineWatch()
{
    {
        std::lock_guard lock(registryMutex());
        registry().erase(std::remove(registry().begin(), registry().end(), this), registry().end());
    }
    if (m_pipeline) {
        g_signal_handlers_disconnect_by_func(m_pipeline, reinterpret_cast<gpointer>(onElementAdded), nullptr);
        gst_object_unref(m_pipeline);
    }
}

bool PlayerPipelineWatch::install()
{
    static const bool installed = [] {
        // Qt Multimedia starts GStreamer the same way when its first player is made; this comes
        // first when the player's control is made before the player.
        GError *error = nullptr;
        if (!gst_init_check(nullptr, nullptr, &error)) {
            g_clear_error(&error);
            return false;
        }
        auto *tracer = static_cast<GstTracer *>(g_object_new(watch_tracer_get_type(), nullptr));
        gst_tracing_register_hook(tracer, "pad-push-event-pre", G_CALLBACK(WatchHooks::padPushEventPre));
        gst_tracing_register_hook(tracer, "element-change-state-pre", G_CALLBACK(WatchHooks::elementChangeStatePre));
        gst_tracing_register_hook(tracer, "element-post-message-pre", G_CALLBACK(WatchHooks::elementPostMessagePre));
        gst_object_unref(tracer); // the hooks hold it
        qCDebug(lcPlayerWatch) << "installed";
        return true;
    }();
    return installed;
}

bool PlayerPipelineWatch::follow(const std::function<void()> &drive)
{
    t_following = this;
    t_seekedPipeline = nullptr;
    drive();
    t_following = nullptr;
    const bool seeked = t_seekedPipeline != nullptr;
    t_seekedPipeline = nullptr;
    if (seeked)
        m_pending = true;
    qCDebug(lcPlayerWatch) << "followed; seek:" << seeked << m_serial.load();
    return seeked;
}

void PlayerPipelineWatch::adopt(void *pipeline)
{
    void *previous = nullptr;
    {
        std::lock_guard lock(registryMutex());
        previous = m_pipeline;
        m_pipeline = gst_object_ref(pipeline);
    }
    if (previous) {
        g_signal_handlers_disconnect_by_func(previous, reinterpret_cast<gpointer>(onElementAdded), nullptr);
        gst_object_unref(previous);
    }
    qCDebug(lcPlayerWatch) << "following" << GST_OBJECT_NAME(pipeline);
    letSoundServerPaceSinks(GST_ELEMENT(pipeline));
}

bool PlayerPipelineWatch::stateChanging() const
{
    return m_pipeline
           && gst_element_get_state(static_cast<GstElement *>(m_pipeline), nullptr, nullptr, 0) == GST_STATE_CHANGE_ASYNC;
}

QString PlayerPipelineWatch::describe() const
{
    if (!m_pipeline)
        return QStringLiteral("no pipeline followed");
    QStringList states;
    auto add = [&states](GstElement *element) {
        GstState current = GST_STATE_VOID_PENDING;
        GstState pending = GST_STATE_VOID_PENDING;
        const GstStateChangeReturn result = gst_element_get_state(element, &current, &pending, 0);
        states << QStringLiteral("%1 %2/%3 (%4)")
                      .arg(QString::fromUtf8(GST_OBJECT_NAME(element)),
                           QString::fromUtf8(gst_element_state_get_name(current)),
                           QString::fromUtf8(gst_element_state_get_name(pending)),
                           QString::fromUtf8(gst_element_state_change_return_get_name(result)));
    };
    auto *pipeline = static_cast<GstElement *>(m_pipeline);
    add(pipeline);
    forEachElementIn(pipeline, add);
    return states.join(QStringLiteral(", "));
}

void PlayerPipelineWatch::asyncDonePosted(unsigned serial)
{
    if (!m_pending || serial != m_serial.load())
        return;
    m_pending = false;
    qCDebug(lcPlayerWatch) << "seek done" << serial;
    emit seekDone();
}

} // namespace platform
