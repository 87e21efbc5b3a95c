// morvid-ggufgen: writes a generated llama- or qwen35-architecture GGUF model (see GgufGenerator.h).
//
//   morvid-ggufgen --tokenizer DIR --out FILE [--layers N] [--embd N] [--heads N] [--kv-heads N]
//                  [--ff N] [--ctx N] [--type f32|f16|q8_0|q4_0|q4_K] [--arch llama|qwen35] [--no-template]
//                  [--full-attention-interval N] [--random [--tied]] [--reply TEXT [--loop]] [--seed N]

#include "GgufGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Collects the options into a ModelShape, loads the vocabulary and writes the model. The exit code
// is 2 for a bad command line, 1 when loading or writing fails and 0 on success.
int main(int argc, char **argv)
{
    ggufgen::ModelShape shape;
    std::string tokenizer, out, reply;
    bool haveReply = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i onto it, so the loop's own step then passes it. For
        // "--layers 4" with i at 1, this returns argv[2] and the loop goes on at 3. It ends the
        // program when no argument is left.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--tokenizer") tokenizer = value();
        else if (arg == "--out") out = value();
        else if (arg == "--layers") shape.nLayer = std::atoi(value().c_str());
        else if (arg == "--embd") shape.nEmbd = std::atoi(value().c_str());
        else if (arg == "--heads") shape.nHead = std::atoi(value().c_str());
        else if (arg == "--kv-heads") shape.nHeadKv = std::atoi(value().c_str());
        else if (arg == "--ff") shape.nFf = std::atoi(value().c_str());
        else if (arg == "--ctx") shape.contextLength = std::atoi(value().c_str());
        else if (arg == "--type") shape.matrixType = value();
        else if (arg == "--arch") shape.architecture = value();
        else if (arg == "--full-attention-interval") shape.fullAttentionInterval = std::atoi(value().c_str());
        else if (arg == "--no-template") shape.withChatTemplate = false;
        else if (arg == "--random") shape.scripted = false;
        else if (arg == "--tied") shape.tiedOutput = true;
        else if (arg == "--reply") { reply = value(); haveReply = true; }
        else if (arg == "--loop") shape.replyLoops = true;
        else if (arg == "--seed") shape.seed = uint32_t(std::strtoul(value().c_str(), nullptr, 10));
        else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (tokenizer.empty() || out.empty()) {
        std::fprintf(stderr, "usage: %s --tokenizer DIR --out FILE [options]\n", argv[0]);
        return 2;
    }
    ggufgen::Vocabulary vocabulary;
    std::string error;
    if (!vocabulary.load(tokenizer, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The reply can be cut only now, because the pieces depend on the loaded vocabulary and the
    // options may come in any order. Without --reply the list stays empty and a scripted model
    // ends its answer at once; with --random the pieces are ignored.
    if (haveReply) shape.reply = vocabulary.greedyPieces(reply);
    if (!ggufgen::writeModel(vocabulary, shape, out, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
