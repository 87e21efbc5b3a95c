/*
 * Gives a new job its two paths and a random id.
 */
#include "SummaryTask.h"

#include <QUuid>

SummaryTask::SummaryTask(const QString &inputPath, const QString &outputPath)
    : inputPath(inputPath), outputPath(outputPath), id(QUuid::createUuid().toString(QUuid::WithBraces))
{
}
