// Puzzle geometry: the board and tray layout, jigsaw edges, piece outlines and boxes, the cell
// under a point.
import test from 'node:test';
import assert from 'node:assert/strict';
import {
  puzzleLayout, jigsawEdges, pieceSides, piecePolygon, pieceBox, cellAt, fitSize, clock,
} from '../src/families/placing.js';

test('a picture larger than the board room is scaled down keeping its proportions', () => {
  for (const [w, h, want] of [
    [300, 200, { w: 300, h: 200 }],
    [840, 360, { w: 420, h: 180 }],
    [400, 720, { w: 200, h: 360 }],
    [0, 0, { w: 420, h: 360 }],
  ]) assert.deepEqual(fitSize(w, h, 420, 360), want, `${w}×${h}`);
});

test('the tray lies beside a board that is not much wider than tall, else below it', () => {
  const side = puzzleLayout(300, 300);
  assert.deepEqual(side.tray, { x: 316, y: 0, w: 300, h: 300 });
  assert.equal(side.width, 616);
  assert.equal(side.height, 300);
  const below = puzzleLayout(420, 180);
  assert.deepEqual(below.tray, { x: 0, y: 196, w: 420, h: 180 });
  assert.equal(below.height, 376);
});

test('neighbouring pieces have matching tabs and the border stays straight', () => {
  let i = 0;
  const seq = [0.1, 0.9, 0.3, 0.7, 0.2, 0.8, 0.6, 0.4, 0.1, 0.9, 0.55, 0.45];
  const edges = jigsawEdges(3, 4, () => seq[i++ % seq.length]);
  for (let r = 0; r < 3; r++) {
    for (let c = 0; c < 4; c++) {
      const s = pieceSides(edges, r, c);
      if (r === 0) assert.equal(s.top, 0);
      if (c === 0) assert.equal(s.left, 0);
      if (r === 2) assert.equal(s.bottom, 0);
      if (c === 3) assert.equal(s.right, 0);
      if (c < 3) {
        assert.notEqual(s.right, 0);
        assert.equal(pieceSides(edges, r, c + 1).left, -s.right, `(${r},${c}) right`);
      }
      if (r < 2) assert.equal(pieceSides(edges, r + 1, c).top, -s.bottom, `(${r},${c}) bottom`);
    }
  }
  assert.deepEqual(pieceSides(null, 1, 1), { top: 0, right: 0, bottom: 0, left: 0 });
});

function points(poly) {
  return poly.slice('polygon('.length, -1).split(',').map((p) => p.trim().split(' ').map((v) => parseFloat(v)));
}

test('a rectangular piece is its cell; a tab reaches the box edge and a blank goes inwards', () => {
  assert.deepEqual(points(piecePolygon({ top: 0, right: 0, bottom: 0, left: 0 }, 0)),
    [[0, 0], [100, 0], [100, 100], [0, 100]]);
  const m = 0.25; // the cell spans 16.67 %…83.33 % of its box
  const out = points(piecePolygon({ top: 1, right: 0, bottom: 0, left: 0 }, m));
  const minY = Math.min(...out.map(([, y]) => y));
  assert.ok(Math.abs(minY) < 0.01, `the top tab reaches the box top (${minY})`);
  assert.ok(out.every(([x]) => x >= 16.66 && x <= 83.34), 'nothing sticks out sideways');
  const blank = points(piecePolygon({ top: 0, right: 0, bottom: 0, left: -1 }, m));
  const minX = Math.min(...blank.map(([x]) => x));
  const maxX = Math.max(...blank.map(([x]) => x));
  assert.ok(minX > 16.6 && maxX > 45, `a blank cuts into the cell (${minX}, ${maxX})`);
});

test('a piece box is its cell grown by the margin, showing its part of the picture', () => {
  assert.deepEqual(pieceBox(1, 2, 2, 3, 300, 200, 0), { left: 200, top: 100, width: 100, height: 100, bgX: -200, bgY: -100 });
  const b = pieceBox(0, 1, 2, 2, 200, 100, 0.25);
  assert.deepEqual(b, { left: 75, top: -12.5, width: 150, height: 75, bgX: -75, bgY: 12.5 });
});

test('the cell under a point, and none outside the board', () => {
  for (const [x, y, want] of [[0, 0, 0], [299, 0, 2], [150, 150, 4], [299.9, 199.9, 5], [-1, 5, -1], [300, 5, -1], [5, 200, -1]]) {
    assert.equal(cellAt(x, y, 2, 3, 300, 200), want, `(${x}, ${y})`);
  }
});

test('the countdown reads minutes and seconds', () => {
  assert.equal(clock(0), '0:00');
  assert.equal(clock(2), '0:02');
  assert.equal(clock(75), '1:15');
  assert.equal(clock(-3), '0:00');
});
