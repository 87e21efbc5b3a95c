#pragma once

// Seeks, plays and pauses the review screen's player on the pipeline's word, not on the order of
// calls. Qt 6.4's player reports a seek or a Play as done when it asked for it, while GStreamer
// still prerolls the new position or changes state. Every seek, Play, Pause and Stop of the
// player's controls (the play button, the slider, a transcript line, the arrow keys, the mini
// player) goes through here:
// - a Play or Pause asked while a seek is in flight or the pipeline is still changing state waits
//   for the pipeline to say it is done, and only the last one asked is carried out;
// - the pipeline the calls reach is the one the watch follows (PlayerPipelineWatch), whose audio
//   sinks the sound server paces.
//
// GUI thread only, as the player.

#include "PlayerPipelineWatch.h"

#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class PlaybackControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QMediaPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    // What the play buttons show: the Play or Pause asked last while it waits, else whether the
    // player plays.
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    // A Play or Pause, or a seek, waits for the pipeline.
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)

public:
    explicit PlaybackControl(QObject *parent = nullptr);

    QMediaPlayer *player() const { return m_player; }
    void setPlayer(QMediaPlayer *player);
    bool playing() const;
    bool pending() const { return m_wish != Wish::None || m_watch.seekPending(); }

    // Moves the player to `positionMs`; plays on if it was playing.
    Q_INVOKABLE void seek(qint64 positionMs);
    // Plays from where the player stands, at once or once the pipeline is done with what it does.
    Q_INVOKABLE void play();
    // Pauses, at once or once the pipeline is done with what it does.
    Q_INVOKABLE void pause();
    // Stops at once; a Play or Pause that waits is dropped.
    Q_INVOKABLE void stop();

signals:
    void playerChanged();
    void playingChanged();
    void pendingChanged();

private:
    enum class Wish { None, Play, Pause };

    void ask(Wish wish);
    // Carries out the waiting wish unless the pipeline is busy (or `regardless`).
    void carryOut(bool regardless = false);
    // The player's position is its whole length (a seek to the end), short of EndOfMedia.
    bool standsAtItsEnd() const;
    // Connects the player's audio output again, which gives its sink a new sound server stream.
    void renewAudioOutput();
    // Runs a call on the player; a flushing seek it pushes (Qt seeks inside play() after the end,
    // and after an output change) is waited for like one of seek()'s.
    void drive(const std::function<void()> &call);
    void forgetAll();
    void notifyChanges();

    QPointer<QMediaPlayer> m_player;
    platform::PlayerPipelineWatch m_watch;
    Wish m_wish = Wish::None;
    // Only for a pipeline that never says it is done: then the wait ends with a warning in the log.
    QTimer m_lastResort;
    // The player stood at its end: its audio output is connected again before the next Play.
    bool m_renewOutput = false;
    bool m_playing = false;
    bool m_pending = false;
};
