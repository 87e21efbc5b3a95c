.pragma library

// The transcript search's text rules for one row, free of items so that tests call them directly.
// The segment model finds the matches over all rows in C++. A match is one occurrence of the
// query: the counter counts what the rows highlight, and stepping moves from one highlighted
// occurrence to the next, also inside one segment.

function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

// Where `query` occurs in `text`, case-insensitively and literally: [start, end] pairs in order,
// never overlapping.
function occurrences(text, query) {
    const plain = text === undefined || text === null ? "" : String(text)
    const ranges = []
    if (query === undefined || query === null || String(query).length === 0)
        return ranges
    const wanted = String(query)
    const lower = plain.toLowerCase()
    const lowerQuery = wanted.toLowerCase()
    if (lower.length === plain.length && lowerQuery.length === wanted.length) {
        let from = 0
        for (;;) {
            const at = lower.indexOf(lowerQuery, from)
            if (at < 0)
                break
            ranges.push([at, at + lowerQuery.length])
            from = at + lowerQuery.length
        }
    } else {
        // Lower-casing changed a length (a few letters outside ASCII): positions come from a
        // case-insensitive literal pattern instead.
        const pattern = new RegExp(wanted.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"), "gi")
        let m
        while ((m = pattern.exec(plain)) !== null) {
            if (m[0].length === 0)
                break
            ranges.push([m.index, m.index + m[0].length])
        }
    }
    return ranges
}

// The index in `found` (in transcript order, as the segment model's matches()) of the segment's
// first occurrence; -1 when the segment has none. A binary search: each row shown asks, and a
// common word in a long meeting has tens of thousands of occurrences.
function firstMatchOf(found, segmentIndex) {
    const list = found || []
    let lo = 0
    let hi = list.length
    while (lo < hi) {
        const mid = (lo + hi) >> 1
        if (list[mid].segmentIndex < segmentIndex)
            lo = mid + 1
        else
            hi = mid
    }
    return lo < list.length && list[lo].segmentIndex === segmentIndex ? lo : -1
}

// The text escaped, each range wrapped in a coloured span: `currentColour` for the range numbered
// `current` (-1: none), `otherColour` for the others.
function highlighted(text, ranges, current, currentColour, otherColour) {
    const plain = String(text)
    const span = colour => "<span style=\"background-color: " + colour + "; padding: 2px 4px; border-radius: 2px;\">"
    let out = ""
    let pos = 0
    for (let r = 0; r < ranges.length; ++r) {
        out += escapeHtml(plain.substring(pos, ranges[r][0]))
        out += span(r === current ? currentColour : otherColour)
                + escapeHtml(plain.substring(ranges[r][0], ranges[r][1])) + "</span>"
        pos = ranges[r][1]
    }
    return out + escapeHtml(plain.substring(pos))
}
