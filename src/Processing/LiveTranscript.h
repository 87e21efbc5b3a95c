#pragma once

// The pure half of the speech engine's live output and resume: turning whisper tokens into words,
// how much of an interrupted run's checkpoint to take over, whether a checkpoint belongs to this
// run, where decoding goes on and how a partial call's progress maps onto the whole recording.
// Stateless apart from WordAssembler; any thread.

#include "TranscriptionTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Gathers the text tokens of one segment into words. A token whose text begins with a space
// starts a new word; the others continue the pending one, so characters whisper split over
// several tokens are decoded whole. Times are seconds.
class WordAssembler
{
public:
    void add(const QByteArray &tokenText, double start, double end);
    // Finishes the pending word and hands over the words.
    QList<TranscriptionWord> finish();

private:
    void flush();

    QByteArray m_pending;
    double m_start = 0.0;
    double m_end = 0.0;
    QList<TranscriptionWord> m_words;
};

// How many leading checkpoint segments to take over: up to the last sentence end among the last
// six raw texts, else all of them.
int keptCountToSentenceEnd(const QStringList &rawTexts);

// A checkpoint is taken over only when it comes from a run with the same fingerprint, has one raw
// text per segment and its last segment ends at most a second after the audio.
bool checkpointUsable(const TranscriptCheckpoint &checkpoint, const QString &runFingerprint, double audioSeconds);

// Where a whisper_full call starts: after the last committed segment.
struct ResumePoint
{
    qint64 startSample = 0;
    double offsetSeconds = 0.0;
    int progressBase = 0; // percent of the audio already covered
    bool decodes = false; // at least one second is left
};
ResumePoint resumePointAfter(const QList<TranscriptionSegment> &committed, qint64 totalSamples);

// The whole recording's percentage for progress p (0..100) of a call that started at `base`.
int overallProgress(int base, int p);

// Adds `offset` seconds to a segment's and its words' times.
void shiftSegment(TranscriptionSegment &segment, double offset);
