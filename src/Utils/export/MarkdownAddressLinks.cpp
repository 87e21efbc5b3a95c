#include "MarkdownAddressLinks.h"

#include "MarkdownTree.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cmark-gfm.h>

#include <vector>

namespace {

struct Address
{
    qsizetype start = 0; // in the text node's literal
    qsizetype length = 0;
    QString destination; // as the tree keeps it
};

// A character of a text that the reading would take for markup (an escape, code, a link's
// brackets, a reference) where GitHub's autolinks take it for any other punctuation character
// (one that neither starts nor ends an address, nor belongs to a domain): the text is read with
// such a "$" in its place, so that the reading's nodes and addresses stand where the text's
// characters do. A reference ending an address is thus read as part of it. The markers of emphasis
// and strikethrough stay as they are: the extension reads them apart (an address may start after
// one, and does not end in one), and the emphasis the reading makes of them is matched with them.
// A "<" ends an address and starts none: the text is read in pieces between its "<"s.
QChar readAs(QChar c)
{
    return c == u'\\' || c == u'`' || c == u'[' || c == u']' || c == u'&' ? QChar(u'$') : c;
}

// Where GitHub's reading links an address in `piece`, which holds no "<"; `wwwMayStart` says
// whether what stands before it lets a "www." address start at its first character. The piece is
// read as a paragraph's text behind a word and a space, or behind a word and a "$" (which lets no
// "www." address start, nor adds letters to a scheme), so that it starts no block of its own. The
// reading's nodes are then matched with it character by character: its text, the markers of the
// emphasis it made, the addresses it linked. A reading that the piece does not account for so
// (which no piece should give) leaves it without links.
std::vector<Address> addressesInPiece(const QString &piece, bool wwwMayStart, MarkdownTree::ReadingMemory &memory)
{
    const QString before = wwwMayStart ? QStringLiteral("a ") : QStringLiteral("a$");
    const QString text = before + piece;
    QString read = text; // what the reading reads and shows
    for (QChar &c : read)
        c = readAs(c);
    memory.reuse();
    const MarkdownTree::Tree reading = MarkdownTree::read(read.toUtf8(), MarkdownTree::Dialect::GitHub, false, &memory);
    cmark_node *paragraph = cmark_node_first_child(reading.get());
    if (!paragraph || cmark_node_get_type(paragraph) != CMARK_NODE_PARAGRAPH || cmark_node_next(paragraph))
        return {};

    qsizetype at = 0;
    bool accounted = true;
    std::vector<Address> addresses;
    cmark_node *link = nullptr; // being walked: its text is the address
    // A run of `count` markers of one of `kinds` at `at`, or of one or two when `count` is 0 (a
    // strikethrough's).
    const auto markers = [&](QStringView kinds, int count) {
        const QChar marker = at < read.size() ? read.at(at) : QChar();
        qsizetype run = 0;
        while (at + run < read.size() && read.at(at + run) == marker && run < (count ? count : 2))
            ++run;
        if (!kinds.contains(marker) || run == 0 || (count && run != count))
            return false;
        at += run;
        return true;
    };
    MarkdownTree::walk(paragraph, [&](cmark_node *node, bool entering) {
        if (!accounted || node == paragraph)
            return;
        if (link) {
            if (node == link && !entering)
                link = nullptr;
            return;
        }
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_TEXT: {
            const QString literal = MarkdownTree::literal(node);
            accounted = QStringView(read).mid(at, literal.size()) == literal;
            at += literal.size();
            return;
        }
        case CMARK_NODE_EMPH:
            accounted = markers(u"*_", 1);
            return;
        case CMARK_NODE_STRONG:
            accounted = markers(u"*_", 2);
            return;
        case CMARK_NODE_LINK: {
            cmark_node *child = cmark_node_first_child(node);
            accounted = child && !cmark_node_next(child) && cmark_node_get_type(child) == CMARK_NODE_TEXT;
            if (!accounted)
                return;
            // The destination is the address, behind "http://" for "www." and "mailto:" for a mail
            // address without a scheme of its own.
            const QString shown = MarkdownTree::literal(child);
            const QString url = QString::fromUtf8(cmark_node_get_url(node));
            const QString scheme = url.left(url.size() - shown.size());
            accounted = url.endsWith(shown) && (scheme.isEmpty() || scheme == u"http://" || scheme == u"mailto:")
                        && QStringView(read).mid(at, shown.size()) == shown && at >= before.size();
            if (!accounted)
                return;
            const QString destination = MarkdownTree::writableDestination(scheme + text.mid(at, shown.size()));
            if (!destination.isEmpty())
                addresses.push_back({at - before.size(), shown.size(), destination});
            at += shown.size();
            link = node;
            return;
        }
        default:
            accounted = MarkdownTree::extensionOf(node) == MarkdownTree::Extension::Strikethrough && markers(u"~", 0);
            return;
        }
    });
    if (!accounted)
        return {};
    for (; at < read.size(); ++at) { // white space that ends a paragraph is not read
        if (read.at(at) != u' ' && read.at(at) != u'\t')
            return {};
    }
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
            for (Address &address : addressesInPiece(window.toString(), start == 0 && wwwMayStart, memory)) {
                if ((end < run.size() && address.start + address.length >= window.size())
                    || !address.destination.startsWith(u"mailto:"))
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
// between "<"s (see readAs), a long one in stretches; `wwwMayStart` as for the first piece.
std::vector<Address> addressesIn(const QString &text, bool wwwMayStart, MarkdownTree::ReadingMemory &memory)
{
    std::vector<Address> addresses;
    qsizetype pieceStart = 0;
    for (const QStringView piece : QStringView(text).split(u'<')) {
        for (const Stretch &stretch : stretchesOf(piece)) {
            const qsizetype start = stretch.text.data() - text.data();
            if (!mayHoldAddress(stretch.text))
                continue;
            // A stretch after the piece's first follows white space, where a "www." may start.
            const bool first = start == pieceStart;
            const bool mayStart = !first || (pieceStart == 0 && wwwMayStart);
            for (Address &address : stretch.run ? addressesInRun(stretch.text, mayStart, memory)
                                                : addressesInPiece(stretch.text.toString(), mayStart, memory)) {
                address.start += start;
                addresses.push_back(std::move(address));
            }
        }
        pieceStart += piece.size() + 1;
    }
    return addresses;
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

cmark_node *textNode(QStringView literal)
{
    cmark_node *node = cmark_node_new(CMARK_NODE_TEXT);
    cmark_node_set_literal(node, literal.toUtf8().constData());
    return node;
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
    for (cmark_node *text : texts) {
        const QString literal = MarkdownTree::literal(text);
        const std::vector<Address> addresses = addressesIn(literal, wwwMayStart(text), memory);
        if (addresses.empty())
            continue;
        qsizetype done = 0;
        for (const Address &address : addresses) {
            if (address.start > done)
                cmark_node_insert_before(text, textNode(QStringView(literal).mid(done, address.start - done)));
            cmark_node *link = cmark_node_new(CMARK_NODE_LINK);
            cmark_node_set_url(link, address.destination.toUtf8().constData());
            cmark_node_append_child(link, textNode(QStringView(literal).mid(address.start, address.length)));
            cmark_node_insert_before(text, link);
            done = address.start + address.length;
        }
        if (done < literal.size()) // the text after the last address stays in the text's node
            cmark_node_set_literal(text, QStringView(literal).mid(done).toUtf8().constData());
        else
            cmark_node_free(text);
    }
}

} // namespace MarkdownAddressLinks
