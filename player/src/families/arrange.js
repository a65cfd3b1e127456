// Page family "arrange": drag images (14), classify images (7), order images (35), series (32),
// move images (23), labels (20) and labels 2 (30). Pictures and labels move by ctx.dnd (pointer
// drag, or select-then-place by click, tap or keyboard); the pictures of the move-images page
// move freely on its scene. Types 20, 23 and 30 place things at the editor's stage positions.
import { h, addStyle, cssColor, holdTouch } from '../ui/dom.js';
import { int, clampInt, snapIndex, toStage, traySlot, fitScale, seriesPlan } from './placing.js';

addStyle('zk-arrange', `
.zk-ar{display:flex;flex-direction:column;gap:.7rem;max-width:100%;box-sizing:border-box}
.zk-ar *{box-sizing:border-box}
.zk-ar-bank{display:flex;flex-wrap:wrap;gap:.4rem;align-items:center;min-height:3rem;padding:.4rem;
  border:2px dashed #8a8a8a;border-radius:.4rem;background:rgba(255,255,255,.6)}
.zk-ar-tile{display:inline-flex;flex-direction:column;align-items:center;justify-content:center;
  min-height:2rem;padding:.2rem .4rem;border:2px solid #444;border-radius:.35rem;background:#fff;color:#111;
  font:inherit;overflow-wrap:anywhere;text-align:center;max-width:100%}
.zk-ar-tile img,.zk-ar-tile .zk-missing{max-width:5.5rem;max-height:4.5rem;object-fit:contain;display:block}
.zk-ar-row{display:flex;flex-wrap:wrap;gap:.6rem}
.zk-ar-slot{display:flex;flex-direction:column;align-items:center;gap:.3rem;padding:.35rem;min-width:6.5rem;
  min-height:5rem;border:2px solid #8a8a8a;border-radius:.4rem;background:rgba(255,255,255,.85);color:#111}
.zk-ar-slot>img,.zk-ar-slot>.zk-missing{max-width:7rem;max-height:6rem;object-fit:contain}
.zk-ar-hole{display:flex;flex-wrap:wrap;gap:.3rem;justify-content:center;align-items:center;min-width:6rem;
  min-height:3.4rem;border:2px dashed #8a8a8a;border-radius:.35rem;padding:.2rem;width:100%}
.zk-ar-box{flex:1 1 12rem;position:relative;overflow:hidden}
.zk-ar-box>.zk-ar-boxbg{position:absolute;inset:0;width:100%;height:100%;max-width:none;max-height:none;object-fit:cover;pointer-events:none}
.zk-ar-box>*:not(.zk-ar-boxbg){position:relative}
.zk-ar-name{font-weight:bold}
.zk-ar-plain .zk-ar-tile{border-color:transparent}
.zk-ar-cells{display:grid;grid-template-columns:repeat(6,minmax(0,1fr));gap:.35rem;max-width:40rem}
.zk-ar-cell{aspect-ratio:1;display:flex;align-items:center;justify-content:center;border:2px solid #8a8a8a;
  border-radius:.35rem;background:#fff;min-width:0;padding:.15rem}
.zk-ar-cell img,.zk-ar-cell .zk-missing{max-width:100%;max-height:100%;object-fit:contain}
.zk-ar-cell.zk-ar-blank{border-style:dashed;background:#f4f4f4}
.zk-ar-cell .zk-ar-tile{padding:0;border:0;min-height:0;width:100%;height:100%}
.zk-ar-cell .zk-ar-tile img{max-width:100%;max-height:100%}
.zk-ar-num{font-weight:bold}
.zk-wrong-mark{outline:3px solid #c01c28!important;outline-offset:1px;position:relative}
.zk-wrong-mark::after{content:"\\2717";position:absolute;right:-6px;top:-8px;color:#fff;background:#c01c28;
  border-radius:50%;font:bold 12px/16px sans-serif;width:16px;text-align:center}
.zk-ar-scene .zk-ar-pic{position:absolute;display:block;max-width:none;pointer-events:none}
.zk-ar-scene .zk-ar-at{position:absolute;left:0;top:0}
.zk-ar-marker{width:20px;height:20px;display:flex;align-items:center;justify-content:center;padding:0;
  border:2px outset #d0c050;background:#ffff80;color:#000;font:bold 12px/1 sans-serif;border-radius:2px;z-index:2}
button.zk-ar-marker{cursor:pointer}
.zk-ar-marker:focus-visible{outline:3px solid #1a5fb4;outline-offset:1px}
.zk-ar-marker.zk-ar-found{background:#8fd19e;border-color:#26a269}
.zk-ar-lbl{font:14px/1.2 sans-serif;color:#000;background:rgba(255,255,255,.9);border:1px solid #555;
  padding:1px 4px;border-radius:3px;white-space:nowrap;z-index:2}
.zk-ar-block{font:14px/1.25 sans-serif;color:#000;background:rgba(255,255,255,.92);border:1px solid #555;
  padding:3px 6px;border-radius:3px;max-width:220px;white-space:pre-line;z-index:2}
.zk-ar-in{width:140px;height:24px;font:14px sans-serif;padding:1px 4px;z-index:2}
.zk-ar-drop{width:140px;min-height:26px;border:2px dashed #555;background:rgba(255,255,255,.85);
  border-radius:3px;display:flex;align-items:center;z-index:2}
.zk-ar-drop .zk-ar-tile{font:13px/1.1 sans-serif;padding:1px 4px;min-height:0;border-width:1px}
.zk-ar-tip{display:none;z-index:4}
.zk-ar-marker:hover+.zk-ar-tip,.zk-ar-marker:focus+.zk-ar-tip{display:block}
.zk-ar-ask{font-weight:bold;min-height:1.4em}
.zk-ar-panel{width:96px;height:28px;border:2px outset #bbb;background:#eee;display:flex;align-items:center;
  justify-content:center;overflow:hidden;color:#000;z-index:2;padding:0 2px}
.zk-ar-panel input{width:100%;height:100%;border:1px solid #888;font:inherit;padding:0 2px;min-width:0}
.zk-ar-panel .zk-ar-tile{padding:0 2px;min-height:0;border-width:1px;font:inherit;max-width:100%;overflow:hidden}
.zk-ar-join{z-index:2;width:150px}
.zk-ar-lines{position:absolute;left:0;top:0;pointer-events:none;z-index:1}
.zk-ar-move{position:absolute;left:0;top:0;transform-origin:0 0;touch-action:none;cursor:grab;
  user-select:none;-webkit-user-select:none;z-index:3;outline:none}
.zk-ar-move img,.zk-ar-move .zk-missing{display:block;max-width:200px;max-height:200px;pointer-events:none}
.zk-ar-move.zk-moving{z-index:9;will-change:transform;cursor:grabbing}
.zk-ar-move:focus-visible,.zk-ar-move[aria-pressed=true]{outline:3px solid #1a5fb4;outline-offset:2px}
.zk-ar-spot{position:absolute;border:2px dashed #1a5fb4;background:rgba(26,95,180,.08);pointer-events:none}
.zk-ar-area{position:absolute;left:0;top:0}
.zk-ar-traybg{position:absolute;background:rgba(0,0,0,.05);border-radius:6px}
`);

