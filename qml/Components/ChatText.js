.pragma library

// The chat panel's text rules, kept free of items so that tests call them directly: which links
// may open, Markdown without images for copies and exports, escaping for exported questions, and
// the index arithmetic of copying and picking turns, and the rows the panel shows its turns from.
// Arrays and objects passed in are never changed (syncTurnRows changes the list model it is given).
// What the panel shows is converted by markdownDisplay, with HTML off.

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

// Markdown with every image reduced to its alt text, for copies and exports (a Markdown file
// opened elsewhere should not fetch anything either): inline images ("![alt](url)"), reference
// images ("![alt][ref]", "![alt][]", "![alt]"), HTML img tags, style tags and tags with a style or
// a background picture (the text between tags stays: nothing of the answer is lost). Tags are removed until none is left, so one hidden inside another
// ("<im<img/>g ...>") goes too. An image the patterns cannot parse (brackets inside its alt text)
// loses its "!" and stays at most a link. `hardBreaks`, when given, then makes single line
// breaks hard (the exporter's rule), so the text keeps the model's lines.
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
        for (let before = ""; before !== text;) {
            before = text
            text = text.replace(/<img\b[^>]*>/gi, "")
            text = text.replace(/<(?:image|picture|source|svg|video|object|embed|link|style)\b[^>]*>/gi, "")
            text = text.replace(/<[a-z][^>]*(?:\sbackground\s*=|background(?:-image)?\s*:|url\s*\(|\sstyle\s*=)[^>]*>/gi, "")
        }
    }
    return hardBreaks ? hardBreaks(text) : text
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

// Brings `rows` (a ListModel of { role, content, streaming }) to the turns in `messages`, followed
// by the answer being written while `streamed` holds text. Rows that stay keep their delegates: a
// new turn is added, never the whole list made anew (each answer would be converted and laid out
// again), and the answer being written becomes its finished turn in its own row, so the text on
// screen stays as it is. Rows from the first that differs are made anew (another conversation).
function syncTurnRows(rows, messages, streamed) {
    const turns = messages || []
    const same = (row, turn) => !row.streaming && row.role === turn.role && row.content === String(turn.content)
    let kept = 0
    while (kept < rows.count && kept < turns.length && same(rows.get(kept), turns[kept]))
        ++kept
    const streamingAt = rows.count > 0 && rows.get(rows.count - 1).streaming ? rows.count - 1 : -1
    // The streamed text, when not cleared yet, is that of the turn it became.
    const becameTurn = streamingAt === kept && kept < turns.length && turns[kept].role === "assistant"
    if (becameTurn) {
        rows.set(kept, { role: "assistant", content: String(turns[kept].content), streaming: false })
        ++kept
    }
    // Nor is a streamed text still there that the last turn holds.
    const last = turns.length > 0 ? turns[turns.length - 1] : null
    const answered = becameTurn || (last !== null && last.role === "assistant"
                                    && String(last.content).trim() === String(streamed).trim())
    const writing = !isBlank(streamed) && !answered
    const keepStreaming = writing && streamingAt === kept && kept === turns.length
    if (!keepStreaming && rows.count > kept)
        rows.remove(kept, rows.count - kept)
    for (let i = kept; i < turns.length; ++i)
        rows.append({ role: String(turns[i].role), content: String(turns[i].content), streaming: false })
    if (keepStreaming) {
        if (rows.get(kept).content !== streamed)
            rows.setProperty(kept, "content", String(streamed))
    } else if (writing) {
        rows.append({ role: "assistant", content: String(streamed), streaming: true })
    }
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

// The dots behind a waiting text.
function dots(count) {
    return ".".repeat(Math.max(0, count))
}
