#pragma once

// Watches for one application's audio: given the path of its program, looks once a second for a
// stream of that program recording from the default microphone and for one playing on the default
// output, reports through isActivated that it has both, and then follows the state of its
// recording stream. Nothing in the program creates one; it is reachable through the meta-object
// system only. The watch runs on the object's thread and lets that thread's events through
// between its rounds (slotStopTracking ends it).

#include <QObject>
#include <QReadWriteLock>
#include <QString>

#include <atomic>

class AudioSessionControlManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isActivated READ isActivated CONSTANT FINAL)
    Q_PROPERTY(QString appPath READ appPath WRITE setAppPath NOTIFY appPathChanged FINAL)

public:
    explicit AudioSessionControlManager(QObject *parent = nullptr);
    ~AudioSessionControlManager() override;

    bool isActivated() const { return m_isActivated.load(); }
    QString appPath() const;
    // Trims the path; a new one starts the watch (inside this call when made on the object's thread).
    void setAppPath(const QString &path);

signals:
    void error(const QString &errorText);
    void isActivatedChanged();
    void appPathChanged();

public slots:
    // Runs the watch until slotStopTracking; returns at once when a watch already runs.
    void slotStartTracking();
    void slotStopTracking();

private:
    // Sleeps `ms` while letting the thread's events through; false once tracking was stopped.
    bool pause(int ms);

    std::atomic<bool> m_tracking{false};
    std::atomic<bool> m_isActivated{false};
    mutable QReadWriteLock m_pathLock;
    QString m_appPath;
};
