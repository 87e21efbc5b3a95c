// The recording toolbar against the real audio manager (the test environment's PulseAudio server)
// and the mini player over Qt Multimedia; the cases are components/tst_*.qml.
#include "AudioManager.h"
#include "QuickTestSupport.h"
#include "SoundSettingsLauncher.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

using namespace Qt::StringLiterals;

class UiComponentsSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { prepareQuickTestApplication(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestHelper *helper = prepareQuickTestEngine(engine);
        auto *audio = new AudioManager(engine);
        audio->setStorageDirectory(helper->makeFolder(u"Records"_s));
        engine->rootContext()->setContextProperty(u"audioManager"_s, audio);
        engine->rootContext()->setContextProperty(u"soundSettings"_s, new SoundSettingsLauncher(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_uicomponents, UiComponentsSetup)

#include "tst_uicomponents.moc"
