#pragma once

// Tiny GGUF language models written for one test run (see tools/ggufgen): the real Qwen3
// vocabulary and chat template over weights that answer a fixed text.

#include "GgufGenerator.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

class GeneratedModels
{
public:
    GeneratedModels() { m_ready = m_dir.isValid() && m_vocabulary.load(MORVID_QWEN3_TOKENIZER_DIR, &m_error); }

    bool ready() const { return m_ready; }
    QString error() const { return QString::fromStdString(m_error); }
    const ggufgen::Vocabulary &vocabulary() const { return m_vocabulary; }
    QString path(const QString &name) const { return m_dir.filePath(name + QStringLiteral(".gguf")); }

    // A model whose greedy answer is `pieces` (each one vocabulary token) and then the end token,
    // or the pieces over and over with `loops`.
    QString scripted(const QString &name, const std::vector<std::string> &pieces, bool loops = false,
                     const ggufgen::ModelShape &base = ggufgen::ModelShape())
    {
        ggufgen::ModelShape shape = base;
        shape.scripted = true;
        shape.reply = pieces;
        shape.replyLoops = loops;
        return write(name, shape);
    }

    // The same, with the answer given as text and cut into vocabulary pieces.
    QString answering(const QString &name, const QString &answer, bool loops = false,
                      const ggufgen::ModelShape &base = ggufgen::ModelShape())
    {
        return scripted(name, m_vocabulary.greedyPieces(answer.toStdString()), loops, base);
    }

    QString write(const QString &name, const ggufgen::ModelShape &shape)
    {
        const QString file = path(name);
        if (!ggufgen::writeModel(m_vocabulary, shape, file.toStdString(), &m_error)) return QString();
        return file;
    }

    // A copy of `source` with its bytes changed by `edit`.
    QString variant(const QString &name, const QString &source, const std::function<void(QByteArray &)> &edit)
    {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) return QString();
        QByteArray bytes = in.readAll();
        edit(bytes);
        QFile out(path(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return QString();
        return out.fileName();
    }

private:
    QTemporaryDir m_dir;
    ggufgen::Vocabulary m_vocabulary;
    std::string m_error;
    bool m_ready = false;
};
