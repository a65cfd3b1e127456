// Page family "arrange": drag images (14), classify images (7), order images (35), series (32),
// move images (23), labels (20) and labels 2 (30). Pictures and labels move by ctx.dnd (pointer
// drag, or select-then-place by click, tap or keyboard); the pictures of the move-images page
// move freely on its scene. Types 20, 23 and 30 place things at the editor's stage positions.
import { h, addStyle, cssColor, holdTouch } from '../ui/dom.js';
import { int, clampInt, snapIndex, toStage, traySlot, fitScale, fitSize, seriesPlan } from './placing.js';

addStyle('zk-arrange', `
.zk-ar{display:flex;flex-flow:column;gap:.7rem;max-width:100%}
.zk-ar-bank,.zk-ar-tile,.zk-ar-slot,.zk-ar-hole,.zk-ar-cell,.zk-ar-marker,.zk-ar-drop,.zk-ar-panel{display:flex;align-items:center}
.zk-ar-bank,.zk-ar-slot,.zk-ar-hole,.zk-ar-cell{border:2px solid #8a8a8a;border-radius:.4rem}
.zk-ar-bank,.zk-ar-hole{flex-wrap:wrap;border-style:dashed}
.zk-ar-tile,.zk-ar-hole,.zk-ar-cell{border-radius:.35rem;justify-content:center}
.zk-ar-bank{gap:.4rem;min-height:3rem;padding:.4rem;background:#fff9}
.zk-ar-tile{display:inline-flex;flex-flow:column;min-height:2rem;padding:.2rem .4rem;border:2px solid #444;background:#fff;color:#111;overflow-wrap:anywhere;text-align:center;max-width:100%}
.zk-ar-tile :is(img,.zk-missing){max-width:5.5rem;max-height:4.5rem;object-fit:contain;display:block}
.zk-ar-row{display:flex;flex-wrap:wrap;gap:.6rem}
.zk-ar-slot{flex-flow:column;gap:.3rem;padding:.35rem;min-width:6.5rem;min-height:5rem;background:#ffffffd9;color:#111}
.zk-ar-slot>:is(img,.zk-missing){max-width:7rem;max-height:6rem;object-fit:contain}
.zk-ar-hole{gap:.3rem;min-width:6rem;min-height:3.4rem;padding:.2rem;width:100%}
.zk-ar-box{flex:1 1 12rem;position:relative;overflow:hidden}
.zk-ar-box>.zk-ar-boxbg{position:absolute;inset:0;width:100%;height:100%;max-width:none;max-height:none;object-fit:cover;pointer-events:none}
.zk-ar-box>*{position:relative}
.zk-ar-name,.zk-ar-num,.zk-ar-ask{font-weight:bold}
.zk-ar-plain .zk-ar-tile{border-color:transparent}
.zk-ar-cells{display:grid;grid-template-columns:repeat(6,minmax(0,1fr));gap:.35rem;max-width:40rem}
.zk-ar-cell{aspect-ratio:1;background:#fff;min-width:0;padding:.15rem}
.zk-ar-cell :is(img,.zk-missing){max-width:100%;max-height:100%;object-fit:contain}
.zk-ar-blank{border-style:dashed;background:#f4f4f4}
.zk-ar-cell .zk-ar-tile{padding:0;border:0;min-height:0;width:100%;height:100%}
.zk-wrong-mark{outline:3px solid #c01c28!important;outline-offset:1px;position:relative}
.zk-wrong-mark::after{content:"\\2717";position:absolute;right:-6px;top:-8px;color:#fff;background:#c01c28;border-radius:50%;font:bold 12px/16px sans-serif;width:16px;text-align:center}
.zk-ar-pic{display:block;pointer-events:none}
.zk-ar-marker{width:20px;height:20px;justify-content:center;padding:0;border:2px outset #d0c050;background:#ffff80;color:#000;font:bold 12px/1 sans-serif;border-radius:2px}
.zk-ar-marker:focus-visible{outline:3px solid #1a5fb4;outline-offset:1px}
.zk-ar-marker.zk-ar-found{background:#8fd19e;border-color:#26a269}
.zk-ar-lbl,.zk-ar-block{color:#000;border:1px solid #555;border-radius:3px}
.zk-ar-lbl{font:14px/1.2 sans-serif;background:#ffffffe6;padding:1px 4px;white-space:nowrap}
.zk-ar-block{font:14px/1.25 sans-serif;background:#ffffffeb;padding:3px 6px;max-width:220px;white-space:pre-line}
.zk-ar-in{width:140px;height:24px;font:14px sans-serif;padding:1px 4px}
.zk-ar-drop{width:140px;min-height:26px;border:2px dashed #555;background:#ffffffd9;border-radius:3px}
.zk-ar-drop .zk-ar-tile{font:13px/1.1 sans-serif;padding:1px 4px;min-height:0;border-width:1px}
.zk-ar-at{z-index:2}
.zk-ar-tip{display:none;z-index:4}
.zk-ar-marker:is(:hover,:focus)+.zk-ar-tip{display:block}
.zk-ar-ask{min-height:1.4em}
.zk-ar-panel{width:96px;height:28px;border:2px outset #bbb;background:#eee;justify-content:center;overflow:hidden;color:#000;padding:0 2px}
.zk-ar-panel input{width:100%;height:100%;border:1px solid #888;font:inherit;padding:0 2px;min-width:0}
.zk-ar-panel .zk-ar-tile{padding:0 2px;min-height:0;border-width:1px;overflow:hidden}
.zk-ar-join{width:150px}
.zk-ar-pic,.zk-ar-at,.zk-ar-lines,.zk-ar-move,.zk-ar-spot,.zk-ar-area,.zk-ar-traybg{position:absolute;left:0;top:0}
.zk-ar-lines{pointer-events:none;z-index:1}
.zk-ar-move{transform-origin:0 0;touch-action:none;cursor:grab;user-select:none;-webkit-user-select:none;z-index:3}
.zk-ar-move :is(img,.zk-missing){display:block;max-width:200px;max-height:200px;pointer-events:none}
.zk-ar-move.zk-moving{z-index:9;will-change:transform;cursor:grabbing}
.zk-ar-move:is(:focus-visible,[aria-pressed=true]){outline:3px solid #1a5fb4;outline-offset:2px}
.zk-ar-spot{width:40px;height:40px;border:2px dashed #1a5fb4;background:#1a5fb414;pointer-events:none}
.zk-ar-area{width:560px;height:410px}
.zk-ar-traybg{left:570px;width:200px;height:410px;background:#0000000d;border-radius:6px}
`);

