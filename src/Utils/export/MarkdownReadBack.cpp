#include "MarkdownReadBack.h"

#include "ExportLinks.h"
#include "MarkdownTree.h"

#include <QByteArrayList>
#include <QStringBuilder>
#include <QtEndian>

#include <cmark-gfm.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

namespace MarkdownReadBack {

namespace {

using namespace std::string_view_literals;
using MarkdownTree::Dialect;
using MarkdownTree::Extension;

// A node's text as cmark holds it (see MarkdownTree::literal), UTF-8.
QByteArrayView literalOf(cmark_node *node)
{
    return cmark_node_get_literal(node);
}

// Each node under `root` and `root` in document order: enter(node) entering each, false where its
// children and its end are not read, and leave(node) after the children of each entered. A walk
// of the node pointers: called for every block of the file's readings, where cmark's iterator
// (made for each) and its calls cost as much as the visit.
template <typename Enter, typename Leave>
void walk(cmark_node *root, Enter &&enter, Leave &&leave)
{
    for (cmark_node *node = root;;) {
        const bool open = enter(node);
        if (cmark_node *child = open ? cmark_node_first_child(node) : nullptr) {
            node = child;
            continue;
        }
        if (open)
            leave(node);
        for (;;) { // on to the node after, leaving each parent it ends
            if (node == root)
                return;
            if (cmark_node *next = cmark_node_next(node)) {
                node = next;
                break;
            }
            node = cmark_node_parent(node);
            leave(node);
        }
    }
}

// Whether `text` starts with `start`, inline: called for every token compared.
bool startsWith(QByteArrayView text, std::string_view start)
{
    return text.size() >= qsizetype(start.size()) && std::memcmp(text.data(), start.data(), start.size()) == 0;
}

// A scheme as hasScheme() compares it: ASCII, lower case, 7 characters at most, its bytes as one
// word, the first in the lowest byte.
struct Scheme
{
    std::string_view name;
    quint64 word = 0;
    quint64 mask = 0; // of the word's bytes it takes

    constexpr explicit Scheme(std::string_view scheme)
        : name(scheme)
    {
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            word |= quint64(static_cast<unsigned char>(scheme[i])) << (8 * i);
            mask |= quint64(0xff) << (8 * i);
        }
    }
};

constexpr std::array kAddressSchemes{Scheme("http:"sv), Scheme("https:"sv), Scheme("mailto:"sv), Scheme("xmpp:"sv)};
// the schemes ExportLinks::isLinkTarget takes
constexpr std::array kLinkSchemes{Scheme("http:"sv), Scheme("https:"sv), Scheme("mailto:"sv)};

// Whether `url` (UTF-8) starts with one of `schemes` in any letter case, as QString compares
// without case: on its first bytes as one word, lower-cased at once, where they are ASCII (every
// link of the file's readings is checked), else decoded (a letter such as U+017F folds to an
// ASCII one).
template <std::size_t N>
bool hasScheme(QByteArrayView url, const std::array<Scheme, N> &schemes)
{
    const qsizetype length = std::min<qsizetype>(url.size(), 8);
    quint64 word = 0;
    if (length == 8) {
        word = qFromLittleEndian<quint64>(url.data());
    } else {
        for (qsizetype i = 0; i < length; ++i)
            word |= quint64(static_cast<unsigned char>(url[i])) << (8 * i);
    }
    constexpr quint64 kHighBits = 0x8080808080808080;
    if (word & kHighBits & 0x00ffffffffffffff) { // a byte of the first seven is not ASCII
        const QString decoded = QString::fromUtf8(url);
        return std::any_of(schemes.begin(), schemes.end(), [&decoded](const Scheme &scheme) {
            return decoded.startsWith(QLatin1StringView(scheme.name.data(), qsizetype(scheme.name.size())), Qt::CaseInsensitive);
        });
    }
    // A byte's high bit set where it is 'A' or more, and where it is more than 'Z': moved to 0x20,
    // the difference makes an upper-case letter lower case. No sum of seven bits carries into the
    // next byte.
    const quint64 sevenBits = word & ~kHighBits;
    const quint64 upper = (sevenBits + 0x3f3f3f3f3f3f3f3f) & ~(sevenBits + 0x2525252525252525) & kHighBits;
    const quint64 lower = word | (upper >> 2);
    return std::any_of(schemes.begin(), schemes.end(), [lower, length](const Scheme &scheme) {
        return qsizetype(scheme.name.size()) <= length && (lower & scheme.mask) == scheme.word;
    });
}

// Whether two tokens are the same bytes, inline: most tokens compared are a few bytes long.
bool same(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && (a.isEmpty() || std::memcmp(a.data(), b.data(), std::size_t(a.size())) == 0);
}

// Bytes gathered for a token or a block's tokens, each piece copied in place, the memory kept from
// one to the next: a std::string's, a QByteArray's or a QVarLengthArray's append is a call that
// cost more than the copy, made for every node of every reading.
class Bytes
{
public:
    explicit Bytes(QByteArrayView start = {}) { append(start); }

