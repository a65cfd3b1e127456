import { test } from 'node:test';
import assert from 'node:assert/strict';
import { makeCtx } from '../src/ctx.js';
import { makeTimer } from '../src/ui/timer.js';

const book = { props: { titulo: 'Book', recursos: 'recursos' }, letters: 'abc' };
const seq = (ctx) => Array.from({ length: 4 }, () => ctx.rand.next());

test('shuffles are repeatable for a seed, and differ by page, by seed and without a seed', () => {
  const mk = (seed, pos) => makeCtx({ book, page: { pos }, seed });
  assert.deepEqual(seq(mk(1, 2)), seq(mk(1, 2)));
  assert.deepEqual(seq(mk('7', 2)), seq(mk(7, 2)), 'the seed may come as text from the address');
  assert.notDeepEqual(seq(mk(1, 2)), seq(mk(1, 3)));
  assert.notDeepEqual(seq(mk(1, 2)), seq(mk(2, 2)));
  assert.notDeepEqual(seq(mk(null, 2)), seq(mk(null, 2)));
  assert.notDeepEqual(seq(mk(1, 2)), seq(makeCtx({ book: { props: { titulo: 'Other' } }, page: { pos: 2 }, seed: 1 })));
});

test('the context resolves references and links with the book resource folder', () => {
  const followed = [];
  const finished = [];
  const ctx = makeCtx({ book, page: { pos: 1 }, seed: 1, t: (k) => k, link: (x) => followed.push(x), finish: (r) => finished.push(r) });
  assert.equal(ctx.url('Festa de Nadal.jpg'), 'recursos/Festa_de_Nadal.jpg');
  assert.equal(ctx.url('javascript:alert(1)'), '');
  assert.deepEqual(ctx.linkTarget('4'), { kind: 'page', n: 4 });
  assert.equal(ctx.compare(' Sí ', 'sí|si'), true);
  ctx.link('4');
  ctx.finish('right');
  assert.deepEqual([followed, finished], [['4'], ['right']]);
  // Without callbacks nothing throws.
  const bare = makeCtx({ book, page: { pos: 1 } });
  bare.link('1');
  bare.finish('wrong');
  bare.announce('x');
  assert.equal(bare.t('check'), 'check');
});

test('page timers fire, repeat, cancel and are all cleared at once', async () => {
  const timer = makeTimer();
  const hits = [];
  timer.after(5, () => hits.push('after'));
  const cancelled = timer.after(5, () => hits.push('cancelled'));
  timer.cancel(cancelled);
  const every = timer.every(4, () => hits.push('every'));
  const count = () => hits.filter((h) => h === 'every').length;
  for (let i = 0; i < 100 && (count() < 2 || !hits.includes('after')); i++) await new Promise((ok) => setTimeout(ok, 10));
  timer.cancel(every);
  const n = hits.length;
  assert.ok(hits.includes('after') && !hits.includes('cancelled') && hits.filter((h) => h === 'every').length >= 2);
  timer.after(5, () => hits.push('late'));
  timer.every(5, () => hits.push('late'));
  timer.clear();
  await new Promise((ok) => setTimeout(ok, 30));
  assert.equal(hits.length, n);
});