const HIDDEN = { 'aria-hidden': 'true' };
const SOUND = /\.(mp3|ogg|oga|wav|m4a)$/i;

// The scene pages' modes: the highest, the default (also the lowest) and those that are answered.
const MODES = { 20: [9, 1, [2, 3, 7, 9]], 23: [3, 0, [0, 1, 2]], 30: [2, 0, [1, 2]] };

/** The page's `modo` when it is one of its type's modes, else the type's default. */
function modeOf(page) {
  const [max, def] = MODES[page.type];
  const m = int(page.text('modo'), def);
  return m >= def && m <= max ? m : def;
}

/** Marks el as a wrong answer (or clears the mark). */
function markWrong(el, on = true) {
  el.classList.toggle('zk-wrong-mark', on);
}

/** Clears every wrong-answer mark within root. */
function clearMarks(root) {
  for (const e of root.querySelectorAll('.zk-wrong-mark')) markWrong(e, false);
}

/**
 * The check of every type: `got` holds the answers (null where one is missing, which leaves the
 * page incomplete, with the "place every item" hint when `hint`); `right(x, i)` judges answer i
 * and wrong answers are marked.
 */
function grade(ctx, root, got, right, hint = true) {
  clearMarks(root);
  if (got.some((x) => !x)) return { result: 'incomplete', hint: hint && ctx.t('placeAll') };
  const bad = got.filter((x, i) => !right(x, i));
  for (const x of bad) markWrong(x);
  return { result: bad.length ? 'wrong' : 'right' };
}

/** An activity page's view. */
function view(el, check, reset, destroy = () => {}) {
  return { activity: true, el, start() {}, check, reset, destroy };
}

/** Gives el its accessible name. */
function named(el, name) {
  el.setAttribute('aria-label', name);
  return el;
}

// A text of the language table numbered n ("Picture 3", "Place 2"…).
const nth = (ctx, key, n) => ctx.t(key, { n });

// A tile holding a picture, named "Picture n" (n by its place in the shuffled bank).
function pictureTile(ctx, ref, n) {
  const name = nth(ctx, 'picture', n);
  return div('zk-ar-tile', { 'aria-label': name }, ctx.img(ref, name));
}

// The picture tiles shuffled and renamed by their new order.
function shuffled(ctx, tiles) {
  return ctx.rand.shuffle(tiles).map((t, i) => {
    const name = nth(ctx, 'picture', i + 1);
    t.querySelector('img,.zk-missing')?.setAttribute('alt', name);
    return named(t, name);
  });
}

/** The first n elements `tag` of the page that are not empty. */
const listed = (page, tag, n) => page.all(tag).slice(0, n).filter((e) => e.text.trim());

