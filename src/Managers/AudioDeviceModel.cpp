/*
 * Fills a three-column table with the sound devices of the chosen direction and serves it to views
 * by column or by named role. update() empties the table, opens a backend connection that lives
 * for that one call, reads the default identifier and the device list, and inserts the new rows in
 * one step. The setters just store a value and signal a change, so the mode has to be set before
 * update() for the rows to match it.
 */
#include "AudioDeviceModel.h"

#include "platform/AudioCapture.h"

#include <algorithm>

namespace {

// The settings page asks while it opens; a sound server that does not answer soon is treated as
// having no devices rather than freezing the page.
constexpr int kServerTimeoutMs = 2000;

} // namespace

AudioDeviceModel::AudioDeviceModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void AudioDeviceModel::setDeviceMode(DeviceMode mode)
{
    if (m_deviceMode == mode)
        return;
    m_deviceMode = mode;
    emit deviceModeChanged();
}

// Rows keep the isDefaultDevice flag they got in update(); a later call here changes the property
// but not those flags.
void AudioDeviceModel::setDefaultDeviceId(const QString &id)
{
    if (m_defaultDeviceId == id)
        return;
    m_defaultDeviceId = id;
    emit defaultDeviceIdChanged();
}

void AudioDeviceModel::update()
{
    // Always rebuilt from scratch: the server gives no stable row order to diff against.
    if (!m_rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    // Cleared ahead of the early returns below, so mode NONE or a failed connection leaves no old
    // default behind. When the default stays the same, listeners still see it go to "" and come
    // back.
    setDefaultDeviceId(QString());
    if (m_deviceMode == NONE)
        return;

    const std::unique_ptr<platform::AudioBackend> backend = platform::connectAudioBackend(kServerTimeoutMs, nullptr);
    if (!backend)
        return;
    const bool input = m_deviceMode == INPUT;
    setDefaultDeviceId(input ? backend->defaultInputId() : backend->defaultOutputId());
    const QList<platform::AudioDevice> devices = input ? backend->inputDevices() : backend->outputDevices();

    QList<Row> rows;
    for (const platform::AudioDevice &device : devices) {
        // The first entry with a given identifier wins and later duplicates are dropped, as are
        // entries without an identifier, which could not be selected.
        const bool known = std::any_of(rows.cbegin(), rows.cend(),
                                       [&device](const Row &row) { return row.deviceId == device.id; });
        if (!known && !device.id.isEmpty())
            rows.append({device.id, device.name, device.id == m_defaultDeviceId});
    }
    // An empty list would ask beginInsertRows for rows 0 to -1, which is not a valid range.
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, int(rows.size()) - 1);
    m_rows = rows;
    endInsertRows();
}

QString AudioDeviceModel::deviceId(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).deviceId : QString();
}

int AudioDeviceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AudioDeviceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AudioDeviceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= ColumnCount)
        return QVariant();
    // Maps a column to its role, so column 1 becomes DeviceNameRole. The order of the Roles enum
    // is therefore the column order, and ColumnCount must grow with it.
    if (role == Qt::DisplayRole)
        role = DeviceIdRole + index.column();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case DeviceIdRole:
        return row.deviceId;
    case DeviceNameRole:
        return row.deviceName;
    case IsDefaultDeviceRole:
        return row.isDefaultDevice;
    default:
        return QVariant();
    }
}

QVariant AudioDeviceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role < DeviceIdRole || section < 0)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (role) {
    case DeviceIdRole:
        return tr("Device ID");
    case DeviceNameRole:
        return tr("Device name");
    case IsDefaultDeviceRole:
        return tr("IS DEFAULT DEVICE");
    default:
        return QVariant();
    }
}

Qt::ItemFlags AudioDeviceModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid())
        f |= Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return f;
}

QHash<int, QByteArray> AudioDeviceModel::roleNames() const
{
    return {
        {DeviceIdRole, "deviceId"},
        {DeviceNameRole, "deviceName"},
        {IsDefaultDeviceRole, "isDefaultDevice"},
    };
}
