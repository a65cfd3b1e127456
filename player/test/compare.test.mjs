import { test } from 'node:test';
import assert from 'node:assert/strict';
import { compare, normalize, alternatives } from '../src/text/compare.js';

test('answers match after trimming, collapsing blanks, ignoring case and unifying quotes', () => {
  const cases = [
    ['  Galicia ', 'galicia', true],
    ['o   río\tMiño', 'O río Miño', true],
    ['l’auga', "l'auga", true],
    ['“si”', '"SI"', true],
    ['rio', 'río', false], // accents count
    ['cafe\u0301', 'café', true], // composed and decomposed accents are the same letter
    ['gato', 'gatos', false],
    ['', '', true],
    ['x', '', false],
  ];
  for (const [a, e, want] of cases) assert.equal(compare(a, e), want, `${a} ~ ${e}`);
});

test('"|" separates accepted alternatives', () => {
  assert.equal(compare('Lugo', 'Ourense|lugo | Vigo'), true);
  assert.equal(compare('vigo', 'Ourense|lugo | Vigo'), true);
  assert.equal(compare('Coruña', 'Ourense|lugo'), false);
  assert.deepEqual(alternatives('a||b|'), ['a', 'b']);
  assert.equal(compare('', 'a||b'), false);
  assert.equal(normalize('  A\u00A0 B '), 'a b');
});
