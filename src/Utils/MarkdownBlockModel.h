#pragma once

#include "MarkdownBlocks.h"

#include <QAbstractListModel>
#include <QFont>
#include <QFutureWatcher>

#include <optional>

// A summary or an answer as a list of blocks (MarkdownBlocks) for a ListView, converted on a
// worker thread: setting `markdown` returns at once, and the rows follow when the conversion is
// done. While one conversion runs, later texts wait, and only the last of them is converted
// next, so an answer streamed a token at a time is converted as often as the worker keeps up.
// Rows that stay the same keep their delegates: a growing answer changes its last blocks only.
// A table's rows carry the widths of its columns at `width` (empty when its words do not fit
// there, and the row is shown as lines). Created by the views in QML; lives on the window thread.
class MarkdownBlockModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString markdown READ markdown WRITE setMarkdown NOTIFY markdownChanged)
    // The body font the views show the text in: a table's columns are measured in it.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // The width the blocks are shown in.
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    // True once the rows are those of `markdown`.
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        HtmlRole,
        TextRole,
        LevelRole,
        QuoteDepthRole,
        ListDepthRole,
        MarkerRole,
        RowRole,
        CellsRole,
        LinesRole,
        ColumnWidthsRole,
    };
    Q_ENUM(Role)

    explicit MarkdownBlockModel(QObject *parent = nullptr);
    ~MarkdownBlockModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString markdown() const { return m_markdown; }
    void setMarkdown(const QString &markdown);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    qreal width() const { return m_width; }
    void setWidth(qreal width);
    bool isReady() const { return m_ready; }

    // Drops the rows at once, before the next text is converted: a view that shows another
    // recording's text never shows the last one's meanwhile.
    Q_INVOKABLE void clear();

signals:
    void markdownChanged();
    void fontChanged();
    void widthChanged();
    void readyChanged();
    void countChanged();

private:
    void convert();
    void startConversion();
    void converted();
    void apply(MarkdownBlocks::Text text);
    void setReady(bool ready);
    QVariantList widthsOf(int table) const;

    QString m_markdown;
    QFont m_font;
    qreal m_width = 0;
    bool m_ready = true;
    MarkdownBlocks::Text m_text;
    // The widths of each table's columns at m_width, worked out when a row first asks.
    mutable std::vector<std::optional<QVariantList>> m_widths;
    QFutureWatcher<MarkdownBlocks::Text> m_watcher;
    QString m_converting;
    QFont m_convertingFont;
    bool m_again = false;
    bool m_scheduled = false;
};
