// Shared pieces of the text activities (questions, word games, sentences, ordering): the pure
// rules they score and lay out by (unit-tested under node), the answer-marking and checking
// pattern of their pages, and the tile board that the ordering types share.
import { h, addStyle } from '../ui/dom.js';

/** A div of class `cls` (none when null) holding `children`. */
export const div = (cls, ...children) => h('div', {class: cls}, children);

/**
 * A family of text activities: `builders` by page type, shown with the sheet `css` (added once as
 * `id`), each page beside the page's own picture unless `bare` of it; a page that isActivity()
 * finds empty is shown, not scored.
 */
export function family(id, css, builders, isActivity, bare) {
  return {
    types: Object.keys(builders).map(Number),
    isActivity,
    build(page, ctx) {
      addStyle(id, css);
      const v = builders[page.type](page, ctx);
      if (!isActivity(page)) v.activity = false;
      if (!bare?.(page)) v.el = withPicture(page, ctx, v.el);
      return v;
    },
  };
}

/** Marks an answer control right or wrong after a check (cleared with bad = false). */
export function mark(el, bad) {
  el.classList.toggle('tq-bad', bad);
  el[bad ? 'setAttribute' : 'removeAttribute']('aria-invalid', 'true');
}

/**
 * The view of a page whose answer is a list of parts, each {filled(), check() → right, reset()}:
 * Check gives `hint` until every part is filled, then marks every part and is right when all are.
 * `boards` are tile boards freed with the page.
 */
export function view(el, parts, hint, boards = []) {
  return {
    activity: true,
    el,
    start() {},
    check() {
      if (parts.some((p) => !p.filled())) return {result: 'incomplete', hint};
      // Every part is checked (and marked), not only up to the first wrong one.
      return {result: parts.filter((p) => !p.check()).length ? 'wrong' : 'right'};
    },
    reset() { for (const p of parts) p.reset(); },
    destroy() { for (const b of boards) b.destroy(); },
  };
}

/** A typed answer compared with `expected`: a one-line text field (or `tag`) with `attrs`, as a
 *  part of view() with the field as `el`. */
export function typed(ctx, expected, attrs, tag = 'input') {
  const el = h(tag, {type: 'text', class: 'tq-text', autocomplete: 'off', spellcheck: 'false', ...attrs});
  return answer(el, () => ctx.compare(el.value, expected));
}

/** An answer control (field or list) as a part of view(): filled when it has a value, right when
 *  right() says so; a change clears its mark. */
export function answer(el, right) {
  el.addEventListener('input', () => mark(el, false));
  return {
    el,
    filled: () => !!el.value.trim(),
    check() { const ok = right(); mark(el, !ok); return ok; },
    reset() { el.value = ''; mark(el, false); },
  };
}

/** Runs `after` when the view (or part) `v` is reset, after its own reset. */
export function onReset(v, after) {
  const reset = v.reset;
  v.reset = () => { reset(); after(); };
  return v;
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
  for (const ch of Array.from(`${set || ''}${word || ''}`)) {
    if (!isGuessable(ch)) continue;
    const up = ch.toLocaleUpperCase();
    const k = letterKey(up, exact);
    if (seen.has(k)) continue;
    seen.add(k);
    out.push(exact ? up : k);
  }
  return out;
}

// ---- Word search -------------------------------------------------------------------------

/** A word as it is hidden in the grid: upper case, letters and digits only. */
export function gridWord(word) {
  return Array.from(String(word).toLocaleUpperCase()).filter(isGuessable).join('');
}

/** A size×size grid of empty cells (null). */
const emptyGrid = (size) => Array.from({length: size}, () => Array(size).fill(null));

/**
 * Places `words` (already gridWord-ed) in a size×size grid with `rand` ({int(n)}), letters of
 * different words sharing a cell only when they are equal. Returns {grid, placed} where `grid`
 * is rows of letters (null where empty) and `placed[i]` is the list of [row, col] cells of
 * words[i] (null when it could not be placed, which only a word longer than the grid meets).
 */
