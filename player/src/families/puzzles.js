// Page family "puzzles": the puzzle (3) and the pairs games (17, 39). Both finish by themselves:
// the puzzle when its board is full, the pairs game when every pair is found or its time runs out.
import { h, addStyle, cssColor, holdTouch } from '../ui/dom.js';
import {
  clampInt, int, puzzleLayout, jigsawEdges, pieceSides, piecePolygon, pieceBox, cellAt, toStage,
  clock,
} from './placing.js';

addStyle('zk-puzzles', `
.zk-puzzle{position:relative}
.zk-puzzle .zk-board{position:absolute;left:0;top:0;outline:2px solid #888;background:#f4f4f4}
.zk-puzzle .zk-guide{position:absolute;left:0;top:0;width:100%;height:100%;pointer-events:none}
.zk-puzzle .zk-cells{position:absolute;left:0;top:0;width:100%;height:100%;display:grid}
.zk-puzzle .zk-cell{box-sizing:border-box;outline:none}
.zk-puzzle .zk-lines{position:absolute;left:0;top:0;display:grid;pointer-events:none;z-index:3}
.zk-puzzle .zk-lines>div{box-sizing:border-box;border:1px solid rgba(0,0,0,.55)}
.zk-puzzle .zk-tray{position:absolute;background:rgba(0,0,0,.05);border-radius:6px}
.zk-puzzle .zk-piece{position:absolute;left:0;top:0;touch-action:none;cursor:grab;outline:none;
  user-select:none;-webkit-user-select:none;z-index:2}
.zk-puzzle .zk-piece{pointer-events:none}
.zk-puzzle .zk-piece>div{width:100%;height:100%;background-repeat:no-repeat;pointer-events:auto}
.zk-puzzle .zk-piece.zk-moving{z-index:10;will-change:transform;cursor:grabbing}
.zk-puzzle .zk-piece.zk-loose{z-index:4}
.zk-puzzle .zk-piece:focus-visible>div,.zk-puzzle .zk-piece[aria-pressed=true]>div{filter:brightness(1.15) drop-shadow(0 0 3px #1a5fb4)}
.zk-puzzle .zk-piece[aria-pressed=true]{z-index:9}
.zk-puzzle .zk-piece.zk-wrong::after{content:"\\2717";position:absolute;right:2px;top:0;color:#fff;
  background:#c01c28;border-radius:50%;font:bold 14px/18px sans-serif;width:18px;text-align:center}
.zk-puzzle .zk-cursor{position:absolute;left:0;top:0;box-sizing:border-box;border:3px solid #1a5fb4;
  pointer-events:none;z-index:11;display:none}
.zk-puzzle .zk-board:focus-within .zk-cursor{display:block}
.zk-pairs{display:grid;gap:8px;max-width:34rem}
.zk-pairs .zk-pcard{aspect-ratio:1;border:2px solid #555;border-radius:8px;padding:4px;display:flex;
  flex-direction:column;align-items:center;justify-content:center;overflow:hidden;min-width:0;
  font:inherit;cursor:pointer;color:#000}
.zk-pairs .zk-pcard img{max-width:100%;max-height:100%;min-height:0;object-fit:contain;flex:1 1 auto}
.zk-pairs .zk-pcard .zk-cap{font-size:.85rem;line-height:1.1}
.zk-pairs .zk-pcard .zk-note{font-size:2rem}
.zk-pairs .zk-pcard[aria-disabled=true]{cursor:default;border-color:#26a269}
.zk-pairs .zk-pcard .zk-tick{align-self:flex-end;color:#26a269;font-weight:bold}
.zk-pairs .zk-pcard:focus-visible{outline:3px solid #1a5fb4;outline-offset:2px}
.zk-pairs-bar{margin:.3rem 0;font-variant-numeric:tabular-nums}
.zk-pairs-bar.zk-out{color:#c01c28;font-weight:bold}
`);

// A player text, with an English stand-in when the language table lacks the key.
function say(ctx, key, en, vars = {}) {
  const v = ctx.t(key, vars);
  if (v && v !== key) return v;
  return en.replace(/\{(\w+)\}/g, (m, k) => (k in vars ? String(vars[k]) : m));
}

