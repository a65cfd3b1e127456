// The number pages' logic: times, written arithmetic, generated exercises, fractions, squares,
// memory rounds and measures.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as A from '../src/families/arith.js';
import { makeRand } from '../src/ui/rand.js';

test('times are read in the usual spellings and compared on a 12-hour face', () => {
  const cases = [
    ['3:15', { h: 3, m: 15 }], ['03:05', { h: 3, m: 5 }], ['15.45', { h: 15, m: 45 }],
    [' 7 30 ', { h: 7, m: 30 }], ['24:00', { h: 0, m: 0 }], ['12:60', null], ['3', null],
    ['', null], ['a:10', null],
  ];
  for (const [text, want] of cases) assert.deepEqual(A.parseTime(text), want, text);
  assert.ok(A.sameOnFace({ h: 15, m: 15 }, { h: 3, m: 15 }));
  assert.ok(A.sameOnFace({ h: 0, m: 0 }, { h: 12, m: 0 }));
  assert.ok(!A.sameOnFace({ h: 3, m: 15 }, { h: 3, m: 16 }));
  assert.ok(!A.sameOnFace(null, { h: 3, m: 15 }));
  assert.equal(A.formatTime({ h: 9, m: 5 }), '9:05');
  assert.equal(A.formatTime({ h: 9, m: 5 }, true), '09:05');
});

test('hands: angles from a time and back from a pointer angle', () => {
  assert.deepEqual(A.handAngles({ h: 3, m: 30 }), { hour: 105, minute: 180 });
  assert.deepEqual(A.handAngles({ h: 12, m: 0 }), { hour: 0, minute: 0 });
  const cases = [[0, 0, 0], [91, 15, 3], [93, 16, 3], [359, 0, 0], [-90, 45, 9], [177, 30, 6]];
  for (const [deg, minute, hour] of cases) {
    assert.equal(A.minuteAt(deg), minute, `minute at ${deg}`);
    assert.equal(A.hourAt(deg), hour, `hour at ${deg}`);
  }
  assert.equal(A.minuteAt(100, 5), 15);
});

test('random times stay on the face and repeat with the seed', () => {
  const r1 = makeRand(7);
  const r2 = makeRand(7);
  for (let i = 0; i < 50; i++) {
    const t = A.randomTime(r1, i % 2 === 1);
    assert.deepEqual(t, A.randomTime(r2, i % 2 === 1));
    assert.ok(t.m % 5 === 0 && t.m < 60);
    assert.ok(i % 2 ? t.h >= 0 && t.h < 24 : t.h >= 1 && t.h <= 12);
  }
});

test('operations from the stored numbers', () => {
  const cases = [
    ['+', ['27', '', '38', '5'], { operands: [27, 38, 5], result: 70 }],
    ['-', ['52', '38'], { operands: [52, 38], result: 14 }],
    ['-', ['38', '52'], { operands: [52, 38], result: 14 }], // turned round: never negative
    ['x', ['123', '45'], { operands: [123, 45], result: 5535 }],
    ['/', ['100', '7'], { operands: [100, 7], quotient: 14, remainder: 2 }],
    ['d', ['84', '4'], { operands: [84, 4], quotient: 21, remainder: 0 }],
    ['/', ['5', '0'], null],
    ['+', ['5'], null],
    ['+', ['2,5', '1'], null],
    [null, ['1', '2'], null],
  ];
  for (const [kind, nums, want] of cases) {
    const op = A.makeOperation(kind, nums);
    if (!want) assert.equal(op, null, `${kind} ${nums}`);
    else for (const k of Object.keys(want)) assert.deepEqual(op[k], want[k], `${kind} ${nums} ${k}`);
  }
  assert.equal(A.opKind(' X '), 'x');
  assert.equal(A.opKind(':'), '/');
  assert.equal(A.opKind('?'), null);
});

test('carries and borrows of written columns', () => {
  assert.deepEqual(A.carries([27, 38]), [1, 0]);
  assert.deepEqual(A.carries([999, 1]), [1, 1, 1]);
  assert.deepEqual(A.carries([12, 34]), [0, 0]);
  assert.deepEqual(A.carries([45, 55, 9]), [1, 1]);
  assert.deepEqual(A.borrows(52, 38), [1, 0]);
  assert.deepEqual(A.borrows(1000, 1), [1, 1, 1, 0]);
  assert.deepEqual(A.borrows(58, 23), [0, 0]);
});

