// What the matching pages ask and how an answer scores, without any DOM: drag texts (13),
// relate (46), classify texts (6) and classify (47). The identification family scores its
// dragged names with the same pair rule.

/** Blanks collapsed, trimmed, lower case: how box names and relation texts are compared. */
export function loose(s) {
  return String(s ?? '').replace(/\s+/g, ' ').trim().toLowerCase();
}

/** True when a column text names a picture file (relate pages may hold pictures). */
export function isPicture(text) {
  return /\.(png|jpe?g|gif|bmp|webp|svg)$/i.test(String(text ?? '').trim());
}

const attr = (e, name) => String(e.attrs?.[name] ?? '').trim();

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
    if (!tile) continue;
    tiles.push(tile);
    const label = attr(e, 'texto');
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
  const partner = (i) => {
    const p = src[i].posy;
    if (/^\d+$/.test(p)) {
      const n = parseInt(p, 10);
      if (n >= 1 && n <= src.length) return n - 1;
    }
    if (p) {
      const j = src.findIndex((r) => r.second && loose(r.second) === loose(p));
      if (j >= 0) return j;
    }
    return i;
  };
  const rows = [];
  const used = new Set();
  src.forEach((r, i) => {
    if (!r.first || r.first === '-') return;
    const j = partner(i);
    if (!src[j].second) return;
    used.add(j);
    rows.push({ label: r.first, answer: src[j].second });
  });
  const tiles = rows.map((r) => r.answer);
  src.forEach((r, j) => { if (r.second && !used.has(j)) tiles.push(r.second); });
  return { rows, tiles };
}

/**
 * Scores rows {label, answer} against `placed` (the tile text in each row's slot, or null).
 * Incomplete while a slot is empty. Pairs are compared as a multiset of (label, text), so equal
 * texts are interchangeable. Returns {result, wrong: [row indexes]}.
 */
export function scorePairs(rows, placed) {
  if (rows.some((_, i) => placed[i] == null)) return { result: 'incomplete', wrong: [] };
  const key = (a, b) => `${a}\u0000${b}`;
  const pool = new Map();
  for (const r of rows) pool.set(key(r.label, r.answer), (pool.get(key(r.label, r.answer)) || 0) + 1);
  const wrong = [];
  rows.forEach((r, i) => {
    const k = key(r.label, placed[i]);
    if (pool.get(k) > 0) pool.set(k, pool.get(k) - 1);
    else wrong.push(i);
  });
  return { result: wrong.length ? 'wrong' : 'right', wrong };
}

/** The box a `caixa` value names among `names` (box names, "" for a box left empty): a number
 *  1…n or a name; -1 when it names none. */
export function boxOf(caixa, names) {
  const c = String(caixa ?? '').trim();
  if (/^\d+$/.test(c)) {
    const k = parseInt(c, 10) - 1;
    return k >= 0 && k < names.length && names[k].trim() ? k : -1;
  }
  if (!c) return -1;
  return names.findIndex((n) => n.trim() && loose(n) === loose(c));
}

/**
 * Type 6: two boxes (`caixa1`, `caixa2`, backgrounds `fondocaixa1/2[trans]`) and the texts
 * `nome[caixa]`. A `caixa` that names neither box means box 2, as the editor stores it. Without
 * `modo` 1 ("Ver destino") each drop is checked at once.
 */
export function classifyTextsModel(page) {
  const boxes = [1, 2].map((k) => {
    const trans = parseInt(page.attr(`fondocaixa${k}`, 'trans', '100'), 10);
    return {
      name: page.text(`caixa${k}`).trim(),
      bg: page.text(`fondocaixa${k}`).trim(),
      opacity: Number.isFinite(trans) ? Math.min(100, Math.max(0, trans)) / 100 : 1,
    };
  });
  const names = boxes.map((b, k) => b.name || String(k + 1));
  const items = page.all('nome').map((e) => ({ text: e.text.trim(), box: boxOf(attr(e, 'caixa'), names) }))
    .filter((it) => it.text).map((it) => ({ ...it, box: it.box < 0 ? 1 : it.box }));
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
  const index = parts.map((n) => {
    if (!n.trim()) return -1;
    boxes.push({ name: n.trim(), bg: '', opacity: 1 });
    return boxes.length - 1;
  });
  const items = [];
  for (const e of page.all('nome')) {
    const text = e.text.trim();
    const k = boxOf(attr(e, 'caixa'), parts);
    if (text && k >= 0) items.push({ text, box: index[k] });
  }
  return { boxes, items, instant: false };
}

/** How many of `items` with text `text` belong in box `box`. */
function wanted(items, text, box) {
  return items.filter((it) => it.text === text && it.box === box).length;
}

/**
 * True when item `i` may go into box `box` now: some item with the same text belongs there and
 * the box does not already hold all of them (`placed[j]` is the box of item j, or null).
 */
export function fits(items, placed, i, box) {
  const text = items[i].text;
  const there = items.filter((it, j) => j !== i && placed[j] === box && it.text === text).length;
  return wanted(items, text, box) > there;
}

/**
 * Scores a classification: `placed[i]` is the box of item i, or null while it is in the bank.
 * Incomplete while an item is unplaced; texts are compared per box as a multiset.
 */
export function scoreClassify(items, placed) {
  if (items.some((_, i) => placed[i] == null)) return { result: 'incomplete', wrong: [] };
  const wrong = [];
  const seen = new Map();
  items.forEach((it, i) => {
    const k = `${placed[i]}\u0000${it.text}`;
    const n = (seen.get(k) || 0) + 1;
    seen.set(k, n);
    if (n > wanted(items, it.text, placed[i])) wrong.push(i);
  });
  return { result: wrong.length ? 'wrong' : 'right', wrong };
}
