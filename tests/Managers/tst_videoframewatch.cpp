// The tour's clips learn of their frames through VideoFrameWatch, on a real video sink fed real
// frames.
#include "VideoFrameWatch.h"

#include <QSignalSpy>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <memory>

class TestVideoFrameWatch : public QObject
{
    Q_OBJECT

private:
    static QVideoFrame picture() { return QVideoFrame(QVideoFrameFormat(QSize(64, 48), QVideoFrameFormat::Format_RGBA8888)); }

private slots:
    // A frame with a picture counts; the empty frames a player hands over as it stops or flushes
    // do not.
    void framesThatCount_data()
    {
        QTest::addColumn<QList<bool>>("pictures"); // per frame sent: with a picture or empty
        QTest::addColumn<int>("arrived");
        QTest::newRow("one picture") << QList<bool>{true} << 1;
        QTest::newRow("empty only") << QList<bool>{false} << 0;
        QTest::newRow("pictures around a flush") << QList<bool>{true, false, true, true, false} << 3;
    }
    void framesThatCount()
    {
        QFETCH(QList<bool>, pictures);
        QFETCH(int, arrived);
        QVideoSink sink;
        VideoFrameWatch watch;
        watch.setSink(&sink);
        QSignalSpy spy(&watch, &VideoFrameWatch::frameArrived);
        for (const bool withPicture : pictures)
            sink.setVideoFrame(withPicture ? picture() : QVideoFrame());
        QCOMPARE(spy.count(), arrived);
    }

    // Moved to another sink, it reports that one's frames alone; a sink that goes leaves it
    // without one.
    void followsItsSink()
    {
        QVideoSink first;
        auto second = std::make_unique<QVideoSink>();
        VideoFrameWatch watch;
        QSignalSpy arrived(&watch, &VideoFrameWatch::frameArrived);
        QSignalSpy changed(&watch, &VideoFrameWatch::sinkChanged);
        watch.setSink(&first);
        watch.setSink(second.get());
        QCOMPARE(changed.count(), 2);
        first.setVideoFrame(picture());
        QCOMPARE(arrived.count(), 0);
        second->setVideoFrame(picture());
        QCOMPARE(arrived.count(), 1);
        second.reset();
        QCOMPARE(watch.sink(), nullptr);
        watch.setSink(nullptr);
        first.setVideoFrame(picture());
        QCOMPARE(arrived.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestVideoFrameWatch)
#include "tst_videoframewatch.moc"
