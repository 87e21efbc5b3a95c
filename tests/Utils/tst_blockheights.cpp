#include "BlockHeights.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringListModel *rowsModel(int rows, QObject *parent)
{
    QStringList lines;
    for (int r = 0; r < rows; ++r)
        lines << u"Block %1"_s.arg(r);
    return new QStringListModel(lines, parent);
}

// Where each row begins, worked out row by row: measured heights, and the average of them (or
// the typical height) for the others.
QList<qreal> naiveTops(const QList<qreal> &measured, qreal typical)
{
    qreal sum = 0;
    int known = 0;
    for (qreal height : measured) {
        if (height >= 0) {
            sum += height;
            ++known;
        }
    }
    const qreal estimate = known > 0 ? sum / known : typical;
    QList<qreal> tops{0};
    for (qreal height : measured)
        tops << tops.last() + (height >= 0 ? height : estimate);
    return tops;
}

} // namespace

class TestBlockHeights : public QObject
{
    Q_OBJECT

private slots:
    // Every row's top and the row at every height agree with a row-by-row sum, however many rows
    // are measured and in what order, and the same heights measured again change nothing.
    void topsFollowTheMeasuredRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("measuredRows");
        QTest::newRow("none measured") << 50 << 0;
        QTest::newRow("one measured") << 50 << 1;
        QTest::newRow("a few of many") << 3000 << 40;
        QTest::newRow("every row") << 257 << 257;
    }
    void topsFollowTheMeasuredRows()
    {
        QFETCH(int, rows);
        QFETCH(int, measuredRows);
        QObject owner;
        BlockHeights heights;
        heights.setTypicalHeight(30);
        heights.setModel(rowsModel(rows, &owner));
        QCOMPARE(heights.count(), rows);

        QList<qreal> measured(rows, -1);
        QRandomGenerator random(7);
        for (int m = 0; m < measuredRows; ++m) {
            const int row = measuredRows == rows ? m : int(random.bounded(rows));
            measured[row] = 10 + random.bounded(90);
            heights.setMeasured(row, measured[row]);
        }
        const QList<qreal> tops = naiveTops(measured, 30);
        for (int row = 0; row <= rows; ++row)
            QVERIFY2(qAbs(heights.topOf(row) - tops[row]) < 1e-6,
                     qPrintable(u"row %1: %2, expected %3"_s.arg(row).arg(heights.topOf(row)).arg(tops[row])));
        QCOMPARE(heights.height(), heights.topOf(rows));
        for (int row = 0; row < rows; ++row)
            QCOMPARE(heights.rowAt((tops[row] + tops[row + 1]) / 2), row);
        QCOMPARE(heights.rowAt(-5), 0);
        QCOMPARE(heights.rowAt(heights.height() + 5), rows - 1);

        QSignalSpy changed(&heights, &BlockHeights::heightChanged);
        if (measuredRows > 0) {
            int row = 0;
            while (measured[row] < 0)
                ++row;
            heights.setMeasured(row, measured[row]);
            QCOMPARE(changed.count(), 0);
            heights.setMeasured(row, measured[row] + 5);
            QCOMPARE(changed.count(), 1);
        }
        // Nothing outside the rows or of no height is taken.
        const qreal total = heights.height();
        heights.setMeasured(-1, 50);
        heights.setMeasured(rows, 50);
        heights.setMeasured(0, qQNaN());
        heights.setMeasured(0, -3);
        QCOMPARE(heights.height(), total);
    }

    // A row measured again replaces its height; a text that grows keeps the heights of its first
    // rows, one that loses its last rows forgets theirs, and another text forgets them all.
    void followsTheModelsRows()
    {
        QObject owner;
        QStringListModel *model = rowsModel(4, &owner);
        BlockHeights heights;
        heights.setTypicalHeight(20);
        heights.setModel(model);
        heights.setMeasured(0, 100);
        heights.setMeasured(1, 50);
        heights.setMeasured(1, 60);
        QCOMPARE(heights.height(), 100 + 60 + 2 * 80);

        QSignalSpy changed(&heights, &BlockHeights::heightChanged);
        model->insertRows(4, 2);
        QCOMPARE(heights.count(), 6);
        QCOMPARE(heights.topOf(2), 160);
        QCOMPARE(heights.height(), 160 + 4 * 80);
        QVERIFY(changed.count() > 0);

        model->removeRows(1, 5);
        QCOMPARE(heights.count(), 1);
        QCOMPARE(heights.height(), 100);

        model->insertRows(1, 2);
        heights.setMeasured(2, 40);
        // A row put in before the last ones: the heights cannot follow their rows.
        model->insertRows(0, 1);
        QCOMPARE(heights.count(), 4);
        QCOMPARE(heights.height(), 4 * 20);

        heights.setMeasured(3, 10);
        model->setStringList({u"Other"_s, u"text"_s});
        QCOMPARE(heights.count(), 2);
        QCOMPARE(heights.height(), 2 * 20);

        heights.setModel(nullptr);
        QCOMPARE(heights.count(), 0);
        QCOMPARE(heights.rowAt(0), -1);
    }
};

QTEST_GUILESS_MAIN(TestBlockHeights)
#include "tst_blockheights.moc"