test('a row of digit boxes gives a number, nothing, or a gap, written from either end', () => {
  const cases = [
    [['', '6', '5'], { value: 65, state: 'ok' }],
    [['0', '6', '5'], { value: 65, state: 'ok' }],
    [['', '', ''], { value: null, state: 'empty' }],
    [['1', '', '5'], { value: null, state: 'gap' }],
    [['', '6', ''], { value: 6, state: 'ok' }],
    [['1', '4', ''], { value: 14, state: 'ok' }],
    [['1', '', '', '5'], { value: null, state: 'gap' }],
    [['', 'a', '5'], { value: null, state: 'gap' }],
  ];
  for (const [cells, want] of cases) assert.deepEqual(A.readDigits(cells), want, cells.join('|'));
});

test('generated operations: sizes, kinds and always solvable', () => {
  const rand = makeRand(3);
  const len = (v) => String(v).length;
  for (const code of [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]) {
    for (const [n1, n2] of [[1, 1], [2, 1], [3, 2], [2, 3], [4, 4], ['', ''], ['x', '9']]) {
      for (let i = 0; i < 20; i++) {
        const op = A.generateOperation(rand, code, n1, n2);
        const { kind, regroup, exact } = A.kindOfCode(code);
        const where = `code ${code} sizes ${n1},${n2}: ${op && op.operands}`;
        assert.ok(op, where);
        assert.equal(op.kind, kind, where);
        const [a, b] = op.operands;
        if (kind === '-') assert.ok(op.result >= 0, where);
        if (kind === '/' || kind === 'd') {
          assert.ok(b > 0, where);
          assert.equal(op.quotient * b + op.remainder, a, where);
          if (exact) assert.equal(op.remainder, 0, where);
        }
        if (kind === '+' && regroup !== undefined)
          assert.equal(A.carries([a, b]).some((c) => c > 0), regroup, where);
        if (kind === '-' && regroup === false)
          assert.ok(!A.borrows(a, b).some((c) => c > 0), where);
        if (kind === '-' && regroup && len(a) > 1) assert.ok(A.borrows(a, b).some((c) => c > 0), where);
        if (Number.isInteger(+n1) && Number.isInteger(+n2) && n1 !== '' && kind === 'x') {
          assert.equal(len(a), +n1, where);
          assert.equal(len(b), +n2, where);
        }
        if (n1 === 3 && n2 === 2 && kind !== '/' && kind !== 'd') {
          assert.equal(len(a), 3, where);
          assert.equal(len(b), 2, where);
        }
      }
    }
  }
  // Multiplication is stored as 6, older books hold 2: both multiply.
  assert.equal(A.kindOfCode('2').kind, 'x');
  assert.equal(A.kindOfCode('6').kind, 'x');
});

test('generated operations repeat with the seed', () => {
  const a = makeRand(11);
  const b = makeRand(11);
  for (let i = 0; i < 10; i++)
    assert.deepEqual(A.generateOperation(a, i, 3, 2), A.generateOperation(b, i, 3, 2));
});

test('fractions: results in lowest terms and any equivalent answer', () => {
  const cases = [
    [1, 2, '+', 1, 3, { n: 5, d: 6 }],
    [3, 4, '-', 1, 4, { n: 1, d: 2 }],
    [1, 4, '-', 3, 4, { n: -1, d: 2 }],
    [2, 3, 'x', 3, 4, { n: 1, d: 2 }],
    [2, 3, ':', 4, 9, { n: 3, d: 2 }],
    [1, 0, '+', 1, 2, null],
    [1, 2, ':', 0, 5, null],
    [1, 2, '=', 1, 2, null],
  ];
  for (const [a, b, sign, c, d, want] of cases)
    assert.deepEqual(A.fracResult(a, b, A.fracOp(sign), c, d), want, `${a}/${b}${sign}${c}/${d}`);
  const half = { n: 1, d: 2 };
  const answers = [[1, 2, true], [2, 4, true], [50, 100, true], [-1, -2, true], [1, 3, false],
    [2, 0, false], [0, 2, false], [1.5, 3, false]];
  for (const [n, d, ok] of answers) assert.equal(A.sameFraction(n, d, half), ok, `${n}/${d}`);
  assert.equal(A.fracOp('×'), 'x');
  assert.equal(A.fracOp('÷'), ':');
  assert.equal(A.readInt(' −3 '), -3);
  assert.equal(A.readInt('3/4'), null);
});

