// Page family "grids": squares (36), formulas (49) and memory (51).
import { addStyle } from '../ui/dom.js';
import * as A from './arith.js';
import { h, tx } from './numkit.js';

addStyle('zk-grids', `
.zg{display:flex;flex-direction:column;gap:.8rem;align-items:flex-start;max-width:100%}
.zg-pair{display:flex;flex-wrap:wrap;gap:1.2rem;align-items:flex-start}
.zg-grid{display:grid;grid-template-columns:repeat(8,1.9rem);gap:2px;background:#888;border:2px solid #888}
.zg-grid .zg-sq{box-sizing:border-box;width:1.9rem;height:1.9rem;min-width:0;min-height:0;border:0;padding:0;margin:0;font:inherit;
  font-size:.75rem;background:#fff;color:#000;display:flex;align-items:center;justify-content:center}
.zg-sq.zg-dark{color:#fff}
button.zg-sq:focus-visible{outline:3px solid #1a5fb4;outline-offset:-3px}
.zg-bad{box-shadow:inset 0 0 0 3px #c01c28;background-image:repeating-linear-gradient(45deg,transparent 0 4px,rgba(192,28,40,.35) 4px 6px)}
.zg-palette{display:flex;flex-wrap:wrap;gap:.3rem}
.zg-colour{min-width:2.4rem;min-height:2.4rem;border:2px solid #555;border-radius:.3rem;font:inherit;font-weight:bold}
.zg-colour[aria-pressed=true]{outline:3px solid #1a5fb4;outline-offset:2px}
.zg-caption{margin:0 0 .3rem;font-weight:bold}
.zg-mem{display:grid;gap:.5rem;grid-template-columns:repeat(auto-fill,minmax(4.5rem,1fr));width:min(32rem,100%)}
.zg-card{box-sizing:border-box;aspect-ratio:1;min-height:4.5rem;font:inherit;font-size:1.6rem;border:3px solid #555;
  border-radius:.4rem;background:#fff;color:#000;padding:.2rem;display:flex;align-items:center;justify-content:center}
.zg-card.zg-faint{border:2px dotted #bbb}
.zg-card img{max-width:100%;max-height:100%;object-fit:contain}
.zg-card[aria-pressed=true]{background:#cfe1ff;border-color:#1a5fb4;border-style:solid}
.zg-card[aria-disabled=true]{cursor:default}
.zg-symbol{font-size:2rem;line-height:1}
.zg-prompt{display:flex;gap:.6rem;align-items:center;margin:0}
.zg-prompt img{max-height:3rem}
.zg-formulas{display:flex;flex-direction:column;gap:.5rem;font-size:1.6rem}
.zg-formula{display:flex;align-items:baseline;gap:1px;white-space:pre}
.zg-formula input{width:1.5em;font:inherit;font-size:inherit;text-align:center;padding:0}
.zg-formula sub input,.zg-formula sup input{font-size:.8em}
.zg-formula input.zg-bad{outline:3px dashed #c01c28}
`);

// --------------------------------------------------------------------------------- squares

