import QtQuick
import QtTest
import "qrc:/Qml/Components/ChatText.js" as ChatText

// The chat panel's text rules: links, images, escaping, the index arithmetic of copying and
// picking turns, and the rows its turns are shown from.
TestCase {
    name: "ChatText"

    function test_links_data() {
        return [
            { tag: "http", link: "http://example.com/a", open: true },
            { tag: "https upper case", link: "HTTPS://example.com", open: true },
            { tag: "mailto", link: "mailto:ana@example.com", open: true },
            { tag: "file", link: "file:///etc/passwd", open: false },
            { tag: "smb", link: "smb://server/share", open: false },
            { tag: "custom handler", link: "ms-settings:privacy-microphone", open: false },
            { tag: "javascript", link: "javascript:alert(1)", open: false },
            { tag: "relative", link: "notes/a.html", open: false },
            { tag: "leading blank", link: " http://example.com", open: false },
            { tag: "scheme only", link: "https://", open: false },
            { tag: "empty", link: "", open: false },
            { tag: "undefined", link: undefined, open: false }
        ]
    }

    function test_links(data) {
        compare(ChatText.isOpenableLink(data.link), data.open)
    }

    function test_withoutImages_data() {
        return [
            { tag: "inline", md: "See ![the chart](http://x/c.png) here", out: "See the chart here" },
            { tag: "inline with title", md: "![a](/tmp/a.png \"T\")", out: "a" },
            { tag: "inline parentheses in url", md: "![p](http://x/(1).png)!", out: "p!" },
            { tag: "inline angle url", md: "![q](<file:///a b.png>)", out: "q" },
            { tag: "reference", md: "![alt][logo]\n\n[logo]: file:///etc/logo.png", out: "alt\n\n[logo]: file:///etc/logo.png" },
            { tag: "collapsed and shortcut", md: "![a][] and ![b]", out: "a and b" },
            { tag: "brackets in alt keep only a link", md: "![a [b] c](http://x/i.png)", out: "[a [b] c](http://x/i.png)" },
            { tag: "html img any case", md: "x<IMG SRC='file:///etc/a.png'>y<img src=\"http://h/b.png\"/>z", out: "xyz" },
            { tag: "html background", md: "<table background=\"http://h/bg.png\"><td>1</td>", out: "<td>1</td>" },
            { tag: "css picture", md: "<span style=\"background-image: url(file:///x.png)\">t</span>", out: "t</span>" },
            { tag: "tag hidden in a tag", md: "a <im<img/>g src=\"http://h/c.png\"> b", out: "a  b" },
            { tag: "style tag", md: "<style>p { background: url(http://h/d.png) }</style>t", out: "p { background: url(http://h/d.png) }</style>t" },
            { tag: "link stays", md: "[site](https://example.com) !important <b>b</b>", out: "[site](https://example.com) !important <b>b</b>" },
            { tag: "empty", md: "", out: "" }
        ]
    }

    function test_withoutImages(data) {
        compare(ChatText.withoutImages(data.md), data.out)
    }

    function test_withoutImagesHandsOnToHardBreaks() {
        compare(ChatText.withoutImages("a\nb", text => text.replace("\n", "  \n")), "a  \nb")
        compare(ChatText.withoutImages(undefined, text => "never"), undefined)
    }

    function test_escapeMarkdown() {
        compare(ChatText.escapeMarkdown("a*b_c"), "a\\*b\\_c")
        compare(ChatText.escapeMarkdown("\\`{}[]()#+-.!>~|"), "\\\\\\`\\{\\}\\[\\]\\(\\)\\#\\+\\-\\.\\!\\>\\~\\|")
        compare(ChatText.escapeMarkdown("plain words"), "plain words")
    }

    readonly property var qa: [{ role: "user", content: "q0" }, { role: "assistant", content: "a1" },
                               { role: "user", content: "q2" }, { role: "user", content: "q3" },
                               { role: "assistant", content: "a4" }, { role: "assistant", content: "a5" }]

    function test_pairs_data() {
        return [
            { tag: "question with answer", index: 0, pair: [0, 1] },
            { tag: "answer after question", index: 1, pair: [0, 1] },
            { tag: "question followed by question", index: 2, pair: null },
            { tag: "second question", index: 3, pair: [3, 4] },
            { tag: "answer after answer", index: 5, pair: null },
            { tag: "out of range", index: 6, pair: null },
            { tag: "summary", index: -1, pair: null }
        ]
    }

    function test_pairs(data) {
        compare(ChatText.pairIndices(qa, data.index), data.pair)
        compare(ChatText.pairIndices([{ role: "assistant", content: "lead" }], 0), null)
    }

    readonly property var labels: ({ summary: "Summary", question: "Q:", answer: "A:" })

    function test_messagesAsText() {
        const clean = md => ChatText.withoutImages(md)
        const turns = [{ role: "user", content: " q " }, { role: "assistant", content: "see ![c](x.png)" },
                       { role: "assistant", content: "   " }, { role: "error", content: "Error: no" }]
        compare(ChatText.messagesAsText(turns, "", [0, 1], labels, clean), "Q: q\n\nA: see c")
        compare(ChatText.messagesAsText(turns, " The sum ", [-1, 0, 3], labels, clean), "Summary\n\nThe sum\n\nQ: q\n\nA: Error: no")
        // Blank turns, missing turns and an empty summary give no part.
        compare(ChatText.messagesAsText(turns, "", [-1, 2, 9], labels, clean), "")
        // The order given is kept.
        compare(ChatText.messagesAsText(turns, "", [1, 0], labels, clean), "A: see c\n\nQ: q")
    }

    function test_chatMarkdown() {
        const clean = md => md
        const turns = [{ role: "user", content: "a*b_c" }, { role: "assistant", content: "Answer" },
                       { role: "user", content: "second\nline" }, { role: "assistant", content: "two" }]
        compare(ChatText.chatMarkdown(turns, [], clean), "**a\\*b\\_c**\n\nAnswer\n\n**second\nline**\n\ntwo")
        // The summary alone narrows nothing; picked turns go in ascending order.
        compare(ChatText.chatMarkdown(turns, [-1], clean), ChatText.chatMarkdown(turns, [], clean))
        compare(ChatText.chatMarkdown(turns, [-1, 1, 3], clean), "Answer\n\ntwo")
    }

    function pick(list) {
        const object = {}
        for (const index of list)
            object[String(index)] = true
        return object
    }

    function test_toggle_data() {
        return [
            { tag: "shift range", picked: [2], anchor: 2, index: 5, extend: true, after: [2, 3, 4, 5], newAnchor: 2 },
            { tag: "second range adds", picked: [2, 3, 4, 5], anchor: 2, index: 0, extend: true, after: [0, 1, 2, 3, 4, 5], newAnchor: 2 },
            { tag: "range to the summary", picked: [3], anchor: 3, index: -1, extend: true, after: [-1, 0, 1, 2, 3], newAnchor: 3 },
            { tag: "range from the summary", picked: [-1], anchor: -1, index: 3, extend: true, after: [-1, 0, 1, 2, 3], newAnchor: -1 },
            { tag: "shift without anchor", picked: [], anchor: -2, index: 4, extend: true, after: [4], newAnchor: 4 },
            { tag: "plain untick moves anchor", picked: [3, 4], anchor: 3, index: 4, extend: false, after: [3], newAnchor: 4 },
            { tag: "shift never unticks", picked: [4, 5], anchor: 4, index: 5, extend: true, after: [4, 5], newAnchor: 4 }
        ]
    }

    function test_toggle(data) {
        const before = pick(data.picked)
        const result = ChatText.toggled(before, data.anchor, data.index, data.extend)
        compare(ChatText.sortedSelection(result.selection), data.after)
        compare(result.anchor, data.newAnchor)
        // The object given is never changed in place.
        compare(ChatText.sortedSelection(before), data.picked.slice().sort((a, b) => a - b))
    }

    ListModel { id: rows }
    SignalSpy { id: rowsRemoved; target: rows; signalName: "rowsRemoved" }

    readonly property var u0: ({ role: "user", content: "q0" })
    readonly property var a1: ({ role: "assistant", content: "a1" })
    function writing(text) { return { role: "assistant", content: text, streaming: true } }
    function done(turn) { return { role: turn.role, content: turn.content, streaming: false } }

    // The rows the panel shows turns from, and whether each row that stays kept its place (a row
    // removed and added again would be a new delegate: its text converted and laid out anew).
    function test_turnRows_data() {
        const u2 = { role: "user", content: "q2" }
        const answer = { role: "assistant", content: "Hello." }
        return [
            { tag: "a question added", before: [done(u0), done(a1)], turns: [u0, a1, u2], streamed: "",
              after: [done(u0), done(a1), done(u2)], removed: 0 },
            { tag: "the answer begins", before: [done(u0)], turns: [u0], streamed: "Hel",
              after: [done(u0), writing("Hel")], removed: 0 },
            { tag: "the answer grows", before: [done(u0), writing("Hel")], turns: [u0], streamed: "Hello",
              after: [done(u0), writing("Hello")], removed: 0 },
            { tag: "the answer becomes its turn", before: [done(u0), writing(" Hello.\n")], turns: [u0, answer],
              streamed: "", after: [done(u0), done(answer)], removed: 0 },
            { tag: "its turn before the stream is cleared", before: [done(u0), writing("Hello.")],
              turns: [u0, answer], streamed: "Hello.", after: [done(u0), done(answer)], removed: 0 },
            { tag: "an error in the answer's place", before: [done(u0), writing("Hel")],
              turns: [u0, { role: "assistant", content: "Error: no" }], streamed: "",
              after: [done(u0), done({ role: "assistant", content: "Error: no" })], removed: 0 },
            { tag: "an answer that never came", before: [done(u0), writing("Hel")], turns: [u0], streamed: "",
              after: [done(u0)], removed: 1 },
            { tag: "blank text is no answer yet", before: [done(u0)], turns: [u0], streamed: " \n",
              after: [done(u0)], removed: 0 },
            { tag: "another conversation", before: [done(u0), done(a1)], turns: [u2, answer], streamed: "",
              after: [done(u2), done(answer)], removed: 2 },
            { tag: "a turn edited in the middle", before: [done(u0), done(a1), done(u2)],
              turns: [u0, { role: "assistant", content: "a1 again" }, u2], streamed: "",
              after: [done(u0), done({ role: "assistant", content: "a1 again" }), done(u2)], removed: 2 },
            { tag: "reopened while an answer is written", before: [], turns: [u0], streamed: "Hel",
              after: [done(u0), writing("Hel")], removed: 0 }
        ]
    }

    function test_turnRows(data) {
        rows.clear()
        for (const row of data.before)
            rows.append(row)
        rowsRemoved.clear()
        const turns = data.turns.slice()
        ChatText.syncTurnRows(rows, turns, data.streamed)
        const shown = []
        for (let i = 0; i < rows.count; ++i)
            shown.push({ role: rows.get(i).role, content: rows.get(i).content, streaming: rows.get(i).streaming })
        compare(shown, data.after)
        let removed = 0
        for (const args of rowsRemoved.signalArguments)
            removed += args[2] - args[1] + 1
        compare(removed, data.removed)
        compare(turns, data.turns)
        // Brought up to date, the rows stay as they are.
        rowsRemoved.clear()
        ChatText.syncTurnRows(rows, turns, data.streamed)
        compare(rows.count, data.after.length)
        compare(rowsRemoved.count, 0)
    }

    function test_selectAllAndCounts() {
        const all = ChatText.allSelected(3, true)
        compare(ChatText.sortedSelection(all.selection), [-1, 0, 1, 2])
        compare(all.anchor, 2)
        compare(ChatText.selectedTurnCount(all.selection), 3)
        compare(ChatText.allSelected(0, true).anchor, -1)
        compare(ChatText.sortedSelection(ChatText.allSelected(2, false).selection), [0, 1])
        compare(ChatText.sortedSelection(pick([10, -1, 2])), [-1, 2, 10])
    }
}
