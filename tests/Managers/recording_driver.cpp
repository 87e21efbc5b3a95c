// A process that records and never stops: started by tst_recordingrecovery, which kills it with
// SIGKILL mid-recording. Prints "recording <part file>" once the part file holds audio.
//   recording_driver <records folder>

#include "AudioFinalizer.h"
#include "AudioManager.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    AudioManager manager;
    manager.setStorageDirectory(QString::fromLocal8Bit(argv[1]));
    manager.startMonitoring();
    manager.setIsActive(true);

    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        const QStringList parts = AudioFinalizer::findPartFiles(manager.storageDirectory());
        if (parts.isEmpty())
            return;
        std::printf("recording %s\n", parts.first().toLocal8Bit().constData());
        std::fflush(stdout);
        poll.stop();
    });
    QObject::connect(&manager, &AudioManager::recordingStartFailed, &app, [](const QString &message) {
        std::fprintf(stderr, "start failed: %s\n", message.toLocal8Bit().constData());
        QCoreApplication::exit(1);
    });
    poll.start();
    return app.exec();
}
