#pragma once

#include "DocxDocument.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writes the six parts of the DOCX package as stored entries of one ZIP archive, built in memory
// and then written in one piece. Returns true only when every byte reached the file; on failure
// an earlier file at the path is left as it was.
bool writeDocxFile(const QString &filePath, const DocxContent &content);

// The package parts that do not come from the document body.
QByteArray docxRelsXml(const QString &footerLink);
QByteArray docxStylesXml(const QString &language);
QString docxHeadingStyle(int level, int size, int spacingBefore);
QByteArray docxCoreXml(const DocxContent &content, const QDateTime &nowUtc = QDateTime::currentDateTimeUtc());
