#include "MarkdownAddressLinks.h"

#include "MarkdownTree.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <cmark-gfm.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

namespace {

struct Address
{
    qsizetype start = 0; // in the text node's literal
    qsizetype length = 0;
    QByteArray destination; // as the tree keeps it, in UTF-8
};

// A character of a text that the reading would take for markup (an escape, code, a link's
// brackets, a reference) where GitHub's autolinks take it for any other punctuation character
// (one that neither starts nor ends an address, nor belongs to a domain): the text is read with
// such a "$" in its place, so that the reading's nodes and addresses stand where the text's
// characters do. A reference ending an address is thus read as part of it. The markers of emphasis
// and strikethrough stay as they are: the extension reads them apart (an address may start after
// one, and does not end in one), and the emphasis the reading makes of them is matched with them.
// A "<" ends an address and starts none: the text is read in pieces between its "<"s. All are
// ASCII, so the UTF-8 of the text and of what is read stand byte for byte.
char readAs(char c)
{
    return c == '\\' || c == '`' || c == '[' || c == ']' || c == '&' ? '$' : c;
}

// How many UTF-16 units the UTF-8 `bytes` are (a character beyond the BMP is two).
qsizetype utf16Length(const char *bytes, qsizetype size)
{
    qsizetype length = 0;
    qsizetype i = 0;
    // Addresses are mostly ASCII: eight bytes at a time while none has its high bit.
    for (std::uint64_t word; i + 8 <= size; i += 8) {
        std::memcpy(&word, bytes + i, sizeof word);
        if (word & 0x8080808080808080U)
            break;
        length += 8;
    }
    for (; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        length += (byte & 0xC0) != 0x80;
        length += byte >= 0xF0;
    }
    return length;
}

// How much of the pieces' text PieceReadings reads at once: enough that a reader serves many
// pieces, little enough that the reading's nodes stay in the processor's caches (readings of
// 64 KB took longer than one a piece).
constexpr qsizetype kReadAtOnce = 4 * 1024;

// Hands the inlines below `root` to `visit` as cmark's iterator does (a node that may hold
// others when it is entered and when it is left, any other when it is entered), without the
// iterator's allocation for each paragraph.
template<typename Visit>
void walkInlines(cmark_node *root, Visit &&visit)
{
    cmark_node *node = cmark_node_first_child(root);
    while (node) {
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_TEXT:
        case CMARK_NODE_CODE:
        case CMARK_NODE_HTML_INLINE:
        case CMARK_NODE_SOFTBREAK:
        case CMARK_NODE_LINEBREAK:
            visit(node, true);
            break;
        default:
            visit(node, true);
            if (cmark_node *child = cmark_node_first_child(node)) {
                node = child;
                continue;
            }
            visit(node, false);
        }
        // The next node: the next sibling of the node or of the nearest of its parents, each
        // parent left on the way.
        while (!cmark_node_next(node)) {
            node = cmark_node_parent(node);
            if (node == root)
                return;
            visit(node, false);
        }
        node = cmark_node_next(node);
    }
}

// Where GitHub's reading links an address in pieces of text that hold no "<", many pieces read
// at once; one read among others holds no line end either (addressesIn reads such a piece alone).
// Each piece is a paragraph's one line behind a word and a space, or behind a word and a "$"
// (which lets no "www." address start, nor adds letters to a scheme), so that it starts no block
// of its own, and a blank line stands between two: no paragraph goes on into the next, nor makes
// it a heading's underline or a table's row, and inlines are read paragraph by paragraph. Nothing
// else crosses a paragraph: with no "[" there is no reference to define. Each paragraph's reading
// is thus the reading of its piece alone. Its nodes are then matched with the piece character by
// character: its text, the markers of the emphasis it made, the addresses it linked. A reading
// that the piece does not account for so (which no piece should give) leaves it without links.
class PieceReadings
{
public:
    explicit PieceReadings(MarkdownTree::ReadingMemory &memory)
        : m_memory(memory)
    {
    }

