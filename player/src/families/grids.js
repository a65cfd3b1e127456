// Page family "grids": squares (36), formulas (49) and memory (51). Also the small pieces the
// panels family shares with it (letter boxes, typing on from box to box).
import { h } from '../ui/dom.js';
import * as A from './arith.js';
import { view, result, btn, invalid, attr, hidden, field, judge, ARROWS, body } from './numkit.js'; // also the number pages' style sheet


// ---------------------------------------------------------------------------- shared pieces

/** A box for one typed letter. */
export const letterBox = (label, cls) => field({ class: cls,
  autocapitalize: 'off', spellcheck: 'false', maxlength: '1', 'aria-label': label });

/** Typing a letter in one of `boxes` moves on to the next; `changed(box)` runs first. */
export const chain = (boxes, changed) => boxes.forEach((box, i) => box.addEventListener('input', () => {
  changed(box);
  if (box.value && boxes[i + 1]) boxes[i + 1].focus();
}));

const { str } = A;

/** Whether the page's setting `name` is on ("1"). */
const on = (page, name) => str(page.text(name)) === '1';

// --------------------------------------------------------------------------------- squares

const TASKS = ['taskCopy', 'taskFlip', 'taskMirror', 'taskShift'];
const DARK = [1, 3, 8]; // colours that take white numbers
const SIZE = A.ROWS * A.COLS;

function squaresView(page, ctx) {
  const { t } = ctx;
  const { COLS } = A;
  const authored = on(page, 'modo');
  const colours = on(page, 'valor');
  const task = A.intIn(page.text('forma'), 0, 3, 0);
  const make = () => (authored ? A.readPattern(page.all('etiqueta').map((e) => str(e.text)))
    : A.randomPattern(ctx.rand, colours));
  let target; // the squares to paint, row by row
  let painted = Array(SIZE).fill(0); // the pupil's squares, row by row
  let chosen = 1;
  let palette = null;
  let focusAt = 0;
  const el = body(h('p', { class: 'zn-text' }, t(TASKS[task])));

  // A square (or a colour button) in colour v, its number shown on it; 0 is empty.
  const paint = (sq, v) => {
    sq.style.background = v ? A.PALETTE[v - 1] : '#fff';
    sq.style.color = DARK.includes(v) ? '#fff' : '';
    sq.textContent = v || '';
  };
  const captioned = (key, grid) => h('div', null, hidden('p', 'zg-caption', t(key)), grid);

  // The pattern, read only: a picture made of squares, its colour numbers as text.
  const model = h('div', { class: 'zg-grid', role: 'img' }, Array.from({ length: SIZE }, () => h('span', { class: 'zg-sq' })));

  // The pupil's squares: a grid of buttons with one tab stop, moved through with the arrows.
  const board = h('div', { class: 'zg-grid', role: 'grid', 'aria-label': t('yourSquares') });
  const squares = [];
  for (let r = 0; r < A.ROWS; r++) {
    const row = h('div', { role: 'row', style: { display: 'contents' } });
    for (let c = 0; c < COLS; c++) {
      const i = r * COLS + c;
      const sq = btn('zg-sq', { role: 'gridcell', tabindex: i ? '-1' : '0',
        onclick() {
          painted[i] = painted[i] === chosen ? 0 : chosen;
          show(i);
          move(i);
        },
        onkeydown(e) {
          const [dx, dy] = ARROWS[e.key] || [];
          if (dx === undefined) return;
          e.preventDefault();
          const j = i + dx + dy * COLS;
          if (j < 0 || j >= SIZE || (dx && Math.floor(j / COLS) !== r)) return;
          move(j);
          squares[j].focus();
        } });
      squares.push(sq);
      row.appendChild(sq);
      name(i);
    }
    board.appendChild(row);
  }
  // Names square i, with its colour once painted.
  function name(i) {
    squares[i].setAttribute('aria-label', t('cell', { r: Math.floor(i / COLS) + 1, c: (i % COLS) + 1 })
      + (painted[i] ? `: ${painted[i]}` : ''));
  }
  // Square i as painted, without a wrong mark.
  function show(i) {
    paint(squares[i], painted[i]);
    name(i);
    squares[i].classList.remove('zg-bad');
  }
  function move(i) {
    squares[focusAt].tabIndex = -1;
    focusAt = i;
    squares[i].tabIndex = 0;
  }

  const tools = h('div');
  // A new pattern to copy, with the colours on offer: the palette when the pattern may have
  // several, else its one colour.
  const setUp = () => {
    const pattern = make();
    const flat = pattern.flat();
    target = A.transform(pattern, task).flat();
    [...model.children].forEach((sq, i) => paint(sq, flat[i]));
    model.setAttribute('aria-label', `${t('pattern')}: ${pattern.map((row) => row.map((v) => v || '\u00b7').join('')).join(' / ')}`);
    const used = [...new Set(target.filter((v) => v))];
    chosen = used[0] || 1;
    if (palette) palette.remove();
    palette = null;
    if (used.length <= 1 && !colours) return;
    const buttons = [];
    for (let v = 1; v <= 8; v++) {
      const b = btn('zg-colour', { 'aria-pressed': String(v === chosen), 'aria-label': t('colour', { n: v }),
        onclick() {
          chosen = v;
          for (const o of buttons) o.setAttribute('aria-pressed', String(o === b));
        } });
      paint(b, v);
      buttons.push(b);
    }
    palette = h('div', { class: 'zg-palette', role: 'group', 'aria-label': t('colours') }, buttons);
    tools.appendChild(palette);
  };

  setUp();
  el.append(h('div', { class: 'zg-pair' }, captioned('pattern', model), captioned('yourSquares', board)), tools);
  return view(true, el, {
    check() {
      if (!painted.some((v) => v)) return result();
      return judge(squares, (sq, i) => sq.classList.toggle('zg-bad', painted[i] !== target[i]));
    },
    reset() {
      if (!authored) setUp();
      painted = Array(SIZE).fill(0);
      squares.forEach((_, i) => show(i));
    },
  });
}

