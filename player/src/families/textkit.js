// Shared pieces of the text activities (questions, word games, sentences, ordering): a small
// DOM builder, the pure rules they score and lay out by (unit-tested under node), and the
// tile board that the ordering types share.

/** Element builder: h('p', {class: 'x', onclick: fn}, 'text', child…). */
export function h(tag, attrs = {}, ...children) {
  const el = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs || {})) {
    if (v === null || v === undefined || v === false) continue;
    if (k.startsWith('on') && typeof v === 'function') el.addEventListener(k.slice(2), v);
    else if (k === 'class') el.className = v;
    else if (k === 'text') el.textContent = v;
    else if (k === 'style' && typeof v === 'object') Object.assign(el.style, v);
    else if (k in el && typeof v !== 'string') el[k] = v;
    else el.setAttribute(k, v === true ? '' : String(v));
  }
  for (const c of children.flat(Infinity)) {
    if (c === null || c === undefined || c === false) continue;
    el.append(typeof c === 'string' || typeof c === 'number' ? String(c) : c);
  }
  return el;
}

/** Inserts the families' style sheet once per document. */
export function ensureStyle(id, css) {
  if (typeof document === 'undefined' || document.getElementById(id)) return;
  const s = document.createElement('style');
  s.id = id;
  s.textContent = css;
  document.head.append(s);
}

/** A player text with a fallback when the text table lacks the key; `{n}` style fields filled. */
export function say(ctx, key, fallback, fields = {}) {
  let s = '';
  try { s = ctx.t(key); } catch { s = ''; }
  if (!s || s === key) s = fallback;
  return s.replace(/\{(\w+)\}/g, (m, k) => (k in fields ? String(fields[k]) : m));
}

/** The plain text of stored rich text (tags dropped, entities decoded, blanks collapsed). */
export function plainText(ctx, stored) {
  const holder = document.createElement('div');
  holder.append(ctx.html(stored || ''));
  return holder.textContent.replace(/\s+/g, ' ').trim();
}

/** The first of the alternatives an author separated by "|". */
export function firstAlternative(answer) {
  return String(answer).split('|')[0].trim();
}

// ---- Secret word -------------------------------------------------------------------------

const VOWEL_MARKS = /([aeiouAEIOU])[\u0300-\u0304\u0306\u0308\u030a\u030b]+/g;

/** Upper-case letter key used to match a guessed letter with the word's letters. Without
 *  `exact`, accents on vowels are forgiven (á = a, ü = u); ñ and ç stay letters of their own. */
export function letterKey(ch, exact) {
  const up = String(ch).toLocaleUpperCase();
  if (exact) return up.normalize('NFC');
  return up.normalize('NFD').replace(VOWEL_MARKS, '$1').normalize('NFC');
}

/** True when `ch` is something the pupil has to guess (a letter or a digit). */
export function isGuessable(ch) {
  return /[\p{L}\p{N}]/u.test(ch);
}

/** The keys of the secret-word keyboard: the book's or page's letter set (a text), upper-case,
 *  without repeats or blanks, plus every letter of the word the set misses, so that the word can
 *  always be solved. */
export function keypadLetters(set, word, exact) {
  const out = [];
  const seen = new Set();
  const add = (ch) => {
    if (!isGuessable(ch)) return;
    const up = ch.toLocaleUpperCase();
    const k = letterKey(up, exact);
    if (seen.has(k)) return;
    seen.add(k);
    out.push(exact ? up : k);
  };
  for (const ch of Array.from(String(set || ''))) add(ch);
  for (const ch of Array.from(String(word || ''))) add(ch);
  return out;
}

// ---- Word search -------------------------------------------------------------------------

/** A word as it is hidden in the grid: upper case, letters and digits only. */
export function gridWord(word) {
  return Array.from(String(word).toLocaleUpperCase()).filter(isGuessable).join('');
}

/** The three directions words run in: across, down, and diagonally down to the right. */
export const DIRECTIONS = [[0, 1], [1, 0], [1, 1]];

/**
 * Places `words` (already gridWord-ed) in a size×size grid with `rand` ({int(n)}), letters of
 * different words sharing a cell only when they are equal. Returns {grid, placed} where `grid`
 * is rows of letters (null where empty) and `placed[i]` is the list of [row, col] cells of
 * words[i] (null when it could not be placed, which only a word longer than the grid meets).
 */