    void append(QByteArrayView piece)
    {
        if (piece.isEmpty())
            return;
        if (m_size + piece.size() > m_capacity)
            grow(m_size + piece.size());
        std::memcpy(m_data.get() + m_size, piece.data(), std::size_t(piece.size()));
        m_size += piece.size();
    }
    qsizetype size() const { return m_size; }
    void truncate(qsizetype size) { m_size = std::min(size, m_size); }
    void clear() { m_size = 0; }
    QByteArrayView view() const { return QByteArrayView(m_data.get(), m_size); }

private:
    void grow(qsizetype needed)
    {
        const qsizetype capacity = std::max<qsizetype>({needed, 2 * m_capacity, 256});
        std::unique_ptr<char[]> data(new char[std::size_t(capacity)]);
        if (m_size > 0)
            std::memcpy(data.get(), m_data.get(), std::size_t(m_size));
        m_data = std::move(data);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_data;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};

// A block's tokens as they are made, end to end in one buffer that keeps its memory from block to
// block: the list that is kept is copied from it once the block is done.
struct TokenBuilder
{
    Bytes text;
    std::vector<qsizetype> ends; // where each token ends in text

    void append(std::initializer_list<QByteArrayView> pieces)
    {
        for (const QByteArrayView piece : pieces)
            text.append(piece);
        ends.push_back(text.size());
    }
    void clear()
    {
        text.clear();
        ends.clear();
    }
    bool operator==(const TokenBuilder &other) const { return ends == other.ends && same(text.view(), other.text.view()); }
    TokenList list() const { return TokenList(text.view(), ends); }
};

class Comparison;

// A node's content as a list of tokens, one a string each: a container opens with "(" and its
// kind and closes with ")", a leaf is its kind and what it holds, text runs are merged into one
// "text" token whatever nodes a reader cut them into. A tree and a reading of its text give the
// same tokens when the reading shows what the tree holds.
//
// In GitHub's dialect, a link to a web, mail or xmpp address that shows the address is text: a
// reader links such text of its own accord (mail and xmpp addresses, which no escape keeps from
// GitHub's reading), and the writer's own links of the addresses in text read the same whichever
// made them. Plain CommonMark reads every link as it is, the writer's links of addresses too. In
// plain CommonMark a table is a paragraph whose links, code and line breaks stand in for it, a
// strikethrough is its text between "~~" and a task item's text starts with its box.
class Tokens
{
public:
    explicit Tokens(Dialect dialect)
        : m_github(dialect == Dialect::GitHub)
    {
    }

    // The tokens of each block of `document`, in order.
    std::vector<TokenList> of(cmark_node *document)
    {
        std::vector<TokenList> blocks;
        TokenBuilder tokens;
        for (cmark_node *block = cmark_node_first_child(document); block; block = cmark_node_next(block)) {
            read(block, tokens);
            blocks.push_back(tokens.list()); // kept while the file is read back
        }
        return blocks;
    }

    // The tokens of one block, into `tokens` (emptied first).
    void read(cmark_node *block, TokenBuilder &tokens)
    {
        tokens.clear();
        m_block = &tokens;
        m_comparison = nullptr;
        walkBlock(block);
    }

    // The same for a reading: the block's tokens go to `comparison` one by one as they are made,
    // with no list of them kept.
    void read(cmark_node *block, Comparison &comparison)
    {
        m_block = nullptr;
        m_comparison = &comparison;
        walkBlock(block);
    }

private:
    void walkBlock(cmark_node *block)
    {
        walk(block, [this](cmark_node *node) { return enter(node); }, [this](cmark_node *node) { leave(node); });
    }