// A player text, with an English stand-in when the language table lacks the key.
function say(ctx, key, en, vars = {}) {
  const v = ctx.t(key, vars);
  const s = v && v !== key ? v : en;
  return s.replace(/\{(\w+)\}/g, (m, k) => (k in vars ? String(vars[k]) : m));
}

const SOUND = /\.(mp3|ogg|oga|wav|m4a)$/i;

/** The page's `modo` when it is one of `modes`, else `def`. */
function modeIn(page, modes, def) {
  const m = int(page.text('modo'), def);
  return modes.includes(m) ? m : def;
}

function markWrong(el, on = true) {
  el.classList.toggle('zk-wrong-mark', on);
}

function clearMarks(root) {
  for (const e of root.querySelectorAll('.zk-wrong-mark')) e.classList.remove('zk-wrong-mark');
}

// A tile holding a picture, named "Picture n" (n by its place in the shuffled bank).
function pictureTile(ctx, ref, n) {
  const name = say(ctx, 'picture', 'Picture {n}', { n });
  return h('div', { class: 'zk-ar-tile', 'aria-label': name }, ctx.img(ref, name));
}

function textTile(text) {
  return h('div', { class: 'zk-ar-tile' }, text);
}

/**
 * Tiles in a bank and places that hold one tile (`one`) or many. `accept(tile, place)` may
 * refuse a drop. → {bank, dnd, put(tile, place), tilesIn(place), deal(tiles), clear()}.
 */
function board(ctx, { accept = () => true, onPlaced = () => {} } = {}) {
  const bank = h('div', { class: 'zk-ar-bank', 'aria-label': say(ctx, 'bank', 'Bank') });
  const holes = new Map(); // place → element that receives tiles
  const one = new Set();
  const dnd = ctx.dnd({
    targets: [bank],
    onDrop(tile, place) {
      if (place === bank) {
        bank.appendChild(tile);
        return true;
      }
      if (accept(tile, place) === false) return false;
      put(tile, place);
      onPlaced(tile, place);
      return true;
    },
  });
  function put(tile, place) {
    const hole = holes.get(place);
    if (one.has(place)) for (const t of tilesIn(place)) if (t !== tile) bank.appendChild(t);
    tile.classList.remove('zk-wrong-mark');
    hole.appendChild(tile);
  }
  function tilesIn(place) {
    return [...holes.get(place).querySelectorAll('.zk-ar-tile')];
  }
  return {
    bank,
    dnd,
    put,
    tilesIn,
    place(el, hole = el, single = true) {
      holes.set(el, hole);
      if (single) one.add(el);
      dnd.addTarget(el);
      return el;
    },
    deal(tiles) {
      for (const t of tiles) {
        dnd.add(t);
        t.classList.remove('zk-wrong-mark');
        bank.appendChild(t);
      }
    },
  };
}

// ---- drag images (14) ----

function dragImages(page, ctx) {
  const defs = page.all('peza').slice(0, 3).map((e, k) => ({
    k, drag: e.text.trim(), fixed: (e.attrs.imaxe || '').trim(), text: e.attrs.texto || '', son: (e.attrs.son || '').trim(),
  })).filter((d) => d.drag);
  const b = board(ctx, {
    onPlaced(tile, place) {
      const d = defs[places.indexOf(place)];
      if (d && d.son && tiles.indexOf(tile) === places.indexOf(place)) ctx.audio.play(d.son);
    },
  });
  const places = defs.map((d, i) => {
    const name = d.text || say(ctx, 'place', 'Place {n}', { n: i + 1 });
    const hole = h('div', { class: 'zk-ar-hole' });
    const slot = h('div', { class: 'zk-ar-slot', 'aria-label': name },
      d.fixed ? ctx.img(d.fixed, '') : null, d.text ? h('div', null, d.text) : null, hole);
    return b.place(slot, hole);
  });
  const tiles = defs.map((d) => pictureTile(ctx, d.drag, 0));
  const deal = () => {
    ctx.rand.shuffle(tiles).forEach((t, i) => {
      const name = say(ctx, 'picture', 'Picture {n}', { n: i + 1 });
      t.setAttribute('aria-label', name);
      t.querySelector('img,.zk-missing')?.setAttribute('alt', name);
      b.deal([t]);
    });
  };
  deal();
  const el = h('div', { class: 'zk-ar' }, b.bank, h('div', { class: 'zk-ar-row' }, places));
  const bg = cssColor(page.text('cfondo'));
  if (bg) el.style.background = bg;
  if (bg) el.style.padding = '.5rem';
  return {
    activity: true,
    el,
    start() {},
    check() {
      clearMarks(el);
      const got = places.map((p) => b.tilesIn(p)[0]);
      if (got.some((t) => !t)) return { result: 'incomplete', hint: say(ctx, 'placeAll', 'Place every item first') };
      let ok = true;
      got.forEach((t, i) => {
        if (tiles.indexOf(t) !== i) {
          ok = false;
          markWrong(t);
        }
      });
      return { result: ok ? 'right' : 'wrong' };
    },
    reset() { deal(); },
    destroy() { b.dnd.destroy(); },
  };
}