test('generated fractions: sizes, common denominator, never negative nor dividing by zero', () => {
  const rand = makeRand(5);
  const len = (v) => String(v).length;
  for (const sign of ['+', '-', 'x', ':']) {
    for (const same of [false, true]) {
      for (let i = 0; i < 40; i++) {
        const op = A.fracOp(sign);
        const f = A.generateFractions(rand, 1, 2, op, same);
        const where = `${f.a}/${f.b} ${sign} ${f.c}/${f.d}`;
        assert.equal(len(f.a), 1, where);
        assert.equal(len(f.b), 2, where);
        if (same) assert.equal(f.b, f.d, where);
        const r = A.fracResult(f.a, f.b, op, f.c, f.d);
        assert.ok(r, where);
        if (op === '-') assert.ok(r.n >= 0, where);
      }
    }
  }
  const f = A.generateFractions(makeRand(1), '', '', '+', false);
  assert.ok(f.b >= 2 && f.b <= 9 && f.a >= 1 && f.a <= 9);
});

test('squares: stored rows and the four tasks', () => {
  const grid = A.readPattern(['12000000', '0000000x', '', '9']);
  assert.deepEqual(grid[0], [1, 2, 0, 0, 0, 0, 0, 0]);
  assert.deepEqual(grid[1], [0, 0, 0, 0, 0, 0, 0, 0]); // an unknown character is an empty square
  assert.equal(grid.length, 7);
  const g = A.readPattern(['10000003']);
  assert.deepEqual(A.transform(g, 0)[0], [1, 0, 0, 0, 0, 0, 0, 3]);
  assert.deepEqual(A.transform(g, 1)[6], [1, 0, 0, 0, 0, 0, 0, 3]);
  assert.deepEqual(A.transform(g, 1)[0], [0, 0, 0, 0, 0, 0, 0, 0]);
  assert.deepEqual(A.transform(g, 2)[0], [3, 0, 0, 0, 0, 0, 0, 1]);
  assert.deepEqual(A.transform(g, 3)[0], [3, 1, 0, 0, 0, 0, 0, 0]);
  assert.deepEqual(A.transform(g, '7')[0], A.transform(g, 3)[0]); // clamped to the last task
});

test('random squares: never empty, one colour unless colours are allowed, never white', () => {
  const rand = makeRand(9);
  for (const colours of [false, true]) {
    const seen = new Set();
    for (let i = 0; i < 10; i++) {
      const grid = A.randomPattern(rand, colours);
      const painted = grid.flat().filter((v) => v);
      assert.ok(painted.length > 0);
      assert.ok(!painted.includes(7));
      if (!colours) assert.equal(new Set(painted).size, 1);
      painted.forEach((v) => seen.add(v));
    }
    if (colours) assert.ok(seen.size > 2);
  }
});

test('memory rounds: both pictures or every number, places inside the grid', () => {
  const rand = makeRand(2);
  for (const [count, numbers, scatter] of [[6, false, false], ['', false, true], [2, false, false],
    [9, true, false], [5, true, true], ['99', false, false], ['1', true, false]]) {
    const round = A.memoryRound(rand, count, numbers, scatter);
    const n = round.squares.length;
    assert.equal(n, A.intIn(count, 2, 20, 6));
    assert.equal(round.cells, scatter ? 2 * n : n);
    const places = round.squares.map((s) => s.place);
    assert.equal(new Set(places).size, n);
    assert.ok(places.every((p) => p >= 0 && p < round.cells));
    const shows = round.squares.map((s) => s.show);
    if (numbers) assert.deepEqual(shows.slice().sort((x, y) => x - y), [...Array(n)].map((_, i) => i + 1));
    else assert.ok(shows.includes(1) && shows.includes(2));
  }
});

test('measures: decimal commas and sums', () => {
  const cases = [['2,5', 2.5], ['0.75', 0.75], [' 3 ', 3], ['.5', 0.5], ['', null], ['1,2,3', null],
    ['abc', null]];
  for (const [text, want] of cases) assert.equal(A.readMeasure(text), want, text);
  assert.ok(A.sameMeasure(0.1 + 0.2, 0.3));
  assert.ok(!A.sameMeasure(0.3, 0.4));
  assert.ok(!A.sameMeasure(0, null));
});
