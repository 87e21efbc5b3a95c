// The engines' compute device follows the setting and the crash fallback: a "Try again" after a
// GPU crash (the fallback reset) applies the setting again, so the engines may use the GPU again
// without a restart. The three real engines are wired as start-up wires them.

#include "AppSettings.h"
#include "ChatEngine.h"
#include "DiagnosticsManager.h"
#include "LogCapture.h"
#include "ServiceWiring.h"
#include "SummaryManager.h"
#include "TranscriptionManager.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestComputeDeviceWiring : public QObject
{
    Q_OBJECT

public:
    explicit TestComputeDeviceWiring(LogCapture *log) : m_log(log) {}

private:
    LogCapture *m_log;

    // The settings each engine was given since the last look, transcription and summaries by
    // their log lines.
    QStringList applied()
    {
        QStringList devices;
        for (const QString &line : m_log->takeLines()) {
            for (const QString &prefix : {u"Transcription device: "_s, u"Summary device: "_s}) {
                const qsizetype at = line.indexOf(prefix);
                if (at >= 0)
                    devices << prefix.left(prefix.indexOf(u' ')) + u'=' + line.mid(at + prefix.size()).section(u' ', 0, 0);
            }
        }
        return devices;
    }

private slots:
    void appliedAtStartOnChangeAndAfterTheFallbackReset()
    {
        AppSettings *settings = AppSettings::instance();
        settings->setComputeDevice(u"auto"_s);
        DiagnosticsManager diagnostics(CrashReporter::PreviousSession{}, u"1.1.8"_s, u"direct"_s);
        TranscriptionManager transcription;
        SummaryManager summaries;
        {
            ChatEngine chat{QString()};
            applied();
            wireComputeDevice(settings, &diagnostics, &transcription, &summaries, &chat);
            QCOMPARE(applied(), (QStringList{u"Transcription=auto"_s, u"Summary=auto"_s}));
            QCOMPARE(chat.computeDevice(), u"auto"_s);

            settings->setComputeDevice(u"cpu"_s);
            QCOMPARE(applied(), (QStringList{u"Transcription=cpu"_s, u"Summary=cpu"_s}));
            QCOMPARE(chat.computeDevice(), u"cpu"_s);

            // "Try again" on the crash fallback notice, the setting unchanged.
            diagnostics.resetCpuFallback();
            QCOMPARE(applied(), (QStringList{u"Transcription=cpu"_s, u"Summary=cpu"_s}));
        }
        // The connections end with the chat engine, their context.
        diagnostics.resetCpuFallback();
        settings->setComputeDevice(u"auto"_s);
        QCOMPARE(applied(), QStringList());
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    QStandardPaths::setTestModeEnabled(true);
    LogCapture log(config.filePath(u"wiring.log"_s));
    TestComputeDeviceWiring test(&log);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_computedevicewiring.moc"
