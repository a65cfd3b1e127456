// Page family "puzzles": the puzzle (3) and the pairs games (17, 39). Both finish by themselves:
// the puzzle when its board is full, the pairs game when every pair is found or its time runs out.
import { h, addStyle, cssColor, holdTouch } from '../ui/dom.js';
import {
  clampInt, int, puzzleLayout, jigsawEdges, pieceSides, piecePolygon, cellAt, toStage, clock,
} from './placing.js';

addStyle('zk-puzzles', `
.zk-puzzle{position:relative}
.zk-puzzle>*,.zk-board>*{position:absolute;left:0;top:0}
.zk-puzzle .zk-board{outline:2px solid #888;background:#f4f4f4}
.zk-puzzle .zk-guide,.zk-puzzle .zk-cells{width:100%;height:100%}
.zk-puzzle .zk-guide,.zk-puzzle .zk-lines,.zk-puzzle .zk-piece,.zk-puzzle .zk-cursor{pointer-events:none}
.zk-puzzle .zk-cells,.zk-puzzle .zk-lines{display:grid}
.zk-puzzle .zk-cell{outline:none}
.zk-puzzle .zk-lines{z-index:3}
.zk-puzzle .zk-lines>div{border:1px solid rgba(0,0,0,.55)}
.zk-puzzle .zk-tray{background:rgba(0,0,0,.05);border-radius:6px}
.zk-puzzle .zk-piece{touch-action:none;cursor:grab;outline:none;user-select:none;-webkit-user-select:none;z-index:2}
.zk-puzzle .zk-piece>div{width:100%;height:100%;background-repeat:no-repeat;pointer-events:auto}
.zk-puzzle .zk-piece.zk-moving{z-index:10;will-change:transform;cursor:grabbing}
.zk-puzzle .zk-piece.zk-loose{z-index:4}
.zk-puzzle .zk-piece:focus-visible>div,.zk-puzzle .zk-piece[aria-pressed=true]>div{filter:brightness(1.15) drop-shadow(0 0 3px #1a5fb4)}
.zk-puzzle .zk-piece[aria-pressed=true]{z-index:9}
.zk-puzzle .zk-piece.zk-wrong::after{content:"\\2717";position:absolute;right:2px;top:0;color:#fff;background:#c01c28;border-radius:50%;font:bold 14px/18px sans-serif;width:18px;text-align:center}
.zk-puzzle .zk-cursor{border:3px solid #1a5fb4;z-index:11;display:none}
.zk-puzzle .zk-board:focus-within .zk-cursor{display:block}
.zk-pairs{display:grid;gap:8px;max-width:34rem}
.zk-pairs .zk-pcard{aspect-ratio:1;border:2px solid #555;border-radius:8px;padding:4px;display:flex;flex-direction:column;align-items:center;justify-content:center;overflow:hidden;min-width:0;color:#000}
.zk-pairs .zk-pcard img{max-width:100%;max-height:100%;min-height:0;object-fit:contain;flex:1 1 auto}
.zk-pairs .zk-cap{font-size:.85rem;line-height:1.1}
.zk-pairs .zk-note{font-size:2rem}
.zk-pairs .zk-pcard[aria-disabled=true]{cursor:default;border-color:#26a269}
.zk-pairs .zk-tick{align-self:flex-end;color:#26a269;font-weight:bold}
.zk-pairs .zk-pcard:focus-visible{outline-color:#1a5fb4}
.zk-pairs-bar{margin:.3rem 0;font-variant-numeric:tabular-nums}
.zk-pairs-bar.zk-out{color:#c01c28;font-weight:bold}
`);

