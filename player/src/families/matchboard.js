// The board that the matching and identification pages share: a bank of tiles, places that hold
// one tile (a row's slot) or many (a box), moved by ctx.dnd (pointer drag, or select-then-place
// by click, tap or keyboard), and the marks a check leaves on wrong answers.

/** Element builder: h('div', {class: 'x', onclick: fn}, 'text', child…). Book text only ever
 *  reaches the page as text nodes. */
export function h(tag, attrs, ...children) {
  const el = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs || {})) {
    if (v === null || v === undefined || v === false) continue;
    if (k.startsWith('on') && typeof v === 'function') el.addEventListener(k.slice(2), v);
    else if (k === 'class') el.className = v;
    else if (k === 'style' && typeof v === 'object') Object.assign(el.style, v);
    else el.setAttribute(k, v === true ? '' : String(v));
  }
  for (const c of children.flat()) {
    if (c === null || c === undefined || c === false) continue;
    el.append(c instanceof Node ? c : String(c));
  }
  return el;
}

const CSS = `
.zk-m{display:flex;flex-direction:column;gap:.8rem;max-width:100%;box-sizing:border-box}
.zk-m *{box-sizing:border-box}
.zk-m-bank{display:flex;flex-wrap:wrap;gap:.4rem;align-items:center;min-height:3rem;padding:.4rem;
  border:2px dashed #8a8a8a;border-radius:.4rem;background:rgba(255,255,255,.6)}
.zk-m-tile{display:inline-flex;flex-direction:column;align-items:center;justify-content:center;gap:.2rem;
  max-width:100%;min-height:2.4rem;padding:.3rem .6rem;border:2px solid #444;border-radius:.35rem;
  background:#fff;color:#111;font:inherit;white-space:pre-line;overflow-wrap:anywhere;text-align:center}
.zk-m-tile img,.zk-m-tile .zk-missing{max-width:6rem;max-height:4.5rem;object-fit:contain}
.zk-m-tile:focus-visible,.zk-m-place:focus-visible,.zk-m-card:focus-visible{outline:3px solid #1a5fb4;outline-offset:2px}
.zk-m-rows{display:flex;flex-direction:column;gap:.4rem;margin:0;padding:0;list-style:none}
.zk-m-grid{display:flex;flex-wrap:wrap;gap:.6rem;margin:0;padding:0;list-style:none}
.zk-m-place{display:flex;flex-wrap:wrap;align-items:center;gap:.5rem;min-height:3rem;padding:.35rem .5rem;
  border:2px solid #8a8a8a;border-radius:.4rem;background:rgba(255,255,255,.85);color:#111}
.zk-m-grid .zk-m-place{flex-direction:column;flex:1 1 9rem;max-width:14rem}
.zk-m-label{flex:1 1 8rem;min-width:0;white-space:pre-line;overflow-wrap:anywhere}
.zk-m-grid .zk-m-label{flex:0 0 auto;text-align:center}
.zk-m-label img,.zk-m-label .zk-missing{max-width:100%;max-height:7rem;object-fit:contain}
.zk-m-hole{display:flex;flex-wrap:wrap;gap:.3rem;align-items:center;flex:1 1 8rem;min-width:6rem;min-height:2.6rem;
  border:2px dashed #8a8a8a;border-radius:.3rem;padding:.15rem}
.zk-m-grid .zk-m-hole{flex:0 0 auto;width:100%;justify-content:center}
.zk-m-boxes{display:flex;flex-wrap:wrap;gap:.6rem}
.zk-m-box{position:relative;flex:1 1 12rem;flex-direction:column;align-items:stretch;min-height:8rem;overflow:hidden}
.zk-m-boxbg{position:absolute;inset:0;width:100%;height:100%;object-fit:cover;pointer-events:none;z-index:0}
.zk-m-boxname{position:relative;z-index:1;font-weight:bold;text-align:center;background:rgba(255,255,255,.75);
  border-radius:.25rem;padding:.1rem .3rem}
.zk-m-box .zk-m-hole{position:relative;z-index:1;flex:1 1 auto;align-content:flex-start;border:none}
.zk-m-pic{display:flex;justify-content:center;max-width:100%}
.zk-m-num{font-weight:bold;min-width:1.4rem}
.zk-m-input{font:inherit;flex:1 1 8rem;min-width:0;max-width:100%;padding:.3rem;border:2px solid #666;border-radius:.3rem}
.zk-m-grid .zk-m-input{flex:0 0 auto;width:100%}
.zk-m-no{animation:zk-m-shake .35s}
@keyframes zk-m-shake{25%{transform:translateX(-4px)}75%{transform:translateX(4px)}}
.zk-m-wrong{border-color:#c01c28!important;background:#fde8e8!important;color:#111!important}
.zk-m-mark{color:#c01c28;font-weight:bold}
.zk-m-hidden{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}
.zk-m-cards{display:grid;grid-template-columns:repeat(auto-fill,minmax(8.5rem,1fr));gap:.6rem}
.zk-m-card{position:relative;display:flex;flex-direction:column;align-items:center;justify-content:center;gap:.3rem;
  min-height:5rem;padding:.5rem;border:3px solid rgba(0,0,0,.35);border-radius:.5rem;font:inherit;cursor:pointer;
  overflow-wrap:anywhere;white-space:pre-line}
.zk-m-card img,.zk-m-card .zk-missing{max-width:100%;max-height:7rem;object-fit:contain}
.zk-m-card[aria-pressed=true]{border:4px solid #1a5fb4;box-shadow:0 0 0 3px #fff,0 0 0 6px #1a5fb4}
.zk-m-tick{position:absolute;top:.2rem;right:.35rem;font-weight:bold;color:#1a5fb4;background:#fff;border-radius:50%;
  width:1.4rem;height:1.4rem;line-height:1.4rem;text-align:center}
.zk-m-card[aria-pressed=false] .zk-m-tick{display:none}
@media (prefers-reduced-motion:reduce){.zk-m-no{animation:none}}
`;

