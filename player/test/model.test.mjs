// The book reader and model: config values, the page envelope, the helpers, and books that are
// not well-formed XML.
import test from 'node:test';
import assert from 'node:assert/strict';
import { readBook } from '../src/book/model.js';
import { parseXml } from '../src/book/xml.js';

const BOOK = `<?xml version="1.0" encoding="utf-8"?>
<zuk version="4.1">
    <config>
        <recursos>recursos</recursos>
        <idioma>5</idioma>
        <titulo>Os planetas &amp; as estrelas</titulo>
        <logo ir="http://example.org/?a=1&amp;b=2" >logo.png</logo>
        <imaxefondo posx="100" posy="60" trans="80">fondo.jpg</imaxefondo>
        <informe>1</informe>
         <sonido nivel="80" modo="1" >musica.mp3</sonido>
        <correcto son="ben.mp3" modo="1" >Moi ben</correcto>
        <liga ir="http://a.org">Inicio</liga>
        <liga ir="3">Terceira</liga>
        <liga ir="4"></liga>
    </config>
    <libro>
        <paxina id="7" >
              <tipo>2</tipo>
            <nonpasar atras="1" >1</nonpasar>
              <cabeceira>Tom &amp; Jerry&apos;s &lt;b&gt;</cabeceira>
              <pe>Pé</pe>
              <mais ir="3">Máis</mais>
              <evalua  crt="Ben" icrt="Mal">1</evalua>
              <imaxe auto="1"  posx="10" posy="x" alt="raios">Festa_de_Nadal.jpg</imaxe>
              <son auto="1">canci_on.mp3</son>
              <texto posx="5"><![CDATA[<b>Ola</b> & adeus]]></texto>
        </paxina>
        <paxina id="9" >
              <tipo>1</tipo>
              <texto>Which <i>one</i>?</texto>
              <resp texto="Yes" valor="1">Mars</resp>
              <resp texto="" valor="0">Moon</resp>
        </paxina>
    </libro>
</zuk>
`;

test('config values, with and without attributes, and the book menu', () => {
  const b = readBook(BOOK);
  assert.equal(b.props.titulo, 'Os planetas & as estrelas');
  assert.deepEqual(b.props.logo, { text: 'logo.png', attrs: { ir: 'http://example.org/?a=1&b=2' } });
  assert.equal(b.text('logo'), 'logo.png');
  assert.equal(b.attr('imaxefondo', 'trans'), '80');
  assert.equal(b.attr('sonido', 'missing', 'd'), 'd');
  assert.equal(b.flag('informe'), true);
  assert.equal(b.flag('maximizar'), false);
  assert.deepEqual(b.links, [{ text: 'Inicio', ir: 'http://a.org' }, { text: 'Terceira', ir: '3' }]);
  assert.equal(b.lang, 5);
  assert.equal(b.letters, 'abcdefghijklmnopqrstuvwxyz');
});

test('the page envelope and positions', () => {
  const [p, q] = readBook(BOOK).pages;
  assert.equal(p.pos, 1);
  assert.equal(p.id, '7');
  assert.equal(p.type, 2);
  assert.deepEqual(p.env, {
    cabeceira: "Tom & Jerry's <b>", pe: 'Pé', mais: { text: 'Máis', ir: '3' }, evalua: { crt: 'Ben', icrt: 'Mal' },
    imaxe: { src: 'Festa_de_Nadal.jpg', auto: true, posx: 10, posy: 0, alt: 'raios' },
    son: { src: 'canci_on.mp3', auto: true }, nonpasar: true, atras: true,
  });
  assert.equal(q.pos, 2);
  assert.deepEqual(q.env, { cabeceira: '', pe: '', mais: null, evalua: null, imaxe: null, son: null,
    nonpasar: false, atras: false });
});

