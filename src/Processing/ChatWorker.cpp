/*
 * Answers chat requests with the language model: it fits a prompt into the context available,
 * decodes it and reports by signals that carry the request's serial. generate first fills in the
 * recording context that an earlier buildContext left here, then run asks for the context ceiling,
 * lets planPrompt choose the material and streams the pieces. The recording context and the cached
 * token count are plain members without a lock, so the methods that use them must run one after
 * another. A stop is instead recorded in an atomic serial that run checks before and during
 * decoding.
 */
#include "ChatWorker.h"

#include "EnginePolicy.h"
#include "Logger.h"
#include "SystemMemory.h"

#include <QElapsedTimer>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Caps the context of library and excerpt prompts however high the ceiling is; a full transcript
// may go beyond it.
constexpr int kPromptCap = 16384;
// Tokens added to each message's own count, so that the plan leaves room beyond the bare text.
constexpr int kTurnOverhead = 8;
// With a smaller share than this per recording, libraryMaterial returns nothing at all.
constexpr int kSmallestSourceBudget = 64;
constexpr int kSmallestPassageBudget = 32;
constexpr int kUncutSummaryLength = 40;

const QString kFullTranscriptHeading = u"\n\nFull meeting transcript:\n\n"_s;
const QString kTooLongNote =
    u"\n\nThe transcript is too long to show in full. You are given the meeting summary and the transcript passages "
    "most relevant to the question, with timestamps. If they do not contain the answer, say that the relevant part "
    "of the meeting may not be included."_s;
const QString kSummaryHeading = u"\n\nMeeting summary:\n"_s;
const QString kExcerptPassagesHeading = u"\n\nTranscript passages:\n"_s;
const QString kRecordingsOpening = u"\n\n<recordings>\n"_s;
const QString kRecordingsClosing = u"\n</recordings>"_s;
const QString kNotesHeading = u"Notes:\n"_s;
const QString kSourcePassagesHeading = u"Transcript passages:\n"_s;

// The chat's log lines name the engine's file, whichever of its files writes them.
void chatLog(int level, const QString &message)
{
    Logger::instance()->log(level, message, u"src/Processing/ChatEngine.cpp"_s);
}

// The CPU marker after a GPU crash applies to one request, whatever way it ends.
class CpuMarker
{
public:
    CpuMarker() : m_taken(EnginePolicy::isCpuForNextJob(u"llama"_s)) {}
    ~CpuMarker()
    {
        // Consumed only if it was seen at the start, so a marker set while this request runs still
        // applies to the next one.
        if (m_taken) EnginePolicy::consumeCpuForNextJob(u"llama"_s);
    }
    bool taken() const { return m_taken; }

private:
    bool m_taken;
};

} // namespace

// Tokens kept free for the answer: a limit of 1000 reserves 1064, and a limit of 100 is raised to
// 256 and reserves 320.
int chatAnswerReserve(int maxTokens)
{
    return std::max(maxTokens, 256) + 64;
}

// Shortens in proportion to the overshoot and counts again until the text fits: 900 characters at
// 300 tokens with a limit of 100 become 299 characters. `tokens` ends as the count of the returned
// text. A text of 40 characters or fewer is returned as it is, even above the limit.
QString cutSummaryToBudget(const QString &summary, int limit, const tokenCounter &counter, int &tokens)
{
    QString text = summary;
    tokens = counter(text);
    while (tokens > limit && text.size() > kUncutSummaryLength) {
        // The "- 1" makes each round shorter than the last, so the loop ends; the 64-bit product
        // cannot overflow.
        const qint64 cut = qint64(text.size()) * qint64(limit) / qint64(std::max(tokens, 1)) - 1;
        if (cut < 1) {
            text.clear();
            tokens = 0;
            break;
        }
        text = text.left(cut);
        tokens = counter(text);
    }
    return text;
}

ChatWorker::ChatWorker(QObject *parent)
    : QObject(parent)
{
}

ChatWorker::~ChatWorker() = default;

void ChatWorker::cancel()
{
    m_context.cancel();
}

// Marks this serial and all lower ones as stopped, which relies on the engine's serials rising.
// The loop only ever raises the mark: a failed exchange reloads `known`, so a late stop for an
// older reply cannot undo a newer one.
void ChatWorker::stop(quint64 serial)
{
    quint64 known = m_stoppedSerial.load();
    while (known < serial && !m_stoppedSerial.compare_exchange_weak(known, serial)) {
    }
    // Comes after the mark, so that run still sees the stop if the context clears its own flag
    // when it begins.
    m_context.cancel();
}

