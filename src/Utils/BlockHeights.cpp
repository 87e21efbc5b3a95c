/*
 * Maps rows to vertical positions and back from a mix of measured and estimated heights. Two
 * Fenwick trees hold the sum and the number of measured heights; a position is the measured sum
 * before the row plus the current estimate for each unmeasured row there. setMeasured updates the
 * trees in place, while resize rebuilds them when the model's rows change. The heights, both trees
 * and the two totals must change together.
 */
#include "BlockHeights.h"

#include <algorithm>
#include <cmath>

BlockHeights::BlockHeights(QObject *parent)
    : QObject(parent)
{
}

void BlockHeights::setModel(QAbstractItemModel *model)
{
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &QAbstractItemModel::modelReset, this, &BlockHeights::reset);
        // The block models change rows at their end only; a change elsewhere starts again.
        connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int) {
            // count() is still the old row count here, so equality means the rows were appended.
            if (first == count())
                resize(m_model->rowCount());
            else
                reset();
        });
        connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
            // With 10 rows, removing 7 to 9 gives 9 + 1 = 10, so the first 7 keep their heights.
            if (last + 1 == count())
                resize(first);
            else
                reset();
        });
    }
    reset();
    emit modelChanged();
}

void BlockHeights::setTypicalHeight(qreal height)
{
    if (qFuzzyCompare(height, m_typical))
        return;
    m_typical = height;
    emit typicalHeightChanged();
    // Once a row is measured, the average replaces the typical height and positions no longer
    // depend on it.
    if (m_measured == 0 && count() > 0)
        emit heightChanged();
}

void BlockHeights::setMeasured(int row, qreal height)
{
    if (row < 0 || row >= count() || !std::isfinite(height) || height < 0)
        return;
    const qreal old = m_heights[std::size_t(row)];
    if (old == height)
        return;
    m_heights[std::size_t(row)] = height;
    // The sums take differences: a first height of 30 adds 30 and one row; 50 after that adds 20
    // and no row.
    add(row, old < 0 ? height : height - old, old < 0 ? 1 : 0);
    emit heightChanged();
}

qreal BlockHeights::topOf(int row) const
{
    row = std::clamp(row, 0, count());
    qreal height = 0;
    int measured = 0;
    sums(row, height, measured);
    // With just 30 and 50 measured, both above row 4, its top is 80 + 2 × 40 = 160.
    return height + (row - measured) * estimate();
}

int BlockHeights::rowAt(qreal y) const
{
    if (count() == 0)
        return -1;
    // The last row that begins at or above y.
    int low = 0;
    int high = count() - 1;
    while (low < high) {
        // Rounded up so that low = middle makes progress; with low 3 and high 4, rounding down
        // would pick 3 again and never end.
        const int middle = (low + high + 1) / 2;
        if (topOf(middle) <= y)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void BlockHeights::reset()
{
    m_heights.clear();
    m_heightTree.clear();
    m_measuredTree.clear();
    m_measuredHeight = 0;
    m_measured = 0;
    resize(m_model ? m_model->rowCount() : 0);
}

void BlockHeights::resize(int rows)
{
    rows = std::max(0, rows);
    std::vector<qreal> kept(m_heights.begin(), m_heights.begin() + std::min(rows, count()));
    kept.resize(std::size_t(rows), -1);
    m_heights.assign(std::size_t(rows), -1);
    m_heightTree.assign(std::size_t(rows) + 1, 0);
    m_measuredTree.assign(std::size_t(rows) + 1, 0);
    m_measuredHeight = 0;
    m_measured = 0;
    for (int row = 0; row < rows; ++row) {
        if (kept[std::size_t(row)] >= 0) {
            m_heights[std::size_t(row)] = kept[std::size_t(row)];
            add(row, kept[std::size_t(row)], 1);
        }
    }
    emit heightChanged();
}

qreal BlockHeights::estimate() const
{
    return m_measured > 0 ? m_measuredHeight / m_measured : m_typical;
}

void BlockHeights::add(int row, qreal height, int measured)
{
    m_measuredHeight += height;
    m_measured += measured;
    // The trees are 1-based and i & (~i + 1) is the lowest set bit: row 4 updates entries 5, 6, 8,
    // 16 and so on.
    for (std::size_t i = std::size_t(row) + 1; i < m_heightTree.size(); i += i & (~i + 1)) {
        m_heightTree[i] += height;
        m_measuredTree[i] += measured;
    }
}

void BlockHeights::sums(int rows, qreal &height, int &measured) const
{
    // The first 7 rows are entries 7, 6 and 4. Results are added to the arguments, so the caller
    // must start them at 0.
    for (std::size_t i = std::size_t(rows); i > 0; i -= i & (~i + 1)) {
        height += m_heightTree[i];
        measured += m_measuredTree[i];
    }
}