// Roving focus over a grid of elements: one tab stop, arrows move, Home/End jump.
// → a function giving the current index.
function roving(els, cols, onMove) {
  let at = 0;
  const set = (i, focus) => {
    at = i;
    els.forEach((e, k) => { e.tabIndex = k === i ? 0 : -1; });
    onMove?.(i);
    if (focus) els[i].focus();
  };
  const keys = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -cols, ArrowDown: cols };
  els.forEach((e, k) => {
    e.addEventListener('keydown', (ev) => {
      const d = keys[ev.key];
      const to = ev.key === 'Home' ? 0 : ev.key === 'End' ? els.length - 1 : d && k + d;
      if (to == null) return;
      ev.preventDefault();
      if (to >= 0 && to < els.length) set(to, true);
    });
    e.addEventListener('focus', () => { if (at !== k) set(k); });
  });
  set(0);
  return () => at;
}

// Lays `items` into `grid` in rows of `cols`; the rows take no box of their own.
function rowsOf(grid, items, cols) {
  let row;
  items.forEach((e, i) => {
    if (i % cols === 0) grid.appendChild(row = h('div', { role: 'row', style: { display: 'contents' } }));
    row.appendChild(e);
  });
}

// ---- puzzle (3) ----

function puzzle(page, ctx) {
  const rows = clampInt(page.text('filas'), 1, 12, 1);
  const cols = clampInt(page.text('columnas'), 1, 12, 1);
  const n = rows * cols;
  const jigsaw = page.text('forma').trim() === '1';
  const picture = page.env?.imaxe?.src || page.text('imaxe');
  const margin = jigsaw ? 0.22 : 0; // room for the jigsaw tabs around a cell, as a fraction of the cell
  const edges = jigsaw ? jigsawEdges(rows, cols, ctx.rand.next) : null;
  const url = picture ? ctx.url(picture) : '';
  const seq = () => [...Array(n).keys()];

  const el = h('div', { class: 'zk-puzzle-page' });
  let L = null; // layout, once the picture's size is known
  let scene = null;
  let cw; // cell size in stage pixels
  let ch;
  let rover = null;
  let selected = null;
  let done = false;
  const cells = []; // cell elements
  const at = Array(n).fill(-1); // cell → piece (by its home cell)
  const pieces = []; // by home cell: {el, name, home, cell, x, y, order, slot}

  const move = (e, x, y) => { e.style.transform = `translate(${x}px,${y}px)`; };

  // Where piece p lies on the stage: its cell's box (grown by the margin), or its spot in the tray.
  const spot = (p) => (p.cell < 0 ? [p.x, p.y]
    : [(p.cell % cols - margin) * cw, (Math.floor(p.cell / cols) - margin) * ch]);

  // Shows piece p at its place; a move clears its wrong mark unless `keep`.
  function place(p, keep) {
    move(p.el, ...spot(p));
    p.el.classList.toggle('zk-loose', p.cell < 0);
    if (!keep) p.el.classList.remove('zk-wrong');
  }

  // Puts piece p loose in tray cell `slot`: the tray is a grid like the board, so that loose
  // pieces lie side by side.
  function scatter(p, slot) {
    p.slot = slot;
    p.x = L.tray.x + (slot % cols) * cw - margin * cw;
    p.y = L.tray.y + Math.floor(slot / cols) * ch - margin * ch;
  }

  // A tray cell that no other loose piece holds, else the first.
  function freeSlot(p) {
    const used = pieces.filter((q) => q !== p && q.cell < 0).map((q) => q.slot);
    for (let i = 0; i < n; i++) if (!used.includes(i)) return i;
    return 0;
  }

  // Names cell i ("Row r, column c", and the piece it holds); → the name.
  function label(i) {
    const p = pieces[at[i]];
    const name = ctx.t('cell', { r: Math.floor(i / cols) + 1, c: (i % cols) + 1 }) + (p ? `: ${p.name}` : '');
    cells[i].setAttribute('aria-label', name);
    return name;
  }

  function select(p) {
    selected?.el.setAttribute('aria-pressed', 'false');
    selected = p;
    if (p) {
      p.el.setAttribute('aria-pressed', 'true');
      ctx.announce(ctx.t('picked', { x: p.name }));
    }
  }

  // Puts the picked piece into cell i.
  function drop(i) {
    const p = selected;
    select(null);
    put(p, i);
  }

  // Piece p goes into cell i (−1: loose in the tray at x, y). A piece already in the cell takes
  // p's old place.
  function put(p, i, x = p.x, y = p.y) {
    if (done) return;
    const from = p.cell;
    if (from >= 0) at[from] = -1;
    const q = pieces[at[i]];
    if (q && q !== p) {
      q.cell = from;
      if (from >= 0) at[from] = q.home;
      else {
        q.x = p.x;
        q.y = p.y;
        q.slot = p.slot;
      }
      place(q);
    }
    if (i >= 0) at[i] = p.home;
    else {
      p.x = x;
      p.y = y;
    }
    p.cell = i;
    place(p);
    if (i >= 0) ctx.announce(ctx.t('placed', { x: label(i) }));
    if (from >= 0) label(from);
    if (!at.includes(-1)) judge();
  }

  // A full board: right finishes the page and locks the pieces; wrong reports it and sends the
  // misplaced pieces back to the tray, marked, for another try.
  function judge() {
    const wrong = pieces.filter((p) => p.cell !== p.home);
    if (!wrong.length) {
      done = true;
      select(null);
      for (const p of pieces) p.el.setAttribute('aria-disabled', 'true');
    }
    for (const p of wrong) {
      at[p.cell] = -1;
      label(p.cell);
      p.cell = -1;
      scatter(p, freeSlot(p));
      place(p);
      p.el.classList.add('zk-wrong');
    }
    ctx.finish(done ? 'right' : 'wrong');
  }

  // Builds the scene once the picture's natural size (nw × nh) is known.
  function setup(nw, nh) {
    L = puzzleLayout(nw, nh);
    cw = L.w / cols;
    ch = L.h / rows;
    scene = ctx.scene(L.width, L.height);
    const size = (w, hh) => ({ width: w + 'px', height: hh + 'px' });
    const lattice = { gridTemplateColumns: `repeat(${cols},1fr)`, gridTemplateRows: `repeat(${rows},1fr)` };
    const root = h('div', { class: 'zk-puzzle', style: size(L.width, L.height) });
    const board = h('div', { class: 'zk-board', style: size(L.w, L.h) });
    const guide = page.el('imfondo');
    if (guide && guide.text.trim()) {
      const g = ctx.img(guide.text.trim(), '');
      g.classList.add('zk-guide');
      g.style.opacity = clampInt(guide.attrs.trans, 0, 100, 100) / 100;
      g.setAttribute('aria-hidden', 'true');
      board.appendChild(g);
    }
    const grid = h('div', { class: 'zk-cells', role: 'grid', 'aria-label': ctx.t('board'), style: lattice });
    for (let i = 0; i < n; i++) cells.push(h('div', { class: 'zk-cell', role: 'gridcell', tabindex: '-1' }));
    rowsOf(grid, cells, cols);
    cells.forEach((c, i) => label(i));
    const cursor = h('div', { class: 'zk-cursor', style: size(cw, ch) });
    board.append(grid, cursor);
    root.appendChild(board);
    if (page.text('reixa').trim() === '1') {
      root.appendChild(h('div', { class: 'zk-lines', 'aria-hidden': 'true', style: { ...size(L.w, L.h), ...lattice } },
        seq().map(() => h('div'))));
    }
    const t = L.tray;
    root.appendChild(h('div', {
      class: 'zk-tray', 'aria-hidden': 'true', style: { left: t.x + 'px', top: t.y + 'px', ...size(t.w, t.h) },
    }));

    rover = roving(cells, cols, (i) => move(cursor, (i % cols) * cw, Math.floor(i / cols) * ch));
    cells.forEach((cell, i) => {
      cell.addEventListener('keydown', (e) => {
        const k = e.key;
        const q = pieces[at[i]];
        if (done) return;
        if (k === 'Enter' || k === ' ') {
          const p = selected;
          if (p) {
            const fromTray = p.cell < 0;
            drop(i);
            // Then on to the next piece of the tray.
            const loose = pieces.filter((o) => o.cell < 0);
            if (fromTray && !done) (loose.find((o) => o.order > p.order) || loose[0])?.el.focus();
          } else if (q) select(q);
        } else if ((k === 'Delete' || k === 'Backspace') && q) {
          scatter(q, freeSlot(q));
          put(q, -1);
        } else if (k === 'Escape' && selected) select(null);
        else return;
        e.preventDefault();
      });
      cell.addEventListener('click', () => { if (!done && selected) drop(i); });
    });

    // The pieces, in a shuffled tray order; their names number them in that order, so the
    // names tell nothing of their places.
    const order = ctx.rand.shuffle(seq());
    const slots = ctx.rand.shuffle(seq());
    const pw = cw * (1 + 2 * margin);
    const ph = ch * (1 + 2 * margin);
    order.forEach((home, k) => {
      const r = Math.floor(home / cols);
      const c = home % cols;
      const name = ctx.t('piece', { n: k + 1 });
      const face = h('div', {
        style: {
          backgroundImage: url ? `url("${url.replace(/"/g, '%22')}")` : '',
          backgroundColor: url ? '' : `hsl(${(home * 47) % 360},55%,70%)`,
          backgroundSize: `${L.w}px ${L.h}px`,
          backgroundPosition: `${-(c - margin) * cw}px ${-(r - margin) * ch}px`,
          clipPath: jigsaw ? piecePolygon(pieceSides(edges, r, c), margin) : '',
        },
      });
      const p = {
        el: h('div', {
          class: 'zk-piece', role: 'button', tabindex: k ? -1 : 0, 'aria-pressed': 'false', 'aria-label': name, style: size(pw, ph),
        }, face),
        name, home, cell: -1, order: k,
      };
      pieces[home] = p;
      scatter(p, slots[k]);
      place(p);
      root.appendChild(p.el);
      wire(p, pw, ph);
    });
    scene.stage.appendChild(root);
    el.appendChild(scene.el);
    scene.fit();
  }

  // Keyboard, mouse, pen and touch on piece p (pw × ph stage pixels).
  function wire(p, pw, ph) {
    const pel = p.el;
    let drag = null;
    holdTouch(pel, () => drag?.moved);
    pel.addEventListener('focus', () => {
      for (const q of pieces) q.el.tabIndex = q === p ? 0 : -1;
    });
    pel.addEventListener('keydown', (e) => {
      const k = e.key;
      if (done) return;
      if (k === 'Enter' || k === ' ') {
        e.preventDefault();
        if (selected === p) select(null);
        else {
          select(p);
          cells[rover()].focus();
        }
      } else if (k === 'Escape') select(null);
      else if (/^Arrow/.test(k)) {
        // Arrows walk through the pieces still in the tray (the board has its own cursor).
        e.preventDefault();
        const loose = pieces.filter((q) => q.cell < 0).sort((a, b) => a.order - b.order);
        const to = Math.max(0, loose.indexOf(p)) + (k === 'ArrowLeft' || k === 'ArrowUp' ? -1 : 1);
        loose[(to + loose.length) % loose.length]?.el.focus();
      }
    });
    pel.addEventListener('pointerdown', (e) => {
      if (done || e.button) return;
      const rect = scene.stage.getBoundingClientRect();
      const [x0, y0] = spot(p);
      drag = { id: e.pointerId, rect, s: toStage(e.clientX, e.clientY, rect, L.width), x0, y0, cx: e.clientX, cy: e.clientY };
      try { pel.setPointerCapture(e.pointerId); } catch { /* pointer gone */ }
      e.preventDefault();
    });
    pel.addEventListener('pointermove', (e) => {
      const d = drag;
      if (!d || e.pointerId !== d.id) return;
      if (!d.moved) {
        if (Math.hypot(e.clientX - d.cx, e.clientY - d.cy) < 4) return;
        d.moved = true;
        pel.classList.add('zk-moving');
      }
      const s = toStage(e.clientX, e.clientY, d.rect, L.width);
      d.x = d.x0 + s.x - d.s.x;
      d.y = d.y0 + s.y - d.s.y;
      move(pel, d.x, d.y);
    });
    // A coordinate v of a piece of size `len` kept within the tray's `from`…`from + span`
    // (its margins may stick out).
    const within = (v, from, span, len, pad) => Math.max(from - pad, Math.min(from + span - len + pad, v));
    const end = (e, cancelled) => {
      const d = drag;
      if (!d || e.pointerId !== d.id) return;
      drag = null;
      pel.classList.remove('zk-moving');
      const t = L.tray;
      if (!d.moved) {
        // A tap: select the piece, or put the selected one in this piece's cell.
        if (cancelled) return;
        if (selected && selected !== p && p.cell >= 0) drop(p.cell);
        else select(selected === p ? null : p);
      } else if (cancelled) place(p, true);
      else {
        const i = cellAt(d.x + pw / 2, d.y + ph / 2, rows, cols, L.w, L.h);
        if (i >= 0) put(p, i);
        else put(p, -1, within(d.x, t.x, t.w, pw, margin * cw), within(d.y, t.y, t.h, ph, margin * ch));
      }
    };
    pel.addEventListener('pointerup', (e) => end(e));
    pel.addEventListener('pointercancel', (e) => end(e, true));
  }

  // The board waits for the picture's size; one that cannot be read gives a 400 × 300 board.
  new Promise((resolve) => {
    const fallback = () => resolve([400, 300]);
    if (!url) return fallback();
    const probe = new Image();
    probe.onload = () => resolve([probe.naturalWidth, probe.naturalHeight]);
    probe.onerror = fallback;
    probe.src = url;
  }).then((s) => setup(...s));

  return {
    activity: true,
    selfFinishing: true,
    el,
    start() {
      scene?.fit();
    },
    // A full board is judged at once (and emptied of its misplaced pieces), so the page is right
    // once done and incomplete until then.
    check: () => ({ result: done ? 'right' : 'incomplete' }),
    reset() {
      if (!L) return;
      done = false;
      select(null);
      at.fill(-1);
      const order = ctx.rand.shuffle(pieces);
      const slots = ctx.rand.shuffle(seq());
      order.forEach((p, k) => {
        p.cell = -1;
        p.order = k;
        p.el.removeAttribute('aria-disabled');
        p.el.parentNode.appendChild(p.el);
        scatter(p, slots[k]);
        place(p);
      });
      cells.forEach((c, i) => label(i));
    },
    destroy() {
      el.remove();
    },
  };
}

