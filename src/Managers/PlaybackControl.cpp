#include "PlaybackControl.h"

#include <QAudioOutput>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPlaybackControl, "morvid.managers.playback")

namespace {
constexpr int kLastResortMs = 5000;
}

PlaybackControl::PlaybackControl(QObject *parent)
    : QObject(parent)
{
    connect(&m_watch, &platform::PlayerPipelineWatch::seekDone, this, &PlaybackControl::startIfWanted);
    m_lastResort.setSingleShot(true);
    m_lastResort.setInterval(kLastResortMs);
    connect(&m_lastResort, &QTimer::timeout, this, [this] {
        qCWarning(lcPlaybackControl) << "the player's pipeline did not finish a seek; playing anyway";
        forgetSeek();
        startIfWanted();
    });
}

void PlaybackControl::setPlayer(QMediaPlayer *player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    forgetSeek();
    setPlayPending(false);
    if (m_player) {
        // A new file or a failed one ends what was asked of the one before.
        connect(m_player, &QMediaPlayer::sourceChanged, this, [this] {
            forgetSeek();
            setPlayPending(false);
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this] {
            forgetSeek();
            setPlayPending(false);
        });
    }
    emit playerChanged();
}

void PlaybackControl::seek(qint64 positionMs)
{
    if (!m_player)
        return;
    const qint64 target = qMax<qint64>(0, positionMs);
    if (m_watch.follow([&] { m_player->setPosition(target); }))
        m_lastResort.start();
}

void PlaybackControl::play()
{
    if (!m_player || m_player->playbackState() == QMediaPlayer::PlayingState)
        return;
    setPlayPending(true);
    qCDebug(lcPlaybackControl) << "play asked; seek pending:" << m_watch.seekPending();
    startIfWanted();
}

void PlaybackControl::pause()
{
    setPlayPending(false);
    if (m_player)
        m_player->pause();
}

void PlaybackControl::reconnectOutput()
{
    if (!m_player)
        return;
    QAudioOutput *output = m_player->audioOutput();
    if (m_watch.follow([&] {
            m_player->setAudioOutput(nullptr);
            m_player->setAudioOutput(output);
        }))
        m_lastResort.start();
}

void PlaybackControl::startIfWanted()
{
    if (!m_watch.seekPending())
        m_lastResort.stop();
    if (!m_playPending || !m_player || m_watch.seekPending())
        return;
    setPlayPending(false);
    qCDebug(lcPlaybackControl) << "play at" << m_player->position();
    // Followed too: the first Play is where the watch meets the pipeline and its sink, before the
    // first seek.
    m_watch.follow([this] { m_player->play(); });
}

void PlaybackControl::forgetSeek()
{
    m_watch.forget();
    m_lastResort.stop();
}

void PlaybackControl::setPlayPending(bool pending)
{
    if (m_playPending == pending)
        return;
    m_playPending = pending;
    emit playPendingChanged();
}
