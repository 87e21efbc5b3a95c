#pragma once

struct cmark_node;

// The addresses of a Markdown export's text as links of its tree. GitHub's reading links the web
// and mail addresses that text holds, and so did the file until it escaped "www." and "://" in
// text (other readers link them too, each by rules of its own, and marked ran such a link on into a
// code span and left a tag). The file keeps those escapes; the addresses GitHub's reading finds in
// the text become links of the tree instead, which every reader shows, plain CommonMark too, with
// the same target. The PDF links the same addresses; the plain text and Word files show text as text.
// Pure and thread-safe.
namespace MarkdownAddressLinks {

// Each address that cmark-gfm's autolink extension finds in a text node of the inert tree
// `document` becomes a link showing it: a "www." address to "http://" and the address, a web
// address to itself, a mail address to "mailto:" and the address. Text inside a link stays as it
// is, and code holds no text nodes. Each text is read as it stands, with what stands before it in
// the tree ("www." starts an address only at the start of a line, after a space, an emphasis or
// strikethrough marker or "("); an address ends where its text node does, before a code span or
// emphasis that follows it. A target that no link of the tree may have (xmpp:, ftp:, see
// MarkdownTree::writableDestination) leaves its address as text.
void link(cmark_node *document);

} // namespace MarkdownAddressLinks
