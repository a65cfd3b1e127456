import { test } from 'node:test';
import assert from 'node:assert/strict';
import { progressText, readProgress } from '../src/progress.js';

const solved = (tries) => ({ solved: true, tries, last: 'right' });
const wrong = (tries) => ({ solved: false, tries, last: 'wrong' });

test('progress text: written and read back', () => {
  const cases = [
    { name: 'nothing answered', p: { at: 1, finished: false, pages: [null, { solved: false, tries: 0, last: '' }] },
      text: '1;1;0;', back: [] },
    { name: 'solved, wrong, information page, untouched tail', p: { at: 3, finished: true,
      pages: [solved(1), wrong(2), null, solved(3), { solved: false, tries: 0, last: '' }] },
    text: '1;3;1;1b,2m,,3b', back: [{ tries: 1, solved: true }, { tries: 2, solved: false }, undefined, { tries: 3, solved: true }] },
  ];
  for (const c of cases) {
    assert.equal(progressText(c.p), c.text, c.name);
    const r = readProgress(c.text, c.p.pages.length);
    assert.deepEqual({ at: r.at, finished: r.finished, pages: [...r.pages] }, { at: c.p.at, finished: c.p.finished, pages: c.back }, c.name);
  }
});

test('progress text: a 99-page book fits the 4,096 characters of SCORM 1.2 with room to spare', () => {
  const pages = Array.from({ length: 99 }, (_, i) => (i % 2 ? solved(99) : wrong(99)));
  const text = progressText({ at: 99, finished: true, pages });
  assert.ok(text.length <= 500, `${text.length} characters`);
  assert.equal(readProgress(text, 99).pages.filter((p) => p.solved).length, 49);
});

test('progress text: anything else is not a progress', () => {
  for (const t of ['', null, 'x', '2;1;0;', '1;a;0;', '1;1;0']) assert.equal(readProgress(t, 5), null, String(t));
  // A page out of the book opens the first; unknown entries and pages beyond the book are skipped.
  const r = readProgress('1;40;0;1b,zz,3m,1b', 3);
  assert.equal(r.at, 1);
  assert.deepEqual([...r.pages], [{ tries: 1, solved: true }, undefined, { tries: 3, solved: false }]);
});
