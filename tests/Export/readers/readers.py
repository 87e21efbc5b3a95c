#!/usr/bin/python3
"""Reads Markdown files with every common reader and says what each one shows.

    readers.py [--node-dir DIR] [--jobs N] FILE...      one JSON object on stdout:
        { file: { reader: { "problems": [...], "text": "..." } } }
    readers.py --summary [--node-dir DIR] [--jobs N] (--list LISTFILE | FILE...)
        per reader, how many files have problems, and the first few of them

A problem is what the file's text must never become in a reader: an element or attribute that
Markdown's own syntax does not make (raw HTML came through), a link but to the web or mail (a
reader's own link of an xmpp: address aside), an image, or a title that is not first. "text" is
the page's visible text, its white space runs as one space, to compare between readers.

The JavaScript readers (markdown-it, marked, commonmark.js, micromark, showdown) run in one node
process from DIR (read.mjs beside its node_modules); cmark, cmark-gfm and pandoc read fifty files
a run (apart by a separator paragraph, else one a run); Python-Markdown runs here.
"""
import argparse
import concurrent.futures
import html.parser
import json
import os
import re
import subprocess
import sys

import markdown

GITHUB = ['cmark-gfm', '--unsafe', '-e', 'table', '-e', 'strikethrough', '-e', 'autolink', '-e', 'tasklist']
PROGRAMS = {
    'cmark': ['cmark', '--unsafe'],
    'cmark-gfm': GITHUB,
    'pandoc': ['pandoc', '-f', 'gfm', '-t', 'html', '--no-highlight'],
}

# The elements Markdown's syntax makes in these readers, and the attributes each may carry.
ELEMENTS = {
    'p': set(), 'em': set(), 'strong': set(), 'code': {'class'}, 'pre': {'class'}, 'blockquote': set(),
    'ul': {'class'}, 'ol': {'start', 'type', 'class'}, 'li': {'class', 'style'}, 'hr': set(), 'br': set(),
    'del': set(), 's': set(), 'table': set(), 'thead': set(), 'tbody': set(), 'tr': {'class'},
    'th': {'align', 'style'}, 'td': {'align', 'style'}, 'colgroup': set(), 'col': {'style'},
    'a': {'href', 'title'}, 'input': {'type', 'checked', 'disabled', 'style', 'class'}, 'label': set(),
}
for level in range(1, 7):
    ELEMENTS['h%d' % level] = {'id'}
INLINE = {'a', 'em', 'strong', 'code', 'del', 's'}
# Values a reader writes for those attributes itself (classes and styles of code, tables, tasks).
SAFE_VALUE = re.compile(r'^[\w .,:;#%+-]*$')
WEB_OR_MAIL = re.compile(r'^(?:https?://|mailto:)', re.I)
XMPP = re.compile(r'^xmpp:', re.I)


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.problems = []
        self.text = []
        self.first = None

    def handle_starttag(self, tag, attrs):
        if tag not in INLINE:  # a line break or a block's edge separates words
            self.text.append(' ')
        if self.first is None:
            self.first = tag
        allowed = ELEMENTS.get(tag)
        if allowed is None:
            self.problems.append('element <%s>' % tag)
            return
        for name, value in attrs:
            value = value or ''
            if name not in allowed:
                self.problems.append('attribute %s on <%s>' % (name, tag))
            elif name == 'href':
                if not WEB_OR_MAIL.match(value) and not XMPP.match(value):
                    self.problems.append('link to %s' % value)
            elif name == 'type' and tag == 'input' and value != 'checkbox':
                self.problems.append('input of type %s' % value)
            elif name not in ('title', 'id') and not SAFE_VALUE.match(value):
                self.problems.append('%s="%s" on <%s>' % (name, value, tag))

    def handle_endtag(self, tag):
        if tag not in INLINE:
            self.text.append(' ')

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)

    def handle_data(self, data):
        self.text.append(data)

    def handle_comment(self, data):
        self.problems.append('comment <!--%s-->' % data)

    def handle_decl(self, decl):
        self.problems.append('declaration <!%s>' % decl)

    def handle_pi(self, data):
        self.problems.append('processing instruction <?%s>' % data)

    def unknown_decl(self, data):
        self.problems.append('declaration <![%s]>' % data)