void ChatWorker::unloadModel()
{
    // Asked before the unload, so that the heap is returned and the release logged only when a
    // model was really held.
    const bool held = m_context.hasModel();
    m_context.unload();
    // Token counts belong to the model that made them.
    m_cachedSystemText.clear();
    // -1 means nothing is cached; 0 is a count that can occur.
    m_cachedSystemTokens = -1;
    if (held) returnFreeHeap(u"another model was chosen"_s);
}

bool ChatWorker::releaseForTranscription()
{
    if (!m_context.releaseForTranscription()) return false;
    returnFreeHeap(u"its memory is wanted for a transcription"_s);
    return true;
}

void ChatWorker::returnFreeHeap(const QString &why)
{
    // The vocabulary alone is tens of MB of small blocks, which stay with the allocator unless asked.
    QElapsedTimer timer;
    timer.start();
    platform::releaseFreeHeap();
    chatLog(Logger::Info, u"[ChatEngine] chat model released, %1 (free heap returned in %2 ms)"_s.arg(why).arg(timer.elapsed()));
}

// Walks from the newest turn back and stops at the first that does not fit, so the history kept
// has no gap. With a budget of 100 and turns of 30, 40 and 50 tokens, newest first, the sums are
// 38, 86 and 144: two turns stay and 86 is returned. Prepending keeps them in spoken order.
int ChatWorker::selectHistoryTurns(const ChatRequest &request, int maxTurns, int budget, const tokenCounter &counter,
                                   QStringList &roles, QStringList &contents)
{
    roles.clear();
    contents.clear();
    const int n = int(std::min(request.historyRoles.size(), request.historyContents.size()));
    int cost = 0;
    for (int i = n - 1; i >= std::max(n - maxTurns, 0); --i) {
        const int next = cost + counter(request.historyContents[i]) + kTurnOverhead;
        if (next > budget) break;
        roles.prepend(request.historyRoles[i]);
        contents.prepend(request.historyContents[i]);
        cost = next;
    }
    return cost;
}

// Splits what the other parts leave evenly over the recordings; `sources` must not be empty, as
// its size is the divisor. With a budget of 16384, less 1000 history, 300 prompt, 20 question,
// 1088 reserve and 64 spare, four recordings get 3478 tokens each.
QString ChatWorker::libraryMaterial(const ChatRequest &request, int budget, int historyTokens, int promptTokens,
                                    int questionTokens, int reserve, const tokenCounter &counter) const
{
    const int perSource =
        (budget - historyTokens - promptTokens - questionTokens - reserve - 64) / int(request.sources.size());
    if (perSource < kSmallestSourceBudget) return {};
    QString recordings;
    for (const ChatSource &source : request.sources) {
        int left = perSource;
        QString block = source.header + u'\n';
        left -= counter(source.header + u'\n');
        if (!source.summary.isEmpty() && left > 0) {
            int tokens = 0;
            // Notes may take about a third of what is left, so that passages still find room.
            const QString summary = cutSummaryToBudget(source.summary, left / 3, counter, tokens);
            if (!summary.isEmpty()) {
                block += kNotesHeading + summary + u'\n';
                left -= tokens + 4;
            }
        }
        if (left > kSmallestPassageBudget) {
            QString passages;
            if (!source.segments.isEmpty()) {
                const ChatRetrievalIndex index(source.segments);
                passages = buildPassageContext(index, request.question, left, counter, 1);
            } else {
                // Without timed paragraphs there is nothing to rank, so the beginning of the
                // transcript is used, at two characters per token.
                passages = source.transcript.left(2 * qint64(left));
            }
            if (!passages.isEmpty()) block += kSourcePassagesHeading + passages + u'\n';
        }
        recordings += block + u'\n';
    }
    return recordings;
}

