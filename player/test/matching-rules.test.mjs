import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  dragTextsModel, relateModel, scorePairs, boxOf, classifyTextsModel, classifyModel, fits, scoreClassify,
} from '../src/families/matching-rules.js';

// A stand-in for the book model's Page: the elements and the helpers the rules use.
function page(els) {
  const list = els.map(([name, attrs, text]) => ({ name, attrs: attrs || {}, text: text ?? '' }));
  const el = (n) => list.find((e) => e.name === n) || null;
  return {
    all: (n) => list.filter((e) => e.name === n),
    text: (n, def = '') => (el(n) ? el(n).text : def),
    attr: (n, a, def = '') => (el(n) && a in el(n).attrs ? el(n).attrs[a] : def),
  };
}

test('drag texts: one row per fixed text, every dragged text a tile', () => {
  const m = dragTextsModel(page([
    ['unir', { texto: 'can' }, 'perro'], ['unir', { texto: 'gato' }, ' cat '], ['unir', { texto: '' }, 'extra'],
    ['unir', { texto: 'x' }, ''],
  ]));
  assert.deepEqual(m.rows, [{ label: 'can', answer: 'perro' }, { label: 'gato', answer: 'cat' }]);
  assert.deepEqual(m.tiles, ['perro', 'cat', 'extra']);
});

test('relate: the relation names the partner by row number, by text, or means the same row', () => {
  const cases = [
    // [rows as [first, second, posy]], expected rows, expected tiles
    [[['a', 'A', ''], ['b', 'B', '']], [['a', 'A'], ['b', 'B']], ['A', 'B']],
    [[['a', 'A', '2'], ['b', 'B', '1']], [['a', 'B'], ['b', 'A']], ['B', 'A']],
    [[['a', 'A', ' b  TEXT '], ['b', 'B text', 'capital of']], [['a', 'B text'], ['b', 'B text']], ['B text', 'B text', 'A']],
    [[['a', 'A', '9'], ['-', 'decoy', '']], [['a', 'A']], ['A', 'decoy']],
    [[['a', '', ''], ['b', 'B', '']], [['b', 'B']], ['B']],
  ];
  for (const [src, rows, tiles] of cases) {
    const m = relateModel(page(src.map(([f, s, p]) => ['etiqueta', { texto: s, posy: p }, f])));
    assert.deepEqual(m.rows, rows.map(([label, answer]) => ({ label, answer })), JSON.stringify(src));
    assert.deepEqual(m.tiles, tiles, JSON.stringify(src));
  }
});

test('pairs score: incomplete while a slot is empty; equal texts are interchangeable', () => {
  const rows = [{ label: 'x', answer: 'A' }, { label: 'x', answer: 'B' }, { label: 'y', answer: 'A' }];
  const cases = [
    [['A', null, 'A'], 'incomplete', []],
    [['A', 'B', 'A'], 'right', []],
    [['B', 'A', 'A'], 'right', []],
    [['A', 'A', 'B'], 'wrong', [1, 2]],
    [['C', 'B', 'A'], 'wrong', [0]],
  ];
  for (const [placed, result, wrong] of cases) assert.deepEqual(scorePairs(rows, placed), { result, wrong }, JSON.stringify(placed));
});

test('box names: by number or by name, blanks and case aside; empty boxes are never named', () => {
  const names = ['', 'Animais', '', 'Plantas'];
  const cases = [['2', 1], ['4', 3], ['1', -1], ['5', -1], ['0', -1], [' plantas ', 3], ['Rochas', -1], ['', -1]];
  for (const [c, k] of cases) assert.equal(boxOf(c, names), k, c);
});

test('classify texts: boxes, backgrounds with opacity, box 2 by default, and the mode', () => {
  const m = classifyTextsModel(page([
    ['fondocaixa1', { trans: '40' }, 'f.png'], ['fondocaixa2', {}, 'g.png'],
    ['nome', { caixa: '1' }, 'sol'], ['nome', { caixa: '2' }, 'lúa'], ['nome', { caixa: '' }, 'mar'], ['nome', { caixa: '1' }, ''],
    ['caixa1', {}, 'Día'], ['caixa2', {}, 'Noite'],
  ]));
  assert.deepEqual(m.boxes, [{ name: 'Día', bg: 'f.png', opacity: 0.4 }, { name: 'Noite', bg: 'g.png', opacity: 1 }]);
  assert.deepEqual(m.items, [{ text: 'sol', box: 0 }, { text: 'lúa', box: 1 }, { text: 'mar', box: 1 }]);
  assert.equal(m.instant, true);
  assert.equal(classifyTextsModel(page([['modo', {}, '1']])).instant, false);
  assert.equal(classifyTextsModel(page([['modo', {}, '0']])).instant, true);
});

test('classify: empty box names keep the numbering; words naming no box are left out', () => {
  const m = classifyModel(page([
    ['caixa1', {}, ',Animais,,Plantas'],
    ['nome', { caixa: '2' }, 'can'], ['nome', { caixa: 'plantas' }, 'pino'], ['nome', { caixa: '1' }, 'perdido'],
    ['nome', { caixa: 'Animais' }, 'gato'],
  ]));
  assert.deepEqual(m.boxes.map((b) => b.name), ['Animais', 'Plantas']);
  assert.deepEqual(m.items, [{ text: 'can', box: 0 }, { text: 'pino', box: 1 }, { text: 'gato', box: 0 }]);
  assert.equal(m.instant, false);
});

test('classify score and the at-once rule', () => {
  const items = [{ text: 'a', box: 0 }, { text: 'b', box: 1 }, { text: 'a', box: 1 }];
  assert.deepEqual(scoreClassify(items, [0, 1, null]), { result: 'incomplete', wrong: [] });
  assert.deepEqual(scoreClassify(items, [0, 1, 1]), { result: 'right', wrong: [] });
  assert.deepEqual(scoreClassify(items, [1, 1, 0]), { result: 'right', wrong: [] });
  assert.deepEqual(scoreClassify(items, [0, 0, 0]), { result: 'wrong', wrong: [1, 2] });
  assert.equal(fits(items, [null, null, null], 1, 0), false);
  assert.equal(fits(items, [null, null, null], 1, 1), true);
  assert.equal(fits(items, [null, null, 0], 0, 0), false, 'box 0 already holds its one "a"');
  assert.equal(fits(items, [null, null, 0], 0, 1), true);
});