    // Queues `piece`; its addresses go to `into`, `offset` on, once read. `wwwMayStart` says
    // whether what stands before it lets a "www." address start at its first character. Reads
    // what is queued once that is enough.
    void add(QStringView piece, bool wwwMayStart, std::vector<Address> *into, qsizetype offset)
    {
        const qsizetype start = m_text.size();
        m_text += wwwMayStart ? "a " : "a$";
        // Most pieces are ASCII, written byte for byte without a converted copy first.
        const qsizetype pieceStart = m_text.size();
        m_text.resize(pieceStart + piece.size());
        char *bytes = m_text.data() + pieceStart;
        bool ascii = true;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const char16_t u = piece.at(i).unicode();
            if (u >= 0x80) {
                m_text.resize(pieceStart);
                m_text += piece.toUtf8();
                ascii = false;
                break;
            }
            bytes[i] = char(u);
        }
        m_queued.push_back({start, m_text.size(), into, offset, ascii});
        m_text += "\n\n";
        if (m_text.size() >= kReadAtOnce)
            read();
    }

    bool isEmpty() const { return m_queued.empty(); }

    // Reads what is queued.
    void read()
    {
        if (m_queued.empty())
            return;
        static const auto kReadAs = [] {
            std::array<char, 256> readAsTable{};
            for (int c = 0; c < 256; ++c)
                readAsTable[std::size_t(c)] = readAs(char(c));
            return readAsTable;
        }();
        m_read.resize(m_text.size());
        std::transform(m_text.cbegin(), m_text.cend(), m_read.begin(),
                       [](char c) { return kReadAs[static_cast<unsigned char>(c)]; });
        m_memory.reuse();
        MarkdownTree::Tree reading = MarkdownTree::read(m_read, MarkdownTree::Dialect::GitHub, false, &m_memory);
        cmark_node *paragraph = cmark_node_first_child(reading.get());
        for (const Queued &piece : m_queued) {
            if (!paragraph)
                break;
            if (cmark_node_get_type(paragraph) == CMARK_NODE_PARAGRAPH)
                match(paragraph, piece);
            paragraph = cmark_node_next(paragraph);
        }
        m_memory.drop(std::move(reading)); // its nodes go with the memory's blocks
        m_queued.clear();
        m_text.resize(0); // its room kept for the next
    }

private:
    struct Queued
    {
        qsizetype start = 0; // of its line in m_text, its word before it
        qsizetype end = 0;
        std::vector<Address> *into = nullptr;
        qsizetype offset = 0;
        bool ascii = true; // its UTF-8 is as long as its UTF-16
    };

    void match(cmark_node *paragraph, const Queued &piece)
    {
        constexpr qsizetype kBefore = 2; // "a " or "a$"
        const char *read = m_read.constData();
        const char *text = m_text.constData();
        qsizetype at = piece.start;
        qsizetype counted = piece.start + kBefore; // where `units` stands
        qsizetype units = 0; // UTF-16 units of the piece before `counted`
        bool accounted = true;
        // The piece's addresses go straight to `into`, and are taken back if it is not accounted for.
        std::vector<Address> &addresses = *piece.into;
        const std::size_t before = addresses.size();
        cmark_node *link = nullptr; // being walked: its text is the address
        const auto isAt = [&](const char *bytes, qsizetype size) {
            return size <= piece.end - at && std::memcmp(read + at, bytes, std::size_t(size)) == 0;
        };
        // A run of `count` markers of one of `kinds` at `at`, or of one or two when `count` is 0
        // (a strikethrough's).
        const auto markers = [&](const char *kinds, int count) {
            const char marker = at < piece.end ? read[at] : '\0';
            qsizetype run = 0;
            while (at + run < piece.end && read[at + run] == marker && run < (count ? count : 2))
                ++run;
            if (!marker || !std::strchr(kinds, marker) || run == 0 || (count && run != count))
                return false;
            at += run;
            return true;
        };
        walkInlines(paragraph, [&](cmark_node *node, bool entering) {
            if (!accounted)
                return;
            if (link) {
                if (node == link && !entering)
                    link = nullptr;
                return;
            }
            switch (cmark_node_get_type(node)) {
            case CMARK_NODE_TEXT: {
                const char *literal = cmark_node_get_literal(node);
                const qsizetype size = literal ? qsizetype(std::strlen(literal)) : 0;
                accounted = isAt(literal, size);
                at += size;
                return;
            }
            case CMARK_NODE_EMPH:
                accounted = markers("*_", 1);
                return;
            case CMARK_NODE_STRONG:
                accounted = markers("*_", 2);
                return;
            case CMARK_NODE_LINK: {
                cmark_node *child = cmark_node_first_child(node);
                accounted = child && !cmark_node_next(child) && cmark_node_get_type(child) == CMARK_NODE_TEXT;
                if (!accounted)
                    return;
                // The destination is the address, behind "http://" for "www." and "mailto:" for a
                // mail address without a scheme of its own.
                const char *shownBytes = cmark_node_get_literal(child);
                const char *urlBytes = cmark_node_get_url(node);
                const QByteArrayView shown(shownBytes ? shownBytes : "");
                const QByteArrayView url(urlBytes ? urlBytes : "");
                const QByteArrayView scheme = url.first(std::max<qsizetype>(url.size() - shown.size(), 0));
                accounted = url.endsWith(shown) && (scheme.isEmpty() || scheme == "http://" || scheme == "mailto:")
                            && isAt(shown.data(), shown.size()) && at >= piece.start + kBefore;
                if (!accounted)
                    return;
                units += piece.ascii ? at - counted : utf16Length(text + counted, at - counted);
                const qsizetype length = piece.ascii ? shown.size() : utf16Length(text + at, shown.size());
                // Most addresses are written as they stand: this copy is their destination.
                QByteArray address(scheme.size() + shown.size(), Qt::Uninitialized);
                std::memcpy(address.data(), scheme.data(), std::size_t(scheme.size()));
                std::memcpy(address.data() + scheme.size(), text + at, std::size_t(shown.size()));
                QByteArray destination = MarkdownTree::writableDestination(address);
                if (!destination.isEmpty()) {
                    if (addresses.capacity() == 0)
                        addresses.reserve(4); // a text rarely holds more, and most hold none
                    addresses.push_back({piece.offset + units, length, std::move(destination)});
                }
                at += shown.size();
                units += length;
                counted = at;
                link = node;
                return;
            }
            default:
                accounted = MarkdownTree::extensionOf(node) == MarkdownTree::Extension::Strikethrough && markers("~", 0);
                return;
            }
        });
        for (; accounted && at < piece.end; ++at) // white space that ends a paragraph is not read
            accounted = read[at] == ' ' || read[at] == '\t';
        if (!accounted)
            addresses.erase(addresses.begin() + std::ptrdiff_t(before), addresses.end());
    }

    MarkdownTree::ReadingMemory &m_memory;
    QByteArray m_text; // the queued pieces' lines, as the text has them
    QByteArray m_read; // the same as read (readAs)
    std::vector<Queued> m_queued;
};

