// The library list model and its filter and sort model over a real library: coalesced reloads,
// roles, filter modes, folders, search through the store and by title and date, sorting.

#include "EventWaits.h"
#include "RecordingModel.h"
#include "RecordingProxyModel.h"
#include "TestLibrary.h"

#include <QAbstractItemModelTester>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

using fixtures::kEventWaitMs;

using namespace Qt::StringLiterals;

namespace {

struct Row
{
    QString title;
    QDateTime createdUtc;
    QString transcript;
    QString summary;
    bool queued = false;
    int folder = 0; // index into the folders made by the fixture, 0 none
};

} // namespace

class TestRecordingModels : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestLibrary> m_lib;
    RecordingManager *m = nullptr;
    QList<int> m_ids;
    QList<int> m_folders;

    // Six recordings, oldest first.
    void fill()
    {
        m_folders = {m->createFolder(u"Clients"_s), m->createFolder(u"Team"_s)};
        const QList<Row> rows = {
            {u"Kick-off"_s, QDateTime(QDate(2026, 11, 2), QTime(9, 0), Qt::UTC), u"quarterly budget review"_s,
             u"Budget agreed"_s, false, 1},
            {u"Interview"_s, QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC), u"we talked about hiring"_s, {},
             true, 0},
            {u"Standup"_s, QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9), Qt::UTC), {}, {}, true, 2},
            {u"Budget call"_s, QDateTime(QDate(2026, 12, 11), QTime(16, 0), Qt::UTC), {}, {}, false, 0},
            {u"Voice note"_s, QDateTime(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC), {}, {}, false, 0},
            {u"Retro"_s, QDateTime(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC), u"the retro went well"_s,
             u"Good sprint"_s, false, 2},
        };
        for (int i = 0; i < rows.size(); ++i) {
            const Row &r = rows.at(i);
            const int id = m->addRecording(r.title, m_lib->folder(u"Records/r%1.flac"_s.arg(i)), 60 + i, false,
                                           r.createdUtc);
            QVERIFY(id > 0);
            m_ids << id;
            if (!r.transcript.isEmpty())
                QVERIFY(m->updateTranscription(id, r.transcript));
            if (!r.summary.isEmpty())
                QVERIFY(m->updateSummary(id, r.summary));
            if (r.queued)
                QVERIFY(m->markForProcessing(id));
            if (r.folder)
                QVERIFY(m->setRecordingFolder(id, m_folders.at(r.folder - 1)));
        }
    }

    static QList<int> ids(const QAbstractItemModel &model)
    {
        QList<int> out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.index(row, 0).data(RecordingModel::IdRole).toInt();
        return out;
    }
    // Ids in fixture order (1-based positions), as they appear newest first by default.
    QList<int> fixture(std::initializer_list<int> positions) const
    {
        QList<int> out;
        for (int p : positions)
            out << m_ids.at(p - 1);
        return out;
    }

