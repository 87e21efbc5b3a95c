#pragma once

// The GPU devices of this machine, read by a child process of the program ("--probe-gpu devices",
// see GpuProbe.h) instead of by loading the GPU modules here: a module such as Vulkan brings the
// graphics drivers with it (tens of MiB that stay mapped for the whole run), and the device
// choice on the screens needs only names. A driver that crashes or hangs while listing takes down
// the child alone.
//
// Main thread. One listing per object, started by the first start(); the answer is kept, since
// the devices do not change during a run. The child is killed after timeoutMs and when the object
// is destroyed.

#include "ComputeDevices.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QProcess;

class GpuDeviceListing : public QObject
{
    Q_OBJECT

public:
    // `program` is this program's executable, which answers "--probe-gpu devices".
    explicit GpuDeviceListing(const QString &program, QObject *parent = nullptr);
    ~GpuDeviceListing() override;

    // Starts the child unless a listing was started before. Returns at once.
    void start();
    bool isStarted() const { return m_started; }
    bool isFinished() const { return m_finished; }
    // The devices the child listed (the CPU among them), in registry order; empty until finished
    // and when the listing failed.
    QList<ComputeDevices::Device> devices() const { return m_devices; }

    void setTimeoutMs(int ms) { m_timeout.setInterval(ms); }
    // The child's log: "logs/gpu_devices.log" in the application-data folder.
    static QString logPath();

signals:
    // Once, when the child has ended or was killed; devices() then holds the answer.
    void finished();

private:
    void finish(const QString &failure);

    QString m_program;
    QProcess *m_process = nullptr;
    QTimer m_timeout;
    bool m_started = false;
    bool m_finished = false;
    bool m_killed = false; // by the time-out
    QList<ComputeDevices::Device> m_devices;
};