function squaresView(page, ctx) {
  const authored = page.text('modo').trim() === '1';
  const colours = page.text('valor').trim() === '1';
  const task = A.intIn(page.text('forma'), 0, 3, 0);
  const make = () => (authored ? A.readPattern(page.all('etiqueta').map((e) => String(e.text ?? '').trim()))
    : A.randomPattern(ctx.rand, colours));
  let pattern = make();
  let target = A.transform(pattern, task);
  let painted = A.readPattern([]);
  const el = h('div', { class: 'zg' });
  const keys = ['taskCopy', 'taskFlip', 'taskMirror', 'taskShift'];
  const en = ['Copy the pattern', 'Paint the pattern upside down', 'Paint the mirror image of the pattern',
    'Paint the pattern moved one square to the right'];
  el.appendChild(h('p', { class: 'zn-text' }, tx(ctx, keys[task], {}, en[task])));

  const paint = (sq, v) => {
    sq.style.background = v ? A.PALETTE[v - 1] : '#fff';
    sq.classList.toggle('zg-dark', v === 3 || v === 8 || v === 1);
    sq.textContent = v ? String(v) : '';
  };
  const cellName = (r, c) => tx(ctx, 'cell', { r: r + 1, c: c + 1 }, 'Row {r}, column {c}');

  // The pattern, read only: a picture made of squares, its colour numbers as text.
  const model = h('div', { class: 'zg-grid', role: 'img' });
  const modelSq = [];
  for (let r = 0; r < A.ROWS; r++) for (let c = 0; c < A.COLS; c++) {
    const sq = h('span', { class: 'zg-sq' });
    modelSq.push(sq);
    model.appendChild(sq);
  }
  const drawModel = () => {
    modelSq.forEach((sq, i) => paint(sq, pattern[Math.floor(i / A.COLS)][i % A.COLS]));
    const rows = pattern.map((row) => row.map((v) => v || '\u00b7').join(''));
    model.setAttribute('aria-label', `${tx(ctx, 'pattern', {}, 'Pattern')}: ${rows.join(' / ')}`);
  };

  // The colours on offer: the palette when the pattern may have several, else its one colour.
  let chosen = 1;
  let palette = null;
  const used = () => [...new Set(target.flat().filter((v) => v))];
  const buildPalette = () => {
    const one = used().length <= 1 && !colours;
    chosen = used()[0] || 1;
    if (one) {
      if (palette) palette.remove();
      palette = null;
      return;
    }
    const buttons = [];
    const next = h('div', { class: 'zg-palette', role: 'group', 'aria-label': tx(ctx, 'colours', {}, 'Colours') });
    for (let v = 1; v <= 8; v++) {
      const b = h('button', { type: 'button', class: 'zg-colour', 'aria-pressed': String(v === chosen),
        'aria-label': tx(ctx, 'colour', { n: v }, 'Colour {n}'), style: { background: A.PALETTE[v - 1] } }, String(v));
      b.classList.toggle('zg-dark', v === 3 || v === 8 || v === 1);
      if (v === 3 || v === 8 || v === 1) b.style.color = '#fff';
      b.addEventListener('click', () => {
        chosen = v;
        for (const o of buttons) o.setAttribute('aria-pressed', String(o === b));
      });
      buttons.push(b);
      next.appendChild(b);
    }
    if (palette) palette.replaceWith(next);
    palette = next;
  };

  // The pupil's squares: a grid of buttons with one tab stop, moved through with the arrows.
  const board = h('div', { class: 'zg-grid', role: 'grid', 'aria-label': tx(ctx, 'yourSquares', {}, 'Your squares') });
  const squares = [];
  let focusAt = 0;
  const name = (i) => {
    const v = painted[Math.floor(i / A.COLS)][i % A.COLS];
    return cellName(Math.floor(i / A.COLS), i % A.COLS) + (v ? `: ${v}` : '');
  };
  for (let r = 0; r < A.ROWS; r++) {
    const row = h('div', { role: 'row', style: { display: 'contents' } });
    for (let c = 0; c < A.COLS; c++) {
      const i = r * A.COLS + c;
      const sq = h('button', { type: 'button', class: 'zg-sq', role: 'gridcell', tabindex: i === 0 ? '0' : '-1' });
      sq.setAttribute('aria-label', name(i));
      sq.addEventListener('click', () => {
        const cur = painted[r][c];
        painted[r][c] = cur === chosen ? 0 : chosen;
        paint(sq, painted[r][c]);
        sq.setAttribute('aria-label', name(i));
        sq.classList.remove('zg-bad');
        move(i);
      });
      sq.addEventListener('keydown', (e) => {
        const d = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -A.COLS, ArrowDown: A.COLS }[e.key];
        if (d === undefined) return;
        e.preventDefault();
        const j = i + d;
        if (j < 0 || j >= squares.length || (Math.abs(d) === 1 && Math.floor(j / A.COLS) !== r)) return;
        move(j);
        squares[j].focus();
      });
      squares.push(sq);
      row.appendChild(sq);
    }
    board.appendChild(row);
  }
  function move(i) {
    squares[focusAt].tabIndex = -1;
    focusAt = i;
    squares[i].tabIndex = 0;
  }
  const clear = () => {
    painted = A.readPattern([]);
    squares.forEach((sq, i) => {
      paint(sq, 0);
      sq.setAttribute('aria-label', name(i));
      sq.classList.remove('zg-bad');
    });
  };

  drawModel();
  buildPalette();
  const left = h('div', null, h('p', { class: 'zg-caption', 'aria-hidden': 'true' }, tx(ctx, 'pattern', {}, 'Pattern')), model);
  const right = h('div', null, h('p', { class: 'zg-caption', 'aria-hidden': 'true' },
    tx(ctx, 'yourSquares', {}, 'Your squares')), board);
  el.appendChild(h('div', { class: 'zg-pair' }, left, right));
  const tools = h('div');
  el.appendChild(tools);
  if (palette) tools.appendChild(palette);
  return {
    activity: true,
    el,
    start() {},
    check() {
      if (!painted.some((row) => row.some((v) => v))) return { result: 'incomplete' };
      let ok = true;
      squares.forEach((sq, i) => {
        const r = Math.floor(i / A.COLS);
        const c = i % A.COLS;
        const bad = painted[r][c] !== target[r][c];
        sq.classList.toggle('zg-bad', bad);
        if (bad) ok = false;
      });
      return { result: ok ? 'right' : 'wrong' };
    },
    reset() {
      if (!authored) {
        pattern = make();
        target = A.transform(pattern, task);
        drawModel();
        buildPalette();
        if (palette && !palette.isConnected) tools.appendChild(palette);
      }
      clear();
    },
    destroy() {},
  };
}

