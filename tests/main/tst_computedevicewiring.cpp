// The engines' compute device follows the setting and the crash fallback: a "Try again" after a
// GPU crash (the fallback reset) applies the setting again, so the engines may use the GPU again
// without a restart.

#include "AppSettings.h"
#include "ComputeDeviceWiring.h"
#include "DiagnosticsManager.h"

#include <QTemporaryDir>
#include <QtTest>

class TestComputeDeviceWiring : public QObject
{
    Q_OBJECT

private slots:
    void appliedAtStartOnChangeAndAfterTheFallbackReset()
    {
        AppSettings *settings = AppSettings::instance();
        settings->setComputeDevice(QStringLiteral("auto"));
        DiagnosticsManager diagnostics(CrashReporter::PreviousSession{}, QStringLiteral("1.1.8"), QStringLiteral("direct"));
        QStringList applied;
        {
            QObject engine;
            followComputeDevice(settings, &diagnostics, &engine, [&applied](const QString &device) { applied << device; });
            QCOMPARE(applied, QStringList{QStringLiteral("auto")});

            settings->setComputeDevice(QStringLiteral("cpu"));
            QCOMPARE(applied, (QStringList{QStringLiteral("auto"), QStringLiteral("cpu")}));

            // "Try again" on the crash fallback notice.
            diagnostics.resetCpuFallback();
            QCOMPARE(applied, (QStringList{QStringLiteral("auto"), QStringLiteral("cpu"), QStringLiteral("cpu")}));
        }
        // The connections end with their engine.
        diagnostics.resetCpuFallback();
        settings->setComputeDevice(QStringLiteral("auto"));
        QCOMPARE(applied.size(), 3);
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lortex Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Morvid"));
    QStandardPaths::setTestModeEnabled(true);
    TestComputeDeviceWiring test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_computedevicewiring.moc"
