// What the text and outline pages ask: the gaps of a text and the items of an outline.
// Pure functions, without the DOM.

/**
 * Splits a text page's text into plain parts and gaps. A gap is a word or phrase in square
 * brackets: "[answer]" or "[answer|other accepted answer]". Brackets that hold nothing but
 * blanks, or that are not closed on the same line, stay as text.
 * → [{text} | {gap: 'answer|other', first: 'answer', n}] with n counting gaps from 1.
 */
export function parseGaps(text) {
  const s = String(text ?? '');
  const parts = [];
  let plain = '';
  let n = 0;
  let i = 0;
  while (i < s.length) {
    const open = s.indexOf('[', i);
    if (open < 0) break;
    const close = s.indexOf(']', open + 1);
    const nl = s.indexOf('\n', open + 1);
    const inner = close < 0 ? '' : s.slice(open + 1, close);
    if (close < 0 || (nl >= 0 && nl < close) || !inner.trim() || inner.includes('[')) {
      plain += s.slice(i, open + 1);
      i = open + 1;
      continue;
    }
    plain += s.slice(i, open);
    if (plain) parts.push({ text: plain });
    plain = '';
    const first = inner.split('|').map((x) => x.trim()).find((x) => x) || inner.trim();
    parts.push({ gap: inner, first, n: ++n });
    i = close + 1;
  }
  plain += s.slice(i);
  if (plain) parts.push({ text: plain });
  return parts;
}

/** The different choices a text's gaps offer: the first answer of every gap, once each. */
export function gapChoices(parts) {
  const seen = new Set();
  const out = [];
  for (const p of parts) {
    if (p.gap === undefined || seen.has(p.first)) continue;
    seen.add(p.first);
    out.push(p.first);
  }
  return out;
}

const BLANK = '[o]';

/**
 * Reads an outline: lines split at "|" (and at line feeds), each line's level given by its
 * leading blanks or "-" (the distinct indent widths of the text, smallest first, are levels
 * 0, 1, 2…). A line holding "[o]" is a blank item whose answer is its text without the mark.
 * → a forest [{text, blank, level, children}] (empty lines are skipped).
 */
export function parseOutline(text) {
  const lines = String(text ?? '').split(/\||\r?\n/);
  const rows = [];
  for (const raw of lines) {
    const m = /^[ \t\-\u2013\u2014]*/.exec(raw);
    const indent = m[0].replace(/\t/g, '  ').length;
    let body = raw.slice(m[0].length).trim();
    if (!body) continue;
    const blank = body.includes(BLANK);
    if (blank) body = body.split(BLANK).join('').replace(/\s+/g, ' ').trim();
    if (!body) continue;
    rows.push({ indent, text: body, blank });
  }
  const widths = [...new Set(rows.map((r) => r.indent))].sort((a, b) => a - b);
  const roots = [];
  const stack = [];
  for (const r of rows) {
    const node = { text: r.text, blank: r.blank, level: widths.indexOf(r.indent), children: [] };
    while (stack.length && stack[stack.length - 1].level >= node.level) stack.pop();
    (stack.length ? stack[stack.length - 1].children : roots).push(node);
    stack.push(node);
  }
  return roots;
}

/** Every node of an outline forest, depth first. */
export function outlineNodes(forest) {
  const out = [];
  const walk = (list) => {
    for (const n of list) {
      out.push(n);
      walk(n.children);
    }
  };
  walk(forest);
  return out;
}
