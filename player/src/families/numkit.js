// Pieces shared by the number pages: texts, the style sheet, rows of digit boxes that are typed,
// filled by dragging digits or from the on-screen keypad, and wrong-answer marks.
import { h, addStyle } from '../ui/dom.js';

export { h };

/** A player text with its {x} slots filled; `en` when the text table lacks the key. */
export function tx(ctx, key, vars = {}, en = key) {
  let s = String(ctx.t(key, vars) ?? '');
  if (!s || s === key) s = en;
  return s.replace(/\{(\w+)\}/g, (m, k) => (k in vars ? String(vars[k]) : m));
}

addStyle('zk-numbers', `
.zn{display:flex;flex-direction:column;gap:.8rem;align-items:flex-start;max-width:100%}
.zn-text{white-space:pre-line;margin:0}
.zn-row{display:flex;flex-wrap:wrap;gap:.6rem;align-items:center}
.zn-ops{display:grid;gap:.15rem;align-items:center;justify-items:center;font-size:1.4rem;
  font-variant-numeric:tabular-nums}
.zn-d{width:2.2rem;text-align:center}
.zn-sep{grid-column:1/-1;justify-self:stretch;height:0;border-top:2px solid currentColor}
.zn-cell{box-sizing:border-box;width:2.2rem;height:2.4rem;font:inherit;font-size:1.3rem;
  text-align:center;border:2px solid #555;border-radius:.25rem;background:#fff;color:#000;
  padding:0;display:inline-flex;align-items:center;justify-content:center}
.zn-cell.zn-small{width:1.6rem;height:1.6rem;font-size:.9rem;border-width:1px;border-color:#888}
.zn-cell:focus-visible,.zn-cell.zn-current{outline:3px solid #1a5fb4;outline-offset:1px}
.zn-bad{border:3px dashed #c01c28!important;background:#fde7e9!important}
.zn-tiles{display:flex;flex-wrap:wrap;gap:.3rem}
.zn-tile{min-width:2.4rem;min-height:2.4rem;font:inherit;font-size:1.2rem;border:2px solid #555;
  border-radius:.3rem;background:#f4f4f4;color:#000}
.zn-frac{display:inline-flex;flex-direction:column;align-items:center;font-size:1.5rem}
.zn-frac>:first-child{border-bottom:2px solid currentColor;padding:0 .2rem}
.zn-frac input{width:4.5rem;font:inherit;text-align:center;margin:.1rem 0}
.zn-sign{font-size:1.5rem;padding:0 .2rem}
.zn-div{display:flex;align-items:flex-start;gap:0}
.zn-div .zn-ops{align-items:center}
.zn-divisor{border-left:2px solid currentColor;border-bottom:2px solid currentColor;
  padding:0 .4rem;font-size:1.4rem;min-height:2.4rem}
.zn-bracket{border-top:2px solid currentColor;justify-self:stretch}
.zn-bracket-first{border-left:2px solid currentColor}
.zn-answer input{font:inherit;font-size:1.3rem;width:7rem;text-align:center}
`);

const DIGIT = /^[0-9]$/;

/**
 * Digit boxes for one page in an input `mode`: 0 typed, 1 filled by dragging digit tiles (or
 * picking a tile and then a box), 2 from the on-screen keypad (and the physical keyboard).
 * Boxes belong to rows, each written towards the left (sums, differences, products) or the
 * right (quotients): typing a digit moves to the next box in that direction. The arrow keys move
 * between boxes, up and down to the same column of the row above or below.
 */