export function placeWords(words, size, rand) {
  for (let attempt = 0; attempt < 40; attempt++) {
    const grid = Array.from({length: size}, () => Array(size).fill(null));
    const placed = [];
    let ok = true;
    // Longest first places best; the result keeps the words' own order.
    const order = words.map((w, i) => i).sort((a, b) => words[b].length - words[a].length);
    for (const i of order) {
      const cells = placeOne(grid, Array.from(words[i]), size, rand);
      if (!cells && words[i].length <= size) { ok = false; break; }
      placed[i] = cells;
    }
    if (ok) return {grid, placed};
  }
  // Not reached for words that fit: a 10×10 grid takes eight 10-letter words easily.
  return {grid: Array.from({length: size}, () => Array(size).fill(null)), placed: words.map(() => null)};
}

function placeOne(grid, letters, size, rand) {
  const n = letters.length;
  if (n === 0 || n > size) return null;
  const options = [];
  for (const [dr, dc] of DIRECTIONS)
    for (let r = 0; r + dr * (n - 1) < size; r++)
      for (let c = 0; c + dc * (n - 1) < size; c++) options.push([r, c, dr, dc]);
  // Try the options in a random order; take the first that fits.
  for (let left = options.length; left > 0; left--) {
    const k = rand.int(left);
    const [r, c, dr, dc] = options[k];
    options[k] = options[left - 1];
    const cells = [];
    let fits = true;
    for (let j = 0; j < n && fits; j++) {
      const cur = grid[r + dr * j][c + dc * j];
      if (cur !== null && cur !== letters[j]) fits = false;
      cells.push([r + dr * j, c + dc * j]);
    }
    if (!fits) continue;
    cells.forEach(([rr, cc], j) => { grid[rr][cc] = letters[j]; });
    return cells;
  }
  return null;
}

/** Fills the empty cells with letters from `letters` (an array of strings) drawn with `rand`. */
export function fillGrid(grid, letters, rand) {
  const pool = letters.length ? letters : Array.from('ABCDEFGHIJKLMNOPQRSTUVWXYZ');
  return grid.map((row) => row.map((ch) => (ch === null ? pool[rand.int(pool.length)] : ch)));
}

/** The cells on the straight line from a to b (across, down or any diagonal, either way), or
 *  null when a and b are not on one. */
export function lineCells(a, b) {
  const dr = Math.sign(b[0] - a[0]);
  const dc = Math.sign(b[1] - a[1]);
  const lr = Math.abs(b[0] - a[0]);
  const lc = Math.abs(b[1] - a[1]);
  if (lr !== 0 && lc !== 0 && lr !== lc) return null;
  const n = Math.max(lr, lc);
  return Array.from({length: n + 1}, (_, j) => [a[0] + dr * j, a[1] + dc * j]);
}

/** Index of the placed word whose cells are exactly `cells` (in either direction), or -1. */
export function findPlaced(placed, cells, found = []) {
  const key = (cs) => cs.map((c) => c.join(',')).join(';');
  const k = key(cells);
  const rk = key([...cells].reverse());
  return placed.findIndex((p, i) => p && !found[i] && (key(p) === k || key(p) === rk));
}

// ---- Spelling ----------------------------------------------------------------------------

/** The letters offered by a spelling page: a list separated by commas, slashes or blanks
 *  ("b,v", "ll y"), or else each character of the text ("bv"). */
export function spellingChoices(post) {
  const text = String(post || '').trim();
  const parts = /[,;/\s]/.test(text) ? text.split(/[,;/\s]+/) : Array.from(text);
  const out = [];
  for (const p of parts) if (p && !out.some((o) => o.toLocaleLowerCase() === p.toLocaleLowerCase())) out.push(p);
  return out;
}

/** The word cut into pieces: {text} kept as written, {gap: true, answer} where the word has one
 *  of `choices` (longest choice first, letter case ignored). */
export function spellingPieces(word, choices) {
  const w = String(word);
  const low = w.toLocaleLowerCase();
  const sorted = [...choices].sort((a, b) => b.length - a.length);
  const out = [];
  let text = '';
  for (let i = 0; i < w.length;) {
    const c = sorted.find((ch) => low.startsWith(ch.toLocaleLowerCase(), i));
    if (c) {
      if (text) out.push({text});
      text = '';
      out.push({gap: true, answer: w.slice(i, i + c.length)});
      i += c.length;
    } else {
      text += w[i];
      i += 1;
    }
  }
  if (text) out.push({text});
  return out;
}

// ---- Ordering ----------------------------------------------------------------------------