// Where GitHub's reading links an address in `piece` alone (see PieceReadings).
std::vector<Address> addressesInPiece(QStringView piece, bool wwwMayStart, MarkdownTree::ReadingMemory &memory)
{
    std::vector<Address> addresses;
    PieceReadings reading(memory);
    reading.add(piece, wwwMayStart, &addresses, 0);
    reading.read();
    return addresses;
}

// Whether `text` holds what the extension looks for an address at: a ":" (before "//"), "www."
// or an "@". Most text holds none and is not read.
bool mayHoldAddress(QStringView text)
{
    return text.contains(u':') || text.contains(u'@') || text.contains(QLatin1String("www."));
}

// How long a stretch of text is read at once. cmark-gfm's autolink extension copies the rest of a
// text for each mail address it links, so a long line of them cost its length a thousand times
// over (a line of 1 MB of mail addresses took 1.2 GB). No address holds white space, so a long
// piece is read in stretches that end at a space or tab, and a longer run without one in windows
// (see addressesInRun).
constexpr qsizetype kStretch = 4096;

struct Stretch
{
    QStringView text;
    bool run = false; // a run of more than kStretch characters without white space
};

// The stretches of `piece` as above, each up to kStretch characters and ending at white space
// (or at the piece's end), but for the runs without white space longer than kStretch, which are
// stretches of their own.
std::vector<Stretch> stretchesOf(QStringView piece)
{
    std::vector<Stretch> stretches;
    qsizetype start = 0;
    while (start < piece.size()) {
        if (piece.size() - start <= kStretch) {
            stretches.push_back({piece.mid(start)});
            break;
        }
        qsizetype end = start + kStretch;
        while (end > start && piece.at(end - 1) != u' ' && piece.at(end - 1) != u'\t')
            --end;
        if (end == start) { // no white space within reach: the run up to the next
            end = start + kStretch;
            while (end < piece.size() && piece.at(end) != u' ' && piece.at(end) != u'\t')
                ++end;
            stretches.push_back({piece.mid(start, end - start), true});
            start = end;
            continue;
        }
        stretches.push_back({piece.mid(start, end - start)});
        start = end;
    }
    return stretches;
}

