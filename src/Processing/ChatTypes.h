#pragma once

// The values one chat reply needs, copied from the chat engine (main thread) into the queued call
// to its worker, so the two threads never share a list.

#include "LlamaContext.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One timed paragraph of a transcript (the keys of RecordingManager::getTimecodes).
struct ChatSegment
{
    double startTime = 0.0;
    double endTime = 0.0;
    QString text;
    QString speakerName;
};

// One recording read for a folder or library answer.
struct ChatSource
{
    int recordingId = -1;
    QString title;
    QString header;      // "[#id] "title" (yyyy-MM-dd)": what answers cite
    QString summary;
    QString transcript;
    QList<ChatSegment> segments;
};

// Everything one reply needs.
struct ChatRequest
{
    QString systemPrompt;
    QString transcript;
    QString summary;
    QList<ChatSegment> segments;
    QStringList historyRoles;
    QStringList historyContents;
    QString question;
    LlamaParams params;
    QList<ChatSource> sources;   // folder and library questions only
    // Which question of the engine this is: every worker signal carries it back, so the engine
    // can drop what a cleared or replaced conversation's reply still sends.
    quint64 serial = 0;
    int recordingId = -1;
    // The recording context it was asked in: the worker builds that context itself, off the
    // window thread, and answers with it once built (ChatWorker::buildContext).
    quint64 contextSerial = 0;
};

// The single-recording material the worker builds from the rows read for it.
struct ChatRecordingContext
{
    QString transcript;
    QList<ChatSegment> segments;
};

Q_DECLARE_METATYPE(ChatSegment)
Q_DECLARE_METATYPE(ChatSource)
Q_DECLARE_METATYPE(ChatRequest)
Q_DECLARE_METATYPE(ChatRecordingContext)
