// Pieces shared by the number, grid and panel pages: views and results, small element builders,
// the style sheet, rows of digit boxes that are typed, filled by dragging digits or from the
// on-screen keypad, and wrong-answer marks.
import { h, addStyle } from '../ui/dom.js';

export { h };

/** A page view as the host runs it: `more` gives the calls that do something. */
export const view = (activity, el, more) =>
  ({ activity, el, start() {}, check: () => result(), reset() {}, destroy() {}, ...more });

/** A check's result: incomplete when `ok` is not given, else right or wrong. */
export const result = (ok) => ({ result: ok === undefined ? 'incomplete' : ok ? 'right' : 'wrong' });

/** A button (type button) of class `cls`. */
export const btn = (cls, attrs, ...kids) => h('button', { type: 'button', class: cls, ...attrs }, ...kids);

/** A text input without autocomplete, with more attributes. */
export const field = (attrs) => h('input', { type: 'text', autocomplete: 'off', ...attrs });

/** An element of class `cls` hidden from screen readers. */
export const hidden = (tag, cls, ...kids) => h(tag, { class: cls, 'aria-hidden': 'true' }, ...kids);

/** Sets attribute `k` of `el` to `v`, or removes it when `v` is null. */
export const attr = (el, k, v) => (v == null ? el.removeAttribute(k) : el.setAttribute(k, v));

/** The arrow keys as steps [across, down]. */
export const ARROWS = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

/** A page's body (class zn) holding `kids`. */
export const body = (...kids) => h('div', { class: 'zn' }, ...kids);

/** A paragraph of the page's own text, or null when there is none. */
export const say = (text) => (text ? h('p', { class: 'zn-text' }, text) : null);

/** Marks `el` wrong with class `cls` and aria-invalid, or takes both off; gives `bad`. */
export function invalid(el, cls, bad) {
  attr(el, 'aria-invalid', bad ? 'true' : null);
  return el.classList.toggle(cls, bad);
}

/** Right when `wrong(item, i)` (which also marks the item) is false for every item of `list`. */
export const judge = (list, wrong) => result(!list.map(wrong).some(Boolean));

