/*
 * Follows one sink at a time and turns its non-empty frames into a signal without arguments.
 */
#include "VideoFrameWatch.h"

#include <QVideoFrame>

VideoFrameWatch::VideoFrameWatch(QObject *parent)
    : QObject(parent)
{
}

void VideoFrameWatch::setSink(QVideoSink *sink)
{
    if (m_sink == sink)
        return;
    // Without this the former sink would go on emitting frameArrived() here.
    disconnect(m_connection);
    m_sink = sink;
    if (sink) {
        m_connection = connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            if (frame.size().width() > 0)
                emit frameArrived();
        });
    }
    emit sinkChanged();
}
