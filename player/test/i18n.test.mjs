// The player's own texts: every key has a text in each of the eight languages, the "{x}" slots
// agree across languages, and a language outside 0–7 gives Spanish.
import test from 'node:test';
import assert from 'node:assert/strict';
import { TEXTS, text, translator } from '../src/i18n.js';

test('every key has eight non-empty texts with the same slots', () => {
  const slots = (s) => (s.match(/\{\w+\}/g) || []).sort().join();
  for (const [key, row] of Object.entries(TEXTS)) {
    assert.equal(row.length, 8, key);
    for (const s of row) assert.ok(typeof s === 'string' && s.trim(), `${key}: empty text`);
    for (const s of row) assert.equal(slots(s), slots(row[5]), `${key}: slots differ in "${s}"`);
  }
});

test('texts by language, with slots filled', () => {
  assert.equal(text(5, 'check'), 'Check');
  assert.equal(text(0, 'next'), 'Siguiente');
  assert.equal(text(3, 'next'), 'Hurrengoa');
  assert.equal(text(9, 'next'), 'Siguiente');
  assert.equal(translator(5)('pageOf', { n: 3, m: 12 }), 'Page 3 of 12');
  assert.equal(translator(1)('pageOf', { n: 3 }), 'Páxina 3 de {m}');
  assert.equal(text(5, 'no such key'), 'no such key');
});

test('an empty slot in the table takes the related language\'s text', () => {
  for (const [lang, key, want] of [
    [1, 'previous', 'Anterior'], // Galician from Spanish
    [6, 'next', 'Siguiente'], // Asturian from Spanish
    [4, 'next', 'Seguinte'], // Portuguese from Galician
    [4, 'previous', 'Anterior'], // Portuguese from Galician, itself from Spanish
    [7, 'finish', 'Acaba'], // Valencian from Catalan
    [2, 'previous', 'Anterior'], // Catalan from Spanish
    [7, 'previous', 'Anterior'], // Valencian from Catalan, itself from Spanish
  ]) assert.equal(text(lang, key), want, `${lang} ${key}`);
});