// Where the reading links an address in `run`, a run of more than kStretch characters without
// white space (a line of touching addresses), read in windows of about kStretch characters, so
// that a file linking them holds short texts between its links, which the reader's own autolinks
// read cheaply. A window ends just after an "@", which no mail address ends in, and holds two of
// them at least; its links are taken but one reaching its end, and the next window starts where
// the last one taken ends (where the reading's text after a link starts), or, without one, just
// after the window's last "@" but one, which ends any address before the last "@". So a mail
// address is linked as a reading of the whole run links it, unless a web address before it in
// the run would take it in. A web or "www." address, which the
// reading runs on to the end of the run, is too long for an address anyone means and stays text
// (a PDF of a link of 2 MB took minutes), and so does a run without an "@".
std::vector<Address> addressesInRun(QStringView run, bool wwwMayStart, MarkdownTree::ReadingMemory &memory)
{
    std::vector<Address> addresses;
    if (!run.contains(u'@'))
        return addresses;
    qsizetype start = 0;
    while (start < run.size()) {
        qsizetype end = start;
        qsizetype lastAt = -1;
        qsizetype atBefore = -1; // the "@" before lastAt
        while (end < run.size()) {
            if (run.at(end++) != u'@')
                continue;
            atBefore = lastAt;
            lastAt = end - 1;
            if (atBefore >= 0 && end - start >= kStretch)
                break;
        }
        const QStringView window = run.mid(start, end - start);
        qsizetype next = -1;
        if (mayHoldAddress(window)) {
            for (Address &address : addressesInPiece(window, start == 0 && wwwMayStart, memory)) {
                if ((end < run.size() && address.start + address.length >= window.size())
                    || !address.destination.startsWith("mailto:"))
                    continue;
                address.start += start;
                next = address.start + address.length;
                addresses.push_back(std::move(address));
            }
        }
        if (end == run.size())
            break;
        start = next > start ? next : atBefore + 1;
    }
    return addresses;
}

// Where GitHub's reading links an address in `text`, a text node's literal, read in its pieces
// between "<"s (see readAs), a long one in stretches; `wwwMayStart` as for the first piece. The
// addresses go to `into`, in no order: those of most stretches once `readings` reads them.
void addressesIn(QStringView text, bool wwwMayStart, PieceReadings &readings, std::vector<Address> *into,
                 MarkdownTree::ReadingMemory &memory)
{
    for (qsizetype pieceStart = 0; pieceStart <= text.size();) {
        qsizetype pieceEnd = text.indexOf(u'<', pieceStart);
        if (pieceEnd < 0)
            pieceEnd = text.size();
        const QStringView piece = text.sliced(pieceStart, pieceEnd - pieceStart);
        for (const Stretch &stretch : stretchesOf(piece)) {
            const qsizetype start = stretch.text.data() - text.data();
            if (!mayHoldAddress(stretch.text))
                continue;
            // A stretch after the piece's first follows white space, where a "www." may start.
            const bool first = start == pieceStart;
            const bool mayStart = !first || (pieceStart == 0 && wwwMayStart);
            // A line end would end the paragraph it is read in among others: such a stretch is
            // read alone.
            if (!stretch.run && !stretch.text.contains(u'\n') && !stretch.text.contains(u'\r')) {
                readings.add(stretch.text, mayStart, into, start);
                continue;
            }
            for (Address &address : stretch.run ? addressesInRun(stretch.text, mayStart, memory)
                                                : addressesInPiece(stretch.text, mayStart, memory)) {
                address.start += start;
                into->push_back(std::move(address));
            }
        }
        pieceStart = pieceEnd + 1;
    }
}

// Whether a "www." address may start at the first character of `text`, as the file shows what
// stands before it: the start of a line, of a heading, of a cell or of a span's text (after an
// emphasis or strikethrough marker), a line end, or the closing marker of a span.
bool wwwMayStart(cmark_node *text)
{
    cmark_node *before = cmark_node_previous(text);
    if (!before)
        return true;
    switch (cmark_node_get_type(before)) {
    case CMARK_NODE_SOFTBREAK:
    case CMARK_NODE_LINEBREAK:
    case CMARK_NODE_EMPH:
    case CMARK_NODE_STRONG:
        return true;
    default: // code, a link, a cell's line break
        return MarkdownTree::extensionOf(before) == MarkdownTree::Extension::Strikethrough;
    }
}

// The UTF-8 offsets of UTF-16 offsets of a text, asked for in order.
class Utf8Offsets
{
public:
    explicit Utf8Offsets(QStringView text)
        : m_text(text)
    {
    }

