// morvid-whispergen: writes a whisper.cpp model with random weights.
//   morvid-whispergen <output.bin> [tiny|small] [--seed N] [--text-layers N] [--text-ctx N]
//     [--embedding-std X] [--mlp-gain X] [--output-gain X] [--self-attention] [--f32]
//     [--quantise q8_0|q5_0|q4_0]

#include "WhisperModelGenerator.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

// Turns the arguments into a shape and hands it to write(). Returns 2 for bad arguments, before
// any file is touched, 1 when write() refuses the shape or cannot write, and 0 on success.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first().startsWith(QLatin1Char('-'))) {
        err << "usage: morvid-whispergen <output.bin> [tiny|small] [--seed N] [--text-layers N] [--text-ctx N]"
               " [--embedding-std X] [--mlp-gain X] [--output-gain X] [--self-attention] [--f32]"
               " [--quantise q8_0|q5_0|q4_0]\n";
        return 2;
    }
    const QString output = args.takeFirst();
    WhisperModelShape shape = WhisperModelShape::tiny();
    // Arguments apply from left to right, and a later one overrides an earlier one. An option that
    // needs a value but comes last fails its isEmpty() test and ends up as an unknown argument.
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("tiny")) {
            shape = WhisperModelShape::tiny();
        } else if (arg == QLatin1String("small")) {
            // Replaces the whole shape, so options given before it are lost: "--seed 7 small" uses
            // seed 1, "small --seed 7" uses seed 7.
            shape = WhisperModelShape::small();
        } else if (arg == QLatin1String("--seed") && !args.isEmpty()) {
            shape.seed = args.takeFirst().toULongLong();
        } else if (arg == QLatin1String("--text-layers") && !args.isEmpty()) {
            // toInt() gives 0 for text that is no number, and write() then rejects the shape for
            // having no layers.
            shape.textLayers = args.takeFirst().toInt();
        } else if (arg == QLatin1String("--text-ctx") && !args.isEmpty()) {
            shape.textCtx = args.takeFirst().toInt();
        } else if (arg == QLatin1String("--embedding-std") && !args.isEmpty()) {
            shape.tokenEmbeddingStd = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--mlp-gain") && !args.isEmpty()) {
            shape.decoderMlpGain = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--output-gain") && !args.isEmpty()) {
            shape.outputGain = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--cross-gain") && !args.isEmpty()) {
            shape.crossAttentionGain = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--cross-sharpness") && !args.isEmpty()) {
            shape.crossAttentionSharpness = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--timestamp-scale") && !args.isEmpty()) {
            shape.timestampEmbeddingScale = args.takeFirst().toFloat();
        } else if (arg == QLatin1String("--self-attention")) {
            shape.selfAttention = true;
        } else if (arg == QLatin1String("--state") && !args.isEmpty()) {
            // Sets both widths because write() requires them equal. The head counts stay, so the
            // width must be a multiple of 4 for tiny and of 12 for small: 384 suits both, 512 only
            // tiny.
            shape.audioState = shape.textState = args.takeFirst().toInt();
        } else if (arg == QLatin1String("--quantise") && !args.isEmpty()) {
            // Passed on as typed; write() checks the name and also refuses it together with --f32,
            // in whichever order the two are given.
            shape.quantisation = args.takeFirst();
        } else if (arg == QLatin1String("--f32")) {
            shape.f16 = false;
        } else {
            err << "unknown argument: " << arg << "\n";
            return 2;
        }
    }
    QString error;
    if (!WhisperModelGenerator::write(output, shape, &error)) {
        err << error << "\n";
        return 1;
    }
    return 0;
}