// -------------------------------------------------------------------------------- formulas

const chars = (v) => Array.from(String(v ?? ''));

/** The rows of a formulas page: per position the letter, its mark ('i', 's' or '') and a blank flag. */
export function formulaRows(page) {
  const rows = [];
  for (const e of page.all('etiqueta')) {
    const flags = chars(e.text);
    const letters = chars(e.attrs.texto).slice(0, 16);
    const marks = chars(e.attrs.posy);
    const cells = letters.map((letter, i) => ({ letter, mark: marks[i] === 'i' || marks[i] === 's' ? marks[i] : '',
      blank: flags[i] === '0' && letter.trim() !== '' }));
    while (cells.length && cells[cells.length - 1].letter.trim() === '') cells.pop();
    if (cells.length) rows.push(cells);
  }
  return rows;
}

function formulaActivity(page) {
  return on(page, 'modo') && formulaRows(page).some((r) => r.some((c) => c.blank));
}

function formulasView(page, ctx) {
  const activity = formulaActivity(page);
  const el = h('div', { class: 'zn zg-formulas' });
  const blanks = []; // [input, the letter wanted]
  formulaRows(page).forEach((cells, r) => {
    const line = h('div', { class: 'zg-formula', role: 'group', 'aria-label': ctx.t('formula', { n: r + 1 }) });
    for (const cell of cells) {
      let node = cell.letter;
      if (activity && cell.blank) {
        node = letterBox(ctx.t('gap', { n: blanks.length + 1 }));
        blanks.push([node, cell.letter]);
      } else if (!cell.mark) node = h('span', null, node);
      line.appendChild(cell.mark ? h(cell.mark === 'i' ? 'sub' : 'sup', null, node) : node);
    }
    el.appendChild(line);
  });
  chain(blanks.map(([b]) => b), (b) => b.classList.remove('zg-bad'));
  return view(activity, el, {
    check() {
      if (!activity || blanks.some(([b]) => !b.value)) return result();
      return judge(blanks, ([b, want]) => invalid(b, 'zg-bad', b.value !== want));
    },
    reset() {
      for (const [b] of blanks) {
        b.value = '';
        invalid(b, 'zg-bad', false);
      }
    },
  });
}