/** The trimmed texts of those elements. */
const refsOf = (page, tag, n) => listed(page, tag, n).map((e) => e.text.trim());

/** Whether the page's setting `key` is on ("1"). */
const flag = (page, key) => page.text(key).trim() === '1';

/** A div of class `cls` with more attributes and children. */
const div = (cls, attrs, ...kids) => h('div', { class: cls, ...attrs }, ...kids);

/** The bank that holds the tiles still to place. */
const bankEl = (ctx) => div('zk-ar-bank', { 'aria-label': ctx.t('bank') });

/**
 * Tiles in a bank and places that hold one tile (`single`) or many. `accept(tile, place)` may
 * refuse a drop. → {bank, dnd, place(el, hole, single), slot(…), firsts(places), deal(tiles)}.
 */
function board(ctx, { accept = () => true, onPlaced = () => {} } = {}) {
  const bank = bankEl(ctx);
  const holes = new Map(); // place → element that receives tiles
  const one = new Set();
  const tilesIn = (place) => [...holes.get(place).querySelectorAll('.zk-ar-tile')];
  const dnd = ctx.dnd({
    targets: [bank],
    onDrop(tile, place) {
      if (place === bank) {
        bank.append(tile);
        return;
      }
      if (accept(tile, place) === false) return false;
      if (one.has(place)) for (const t of tilesIn(place)) if (t !== tile) bank.append(t);
      markWrong(tile, false);
      holes.get(place).append(tile);
      onPlaced(tile, place);
    },
  });
  function place(el, hole = el, single = true) {
    holes.set(el, hole);
    if (single) one.add(el);
    return dnd.addTarget(el);
  }
  return {
    bank,
    dnd,
    place,
    /** A place of class `cls` named `name`, showing `kids` above the hole that takes its tiles. */
    slot(cls, name, kids, single) {
      const hole = div('zk-ar-hole');
      return place(div(cls, { 'aria-label': name }, kids, hole), hole, single);
    },
    /** The tile on each of the single places (undefined where there is none). */
    firsts: (places) => places.map((p) => tilesIn(p)[0]),
    deal(tiles) {
      for (const t of tiles) {
        dnd.add(t);
        markWrong(t, false);
        bank.append(t);
      }
    },
  };
}

// A page of pictures to put on places in a row under the bank: picture i belongs on place i.
function pictureSlots(ctx, b, places, tiles) {
  const deal = () => b.deal(shuffled(ctx, tiles));
  deal();
  const el = div('zk-ar', null, b.bank, div('zk-ar-row', null, places));
  return view(el, () => grade(ctx, el, b.firsts(places), (t, i) => tiles.indexOf(t) === i), deal, b.dnd.destroy);
}

// The page's background colour, when it has one, on the page's box.
function backdrop(v, page) {
  const bg = cssColor(page.text('cfondo'));
  if (bg) Object.assign(v.el.style, { background: bg, padding: '.5rem' });
  return v;
}

// ---- drag images (14) ----

function dragImages(page, ctx) {
  // Each piece: the picture to drag, and on its place a fixed picture, a text and a sound.
  const pieces = listed(page, 'peza', 3);
  const attr = (e, k) => (e.attrs[k] || '').trim();
  const b = board(ctx, {
    onPlaced(tile, place) {
      const i = places.indexOf(place);
      const son = attr(pieces[i], 'son');
      if (son && tiles.indexOf(tile) === i) ctx.audio.play(son);
    },
  });
  const places = pieces.map((e, i) => {
    const text = e.attrs.texto || '';
    const fixed = attr(e, 'imaxe');
    return b.slot('zk-ar-slot', text || nth(ctx, 'place', i + 1), [fixed ? ctx.img(fixed, '') : null, text ? h('div', null, text) : null]);
  });
  const tiles = pieces.map((e) => pictureTile(ctx, e.text.trim(), 0));
  return backdrop(pictureSlots(ctx, b, places, tiles), page);
}

// ---- classify images (7) ----