// -------------------------------------------------------------------------------- formulas

/** The rows of a formulas page: per position the letter, its mark ('i', 's' or '') and a blank flag. */
export function formulaRows(page) {
  const rows = [];
  for (const e of page.all('etiqueta')) {
    const flags = Array.from(String(e.text ?? ''));
    const letters = Array.from(String(e.attrs.texto ?? ''));
    const marks = Array.from(String(e.attrs.posy ?? ''));
    const cells = [];
    for (let i = 0; i < Math.min(16, letters.length); i++) {
      const letter = letters[i];
      const mark = marks[i] === 'i' || marks[i] === 's' ? marks[i] : '';
      cells.push({ letter, mark, blank: flags[i] === '0' && letter.trim() !== '' });
    }
    while (cells.length && cells[cells.length - 1].letter.trim() === '') cells.pop();
    if (cells.length) rows.push(cells);
  }
  return rows;
}

function formulaActivity(page) {
  return page.text('modo').trim() === '1' && formulaRows(page).some((r) => r.some((c) => c.blank));
}

function formulasView(page, ctx) {
  const rows = formulaRows(page);
  const activity = formulaActivity(page);
  const el = h('div', { class: 'zg zg-formulas' });
  const blanks = [];
  rows.forEach((cells, r) => {
    const line = h('div', { class: 'zg-formula', role: 'group',
      'aria-label': tx(ctx, 'formula', { n: r + 1 }, 'Formula {n}') });
    for (const cell of cells) {
      let node;
      if (activity && cell.blank) {
        const n = blanks.length + 1;
        node = h('input', { type: 'text', autocomplete: 'off', autocapitalize: 'off', spellcheck: 'false',
          maxlength: '1', 'aria-label': tx(ctx, 'gap', { n }, 'Gap {n}') });
        node.addEventListener('input', () => {
          node.classList.remove('zg-bad');
          if (node.value) {
            const i = blanks.findIndex((b) => b.input === node);
            if (blanks[i + 1]) blanks[i + 1].input.focus();
          }
        });
        blanks.push({ input: node, want: cell.letter });
      } else {
        node = document.createTextNode(cell.letter);
      }
      if (cell.mark) line.appendChild(h(cell.mark === 'i' ? 'sub' : 'sup', null, node));
      else line.appendChild(activity && cell.blank ? node : h('span', null, node));
    }
    el.appendChild(line);
  });
  return {
    activity,
    el,
    start() {},
    check() {
      if (!activity) return { result: 'incomplete' };
      if (blanks.some((b) => !b.input.value)) return { result: 'incomplete' };
      let ok = true;
      for (const b of blanks) {
        const bad = b.input.value !== b.want;
        b.input.classList.toggle('zg-bad', bad);
        if (bad) {
          b.input.setAttribute('aria-invalid', 'true');
          ok = false;
        } else b.input.removeAttribute('aria-invalid');
      }
      return { result: ok ? 'right' : 'wrong' };
    },
    reset() {
      for (const b of blanks) {
        b.input.value = '';
        b.input.classList.remove('zg-bad');
        b.input.removeAttribute('aria-invalid');
      }
    },
    destroy() {},
  };
}

// ---------------------------------------------------------------------------------- memory

const SHOW_MS = 3000;

