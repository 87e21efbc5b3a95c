#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Links in exported documents. Summaries, answers and transcripts are outside text (what was said,
// what an imported file held, what the language model wrote), so a link in them is outside text
// too: only web and mail targets become links, and no target can add to the file around it.
namespace ExportLinks {

// True for a target that may become a link: "http:", "https:" or "mailto:" in any letter case,
// at its very start. Everything else (other schemes, relative paths, a target led by white
// space or written with escapes) is not.
bool isLinkTarget(QStringView target);

// The target as Qt's PDF writer may write it between "(" and ")": ASCII only, with every
// parenthesis, backslash, space and control character percent-encoded, so that it can neither
// end nor escape its string. Empty when the target is no link target or no valid URL.
QByteArray pdfLinkTarget(const QString &target);

} // namespace ExportLinks
