/*
 * Decides which rows of the source list a view sees, and in what order. A changed search text goes
 * through runSearch, which refills the hit set from the store, takes in the prepared texts and
 * then has the filter run again. The filter tests mode, folder and search in that order, so the
 * costlier text comparison is left for rows that passed the first two. Caches filled inside const
 * methods (texts, date alphabet, excerpts) are mutable members; what they hold must be dropped or
 * marked stale before the filter reruns, as the filter reads them as they stand.
 */
#include "RecordingProxyModel.h"

#include "Recording.h"
#include "RecordingManager.h"
#include "RecordingModel.h"

#include <QDateTime>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The store's search never returns more than this many hits to a view.
constexpr int kSearchLimit = 500;
// Excerpts asked for together: the row a view wants and the hits around it, about a window's
// worth below (views fill downwards) and a few above (for scrolling back). Each excerpt costs a
// pass over its recording's texts, so the batch stays near one screenful.
constexpr int kExcerptsBefore = 4;
// With the 4 rows above and the wanted row itself the window spans 20 rows, more than one batch,
// so where hits are dense the batch size ends the scan before the window does.
constexpr int kExcerptsAfter = 15;
constexpr int kExcerptBatch = 16;

// A source without the role yields an invalid QVariant, which reads as false.
bool sourceBool(const QModelIndex &index, int role)
{
    return index.data(role).toBool();
}

// Calls visit with each run of letters in text, in order, until it returns false; true when every
// run was visited.
template <typename Visit>
bool forEachLetterRun(const QString &text, Visit visit)
{
    // Text without letters, the empty text included, visits nothing and gives true. "mar 15"
    // visits just "mar".
    for (qsizetype start = 0; start < text.size();) {
        if (!text.at(start).isLetter()) {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && text.at(end).isLetter())
            ++end;
        if (!visit(QStringView(text).mid(start, end - start)))
            return false;
        start = end;
    }
    return true;
}

} // namespace

RecordingProxyModel::RecordingProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Rows are filtered and sorted again when the source reports changed data, without a call from
    // the view.
    setDynamicSortFilter(true);
    connect(this, &QAbstractItemModel::rowsInserted, this, &RecordingProxyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RecordingProxyModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &RecordingProxyModel::countChanged);
    // Ids are never reused, but a reset may bring another library's rows.
    connect(this, &QAbstractItemModel::modelReset, this, [this] {
        // Texts are keyed by recording id, so those of the former rows could be taken for the new
        // ones. m_dates may keep its old entries: extra characters and names cost some needless
        // comparisons but never hide a match.
        m_searchTexts.clear();
        // Has to precede the scheduling: prepareSearchTexts does nothing while a future is held. A
        // run already under way finishes on its own copy of the rows and its result is dropped.
        m_prepared = {};
        schedulePreparation();
    });
}

void RecordingProxyModel::setFilterMode(FilterMode mode)
{
    if (m_filterMode == mode)
        return;
    m_filterMode = mode;
    invalidateFilter();
    emit filterModeChanged();
    // Sent even when no row came or went, so a listener may hear of the same count twice.
    emit countChanged();
}

void RecordingProxyModel::setFolderFilter(int folderId)
{
    if (m_folderFilter == folderId)
        return;
    m_folderFilter = folderId;
    invalidateFilter();
    emit folderFilterChanged();
    emit countChanged();
}

void RecordingProxyModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    // Both forms must be in place before runSearch, whose filter pass compares titles and text
    // dates with the folded one and numeric dates with the text as typed.
    m_foldedSearchText = text.toCaseFolded();
    m_datesCheckStale = true;
    runSearch();
    emit searchTextChanged();
}

RecordingManager *RecordingProxyModel::recordingManager() const
{
    return m_store.data();
}

