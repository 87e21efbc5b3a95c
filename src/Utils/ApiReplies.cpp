#include "ApiReplies.h"

#include "Logger.h"

#include <QNetworkReply>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace ApiReplies {

namespace {

constexpr char kTooLargeProperty[] = "morvidAnswerBound";

void breakOff(QNetworkReply *reply, qint64 maxBytes)
{
    if (reply->property(kTooLargeProperty).isValid() || reply->isFinished())
        return;
    reply->setProperty(kTooLargeProperty, maxBytes);
    reply->abort();
}

} // namespace

QNetworkRequest request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

void limitAnswer(QNetworkReply *reply, qint64 maxBytes)
{
    // The announced length (downloadProgress's total) and what has arrived, counted after any
    // decompression (bytesAvailable): a small compressed answer may unpack to a large one.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes)
            breakOff(reply, maxBytes);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maxBytes] {
        if (reply->bytesAvailable() > maxBytes)
            breakOff(reply, maxBytes);
    });
}

bool answerTooLarge(const QNetworkReply *reply)
{
    return reply->property(kTooLargeProperty).isValid();
}

QByteArray readAnswer(QNetworkReply *reply, qint64 maxBytes)
{
    // A reply broken off is closed; what it had buffered is no whole answer anyway.
    if (answerTooLarge(reply) || !reply->isOpen())
        return {};
    return reply->read(maxBytes);
}

QString errorText(const QNetworkReply *reply)
{
    if (answerTooLarge(reply))
        return u"answer longer than %1 bytes, broken off"_s.arg(reply->property(kTooLargeProperty).toLongLong());
    return Logger::escaped(reply->errorString(), kLoggedChars);
}

} // namespace ApiReplies
