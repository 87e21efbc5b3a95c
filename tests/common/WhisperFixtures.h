// Shared by the transcription tests: the generated whisper model, generated speech recordings and
// fast decoding settings.
#pragma once

#include "AudioFixtures.h"
#include "WhisperEngine.h"
#include "WhisperModelGenerator.h"

#include <whisper.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace whisperfixtures {

// Ten sentences that differ enough for the generated model to decode each window differently.
inline QStringList sentences()
{
    return {
        QStringLiteral("The quarterly budget review starts with the marketing numbers, which look better than last year."),
        QStringLiteral("Can we move the product launch to the second week of March, or is that too late for the partners?"),
        QStringLiteral("I will send the updated schedule to everyone after lunch, together with the notes from this call."),
        QStringLiteral("Our biggest risk is the supplier in Poland, because their delivery times keep changing every month."),
        QStringLiteral("Let us take five minutes to go through the open questions before we finish the meeting today."),
        QStringLiteral("The new office in Lisbon opens in June, and we still need two more engineers for the team there."),
        QStringLiteral("Please check the contract again, the payment terms on page four are not what we agreed on."),
        QStringLiteral("Thank you all for joining so early, I know it is still dark outside for some of you."),
        QStringLiteral("The training sessions went well, although the second group asked for more practical examples."),
        QStringLiteral("We should decide about the conference booth before Friday, otherwise the good spots are gone."),
    };
}

// The generated test model, written once per process into `dir`.
inline QString tinyModel(const QString &dir)
{
    const QString path = dir + QStringLiteral("/ggml-tiny-test.bin");
    if (!QFileInfo::exists(path) && !WhisperModelGenerator::write(path, WhisperModelShape::tiny()))
        return QString();
    return path;
}

// espeak-ng sentences at 16 kHz, each followed by `pauseSeconds` of silence, the whole over a
// faint noise floor (digital silence would make the mel floor depend on the loudest moment).
// Repeats the sentence list until `minSeconds` are reached.
inline std::vector<float> speech(const QString &scratchDir, double pauseSeconds, double minSeconds,
                                 int firstSentence = 0)
{
    std::vector<float> out;
    const QStringList list = sentences();
    for (int i = firstSentence; out.size() < size_t(minSeconds * 16000); ++i) {
        const int index = i % int(list.size());
        const QString path = scratchDir + QStringLiteral("/sentence%1.wav").arg(index);
        if (!QFileInfo::exists(path) && !fixtures::speech(path, list.at(index), 16000))
            return {};
        const fixtures::Sound sound = fixtures::readSound(path);
        out.insert(out.end(), sound.samples.begin(), sound.samples.end());
        out.insert(out.end(), size_t(pauseSeconds * 16000), 0.0f);
    }
    const std::vector<float> floor = fixtures::noise(std::int64_t(out.size()), 0.003f, 7);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += floor[i];
    return out;
}

inline bool writeWav(const QString &path, const std::vector<float> &samples)
{
    return fixtures::writeSound(path, 16000, 1, samples);
}

// Greedy decoding with one candidate and no temperature fallback: the same text every time,
// and quick. Beam search and fallbacks are whisper.cpp's own business.
inline void fastDecoding(whisper_full_params &params)
{
    params.strategy = WHISPER_SAMPLING_GREEDY;
    params.greedy.best_of = 1;
    params.beam_search.beam_size = 1;
    params.temperature_inc = 0.0f;
}

// fastDecoding on one thread, for the tests that go through the whole program and are not about
// the engine's threads: the generated model's steps are so small that ggml's threads spend them
// waiting for each other, which on a busy machine turns each decoded token into a second.
inline void fastDecodingOneThread(whisper_full_params &params)
{
    fastDecoding(params);
    params.n_threads = 1;
}

// Collects everything one run emits, in order.
struct RunRecorder
{
    QStringList events; // "started", "progress", "segments", "checkpoint", "completed", "failed"
    QList<int> progress;
    QList<QList<TranscriptionSegment>> live;
    QList<TranscriptCheckpoint> checkpoints;
    TranscriptionResult result;
    QString error;

    QList<QMetaObject::Connection> connections;

    explicit RunRecorder(WhisperEngine &engine)
    {
        connections << QObject::connect(&engine, &WhisperEngine::transcriptionStarted, [this](const QString &) { events << u"started"_s; });
        connections << QObject::connect(&engine, &WhisperEngine::progressUpdated, [this](const QString &, int p) {
            if (events.isEmpty() || events.last() != u"progress"_s)
                events << u"progress"_s;
            progress << p;
        });
        connections << QObject::connect(&engine, &WhisperEngine::segmentsDecoded, [this](const QString &, const QList<TranscriptionSegment> &s) {
            events << u"segments"_s;
            live << s;
        });
        connections << QObject::connect(&engine, &WhisperEngine::checkpointed, [this](const QString &, const TranscriptCheckpoint &c) {
            events << u"checkpoint"_s;
            checkpoints << c;
        });
        connections << QObject::connect(&engine, &WhisperEngine::transcriptionCompleted, [this](const QString &, const TranscriptionResult &r) {
            events << u"completed"_s;
            result = r;
        });
        connections << QObject::connect(&engine, &WhisperEngine::transcriptionFailed, [this](const QString &, const QString &e) {
            events << u"failed"_s;
            error = e;
        });
    }
    ~RunRecorder()
    {
        for (const auto &c : connections)
            QObject::disconnect(c);
    }
    int endings() const { return int(events.count(u"completed"_s) + events.count(u"failed"_s)); }
};

inline TranscriptionTask taskFor(const QString &path, const QString &language = QString())
{
    TranscriptionTask task(path, path + u"_transcription.json"_s, TranscriptionTask::JSON);
    task.language = language;
    return task;
}

} // namespace whisperfixtures
