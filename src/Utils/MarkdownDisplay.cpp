/*
 * Registers the two QML types once per process, when the first MarkdownDisplay is constructed;
 * later instances register nothing more.
 */
#include "MarkdownDisplay.h"

#include "BlockHeights.h"
#include "MarkdownBlockModel.h"

#include <QtQml>

MarkdownDisplay::MarkdownDisplay(QObject *parent)
    : QObject(parent)
{
    static const bool registered = qmlRegisterType<MarkdownBlockModel>("Lortex", 1, 0, "MarkdownBlockModel") >= 0
                                   && qmlRegisterType<BlockHeights>("Lortex", 1, 0, "BlockHeights") >= 0;
    Q_UNUSED(registered);
}
