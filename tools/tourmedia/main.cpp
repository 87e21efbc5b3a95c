// Films the onboarding tour's pictures and clips from the running program: starts Morvid as
// main.cpp does (settings, the encrypted library with its key from the Secret Service, the
// service objects, the QML engine and the main window), fills the library from a fixture in the
// pictures' language, and then acts on the window as a user does while it takes stills and
// films the screen:
//
//   tourmedia --lang <code> --fixture <file.json> --models <dir> --out <dir>
//             [--stills library,record,speakers,chat] [--clips record:502,speakers:426] [--scale 1.25]
//
// "library": the library as it opens. "record": a recording from the microphone (the test
// environment's virtual one, fed with spoken text) started from the New Recording menu, stopped,
// and the new row in the library. "speakers": a recording opened from its row, its transcript
// with speakers and its summary; one speaker renamed from the transcript's menu. "chat": another
// recording's summary and chat, asked across all recordings.
//
// Runs on a private account (the caller sets HOME and the XDG folders) under an X server, a
// Secret Service and a PulseAudio server with the sink "mic_feed" (scripts/test-env.sh). The
// window is 1440 x 900 device pixels at the screen's top-left corner; --scale lays it out
// smaller and draws it larger (1152 x 720 drawn at 1.25 by default, close to the window's own
// default size), so that its text stays readable at the tour's size, about half of the picture's.

#include "AppSettings.h"
#include "ApplicationIdentity.h"
#include "AudioManager.h"
#include "ChatEngine.h"
#include "DatabaseManager.h"
#include "DbKeyProvider.h"
#include "DiagnosticsManager.h"
#include "EnginePreparation.h"
#include "LibraryLock.h"
#include "LibraryStartup.h"
#include "QmlEngineSetup.h"
#include "RecordingManager.h"
#include "ScreenHelpers.h"
#include "ServiceObjects.h"
#include "ServiceWiring.h"
#include "SettledAccount.h"
#include "TourLibrary.h"
#include "Translations.h"
#include "UpdateChecker.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QSize kPictureSize(1440, 900);

struct Options
{
    QString language;
    QString fixture;
    QString models;
    QString out;
    QStringList stills;
    QHash<QString, int> clips; // name -> frames
    double scale = 1.25;
};

QString option(const QStringList &args, const QString &name, const QString &fallback = QString())
{
    const int at = args.indexOf(name);
    return at < 0 || at + 1 >= args.size() ? fallback : args.at(at + 1);
}

Options parse(const QStringList &args)
{
    Options options;
    options.language = option(args, u"--lang"_s);
    options.fixture = option(args, u"--fixture"_s);
    options.models = option(args, u"--models"_s);
    options.out = option(args, u"--out"_s);
    options.stills = option(args, u"--stills"_s, u"library,record,speakers,chat"_s).split(u',', Qt::SkipEmptyParts);
    for (const QString &clip : option(args, u"--clips"_s).split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = clip.split(u':');
        options.clips.insert(parts.value(0), parts.value(1).toInt());
    }
    options.scale = option(args, u"--scale"_s, u"1.25"_s).toDouble();
    if (options.language.isEmpty() || options.fixture.isEmpty() || options.models.isEmpty() || options.out.isEmpty()
        || options.scale < 1.0)
        throw DriveError(u"usage: tourmedia --lang <code> --fixture <file.json> --models <dir> --out <dir> "
                         "[--stills a,b] [--clips name:frames,...] [--scale 1.25]"_s);
    return options;
}

// Spoken text for the virtual microphone.
QString speak(const QJsonObject &dictation, const QString &scratch)
{
    const QString path = scratch + u"/dictation.wav"_s;
    QProcess espeak;
    espeak.start(u"espeak-ng"_s, {u"-v"_s, dictation.value(u"voice"_s).toString(), u"-s"_s, u"150"_s, u"-w"_s, path,
                                 dictation.value(u"text"_s).toString()});
    if (!espeak.waitForFinished(60000) || espeak.exitCode() != 0)
        throw DriveError(u"espeak-ng could not speak the dictation"_s);
    return path;
}

