#include "PlaybackControl.h"

#include <QAudioOutput>
#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcPlaybackControl, "morvid.managers.playback")

namespace {
constexpr int kLastResortMs = 5000;
}

PlaybackControl::PlaybackControl(QObject *parent)
    : QObject(parent)
{
    connect(&m_watch, &platform::PlayerPipelineWatch::seekDone, this, [this] { carryOut(); });
    connect(&m_watch, &platform::PlayerPipelineWatch::stateSettled, this, [this] { carryOut(); });
    m_lastResort.setSingleShot(true);
    m_lastResort.setInterval(kLastResortMs);
    connect(&m_lastResort, &QTimer::timeout, this, [this] {
        qCWarning(lcPlaybackControl) << "the player's pipeline did not say it was done; going on anyway:"
                                     << m_watch.describe();
        m_watch.forget();
        carryOut(true);
    });
}

void PlaybackControl::setPlayer(QMediaPlayer *player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    forgetAll();
    if (m_player) {
        // A new file or a failed one ends what was asked of the one before.
        connect(m_player, &QMediaPlayer::sourceChanged, this, &PlaybackControl::forgetAll);
        connect(m_player, &QMediaPlayer::errorOccurred, this, &PlaybackControl::forgetAll);
        connect(m_player, &QMediaPlayer::playbackStateChanged, this, &PlaybackControl::notifyChanges);
    }
    emit playerChanged();
    notifyChanges();
}

bool PlaybackControl::playing() const
{
    if (m_wish != Wish::None)
        return m_wish == Wish::Play;
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void PlaybackControl::seek(qint64 positionMs)
{
    if (!m_player)
        return;
    const qint64 target = qMax<qint64>(0, positionMs);
    drive([&] { m_player->setPosition(target); });
    notifyChanges();
}

void PlaybackControl::play()
{
    ask(Wish::Play);
}

void PlaybackControl::pause()
{
    ask(Wish::Pause);
}

void PlaybackControl::stop()
{
    m_wish = Wish::None;
    if (m_player)
        drive([this] { m_player->stop(); });
    carryOut();
}

void PlaybackControl::ask(Wish wish)
{
    if (!m_player)
        return;
    m_wish = wish;
    qCDebug(lcPlaybackControl) << (wish == Wish::Play ? "play" : "pause") << "asked; seek pending:"
                               << m_watch.seekPending() << "state changing:" << m_watch.stateChanging();
    carryOut();
}

void PlaybackControl::carryOut(bool regardless)
{
    const bool busy = m_player && (m_watch.seekPending() || m_watch.stateChanging());
    if (m_wish != Wish::None && m_player && (regardless || !busy)) {
        const Wish wish = std::exchange(m_wish, Wish::None);
        const bool playing = m_player->playbackState() == QMediaPlayer::PlayingState;
        qCDebug(lcPlaybackControl) << (wish == Wish::Play ? "play" : "pause") << "at" << m_player->position();
        const bool fromTheStart = wish == Wish::Play && !playing && !regardless && standsAtItsEnd();
        if (fromTheStart) {
            // Nothing is left to play there: the pipeline would answer Play with its end at once,
            // without a sound. Played from the start instead, once the pipeline stands there. The
            // seek comes before the output is connected again: Qt's setPosition() waits up to a
            // second for the pipeline to finish its state change, and a sink connected at the end
            // cannot finish it (no samples come there), so that wait held this thread, the sound
            // and the time shown for a whole second.
            qCDebug(lcPlaybackControl) << "play from the start: the player stands at its end";
            m_renewOutput = true;
            drive([this] { m_player->setPosition(0); });
        }
        // Both followed: the first Play is where the watch meets the pipeline and its sinks, and
        // Qt seeks inside play() after the end or an output change.
        if (fromTheStart && m_watch.seekPending()) {
            m_wish = Wish::Play; // carried out when the seek is done
        } else if (wish == Wish::Play && !playing) {
            drive([this] {
                // Qt's play() starts the new sink with a seek of its own and never waits for it.
                if (std::exchange(m_renewOutput, false))
                    renewAudioOutput();
                m_player->play();
            });
        } else if (wish == Wish::Pause && playing) {
            drive([this] { m_player->pause(); });
        }
    }
    // The timer runs while something waits for the pipeline.
    if (m_wish == Wish::None && !m_watch.seekPending())
        m_lastResort.stop();
    else if (!m_lastResort.isActive())
        m_lastResort.start();
    notifyChanges();
}

void PlaybackControl::renewAudioOutput()
{
    // At the end of the file the audio sink starts its stream to the sound server to drain the
    // last samples (GStreamer's audio sinks do so, paused or not), and the stream runs on while
    // the player stands there. Played again from the start, the sink (which the sound server
    // paces, not the clock) then sent at once as many seconds as the player had stood at the end,
    // and the position, taken from the samples sent, ran that far ahead of the sound. Connected
    // again, the output gets a stream of its own.
    QAudioOutput *output = m_player->audioOutput();
    if (!output)
        return;
    m_player->setAudioOutput(nullptr);
    m_player->setAudioOutput(output);
}

bool PlaybackControl::standsAtItsEnd() const
{
    // After a seek to the end (the slider's last value, the keys past it) the player reports the
    // whole length as its position. It reports EndOfMedia only once it has played into the end,
    // and then seeks to the start inside play() itself.
    const qint64 duration = m_player->duration();
    return m_player->mediaStatus() != QMediaPlayer::EndOfMedia && duration > 0 && m_player->position() >= duration;
}

void PlaybackControl::drive(const std::function<void()> &call)
{
    if (m_watch.follow(call))
        m_lastResort.start();
}

void PlaybackControl::forgetAll()
{
    m_wish = Wish::None;
    m_renewOutput = false;
    m_watch.forget();
    m_lastResort.stop();
    notifyChanges();
}

void PlaybackControl::notifyChanges()
{
    const bool nowPlaying = playing();
    const bool nowPending = pending();
    if (nowPlaying != m_playing) {
        m_playing = nowPlaying;
        emit playingChanged();
    }
    if (nowPending != m_pending) {
        m_pending = nowPending;
        emit pendingChanged();
    }
}
