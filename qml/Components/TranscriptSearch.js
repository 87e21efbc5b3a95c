.pragma library

// The transcript search's highlights for one row, free of items so that tests call them directly.
// The segment model finds the matches over all rows in C++ and the rows highlight just those. A
// match is one occurrence of the query: the counter counts what the rows highlight, and stepping
// moves from one highlighted occurrence to the next, also inside one segment.

function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

// The index in `found` (the segment model's matches, in transcript order) of the first match the
// segment shows a part of: one that runs on into it from the row before (a long paragraph cut into
// rows), else its own first; -1 when it has none. A binary search: each row shown asks, and a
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
    if (lo > 0 && list[lo - 1].endSegmentIndex >= segmentIndex)
        return lo - 1
    return lo < list.length && list[lo].segmentIndex === segmentIndex ? lo : -1
}

// The [start, end] ranges in the segment's text (`length` characters) of the matches from
// `first` (firstMatchOf) on that it shows: a match across rows is its part in each.
function rangesIn(found, first, segmentIndex, length) {
    const ranges = []
    for (let i = first; i >= 0 && i < found.length && found[i].segmentIndex <= segmentIndex; ++i) {
        const match = found[i]
        const endRow = match.endSegmentIndex === undefined ? match.segmentIndex : match.endSegmentIndex
        const start = match.segmentIndex < segmentIndex ? 0 : match.start
        const end = endRow > segmentIndex ? length : match.end
        ranges.push([Math.min(start, length), Math.min(end, length)])
    }
    return ranges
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
