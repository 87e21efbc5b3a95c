#pragma once

// Tells QML that a video sink received a frame with a picture, without handing QML the frame. A
// QML handler of QVideoSink::videoFrameChanged gets each frame as a script value, which holds the
// frame's decoded buffer until the script engine collects its garbage; an idle window never
// does, so a played clip kept hundreds of megabytes of frames after its player was gone.
//
// GUI thread only, as the sink's signal.

#include <QObject>
#include <QPointer>
#include <QVideoSink>

class VideoFrameWatch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVideoSink *sink READ sink WRITE setSink NOTIFY sinkChanged)

public:
    explicit VideoFrameWatch(QObject *parent = nullptr);

    QVideoSink *sink() const { return m_sink; }
    void setSink(QVideoSink *sink);

signals:
    void sinkChanged();
    // A frame with a picture reached the sink (empty frames, as a player stops or flushes, do not
    // count).
    void frameArrived();

private:
    QPointer<QVideoSink> m_sink;
    QMetaObject::Connection m_connection;
};