function classifyImages(page, ctx) {
  const instant = !flag(page, 'modo');
  const items = listed(page, 'mini', 6).map((e) => ({ ref: e.text.trim(), box: e.attrs.caixa === '2' ? 1 : 0 }));
  let mistakes = 0;
  const tiles = items.map((m) => pictureTile(ctx, m.ref, 0));
  const boxes = [];
  const b = board(ctx, {
    accept(tile, place) {
      if (!instant || items[tiles.indexOf(tile)].box === boxes.indexOf(place)) return true;
      mistakes += 1;
      ctx.announce(ctx.t('notPlaced', { x: tile.getAttribute('aria-label') }));
      return false;
    },
  });
  for (const n of [1, 2]) {
    const name = page.text(`caixa${n}`) || nth(ctx, 'box', n);
    // The box's background picture, as opaque as its `trans` says.
    const bg = page.el(`fondocaixa${n}`);
    const src = bg && bg.text.trim();
    const img = src ? ctx.img(src, '') : null;
    if (img) {
      img.classList.add('zk-ar-boxbg');
      img.style.opacity = clampInt(bg.attrs.trans, 0, 100, 100) / 100;
    }
    boxes.push(b.slot('zk-ar-slot zk-ar-box', name, [img, div('zk-ar-name', null, name)], false));
  }
  const deal = () => {
    mistakes = 0;
    b.deal(shuffled(ctx, tiles));
  };
  deal();
  const el = div(flag(page, 'cadro') ? 'zk-ar' : 'zk-ar zk-ar-plain', null, b.bank, div('zk-ar-row', null, boxes));
  // A tile sits in the hole of its box; a refused try makes the page wrong.
  const check = () => {
    const r = grade(ctx, el, tiles.map((t) => (t.parentNode === b.bank ? null : t)),
      (t, i) => items[i].box === boxes.indexOf(t.parentNode.parentNode));
    return mistakes && r.result === 'right' ? { result: 'wrong' } : r;
  };
  return backdrop(view(el, check, deal, b.dnd.destroy), page);
}

// ---- order images (35) ----

function orderImages(page, ctx) {
  const refs = refsOf(page, 'completa', 5);
  const tiles = refs.map((r) => pictureTile(ctx, r, 0));
  if (!flag(page, 'forma')) {
    const b = board(ctx);
    const places = refs.map((r, i) => b.slot('zk-ar-slot', nth(ctx, 'place', i + 1), div('zk-ar-num', HIDDEN, i + 1)));
    return pictureSlots(ctx, b, places, tiles);
  }
  // Reorder in place: a picture dropped on another takes its place.
  const row = div('zk-ar-row zk-ar-bank');
  const dnd = ctx.dnd({
    onDrop(tile, other) {
      if (tile === other) return false;
      const list = [...row.children];
      row.insertBefore(tile, list.indexOf(tile) < list.indexOf(other) ? other.nextSibling : other);
      markWrong(tile, false);
    },
  });
  const deal = () => {
    for (const t of shuffled(ctx, tiles)) {
      row.append(dnd.addTarget(dnd.add(t)));
      markWrong(t, false);
    }
  };
  deal();
  const el = div('zk-ar', null, row);
  return view(el, () => grade(ctx, el, [...row.children], (t, i) => tiles.indexOf(t) === i), deal, dnd.destroy);
}

// ---- series (32) ----

function series(page, ctx) {
  const refs = refsOf(page, 'etiqueta', 4);
  const random = flag(page, 'modo');
  const bank = bankEl(ctx);
  const grid = div('zk-ar-cells');
  const el = div('zk-ar', null, grid, bank);
  let blanks = [];
  const copies = new WeakMap(); // tile → picture index
  const dnd = ctx.dnd({
    targets: [bank],
    onDrop(tile, place) {
      // The bank's own tiles stay there; a copy dropped back on the bank goes.
      const source = tile.parentNode === bank;
      if (place === bank) {
        if (!source) tile.remove();
        return;
      }
      if (source) tile = copy(copies.get(tile));
      const old = place.querySelector('.zk-ar-tile');
      if (old && old !== tile) old.remove();
      place.append(tile);
      markWrong(tile, false);
    },
  });
  // A draggable tile of picture k.
  function copy(k) {
    const t = pictureTile(ctx, refs[k], k + 1);
    copies.set(t, k);
    return dnd.add(t);
  }
  // The bank offers each picture of the series once; dropping one puts a copy in the cell.
  refs.forEach((r, k) => bank.append(copy(k)));
  function deal() {
    const plan = seriesPlan(refs.length, { random, rand: ctx.rand });
    grid.textContent = '';
    blanks = [];
    plan.cells.forEach((k, i) => {
      let cell;
      if (plan.blanks.includes(i)) {
        cell = dnd.addTarget(div('zk-ar-cell zk-ar-blank', { 'aria-label': nth(ctx, 'place', i + 1) }));
        blanks.push({ cell, k });
      } else {
        const name = nth(ctx, 'picture', k + 1);
        cell = div('zk-ar-cell', { role: 'img', 'aria-label': name }, ctx.img(refs[k], name));
      }
      grid.append(cell);
    });
  }
  deal();
  return view(el,
    () => grade(ctx, el, blanks.map((b) => b.cell.querySelector('.zk-ar-tile')), (t, i) => copies.get(t) === blanks[i].k),
    () => {
      for (const b of blanks) dnd.remove(b.cell);
      deal();
    },
    dnd.destroy);
}

