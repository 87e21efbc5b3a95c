#pragma once

#include "ChatTypes.h"
#include "LlamaContext.h"
#include "export/TranscriptText.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

class ChatWorker;
class QThread;
class RecordingManager;
class TranscriptRowReader;

// The conversation behind a recording's question-and-answer panel (context property
// "chatEngine"). Questions about the recording, its folder or the whole library become a
// ChatRequest answered by a ChatWorker on the thread "ChatWorker"; the reply streams back with
// reasoning blocks hidden, and both sides are kept in the library. Main thread only.
class ChatEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool generating READ isGenerating NOTIFY generatingChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(QString contextMode READ contextMode NOTIFY contextModeChanged)
    Q_PROPERTY(QString scope READ scope WRITE setScope NOTIFY scopeChanged)
    Q_PROPERTY(int folderId READ folderId NOTIFY folderChanged)
    Q_PROPERTY(QString folderName READ folderName NOTIFY folderChanged)
    Q_PROPERTY(QStringList searchedRecordings READ searchedRecordings NOTIFY searchedRecordingsChanged)
    Q_PROPERTY(bool hasTranscript READ hasTranscript NOTIFY hasTranscriptChanged)

public:
    explicit ChatEngine(const QString &modelPath, QObject *parent = nullptr);
    // Stops the thread "ChatWorker" (requestStop) and waits for it at most 10 s; a thread still
    // running then is left to the process exit.
    ~ChatEngine() override;

    // Ends the thread "ChatWorker" without waiting for it: an answer being written is stopped (the
    // language model stops at its next stop point); no question is answered after this.
    void requestStop();
    // Waits for the thread to end, at most until `deadline`; true once it has.
    bool waitForStop(QDeadlineTimer deadline);

    void setRecordingManager(RecordingManager *manager);
    // A new model file takes effect from the next reply: the unload is queued to the worker, so
    // it runs after a reply that is still decoding.
    void setModelPath(const QString &path);
    QString modelPath() const { return m_modelPath; }
    // The compute-device setting ("auto", "cpu", a card); the next model load uses it.
    void setComputeDevice(const QString &device) { m_computeDevice = device; }
    QString computeDevice() const { return m_computeDevice; }

    bool isGenerating() const { return m_generating; }
    bool isLoading() const { return m_loading; }
    QString contextMode() const { return m_contextMode; }
    QString scope() const { return m_scope; }
    void setScope(const QString &value);
    int folderId() const { return m_folderId; }
    QString folderName() const { return m_folderName; }
    QStringList searchedRecordings() const { return m_searchedRecordings; }
    bool hasTranscript() const { return m_transcriptAwaited || !m_transcript.isEmpty(); }

    Q_INVOKABLE QVariantList citationsFor(const QString &answer);
    Q_INVOKABLE void setTranscriptionContext(const QString &transcription, int recordingId);
    Q_INVOKABLE void setTranscriptionContext(const QString &transcription);
    // As setTranscriptionContext with the recording's stored transcript, its text read with its
    // rows off the window thread (a long transcript holds megabytes); hasTranscript holds from
    // here when the recording has one.
    Q_INVOKABLE void setRecordingContext(int recordingId);
    Q_INVOKABLE QVariantList loadChatHistory();
    // The visible text of the answer under way, for a screen that shows the conversation again
    // while it streams; empty when none is.
    Q_INVOKABLE QString streamedReply() const { return m_generating ? m_streamedText : QString(); }
    Q_INVOKABLE void sendMessage(const QString &text);
    Q_INVOKABLE void stopGeneration();
    Q_INVOKABLE void clearHistory();
    // Whether the worker holds a loaded model; waits for the reply under way, if any.
    bool holdsModel() const;

    // The folder and library material (main thread).
    QList<ChatSource> collectLibrarySources(const QString &question);
    static QString librarySystemPrompt(const QString &folderName);
    static QString recordingSystemPrompt();

signals:
    void generatingChanged();
    void loadingChanged();
    void hasTranscriptChanged();
    void contextModeChanged();
    void scopeChanged();
    void searchedRecordingsChanged();
    void folderChanged();
    void tokenReceived(const QString &token);
    void responseReady(const QString &text);
    void generationComplete();
    void errorOccurred(const QString &error);
    void requestGeneration(const ChatRequest &request);

private slots:
    void onWorkerMode(quint64 serial, const QString &mode, int promptTokens, int contextTokens);
    void onWorkerToken(quint64 serial, const QString &piece);
    void onWorkerFinished(quint64 serial, const QString &rawText);
    void onWorkerFailed(quint64 serial, const QString &error, int kind);
    void onContextBuilt(quint64 serial, const ChatRecordingContext &context);

private:
    void refreshFolder();
    // The recording whose context questions read from now on: `transcription`, or the stored text
    // when `fromLibrary` (`awaited` telling whether there is one until it is read).
    void switchContext(const QString &transcription, int recordingId, bool fromLibrary, bool awaited);
    void loadHistoryContext();
    // Removes the question of a reply that ended without an answer, from the history and from
    // the recording it was stored under.
    void dropUnansweredQuestion(int recordingId);
    // Ends the running reply with what it produced so far: stored as the answer (or its question
    // dropped when there is none), then responseReady and generationComplete.
    void finishReply();
    // Reads the recording's rows and hands them to the worker, which builds the context off the
    // window thread (a six-hour meeting takes about a second) and sends it back.
    void buildTimecodedContext();
    void postContext(quint64 serial, const QString &plain, const QVariantList &rows, bool labelled);
    // The rows of the recording's context, read off the window thread, on to the worker.
    void postReadContext(quint64 serial, const TranscriptRows &rows, const QString &storedText);
    // Ends the engine's side of the running reply at once (clear, another recording): its late
    // signals no longer match.
    void abandonReply();
    void resetFilter();
    void setGenerating(bool on);
    void setLoading(bool on);
    bool isCurrent(quint64 serial) const { return m_generating && serial == m_activeSerial; }
    QList<ChatSegment> segmentsOf(int recordingId) const;

    QString m_modelPath;
    QString m_computeDevice = QStringLiteral("auto");
    QString m_transcript;
    QString m_summary;
    QList<ChatSegment> m_segments;
    QPointer<RecordingManager> m_recordingManager;
    int m_recordingId = -1;
    QThread *m_workerThread = nullptr;
    ChatWorker *m_worker = nullptr;
    QList<LlamaMessage> m_history;
    QString m_contextMode;
    QString m_scope = QStringLiteral("recording");
    QStringList m_searchedRecordings;
    int m_folderId = 0;
    QString m_folderName;
    QString m_streamedText;
    QString m_rawReply;
    QString m_pendingText;
    bool m_insideReasoning = false;
    bool m_generating = false;
    bool m_loading = false;
    bool m_questionPending = false;
    quint64 m_nextSerial = 0;
    quint64 m_contextSerial = 0;   // the context last asked of the worker
    bool m_contextLabelled = false; // whether that context's rows name speakers
    bool m_contextReading = false;  // its rows are still being read
    bool m_textFromLibrary = false; // its plain text is the stored one, read with the rows
    bool m_transcriptAwaited = false; // the stored one is not empty and still on its way
    // A question asked while they are: sent once the context is on its way to the worker, so that
    // the worker builds the context before it answers.
    std::optional<ChatRequest> m_heldRequest;
    std::unique_ptr<TranscriptRowReader> m_rowReader; // reads the context's rows; made on first use
    quint64 m_activeSerial = 0;    // the reply under way; 0 none
    int m_activeRecordingId = -1;  // the recording its question was stored under
};