export function makeDigits(ctx, mode, onChange = () => {}) {
  const rows = [];
  let current = null;
  let dnd = null;
  let pad = null;

  const valueOf = (c) => (c.tagName === 'INPUT' ? c.value : c.dataset.v || '');
  function show(c, v) {
    if (c.tagName === 'INPUT') c.value = v;
    else {
      c.dataset.v = v;
      c.textContent = v;
      c.setAttribute('aria-label', v ? `${c.dataset.label}: ${v}` : c.dataset.label);
    }
  }
  function set(c, v) {
    show(c, v);
    unmark(c.zrow);
    onChange();
  }
  function setCurrent(c) {
    if (current) current.classList.remove('zn-current');
    current = c;
    if (c && mode === 2) c.classList.add('zn-current');
  }
  function step(c, dir) {
    const row = c.zrow;
    const i = row.cells.indexOf(c) + dir;
    return row.cells[i] || null;
  }
  function vertical(c, dir) {
    const ri = rows.indexOf(c.zrow);
    for (let r = ri + dir; r >= 0 && r < rows.length; r += dir) {
      const cells = rows[r].cells;
      if (!cells.length) continue;
      let best = cells[0];
      for (const o of cells) if (Math.abs(o.zcol - c.zcol) < Math.abs(best.zcol - c.zcol)) best = o;
      return best;
    }
    return null;
  }
  function go(c) {
    if (!c) return;
    setCurrent(c);
    c.focus();
  }
  function type(c, key) {
    if (key === '\b') {
      if (valueOf(c)) set(c, '');
      else {
        const back = step(c, -c.zrow.dir);
        if (back) {
          set(back, '');
          go(back);
        }
      }
      return;
    }
    set(c, key);
    const next = step(c, c.zrow.dir);
    if (next) go(next);
  }
  function onKey(e) {
    const c = e.currentTarget;
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    const moves = { ArrowLeft: () => step(c, -1), ArrowRight: () => step(c, 1),
      ArrowUp: () => vertical(c, -1), ArrowDown: () => vertical(c, 1) };
    if (moves[e.key]) {
      e.preventDefault();
      go(moves[e.key]());
    } else if (DIGIT.test(e.key)) {
      e.preventDefault();
      type(c, e.key);
    } else if (e.key === 'Backspace') {
      e.preventDefault();
      type(c, '\b');
    } else if (e.key === 'Delete') {
      e.preventDefault();
      set(c, '');
    } else if (e.key.length === 1 && e.key !== ' ' && c.tagName === 'INPUT') {
      e.preventDefault();
    }
  }
  // Soft keyboards send no usable key events: keep the last digit typed.
  function onInput(e) {
    const c = e.currentTarget;
    const d = (c.value.match(/[0-9]/g) || []).pop() || '';
    c.value = '';
    if (d) type(c, d);
    else set(c, '');
  }

  function row(dir = -1) {
    const r = { dir, cells: [] };
    rows.push(r);
    return r;
  }

  /** A box of row `r` in column `col` (counted from the right), named `label`. */
  function cell(r, col, label, small = false) {
    let c;
    if (mode === 1) {
      c = h('span', { class: 'zn-cell' + (small ? ' zn-small' : '') });
      c.dataset.label = label;
      show(c, '');
    } else {
      c = h('input', { class: 'zn-cell' + (small ? ' zn-small' : ''), type: 'text', autocomplete: 'off',
        inputmode: mode === 2 ? 'none' : 'numeric', 'aria-label': label, maxlength: '2' });
      c.addEventListener('input', onInput);
    }
    c.addEventListener('keydown', onKey);
    c.addEventListener('focus', () => setCurrent(c));
    c.zrow = r;
    c.zcol = col;
    r.cells.push(c);
    if (dnd) dnd.addTarget(c);
    return c;
  }

  function unmark(r) {
    if (!r || !r.bad) return;
    r.bad = false;
    for (const c of r.cells) {
      c.classList.remove('zn-bad');
      c.removeAttribute('aria-invalid');
    }
  }

  /** Digit tiles (drag mode) or the keypad (keypad mode), or null when typing. */
  function tools() {
    if (mode === 1) {
      const tiles = [];
      for (let d = 0; d <= 9; d++) {
        const b = h('button', { type: 'button', class: 'zn-tile' }, String(d));
        b.dataset.d = String(d);
        tiles.push(b);
      }
      const erase = h('button', { type: 'button', class: 'zn-tile' }, '\u232B');
      erase.dataset.d = '';
      erase.setAttribute('aria-label', `\u232B ${tx(ctx, 'backspace', {}, 'Delete')}`);
      tiles.push(erase);
      dnd = ctx.dnd({ items: tiles, targets: rows.flatMap((r) => r.cells),
        onDrop: (tile, c) => { if (c.zrow) set(c, tile.dataset.d); else return false; } });
      return h('div', { class: 'zn-tiles' }, tiles);
    }
    if (mode === 2) {
      pad = ctx.keypad('0123456789', (key) => {
        const c = current && current.isConnected ? current : firstAnswer();
        if (c) type(c, key);
      });
      return pad;
    }
    return null;
  }

  let answerRow = null;
  const firstAnswer = () => (answerRow ? answerRow.cells[answerRow.dir < 0 ? answerRow.cells.length - 1 : 0] : null);

  return {
    row,
    cell,
    tools,
    /** The row the keypad starts in when no box was chosen yet. */
    answer(r) { answerRow = r; },
    values: (r) => r.cells.map(valueOf),
    mark(r) {
      r.bad = true;
      for (const c of r.cells) {
        c.classList.add('zn-bad');
        c.setAttribute('aria-invalid', 'true');
      }
    },
    unmarkAll() { rows.forEach(unmark); },
    clear() {
      for (const r of rows) for (const c of r.cells) show(c, '');
      rows.forEach(unmark);
      setCurrent(null);
    },
    /** Forgets every row (a new exercise builds its own boxes). */
    reset() {
      if (dnd) for (const r of rows) for (const c of r.cells) dnd.remove(c);
      rows.length = 0;
      setCurrent(null);
    },
    destroy() {
      if (dnd) dnd.destroy();
    },
  };
}

/** A button with a visible caption. */
export function button(text, onclick, cls = 'zn-button') {
  return h('button', { type: 'button', class: cls, onclick }, text);
}
