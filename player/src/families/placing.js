// Geometry of the pages whose items sit at stage positions: puzzle pieces and their jigsaw
// outlines, the cell under a point, snapping to a target, the series pattern and the tray of the
// move-images page. Pure functions (no DOM), shared by puzzles.js and arrange.js.

/** A stored number as an integer, or `def` when it is not one. */
export function int(v, def = 0) {
  const n = parseInt(String(v ?? '').trim(), 10);
  return Number.isFinite(n) ? n : def;
}

/** An integer kept within lo…hi (`def` when not a number). */
export function clampInt(v, lo, hi, def) {
  return Math.max(lo, Math.min(hi, int(v, def)));
}

/**
 * The size (w, h) scaled down, keeping its proportions, to fit within maxW × maxH; a size that
 * already fits is kept. Sizes without area give the bounding box.
 */
export function fitSize(w, h, maxW, maxH) {
  if (!(w > 0) || !(h > 0)) return { w: maxW, h: maxH };
  const k = fitScale(w, h, maxW, maxH);
  return { w: Math.round(w * k), h: Math.round(h * k) };
}

/**
 * The board of a puzzle picture of natural size w × h: the picture at most `maxW` × `maxH`
 * stage pixels, with the pieces' tray beside it (to the right when the board is not much wider
 * than tall, else below). → {w, h, tray: {x, y, w, h}, width, height} in stage pixels.
 */
export function puzzleLayout(w, h, maxW = 420, maxH = 360, gap = 16) {
  const b = fitSize(w, h, maxW, maxH);
  const side = b.w <= b.h * 1.4;
  const tray = { x: side ? b.w + gap : 0, y: side ? 0 : b.h + gap, ...b };
  return { ...b, tray, width: tray.x + b.w, height: tray.y + b.h };
}

/**
 * The tab signs of a jigsaw of rows × cols: `h[r][c]` is the edge between cell (r, c) and
 * (r, c + 1), `v[r][c]` the edge between (r, c) and (r + 1, c); +1 means the tab sticks out of
 * the first cell (right or down), −1 into it. `next()` gives numbers in [0, 1).
 */
export function jigsawEdges(rows, cols, next) {
  const sign = () => (next() < 0.5 ? -1 : 1);
  const h = [];
  const v = [];
  for (let r = 0; r < rows; r++) {
    h.push([]);
    v.push([]);
    for (let c = 0; c < cols; c++) {
      h[r].push(c < cols - 1 ? sign() : 0);
      v[r].push(r < rows - 1 ? sign() : 0);
    }
  }
  return { h, v };
}

/**
 * The four sides of cell (r, c) as tab signs seen from the cell: +1 a tab out, −1 a blank in,
 * 0 straight (the puzzle's border, or rectangular pieces when `edges` is null).
 */
export function pieceSides(edges, r, c) {
  if (!edges) return { top: 0, right: 0, bottom: 0, left: 0 };
  return {
    top: r > 0 ? -edges.v[r - 1][c] : 0,
    right: edges.h[r][c],
    bottom: edges.v[r][c],
    left: c > 0 ? -edges.h[r][c - 1] : 0,
  };
}

// One side's points in its own frame: u along the side (0…1), v outwards (in cell units).
function sidePoints(sign, depth) {
  if (!sign) return [[0, 0]];
  const R = depth * 0.45;
  const cy = depth * 0.55;
  const pts = [[0, 0], [0.5 - R * 0.8, 0]];
  for (let i = 0; i <= 10; i++) {
    const a = ((210 - 24 * i) * Math.PI) / 180; // from 210° over the top to −30°
    pts.push([0.5 + R * Math.cos(a), (cy + R * Math.sin(a))]);
  }
  pts.push([0.5 + R * 0.8, 0]);
  return pts.map(([u, v]) => [u, v * sign]);
}

/**
 * The outline of a piece as a CSS `polygon()` in percentages of the piece's box, which is the
 * cell grown by `margin` (a fraction of the cell) on every side so that tabs fit. The cell
 * itself spans margin…1 + margin in cell units; straight sides lie on the cell's edges.
 */