void RecordingProxyModel::setRecordingManager(RecordingManager *store)
{
    if (m_store == store)
        return;
    // Without this the former store's updates would go on restarting searches here.
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        // New transcripts, summaries or edits can change what the store finds, so the hits are
        // fetched again. A blank search has no store hits to refresh.
        const auto searchAgain = [this] {
            if (!m_searchText.trimmed().isEmpty())
                runSearch();
        };
        connect(m_store, &RecordingManager::transcriptionUpdated, this, searchAgain);
        connect(m_store, &RecordingManager::summaryUpdated, this, searchAgain);
        connect(m_store, &RecordingManager::recordingUpdated, this, searchAgain);
        // The list may have been loaded before it had a store, in which case the preparation asked
        // for at its reset found no store and did nothing.
        schedulePreparation();
    }
    // Runs for a null store as well, which clears the hits and excerpts of the former one.
    runSearch();
    emit recordingManagerChanged();
}

void RecordingProxyModel::setSortByField(const QString &field, bool ascending)
{
    static const QHash<QString, int> roles = {
        {u"title"_s, RecordingModel::TitleRole},
        {u"createdAt"_s, RecordingModel::CreatedAtRole},
        {u"transcriptionCreatedAt"_s, RecordingModel::TranscriptionCreatedAtRole},
        {u"summaryCreatedAt"_s, RecordingModel::SummaryCreatedAtRole},
        {u"queuedAt"_s, RecordingModel::QueuedAtRole},
    };
    // The role is set first so that the sort below already compares by it.
    setSortRole(roles.value(field, RecordingModel::IdRole));
    sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void RecordingProxyModel::clearSearch()
{
    if (m_searchText.isEmpty())
        return;
    m_searchText.clear();
    m_foldedSearchText.clear();
    m_datesCheckStale = true;
    runSearch();
    emit searchTextChanged();
}

void RecordingProxyModel::schedulePreparation()
{
    // Several requests within one turn of the event loop, say a reset and a new store, end in a
    // single preparation.
    if (m_preparationQueued)
        return;
    m_preparationQueued = true;
    // Having this object as context, the timer does not fire once the model is destroyed.
    QTimer::singleShot(0, this, [this] {
        m_preparationQueued = false;
        prepareSearchTexts();
    });
}

void RecordingProxyModel::prepareSearchTexts()
{
    const auto *list = qobject_cast<const RecordingModel *>(sourceModel());
    if (!list || !m_store || m_prepared.isValid())
        return;
    // Plain copies of what the texts need, so that the pool thread never touches a Recording or
    // the list, which belong to the main thread.
    struct Row
    {
        int id;
        QString title;
        QDateTime created;
    };
    std::vector<Row> rows;
    rows.reserve(size_t(list->rowCount()));
    for (int row = 0; row < list->rowCount(); ++row) {
        const Recording *recording = list->recordingAt(row);
        // A search since the load has made some already.
        if (recording && !m_searchTexts.contains(recording->id()))
            rows.push_back({recording->id(), recording->title(), recording->createdAt()});
    }
    if (rows.empty())
        return;
    // The lambda owns its rows and does not capture this, so it may outlive both the model and a
    // reset of the list. Its result reaches the members through adoptPreparedTexts alone, which
    // keeps them free of locks.
    m_prepared = QtConcurrent::run([rows = std::move(rows)] {
        PreparedTexts prepared;
        prepared.texts.reserve(qsizetype(rows.size()));
        for (const Row &row : rows)
            prepared.dates.note(*prepared.texts.insert(row.id, makeSearchTexts(row.title, row.created)));
        return prepared;
    });
}

void RecordingProxyModel::adoptPreparedTexts()
{
    if (!m_prepared.isValid())
        return;
    // Still queued behind other work on the pool: the rows are quicker made here, one by one.
    if (!m_prepared.isStarted()) {
        // Cancelling keeps a run that is still queued from doing the work a second time;
        // searchTexts then fills the gaps as rows are filtered.
        m_prepared.cancel();
        m_prepared = {};
        return;
    }
    // Blocks until the run has finished.
    PreparedTexts prepared = m_prepared.takeResult();
    m_prepared = {};
    if (m_searchTexts.isEmpty()) {
        m_searchTexts = std::move(prepared.texts);
    } else {
        for (auto it = prepared.texts.cbegin(); it != prepared.texts.cend(); ++it) {
            // An entry made since the preparation began may hold a newer title, so it is kept.
            if (!m_searchTexts.contains(it.key()))
                m_searchTexts.insert(it.key(), it.value());
        }
    }
    // The alphabet has to cover the adopted texts too, or checkDates could rule out a date that
    // one of them contains.
    if (m_dates.unite(prepared.dates))
        m_datesCheckStale = true;
}

void RecordingProxyModel::runSearch()
{
    m_hits.clear();
    m_excerpts.clear();
    // Before the filter pass below, which would otherwise make the missing texts row by row.
    if (!m_searchText.isEmpty())
        adoptPreparedTexts();
    // Blank text is not sent to the store, but the filter still runs with it: a search for two
    // spaces keeps the titles that contain two spaces.
    if (m_store && !m_searchText.trimmed().isEmpty()) {
        // The order of the ids is lost in the set; the rows stay sorted by the sort role.
        const QList<int> ids = m_store->searchRecordingHitIds(m_searchText, kSearchLimit);
        m_hits.reserve(ids.size());
        for (const int id : ids)
            m_hits.insert(id);
    }
    invalidateFilter();
    // A row that passes both the old and the new search is neither removed nor inserted, so the
    // view has to be told that its excerpt may differ.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {SearchSnippetRole});
    emit countChanged();
}

// Excerpts are fetched here on demand, from within a const read, and land in m_excerpts. Rows kept
// for their title or date alone give an empty string without asking the store.
QVariant RecordingProxyModel::data(const QModelIndex &index, int role) const
{
    if (role != SearchSnippetRole)
        return QSortFilterProxyModel::data(index, role);
    if (m_searchText.trimmed().isEmpty() || !index.isValid())
        return QString();
    const int id = QSortFilterProxyModel::data(index, RecordingModel::IdRole).toInt();
    if (!m_hits.contains(id))
        return QString();
    auto known = m_excerpts.constFind(id);
    // An empty excerpt counts as known too, so a title hit is not asked for again.
    if (known != m_excerpts.constEnd())
        return *known;
    if (!m_store)
        return QString();
    // The rows around this one are about to be shown too: their excerpts come in the same
    // statement, which reads the match once for all of them.
    QList<int> wanted{id};
    // One past the last row of the window. For row 10 of a long list the scan covers rows 6 to 25;
    // if all are hits with no excerpt yet, the batch is row 10, rows 6 to 9 and rows 11 to 21, 16
    // in all.
    const int last = std::min(rowCount(), index.row() + kExcerptsAfter + 1);
    for (int row = std::max(0, index.row() - kExcerptsBefore); row < last && wanted.size() < kExcerptBatch; ++row) {
        const int other = QSortFilterProxyModel::data(this->index(row, 0), RecordingModel::IdRole).toInt();
        if (other != id && m_hits.contains(other) && !m_excerpts.contains(other))
            wanted.append(other);
    }
    const QHash<int, QVariantMap> hits = m_store->searchHits(m_searchText, wanted);
    for (const int wantedId : std::as_const(wanted)) {
        // An id the store no longer finds gives an empty map, and so an empty excerpt that is
        // remembered until the next search.
        const QVariantMap hit = hits.value(wantedId);
        // A hit on the title carries no excerpt: the view shows its usual line.
        m_excerpts.insert(wantedId, hit.value(u"field"_s).toString() != "title"_L1 ? hit.value(u"snippet"_s).toString() : QString());
    }
    return m_excerpts.value(id);
}

QHash<int, QByteArray> RecordingProxyModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(SearchSnippetRole, "searchSnippet");
    return names;
}

