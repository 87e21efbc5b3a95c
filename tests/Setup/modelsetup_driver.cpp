// A process that downloads one model and exits: 0 when it is installed, 2 when it failed. The
// download test kills it mid-transfer and starts it again.
#include "ModelSetupManager.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lortex Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Morvid"));
    if (argc < 2)
        return 64;
    const QString id = QString::fromLocal8Bit(argv[1]);

    ModelSetupManager manager;
    manager.setOnline(false); // the download itself still asks for the model list first
    manager.checkStatus();
    QObject::connect(&manager, &ModelSetupManager::itemReady, &app, [&](const QString &readyId) {
        if (readyId == id)
            QCoreApplication::exit(0);
    });
    QObject::connect(&manager, &ModelSetupManager::itemsChanged, &app, [&] {
        if (manager.itemStatus(id) == ModelSetupManager::Failed)
            QCoreApplication::exit(2);
    });
    if (!manager.downloadVariant(id))
        return 2;
    return app.exec();
}