// ---- pairs (17, 39) ----

function pairs(page, ctx) {
  const sound = page.type === 39 && page.text('modo').trim() === '2';
  const two = page.type === 39 && !sound; // two pictures and a caption per pair
  const defs = page.all('parellas').slice(0, 6).map((e, pair) => {
    const a = e.text.trim();
    return {
      pair, a, b: ((sound ? e.attrs.son : two && e.attrs.imaxe) || '').trim() || a, caption: two ? e.attrs.texto || '' : '',
    };
  }).filter((d) => d.a);
  const back = cssColor(page.text('ctapa')) || '#000000';
  const face = cssColor(page.text('cfondo')) || '#FFFFFF';
  const seconds = Math.max(0, int(page.text('tempo'), 0));

  const bar = h('div', { class: 'zk-pairs-bar', role: 'timer', 'aria-live': 'off' });
  const grid = h('div', { class: 'zk-pairs', role: 'grid', 'aria-label': ctx.t('cards') });
  // After the time runs out the game can be dealt again (the page finishes by itself, so the
  // page's own "try again" is not offered).
  const again = h('button', {
    type: 'button', class: 'zk-pairs-again', hidden: true,
    onclick() {
      ctx.rand.reset();
      redeal();
      cards[0]?.el.focus();
    },
  }, ctx.t('tryAgain'));
  const el = h('div', { class: 'zk-pairs-page' }, seconds > 0 && bar, grid, again);

  let cards = [];
  let open = [];
  let over = null; // 'right' | 'wrong' once finished
  let left = seconds;
  let started = false;
  let every = null;

  // Turns card c's face or back up, with its name.
  function paint(c) {
    const b = c.el;
    const up = c.open || c.done || over === 'wrong';
    let name = ctx.t('card', { n: c.n });
    b.textContent = '';
    b.style.background = up ? face : back;
    if (up) {
      if (sound) {
        b.appendChild(h('span', { class: 'zk-note', 'aria-hidden': 'true' }, '\u266A'));
        name += `: ${ctx.t('sound')}${c.done ? ` ${c.pair + 1}` : ''}`;
      } else {
        b.appendChild(ctx.img(c.ref, ''));
        name += `: ${ctx.t('picture', { n: c.pair + 1 })}`;
      }
      if (c.done && c.caption) {
        b.appendChild(h('span', { class: 'zk-cap' }, c.caption));
        name += ` (${c.caption})`;
      }
      if (c.done) b.appendChild(h('span', { class: 'zk-tick', 'aria-hidden': 'true' }, '\u2713'));
    }
    b.setAttribute('aria-label', name);
    b.setAttribute('aria-disabled', c.done || over ? 'true' : 'false');
  }

  function hideOpen() {
    for (const c of open) {
      c.open = false;
      paint(c);
    }
    open = [];
  }

  function flip(c) {
    if (over || c.done) return;
    if (open[1]) hideOpen();
    if (c.open) return;
    c.open = true;
    open.push(c);
    paint(c);
    if (sound) ctx.audio.play(c.ref);
    const [x, y] = open;
    if (!y) return;
    if (x.pair === y.pair) {
      open = [];
      x.done = y.done = true;
      x.open = y.open = false;
      paint(x);
      paint(y);
      ctx.announce(x.el.getAttribute('aria-label'));
      if (cards.every((k) => k.done)) end('right');
    } else {
      // Two that differ turn back after a second, unless they went already.
      const two = open;
      ctx.timer.after(1000, () => { if (open === two) hideOpen(); });
    }
  }

  // The game is over: every card shows and none can be turned.
  function end(result) {
    over = result;
    halt();
    open = [];
    cards.forEach(paint);
    again.hidden = result === 'right';
    ctx.finish(result);
  }

  function deal() {
    cards = ctx.rand.shuffle(defs.flatMap((d) => [{ ...d, ref: d.a }, { ...d, ref: d.b }]));
    const cols = cards.length > 9 ? 4 : cards.length > 4 ? 3 : Math.max(1, cards.length);
    grid.textContent = '';
    grid.style.gridTemplateColumns = `repeat(${cols},minmax(0,1fr))`;
    rowsOf(grid, cards.map((c, i) => {
      c.n = i + 1;
      c.el = h('button', { type: 'button', class: 'zk-pcard', onclick: () => flip(c) });
      paint(c);
      return h('div', { role: 'gridcell', style: { display: 'contents' } }, c.el);
    }), cols);
    roving(cards.map((c) => c.el), cols);
  }

  function showTime() {
    bar.textContent = `${ctx.t('time')}: ${clock(left)}`;
    bar.classList.toggle('zk-out', left <= 0);
  }

  function tick() {
    left -= 1;
    showTime();
    if (left <= 0) end('wrong');
  }

  function halt() {
    ctx.timer.cancel(every);
    every = null;
  }

  function run() {
    halt();
    if (seconds > 0 && !over) every = ctx.timer.every(1000, tick);
  }

  // A new deal with the full time.
  function redeal() {
    halt();
    over = null;
    open = [];
    left = seconds;
    again.hidden = true;
    deal();
    showTime();
    if (started) run();
  }
  redeal();

  return {
    activity: true,
    selfFinishing: true,
    el,
    start() {
      started = true;
      run();
    },
    stop() {
      started = false;
      halt();
    },
    check: () => ({ result: over || 'incomplete' }),
    reset: redeal,
    destroy() {
      halt();
      el.remove();
    },
  };
}

export default {
  types: [3, 17, 39],
  build(page, ctx) {
    return page.type === 3 ? puzzle(page, ctx) : pairs(page, ctx);
  },
};
