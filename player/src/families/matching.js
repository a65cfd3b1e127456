// Page family "matching": drag texts (13), relate (46), classify texts (6) and classify (47).
// Tiles start shuffled in a bank; the pupil moves each onto its row (13, 46) or into a box
// (6, 47) by dragging, or by picking it and then its place (click, tap or keyboard).
import {
  dragTextsModel, relateModel, classifyTextsModel, classifyModel, fits, scoreClassify, isPicture,
} from './matching-rules.js';
import { h } from '../ui/dom.js';
import { makeBoard, outcome, view, backdrop, sign } from './matchboard.js';

// Types 13 and 46: fixed rows in file order, each with a hole for one tile. A text that names a
// picture file shows the picture (relate pages), named "Picture n" by a running count, never by
// its file.
function pairsView(ctx, model) {
  const board = makeBoard(ctx);
  let n = 0;
  // The node that shows `text` and its name.
  const shown = (text) => {
    if (!isPicture(text)) return [text, text];
    const name = ctx.t('picture', { n: ++n });
    return [ctx.img(text, name), name];
  };
  const places = model.rows.map((r) => {
    const [node, name] = shown(r.label);
    const hole = h('span', { class: 'zk-m-hole' });
    return board.place(h('div', { class: 'zk-m-place', 'aria-label': name }, h('span', { class: 'zk-m-label' }, node), hole), hole);
  });
  const tiles = model.tiles.map((text) => board.tile(text, shown(text)[0]));
  const deal = () => board.deal(ctx.rand.shuffle(tiles));
  deal();
  return view(h('div', { class: 'zk-m' }, board.bank, h('div', { class: 'zk-m-rows' }, places)),
    () => board.checkPairs(places, model.rows), deal, board.destroy);
}

// Types 6 and 47: boxes that take any number of tiles. In the at-once mode a tile that does not
// belong in a box bounces back to where it came from, and any such try makes the page wrong.
function classifyView(ctx, model) {
  let mistakes = 0;
  const board = makeBoard(ctx, (tile, place) => {
    if (!model.instant || !place || fits(model.items, placedNow(), board.value(tile), boxes.indexOf(place))) return true;
    mistakes += 1;
    place.classList.remove('zk-m-no');
    void place.offsetWidth;
    place.classList.add('zk-m-no');
    ctx.timer.after(400, () => place.classList.remove('zk-m-no'));
    return false;
  });
  const boxes = model.boxes.map((b, k) => {
    const name = b.name || ctx.t('box', { n: k + 1 });
    const hole = h('div', { class: 'zk-m-hole' });
    return board.place(h('div', { class: 'zk-m-place zk-m-box', 'aria-label': name }, backdrop(ctx, b.bg, 'zk-m-boxbg', b.opacity),
      sign('zk-m-boxname', name), hole), hole, true);
  });
  const tiles = model.items.map((it, i) => board.tile(i, it.text));
  // The box of each item now (null in the bank).
  const placedNow = () => tiles.map((t) => {
    const k = boxes.indexOf(board.where(t));
    return k < 0 ? null : k;
  });
  const deal = () => {
    mistakes = 0;
    board.deal(ctx.rand.shuffle(tiles));
  };
  deal();
  return view(h('div', { class: 'zk-m' }, board.bank, h('div', { class: 'zk-m-boxes' }, boxes)),
    () => {
      const r = outcome(ctx, board, scoreClassify(model.items, placedNow()), 'placeAll', tiles);
      if (mistakes && r.result === 'right') r.result = 'wrong';
      return r;
    },
    deal, board.destroy);
}

// Each type's view and the model it shows.
const TYPES = {
  13: [pairsView, dragTextsModel], 46: [pairsView, relateModel], 6: [classifyView, classifyTextsModel], 47: [classifyView, classifyModel],
};

export default {
  types: [6, 13, 46, 47],
  build(page, ctx) {
    const [show, model] = TYPES[page.type] || TYPES[47];
    return show(ctx, model(page));
  },
};
