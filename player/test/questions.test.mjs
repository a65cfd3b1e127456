// The pure rules of the questions and word games: secret-word letters, word-search placement
// and selection, spelling gaps and the word-by-word dictation comparison.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { makeRand } from '../src/ui/rand.js';
import { compare } from '../src/text/compare.js';
import {
  letterKey, keypadLetters, gridWord, placeWords, fillGrid, lineCells, findPlaced,
  spellingChoices, spellingPieces, diffWords, words,
} from '../src/families/textkit.js';

test('secret word: accents on vowels are forgiven unless the page asks for exact letters', () => {
  const cases = [
    // [a, b, exact, same]
    ['á', 'A', false, true],
    ['ü', 'u', false, true],
    ['Ñ', 'n', false, false], // ñ is a letter of its own
    ['ç', 'c', false, false],
    ['á', 'a', true, false],
    ['é', 'É', true, true],
  ];
  for (const [a, b, exact, same] of cases)
    assert.equal(letterKey(a, exact) === letterKey(b, exact), same, `${a} ${b} exact=${exact}`);
});

test('secret word keypad: the letter set without repeats, plus the word letters it lacks', () => {
  assert.deepEqual(keypadLetters('abca', 'cama', false), ['A', 'B', 'C', 'M']);
  assert.deepEqual(keypadLetters('', 'Ávila', false), ['A', 'V', 'I', 'L']);
  assert.deepEqual(keypadLetters('', 'Ávila', true), ['Á', 'V', 'I', 'L', 'A']);
  assert.deepEqual(keypadLetters('a, b', 'b', false), ['A', 'B']);
});

test('word search: every word is placed across, down or diagonally and the grid is filled', () => {
  const list = ['CASA', 'PERRO', 'SOL', 'ÁRBOL', 'MAR', 'LUNA', 'NUBE', 'GATO'].map(gridWord);
  for (let seed = 1; seed <= 40; seed++) {
    const rand = makeRand(seed);
    const {grid, placed} = placeWords(list, 10, rand);
    placed.forEach((cells, i) => {
      assert.ok(cells, `seed ${seed}: ${list[i]} placed`);
      assert.equal(cells.map(([r, c]) => grid[r][c]).join(''), list[i]);
      const [dr, dc] = [cells[1][0] - cells[0][0], cells[1][1] - cells[0][1]];
      assert.ok([[0, 1], [1, 0], [1, 1]].some(([a, b]) => a === dr && b === dc), 'direction');
    });
    const full = fillGrid(grid, ['X', 'Y'], rand);
    assert.ok(full.every((row) => row.length === 10 && row.every((ch) => typeof ch === 'string' && ch.length)));
  }
  assert.equal(gridWord('buen día'), 'BUENDÍA');
  // Same seed, same grid: shuffling is repeatable.
  assert.deepEqual(placeWords(list, 10, makeRand(7)), placeWords(list, 10, makeRand(7)));
});

test('word search: a selection is a straight line, matched in either direction', () => {
  assert.deepEqual(lineCells([1, 1], [1, 4]), [[1, 1], [1, 2], [1, 3], [1, 4]]);
  assert.deepEqual(lineCells([3, 3], [1, 1]), [[3, 3], [2, 2], [1, 1]]);
  assert.equal(lineCells([0, 0], [1, 2]), null);
  const placed = [[[0, 0], [0, 1], [0, 2]], [[2, 2], [3, 3]]];
  assert.equal(findPlaced(placed, [[0, 2], [0, 1], [0, 0]]), 0);
  assert.equal(findPlaced(placed, [[2, 2], [3, 3]]), 1);
  assert.equal(findPlaced(placed, [[2, 2], [3, 3]], [false, true]), -1, 'already found');
  assert.equal(findPlaced(placed, [[0, 0], [0, 1]]), -1, 'part of a word');
});

test('spelling: the offered letters become gaps, longest first, as written in the word', () => {
  assert.deepEqual(spellingChoices('bv'), ['b', 'v']);
  assert.deepEqual(spellingChoices('ll, y'), ['ll', 'y']);
  assert.deepEqual(spellingChoices('B/b/v'), ['B', 'v']);
  assert.deepEqual(spellingPieces('Vaca', ['b', 'v']), [{gap: true, answer: 'V'}, {text: 'aca'}]);
  assert.deepEqual(spellingPieces('calle', ['ll', 'y', 'l']),
    [{text: 'ca'}, {gap: true, answer: 'll'}, {text: 'e'}]);
  assert.deepEqual(spellingPieces('sol', ['b']), [{text: 'sol'}]);
});

test('dictation corrections: wrong and missing words in reading order', () => {
  const eq = (a, b) => compare(a, b);
  assert.deepEqual(diffWords(words('el gato come'), words('El gato come pan.'), eq),
    [{word: 'el', state: 'ok'}, {word: 'gato', state: 'ok'}, {word: 'come', state: 'ok'}, {word: 'pan.', state: 'missing'}]);
  assert.deepEqual(diffWords(words('el pato come'), words('el gato come'), eq).map((p) => p.state),
    ['ok', 'missing', 'wrong', 'ok']);
  assert.deepEqual(diffWords([], [], eq), []);
});

test('a text activity left empty in the editor is shown but not scored', async () => {
  const { readBook } = await import('../src/book/model.js');
  const questions = (await import('../src/families/questions.js')).default;
  const sentences = (await import('../src/families/sentences.js')).default;
  const page = (tipo, body) => `<paxina id="1"><tipo>${tipo}</tipo>${body}</paxina>`;
  const book = readBook(`<?xml version="1.0" encoding="utf-8"?><zuk version="4.1"><config></config><libro>${[
    page(1, '<texto><![CDATA[Q?]]></texto><resp texto="" valor="1">a</resp>'),
    page(1, '<texto><![CDATA[Q?]]></texto>'),
    page(4, '<modo>1</modo><sopa enun="">--</sopa>'),
    page(19, '<texto><![CDATA[]]></texto><resp texto="">sol</resp>'),
    page(45, '<forma>1</forma><texto son=""><![CDATA[<p> </p>]]></texto>'),
    page(18, '<modo>1</modo>'),
    page(34, '<completa>a b</completa>'),
    page(50, '<peza imaxe=""  son="">sol</peza>'),
  ].join('')}</libro></zuk>`);
  const family = (p) => (questions.types.includes(p.type) ? questions : sentences);
  assert.deepEqual(book.pages.map((p) => family(p).isActivity(p)), [true, false, false, true, false, false, true, true]);
});
