/*
 * Turns a question and a recording's paragraphs into a time-stamped extract that fits a token
 * budget. Question and paragraphs pass through the same tokenizeForSearch, so their shortened
 * terms can be compared directly. ChatRetrievalIndex does this once per paragraph, and
 * rankPassages returns positions that are valid in both of its lists. buildPassageContext widens
 * those hits by their neighbours, spends the budget on the best hits first and prints what it
 * chose in the order of the recording.
 */
#include "ChatRetrieval.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kShortestTerm = 2;
// Cutting words stands in for stemming: "meeting" and "meetings" both become "meetin".
constexpr int kTermLength = 6;
// Upper bound on the hits that buildPassageContext tries against its budget.
constexpr int kRankedHits = 40;
constexpr int kMostSpreadParagraphs = 12;
// BM25 saturation: a larger value lets repeats of a term within a paragraph add more to the score.
constexpr double kK1 = 1.2;
// BM25 length correction: 0 would ignore paragraph length, 1 would apply it in full.
constexpr double kB = 0.75;

// Question words that carry no topic, in the languages the chat is asked in most.
const QSet<QString> &chatStopWords()
{
    // Looked up with the whole lower-cased word before it is cut, so entries must be lower case
    // and uncut. One set serves all the languages at once: the German "die" is dropped from
    // English text too. Words listed under two languages, such as "son", are stored once.
    static const QSet<QString> words{
        // English (79)
        u"the"_s, u"a"_s, u"an"_s, u"and"_s, u"or"_s, u"but"_s, u"of"_s, u"to"_s, u"in"_s, u"on"_s, u"at"_s,
        u"for"_s, u"with"_s, u"is"_s, u"are"_s, u"was"_s, u"were"_s, u"be"_s, u"been"_s, u"it"_s, u"this"_s,
        u"that"_s, u"these"_s, u"those"_s, u"i"_s, u"you"_s, u"he"_s, u"she"_s, u"we"_s, u"they"_s, u"what"_s,
        u"which"_s, u"who"_s, u"when"_s, u"where"_s, u"why"_s, u"how"_s, u"did"_s, u"do"_s, u"does"_s,
        u"about"_s, u"from"_s, u"by"_s, u"as"_s, u"so"_s, u"if"_s, u"not"_s, u"no"_s, u"yes"_s, u"there"_s,
        u"then"_s, u"than"_s, u"have"_s, u"has"_s, u"had"_s, u"me"_s, u"my"_s, u"our"_s, u"your"_s, u"their"_s,
        u"them"_s, u"his"_s, u"her"_s, u"can"_s, u"could"_s, u"would"_s, u"should"_s, u"will"_s, u"just"_s,
        u"say"_s, u"said"_s, u"tell"_s, u"told"_s, u"mention"_s, u"mentioned"_s, u"talk"_s, u"talked"_s,
        u"discuss"_s, u"discussed"_s,
        // German (39)
        u"der"_s, u"die"_s, u"das"_s, u"und"_s, u"oder"_s, u"aber"_s, u"von"_s, u"zu"_s, u"im"_s, u"am"_s,
        u"für"_s, u"mit"_s, u"ist"_s, u"sind"_s, u"war"_s, u"waren"_s, u"ein"_s, u"eine"_s, u"einen"_s,
        u"einem"_s, u"einer"_s, u"es"_s, u"ich"_s, u"du"_s, u"er"_s, u"sie"_s, u"wir"_s, u"ihr"_s, u"was"_s,
        u"welche"_s, u"wer"_s, u"wann"_s, u"wo"_s, u"warum"_s, u"wie"_s, u"hat"_s, u"haben"_s, u"hatte"_s,
        u"nicht"_s,
        // French (42)
        u"le"_s, u"la"_s, u"les"_s, u"un"_s, u"une"_s, u"des"_s, u"et"_s, u"ou"_s, u"mais"_s, u"de"_s, u"du"_s,
        u"à"_s, u"au"_s, u"aux"_s, u"en"_s, u"dans"_s, u"pour"_s, u"avec"_s, u"est"_s, u"sont"_s, u"était"_s,
        u"il"_s, u"elle"_s, u"nous"_s, u"vous"_s, u"ils"_s, u"elles"_s, u"que"_s, u"qui"_s, u"quoi"_s,
        u"quand"_s, u"où"_s, u"pourquoi"_s, u"comment"_s, u"pas"_s, u"ne"_s, u"ce"_s, u"cette"_s, u"ces"_s,
        u"son"_s, u"sa"_s, u"ses"_s,
        // Spanish (33)
        u"el"_s, u"los"_s, u"las"_s, u"uno"_s, u"unos"_s, u"unas"_s, u"y"_s, u"o"_s, u"pero"_s, u"del"_s,
        u"al"_s, u"con"_s, u"por"_s, u"para"_s, u"es"_s, u"son"_s, u"era"_s, u"eran"_s, u"él"_s, u"ella"_s,
        u"nosotros"_s, u"ellos"_s, u"ellas"_s, u"qué"_s, u"quién"_s, u"cuándo"_s, u"dónde"_s, u"cómo"_s,
        u"sí"_s, u"hay"_s, u"fue"_s, u"han"_s, u"ha"_s,
        // Portuguese (34)
        u"os"_s, u"as"_s, u"um"_s, u"uma"_s, u"uns"_s, u"umas"_s, u"e"_s, u"ou"_s, u"mas"_s, u"dos"_s, u"das"_s,
        u"no"_s, u"na"_s, u"nos"_s, u"nas"_s, u"com"_s, u"é"_s, u"são"_s, u"foi"_s, u"foram"_s, u"ele"_s,
        u"ela"_s, u"nós"_s, u"eles"_s, u"elas"_s, u"quem"_s, u"quando"_s, u"onde"_s, u"porque"_s, u"como"_s,
        u"não"_s, u"sim"_s, u"tem"_s, u"têm"_s,
        // Russian (146)
        u"и"_s, u"в"_s, u"во"_s, u"не"_s, u"что"_s, u"он"_s, u"на"_s, u"я"_s, u"с"_s, u"со"_s, u"как"_s, u"а"_s,
        u"то"_s, u"все"_s, u"она"_s, u"так"_s, u"его"_s, u"но"_s, u"да"_s, u"ты"_s, u"к"_s, u"у"_s, u"же"_s,
        u"вы"_s, u"за"_s, u"бы"_s, u"по"_s, u"только"_s, u"ее"_s, u"мне"_s, u"было"_s, u"вот"_s, u"от"_s,
        u"меня"_s, u"еще"_s, u"нет"_s, u"о"_s, u"из"_s, u"ему"_s, u"теперь"_s, u"когда"_s, u"даже"_s, u"ну"_s,
        u"вдруг"_s, u"ли"_s, u"если"_s, u"уже"_s, u"или"_s, u"ни"_s, u"быть"_s, u"был"_s, u"него"_s, u"до"_s,
        u"вас"_s, u"нибудь"_s, u"опять"_s, u"уж"_s, u"вам"_s, u"ведь"_s, u"там"_s, u"потом"_s, u"себя"_s,
        u"ничего"_s, u"ей"_s, u"может"_s, u"они"_s, u"тут"_s, u"где"_s, u"есть"_s, u"надо"_s, u"ней"_s,
        u"для"_s, u"мы"_s, u"тебя"_s, u"их"_s, u"чем"_s, u"была"_s, u"сам"_s, u"чтоб"_s, u"без"_s, u"будто"_s,
        u"чего"_s, u"раз"_s, u"тоже"_s, u"себе"_s, u"под"_s, u"будет"_s, u"ж"_s, u"тогда"_s, u"кто"_s,
        u"этот"_s, u"того"_s, u"потому"_s, u"этого"_s, u"какой"_s, u"совсем"_s, u"ним"_s, u"здесь"_s, u"этом"_s,
        u"один"_s, u"почти"_s, u"мой"_s, u"тем"_s, u"чтобы"_s, u"нее"_s, u"были"_s, u"куда"_s, u"зачем"_s,
        u"всех"_s, u"никогда"_s, u"можно"_s, u"при"_s, u"об"_s, u"хоть"_s, u"после"_s, u"над"_s, u"больше"_s,
        u"тот"_s, u"через"_s, u"эти"_s, u"нас"_s, u"про"_s, u"всего"_s, u"них"_s, u"какая"_s, u"много"_s,
        u"разве"_s, u"эту"_s, u"моя"_s, u"свою"_s, u"этой"_s, u"перед"_s, u"лучше"_s, u"чуть"_s, u"том"_s,
        u"такой"_s, u"им"_s, u"более"_s, u"всю"_s, u"между"_s, u"сказал"_s, u"сказала"_s, u"говорил"_s,
        u"говорили"_s, u"обсуждали"_s, u"упоминал"_s,
    };
    return words;
}

