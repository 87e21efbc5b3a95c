/*
 * Talks to the X server over its own connection to find a window and time its answers to pings.
 * The constructor looks up the atoms and selects events on the root window; the other calls need
 * that connection. After a target is set, ping() stamps m_sentAt and readEvents() clears it when
 * the matching answer arrives, so at most one ping is under way. Property reads are round trips
 * that block until the server replies, while readEvents() takes only what is already there.
 */
#include "PingProbe.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb allocates replies and events with malloc, so they must be released with free() and not
// delete.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

} // namespace

PingProbe::PingProbe()
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect() returns an object even when it fails, and that object still has to be
    // disconnected. m_connection stays null then, so connected() is false and fd() gives -1.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen that the display name selects: for screen 1 the iterator advances once
    // from screen 0.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    m_connection = connection;
    m_root = it.data->root;
    m_protocols = atom("WM_PROTOCOLS");
    m_ping = atom("_NET_WM_PING");
    m_pid = atom("_NET_WM_PID");
    // StructureNotify for the answers (Qt sends them to the root with that mask and
    // SubstructureRedirect, which only a window manager may select); SubstructureNotify for the
    // target's end.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    // xcb buffers requests; without the flush the event selection could stay in the buffer while
    // the caller waits for events.
    xcb_flush(m_connection);
}

PingProbe::~PingProbe()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

int PingProbe::fd() const { return m_connection ? xcb_get_file_descriptor(m_connection) : -1; }

xcb_atom_t PingProbe::atom(const char *name)
{
    // The 0 lets the server create an atom that does not exist yet. The length excludes the
    // closing zero.
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

uint32_t PingProbe::cardinal(xcb_window_t window, xcb_atom_t property)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // The request asks for one 32-bit unit, but the length comes back in bytes. A property that is
    // absent or of another type has no value, so it gives 0, which never matches since
    // findWindow() compares only nonzero pids.
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<uint32_t *>(xcb_get_property_value(reply.get()));
}

std::string PingProbe::text(xcb_window_t window, xcb_atom_t property)
{
    // The limit of 256 counts 32-bit units, so up to 1024 bytes are read.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, XCB_ATOM_STRING, 0, 256), nullptr));
    if (!reply)
        return {};
    // WM_CLASS is two strings, each ending in a zero; kept whole, the zeros included.
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       size_t(xcb_get_property_value_length(reply.get())));
}

bool PingProbe::takesPing(xcb_window_t window)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_protocols, XCB_ATOM_ATOM, 0, 32), nullptr));
    if (!reply)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // Bytes to atoms: a value of 12 bytes holds 3 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i)
        if (atoms[i] == m_ping)
            return true;
    return false;
}

// Looks at the root's direct children only. A nonzero pid decides alone, and wmClass is then
// ignored.
xcb_window_t PingProbe::findWindow(uint32_t pid, const std::string &wmClass)
{
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    xcb_window_t best = 0;
    uint32_t bestArea = 0;
    for (int i = 0; i < count; ++i) {
        const xcb_window_t window = children[i];
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        // A window may vanish between the tree query and this one, which leaves no reply.
        // Override-redirect windows are typically menus and tooltips, so they are passed over.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->override_redirect)
            continue;
        const bool ours = pid != 0 ? cardinal(window, m_pid) == pid
                                   : text(window, XCB_ATOM_WM_CLASS).find(wmClass) != std::string::npos;
        if (!ours || !takesPing(window))
            continue;
        Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        const uint32_t area = geometry ? uint32_t(geometry->width) * geometry->height : 0;
        // The first match is taken even with area 0, and a tie keeps the earlier one. An 800x600
        // window (480000) replaces a 200x100 one (20000).
        if (!best || area > bestArea) {
            best = window;
            bestArea = area;
        }
    }
    return best;
}

void PingProbe::ping()
{
    if (!m_target || m_sentAt)
        return;
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = m_target;
    event.type = m_protocols;
    event.data.data32[0] = m_ping;
    // The timestamp field carries the ping's serial (Qt sends the message back as it came, and
    // reads no time from a ping); data32[2] names the window, as the protocol has it.
    event.data.data32[1] = ++m_serial;
    event.data.data32[2] = m_target;
    // Timed before it leaves: a probe put aside between the flush and the clock would time the
    // wait from after the window had begun answering it, and report a stall shorter than it was.
    m_sentAt = Clock::now();
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    xcb_send_event(m_connection, 0, m_target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}

// An answer clears m_sentAt, so a caller that needs the sending time must read sentAt() before
// this call. The delay runs until the answer is read here, so time the caller spends elsewhere
// counts too.
PingProbe::Events PingProbe::readEvents()
{
    Events events;
    while (xcb_generic_event_t *raw = xcb_poll_for_event(m_connection)) {
        Reply<xcb_generic_event_t> event(raw);
        // The top bit marks events made by SendEvent, as ping answers are: 161 & 0x7f gives 33, a
        // client message.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(raw);
            // The answer comes back addressed to the root, with the target in data32[2]. The
            // serial must be the latest one, and a repeated answer finds m_sentAt empty and is
            // ignored.
            if (message->type == m_protocols && message->data.data32[0] == m_ping && message->window == m_root
                && message->data.data32[2] == m_target && message->data.data32[1] == m_serial && m_sentAt) {
                events.answered = Clock::now() - *m_sentAt;
                m_sentAt.reset();
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            if (reinterpret_cast<const xcb_destroy_notify_event_t *>(raw)->window == m_target)
                events.targetGone = true;
        } else if (type == XCB_UNMAP_NOTIFY) {
            // Hiding the window counts as its end too, not just destroying it.
            if (reinterpret_cast<const xcb_unmap_notify_event_t *>(raw)->window == m_target)
                events.targetGone = true;
        }
    }
    // Polling returns null both for an empty queue and for a broken connection, so the two are
    // told apart here.
    if (xcb_connection_has_error(m_connection))
        events.targetGone = true;
    return events;
}
