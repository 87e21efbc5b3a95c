// A process that records, started by tst_recordingrecovery, which kills it with SIGKILL
// mid-recording. Prints "recording <part file>" once the part file holds audio.
//   recording_driver <records folder>
//   recording_driver <records folder> --die-when-finished
// With --die-when-finished it stops after two seconds of audio and, the moment the recording is
// announced as finished (before anything could store it in a library), prints
// "finished <file>" and kills itself. With --stop it stops after two seconds of audio and exits
// once the recording is finished (MORVID_TEST_KILL_FINALIZE may kill it while finalizing).
//   recording_driver <records folder> --stop

#include "AudioFinalizer.h"
#include "AudioManager.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const bool dieWhenFinished = argc > 2 && qstrcmp(argv[2], "--die-when-finished") == 0;
    const bool stopAfterTwoSeconds = argc > 2 && qstrcmp(argv[2], "--stop") == 0;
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
        if (dieWhenFinished || stopAfterTwoSeconds)
            QTimer::singleShot(2000, &manager, [&manager] { manager.setIsActive(false); });
    });
    if (stopAfterTwoSeconds) {
        QObject::connect(&manager, &AudioManager::recordingFinished, &app, [](const QString &file) {
            std::printf("finished %s\n", file.toLocal8Bit().constData());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    if (dieWhenFinished) {
        QObject::connect(&manager, &AudioManager::recordingFinished, &app, [](const QString &file) {
            std::printf("finished %s\n", file.toLocal8Bit().constData());
            std::fflush(stdout);
            std::raise(SIGKILL);
        });
    }
    QObject::connect(&manager, &AudioManager::recordingStartFailed, &app, [](const QString &message) {
        std::fprintf(stderr, "start failed: %s\n", message.toLocal8Bit().constData());
        QCoreApplication::exit(1);
    });
    poll.start();
    return app.exec();
}