// The clip's clock when filming, else a plain one: the steps keep their pace either way.
class Timeline
{
public:
    Timeline(ClipRecorder *clip, WindowDriver &driver) : m_clip(clip), m_driver(driver) { m_clock.start(); }
    void at(double seconds)
    {
        if (m_clip) {
            m_clip->until(seconds);
            return;
        }
        const qint64 wait = qint64(seconds * 1000) - m_clock.elapsed();
        if (wait > 0)
            m_driver.pause(int(wait));
    }

private:
    ClipRecorder *m_clip;
    WindowDriver &m_driver;
    QElapsedTimer m_clock;
};

class TourRun
{
public:
    TourRun(const Options &options, QQuickWindow *window, ServiceObjects &services, TourLibrary &library,
            const QString &scratch)
        : m_options(options), m_driver(window), m_services(services), m_library(library), m_scratch(scratch)
    {
    }

    void library()
    {
        QQuickItem *list = m_driver.waitFor(u"libraryList"_s, 30000);
        const int count = int(m_library.ids.size());
        m_driver.waitUntil([&] { return list->property("count").toInt() == count; }, u"the seeded rows"_s);
        m_driver.parkPointer();
        m_driver.pause(1200); // icons and text settle
        still(u"library"_s);
    }

    void record()
    {
        const QString dictation = speak(m_library.fixture.value(u"dictation"_s).toObject(), m_scratch);
        std::optional<ClipRecorder> clip;
        startClip(u"record"_s, clip);
        Timeline time(clip ? &*clip : nullptr, m_driver);
        QQuickItem *list = m_driver.find(u"libraryList"_s);
        const int rowsBefore = list->property("count").toInt();

        time.at(0.8);
        m_driver.click(m_driver.waitFor(u"newRecordingButton"_s), QPointF(0.35, 0.5));
        QQuickItem *microphone = m_driver.waitFor(u"recordMicrophoneItem"_s);
        m_driver.pause(400);
        time.at(2.0);
        m_driver.click(microphone);
        AudioManager *audio = m_services.audioManager.get();
        m_driver.waitUntil([&] { return audio->isActive(); }, u"the recording to start"_s);
        QProcess voice;
        voice.start(u"paplay"_s, {u"--device=mic_feed"_s, dictation});
        // The pointer rests near the Stop button, as a hand waits to end the recording.
        QQuickItem *stop = m_driver.waitFor(u"stopMouse"_s);
        time.at(3.2);
        m_driver.moveTo(m_driver.waitFor(u"stopHalf"_s), QPointF(0.3, 1.9));
        time.at(9.0);
        if (m_options.stills.contains(u"record"_s))
            still(u"record"_s);
        time.at(12.6);
        m_driver.click(stop);
        m_driver.waitUntil([&] { return !audio->isActive() && !audio->isFinalizing(); }, u"the recording to end"_s,
                           30000);
        m_driver.waitUntil([&] { return list->property("count").toInt() == rowsBefore + 1; },
                           u"the new recording in the library"_s, 30000);
        // The rest of the dictation is not recorded any more.
        voice.terminate();
        time.at(13.6);
        m_driver.parkPointer();
        finishClip(u"record"_s, clip);
        voice.waitForFinished(5000);
    }

    void speakers()
    {
        const QJsonObject step = m_library.fixture.value(u"speakers"_s).toObject();
        const QString key = step.value(u"recording"_s).toString();
        const int id = m_library.ids.value(key);
        const QString from = defaultSpeakerName(step.value(u"speaker"_s).toString());
        const QString name = step.value(u"name"_s).toString();

        std::optional<ClipRecorder> clip;
        startClip(u"speakers"_s, clip);
        Timeline time(clip ? &*clip : nullptr, m_driver);
        time.at(0.6);
        openRecording(key, id);
        time.at(4.2);
        QQuickItem *chip = m_driver.waitFor(u"speakerChipText"_s, 15000, nullptr, "text", from);
        QQuickItem *segment = segmentOf(chip);
        m_driver.moveTo(segment, QPointF(0.6, 0.5));
        time.at(5.0);
        m_driver.click(segment, QPointF(0.6, 0.5), Qt::RightButton);
        QQuickItem *rename = m_driver.waitFor(u"renameEntry"_s);
        m_driver.pause(500);
        time.at(6.2);
        m_driver.click(rename);
        QQuickItem *field = m_driver.waitFor(u"dialogInput"_s);
        m_driver.waitUntil([&] { return field->hasActiveFocus(); }, u"the name field's focus"_s);
        time.at(7.4);
        m_driver.keyClick(Qt::Key_A, Qt::ControlModifier);
        m_driver.type(name, 110);
        time.at(9.6);
        m_driver.keyClick(Qt::Key_Return);
        m_driver.waitFor(u"speakerChipText"_s, 15000, nullptr, "text", name);
        m_driver.parkPointer();
        time.at(11.0);
        if (m_options.stills.contains(u"speakers"_s))
            still(u"speakers"_s);
        finishClip(u"speakers"_s, clip);
    }

