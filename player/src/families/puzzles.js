// Page family "puzzles": the puzzle (3) and the pairs games (17, 39). Both finish by themselves:
// the puzzle when its board is full, the pairs game when every pair is found or its time runs out.
import { h, append, addStyle, cssColor, holdTouch } from '../ui/dom.js';
import {
  clampInt, int, puzzleLayout, jigsawEdges, pieceSides, piecePolygon, cellAt, clock,
} from './placing.js';
import { backdrop, sign } from './matchboard.js';

// One rule a line; each line ends in a backslash, so the text itself has no line breaks.
addStyle('zk-puzzles', `\
.zk-puzzle{position:relative}\
.zk-puzzle>*,.zk-board>*{position:absolute;left:0;top:0}\
.zk-board{outline:2px solid #888;background:#f4f4f4}\
.zk-guide,.zk-cells,.zk-piece>div{width:100%;height:100%}\
.zk-guide,.zk-lines,.zk-piece,.zk-cursor{pointer-events:none}\
.zk-cells,.zk-lines{display:grid}\
.zk-puzzle [tabindex]{outline:none}\
.zk-lines{z-index:3}\
.zk-lines>div{border:1px solid #0000008c}\
.zk-tray{background:#0000000d;border-radius:6px}\
.zk-piece{touch-action:none;cursor:grab;user-select:none;-webkit-user-select:none;z-index:2}\
.zk-piece>div{background-repeat:no-repeat;pointer-events:auto}\
.zk-piece.zk-moving{z-index:10;will-change:transform;cursor:grabbing}\
.zk-loose{z-index:4}\
.zk-piece:is(:focus-visible,[aria-pressed=true])>div{filter:brightness(1.15) drop-shadow(0 0 3px #1a5fb4)}\
.zk-piece[aria-pressed=true]{z-index:9}\
.zk-piece.zk-wrong::after{content:"\\2717";position:absolute;right:2px;top:0;color:#fff;background:#c01c28;border-radius:50%;font:bold 14px/18px sans-serif;width:18px;text-align:center}\
.zk-cursor{border:3px solid #1a5fb4;z-index:11;display:none}\
.zk-board:focus-within .zk-cursor{display:block}\
.zk-pairs{display:grid;gap:8px;max-width:34rem}\
.zk-pairs .zk-pcard{aspect-ratio:1;border:2px solid #555;border-radius:8px;padding:4px;display:flex;flex-flow:column;align-items:center;justify-content:center;overflow:hidden;min-width:0;color:#000}\
.zk-pcard img{max-width:100%;max-height:100%;min-height:0;object-fit:contain;flex:auto}\
.zk-cap{font-size:.85rem;line-height:1.1}\
.zk-note{font-size:2rem}\
.zk-pcard[aria-disabled=true]{cursor:default;border-color:#26a269}\
.zk-tick{align-self:flex-end;color:#26a269}\
.zk-pairs .zk-pcard:focus-visible{outline-color:#1a5fb4}\
.zk-pairs-bar{margin:.3rem 0;font-variant-numeric:tabular-nums}\
.zk-out{color:#c01c28}\
.zk-tick,.zk-out{font-weight:bold}\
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
  // (The elements' own handler properties: they run after any listener the elements came with.)
  els.forEach((e, k) => {
    e.onkeydown = (ev) => {
      const d = keys[ev.key];
      const to = ev.key === 'Home' ? 0 : ev.key === 'End' ? els.length - 1 : d && k + d;
      if (to == null) return;
      ev.preventDefault();
      if (to >= 0 && to < els.length) set(to, true);
    };
    e.onfocus = () => { if (at !== k) set(k); };
  });
  set(0);
  return () => at;
}

// A grid's row or cell around `kids` that takes no box of its own.
const part = (role, ...kids) => h('div', { role, style: { display: 'contents' } }, kids);

// Lays `items` into `grid` in rows of `cols`.
function rowsOf(grid, items, cols) {
  let row;
  items.forEach((e, i) => {
    if (i % cols === 0) grid.appendChild(row = part('row'));
    row.appendChild(e);
  });
}

const isPick = (k) => k === 'Enter' || k === ' ';

// Both games count as activities and finish by themselves (no Check button).
const SELF_FINISHING = { activity: true, selfFinishing: true };

// ---- puzzle (3) ----

function puzzle(page, ctx) {
  const { t } = ctx;
  const count = (key) => clampInt(page.text(key), 1, 12, 1);
  const isOn = (key) => page.text(key).trim() === '1';
  const rows = count('filas');
  const cols = count('columnas');
  const n = rows * cols;
  const jigsaw = isOn('forma');
  const picture = page.env?.imaxe?.src || page.text('imaxe');
  const margin = jigsaw ? 0.22 : 0; // room for the jigsaw tabs around a cell, as a fraction of the cell
  const edges = jigsaw ? jigsawEdges(rows, cols, ctx.rand.next) : null;
  const url = picture ? ctx.url(picture) : '';
  const seq = () => [...Array(n).keys()];
  const rc = (i) => [Math.floor(i / cols), i % cols]; // a cell's row and column

  const el = h('div');
  let L = null; // layout, once the picture's size is known
  let scene = null;
  let cw; // cell size in stage pixels
  let ch;
  let rover = null;
  let root = null;
  let selected = null;
  let done = false;
  const cells = []; // cell elements
  const at = Array(n).fill(-1); // cell → piece (by its home cell)
  const pieces = []; // by home cell: {el, name, home, cell, x, y, order, slot, drag}
  const loose = () => pieces.filter((q) => q.cell < 0);
  const move = (e, x, y) => { e.style.transform = `translate(${x}px,${y}px)`; };

  // The stage position of a piece lying in cell i of a grid that starts at x, y (the board: 0, 0).
  const corner = (i, x = 0, y = 0) => {
    const [r, c] = rc(i);
    return [x + (c - margin) * cw, y + (r - margin) * ch];
  };
  // Where piece p lies on the stage: its cell's box (grown by the margin), or its spot in the tray.
  const spot = (p) => (p.cell < 0 ? [p.x, p.y] : corner(p.cell));

  // Shows piece p at its place; a move clears its wrong mark unless `keep`.
  function place(p, keep) {
    move(p.el, ...spot(p));
    p.el.classList.toggle('zk-loose', p.cell < 0);
    if (!keep) p.el.classList.remove('zk-wrong');
  }

  // The first tray cell that no other loose piece than p holds (there is always one).
  function freeSlot(p) {
    const used = loose().filter((q) => q !== p).map((q) => q.slot);
    return seq().find((i) => !used.includes(i));
  }

  // Puts piece p loose in tray cell `slot` (by default the first free one): the tray is a grid
  // like the board, so that loose pieces lie side by side.
  function scatter(p, slot = freeSlot(p)) {
    p.slot = slot;
    [p.x, p.y] = corner(slot, L.tray.x, L.tray.y);
  }

  // Names cell i ("Row r, column c", and the piece it holds); → the name.
  function label(i) {
    const p = pieces[at[i]];
    const [r, c] = rc(i);
    const name = t('cell', { r: r + 1, c: c + 1 }) + (p ? `: ${p.name}` : '');
    cells[i].setAttribute('aria-label', name);
    return name;
  }

  // Picks piece p (null: none), shown pressed and announced.
  function select(p) {
    selected?.el.setAttribute('aria-pressed', false);
    selected = p;
    if (p) {
      p.el.setAttribute('aria-pressed', true);
      ctx.announce(t('picked', { x: p.name }));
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
    if (i >= 0) ctx.announce(t('placed', { x: label(i) }));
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
      for (const p of pieces) p.el.setAttribute('aria-disabled', true);
    }
    for (const p of wrong) {
      at[p.cell] = -1;
      label(p.cell);
      p.cell = -1;
      scatter(p);
      place(p);
      p.el.classList.add('zk-wrong');
    }
    ctx.finish(done ? 'right' : 'wrong');
  }

  // Keys on cell i: Enter or Space puts the picked piece there (then on to the next piece of the
  // tray) or picks the piece it holds; Delete or Backspace sends that piece back to the tray.
  function cellKey(e, i) {
    const k = e.key;
    const p = selected;
    const q = pieces[at[i]];
    if (done) return;
    if (isPick(k)) {
      if (p) {
        const fromTray = p.cell < 0;
        drop(i);
        const rest = loose();
        if (fromTray && !done) (rest.find((o) => o.order > p.order) || rest[0])?.el.focus();
      } else if (q) select(q);
    } else if ((k === 'Delete' || k === 'Backspace') && q) {
      scatter(q);
      put(q, -1);
    } else if (k === 'Escape' && p) select(null);
    else return;
    e.preventDefault();
  }

  // Keys on piece p: Enter or Space picks it and goes to the board's cursor; arrows walk through
  // the pieces still in the tray (the board has its own cursor).
  function pieceKey(e, p) {
    const k = e.key;
    if (done) return;
    if (isPick(k)) {
      e.preventDefault();
      if (selected === p) select(null);
      else {
        select(p);
        cells[rover()].focus();
      }
    } else if (k === 'Escape') select(null);
    else if (/^Arrow/.test(k)) {
      e.preventDefault();
      const rest = loose().sort((a, b) => a.order - b.order);
      const to = Math.max(0, rest.indexOf(p)) + (/Left|Up/.test(k) ? -1 : 1);
      rest[(to + rest.length) % rest.length]?.el.focus();
    }
  }

  // Mouse, pen and touch on piece p of pw × ph stage pixels: a drag (from 4 px) moves it by
  // transform only; a tap picks it, or puts the picked piece into its cell.
  function pointer(p, pw, ph) {
    // A coordinate v of the piece kept within the tray's `from`…`from + span` (its margins may
    // stick out by `pad`).
    const within = (v, from, span, len, pad) => Math.max(from - pad, Math.min(from + span - len + pad, v));
    const end = (e, cancelled) => {
      const d = p.drag;
      if (d?.id !== e.pointerId) return;
      p.drag = null;
      p.el.classList.remove('zk-moving');
      const tr = L.tray;
      if (!d.moved) {
        if (cancelled) return;
        if (selected && selected !== p && p.cell >= 0) drop(p.cell);
        else select(selected === p ? null : p);
      } else if (cancelled) place(p, true);
      else {
        const i = cellAt(d.x + pw / 2, d.y + ph / 2, rows, cols, L.w, L.h);
        if (i >= 0) put(p, i);
        else put(p, -1, within(d.x, tr.x, tr.w, pw, margin * cw), within(d.y, tr.y, tr.h, ph, margin * ch));
      }
    };
    return {
      onpointerdown(e) {
        if (done || e.button) return;
        const [x0, y0] = spot(p);
        // The stage's scale on screen turns client pixels into stage pixels.
        const k = scene.stage.getBoundingClientRect().width / L.width || 1;
        p.drag = { id: e.pointerId, k, x0, y0, cx: e.clientX, cy: e.clientY };
        try { p.el.setPointerCapture(e.pointerId); } catch { /* pointer gone */ }
        e.preventDefault();
      },
      onpointermove(e) {
        const d = p.drag;
        if (d?.id !== e.pointerId) return;
        if (!d.moved) {
          if (Math.hypot(e.clientX - d.cx, e.clientY - d.cy) < 4) return;
          d.moved = true;
          p.el.classList.add('zk-moving');
        }
        d.x = d.x0 + (e.clientX - d.cx) / d.k;
        d.y = d.y0 + (e.clientY - d.cy) / d.k;
        move(p.el, d.x, d.y);
      },
      onpointerup: end,
      onpointercancel: (e) => end(e, true),
    };
  }

  // Lays every piece loose in the tray, in this order, each in its own shuffled tray cell, on an
  // empty board.
  function deal(order) {
    const slots = ctx.rand.shuffle(seq());
    done = false;
    select(null);
    at.fill(-1);
    order.forEach((p, k) => {
      p.cell = -1;
      p.order = k;
      p.el.removeAttribute('aria-disabled');
      root.appendChild(p.el);
      scatter(p, slots[k]);
      place(p);
    });
    seq().forEach(label);
  }

  // Builds the scene once the picture's natural size (nw × nh) is known.
  function setup(nw, nh) {
    L = puzzleLayout(nw, nh);
    cw = L.w / cols;
    ch = L.h / rows;
    scene = ctx.scene(L.width, L.height);
    const hidden = 'aria-hidden';
    const size = (w, hh) => ({ width: w + 'px', height: hh + 'px' });
    const lattice = { gridTemplateColumns: `repeat(${cols},1fr)`, gridTemplateRows: `repeat(${rows},1fr)` };
    const guide = page.el('imfondo');
    const g = backdrop(ctx, guide?.text.trim(), 'zk-guide', clampInt(guide?.attrs.trans, 0, 100, 100) / 100);
    cells.push(...seq().map((i) => h('div', {
      role: 'gridcell', tabindex: -1,
      onkeydown: (e) => cellKey(e, i),
      onclick: () => { if (!done && selected) drop(i); },
    })));
    const grid = h('div', { class: 'zk-cells', role: 'grid', 'aria-label': t('board'), style: lattice });
    rowsOf(grid, cells, cols);
    const cursor = h('div', { class: 'zk-cursor', style: size(cw, ch) });
    const tr = L.tray;
    root = h('div', { class: 'zk-puzzle', style: size(L.width, L.height) },
      h('div', { class: 'zk-board', style: size(L.w, L.h) }, g, grid, cursor),
      isOn('reixa') && h('div', { class: 'zk-lines', [hidden]: 'true', style: { ...size(L.w, L.h), ...lattice } },
        seq().map(() => h('div'))),
      h('div', { class: 'zk-tray', [hidden]: 'true', style: { left: tr.x + 'px', top: tr.y + 'px', ...size(tr.w, tr.h) } }));
    rover = roving(cells, cols, (i) => {
      const [r, c] = rc(i);
      move(cursor, c * cw, r * ch);
    });

    // The pieces, in a shuffled tray order; their names number them in that order, so the
    // names tell nothing of their places.
    const order = ctx.rand.shuffle(seq());
    const pw = cw * (1 + 2 * margin);
    const ph = ch * (1 + 2 * margin);
    order.forEach((home, k) => {
      const [r, c] = rc(home);
      const p = { name: t('piece', { n: k + 1 }), home };
      p.el = h('div', {
        class: 'zk-piece', role: 'button', tabindex: k ? -1 : 0, 'aria-pressed': 'false', 'aria-label': p.name,
        style: size(pw, ph),
        onfocus() { for (const q of pieces) q.el.tabIndex = q === p ? 0 : -1; },
        onkeydown: (e) => pieceKey(e, p),
        ...pointer(p, pw, ph),
      }, h('div', {
        style: {
          // The picture's part, or a colour of its own when there is no picture.
          ...(url ? { backgroundImage: `url("${url.replace(/"/g, '%22')}")` } : { backgroundColor: `hsl(${(home * 47) % 360},55%,70%)` }),
          backgroundSize: `${L.w}px ${L.h}px`,
          backgroundPosition: `${-(c - margin) * cw}px ${-(r - margin) * ch}px`,
          clipPath: jigsaw ? piecePolygon(pieceSides(edges, r, c), margin) : '',
        },
      }));
      holdTouch(p.el, () => p.drag?.moved);
      pieces[home] = p;
    });
    deal(order.map((home) => pieces[home]));
    scene.stage.appendChild(root);
    el.appendChild(scene.el);
    scene.fit();
  }

  // The board waits for the picture's size; one that cannot be read gives a 400 × 300 board.
  // (An empty address fails too.)
  const probe = new Image();
  probe.onload = () => setup(probe.naturalWidth, probe.naturalHeight);
  probe.onerror = () => setup(400, 300);
  probe.src = url;

  return {
    ...SELF_FINISHING,
    el,
    start() {
      scene?.fit();
    },
    // A full board is judged at once (and emptied of its misplaced pieces), so the page is right
    // once done and incomplete until then.
    check: () => ({ result: done ? 'right' : 'incomplete' }),
    reset() {
      if (L) deal(ctx.rand.shuffle(pieces));
    },
    destroy() {
      el.remove();
    },
  };
}