function memoryView(page, ctx) {
  const count = page.text('valor');
  const numbers = page.text('forma').trim() === '1';
  const scatter = page.text('modo').trim() === '1';
  const framed = page.text('cadro').trim() === '1';
  const pics = {};
  for (const p of page.all('peza')) {
    const k = String(p.text ?? '').trim();
    if ((k === '1' || k === '2') && !pics[k]) pics[k] = String(p.attrs.imaxe ?? '').trim();
  }
  const symbols = { 1: '\u2605', 2: '\u25cf' };
  const face = (k) => (pics[k] ? ctx.img(pics[k], tx(ctx, 'picture', { n: k }, 'Picture {n}'))
    : h('span', { class: 'zg-symbol', role: 'img', 'aria-label': tx(ctx, 'picture', { n: k }, 'Picture {n}') }, symbols[k]));

  const el = h('div', { class: 'zg' });
  const prompt = numbers
    ? h('p', { class: 'zg-prompt' }, tx(ctx, 'memoryOrder', {}, 'Choose the squares in order, from 1 up'))
    : h('p', { class: 'zg-prompt' }, tx(ctx, 'memoryPick', {}, 'Choose the squares that showed this picture:'), face(1));
  el.appendChild(prompt);
  const board = h('div', { class: 'zg-mem' });
  el.appendChild(board);
  // Another look: the squares show again for the same time, and the choices start afresh.
  const again = h('button', { type: 'button', class: 'zn-button', hidden: true,
    onclick: () => {
      picked = [];
      reveal();
      ctx.timer.after(SHOW_MS, cover);
    } }, tx(ctx, 'showAgain', {}, 'Show again'));
  el.appendChild(again);

  let round;
  let cards = [];
  let picked = [];
  let phase = 'show';
  const name = (i) => tx(ctx, 'square', { n: i + 1 }, 'Square {n}');

  function lay() {
    round = A.memoryRound(ctx.rand, count, numbers, scatter);
    picked = [];
    board.replaceChildren();
    cards = [];
    const slots = Array.from({ length: round.cells }, () => null);
    round.squares.forEach((sq, i) => { slots[sq.place] = i; });
    for (const i of slots) {
      if (i === null) {
        board.appendChild(h('span', { 'aria-hidden': 'true' }));
        continue;
      }
      const b = h('button', { type: 'button', class: 'zg-card' + (framed ? '' : ' zg-faint') });
      b.addEventListener('click', () => choose(i));
      cards[i] = b;
      board.appendChild(b);
    }
    reveal();
  }
  function label(i) {
    const b = cards[i];
    const k = picked.indexOf(i);
    const text = numbers && k >= 0 ? String(k + 1) : '';
    b.replaceChildren(text);
    b.setAttribute('aria-label', name(i) + (text ? `: ${text}` : ''));
    if (!numbers) b.setAttribute('aria-pressed', String(k >= 0));
  }
  function reveal() {
    phase = 'show';
    again.hidden = true;
    round.squares.forEach((sq, i) => {
      const b = cards[i];
      b.setAttribute('aria-disabled', 'true');
      b.removeAttribute('aria-pressed');
      b.classList.remove('zg-bad');
      if (numbers) {
        b.replaceChildren(String(sq.show));
        b.setAttribute('aria-label', `${name(i)}: ${sq.show}`);
      } else {
        b.replaceChildren(face(sq.show));
        b.setAttribute('aria-label', `${name(i)}: ${tx(ctx, 'picture', { n: sq.show }, 'Picture {n}')}`);
      }
    });
  }
  function cover() {
    phase = 'play';
    again.hidden = false;
    cards.forEach((b, i) => {
      b.removeAttribute('aria-disabled');
      label(i);
    });
  }
  function choose(i) {
    if (phase !== 'play') return;
    const k = picked.indexOf(i);
    if (numbers && k >= 0) {
      // Taking back a square takes back the ones chosen after it.
      const gone = picked.splice(k);
      gone.forEach(label);
    } else if (k >= 0) picked.splice(k, 1);
    else picked.push(i);
    for (const b of cards) b.classList.remove('zg-bad');
    label(i);
  }
  lay();
  return {
    activity: true,
    el,
    start() {
      if (phase === 'show') ctx.timer.after(SHOW_MS, cover);
    },
    check() {
      if (phase !== 'play' || !picked.length) return { result: 'incomplete' };
      if (numbers) {
        if (picked.length < round.squares.length) return { result: 'incomplete' };
        let ok = true;
        picked.forEach((i, k) => {
          if (round.squares[i].show !== k + 1) {
            cards[i].classList.add('zg-bad');
            ok = false;
          }
        });
        return { result: ok ? 'right' : 'wrong' };
      }
      let ok = true;
      round.squares.forEach((sq, i) => {
        const chosen = picked.includes(i);
        if (chosen !== (sq.show === 1)) ok = false;
        if (chosen && sq.show !== 1) cards[i].classList.add('zg-bad');
      });
      return { result: ok ? 'right' : 'wrong' };
    },
    reset() {
      lay();
      ctx.timer.after(SHOW_MS, cover);
    },
    destroy() {},
  };
}

export default {
  types: [36, 49, 51],
  isActivity(page) {
    return page.type !== 49 || formulaActivity(page);
  },
  build(page, ctx) {
    if (page.type === 36) return squaresView(page, ctx);
    if (page.type === 49) return formulasView(page, ctx);
    return memoryView(page, ctx);
  },
};
