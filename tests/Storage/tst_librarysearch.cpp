/*
 * Exercises recording search end to end: how a query is split and quoted, what the full-text index
 * returns, and what the LIKE fallback returns when the index is switched off or fails. One library
 * with six recordings is opened once and shared, and the tests find recordings again through the
 * ids kept in m_ids. Qt Test runs the slots in the order they are declared, and that order
 * matters: tests that count hits come before those that add generated recordings, and the
 * migration test comes last because it rebuilds the index and replaces the manager. The fallback
 * is chosen through a static flag, so a test that clears it has to set it again before the next
 * one starts.
 */
#include "LibrarySearch.h"
#include "LogCapture.h"
#include "TestLibrary.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <optional>
#include <QtTest>

namespace {

// A set drops rank and order, so checks through it say only which recordings were found. Tests
// that care about rank compare lists instead.
QSet<int> idsOf(const QVariantList &hits)
{
    QSet<int> ids;
    for (const QVariant &hit : hits)
        ids.insert(hit.toMap().value(QStringLiteral("id")).toInt());
    return ids;
}

// Empty parts are skipped, so list("") is an empty list and not a list holding one empty string.
QStringList list(const char *words)
{
    return QString::fromUtf8(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Restores the full-text flag however a test ends.
struct ForceFallback
{
    // The flag is static and shared by the whole process, so it affects each search made while
    // this object lives, not just those of one manager.
    ForceFallback() { DatabaseManager::ftsAvailable = false; }
    // Sets the flag to true instead of a remembered value, which holds because initTestCase
    // requires full-text search to be available. A failed QVERIFY or QCOMPARE returns from the
    // test function, so the destructor still runs then.
    ~ForceFallback() { DatabaseManager::ftsAvailable = true; }
};

} // namespace

class TestLibrarySearch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before the temporary directory that holds its file
    // is removed.
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<TestLibrary> m_lib;
    // Borrowed from m_lib->manager, which owns it. Whoever replaces that manager must set this
    // pointer again, as the migration test does.
    RecordingManager *m = nullptr;
    // Maps the short name given to add(), not the title, to the recording's id.
    QHash<QString, int> m_ids;

    // Empty texts are not written at all, so such a recording stays without a transcript or
    // summary, and folder 0 leaves its folder unset. Adding a name twice creates a second
    // recording and makes m_ids point to the newer one; "nohit" is added that way once per data
    // row.
    int add(const QString &name, const QString &title, const QString &transcript, const QString &summary, int folder = 0)
    {
        const int id = m->addRecording(title, QStringLiteral("/r/%1.flac").arg(name), 60);
        if (!transcript.isEmpty())
            m->updateTranscription(id, transcript);
        if (!summary.isEmpty())
            m->updateSummary(id, summary);
        if (folder > 0)
            m->setRecordingFolder(id, folder);
        m_ids.insert(name, id);
        return id;
    }

private slots:
    void initTestCase()
    {
        m_log = std::make_unique<LogCapture>(m_dir.filePath(QStringLiteral("test.log")));
        m_lib = std::make_unique<TestLibrary>();
        QVERIFY(m_lib->isOpen());
        // Without the index, the full-text tests would run through the fallback and prove nothing
        // about it, so the whole run stops here.
        QVERIFY(DatabaseManager::ftsAvailable);
        m = m_lib->manager.get();
        const int folder = m->createFolder(QStringLiteral("Work"));
        // The texts overlap on purpose: "budget" is in two recordings, both in the folder, while
        // "release" is in standup and cafe, of which just standup is in the folder.
        add(QStringLiteral("budget"), QStringLiteral("Budget review"), QStringLiteral("We went through the budget line by line."),
            QStringLiteral("The quarterly revenue grew."), folder);
        add(QStringLiteral("standup"), QStringLiteral("Standup"),
            QStringLiteral("Short standup about the budget and the release date."), QString(), folder);
        add(QStringLiteral("cafe"), QStringLiteral("Café chat"), QStringLiteral("Coffee with Zoë about the release."),
            QStringLiteral("Release timing agreed."));
        add(QStringLiteral("lecture"), QStringLiteral("Lecture"), QStringLiteral("Thermodynamics, second law, entropy."),
            QString());
        // This recording and the next differ where LIKE has wildcards: an unescaped a_b would also
        // match "axb", and an unescaped 100% would also match "100 percent".
        add(QStringLiteral("symbols"), QStringLiteral("Symbols"), QStringLiteral("growth of 100% in a_b units"), QString());
        add(QStringLiteral("lookalike"), QStringLiteral("Lookalike"), QStringLiteral("growth of 100 percent in axb units"), QString());
        // Discards what setup logged, so that later checks see lines from their own searches.
        m_log->takeLines();
    }

    void cleanupTestCase()
    {
        // Closes the library while the log capture still exists. The pointer m is not valid after
        // this.
        m_lib.reset();
    }

    void searchWords_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("words");
        // Words are lower-cased before duplicates are dropped, so three spellings of "budget"
        // leave one, and the order of first appearance is kept.
        QTest::newRow("repeats fold") << "Budget budget BUDGET review" << list("budget review");
        // Words past the eighth are dropped from the end: "nine" and "ten" do not take part in the
        // search.
        QTest::newRow("at most eight") << "one two three four five six seven eight nine ten"
                                       << list("one two three four five six seven eight");
        QTest::newRow("percent is not a letter") << "50%" << list("50");
        QTest::newRow("only punctuation") << "  ,.;- " << list("");
        QTest::newRow("letters of any script") << "Ärger, café!" << list("ärger café");
        QTest::newRow("quotes split words") << "say \"hi\"" << list("say hi");
    }
    void searchWords()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, words);
        QCOMPARE(splitSearchWords(query), words);
    }

    // Quoting makes each word a plain string for the full-text parser, so text such as OR or * in
    // a query cannot act as syntax.
    void builders()
    {
        QCOMPARE(quoteFtsTerm(QStringLiteral("abc")), QStringLiteral("\"abc\""));
        // A quote inside a term is doubled: a"b becomes "a""b".
        QCOMPARE(quoteFtsTerm(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
        // The star stands outside the closing quote of the last term, which makes that term alone
        // a prefix. Terms side by side must all match.
        QCOMPARE(buildFtsPrefixQuery({QStringLiteral("quarterly"), QStringLiteral("rev")}),
                 QStringLiteral("\"quarterly\" \"rev\"*"));
        QCOMPARE(buildFtsOrQuery({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("\"a\" OR \"b\""));
        // The backslash is itself escaped because it is the escape character: a\b%c_d becomes
        // a\\b\%c\_d.
        QCOMPARE(escapeLikePattern(QStringLiteral("a\\b%c_d")), QStringLiteral("a\\\\b\\%c\\_d"));
    }

    void likeSnippets_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        const QString x60(60, QLatin1Char('x'));
        // With the word at 300 and a radius of 60, the excerpt starts at 240 and ends at 364 of
        // 500, so text is cut on both sides and both get an ellipsis.
        QTest::newRow("middle") << 300 << QString(QChar(0x2026) + x60 + QStringLiteral("[Word]") + x60 + QChar(0x2026));
        QTest::newRow("near the start") << 10 << QString(QString(10, QLatin1Char('x')) + QStringLiteral("[Word]") + x60 + QChar(0x2026));
        // The boundary case: 60 characters before the word reach exactly to the start, nothing is
        // cut there, and no leading ellipsis may appear.
        QTest::newRow("exactly the radius") << 60 << QString(x60 + QStringLiteral("[Word]") + x60 + QChar(0x2026));
    }
    void likeSnippets()
    {
        QFETCH(int, position);
        QFETCH(QString, expected);
        // Four characters are replaced by four, so the text stays 500 long and the position of the
        // word is exactly the one in the data row.
        QString text(500, QLatin1Char('x'));
        text.replace(position, 4, QStringLiteral("Word"));
        QCOMPARE(likeSnippet(text, QStringLiteral("word"), 60), expected);
        // A word that does not occur gives an empty string, not the beginning of the text.
        QCOMPARE(likeSnippet(text, QStringLiteral("absent"), 60), QString());
        // Runs of spaces and line breaks shrink to one space, and the marked word keeps the case
        // of the text although the search word is lower case.
        QCOMPARE(likeSnippet(QStringLiteral("a  b\n\nWord  c"), QStringLiteral("word"), 60), QStringLiteral("a b [Word] c"));
    }

    void fullTextSearch()
    {
        // A query without any word gives no hits, rather than every recording.
        QVERIFY(m->searchRecordings(QStringLiteral(" ,.; ")).isEmpty());

        // Both words are in the summary "The quarterly revenue grew.", the second one as the
        // beginning of "revenue".
        QVariantList hits = m->searchRecordings(QStringLiteral("quarterly rev"));
        QCOMPARE(idsOf(hits), QSet<int>{m_ids.value(QStringLiteral("budget"))});
        // Title and transcript both match; the title's excerpt is taken first.
        hits = m->searchRecordings(QStringLiteral("budget"));
        QCOMPARE(hits.first().toMap().value(QStringLiteral("id")).toInt(), m_ids.value(QStringLiteral("budget")));
        QCOMPARE(hits.first().toMap().value(QStringLiteral("field")).toString(), QStringLiteral("title"));
        QCOMPARE(hits.first().toMap().value(QStringLiteral("snippet")).toString(), QStringLiteral("[Budget] review"));
        QCOMPARE(hits.size(), 2);

        // Only the last word is a prefix, and an empty full-text answer does not fall back.
        m_log->takeLines();
        // "quart" is not the last word, so it has to match a whole word, and "quarterly" does not
        // count.
        QVERIFY(m->searchRecordings(QStringLiteral("quart revenue")).isEmpty());
        // A fallback after an error would have left a line in the log; silence shows that the
        // empty answer came from the index.
        QVERIFY(m_log->takeLines().isEmpty());

        // Case and diacritics do not matter through the index.
        QCOMPARE(idsOf(m->searchRecordings(QStringLiteral("CAFE zoe"))), QSet<int>{m_ids.value(QStringLiteral("cafe"))});
        // "timing" occurs in a summary and nowhere else, so the excerpt has to come from that
        // field.
        const QVariantMap summaryHit = m->searchRecordings(QStringLiteral("timing")).first().toMap();
        QCOMPARE(summaryHit.value(QStringLiteral("field")).toString(), QStringLiteral("summary"));
        QCOMPARE(summaryHit.value(QStringLiteral("snippet")).toString(), QStringLiteral("Release [timing] agreed."));
    }

    // The fallback finds the same recordings on this fixture, with marked excerpts.
    void fallbackFindsTheSame_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("one word") << "release";
        QTest::newRow("two words") << "budget release";
        QTest::newRow("prefix") << "quarterly rev";
        QTest::newRow("title word") << "lecture";
        // Both ways must find nothing here, and the loop over excerpts has nothing to check.
        QTest::newRow("nothing") << "unicorn";
        QTest::newRow("numbers") << "100";
    }
    void fallbackFindsTheSame()
    {
        QFETCH(QString, query);
        const QVariantList fts = m->searchRecordings(query, 500);
        QVariantList like;
        {
            // The inner block limits the override to this one search, so the flag is set again
            // before any comparison can leave the function.
            ForceFallback fallback;
            like = m->searchRecordings(query, 500);
        }
        // Compared as sets because the fallback need not rank the hits as the index does.
        QCOMPARE(idsOf(like), idsOf(fts));
        for (const QVariant &hit : like) {
            const QString snippet = hit.toMap().value(QStringLiteral("snippet")).toString();
            QVERIFY2(snippet.contains(QLatin1Char('[')) && snippet.contains(QLatin1Char(']')), qPrintable(snippet));
        }
    }

    void fallbackExcerptFollowsTheFirstWord()
    {
        ForceFallback fallback;
        // "release" only in the transcript (and summary) of cafe, "cafe" is not: its title has "Café".
        const QVariantList hits = m->searchRecordings(QStringLiteral("release standup"));
        // Both words must be found, so cafe, which has "release" but not "standup", is left out.
        QCOMPARE(idsOf(hits), QSet<int>{m_ids.value(QStringLiteral("standup"))});
        // "standup" is in the title, yet the excerpt comes from the transcript, because that is
        // where the first query word, "release", was found.
        QCOMPARE(hits.first().toMap().value(QStringLiteral("field")).toString(), QStringLiteral("transcript"));
        QVERIFY(hits.first().toMap().value(QStringLiteral("snippet")).toString().contains(QStringLiteral("[release]")));
    }

    void failingFullTextFallsBack()
    {
        // Renaming the table makes the full-text query itself fail while the flag still says it is
        // available. That reaches the error path, which ForceFallback does not.
        QVERIFY(m_lib->exec(QStringLiteral("ALTER TABLE recordings_fts RENAME TO recordings_fts_away")));
        m_log->takeLines();
        const QVariantList hits = m->searchRecordings(QStringLiteral("entropy"));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), QStringLiteral("FTS search failed, falling back to LIKE: ")));
        QCOMPARE(idsOf(hits), QSet<int>{m_ids.value(QStringLiteral("lecture"))});
        // The id search has to survive the missing table too, not just the search that returns
        // excerpts.
        QCOMPARE(m->searchRecordingIds({QStringLiteral("entropy")}, 6, 0), QList<int>{m_ids.value(QStringLiteral("lecture"))});
        // The tests that follow search through this table, so its name has to be put back.
        QVERIFY(m_lib->exec(QStringLiteral("ALTER TABLE recordings_fts_away RENAME TO recordings_fts")));
    }

    void idsForQuestions()
    {
        const int folder = m->recordingFolder(m_ids.value(QStringLiteral("budget")));
        // Here any one of the words is enough, unlike searchRecordings, which wants all of them.
        const QList<int> either = m->searchRecordingIds({QStringLiteral("release"), QStringLiteral("entropy")}, 10, 0);
        QCOMPARE(QSet<int>(either.begin(), either.end()),
                 (QSet<int>{m_ids.value(QStringLiteral("standup")), m_ids.value(QStringLiteral("cafe")),
                            m_ids.value(QStringLiteral("lecture"))}));
        // A positive folder id limits the search: cafe also has "release" but is in no folder.
        QCOMPARE(m->searchRecordingIds({QStringLiteral("release")}, 10, folder), QList<int>{m_ids.value(QStringLiteral("standup"))});
        // Like 0, -1 searches without a folder limit, so standup and cafe are both found.
        QCOMPARE(m->searchRecordingIds({QStringLiteral("release")}, 10, -1).size(), 2);

        // From here to the end of the test the searches go through LIKE.
        ForceFallback fallback;
        // Most words found first.
        const QList<int> ranked = m->searchRecordingIds({QStringLiteral("budget"), QStringLiteral("release")}, 10, 0);
        // The standup transcript has both words, while budget and cafe have one each.
        QCOMPARE(ranked.first(), m_ids.value(QStringLiteral("standup")));
        // The wildcards must be taken literally, or lookalike would be found as well.
        QCOMPARE(m->searchRecordingIds({QStringLiteral("a_b")}, 10, 0), QList<int>{m_ids.value(QStringLiteral("symbols"))});
        QCOMPARE(m->searchRecordingIds({QStringLiteral("100%")}, 10, 0), QList<int>{m_ids.value(QStringLiteral("symbols"))});
        QCOMPARE(m->searchRecordingIds({QStringLiteral("budget")}, 10, folder).size(), 2);
    }

    void editedTranscriptReplacesTheRecognisedOne()
    {
        const int id = m_ids.value(QStringLiteral("lecture"));
        QVERIFY(m->updateEditedTranscription(id, QStringLiteral("Corrected notes on enthalpy.")));
        // While an edited transcript exists, the index holds it in place of the recognised one, so
        // the old words are no longer found.
        QVERIFY(m->searchRecordings(QStringLiteral("entropy")).isEmpty());
        QCOMPARE(idsOf(m->searchRecordings(QStringLiteral("enthalpy"))), QSet<int>{id});
        // Besides checking that the recognised text returns to the index, this restores the
        // fixture: the ranking test later needs a match for "entropy".
        QVERIFY(m->clearEditedTranscription(id));
        QCOMPARE(idsOf(m->searchRecordings(QStringLiteral("entropy"))), QSet<int>{id});

        // Deleting a recording takes its index row with it.
        const int gone = add(QStringLiteral("gone"), QStringLiteral("Ephemeral"), QStringLiteral("zebra"), QString());
        // Also keeps the shared library at its six transcribed recordings, which recentTranscribed
        // counts.
        QVERIFY(m->deleteRecording(gone));
        QVERIFY(m->searchRecordings(QStringLiteral("zebra")).isEmpty());
    }

    void recentTranscribed()
    {
        // Has text typed by hand but no recognised transcript, and must therefore not be listed as
        // transcribed.
        const int editedOnly = add(QStringLiteral("edited"), QStringLiteral("Edited only"), QString(), QString());
        m->updateEditedTranscription(editedOnly, QStringLiteral("typed by hand"));
        const QList<int> recent = m->recentTranscribedRecordingIds(50, 0);
        QVERIFY(!recent.contains(editedOnly));
        // The six recordings of initTestCase. The number holds because generated recordings are
        // added by later tests.
        QCOMPARE(recent.size(), 6);
        const int folder = m->recordingFolder(m_ids.value(QStringLiteral("budget")));
        // Budget and standup are the two in the folder, so a limit of 7 cuts nothing.
        QCOMPARE(m->recentTranscribedRecordingIds(7, folder).size(), 2);
        QCOMPARE(m->recentTranscribedRecordingIds(1, 0).size(), 1);
    }

    // The library view ranks the hits, then asks for the excerpt of each row it shows: ids, order
    // and excerpts read as the ranked list with its excerpts gives them, through the index and in
    // the fallback, on a library where one- and two-letter prefixes match most recordings.
    void hitsOneByOneReadAsTheRankedList_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("fallback");
        const char *queries[] = {"k", "ka", "kal", "t", "lo ri", "ne pi", "budget", "budget ka", "zu", "vel quo dr"};
        // Each query makes two data rows, one through the index and one through the fallback.
        for (const char *query : queries) {
            QTest::newRow(query) << QString::fromLatin1(query) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 (fallback)").arg(QLatin1String(query)))) << QString::fromLatin1(query)
                                                                                                   << true;
        }
    }
    void hitsOneByOneReadAsTheRankedList()
    {
        QFETCH(QString, query);
        QFETCH(bool, fallback);
        addGeneratedRecordings();
        // The optional keeps the override alive to the end of the function, but only for fallback
        // rows. It is built in place with emplace because assigning a temporary would set the flag
        // back to true as soon as the temporary was destroyed.
        std::optional<ForceFallback> like;
        if (fallback)
            like.emplace();

        const QVariantList ranked = m->searchRecordings(query, 500);
        // More than three hits are needed for the limit of 3 below to cut something off.
        QVERIFY(ranked.size() > 3);
        QList<int> ids;
        for (const QVariant &hit : ranked)
            ids << hit.toMap().value(QStringLiteral("id")).toInt();
        QCOMPARE(m->searchRecordingHitIds(query, 500), ids);
        // A smaller limit must give the beginning of the same order, not another selection.
        QCOMPARE(m->searchRecordingHitIds(query, 3), ids.mid(0, 3));
        for (const QVariant &hit : ranked)
            QCOMPARE(m->searchHit(query, hit.toMap().value(QStringLiteral("id")).toInt()), hit.toMap());
        // A screenful asked for together reads the same; an id that is no hit gets an empty one.
        const int noHit = add(QStringLiteral("nohit"), QStringLiteral("Memo"), QStringLiteral("xyz"), QString());
        // Takes hits 7 to 22 counted from 0, like a scrolled view, or fewer when the list is
        // shorter. The added id matches none of the queries and was created after the ranked list
        // was read, so it does not change that list.
        const QHash<int, QVariantMap> together = m->searchHits(query, ids.mid(7, 16) + QList<int>{noHit});
        QCOMPARE(together.size(), ids.mid(7, 16).size() + 1);
        for (const int id : ids.mid(7, 16))
            QCOMPARE(together.value(id), ranked.at(ids.indexOf(id)).toMap());
        // A recording that does not match still gets an entry, with its id, the field "transcript"
        // and an empty excerpt.
        QCOMPARE(together.value(noHit), (QVariantMap{{QStringLiteral("id"), noHit}, {QStringLiteral("field"), QStringLiteral("transcript")},
                                                     {QStringLiteral("snippet"), QString()}}));
        // Without any word there are no entries at all, even for ids that were asked for.
        QVERIFY(m->searchHits(QStringLiteral(" ;"), ids).isEmpty());
        QVERIFY(m->searchRecordingHitIds(QStringLiteral(" ;"), 500).isEmpty());
        QVERIFY(m->searchHit(QStringLiteral(" ;"), ids.first()).isEmpty());
    }

    // The library's own ranking gives bm25()'s scores bit for bit, row by row, both where a query
    // matches much of the library (lengths read in one pass) and where it matches a few rows
    // (looked up one by one); the view's ranked ids are those of bm25() with ties in rowid order,
    // also for recordings whose texts are the same (equal scores).
    void rankingMatchesBm25Exactly_data()
    {
        QTest::addColumn<QString>("query");
        const char *queries[] = {"k", "t", "z", "ka", "lo ri", "budget ka", "vel quo dr", "budget", "entropy",
                                 "release", "twin"};
        for (const char *query : queries)
            QTest::newRow(query) << QString::fromLatin1(query);
    }
    void rankingMatchesBm25Exactly()
    {
        QFETCH(QString, query);
        addGeneratedRecordings();
        // The function runs once per data row, but the three equal recordings are to be added
        // once. Their texts are the same, so their scores tie and the order has to come from the
        // rowid.
        if (!m_ids.contains(QStringLiteral("twin0"))) {
            for (int i = 0; i < 3; ++i)
                add(QStringLiteral("twin%1").arg(i), QStringLiteral("Twin"), QStringLiteral("kalo twin rima kalo"),
                    QStringLiteral("twin summary"));
        }
        // Builds the match expression with the helpers tested above: "lo ri" becomes "lo" "ri"*.
        const QString match = buildFtsPrefixQuery(splitSearchWords(query));
        // Uses the library's own connection, since SQLite registers full-text functions such as
        // library_bm25 per connection.
        QSqlQuery scores(m_lib->db());
        // The weights follow the column order: title 5, transcript 1, summary 2. Both functions
        // get the same ones, so any difference is in the calculation.
        QVERIFY(scores.prepare(QStringLiteral("SELECT rowid, bm25(recordings_fts, 5.0, 1.0, 2.0), "
                                              "library_bm25(recordings_fts, 5.0, 1.0, 2.0) FROM recordings_fts "
                                              "WHERE recordings_fts MATCH ?")));
        scores.addBindValue(match);
        QVERIFY2(scores.exec(), qPrintable(scores.lastError().text()));
        int rows = 0;
        while (scores.next()) {
            ++rows;
            const double builtIn = scores.value(1).toDouble();
            const double ours = scores.value(2).toDouble();
            // Compared with == on purpose, as a tiny difference could reorder near ties. Seventeen
            // significant digits are enough to tell any two doubles apart in the message.
            QVERIFY2(builtIn == ours, qPrintable(QStringLiteral("row %1: bm25 %2, library_bm25 %3")
                                                     .arg(scores.value(0).toInt())
                                                     .arg(builtIn, 0, 'g', 17)
                                                     .arg(ours, 0, 'g', 17)));
        }
        // next() returns false both at the end and on an error, so a query that broke off halfway
        // is caught here.
        QVERIFY(!scores.lastError().isValid());
        QVERIFY(rows > 0);

        // 500 compares long rankings; 3 checks that the limit keeps the best rows, also where it
        // falls between equal scores.
        for (const int limit : {500, 3}) {
            QSqlQuery reference(m_lib->db());
            // bm25() gives better matches smaller numbers, so ascending order puts the best first,
            // and rowid settles ties.
            QVERIFY(reference.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? "
                                                     "ORDER BY bm25(recordings_fts, 5.0, 1.0, 2.0), rowid LIMIT ?")));
            reference.addBindValue(match);
            reference.addBindValue(limit);
            QVERIFY(reference.exec());
            QList<int> expected;
            while (reference.next())
                expected << reference.value(0).toInt();
            QCOMPARE(m->searchRecordingHitIds(query, limit), expected);
        }
    }

    // A library of the previous version gets the search index with its prefix indexes and the
    // list's index in one step, and searches exactly as before.
    void previousVersionMigratesAndSearchesTheSame()
    {
        addGeneratedRecordings();
        // Takes the library back to the older layout: no list index, and a search table without
        // prefix indexes.
        QVERIFY(m_lib->exec(QStringLiteral("DROP INDEX idx_recordings_list")));
        QVERIFY(m_lib->exec(QStringLiteral("DROP TABLE recordings_fts")));
        QVERIFY(m_lib->exec(QStringLiteral("CREATE VIRTUAL TABLE recordings_fts USING fts5(title, transcript, summary, "
                                           "tokenize = 'unicode61 remove_diacritics 2')")));
        // Fills the table by the indexing rule: the edited transcript if it is not empty,
        // otherwise the recognised one, otherwise an empty text. The rowid is the recording's id,
        // which ties hits to recordings.
        QVERIFY(m_lib->exec(QStringLiteral("INSERT INTO recordings_fts(rowid, title, transcript, summary) SELECT id, title, "
                                           "COALESCE(NULLIF(edited_transcription, ''), transcription, ''), "
                                           "COALESCE(summary, '') FROM recordings")));
        // The stored version number is what makes the next init() treat the library as an older
        // one.
        QVERIFY(m_lib->exec(QStringLiteral("PRAGMA user_version = 12")));
        const QStringList queries = {QStringLiteral("k"), QStringLiteral("ka"), QStringLiteral("budget"),
                                     QStringLiteral("lo ri"), QStringLiteral("cafe"), QStringLiteral("release da")};
        // Results from the old layout, taken before the migration and compared in full afterwards.
        QList<QVariantList> before;
        for (const QString &query : queries)
            before << m->searchRecordings(query, 500);

        // The manager goes before its database is closed. Until m is set again below, it points to
        // a destroyed object and must not be used.
        m_lib->manager.reset();
        DatabaseManager::close(m_lib->db());
        m_log->takeLines();
        QVERIFY(DatabaseManager::init(m_lib->db(), m_lib->path(), QString()));
        m_lib->manager = std::make_unique<RecordingManager>();
        QVERIFY(m_lib->manager->init());
        m = m_lib->manager.get();
        const QStringList lines = m_log->takeLines();
        QVERIFY(LogCapture::containsLine(lines, QStringLiteral("DatabaseManager: schema migrated to version 13")));
        // A line for version 12 would mean that a step the library already had was run again.
        QVERIFY(!LogCapture::containsLine(lines, QStringLiteral("schema migrated to version 12")));
        QCOMPARE(m_lib->value(QStringLiteral("PRAGMA user_version")).toInt(), DatabaseManager::kSchemaVersion);
        // sqlite_master keeps the text of the CREATE statement, so the prefix option can be read
        // from it.
        QVERIFY(m_lib->value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'recordings_fts'"))
                    .toString()
                    .contains(QStringLiteral("prefix = '1 2 3'")));
        QCOMPARE(m_lib->value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'idx_recordings_list'")).toInt(), 1);
        QCOMPARE(m_lib->value(QStringLiteral("SELECT count(*) FROM recordings_fts")).toInt(),
                 m_lib->value(QStringLiteral("SELECT count(*) FROM recordings")).toInt());
        for (int i = 0; i < queries.size(); ++i) {
            // Rules out a comparison of two empty lists, which would pass without showing
            // anything.
            QVERIFY(!before.at(i).isEmpty());
            // Whole hits are compared in order, so ids, ranking, fields and excerpts must all have
            // survived.
            QCOMPARE(m->searchRecordings(queries.at(i), 500), before.at(i));
        }
    }

private:
    // Recordings of made-up words (kept out of the tests above, which count their hits): many
    // share one- and two-letter beginnings, some have an edited transcript, some a summary.
    void addGeneratedRecordings()
    {
        // Several tests and their data rows call this, but the recordings are added once and then
        // stay in the library.
        if (m_generated)
            return;
        m_generated = true;
        const char *syllables[] = {"ka", "lo", "ri", "men", "sa", "to", "vel", "quo", "dra", "ne", "pi", "zu", "ter"};
        // A fixed seed and a generator of its own make repeated runs of one build produce the same
        // words.
        quint32 seed = 7;
        auto next = [&seed](quint32 n) {
            // Unsigned arithmetic wraps at 32 bits by definition. The first step from 7 gives
            // 3429651764, whose upper 16 bits are 52332, so next(3) would return 0. The upper bits
            // are used because the low bits of such a generator repeat quickly.
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        auto words = [&](int count) {
            QStringList out;
            for (int i = 0; i < count; ++i) {
                QString word;
                // A word has one to three syllables; n is drawn once, when the loop starts. The 13
                // must match the number of entries in syllables.
                for (quint32 k = 0, n = 1 + next(3); k < n; ++k)
                    word += QLatin1String(syllables[next(13)]);
                out << word;
            }
            return out.join(QLatin1Char(' '));
        };
        for (int i = 0; i < 120; ++i) {
            // Titles have 3 words and transcripts 40 to 239, so text lengths, which bm25 takes
            // into account, vary widely. Every third recording gets a summary.
            const int id = add(QStringLiteral("generated%1").arg(i), words(3), words(40 + int(next(200))),
                               i % 3 == 0 ? words(30) : QString());
            // Every fifth recording gets an edited transcript with "budget" in it, which gives the
            // queries with that word 24 more hits.
            if (i % 5 == 0)
                QVERIFY(m->updateEditedTranscription(id, words(60) + QStringLiteral(" budget ") + words(20)));
        }
    }

    bool m_generated = false;
};

// Starts a QCoreApplication, so no display is needed. The moc output is included below because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestLibrarySearch)
#include "tst_librarysearch.moc"