/** The parts a text is put in order by: at "|" when it has one, else at blanks; a single word
 *  is put in order letter by letter. */
export function orderParts(text) {
  const t = String(text).trim();
  if (t.includes('|')) return t.split('|').map((s) => s.trim()).filter(Boolean);
  const words = t.split(/\s+/).filter(Boolean);
  if (words.length > 1) return words;
  return Array.from(t);
}

// ---- Word comparison for dictations -----------------------------------------------------

/**
 * Aligns the pupil's words with the expected ones (longest common subsequence under `eq`).
 * Returns a list of {word, state}: 'ok' (typed and right), 'wrong' (typed, not expected there)
 * and 'missing' (expected, not typed), in reading order.
 */
export function diffWords(typed, expected, eq) {
  const n = typed.length;
  const m = expected.length;
  const L = Array.from({length: n + 1}, () => new Array(m + 1).fill(0));
  for (let i = n - 1; i >= 0; i--)
    for (let j = m - 1; j >= 0; j--)
      L[i][j] = eq(typed[i], expected[j]) ? L[i + 1][j + 1] + 1 : Math.max(L[i + 1][j], L[i][j + 1]);
  const out = [];
  let i = 0;
  let j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && eq(typed[i], expected[j])) { out.push({word: typed[i], state: 'ok'}); i++; j++; }
    else if (j < m && (i >= n || L[i][j + 1] >= L[i + 1][j])) { out.push({word: expected[j], state: 'missing'}); j++; }
    else { out.push({word: typed[i], state: 'wrong'}); i++; }
  }
  return out;
}

/** The words of a text for a dictation: split at blanks, punctuation kept with its word. */
export function words(text) {
  return String(text).trim().split(/\s+/).filter(Boolean);
}

// ---- Tile board (ordering, gap filling by dragging, letters) -----------------------------

/**
 * Tiles carrying `parts` (texts), shuffled into a bank, to be put in order by drag and drop
 * (or select-then-place) through ctx.dnd. Layouts:
 * - 'slots': one empty place per part (`board.slots`, which the caller may put anywhere, for
 *   instance inside the sentences of a gap-filling page); a tile dropped on a taken place
 *   swaps with the tile there (or sends it back to the bank);
 * - 'line': one answer line without places; a tile dropped on the line goes to its end, dropped
 *   on a tile of the line goes before it; the answer is the line in reading order;
 * - 'row': no bank; the tiles stand in one row and a tile dropped on another takes its place.
 * `typing`: letters typed while the focus is in `board.el` (or `board.slots`) fill the first
 * empty place with a bank tile of that letter; Backspace sends the last placed tile back.
 * Returns {el, bank, line, slots, answer() → array of texts (null for an empty place),
 * complete(), mark(wrongFlags), clearMarks(), reset(), destroy()}.
 */