// ---- classify images (7) ----

function classifyImages(page, ctx) {
  const instant = page.text('modo').trim() !== '1';
  const frames = page.text('cadro').trim() === '1';
  const items = page.all('mini').slice(0, 6).map((e) => ({ ref: e.text.trim(), box: e.attrs.caixa === '2' ? 1 : 0 }))
    .filter((m) => m.ref);
  let mistakes = 0;
  const tiles = items.map((m) => pictureTile(ctx, m.ref, 0));
  const boxes = [];
  const b = board(ctx, {
    accept(tile, place) {
      if (!instant) return true;
      if (items[tiles.indexOf(tile)].box === boxes.indexOf(place)) return true;
      mistakes += 1;
      ctx.announce(say(ctx, 'notPlaced', 'It cannot go there: {x}', { x: tile.getAttribute('aria-label') }));
      return false;
    },
  });
  for (const k of [0, 1]) {
    const name = page.text(`caixa${k + 1}`) || say(ctx, 'box', 'Box {n}', { n: k + 1 });
    const hole = h('div', { class: 'zk-ar-hole' });
    const box = h('div', { class: 'zk-ar-slot zk-ar-box', 'aria-label': name });
    const bgEl = page.el(`fondocaixa${k + 1}`);
    if (bgEl && bgEl.text.trim()) {
      const img = ctx.img(bgEl.text.trim(), '');
      img.classList.add('zk-ar-boxbg');
      img.style.opacity = String(clampInt(bgEl.attrs.trans, 0, 100, 100) / 100);
      box.appendChild(img);
    }
    box.append(h('div', { class: 'zk-ar-name' }, name), hole);
    boxes.push(b.place(box, hole, false));
  }
  const deal = () => {
    mistakes = 0;
    ctx.rand.shuffle(tiles).forEach((t, i) => {
      const name = say(ctx, 'picture', 'Picture {n}', { n: i + 1 });
      t.setAttribute('aria-label', name);
      t.querySelector('img,.zk-missing')?.setAttribute('alt', name);
      b.deal([t]);
    });
  };
  deal();
  const el = h('div', { class: 'zk-ar' + (frames ? '' : ' zk-ar-plain') }, b.bank, h('div', { class: 'zk-ar-row' }, boxes));
  const bg = cssColor(page.text('cfondo'));
  if (bg) {
    el.style.background = bg;
    el.style.padding = '.5rem';
  }
  return {
    activity: true,
    el,
    start() {},
    check() {
      clearMarks(el);
      if (b.bank.querySelector('.zk-ar-tile')) return { result: 'incomplete', hint: say(ctx, 'placeAll', 'Place every item first') };
      let ok = mistakes === 0;
      boxes.forEach((box, k) => {
        for (const t of b.tilesIn(box)) {
          if (items[tiles.indexOf(t)].box !== k) {
            ok = false;
            markWrong(t);
          }
        }
      });
      return { result: ok ? 'right' : 'wrong' };
    },
    reset() { deal(); },
    destroy() { b.dnd.destroy(); },
  };
}

// ---- order images (35) ----

function orderImages(page, ctx) {
  const refs = page.all('completa').slice(0, 5).map((e) => e.text.trim()).filter(Boolean);
  const free = page.text('forma').trim() === '1';
  const tiles = refs.map((r) => pictureTile(ctx, r, 0));
  const name = () => ctx.rand.shuffle(tiles).map((t, i) => {
    const n = say(ctx, 'picture', 'Picture {n}', { n: i + 1 });
    t.setAttribute('aria-label', n);
    t.querySelector('img,.zk-missing')?.setAttribute('alt', n);
    return t;
  });
  if (free) {
    // Reorder in place: a picture dropped on another takes its place.
    const row = h('div', { class: 'zk-ar-row zk-ar-bank' });
    const dnd = ctx.dnd({
      onDrop(tile, other) {
        if (tile === other) return false;
        const list = [...row.children];
        row.insertBefore(tile, list.indexOf(tile) < list.indexOf(other) ? other.nextSibling : other);
        tile.classList.remove('zk-wrong-mark');
        return true;
      },
    });
    const deal = () => {
      for (const t of name()) {
        row.appendChild(t);
        dnd.add(t);
        dnd.addTarget(t);
        t.classList.remove('zk-wrong-mark');
      }
    };
    deal();
    const el = h('div', { class: 'zk-ar' }, row);
    return {
      activity: true,
      el,
      start() {},
      check() {
        clearMarks(el);
        const now = [...row.children];
        let ok = true;
        now.forEach((t, i) => {
          if (tiles.indexOf(t) !== i) {
            ok = false;
            markWrong(t);
          }
        });
        return { result: ok ? 'right' : 'wrong' };
      },
      reset() { deal(); },
      destroy() { dnd.destroy(); },
    };
  }
  const b = board(ctx);
  const places = refs.map((r, i) => {
    const hole = h('div', { class: 'zk-ar-hole' });
    const slot = h('div', { class: 'zk-ar-slot', 'aria-label': say(ctx, 'place', 'Place {n}', { n: i + 1 }) },
      h('div', { class: 'zk-ar-num', 'aria-hidden': 'true' }, String(i + 1)), hole);
    return b.place(slot, hole);
  });
  const deal = () => b.deal(name());
  deal();
  const el = h('div', { class: 'zk-ar' }, b.bank, h('div', { class: 'zk-ar-row' }, places));
  return {
    activity: true,
    el,
    start() {},
    check() {
      clearMarks(el);
      const got = places.map((p) => b.tilesIn(p)[0]);
      if (got.some((t) => !t)) return { result: 'incomplete', hint: say(ctx, 'placeAll', 'Place every item first') };
      let ok = true;
      got.forEach((t, i) => {
        if (tiles.indexOf(t) !== i) {
          ok = false;
          markWrong(t);
        }
      });
      return { result: ok ? 'right' : 'wrong' };
    },
    reset() { deal(); },
    destroy() { b.dnd.destroy(); },
  };
}