    qsizetype of(qsizetype offset)
    {
        // ASCII four units at a time.
        for (std::uint64_t units; m_units + 4 <= offset; m_units += 4, m_bytes += 4) {
            std::memcpy(&units, m_text.utf16() + m_units, sizeof units);
            if (units & 0xFF80FF80FF80FF80U)
                break;
        }
        for (; m_units < offset; ++m_units) {
            const char16_t u = m_text.at(m_units).unicode();
            // A surrogate is half of a pair of four bytes: the text is read from UTF-8, which
            // holds no surrogate alone.
            m_bytes += u < 0x80 ? 1 : u < 0x800 || QChar::isSurrogate(u) ? 2 : 3;
        }
        return m_bytes;
    }

private:
    QStringView m_text;
    qsizetype m_units = 0;
    qsizetype m_bytes = 0;
};

// `node` with `utf8` from `start` up to `end` as its literal: cmark takes a C string, which the
// text holds for the while with a 0 at `end` (rather than a copy of the part).
cmark_node *withLiteral(cmark_node *node, QByteArray &utf8, qsizetype start, qsizetype end)
{
    char *data = utf8.data();
    const char after = data[end];
    data[end] = '\0';
    cmark_node_set_literal(node, data + start);
    data[end] = after;
    return node;
}

// Makes the `addresses` of `text`, whose literal is `literal`, links in its place.
void linkAddresses(cmark_node *text, const QString &literal, std::vector<Address> &addresses)
{
    if (addresses.empty())
        return;
    std::sort(addresses.begin(), addresses.end(), [](const Address &a, const Address &b) { return a.start < b.start; });
    QByteArray utf8 = literal.toUtf8();
    Utf8Offsets offsets(literal);
    const bool ascii = utf8.size() == literal.size(); // any other character is longer in UTF-8
    qsizetype done = 0; // in utf8
    for (const Address &address : addresses) {
        const qsizetype start = ascii ? address.start : offsets.of(address.start);
        const qsizetype end = ascii ? address.start + address.length : offsets.of(address.start + address.length);
        if (start > done)
            cmark_node_insert_before(text, withLiteral(MarkdownTree::newNode(CMARK_NODE_TEXT, text), utf8, done, start));
        cmark_node *link = MarkdownTree::newNode(CMARK_NODE_LINK, text);
        cmark_node_set_url(link, address.destination.constData());
        cmark_node_insert_before(text, link);
        // The text's node ends up holding what follows the last address, or, with nothing after
        // it, the last address itself.
        const bool textEnds = &address == &addresses.back() && end == utf8.size();
        cmark_node_append_child(link, withLiteral(textEnds ? text : MarkdownTree::newNode(CMARK_NODE_TEXT, text), utf8, start, end));
        done = end;
    }
    if (done < utf8.size())
        withLiteral(text, utf8, done, utf8.size());
}

} // namespace

namespace MarkdownAddressLinks {

void link(cmark_node *document)
{
    cmark_consolidate_text_nodes(document); // each text read whole, as the reading reads it
    std::vector<cmark_node *> texts;
    int links = 0;
    MarkdownTree::walk(document, [&](cmark_node *node, bool entering) {
        const cmark_node_type type = cmark_node_get_type(node);
        if (type == CMARK_NODE_LINK)
            links += entering ? 1 : -1;
        else if (entering && type == CMARK_NODE_TEXT && links == 0)
            texts.push_back(node);
    });
    // The readings of the pieces, read and freed one after the other, share one memory: their
    // nodes come and go there rather than among the links made here, which the writer walks next.
    MarkdownTree::ReadingMemory memory;
    PieceReadings readings(memory);
    struct Pending
    {
        cmark_node *text = nullptr;
        QString literal;
        std::vector<Address> addresses;
    };
    std::deque<Pending> pending; // texts whose pieces are queued, in order
    const auto linkPending = [&] {
        for (Pending &text : pending)
            linkAddresses(text.text, text.literal, text.addresses);
        pending.clear();
    };
    for (cmark_node *text : texts) {
        pending.push_back({text, MarkdownTree::literal(text), {}});
        addressesIn(pending.back().literal, wwwMayStart(text), readings, &pending.back().addresses, memory);
        if (readings.isEmpty())
            linkPending();
    }
    readings.read();
    linkPending();
}

} // namespace MarkdownAddressLinks