    // A token of these pieces, in order.
    void add(std::initializer_list<QByteArrayView> pieces)
    {
        flushText();
        if (m_table) {
            QByteArray token;
            for (const QByteArrayView piece : pieces)
                token += piece;
            m_tableTokens << token;
            return;
        }
        if (!m_comparison) {
            m_block->append(pieces);
        } else if (pieces.size() == 1) {
            put(*pieces.begin());
        } else {
            m_token.clear();
            for (const QByteArrayView piece : pieces)
                m_token.append(piece);
            put(m_token.view());
        }
    }

    void add(QByteArrayView token) { add({token}); }

    void flushText()
    {
        if (!m_inText)
            return;
        if (!m_table && m_comparison)
            put(m_text.view());
        else if (!m_table)
            m_block->append({m_text.view()});
        m_text.truncate(kTextToken.size());
        m_inText = false;
    }

    // Text is gathered as the nodes hold it, UTF-8, and decoded once its run ends: a reading of
    // many addresses is mostly short texts, each of which cost a string of its own.
    void text(const char *utf8)
    {
        if (!utf8 || !*utf8) // a reader leaves empty text nodes where it cut text for a link
            return;
        m_inText = true;
        m_text.append(QByteArrayView(utf8));
    }

    void text(QByteArrayView text)
    {
        if (text.isEmpty())
            return;
        m_inText = true;
        m_text.append(text);
    }

    // Enters `node`: false where neither its children nor its end are read, as of a leaf, which
    // holds nothing and ends nothing.
    bool enter(cmark_node *node)
    {
        // The nodes of cmark itself first: an extension's node has a type of its own, none of
        // these, which only extensionOf() names.
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_PARAGRAPH:
            add("(paragraph");
            if (!m_taskBox.isEmpty()) {
                text(m_taskBox);
                m_taskBox = {};
            }
            return true;
        case CMARK_NODE_HEADING:
            add({"(heading ", QByteArray::number(cmark_node_get_heading_level(node))});
            return true;
        case CMARK_NODE_BLOCK_QUOTE:
            add("(quote");
            return true;
        case CMARK_NODE_LIST:
            if (cmark_node_get_list_type(node) == CMARK_ORDERED_LIST)
                add({"(list ", MarkdownTree::itemNumber(node, 0).toUtf8()});
            else
                add("(list -");
            return true;
        case CMARK_NODE_ITEM: {
            const MarkdownTree::Task task = MarkdownTree::taskOf(node);
            if (m_github || task == MarkdownTree::Task::None) {
                add(task == MarkdownTree::Task::None ? "(item" : task == MarkdownTree::Task::Done ? "(item [x]" : "(item [ ]");
            } else { // the box is the start of the item's text
                add("(item");
                m_taskBox = task == MarkdownTree::Task::Done ? "[x] " : "[ ] ";
            }
            return true;
        }
        case CMARK_NODE_CODE_BLOCK: {
            const QByteArrayView code = literalOf(node);
            const bool ended = code.isEmpty() || code.endsWith('\n'); // else a reader ends it
            add({"code block ", cmark_node_get_fence_info(node), "\n", code, ended ? "" : "\n"});
            return false;
        }
        case CMARK_NODE_HTML_BLOCK:
            add({"html ", literalOf(node)});
            return false;
        case CMARK_NODE_THEMATIC_BREAK:
            add("rule");
            return false;
        case CMARK_NODE_TEXT:
            text(cmark_node_get_literal(node));
            return false;
        case CMARK_NODE_SOFTBREAK:
            if (!m_table)
                add("softbreak");
            return false;
        case CMARK_NODE_LINEBREAK:
            if (!m_table)
                add("linebreak");
            return false;
        case CMARK_NODE_CODE:
            add({"code ", literalOf(node)});
            return false;
        case CMARK_NODE_HTML_INLINE:
            if (MarkdownTree::isCellLineBreak(node))
                add("br");
            else
                add({"html ", literalOf(node)});
            return false;
        case CMARK_NODE_EMPH:
            if (!m_table)
                add("(emph");
            return true;
        case CMARK_NODE_STRONG:
            if (!m_table)
                add("(strong");
            return true;
        case CMARK_NODE_LINK: {
            const char *url = cmark_node_get_url(node);
            if (m_github && !m_table) {
                if (const char *shown = addressShown(node, url ? url : "")) {
                    text(shown);
                    return false;
                }
            }
            if (m_table) { // only where it leads counts
                add({"(link ", url});
                return false;
            }
            add({"(link ", url, " ", cmark_node_get_title(node)});
            return true;
        }
        case CMARK_NODE_IMAGE:
            add({"image ", cmark_node_get_url(node)});
            return false;
        default:
            break;
        }
        switch (MarkdownTree::extensionOf(node)) {
        case Extension::Table:
            if (m_github) {
                QByteArray columns;
                for (const MarkdownTree::Alignment alignment : MarkdownTree::columnAlignments(node))
                    columns += "nlcr"[int(alignment)];
                add({"(table ", columns});
            } else { // a paragraph of the rows' text
                add("(paragraph");
                m_table = true;
            }
            return true;
        case Extension::TableRow:
            if (m_github)
                add(MarkdownTree::isHeaderRow(node) ? "(header row" : "(row");
            return true;
        case Extension::TableCell:
            if (m_github)
                add("(cell");
            return true;
        case Extension::Strikethrough:
            m_github ? add("(strike") : text("~~");
            return true;
        case Extension::None: // a node no reading makes
            add({"node ", cmark_node_get_type_string(node)});
            return false;
        }
        return false;
    }

