// Page family "matching": drag texts (13), relate (46), classify texts (6) and classify (47).
// Tiles start shuffled in a bank; the pupil moves each onto its row (13, 46) or into a box
// (6, 47) by dragging, or by picking it and then its place (click, tap or keyboard).
import {
  dragTextsModel, relateModel, scorePairs, classifyTextsModel, classifyModel, fits, scoreClassify, isPicture,
} from './matching-rules.js';
import { h, makeBoard } from './matchboard.js';

/** A player text with its {x} slots filled. */
export function tx(ctx, key, vars = {}) {
  return String(ctx.t(key, vars)).replace(/\{(\w+)\}/g, (m, k) => (k in vars ? String(vars[k]) : m));
}

// Text, or a picture when the text names a picture file (relate pages); pictures are named
// "Picture n" by a running counter, never by their file.
function shown(ctx, text, counter) {
  if (!isPicture(text)) return { node: text, name: text };
  const name = tx(ctx, 'picture', { n: ++counter.n });
  return { node: ctx.img(text, name), name };
}

// Types 13 and 46: fixed rows in file order, each with a hole for one tile.
function pairsView(ctx, model) {
  const board = makeBoard(ctx);
  const counter = { n: 0 };
  const places = model.rows.map((r) => {
    const label = shown(ctx, r.label, counter);
    const hole = h('span', { class: 'zk-m-hole' });
    const place = h('div', { class: 'zk-m-place', 'aria-label': label.name },
      h('span', { class: 'zk-m-label' }, label.node), hole);
    return board.place(place, hole);
  });
  const tiles = model.tiles.map((text) => {
    const c = shown(ctx, text, counter);
    return board.tile(text, c.node);
  });
  board.deal(ctx.rand.shuffle(tiles));
  const el = h('div', { class: 'zk-m zk-m-pairs' }, board.bank, h('div', { class: 'zk-m-rows' }, places));
  return {
    activity: true,
    el,
    start() {},
    check() {
      board.clearMarks();
      const placed = places.map((p) => {
        const t = board.tilesIn(p)[0];
        return t ? board.value(t) : null;
      });
      const s = scorePairs(model.rows, placed);
      if (s.result === 'incomplete') return { result: 'incomplete', hint: tx(ctx, 'placeAll') };
      for (const i of s.wrong) board.markWrong(places[i]);
      return { result: s.result };
    },
    reset() { board.deal(ctx.rand.shuffle(tiles)); },
    destroy() { board.dnd.destroy(); },
  };
}

// Types 6 and 47: boxes that take any number of tiles. In the at-once mode a tile that does not
// belong in a box bounces back to where it came from, and any such try makes the page wrong.
function classifyView(ctx, model) {
  let mistakes = 0;
  let boxes = [];
  const board = makeBoard(ctx, {
    accept(tile, place) {
      if (!model.instant || !place) return true;
      const k = boxes.indexOf(place);
      if (fits(model.items, placedNow(), board.value(tile), k)) return true;
      mistakes += 1;
      place.classList.remove('zk-m-no');
      void place.offsetWidth;
      place.classList.add('zk-m-no');
      ctx.timer.after(400, () => place.classList.remove('zk-m-no'));
      return false;
    },
  });
  boxes = model.boxes.map((b, k) => {
    const name = b.name || tx(ctx, 'box', { n: k + 1 });
    const hole = h('div', { class: 'zk-m-hole' });
    const box = h('div', { class: 'zk-m-place zk-m-box', 'aria-label': name });
    if (b.bg) {
      const bg = ctx.img(b.bg, '');
      bg.classList.add('zk-m-boxbg');
      bg.setAttribute('aria-hidden', 'true');
      bg.style.opacity = String(b.opacity);
      box.append(bg);
    }
    box.append(h('span', { class: 'zk-m-boxname', 'aria-hidden': 'true' }, name), hole);
    return board.place(box, hole, { many: true });
  });
  const tiles = model.items.map((it, i) => board.tile(i, it.text));
  const placedNow = () => tiles.map((t) => {
    const p = board.where(t);
    return p ? boxes.indexOf(p) : null;
  });
  board.deal(ctx.rand.shuffle(tiles));
  const el = h('div', { class: 'zk-m zk-m-classify' }, board.bank, h('div', { class: 'zk-m-boxes' }, boxes));
  return {
    activity: true,
    el,
    start() {},
    check() {
      board.clearMarks();
      const s = scoreClassify(model.items, placedNow());
      if (s.result === 'incomplete') return { result: 'incomplete', hint: tx(ctx, 'placeAll') };
      for (const i of s.wrong) board.markWrong(tiles[i]);
      return { result: s.result === 'right' && mistakes ? 'wrong' : s.result };
    },
    reset() {
      mistakes = 0;
      board.deal(ctx.rand.shuffle(tiles));
    },
    destroy() { board.dnd.destroy(); },
  };
}

export default {
  types: [6, 13, 46, 47],
  build(page, ctx) {
    switch (page.type) {
      case 13: return pairsView(ctx, dragTextsModel(page));
      case 46: return pairsView(ctx, relateModel(page));
      case 6: return classifyView(ctx, classifyTextsModel(page));
      default: return classifyView(ctx, classifyModel(page));
    }
  },
};
