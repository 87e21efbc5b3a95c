/*
 * Builds the tour's library from a JSON fixture in two passes over the recordings. The first pass
 * cuts an audio file for each recording and registers it to obtain an id; the second writes
 * speakers, transcript, summary and chat under those ids. The split is needed because a chat turn
 * may cite a recording that is added later. load() comes before seed(), which fills the key-to-id
 * and key-to-title maps for its own second pass and for later callers. A DriveError stops the work
 * where it stands, and nothing already written is rolled back.
 */
#include "TourLibrary.h"

#include "RecordingManager.h"
#include "TranscriptionTypes.h"
#include "WindowDriver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

void runFfmpeg(const QStringList &arguments, const QString &what)
{
    // ffmpeg's own error text goes to this process's stderr, so the exception only has to name the
    // file. -nostdin keeps ffmpeg off the terminal, and -y overwrites a file from an earlier run
    // instead of asking.
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(u"ffmpeg"_s, QStringList{u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s} + arguments);
    // The exit code is read only after both waits succeed. If a wait runs out, the throw destroys
    // the QProcess, which kills an ffmpeg that is still running.
    if (!ffmpeg.waitForStarted(10000) || !ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0)
        throw DriveError(u"ffmpeg could not make "_s + what);
}

// A quiet room tone: what the player plays is never heard in the tour, but the file is a real
// recording of the stated length.
QString roomTone(const QString &scratchDir, int seconds)
{
    const QString path = scratchDir + u"/roomtone.m4a"_s;
    runFfmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s,
               u"anoisesrc=color=pink:amplitude=0.004:sample_rate=16000:duration=%1"_s.arg(seconds), u"-ac"_s,
               u"1"_s, u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"16k"_s, path},
              path);
    return path;
}

QString withIds(QString text, const QHash<QString, int> &ids)
{
    static const QRegularExpression reference(u"#@([A-Za-z0-9_]+)"_s);
    QRegularExpressionMatch match;
    // Each round replaces the first reference left and searches the changed text again. The loop
    // ends because the replacement holds no "@". With a = 3 and b = 12, "#@a, #@b" becomes "#3,
    // #@b" and then "#3, #12".
    while ((match = reference.match(text)).hasMatch()) {
        const int id = ids.value(match.captured(1), -1);
        if (id < 0)
            throw DriveError(u"a chat turn cites the unknown recording "_s + match.captured(1));
        text.replace(match.capturedStart(), match.capturedLength(), u"#"_s + QString::number(id));
    }
    return text;
}

} // namespace

TourLibrary TourLibrary::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DriveError(u"cannot read "_s + path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // False for text that does not parse and also for valid JSON whose root is an array.
    if (!document.isObject())
        throw DriveError(u"%1: %2"_s.arg(path, error.errorString()));
    TourLibrary library;
    library.fixture = document.object();
    return library;
}

void TourLibrary::seed(RecordingManager *library, const QString &recordsDir, const QString &scratchDir,
                       const QString &language)
{
    QDir().mkpath(recordsDir);
    const QJsonArray recordings = fixture.value(u"recordings"_s).toArray();
    // One tone, a second longer than the longest recording, serves for all the cuts: lengths of 40
    // and 95 seconds need a tone of 96.
    int longest = 0;
    for (const QJsonValue &value : recordings)
        longest = qMax(longest, value.toObject().value(u"seconds"_s).toInt());
    const QString tone = roomTone(scratchDir, longest + 1);

    // Oldest first, so that ids follow the order in which the recordings were made.
    QList<QJsonObject> ordered;
    for (const QJsonValue &value : recordings)
        ordered.append(value.toObject());
    // A larger hoursAgo is older and sorts first. The stable sort keeps the fixture's order among
    // recordings of equal age.
    std::stable_sort(ordered.begin(), ordered.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"hoursAgo"_s).toDouble() > b.value(u"hoursAgo"_s).toDouble();
    });

    // Read once, so that the ages stay exact relative to each other however long the ffmpeg runs
    // take.
    const QDateTime now = QDateTime::currentDateTime();
    for (const QJsonObject &recording : ordered) {
        const QString key = recording.value(u"key"_s).toString();
        const QString title = recording.value(u"title"_s).toString();
        const int seconds = recording.value(u"seconds"_s).toInt();
        const QString audio = recordsDir + u"/"_s + key + u".m4a"_s;
        // Stream copy cuts the encoded tone without encoding it again.
        runFfmpeg({u"-i"_s, tone, u"-t"_s, QString::number(seconds), u"-c"_s, u"copy"_s, audio}, audio);
        // Fractions of an hour count: 1.5 becomes 5400 seconds before now.
        const QDateTime createdAt = now.addSecs(-qint64(recording.value(u"hoursAgo"_s).toDouble() * 3600));
        const int id = library->addRecording(title, audio, seconds, false, createdAt);
        if (id <= 0)
            throw DriveError(u"the library did not take "_s + title);
        ids.insert(key, id);
        titles.insert(key, title);
    }

    for (const QJsonObject &recording : ordered) {
        const int id = ids.value(recording.value(u"key"_s).toString());
        QList<TranscriptionSegment> segments;
        QStringList labels;
        QStringList segmentLabels;
        QStringList texts;
        // A row is start, end, label, text. The segments, texts and segmentLabels lists grow
        // together, so one index means the same segment in each, while labels holds each non-empty
        // label once, in order of first appearance: speaker_2, speaker_1, speaker_2 gives two
        // labels.
        for (const QJsonValue &value : recording.value(u"segments"_s).toArray()) {
            const QJsonArray row = value.toArray();
            TranscriptionSegment segment;
            segment.start = row.at(0).toDouble();
            segment.end = row.at(1).toDouble();
            segment.text = row.at(3).toString();
            segments.append(segment);
            texts.append(segment.text);
            const QString label = row.at(2).toString();
            segmentLabels.append(label);
            if (!label.isEmpty() && !labels.contains(label))
                labels.append(label);
        }
        if (!segments.isEmpty()) {
            QHash<QString, int> labelIds;
            // Fills labelIds, which the renaming below needs to turn a fixture label into a
            // speaker id.
            if (!library->rewriteSpeakerTurns(id, labels, u"diarization"_s, &segments, segmentLabels, &labelIds))
                throw DriveError(u"the library did not take the speakers of "_s + titles.value(ids.key(id)));
            const QJsonObject names = recording.value(u"names"_s).toObject();
            for (auto name = names.begin(); name != names.end(); ++name)
                library->renameSpeaker(labelIds.value(name.key()), name.value().toString());
            library->setSpeakerCount(id, int(labels.size()));
            library->setDiarizationStatus(id, u"done"_s);
            library->setLanguage(id, language);
            library->setResultModel(id, u"transcription"_s, u"whisper_model"_s);
            library->updateTranscription(id, texts.join(u' '));
        }
        const QString summary = recording.value(u"summary"_s).toString();
        if (!summary.isEmpty()) {
            // A fixture entry without a preset counts as "meeting".
            library->setSummaryPreset(id, recording.value(u"preset"_s).toString(u"meeting"_s));
            library->setResultModel(id, u"summary"_s, u"llama_model"_s);
            library->updateSummary(id, summary);
        }
        // Outside the checks above, so a recording without transcript or summary can still have a
        // chat.
        for (const QJsonValue &value : recording.value(u"chat"_s).toArray()) {
            const QJsonArray turn = value.toArray();
            library->addChatMessage(id, turn.at(0).toString(), withIds(turn.at(1).toString(), ids));
        }
        library->updateProcessingStatus(id, u"completed"_s);
    }
}
