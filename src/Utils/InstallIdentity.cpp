/*
 * Keeps a few facts about the installation in the default QSettings store, which each function
 * opens afresh, so the stored keys are the only state they share. recordLaunch writes the
 * first-seen day that installDay, installEstimated and dayIndex read, and raises the count
 * launchNumber returns; before its first run these give an empty string, false, -1 and 0. The
 * identifier and the activation time are written on first request, independently of recordLaunch.
 */
#include "InstallIdentity.h"

#include "Logger.h"

#include <QDate>
#include <QDateTime>
#include <QSettings>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

const QString kId = u"device/id"_s;
const QString kFirstSeen = u"device/first_seen_at"_s;
const QString kFirstSeenEstimated = u"device/first_seen_estimated"_s;
const QString kLaunchCount = u"device/launch_count"_s;
const QString kActivatedAt = u"device/activated_at"_s;

QDate todayUtc()
{
    return QDateTime::currentDateTimeUtc().date();
}

} // namespace

namespace InstallIdentity {

QString deviceId()
{
    QSettings store;
    QString id = store.value(kId).toString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        store.setValue(kId, id);
        store.sync();
    }
    return id;
}

void recordLaunch(bool onboardingCompleted)
{
    QSettings store;
    // A present key, even an empty one, is never rewritten: the first-seen day is history.
    if (!store.contains(kFirstSeen)) {
        store.setValue(kFirstSeen, todayUtc().toString(Qt::ISODate));
        store.setValue(kFirstSeenEstimated, onboardingCompleted);
    }
    // A missing or non-numeric count reads as 0, so this start becomes number 1.
    const int launches = store.value(kLaunchCount, 0).toInt() + 1;
    store.setValue(kLaunchCount, launches);
    store.sync();

    const QString estimated = store.value(kFirstSeenEstimated, false).toBool() ? u" (estimated)"_s : QString();
    MORVID_LOG_INFO(u"InstallIdentity: launch #%1, first seen %2%3"_s.arg(
        QString::number(launches), store.value(kFirstSeen).toString(), estimated));
}

int launchNumber()
{
    return QSettings().value(kLaunchCount, 0).toInt();
}

QString installDay()
{
    return QSettings().value(kFirstSeen).toString();
}

bool installEstimated()
{
    return QSettings().value(kFirstSeenEstimated, false).toBool();
}

int dayIndex()
{
    const QDate firstSeen = QDate::fromString(installDay(), Qt::ISODate);
    if (!firstSeen.isValid())
        return -1;
    // A clock set back can put the first-seen day ahead of today: two days ahead gives -2,
    // reported as 0, which keeps -1 for the missing date alone.
    return int(qMax<qint64>(0, firstSeen.daysTo(todayUtc())));
}

bool markActivated()
{
    QSettings store;
    if (store.contains(kActivatedAt))
        return false;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    store.setValue(kActivatedAt, now.toString(Qt::ISODate)); // whole seconds, "Z" for UTC
    store.sync();
    return true;
}

} // namespace InstallIdentity