// Reads the caches and may add to them through matchesSearch. A row needs to pass mode, folder and
// search together.
bool RecordingProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    // The library's own list is read directly; any other source through its roles.
    const auto *list = qobject_cast<const RecordingModel *>(sourceModel());
    // Null also when the list has no recording at that row; the roles are read then.
    const Recording *recording = list ? list->recordingAt(sourceRow) : nullptr;
    // Read only what the filter mode asks about: this runs for every row on every keystroke.
    const auto transcribed = [&] {
        return recording ? recording->hasTranscription() : sourceBool(row, RecordingModel::HasTranscriptionRole);
    };
    const auto summarized = [&] { return recording ? recording->hasSummary() : sourceBool(row, RecordingModel::HasSummaryRole); };
    const auto queued = [&] {
        return recording ? recording->needsProcessing() : sourceBool(row, RecordingModel::NeedsProcessingRole);
    };
    switch (m_filterMode) {
    case ShowQueuedForProcessing:
        if (!queued())
            return false;
        break;
    case ShowNotQueued:
        if (queued())
            return false;
        break;
    case ShowWithoutTranscription:
        if (transcribed())
            return false;
        break;
    case ShowWithoutSummary:
        if (summarized())
            return false;
        break;
    case ShowWithoutBoth:
        if (transcribed() || summarized())
            return false;
        break;
    case ShowComplete:
        if (!transcribed() || !summarized())
            return false;
        break;
    default:
        break;
    }
    if (m_folderFilter != AllFolders) {
        const int folder = recording ? recording->folderId() : row.data(RecordingModel::FolderIdRole).toInt();
        // Folder 0 stands for no folder: NoFolder keeps rows whose folder is 0, a filter of 3
        // keeps those whose folder is 3.
        if (m_folderFilter == NoFolder ? folder != 0 : folder != m_folderFilter)
            return false;
    }
    if (m_searchText.isEmpty())
        return true;
    if (recording)
        return matchesSearch(recording->id(), recording->title(), row);
    return matchesSearch(row.data(RecordingModel::IdRole).toInt(), row.data(RecordingModel::TitleRole).toString(), row);
}