// Letters and digits of any script form a word, and everything else splits it: "don't" gives "don"
// and "t", and the "t" is then too short to keep.
const QRegularExpression &termPattern()
{
    static const QRegularExpression re(u"[\\p{L}\\p{N}]+"_s);
    return re;
}

QString printedLine(const ChatSegment &segment)
{
    const QString speaker = segment.speakerName.isEmpty() ? QString() : segment.speakerName + u": "_s;
    // The three-argument form of arg fills all places in one pass, so a "%1" inside the spoken
    // text is not taken for a placeholder.
    return u"[%1] %2%3"_s.arg(formatPassageTime(segment.startTime), speaker, segment.text.trimmed());
}

} // namespace

// "The budgets for 2024" gives "budget" and "2024". Repeats stay in the list because the ranking
// counts them.
QStringList tokenizeForSearch(const QString &text)
{
    QStringList terms;
    QRegularExpressionMatchIterator matches = termPattern().globalMatch(text.toLower());
    while (matches.hasNext()) {
        const QString word = matches.next().captured(0);
        if (word.size() < kShortestTerm || chatStopWords().contains(word)) continue;
        terms.append(word.size() > kTermLength ? word.left(kTermLength) : word);
    }
    return terms;
}

// Adds one passage per segment, even when it has no terms, so that an index means the same
// paragraph in both lists. Both are public: a change to one must be matched in the other.
ChatRetrievalIndex::ChatRetrievalIndex(QList<ChatSegment> taken)
    : segments(std::move(taken))
{
    passages.reserve(segments.size());
    qint64 total = 0;
    for (const ChatSegment &segment : std::as_const(segments)) {
        ChatPassage passage;
        passage.terms = tokenizeForSearch(segment.text);
        passage.length = int(passage.terms.size());
        total += passage.length;
        passages.append(std::move(passage));
    }
    averageLength = segments.isEmpty() ? 0.0 : double(total) / double(segments.size());
}

