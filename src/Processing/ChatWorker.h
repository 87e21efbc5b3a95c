#pragma once

#include "ChatRetrieval.h"
#include "ChatTypes.h"
#include "LlamaContext.h"

#include <QObject>

#include <atomic>
#include <vector>

// How one request's material is shown to the model.
struct ChatPlan
{
    QString mode;                       // "library", "full" or "excerpts"
    std::vector<LlamaMessage> messages;
    LlamaParams params;
    int promptTokens = 0;               // the need reported with the mode
    int contextTokens = 0;
    int transcriptTokens = 0;           // full system text + 8 (single-recording modes)
};

// Room kept for the reply: max(maxTokens, 256) + 64.
int chatAnswerReserve(int maxTokens);
// A source summary cut in proportion until it costs at most `limit` tokens or is 40 characters or
// shorter; `tokens` is its cost on return. A cut that would leave less than one character empties
// it (a cut of -1 would keep the whole text and never end).
QString cutSummaryToBudget(const QString &summary, int limit, const tokenCounter &counter, int &tokens);

// Timed paragraphs of rows of RecordingManager::getTimecodes(), blank ones left out.
QList<ChatSegment> segmentsFromRows(const QVariantList &rows);
// A recording's chat context from its rows: the speaker-labelled text when `labelled` and not
// empty, else `plain`; repetitions removed either way.
ChatRecordingContext buildRecordingContext(const QString &plain, const QVariantList &rows, bool labelled);

// Answers chat questions on the thread "ChatWorker" (owned by ChatEngine). generate() arrives by a
// queued call with its own copy of the request; the signals go back queued, each with the
// request's serial. cancel(), stop() and the read-outs are safe from any thread.
class ChatWorker : public QObject
{
    Q_OBJECT

public:
    explicit ChatWorker(QObject *parent = nullptr);
    ~ChatWorker() override;

    // Any thread: ends the running reply (the context's cancel flag).
    void cancel();
    // Any thread: ends the reply of `serial`, also when its decoding has not begun yet.
    void stop(quint64 serial);
    // Worker thread: frees the model for a model change. Between questions the model stays, with
    // the transcript it has read, whatever the screens do.
    void unloadModel();
    // Worker thread, through the memory-release registry: frees a model that holds GPU memory
    // while no reply runs. True when it did.
    bool releaseForTranscription();

    // The turns of the request's history that fit: newest first back to maxTurns, stopping at the
    // first that does not fit `budget`; chronological in the lists. Returns their cost.
    static int selectHistoryTurns(const ChatRequest &request, int maxTurns, int budget, const tokenCounter &counter,
                                  QStringList &roles, QStringList &contents);
    // The mode, messages and context settings for a request under a ceiling of `ceiling` tokens.
    ChatPlan planPrompt(const ChatRequest &request, int ceiling, const tokenCounter &counter);

    LlamaContext &context() { return m_context; }

    // Worker thread: builds the context of `serial` and keeps it for the questions asked in it.
    void buildContext(quint64 serial, const QString &plain, const QVariantList &rows, bool labelled);

signals:
    void contextBuilt(quint64 serial, const ChatRecordingContext &context);
    void modeResolved(quint64 serial, const QString &mode, int promptTokens, int contextTokens);
    void tokenProduced(quint64 serial, const QString &piece);
    void finished(quint64 serial, const QString &rawText);
    void failed(quint64 serial, const QString &error, int kind);

public slots:
    void generate(const ChatRequest &request);

private:
    void run(const ChatRequest &request);
    // After a model was freed: returns to the system the heap its vocabulary and buffers leave
    // free in this thread's arena, which the allocator keeps unless asked.
    void returnFreeHeap(const QString &why);
    QString libraryMaterial(const ChatRequest &request, int budget, int historyTokens, int promptTokens,
                            int questionTokens, int reserve, const tokenCounter &counter) const;

    LlamaContext m_context;
    QString m_cachedSystemText;
    int m_cachedSystemTokens = -1;
    std::atomic<quint64> m_stoppedSerial{0};
    quint64 m_contextSerial = 0;
    ChatRecordingContext m_recordingContext;
};
