/*
 * Turns crash record files into JSON reports and posts them one after another. start() fills
 * m_queue, sendNext() takes one path from it, buildPayload() parses the text and send() posts the
 * report. onUploadFinished() then decides by HTTP status whether the file goes and whether the run
 * continues. Both outcomes lead back to sendNext(), where a run ends once the queue is empty: it
 * clears m_running and emits finished(). m_inFlight names the one reply whose result still counts.
 */
#include "CrashUploader.h"

#include "CrashReporter.h"
#include "ApiReplies.h"
#include "Logger.h"
#include "ServiceEndpoints.h"
#include "platform/ServicePlatform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace {

// The first two limits bound the "frames" array, the third the "raw" text. Frame length counts
// UTF-16 units, while the raw limit counts UTF-8 bytes.
constexpr int kMaxFrames = 64;
constexpr int kMaxFrameLength = 512;
constexpr int kMaxRawBytes = 16384;

// "crash: SIGSEGV (11) fault_addr=0x0" gives the captures "SIGSEGV", "11" and "0x0".
const QRegularExpression &longCrashLine()
{
    static const QRegularExpression re(u"^crash: (\\S+) \\((\\d+)\\) fault_addr=(\\S+)"_s);
    return re;
}

const QRegularExpression &shortCrashLine()
{
    static const QRegularExpression re(u"^crash: (.+)$"_s);
    return re;
}

const QRegularExpression &exceptionDetail()
{
    static const QRegularExpression re(u"^detail: code=0x([0-9a-fA-F]+) at (\\S+)"_s);
    return re;
}

// The detail our Linux crash handler writes for a fatal signal: a signal code name (or
// "si_code=<n>"), the code address and the kind of access. It carries no text of the program's
// data, so it is kept like the exception form.
const QRegularExpression &signalDetail()
{
    // Anchored at both ends, so a line with other text after the address or the access does not
    // match and is redacted. "detail: SEGV_MAPERR at 0x4005d0 (read of 0x0)" matches.
    static const QRegularExpression re(
        u"^detail: (?:[A-Z][A-Z_]*|si_code=-?\\d+) at \\S+(?: \\((?:read of|write to|execute at|access to) 0x[0-9a-fA-F]+\\))?$"_s);
    return re;
}

const QRegularExpression &nameTime()
{
    static const QRegularExpression re(u"crash_(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})"_s);
    return re;
}

// The code of a "code=0x…" detail; 0 when it has more than 32 significant bits.
quint32 exceptionCode(const QString &hex)
{
    QString digits = hex;
    // Zero padding must not count towards the eight digits: "00000000C0000005" becomes "C0000005"
    // and still fits. The last digit stays, so "0" can be parsed.
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.size() > 8)
        return 0;
    bool ok = false;
    const quint32 code = digits.toUInt(&ok, 16);
    return ok ? code : 0;
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