// Scores each paragraph by the question terms it holds, weighting rare terms more and long
// paragraphs less. Returns nothing when the question has only stop words or no paragraph shares a
// term with it; buildPassageContext has its own answer to that.
QList<int> rankPassages(const ChatRetrievalIndex &index, const QString &question, int maxResults)
{
    const QStringList query = tokenizeForSearch(question);
    if (query.isEmpty() || index.segments.isEmpty()) return {};

    const QSet<QString> distinct(query.cbegin(), query.cend());
    QHash<QString, int> documentFrequency;
    for (const ChatPassage &passage : index.passages) {
        // Makes a term count once per paragraph however often it occurs there, as document
        // frequency requires.
        QSet<QString> counted;
        for (const QString &term : passage.terms) {
            if (distinct.contains(term) && !counted.contains(term)) {
                counted.insert(term);
                documentFrequency[term] += 1;
            }
        }
    }

    const double n = double(index.segments.size());
    // The average is 0 when no paragraph has a term; the floor of 1 keeps the division below
    // defined.
    const double average = index.averageLength < 1.0 ? 1.0 : index.averageLength;
    QHash<QString, double> idf;
    for (const QString &term : distinct) {
        const double df = documentFrequency.value(term);
        // The "+ 1.0" keeps the weight positive even for a term found everywhere. With 10
        // paragraphs, a term in one of them weighs about 1.99 and a term in all ten about 0.05.
        idf.insert(term, std::log((n - df + 0.5) / (df + 0.5) + 1.0));
    }

    std::vector<std::pair<double, int>> scored;
    for (int i = 0; i < index.passages.size(); ++i) {
        const ChatPassage &passage = index.passages[i];
        if (passage.length == 0) continue;
        QHash<QString, int> frequency;
        for (const QString &term : passage.terms) {
            if (distinct.contains(term)) frequency[term] += 1;
        }
        double score = 0.0;
        // A paragraph of average length gets 1.2, one twice as long 2.1. A single occurrence then
        // earns the full weight of its term in the first and about 0.71 of it in the second.
        const double norm = kK1 * (1.0 - kB + kB * double(passage.length) / average);
        // Runs over the query with its repeats, so a term asked twice counts twice.
        for (const QString &term : query) {
            const int f = frequency.value(term);
            if (f > 0) score += idf.value(term) * f * (kK1 + 1.0) / (f + norm);
        }
        if (score > 0.0) scored.emplace_back(score, i);
    }
    // A stable sort leaves equal scores in paragraph order, which keeps the result the same from
    // call to call.
    std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) { return a.first > b.first; });

    QList<int> hits;
    for (size_t i = 0; i < scored.size() && int(i) < maxResults; ++i) hits.append(scored[i].second);
    return hits;
}