// Roving focus over a grid of elements: one tab stop, arrows move, Home/End jump.
function roving(els, cols, onMove) {
  let at = 0;
  const set = (i, focus) => {
    if (!els.length) return;
    at = Math.max(0, Math.min(els.length - 1, i));
    els.forEach((e, k) => { e.tabIndex = k === at ? 0 : -1; });
    if (onMove) onMove(at);
    if (focus) els[at].focus();
  };
  const keys = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -cols, ArrowDown: cols };
  els.forEach((e, k) => {
    e.addEventListener('keydown', (ev) => {
      let to = null;
      if (ev.key in keys) {
        to = k + keys[ev.key];
        if (to < 0 || to >= els.length) return ev.preventDefault();
      } else if (ev.key === 'Home') to = 0;
      else if (ev.key === 'End') to = els.length - 1;
      if (to === null) return;
      ev.preventDefault();
      set(to, true);
    });
    e.addEventListener('focus', () => { if (at !== k) set(k, false); });
  });
  set(0, false);
  return { set, at: () => at };
}

// ---- puzzle (3) ----

const MARGIN = 0.22; // room for the jigsaw tabs around a cell, as a fraction of the cell

function puzzle(page, ctx) {
  const rows = clampInt(page.text('filas'), 1, 12, 1);
  const cols = clampInt(page.text('columnas'), 1, 12, 1);
  const n = rows * cols;
  const jigsaw = page.text('forma').trim() === '1';
  const lines = page.text('reixa').trim() === '1';
  const picture = (page.env && page.env.imaxe && page.env.imaxe.src) || page.text('imaxe');
  const guideEl = page.el('imfondo');
  const guide = guideEl ? guideEl.text.trim() : '';
  const opacity = guideEl ? clampInt(guideEl.attrs.trans, 0, 100, 100) / 100 : 1;
  const margin = jigsaw ? MARGIN : 0;
  const edges = jigsaw ? jigsawEdges(rows, cols, ctx.rand.next) : null;
  const url = picture ? ctx.url(picture) : '';

  const el = h('div', { class: 'zk-puzzle-page' });
  let L = null; // layout, once the picture's size is known
  let stage = null;
  let scene = null;
  let board = null;
  let cursorBox = null;
  const cells = []; // cell elements
  const at = new Array(n).fill(-1); // cell → piece index
  const pieces = []; // {el, home, cell, x, y}
  let selected = null;
  let done = false;
  let rover = null;

  const place = (p) => {
    let x;
    let y;
    if (p.cell >= 0) {
      const b = pieceBox(Math.floor(p.cell / cols), p.cell % cols, rows, cols, L.w, L.h, margin);
      x = b.left;
      y = b.top;
    } else {
      x = p.x;
      y = p.y;
    }
    p.el.style.transform = `translate(${x}px,${y}px)`;
    p.el.classList.toggle('zk-loose', p.cell < 0);
  };

  // A place in the tray: the tray is a grid like the board, and each loose piece gets one of
  // its cells (by `slot`), so that pieces lie side by side.
  function scatter(p, slot = p.slot) {
    const cw = L.tray.w / cols;
    const ch = L.tray.h / rows;
    p.x = L.tray.x + (slot % cols) * cw - margin * cw;
    p.y = L.tray.y + Math.floor(slot / cols) * ch - margin * ch;
  }

  // A free tray cell for a piece sent back, else any.
  function freeSlot() {
    const used = new Set(pieces.filter((q) => q.cell < 0).map((q) => q.slot));
    for (let i = 0; i < n; i++) if (!used.has(i)) return i;
    return 0;
  }

  function cellName(i) {
    const name = say(ctx, 'cell', 'Row {r}, column {c}', { r: Math.floor(i / cols) + 1, c: (i % cols) + 1 });
    return at[i] >= 0 ? `${name}: ${pieces[at[i]].el.getAttribute('aria-label')}` : name;
  }

  function select(p) {
    if (selected) selected.el.setAttribute('aria-pressed', 'false');
    selected = p;
    if (p) {
      p.el.setAttribute('aria-pressed', 'true');
      ctx.announce(say(ctx, 'picked', 'Picked: {x}', { x: p.el.getAttribute('aria-label') }));
    }
  }

  // Piece p goes into cell i (−1: back to the tray at x, y). A piece already in the cell takes
  // p's old place.
  function put(p, i, x, y) {
    if (done) return;
    const from = p.cell;
    if (from >= 0) at[from] = -1;
    if (i >= 0) {
      const other = at[i];
      if (other >= 0 && other !== p.home) {
        const q = pieces[other];
        q.cell = from;
        if (from >= 0) at[from] = other;
        else {
          q.x = p.x;
          q.y = p.y;
          q.slot = p.slot;
        }
        q.el.classList.remove('zk-wrong');
        place(q);
      }
      at[i] = p.home;
      p.cell = i;
    } else {
      p.cell = -1;
      p.x = x;
      p.y = y;
    }
    p.el.classList.remove('zk-wrong');
    place(p);
    if (i >= 0) {
      cells[i].setAttribute('aria-label', cellName(i));
      ctx.announce(say(ctx, 'placed', 'Placed: {x}', { x: cellName(i) }));
    }
    if (from >= 0) cells[from].setAttribute('aria-label', cellName(from));
    if (at.every((k) => k >= 0)) judge();
  }

  // A full board: right finishes the page; wrong reports it and sends the misplaced pieces
  // back to the tray, marked, for another try.
  function judge() {
    const wrong = pieces.filter((p) => p.cell !== p.home);
    if (!wrong.length) {
      done = true;
      select(null);
      for (const p of pieces) p.el.setAttribute('aria-disabled', 'true');
      ctx.finish('right');
      return;
    }
    for (const p of wrong) {
      at[p.cell] = -1;
      cells[p.cell].setAttribute('aria-label', cellName(p.cell));
      p.cell = -1;
      p.slot = -1;
      p.slot = freeSlot();
      scatter(p);
      place(p);
      p.el.classList.add('zk-wrong');
    }
    ctx.finish('wrong');
  }

  function focusNextLoose(p) {
    const loose = pieces.filter((q) => q.cell < 0);
    const next = loose.find((q) => q.order > p.order) || loose[0];
    if (next) next.el.focus();
  }

  function setup(nw, nh) {
    L = puzzleLayout(nw, nh);
    scene = ctx.scene(L.width, L.height);
    stage = scene.stage;
    const root = h('div', { class: 'zk-puzzle', style: { width: L.width + 'px', height: L.height + 'px' } });
    stage.appendChild(root);
    board = h('div', { class: 'zk-board', style: { width: L.w + 'px', height: L.h + 'px' } });
    if (guide) {
      const g = ctx.img(guide, '');
      g.classList.add('zk-guide');
      g.style.opacity = String(opacity);
      g.setAttribute('aria-hidden', 'true');
      board.appendChild(g);
    }
    const grid = h('div', {
      class: 'zk-cells', role: 'grid', 'aria-label': say(ctx, 'board', 'Board'),
      style: { gridTemplateColumns: `repeat(${cols},1fr)`, gridTemplateRows: `repeat(${rows},1fr)` },
    });
    for (let r = 0; r < rows; r++) {
      const row = h('div', { role: 'row', style: { display: 'contents' } });
      for (let c = 0; c < cols; c++) {
        const i = r * cols + c;
        const cell = h('div', { class: 'zk-cell', role: 'gridcell', tabindex: '-1' });
        cells.push(cell);
        row.appendChild(cell);
      }
      grid.appendChild(row);
    }
    board.appendChild(grid);
    cells.forEach((cell, i) => cell.setAttribute('aria-label', cellName(i)));
    cursorBox = h('div', { class: 'zk-cursor', style: { width: L.w / cols + 'px', height: L.h / rows + 'px' } });
    board.appendChild(cursorBox);
    root.appendChild(board);
    if (lines) {
      const over = h('div', {
        class: 'zk-lines', 'aria-hidden': 'true',
        style: { width: L.w + 'px', height: L.h + 'px', gridTemplateColumns: `repeat(${cols},1fr)`, gridTemplateRows: `repeat(${rows},1fr)` },
      });
      for (let i = 0; i < n; i++) over.appendChild(h('div'));
      root.appendChild(over);
    }
    root.appendChild(h('div', {
      class: 'zk-tray', 'aria-hidden': 'true',
      style: { left: L.tray.x + 'px', top: L.tray.y + 'px', width: L.tray.w + 'px', height: L.tray.h + 'px' },
    }));

    rover = roving(cells, cols, (i) => {
      cursorBox.style.transform = `translate(${(i % cols) * (L.w / cols)}px,${Math.floor(i / cols) * (L.h / rows)}px)`;
    });
    cells.forEach((cell, i) => {
      cell.addEventListener('keydown', (e) => {
        if (done) return;
        if (e.key === 'Enter' || e.key === ' ') {
          e.preventDefault();
          if (selected) {
            const p = selected;
            const fromTray = p.cell < 0;
            select(null);
            put(p, i);
            if (fromTray && !done) focusNextLoose(p);
          } else if (at[i] >= 0) select(pieces[at[i]]);
        } else if ((e.key === 'Delete' || e.key === 'Backspace') && at[i] >= 0) {
          e.preventDefault();
          const p = pieces[at[i]];
          p.slot = freeSlot();
          scatter(p);
          put(p, -1, p.x, p.y);
        } else if (e.key === 'Escape' && selected) {
          e.preventDefault();
          select(null);
        }
      });
      cell.addEventListener('click', () => {
        if (done || !selected) return;
        const p = selected;
        select(null);
        put(p, i);
      });
    });

    // The pieces, in a shuffled tray order; their names number them in that order, so the
    // names tell nothing of their places.
    const order = ctx.rand.shuffle([...Array(n).keys()]);
    const slots = ctx.rand.shuffle([...Array(n).keys()]);
    order.forEach((home, k) => {
      const r = Math.floor(home / cols);
      const c = home % cols;
      const b = pieceBox(r, c, rows, cols, L.w, L.h, margin);
      const face = h('div', {
        style: {
          backgroundImage: url ? `url("${url.replace(/"/g, '%22')}")` : '',
          backgroundColor: url ? '' : `hsl(${(home * 47) % 360},55%,70%)`,
          backgroundSize: `${L.w}px ${L.h}px`,
          backgroundPosition: `${b.bgX}px ${b.bgY}px`,
          clipPath: jigsaw ? piecePolygon(pieceSides(edges, r, c), margin) : '',
        },
      });
      const pel = h('div', {
        class: 'zk-piece', role: 'button', tabindex: k === 0 ? '0' : '-1', 'aria-pressed': 'false',
        'aria-label': say(ctx, 'piece', 'Piece {n}', { n: k + 1 }),
        style: { width: b.width + 'px', height: b.height + 'px' },
      }, face);
      const p = { el: pel, home, cell: -1, x: 0, y: 0, order: k, slot: slots[k] };
      pieces[home] = p;
      scatter(p);
      place(p);
      root.appendChild(pel);
      wirePiece(p);
    });
    el.appendChild(scene.el);
    if (scene.fit) scene.fit();
  }

  function wirePiece(p) {
    const pel = p.el;
    let drag = null;
    holdTouch(pel, () => drag && drag.moved);
    pel.addEventListener('focus', () => {
      for (const q of pieces) q.el.tabIndex = q === p ? 0 : -1;
    });
    pel.addEventListener('keydown', (e) => {
      if (done) return;
      if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        if (selected === p) return select(null);
        select(p);
        cells[rover.at()].focus();
      } else if (e.key === 'Escape') {
        select(null);
      } else if (/^Arrow/.test(e.key)) {
        // Arrows walk through the pieces still in the tray (the board has its own cursor).
        e.preventDefault();
        const loose = pieces.filter((q) => q.cell < 0).sort((a, b) => a.order - b.order);
        if (!loose.length) return;
        const k = Math.max(0, loose.indexOf(p));
        const step = e.key === 'ArrowLeft' || e.key === 'ArrowUp' ? -1 : 1;
        loose[(k + step + loose.length) % loose.length].el.focus();
      }
    });
    pel.addEventListener('pointerdown', (e) => {
      if (done || e.button !== 0) return;
      const rect = stage.getBoundingClientRect();
      const s = toStage(e.clientX, e.clientY, rect, L.width);
      const b = pieceBox(0, 0, rows, cols, L.w, L.h, margin);
      const cur = p.cell >= 0
        ? pieceBox(Math.floor(p.cell / cols), p.cell % cols, rows, cols, L.w, L.h, margin)
        : { left: p.x, top: p.y };
      drag = { id: e.pointerId, rect, sx: s.x, sy: s.y, x0: cur.left, y0: cur.top, w: b.width, h: b.height, moved: false, cx: e.clientX, cy: e.clientY };
      try { pel.setPointerCapture(e.pointerId); } catch { /* pointer gone */ }
      e.preventDefault();
    });
    pel.addEventListener('pointermove', (e) => {
      if (!drag || e.pointerId !== drag.id) return;
      if (!drag.moved && Math.hypot(e.clientX - drag.cx, e.clientY - drag.cy) < 4) return;
      if (!drag.moved) {
        drag.moved = true;
        pel.classList.add('zk-moving');
      }
      const s = toStage(e.clientX, e.clientY, drag.rect, L.width);
      drag.x = drag.x0 + s.x - drag.sx;
      drag.y = drag.y0 + s.y - drag.sy;
      pel.style.transform = `translate(${drag.x}px,${drag.y}px)`;
    });
    const end = (e, cancelled) => {
      if (!drag || e.pointerId !== drag.id) return;
      const d = drag;
      drag = null;
      pel.classList.remove('zk-moving');
      if (!d.moved) {
        if (cancelled) return;
        // A tap: select the piece, or put the selected one in this piece's cell.
        if (selected && selected !== p && p.cell >= 0) {
          const q = selected;
          select(null);
          put(q, p.cell);
        } else select(selected === p ? null : p);
        return;
      }
      if (cancelled) return place(p);
      const i = cellAt(d.x + d.w / 2, d.y + d.h / 2, rows, cols, L.w, L.h);
      if (i >= 0) return put(p, i);
      const pad = margin * (L.w / cols);
      const x = Math.max(L.tray.x - pad, Math.min(L.tray.x + L.tray.w - d.w + pad, d.x));
      const y = Math.max(L.tray.y - margin * (L.h / rows), Math.min(L.tray.y + L.tray.h - d.h + margin * (L.h / rows), d.y));
      put(p, -1, x, y);
    };
    pel.addEventListener('pointerup', (e) => end(e, false));
    pel.addEventListener('pointercancel', (e) => end(e, true));
  }

  let ready = null;
  function load() {
    if (ready) return ready;
    ready = new Promise((resolve) => {
      if (!url) return resolve([400, 300]);
      const probe = new Image();
      probe.onload = () => resolve([probe.naturalWidth, probe.naturalHeight]);
      probe.onerror = () => resolve([400, 300]);
      probe.src = url;
    }).then(([w, hh]) => setup(w, hh));
    return ready;
  }
  load();

  return {
    activity: true,
    selfFinishing: true,
    el,
    start() {
      if (scene && scene.fit) scene.fit();
    },
    check() {
      if (done) return { result: 'right' };
      if (!L || at.some((k) => k < 0)) return { result: 'incomplete' };
      return { result: pieces.every((p) => p.cell === p.home) ? 'right' : 'wrong' };
    },
    reset() {
      if (!L) return;
      done = false;
      select(null);
      at.fill(-1);
      const order = ctx.rand.shuffle(pieces);
      const slots = ctx.rand.shuffle([...Array(n).keys()]);
      order.forEach((p, k) => {
        p.cell = -1;
        p.order = k;
        p.slot = slots[k];
        p.el.removeAttribute('aria-disabled');
        p.el.classList.remove('zk-wrong');
        p.el.parentNode.appendChild(p.el);
        scatter(p);
        place(p);
      });
      cells.forEach((c, i) => c.setAttribute('aria-label', cellName(i)));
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
  const defs = page.all('parellas').slice(0, 6).map((e, k) => {
    const a = e.text.trim();
    let b = a;
    if (sound) b = (e.attrs.son || '').trim() || a;
    else if (two) b = (e.attrs.imaxe || '').trim() || a;
    return { k, a, b, caption: two ? e.attrs.texto || '' : '' };
  }).filter((d) => d.a);
  const back = cssColor(page.text('ctapa')) || '#000000';
  const face = cssColor(page.text('cfondo')) || '#FFFFFF';
  const seconds = Math.max(0, int(page.text('tempo'), 0));

  const el = h('div', { class: 'zk-pairs-page' });
  const bar = h('div', { class: 'zk-pairs-bar', role: 'timer', 'aria-live': 'off' });
  if (seconds > 0) el.appendChild(bar);
  const grid = h('div', { class: 'zk-pairs', role: 'grid', 'aria-label': say(ctx, 'cards', 'Cards') });
  el.appendChild(grid);
  // After the time runs out the game can be dealt again (the page finishes by itself, so the
  // page's own "try again" is not offered).
  const again = h('button', { type: 'button', class: 'zk-pairs-again', hidden: true }, say(ctx, 'tryAgain', 'Try again'));
  el.appendChild(again);

  let cards = [];
  let open = [];
  let matched = 0;
  let over = null; // 'right' | 'wrong' once finished
  let left = seconds;
  let gen = 0;
  let started = false;
  let hideTimer = null;

  const showTime = () => {
    bar.textContent = `${say(ctx, 'time', 'Time')}: ${clock(left)}`;
    bar.classList.toggle('zk-out', left <= 0);
  };

  function paint(c) {
    const b = c.el;
    b.textContent = '';
    const up = c.open || c.done || over === 'wrong';
    b.style.background = up ? face : back;
    if (!up) {
      b.setAttribute('aria-label', say(ctx, 'card', 'Card {n}', { n: c.n }));
    } else {
      let name;
      if (sound) {
        b.appendChild(h('span', { class: 'zk-note', 'aria-hidden': 'true' }, '\u266A'));
        name = `${say(ctx, 'card', 'Card {n}', { n: c.n })}: ${say(ctx, 'sound', 'Sound')}`;
        if (c.done) name += ` ${c.pair + 1}`;
      } else {
        b.appendChild(ctx.img(c.ref, ''));
        name = `${say(ctx, 'card', 'Card {n}', { n: c.n })}: ${say(ctx, 'picture', 'Picture {n}', { n: c.pair + 1 })}`;
      }
      if (c.done && c.caption) {
        b.appendChild(h('span', { class: 'zk-cap' }, c.caption));
        name += ` (${c.caption})`;
      }
      if (c.done) b.appendChild(h('span', { class: 'zk-tick', 'aria-hidden': 'true' }, '\u2713'));
      b.setAttribute('aria-label', name);
    }
    b.setAttribute('aria-disabled', c.done || over ? 'true' : 'false');
  }

  function hideOpen() {
    hideTimer = null;
    const was = open;
    open = [];
    for (const c of was) {
      c.open = false;
      paint(c);
    }
  }

  function flip(c) {
    if (over || c.done) return;
    if (open.length >= 2) hideOpen();
    if (c.open) return;
    c.open = true;
    open.push(c);
    paint(c);
    if (sound) ctx.audio.play(c.ref);
    if (open.length < 2) return;
    const [x, y] = open;
    if (x.pair === y.pair) {
      open = [];
      x.done = y.done = true;
      x.open = y.open = false;
      paint(x);
      paint(y);
      matched++;
      ctx.announce(x.el.getAttribute('aria-label'));
      if (matched === defs.length) {
        over = 'right';
        halt();
        cards.forEach(paint);
        ctx.finish('right');
      }
    } else {
      const mine = {};
      hideTimer = mine;
      ctx.timer.after(1000, () => { if (hideTimer === mine) hideOpen(); });
    }
  }

  function deal() {
    grid.textContent = '';
    const all = [];
    for (const d of defs) {
      all.push({ pair: d.k, ref: d.a, caption: d.caption });
      all.push({ pair: d.k, ref: d.b, caption: d.caption });
    }
    const cols = all.length > 9 ? 4 : all.length > 4 ? 3 : Math.max(1, all.length);
    grid.style.gridTemplateColumns = `repeat(${cols},minmax(0,1fr))`;
    cards = ctx.rand.shuffle(all).map((c, i) => ({ ...c, n: i + 1, open: false, done: false }));
    let row = null;
    cards.forEach((c, i) => {
      if (i % cols === 0) {
        row = h('div', { role: 'row', style: { display: 'contents' } });
        grid.appendChild(row);
      }
      c.el = h('button', { type: 'button', class: 'zk-pcard', onclick: () => flip(c) });
      row.appendChild(h('div', { role: 'gridcell', style: { display: 'contents' } }, c.el));
      paint(c);
    });
    roving(cards.map((c) => c.el), cols);
  }

  function tick(mine) {
    if (mine !== gen || over) return;
    left -= 1;
    showTime();
    if (left > 0) return;
    over = 'wrong';
    halt();
    open = [];
    cards.forEach(paint);
    again.hidden = false;
    ctx.finish('wrong');
  }

  let every = null;
  function halt() {
    gen++;
    if (every !== null && ctx.timer.cancel) ctx.timer.cancel(every);
    every = null;
  }

  function run() {
    halt();
    const mine = gen;
    if (seconds > 0 && !over) every = ctx.timer.every(1000, () => tick(mine));
  }

  function redeal() {
    halt();
    over = null;
    open = [];
    matched = 0;
    hideTimer = null;
    left = seconds;
    again.hidden = true;
    deal();
    showTime();
    if (started) run();
  }
  again.addEventListener('click', () => {
    if (ctx.rand.reset) ctx.rand.reset();
    redeal();
    cards[0]?.el.focus();
  });

  deal();
  showTime();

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
    check() {
      if (over) return { result: over };
      return { result: 'incomplete' };
    },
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
