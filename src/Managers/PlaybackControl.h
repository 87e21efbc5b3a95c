#pragma once

// Seeks and plays the review screen's player on the pipeline's word, not on the order of calls.
// Qt 6.4's player reports a seek as done when it asked for it, while GStreamer's flushing seek
// still prerolls the new position. Every seek, Play and output change of the player's controls
// (the slider, a transcript line, the arrow keys, the mini player) goes through here: a Play asked
// for while a seek is in flight starts once the pipeline has finished it, and the pipeline the
// calls reach is the one whose audio sink the watch keeps from skew correction (the cause of the
// silent Play after a seek; PlayerPipelineWatch).
//
// GUI thread only, as the player.

#include "PlayerPipelineWatch.h"

#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class PlaybackControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QMediaPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    // A Play waits for a seek to finish.
    Q_PROPERTY(bool playPending READ playPending NOTIFY playPendingChanged)

public:
    explicit PlaybackControl(QObject *parent = nullptr);

    QMediaPlayer *player() const { return m_player; }
    void setPlayer(QMediaPlayer *player);
    bool playPending() const { return m_playPending; }

    // Moves the player to `positionMs`; plays on if it was playing.
    Q_INVOKABLE void seek(qint64 positionMs);
    // Plays from where the player stands, at once or as soon as the seeks in flight are done.
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    // Connects the player's audio output afresh (a new sound server stream); a seek that Qt makes
    // of it is followed as one of seek()'s.
    Q_INVOKABLE void reconnectOutput();

signals:
    void playerChanged();
    void playPendingChanged();

private:
    void setPlayPending(bool pending);
    void startIfWanted();
    void forgetSeek();

    QPointer<QMediaPlayer> m_player;
    platform::PlayerPipelineWatch m_watch;
    // Only for a pipeline that never says a seek is done (it has always said so): then the Play goes
    // ahead, with a warning in the log.
    QTimer m_lastResort;
    bool m_playPending = false;
};
