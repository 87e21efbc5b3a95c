// morvid-whispergen: writes a whisper.cpp model with random weights.
//   morvid-whispergen <output.bin> [tiny|small] [--seed N] [--text-layers N] [--text-ctx N]
//     [--embedding-std X] [--mlp-gain X] [--output-gain X] [--self-attention] [--f32]

#include "WhisperModelGenerator.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first().startsWith(QLatin1Char('-'))) {
        err << "usage: morvid-whispergen <output.bin> [tiny|small] [--seed N] [--text-layers N] [--text-ctx N]"
               " [--embedding-std X] [--mlp-gain X] [--output-gain X] [--self-attention] [--f32]\n";
        return 2;
    }
    const QString output = args.takeFirst();
    WhisperModelSpec spec = WhisperModelSpec::tiny();
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("tiny")) {
            spec = WhisperModelSpec::tiny();
        } else if (arg == QLatin1String("small")) {
            spec = WhisperModelSpec::small();
        } else if (arg == QLatin1String("--seed") && !args.isEmpty()) {
            spec.seed = args.takeFirst().toULongLong();
        } else if (arg == QLatin1String("--text-layers") && !args.isEmpty()) {
            spec.textLayers = args.takeFirst().toInt();
        } else if (arg == QLatin1String("--text-ctx") && !args.isEmpty()) {
            spec.textCtx = args.takeFirst().toInt();
        } else if (arg == QLatin1String("--embedding-std") && !args.isEmpty()) {
            spec.tokenEmbeddingStd = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--mlp-gain") && !args.isEmpty()) {
            spec.decoderMlpGain = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--output-gain") && !args.isEmpty()) {
            spec.outputGain = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--cross-gain") && !args.isEmpty()) {
            spec.crossAttentionGain = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--cross-sharpness") && !args.isEmpty()) {
            spec.crossAttentionSharpness = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--timestamp-scale") && !args.isEmpty()) {
            spec.timestampEmbeddingScale = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--self-attention")) {
            spec.selfAttention = true;
        } else if (arg == QLatin1String("--state") && !args.isEmpty()) {
            spec.audioState = spec.textState = args.takeFirst().toInt();
        } else if (arg == QLatin1String("--f32")) {
            spec.f16 = false;
        } else {
            err << "unknown argument: " << arg << "\n";
            return 2;
        }
    }
    QString error;
    if (!WhisperModelGenerator::write(output, spec, &error)) {
        err << error << "\n";
        return 1;
    }
    return 0;
}
