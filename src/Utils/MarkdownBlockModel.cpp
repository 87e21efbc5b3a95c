/*
 * Serves converted Markdown blocks to a list view and keeps its rows in step with the text. A new
 * text or font goes through convert(), which queues startConversion(); that runs the split on a
 * pool thread, and the watcher's finished signal brings the result to converted() and on to
 * apply(), which patches or resets the rows. Only the split runs off the model's thread, on
 * copies, so the members need no lock. A new width needs no conversion: it drops the cached column
 * widths, which widthsOf() works out again on demand.
 */
#include "MarkdownBlockModel.h"

#include <QThreadPool>
#include <QtConcurrent>

namespace {

// One pool for every view's conversions: a few long summaries opened at once take two cores at
// most, not the whole machine.
QThreadPool &conversionPool()
{
    // The pool is never deleted, so its destructor, which waits for running work, does not run at
    // exit.
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(2);
        return created;
    }();
    return *pool;
}

QString kindName(MarkdownBlocks::Kind kind)
{
    switch (kind) {
    case MarkdownBlocks::Kind::Paragraph: return QStringLiteral("paragraph");
    case MarkdownBlocks::Kind::Heading: return QStringLiteral("heading");
    case MarkdownBlocks::Kind::Code: return QStringLiteral("code");
    case MarkdownBlocks::Kind::Rule: return QStringLiteral("rule");
    case MarkdownBlocks::Kind::Row: return QStringLiteral("row");
    }
    return QString();
}

} // namespace

MarkdownBlockModel::MarkdownBlockModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(&m_watcher, &QFutureWatcher<MarkdownBlocks::Text>::finished, this, &MarkdownBlockModel::converted);
}

MarkdownBlockModel::~MarkdownBlockModel() = default;

int MarkdownBlockModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_text.blocks.size());
}

QVariant MarkdownBlockModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= m_text.blocks.size())
        return QVariant();
    const MarkdownBlocks::Block &block = m_text.blocks[std::size_t(index.row())];
    switch (role) {
    case KindRole: return kindName(block.kind);
    case HtmlRole: return block.html;
    case TextRole: return block.text;
    case LevelRole: return block.level;
    case QuoteDepthRole: return block.quoteDepth;
    case ListDepthRole: return block.listDepth;
    case MarkerRole: return block.marker;
    case RowRole: return block.row;
    case CellsRole: return block.cells;
    case LinesRole: return block.lines;
    // Blocks outside a table have table -1 and get an empty list, the same answer as for a table
    // whose words do not fit.
    case ColumnWidthsRole: return block.table >= 0 ? widthsOf(block.table) : QVariantList();
    default: return QVariant();
    }
}

QHash<int, QByteArray> MarkdownBlockModel::roleNames() const
{
    return {
        {KindRole, "kind"},
        {HtmlRole, "html"},
        {TextRole, "code"},
        {LevelRole, "level"},
        {QuoteDepthRole, "quoteDepth"},
        {ListDepthRole, "listDepth"},
        {MarkerRole, "marker"},
        {RowRole, "tableRow"},
        {CellsRole, "cells"},
        {LinesRole, "lines"},
        {ColumnWidthsRole, "columnWidths"},
    };
}

void MarkdownBlockModel::setMarkdown(const QString &markdown)
{
    if (markdown == m_markdown)
        return;
    m_markdown = markdown;
    emit markdownChanged();
    convert();
}

void MarkdownBlockModel::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    emit fontChanged();
    // With the text unchanged, a new font alters no block, only the table measures, so apply()
    // keeps the rows and sends new column widths alone.
    convert();
}

void MarkdownBlockModel::setWidth(qreal width)
{
    if (qFuzzyCompare(width, m_width))
        return;
    m_width = width;
    emit widthChanged();
    // Every table's widths follow the width; only rows of tables change.
    m_widths.clear();
    for (std::size_t r = 0; r < m_text.blocks.size(); ++r) {
        if (m_text.blocks[r].kind != MarkdownBlocks::Kind::Row)
            continue;
        // A table's rows stand together, so one signal covers them: rows 4 to 7 of one table go
        // out as a single range and the loop resumes at row 8. Two adjoining tables differ in
        // their index and get a signal each.
        std::size_t end = r;
        while (end + 1 < m_text.blocks.size() && m_text.blocks[end + 1].table == m_text.blocks[r].table)
            ++end;
        emit dataChanged(index(int(r)), index(int(end)), {ColumnWidthsRole});
        r = end;
    }
}

// Starts on the next turn of the event loop, so that the text, font and width a view sets
// together are converted once.
void MarkdownBlockModel::clear()
{
    if (m_text.blocks.empty())
        return;
    beginResetModel();
    m_text = {};
    m_widths.clear();
    endResetModel();
    emit countChanged();
}

