#pragma once

#include "LlamaContext.h"
#include "SummaryTask.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

// The localised names of the meeting format's sections and of its internal labels.
struct SectionHeadings
{
    QString summary;
    QString detailedSummary;
    QString suggestedSteps;
    QString themes;
    QString decisions;
    QString risks;
    QString blockers;
    QString openQuestions;
};

// The summary and title engine. Lives on the summary worker thread and runs one job at a time,
// synchronously, reporting through its signals. A transcript of any length becomes one summary by
// map-reduce: chunks cut at sentence ends to fit the context are summarised one by one, and two or
// more chunk summaries are merged by one more generation. cancel() and isBusy() may be called from
// any thread.
class LlamaEngine : public QObject
{
    Q_OBJECT

public:
    explicit LlamaEngine(const LlamaConfig &config = LlamaConfig(), QObject *parent = nullptr);
    ~LlamaEngine() override;

    void setConfig(const LlamaConfig &config);
    // Runs the whole job; exactly one of summaryCompleted and summaryFailed follows.
    void summarize(const SummaryTask &task);
    // Any thread. A cancel that comes before a job begins ends that job at once; the flag is
    // cleared when a job ends.
    void cancel();
    bool isBusy() const { return m_busy.load(); }
    // Frees a GPU model between jobs when a transcription wants the memory.
    bool releaseModelIfIdle();

    LlamaParams paramsFromConfig() const;
    QStringList splitSentences(const QString &text, int maxTokens, const LlamaParams &params);
    static SectionHeadings sectionHeadings(const QString &language);
    QString systemPromptFor() const;
    QString languageInstruction() const;
    QString buildChunkPrompt(const QString &chunk, int index, int count) const;
    QString buildMergePrompt(const QString &joined, int count) const;
    QString reduceSummaries(const QStringList &chunkSummaries, const LlamaParams &params);
    static QString joinChunkSummaries(const QStringList &chunkSummaries);

    // Reply clean-up: pure functions of the reply, its source text, the preset and whether the
    // generation stopped at its token limit.
    static QString trimToTokenLimit(const QString &reply, const QString &source, const QString &preset,
                                    bool stoppedAtTokenLimit);
    static QString cleanOutput(const QString &reply, const QString &preset);
    static QString cleanSummary(const QString &text);
    static QString stripSummaryMarkers(const QString &text);
    static QString stripBracketThinking(const QString &text);
    static int findSummaryHeading(const QString &text);
    static int findFirstSectionHeading(const QString &text);
    static int findStandaloneHeading(const QString &text);
    static int findSecondSummaryHeading(const QString &text);
    static bool isSectionHeadingLine(const QString &line);

    const LlamaContext &languageModel() const { return m_context; }

    // Tests only: sees every request (chunk, merge or title) just before it goes to the model.
    using RequestObserver = std::function<void(const std::vector<LlamaMessage> &messages, const LlamaParams &params)>;
    void setRequestObserver(RequestObserver observer) { m_requestObserver = std::move(observer); }

signals:
    void progressUpdated(const QString &taskId, int progress);
    void summaryStarted(const QString &taskId);
    void summaryCompleted(const QString &taskId, const QString &resultText);
    void summaryFailed(const QString &taskId, const QString &errorMessage);
    void chunkProcessed(const QString &taskId, int chunkIndex, const QString &chunkResult);

private:
    void runSummary(const SummaryTask &task);
    bool mapChunks(QStringList &chunks, int budget, const LlamaParams &params, QStringList &summaries);
    void generateTitle(const SummaryTask &task);
    int tokenCount(const QString &text, const LlamaParams &params);
    bool generate(const std::vector<LlamaMessage> &messages, const LlamaParams &params,
                  const std::function<bool(const QString &)> &onToken, QString &output, QString &error);

    LlamaConfig m_config;
    LlamaContext m_context;
    SummaryTask m_currentTask;
    bool m_speakersToldApart = true;
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_cancelRequested{false};
    RequestObserver m_requestObserver;
};
