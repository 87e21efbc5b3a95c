// The recording toolbar against the real audio manager (the test environment's PulseAudio server)
// and the mini player over Qt Multimedia; the cases are components/tst_*.qml.
#include "AudioManager.h"
#include "QuickTestSupport.h"
#include "SoundServerFixtures.h"
#include "SoundSettingsLauncher.h"

#include <QFile>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

using namespace Qt::StringLiterals;

class UiComponentsSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { prepareQuickTestApplication(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The null sinks and the virtual microphone keep delivering audio, as real devices do.
        if (fixtures::inSoundTestEnvironment() && !m_steady)
            m_steady = std::make_unique<fixtures::SteadySoundServer>(QStringList{u"speakers"_s, u"mic_feed"_s},
                                                                     QStringList{u"virtual_mic"_s});
        QuickTestHelper *helper = prepareQuickTestEngine(engine);
        auto *audio = new AudioManager(engine);
        audio->setStorageDirectory(helper->makeFolder(u"Records"_s));
        engine->rootContext()->setContextProperty(u"audioManager"_s, audio);
        // No desktop sound settings are installed here: a pavucontrol on PATH that records its
        // arguments stands in, so the toolbar's link can be followed.
        const QString bin = helper->makeFolder(u"bin"_s);
        QFile mixer(bin + u"/pavucontrol"_s);
        if (mixer.open(QIODevice::WriteOnly)) {
            mixer.write("#!/bin/sh\necho \"$@\" > \"$0.args.part\" && mv \"$0.args.part\" \"$0.args\"\n");
            mixer.close();
            mixer.setPermissions(mixer.permissions() | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(bin) + ':' + qgetenv("PATH"));
        engine->rootContext()->setContextProperty(u"soundSettings"_s, new SoundSettingsLauncher(engine));
        engine->rootContext()->setContextProperty(u"soundSettingsRecord"_s, QString(bin + u"/pavucontrol.args"_s));
    }

    void cleanupTestCase() { m_steady.reset(); }

private:
    std::unique_ptr<fixtures::SteadySoundServer> m_steady;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_uicomponents, UiComponentsSetup)

#include "tst_uicomponents.moc"
