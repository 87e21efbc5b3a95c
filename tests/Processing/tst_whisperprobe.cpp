// The GPU probe's speech test in a real child process: this program is its own probe child and
// runs the real whisper test (the generated model on the software Vulkan device).
#include "ComputeDevices.h"
#include "GpuProbe.h"
#include "ProbeChildLimits.h"
#include "WhisperFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class WhisperProbeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_model;

    GpuProbe::Request request(const QString &model) const
    {
        GpuProbe::Request r;
        r.engine = QStringLiteral("whisper");
        r.backend = QStringLiteral("vulkan");
        r.modelPath = model;
        return r;
    }

    static QString readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        m_model = whisperfixtures::tinyModel(m_dir.path());
        QVERIFY(!m_model.isEmpty());
        ComputeDevices::loadBackends();
        if (!ComputeDevices::gpuBackends().contains(QStringLiteral("vulkan")))
            QSKIP("no Vulkan device");
        GpuProbe::setTimeouts(fixtures::loadedMachineProbeLimits());
    }

    void childRunsTheModel()
    {
        const QString log = m_dir.filePath(QStringLiteral("probe-pass.log"));
        const GpuProbe::Result result = GpuProbe::runChild(request(m_model), log);
        const QString text = readFile(log);
        QVERIFY(text.contains(QStringLiteral("probe: whisper on vulkan (automatic), device 0, model ggml-tiny-test.bin")));
        QVERIFY(text.contains(QStringLiteral("[whisper] whisper_init_state"))); // loaded, and logging into the child's log
        // Mesa's software device crashes inside whisper.cpp as soon as several decoders run with
        // flash attention (the test's greedy decoding falls back to five candidates on this
        // model's text): finding that in a child process is the probe's job. A real GPU passes.
        if (result.outcome == GpuProbe::Outcome::Crashed) {
            QVERIFY(!text.contains(QStringLiteral("probe: done")));
            QSKIP("the software Vulkan device crashed in the child");
        }
        QCOMPARE(int(result.outcome), int(GpuProbe::Outcome::Passed));
        QCOMPARE(result.exitCode, 0);
        QVERIFY(text.contains(QStringLiteral("probe: done, exit 0")));
    }

    void childReportsAModelThatDoesNotLoad()
    {
        const QString broken = m_dir.filePath(QStringLiteral("broken.bin"));
        QFile source(m_model);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile cut(broken);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(source.read(2 * 1048576));
        cut.close();
        const QString log = m_dir.filePath(QStringLiteral("probe-fail.log"));
        const GpuProbe::Result result = GpuProbe::runChild(request(broken), log);
        QCOMPARE(int(result.outcome), int(GpuProbe::Outcome::LoadFailed));
        QCOMPARE(result.exitCode, 64);
        QVERIFY(readFile(log).contains(QStringLiteral("probe: done, exit 64")));
    }
};

int main(int argc, char **argv)
{
    if (isProbeInvocation(argc, argv))
        return GpuProbe::childMain(argc, argv);
    QCoreApplication app(argc, argv);
    WhisperProbeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_whisperprobe.moc"
