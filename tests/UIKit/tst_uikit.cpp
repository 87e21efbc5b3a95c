// The UI kit (module UIKit and the common dialog) in Qt Quick Test; the cases are kit/tst_*.qml.
#include "QuickTestSupport.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

class UiKitSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { prepareQuickTestApplication(); }
    void qmlEngineAvailable(QQmlEngine *engine) { prepareQuickTestEngine(engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_uikit, UiKitSetup)

#include "tst_uikit.moc"
