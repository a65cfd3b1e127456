import { test } from 'node:test';
import assert from 'node:assert/strict';
import { depuranome, fileName, resourceUrl, resourceFolder, linkTarget } from '../src/book/refs.js';

test('depuranome cleans names as publishing does', () => {
  const cases = [
    ['Festa.jpg', 'Festa.jpg'],
    ['a b.png', 'a_b.png'],
    ['Niño Ñu.jpg', 'Ninno_NNu.jpg'],
    ['àáâãä.png', '_a_a_a_a_a.png'],
    ['ü Ü ç Ç.ogg', 'uu_UU_cc_CC.ogg'],
    ['ÀÈÌÒÙ.gif', 'AEIO_U.gif'],
    ['ÕÖ.gif', '_O_O.gif'],
    ['nº ª.txt', 'n_o__a.txt'],
    ['Ï ø ß.png', 'Ï_ø_ß.png'], // not in the table: copied unchanged
    ['under_score', 'under_score'],
    ['', ''],
  ];
  for (const [from, to] of cases) assert.equal(depuranome(from), to, from);
  // Replacements are not scanned again, and the result is stable.
  assert.equal(depuranome(depuranome('á é')), '_a__e');
});

test('fileName takes the part after the last slash or backslash', () => {
  assert.equal(fileName('/home/a/x y.png'), 'x y.png');
  assert.equal(fileName('C:\\fotos\\b.jpg'), 'b.jpg');
  assert.equal(fileName('plain.ogg'), 'plain.ogg');
});

test('resource URLs: published names, local paths, addresses, refused schemes', () => {
  const cases = [
    ['Festa.jpg', 'recursos', 'recursos/Festa.jpg'],
    ['Foto Niña.jpg', 'recursos', 'recursos/Foto_Ninna.jpg'],
    ['a#b.png', 'recursos', 'recursos/a%23b.png'],
    ['x.png', '', 'x.png'],
    ['x.png', 'my res/', 'my%20res/x.png'],
    ['/home/autor/a b.png', '$/home/autor/', 'file:///home/autor/a%20b.png'],
    ['x.png', '$/home/autor/rec/', 'file:///home/autor/rec/x.png'],
    ['$/tmp/s.ogg', '', 'file:///tmp/s.ogg'],
    ['C:\\fotos\\b.jpg', '', 'file:///C:/fotos/b.jpg'],
    ['http://example.org/a.png', 'recursos', 'http://example.org/a.png'],
    ['javascript:alert(1)', 'recursos', ''],
    ['data:image/png;base64,AAAA', 'recursos', ''],
    ['', 'recursos', ''],
    ['  ', 'recursos', ''],
  ];
  for (const [ref, rec, url] of cases) assert.equal(resourceUrl(ref, rec), url, `${ref} in ${rec}`);
  assert.equal(resourceFolder({ text: 'recursos', attrs: {} }), 'recursos/');
  assert.equal(resourceFolder('$'), '');
});

test('the link rule', () => {
  const cases = [
    ['3', { kind: 'page', n: 3 }],
    [' 99 ', { kind: 'page', n: 99 }],
    ['0', null],
    ['100', null],
    ['https://example.org/x?a=1', { kind: 'web', url: 'https://example.org/x?a=1' }],
    ['HTTP://example.org', { kind: 'web', url: 'HTTP://example.org' }],
    ['mailto:a@b.c', { kind: 'web', url: 'mailto:a@b.c' }],
    ['www.example.org', { kind: 'web', url: 'https://www.example.org' }],
    ['other.zuk', { kind: 'book', url: 'other.html' }],
    ['Outro Libro.ZUK', { kind: 'book', url: 'Outro%20Libro.html' }],
    ['ficha.pdf', { kind: 'file', url: 'recursos/ficha.pdf' }],
    ['javascript:alert(1)', null],
    ['JavaScript:alert(1)', null],
    ['data:text/html,<b>x</b>', null],
    ['vbscript:x', null],
    ['', null],
  ];
  for (const [target, want] of cases) assert.deepEqual(linkTarget(target, 'recursos'), want, target);
});
