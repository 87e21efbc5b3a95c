#pragma once

// The speech engine writes every log line under its own source file, also from the helper files
// that hold its pure logic, so a log reader finds the whole run under one name.

#include "Logger.h"

#include <QString>

inline QString whisperEngineSource()
{
    return QStringLiteral("src/Processing/WhisperEngine.cpp");
}

inline void whisperLog(int level, const QString &message)
{
    Logger::instance()->log(level, message, whisperEngineSource());
}
