// The process behind the focused window, as the window manager publishes it on X11: the root
// window's _NET_ACTIVE_WINDOW names the window, its _NET_WM_PID the process. Asked over a short
// connection of our own through xcb, whose errors come back per request (no process-wide error
// handler to disturb). A Wayland session answers nothing: its compositor keeps focus to itself.

#include "AudioCapture.h"

#include <QtGlobal>

#include <memory>

#ifdef MORVID_HAVE_XCB
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace platform {

#ifdef MORVID_HAVE_XCB
namespace {

struct ConnectionDeleter
{
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};
struct ReplyDeleter
{
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t existingAtom(xcb_connection_t *c, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, ReplyDeleter> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The first 32-bit value of a property, 0 when it is absent or of another type.
quint32 cardinalProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, property, type, 0, 1);
    xcb_generic_error_t *error = nullptr;
    std::unique_ptr<xcb_get_property_reply_t, ReplyDeleter> reply(xcb_get_property_reply(c, cookie, &error));
    std::free(error); // a window that closed meanwhile: no answer
    if (!reply || reply->type != type || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    quint32 value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value;
}

} // namespace
#endif

quint32 foregroundProcessId()
{
#ifdef MORVID_HAVE_XCB
    if (qgetenv("XDG_SESSION_TYPE") == "wayland" || qEnvironmentVariableIsEmpty("DISPLAY"))
        return 0;
    int screenNumber = 0;
    std::unique_ptr<xcb_connection_t, ConnectionDeleter> c(xcb_connect(nullptr, &screenNumber));
    if (!c || xcb_connection_has_error(c.get()))
        return 0;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c.get()));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return 0;
    const xcb_atom_t active = existingAtom(c.get(), "_NET_ACTIVE_WINDOW");
    const xcb_atom_t pid = existingAtom(c.get(), "_NET_WM_PID");
    if (active == XCB_ATOM_NONE || pid == XCB_ATOM_NONE)
        return 0;
    const quint32 window = cardinalProperty(c.get(), it.data->root, active, XCB_ATOM_WINDOW);
    if (window == 0)
        return 0;
    return cardinalProperty(c.get(), xcb_window_t(window), pid, XCB_ATOM_CARDINAL);
#else
    return 0;
#endif
}

} // namespace platform
