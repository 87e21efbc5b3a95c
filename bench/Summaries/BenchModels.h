#pragma once

// The benchmark models: the shape of a ~2B-parameter Qwen3-class model (28 layers, embedding 2048,
// 16 heads, 8 KV heads, feed-forward 6144, the real 151,669-token vocabulary) with 4-bit weights.
// The weights are generated (they do not change the cost); scripted so that replies are fixed.
// Written once into the build folder and reused.

#include "GgufGenerator.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>

inline QString benchModel(const QString &name, const std::string &reply, bool loops)
{
    const QString folder = QStringLiteral(MORVID_BENCH_MODEL_DIR);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".gguf");
    if (QFileInfo::exists(path)) return path;

    ggufgen::Vocabulary vocabulary;
    std::string error;
    if (!vocabulary.load(MORVID_QWEN3_TOKENIZER_DIR, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return QString();
    }
    ggufgen::ModelShape shape;
    shape.nLayer = 28;
    shape.nEmbd = 2048;
    shape.nHead = 16;
    shape.nHeadKv = 8;
    shape.nFf = 6144;
    shape.contextLength = 40960;
    shape.matrixType = "q4_0";
    shape.reply = vocabulary.greedyPieces(reply);
    shape.replyLoops = loops;
    std::fprintf(stderr, "writing %s ...\n", qPrintable(path));
    const QString part = path + QStringLiteral(".part");
    if (!ggufgen::writeModel(vocabulary, shape, part.toStdString(), &error) || !QFile::rename(part, path)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return QString();
    }
    return path;
}

// Peak resident memory of this process (VmHWM), in MiB; -1 when unknown.
inline double peakResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}