/** Adds the families' style sheet to the document once. */
export function style() {
  if (typeof document === 'undefined' || document.getElementById('zk-m-style')) return;
  const s = document.createElement('style');
  s.id = 'zk-m-style';
  s.textContent = CSS;
  document.head.append(s);
}

/** A wrong-answer mark: a cross for the eye and the player's "wrong" text for screen readers. */
export function mark(ctx) {
  return h('span', { class: 'zk-m-mark' }, h('span', { 'aria-hidden': 'true' }, ' \u2717'),
    h('span', { class: 'zk-m-hidden' }, ctx.t('wrong')));
}

/** Keeps clicks and keys on a control inside a place (a sound button) from placing a tile. */
export function own(control) {
  control.addEventListener('click', (e) => e.stopPropagation());
  control.addEventListener('keydown', (e) => { if (e.key === 'Enter' || e.key === ' ') e.stopPropagation(); });
  control.addEventListener('pointerdown', (e) => e.stopPropagation());
  return control;
}

/**
 * makeBoard(ctx, {accept, onChange}) → board.
 * board.bank: the bank element (a place of its own, so tiles can be taken back).
 * board.tile(value, ...content) → a tile carrying `value`.
 * board.place(el, hole, {many}) registers `el` as a place whose tiles go into `hole` (one tile
 *   unless `many`: a new tile sends the old one to where the new one came from).
 * board.where(tile) → the place holding it (null in the bank); board.tilesIn(place) → its tiles.
 * board.deal(tiles) puts tiles back into the bank in that order; board.clearMarks().
 * accept(tile, place) may refuse a drop (false); onChange() follows every accepted move.
 */
export function makeBoard(ctx, { accept, onChange } = {}) {
  style();
  const values = new Map();
  const holes = new Map();
  const marked = new Map();
  const bank = h('div', { class: 'zk-m-bank', 'aria-label': ctx.t('bank') });
  holes.set(bank, { hole: bank, many: true });

  function placeOf(tile) {
    for (let n = tile.parentElement; n; n = n.parentElement) if (holes.has(n)) return n;
    return null;
  }

  function clearMarks() {
    for (const [el, m] of marked) {
      el.classList.remove('zk-m-wrong');
      el.removeAttribute('aria-invalid');
      m.remove();
    }
    marked.clear();
  }

  function onDrop(tile, target) {
    const to = holes.get(target);
    if (!to || !values.has(tile)) return false;
    const from = placeOf(tile);
    if (from === target) return true;
    if (accept && accept(tile, target === bank ? null : target) === false) return false;
    const had = document.activeElement;
    if (!to.many) {
      const old = [...to.hole.children].find((c) => values.has(c) && c !== tile);
      if (old) holes.get(from || bank).hole.append(old);
    }
    to.hole.append(tile);
    // Moving a focused tile drops its focus: give it back, for keyboard users.
    if (had && had !== document.activeElement && had.isConnected) had.focus({ preventScroll: true });
    clearMarks();
    if (onChange) onChange();
    return true;
  }

  const dnd = ctx.dnd({ items: [], targets: [], onDrop });
  dnd.addTarget(bank);

  return {
    bank,
    dnd,
    tile(value, ...content) {
      const t = h('button', { type: 'button', class: 'zk-m-tile' }, ...content);
      values.set(t, value);
      dnd.add(t);
      return t;
    },
    place(el, hole, { many = false } = {}) {
      holes.set(el, { hole, many });
      dnd.addTarget(el);
      return el;
    },
    value: (tile) => values.get(tile),
    where(tile) {
      const p = placeOf(tile);
      return p === bank ? null : p;
    },
    tilesIn: (place) => [...holes.get(place).hole.children].filter((c) => values.has(c)),
    deal(tiles) {
      dnd.select(null);
      for (const t of tiles) bank.append(t);
      clearMarks();
    },
    /** Marks `el` wrong (class, aria-invalid where it applies, and a cross). */
    markWrong(el) {
      if (marked.has(el)) return;
      const m = mark(ctx);
      el.classList.add('zk-m-wrong');
      if (el.matches('input,textarea')) {
        el.setAttribute('aria-invalid', 'true');
        el.after(m);
      } else el.append(m);
      marked.set(el, m);
    },
    clearMarks,
  };
}