export function piecePolygon(sides, margin) {
  const box = 1 + 2 * margin;
  const pc = (n) => `${+((n / box) * 100).toFixed(2)}%`;
  const pts = [];
  // Clockwise from each side's start corner (x0, y0) of the cell along (ax, ay); outwards is
  // (ay, −ax): top left→right (up), right top→bottom (right), bottom right→left (down), left
  // bottom→top (left).
  for (const [side, x0, y0, ax, ay] of [['top', 0, 0, 1, 0], ['right', 1, 0, 0, 1], ['bottom', 1, 1, -1, 0], ['left', 0, 1, 0, -1]]) {
    for (const [u, v] of sidePoints(sides[side], margin)) {
      pts.push(`${pc(margin + x0 + u * ax + v * ay)} ${pc(margin + y0 + u * ay - v * ax)}`);
    }
  }
  return `polygon(${pts})`;
}

/**
 * Where piece (r, c) of a rows × cols board of w × h stage pixels sits when placed, with its
 * picture offset: {left, top, width, height, bgX, bgY} (the box grown by `margin`).
 */
export function pieceBox(r, c, rows, cols, w, h, margin = 0) {
  const cw = w / cols;
  const ch = h / rows;
  const left = (c - margin) * cw;
  const top = (r - margin) * ch;
  const k = 1 + 2 * margin;
  return { left, top, width: cw * k, height: ch * k, bgX: -left, bgY: -top };
}

/** The cell index (row × cols + col) under stage point (x, y) of a board at (0, 0), or −1. */
export function cellAt(x, y, rows, cols, w, h) {
  if (x < 0 || y < 0 || x >= w || y >= h) return -1;
  return Math.floor((y / h) * rows) * cols + Math.floor((x / w) * cols);
}

/** A client point → stage coordinates, given the stage's client rectangle and its width. */
export function toStage(clientX, clientY, rect, stageWidth) {
  const k = rect.width / stageWidth || 1;
  return { x: (clientX - rect.left) / k, y: (clientY - rect.top) / k };
}

/**
 * The target that an item at (x, y) snaps to: the nearest of `targets` ({x, y} top-left
 * corners) whose corner lies within `tolerance` pixels on both axes and that `accepts(i)`, or −1.
 */
export function snapIndex(x, y, targets, tolerance, accepts = () => true) {
  let best = -1;
  let bestD = Infinity;
  targets.forEach((t, i) => {
    const dx = Math.abs(t.x - x);
    const dy = Math.abs(t.y - y);
    if (dx > tolerance || dy > tolerance || !accepts(i)) return;
    const d = dx * dx + dy * dy;
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  });
  return best;
}

/**
 * The series of `cells` cells over `n` pictures: `order` the pattern (picture indices, one
 * cycle), `cells` picture index per cell, `blanks` the `blanks` cells left to fill, chosen among
 * the cells after the first full cycle so that the pattern can be seen. `rand.shuffle` gives
 * the random pattern when `random`; `rand.int` chooses the blanks.
 */
export function seriesPlan(n, { cells = 12, blanks = 4, random = false, rand }) {
  if (n < 1) return { order: [], cells: [], blanks: [] };
  const range = (m) => [...Array(m).keys()];
  const base = range(n);
  const order = random && n > 1 ? rand.shuffle(base) : base;
  const seq = range(cells).map((i) => order[i % n]);
  const free = range(cells).slice(n);
  const chosen = [];
  while (chosen.length < Math.min(blanks, free.length)) chosen.push(free.splice(rand.int(free.length), 1)[0]);
  chosen.sort((a, b) => a - b);
  return { order, cells: seq, blanks: chosen };
}

/** Slot i (0…5) of the move-images tray: a box of 2 columns × 3 rows beside the picture area. */
export function traySlot(i, x0 = 570, w = 200, h = 400) {
  const sw = w / 2;
  const sh = h / 3;
  return { x: x0 + (i % 2) * sw, y: 5 + Math.floor(i / 2) * sh, w: sw - 6, h: sh - 6 };
}

/** The scale that fits w × h into a box bw × bh (never above 1). */
export function fitScale(w, h, bw, bh) {
  if (!(w > 0) || !(h > 0)) return 1;
  return Math.min(1, bw / w, bh / h);
}

/** Seconds as m:ss. */
export function clock(seconds) {
  const s = Math.max(0, Math.ceil(seconds));
  return `${Math.floor(s / 60)}:${String(s % 60).padStart(2, '0')}`;
}