// ---- scenes: labels (20), move images (23), labels 2 (30) ----

const AREA_H = 410; // the editor's picture areas are 410 stage pixels high
const LABEL_ROOM = 160; // room right of the labels' picture area for the boxes beside markers

/** The CSS transform that moves a thing to stage point (x, y). */
const shift = (x, y) => `translate(${x}px,${y}px)`;

/** Puts el at stage point (x, y) of its scene. */
function at(el, x, y) {
  el.classList.add('zk-ar-at');
  el.style.transform = shift(x, y);
  return el;
}

// The page's picture on `parent`, at its own place when `placed`, else at the top left.
function stagePicture(ctx, page, parent, placed) {
  const pic = page.env && page.env.imaxe;
  if (!pic) return;
  const img = ctx.img(pic.src, '');
  img.classList.add('zk-ar-pic');
  if (placed) Object.assign(img.style, { left: (pic.posx || 0) + 'px', top: (pic.posy || 0) + 'px' });
  img.setAttribute('aria-hidden', 'true');
  parent.append(img);
}

// A scene page of `width` stage pixels → its view (an activity in the answered modes) and stage.
function sceneView(ctx, page, mode, width) {
  const scene = ctx.scene(width, AREA_H);
  const v = view(div('zk-ar zk-ar-scene', null, scene.el), () => ({ result: 'incomplete' }), () => {});
  v.activity = MODES[page.type][2].includes(mode);
  v.start = scene.fit;
  return [v, scene.stage];
}

/**
 * The labels of types 20 and 30 (the pictures of 23): {k, text, x, y} in file order; where the
 * file gives no place, label k sits at (defX, defY(k)).
 */
function stageLabels(page, defX, defY) {
  return page.all('etiqueta').slice(0, 6).map((e, k) => ({
    k, text: e.text, x: int(e.attrs.posx, defX), y: int(e.attrs.posy, defY(k)),
  })).filter((l) => l.text.trim());
}

// Typed labels: an input per label, put on the scene by `put(d, input)`.
function typedLabels(ctx, v, defs, cls, put) {
  const inputs = defs.map((d) => {
    const input = h('input', {
      class: cls, 'aria-label': nth(ctx, 'label', d.k + 1), autocomplete: 'off', spellcheck: 'false',
      oninput: () => markWrong(input, false),
    });
    put(d, input);
    return input;
  });
  v.check = () => grade(ctx, v.el, inputs.map((i) => (i.value.trim() ? i : null)), (i, n) => ctx.compare(i.value, defs[n].text), false);
  v.reset = () => {
    for (const i of inputs) i.value = '';
    clearMarks(v.el);
  };
}

// Dragged labels: a place per label, made by `make(d)`, and the labels' tiles in a bank under the scene.
function droppedLabels(ctx, v, defs, make) {
  const b = board(ctx);
  const drops = defs.map((d) => named(b.place(make(d)), nth(ctx, 'label', d.k + 1)));
  const tiles = defs.map((d) => div('zk-ar-tile', null, d.text));
  const deal = () => b.deal(ctx.rand.shuffle(tiles));
  deal();
  v.el.append(b.bank);
  v.check = () => grade(ctx, v.el, b.firsts(drops), (t, i) => ctx.compare(t.textContent, defs[i].text));
  v.reset = deal;
  v.destroy = b.dnd.destroy;
}

// Where the labels' markers sit when the file does not say.
const MARK_TOP = [10, 40, 90, 130, 170, 210];