    // Leaves `node` after its children.
    void leave(cmark_node *node)
    {
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_ITEM:
            m_taskBox = {};
            Q_FALLTHROUGH();
        case CMARK_NODE_PARAGRAPH:
        case CMARK_NODE_HEADING:
        case CMARK_NODE_BLOCK_QUOTE:
        case CMARK_NODE_LIST:
            add(")");
            return;
        case CMARK_NODE_EMPH:
        case CMARK_NODE_STRONG:
        case CMARK_NODE_LINK:
            if (!m_table) // a table read as plain CommonMark keeps no spans
                add(")");
            return;
        default:
            break;
        }
        switch (MarkdownTree::extensionOf(node)) {
        case Extension::Table:
            if (!m_github) {
                flushText(); // the rows' text is not compared
                m_table = false;
                add({"table ", m_tableTokens.join('\x1f')});
                m_tableTokens.clear();
            }
            add(")");
            return;
        case Extension::TableRow:
        case Extension::TableCell:
            if (m_github)
                add(")");
            return;
        case Extension::Strikethrough:
            m_github ? add(")") : text("~~");
            return;
        case Extension::None:
            return;
        }
    }

    // The address that `link`, to `url` (UTF-8), shows as its only text, as a reader's link of an
    // address in text does; null when it shows anything else. The file's text holds no address that
    // a reader reads from its characters as they stand ("www." and "://" are escaped there, and a
    // link's text is no place for a reader's own links), so the address a link shows is the text
    // that reader read, mail and xmpp addresses as the text held them. Compared on the bytes: equal
    // UTF-8 is equal text.
    static const char *addressShown(cmark_node *link, const char *url)
    {
        cmark_node *child = cmark_node_first_child(link);
        if (!child || cmark_node_next(child) || cmark_node_get_type(child) != CMARK_NODE_TEXT)
            return nullptr;
        const char *address = cmark_node_get_literal(child);
        if (!address)
            address = "";
        const auto addressBehind = [url, address](const char *scheme) {
            const std::size_t length = std::strlen(scheme);
            return std::strncmp(url, scheme, length) == 0 && std::strcmp(url + length, address) == 0;
        };
        if (!hasAddressScheme(url)
            || (std::strcmp(url, address) != 0 && !addressBehind("mailto:") && !addressBehind("http://")))
            return nullptr;
        return address;
    }

    // Whether `url` (UTF-8) starts with "http:", "https:", "mailto:" or "xmpp:" in any letter case.
    static bool hasAddressScheme(const char *url)
    {
        return hasScheme(url, kAddressSchemes);
    }

    void put(QByteArrayView token);

    const bool m_github;
    TokenBuilder *m_block = nullptr; // the tokens of the block read so far
    Comparison *m_comparison = nullptr; // or where they go instead
    Bytes m_token; // a token of pieces, for the comparison, its memory kept for the next
    static constexpr QByteArrayView kTextToken{"text "};
    Bytes m_text{kTextToken}; // the token of the text run so far, UTF-8
    bool m_inText = false; // a text run has begun
    bool m_table = false; // in a table read as plain CommonMark
    QByteArrayList m_tableTokens;
    QByteArrayView m_taskBox; // to start the item's first paragraph
};

