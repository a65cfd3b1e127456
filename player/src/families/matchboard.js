// The board that the matching and identification pages share: a bank of tiles, places that hold
// one tile (a row's slot) or many (a box), moved by ctx.dnd (pointer drag, or select-then-place
// by click, tap or keyboard), and the marks a check leaves on wrong answers.
import { h, addStyle } from '../ui/dom.js';
import { scorePairs } from './matching-rules.js';

// One rule a line; each line ends in a backslash, so the text itself has no line breaks.
const CSS = `\
.zk-m,.zk-m-rows{display:flex;flex-direction:column}\
.zk-m{gap:.8rem}\
.zk-m-bank,.zk-m-grid,.zk-m-place,.zk-m-hole,.zk-m-boxes{display:flex;flex-wrap:wrap;gap:.6rem}\
.zk-m-bank,.zk-m-place,.zk-m-hole{align-items:center}\
.zk-m-tile,.zk-m-card{flex-direction:column;align-items:center;justify-content:center}\
.zk-m-tile,.zk-m-card,.zk-m-label{white-space:pre-line;overflow-wrap:anywhere}\
.zk-m-bank{gap:.4rem;min-height:3rem;padding:.4rem;border:2px dashed #8a8a8a;border-radius:.4rem;background:#fff9}\
.zk-m-tile{display:inline-flex;gap:.2rem;max-width:100%;min-height:2.4rem;padding:.3rem .6rem;border:2px solid #444;border-radius:.35rem;background:#fff;color:#111;font:inherit}\
.zk-m-tile :is(img,.zk-missing){max-width:6rem;max-height:4.5rem;object-fit:contain}\
:is(.zk-m-tile,.zk-m-place,.zk-m-card):focus-visible{outline:3px solid #1a5fb4;outline-offset:2px}\
.zk-m-rows{gap:.4rem}\
.zk-m-place{gap:.5rem;min-height:3rem;padding:.35rem .5rem;border:2px solid #8a8a8a;border-radius:.4rem;background:#ffffffd9;color:#111}\
.zk-m-grid .zk-m-place{flex-direction:column;flex:1 1 9rem;max-width:14rem}\
.zk-m-label,.zk-m-input{flex:1 1 8rem;min-width:0}\
.zk-m-grid .zk-m-label{flex:0 0 auto;text-align:center}\
:is(.zk-m-label,.zk-m-card) :is(img,.zk-missing){max-width:100%;max-height:7rem;object-fit:contain}\
.zk-m-hole{gap:.3rem;flex:1 1 8rem;min-width:6rem;min-height:2.6rem;border:2px dashed #8a8a8a;border-radius:.3rem;padding:.15rem}\
.zk-m-grid .zk-m-hole{flex:0 0 auto;width:100%;justify-content:center}\
.zk-m-box{position:relative;flex:1 1 12rem;flex-direction:column;align-items:stretch;min-height:8rem;overflow:hidden}\
.zk-m-boxbg{position:absolute;inset:0;width:100%;height:100%;object-fit:cover;pointer-events:none}\
.zk-m-boxname,.zk-m-box .zk-m-hole{position:relative;z-index:1}\
.zk-m-boxname{font-weight:bold;text-align:center;background:#ffffffbf;border-radius:.25rem;padding:.1rem .3rem}\
.zk-m-box .zk-m-hole{flex:1 1 auto;align-content:flex-start;border:none}\
.zk-m-pic{display:flex;justify-content:center;max-width:100%}\
.zk-m-num{font-weight:bold;min-width:1.4rem}\
.zk-m-input{font:inherit;padding:.3rem;border:2px solid #666;border-radius:.3rem}\
.zk-m-grid .zk-m-input{flex:0 0 auto;width:100%}\
.zk-m-no{animation:zk-m-shake .35s}\
@keyframes zk-m-shake{25%{transform:translateX(-4px)}75%{transform:translateX(4px)}}\
.zk-m-wrong{border-color:#c01c28!important;background:#fde8e8!important;color:#111!important}\
.zk-m-mark{color:#c01c28;font-weight:bold}\
.zk-m-hidden{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}\
.zk-m-cards{display:grid;grid-template-columns:repeat(auto-fill,minmax(8.5rem,1fr));gap:.6rem}\
.zk-m-card{position:relative;display:flex;gap:.3rem;padding:.5rem;border:3px solid #00000059;border-radius:.5rem}\
.zk-m-card[aria-pressed=true]{border:4px solid #1a5fb4;box-shadow:0 0 0 3px #fff,0 0 0 6px #1a5fb4}\
.zk-m-tick{position:absolute;top:.2rem;right:.35rem;font-weight:bold;color:#1a5fb4;background:#fff;border-radius:50%;width:1.4rem;height:1.4rem;line-height:1.4rem}\
.zk-m-card[aria-pressed=false] .zk-m-tick{display:none}\
@media (prefers-reduced-motion:reduce){.zk-m-no{animation:none}}\
`;

/** Adds the families' style sheet to the document once. */
export const style = () => addStyle('zk-m', CSS);