QString buildPassageContext(const ChatRetrievalIndex &index, const QString &question, int budget,
                            const tokenCounter &counter, int window)
{
    const int n = int(index.segments.size());
    if (n == 0 || budget <= 0) return {};

    QList<int> hits = rankPassages(index, question, kRankedHits);
    if (hits.isEmpty()) {
        // No paragraph holds a question term: paragraphs spread evenly over the recording.
        const int span = std::max(2 * window + 1, 1);
        // With 100 paragraphs and a window of 2 the span is 5, and 100 / 5 = 20 is capped at 12.
        // The starting points are then 0, 8, 16, 25 and so on.
        const int k = std::clamp(n / span, 1, kMostSpreadParagraphs);
        for (int j = 0; j < k; ++j) hits.append(int(qint64(j) * n / k));
    }

    int used = 0;
    QSet<int> chosen;
    for (int hit : std::as_const(hits)) {
        const int from = std::max(hit - window, 0);
        const int to = std::min(hit + window, n - 1);
        QString block;
        for (int i = from; i <= to; ++i) {
            // Paragraphs taken by an earlier hit are left out, so overlapping windows are not paid
            // for twice.
            if (!chosen.contains(i)) block += printedLine(index.segments[i]) + u'\n';
        }
        if (block.isEmpty()) continue;
        const int cost = counter ? counter(block) : int(block.size() / 3);
        if (used + cost <= budget) {
            used += cost;
            for (int i = from; i <= to; ++i) chosen.insert(i);
        } else if (!chosen.isEmpty()) {
            // Once something is chosen, the first block that does not fit ends the search, so
            // weaker hits do not fill the rest. While nothing is chosen, an oversized block is
            // passed over and the next hit gets its try.
            break;
        }
    }

    // QSet has no order, so the paragraphs are sorted back into their sequence before printing.
    QList<int> ordered(chosen.cbegin(), chosen.cend());
    std::sort(ordered.begin(), ordered.end());
    QString out;
    int previous = -2;
    for (int i : std::as_const(ordered)) {
        // Paragraphs 3, 4 and 9 print with one "…" line between 4 and 9. The starting value -2
        // keeps the mark away from the first line.
        if (previous >= 0 && i != previous + 1) out += u"\u2026\n"_s;
        out += printedLine(index.segments[i]) + u'\n';
        previous = i;
    }
    return out.trimmed();
}

QString formatPassageTime(double seconds)
{
    // Fractions are dropped, and anything below one second, negative times included, becomes 0.
    // For 3725.9 the parts are 1, 2 and 5, printed as "1:02:05"; 65 prints as "01:05".
    const qint64 s = seconds < 1.0 ? 0 : qint64(seconds);
    const qint64 h = s / 3600;
    const qint64 m = (s - 3600 * h) / 60;
    const qint64 sec = s % 60;
    if (h == 0) return u"%1:%2"_s.arg(m, 2, 10, QLatin1Char('0')).arg(sec, 2, 10, QLatin1Char('0'));
    return u"%1:%2:%3"_s.arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(sec, 2, 10, QLatin1Char('0'));
}
