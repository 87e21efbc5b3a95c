/*
 * Reads the hold setting from the environment once, on the first call, and keeps it for the life
 * of the process. When a caller's status and recording id match it, the calling thread sleeps for
 * good.
 */
#include "ProcessingTestHold.h"

#include "Logger.h"

#include <QThread>

namespace {

struct TestHold
{
    QString status;
    int recordingId = -1; // -1: any recording
};

TestHold readTestHold()
{
    const QString value = qEnvironmentVariable("MORVID_TEST_HOLD_STAGE").trimmed();
    TestHold hold;
    hold.status = value.section(QLatin1Char(':'), 0, 0);
    // Takes everything after the first colon: "diarizing:12" holds recording 12, "diarizing:"
    // holds any recording, and "diarizing:12:3" fails the number check.
    const QString id = value.section(QLatin1Char(':'), 1);
    if (!id.isEmpty()) {
        bool ok = false;
        hold.recordingId = id.toInt(&ok);
        if (!ok || hold.recordingId <= 0)
            hold.status.clear(); // a malformed id holds nothing rather than every recording
    }
    return hold;
}

} // namespace

void holdForTestIfAsked(const QString &status, int recordingId)
{
    static const TestHold hold = readTestHold();
    if (hold.status.isEmpty() || hold.status != status || (hold.recordingId > 0 && hold.recordingId != recordingId))
        return;
    MORVID_LOG_WARNING(QStringLiteral("[Queue] recording %1 held at %2 until the process is killed "
                                      "(MORVID_TEST_HOLD_STAGE)")
                           .arg(recordingId)
                           .arg(status));
    for (;;)
        QThread::sleep(3600);
}
