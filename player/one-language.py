#!/usr/bin/env python3
"""Writes the player's interface texts of one language as a module for a one-language build.

Usage: one-language.py TEXTS_JS LANGUAGE OUT_JS

TEXTS_JS holds the rows "key=text|text|…" (twelve texts, in the player's language order; an empty
text is the one of the related language named by SAME_AS). OUT_JS gets
`export const PLAYER_TEXTS = "key=text\\n…"`, the chosen language's text of every key, which the
build injects in place of the full table. Stops with a message on a row it cannot read.
"""
import json
import re
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[2])
    src, lang, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    text = open(src, encoding='utf-8').read()
    m = re.search(r'SAME_AS\s*=\s*\[([-\d,\s]+)\]', text)
    if not m:
        sys.exit(f'{src}: no SAME_AS table')
    same_as = [int(x) for x in m.group(1).split(',') if x.strip()]
    if not 0 <= lang < len(same_as):
        sys.exit(f'{src}: no language {lang}')
    lines = []
    for n, line in enumerate(text.splitlines(), 1):
        row = re.match(r'^([A-Za-z]\w*)=(.*?)(`\s*\+)?$', line)
        if not row:
            continue
        key, texts = row.group(1), row.group(2).split('|')
        if len(texts) != len(same_as):
            sys.exit(f'{src}:{n}: {key} has {len(texts)} texts, not {len(same_as)}')
        if any(c in row.group(2) for c in ('\\', '`', '${')):
            sys.exit(f'{src}:{n}: {key} holds a backslash, a backquote or "${{"')
        # In language order, as the player fills them, so that a chain of related languages works.
        for i, s in enumerate(texts):
            if not s:
                if same_as[i] < 0:
                    sys.exit(f'{src}:{n}: {key} has no text in language {i}')
                texts[i] = texts[same_as[i]]
        lines.append(f'{key}={texts[lang]}')
    if not lines:
        sys.exit(f'{src}: no rows')
    with open(out, 'w', encoding='utf-8') as f:
        f.write('// Made by the build from the player texts: one language only.\n')
        f.write('export const PLAYER_TEXTS = ' + json.dumps('\n'.join(lines)) + ';\n')


main()
