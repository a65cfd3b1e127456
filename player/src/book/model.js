// The book file as the player uses it: the `config` values and one Page object per `paxina`.
import { parseXml, child } from './xml.js';

/** The player languages, in the order of `idioma`. */
export const LANGS = ['es', 'gl', 'ca', 'eu', 'pt', 'en', 'ast', 'ca-valencia', 'fr', 'it', 'de', 'pt-BR'];

/** The alphabet of each player language, used when the book names no letters of its own. */
const ABC = 'abcdefghijklmnopqrstuvwxyz';
const N = ABC.replace('n', 'nñ');
const C = ABC.replace('c', 'cç');
const ALPHABETS = [N, N, C, N, C, ABC, N, C, ABC, ABC, ABC + 'äöü', C];

/** Whether object `o` has its own property `k`. */
const has = (o, k) => Object.prototype.hasOwnProperty.call(o, k);

function toInt(s, def) {
  const t = String(s ?? '').trim();
  return /^[-+]?\d+$/.test(t) ? parseInt(t, 10) : def;
}

function plain(node) {
  return { name: node.name, attrs: node.attrs, text: node.text, xml: node.xml, cdata: !!node.cdata,
    children: node.children.map(plain) };
}

export class Page {
  constructor(node, pos) {
    this.pos = pos;
    this.id = node.attrs.id ?? '';
    this.els = node.children.map(plain);
    this.type = toInt(this.text('tipo'), 0);
    const el = (n) => this.el(n);
    const mais = el('mais');
    const evalua = el('evalua');
    const imaxe = el('imaxe');
    const son = el('son');
    const lock = el('nonpasar');
    this.env = {
      cabeceira: this.text('cabeceira'),
      pe: this.text('pe'),
      mais: mais && mais.text.trim() ? { text: mais.text, ir: mais.attrs.ir ?? '' } : null,
      evalua: evalua ? { crt: evalua.attrs.crt ?? '', icrt: evalua.attrs.icrt ?? '' } : null,
      imaxe: imaxe && imaxe.text.trim() ? {
        src: imaxe.text.trim(), auto: imaxe.attrs.auto === '1', posx: toInt(imaxe.attrs.posx, 0),
        posy: toInt(imaxe.attrs.posy, 0), alt: imaxe.attrs.alt ?? '' } : null,
      son: son && son.text.trim() ? { src: son.text.trim(), auto: son.attrs.auto === '1' } : null,
      nonpasar: !!lock && lock.text.trim() === '1',
      atras: !!lock && lock.attrs.atras === '1',
    };
  }

  /** The first element named `name`, or null. */
  el(name) { return this.els.find((e) => e.name === name) || null; }

  /** Every element named `name`, in file order. */
  all(name) { return this.els.filter((e) => e.name === name); }

  /** The text of the first element named `name`, or `def` when there is none. */
  text(name, def = '') { const e = this.el(name); return e ? e.text : def; }

  /** An attribute of the first element named `name`, or `def`. */
  attr(name, attr, def = '') {
    const e = this.el(name);
    return e && has(e.attrs, attr) ? e.attrs[attr] : def;
  }

  /** The text of element `name` as an integer, or `def` when it is missing or not an integer. */
  int(name, def = 0) { return toInt(this.text(name, ''), def); }

  /** The rich text of element `name`: its CDATA text, else its inner markup as written. */
  html(name) {
    const e = this.el(name);
    return e ? (e.cdata ? e.text : e.xml) : '';
  }
}

export class Book {
  constructor(root) {
    const config = child(root, 'config');
    const libro = child(root, 'libro');
    /** `config` values: a string, or {text, attrs} for an element with attributes. */
    this.props = {};
    /** The book menu entries, {text, ir}, in file order. */
    this.links = [];
    for (const c of config ? config.children : []) {
      if (c.name === 'liga') {
        if (c.text.trim()) this.links.push({ text: c.text, ir: c.attrs.ir ?? '' });
        continue;
      }
      if (has(this.props, c.name)) continue;
      this.props[c.name] = Object.keys(c.attrs).length ? { text: c.text, attrs: c.attrs } : c.text;
    }
    this.pages = (libro ? libro.children : []).filter((n) => n.name === 'paxina')
      .map((n, i) => new Page(n, i + 1));
    const lang = toInt(this.text('idioma'), 0);
    this.lang = lang >= 0 && lang < LANGS.length ? lang : 0;
    this.langCode = LANGS[this.lang];
    this.letters = this.text('caracteres').trim() || ALPHABETS[this.lang];
  }

  /** The text of `config` element `name` (with or without attributes), or `def`. */
  text(name, def = '') {
    const v = this.props[name];
    if (v === undefined) return def;
    return typeof v === 'string' ? v : v.text;
  }

  /** An attribute of `config` element `name`, or `def`. */
  attr(name, attr, def = '') {
    const v = this.props[name];
    return v && typeof v === 'object' && has(v.attrs, attr) ? v.attrs[attr] : def;
  }

  /** `config` element `name` read as a flag ("1"). */
  flag(name) { return this.text(name).trim() === '1'; }
}

/** Reads a book file's text. Never throws: an unreadable text gives a book without pages. */
export function readBook(text) {
  return new Book(parseXml(text));
}
