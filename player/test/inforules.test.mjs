import { test } from 'node:test';
import assert from 'node:assert/strict';
import { parseGaps, gapChoices, parseOutline, outlineNodes } from '../src/families/inforules.js';

test('a text splits into plain parts and bracketed gaps', () => {
  assert.deepEqual(parseGaps('O [can|cadelo] ladra e o [gato] mia.'), [
    { text: 'O ' },
    { gap: 'can|cadelo', first: 'can', n: 1 },
    { text: ' ladra e o ' },
    { gap: 'gato', first: 'gato', n: 2 },
    { text: ' mia.' },
  ]);
  assert.deepEqual(parseGaps('sen ocos'), [{ text: 'sen ocos' }]);
  assert.deepEqual(parseGaps(''), []);
});

test('brackets that are empty, unclosed, nested or cut by a line end stay as text', () => {
  for (const s of ['a [] b', 'a [  ] b', 'a [b', 'a ]b[', 'a [b\nc] d', 'x [[y]] z']) {
    const gaps = parseGaps(s).filter((p) => p.gap !== undefined);
    const text = parseGaps(s).map((p) => p.text ?? `[${p.gap}]`).join('');
    assert.equal(text, s, s);
    if (s !== 'x [[y]] z') assert.equal(gaps.length, 0, s);
  }
  // The inner pair of a doubled bracket is the gap; the outer brackets stay as text.
  assert.deepEqual(parseGaps('x [[y]] z').filter((p) => p.gap !== undefined).map((p) => p.gap), ['y']);
  // Hostile text is only text here: it is shown with textContent.
  assert.deepEqual(parseGaps('<img src=x onerror=alert(1)> [ok]')[0], { text: '<img src=x onerror=alert(1)> ' });
});

test('the choices of a text are the first answers of its gaps, once each', () => {
  assert.deepEqual(gapChoices(parseGaps('[a|x] [b] [a] [ |c]')), ['a', 'b', 'c']);
});

test('an outline nests its lines by indent, "-" or blanks alike', () => {
  const forest = parseOutline('Seres vivos|-Animais|--Mamíferos [o]|--Aves|-Plantas||   ');
  assert.equal(forest.length, 1);
  const [root] = forest;
  assert.equal(root.text, 'Seres vivos');
  assert.deepEqual(root.children.map((n) => n.text), ['Animais', 'Plantas']);
  assert.deepEqual(root.children[0].children.map((n) => [n.text, n.blank]), [['Mamíferos', true], ['Aves', false]]);
  const blanks = parseOutline('A\n    B\n  C\nD');
  assert.deepEqual(blanks.map((n) => n.text), ['A', 'D']);
  assert.deepEqual(blanks[0].children.map((n) => [n.text, n.level]), [['B', 2], ['C', 1]]);
  assert.deepEqual(outlineNodes(forest).map((n) => n.level), [0, 1, 2, 2, 1]);
  assert.deepEqual(parseOutline('[o]|-x'), [{ text: 'x', blank: false, level: 0, children: [] }]);
});