// Chooses one of three prompts: "library" when there are sources, "full" when the whole transcript
// fits under the ceiling, otherwise "excerpts". The counter is passed in, so the plan itself does
// not call the model.
ChatPlan ChatWorker::planPrompt(const ChatRequest &request, int ceiling, const tokenCounter &counter)
{
    ChatPlan plan;
    plan.params = request.params;
    const int reserve = chatAnswerReserve(request.params.maxTokens);
    const int questionTokens = counter(request.question) + kTurnOverhead;
    QStringList roles;
    QStringList contents;
    QString system;

    if (!request.sources.isEmpty()) {
        const int budget = std::min(ceiling, kPromptCap);
        const int promptTokens = counter(request.systemPrompt) + kTurnOverhead;
        const int history = selectHistoryTurns(request, 6, budget / 6, counter, roles, contents);
        const QString recordings =
            libraryMaterial(request, budget, history, promptTokens, questionTokens, reserve, counter);
        system = request.systemPrompt + kRecordingsOpening + recordings.trimmed() + kRecordingsClosing;
        plan.mode = u"library"_s;
        plan.params.contextSize = budget;
        // Size and ceiling are both set to the budget, which holds the context to the size the
        // material was measured for.
        plan.params.contextCeiling = budget;
        // The recordings text is picked for this question, so the system prompt is not marked for
        // reuse.
        plan.params.cacheSystemPrompt = false;
        plan.promptTokens = budget;
        plan.contextTokens = budget;
    } else {
        QString full = request.systemPrompt;
        if (!request.transcript.isEmpty()) full += kFullTranscriptHeading + request.transcript;
        int fullTokens = 0;
        // Counting a long transcript again for each question would be wasted work. The whole text
        // is the key, so a changed prompt or transcript is counted anew.
        if (m_cachedSystemTokens >= 0 && m_cachedSystemText == full) {
            fullTokens = m_cachedSystemTokens;
        } else {
            fullTokens = counter(full);
            m_cachedSystemText = full;
            m_cachedSystemTokens = fullTokens;
        }
        const int history12 = selectHistoryTurns(request, 12, ceiling / 4, counter, roles, contents);
        // For example 500 history + 6000 transcript and prompt + 8 + 30 question + 1088 reserve =
        // 7626: this fits a ceiling of 8192 and goes in full, while a ceiling of 4096 leads to
        // excerpts.
        const int need = history12 + fullTokens + kTurnOverhead + questionTokens + reserve;
        plan.transcriptTokens = fullTokens + kTurnOverhead;
        plan.promptTokens = need;
        if (need <= ceiling) {
            plan.mode = u"full"_s;
            system = full;
            plan.params.cacheSystemPrompt = true;
            plan.params.contextSize = std::max(plan.params.contextSize, roundContextSize(need));
        } else {
            plan.mode = u"excerpts"_s;
            const int budget = std::min(ceiling, kPromptCap);
            const int promptTokens = counter(request.systemPrompt) + kTurnOverhead;
            const int summaryTokens = request.summary.isEmpty() ? 0 : counter(request.summary) + 16;
            // Replaces the twelve-turn selection made above: selectHistoryTurns clears both lists
            // first, and the smaller budget leaves more room for passages.
            const int history6 = selectHistoryTurns(request, 6, budget / 6, counter, roles, contents);
            const int excerptBudget =
                budget - history6 - summaryTokens - promptTokens - questionTokens - reserve - 64;
            QString passages;
            // The summary goes in uncut, so a long one can use up the budget; the prompt then
            // carries no passages.
            if (excerptBudget > 0) {
                if (!request.segments.isEmpty()) {
                    const ChatRetrievalIndex index(request.segments);
                    passages = buildPassageContext(index, request.question, excerptBudget, counter, 2);
                } else {
                    passages = request.transcript.left(2 * qint64(excerptBudget));
                }
            }
            system = request.systemPrompt + kTooLongNote;
            if (!request.summary.isEmpty()) system += kSummaryHeading + request.summary;
            if (!passages.isEmpty()) system += kExcerptPassagesHeading + passages;
            plan.params.cacheSystemPrompt = false;
            plan.params.contextSize = budget;
            plan.params.contextCeiling = budget;
        }
        plan.contextTokens = plan.params.contextSize;
    }

    // The system text comes first, then the history from oldest to newest, and the question last,
    // as the turn to be answered.
    plan.messages.push_back({u"system"_s, system});
    for (int i = 0; i < roles.size(); ++i) plan.messages.push_back({roles[i], contents[i]});
    plan.messages.push_back({u"user"_s, request.question});
    return plan;
}

// Keeps the result here besides sending it back, so that a question already queued behind this
// call can use it.
void ChatWorker::buildContext(quint64 serial, const QString &plain, const QVariantList &rows, bool labelled)
{
    m_recordingContext = buildRecordingContext(plain, rows, labelled);
    m_contextSerial = serial;
    emit contextBuilt(serial, m_recordingContext);
}

