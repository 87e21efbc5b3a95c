#pragma once

// The audio devices of one direction (microphones, or playback devices) for the settings page's
// device selector: identifier, name and which one the system uses by default. Rows come only from
// update(), which asks the sound system afresh; nothing watches for devices coming and going.
// Main thread only.

#include <QAbstractTableModel>
#include <QList>
#include <QString>

class AudioDeviceModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(DeviceMode deviceMode READ deviceMode WRITE setDeviceMode NOTIFY deviceModeChanged)
    Q_PROPERTY(QString defaultDeviceId READ defaultDeviceId WRITE setDefaultDeviceId NOTIFY defaultDeviceIdChanged)

public:
    enum DeviceMode { NONE = 0, INPUT = 1, OUTPUT = 2 };
    Q_ENUM(DeviceMode)

    enum Roles { DeviceIdRole = Qt::UserRole + 1, DeviceNameRole, IsDefaultDeviceRole };

    explicit AudioDeviceModel(QObject *parent = nullptr);

    DeviceMode deviceMode() const { return m_deviceMode; }
    // Stores the mode; the rows change only at the next update().
    void setDeviceMode(DeviceMode mode);
    QString defaultDeviceId() const { return m_defaultDeviceId; }
    void setDefaultDeviceId(const QString &id);

    // Rebuilds the rows from the sound system (none for NONE, without asking it).
    Q_INVOKABLE void update();
    // The identifier of a row; "" outside the rows.
    Q_INVOKABLE QString deviceId(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void deviceModeChanged();
    void defaultDeviceIdChanged();

private:
    struct Row
    {
        QString deviceId;
        QString deviceName;
        bool isDefaultDevice = false;
    };
    static constexpr int ColumnCount = 3;

    DeviceMode m_deviceMode = NONE;
    QString m_defaultDeviceId;
    QList<Row> m_rows;
};
