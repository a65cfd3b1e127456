import { test } from 'node:test';
import assert from 'node:assert/strict';
import { makeRand, hash } from '../src/ui/rand.js';

test('the same seed gives the same sequence; reset moves to another repeatable one', () => {
  const a = makeRand(42);
  const b = makeRand(42);
  const sa = Array.from({ length: 5 }, () => a.next());
  assert.deepEqual(sa, Array.from({ length: 5 }, () => b.next()));
  assert.ok(sa.every((x) => x >= 0 && x < 1));
  assert.notDeepEqual(sa, Array.from({ length: 5 }, () => makeRand(43).next()));
  a.reset();
  b.reset();
  const ra = Array.from({ length: 5 }, () => a.next());
  assert.deepEqual(ra, Array.from({ length: 5 }, () => b.next()));
  assert.notDeepEqual(ra, sa);
});

test('shuffle never returns the original order for two or more distinct items', () => {
  for (let seed = 1; seed <= 300; seed++) {
    const r = makeRand(seed);
    for (const list of [[1, 2], ['a', 'b', 'c'], [1, 1, 2], [5, 5, 5, 6], [1, 2, 3, 4, 5, 6]]) {
      const out = r.shuffle(list);
      assert.deepEqual([...out].sort(), [...list].sort());
      assert.notDeepEqual(out, list, `seed ${seed}: ${list}`);
    }
  }
  const r = makeRand(7);
  assert.deepEqual(r.shuffle([3, 3, 3]), [3, 3, 3]);
  assert.deepEqual(r.shuffle([]), []);
  const src = [1, 2, 3];
  r.shuffle(src);
  assert.deepEqual(src, [1, 2, 3], 'the given array is not changed');
});

test('int and pick stay in range; hash is stable', () => {
  const r = makeRand(1);
  for (let i = 0; i < 200; i++) {
    const n = r.int(6);
    assert.ok(Number.isInteger(n) && n >= 0 && n < 6);
  }
  assert.ok(['x', 'y'].includes(r.pick(['x', 'y'])));
  assert.equal(r.pick([]), undefined);
  assert.equal(hash('abc'), hash('abc'));
  assert.notEqual(hash('abc'), hash('abd'));
});