void ChatWorker::generate(const ChatRequest &asked)
{
    // A question asked before its context came back to the engine gets the one built here: the
    // build was queued before it.
    ChatRequest request = asked;
    // Serial 0 means that no context was asked for. If the serials differ, the request keeps the
    // transcript and segments it came with.
    if (request.contextSerial != 0 && request.contextSerial == m_contextSerial) {
        request.transcript = m_recordingContext.transcript;
        request.segments = m_recordingContext.segments;
    }

    // Lives until generate returns, so the marker is consumed after success, failure and
    // exceptions alike.
    const CpuMarker marker;
    if (marker.taken() && request.params.gpuLayers != 0) {
        chatLog(Logger::Warning, u"[ChatEngine] The app stopped on the GPU the last time; this reply runs on the CPU"_s);
        m_context.unloadForCpu();
    }
    // An exception must not reach Qt's event loop. Turned into failed, it also gives the engine
    // the end signal it needs to close this reply.
    try {
        run(request);
    } catch (const std::exception &e) {
        emit failed(request.serial, u"The model failed while running: %1"_s.arg(QString::fromUtf8(e.what())),
                    LlamaContext::DecodeFailed);
    } catch (...) {
        emit failed(request.serial, u"The model failed while running: unknown error"_s, LlamaContext::DecodeFailed);
    }
}

void ChatWorker::run(const ChatRequest &request)
{
    const quint64 serial = request.serial;
    QString error;
    const int ceiling = m_context.contextCeiling(request.params, &error);
    if (ceiling <= 0) {
        emit failed(serial, error, LlamaContext::LoadFailed);
        return;
    }
    const tokenCounter counter = [this, &request](const QString &text) {
        // A negative count is raised to 0; subtracted from a budget, it would make that budget
        // larger.
        return std::max(m_context.countTokens(text, request.params, nullptr), 0);
    };
    const ChatPlan plan = planPrompt(request, ceiling, counter);
    emit modeResolved(serial, plan.mode, plan.promptTokens, plan.contextTokens);
    if (plan.mode == QLatin1String("library")) {
        chatLog(Logger::Info, u"[ChatEngine] mode=library sources=%1 ctx=%2"_s.arg(request.sources.size()).arg(plan.contextTokens));
    } else {
        chatLog(Logger::Info, u"[ChatEngine] mode=%1 transcript=%2 tokens, ceiling=%3, ctx>=%4"_s.arg(plan.mode)
                                  .arg(plan.transcriptTokens)
                                  .arg(ceiling)
                                  .arg(plan.contextTokens));
    }

    // A stop that came while the request was prepared: the context clears its flag when it
    // begins, so the stop is honoured here and, should it land just as decoding begins, at the
    // first piece, which is then not sent.
    if (m_stoppedSerial.load() >= serial) {
        // A stop is no failure: the reply ends as finished with an empty text.
        emit finished(serial, QString());
        return;
    }
    const auto onPiece = [this, serial](const QString &piece) {
        if (m_stoppedSerial.load() >= serial) {
            // Cancelling is what ends the decoding here; the callback returns true either way.
            m_context.cancel();
            return true;
        }
        emit tokenProduced(serial, piece);
        return true;
    };
    QString output;
    const bool ok = m_context.generate(plan.messages, plan.params, onPiece, output, error);
    chatLog(Logger::Info, u"[ChatEngine] generation %1: prompt=%2 tokens, n_ctx=%3, generated=%4, prefixReused=%5"_s
                              .arg(ok ? u"done"_s : u"failed"_s)
                              .arg(m_context.lastPromptTokens())
                              .arg(m_context.lastContextSize())
                              .arg(m_context.lastGeneratedTokens())
                              .arg(m_context.prefixReused() ? u"yes"_s : u"no"_s));
    if (ok) {
        // A GPU success is recorded only when layers were meant for the GPU, the backend is named
        // and the context did not fall back to another level.
        if (plan.params.gpuLayers != 0 && !plan.params.backend.isEmpty() && m_context.fallbackLevel() <= 0)
            EnginePolicy::onGpuJobSucceeded(plan.params.backend);
        emit finished(serial, output);
    } else {
        emit failed(serial, error, m_context.lastErrorKind());
    }
}