CrashUploader::CrashUploader(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

CrashUploader::~CrashUploader() = default;

QStringList CrashUploader::pendingRecords(const QString &folder)
{
    const QDir dir(folder);
    QStringList paths;
    // The time in the names is zero-padded and starts with the year, so name order is age order,
    // and start() relies on that to take the oldest first. The pattern ends in ".txt", which
    // leaves the ".txt.dmp" minidumps out.
    const QStringList names = dir.entryList({u"crash_*.txt"_s}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        paths.append(dir.absoluteFilePath(name));
    return paths;
}

// Takes the time from the file name and falls back to the modification time when the name holds
// none or an impossible one, such as month 13. A name time of 14-07-09 on a machine two hours
// ahead of UTC gives 12:07:09Z. Empty when neither source gives a time.
QString CrashUploader::occurredAt(const QString &path)
{
    QDateTime time;
    const QRegularExpressionMatch match = nameTime().match(fileName(path));
    if (match.hasMatch())
        time = QDateTime::fromString(match.captured(1), u"yyyy-MM-dd_HH-mm-ss"_s); // local time
    if (!time.isValid())
        time = QFileInfo(path).lastModified();
    if (!time.isValid())
        return {};
    return time.toUTC().toString(Qt::ISODate);
}

QString CrashUploader::redactDetails(const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        // Free text after "detail: " may quote the program's data, so only the two known forms
        // pass. The line is replaced rather than dropped, which keeps the line count.
        if (line.startsWith(u"detail: ") && !exceptionDetail().match(line).hasMatch()
            && !signalDetail().match(line).hasMatch())
            line = u"detail: [removed]"_s;
    }
    return lines.join(u'\n');
}

// Walks the lines once as a small state machine and fills the structured fields from the first
// crash in the text. A field whose line is absent is left out of the report or keeps its default;
// later crashes show up only in "raw".
QJsonObject CrashUploader::buildPayload(const QString &text, const QString &path, const QString &deviceId,
                                        const QString &appVersion)
{
    QJsonObject report{
        {u"device_id"_s, deviceId},
        {u"app_version"_s, appVersion},
        {u"os"_s, QLatin1String(platform::kServicePlatform)},
        {u"os_version"_s, QSysInfo::productVersion()},
    };
    enum class Phase { BeforeCrash, Header, Backtrace, Done } phase = Phase::BeforeCrash;
    QJsonArray frames;
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        if (phase == Phase::Done)
            break;
        switch (phase) {
        case Phase::BeforeCrash: {
            if (!line.startsWith(u"crash: "))
                break;
            const QRegularExpressionMatch longForm = longCrashLine().match(line);
            if (longForm.hasMatch()) {
                report.insert(u"signal"_s, longForm.captured(1).left(32));
                bool ok = false;
                const int code = longForm.captured(2).toInt(&ok, 10);
                // A number too large for an int is reported as 0.
                report.insert(u"signal_code"_s, ok ? code : 0);
                report.insert(u"fault_addr"_s, longForm.captured(3).left(34));
            } else {
                // A bare "crash: " with nothing after it fails the pattern too, since it wants at
                // least one character; the signal is then empty. This form sets neither
                // signal_code nor fault_addr.
                const QRegularExpressionMatch shortForm = shortCrashLine().match(line);
                report.insert(u"signal"_s, shortForm.hasMatch() ? shortForm.captured(1).trimmed().left(32) : QString());
            }
            phase = Phase::Header;
            break;
        }
        case Phase::Header:
            if (line.startsWith(u"detail: ")) {
                const QRegularExpressionMatch detail = exceptionDetail().match(line);
                // An exception detail overwrites what the crash line gave; with any other detail
                // those values stand.
                if (detail.hasMatch()) {
                    const quint32 code = exceptionCode(detail.captured(1));
                    // Code C0000005 gives "exception 0xc0000005" here and, read as a signed 32-bit
                    // number, -1073741819 as signal_code.
                    report.insert(u"signal"_s, u"exception 0x%1"_s.arg(code, 8, 16, QLatin1Char('0')).left(32));
                    report.insert(u"signal_code"_s, qint32(code));
                    report.insert(u"fault_addr"_s, detail.captured(2).left(34));
                }
            } else if (line.startsWith(u"stage: ")) {
                report.insert(u"stage"_s, line.mid(7).trimmed().left(64));
            } else if (line.startsWith(u"version: ")) {
                // The crash may come from a run of another app version than the one uploading, so
                // the record's own version wins over the one passed in.
                const QString version = line.mid(9).trimmed();
                if (!version.isEmpty())
                    report.insert(u"app_version"_s, version.left(32));
            } else if (line.startsWith(u"backtrace:")) {
                phase = Phase::Backtrace;
            }
            break;
        case Phase::Backtrace:
            if (line.trimmed().isEmpty() || line.startsWith(u"crash: ")) {
                phase = Phase::Done;
                break;
            }
            // Frames beyond the limit are skipped, but the phase goes on until a blank line or the
            // next crash.
            if (frames.size() < kMaxFrames)
                frames.append(line.left(kMaxFrameLength));
            break;
        case Phase::Done:
            break;
        }
    }
    report.insert(u"frames"_s, frames);
    // Only the presence of the minidump is reported. Its name is the whole record name plus
    // ".dmp", as in "crash_x.txt.dmp".
    report.insert(u"artifacts"_s,
                  QFileInfo::exists(path + u".dmp"_s) ? QJsonArray{u"minidump"_s} : QJsonArray());
    if (const QString when = occurredAt(path); !when.isEmpty())
        report.insert(u"occurred_at"_s, when);

    QByteArray raw = redactDetails(text).toUtf8();
    if (raw.size() > kMaxRawBytes) {
        // If a three-byte character starts at byte 16383, byte 16384 is a continuation byte, so
        // the cut moves back to 16383 and the whole character goes. Reading at(cut) is in range
        // because the size is above the limit.
        int cut = kMaxRawBytes;
        // Back off to a lead byte, so that no character is split.
        while (cut > 0 && (uchar(raw.at(cut)) & 0xC0) == 0x80)
            --cut;
        raw.truncate(cut);
    }
    report.insert(u"raw"_s, QString::fromUtf8(raw));
    return report;
}