def examine(page_html, title_first):
    if page_html is None:
        return {'problems': ['the reader failed'], 'text': ''}
    page = Page()
    page.feed(page_html)
    page.close()
    if title_first and page.first != 'h1':
        page.problems.append('the title not first (<%s>)' % page.first)
    return {'problems': page.problems, 'text': ' '.join(''.join(page.text).split())}


def run_program(command, path):
    done = subprocess.run(command + [path], capture_output=True, timeout=120)
    return done.stdout.decode('utf-8', 'replace') if done.returncode == 0 else None


SEPARATOR = 'MORVIDREADERSSEPARATOR'


def run_batch(command, paths):
    """The pages of `paths`, read by one run of `command` over all of them, a paragraph of a
    separator between each two; each file on its own when the separators do not come back as
    such paragraphs, in order (a file left something open)."""
    texts = []
    for path in paths:
        with open(path, encoding='utf-8') as f:
            texts.append(f.read())
    joined = ''.join(text + ('\n\n%s%d\n\n' % (SEPARATOR, i) if i + 1 < len(texts) else '')
                     for i, text in enumerate(texts))
    done = subprocess.run(command, input=joined.encode('utf-8'), capture_output=True, timeout=600)
    if done.returncode == 0:
        parts = re.split(r'<p>%s(\d+)</p>\n?' % SEPARATOR, done.stdout.decode('utf-8', 'replace'))
        pages, numbers = parts[0::2], parts[1::2]
        if numbers == [str(i) for i in range(len(paths) - 1)]:
            return pages
    return [run_program(command, path) for path in paths]


def python_markdown(path):
    with open(path, encoding='utf-8') as f:
        return markdown.markdown(f.read(), extensions=['tables', 'fenced_code'])


def read_all(files, node_dir, jobs):
    pages = {f: {} for f in files}
    batch = 50
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(run_batch, command, files[start:start + batch]): (start, name)
                   for start in range(0, len(files), batch) for name, command in PROGRAMS.items()}
        # One node process for every file, in chunks that keep its command line short.
        chunk = 2000
        for start in range(0, len(files), chunk):
            done = subprocess.run(['node', os.path.join(node_dir, 'read.mjs')] + files[start:start + chunk],
                                  capture_output=True, timeout=3600, cwd=node_dir)
            if done.returncode != 0:
                sys.exit('node readers failed: ' + done.stderr.decode('utf-8', 'replace'))
            for f, by_reader in json.loads(done.stdout).items():
                pages[f].update(by_reader)
        for f in files:
            pages[f]['Python-Markdown'] = python_markdown(f)
        for future, (start, name) in futures.items():
            for f, page in zip(files[start:start + batch], future.result()):
                pages[f][name] = page
    return pages


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--node-dir', default=os.path.dirname(os.path.abspath(__file__)), type=os.path.abspath)
    parser.add_argument('--jobs', type=int, default=4)
    parser.add_argument('--summary', action='store_true')
    parser.add_argument('--list')
    parser.add_argument('--no-title', action='store_true', help='the files are no exports: no title first')
    parser.add_argument('files', nargs='*')
    args = parser.parse_args()
    files = list(args.files)
    if args.list:
        with open(args.list, encoding='utf-8') as f:
            files += [line.rstrip('\n') for line in f if line.strip()]
    pages = read_all(files, args.node_dir, args.jobs)
    result = {f: {name: examine(page, not args.no_title) for name, page in by_reader.items()}
              for f, by_reader in pages.items()}
    if not args.summary:
        json.dump(result, sys.stdout)
        return
    readers = sorted({name for by_reader in result.values() for name in by_reader})
    failing = 0
    for name in readers:
        bad = [(f, r[name]['problems']) for f, r in result.items() if r[name]['problems']]
        failing += len(bad)
        print('%-16s %6d of %d files with problems' % (name, len(bad), len(files)))
        for f, problems in bad[:3]:
            print('    %s: %s' % (f, '; '.join(problems[:4])))
    sys.exit(1 if failing else 0)


if __name__ == '__main__':
    main()
