#pragma once

// Tests a GPU back end in a child process before an engine uses it again after a crash.
//
// When a previous run died while a GPU back end was at work, the engine policy holds a probe
// request for that back end. check() honours it just before an engine loads its model there: it
// starts this program again with "--probe-gpu" (the child side is childMain), which loads the
// same model on the same back end and runs it once. A crash or hang then takes down only the
// child. A passing child keeps the GPU; one that dies or hangs switches the back end off for this
// version (engine policy) and leaves a crash report.
//
// Child command line (after the program): "--probe-gpu", the engine ("whisper" or "llama"), then
// option pairs "--backend", "--device", "--model", "--mlock", "--profile", "--log" and "--card".
// Child exit codes: 0 passed, 64 the model did not load or run, 65 bad arguments or no model file.
//
// The same child also lists the devices for the screens' device choice: "--probe-gpu devices",
// optionally with "--log" and "--profile", loads the GPU modules and prints one listing line on
// standard output (exit code 0; 65 for any other option). The modules and the drivers they bring
// then stay out of the program until an engine really uses a GPU (GpuDeviceListing).

#include "ComputeDevices.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace GpuProbe {

struct Request
{
    QString engine; // "whisper" or "llama"
    QString backend; // registry name; "" is a CPU load and never probed
    QString card; // the card the caller will use; "" lets the back end choose
    int device = 0; // GPU index in GpuDeviceInfo numbering
    QString modelPath;
    bool mlock = false;
};

enum class Outcome { Passed = 0, LoadFailed = 1, Crashed = 2, Timeout = 3, NotStarted = 4 };

struct Result
{
    Outcome outcome = Outcome::NotStarted;
    int exitCode = 0; // 0 when the child never started
    int seconds = 0; // from the start request to the child's end, the kill included
    QString reportPath; // "" when no report was written
};

// Announces every finished probe; lives for the whole process in the main thread. The signal
// is emitted on the probing engine's thread, so connect it queued.
class Notifier : public QObject
{
    Q_OBJECT

signals:
    void finished(const QString &engine, const QString &backend, const QString &outcome,
                  const QString &exitCode, int seconds);
};

Notifier *notifier();

// Called on an engine thread before a model is loaded on a GPU back end. Answers whether the
// caller may go on with the GPU; false means "load on the CPU" (the back end may now be off).
// Probes run one at a time: a caller blocks while another probe runs (up to ~140 s). A caller on
// the GUI thread never waits for that and never starts a child: it answers false when a probe is
// due or running, leaving the probe to the engine's own thread.
bool check(const Request &request);

QStringList childArguments(const Request &request, const QString &logPath);
Result runChild(const Request &request, const QString &logPath);
QString outcomeName(Outcome outcome);
QString exitCodeText(int exitCode); // 64 → "0x00000040"
// The last 30 lines of the child's log (at most its last 16 KiB), model folder and home made
// anonymous, each cut to 400 characters and indented by two spaces.
QStringList logTail(const QString &logPath, const QString &modelPath);
QStringList driverInfo(); // "driver: …, version …, date …" per display adapter
QString writeFailureReport(const Request &request, const Result &result, const QString &logPath);

// How long runChild waits: for the start, for the end, and after the kill. Tests shorten them.
struct Timeouts
{
    int startMs = 15000;
    int finishMs = 120000;
    int killMs = 5000;
};
void setTimeouts(const Timeouts &timeouts);

// Child side. The flag is set by childMain before anything else and never cleared; inside a
// child check() never probes.
void markProbeChild();
bool isProbeChild();
bool parseArguments(const QStringList &arguments, Request *request, QString *logPath, QString *profile);

// What the child runs; each test answers 0 (ran) or 64 (did not load or run).
struct ChildEngines
{
    std::function<void()> installLogHandlers;
    std::function<int(const Request &)> whisperTest;
    std::function<int(const Request &)> llamaTest;
};
// The real engines.
ChildEngines defaultChildEngines();
int runWhisperTest(const Request &request);
int runLlamaTest(const Request &request);

// The device listing. The line is "gpu-devices: " and a JSON array of {type, name, description,
// registry} per device, in registry order. parseDeviceListing finds the line among the other
// output (the child's log also reaches standard output) and answers false when there is no valid
// one; the devices it gives have no handle.
QStringList deviceListingArguments(const QString &logPath);
bool isDeviceListing(const QStringList &arguments);
QByteArray deviceListingLine(const QList<ComputeDevices::Device> &devices);
bool parseDeviceListing(const QByteArray &output, QList<ComputeDevices::Device> *devices);

// The whole child process: returns its exit code. Creates its own QCoreApplication; call it
// before any application object exists.
int childMain(int argc, char **argv);
int childMain(int argc, char **argv, const ChildEngines &engines);

} // namespace GpuProbe

// True when an argument after the program name is exactly "--probe-gpu".
bool isProbeInvocation(int argc, char **argv);