// ---- series (32) ----

function series(page, ctx) {
  const refs = page.all('etiqueta').slice(0, 4).map((e) => e.text.trim()).filter(Boolean);
  const random = page.text('modo').trim() === '1';
  const el = h('div', { class: 'zk-ar' });
  const bank = h('div', { class: 'zk-ar-bank', 'aria-label': say(ctx, 'bank', 'Bank') });
  const grid = h('div', { class: 'zk-ar-cells' });
  el.append(grid, bank);
  let plan = null;
  let blanks = [];
  const copies = new WeakMap(); // tile → picture index
  const sources = new Set();
  const dnd = ctx.dnd({
    targets: [bank],
    onDrop(tile, place) {
      if (place === bank) {
        if (!sources.has(tile)) tile.remove();
        return true;
      }
      if (sources.has(tile)) {
        const k = copies.get(tile);
        const copy = pictureTile(ctx, refs[k], k + 1);
        copies.set(copy, k);
        dnd.add(copy);
        tile = copy;
      }
      const old = place.querySelector('.zk-ar-tile');
      if (old && old !== tile) old.remove();
      place.appendChild(tile);
      tile.classList.remove('zk-wrong-mark');
      return true;
    },
  });
  // The bank offers each picture of the series once; dropping one puts a copy in the cell.
  refs.forEach((r, k) => {
    const t = pictureTile(ctx, r, k + 1);
    copies.set(t, k);
    sources.add(t);
    bank.appendChild(t);
    dnd.add(t);
  });
  function deal() {
    plan = seriesPlan(refs.length, { random, rand: ctx.rand });
    grid.textContent = '';
    blanks = [];
    plan.cells.forEach((k, i) => {
      if (plan.blanks.includes(i)) {
        const cell = h('div', { class: 'zk-ar-cell zk-ar-blank', 'aria-label': say(ctx, 'place', 'Place {n}', { n: i + 1 }) });
        dnd.addTarget(cell);
        blanks.push({ cell, k });
        grid.appendChild(cell);
      } else {
        const name = say(ctx, 'picture', 'Picture {n}', { n: k + 1 });
        grid.appendChild(h('div', { class: 'zk-ar-cell', role: 'img', 'aria-label': name }, ctx.img(refs[k], name)));
      }
    });
  }
  deal();
  return {
    activity: true,
    el,
    start() {},
    check() {
      clearMarks(el);
      const got = blanks.map((b) => b.cell.querySelector('.zk-ar-tile'));
      if (got.some((t) => !t)) return { result: 'incomplete', hint: say(ctx, 'placeAll', 'Place every item first') };
      let ok = true;
      got.forEach((t, i) => {
        if (copies.get(t) !== blanks[i].k) {
          ok = false;
          markWrong(t);
        }
      });
      return { result: ok ? 'right' : 'wrong' };
    },
    reset() {
      for (const b of blanks) dnd.remove(b.cell);
      deal();
    },
    destroy() { dnd.destroy(); },
  };
}

// ---- scenes: labels (20), move images (23), labels 2 (30) ----

// The editor's picture areas, in stage pixels.
const AREA = { 20: [520, 410], 23: [560, 410], 30: [570, 410] };
const LABEL_ROOM = 160; // room right of the labels' picture area for the boxes beside markers

function at(el, x, y) {
  el.classList.add('zk-ar-at');
  el.style.transform = `translate(${x}px,${y}px)`;
  return el;
}

function stagePicture(ctx, ref, x = 0, y = 0) {
  const img = ctx.img(ref, '');
  img.classList.add('zk-ar-pic');
  img.style.left = x + 'px';
  img.style.top = y + 'px';
  img.setAttribute('aria-hidden', 'true');
  return img;
}

/** The labels of types 20 and 30: {k, text, x, y} in file order. */
function stageLabels(page, defX, defY) {
  return page.all('etiqueta').slice(0, 6).map((e, k) => ({
    k, text: e.text, x: int(e.attrs.posx, defX(k)), y: int(e.attrs.posy, defY(k)),
  })).filter((l) => l.text.trim());
}

const MARK_TOP = [10, 40, 90, 130, 170, 210];