// ---------------------------------------------------------------------------------- memory

const SHOW_MS = 3000;

function memoryView(page, ctx) {
  const { t } = ctx;
  const count = page.text('valor');
  const numbers = on(page, 'forma');
  const scatter = on(page, 'modo');
  const framed = on(page, 'cadro');
  const pics = {};
  for (const p of page.all('peza')) {
    const k = str(p.text);
    if ((k === '1' || k === '2') && !pics[k]) pics[k] = str(p.attrs.imaxe);
  }
  const picName = (k) => t('picture', { n: k });
  const face = (k) => (pics[k] ? ctx.img(pics[k], picName(k))
    : h('span', { class: 'zg-symbol', role: 'img', 'aria-label': picName(k) }, '\u2605\u25cf'[k - 1]));

  const board = h('div', { class: 'zg-mem' });
  // The squares cover themselves after a while.
  const peek = () => ctx.timer.after(SHOW_MS, cover);
  // Another look: the squares show again for the same time, and the choices start afresh.
  const again = btn('zn-button', { hidden: true, onclick: () => {
    picked = [];
    draw(true);
    peek();
  } }, t('showAgain'));
  const el = body(
    h('p', { class: 'zg-prompt' }, numbers ? t('memoryOrder') : [t('memoryPick'), face(1)]), board, again);

  let round;
  let cards = [];
  let picked = [];
  let playing = false;
  // Square i's name, with what it shows when `what` is given.
  const name = (i, what) => t('square', { n: i + 1 }) + (what ? `: ${what}` : '');

  function lay() {
    round = A.memoryRound(ctx.rand, count, numbers, scatter);
    picked = [];
    cards = [];
    const slots = Array(round.cells).fill(null);
    round.squares.forEach((sq, i) => { slots[sq.place] = i; });
    board.replaceChildren(...slots.map((i) => {
      if (i === null) return hidden('span');
      cards[i] = btn('zg-card' + (framed ? '' : ' zg-faint'), { onclick: () => choose(i) });
      return cards[i];
    }));
    draw(true);
  }
  // Draws the cards: `shown`, what each shows (not to be chosen yet); covered, each one's number
  // in the order chosen, or whether it is chosen.
  function draw(shown) {
    playing = !shown;
    again.hidden = shown;
    round.squares.forEach(({ show }, i) => {
      const b = cards[i];
      const k = picked.indexOf(i);
      const what = shown ? (numbers ? show : picName(show)) : numbers && k >= 0 ? k + 1 : '';
      b.replaceChildren(shown && !numbers ? face(show) : String(what));
      b.setAttribute('aria-label', name(i, what));
      b.classList.remove('zg-bad');
      attr(b, 'aria-disabled', shown ? 'true' : null);
      attr(b, 'aria-pressed', shown || numbers ? null : String(k >= 0));
    });
  }
  const cover = () => draw(false);
  function choose(i) {
    if (!playing) return;
    const k = picked.indexOf(i);
    // Taking back a numbered square takes back the ones chosen after it.
    if (k < 0) picked.push(i);
    else picked.splice(k, numbers ? Infinity : 1);
    cover();
  }
  lay();
  return view(true, el, {
    start() {
      if (!playing) peek();
    },
    check() {
      if (!playing || !picked.length || (numbers && picked.length < round.squares.length)) return result();
      const mark = (i, bad) => cards[i].classList.toggle('zg-bad', bad);
      // Numbers: each chosen square must have the number of its turn. Pictures: the squares of
      // the first picture must be chosen, only the others chosen by mistake are marked.
      return numbers ? judge(picked, (i, k) => mark(i, round.squares[i].show !== k + 1))
        : judge(round.squares, ({ show }, i) => {
          const chosen = picked.includes(i);
          mark(i, chosen && show !== 1);
          return chosen !== (show === 1);
        });
    },
    reset() {
      lay();
      peek();
    },
  });
}

export default {
  types: [36, 49, 51],
  isActivity(page) {
    return page.type !== 49 || formulaActivity(page);
  },
  build(page, ctx) {
    return (page.type === 36 ? squaresView : page.type === 49 ? formulasView : memoryView)(page, ctx);
  },
};
