// A window for tst_stallprobe whose thread can be held on cue: after "block <ms>" on standard
// input, the next _NET_WM_PING the window receives holds the window thread for <ms> before Qt
// answers it, and "blocked" goes to standard output. "quit" ends the program.
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QRasterWindow>
#include <QSocketNotifier>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

class PingHold : public QAbstractNativeEventFilter
{
public:
    explicit PingHold(xcb_atom_t ping) : m_ping(ping) {}
    void arm(int ms) { m_holdMs = ms; }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (m_holdMs <= 0 || type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE
            || reinterpret_cast<const xcb_client_message_event_t *>(event)->data.data32[0] != m_ping)
            return false;
        QThread::msleep(static_cast<unsigned long>(m_holdMs));
        m_holdMs = 0;
        std::printf("blocked\n");
        std::fflush(stdout);
        return false; // Qt answers it now
    }

private:
    xcb_atom_t m_ping;
    int m_holdMs = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return 2;
    xcb_connection_t *connection = x11->connection();
    const char name[] = "_NET_WM_PING";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    PingHold hold(atom ? atom->atom : 0);
    std::free(atom);
    app.installNativeEventFilter(&hold);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[64] = {};
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0 || std::strncmp(line, "quit", 4) == 0)
            QCoreApplication::quit();
        else if (std::strncmp(line, "block ", 6) == 0)
            hold.arm(std::atoi(line + 6));
    });

    QRasterWindow window;
    window.resize(240, 160);
    window.show();
    return app.exec();
}
