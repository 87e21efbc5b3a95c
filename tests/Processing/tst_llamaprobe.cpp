// The GPU probe's language-model test in a real child process: this program is its own probe
// child and runs the real llama test (LlamaContext on the requested back end).
#include "ComputeDevices.h"
#include "GeneratedModels.h"
#include "GpuProbe.h"
#include "ProbeChildLimits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class LlamaProbeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    GeneratedModels m_models;

    // Both tests ask for the same engine and back end, so only the model file decides between a
    // pass and a load failure.
    GpuProbe::Request request(const QString &model) const
    {
        GpuProbe::Request r;
        r.engine = QStringLiteral("llama");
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
        QVERIFY2(m_models.ready(), qPrintable(m_models.error()));
        // A skip in initTestCase() skips the whole class, so neither test starts a child on a
        // machine without a Vulkan device.
        if (ComputeDevices::llamaDevicePlan(QStringLiteral("vulkan"), QString(), 0).empty())
            QSKIP("no Vulkan device");
        // Set once here, before either test calls runChild().
        GpuProbe::setTimeouts(fixtures::loadedMachineProbeLimits());
    }

    void childRunsTheModel()
    {
        // The name given here comes back in the child's log as probe.gguf, which the check below
        // looks for.
        const QString model = m_models.answering(QStringLiteral("probe"), QStringLiteral(" Hello there"));
        const QString log = m_dir.filePath(QStringLiteral("probe-pass.log"));
        const GpuProbe::Result result = GpuProbe::runChild(request(model), log);
        QCOMPARE(int(result.outcome), int(GpuProbe::Outcome::Passed));
        QCOMPARE(result.exitCode, 0);
        const QString text = readFile(log);
        // The log proves that the child got the request and ran the model on Vulkan; the outcome
        // alone would not show which device was used.
        QVERIFY(text.contains(QStringLiteral("probe: llama on vulkan (automatic), device 0, model probe.gguf")));
        QVERIFY(text.contains(QStringLiteral("(ngl=999, mlock=no, devices=Vulkan")));
        QVERIFY(text.contains(QStringLiteral("[llama] ")));
        QVERIFY(text.contains(QStringLiteral("probe: done, exit 0")));
    }

    void childReportsAModelThatDoesNotLoad()
    {
        ggufgen::ModelShape shape;
        // llama.cpp knows no architecture of this name, so the file exists but loading it fails.
        shape.architecture = "morvidnet";
        const QString model = m_models.answering(QStringLiteral("unknown"), QStringLiteral(" x"), false, shape);
        const QString log = m_dir.filePath(QStringLiteral("probe-fail.log"));
        const GpuProbe::Result result = GpuProbe::runChild(request(model), log);
        QCOMPARE(int(result.outcome), int(GpuProbe::Outcome::LoadFailed));
        // The exit code is checked besides the outcome, so both the child's report and the
        // parent's reading of it are covered.
        QCOMPARE(result.exitCode, 64);
        QVERIFY(readFile(log).contains(QStringLiteral("probe: llama did not run: Failed to load llama model: ")));
    }
};

// Written out instead of a QTEST macro because runChild() starts this same program again. The
// probe check has to come first: otherwise the child would run the tests and start children of its
// own.
int main(int argc, char **argv)
{
    if (isProbeInvocation(argc, argv)) return GpuProbe::childMain(argc, argv);
    QCoreApplication app(argc, argv);
    LlamaProbeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_llamaprobe.moc"
