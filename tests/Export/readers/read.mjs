// Prints, as one JSON object, the HTML each JavaScript Markdown reader makes of each file named on
// the command line: { file: { reader: html } }. Each reader shows raw HTML as written and reads
// the dialect it is set up for on the web; one process reads every file.
import { readFileSync } from 'node:fs';
import MarkdownIt from 'markdown-it';
import { marked } from 'marked';
import * as commonmark from 'commonmark';
import { micromark } from 'micromark';
import { gfm, gfmHtml } from 'micromark-extension-gfm';
import showdown from 'showdown';

const markdownIt = new MarkdownIt({ html: true, linkify: true });
const commonmarkReader = new commonmark.Parser();
const commonmarkWriter = new commonmark.HtmlRenderer();
const showdownConverter = new showdown.Converter({
  tables: true, strikethrough: true, tasklists: true, simplifiedAutoLink: true,
});

const readers = {
  'markdown-it': (text) => markdownIt.render(text),
  marked: (text) => marked.parse(text, { gfm: true, async: false }),
  'commonmark.js': (text) => commonmarkWriter.render(commonmarkReader.parse(text)),
  micromark: (text) => micromark(text, {
    allowDangerousHtml: true, allowDangerousProtocol: true, extensions: [gfm()], htmlExtensions: [gfmHtml()],
  }),
  showdown: (text) => showdownConverter.makeHtml(text),
};

const out = {};
for (const file of process.argv.slice(2)) {
  const text = readFileSync(file, 'utf8');
  out[file] = {};
  for (const [name, read] of Object.entries(readers)) {
    try {
      out[file][name] = read(text);
    } catch (error) {
      out[file][name] = null;
      process.stderr.write(`${name} failed on ${file}: ${error}\n`);
    }
  }
}
process.stdout.write(JSON.stringify(out));
