#pragma once

#include <QAbstractItemModel>
#include <QPointer>

#include <vector>

// Where each row of a list of blocks begins, for a view that lays out only the rows in view:
// the heights the view has measured, and for every other row the average of those (or
// `typicalHeight` before any is measured). A row keeps its last measured height until it is
// measured again, so the estimate converges as the text is read and the place of a row changes
// only when a row above it is measured. Follows `model`'s rows: a reset forgets every height,
// rows removed or added at the end forget theirs. A row whose data changed keeps its height
// until the view measures it again (its delegate's height changes, or it is laid out anew).
// Lives on the window thread.
class BlockHeights : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(qreal typicalHeight READ typicalHeight WRITE setTypicalHeight NOTIFY typicalHeightChanged)
    // Every row's height, measured or estimated.
    Q_PROPERTY(qreal height READ height NOTIFY heightChanged)
    Q_PROPERTY(int count READ count NOTIFY heightChanged)
    // How many rows have a measured height.
    Q_PROPERTY(int measured READ measured NOTIFY heightChanged)

public:
    explicit BlockHeights(QObject *parent = nullptr);

    QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model);
    qreal typicalHeight() const { return m_typical; }
    void setTypicalHeight(qreal height);
    qreal height() const { return topOf(count()); }
    int count() const { return int(m_heights.size()); }
    int measured() const { return m_measured; }

    // Records the height `row` is laid out at; rows out of range are ignored.
    Q_INVOKABLE void setMeasured(int row, qreal height);
    // Where `row` begins (the total height for `row` == count()). O(log n).
    Q_INVOKABLE qreal topOf(int row) const;
    // The row that holds `y` (the first or the last row past the ends; -1 when there is none).
    // O(log² n).
    Q_INVOKABLE int rowAt(qreal y) const;

signals:
    void modelChanged();
    void typicalHeightChanged();
    void heightChanged();

private:
    void reset();
    void resize(int rows);
    qreal estimate() const;
    // Prefix sums over the measured rows (Fenwick trees): their heights and how many.
    void add(int row, qreal height, int measured);
    void sums(int rows, qreal &height, int &measured) const;

    QPointer<QAbstractItemModel> m_model;
    qreal m_typical = 40;
    // A row's measured height, or a negative value while it has none.
    std::vector<qreal> m_heights;
    std::vector<qreal> m_heightTree;
    std::vector<int> m_measuredTree;
    qreal m_measuredHeight = 0;
    int m_measured = 0;
};
