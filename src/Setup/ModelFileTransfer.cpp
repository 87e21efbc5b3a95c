/*
 * Carries one download attempt from opening the part file to the finished signal. start opens and
 * positions the file and calls sendRequest; after that the reply's signals drive the work, with
 * onReadyRead writing the body, onDownloadProgress restarting the stall timer, and onFinished
 * either following a redirect through a new sendRequest or choosing the outcome. A short write or
 * a stall only sets a flag and aborts the reply, which leads to onFinished, where the flags are
 * weighed. Those flags and the redirect count are not reset by start, so an object serves a single
 * attempt.
 */
#include "ModelFileTransfer.h"

#include "Logger.h"
#include "ServiceEndpoints.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kReadChunk = 64 * 1024;
// Limits what Qt holds unread for a reply, so a slow disk slows the network down instead of
// filling memory.
constexpr qint64 kReplyBuffer = 512 * 1024;

// 300 and 304 are not followed and end as HttpError.
bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Gives 0 when no HTTP status arrived, because the missing attribute converts to 0. onFinished
// relies on that to tell a failed connection from an answer.
int statusOf(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

ModelFileTransfer::ModelFileTransfer(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent), m_network(network)
{
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setObjectName(QStringLiteral("stallTimer"));
    connect(&m_stallTimer, &QTimer::timeout, this, &ModelFileTransfer::onStallTimeout);
}

ModelFileTransfer::~ModelFileTransfer()
{
    abort();
}

bool ModelFileTransfer::tokenAllowedFor(const QUrl &url, const QString &tokenHost)
{
    if (tokenHost.isEmpty() || !ServiceEndpoints::isAcceptableRemoteUrl(url))
        return false;
    const QString host = url.host(QUrl::FullyDecoded);
    // The added dot makes the match begin at a whole label: for "hub.test" the host "cdn.hub.test"
    // passes and "myhub.test" does not.
    return host.compare(tokenHost, Qt::CaseInsensitive) == 0
           || host.endsWith(u'.' + tokenHost, Qt::CaseInsensitive);
}

bool ModelFileTransfer::start(const Options &options)
{
    m_options = options;
    m_resumeOffset = qMax<qint64>(0, options.resumeOffset);
    // Unbuffered, so that a short write (a full disk) shows at once and a cancel or a killed
    // process leaves every received byte in the part file.
    const QIODevice::OpenMode mode = m_resumeOffset == 0 ? QIODevice::WriteOnly | QIODevice::Unbuffered
                                                         : QIODevice::ReadWrite | QIODevice::Unbuffered;
    // Never written through a link or into a file of another user's (a models folder others could
    // write); made the user's alone whatever the umask; emptied only once it is known to be the
    // user's own. Never waits on a FIFO at the name.
    const int fd = ::open(QFile::encodeName(options.partPath).constData(),
                          (m_resumeOffset == 0 ? O_WRONLY : O_RDWR) | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat status {};
    // The tests run from left to right and stop at the first failure, so a file of the wrong type
    // or owner is neither emptied nor handed to m_partFile.
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
        || (m_resumeOffset == 0 && ::ftruncate(fd, 0) != 0) || !m_partFile.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    // The write position and the Range header both come from m_resumeOffset and have to agree, or
    // the new bytes would land in the wrong place.
    if (m_resumeOffset > 0 && !m_partFile.seek(m_resumeOffset)) {
        m_partFile.close();
        return false;
    }
    // Decided for the first address only. Later redirects can take the token away but never give
    // it back.
    m_sendToken = !options.bearerToken.isEmpty() && tokenAllowedFor(options.url, options.tokenHost);
    sendRequest(options.url);
    return true;
}

void ModelFileTransfer::sendRequest(const QUrl &url)
{
    m_currentUrl = url;
    // These two flags belong to a single reply and start afresh after a redirect, whereas the
    // resume offset and the redirect count carry over.
    m_statusChecked = false;
    m_discardBody = false;

    QNetworkRequest request(url);
    // Redirects are followed here, not by Qt, which would forward Authorization to any host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("morvid-desktop"));
    if (m_sendToken)
        request.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + m_options.bearerToken);
    // The range is open-ended: with 1000 bytes on disk "bytes=1000-" asks for everything from the
    // first missing byte, as offsets count from 0.
    if (m_resumeOffset > 0)
        request.setRawHeader(QByteArrayLiteral("Range"), "bytes=" + QByteArray::number(m_resumeOffset) + '-');

    QNetworkReply *reply = m_network->get(request);
    reply->setReadBufferSize(kReplyBuffer);
    m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &ModelFileTransfer::onReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &ModelFileTransfer::onDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &ModelFileTransfer::onFinished);
    // Started with the request, so a server that never answers counts as stalled too.
    m_stallTimer.start(m_options.stallTimeoutMs);
}

