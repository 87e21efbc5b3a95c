.pragma library

// The chat panel's text rules, kept free of items so that tests call them directly: which links
// may open, Markdown that can never fetch an image, escaping for exported questions, and the
// index arithmetic of copying and picking turns. Arrays and objects passed in are never changed.

const summaryIndex = -1
const noAnchor = -2

// Links in answers and summaries come from model output that echoes transcripts and other
// recordings, so only the web and mail open; file:, smb:, custom handlers and relative links
// (which Qt would resolve against the interface's own resources) are ignored.
function isOpenableLink(link) {
    const text = link === undefined || link === null ? "" : String(link)
    return /^(https?:\/\/[^\s]|mailto:[^\s])/i.test(text)
}

// A backslash before every character that Markdown could read as markup.
function escapeMarkdown(text) {
    if (text === undefined || text === null)
        return ""
    return String(text).replace(/[\\`*_{}\[\]()#+\-.!>~|]/g, "\\$&")
}

// Markdown with every image reduced to its alt text, so that showing it never reads a local file
// or asks the network: inline images ("![alt](url)"), reference images ("![alt][ref]",
// "![alt][]", "![alt]"), HTML img tags and HTML that names a background picture. An image the
// patterns cannot parse (brackets inside its alt text) loses its "!" and stays at most a link,
// which opens only through isOpenableLink. `hardBreaks`, when given, then makes single line
// breaks hard (the exporter's rule), so the shown text keeps the model's lines.
function withoutImages(md, hardBreaks) {
    if (md === undefined || md === null || md === "")
        return md
    let text = String(md)
    if (text.indexOf("!") >= 0 || text.indexOf("<") >= 0) {
        // Inline, with an optional title and one level of parentheses inside the destination.
        text = text.replace(/!\[([^\[\]]*)\]\(\s*(?:<[^>\n]*>|(?:[^()\s]|\([^()\s]*\))*)(?:\s+(?:"[^"]*"|'[^']*'|\([^)]*\)))?\s*\)/g,
                            "$1")
        // Full, collapsed and shortcut references.
        text = text.replace(/!\[([^\[\]]*)\](?:\[[^\[\]]*\])?/g, "$1")
        // Whatever still opens as "![" cannot become an image without its "!".
        text = text.replace(/!(?=\[)/g, "")
        text = text.replace(/<img\b[^>]*>/gi, "")
        text = text.replace(/<(?:image|picture|source|svg|video|object|embed)\b[^>]*>/gi, "")
        text = text.replace(/<[a-z][^>]*(?:\sbackground\s*=|background(?:-image)?\s*:|url\s*\()[^>]*>/gi, "")
    }
    return hardBreaks ? hardBreaks(text) : text
}

// Markdown whose headings fit the interface's type scale. Qt draws a first-level heading at twice
// the body size and a second-level one at 1.5 times, larger than the panel's own title; shown in
// the panel, levels 1 and 2 become level 3 (1.2 times the body) and every deeper level becomes
// level 4 (the body size, bold), so levels 5 and 6 are no longer smaller than the text under them.
// Setext headings ("Title" over "===" or "---") become level 3 the same way. Fenced code, list
// items and quotes are left as they are. For display only: copies and exports keep the levels.
function cappedHeadings(md) {
    if (md === undefined || md === null || md === "")
        return md
    const text = String(md)
    if (!/[#=-]/.test(text))
        return text
    const fenceOpen = /^ {0,3}(`{3,}|~{3,})/
    const atx = /^( {0,3})(#{1,6})(?=[ \t]|$)(.*)$/
    const setextUnderline = /^ {0,3}(=+|-+)\s*$/
    const thematicBreak = /^ {0,3}([-*_])(?:[ \t]*\1){2,}\s*$/
    const listOrQuote = /^ {0,3}(?:(?:[-+*]|\d{1,9}[.)])(?:[ \t]|$)|>)/
    const otherBlock = /^(?: {4}|\t| {0,3}<| {0,3}\|)/
    const out = []
    let fence = ""
    // Where the paragraph being read starts in `out`; -1 between blocks, -2 inside a list item,
    // quote or other block that a setext underline cannot turn into a heading.
    let block = -1
    for (const line of text.split("\n")) {
        if (fence !== "") {
            out.push(line)
            const close = fenceOpen.exec(line)
            if (close && close[1].charAt(0) === fence.charAt(0) && close[1].length >= fence.length
                    && line.trim() === close[1])
                fence = ""
            continue
        }
        const open = fenceOpen.exec(line)
        if (open) {
            fence = open[1]
            block = -1
            out.push(line)
            continue
        }
        const heading = atx.exec(line)
        if (heading) {
            out.push(heading[1] + (heading[2].length <= 2 ? "###" : "####") + heading[3])
            block = -1
            continue
        }
        if (block >= 0 && setextUnderline.test(line)) {
            const content = out.splice(block).map(part => part.trim()).join(" ")
            out.push("### " + content)
            block = -1
            continue
        }
        if (line.trim() === "" || thematicBreak.test(line))
            block = -1
        else if (listOrQuote.test(line))
            block = -2
        else if (block === -1)
            block = otherBlock.test(line) ? -2 : out.length
        out.push(line)
    }
    return out.join("\n")
}

// [question, answer] around a turn, or null when the turn has no partner.
function pairIndices(messages, index) {
    const list = messages || []
    if (index < 0 || index >= list.length)
        return null
    if (list[index].role === "user")
        return index + 1 < list.length && list[index + 1].role !== "user" ? [index, index + 1] : null
    return index > 0 && list[index - 1].role === "user" ? [index - 1, index] : null
}

function isBlank(text) {
    return text === undefined || text === null || String(text).trim() === ""
}

// The turns (and the summary under -1) as plain text for minutes, in the order given.
// `labels` holds the translated `summary`, `question` and `answer` words; `clean` prepares a
// Markdown text (the screen's withoutImages).
function messagesAsText(messages, summary, indices, labels, clean) {
    const list = messages || []
    const parts = []
    for (const index of indices || []) {
        if (index === summaryIndex) {
            if (!isBlank(summary))
                parts.push(labels.summary + "\n\n" + String(clean(summary)).trim())
            continue
        }
        const turn = index >= 0 && index < list.length ? list[index] : null
        if (!turn || isBlank(turn.content))
            continue
        const prefix = turn.role === "user" ? labels.question : labels.answer
        parts.push(prefix + " " + String(clean(turn.content)).trim())
    }
    return parts.join("\n\n")
}

// The chat of an export as Markdown: the picked turns, or every turn when none is picked (the
// summary has a section of its own). Questions are bold paragraphs with their markup escaped.
function chatMarkdown(messages, sortedSelection, clean) {
    const list = messages || []
    let indices = (sortedSelection || []).filter(index => index >= 0)
    if (indices.length === 0)
        indices = list.map((turn, index) => index)
    const pieces = []
    for (const index of indices) {
        const turn = index < list.length ? list[index] : null
        if (!turn || isBlank(turn.content))
            continue
        const text = String(clean(turn.content)).trim()
        pieces.push(turn.role === "user" ? "**" + escapeMarkdown(text) + "**" : text)
    }
    return pieces.join("\n\n")
}

function selectionKeys(selection) {
    return Object.keys(selection || {}).filter(key => selection[key] === true)
}

function sortedSelection(selection) {
    return selectionKeys(selection).map(key => parseInt(key, 10)).sort((a, b) => a - b)
}

function selectedTurnCount(selection) {
    return selectionKeys(selection).filter(key => parseInt(key, 10) >= 0).length
}

// A click on an item in selection mode: { selection, anchor } after it. A Shift range ticks
// everything between the anchor and the item and never unticks; a plain click toggles the item
// and moves the anchor there.
function toggled(selection, anchor, index, extend) {
    const next = {}
    for (const key of selectionKeys(selection))
        next[key] = true
    let newAnchor = anchor
    if (extend && anchor !== noAnchor) {
        for (let i = Math.min(anchor, index); i <= Math.max(anchor, index); ++i)
            next[String(i)] = true
    } else if (next[String(index)] === true) {
        delete next[String(index)]
        newAnchor = index
    } else {
        next[String(index)] = true
        newAnchor = index
    }
    return { selection: next, anchor: newAnchor }
}

// Everything the panel offers: the summary when it has text and every turn; the anchor lands on
// the last turn, or on the summary when there is none.
function allSelected(turnCount, hasSummary) {
    const next = {}
    if (hasSummary)
        next[String(summaryIndex)] = true
    for (let i = 0; i < turnCount; ++i)
        next[String(i)] = true
    return { selection: next, anchor: turnCount > 0 ? turnCount - 1 : summaryIndex }
}

// Where the finished paragraphs of a streamed answer end, scanning from `from` (the start of a
// paragraph, outside any fenced code): just after the last blank line that ends a paragraph and is
// followed by the start of an unindented line, outside fences. `from` when nothing is settled
// yet. The streaming view renders settled paragraphs once and re-renders only the rest, so a long
// answer does not lay out all of its Markdown again for every piece.
function settledEnd(text, from) {
    const source = text === undefined || text === null ? "" : String(text)
    let end = from
    let fence = false
    let pos = from
    let hasContent = false
    for (;;) {
        const newline = source.indexOf("\n", pos)
        if (newline < 0)
            break
        const line = source.substring(pos, newline)
        pos = newline + 1
        if (/^ {0,3}(```|~~~)/.test(line)) {
            fence = !fence
            hasContent = true
            continue
        }
        if (line.trim() !== "") {
            hasContent = true
            continue
        }
        if (!fence && hasContent && pos < source.length && !/\s/.test(source.charAt(pos)))
            end = pos
    }
    return end
}

// The dots behind a waiting text.
function dots(count) {
    return ".".repeat(Math.max(0, count))
}
