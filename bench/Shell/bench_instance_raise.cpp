// The single-instance guard's "raise": a second start of the program hands over to the running
// instance and ends. Measured: the second process from its start to its end (what a user waits
// for when starting the program again), and from that start until the running instance has
// logged the request.
//
//   bench_instance_raise [runs = 20]

#include <QCoreApplication>
#include <QElapsedTimer>

#include "ProgramInstallation.h"

#include <algorithm>
#include <cstdio>

namespace {

const QString kRaised = u"Raise requested by another instance"_s;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? args.at(1).toInt() : 20;

    Installation inst;
    inst.setEnv(u"QT_QPA_PLATFORM"_s, qEnvironmentVariable("QT_QPA_PLATFORM", u"offscreen"_s));
    auto running = inst.start();
    if (!waitForRunLog(inst, 0, u"startup: first frame at"_s)) {
        std::fprintf(stderr, "the first instance did not start\n");
        return 1;
    }

    QList<double> secondProcess;
    QList<double> logged;
    for (int i = 0; i < runs; ++i) {
        const qsizetype before = inst.runLog(0).count(kRaised);
        QElapsedTimer timer;
        timer.start();
        if (inst.run({}) != 0) {
            std::fprintf(stderr, "the second start failed\n");
            return 1;
        }
        secondProcess << timer.nsecsElapsed() / 1e6;
        QDeadlineTimer deadline(30000);
        while (inst.runLog(0).count(kRaised) == before && !deadline.hasExpired())
            QThread::msleep(1);
        logged << timer.nsecsElapsed() / 1e6;
    }
    inst.run({u"--quit"_s});
    running->waitForFinished(120000);
    std::printf("raise: second process start to end median %.1f ms (min %.1f), start to logged by the "
                "running instance median %.1f ms (%d runs)\n",
                median(secondProcess), *std::min_element(secondProcess.begin(), secondProcess.end()),
                median(logged), runs);
    return 0;
}