void ModelFileTransfer::onReadyRead()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    if (!m_statusChecked) {
        const int status = statusOf(reply);
        if (isRedirectStatus(status)) {
            reply->skip(reply->bytesAvailable()); // the body of a redirect is not the model
            return;
        }
        m_statusChecked = true;
        if (status >= 400 || (status != 200 && status != 206)) {
            m_discardBody = true;
        } else if (m_resumeOffset > 0 && status != 206) {
            MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: server ignored Range (HTTP %1) — restarting from scratch")
                                  .arg(status));
            // A 200 answer carries the file from byte 0, so writing it at the old offset would put
            // the model's start in its middle. Clearing the offset also keeps the progress figures
            // right.
            m_partFile.resize(0);
            m_partFile.seek(0);
            m_resumeOffset = 0;
        }
    }
    if (m_discardBody || m_writeFailed) {
        // Drained rather than left alone, because an unread body would fill the limited reply
        // buffer and hold up the end of the reply.
        reply->skip(reply->bytesAvailable());
        return;
    }
    // Through one reused buffer: a fresh allocation per chunk costs more than the copy itself.
    if (m_buffer.isEmpty())
        m_buffer.resize(kReadChunk);
    for (;;) {
        const qint64 read = reply->read(m_buffer.data(), m_buffer.size());
        if (read <= 0)
            return;
        if (m_partFile.write(m_buffer.constData(), read) != read) {
            // Set before the abort, which makes the reply emit finished, so that onFinished
            // already sees the reason.
            m_writeFailed = true;
            reply->abort();
            return;
        }
    }
}

void ModelFileTransfer::onDownloadProgress(qint64 received, qint64 total)
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Restarted before the status is looked at, so that a slow redirect or error body also counts
    // as activity.
    m_stallTimer.start(m_options.stallTimeoutMs);
    const int status = statusOf(reply);
    if (status >= 400 || isRedirectStatus(status) || m_discardBody)
        return;
    // The reply counts only its own bytes. Resumed at 1000 with 500 to come, 200 received is
    // reported as 1200 of 1500. An unknown total arrives as -1 and is passed on as 0.
    emit progress(received + m_resumeOffset, total > 0 ? total + m_resumeOffset : 0, received > 0);
}

void ModelFileTransfer::onStallTimeout()
{
    if (!m_reply)
        return;
    MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: download stalled — aborting to retry"));
    m_stalled = true;
    m_reply->abort();
}

// Returns true when the redirect has been dealt with, by a new request or by finish. False means
// the answer named no valid target, and onFinished then reports the redirect status as HttpError.
bool ModelFileTransfer::followRedirect(QNetworkReply *reply)
{
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isValid())
        return false;
    // The target may be relative, so it is resolved against the address that sent it.
    const QUrl next = reply->url().resolved(target);
    // Once on https the chain stays there, even where http to a loopback host would be acceptable.
    const bool downgrade = m_currentUrl.scheme().compare(u"https", Qt::CaseInsensitive) == 0
                           && next.scheme().compare(u"https", Qt::CaseInsensitive) != 0;
    if (downgrade || !ServiceEndpoints::isAcceptableRemoteUrl(next)) {
        finish(Outcome::NetworkError, 0, QCoreApplication::translate("ModelSetupManager", "Insecure redirect"));
        return true;
    }
    // Counted before the comparison: with a limit of 10 the tenth redirect is followed and the
    // eleventh refused.
    if (++m_redirects > m_options.maxRedirects) {
        finish(Outcome::NetworkError, 0, QCoreApplication::translate("ModelSetupManager", "Too many redirects"));
        return true;
    }
    // The token goes no further than the host it was meant for; the range stays.
    if (m_sendToken && (next.host(QUrl::FullyDecoded).compare(m_currentUrl.host(QUrl::FullyDecoded), Qt::CaseInsensitive) != 0
                        || !tokenAllowedFor(next, m_options.tokenHost)))
        m_sendToken = false;
    sendRequest(next);
    return true;
}

void ModelFileTransfer::onFinished()
{
    QNetworkReply *reply = m_reply;
    // Works only as a slot of the reply's signal, since sender() must name the current reply. A
    // signal from an earlier one is ignored.
    if (!reply || sender() != reply)
        return;
    m_stallTimer.stop();
    // Done before a redirect is followed, because sendRequest puts the next reply into m_reply.
    // The local pointer stays usable, as deleteLater waits for the event loop.
    detachReply();

    const int status = statusOf(reply);
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorString = reply->errorString();
    if (isRedirectStatus(status) && !m_stalled && !m_writeFailed && followRedirect(reply))
        return;

    // The order decides between causes that coincide. A failed write comes first, since its reply
    // may well have status 200, and a stall comes before the network error that its own abort
    // produces.
    if (m_writeFailed)
        finish(Outcome::WriteFailed, status, QString());
    else if (status >= 400 || (status != 0 && status != 200 && status != 206))
        finish(Outcome::HttpError, status, QString());
    else if (m_stalled)
        finish(Outcome::Stalled, status, errorString);
    else if (error != QNetworkReply::NoError || status == 0)
        finish(Outcome::NetworkError, status, errorString);
    else
        finish(Outcome::Succeeded, status, QString());
}

void ModelFileTransfer::finish(Outcome outcome, int status, const QString &text)
{
    m_stallTimer.stop();
    // The file is closed and the results are stored before the signal goes out, so a handler can
    // use both at once.
    m_partFile.close();
    m_outcome = outcome;
    m_httpStatus = status;
    m_errorText = text;
    emit finished();
}

void ModelFileTransfer::detachReply()
{
    if (QNetworkReply *reply = m_reply) {
        disconnect(reply, nullptr, this, nullptr);
        reply->deleteLater();
    }
    m_reply = nullptr;
}

void ModelFileTransfer::abort()
{
    m_stallTimer.stop();
    if (QNetworkReply *reply = m_reply) {
        // Detached first, so that the finished signal caused by the abort no longer reaches
        // onFinished. A transfer cancelled midway therefore keeps the outcome Running.
        detachReply();
        reply->abort();
    }
    m_partFile.close();
}
