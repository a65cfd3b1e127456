// Page family "identify": identify images (11), identify sounds (22), identify images 2 (44) and
// choose (24). Pictures and sounds are numbered by their place on the page ("Picture 2",
// "Sound 3"), never named by their file or their answer.
import { identifyModel, scoreTyped, chooseModel, scoreChoice, inkOn } from './identify-rules.js';
import { scorePairs } from './matching-rules.js';
import { h, makeBoard, own, style } from './matchboard.js';
import { tx } from './matching.js';

// One row per asked item: its picture (11, 44) or its sound button (22), shuffled; the number
// follows the place on the page. `fill(row)` adds the answer part (an input or a hole).
function rows(ctx, type, asks, fill) {
  const key = type === 22 ? 'soundN' : 'picture';
  const list = asks.map((it, i) => {
    const row = { it, i, el: h('div', { class: 'zk-m-place' }) };
    row.label = h('span', { class: 'zk-m-label' });
    if (type === 22) {
      row.caption = h('span', { class: 'zk-m-num' });
      row.label.append(row.caption);
    } else {
      row.picBox = h('span', { class: 'zk-m-pic' });
      row.label.append(row.picBox);
    }
    if (it.son) {
      row.sound = own(ctx.audio.button(it.son, ''));
      if (type === 22) row.label.prepend(row.sound);
      else row.label.append(row.sound);
    }
    row.el.append(row.label);
    fill(row);
    row.number = (n) => {
      const name = tx(ctx, key, { n });
      row.name = name;
      if (row.picBox) picture(ctx, row.picBox, it.pic, name);
      if (row.caption) row.caption.textContent = name;
      if (row.sound) row.sound.setAttribute('aria-label', `${ctx.t('playSound')} ${n}`);
      if (row.input) row.input.setAttribute('aria-label', name);
      if (row.hole) row.el.setAttribute('aria-label', name);
    };
    return row;
  });
  const grid = h('div', { class: type === 22 ? 'zk-m-rows' : 'zk-m-grid' });
  const order = () => {
    ctx.rand.shuffle(list).forEach((row, k) => {
      row.number(k + 1);
      grid.append(row.el);
    });
  };
  order();
  return { list, grid, order };
}

/** Puts picture `ref` named `name` into `box`, or renames the one there (a picture, or the
 *  placeholder of a missing file). Made on first use so that a placeholder gets the same name. */
function picture(ctx, box, ref, name) {
  const pic = box.firstElementChild;
  if (!pic) box.append(ctx.img(ref, name));
  else pic.setAttribute(pic.tagName === 'IMG' ? 'alt' : 'aria-label', name);
}

// Sound pages show their pictures once solved; before, a picture would give the sound away.
function reveal(ctx, list) {
  for (const row of list) {
    if (row.shown) continue;
    row.shown = ctx.img(row.it.pic, row.it.name);
    row.label.append(row.shown);
  }
}

// Types 11 (modo 1) and 22 (modo 2): a text box under each picture or beside each sound.
function typedView(ctx, type, model) {
  style();
  const { list, grid, order } = rows(ctx, type, model.asks, (row) => {
    row.input = h('input', { type: 'text', class: 'zk-m-input', autocomplete: 'off', spellcheck: 'false' });
    row.input.addEventListener('input', () => row.input.classList.contains('zk-m-wrong') && clear(row));
    row.el.append(row.input);
  });
  const marks = new Map();
  function clear(row) {
    row.input.classList.remove('zk-m-wrong');
    row.input.removeAttribute('aria-invalid');
    if (marks.has(row)) marks.get(row).remove();
    marks.delete(row);
  }
  const el = h('div', { class: 'zk-m zk-m-identify' }, grid);
  return {
    activity: true,
    el,
    start() {},
    check() {
      list.forEach(clear);
      const s = scoreTyped(list.map((r) => r.it.name), list.map((r) => r.input.value), ctx.compare);
      if (s.result === 'incomplete') return { result: 'incomplete', hint: tx(ctx, 'answerAll') };
      for (const i of s.wrong) {
        const row = list[i];
        row.input.classList.add('zk-m-wrong');
        row.input.setAttribute('aria-invalid', 'true');
        const m = h('span', { class: 'zk-m-mark' }, h('span', { 'aria-hidden': 'true' }, ' \u2717'),
          h('span', { class: 'zk-m-hidden' }, ctx.t('wrong')));
        row.input.after(m);
        marks.set(row, m);
      }
      if (s.result === 'right' && type === 22) reveal(ctx, list);
      return { result: s.result };
    },
    reset() {
      list.forEach((r) => {
        clear(r);
        r.input.value = '';
      });
      order();
    },
    destroy() {},
  };
}

