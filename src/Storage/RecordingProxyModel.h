#pragma once

#include <QFuture>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <bitset>

class QDateTime;
class RecordingManager;

// Filters, searches and sorts the library list (RecordingModel) for a view: by processing state,
// by folder, and by a search text that the store answers with full-text hits while titles and
// dates are matched here. Adds the role "searchSnippet", the excerpt that made a row a hit.
//
// Without a store (or once it is destroyed) there are no hits; titles and dates still match.
// A keystroke costs the store's ranking of the hits and a pass over the rows that looks ids up
// and compares texts made once per row (case-folded, so the comparison itself is plain). With a
// store over the library's own list, those texts are made on a pool thread once the list has
// loaded, so that the first keystroke does not wait for them. The excerpt of a hit is asked for
// when a view shows its row, together with those of the hits around it, and kept until the next
// search.
// Main thread only.
class RecordingProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("RecordingManager.h")
    Q_PROPERTY(FilterMode filterMode READ filterMode WRITE setFilterMode NOTIFY filterModeChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int folderFilter READ folderFilter WRITE setFolderFilter NOTIFY folderFilterChanged)
    Q_PROPERTY(RecordingManager *recordingManager READ recordingManager WRITE setRecordingManager NOTIFY
                   recordingManagerChanged)

public:
    enum FilterMode {
        ShowAll = 0,
        ShowQueuedForProcessing = 1,
        ShowNotQueued = 2,
        ShowWithoutTranscription = 3,
        ShowWithoutSummary = 4,
        ShowWithoutBoth = 5,
        ShowComplete = 6,
    };
    Q_ENUM(FilterMode)

    static constexpr int SearchSnippetRole = Qt::UserRole + 100;
    // Folder filter values besides folder ids.
    static constexpr int AllFolders = -1;
    static constexpr int NoFolder = -2;

    explicit RecordingProxyModel(QObject *parent = nullptr);

    FilterMode filterMode() const { return m_filterMode; }
    void setFilterMode(FilterMode mode);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    int count() const { return rowCount(); }
    int folderFilter() const { return m_folderFilter; }
    void setFolderFilter(int folderId);
    RecordingManager *recordingManager() const;
    void setRecordingManager(RecordingManager *store);

    // Sorts by "title", "createdAt", "transcriptionCreatedAt", "summaryCreatedAt" or "queuedAt";
    // any other name sorts by id.
    Q_INVOKABLE void setSortByField(const QString &field, bool ascending = true);
    Q_INVOKABLE void clearSearch();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void filterModeChanged();
    void searchTextChanged();
    void folderFilterChanged();
    void countChanged();
    void recordingManagerChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void runSearch();
    bool matchesSearch(int id, const QString &title, const QModelIndex &sourceIndex) const;

    // What the search text is matched against besides the hits, made once per recording (the
    // title again when it changes). The title and the text date are kept case-folded: a search of
    // folded text for the folded search text finds what a search that ignores case would, without
    // folding every character of every row on every keystroke.
    struct SearchTexts
    {
        QString title; // as last folded
        QString foldedTitle;
        QString foldedDate; // Qt::TextDate, English names
        QString dotted; // dd.MM.yyyy
        QString iso; // yyyy-MM-dd
    };
    const SearchTexts &searchTexts(int id, const QString &title, const QModelIndex &sourceIndex) const;
    static SearchTexts makeSearchTexts(const QString &title, const QDateTime &created);

    // What the date texts made so far are made of, to tell when a search text cannot be in any
    // of them: then the comparisons per row are skipped.
    struct DateAlphabet
    {
        std::bitset<65536> textDateChars; // every UTF-16 unit of the (folded) text dates
        std::bitset<65536> numericChars; // of the dd.MM.yyyy and yyyy-MM-dd texts
        QStringList names; // the runs of letters in the text dates: day and month names
        // Takes in a recording's date texts; true when they held something new.
        bool note(const SearchTexts &texts);
        bool unite(const DateAlphabet &other);
        // Whether a folded search text may be in a text date: each of its characters occurs in
        // one, and each of its runs of letters is part of a name.
        bool mayBeInTextDate(const QString &folded) const;
        bool mayBeInNumericDate(const QString &text) const;
    };

    // The search texts of every row of the library's list, made on a pool thread.
    struct PreparedTexts
    {
        QHash<int, SearchTexts> texts;
        DateAlphabet dates;
    };
    // After a load of the list (from the event loop, once the load is over): takes the rows'
    // titles and times and makes their texts on a pool thread. Only with a store over a
    // RecordingModel: the view that has a search box.
    void schedulePreparation();
    void prepareSearchTexts();
    // Takes the prepared texts in before a search: waits for them when they are being made, and
    // leaves them to be made row by row when the pool has not started on them yet.
    void adoptPreparedTexts();
    // Whether the search text may be in the text dates and in the numeric dates made so far.
    void checkDates() const;

    QPointer<RecordingManager> m_store;
    QSet<int> m_hits; // the store's hits (recording ids)
    mutable QHash<int, QString> m_excerpts; // excerpts asked for so far ("" for a title hit)
    mutable QHash<int, SearchTexts> m_searchTexts; // a recording's creation time does not change
    FilterMode m_filterMode = ShowAll;
    QString m_searchText;
    QString m_foldedSearchText;
    mutable DateAlphabet m_dates;
    mutable bool m_datesCheckStale = true; // the search text or m_dates changed since
    mutable bool m_searchMayBeInTextDates = true;
    mutable bool m_searchMayBeInNumericDates = true;
    QFuture<PreparedTexts> m_prepared; // invalid when none is pending
    bool m_preparationQueued = false;
    int m_folderFilter = AllFolders;
};