// The style sheet of the number, grid and panel pages. Grid items and flex items are blocks,
// so inline-flex lays out the cards and squares as flex would.
addStyle('zk-numbers', `
.zn,.zp-zone,.zp-pyr{display:flex;flex-direction:column}
.zn{gap:.8rem;align-items:flex-start;max-width:100%}
.zn-text{white-space:pre-line}
.zn-text,.zg-prompt{margin:0}
.zn-row,.zn-tiles,.zg-pair,.zg-palette,.zp-tray{display:flex;flex-wrap:wrap;gap:.3rem}
.zn-row,.zg-prompt{display:flex;gap:.6rem;align-items:center}
.zp-tray{gap:.4rem}
.zg-pair{gap:1.2rem;align-items:flex-start}
.zn-ops{display:grid;gap:.15rem;align-items:center;justify-items:center}
.zn-ops,.zn-readout{font-size:1.4rem;font-variant-numeric:tabular-nums}
.zn-d{width:2.2rem;text-align:center}
.zn-sep,.zn-bracket{justify-self:stretch;border-top:2px solid}
.zg-bad{box-shadow:inset 0 0 0 3px #c01c28;background-image:repeating-linear-gradient(45deg,transparent 0 4px,rgba(192,28,40,.35) 4px 6px)}
.zn-cell,.zp-box,.zn-frac input,.zn-answer input,.zg-formula input{font:inherit;text-align:center}
.zn-cell,.zp-box{width:2.2rem;height:2.4rem;font-size:1.3rem;border-radius:.25rem;padding:0}
.zn-cell,.zn-tile,.zp-box,.zp-piece,.zg-colour{border:2px solid #555}
.zn-cell,.zn-tile,.zp-piece,.zg-card,.zg-grid .zg-sq{background:#fff;color:#000}
.zn-cell,.zp-given,.zg-card,.zg-grid .zg-sq{display:inline-flex;align-items:center;justify-content:center}
.zn-small{width:1.6rem;height:1.6rem;font-size:.9rem;border:1px solid #888}
.zn-cell.zn-current{outline:3px solid #1a5fb4;outline-offset:1px}
.zn-bad,.zp-bad input{border:3px dashed #c01c28!important;background:#fde7e9!important}
.zn-tile,.zp-piece,.zg-colour{border-radius:.3rem}
.zn-tile{background:#f4f4f4}
.zn-frac,.zp-piece{display:inline-flex;flex-direction:column;align-items:center}
.zn-frac,.zn-sign{font-size:1.5rem}
.zn-frac>:first-child{border-bottom:2px solid;padding:0 .2rem}
.zn-sign{padding:0 .2rem}
.zn-frac input{width:4.5rem;margin:.1rem 0}
.zn-answer input{font-size:1.3rem;width:7rem}
.zn-div{display:flex;align-items:flex-start}
.zn-div2>.zn-d{width:auto;padding:0 .3rem;font-size:1.4rem;align-self:center}
.zn-divisor{border:solid;border-width:0 0 2px 2px;padding:0 .4rem;font-size:1.4rem;min-height:2.4rem}
.zn-bracket-first{border-left:2px solid}
.zn-clock{width:min(15rem,100%);display:block}
.zn-hand{cursor:grab}
.zn-hand:focus{outline:none}
.zn-hand:focus-visible line:first-child{stroke:#c64600}
.zg-grid{display:grid;grid-template-columns:repeat(8,1.9rem);gap:2px;background:#888;border:2px solid #888}
.zg-grid .zg-sq{height:1.9rem;min-width:0;min-height:0;border:0;padding:0;font-size:.75rem}
button.zg-sq:focus-visible{outline:3px solid #1a5fb4;outline-offset:-3px}
.zg-colour[aria-pressed=true]{outline:3px solid #1a5fb4;outline-offset:2px}
.zg-caption{margin:0 0 .3rem;font-weight:bold}
.zg-mem{display:grid;gap:.5rem;grid-template-columns:repeat(auto-fill,minmax(4.5rem,1fr));width:min(32rem,100%)}
.zg-card{aspect-ratio:1;border:3px solid #555;border-radius:.4rem;padding:.2rem}
.zg-faint{border:2px dotted #bbb}
.zg-card img,.zp-piece img,.zp-bg,.zp-main{object-fit:contain}
.zg-card img{max-width:100%;max-height:100%}
.zg-card[aria-pressed=true]{background:#cfe1ff;border-color:#1a5fb4;border-style:solid}
.zg-card[aria-disabled=true]{cursor:default}
.zg-symbol{font-size:2rem;line-height:1}
.zg-prompt img{max-height:3rem}
.zg-formulas{gap:.5rem;font-size:1.6rem}
.zg-formula{display:flex;align-items:baseline;gap:1px;white-space:pre}
.zg-formula input{width:1.5em;padding:0}
.zg-formula :is(sub,sup) input{font-size:.8em}
.zg-formula input.zg-bad{outline:3px dashed #c01c28}
.zp-piece{padding:.2rem;gap:.1rem}
.zp-piece img{max-width:5rem;max-height:4rem}
.zp-piece img,.zp-bg,.zp-copy img{pointer-events:none}
.zp-bg{position:absolute;inset:0;width:100%;height:100%}
.zp-stage{background:#f7f7f7;outline:1px solid #bbb}
.zp-copy{position:absolute;padding:0;border:0;background:none;touch-action:none}
.zp-copy img{display:block;max-width:120px;max-height:120px}
.zp-zone{width:min(38rem,100%);min-height:8rem;border:3px dashed #777;border-radius:.4rem;padding:.4rem;gap:.4rem}
.zp-main{max-width:100%;max-height:12rem;align-self:center}
.zp-zone.zp-bad{border-color:#c01c28;border-style:dotted;background:#fde7e9}
.zp-pyr{align-items:center;gap:.3rem;align-self:stretch}
.zp-line{display:flex;gap:.2rem;justify-content:center}
.zp-given{background:#eee}
.zp-gap{width:1rem}
`);

/**
 * Digit boxes for one page in an input `mode`: 0 typed, 1 filled by dragging digit tiles (or
 * picking a tile and then a box), 2 from the on-screen keypad (and the physical keyboard).
 * Boxes belong to rows, each written towards the left (sums, differences, products) or the
 * right (quotients): typing a digit moves to the next box in that direction. The arrow keys move
 * between boxes, up and down to the same column of the row above or below.
 */
