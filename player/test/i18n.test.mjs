// The player's own texts: every key has a text in each of the twelve languages, the "{x}" slots
// agree across languages, and a language outside 0–11 gives Spanish.
import test from 'node:test';
import assert from 'node:assert/strict';
import { TEXTS, text, translator } from '../src/i18n.js';
import { ROWS } from '../src/texts.js';
import { LANGS } from '../src/book/model.js';

test('every key has twelve non-empty texts with the same slots', () => {
  const slots = (s) => (s.match(/\{\w+\}/g) || []).sort().join();
  assert.equal(LANGS.length, 12);
  // Every row of the table gives a slot to each language, even where it is left empty.
  for (const line of ROWS.split('\n').filter((l) => l.includes('=')))
    assert.equal(line.split('|').length, 12, line.slice(0, line.indexOf('=')));
  for (const [key, row] of Object.entries(TEXTS)) {
    assert.equal(row.length, 12, key);
    for (const s of row) assert.ok(typeof s === 'string' && s.trim(), `${key}: empty text`);
    for (const s of row) assert.equal(slots(s), slots(row[5]), `${key}: slots differ in "${s}"`);
  }
});

test('texts by language, with slots filled', () => {
  assert.equal(text(5, 'check'), 'Check');
  assert.equal(text(0, 'next'), 'Siguiente');
  assert.equal(text(3, 'next'), 'Hurrengoa');
  assert.equal(text(12, 'next'), 'Siguiente');
  for (const [lang, want] of [[8, 'Suivante'], [9, 'Successiva'], [10, 'Weiter'], [11, 'Próxima']])
    assert.equal(text(lang, 'next'), want, String(lang));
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
    [11, 'check', 'Verificar'], // Brazilian Portuguese from European Portuguese
    [11, 'previous', 'Anterior'], // … through Portuguese and Galician to Spanish
  ]) assert.equal(text(lang, key), want, `${lang} ${key}`);
});

// A published book carries the player built for its language alone (the build runs
// player/one-language.py, then esbuild with PLAYER_ONE_LANGUAGE and the language's texts).
test('a one-language player has that language\'s texts for every key and no other language', async () => {
  const { execFileSync } = await import('node:child_process');
  const fs = await import('node:fs');
  const os = await import('node:os');
  const path = await import('node:path');
  const { fileURLToPath, pathToFileURL } = await import('node:url');
  const src = path.join(path.dirname(fileURLToPath(import.meta.url)), '../src');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tormid-i18n-'));
  try {
    for (let lang = 0; lang < 12; lang++) {
      const texts = path.join(dir, `texts-${lang}.js`);
      const out = path.join(dir, `i18n-${lang}.mjs`);
      execFileSync('python3', [path.join(src, '../one-language.py'), path.join(src, 'texts.js'), String(lang), texts]);
      execFileSync(process.env.ESBUILD || 'esbuild', [path.join(src, 'i18n.js'), '--bundle', '--format=esm',
        '--define:PLAYER_ONE_LANGUAGE=true', `--inject:${texts}`, `--outfile=${out}`, '--log-level=warning']);
      const one = await import(pathToFileURL(out).href);
      assert.deepEqual(Object.keys(one.TEXTS), Object.keys(TEXTS));
      for (const key of Object.keys(TEXTS)) {
        // Whatever language the book names, the one-language player answers in its own.
        assert.deepEqual(one.TEXTS[key], Array(12).fill(text(lang, key)), `${lang} ${key}`);
      }
      assert.equal(one.text(12, 'pageOf', { n: 2, m: 5 }), text(lang, 'pageOf', { n: 2, m: 5 }));
      // The full table is left out of the script.
      const bundle = fs.readFileSync(out, 'utf8');
      assert.ok(!bundle.includes(lang === 5 ? 'Siguiente' : 'Previous'), `${lang}: another language's text`);
      assert.ok(!bundle.includes('|Aurrekoa|'), `${lang}: the full table`);
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