export function tileBoard(ctx, parts, {layout = 'slots', label = '', typing = false, onChange = () => {}} = {}) {
  const say2 = (key, en, f) => say(ctx, key, en, f);
  const tiles = parts.map((p) => h('button', {type: 'button', class: 'tq-tile'}, p));
  const bank = layout === 'row' ? null
    : h('div', {class: 'tq-bank', 'aria-label': say2('tileBank', 'Tiles to place')});
  const line = layout === 'line' || layout === 'row'
    ? h('div', {class: 'tq-line', 'aria-label': label || say2('yourAnswer', 'Your answer')}) : null;
  const slots = layout === 'slots'
    ? parts.map((_, i) => h('span', {class: 'tq-slot', 'data-n': i + 1})) : [];
  const dnd = ctx.dnd({
    onDrop(item, target) {
      const r = drop(item, target);
      if (r !== false) { clearMarks(); relabel(); onChange(); }
      return r;
    },
  });
  if (bank) dnd.addTarget(bank);
  if (line) dnd.addTarget(line);
  for (const s of slots) dnd.addTarget(s);
  for (const t of tiles) {
    dnd.add(t);
    if (layout !== 'slots') dnd.addTarget(t);
  }

  function drop(item, target) {
    if (target === bank) {
      if (item.parentElement === bank) return false;
      bank.append(item);
      return true;
    }
    if (slots.includes(target)) {
      const from = item.parentElement;
      const occupant = target.querySelector('.tq-tile');
      if (occupant === item) return false;
      target.append(item);
      if (occupant) (slots.includes(from) ? from : bank).append(occupant);
      return true;
    }
    if (target === line) {
      line.append(item);
      return true;
    }
    if (tiles.includes(target)) {
      if (target === item) return false;
      const box = target.parentElement;
      if (box === bank && item.parentElement !== bank) { bank.append(item); return true; }
      if (box === bank) { dnd.select(target); return false; } // another tile of the bank: pick it
      const sameBox = item.parentElement === box;
      const kids = Array.from(box.children);
      if (sameBox && kids.indexOf(item) < kids.indexOf(target)) target.after(item);
      else target.before(item);
      return true;
    }
    return false;
  }

  function relabel() {
    slots.forEach((s, i) => {
      const t = s.querySelector('.tq-tile');
      s.setAttribute('aria-label', `${say2('placeN', 'Place {n}', {n: i + 1})}${t ? `: ${t.textContent}` : ''}`);
      s.classList.toggle('tq-filled', !!t);
    });
  }

  function answer() {
    if (layout === 'slots') return slots.map((s) => { const t = s.querySelector('.tq-tile'); return t ? t.textContent : null; });
    return Array.from(line.querySelectorAll('.tq-tile')).map((t) => t.textContent);
  }
  function complete() {
    if (layout === 'slots') return slots.every((s) => s.querySelector('.tq-tile'));
    if (layout === 'line') return !bank.querySelector('.tq-tile');
    return true;
  }
  function placedEls() {
    return layout === 'slots' ? slots : Array.from(line.querySelectorAll('.tq-tile'));
  }
  function mark(flags) {
    placedEls().forEach((e, i) => {
      e.classList.toggle('tq-bad', !!flags[i]);
      if (flags[i]) e.setAttribute('aria-invalid', 'true'); else e.removeAttribute('aria-invalid');
    });
  }
  function clearMarks() {
    for (const e of [...slots, ...tiles]) { e.classList.remove('tq-bad'); e.removeAttribute('aria-invalid'); }
  }
  function reset() {
    dnd.select(null);
    clearMarks();
    const order = ctx.rand.shuffle(tiles);
    (bank || line).append(...order);
    relabel();
  }

  const el = h('div', {class: `tq-board tq-board-${layout}`}, layout === 'row' ? [line] : layout === 'line' ? [line, bank] : [bank]);
  if (typing) {
    const onKey = (e) => {
      if (e.ctrlKey || e.altKey || e.metaKey || e.tqTyped) return;
      e.tqTyped = true; // a place inside the board would see the key twice
      if (e.key === 'Backspace') {
        const full = slots.filter((s) => s.querySelector('.tq-tile'));
        if (!full.length) return;
        e.preventDefault();
        const last = full[full.length - 1];
        bank.append(last.querySelector('.tq-tile'));
        last.focus(); // the focus stays in the word (a moved element loses it)
      } else if (e.key.length === 1 && e.key.trim()) {
        const empty = slots.find((s) => !s.querySelector('.tq-tile'));
        const want = e.key.toLocaleLowerCase();
        const tile = Array.from(bank.querySelectorAll('.tq-tile')).find((t) => t.textContent.toLocaleLowerCase() === want);
        if (!empty || !tile) return;
        e.preventDefault();
        empty.append(tile);
        empty.focus();
      } else return;
      dnd.select(null);
      clearMarks();
      relabel();
      onChange();
    };
    el.addEventListener('keydown', onKey);
    for (const s of slots) s.addEventListener('keydown', onKey);
  }
  reset();
  return {el, bank, line, slots, tiles, answer, complete, mark, clearMarks, reset, destroy: () => dnd.destroy()};
}

// ---- Page picture --------------------------------------------------------------------------

const PIC_CSS = `
.tq-withpic{display:flex;flex-wrap:wrap-reverse;gap:1rem;align-items:flex-start}
.tq-withpic>.tq-main{flex:1 1 18rem;min-width:0}
.tq-pagepic{flex:0 1 auto;max-width:min(16rem,100%)}
.tq-pagepic img,.tq-pagepic>*{max-width:100%;height:auto}
`;

/** The page's own picture (`imaxe` of every page) beside the activity, above it when narrow. */
export function withPicture(page, ctx, content) {
  const im = page.env && page.env.imaxe;
  if (!im || !im.src) return content;
  ensureStyle('tq-pic-style', PIC_CSS);
  return h('div', {class: 'tq-withpic'}, h('div', {class: 'tq-main'}, content),
    h('div', {class: 'tq-pagepic'}, ctx.img(im.src, im.alt || '')));
}
