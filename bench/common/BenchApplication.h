// The application as the interface benchmarks start it: the names its settings live under, the
// program's style and accent, and the transcription types queued signals carry.
#pragma once

#include "TranscriptionTypes.h"

#include <QCoreApplication>
#include <QQuickStyle>

inline void setUpBenchApplication(const QString &name = QStringLiteral("Morvid Bench"))
{
    QCoreApplication::setOrganizationName(QStringLiteral("Lortex Labs"));
    QCoreApplication::setApplicationName(name);
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    registerTranscriptionMetaTypes();
}