function labels(page, ctx) {
  const mode = modeIn(page, LABEL_MODES, 1);
  const defs = stageLabels(page, () => 400, (k) => MARK_TOP[k]);
  const [aw, ah] = AREA[20];
  const scene = ctx.scene(aw + LABEL_ROOM, ah);
  const stage = scene.stage;
  const pic = page.env && page.env.imaxe;
  if (pic) stage.appendChild(stagePicture(ctx, pic.src));
  const el = h('div', { class: 'zk-ar zk-ar-scene' });
  const marker = (d, tag = 'div', attrs = {}) =>
    at(h(tag, { class: 'zk-ar-marker', ...attrs }, String(d.k + 1)), d.x, d.y);
  const beside = (node, d) => at(node, d.x + 24, d.y - 3);
  const view = { activity: false, el, start() { if (scene.fit) scene.fit(); }, check: () => ({ result: 'incomplete' }), reset() {}, destroy() {} };

  if (mode === 1 || mode === 6) {
    for (const d of defs) {
      if (mode === 1) {
        stage.appendChild(marker(d, 'div', { 'aria-hidden': 'true' }));
        stage.appendChild(beside(h('div', { class: 'zk-ar-lbl' }, d.text), d));
      } else stage.appendChild(at(h('div', { class: 'zk-ar-block' }, d.text), d.x, d.y));
    }
  } else if (mode === 4 || mode === 5 || mode === 8) {
    for (const d of defs) {
      if (mode === 4) {
        const sound = SOUND.test(d.text.trim());
        const name = sound ? say(ctx, 'soundN', 'Sound {n}', { n: d.k + 1 }) : d.text;
        stage.appendChild(marker(d, 'button', {
          type: 'button', 'aria-label': name,
          onclick: () => (sound ? ctx.audio.play(d.text.trim()) : ctx.announce(d.text)),
        }));
      } else if (mode === 5) {
        const tip = beside(h('div', { class: 'zk-ar-lbl zk-ar-tip', role: 'tooltip', id: `zk-tip-${page.pos}-${d.k}` }, d.text), d);
        stage.appendChild(marker(d, 'button', { type: 'button', 'aria-label': d.text, 'aria-describedby': tip.id }));
        stage.appendChild(tip);
      } else {
        const bar = d.text.indexOf('|');
        const text = bar < 0 ? d.text : d.text.slice(0, bar);
        const target = bar < 0 ? '' : d.text.slice(bar + 1).trim();
        stage.appendChild(marker(d, 'div', { 'aria-hidden': 'true' }));
        stage.appendChild(beside(h('button', {
          type: 'button', class: 'zk-ar-lbl', onclick: () => { if (target) ctx.link(target); },
        }, text), d));
      }
    }
  } else if (mode === 2) {
    view.activity = true;
    const inputs = defs.map((d) => {
      stage.appendChild(marker(d, 'div', { 'aria-hidden': 'true' }));
      const input = h('input', { type: 'text', class: 'zk-ar-in', 'aria-label': say(ctx, 'label', 'Label {n}', { n: d.k + 1 }), autocomplete: 'off', spellcheck: 'false' });
      input.addEventListener('input', () => markWrong(input, false));
      stage.appendChild(beside(input, d));
      return input;
    });
    view.check = () => {
      clearMarks(el);
      if (inputs.some((i) => !i.value.trim())) return { result: 'incomplete' };
      let ok = true;
      inputs.forEach((i, n) => {
        if (!ctx.compare(i.value, defs[n].text)) {
          ok = false;
          markWrong(i);
        }
      });
      return { result: ok ? 'right' : 'wrong' };
    };
    view.reset = () => { for (const i of inputs) i.value = ''; clearMarks(el); };
  } else if (mode === 3) {
    view.activity = true;
    const b = board(ctx);
    const drops = defs.map((d) => {
      stage.appendChild(marker(d, 'div', { 'aria-hidden': 'true' }));
      const drop = beside(h('div', { class: 'zk-ar-drop', 'aria-label': say(ctx, 'label', 'Label {n}', { n: d.k + 1 }) }), d);
      stage.appendChild(drop);
      return b.place(drop);
    });
    const tiles = defs.map((d) => textTile(d.text));
    const deal = () => b.deal(ctx.rand.shuffle(tiles));
    deal();
    el.append(b.bank);
    view.check = () => {
      clearMarks(el);
      const got = drops.map((p) => b.tilesIn(p)[0]);
      if (got.some((t) => !t)) return { result: 'incomplete', hint: say(ctx, 'placeAll', 'Place every item first') };
      let ok = true;
      got.forEach((t, i) => {
        if (!ctx.compare(t.textContent, defs[i].text)) {
          ok = false;
          markWrong(t);
        }
      });
      return { result: ok ? 'right' : 'wrong' };
    };
    view.reset = deal;
    view.destroy = () => b.dnd.destroy();
  } else if (mode === 7) {
    // "Where is …?": the labels are asked in a shuffled order; the pupil presses the marker.
    view.activity = true;
    view.selfFinishing = true;
    const ask = h('div', { class: 'zk-ar-ask', 'aria-live': 'polite' });
    el.append(ask);
    let order = [];
    let n = 0;
    let mistakes = 0;
    let over = false;
    const marks = defs.map((d) => {
      const m = marker(d, 'button', { type: 'button', 'aria-label': say(ctx, 'place', 'Place {n}', { n: d.k + 1 }) });
      m.addEventListener('click', () => {
        if (over) return;
        clearMarks(el);
        if (m === marks[defs.indexOf(order[n])]) {
          m.classList.add('zk-ar-found');
          m.setAttribute('aria-label', `${say(ctx, 'place', 'Place {n}', { n: d.k + 1 })}: ${d.text}`);
          n += 1;
          if (n === order.length) {
            over = true;
            ask.textContent = '';
            ctx.finish(mistakes ? 'wrong' : 'right');
          } else question();
        } else {
          mistakes += 1;
          markWrong(m);
        }
      });
      stage.appendChild(m);
      return m;
    });
    const question = () => { ask.textContent = say(ctx, 'whereIs', 'Where is {x}?', { x: order[n].text }); };
    const deal = () => {
      order = ctx.rand.shuffle(defs);
      n = 0;
      mistakes = 0;
      over = false;
      marks.forEach((m, i) => {
        m.classList.remove('zk-ar-found');
        m.setAttribute('aria-label', say(ctx, 'place', 'Place {n}', { n: defs[i].k + 1 }));
      });
      clearMarks(el);
      if (order.length) question();
    };
    deal();
    view.check = () => (over ? { result: mistakes ? 'wrong' : 'right' } : { result: 'incomplete' });
    view.reset = deal;
  } else if (mode === 9) {
    // Join by lines: each marker to its label, listed at the right of the picture.
    view.activity = true;
    const svgNS = 'http://www.w3.org/2000/svg';
    const svg = document.createElementNS(svgNS, 'svg');
    svg.setAttribute('class', 'zk-ar-lines');
    svg.setAttribute('width', String(aw + LABEL_ROOM));
    svg.setAttribute('height', String(ah));
    svg.setAttribute('aria-hidden', 'true');
    stage.appendChild(svg);
    const joins = new Map(); // marker index → label index
    const lines = new Map();
    let boxes = [];
    const marks = defs.map((d) => marker(d, 'div', { 'aria-label': say(ctx, 'place', 'Place {n}', { n: d.k + 1 }) }));
    const draw = (i) => {
      lines.get(i)?.remove();
      lines.delete(i);
      if (!joins.has(i)) return;
      const d = defs[i];
      const bx = boxes[joins.get(i)];
      const ln = document.createElementNS(svgNS, 'line');
      ln.setAttribute('x1', String(d.x + 10));
      ln.setAttribute('y1', String(d.y + 10));
      ln.setAttribute('x2', String(aw + 5));
      ln.setAttribute('y2', String(bx.y + 12));
      ln.setAttribute('stroke', '#1a5fb4');
      ln.setAttribute('stroke-width', '3');
      svg.appendChild(ln);
      lines.set(i, ln);
    };
    const dnd = ctx.dnd({
      onDrop(m, box) {
        const i = marks.indexOf(m);
        const j = boxes.findIndex((b) => b.el === box);
        for (const [mi, lj] of joins) if (lj === j && mi !== i) { joins.delete(mi); draw(mi); }
        joins.set(i, j);
        draw(i);
        markWrong(m, false);
        m.setAttribute('aria-label', `${say(ctx, 'place', 'Place {n}', { n: defs[i].k + 1 })}: ${box.textContent}`);
        return true;
      },
    });
    for (const m of marks) {
      stage.appendChild(m);
      dnd.add(m);
    }
    const deal = () => {
      for (const b of boxes) { b.el.remove(); dnd.remove(b.el); }
      joins.clear();
      for (const i of [...lines.keys()]) draw(i);
      const order = ctx.rand.shuffle(defs.map((d, i) => i));
      boxes = order.map((i, n) => {
        const y = 10 + n * 44;
        const box = at(h('div', { class: 'zk-ar-lbl zk-ar-join' }, defs[i].text), aw + 5, y);
        stage.appendChild(box);
        dnd.addTarget(box);
        return { el: box, i, y };
      });
      marks.forEach((m, i) => { m.setAttribute('aria-label', say(ctx, 'place', 'Place {n}', { n: defs[i].k + 1 })); markWrong(m, false); });
    };
    deal();
    view.check = () => {
      clearMarks(el);
      if (joins.size < defs.length) return { result: 'incomplete', hint: say(ctx, 'placeAll', 'Place every item first') };
      let ok = true;
      for (const [i, j] of joins) {
        if (!ctx.compare(boxes[j].el.textContent, defs[i].text)) {
          ok = false;
          markWrong(marks[i]);
        }
      }
      return { result: ok ? 'right' : 'wrong' };
    };
    view.reset = deal;
    view.destroy = () => dnd.destroy();
  }
  el.prepend(scene.el);
  return view;
}

