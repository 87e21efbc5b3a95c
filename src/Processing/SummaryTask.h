#pragma once

#include <QString>

// One summary or title job.
class SummaryTask
{
public:
    enum Status { Pending = 0, Processing = 1, Completed = 2, Failed = 3, Cancelled = 4 };

    SummaryTask() = default; // empty id: no job
    SummaryTask(const QString &inputPath, const QString &outputPath);

    QString inputPath;         // read when inputText is empty
    QString outputPath;        // carried with the job; nothing reads it
    int status = Pending;
    QString id;                // braced UUID, 38 characters
    int progress = 0;
    QString errorMessage;
    QString language;          // empty lets the model choose
    QString modelPathOverride; // empty: the configured model
    QString preset;            // preset id, or "title"
    QString customPrompt;
    QString inputText;         // the transcript, or for a title job the summary
};

// Settings of the summary engine.
struct LlamaConfig
{
    QString modelPath = QStringLiteral("models/Qwen3.5-2B-Q4_K_M.gguf");
    QString systemPrompt;
    int threads = 8;
    int contextSize = 8192;
    int maxTokens = 768;
    float temperature = 0.7f;
    int topK = 40;
    float topP = 0.9f;
    int batchSize = 2048;
    int gpuLayers = -1;          // all layers on the GPU; 0 = CPU only
    QString backend;             // GPU back end's registry name; empty = CPU
    QString device;              // card description to prefer
    bool useMlockWhenCpu = true; // lock the model in memory when it runs without GPU layers
};