// ---- pairs (17, 39) ----

function pairs(page, ctx) {
  const { t } = ctx;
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
  const grid = h('div', { class: 'zk-pairs', role: 'grid', 'aria-label': t('cards') });
  // After the time runs out the game can be dealt again (the page finishes by itself, so the
  // page's own "try again" is not offered).
  const again = h('button', {
    type: 'button', hidden: true,
    onclick() {
      ctx.rand.reset();
      redeal();
      cards[0]?.el.focus();
    },
  }, t('tryAgain'));
  const el = h('div', null, seconds > 0 && bar, grid, again);

  let cards = [];
  let open = [];
  let over = null; // 'right' | 'wrong' once finished
  let left = seconds;
  let started = false;
  let every = null;

  // Shows card c's face or back, with its name: "Card n", and when up "Picture k" or "Sound"
  // (k the pair's number), the caption once matched.
  function paint(c) {
    const b = c.el;
    const up = c.open || c.done || over === 'wrong';
    const cap = up && c.done && c.caption;
    b.style.background = up ? face : back;
    b.replaceChildren();
    if (up) {
      append(b, [
        sound ? sign('zk-note', '\u266A') : ctx.img(c.ref, ''),
        cap ? h('span', { class: 'zk-cap' }, cap) : null,
        c.done && sign('zk-tick', '\u2713'),
      ]);
    }
    b.setAttribute('aria-label', t('card', { n: c.n })
      + (!up ? '' : sound ? `: ${t('sound')}${c.done ? ` ${c.pair + 1}` : ''}` : `: ${t('picture', { n: c.pair + 1 })}`)
      + (cap ? ` (${cap})` : ''));
    b.setAttribute('aria-disabled', !!(c.done || over));
  }

  // Turns the open cards face down again.
  function hideOpen() {
    for (const c of open) {
      c.open = false;
      paint(c);
    }
    open = [];
  }

  // Turns card c up; the second card up either completes a pair or both turn back later.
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
      x.done = y.done = true;
      hideOpen();
      ctx.announce(x.el.getAttribute('aria-label'));
      if (cards.every((k) => k.done)) end('right');
    } else {
      // Two that differ turn back after a second, unless they went already.
      const shown = open;
      ctx.timer.after(1000, () => { if (open === shown) hideOpen(); });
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

  // Shuffles the cards into the grid (4 columns for 10 or more, 3 for 6 to 9), face down.
  function deal() {
    cards = ctx.rand.shuffle(defs.flatMap((d) => [{ ...d, ref: d.a }, { ...d, ref: d.b }]));
    const cols = cards.length > 9 ? 4 : cards.length > 4 ? 3 : cards.length || 1;
    grid.replaceChildren();
    grid.style.gridTemplateColumns = `repeat(${cols},minmax(0,1fr))`;
    rowsOf(grid, cards.map((c, i) => {
      c.n = i + 1;
      c.el = h('button', { type: 'button', class: 'zk-pcard', onclick: () => flip(c) });
      paint(c);
      return part('gridcell', c.el);
    }), cols);
    roving(cards.map((c) => c.el), cols);
  }

  // The countdown's text.
  function showTime() {
    bar.textContent = `${t('time')}: ${clock(left)}`;
    bar.classList.toggle('zk-out', left <= 0);
  }

  // Stops the countdown.
  function halt() {
    ctx.timer.cancel(every);
    every = null;
  }

  // Runs the countdown, when the game has one and is not over: a second less each second, and
  // at 0 the game is lost.
  function run() {
    halt();
    if (seconds > 0 && !over) {
      every = ctx.timer.every(1000, () => {
        left -= 1;
        showTime();
        if (left <= 0) end('wrong');
      });
    }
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
    ...SELF_FINISHING,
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
