// The logind sleep inhibitor against a stand-in logind on the test session's bus (logind itself
// does not run here): the call it makes, the lock it holds, its release, and a bus without logind.

#include "EventWaits.h"
#include "SleepInhibitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusUnixFileDescriptor>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");

// Answers Inhibit with the write end of a pipe and keeps the read end: the read end sees the end
// of the file once every copy of the lock is closed.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    ~FakeLogind() override
    {
        if (readEnd >= 0)
            ::close(readEnd);
    }

    QStringList calls; // "what|who|why|mode"
    int readEnd = -1;

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode)
    {
        calls << QStringList{what, who, why, mode}.join(u'|');
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return QDBusUnixFileDescriptor();
        if (readEnd >= 0)
            ::close(readEnd);
        readEnd = fds[0];
        ::fcntl(readEnd, F_SETFL, O_NONBLOCK);
        QDBusUnixFileDescriptor lock(fds[1]); // keeps a duplicate
        ::close(fds[1]);
        return lock;
    }
};

// 1 open, 0 closed by every holder, -1 no lock handed out.
int lockState(const FakeLogind &fake)
{
    if (fake.readEnd < 0)
        return -1;
    char byte;
    const ssize_t n = ::read(fake.readEnd, &byte, 1);
    return n == 0 ? 0 : 1;
}

} // namespace

class TestSleepInhibitor : public QObject
{
    Q_OBJECT

    QThread m_thread;
    FakeLogind *m_fake = nullptr;
    QDBusConnection m_serviceBus{QString()};

private slots:
    void initTestCase()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        // The stand-in answers on a connection and a thread of its own, so the blocking call of
        // the code under test does not wait on itself.
        m_serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-logind"));
        QVERIFY(m_serviceBus.isConnected());
        m_fake = new FakeLogind;
        m_fake->moveToThread(&m_thread);
        m_thread.start();
        QVERIFY(m_serviceBus.registerObject(QStringLiteral("/org/freedesktop/login1"), m_fake,
                                            QDBusConnection::ExportAllSlots));
        QVERIFY(m_serviceBus.registerService(kService));
    }

    void cleanupTestCase()
    {
        m_serviceBus.unregisterService(kService);
        QMetaObject::invokeMethod(m_fake, [fake = m_fake] { delete fake; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    }

    void holdsAnIdleBlockLockUntilReleased()
    {
        platform::SleepInhibitor inhibitor(QDBusConnection::sessionBus());
        QString error;
        QVERIFY2(inhibitor.hold(QStringLiteral("Morvid"), QStringLiteral("Processing recordings"), &error),
                 qPrintable(error));
        QVERIFY(inhibitor.isHeld());
        QCOMPARE(m_fake->calls, QStringList{QStringLiteral("idle|Morvid|Processing recordings|block")});
        QTRY_COMPARE_WITH_TIMEOUT(lockState(*m_fake), 1, fixtures::kEventWaitMs);

        // Held once: a second hold asks logind for nothing.
        QVERIFY(inhibitor.hold(QStringLiteral("Morvid"), QStringLiteral("again")));
        QCOMPARE(m_fake->calls.size(), 1);

        QVERIFY(inhibitor.release());
        QVERIFY(!inhibitor.isHeld());
        QTRY_COMPARE_WITH_TIMEOUT(lockState(*m_fake), 0, fixtures::kEventWaitMs);
        QVERIFY(!inhibitor.release());
    }

    void destructionReleases()
    {
        m_fake->calls.clear();
        {
            platform::SleepInhibitor inhibitor(QDBusConnection::sessionBus());
            QVERIFY(inhibitor.hold(QStringLiteral("Morvid"), QStringLiteral("work")));
            QTRY_COMPARE_WITH_TIMEOUT(lockState(*m_fake), 1, fixtures::kEventWaitMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(lockState(*m_fake), 0, fixtures::kEventWaitMs);
    }

    void noLogindIsAnErrorNotAHang()
    {
        // A private bus where nobody owns logind's name.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("no-logind"));
        m_serviceBus.unregisterService(kService);
        QVERIFY(!bus.interface()->isServiceRegistered(kService).value());
        platform::SleepInhibitor inhibitor(bus);
        QString error;
        QVERIFY(!inhibitor.hold(QStringLiteral("Morvid"), QStringLiteral("work"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!inhibitor.isHeld());
        QVERIFY(m_serviceBus.registerService(kService));

        platform::SleepInhibitor unconnected(QDBusConnection(QStringLiteral("never-connected")));
        QVERIFY(!unconnected.hold(QStringLiteral("Morvid"), QStringLiteral("work"), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSleepInhibitor)
#include "tst_sleepinhibitor.moc"