export function makeDigits(ctx, mode) {
  const rows = [];
  // Drag mode shows the digits in plain boxes; the other modes type into inputs.
  const spans = mode === 1;
  let current = null;
  let dnd = null;
  let answerRow = null;

  const valueOf = (c) => (spans ? c.dataset.v : c.value);
  const all = () => rows.flatMap((r) => r.cells);
  // Shows `v` in box `c`.
  function show(c, v) {
    if (!spans) c.value = v;
    else {
      c.dataset.v = c.textContent = v;
      c.setAttribute('aria-label', v ? `${c.dataset.label}: ${v}` : c.dataset.label);
    }
  }
  // The pupil puts `v` in box `c`: its row is no longer marked wrong.
  function set(c, v) {
    show(c, v);
    if (c.zrow.bad) flag(c.zrow, false);
  }
  // Marks (or unmarks) a row as wrong.
  function flag(r, bad) {
    r.bad = bad;
    for (const c of r.cells) invalid(c, 'zn-bad', bad);
  }
  // The box the keypad types into (highlighted in keypad mode).
  function setCurrent(c) {
    current?.classList.remove('zn-current');
    current = c;
    if (c && mode === 2) c.classList.add('zn-current');
  }
  // The box `dir` places along the row of `c`.
  const step = (c, dir) => c.zrow.cells[c.zrow.cells.indexOf(c) + dir];
  // The nearest box in the next row above (dir -1) or below (1) that has boxes.
  function vertical(c, dir) {
    for (let r = rows.indexOf(c.zrow) + dir; rows[r]; r += dir) {
      const cells = rows[r].cells;
      if (cells.length) return cells.reduce((best, o) => (Math.abs(o.zcol - c.zcol) < Math.abs(best.zcol - c.zcol) ? o : best));
    }
  }
  // Moves to box `c`, if any.
  function go(c) {
    if (!c) return;
    setCurrent(c);
    c.focus();
  }
  // A digit (or '\b', backspace) typed in box `c`.
  function type(c, key) {
    if (key !== '\b') {
      set(c, key);
      go(step(c, c.zrow.dir));
    } else if (valueOf(c)) set(c, '');
    else {
      const back = step(c, -c.zrow.dir);
      if (back) {
        set(back, '');
        go(back);
      }
    }
  }
  function onKey(e) {
    const c = e.currentTarget;
    const k = e.key;
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    const d = ARROWS[k];
    if (d) go(d[0] ? step(c, d[0]) : vertical(c, d[1]));
    else if (/^[0-9]$/.test(k)) type(c, k);
    else if (k === 'Backspace') type(c, '\b');
    else if (k === 'Delete') set(c, '');
    // Other printable keys are kept out of the inputs.
    else if (k.length !== 1 || k === ' ' || spans) return;
    e.preventDefault();
  }
  // Soft keyboards send no usable key events: keep the last digit typed.
  function onInput(e) {
    const c = e.currentTarget;
    const d = (c.value.match(/[0-9]/g) || []).pop() || '';
    c.value = '';
    if (d) type(c, d);
    else set(c, '');
  }

  const unmarkAll = () => {
    for (const r of rows) if (r.bad) flag(r, false);
  };

  return {
    /** A new row of boxes written towards the left (dir -1) or the right (1). */
    row(dir = -1) {
      const r = { dir, cells: [] };
      rows.push(r);
      return r;
    },
    /** A box of row `r` in column `col` (counted from the right), named `label`. */
    cell(r, col, label, small = false) {
      const attrs = { class: 'zn-cell' + (small ? ' zn-small' : ''), onkeydown: onKey,
        onfocus: (e) => setCurrent(e.currentTarget) };
      const c = spans ? h('span', { ...attrs, dataset: { label } })
        : field({ ...attrs, inputmode: mode === 2 ? 'none' : 'numeric',
          'aria-label': label, maxlength: '2', oninput: onInput });
      if (spans) show(c, '');
      c.zrow = r;
      c.zcol = col;
      r.cells.push(c);
      dnd?.addTarget(c);
      return c;
    },
    /** Digit tiles (drag mode) or the keypad (keypad mode), or null when typing. */
    tools() {
      if (mode === 2) {
        return ctx.keypad('0123456789', (key) => {
          const r = answerRow;
          const c = current?.isConnected ? current : r && r.cells[r.dir < 0 ? r.cells.length - 1 : 0];
          if (c) type(c, key);
        });
      }
      if (!spans) return null;
      const tiles = [...'0123456789', ''].map((d) => btn('zn-tile', { dataset: { d },
        'aria-label': d ? null : `\u232B ${ctx.t('backspace')}` }, d || '\u232B'));
      dnd = ctx.dnd({ items: tiles, targets: all(),
        onDrop: (tile, c) => (c.zrow ? set(c, tile.dataset.d) : false) });
      return h('div', { class: 'zn-tiles' }, tiles);
    },
    /** The row the keypad starts in when no box was chosen yet. */
    answer(r) { answerRow = r; },
    values: (r) => r.cells.map(valueOf),
    mark: (r) => flag(r, true),
    unmarkAll,
    clear() {
      for (const c of all()) show(c, '');
      unmarkAll();
      setCurrent(null);
    },
    /** Forgets every row (a new exercise builds its own boxes). */
    reset() {
      if (dnd) for (const c of all()) dnd.remove(c);
      rows.length = 0;
      setCurrent(null);
    },
    destroy() {
      dnd?.destroy();
    },
  };
}