// A token as the log names it.
QString described(QByteArrayView view)
{
    const QString token = QString::fromUtf8(view);
    const qsizetype space = token.indexOf(u' ');
    const QString kind = space < 0 ? token : token.left(space);
    const QString rest = space < 0 ? QString() : token.mid(space + 1);
    const auto quoted = [](const QString &text) -> QString {
        QString shown = text.left(40);
        shown.replace(u'\n', u' ');
        return u'"' % shown % (text.size() > 40 ? u"…\""_qs : u"\""_qs);
    };
    if (kind == u"(paragraph")
        return QStringLiteral("a paragraph");
    if (kind == u"(heading")
        return u"a heading of level "_qs % rest;
    if (kind == u"(quote")
        return QStringLiteral("a block quote");
    if (kind == u"(list")
        return QStringLiteral("a list");
    if (kind == u"(item")
        return QStringLiteral("a list item");
    if (kind == u"code" && rest.startsWith(u"block "_qs))
        return u"a code block "_qs % quoted(rest.mid(6));
    if (kind == u"code")
        return u"the code "_qs % quoted(rest);
    if (kind == u"html")
        return u"raw HTML "_qs % rest.trimmed().left(40);
    if (kind == u"rule")
        return QStringLiteral("a rule");
    if (kind == u"(table" || kind == u"table")
        return QStringLiteral("a table");
    if (kind == u"(header" || kind == u"(row")
        return QStringLiteral("a table row");
    if (kind == u"(cell")
        return QStringLiteral("a table cell");
    if (kind == u"text")
        return u"the text "_qs % quoted(rest);
    if (kind == u"softbreak")
        return QStringLiteral("a line end");
    if (kind == u"linebreak" || kind == u"br")
        return QStringLiteral("a line break");
    if (kind == u"(emph" || kind == u"(strong")
        return QStringLiteral("emphasis");
    if (kind == u"(strike")
        return QStringLiteral("strikethrough");
    if (kind == u"(link")
        return u"a link to "_qs % rest.section(u' ', 0, 0).left(80);
    if (kind == u"image")
        return u"an image of "_qs % rest.left(80);
    if (kind == u")")
        return QStringLiteral("the end of a block or span");
    return token.left(40);
}

// Whether a token is what no reading may hold, written or not: raw HTML, an image, a link but to
// the web or mail.
bool forbidden(QByteArrayView token)
{
    switch (token.isEmpty() ? 0 : token.front()) {
    case 'h': return startsWith(token, "html "sv);
    case 'i': return startsWith(token, "image "sv);
    case 'n': return startsWith(token, "node "sv);
    case '(': return startsWith(token, "(link "sv) && !hasScheme(token.sliced(6), kLinkSchemes);
    default: return false;
    }
}

// What a table read as plain CommonMark shows of the expected table's tokens: its links (where
// they lead, not what they show, as for the table written), code and line breaks, from the
// paragraph's tokens `read` from `at` to its end. `at` ends on the paragraph's ")".
QByteArray tableOf(const TokenList &read, qsizetype &at)
{
    QByteArrayList kept;
    int depth = 0;
    int inLink = 0; // the depth of the link being read, 0 outside links
    for (; at < read.size(); ++at) {
        const QByteArrayView token = read.at(at);
        if (token == ")") {
            if (depth == 0)
                break;
            if (depth == inLink)
                inLink = 0;
            --depth;
            continue;
        }
        if (token.startsWith('('))
            ++depth;
        if (inLink > 0 && (token == "html <br>" || !forbidden(token)))
            continue;
        if (token.startsWith("(link ")) {
            const QByteArrayView target = token.sliced(6);
            const qsizetype space = target.indexOf(' ');
            kept << "(link " + (space < 0 ? target : target.first(space)).toByteArray();
            inLink = depth;
        } else if (token.startsWith("code ") || token == "br" || token == "html <br>" || forbidden(token))
            kept << (token == "html <br>" ? QByteArray("br") : token.toByteArray());
    }
    return "table " + kept.join('\x1f');
}

// The first difference between the tokens of a block as written and as read, for the log, found
// as the read tokens come from a walk of the reading's block: none of them is kept but those of a
// table read as plain CommonMark (a reading of many addresses took longer to list its tokens than
// to compare them).
class Comparison
{
public:
    // For a block that must read as `written`; null where the reading has a block more.
    void begin(const TokenList *written)
    {
        m_written = written;
        m_at = 0;
        m_inTable = false;
        m_reason.clear();
    }