function labels(page, ctx) {
  const mode = modeOf(page);
  const defs = stageLabels(page, 400, (k) => MARK_TOP[k]);
  const aw = 520;
  const [v, stage] = sceneView(ctx, page, mode, aw + LABEL_ROOM);
  const el = v.el;
  stagePicture(ctx, page, stage);
  const add = (node) => stage.appendChild(node);
  const placeName = (d) => nth(ctx, 'place', d.k + 1);
  // Markers back to their first state: named by their place, neither found nor marked wrong.
  const fresh = (marks) => marks.forEach((m, i) => {
    m.classList.remove('zk-ar-found', 'zk-wrong-mark');
    named(m, placeName(defs[i]));
  });
  // The numbered marker of label d: a button unless `tag` says otherwise.
  const marker = (d, attrs, tag = 'button') =>
    add(at(h(tag, { class: 'zk-ar-marker', type: tag === 'button' && 'button', ...attrs }, d.k + 1), d.x, d.y));
  const nextTo = (d, node) => add(at(node, d.x + 24, d.y - 3));
  // A marker that only shows the label's number, with `node` beside it.
  const beside = (d, node) => {
    marker(d, HIDDEN, 'div');
    return nextTo(d, node);
  };

  if (mode === 2) typedLabels(ctx, v, defs, 'zk-ar-in', beside);
  else if (mode === 3) droppedLabels(ctx, v, defs, (d) => beside(d, div('zk-ar-drop')));
  else if (mode === 7) {
    // "Where is …?": the labels are asked in a shuffled order; the pupil presses the marker.
    v.selfFinishing = true;
    const ask = div('zk-ar-ask', { 'aria-live': 'polite' });
    el.append(ask);
    // Set by deal: the asked order, the label asked, the wrong presses, whether all are found.
    let order, n, mistakes, over;
    const question = () => { ask.textContent = ctx.t('whereIs', { x: order[n].text }); };
    const marks = defs.map((d) => marker(d, {
      onclick(e) {
        const m = e.currentTarget;
        if (over) return;
        clearMarks(el);
        if (d !== order[n]) {
          mistakes += 1;
          markWrong(m);
          return;
        }
        m.classList.add('zk-ar-found');
        named(m, `${placeName(d)}: ${d.text}`);
        n += 1;
        if (n < order.length) return question();
        over = true;
        ask.textContent = '';
        ctx.finish(mistakes ? 'wrong' : 'right');
      },
    }));
    const deal = () => {
      order = ctx.rand.shuffle(defs);
      n = 0;
      mistakes = 0;
      over = false;
      fresh(marks);
      if (order.length) question();
    };
    deal();
    v.check = () => ({ result: over ? (mistakes ? 'wrong' : 'right') : 'incomplete' });
    v.reset = deal;
  } else if (mode === 9) {
    // Join by lines: each marker to its label, listed at the right of the picture.
    const svg = (tag, attrs) => {
      const e = document.createElementNS('http://www.w3.org/2000/svg', tag);
      for (const k in attrs) e.setAttribute(k, attrs[k]);
      return e;
    };
    const lines = add(svg('svg', { class: 'zk-ar-lines', width: aw + LABEL_ROOM, height: AREA_H, ...HIDDEN }));
    const joins = new Map(); // marker index → label index, in the order they were joined
    let boxes = [];
    // Draws the line of every join.
    const redraw = () => {
      lines.textContent = '';
      for (const [i, j] of joins) {
        const d = defs[i];
        lines.append(svg('line', {
          x1: d.x + 10, y1: d.y + 10, x2: aw + 5, y2: 22 + j * 44, stroke: '#1a5fb4', 'stroke-width': 3,
        }));
      }
    };
    const dnd = ctx.dnd({
      onDrop(m, box) {
        const i = marks.indexOf(m);
        const j = boxes.indexOf(box);
        // A label takes one marker: an older join to it, and the marker's own, go.
        for (const [mi, lj] of joins) if (lj === j || mi === i) joins.delete(mi);
        joins.set(i, j);
        redraw();
        markWrong(m, false);
        named(m, `${placeName(defs[i])}: ${box.textContent}`);
      },
    });
    const marks = defs.map((d) => dnd.add(marker(d, null, 'div')));
    const deal = () => {
      for (const b of boxes) {
        b.remove();
        dnd.remove(b);
      }
      joins.clear();
      redraw();
      boxes = ctx.rand.shuffle(defs).map((d, n) => dnd.addTarget(add(at(div('zk-ar-lbl zk-ar-join', null, d.text), aw + 5, 10 + n * 44))));
      fresh(marks);
    };
    deal();
    v.check = () => grade(ctx, el, marks.map((m, i) => (joins.has(i) ? m : null)),
      (m, i) => ctx.compare(boxes[joins.get(i)].textContent, defs[i].text));
    v.reset = deal;
    v.destroy = dnd.destroy;
  } else {
    for (const d of defs) {
      if (mode === 1) beside(d, div('zk-ar-lbl', null, d.text));
      else if (mode === 6) add(at(div('zk-ar-block', null, d.text), d.x, d.y));
      else if (mode === 4) {
        const src = d.text.trim();
        const sound = SOUND.test(src);
        marker(d, {
          'aria-label': sound ? nth(ctx, 'soundN', d.k + 1) : d.text,
          onclick: () => (sound ? ctx.audio.play(src) : ctx.announce(d.text)),
        });
      } else if (mode === 5) {
        const id = `zk-tip-${page.pos}-${d.k}`;
        marker(d, { 'aria-label': d.text, 'aria-describedby': id });
        nextTo(d, div('zk-ar-lbl zk-ar-tip', { role: 'tooltip', id }, d.text));
      } else {
        // A link: the text before "|" shows, the target after it is followed.
        const [text, target = ''] = d.text.split(/\|(.*)/s);
        beside(d, h('button', {
          type: 'button', class: 'zk-ar-lbl', onclick: () => { if (target.trim()) ctx.link(target.trim()); },
        }, text));
      }
    }
  }
  return v;
}