test('page helpers', () => {
  const [p, q] = readBook(BOOK).pages;
  assert.deepEqual(p.els.map((e) => e.name), ['tipo', 'nonpasar', 'cabeceira', 'pe', 'mais', 'evalua', 'imaxe', 'son', 'texto']);
  assert.equal(p.el('nothing'), null);
  assert.equal(p.text('nothing', 'd'), 'd');
  assert.equal(p.attr('texto', 'posx'), '5');
  assert.equal(p.attr('texto', 'posy', '0'), '0');
  assert.equal(p.int('tipo'), 2);
  assert.equal(p.int('pe', -1), -1);
  // Rich text: the CDATA text, else the inner markup as written.
  assert.equal(p.html('texto'), '<b>Ola</b> & adeus');
  assert.equal(q.html('texto'), 'Which <i>one</i>?');
  assert.equal(q.text('texto'), 'Which one?');
  assert.deepEqual(q.all('resp').map((r) => [r.text, r.attrs.valor, r.attrs.texto]), [['Mars', '1', 'Yes'], ['Moon', '0', '']]);
  assert.equal(q.html('nothing'), '');
});

test('language: idioma 0–11, anything else is 0; letters from caracteres', () => {
  const es = 'abcdefghijklmnñopqrstuvwxyz';
  const cases = [['1', 1, 'gl', 'xyzñ', 'xyzñ'], ['7', 7, 'ca-valencia', '', 'abcçdefghijklmnopqrstuvwxyz'],
    ['8', 8, 'fr', '', 'abcdefghijklmnopqrstuvwxyz'], ['10', 10, 'de', '', 'abcdefghijklmnopqrstuvwxyzäöü'],
    ['11', 11, 'pt-BR', '', 'abcçdefghijklmnopqrstuvwxyz'], ['12', 0, 'es', '', es], ['-1', 0, 'es', ' ', es], ['x', 0, 'es', '', es], [null, 0, 'es', '', es]];
  for (const [idioma, lang, code, caracteres, letters] of cases) {
    const b = readBook(`<zuk><config>${idioma === null ? '' : `<idioma>${idioma}</idioma>`}<caracteres>${caracteres}</caracteres></config><libro/></zuk>`);
    assert.equal(b.lang, lang, String(idioma));
    assert.equal(b.langCode, code);
    assert.equal(b.letters, letters);
  }
});

test('books that are not well-formed still give their pages', () => {
  const cases = [
    // A bare "<" and "&" in a property, an unknown entity, a stray closing tag, an unclosed page.
    [`<zuk><config><titulo>a < b & c &nbsp;</titulo></x></config><libro><paxina id="1"><tipo>5</tipo></paxina>
      <paxina id="2"><tipo>7</tipo><pe>sen fin`, 'a < b & c &nbsp;', [5, 7]],
    // Attributes in single quotes or unquoted, a comment, a processing instruction, an element never closed inside a page.
    [`<?xml version='1.0'?><!-- c --><zuk><config><titulo x=1 y='2'>T</titulo></config><libro><paxina id='1'><tipo>3</tipo><b></paxina></libro></zuk>`, 'T', [3]],
    ['', '', []],
    ['not a book at all', '', []],
  ];
  for (const [src, title, types] of cases) {
    const b = readBook(src);
    assert.equal(b.text('titulo'), title);
    assert.deepEqual(b.pages.map((p) => p.type), types);
  }
  assert.equal(readBook(cases[0][0]).pages[1].text('pe'), 'sen fin');
});

test('xml: entities, numeric references and inner markup', () => {
  const r = parseXml('<r a="&lt;&#65;&#x42;">x &amp;amp; &#0; &#x110000;<i k="1">y</i><![CDATA[<z>]]></r>');
  assert.equal(r.attrs.a, '<AB');
  assert.equal(r.text, 'x &amp; &#0; &#x110000;y<z>');
  assert.equal(r.xml, 'x &amp;amp; &#0; &#x110000;<i k="1">y</i><![CDATA[<z>]]>');
  assert.equal(r.children[0].name, 'i');
});
