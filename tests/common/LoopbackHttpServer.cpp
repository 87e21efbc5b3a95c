/*
 * Answers HTTP requests on loopback addresses from scripted routes, as short replies or as long
 * transfers that can be throttled, gated or stalled. onReadyRead collects one whole request per
 * connection and records it, respond picks the route, answer writes the head and sets up a
 * Sending, and pump feeds the body in pieces. pump runs again when the socket drains, the throttle
 * ticks or releaseUpTo moves a gate. The mutex covers routes, serving counters, released offsets
 * and recorded requests; sockets and transfers have no lock and belong to the server's own thread.
 */
#include "LoopbackHttpServer.h"

#include <QFile>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// With 64 KiB blocks the pattern shifts by 15 bytes per block: offset 65536 reads table index 15,
// not 0. A block written at the wrong multiple of 64 KiB therefore shows up as wrong content.
constexpr qint64 kPatternPeriod = 65521; // prime, so the pattern never lines up with block sizes
constexpr qint64 kChunk = 256 * 1024;
// pump stops queueing once this much is unsent in the socket, so a large resource is not buffered
// whole. The last piece may overshoot the mark by up to kChunk.
constexpr qint64 kSocketBacklog = 1024 * 1024;

// Built on first use from a fixed start value, so the bytes are the same in each run and a test
// can compute what it expects with patternBytes.
const QByteArray &patternTable()
{
    static const QByteArray table = [] {
        QByteArray bytes(kPatternPeriod, Qt::Uninitialized);
        quint32 state = 0x9e3779b9u;
        for (qint64 i = 0; i < kPatternPeriod; ++i) {
            state = state * 1664525u + 1013904223u;
            // Takes the top byte of the state, because the low bits of such a generator repeat
            // after short periods.
            bytes[i] = char(state >> 24);
        }
        return bytes;
    }();
    return table;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 202: return "Accepted";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

// State of one body transfer. position and end are offsets in the whole resource, while sent
// counts the bytes of this reply; the two differ when a range starts past 0.
struct LoopbackHttpServer::Sending
{
    QPointer<QTcpSocket> socket;
    Route route;
    std::unique_ptr<QFile> file;
    qint64 position = 0;  // next byte of the resource
    qint64 end = 0;       // one past the last byte to send
    qint64 sent = 0;
    qint64 budget = 0;    // bytes the throttle allows now
    QTimer *throttle = nullptr;
    bool stalled = false;
    QString path; // the route's path, for a gated route
};

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QObject(parent) {}

LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::listen()
{
    m_first = new QTcpServer(this);
    // Port 0 lets the system pick a free port, so parallel test runs do not collide.
    if (!m_first->listen(QHostAddress(QStringLiteral("127.0.0.1")), 0))
        return false;
    connect(m_first, &QTcpServer::newConnection, this, [this] { onNewConnection(m_first); });
    auto *second = new QTcpServer(this);
    if (second->listen(QHostAddress(QStringLiteral("127.0.0.2")), m_first->serverPort())) {
        m_second = second;
        connect(m_second, &QTcpServer::newConnection, this, [this] { onNewConnection(m_second); });
    } else {
        delete second;
    }
    return true;
}

quint16 LoopbackHttpServer::port() const
{
    return m_first ? m_first->serverPort() : 0;
}

QUrl LoopbackHttpServer::url(const QString &path, const QString &host) const
{
    // The path goes in last, so an escape such as %20 in it is not mistaken for a place marker by
    // a later arg call.
    return QUrl(QStringLiteral("http://%1:%2%3").arg(host).arg(port()).arg(path));
}

void LoopbackHttpServer::setRoute(const QString &path, const Route &route)
{
    setRouteSequence(path, {route});
}

// Replaces the path's routes and starts again at the first one. An empty list is answered with
// 404. An offset released earlier for the path stays in force.
void LoopbackHttpServer::setRouteSequence(const QString &path, const QList<Route> &routes)
{
    QMutexLocker lock(&m_mutex);
    m_routes.insert(path, routes);
    m_served.insert(path, 0);
}

// Opens a gated path up to offset, counted from the start of the resource and exclusive; a
// negative offset lifts the gate. It writes to the sockets directly, so call it on the server's
// thread.
void LoopbackHttpServer::releaseUpTo(const QString &path, qint64 offset)
{
    {
        // The lock must end before pump is called, since pump takes the same mutex to read the
        // offset.
        QMutexLocker lock(&m_mutex);
        m_released.insert(path, offset);
    }
    const QList<Sending *> open = m_gatedSendings.values(path);
    for (Sending *sending : open)
        pump(sending);
}

void LoopbackHttpServer::removeRoute(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_routes.remove(path);
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::requests(const QString &path) const
{
    QMutexLocker lock(&m_mutex);
    QList<Request> matching;
    for (const Request &request : m_requests) {
        // The query is cut off before comparing, so a request for /a?x=1 is found under /a.
        if (request.path.split('?').first() == path.toUtf8())
            matching.append(request);
    }
    return matching;
}

LoopbackHttpServer::Request LoopbackHttpServer::firstRequest(const QString &path) const
{
    const QList<Request> matching = requests(path);
    return matching.isEmpty() ? Request() : matching.first();
}

void LoopbackHttpServer::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

// Example: offset 65500 and length 100 copy 21 bytes up to the table's end, then 79 from its
// start.
QByteArray LoopbackHttpServer::patternBytes(qint64 offset, qint64 length)
{
    const QByteArray &table = patternTable();
    QByteArray out(length, Qt::Uninitialized);
    qint64 written = 0;
    qint64 at = offset % kPatternPeriod;
    while (written < length) {
        const qint64 n = qMin(length - written, kPatternPeriod - at);
        memcpy(out.data() + written, table.constData() + at, size_t(n));
        written += n;
        at = 0;
    }
    return out;
}

void LoopbackHttpServer::onNewConnection(QTcpServer *server)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // Deleting the socket also emits destroyed, which is what frees the transfer state set up
        // in answer.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket *socket)
{
    // One request is answered per connection. Later bytes are read and dropped, also while a
    // delayed or silent route is still pending.
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    // A request may arrive in several parts. What has come so far is kept on the socket and parsed
    // from the beginning again with the next part.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        socket->setProperty("buffer", buffer);
        return;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        // Names are stored in lower case, which the lookups below and in answer rely on. Lines
        // without a name before the colon are skipped.
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    request.host = request.header("host");
    // A body (POST) is read whole before the answer.
    const qint64 bodyLength = request.header("content-length").toLongLong();
    if (buffer.size() - (headerEnd + 4) < bodyLength) {
        socket->setProperty("buffer", buffer);
        return;
    }
    request.body = buffer.mid(headerEnd + 4, bodyLength);
    socket->setProperty("answered", true);
    {
        // Recorded before the signal, so a slot finds the request in requests(); the lock is
        // released first because requests() takes it again.
        QMutexLocker lock(&m_mutex);
        m_requests.append(request);
    }
    emit requestReceived(request.path);
    respond(socket, request);
}

void LoopbackHttpServer::respond(QTcpSocket *socket, const Request &request)
{
    const QString path = QString::fromUtf8(request.path.split('?').first());
    Route route;
    bool found = false;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_routes.constFind(path);
        if (it != m_routes.constEnd() && !it->isEmpty()) {
            const int served = m_served.value(path);
            // The last route repeats: with two routes, the first request gets the first, and the
            // second and later ones get the second.
            route = it->at(qMin(served, int(it->size()) - 1));
            m_served.insert(path, served + 1);
            found = true;
        }
    }
    if (!found) {
        route.status = 404;
        route.body = "not found";
    }
    if (route.silent)
        return; // the client's own time-out ends it
    if (route.reset) {
        socket->abort();
        return;
    }
    if (route.delayMs > 0) {
        // The client may hang up during the delay and the socket be deleted, so the pointer is
        // checked when the timer fires.
        QPointer<QTcpSocket> guarded(socket);
        Route now = route;
        now.delayMs = 0;
        QTimer::singleShot(route.delayMs, this, [this, guarded, request, now] {
            if (guarded)
                answer(guarded, request, now);
        });
        return;
    }
    answer(socket, request, route);
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const Request &request, const Route &route)
{
    QByteArray head;
    // Ends the head with the blank line, so other header lines have to be added before it is
    // called.
    auto finishHead = [&head](qint64 length) {
        head += "Content-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
    };

    if (route.status != 200) {
        head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reasonPhrase(route.status) + "\r\n";
        if (!route.location.isEmpty())
            head += "Location: " + route.location + "\r\n";
        const QByteArray body = route.body.isEmpty() ? QByteArray("error body from the test server") : route.body;
        head += "Content-Type: " + (route.status / 100 == 2 ? route.contentType : QByteArray("text/plain")) + "\r\n";
        finishHead(body.size());
        socket->write(head + body);
        socket->disconnectFromHost();
        return;
    }

    auto sending = std::make_shared<Sending>();
    sending->socket = socket;
    sending->route = route;
    qint64 size = route.body.size();
    // A pattern takes precedence over a file, and a file over the fixed body. A patternSize of 0
    // is a valid, empty resource; a negative one means no pattern.
    if (route.patternSize >= 0) {
        size = route.patternSize;
    } else if (!route.filePath.isEmpty()) {
        sending->file = std::make_unique<QFile>(route.filePath);
        if (!sending->file->open(QIODevice::ReadOnly)) {
            socket->write("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        size = sending->file->size();
    }

    qint64 start = 0;
    const QByteArray range = request.header("range");
    // Example for a resource of 150 bytes: "bytes=100-199" is cut to last = 149, so end becomes
    // 150 and 50 bytes follow. "bytes=100-" gives the same, and a start of 150 gets 416. With
    // honourRange off the header is ignored and the whole resource is sent.
    if (route.honourRange && range.startsWith("bytes=")) {
        const QList<QByteArray> bounds = range.mid(6).split('-');
        start = bounds.value(0).toLongLong();
        if (start >= size) {
            head = "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */" + QByteArray::number(size) + "\r\n";
            const QByteArray body("range not satisfiable");
            finishHead(body.size());
            socket->write(head + body);
            socket->disconnectFromHost();
            return;
        }
        qint64 last = size - 1;
        if (bounds.size() > 1 && !bounds.at(1).isEmpty())
            last = qMin(size - 1, bounds.at(1).toLongLong());
        head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(start) + '-'
               + QByteArray::number(last) + '/' + QByteArray::number(size) + "\r\n";
        sending->end = last + 1;
    } else {
        head = "HTTP/1.1 200 OK\r\nAccept-Ranges: bytes\r\n";
        sending->end = size;
    }
    head += "Content-Type: " + route.contentType + "\r\n";
    finishHead(sending->end - start);
    socket->write(head);
    sending->position = start;
    if (sending->file)
        sending->file->seek(start);

    Sending *raw = sending.get();
    // The transfer state lives as long as the socket's connection that holds it.
    if (route.gated) {
        raw->path = QString::fromUtf8(request.path.split('?').first());
        m_gatedSendings.insert(raw->path, raw);
    }
    // This connection holds the one lasting reference to the Sending; the other places keep raw
    // pointers. The entry is taken out of m_gatedSendings here so that releaseUpTo does not reach
    // a freed transfer.
    connect(socket, &QObject::destroyed, this, [this, sending] {
        if (sending->route.gated)
            m_gatedSendings.remove(sending->path, sending.get());
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, raw] { pump(raw); });
    if (route.bytesPerSecond > 0) {
        // The timer is a child of the socket and goes with it. At 100000 bytes per second a tick
        // of 10 ms adds 1000 bytes; rates below 100 still get 1 byte per tick. The budget starts
        // at 0, so the body waits for the first tick.
        raw->throttle = new QTimer(socket);
        connect(raw->throttle, &QTimer::timeout, this, [this, raw] {
            raw->budget += qMax<qint64>(1, raw->route.bytesPerSecond / 100);
            pump(raw);
        });
        raw->throttle->start(10);
    }
    pump(raw);
}

// Queues as much as the limits allow and returns without waiting; a later call carries on from
// position.
void LoopbackHttpServer::pump(Sending *sending)
{
    QTcpSocket *socket = sending->socket;
    if (!socket || sending->stalled)
        return;
    while (sending->position < sending->end && socket->bytesToWrite() < kSocketBacklog) {
        qint64 n = qMin(kChunk, sending->end - sending->position);
        // Counts the bytes of this reply, not the offset: a range from 1000 with a limit of 500
        // stops at 1500. 0 sends the head alone, and a negative value sets no limit.
        if (sending->route.stallAfterBytes >= 0) {
            const qint64 allowed = sending->route.stallAfterBytes - sending->sent;
            if (allowed <= 0) {
                sending->stalled = true; // keep the connection open and silent
                return;
            }
            n = qMin(n, allowed);
        }
        if (sending->route.gated) {
            // Until releaseUpTo is called for the path the offset is 0 and no body byte leaves.
            qint64 released = 0;
            {
                QMutexLocker lock(&m_mutex);
                released = m_released.value(sending->path, 0);
            }
            if (released >= 0) {
                n = qMin(n, released - sending->position);
                if (n <= 0)
                    return;
            }
        }
        // Charged after the other limits, so a closed gate uses up no budget.
        if (sending->route.bytesPerSecond > 0) {
            n = qMin(n, sending->budget);
            if (n <= 0)
                return;
            sending->budget -= n;
        }
        QByteArray chunk;
        if (sending->file)
            chunk = sending->file->read(n);
        else if (sending->route.patternSize >= 0) {
            chunk = patternBytes(sending->position, n);
            const QByteArray &magic = sending->route.patternHead;
            // patternHead overlays the start of the resource by absolute offset, so it comes out
            // right however the transfer is split: with a head of 4 bytes and a chunk from 2,
            // chunk bytes 0 and 1 become head bytes 2 and 3.
            for (qint64 i = sending->position; i < magic.size() && i < sending->position + chunk.size(); ++i)
                chunk[i - sending->position] = magic.at(i);
        }
        else
            chunk = sending->route.body.mid(sending->position, n);
        // Without this an empty read would leave position unchanged and the loop would not end.
        if (chunk.isEmpty())
            break;
        socket->write(chunk);
        sending->position += chunk.size();
        sending->sent += chunk.size();
    }
    // bytesWritten calls pump again while the socket is closing, hence the check of the state.
    // disconnectFromHost still sends what is queued.
    if (sending->position >= sending->end && socket->state() == QAbstractSocket::ConnectedState) {
        if (sending->throttle)
            sending->throttle->stop();
        socket->disconnectFromHost();
    }
}
