#pragma once

// Small helpers shared by the source files of RecordingManager.

#include "Logger.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace store {

// Every line of the store names one source file, whichever of its files wrote it.
inline void log(int level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral("Storage/RecordingManager.cpp"));
}

// "[native code] error text" of a failed statement.
inline QString codeAndText(const QSqlQuery &query)
{
    return QStringLiteral("[%1] %2").arg(query.lastError().nativeErrorCode(), query.lastError().text());
}

inline QString errorText(const QSqlQuery &query)
{
    return query.lastError().text();
}

// Texts bind as texts: a null QString would otherwise bind as SQL NULL. Pass QVariant() where
// NULL is meant. Booleans bind as 0 and 1.
inline QVariant bindable(const QString &value)
{
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}
inline QVariant bindable(const QVariant &value) { return value; }
inline QVariant bindable(bool value) { return QVariant(value ? 1 : 0); }
inline QVariant bindable(int value) { return QVariant(value); }
inline QVariant bindable(qlonglong value) { return QVariant(value); }
inline QVariant bindable(double value) { return QVariant(value); }

// Prepares sql on the connection, binds the values in order and runs it.
template<typename... Values>
bool exec(QSqlQuery &query, const QString &sql, const Values &...values)
{
    if (!query.prepare(sql))
        return false;
    (query.addBindValue(bindable(values)), ...);
    return query.exec();
}

// The text of a NULL-able column, never null itself, so that it binds back as text.
inline QString text(const QVariant &value)
{
    const QString s = value.toString();
    return s.isNull() ? QString(QLatin1String("")) : s;
}

} // namespace store
