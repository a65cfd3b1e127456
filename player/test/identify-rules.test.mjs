import { test } from 'node:test';
import assert from 'node:assert/strict';
import { answerMode, identifyModel, scoreTyped, chooseModel, scoreChoice, inkOn } from '../src/families/identify-rules.js';

function page(els) {
  const list = els.map(([name, attrs, text]) => ({ name, attrs: attrs || {}, text: text ?? '' }));
  const el = (n) => list.find((e) => e.name === n) || null;
  return {
    all: (n) => list.filter((e) => e.name === n),
    text: (n, def = '') => (el(n) ? el(n).text : def),
  };
}

test('answer modes by type and stored modo', () => {
  const cases = [[11, '1', 'type'], [11, '3', 'names'], [11, '', 'type'], [11, '4', 'type'],
    [22, '2', 'type'], [22, '4', 'names'], [22, '5', 'pictures'], [22, '', 'type'], [44, '', 'names']];
  for (const [type, modo, mode] of cases) assert.equal(answerMode(type, modo), mode, `${type}/${modo}`);
});

test('identification questions: names needed to answer by name, sounds needed on sound pages', () => {
  const els = [['cousa', { nome: 'can', son: 'can.ogg' }, 'can.png'], ['cousa', { nome: '', son: 'x.ogg' }, 'x.png'],
    ['cousa', { nome: 'gato', son: '' }, 'gato.png'], ['cousa', { nome: 'sen', son: 's.ogg' }, '']];
  let m = identifyModel(11, page([['modo', {}, '3'], ...els]));
  assert.equal(m.mode, 'names');
  assert.deepEqual(m.asks.map((a) => a.name), ['can', 'gato']);
  assert.deepEqual(m.tiles, ['can', 'gato']);
  m = identifyModel(22, page([['modo', {}, '2'], ...els]));
  assert.deepEqual(m.asks.map((a) => a.name), ['can']);
  m = identifyModel(22, page([['modo', {}, '5'], ...els]));
  assert.equal(m.mode, 'pictures');
  assert.deepEqual(m.asks.map((a) => a.pic), ['can.png', 'x.png']);
  assert.deepEqual(m.tiles, ['can.png', 'x.png', 'gato.png'], 'a picture without a sound is a decoy');
  const many = Array.from({ length: 5 }, (_, k) => ['cousa', { nome: `n${k}` }, `p${k}.png`]);
  assert.equal(identifyModel(44, page(many)).asks.length, 3);
  assert.equal(identifyModel(11, page(many)).asks.length, 5);
});

test('typed answers: blank is incomplete, each answer compared by the given rule', () => {
  const same = (a, b) => a.trim().toLowerCase() === b.toLowerCase();
  assert.deepEqual(scoreTyped(['Can', 'Gato'], ['can', ' '], same), { result: 'incomplete', wrong: [] });
  assert.deepEqual(scoreTyped(['Can', 'Gato'], [' CAN', 'gato'], same), { result: 'right', wrong: [] });
  assert.deepEqual(scoreTyped(['Can', 'Gato'], ['gato', 'gato'], same), { result: 'wrong', wrong: [0] });
});

test('choose: empty cards left out, colour read, chosen set against the right set', () => {
  const m = chooseModel(page([
    ['etiqueta', { imaxe: '', texto: 'sol' }, '1'], ['etiqueta', { imaxe: 'l.png', texto: '' }, '0'],
    ['etiqueta', { imaxe: '', texto: '' }, '0'], ['etiqueta', { imaxe: '', texto: 'mar' }, '1'], ['cfondo', {}, 'FFCC00'],
  ]));
  assert.deepEqual(m.cards, [{ text: 'sol', pic: '', right: true }, { text: '', pic: 'l.png', right: false },
    { text: 'mar', pic: '', right: true }]);
  assert.equal(m.colour, '#FFCC00');
  assert.equal(chooseModel(page([['cfondo', {}, 'zz']])).colour, '');
  const cases = [
    [[false, false, false], 'incomplete', []],
    [[true, false, true], 'right', []],
    [[true, false, false], 'wrong', []],
    [[true, true, true], 'wrong', [1]],
  ];
  for (const [chosen, result, wrong] of cases) assert.deepEqual(scoreChoice(m.cards, chosen), { result, wrong }, JSON.stringify(chosen));
  const none = [{ text: 'a', right: false }];
  assert.deepEqual(scoreChoice(none, [false]), { result: 'right', wrong: [] });
});

test('card ink: black on light colours, white on dark ones', () => {
  assert.equal(inkOn('#FFCC00'), '#000000');
  assert.equal(inkOn('#000080'), '#ffffff');
  assert.equal(inkOn('bad'), '');
});