function labels2(page, ctx) {
  const mode = modeIn(page, [0, 1, 2], 0);
  const size = clampInt(page.text('valor'), 6, 60, 13);
  const defs = stageLabels(page, () => 470, (k) => 50 + 40 * k);
  const [aw, ah] = AREA[30];
  const scene = ctx.scene(aw, ah);
  const stage = scene.stage;
  const pic = page.env && page.env.imaxe;
  if (pic) stage.appendChild(stagePicture(ctx, pic.src, pic.posx || 0, pic.posy || 0));
  const el = h('div', { class: 'zk-ar zk-ar-scene' }, scene.el);
  const panel = (d, ...kids) => {
    const p = at(h('div', { class: 'zk-ar-panel', style: { fontSize: size + 'px' } }, ...kids), d.x, d.y);
    stage.appendChild(p);
    return p;
  };
  const view = { activity: mode > 0, el, start() { if (scene.fit) scene.fit(); }, check: () => ({ result: 'incomplete' }), reset() {}, destroy() {} };
  if (mode === 0) {
    for (const d of defs) panel(d, d.text);
  } else if (mode === 1) {
    const inputs = defs.map((d) => {
      const input = h('input', { type: 'text', 'aria-label': say(ctx, 'label', 'Label {n}', { n: d.k + 1 }), autocomplete: 'off', spellcheck: 'false' });
      input.addEventListener('input', () => markWrong(input, false));
      panel(d, input);
      return input;
    });
    view.check = () => {
      clearMarks(el);
      if (inputs.some((i) => !i.value.trim())) return { result: 'incomplete' };
      let ok = true;
      inputs.forEach((i, n) => {
        if (!ctx.compare(i.value, defs[n].text)) {
          ok = false;
          markWrong(i);
        }
      });
      return { result: ok ? 'right' : 'wrong' };
    };
    view.reset = () => { for (const i of inputs) i.value = ''; clearMarks(el); };
  } else {
    const b = board(ctx);
    const drops = defs.map((d) => b.place(panel(d)));
    drops.forEach((p, i) => p.setAttribute('aria-label', say(ctx, 'label', 'Label {n}', { n: defs[i].k + 1 })));
    const tiles = defs.map((d) => textTile(d.text));
    const deal = () => b.deal(ctx.rand.shuffle(tiles));
    deal();
    el.append(b.bank);
    view.check = () => {
      clearMarks(el);
      const got = drops.map((p) => b.tilesIn(p)[0]);
      if (got.some((t) => !t)) return { result: 'incomplete', hint: say(ctx, 'placeAll', 'Place every item first') };
      let ok = true;
      got.forEach((t, i) => {
        if (!ctx.compare(t.textContent, defs[i].text)) {
          ok = false;
          markWrong(t);
        }
      });
      return { result: ok ? 'right' : 'wrong' };
    };
    view.reset = deal;
    view.destroy = () => b.dnd.destroy();
  }
  return view;
}