// Goes from cheap to costly: the hit set, the folded title, then the dates. One match is enough.
bool RecordingProxyModel::matchesSearch(int id, const QString &title, const QModelIndex &row) const
{
    if (m_hits.contains(id))
        return true;
    const SearchTexts &texts = searchTexts(id, title, row);
    if (texts.foldedTitle.contains(m_foldedSearchText))
        return true;
    // Must come after searchTexts: a row whose texts were just made may bring a new character or
    // name, and an answer worked out before that could skip this row's own date.
    checkDates();
    // A search for "03.2024" is found in the dotted "15.03.2024", and "2024-03" in the ISO form.
    // Digits and separators have no case, so the typed text serves for both.
    return (m_searchMayBeInTextDates && texts.foldedDate.contains(m_foldedSearchText))
           || (m_searchMayBeInNumericDates && (texts.dotted.contains(m_searchText) || texts.iso.contains(m_searchText)));
}

// Worked out at most once per change of the search text or the alphabet, then reused for the rows
// that follow.
void RecordingProxyModel::checkDates() const
{
    if (!m_datesCheckStale)
        return;
    m_searchMayBeInTextDates = m_dates.mayBeInTextDate(m_foldedSearchText);
    m_searchMayBeInNumericDates = m_dates.mayBeInNumericDate(m_searchText);
    m_datesCheckStale = false;
}