    void chat()
    {
        QQuickItem *loader = m_driver.find(u"reviewScreenLoader"_s);
        if (loader && loader->isVisible()) {
            m_driver.click(m_driver.waitFor(u"backButton"_s));
            m_driver.waitUntil([&] { return !loader->isVisible(); }, u"the library"_s);
        }
        const QString key = m_library.fixture.value(u"chat"_s).toObject().value(u"recording"_s).toString();
        openRecording(key, m_library.ids.value(key));
        ChatEngine *chat = m_services.chatEngine.get();
        m_driver.click(m_driver.waitFor(u"scopeChipMouse_all"_s));
        m_driver.waitUntil([&] { return chat->scope() == u"all"_s; }, u"the scope of all recordings"_s);
        m_driver.waitFor(u"assistantBlock"_s);
        // Down to the question and its answer, below the summary: a turn of the mouse wheel
        // brings up the "Latest" pill, which jumps to the end.
        QQuickItem *turns = m_driver.waitFor(u"chatScrollArea"_s);
        m_driver.scroll(turns, 2);
        if (!turns->property("atEnd").toBool())
            m_driver.click(m_driver.waitFor(u"latestPillMouse"_s));
        m_driver.waitUntil([&] { return turns->property("atEnd").toBool(); }, u"the end of the chat"_s);
        m_driver.parkPointer();
        m_driver.pause(1200);
        still(u"chat"_s);
    }

private:
    static QString defaultSpeakerName(const QString &label) { return RecordingManager::defaultSpeakerName(label); }

    void still(const QString &name)
    {
        WindowDriver::writeStill(m_driver.grab(), m_options.out + u"/"_s + name + u".jpg"_s, kPictureSize);
        QTextStream(stdout) << m_options.out << '/' << name << ".jpg\n";
    }

    void startClip(const QString &name, std::optional<ClipRecorder> &clip)
    {
        const int frames = m_options.clips.value(name);
        if (frames <= 0)
            return;
        QQuickWindow *window = m_driver.window();
        const QPoint corner = window->mapToGlobal(QPoint(0, 0)) * window->devicePixelRatio();
        clip.emplace(qEnvironmentVariable("DISPLAY"), QRect(corner, kPictureSize), m_scratch + u"/capture.mkv"_s);
        clip->start(frames);
    }

    void finishClip(const QString &name, std::optional<ClipRecorder> &clip)
    {
        if (!clip)
            return;
        const QString path = m_options.out + u"/"_s + name + u".mp4"_s;
        clip->finish(path);
        QTextStream(stdout) << path << '\n';
    }

    // A row of the library, clicked on its title; the review screen shows that recording.
    void openRecording(const QString &key, int id)
    {
        QQuickItem *title = m_driver.waitFor(u"rowTitle"_s, 15000, nullptr, "text", m_library.titles.value(key));
        m_driver.click(title, QPointF(0.3, 0.5));
        QQuickItem *loader = m_driver.waitFor(u"reviewScreenLoader"_s, 30000);
        m_driver.waitUntil(
            [&] {
                const auto *screen = loader->property("item").value<QQuickItem *>();
                return screen && screen->property("currentRecordingId").toInt() == id && loader->isVisible();
            },
            u"the review screen"_s, 30000);
    }