// ---- move images (23) ----

const SNAP = 20; // a picture within this many stage pixels of its place counts as there
const STEP = 10; // an arrow key moves a picture this far

function moveImages(page, ctx) {
  const mode = modeIn(page, [0, 1, 2, 3], 0);
  const [aw, ah] = AREA[23];
  const trayX = aw + 10;
  const width = trayX + 200;
  const scene = ctx.scene(width, ah);
  const stage = scene.stage;
  const pic = page.env && page.env.imaxe;
  const area = h('div', { class: 'zk-ar-area', style: { width: aw + 'px', height: ah + 'px' } });
  if (pic) area.appendChild(stagePicture(ctx, pic.src));
  stage.append(area, h('div', {
    class: 'zk-ar-traybg', 'aria-hidden': 'true',
    style: { left: trayX + 'px', top: '0px', width: '200px', height: ah + 'px' },
  }));
  const defs = page.all('etiqueta').slice(0, 6).map((e, k) => ({
    k, ref: e.text.trim(), tx: int(e.attrs.posx, 400), ty: int(e.attrs.posy, 50 * (k + 1)),
  })).filter((d) => d.ref);
  let selected = null;
  const pieces = defs.map((d) => {
    const img = ctx.img(d.ref, '');
    const el = h('div', { class: 'zk-ar-move', role: 'button', tabindex: '0', 'aria-pressed': 'false' }, img);
    const p = { d, el, img, w: 40, h: 40, inTray: true, x: 0, y: 0, slot: 0, spot: null };
    const size = () => {
      const n = img.naturalWidth ? [img.naturalWidth, img.naturalHeight] : [img.offsetWidth || 40, img.offsetHeight || 40];
      const k = fitScale(n[0], n[1], 200, 200);
      p.w = Math.round(n[0] * k);
      p.h = Math.round(n[1] * k);
      if (p.spot) Object.assign(p.spot.style, { width: p.w + 'px', height: p.h + 'px' });
      show(p);
    };
    if (img.tagName === 'IMG') {
      if (img.complete && img.naturalWidth) queueMicrotask(size);
      else img.addEventListener('load', size, { once: true });
    }
    if (mode === 1) {
      p.spot = h('div', { class: 'zk-ar-spot', style: { left: d.tx + 'px', top: d.ty + 'px', width: '40px', height: '40px' } });
      area.appendChild(p.spot);
    }
    return p;
  });

  function show(p) {
    if (p.inTray) {
      const s = traySlot(p.slot, trayX);
      const k = fitScale(p.w, p.h, s.w, s.h);
      p.el.style.transform = `translate(${s.x}px,${s.y}px) scale(${k})`;
    } else p.el.style.transform = `translate(${p.x}px,${p.y}px)`;
  }

  // The place picture p would snap to at (x, y), or −1.
  function snapFor(p, x, y) {
    if (mode === 3) return -1;
    if (mode === 2) {
      const taken = new Set(pieces.filter((q) => q !== p && !q.inTray && q.on >= 0).map((q) => q.on));
      return snapIndex(x, y, defs.map((d) => ({ x: d.tx, y: d.ty })), SNAP, (i) => !taken.has(i));
    }
    return snapIndex(x, y, [{ x: p.d.tx, y: p.d.ty }], SNAP) === 0 ? defs.indexOf(p.d) : -1;
  }

  function moveTo(p, x, y, snap = true) {
    p.inTray = false;
    p.x = Math.max(0, Math.min(aw - Math.min(p.w, aw), x));
    p.y = Math.max(0, Math.min(ah - Math.min(p.h, ah), y));
    p.on = -1;
    if (snap) {
      const i = snapFor(p, p.x, p.y);
      if (i >= 0) {
        p.x = defs[i].tx;
        p.y = defs[i].ty;
        p.on = i;
      }
    }
    p.el.classList.remove('zk-wrong-mark');
    show(p);
  }

  function toTray(p) {
    p.inTray = true;
    p.on = -1;
    show(p);
  }

  function select(p) {
    if (selected) selected.el.setAttribute('aria-pressed', 'false');
    selected = p;
    if (p) {
      p.el.setAttribute('aria-pressed', 'true');
      ctx.announce(say(ctx, 'picked', 'Picked: {x}', { x: p.el.getAttribute('aria-label') }));
    }
  }

  area.addEventListener('click', (e) => {
    if (!selected) return;
    const s = toStage(e.clientX, e.clientY, stage.getBoundingClientRect(), width);
    const p = selected;
    select(null);
    moveTo(p, s.x - p.w / 2, s.y - p.h / 2);
  });

  for (const p of pieces) {
    const el = p.el;
    let drag = null;
    holdTouch(el, () => drag && drag.moved);
    el.addEventListener('keydown', (e) => {
      const dirs = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
      if (e.key in dirs) {
        e.preventDefault();
        const [dx, dy] = dirs[e.key];
        if (p.inTray) moveTo(p, (aw - p.w) / 2, (ah - p.h) / 2, false);
        else moveTo(p, p.x + dx * STEP, p.y + dy * STEP, false);
      } else if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        if (p.inTray) moveTo(p, (aw - p.w) / 2, (ah - p.h) / 2, false);
        else moveTo(p, p.x, p.y, true);
      } else if (e.key === 'Escape' || e.key === 'Delete' || e.key === 'Backspace') {
        e.preventDefault();
        select(null);
        toTray(p);
      }
    });
    el.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      const rect = stage.getBoundingClientRect();
      const s = toStage(e.clientX, e.clientY, rect, width);
      let x0 = p.x;
      let y0 = p.y;
      if (p.inTray) {
        // Leaving the tray the picture takes its full size under the pointer.
        const sl = traySlot(p.slot, trayX);
        const k = fitScale(p.w, p.h, sl.w, sl.h);
        x0 = s.x - (s.x - sl.x) / k;
        y0 = s.y - (s.y - sl.y) / k;
      }
      drag = { id: e.pointerId, rect, sx: s.x, sy: s.y, x0, y0, cx: e.clientX, cy: e.clientY, moved: false };
      try { el.setPointerCapture(e.pointerId); } catch { /* pointer gone */ }
      e.preventDefault();
    });
    el.addEventListener('pointermove', (e) => {
      if (!drag || e.pointerId !== drag.id) return;
      if (!drag.moved && Math.hypot(e.clientX - drag.cx, e.clientY - drag.cy) < 4) return;
      drag.moved = true;
      el.classList.add('zk-moving');
      const s = toStage(e.clientX, e.clientY, drag.rect, width);
      drag.x = drag.x0 + s.x - drag.sx;
      drag.y = drag.y0 + s.y - drag.sy;
      drag.px = s.x;
      el.style.transform = `translate(${drag.x}px,${drag.y}px)`;
    });
    const end = (e, cancelled) => {
      if (!drag || e.pointerId !== drag.id) return;
      const d = drag;
      drag = null;
      el.classList.remove('zk-moving');
      if (!d.moved) {
        if (!cancelled) select(selected === p ? null : p);
        return;
      }
      if (cancelled) return show(p);
      if (d.px >= aw) toTray(p);
      else moveTo(p, d.x, d.y);
    };
    el.addEventListener('pointerup', (e) => end(e, false));
    el.addEventListener('pointercancel', (e) => end(e, true));
    stage.appendChild(el);
  }

  function deal() {
    select(null);
    ctx.rand.shuffle(pieces).forEach((p, i) => {
      p.slot = i;
      const name = say(ctx, 'picture', 'Picture {n}', { n: i + 1 });
      p.el.setAttribute('aria-label', name);
      if (p.img.tagName === 'IMG') p.img.alt = '';
      p.el.classList.remove('zk-wrong-mark');
      toTray(p);
    });
  }
  deal();
  const el = h('div', { class: 'zk-ar zk-ar-scene' }, scene.el);
  return {
    activity: mode !== 3,
    el,
    start() { if (scene.fit) scene.fit(); },
    check() {
      clearMarks(el);
      if (mode === 3) return { result: 'incomplete' };
      if (pieces.some((p) => p.inTray)) return { result: 'incomplete', hint: say(ctx, 'placeAll', 'Place every item first') };
      let ok = true;
      if (mode === 2) {
        const used = new Set();
        for (const p of pieces) {
          const i = snapIndex(p.x, p.y, defs.map((d) => ({ x: d.tx, y: d.ty })), SNAP, (j) => !used.has(j));
          if (i < 0) {
            ok = false;
            markWrong(p.el);
          } else used.add(i);
        }
      } else {
        for (const p of pieces) {
          if (Math.abs(p.x - p.d.tx) > SNAP || Math.abs(p.y - p.d.ty) > SNAP) {
            ok = false;
            markWrong(p.el);
          }
        }
      }
      return { result: ok ? 'right' : 'wrong' };
    },
    reset: deal,
    destroy() {},
  };
}

const LABEL_MODES = [1, 2, 3, 4, 5, 6, 7, 8, 9];

export default {
  types: [7, 14, 20, 23, 30, 32, 35],
  /** Labels are an activity only in their answering modes; free play of 23 is not one. */
  isActivity(page) {
    if (page.type === 20) return [2, 3, 7, 9].includes(modeIn(page, LABEL_MODES, 1));
    if (page.type === 23) return modeIn(page, [0, 1, 2, 3], 0) !== 3;
    if (page.type === 30) return modeIn(page, [0, 1, 2], 0) > 0;
    return true;
  },
  build(page, ctx) {
    switch (page.type) {
      case 14: return dragImages(page, ctx);
      case 7: return classifyImages(page, ctx);
      case 35: return orderImages(page, ctx);
      case 32: return series(page, ctx);
      case 20: return labels(page, ctx);
      case 30: return labels2(page, ctx);
      default: return moveImages(page, ctx);
    }
  },
};
