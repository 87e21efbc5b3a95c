#pragma once

// What a test reads back of the usage statistics queue (events not sent yet).

#include "AnalyticsManager.h"

#include <QJsonObject>
#include <QVariantList>

// The property maps of the queued events called `name`, oldest first.
inline QVariantList queuedEventProperties(const AnalyticsManager &analytics, const QString &name)
{
    QVariantList out;
    for (const QJsonObject &event : analytics.queuedEvents()) {
        if (event.value(QStringLiteral("name")).toString() == name)
            out.append(event.value(QStringLiteral("properties")).toObject().toVariantMap());
    }
    return out;
}
