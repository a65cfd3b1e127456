// Gaps filled from a bank of word tiles by drag and drop or select-then-place (text pages with
// gaps to drag, outlines with blanks).
import { h } from '../ui/dom.js';
import { button, mark, judge, infoView } from './infoparts.js';

/**
 * The activity view of `el` with a word bank appended: `slots` (elements placed in the page,
 * named "Gap 1", "Gap 2"… in order) take one tile each; the bank deals `words` shuffled, and a
 * slot is right when its word matches its entry of `expected` by the answer rule.
 */
export function wordBank(ctx, el, slots, words, expected) {
  const bank = h('div', { class: 'zk-bank', role: 'group', 'aria-label': ctx.t('words') });
  const tileOf = (slot) => slot.querySelector('.zk-tile');
  // An empty slot is a button in the tab order; a filled one leaves that to its tile.
  const state = () => slots.forEach((s) => {
    const full = tileOf(s);
    s.tabIndex = full ? -1 : 0;
    s[full ? 'removeAttribute' : 'setAttribute']('role', 'button');
  });

  const dnd = ctx.dnd({
    container: bank,
    targets: [bank, ...slots],
    onDrop(tile, target) {
      if (target === bank) {
        bank.append(tile);
      } else {
        const old = tileOf(target);
        if (old === tile) return false;
        // A word already in the gap swaps places with the one dropped (back to the bank, or to
        // the gap the dropped word came from).
        if (old) tile.parentElement.append(old);
        target.replaceChildren(tile);
        mark(target);
      }
      state();
    },
  });
  slots.forEach((s, i) => s.setAttribute('aria-label', ctx.t('gap', { n: i + 1 })));

  let tiles = [];
  function deal() {
    tiles.forEach(dnd.remove);
    for (const s of slots) {
      s.textContent = '';
      mark(s);
    }
    tiles = ctx.rand.shuffle(words).map((w) => dnd.add(button({ class: 'zk-tile' }, w)));
    bank.replaceChildren(...tiles);
    state();
  }

  el.append(bank);
  deal();
  return infoView(el, {
    activity: true,
    check: () => judge(ctx, slots.map((s, i) => [s, tileOf(s)?.textContent || '', expected[i]])),
    reset: deal,
    destroy: dnd.destroy,
  });
}