    static QQuickItem *segmentOf(QQuickItem *item)
    {
        while (item && item->objectName() != u"segmentRow"_s)
            item = item->parentItem();
        if (!item)
            throw DriveError(u"the speaker chip is not in a transcript segment"_s);
        return item;
    }

    const Options &m_options;
    WindowDriver m_driver;
    ServiceObjects &m_services;
    TourLibrary &m_library;
    QString m_scratch;
};

int fail(const QString &message)
{
    QTextStream(stderr) << "tourmedia: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Options options;
    try {
        options = parse(arguments);
    } catch (const DriveError &error) {
        return fail(QString::fromStdString(error.what()));
    }
    // It rewrites the account's settings, library and models: never on a real user's account.
    if (qEnvironmentVariable("MORVID_TEST_ENV") != u"1"_s)
        return fail(u"runs only inside scripts/test-env.sh, on an account of its own"_s);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));

    QApplication app(argc, argv);
    setApplicationNames();
    const QString version = applicationVersion();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(u"no scratch folder"_s);

    AppSettings *settings = AppSettings::instance();
    settleSettings(settings, options.language);
    loadTranslations(&app, options.language);
    prepareEngines(QStringLiteral(__FILE__));

    try {
        if (const QString error = installGeneratedModels(options.models); !error.isEmpty())
            throw DriveError(error);
        TourLibrary library = TourLibrary::load(options.fixture);
        DiagnosticsManager diagnostics(CrashReporter::PreviousSession(), version, u"direct"_s);
        UpdateChecker updateChecker(version);

        LibraryLock libraryLock;
        QSqlDatabase database;
        UnattendedStartupDialogs dialogs(u"tourmedia"_s);
        const LibraryOpening opening =
            openLibraryAtStartup(database, settings, settings->storageDirectory(), dialogs,
                                 {DbKeyProvider::readKey, DbKeyProvider::getOrCreateKey}, libraryLock);
        if (!opening.opened)
            return fail(u"the library did not open"_s);
        tidyLibraryAtStartup(opening.location);

        int status = 0;
        {
            auto services = std::make_unique<ServiceObjects>(
                ServiceStart{version, settings, &diagnostics, &updateChecker, CrashReporter::PreviousSession(),
                             DatabaseManager::connectionName(), opening.location.recordsDir});
            library.seed(services->recordingManager.get(), opening.location.recordsDir, scratch.path(),
                         options.language);

            setUpQuickControlsStyle();
            auto engine = std::make_unique<QQmlApplicationEngine>();
            publishServices(*engine, *services, version, &diagnostics, &updateChecker);
            registerQmlTypes();
            publishScreenHelpers(*engine);
            loadMainWindow(*engine, &app, QUrl(u"qrc:/Qml/MainScreen.qml"_s));
            const QList<QObject *> roots = engine->rootObjects();
            auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
            if (!window)
                return fail(u"the main window did not load"_s);
            const QSize logical(qRound(kPictureSize.width() / options.scale),
                                qRound(kPictureSize.height() / options.scale));
            window->setGeometry(QRect(QPoint(0, 0), logical));
            WindowDriver::useArrowPointer();
            window->show();
            window->requestActivate();

            try {
                TourRun run(options, window, *services, library, scratch.path());
                WindowDriver(window).waitUntil([&] { return window->isExposed() && window->isActive(); },
                                               u"the window on screen"_s, 30000);
                run.library();
                run.record();
                if (options.stills.contains(u"speakers"_s) || options.clips.contains(u"speakers"_s))
                    run.speakers();
                run.chat();
            } catch (const DriveError &error) {
                // What the window showed when the step failed, for whoever looks into it.
                const QString picture = QDir::tempPath() + u"/tourmedia-failed-"_s + options.language + u".png"_s;
                window->grabWindow().save(picture);
                QTextStream(stderr) << "tourmedia: the window at the failure: " << picture << '\n';
                status = fail(QString::fromStdString(error.what()));
            }
            engine.reset();
            services.reset();
        }
        DatabaseManager::close(database);
        settings->sync();
        return status;
    } catch (const DriveError &error) {
        return fail(QString::fromStdString(error.what()));
    }
}
