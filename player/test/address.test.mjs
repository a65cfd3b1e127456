import { test } from 'node:test';
import assert from 'node:assert/strict';
import { bootOptions, plainFileName } from '../src/address.js';

test('only a plain file name of the page folder counts as a book name', () => {
  const cases = [
    ['libro.zuk', true],
    ['mi_libro.zuk', true],
    ['Sol & Lúa #1.zuk', true],
    ['a.b.zuk', true],
    ['http://other.site/evil', false],
    ['https:evil', false],
    ['//other.site/evil', false],
    ['/evil', false],
    ['sub/libro.zuk', false],
    ['..\\evil', false],
    ['sub\\libro.zuk', false],
    ['../libro.zuk', false],
    ['..', false],
    ['a..zuk', false],
    ['.', false],
    ['javascript:alert(1)', false],
    ['data:text/javascript,alert(1)', false],
    ['C:evil', false],
    ['evil\n.zuk', false],
    ['', false],
    [null, false],
    [undefined, false],
    [42, false],
  ];
  for (const [name, plain] of cases) assert.equal(plainFileName(name), plain, JSON.stringify(name));
});

test('the book is the one the page names; the address may name one only when the page does not', () => {
  const cases = [
    // [address query, page data, book played]
    ['?libro=http://other.site/evil', { libro: 'mine.zuk' }, 'mine.zuk'],
    ['?libro=other.zuk', { libro: 'mine.zuk' }, 'mine.zuk'],
    ['?libro=other.zuk', {}, 'other.zuk'],
    ['?libro=http://other.site/evil', {}, 'libro.zuk'],
    ['?libro=http%3A%2F%2Fother.site%2Fevil', {}, 'libro.zuk'],
    ['?libro=//other.site/evil', {}, 'libro.zuk'],
    ['?libro=%2F%2Fother.site%2Fevil', {}, 'libro.zuk'],
    ['?libro=..%2Fevil', {}, 'libro.zuk'],
    ['?libro=', {}, 'libro.zuk'],
    ['', {}, 'libro.zuk'],
  ];
  for (const [search, data, name] of cases) assert.equal(bootOptions(search, data).name, name, search);
});

test('the start page and the seed are whole numbers or nothing', () => {
  const cases = [
    // [address query, page data, {startPos, seed}]
    ['?npax=3&seed=7', {}, { startPos: 3, seed: 7 }],
    ['?npax=3', { npax: '5', seed: '9' }, { startPos: 3, seed: 9 }],
    ['', { npax: '5' }, { startPos: 5, seed: null }],
    ['?npax=3abc&seed=7x', { npax: '2' }, { startPos: 2, seed: null }],
    ['?npax=-1&seed=-1', {}, { startPos: 1, seed: null }],
    ['?npax=1e3&seed=0x10', {}, { startPos: 1, seed: null }],
    ['?npax=0&seed=0', {}, { startPos: 1, seed: 0 }],
    ['?npax=%3Cb%3E&seed=%3Cscript%3E', {}, { startPos: 1, seed: null }],
    ['?seed=4294967297', {}, { startPos: 1, seed: 1 }],
  ];
  for (const [search, data, want] of cases) {
    const { startPos, seed } = bootOptions(search, data);
    assert.deepEqual({ startPos, seed }, want, search);
  }
});