// A date folded to "fri mar 15 14:30:00 2024" adds its characters and the names "fri" and "mar".
// Entries are added and never removed, so the answers drawn from them can err towards "maybe" but
// not towards "no" for a date noted here.
bool RecordingProxyModel::DateAlphabet::note(const SearchTexts &texts)
{
    bool added = false;
    const auto mark = [&added](const QString &text, std::bitset<65536> &chars) {
        for (const QChar c : text) {
            if (!chars.test(c.unicode())) {
                chars.set(c.unicode());
                added = true;
            }
        }
    };
    mark(texts.foldedDate, textDateChars);
    mark(texts.dotted, numericChars);
    mark(texts.iso, numericChars);
    forEachLetterRun(texts.foldedDate, [&](QStringView name) {
        // Compared as views, so a string is allocated just for a new name.
        if (std::none_of(names.cbegin(), names.cend(), [name](const QString &known) { return known == name; })) {
            names.append(name.toString());
            added = true;
        }
        return true;
    });
    return added;
}

// Reports growth as note does, so the caller knows whether an earlier answer still holds.
bool RecordingProxyModel::DateAlphabet::unite(const DateAlphabet &other)
{
    bool added = false;
    for (auto [mine, theirs] : {std::pair{&textDateChars, &other.textDateChars}, std::pair{&numericChars, &other.numericChars}}) {
        if ((*mine | *theirs) != *mine) {
            *mine |= *theirs;
            added = true;
        }
    }
    for (const QString &name : other.names) {
        if (!names.contains(name)) {
            names.append(name);
            added = true;
        }
    }
    return added;
}

bool RecordingProxyModel::DateAlphabet::mayBeInTextDate(const QString &folded) const
{
    if (!std::all_of(folded.cbegin(), folded.cend(), [this](QChar c) { return textDateChars.test(c.unicode()); }))
        return false;
    // Names are whole runs of letters, so a run found in a date must lie inside one name. With
    // "fri" and "mar" known, "ram" fails although its letters all occur, while "ar 1" passes and
    // is left to the comparison per row.
    return forEachLetterRun(folded, [this](QStringView run) {
        return std::any_of(names.cbegin(), names.cend(), [run](const QString &name) { return name.contains(run); });
    });
}

// Looks at characters alone: "12:30" is ruled out by its colon, "2024.03" passes and then fails on
// the rows themselves.
bool RecordingProxyModel::DateAlphabet::mayBeInNumericDate(const QString &text) const
{
    return std::all_of(text.cbegin(), text.cend(), [this](QChar c) { return numericChars.test(c.unicode()); });
}

// Gives the cached texts or makes them on first use, reading the creation time in that case alone.
// The reference points into the hash, so it must not be held across a later insert or clear.
const RecordingProxyModel::SearchTexts &RecordingProxyModel::searchTexts(int id, const QString &title,
                                                                         const QModelIndex &row) const
{
    auto known = m_searchTexts.find(id);
    if (known != m_searchTexts.end()) {
        // Usually the very text the texts were made from: no need to compare it.
        if (!known->title.isSharedWith(title) && known->title != title) {
            // Storing the new string makes the two share data again, so the next pass is back to a
            // pointer check.
            known->title = title;
            known->foldedTitle = title.toCaseFolded();
        }
        return *known;
    }
    const SearchTexts &made =
        *m_searchTexts.insert(id, makeSearchTexts(title, row.data(RecordingModel::CreatedAtRole).toDateTime()));
    if (m_dates.note(made))
        m_datesCheckStale = true;
    return made;
}

// Static and free of members, because the pool thread calls it as well. An invalid time gives
// empty date texts, which no search text can match.
RecordingProxyModel::SearchTexts RecordingProxyModel::makeSearchTexts(const QString &title, const QDateTime &created)
{
    return SearchTexts{title, title.toCaseFolded(), created.toString(Qt::TextDate).toCaseFolded(),
                       created.toString(u"dd.MM.yyyy"_s), created.toString(u"yyyy-MM-dd"_s)};
}

bool RecordingProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant l = left.data(sortRole());
    const QVariant r = right.data(sortRole());
    if (l.userType() == QMetaType::QDateTime) {
        const QDateTime a = l.toDateTime();
        const QDateTime b = r.toDateTime();
        // An invalid (never stored) time comes before every valid one.
        if (!a.isValid() || !b.isValid())
            return !a.isValid() && b.isValid();
        return a < b;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}
