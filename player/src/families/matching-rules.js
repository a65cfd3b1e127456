// What the matching pages ask and how an answer scores, without any DOM: drag texts (13),
// relate (46), classify texts (6) and classify (47). The identification family scores its
// dragged names with the same pair rule.
import { clampInt } from './placing.js';

/** Blanks collapsed, trimmed, lower case: how box names and relation texts are compared. */
export function loose(s) {
  return String(s ?? '').replace(/\s+/g, ' ').trim().toLowerCase();
}

/** True when a column text names a picture file (relate pages may hold pictures). */
export function isPicture(text) {
  return /\.(png|jpe?g|gif|bmp|webp|svg)$/i.test(String(text ?? '').trim());
}

/** An element's attribute, trimmed ('' when absent). */
export const attr = (e, name) => String(e.attrs?.[name] ?? '').trim();

/**
 * Type 13: each `unir` is a dragged text (its content) and the fixed text it goes onto (`texto`).
 * Returns rows {label, answer} in file order and the tiles (every dragged text). A dragged text
 * without a fixed text has no row: it stays in the bank as a decoy.
 */
export function dragTextsModel(page) {
  const rows = [];
  const tiles = [];
  for (const e of page.all('unir')) {
    const tile = e.text.trim();
    const label = attr(e, 'texto');
    if (!tile) continue;
    tiles.push(tile);
    if (label) rows.push({ label, answer: tile });
  }
  return { rows, tiles };
}

/**
 * Type 46: each `etiqueta` is a row, its content the first column ("-" when only the second
 * column was filled), `texto` the second column and `posy` the relation. The relation names the
 * partner in the second column: a row number (1 = the first row of the page), or the partner's
 * text; anything else (empty included) means the row's own second column. Rows whose first column
 * is "-" or whose partner is empty ask nothing; second-column texts that no row asks for stay in
 * the bank as decoys. A partner asked for by two rows gives two tiles.
 */
export function relateModel(page) {
  const src = page.all('etiqueta').map((e) => ({
    first: e.text.trim(), second: attr(e, 'texto'), posy: attr(e, 'posy'),
  }));
  // The row whose second column row `i` asks for.
  const partner = (i) => {
    const p = src[i].posy;
    const n = /^\d+$/.test(p) ? +p : 0;
    if (n >= 1 && n <= src.length) return n - 1;
    const j = p ? src.findIndex((r) => r.second && loose(r.second) === loose(p)) : -1;
    return j < 0 ? i : j;
  };
  const rows = [];
  const used = new Set();
  src.forEach((r, i) => {
    const j = partner(i);
    if (!r.first || r.first === '-' || !src[j].second) return;
    used.add(j);
    rows.push({ label: r.first, answer: src[j].second });
  });
  const tiles = rows.map((r) => r.answer);
  src.forEach((r, j) => { if (r.second && !used.has(j)) tiles.push(r.second); });
  return { rows, tiles };
}

/** A score: right unless some index is `wrong`. */
export const scored = (wrong) => ({ result: wrong.length ? 'wrong' : 'right', wrong });

/** The score while an answer is missing. */
export const incomplete = () => ({ result: 'incomplete', wrong: [] });

/**
 * Scores answers compared as a multiset: incomplete while one of `placed` (one per expected key)
 * is missing, else wrong at the indexes of `given` keys that `expected` cannot pay for, taken in
 * order (a key given more often than expected is wrong from its extra occurrences on).
 */
function scoreKeys(placed, expected, given) {
  if (expected.some((_, i) => placed[i] == null)) return incomplete();
  const pool = new Map();
  for (const k of expected) pool.set(k, (pool.get(k) || 0) + 1);
  const wrong = [];
  given.forEach((k, i) => {
    if (pool.get(k) > 0) pool.set(k, pool.get(k) - 1);
    else wrong.push(i);
  });
  return scored(wrong);
}

const key = (a, b) => `${a}\u0000${b}`;

/**
 * Scores rows {label, answer} against `placed` (the tile text in each row's slot, or null).
 * Incomplete while a slot is empty. Pairs are compared as a multiset of (label, text), so equal
 * texts are interchangeable. Returns {result, wrong: [row indexes]}.
 */
export function scorePairs(rows, placed) {
  return scoreKeys(placed, rows.map((r) => key(r.label, r.answer)), rows.map((r, i) => key(r.label, placed[i])));
}

/** The box a `caixa` value names among `names` (box names, "" for a box left empty): a number
 *  1…n or a name; -1 when it names none. */
export function boxOf(caixa, names) {
  const c = String(caixa ?? '').trim();
  if (/^\d+$/.test(c)) return names[c - 1]?.trim() ? c - 1 : -1;
  return c ? names.findIndex((n) => n.trim() && loose(n) === loose(c)) : -1;
}

/** The texts of a classify page's `nome` elements (blank ones left out), each with the box its
 *  `caixa` names among `names` (-1 for none): [[text, box]]. */
const named = (page, names) => page.all('nome').map((e) => [e.text.trim(), boxOf(attr(e, 'caixa'), names)])
  .filter(([text]) => text);

/**
 * Type 6: two boxes (`caixa1`, `caixa2`, backgrounds `fondocaixa1/2[trans]`) and the texts
 * `nome[caixa]`. A `caixa` that names neither box means box 2, as the editor stores it. Without
 * `modo` 1 ("Ver destino") each drop is checked at once.
 */
export function classifyTextsModel(page) {
  const boxes = [1, 2].map((k) => ({
    name: page.text(`caixa${k}`).trim(),
    bg: page.text(`fondocaixa${k}`).trim(),
    opacity: clampInt(page.attr(`fondocaixa${k}`, 'trans'), 0, 100, 100) / 100,
  }));
  const names = boxes.map((b, k) => b.name || String(k + 1));
  const items = named(page, names).map(([text, k]) => ({ text, box: k < 0 ? 1 : k }));
  return { boxes, items, instant: page.text('modo').trim() !== '1' };
}

/**
 * Type 47: `caixa1` holds up to four box names joined by "," (a part left empty is a box the
 * author did not fill, which keeps the numbering); each `nome[caixa]` names its box by number or
 * by name. A word whose box names no box cannot be classified and is left out.
 */
export function classifyModel(page) {
  const parts = page.text('caixa1').split(',').slice(0, 4);
  const boxes = [];
  const index = parts.map((n) => (n.trim() ? boxes.push({ name: n.trim() }) - 1 : -1));
  const items = named(page, parts).filter(([, k]) => k >= 0).map(([text, k]) => ({ text, box: index[k] }));
  return { boxes, items, instant: false };
}

/**
 * True when item `i` may go into box `box` now: some item with the same text belongs there and
 * the box does not already hold all of them (`placed[j]` is the box of item j, or null).
 */
export function fits(items, placed, i, box) {
  const text = items[i].text;
  let room = 0;
  items.forEach((it, j) => {
    if (it.text === text) room += (it.box === box) - (j !== i && placed[j] === box);
  });
  return room > 0;
}

/**
 * Scores a classification: `placed[i]` is the box of item i, or null while it is in the bank.
 * Incomplete while an item is unplaced; texts are compared per box as a multiset.
 */
export function scoreClassify(items, placed) {
  return scoreKeys(placed, items.map((it) => key(it.box, it.text)), items.map((it, i) => key(placed[i], it.text)));
}
