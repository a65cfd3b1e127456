// Stored rich text (the small HTML subset the editor writes) → safe DOM. The text is parsed
// inert by DOMParser and rebuilt element by element from a whitelist; the book's markup is never
// given to innerHTML. Unknown elements are dropped and their text kept.
//
// Kept: p/div/span with align; font with face, size and color (the size is in points and is
// drawn as that many pixels of the 1:1 stage); b, i, u, br; a href through the link rule;
// img src as a resource of the book.
import { linkTarget, resourceUrl } from '../book/refs.js';

const ALIGN = new Set(['left', 'center', 'right', 'justify']);
const SIMPLE = new Set(['B', 'I', 'U', 'STRONG', 'EM']);
const GENERIC = /\b(serif|sans-serif|monospace|cursive|fantasy)\b/i;

function fontFamily(face) {
  const names = String(face).split(',').map((s) => s.trim().replace(/^["']|["']$/g, ''))
    .filter((s) => /^[\p{L}\p{N} _-]{1,64}$/u.test(s));
  if (!names.length) return '';
  const generic = GENERIC.test(names[names.length - 1]) ? '' : ', sans-serif';
  return names.map((n) => (GENERIC.test(n) && !n.includes(' ') ? n : `"${n}"`)).join(', ') + generic;
}

/** An attribute of element `n`, or ''. */
const attr = (n, name) => n.getAttribute(name) || '';

function colour(v) {
  const s = String(v).trim();
  if (/^#?[0-9a-fA-F]{6}$/.test(s)) return '#' + s.replace('#', '');
  if (/^#[0-9a-fA-F]{3}$/.test(s)) return s;
  if (/^[a-zA-Z]{3,20}$/.test(s)) return s.toLowerCase();
  return '';
}

/**
 * render(stored, {url, link, doc, recursos}) → DocumentFragment.
 * url(ref) resolves a resource (default: the book's resource folder from `recursos`);
 * link(target) follows a page link (the other kinds open as ordinary links).
 */
export function render(stored, env = {}) {
  const doc = env.doc || document;
  const url = env.url || ((ref) => resourceUrl(ref, env.recursos));
  const frag = doc.createDocumentFragment();
  const text = String(stored ?? '');
  if (!text) return frag;
  const parsed = new DOMParser().parseFromString(text, 'text/html');
  copyChildren(parsed.body, frag);
  return frag;

  function copyChildren(from, to) {
    for (const n of [...from.childNodes]) copy(n, to);
  }

  function copy(n, to) {
    if (n.nodeType === 3) {
      to.appendChild(doc.createTextNode(n.nodeValue));
      return;
    }
    if (n.nodeType !== 1) return;
    const tag = n.tagName;
    let out = null;
    if (tag === 'BR') {
      to.appendChild(doc.createElement('br'));
      return;
    }
    if (tag === 'IMG') {
      const src = attr(n, 'src');
      const u = url(src.trim());
      if (!u) return;
      const img = doc.createElement('img');
      img.src = u;
      img.alt = attr(n, 'alt');
      img.className = 'zk-rich-img';
      img.addEventListener('error', () => {
        console.warn('Picture not found:', u);
        const s = doc.createElement('span');
        s.className = 'zk-missing';
        s.textContent = src.replace(/^.*[\\/]/, '');
        img.replaceWith(s);
      }, { once: true });
      to.appendChild(img);
      return;
    }
    if (tag === 'P' || tag === 'DIV' || tag === 'SPAN') {
      out = doc.createElement(tag.toLowerCase());
      const a = attr(n, 'align').trim().toLowerCase();
      if (ALIGN.has(a)) out.style.textAlign = a;
    } else if (tag === 'FONT') {
      out = doc.createElement('span');
      const f = fontFamily(attr(n, 'face'));
      if (f) out.style.fontFamily = f;
      const size = parseInt(attr(n, 'size'), 10);
      if (size > 0) out.style.fontSize = Math.min(size, 400) + 'px';
      const c = colour(attr(n, 'color'));
      if (c) out.style.color = c;
    } else if (SIMPLE.has(tag)) {
      out = doc.createElement({ STRONG: 'b', EM: 'i' }[tag] || tag.toLowerCase());
    } else if (tag === 'A') {
      const raw = attr(n, 'href');
      const target = linkTarget(raw, env.recursos);
      if (target) {
        out = doc.createElement('a');
        if (target.kind === 'page') {
          out.href = '#';
          out.addEventListener('click', (e) => {
            e.preventDefault();
            env.link?.(raw.trim());
          });
        } else {
          out.href = target.kind === 'file' && env.url ? env.url(raw.trim()) || target.url : target.url;
          if (target.kind !== 'book') {
            out.target = '_blank';
            out.rel = 'noopener noreferrer';
          }
        }
      }
    }
    if (out) {
      copyChildren(n, out);
      to.appendChild(out);
    } else {
      copyChildren(n, to);
    }
  }
}
