// libFuzzer target for the Markdown normalisation: any UTF-8 input must come back with nothing
// but "  " appended to some lines, and a second pass must change nothing.
#include "export/MarkdownText.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString once = normalizeMarkdown(input);
    if (normalizeMarkdown(once) != once)
        std::abort();

    const QStringList in = input.split(QLatin1Char('\n'));
    const QStringList out = once.split(QLatin1Char('\n'));
    if (in.size() != out.size())
        std::abort();
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (out.at(i) != in.at(i) && out.at(i) != in.at(i) + QLatin1String("  "))
            std::abort();
    }
    return 0;
}
