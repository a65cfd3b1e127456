// What the text and outline pages ask: the gaps of a text and the items of an outline.
// Pure functions, without the DOM.

// A gap: brackets round text on one line that holds no other bracket and is not all blanks.
const GAP = /\[([^[\]\n]*[^[\]\s][^[\]\n]*)\]/;

/**
 * Splits a text page's text into plain parts and gaps. A gap is a word or phrase in square
 * brackets: "[answer]" or "[answer|other accepted answer]". Brackets that hold nothing but
 * blanks, or that are not closed on the same line, stay as text.
 * → [{text} | {gap: 'answer|other', first: 'answer', n}] with n counting gaps from 1.
 */
export function parseGaps(text) {
  let n = 0;
  // Split at the gaps, the odd pieces are the gaps' insides.
  return String(text ?? '').split(GAP).flatMap((s, i) => (i % 2
    ? { gap: s, first: s.split('|').map((x) => x.trim()).find((x) => x) || s.trim(), n: ++n }
    : s ? { text: s } : []));
}

/** The different choices a text's gaps offer: the first answer of every gap, once each. */
export const gapChoices = (parts) => [...new Set(parts.filter((p) => p.gap).map((p) => p.first))];

const BLANK = '[o]';

/**
 * Reads an outline: lines split at "|" (and at line feeds), each line's level given by its
 * leading blanks or "-" (the distinct indent widths of the text, smallest first, are levels
 * 0, 1, 2…). A line holding "[o]" is a blank item whose answer is its text without the mark.
 * → a forest [{text, blank, level, children}] (empty lines are skipped).
 */
export function parseOutline(text) {
  const rows = [];
  for (const raw of String(text ?? '').split(/\||\r?\n/)) {
    const lead = /^[ \t\-\u2013\u2014]*/.exec(raw)[0];
    let body = raw.slice(lead.length).trim();
    const blank = body.includes(BLANK);
    if (blank) body = body.split(BLANK).join('').replace(/\s+/g, ' ').trim();
    if (body) rows.push([lead.replace(/\t/g, '  ').length, { text: body, blank, children: [] }]);
  }
  const widths = [...new Set(rows.map((r) => r[0]))].sort((a, b) => a - b);
  // The open items, innermost last, under a root that holds the forest.
  const stack = [{ level: -1, children: [] }];
  for (const [indent, node] of rows) {
    node.level = widths.indexOf(indent);
    while (stack[stack.length - 1].level >= node.level) stack.pop();
    stack[stack.length - 1].children.push(node);
    stack.push(node);
  }
  return stack[0].children;
}

/** Every node of an outline forest, depth first. */
export const outlineNodes = (forest) => forest.flatMap((n) => [n, ...outlineNodes(n.children)]);
