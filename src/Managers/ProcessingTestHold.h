#pragma once

#include <QString>

// MORVID_TEST_HOLD_STAGE=<status>[:<recording id>] stops the queue for good once it has stored
// that state of the recording (of any recording without an id): "transcribing" once the first
// part of the transcript is kept, "diarizing" and "summarizing" once the status is written. It
// logs one line and blocks the calling (main) thread until the process is killed. Meant for the
// tests that kill the program in a given stage; without the variable it returns at once.
void holdForTestIfAsked(const QString &status, int recordingId);