    void take(QByteArrayView token)
    {
        if (!m_reason.isEmpty())
            return;
        if (!m_written) {
            m_reason = u"reads "_qs % described(token) % u" after it";
            return;
        }
        if (m_inTable) {
            // tableOf's walk of the paragraph, up to its end
            if (token != ")" || m_depth > 0) {
                if (token == ")")
                    --m_depth;
                else if (token.startsWith('('))
                    ++m_depth;
                m_table.append(token);
                return;
            }
            endTable();
            if (!m_reason.isEmpty())
                return;
        }
        if (m_at >= m_written->size()) {
            m_reason = u"reads "_qs % described(token) % u" after what it wrote";
            return;
        }
        const QByteArrayView written = m_written->at(m_at);
        if (startsWith(written, "table "sv)) {
            m_inTable = true;
            m_depth = 0;
            m_table.clear();
            take(token);
            return;
        }
        if (forbidden(token))
            m_reason = u"reads "_qs % described(token);
        else if (!same(token, written))
            m_reason = u"reads "_qs % described(token) % u" where it wrote "_qs % described(written);
        ++m_at;
    }

    // The first difference once the block's tokens are all taken; empty where there is none.
    QString finish()
    {
        if (m_reason.isEmpty() && !m_written)
            m_reason = u"reads "_qs % described({}) % u" after it";
        if (m_reason.isEmpty() && m_inTable)
            endTable();
        if (m_reason.isEmpty() && m_at < m_written->size())
            m_reason = u"reads nothing more where it wrote "_qs % described(m_written->at(m_at));
        return m_reason;
    }

private:
    void endTable()
    {
        m_inTable = false;
        qsizetype at = 0;
        if (QByteArrayView(tableOf(m_table, at)) != m_written->at(m_at))
            m_reason = QStringLiteral("reads a table's links, code, line breaks or HTML otherwise");
        ++m_at;
    }

    const TokenList *m_written = nullptr;
    qsizetype m_at = 0; // the written token the next read one must be
    QString m_reason;
    bool m_inTable = false; // reading the paragraph that stands for a written table
    int m_depth = 0; // of the spans open in it
    TokenList m_table; // its tokens so far
};

void Tokens::put(QByteArrayView token)
{
    m_comparison->take(token);
}

Expected expectedOf(cmark_node *document)
{
    Expected expected;
    Tokens github(Dialect::GitHub);
    Tokens commonMark(Dialect::CommonMark);
    TokenBuilder githubTokens;
    TokenBuilder commonMarkTokens;
    for (cmark_node *block = cmark_node_first_child(document); block; block = cmark_node_next(block)) {
        github.read(block, githubTokens);
        commonMark.read(block, commonMarkTokens);
        expected.github.push_back(githubTokens.list());
        // Most blocks read the same in both: those share one list (lists are implicitly shared).
        expected.commonMark.push_back(commonMarkTokens == githubTokens ? expected.github.back() : commonMarkTokens.list());
    }
    return expected;
}

struct PartOf
{
    const Written *written;
    Part part;
    int section;
    QString where;
};

// A reading of the file's text from `start`: its blocks up to `end` (null: all of them) read as
// they do in the whole file, and the next chunk starts at `next`.
struct Chunk
{
    MarkdownTree::Tree tree;
    cmark_node *end = nullptr;
    qsizetype next = 0;
};

// Where the line `line` (1 for the first) of `text` from `start` starts, as cmark counts lines
// ("\n", "\r\n" or "\r").
qsizetype lineStart(const QByteArray &text, qsizetype start, int line)
{
    // Line ends found with memchr: a chunk of short lines is counted through for each cut.
    const char *const begin = text.constData();
    const char *const end = begin + text.size();
    const char *at = begin + start;
    for (int l = 1; l < line && at < end; ++l) {
        const char *newline = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)));
        const char *lineEnd = newline ? newline : end;
        if (const char *cr = static_cast<const char *>(std::memchr(at, '\r', std::size_t(lineEnd - at))))
            lineEnd = cr;
        at = lineEnd;
        if (at < end)
            at += *at == '\r' && at + 1 < end && at[1] == '\n' ? 2 : 1;
    }
    return at - begin;
}

