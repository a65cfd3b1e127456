// Page family "identify": identify images (11), identify sounds (22), identify images 2 (44) and
// choose (24). Pictures and sounds are numbered by their place on the page ("Picture 2",
// "Sound 3"), never named by their file or their answer.
import { identifyModel, scoreTyped, chooseModel, scoreChoice, inkOn } from './identify-rules.js';
import { h } from '../ui/dom.js';
import { makeBoard, marker, outcome, style, view, sign } from './matchboard.js';

/** Keeps clicks and keys on a control inside a place (a sound button) from placing a tile. */
function own(control) {
  for (const type of ['click', 'keydown', 'pointerdown']) {
    control.addEventListener(type, (e) => {
      if (type !== 'keydown' || e.key === 'Enter' || e.key === ' ') e.stopPropagation();
    });
  }
  return control;
}

/** Puts picture `ref` named `name` into `box`, or renames the one there (a picture, or the
 *  placeholder of a missing file). Made on first use so that a placeholder gets the same name. */
function picture(ctx, box, ref, name) {
  const pic = box.firstElementChild;
  if (!pic) box.append(ctx.img(ref, name));
  else pic.setAttribute(pic.tagName === 'IMG' ? 'alt' : 'aria-label', name);
}

/** Shows the items of `list` ({el, number(n)}) in `grid` in a new order, each numbered by its
 *  new place, and returns the function that does it again (for Try again). */
function orderer(ctx, grid, list) {
  const order = () => ctx.rand.shuffle(list).forEach((x, k) => {
    x.number(k + 1);
    grid.append(x.el);
  });
  order();
  return order;
}

// Types 11, 22 and 44: one row per asked item with its picture (11, 44) or its sound button (22),
// shuffled, the number following the place on the page. The pupil types each name into a text
// box (11 modo 1, 22 modo 2), drags name tiles into the rows (11 modo 3, 22 modo 4, 44), or
// drags picture tiles onto the numbered sounds (22 modo 5).
function identifyView(ctx, type, model) {
  style();
  const sounds = type === 22;
  const typed = model.mode === 'type';
  const pictures = model.mode === 'pictures';
  const board = typed ? null : makeBoard(ctx);
  const marks = board || marker(ctx);
  const list = model.asks.map((it) => {
    const box = h('span', { class: sounds ? 'zk-m-num' : 'zk-m-pic' });
    const sound = it.son ? own(ctx.audio.button(it.son, '')) : null;
    const label = h('span', { class: 'zk-m-label' }, sounds && sound, box, !sounds && sound);
    const input = typed
      ? h('input', { type: 'text', class: 'zk-m-input', autocomplete: 'off', spellcheck: 'false', oninput: () => marks.drop(input) })
      : null;
    const hole = typed ? null : h('span', { class: 'zk-m-hole' });
    const el = h('div', { class: 'zk-m-place' }, label, input || hole);
    if (hole) board.place(el, hole);
    return {
      it, el, label, input,
      number(n) {
        const name = ctx.t(sounds ? 'soundN' : 'picture', { n });
        if (sounds) box.textContent = name;
        else picture(ctx, box, it.pic, name);
        sound?.setAttribute('aria-label', `${ctx.t('playSound')} ${n}`);
        (input || el).setAttribute('aria-label', name);
      },
    };
  });
  const grid = h('div', { class: sounds ? 'zk-m-rows' : 'zk-m-grid' });
  const order = orderer(ctx, grid, list);
  const tiles = typed ? [] : model.tiles.map((v) => board.tile(v, !pictures && v));
  const deal = () => {
    const bank = ctx.rand.shuffle(tiles);
    // Picture tiles are numbered by their place in the bank, so the name says nothing.
    if (pictures) bank.forEach((t, k) => picture(ctx, t, board.value(t), ctx.t('picture', { n: k + 1 })));
    board.deal(bank);
  };
  if (board) deal();
  const expected = list.map((r, i) => ({ label: i, answer: pictures ? r.it.pic : r.it.name }));
  return view(h('div', { class: 'zk-m' }, board?.bank, grid),
    () => {
      const r = typed
        ? outcome(ctx, marks, scoreTyped(list.map((x) => x.it.name), list.map((x) => x.input.value), ctx.compare), 'answerAll',
          list.map((x) => x.input))
        : board.checkPairs(list.map((x) => x.el), expected);
      // Sound pages show their pictures once solved; before, a picture would give the sound away.
      if (r.result === 'right' && sounds && !pictures) {
        for (const x of list) if (!x.shown) x.label.append(x.shown = ctx.img(x.it.pic, x.it.name));
      }
      return r;
    },
    () => {
      if (board) deal();
      else {
        marks.clear();
        for (const x of list) x.input.value = '';
      }
      order();
    },
    board?.destroy);
}

/** Whether card `el` is chosen (pressed). */
const chosen = (el) => el.getAttribute('aria-pressed') === 'true';

// Type 24: toggle cards in the book's colour; right when exactly the right cards are chosen.
function chooseView(ctx, page) {
  style();
  const { cards, colour } = chooseModel(page);
  const ink = inkOn(colour);
  const marks = marker(ctx, '\u2717');
  const list = cards.map((c) => {
    // With a text the card is named by it; its picture (or missing-file placeholder) is decoration.
    const pic = c.pic ? h('span', { class: 'zk-m-pic', 'aria-hidden': c.text ? 'true' : null }) : null;
    const el = h('button', {
      type: 'button',
      class: 'zk-m-card',
      'aria-pressed': 'false',
      style: colour ? { background: colour, color: ink } : null,
      onclick() {
        el.setAttribute('aria-pressed', !chosen(el));
        marks.clear();
      },
    }, pic, c.text ? h('span', {}, c.text) : null, sign('zk-m-tick', '\u2713'));
    // A card with a text is named by it; a picture alone by its place.
    const number = (n) => pic && picture(ctx, pic, c.pic, c.text ? '' : ctx.t('picture', { n }));
    return { el, number };
  });
  const grid = h('div', { class: 'zk-m-cards' });
  const order = orderer(ctx, grid, list);
  return view(h('div', { class: 'zk-m' }, grid),
    () => outcome(ctx, marks, scoreChoice(cards, list.map((x) => chosen(x.el))), 'chooseOne',
      list.map((x) => x.el)),
    () => {
      marks.clear();
      for (const x of list) x.el.setAttribute('aria-pressed', false);
      order();
    });
}

export default {
  types: [11, 22, 24, 44],
  build: (page, ctx) => (page.type === 24 ? chooseView(ctx, page) : identifyView(ctx, page.type, identifyModel(page.type, page))),
};
