/*
 * Polls the sound server until the program at m_appPath has a recording stream on the default
 * input, then follows that stream by process id until tracking is stopped. Setting a different
 * path emits appPathChanged, which the constructor ties to slotStartTracking, so the assignment
 * itself starts the loop. The loop lives inside that slot and waits in pause(), which pumps
 * events; m_tracking is both the guard against a second loop and the stop signal. The search
 * re-reads the path under its lock, so a change made meanwhile applies from the next round.
 */
#include "AudioSessionControlManager.h"

#include "platform/AudioCapture.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSearchIntervalMs = 1000;
// Between two looks at the watched stream's state; without a pause the watch would spin a core.
constexpr int kStateIntervalMs = 1000;
constexpr int kServerTimeoutMs = 2000;

// The result points into `sessions`, so it is valid only while that list lives. Streams with an
// empty path are skipped, or an unset appPath would match them.
const platform::AudioSession *findByPath(const QList<platform::AudioSession> &sessions, const QString &path)
{
    const auto it = std::find_if(sessions.cbegin(), sessions.cend(), [&path](const platform::AudioSession &s) {
        return !s.executablePath.isEmpty() && s.executablePath.trimmed() == path;
    });
    return it == sessions.cend() ? nullptr : &*it;
}

} // namespace

AudioSessionControlManager::AudioSessionControlManager(QObject *parent)
    : QObject(parent)
{
    connect(this, &AudioSessionControlManager::appPathChanged, this, &AudioSessionControlManager::slotStartTracking);
}

AudioSessionControlManager::~AudioSessionControlManager() = default;

QString AudioSessionControlManager::appPath() const
{
    QReadLocker lock(&m_pathLock);
    return m_appPath;
}

void AudioSessionControlManager::setAppPath(const QString &path)
{
    const QString trimmed = path.trimmed();
    {
        QReadLocker lock(&m_pathLock);
        if (m_appPath == trimmed)
            return;
    }
    {
        QWriteLocker lock(&m_pathLock);
        m_appPath = trimmed;
    }
    // Emitted with no lock held: on the object's own thread the watch runs inside this call and
    // takes the read lock in appPath(), which would deadlock under the write lock.
    emit appPathChanged();
}

void AudioSessionControlManager::slotStopTracking()
{
    m_tracking.store(false);
}

bool AudioSessionControlManager::pause(int ms)
{
    const QDeadlineTimer deadline(ms);
    // Short slices let a stop end the wait early, whether it comes from another thread or from an
    // event handled here.
    while (m_tracking.load() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return m_tracking.load();
}

void AudioSessionControlManager::slotStartTracking()
{
    // Test and set in one step, so a second call, even one delivered by the events pause() lets
    // through, finds true and leaves.
    if (m_tracking.exchange(true))
        return;

    std::unique_ptr<platform::AudioBackend> backend;
    quint32 watchedPid = 0;
    QString inputId;
    while (pause(kSearchIntervalMs)) {
        // A working connection is kept from round to round; a new one is made only after a failed
        // attempt or the reset below.
        if (!backend)
            backend = platform::connectAudioBackend(kServerTimeoutMs, nullptr);
        if (!backend) {
            emit error(tr("Error connecting to the sound server"));
            continue;
        }
        inputId = backend->defaultInputId();
        if (inputId.isEmpty())
            emit error(tr("Error get default audio input device"));
        const QString outputId = backend->defaultOutputId();
        if (outputId.isEmpty())
            emit error(tr("Error get default audio output device"));
        if (inputId.isEmpty() || outputId.isEmpty()) {
            m_isActivated.store(false);
            backend.reset(); // the server may have gone; connect afresh next round
            continue;
        }
        const QString path = appPath();
        const QList<platform::AudioSession> captures = backend->captureSessions(inputId);
        const platform::AudioSession *capture = findByPath(captures, path);
        if (!capture) {
            m_isActivated.store(false);
            continue;
        }
        // The id is copied because `capture` points into a list that ends with this round.
        watchedPid = capture->processId;
        if (findByPath(backend->playbackSessions(outputId), path))
            m_isActivated.store(true);
        break;
    }
    // The search ends with a stream found or with a stop; only the flag tells them apart.
    if (!m_tracking.load())
        return;

    // Follow the stream found: playing (taking sound), idle, or gone with its program.
    do {
        const QList<platform::AudioSession> sessions = backend->captureSessions(inputId);
        const auto it = std::find_if(sessions.cbegin(), sessions.cend(),
                                     [watchedPid](const platform::AudioSession &s) { return s.processId == watchedPid; });
        if (it == sessions.cend())
            qDebug().noquote() << u"Аудиосессия истекла"_s;
        else if (it->active)
            qDebug().noquote() << u"Звук проигрывается"_s;
        else
            qDebug().noquote() << u"Звук не проигривывется"_s;
    } while (pause(kStateIntervalMs));
}