void CrashUploader::setAllowed(bool allowed)
{
    if (allowed == m_allowed)
        return;
    m_allowed = allowed;
    if (!allowed && m_running) {
        if (m_inFlight) {
            QNetworkReply *reply = m_inFlight;
            // abort() emits finished at once. Without clearing m_inFlight and disconnecting first,
            // the handler would treat the cut-off request as a network error and count the record
            // twice. The handler's deleteLater() no longer runs either, hence the one below.
            m_inFlight = nullptr;
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
            ++m_kept; // the record whose request was cut off stays
        }
        stop(u"crash reports switched off or offline"_s);
    }
}

// None of the early returns emits finished(); only a run that really began does.
void CrashUploader::start()
{
    if (m_running)
        return;
    if (m_deviceId.isEmpty()) {
        MORVID_LOG_WARNING(u"[CrashUploader] No device id; nothing sent"_s);
        return;
    }
    if (!m_allowed)
        return;
    const QStringList records = pendingRecords(m_folder.isEmpty() ? CrashReporter::crashesDir() : m_folder);
    if (records.isEmpty())
        return;
    if (!ServiceEndpoints::apiAvailableFor(u"CrashUploader"_s))
        return;
    m_queue = records.mid(0, kLimit);
    m_sent = 0;
    // Records over the limit count as kept from the outset: with 8 pending, 5 are queued and
    // m_kept starts at 3.
    m_kept = int(records.size() - m_queue.size());
    m_running = true;
    MORVID_LOG_INFO(u"[CrashUploader] %1 crash record(s) pending, sending up to %2"_s.arg(records.size())
                        .arg(m_queue.size()));
    sendNext();
}

void CrashUploader::sendNext()
{
    while (true) {
        if (m_queue.isEmpty()) {
            // Cleared before the signal, so that a slot connected to finished() can call start()
            // again.
            m_running = false;
            MORVID_LOG_INFO(u"[CrashUploader] Done: %1 sent, %2 kept"_s.arg(m_sent).arg(m_kept));
            emit finished(m_sent, m_kept);
            return;
        }
        if (!m_allowed) {
            stop(u"crash reports switched off or offline"_s);
            return;
        }
        const QString path = m_queue.takeFirst();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            discard(path, u"unreadable"_s);
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        // One post per call: the loop only skips files that cannot be opened, and the next record
        // waits for onUploadFinished().
        send(path, buildPayload(text, path, m_deviceId, m_appVersion), false);
        return;
    }
}

