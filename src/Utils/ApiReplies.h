#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Requests to the vendor API and what is taken from its answers.
//
// A redirect is followed only within the same scheme, host and port: a redirect anywhere else
// ends the request with an error, so the install identifier and the usage events, crash reports
// and notice queries it goes with never reach another host.
//
// The API answers with small JSON documents. Each kind of answer has a bound that holds the
// largest legitimate answer with a wide margin; a longer answer is broken off at the bound and
// the request counts as failed, so a broken or hostile server can fill neither the memory nor the
// log. Text from an answer reaches the log only escaped and cut short (Logger::escaped).
//
// Main thread, like the services that use it.
namespace ApiReplies {

// GET /v2/app/status: {"updater_url": "..."}, well under 1 KiB.
inline constexpr qint64 kStatusAnswerBytes = 64 * 1024;
// GET /v2/app/config: one entry of a few hundred bytes (name, address, size, SHA-256) per model
// of the catalogue, a few KiB in all.
inline constexpr qint64 kConfigAnswerBytes = 1024 * 1024;
// GET /v2/notifications: up to every notice since 0 after a cursor reset; the client keeps 200
// ids, and a notice with its title, body and action is well under 2 KiB, so about 400 KiB.
inline constexpr qint64 kNoticesAnswerBytes = 2 * 1024 * 1024;
// The update feed named by the status answer: a few entries with a changelog text.
inline constexpr qint64 kFeedAnswerBytes = 1024 * 1024;
// The receipt of a POST of usage events or a crash report: {"stored":n,"skipped":n} or
// {"id":...,"dropped":...}.
inline constexpr qint64 kReceiptAnswerBytes = 64 * 1024;
// The most characters of server text in one log line.
inline constexpr qsizetype kLoggedChars = 1000;

// A request for url whose redirects stay on the same origin.
QNetworkRequest request(const QUrl &url);

// Breaks the reply off, with an error, as soon as its answer is announced or found to be longer
// than maxBytes; call it right after sending.
void limitAnswer(QNetworkReply *reply, qint64 maxBytes);
// True when limitAnswer broke the reply off.
bool answerTooLarge(const QNetworkReply *reply);

// The finished reply's answer, at most maxBytes of it; empty when limitAnswer broke it off.
QByteArray readAnswer(QNetworkReply *reply, qint64 maxBytes);

// The reply's error for a log line: "answer longer than N bytes" when limitAnswer broke it off,
// else its error text escaped and cut short (it can hold the server's own words).
QString errorText(const QNetworkReply *reply);

} // namespace ApiReplies