private slots:
    void init()
    {
        m_lib = std::make_unique<TestLibrary>();
        QVERIFY(m_lib->isOpen());
        m = m_lib->manager.get();
        m_ids.clear();
        fill();
    }
    void cleanup() { m_lib.reset(); }

    void listModel()
    {
        RecordingModel model(m);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.count(), 6);
        QCOMPARE(ids(model), fixture({6, 5, 4, 3, 2, 1})); // newest first

        const QModelIndex kickOff = model.index(5, 0);
        QCOMPARE(kickOff.data(RecordingModel::TitleRole).toString(), u"Kick-off"_s);
        QCOMPARE(kickOff.data(RecordingModel::CreatedAtRole).toDateTime(),
                 QDateTime(QDate(2026, 11, 2), QTime(9, 0), Qt::UTC));
        QCOMPARE(kickOff.data(RecordingModel::CreatedAtRole).toDateTime().timeSpec(), Qt::LocalTime);
        QVERIFY(kickOff.data(RecordingModel::HasTranscriptionRole).toBool());
        QVERIFY(kickOff.data(RecordingModel::HasSummaryRole).toBool());
        QCOMPARE(kickOff.data(RecordingModel::DurationSecondsRole).toInt(), 60);
        QCOMPARE(kickOff.data(RecordingModel::FolderIdRole).toInt(), m_folders.at(0));
        QVERIFY(kickOff.data(RecordingModel::TranscriptionRole).toString().size() <= 1);
        QVERIFY(model.index(3, 0).data(RecordingModel::NeedsProcessingRole).toBool());
        QVERIFY(model.index(3, 0).data(RecordingModel::QueuedAtRole).toDateTime().isValid());
        QVERIFY(!model.index(2, 0).data(RecordingModel::QueuedAtRole).toDateTime().isValid());

        QVERIFY(!model.index(0, 0).data(0).isValid());
        QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(-1, 0), RecordingModel::IdRole).isValid());
        QVERIFY(!model.data(QModelIndex(), RecordingModel::IdRole).isValid());
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        QCOMPARE(model.roleNames().value(RecordingModel::PreviewRole), QByteArray("preview"));
        QCOMPARE(model.roleNames().value(RecordingModel::FailureReasonRole), QByteArray("failureReason"));
        QCOMPARE(model.roleNames().size(), 17);
        QCOMPARE(int(RecordingModel::PreviewRole), 272);
    }

    // The list reads only its index, never the table's rows with their long texts; the preview
    // and the failure reason still reach the view.
    void listReadsTheListIndexOnly()
    {
        // Every value the statement reads comes from the index's cursor: the table's row (and with
        // it a transcript's pages) is never visited.
        const int indexRoot = m_lib->value(u"SELECT rootpage FROM sqlite_master WHERE name = 'idx_recordings_list'"_s).toInt();
        QVERIFY(indexRoot > 0);
        QSqlQuery program(m_lib->db());
        QVERIFY(program.exec(u"EXPLAIN "_s + RecordingManager::listStatement()));
        int indexCursor = -1;
        int columnsRead = 0;
        while (program.next()) {
            const QString op = program.value(1).toString();
            if (op == u"OpenRead"_s && program.value(3).toInt() == indexRoot)
                indexCursor = program.value(2).toInt();
            if (op == u"Column"_s) {
                QCOMPARE(program.value(2).toInt(), indexCursor);
                ++columnsRead;
            }
            QVERIFY2(op != u"SorterOpen"_s && op != u"SeekRowid"_s, qPrintable(op));
        }
        QVERIFY(indexCursor >= 0);
        QVERIFY(columnsRead >= 14);

        const int retro = m_ids.at(5);
        m->setFailureReason(retro, u"summary_engine"_s);
        QVERIFY(m->updateProcessingStatus(retro, u"failed"_s));
        RecordingModel model(m);
        const QModelIndex row = model.index(ids(model).indexOf(retro), 0);
        QCOMPARE(row.data(RecordingModel::FailureReasonRole).toString(), u"summary_engine"_s);
        QCOMPARE(row.data(RecordingModel::PreviewRole).toString(), u"the retro went well"_s);
        QVERIFY(row.data(RecordingModel::HasTranscriptionRole).toBool());
        QVERIFY(row.data(RecordingModel::HasSummaryRole).toBool());
        QCOMPARE(model.index(ids(model).indexOf(m_ids.at(4)), 0).data(RecordingModel::PreviewRole).toString(), QString());
        // A Recording asked for is whole.
        std::unique_ptr<Recording> whole(m->getRecording(retro));
        QCOMPARE(whole->transcription(), u"the retro went well"_s);
    }

    // Stored UTC times become local times, also one the local clock skips in spring.
    void storedTimesInLocalTime_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDateTime>("utc");
        QTest::newRow("plain") << u"2026-12-11 14:05:09"_s << QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9), Qt::UTC);
        QTest::newRow("spring-forward hour") << u"2024-03-31 02:30:00"_s
                                             << QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC);
        QTest::newRow("ISO with T") << u"2024-01-31T09:30:05"_s << QDateTime(QDate(2024, 1, 31), QTime(9, 30, 5), Qt::UTC);
        QTest::newRow("31 February") << u"2024-02-31 10:00:00"_s << QDateTime();
        QTest::newRow("garbage") << u"yesterday"_s << QDateTime();
    }
    void storedTimesInLocalTime()
    {
        QFETCH(QString, stored);
        QFETCH(QDateTime, utc);
        qputenv("TZ", "Europe/Berlin");
        const auto restore = qScopeGuard([] { qputenv("TZ", "UTC"); });
        const QDateTime local = RecordingManager::localDateTimeFromUtc(stored);
        QCOMPARE(local.isValid(), utc.isValid());
        if (utc.isValid()) {
            QCOMPARE(local, utc);
            QCOMPARE(local.timeSpec(), Qt::LocalTime);
        }
        QVERIFY(!RecordingManager::localDateTimeFromUtc(QVariant()).isValid());
    }

    // A recording read from the store, alone or in the list, gives its four times as Qt's own
    // conversion to local time does: around both clock changes, in the hour that repeats too.
    void recordingTimesAcrossClockChanges()
    {
        qputenv("TZ", "Europe/Berlin");
        const auto restore = qScopeGuard([] { qputenv("TZ", "UTC"); });
        const QList<QDateTime> utc = {
            QDateTime(QDate(2024, 3, 31), QTime(0, 30), Qt::UTC), // 01:30, before the clock goes forward
            QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC), // 03:30, after
            QDateTime(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC), // 02:30 summer time
            QDateTime(QDate(2024, 10, 27), QTime(1, 30), Qt::UTC), // 02:30 again, winter time
        };
        const int id = m_ids.at(0);
        QVERIFY(m_lib->exec(u"UPDATE recordings SET created_at = '%1', transcription_created_at = '%2', "
                            u"summary_created_at = '%3', queued_at = '%4' WHERE id = %5"_s
                                .arg(utc.at(0).toString(u"yyyy-MM-dd HH:mm:ss"_s),
                                     utc.at(1).toString(u"yyyy-MM-dd HH:mm:ss"_s),
                                     utc.at(2).toString(u"yyyy-MM-dd HH:mm:ss"_s),
                                     utc.at(3).toString(u"yyyy-MM-dd HH:mm:ss"_s))
                                .arg(id)));
        auto same = [](const QDateTime &read, const QDateTime &stored) {
            const QDateTime want = stored.toLocalTime();
            QCOMPARE(read.timeSpec(), Qt::LocalTime);
            QCOMPARE(read, want);
            QCOMPARE(read.date(), want.date());
            QCOMPARE(read.time(), want.time());
            QCOMPARE(read.offsetFromUtc(), want.offsetFromUtc());
        };

        std::unique_ptr<Recording> one(m->getRecording(id));
        QVERIFY(one);
        same(one->createdAt(), utc.at(0));
        same(one->transcriptionCreatedAt(), utc.at(1));
        same(one->summaryCreatedAt(), utc.at(2));
        same(one->queuedAt(), utc.at(3));
        QCOMPARE(one->createdAt().time(), QTime(1, 30));
        QCOMPARE(one->transcriptionCreatedAt().time(), QTime(3, 30));
        QCOMPARE(one->summaryCreatedAt().offsetFromUtc(), 7200);
        QCOMPARE(one->queuedAt().offsetFromUtc(), 3600);

        RecordingModel model(m);
        const int row = ids(model).indexOf(id);
        QVERIFY(row >= 0);
        const QModelIndex index = model.index(row, 0);
        same(index.data(RecordingModel::CreatedAtRole).toDateTime(), utc.at(0));
        same(index.data(RecordingModel::TranscriptionCreatedAtRole).toDateTime(), utc.at(1));
        same(index.data(RecordingModel::SummaryCreatedAtRole).toDateTime(), utc.at(2));
        same(index.data(RecordingModel::QueuedAtRole).toDateTime(), utc.at(3));

        // A time not yet read counts as the instant it is: setting it again changes nothing.
        std::unique_ptr<Recording> unread(m->getRecording(id));
        QSignalSpy created(unread.get(), &Recording::createdAtChanged);
        unread->setCreatedAt(utc.at(0).toLocalTime());
        unread->setStoredTimes(utc.at(0), utc.at(1), utc.at(2), utc.at(3));
        QCOMPARE(created.size(), 0);
        same(unread->createdAt(), utc.at(0));
        unread->setCreatedAt(utc.at(1));
        QCOMPARE(created.size(), 1);
        QCOMPARE(unread->createdAt(), utc.at(1));
        QCOMPARE(unread->createdAt().timeSpec(), Qt::UTC);
    }

    // Changes of listed recordings reach a view as changed rows, never as a reset, so that it keeps
    // its place; a burst of announcements in one pass is one update.
    void burstsFoldIntoOneUpdate()
    {
        RecordingModel model(m);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy counts(&model, &RecordingModel::countChanged);
        const int retro = m_ids.last(); // row 0
        for (int i = 0; i < 100; ++i)
            emit m->recordingUpdated(retro);
        QVERIFY(m->updateProcessingStatus(retro, u"transcribing"_s));
        QCOMPARE(counts.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(counts.count(), 1, kEventWaitMs);
        QCoreApplication::processEvents();
        QCOMPARE(counts.count(), 1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changes.first().at(1).toModelIndex().row(), 0);
        QCOMPARE(model.index(0, 0).data(RecordingModel::ProcessingStatusRole).toString(), u"transcribing"_s);

        // A deleted row goes only once the event loop has run the update, by itself.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QVERIFY(m->deleteRecording(m_ids.at(2)));
        QCOMPARE(model.count(), 6);
        QTRY_COMPARE_WITH_TIMEOUT(model.count(), 5, kEventWaitMs);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 3);
        QCOMPARE(ids(model), fixture({6, 5, 4, 2, 1}));

        // An added recording comes in at its place.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        const int added = m->addRecording(u"Late"_s, m_lib->folder(u"Records/late.flac"_s), 5, false,
                                          QDateTime(QDate(2026, 12, 11), QTime(15, 0), Qt::UTC));
        QTRY_COMPARE_WITH_TIMEOUT(inserted.count(), 1, kEventWaitMs);
        QCOMPARE(inserted.first().at(1).toInt(), 3);
        QCOMPARE(ids(model).at(3), added);

        // Folder changes reach the rows (the folder role changes).
        changes.clear();
        QVERIFY(m->deleteFolder(m_folders.at(1)));
        QTRY_COMPARE_WITH_TIMEOUT(model.index(ids(model).indexOf(m_ids.at(5)), 0).data(RecordingModel::FolderIdRole).toInt(), 0,
                                  kEventWaitMs);
        QCOMPARE(changes.count(), 1); // Retro was the only row in that folder left
        QCOMPARE(resets.count(), 0);
        QCOMPARE(layouts.count(), 0);
    }

    // Whatever the store announced, the rows read as a list loaded afresh.
    void updatesReadAsAFreshLoad()
    {
        RecordingModel model(m);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.index(0, 0).data(RecordingModel::PreviewRole).toString(), u"the retro went well"_s);
        QVERIFY(m->updateEditedTranscription(m_ids.last(), u"an edited retro"_s));
        QVERIFY(m->updateTranscription(m_ids.at(3), u"words at last"_s));
        QVERIFY(m->markForProcessing(m_ids.at(4)));
        QVERIFY(m->updateRecording(m_ids.at(0), u"Renamed kick-off"_s));
        QVERIFY(m->setRecordingFolder(m_ids.at(1), m_folders.at(0)));
        QVERIFY(m->deleteRecording(m_ids.at(2)));
        const int added = m->addRecording(u"New"_s, m_lib->folder(u"Records/new.flac"_s), 5);
        QTRY_VERIFY_WITH_TIMEOUT(ids(model).contains(added), kEventWaitMs);
        QCOMPARE(model.count(), 6);
        QCOMPARE(model.index(0, 0).data(RecordingModel::TitleRole).toString(), u"New"_s);

        RecordingModel fresh(m);
        QCOMPARE(ids(model), ids(fresh));
        for (int row = 0; row < fresh.count(); ++row) {
            for (int role = RecordingModel::IdRole; role <= RecordingModel::FailureReasonRole; ++role)
                QCOMPARE(model.index(row, 0).data(role), fresh.index(row, 0).data(role));
        }
        QCOMPARE(model.index(1, 0).data(RecordingModel::PreviewRole).toString(), u"an edited retro"_s);
    }

    void transcriptFlagFollowsTheTranscriptNotThePreview()
    {
        const int id = m_ids.at(4); // "Voice note": no transcript
        QVERIFY(m->updateEditedTranscription(id, u"an edited text the user wrote"_s));
        RecordingModel model(m);
        const QModelIndex row = model.index(ids(model).indexOf(id), 0);
        QVERIFY(!row.data(RecordingModel::PreviewRole).toString().isEmpty());
        QVERIFY(!row.data(RecordingModel::HasTranscriptionRole).toBool());
    }

    void filterModesAndFolders_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("folder"); // -1 all, -2 none, else 1-based fixture folder
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("all") << 0 << -1 << QList<int>{6, 5, 4, 3, 2, 1};
        QTest::newRow("queued") << 1 << -1 << QList<int>{3, 2};
        QTest::newRow("not queued") << 2 << -1 << QList<int>{6, 5, 4, 1};
        QTest::newRow("without transcript") << 3 << -1 << QList<int>{5, 4, 3};
        QTest::newRow("without summary") << 4 << -1 << QList<int>{5, 4, 3, 2};
        QTest::newRow("without both") << 5 << -1 << QList<int>{5, 4, 3};
        QTest::newRow("complete") << 6 << -1 << QList<int>{6, 1};
        QTest::newRow("unknown mode") << 9 << -1 << QList<int>{6, 5, 4, 3, 2, 1};
        QTest::newRow("without both, no folder") << 5 << -2 << QList<int>{5, 4};
        QTest::newRow("folder Team") << 0 << 2 << QList<int>{6, 3};
        QTest::newRow("complete in Team") << 6 << 2 << QList<int>{6};
    }
    void filterModesAndFolders()
    {
        QFETCH(int, mode);
        QFETCH(int, folder);
        QFETCH(QList<int>, expected);
        RecordingModel model(m);
        RecordingProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&model);
        QSignalSpy counts(&proxy, &RecordingProxyModel::countChanged);
        proxy.setFilterMode(RecordingProxyModel::FilterMode(mode));
        proxy.setFolderFilter(folder > 0 ? m_folders.at(folder - 1) : folder);
        QList<int> want;
        for (int p : expected)
            want << m_ids.at(p - 1);
        QCOMPARE(ids(proxy), want);
        QCOMPARE(proxy.count(), want.size());
        // At least once per setter that changed something (rows leaving the view say it too).
        QVERIFY(counts.count() >= int(mode != 0) + int(folder != -1));
    }

    // Typed at once, before the event loop ran, the texts to compare are made row by row; typed
    // later, they were made on a pool thread meanwhile. Either way the same rows match.
    void searchByStoreTitleAndDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<bool>("snippetOnFirst");
        QTest::addColumn<bool>("prepared");
        for (const bool prepared : {false, true}) {
            const auto row = [prepared](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QString::fromLatin1(name) + (prepared ? u" (prepared)"_s : QString())));
            };
            row("full text") << u"hiring"_s << QList<int>{2} << true << prepared;
            row("title only") << u"standup"_s << QList<int>{3} << false << prepared;
            row("text and title") << u"budget"_s << QList<int>{4, 1} << false << prepared;
            row("ISO month") << u"2026-12"_s << QList<int>{6, 5, 4, 3, 2} << false << prepared;
            row("day and month") << u"11.12."_s << QList<int>{4, 3} << false << prepared;
            row("English text date") << u"nov"_s << QList<int>{1} << false << prepared;
            row("English text date in capitals") << u"NOV 2"_s << QList<int>{1} << false << prepared;
            // A space runs no full-text search, but every stored date holds one.
            row("one space") << u" "_s << QList<int>{6, 5, 4, 3, 2, 1} << false << prepared;
            row("nothing") << u"zzzz"_s << QList<int>{} << false << prepared;
        }
    }
    void searchByStoreTitleAndDate()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        QFETCH(bool, snippetOnFirst);
        QFETCH(bool, prepared);
        RecordingModel model(m);
        RecordingProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setRecordingManager(m);
        if (prepared) {
            QCoreApplication::processEvents();
            QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        }
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy textSpy(&proxy, &RecordingProxyModel::searchTextChanged);
        proxy.setSearchText(text);
        QList<int> want;
        for (int p : expected)
            want << m_ids.at(p - 1);
        QCOMPARE(ids(proxy), want);
        QCOMPARE(textSpy.count(), 1);
        if (!want.isEmpty()) {
            const QString snippet = proxy.index(0, 0).data(RecordingProxyModel::SearchSnippetRole).toString();
            QCOMPARE(!snippet.isEmpty(), snippetOnFirst);
        }
        QCOMPARE(proxy.roleNames().value(RecordingProxyModel::SearchSnippetRole), QByteArray("searchSnippet"));

        // The same text again searches nothing and says nothing.
        QSignalSpy counts(&proxy, &RecordingProxyModel::countChanged);
        proxy.setSearchText(text);
        QCOMPARE(textSpy.count(), 1);
        QCOMPARE(counts.count(), 0);
        proxy.clearSearch();
        QCOMPARE(proxy.count(), 6);
        QCOMPARE(textSpy.count(), text.isEmpty() ? 1 : 2);
        proxy.clearSearch(); // already empty: nothing
        QCOMPARE(textSpy.count(), text.isEmpty() ? 1 : 2);
    }

    // Titles match ignoring case as Qt compares it, beyond ASCII too, and a renamed recording is
    // matched by its new title (a proxy without a store: titles and dates alone).
    void titlesMatchIgnoringCaseAndFollowRenames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("ASCII") << u"Voice note"_s << u"VOICE N"_s << true;
        QTest::newRow("umlaut") << u"Ärger im Büro"_s << u"äRGER IM bü"_s << true;
        QTest::newRow("Greek") << u"Σύσκεψη"_s << u"σύσκεψη"_s << true;
        QTest::newRow("Kelvin sign") << u"\u212Aelvin scale"_s << u"kelvin"_s << true;
        QTest::newRow("sharp s is no double s") << u"Straße"_s << u"STRASSE"_s << false;
        QTest::newRow("other text") << u"Voice note"_s << u"voice memo"_s << false;
    }
    void titlesMatchIgnoringCaseAndFollowRenames()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        RecordingModel model(m);
        RecordingProxyModel proxy;
        proxy.setSourceModel(&model);
        const int renamed = m_ids.at(4);
        proxy.setSearchText(u"note"_s);
        QCOMPARE(ids(proxy), QList<int>{renamed}); // "Voice note", its texts now made
        QVERIFY(m->updateRecording(renamed, title));
        proxy.setSearchText(text);
        // Newest first: the retro, then this one.
        QTRY_COMPARE_WITH_TIMEOUT(model.index(1, 0).data(RecordingModel::TitleRole).toString(), title, kEventWaitMs);
        QCOMPARE(ids(proxy), matches ? QList<int>{renamed} : QList<int>{});
        // The old title no longer matches once the recording is renamed.
        proxy.setSearchText(u"note"_s);
        QCOMPARE(ids(proxy), title.contains(u"note"_s) ? QList<int>{renamed} : QList<int>{});
    }

    // Texts made on a pool thread after the load are taken with the titles of then: a recording
    // renamed since is matched by its new title only, and a recording added since by its own.
    void preparedTextsFollowChanges()
    {
        RecordingModel model(m);
        RecordingProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setRecordingManager(m);
        QCoreApplication::processEvents();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        const int renamed = m_ids.at(4);
        QVERIFY(m->updateRecording(renamed, u"Zebra crossing"_s));
        QTRY_COMPARE_WITH_TIMEOUT(model.index(1, 0).data(RecordingModel::TitleRole).toString(), u"Zebra crossing"_s,
                                  kEventWaitMs);
        const int added = m->addRecording(u"Yak shaving"_s, m_lib->folder(u"Records/new.flac"_s), 60, false,
                                          QDateTime(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC));
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 7, kEventWaitMs);
        proxy.setSearchText(u"ZEBRA"_s);
        QCOMPARE(ids(proxy), QList<int>{renamed});
        proxy.setSearchText(u"voice"_s);
        QCOMPARE(ids(proxy), QList<int>{});
        proxy.setSearchText(u"yak"_s);
        QCOMPARE(ids(proxy), QList<int>{added});
        proxy.setSearchText(u"14.12.2026"_s);
        QCOMPARE(ids(proxy), QList<int>{added});
    }

    // One search after another, with texts that no date can hold in between: each is matched
    // against the dates anew.
    void datesMatchAfterOtherSearches()
    {
        RecordingModel model(m);
        RecordingProxyModel proxy;
        proxy.setSourceModel(&model);
        const QList<int> voiceNote{m_ids.at(4)}; // 2026-12-12 08:00 UTC
        const std::pair<QString, QList<int>> steps[] = {
            {u"zzzz"_s, {}},           {u"2026-12-12"_s, voiceNote}, {u"qzx"_s, {}},
            {u"12.12.2026"_s, voiceNote}, {u"RETRO"_s, {m_ids.at(5)}}, {u"dec 12 "_s, voiceNote},
        };
        for (const auto &[text, expected] : steps) {
            proxy.setSearchText(text);
            QCOMPARE(ids(proxy), expected);
        }
    }

    // The excerpt a row shows is the one the store's ranked list with excerpts gives it (empty for
    // a hit on the title); rows are asked for one by one, as a view shows them.
    void excerptsOfShownRowsMatchTheStore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("upwards");
        QTest::newRow("word") << u"budget"_s << false;
        QTest::newRow("one letter") << u"t"_s << false;
        QTest::newRow("one letter, scrolled up") << u"t"_s << true;
        QTest::newRow("two words") << u"went wel"_s << false;
        QTest::newRow("summary") << u"sprint"_s << false;
    }
    void excerptsOfShownRowsMatchTheStore()
    {
        QFETCH(QString, text);
        QFETCH(bool, upwards);
        RecordingModel model(m);
        RecordingProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setRecordingManager(m);
        proxy.setSearchText(text);
        QHash<int, QString> expected;
        for (const QVariant &hit : m->searchRecordings(text, 500)) {
            const QVariantMap map = hit.toMap();
            expected.insert(map.value(u"id"_s).toInt(),
                            map.value(u"field"_s).toString() == u"title"_s ? QString() : map.value(u"snippet"_s).toString());
        }
        QVERIFY(!expected.isEmpty());
        int excerpts = 0;
        for (int i = 0; i < proxy.rowCount(); ++i) {
            const QModelIndex index = proxy.index(upwards ? proxy.rowCount() - 1 - i : i, 0);
            const int id = index.data(RecordingModel::IdRole).toInt();
            QCOMPARE(index.data(RecordingProxyModel::SearchSnippetRole).toString(), expected.value(id));
            excerpts += expected.value(id).isEmpty() ? 0 : 1;
        }
        QVERIFY(excerpts > 0);
    }

    void searchFollowsTheStore()
    {
        RecordingModel model(m);
        RecordingProxyModel proxy;
        proxy.setSourceModel(&model);
        QSignalSpy storeSpy(&proxy, &RecordingProxyModel::recordingManagerChanged);
        proxy.setSearchText(u"hiring"_s);
        QCOMPARE(proxy.count(), 0); // no store: titles and dates only
        proxy.setRecordingManager(m);
        QCOMPARE(storeSpy.count(), 1);
        QCOMPARE(ids(proxy), fixture({2}));

        // A new transcript is searched again at once; the list reload follows.
        QVERIFY(m->updateTranscription(m_ids.at(4), u"more hiring plans"_s));
        QTRY_COMPARE_WITH_TIMEOUT(ids(proxy), fixture({5, 2}), kEventWaitMs);

        // A store that goes away reads as none; the next search finds no hits.
        auto *other = new RecordingManager;
        proxy.setRecordingManager(other);
        QCOMPARE(proxy.count(), 0);
        delete other;
        QCOMPARE(proxy.recordingManager(), nullptr);
        proxy.setSearchText(u"hiring plans"_s);
        QCOMPARE(proxy.count(), 0);
    }

    void sorting_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("newest first") << u"createdAt"_s << false << QList<int>{6, 5, 4, 3, 2, 1};
        QTest::newRow("oldest first") << u"createdAt"_s << true << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("title") << u"title"_s << true << QList<int>{4, 2, 1, 6, 3, 5};
        QTest::newRow("unknown field sorts by id") << u"duration"_s << true << QList<int>{1, 2, 3, 4, 5, 6};
        // Never queued rows (an invalid time) first, in the source's order; then by queue time.
        QTest::newRow("queuedAt") << u"queuedAt"_s << true << QList<int>{6, 5, 4, 1, 2, 3};
    }
    void sorting()
    {
        QFETCH(QString, field);
        QFETCH(bool, ascending);
        QFETCH(QList<int>, expected);
        // Queued in this order, a day apart.
        QVERIFY(m_lib->exec(u"UPDATE recordings SET queued_at = '2026-12-20 10:00:00' WHERE id = %1"_s.arg(m_ids.at(1))));
        QVERIFY(m_lib->exec(u"UPDATE recordings SET queued_at = '2026-12-21 10:00:00' WHERE id = %1"_s.arg(m_ids.at(2))));
        RecordingModel model(m);
        RecordingProxyModel proxy;
        proxy.setSourceModel(&model);
        QCOMPARE(ids(proxy), fixture({6, 5, 4, 3, 2, 1})); // unsorted until asked
        proxy.setSortByField(field, ascending);
        QList<int> want;
        for (int p : expected)
            want << m_ids.at(p - 1);
        QCOMPARE(ids(proxy), want);
    }
};

int main(int argc, char *argv[])
{
    // The fixture's dates are stored in UTC and shown in local time: keep the days it means.
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    TestRecordingModels test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_recordingmodels.moc"