// Types 11 (modo 3), 22 (modo 4) and 44: name tiles dragged onto the pictures or sounds;
// type 22 (modo 5): picture tiles dragged onto the numbered sounds.
function dragView(ctx, type, model) {
  const board = makeBoard(ctx);
  const { list, grid, order } = rows(ctx, type, model.asks, (row) => {
    row.hole = h('span', { class: 'zk-m-hole' });
    row.el.append(row.hole);
    board.place(row.el, row.hole);
  });
  const pictures = model.mode === 'pictures';
  const tiles = model.tiles.map((v) => (pictures ? { v, el: board.tile(v) } : { v, el: board.tile(v, v) }));
  const deal = () => {
    const order2 = ctx.rand.shuffle(tiles);
    // Picture tiles are numbered by their place in the bank, so the name says nothing.
    if (pictures) order2.forEach((t, k) => picture(ctx, t.el, t.v, tx(ctx, 'picture', { n: k + 1 })));
    board.deal(order2.map((t) => t.el));
  };
  deal();
  const expected = list.map((r) => ({ label: String(r.i), answer: pictures ? r.it.pic : r.it.name }));
  const el = h('div', { class: 'zk-m zk-m-identify' }, board.bank, grid);
  return {
    activity: true,
    el,
    start() {},
    check() {
      board.clearMarks();
      const placed = list.map((r) => {
        const t = board.tilesIn(r.el)[0];
        return t ? board.value(t) : null;
      });
      const s = scorePairs(expected, placed);
      if (s.result === 'incomplete') return { result: 'incomplete', hint: tx(ctx, 'placeAll') };
      for (const i of s.wrong) board.markWrong(list[i].el);
      if (s.result === 'right' && type === 22 && !pictures) reveal(ctx, list);
      return { result: s.result };
    },
    reset() {
      deal();
      order();
    },
    destroy() { board.dnd.destroy(); },
  };
}

// Type 24: toggle cards in the book's colour; right when exactly the right cards are chosen.
function chooseView(ctx, page) {
  style();
  const { cards, colour } = chooseModel(page);
  const ink = inkOn(colour);
  const marks = new Map();
  const list = cards.map((c, i) => {
    const b = h('button', { type: 'button', class: 'zk-m-card', 'aria-pressed': 'false' });
    if (colour) Object.assign(b.style, { background: colour, color: ink });
    // With a text the card is named by it; its picture (or missing-file placeholder) is decoration.
    const picBox = c.pic ? h('span', { class: 'zk-m-pic', 'aria-hidden': c.text ? 'true' : null }) : null;
    if (picBox) b.append(picBox);
    if (c.text) b.append(h('span', {}, c.text));
    b.append(h('span', { class: 'zk-m-tick', 'aria-hidden': 'true' }, '\u2713'));
    b.addEventListener('click', () => {
      b.setAttribute('aria-pressed', b.getAttribute('aria-pressed') === 'true' ? 'false' : 'true');
      clear();
    });
    return { c, i, b, picBox };
  });
  function clear() {
    for (const [b, m] of marks) {
      b.classList.remove('zk-m-wrong');
      m.remove();
    }
    marks.clear();
  }
  const grid = h('div', { class: 'zk-m-cards' });
  const order = () => {
    ctx.rand.shuffle(list).forEach((card, k) => {
      // A card with a text is named by it; a picture alone by its place.
      if (card.picBox) picture(ctx, card.picBox, card.c.pic, card.c.text ? '' : tx(ctx, 'picture', { n: k + 1 }));
      grid.append(card.b);
    });
  };
  order();
  return {
    activity: true,
    el: h('div', { class: 'zk-m zk-m-choose' }, grid),
    start() {},
    check() {
      clear();
      const s = scoreChoice(cards, list.map((card) => card.b.getAttribute('aria-pressed') === 'true'));
      if (s.result === 'incomplete') return { result: 'incomplete', hint: tx(ctx, 'chooseOne') };
      for (const i of s.wrong) {
        const m = h('span', { class: 'zk-m-mark' }, h('span', { 'aria-hidden': 'true' }, '\u2717'),
          h('span', { class: 'zk-m-hidden' }, ctx.t('wrong')));
        list[i].b.classList.add('zk-m-wrong');
        list[i].b.append(m);
        marks.set(list[i].b, m);
      }
      return { result: s.result };
    },
    reset() {
      clear();
      for (const card of list) card.b.setAttribute('aria-pressed', 'false');
      order();
    },
    destroy() {},
  };
}

export default {
  types: [11, 22, 24, 44],
  build(page, ctx) {
    if (page.type === 24) return chooseView(ctx, page);
    const model = identifyModel(page.type, page);
    return model.mode === 'type' ? typedView(ctx, page.type, model) : dragView(ctx, page.type, model);
  },
};
