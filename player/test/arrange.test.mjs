// Stage geometry of the arrangement pages: client points to stage pixels, snapping to a place,
// the move-images tray and the series plan.
import test from 'node:test';
import assert from 'node:assert/strict';
import { toStage, snapIndex, traySlot, fitScale, seriesPlan, int, clampInt } from '../src/families/placing.js';
import { makeRand } from '../src/ui/rand.js';

test('a client point maps to stage pixels whatever the scene scale', () => {
  assert.deepEqual(toStage(110, 220, { left: 10, top: 20, width: 560 }, 560), { x: 100, y: 200 });
  assert.deepEqual(toStage(60, 120, { left: 10, top: 20, width: 280 }, 560), { x: 100, y: 200 });
  assert.deepEqual(toStage(10 + 150 * 1.5, 20 + 30 * 1.5, { left: 10, top: 20, width: 840 }, 560), { x: 150, y: 30 });
});

test('a picture snaps to the nearest free place within the tolerance on both axes', () => {
  const places = [{ x: 100, y: 100 }, { x: 130, y: 100 }, { x: 400, y: 10 }];
  for (const [x, y, want] of [[100, 100, 0], [95, 81, 0], [119, 81, 1], [121, 100, 1], [120.5, 100, 1], [100, 121, -1], [390, 28, 2], [250, 250, -1]]) {
    assert.equal(snapIndex(x, y, places, 20), want, `(${x}, ${y})`);
  }
  assert.equal(snapIndex(110, 100, places, 20, (i) => i !== 0), 1, 'a taken place is skipped');
});

test('the tray has six slots in two columns beside the picture area', () => {
  const s = [0, 1, 2, 5].map((i) => traySlot(i, 570));
  assert.deepEqual(s.map((x) => [x.x, Math.round(x.y)]), [[570, 5], [670, 5], [570, 138], [670, 272]]);
  assert.ok(s.every((x) => x.x + x.w <= 770 && x.y + x.h <= 410));
  assert.equal(fitScale(200, 100, 94, 127), 0.47);
  assert.equal(fitScale(40, 40, 94, 127), 1);
});

test('a series repeats its pattern and leaves blanks only after the first cycle', () => {
  const rand = makeRand(7);
  const p = seriesPlan(3, { rand });
  assert.deepEqual(p.order, [0, 1, 2]);
  assert.deepEqual(p.cells, [0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2]);
  assert.equal(p.blanks.length, 4);
  assert.equal(new Set(p.blanks).size, 4);
  assert.ok(p.blanks.every((b) => b >= 3 && b < 12));
  assert.deepEqual([...p.blanks].sort((a, b) => a - b), p.blanks);
  const r = seriesPlan(4, { random: true, rand: makeRand(3) });
  assert.notDeepEqual(r.order, [0, 1, 2, 3], 'the random pattern is never the given order');
  assert.deepEqual([...r.order].sort(), [0, 1, 2, 3]);
  assert.deepEqual(r.cells.slice(4, 8), r.order);
  assert.deepEqual(seriesPlan(0, { rand }), { order: [], cells: [], blanks: [] });
});

test('stored numbers: integers or the default, kept within bounds', () => {
  assert.equal(int(' 12 '), 12);
  assert.equal(int('x', 7), 7);
  assert.equal(int('', 400), 400);
  assert.equal(clampInt('30', 1, 12, 1), 12);
  assert.equal(clampInt('0', 1, 12, 1), 1);
  assert.equal(clampInt('abc', 1, 12, 3), 3);
});