// Where a reading from `start` of about `chunk` bytes may end: the start of the first line at or
// after start + chunk that starts at column 0 after a blank line, or the text's end.
qsizetype chunkEnd(const QByteArray &text, qsizetype start, qsizetype chunk)
{
    const auto isLineEnd = [](char c) { return c == '\n' || c == '\r'; };
    qsizetype at = start + chunk;
    if (at >= text.size())
        return text.size();
    while (at > start && !isLineEnd(text.at(at - 1)))
        --at;
    for (bool blank = false; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && !isLineEnd(text.at(end)))
            ++end;
        const bool columnZero = end > at && text.at(at) != ' ' && text.at(at) != '\t';
        if (blank && columnZero && at >= start + chunk)
            return at;
        blank = QByteArrayView(text).sliced(at, end - at).trimmed().isEmpty();
        at = end < text.size() ? end + (text.at(end) == '\r' && end + 1 < text.size() && text.at(end + 1) == '\n' ? 2 : 1) : end;
    }
    return text.size();
}

// Whether the reading of a top-level block and what comes before it stands, whatever follows
// the blank line after it: a block that closes there (a paragraph, a heading, a rule or a fenced
// code block, closed since another block follows it). A list, a block quote or indented code
// could go on in the lines after, lazily or with more items; a table's end is left alone.
bool closesAtBlankLine(cmark_node *block)
{
    switch (cmark_node_get_type(block)) {
    case CMARK_NODE_PARAGRAPH:
    case CMARK_NODE_HEADING:
    case CMARK_NODE_THEMATIC_BREAK:
        return true;
    case CMARK_NODE_CODE_BLOCK: {
        int length = 0;
        int offset = 0;
        char fence = 0;
        return cmark_node_get_fenced(block, &length, &offset, &fence) != 0;
    }
    default:
        return false;
    }
}

// The file's text from `start` read in `dialect`, in `memory`: a chunk of about `chunk` bytes
// (longer where no cut stands before), its blocks up to the last after which it may be cut: one
// that closes at a blank line (closesAtBlankLine), followed by a blank line and a block at column
// 0 in the same reading. The text up to that block reads alike alone and in the whole file: a
// block's reading depends on no line after those that close it, and the next chunk starts where
// the whole reading starts a new top-level block. Link reference definitions, which reach across
// the file, are none: the writer writes none, and a text read as one loses the text the tree has,
// which the comparison of its chunk finds.
Chunk readChunk(const QByteArray &text, qsizetype start, qsizetype chunk, Dialect dialect,
                MarkdownTree::ReadingMemory &memory)
{
    for (qsizetype length = chunk;; length *= 2) {
        const qsizetype end = chunkEnd(text, start, length);
        Chunk read;
        read.tree = MarkdownTree::read(text.sliced(start, end - start), dialect, true, &memory);
        read.next = end;
        if (end == text.size())
            return read;
        for (cmark_node *block = cmark_node_last_child(read.tree.get()); block; block = cmark_node_previous(block)) {
            cmark_node *before = cmark_node_previous(block);
            if (before && closesAtBlankLine(before) && cmark_node_get_start_column(block) == 1
                && cmark_node_get_start_line(block) > MarkdownTree::lastLine(before) + 1) {
                read.end = block;
                read.next = lineStart(text, start, cmark_node_get_start_line(block));
                return read;
            }
        }
        memory.drop(std::move(read.tree));
        memory.reuse();
    }
}

} // namespace

Written writtenFrom(cmark_node *document, const QString &text)
{
    return {text, expectedOf(document)};
}

Written fixedLines(const QString &text)
{
    const MarkdownTree::Tree github = MarkdownTree::read(text.toUtf8(), Dialect::GitHub);
    const MarkdownTree::Tree commonMark = MarkdownTree::read(text.toUtf8(), Dialect::CommonMark);
    return {text,
            {Tokens(Dialect::GitHub).of(github.get()),
             Tokens(Dialect::CommonMark).of(commonMark.get())}};
}

std::vector<QStringView> Document::parts() const
{
    std::vector<QStringView> parts{title.text, u"\n", date.text, u"\n\n"};
    for (const Section &section : sections)
        parts.insert(parts.end(), {section.heading.text, u"\n\n", section.body.text, u"\n\n"});
    parts.insert(parts.end(), {footer.text, u"\n"});
    return parts;
}