void MarkdownBlockModel::convert()
{
    setReady(false);
    // One queued start serves several changes, since startConversion() reads the members when it
    // runs, not when it was queued.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &MarkdownBlockModel::startConversion, Qt::QueuedConnection);
}

void MarkdownBlockModel::startConversion()
{
    m_scheduled = false;
    // A running conversion is not interrupted; converted() sees m_again and starts over with the
    // text and font set by then.
    if (m_watcher.isRunning()) {
        m_again = true;
        return;
    }
    m_again = false;
    // Kept for converted() to compare with the members, which may change while the worker runs.
    m_converting = m_markdown;
    m_convertingFont = m_font;
    // The lambda holds copies, so the worker reads no member and a conversion that outlives the
    // model touches nothing of it.
    m_watcher.setFuture(QtConcurrent::run(&conversionPool(), [markdown = m_markdown, font = m_font] {
        return MarkdownBlocks::split(markdown, font);
    }));
}

void MarkdownBlockModel::converted()
{
    // Even a result that is already out of date is shown, so a streamed answer grows while the
    // next conversion runs.
    apply(m_watcher.result());
    if (m_again || m_converting != m_markdown || m_convertingFont != m_font)
        startConversion();
    else if (!m_scheduled)
        setReady(true);
}

// A text that grew keeps the rows that stayed the same, and their delegates: only the rows from
// the first that differs change. A text replaced by another (one that shares less than half of
// the old rows) resets the rows, so that the view starts again at its first block.
void MarkdownBlockModel::apply(MarkdownBlocks::Text text)
{
    std::vector<MarkdownBlocks::Block> &old = m_text.blocks;
    const std::vector<MarkdownBlocks::Block> &fresh = text.blocks;
    const std::size_t shared = std::min(old.size(), fresh.size());
    std::size_t first = 0;
    while (first < shared && old[first] == fresh[first])
        ++first;
    // Both counts are taken before the move and the resize below change the vectors.
    const int oldCount = int(old.size());
    const int newCount = int(fresh.size());
    // With 10 old rows, 4 shared ones reset the model (8 < 10) and 5 do not (10 < 10 is false). An
    // empty model is not reset: its new rows are inserted below.
    if (first * 2 < old.size()) {
        beginResetModel();
        m_text = std::move(text);
        m_widths.clear();
        endResetModel();
        if (newCount != oldCount)
            emit countChanged();
        return;
    }
    // The rows kept of a table whose measures changed (it grew) take its new widths.
    std::vector<std::pair<int, int>> remeasured;
    for (std::size_t r = 0; r < first; ++r) {
        const int table = old[r].table;
        // Equal rows have the same table index in both texts, because operator== compares it, so
        // one index reads both lists.
        if (table < 0 || m_text.tables[std::size_t(table)] == text.tables[std::size_t(table)])
            continue;
        // Neighbouring rows join into one range: rows 3, 4 and 5 become the pair (3, 5).
        if (!remeasured.empty() && remeasured.back().second == int(r) - 1)
            remeasured.back().second = int(r);
        else
            remeasured.emplace_back(int(r), int(r));
    }
    if (newCount < oldCount) {
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        old.resize(fresh.size());
        endRemoveRows();
    }
    const std::size_t kept = std::min(old.size(), fresh.size());
    // The cache must go with the old tables: widthsOf() refills it only when its size differs from
    // the number of tables, so an equal number would keep stale widths.
    m_text.tables = std::move(text.tables);
    m_widths.clear();
    for (const auto &[from, to] : remeasured)
        emit dataChanged(index(from), index(to), {ColumnWidthsRole});
    for (std::size_t r = first; r < kept; ++r)
        old[r] = fresh[r];
    // Going from 10 rows to 12 with 9 shared, row 9 changes here and rows 10 and 11 are inserted
    // below.
    if (first < kept)
        emit dataChanged(index(int(first)), index(int(kept) - 1));
    if (newCount > oldCount) {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        old.insert(old.end(), fresh.begin() + oldCount, fresh.end());
        endInsertRows();
    }
    if (newCount != oldCount)
        emit countChanged();
}

void MarkdownBlockModel::setReady(bool ready)
{
    if (ready == m_ready)
        return;
    m_ready = ready;
    emit readyChanged();
}

QVariantList MarkdownBlockModel::widthsOf(int table) const
{
    // During apply() a row not yet replaced may carry an index past the new tables; it gets no
    // widths.
    if (table < 0 || std::size_t(table) >= m_text.tables.size())
        return {};
    if (m_widths.size() != m_text.tables.size())
        m_widths.assign(m_text.tables.size(), std::nullopt);
    std::optional<QVariantList> &known = m_widths[std::size_t(table)];
    // An empty list is a valid answer, so nullopt and not emptiness marks widths still to be
    // worked out.
    if (!known) {
        known.emplace();
        for (qreal width : MarkdownBlocks::columnWidths(m_text.tables[std::size_t(table)], m_width))
            *known << width;
    }
    return *known;
}
