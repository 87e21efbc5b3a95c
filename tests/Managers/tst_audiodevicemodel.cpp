// The device selector's model against the test environment's PulseAudio server: the virtual
// microphone and the two null sinks, the defaults marked, and the model's contract for QML.

#include "AudioDeviceModel.h"
#include "SoundServerFixtures.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// List positions equal row numbers, which is what lets rowOf() turn an index in this list into a
// row.
QStringList ids(const AudioDeviceModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.deviceId(row);
    return out;
}

// Gives -1 when no row has the id, so callers check for a row of at least 0 before they build an
// index from it.
int rowOf(const AudioDeviceModel &model, const QString &id)
{
    return int(ids(model).indexOf(id));
}

} // namespace

// Each test builds its own model, so no state carries over between them. A skip in initTestCase()
// skips every test of the class.
class TestAudioDeviceModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!fixtures::inSoundTestEnvironment())
            QSKIP("needs the test environment's PulseAudio server (scripts/test-env.sh)");
    }

    void noneHasNoRows()
    {
        AudioDeviceModel model;
        // Attached before the first update, so the tester follows the row signals as they come; a
        // broken model rule then fails the running test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.update();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.defaultDeviceId(), QString());
        QCOMPARE(model.columnCount(), 3);
    }

    void microphones()
    {
        AudioDeviceModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setDeviceMode(AudioDeviceModel::INPUT);
        QCOMPARE(model.rowCount(), 0); // the mode alone changes no rows
        model.update();
        QCOMPARE(model.defaultDeviceId(), u"virtual_mic"_s);
        const int row = rowOf(model, u"virtual_mic"_s);
        QVERIFY(row >= 0);
        // PulseAudio also offers each sink's monitor as a source, so the null sinks would turn up
        // among the microphones if the model did not leave them out.
        for (const QString &id : ids(model))
            QVERIFY2(!id.endsWith(".monitor"_L1), qPrintable(id));

        const QModelIndex first = model.index(row, 0);
        QCOMPARE(first.data(AudioDeviceModel::DeviceNameRole).toString(), u"VirtualMicrophone"_s);
        QCOMPARE(first.data(AudioDeviceModel::IsDefaultDeviceRole).toBool(), true);
        QCOMPARE(model.index(row, 0).data(Qt::DisplayRole).toString(), u"virtual_mic"_s);
        QCOMPARE(model.index(row, 1).data(Qt::DisplayRole).toString(), u"VirtualMicrophone"_s);
        QCOMPARE(model.index(row, 2).data(Qt::DisplayRole).toBool(), true);
        // Display data depends on the column, but the model's own roles depend on the row alone:
        // column 2 shows the flag and still answers with the name.
        QCOMPARE(model.index(row, 2).data(AudioDeviceModel::DeviceNameRole).toString(), u"VirtualMicrophone"_s);
        // A role the model does not supply gives an invalid variant.
        QVERIFY(!model.index(row, 0).data(Qt::UserRole + 10).isValid());
        // The rows just before the first and just past the last give an empty id.
        QCOMPARE(model.deviceId(-1), QString());
        QCOMPARE(model.deviceId(model.rowCount()), QString());
    }

    void playbackDevices()
    {
        AudioDeviceModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setDeviceMode(AudioDeviceModel::OUTPUT);
        model.update();
        QCOMPARE(model.defaultDeviceId(), u"speakers"_s);
        const int speakers = rowOf(model, u"speakers"_s);
        const int feed = rowOf(model, u"mic_feed"_s);
        QVERIFY(speakers >= 0 && feed >= 0);
        QCOMPARE(model.index(speakers, 0).data(AudioDeviceModel::IsDefaultDeviceRole).toBool(), true);
        QCOMPARE(model.index(feed, 0).data(AudioDeviceModel::IsDefaultDeviceRole).toBool(), false);
        QCOMPARE(model.index(speakers, 0).data(AudioDeviceModel::DeviceNameRole).toString(), u"Speakers"_s);
    }

    // Every update rebuilds: rows out and in again, the default cleared and set again.
    void updateRebuilds()
    {
        AudioDeviceModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setDeviceMode(AudioDeviceModel::OUTPUT);
        model.update();
        const int rows = model.rowCount();
        // The spies start after the first update, so they count the second one's signals alone.
        QSignalSpy defaults(&model, &AudioDeviceModel::defaultDeviceIdChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.update();
        QCOMPARE(defaults.size(), 2);
        // One signal covers the whole block of rows: with at least speakers and mic_feed listed,
        // removal row by row would give two or more.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(model.rowCount(), rows);
    }

    void headersAndRoles()
    {
        AudioDeviceModel model;
        QCOMPARE(model.headerData(0, Qt::Horizontal, AudioDeviceModel::DeviceNameRole).toString(), u"Device name"_s);
        // Vertical headers count from one, so section 2 reads 3.
        QCOMPARE(model.headerData(2, Qt::Vertical, AudioDeviceModel::DeviceIdRole).toInt(), 3);
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
        const auto roles = model.roleNames();
        QCOMPARE(roles.size(), 3);
        // Written as numbers to pin the enum's values: Qt::UserRole is 256, so the first role is
        // 257. Reordering the enum would still compile, but fails here.
        QCOMPARE(roles.value(257), QByteArray("deviceId"));
        QCOMPARE(roles.value(259), QByteArray("isDefaultDevice"));
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestAudioDeviceModel)
#include "tst_audiodevicemodel.moc"