function labels2(page, ctx) {
  const mode = modeOf(page);
  const size = clampInt(page.text('valor'), 6, 60, 13);
  const defs = stageLabels(page, 470, (k) => 50 + 40 * k);
  const [v, stage] = sceneView(ctx, page, mode, 570);
  stagePicture(ctx, page, stage, true);
  const panel = (d, ...kids) => stage.appendChild(at(div('zk-ar-panel', { style: { fontSize: size + 'px' } }, ...kids), d.x, d.y));
  if (mode === 1) typedLabels(ctx, v, defs, null, panel);
  else if (mode === 2) droppedLabels(ctx, v, defs, panel);
  else for (const d of defs) panel(d, d.text);
  return v;
}

// ---- move images (23) ----

const SNAP = 20; // a picture within this many stage pixels of its place counts as there
const STEP = 10; // an arrow key moves a picture this far
const ARROWS = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

function moveImages(page, ctx) {
  const mode = modeOf(page);
  // The picture area (560 × 410 as its style says) and right of it the tray.
  const aw = 560;
  const ah = AREA_H;
  const trayX = aw + 10;
  const width = trayX + 200;
  const [v, stage] = sceneView(ctx, page, mode, width);
  const area = div('zk-ar-area');
  stagePicture(ctx, page, area);
  stage.append(area, div('zk-ar-traybg', HIDDEN));
  // The pictures and their places' top-left corners.
  const defs = stageLabels(page, 400, (k) => 50 * (k + 1));
  let selected = null;
  // A pointer event's point on the stage (measured now unless the stage's rectangle is given).
  const stagePoint = (e, rect = stage.getBoundingClientRect()) => toStage(e.clientX, e.clientY, rect, width);
  const pieces = defs.map((d) => {
    const img = ctx.img(d.text.trim(), '');
    let drag = null;
    // Whether pointer event e belongs to the drag under way.
    const mine = (e) => drag && e.pointerId === drag.id;
    // Ends a drag: a press without moving selects, a drop moves the picture (back to the tray
    // when let go over it).
    const end = (e) => {
      if (!mine(e)) return;
      const g = drag;
      const cancelled = e.type === 'pointercancel';
      drag = null;
      el.classList.remove('zk-moving');
      if (!g.moved) {
        if (!cancelled) select(selected === p ? null : p);
      } else if (cancelled) show(p);
      else if (g.px >= aw) toTray(p);
      else moveTo(p, g.x, g.y);
    };
    const el = div('zk-ar-move', {
      role: 'button', tabindex: '0', 'aria-pressed': 'false',
      onkeydown(e) {
        const dir = ARROWS[e.key];
        if (dir || e.key === 'Enter' || e.key === ' ') nudge(p, ...(dir || [0, 0]), !dir);
        else if (/^(Escape|Delete|Backspace)$/.test(e.key)) {
          select(null);
          toTray(p);
        } else return;
        e.preventDefault();
      },
      onpointerdown(e) {
        if (e.button) return;
        const rect = stage.getBoundingClientRect();
        const s = stagePoint(e, rect);
        let x0 = p.x;
        let y0 = p.y;
        if (p.inTray) {
          // Leaving the tray the picture takes its full size under the pointer.
          const [sl, k] = slotOf(p);
          x0 = s.x - (s.x - sl.x) / k;
          y0 = s.y - (s.y - sl.y) / k;
        }
        drag = { id: e.pointerId, rect, sx: s.x, sy: s.y, x0, y0, cx: e.clientX, cy: e.clientY };
        try { el.setPointerCapture(e.pointerId); } catch { /* pointer gone */ }
        e.preventDefault();
      },
      onpointermove(e) {
        if (!mine(e)) return;
        if (!drag.moved && Math.hypot(e.clientX - drag.cx, e.clientY - drag.cy) < 4) return;
        drag.moved = true;
        el.classList.add('zk-moving');
        const s = stagePoint(e, drag.rect);
        drag.x = drag.x0 + s.x - drag.sx;
        drag.y = drag.y0 + s.y - drag.sy;
        drag.px = s.x;
        el.style.transform = shift(drag.x, drag.y);
      },
      onpointerup: end,
      onpointercancel: end,
    }, img);
    const p = { d, el, img, w: 40, h: 40 };
    holdTouch(el, () => drag && drag.moved);
    // The picture's size on the scene: its own, at most 200 × 200.
    const size = () => {
      const n = img.naturalWidth ? [img.naturalWidth, img.naturalHeight] : [img.offsetWidth || 40, img.offsetHeight || 40];
      Object.assign(p, fitSize(...n, 200, 200));
      if (p.spot) Object.assign(p.spot.style, { width: p.w + 'px', height: p.h + 'px' });
      show(p);
    };
    if (img.tagName === 'IMG') {
      if (img.complete && img.naturalWidth) queueMicrotask(size);
      else img.addEventListener('load', size, { once: true });
    }
    if (mode === 1) {
      p.spot = div('zk-ar-spot', { style: { left: d.x + 'px', top: d.y + 'px' } });
      area.append(p.spot);
    }
    stage.append(el);
    return p;
  });

  // The tray slot of picture p and the scale that fits the picture into it.
  function slotOf(p) {
    const s = traySlot(p.slot, trayX);
    return [s, fitScale(p.w, p.h, s.w, s.h)];
  }

  function show(p) {
    const [s, k] = slotOf(p);
    p.el.style.transform = p.inTray ? `${shift(s.x, s.y)} scale(${k})` : shift(p.x, p.y);
  }

  // The place of picture p where it is: in mode 2 the nearest not `taken`, else its own when
  // near enough; −1 when none.
  function snapFor(p, taken) {
    if (mode === 2) return snapIndex(p.x, p.y, defs, SNAP, (i) => !taken.has(i));
    return snapIndex(p.x, p.y, [p.d], SNAP) === 0 ? defs.indexOf(p.d) : -1;
  }

  // Position v of a thing of length n kept inside a room of length room.
  const within = (v, n, room) => Math.max(0, Math.min(room - Math.min(n, room), v));

  function moveTo(p, x, y, snap = true) {
    p.inTray = false;
    p.x = within(x, p.w, aw);
    p.y = within(y, p.h, ah);
    p.on = -1;
    if (snap && mode !== 3) {
      const i = snapFor(p, new Set(pieces.filter((q) => q !== p && q.on >= 0).map((q) => q.on)));
      if (i >= 0) {
        p.x = defs[i].x;
        p.y = defs[i].y;
        p.on = i;
      }
    }
    markWrong(p.el, false);
    show(p);
  }

  // Into the middle of the picture area (from the tray), or by (dx, dy) steps.
  function nudge(p, dx, dy, snap) {
    if (p.inTray) moveTo(p, (aw - p.w) / 2, (ah - p.h) / 2, false);
    else moveTo(p, p.x + dx * STEP, p.y + dy * STEP, snap);
  }

  function toTray(p) {
    p.inTray = true;
    p.on = -1;
    show(p);
  }

  function select(p) {
    for (const q of pieces) q.el.setAttribute('aria-pressed', q === p);
    selected = p;
    if (p) ctx.announce(ctx.t('picked', { x: p.el.getAttribute('aria-label') }));
  }

  area.addEventListener('click', (e) => {
    if (!selected) return;
    const s = stagePoint(e);
    const p = selected;
    select(null);
    moveTo(p, s.x - p.w / 2, s.y - p.h / 2);
  });

  function deal() {
    select(null);
    ctx.rand.shuffle(pieces).forEach((p, i) => {
      p.slot = i;
      named(p.el, nth(ctx, 'picture', i + 1));
      markWrong(p.el, false);
      toTray(p);
    });
  }
  deal();
  // Every picture on its place (mode 2: each on a place of its own); free play (3) keeps the
  // scene's check, which never finishes.
  if (mode !== 3) v.check = () => {
    const used = new Set();
    return grade(ctx, v.el, pieces.map((p) => (p.inTray ? null : p.el)), (e, i) => {
      const j = snapFor(pieces[i], used);
      used.add(j);
      return j >= 0;
    });
  };
  v.reset = deal;
  return v;
}

// Each type's builder.
const BUILD = { 7: classifyImages, 14: dragImages, 20: labels, 23: moveImages, 30: labels2, 32: series, 35: orderImages };

export default {
  types: Object.keys(BUILD).map(Number),
  /** Labels are an activity only in their answering modes; free play of 23 is not one. */
  isActivity(page) {
    const m = MODES[page.type];
    return !m || m[2].includes(modeOf(page));
  },
  build: (page, ctx) => BUILD[page.type](page, ctx),
};
