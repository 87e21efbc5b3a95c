/*
 * Checks the record an installation keeps of itself: the day it was first seen, the number of
 * launches, a device id and the moment of activation. The cases put values into the settings
 * store, call InstallIdentity and compare its answers with the stored keys and, for launches, with
 * the log. initTestCase() moves both settings and log into a temporary folder, and init() empties
 * the settings before each case. The log is not emptied, so its lines add up over the run.
 */
#include "InstallIdentity.h"
#include "Logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using namespace Qt::StringLiterals;

class TestInstallIdentity : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_logPath;

    // Reads the file anew on each call, so lines logged since the last call are included. A file
    // that cannot be opened gives an empty string, which makes the contains() checks fail.
    QString logText() const
    {
        QFile file(m_logPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static QString todayUtc() { return QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate); }

private slots:
    void initTestCase()
    {
        // Far from UTC, so the local date and the UTC date differ for half of every day.
        qputenv("TZ", "Etc/GMT-14");
        // Makes the C library take up the new TZ value. The sign in Etc names is reversed, so
        // GMT-14 is fourteen hours ahead of UTC: at 12:00 UTC the local clock shows 02:00 on the
        // next day.
        tzset();
        QVERIFY(m_dir.isValid());
        m_logPath = m_dir.filePath(u"identity.log"_s);
        Logger::setFileOverride(m_logPath);
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"Morvid"_s);
        // Has to come before the first QSettings object, because objects made earlier keep their
        // old path. Without it, the clear() in init() would empty the user's real settings stored
        // under these names.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(u"settings"_s));
    }

    void init() { QSettings().clear(); }

    void firstStart_data()
    {
        QTest::addColumn<bool>("onboardingCompleted");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("new installation") << false << QString();
        QTest::newRow("onboarding already done") << true << u" (estimated)"_s;
    }

    void firstStart()
    {
        QFETCH(bool, onboardingCompleted);
        QFETCH(QString, suffix);
        // Before any launch is recorded the count is 0 and the day index is -1, which keeps "no
        // first day" apart from index 0, the first day itself.
        QCOMPARE(InstallIdentity::launchNumber(), 0);
        QCOMPARE(InstallIdentity::dayIndex(), -1);

        InstallIdentity::recordLaunch(onboardingCompleted);
        QCOMPARE(InstallIdentity::installDay(), todayUtc());
        QCOMPARE(InstallIdentity::installEstimated(), onboardingCompleted);
        QCOMPARE(InstallIdentity::launchNumber(), 1);
        QCOMPARE(InstallIdentity::dayIndex(), 0);
        const QString line = u"InstallIdentity: launch #1, first seen %1%2"_s.arg(todayUtc(), suffix);
        // The text is escaped because the brackets in " (estimated)" would otherwise form a group.
        // The line break at the end keeps an estimated line from passing for a plain one.
        QVERIFY2(logText().contains(QRegularExpression(QRegularExpression::escape(line) + u"\\n"_s)),
                 qPrintable(logText()));

        // Later starts only count; the first-seen day and flag stay as the first start wrote them.
        InstallIdentity::recordLaunch(!onboardingCompleted);
        QCOMPARE(InstallIdentity::launchNumber(), 2);
        QCOMPARE(InstallIdentity::installEstimated(), onboardingCompleted);
        QVERIFY(logText().contains(u"InstallIdentity: launch #2, first seen %1%2\n"_s.arg(todayUtc(), suffix)));
    }

    void storedValuesAreKept()
    {
        QSettings store;
        store.setValue(u"device/first_seen_at"_s, u"2025-03-01"_s);
        store.setValue(u"device/first_seen_estimated"_s, true);
        store.sync();

        // A lost launch count starts again at 1 without touching the first-seen day.
        InstallIdentity::recordLaunch(false);
        QCOMPARE(InstallIdentity::launchNumber(), 1);
        QCOMPARE(InstallIdentity::installDay(), u"2025-03-01"_s);
        QVERIFY(InstallIdentity::installEstimated());
        // Whole days between two UTC dates; a local date could be one day ahead in the time zone
        // set above.
        QCOMPARE(InstallIdentity::dayIndex(),
                 int(QDate(2025, 3, 1).daysTo(QDateTime::currentDateTimeUtc().date())));
    }

    void dayIndexOfOddDates_data()
    {
        QTest::addColumn<QString>("firstSeen");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("not a date") << u"last spring"_s << -1;
        // A first day three days ahead would give -3; the index is held at 0, so that -1 keeps its
        // meaning of no usable date.
        QTest::newRow("in the future (clock set back)")
            << QDateTime::currentDateTimeUtc().date().addDays(3).toString(Qt::ISODate) << 0;
    }

    void dayIndexOfOddDates()
    {
        QFETCH(QString, firstSeen);
        QFETCH(int, expected);
        QSettings().setValue(u"device/first_seen_at"_s, firstSeen);
        InstallIdentity::recordLaunch(true);
        // A present key is never rewritten, whatever it holds.
        QCOMPARE(InstallIdentity::installDay(), firstSeen);
        QCOMPARE(InstallIdentity::dayIndex(), expected);
        // The launch was recorded with true, yet the flag stays off: it is written together with a
        // new first-seen day, and here the key was already there, even in the row where it is
        // empty.
        QVERIFY(!InstallIdentity::installEstimated());
    }

    void deviceId()
    {
        const QString id = InstallIdentity::deviceId();
        // The form of a random (version 4) UUID in lower case without braces: the third group
        // starts with 4, the fourth with 8, 9, a or b.
        QVERIFY2(QRegularExpression(u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"_s)
                     .match(id)
                     .hasMatch(),
                 qPrintable(id));
        QCOMPARE(InstallIdentity::deviceId(), id);

        // An empty stored id counts as missing and is replaced, while any other text, such as
        // legacy-id below, is kept without a check of its form.
        QSettings().setValue(u"device/id"_s, QString());
        const QString replaced = InstallIdentity::deviceId();
        QVERIFY(!replaced.isEmpty() && replaced != id);

        QSettings().setValue(u"device/id"_s, u"legacy-id"_s);
        QCOMPARE(InstallIdentity::deviceId(), u"legacy-id"_s);
    }

    void activatedOnce()
    {
        QVERIFY(InstallIdentity::markActivated());
        const QString first = QSettings().value(u"device/activated_at"_s).toString();
        QVERIFY2(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"_s).match(first).hasMatch(),
                 qPrintable(first));
        // The stamp has a resolution of one second. Waiting 1.1 seconds makes sure that a second
        // write would give a different text, so the equal strings below prove that the first stamp
        // was kept.
        QTest::qWait(1100);
        QVERIFY(!InstallIdentity::markActivated());
        QCOMPARE(QSettings().value(u"device/activated_at"_s).toString(), first);
    }
};

QTEST_GUILESS_MAIN(TestInstallIdentity)
#include "tst_installidentity.moc"