QString Document::text() const
{
    // Sized first and appended a piece at a time: appended part by part, a long section would be
    // copied again for each part after it, and Qt's += of a concatenation grows a string to twice
    // its capacity once it is half full, whatever was reserved.
    const std::vector<QStringView> pieces = parts();
    qsizetype size = 0;
    for (const QStringView piece : pieces)
        size += piece.size();
    QString out;
    out.reserve(size);
    for (const QStringView piece : pieces)
        out += piece;
    return out;
}

// Encoded part by part, a long one in slices, into one buffer: the text as one string first would
// be one more copy of the file, twice its size, written into fresh pages. A slice ends before a
// surrogate pair's second half, and each part is followed by a line end, so the bytes are the
// text's own (toUtf8() writes a lone surrogate as "?").
QByteArray Document::utf8() const
{
    const std::vector<QStringView> parts = this->parts();
    qsizetype size = 0;
    for (const QStringView part : parts)
        size += part.size();
    constexpr qsizetype kSlice = 1 << 16;
    QByteArray out;
    out.reserve(size * 3); // a UTF-16 unit is three UTF-8 bytes at most; pages not written cost nothing
    for (const QStringView part : parts) {
        for (qsizetype start = 0; start < part.size();) {
            qsizetype length = std::min(kSlice, part.size() - start);
            if (start + length < part.size() && part.at(start + length - 1).isHighSurrogate())
                --length;
            out += part.mid(start, length).toUtf8();
            start += length;
        }
    }
    return out;
}

std::vector<Problem> problemsOf(const Document &document, qsizetype chunk)
{
    std::vector<PartOf> parts{{&document.title, Part::Title, -1, QStringLiteral("the title")},
                              {&document.date, Part::Date, -1, QStringLiteral("the date")}};
    for (std::size_t i = 0; i < document.sections.size(); ++i) {
        const Section &section = document.sections[i];
        QString name = section.heading.text;
        if (name.startsWith(u"## "_qs))
            name.remove(0, 3);
        parts.push_back({&section.heading, Part::Whole, -1, u"the heading \""_qs % name % u'"'});
        parts.push_back({&section.body, Part::Section, int(i), u"the section \""_qs % name % u'"'});
    }
    parts.push_back({&document.footer, Part::Whole, -1, QStringLiteral("the footer")});

    std::vector<Problem> problems;
    const QByteArray text = document.utf8();
    MarkdownTree::ReadingMemory memory; // each reading freed before the next
    for (const Dialect dialect : {Dialect::GitHub, Dialect::CommonMark}) {
        const bool github = dialect == Dialect::GitHub;
        const QString reading = github ? QStringLiteral("GitHub's reading") : QStringLiteral("CommonMark's reading");
        // The expected blocks, part by part, against the blocks of the chunks' readings in turn.
        std::size_t part = 0;
        std::size_t block = 0;
        const auto expectedBlocks = [&]() -> const std::vector<TokenList> & {
            return github ? parts[part].written->expected.github : parts[part].written->expected.commonMark;
        };
        const auto nextExpected = [&]() -> const TokenList * {
            while (part < parts.size() && block >= expectedBlocks().size()) {
                ++part;
                block = 0;
            }
            return part < parts.size() ? &expectedBlocks()[block++] : nullptr;
        };
        Tokens tokens(dialect);
        Comparison comparison;
        QString reason;
        for (qsizetype start = 0; start < text.size() && reason.isEmpty();) {
            memory.reuse();
            Chunk read = readChunk(text, start, chunk, dialect, memory);
            for (cmark_node *next = cmark_node_first_child(read.tree.get()); next != read.end && reason.isEmpty();
                 next = cmark_node_next(next)) {
                comparison.begin(nextExpected());
                tokens.read(next, comparison);
                reason = comparison.finish();
            }
            memory.drop(std::move(read.tree)); // its nodes go with the memory's blocks
            start = read.next;
        }
        if (reason.isEmpty()) {
            if (const TokenList *written = nextExpected())
                reason = u"reads nothing more where it wrote "_qs % described(written->value(0));
        }
        if (reason.isEmpty())
            continue;
        const PartOf &at = parts[std::min(part, parts.size() - 1)];
        Problem problem;
        problem.part = at.part;
        problem.section = at.section;
        problem.where = at.where;
        problem.reason = reason % u" ("_qs % reading % u')';
        problems.push_back(problem);
    }
    return problems;
}

} // namespace MarkdownReadBack
