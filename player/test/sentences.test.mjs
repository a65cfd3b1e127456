// The pure rules of the ordering pages: how a text is cut into the parts put in order.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { orderParts, firstAlternative } from '../src/families/textkit.js';

test('ordering: parts at "|", else at blanks, and a single word letter by letter', () => {
  assert.deepEqual(orderParts('Érase | una vez|un rey'), ['Érase', 'una vez', 'un rey']);
  assert.deepEqual(orderParts(' el  perro ladra '), ['el', 'perro', 'ladra']);
  assert.deepEqual(orderParts('casa'), ['c', 'a', 's', 'a']);
});

test('a tile or a letter-box gap carries the first of the author\'s alternatives', () => {
  assert.equal(firstAlternative(' apple | pear'), 'apple');
  assert.equal(firstAlternative('blue'), 'blue');
});