export function placeWords(words, size, rand) {
  for (let attempt = 0; attempt < 40; attempt++) {
    const grid = emptyGrid(size);
    const placed = [];
    // Longest first places best; the result keeps the words' own order.
    const order = words.map((w, i) => i).sort((a, b) => words[b].length - words[a].length);
    if (order.every((i) => (placed[i] = placeOne(grid, Array.from(words[i]), size, rand)) || words[i].length > size))
      return {grid, placed};
  }
  // Not reached for words that fit: a 10×10 grid takes eight 10-letter words easily.
  return {grid: emptyGrid(size), placed: words.map(() => null)};
}

/** Places one word across, down or diagonally down to the right at a random place where it
 *  fits; returns its cells, or null. */
function placeOne(grid, letters, size, rand) {
  const n = letters.length;
  if (n === 0 || n > size) return null;
  const options = [];
  for (const [dr, dc] of [[0, 1], [1, 0], [1, 1]])
    for (let r = 0; r + dr * (n - 1) < size; r++)
      for (let c = 0; c + dc * (n - 1) < size; c++) options.push([r, c, dr, dc]);
  // Try the options in a random order; take the first that fits.
  for (let left = options.length; left > 0; left--) {
    const k = rand.int(left);
    const [r, c, dr, dc] = options[k];
    options[k] = options[left - 1];
    const cells = letters.map((_, j) => [r + dr * j, c + dc * j]);
    if (cells.every(([rr, cc], j) => grid[rr][cc] === null || grid[rr][cc] === letters[j])) {
      cells.forEach(([rr, cc], j) => { grid[rr][cc] = letters[j]; });
      return cells;
    }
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
  const lr = Math.abs(b[0] - a[0]);
  const lc = Math.abs(b[1] - a[1]);
  if (lr && lc && lr !== lc) return null;
  return Array.from({length: Math.max(lr, lc) + 1},
    (_, j) => [a[0] + Math.sign(b[0] - a[0]) * j, a[1] + Math.sign(b[1] - a[1]) * j]);
}

/** Index of the placed word whose cells are exactly `cells` (in either direction), or -1. */
export function findPlaced(placed, cells, found = []) {
  const key = (cs) => cs.join(';');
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
      out.push({gap: true, answer: w.slice(i, i += c.length)});
    } else text += w[i++];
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
  const list = words(t);
  return list.length > 1 ? list : Array.from(t);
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
    else if (j < m && (i >= n || L[i][j + 1] >= L[i + 1][j])) out.push({word: expected[j++], state: 'missing'});
    else out.push({word: typed[i++], state: 'wrong'});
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
 * Returns {el, slots, answer() → array of texts (null for an empty place), complete(),
 * mark(wrongFlags), reset(), destroy()}.
 */
export function tileBoard(ctx, parts, layout, typing) {
  const tiles = parts.map((p) => h('button', {type: 'button', class: 'tq-tile'}, p));
  const bank = layout === 'row' ? null : h('div', {class: 'tq-bank', 'aria-label': ctx.t('tileBank')});
  const line = layout === 'slots' ? null : h('div', {class: 'tq-line', 'aria-label': ctx.t('yourAnswer')});
  const slots = line ? [] : parts.map((_, i) => h('span', {class: 'tq-slot', 'data-n': i + 1}));
  const tileIn = (box) => box.querySelector('.tq-tile');
  const tilesIn = (box) => [...box.querySelectorAll('.tq-tile')];
  const dnd = ctx.dnd({onDrop: drop});
  for (const t of [bank, line, ...slots]) if (t) dnd.addTarget(t);
  for (const t of tiles) {
    dnd.add(t);
    if (line) dnd.addTarget(t);
  }

  // Moves a dropped tile (then clears the marks); false when nothing moved.
  function drop(item, target) {
    const from = item.parentElement;
    if (target === bank) {
      if (from === bank) return false;
      bank.append(item);
    } else if (slots.includes(target)) {
      const occupant = tileIn(target);
      if (occupant === item) return false;
      target.append(item);
      if (occupant) (slots.includes(from) ? from : bank).append(occupant);
    } else if (target === line) line.append(item);
    else if (tiles.includes(target)) {
      if (target === item) return false;
      const box = target.parentElement;
      if (box === bank) {
        if (from === bank) { dnd.select(target); return false; } // another tile of the bank: pick it
        bank.append(item);
      } else if (from === box && [...box.children].indexOf(item) < [...box.children].indexOf(target)) target.after(item);
      else target.before(item);
    } else return false;
    changed();
    return true;
  }

  // After a move: old marks go, each place is named anew with its number and tile, and marked
  // filled or not.
  function changed() {
    for (const e of [...slots, ...tiles]) mark(e, false);
    slots.forEach((s, i) => {
      const t = tileIn(s);
      s.setAttribute('aria-label', ctx.t('placeN', {n: i + 1}) + (t ? `: ${t.textContent}` : ''));
      s.classList.toggle('tq-filled', !!t);
    });
  }

  function reset() {
    dnd.select(null);
    (bank || line).append(...ctx.rand.shuffle(tiles));
    changed();
  }

  const el = div(`tq-board tq-board-${layout}`, line, bank);
  if (typing) {
    const onKey = (e) => {
      if (e.ctrlKey || e.altKey || e.metaKey || e.tqTyped) return;
      e.tqTyped = true; // a place inside the board would see the key twice
      if (e.key === 'Backspace') {
        const last = slots.filter(tileIn).pop();
        if (!last) return;
        e.preventDefault();
        bank.append(tileIn(last));
        last.focus(); // the focus stays in the word (a moved element loses it)
      } else if (e.key.length === 1 && e.key.trim()) {
        const empty = slots.find((s) => !tileIn(s));
        const want = e.key.toLocaleLowerCase();
        const tile = tilesIn(bank).find((t) => t.textContent.toLocaleLowerCase() === want);
        if (!empty || !tile) return;
        e.preventDefault();
        empty.append(tile);
        empty.focus();
      } else return;
      dnd.select(null);
      changed();
    };
    for (const t of [el, ...slots]) t.addEventListener('keydown', onKey);
  }
  reset();
  return {
    el,
    slots,
    answer: () => (line ? tilesIn(line) : slots.map(tileIn)).map((t) => (t ? t.textContent : null)),
    complete: () => (layout === 'line' ? !tileIn(bank) : slots.every(tileIn)),
    mark: (flags) => (line ? tilesIn(line) : slots).forEach((e, i) => mark(e, !!flags[i])),
    reset,
    destroy: () => dnd.destroy(),
  };
}

// ---- Page picture --------------------------------------------------------------------------

/** The page's own picture (`imaxe` of every page) beside the activity, above it when narrow. */
export function withPicture(page, ctx, content) {
  const pic = pagePicture(page, ctx, 'tq-pagepic');
  if (!pic) return content;
  addStyle('tq-pic', '.tq-withpic{display:flex;flex-wrap:wrap-reverse;gap:1rem;align-items:flex-start}' +
    '.tq-main{flex:1 1 18rem;min-width:0}' +
    '.tq-pagepic{max-width:min(16rem,100%)}' +
    '.tq-pagepic img,.tq-pagepic>*{max-width:100%;height:auto}');
  return div('tq-withpic', div('tq-main', content), pic);
}

/** The page's own picture in a div of class `cls`, or null when the page has none. */
export function pagePicture(page, ctx, cls) {
  const im = page.env?.imaxe;
  return im?.src ? div(cls, ctx.img(im.src, im.alt || '')) : null;
}
