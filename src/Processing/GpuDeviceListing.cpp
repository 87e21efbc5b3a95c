/*
 * Starts a child process that prints the GPU devices, parses its output and keeps the list.
 * start() connects the signals, arms the timer and launches the child; whichever way the child
 * ends, the handlers lead to finish(), which stops the timer, logs the outcome and announces it. A
 * failure leaves the device list empty.
 */
#include "GpuDeviceListing.h"

#include "GpuProbe.h"
#include "Logger.h"
#include "platform/ChildProcesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

GpuDeviceListing::GpuDeviceListing(const QString &program, QObject *parent)
    : QObject(parent)
    , m_program(program)
{
    // Loading a GPU module takes well under a second; a driver that needs longer is stuck.
    m_timeout.setInterval(30000);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (!m_process || m_process->state() == QProcess::NotRunning)
            return;
        MORVID_LOG_WARNING(QStringLiteral("ComputeDevices: the device listing did not end within %1 s; stopping it")
                               .arg(m_timeout.interval() / 1000));
        // Set before the kill, because the killed child also arrives in the `finished` handler and
        // would otherwise be reported as a crash.
        m_killed = true;
        m_process->kill();
    });
}

GpuDeviceListing::~GpuDeviceListing()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // Disconnected first: waitForFinished() can deliver the child's signals, and the handlers
        // would then call finish() on an object that is being destroyed.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(2000);
    }
}

QString GpuDeviceListing::logPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs/gpu_devices.log");
}

void GpuDeviceListing::start()
{
    if (m_started)
        return;
    // Not taken back after a failure, so an object whose listing failed does not try again.
    m_started = true;
    const QString log = logPath();
    QDir().mkpath(QFileInfo(log).absolutePath());
    QFile::remove(log);

    m_process = new QProcess(this);
    m_process->setProgram(m_program);
    m_process->setArguments(GpuProbe::deviceListingArguments(log));
    m_process->setStandardErrorFile(QProcess::nullDevice());
    ChildProcesses::startUnblocked(*m_process);
    // A program that cannot be started emits this signal but not `finished`, so it needs its own
    // way to finish(). Other errors are left alone here: a crash is reported by `finished`. Both
    // connections are made before the start so that an early failure is not missed.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(QStringLiteral("it did not start: %1").arg(m_process->errorString()));
    });
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        // Must come first, since a killed process can also show up as CrashExit.
        if (m_killed) {
            finish(QStringLiteral("it was stopped after %1 ms").arg(m_timeout.interval()));
            return;
        }
        if (status == QProcess::CrashExit) {
            finish(QStringLiteral("it crashed"));
            return;
        }
        if (exitCode != 0) {
            finish(QStringLiteral("exit code %1").arg(exitCode));
            return;
        }
        QList<ComputeDevices::Device> devices;
        if (!GpuProbe::parseDeviceListing(m_process->readAllStandardOutput(), &devices)) {
            finish(QStringLiteral("it printed no device list"));
            return;
        }
        // Stored before finish(), which counts the GPUs in the list and tells listeners that it is
        // ready.
        m_devices = devices;
        finish(QString());
    });
    m_timeout.start();
    m_process->start(QIODevice::ReadOnly);
}

void GpuDeviceListing::finish(const QString &failure)
{
    // The first outcome counts; a later one neither logs nor emits again.
    if (m_finished)
        return;
    m_finished = true;
    m_timeout.stop();
    if (failure.isEmpty()) {
        int gpus = 0;
        for (const ComputeDevices::Device &device : std::as_const(m_devices))
            gpus += ComputeDevices::isGpu(device) ? 1 : 0;
        MORVID_LOG_INFO(QStringLiteral("ComputeDevices: %1 GPU device(s) listed by a separate process").arg(gpus));
    } else {
        MORVID_LOG_WARNING(
            QStringLiteral("ComputeDevices: the GPU devices could not be listed (%1); the device choice offers the CPU")
                .arg(failure));
    }
    emit finished();
}
