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

// A program playing on the speakers, as the application a recording names.
class SoundHost : public QObject
{
    Q_OBJECT

public:
    SoundHost(const QString &folder, QObject *parent) : QObject(parent), m_folder(folder) {}

    // A tone played on the speakers under the client name `name`; true once its stream plays.
    Q_INVOKABLE bool playAs(const QString &name, double seconds)
    {
        m_player = std::make_unique<fixtures::TonePlayer>(fixtures::writeTone(m_folder, 1000, seconds), u"speakers"_s, name);
        return m_player->pid() > 0;
    }
    Q_INVOKABLE void stopPlaying() { m_player.reset(); }

private:
    QString m_folder;
    std::unique_ptr<fixtures::TonePlayer> m_player;
};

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
        engine->rootContext()->setContextProperty(u"soundTest"_s, new SoundHost(helper->makeFolder(u"tones"_s), engine));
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
