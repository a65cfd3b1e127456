// Gaps filled from a bank of word tiles by drag and drop or select-then-place (text pages with
// gaps to drag, outlines with blanks).
import { h, addStyle } from '../ui/dom.js';
import { say, mark } from './infoparts.js';

addStyle('zk-wordbank', `
.zk-bank{display:flex;flex-wrap:wrap;gap:.4rem;min-height:2.6rem;padding:.4rem;border:2px dashed #8888;border-radius:6px;margin:.5rem 0}
.zk-tile{font:inherit;padding:.2rem .6rem;border:1px solid #555;border-radius:4px;background:#fff;color:#000;white-space:nowrap}
.zk-slot{display:inline-block;min-width:4em;min-height:1.4em;padding:0 .2em;border-bottom:2px solid currentColor;vertical-align:baseline;text-align:center}
.zk-slot .zk-tile{white-space:normal}
`);

/**
 * makeWordBank(ctx, slots) → {el, fill(words), value(slot), reset(words), check(expectedOf), destroy()}.
 * `slots` are elements placed in the text; each takes one tile. The bank holds the tiles
 * (`words` in the order given: the caller shuffles).
 */
export function makeWordBank(ctx, slots) {
  const bank = h('div', { class: 'zk-bank', role: 'group', 'aria-label': say(ctx, 'words', 'Words') });
  const tileOf = (slot) => slot.querySelector('.zk-tile');

  function slotState(slot) {
    const tile = tileOf(slot);
    if (tile) {
      slot.removeAttribute('role');
      slot.tabIndex = -1;
      slot.setAttribute('aria-label', slot.dataset.name);
    } else {
      slot.setAttribute('role', 'button');
      slot.tabIndex = 0;
      slot.setAttribute('aria-label', slot.dataset.name);
    }
  }

  const dnd = ctx.dnd({
    container: bank,
    onDrop(tile, target) {
      if (target === bank) {
        bank.appendChild(tile);
      } else {
        const old = tileOf(target);
        if (old === tile) return false;
        const from = tile.parentElement && tile.parentElement.classList.contains('zk-slot') ? tile.parentElement : null;
        if (old) {
          if (from) from.appendChild(old);
          else bank.appendChild(old);
        }
        target.textContent = '';
        target.appendChild(tile);
        mark(target, null);
        if (from) slotState(from);
      }
      slots.forEach(slotState);
      return true;
    },
  });
  dnd.addTarget(bank);
  slots.forEach((s, i) => {
    if (!s.dataset.name) s.dataset.name = say(ctx, 'gap', 'Gap {n}', { n: i + 1 });
    dnd.addTarget(s);
    slotState(s);
  });

  let tiles = [];

  function fill(words) {
    for (const t of tiles) dnd.remove(t);
    tiles = [];
    for (const s of slots) {
      s.textContent = '';
      mark(s, null);
    }
    bank.textContent = '';
    for (const w of words) {
      const tile = h('button', { type: 'button', class: 'zk-tile' }, w);
      tile.dataset.word = w;
      bank.appendChild(tile);
      dnd.add(tile);
      tiles.push(tile);
    }
    slots.forEach(slotState);
  }

  return {
    el: bank,
    fill,
    value: (slot) => {
      const t = tileOf(slot);
      return t ? t.dataset.word : '';
    },
    destroy: () => dnd.destroy(),
  };
}