/**
 * marker(ctx, cross) → {mark(el), drop(el), clear()}: marks elements wrong (class, a cross for the
 * eye and the player's "wrong" text for screen readers; on a text box also aria-invalid, the
 * mark after it) and takes the marks away again.
 */
export function marker(ctx, cross = ' \u2717') {
  const marked = new Map();
  const drop = (el) => {
    marked.get(el)?.remove();
    marked.delete(el);
    el.classList.remove('zk-m-wrong');
    el.removeAttribute('aria-invalid');
  };
  return {
    mark(el) {
      if (marked.has(el)) return;
      const m = h('span', { class: 'zk-m-mark' }, sign(null, cross),
        h('span', { class: 'zk-m-hidden' }, ctx.t('wrong')));
      el.classList.add('zk-m-wrong');
      if (el.matches('input')) {
        el.setAttribute('aria-invalid', 'true');
        el.after(m);
      } else el.append(m);
      marked.set(el, m);
    },
    drop,
    clear: () => marked.forEach((_, el) => drop(el)),
  };
}

/** A check's outcome from score `s`: old marks cleared, then the hint text `key` while
 *  incomplete, else the elements of `els` at the wrong indexes marked by `marks`. */
export function outcome(ctx, marks, s, key, els) {
  marks.clear();
  if (s.result === 'incomplete') return { result: 'incomplete', hint: ctx.t(key) };
  for (const i of s.wrong) marks.mark(els[i]);
  return { result: s.result };
}

/** Picture `src` as a backdrop of class `cls` at `opacity` (0…1), hidden from screen readers;
 *  null without a picture. */
export function backdrop(ctx, src, cls, opacity) {
  const g = src ? ctx.img(src, '') : null;
  if (g) {
    g.classList.add(cls);
    g.style.opacity = opacity;
    g.setAttribute('aria-hidden', 'true');
  }
  return g;
}

/** A sign for the eye alone (a span of class `cls` hidden from screen readers). */
export const sign = (cls, text) => h('span', { class: cls, 'aria-hidden': 'true' }, text);

/** A page's activity view around `el`. */
export const view = (el, check, reset, destroy = () => {}) => ({ activity: true, el, start() {}, check, reset, destroy });

/**
 * makeBoard(ctx, accept) → board.
 * board.bank: the bank element (a place of its own, so tiles can be taken back).
 * board.tile(value, ...content) → a tile carrying `value`.
 * board.place(el, hole, many) registers `el` as a place whose tiles go into `hole` (one tile
 *   unless `many`: a new tile sends the old one to where the new one came from).
 * board.where(tile) → the place holding it (the bank included).
 * board.deal(tiles) puts tiles back into the bank in that order; board.mark(el), board.drop(el),
 *   board.clear() as a marker's; board.destroy() frees its drag and drop.
 * board.checkPairs(places, rows) checks one tile per place against rows {label, answer}.
 * accept(tile, place) may refuse a drop (false).
 */
export function makeBoard(ctx, accept) {
  style();
  const values = new Map();
  const holes = new Map();
  const marks = marker(ctx);
  const bank = h('div', { class: 'zk-m-bank', 'aria-label': ctx.t('bank') });
  holes.set(bank, { hole: bank, many: true });

  // The place a tile is in.
  const placeOf = (tile) => {
    for (let n = tile.parentElement; n; n = n.parentElement) if (holes.has(n)) return n;
    return null;
  };
  // The tiles in a place.
  const tilesIn = (place) => [...holes.get(place).hole.children].filter((c) => values.has(c));

  const dnd = ctx.dnd({
    onDrop(tile, target) {
      const to = holes.get(target);
      if (!to || !values.has(tile)) return false;
      const from = placeOf(tile);
      if (from === target) return true;
      if (accept && accept(tile, target === bank ? null : target) === false) return false;
      const had = document.activeElement;
      const old = !to.many && tilesIn(target).find((c) => c !== tile);
      if (old) holes.get(from || bank).hole.append(old);
      to.hole.append(tile);
      // Moving a focused tile drops its focus: give it back, for keyboard users.
      if (had && had !== document.activeElement && had.isConnected) had.focus({ preventScroll: true });
      marks.clear();
      return true;
    },
  });
  dnd.addTarget(bank);

  return {
    ...marks,
    bank,
    destroy: () => dnd.destroy(),
    tile(value, ...content) {
      const t = h('button', { type: 'button', class: 'zk-m-tile' }, content);
      values.set(t, value);
      dnd.add(t);
      return t;
    },
    place(el, hole, many) {
      holes.set(el, { hole, many });
      dnd.addTarget(el);
      return el;
    },
    value: (tile) => values.get(tile),
    where: placeOf,
    deal(tiles) {
      dnd.select(null);
      bank.append(...tiles);
      marks.clear();
    },
    checkPairs(places, rows) {
      const placed = places.map((p) => values.get(tilesIn(p)[0]) ?? null);
      return outcome(ctx, marks, scorePairs(rows, placed), 'placeAll', places);
    },
  };
}