void CrashUploader::send(const QString &path, QJsonObject report, bool retry)
{
    const QUrl url = ServiceEndpoints::apiUrl(u"/v2/crashes"_s);
    if (url.isEmpty() || !m_allowed) {
        // The address was removed or the gate closed between two records.
        ++m_kept;
        // This path has already left the queue, and stop() counts only what is still queued, so it
        // was added to m_kept by hand.
        stop(url.isEmpty() ? u"no vendor API address"_s : u"crash reports switched off or offline"_s);
        return;
    }
    if (retry)
        report.remove(u"raw"_s);
    QNetworkRequest request = ApiReplies::request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(m_transferTimeoutMs);
    QNetworkReply *reply = m_network->post(request, QJsonDocument(report).toJson(QJsonDocument::Compact));
    m_inFlight = reply;
    ApiReplies::limitAnswer(reply, ApiReplies::kReceiptAnswerBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply, path, retry] {
        reply->deleteLater();
        if (m_inFlight != reply)
            return;
        m_inFlight = nullptr;
        onUploadFinished(reply, path, retry);
    });
}

// Each branch must end in sendNext(), send() or stop(); otherwise m_running stays true and start()
// does nothing from then on.
void CrashUploader::onUploadFinished(QNetworkReply *reply, const QString &path, bool retry)
{
    // Without an HTTP answer the attribute is an invalid QVariant, which converts to 0 and selects
    // the network error case.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString name = fileName(path);
    switch (status) {
    case 202: {
        // Accepted even when the receipt was too long to read: sending it again would count it twice.
        if (ApiReplies::answerTooLarge(reply))
            MORVID_LOG_WARNING(u"[CrashUploader] receipt for %1 not read (%2)"_s.arg(name, ApiReplies::errorText(reply)));
        const QJsonObject answer =
            QJsonDocument::fromJson(ApiReplies::readAnswer(reply, ApiReplies::kReceiptAnswerBytes)).object();
        const QString idText = Logger::escaped(answer.value(u"id").toVariant().toString(), 100);
        MORVID_LOG_INFO(u"[CrashUploader] Accepted %1 (id=%2%3)"_s.arg(
            name, idText, answer.value(u"dropped").toBool() ? u", dropped"_s : QString()));
        QFile::remove(path);
        ++m_sent;
        sendNext();
        return;
    }
    case 400:
        // Deleting it keeps a refused record from heading the queue again in every later run.
        discard(path, u"rejected (400)"_s);
        sendNext();
        return;
    case 413: {
        // The retry flag allows one second attempt per record. The text is read again because only
        // the path was carried over; if that fails, the record is discarded as well.
        if (!retry) {
            MORVID_LOG_WARNING(u"[CrashUploader] %1 too large, retrying without raw text"_s.arg(name));
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromUtf8(file.readAll());
                file.close();
                send(path, buildPayload(text, path, m_deviceId, m_appVersion), true);
                return;
            }
        }
        discard(path, u"too large even without raw text"_s);
        sendNext();
        return;
    }
    case 429:
        ++m_kept;
        stop(u"rate limited at %1"_s.arg(name));
        return;
    case 503:
        ++m_kept;
        stop(u"crash reporting disabled on the server (503) at %1"_s.arg(name));
        return;
    case 0:
        ++m_kept;
        stop(u"network error for %1: %2"_s.arg(name, ApiReplies::errorText(reply)));
        return;
    // Any other status lands here, even 200: only 202 counts as accepted.
    default:
        ++m_kept;
        stop(u"unexpected status %1 for %2"_s.arg(status).arg(name));
        return;
    }
}

// Discarded records count as neither sent nor kept, so the totals in finished() can be lower than
// the number found.
void CrashUploader::discard(const QString &path, const QString &reason)
{
    MORVID_LOG_WARNING(u"[CrashUploader] Discarding %1: %2"_s.arg(fileName(path), reason));
    QFile::remove(path);
}

// The caller has counted the record that stopped the run (when there is one) as kept.
void CrashUploader::stop(const QString &reason)
{
    m_kept += int(m_queue.size());
    m_queue.clear();
    MORVID_LOG_WARNING(u"[CrashUploader] Stopping: %1"_s.arg(reason));
    // With the queue now empty, this call ends the run and emits finished() before stop() returns,
    // so callers must return right after it.
    sendNext();
}
