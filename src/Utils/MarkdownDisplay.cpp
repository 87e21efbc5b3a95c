#include "MarkdownDisplay.h"

#include "MarkdownBlockModel.h"

#include <QtQml>

MarkdownDisplay::MarkdownDisplay(QObject *parent)
    : QObject(parent)
{
    static const bool registered = qmlRegisterType<MarkdownBlockModel>("Lortex", 1, 0, "MarkdownBlockModel") >= 0;
    Q_UNUSED(registered);
}
