// Boot: find the player element, read the book named on it, start the shell.
import { bootOptions, plainFileName } from './address.js';
import { readBook } from './book/model.js';
import { startShell } from './shell/shell.js';
import { text } from './i18n.js';
import { h, addStyle } from './ui/dom.js';
import css from './player.css';

/** The player element: #objzuk, or a legacy Flash object swapped for a div, or a new one. */
function findRoot() {
  let el = document.getElementById('objzuk');
  if (el && el.tagName !== 'OBJECT' && el.tagName !== 'EMBED') return el;
  const legacy = el || document.querySelector('object[data*="zuk.swf"], embed[src*="zuk.swf"]');
  const div = document.createElement('div');
  div.id = 'objzuk';
  if (legacy) {
    const data = legacy.getAttribute('data') || legacy.getAttribute('src') || '';
    const m = /[?&]libro=([^&"]+)/.exec(data);
    if (m) div.dataset.libro = decodeURIComponent(m[1]);
    for (const side of ['width', 'height']) {
      const v = legacy.getAttribute(side);
      if (v) div.style[side] = /^\d+$/.test(v) ? v + 'px' : v;
    }
    legacy.replaceWith(div);
  } else {
    div.style.cssText = 'width:100%;height:100%';
    document.body.appendChild(div);
  }
  return div;
}

/** Loads a script: whether it loaded. */
function loadScript(src) {
  return new Promise((resolve) => {
    const s = document.createElement('script');
    s.src = src;
    s.onload = () => resolve(true);
    s.onerror = () => {
      s.remove();
      resolve(false);
    };
    document.head.appendChild(s);
  });
}

/**
 * The book file's text: from its script wrapper, else by loading the wrapper, else over http.
 * Only a plain file name is ever loaded, and always from the page's own folder.
 */
async function bookText(name) {
  const books = () => window.zukLibros || {};
  if (typeof books()[name] === 'string') return books()[name];
  if (!plainFileName(name)) return null;
  if (await loadScript(encodeURIComponent(name) + '.js') && typeof books()[name] === 'string') return books()[name];
  if (/^https?:$/.test(window.location.protocol)) {
    const r = await fetch(encodeURIComponent(name));
    if (r.ok) return await r.text();
  }
  return null;
}

/** Shows a message in place of the book. */
function showError(root, message) {
  root.classList.add('zk');
  root.replaceChildren(h('p', { class: 'zk-error', role: 'alert' }, message));
}

/** Finds the player element, reads the book and starts the shell. */
async function boot() {
  globalThis.performance?.mark?.('zk-boot');
  addStyle('zk-player', css);
  const root = findRoot();
  if (/%$/.test(root.style.height || '') || !root.style.height) document.documentElement.classList.add('zk-page');
  const options = bootOptions(window.location.search, root.dataset);
  const { name, startPos } = options;
  const seed = options.seed ?? (Math.random() * 2 ** 32) >>> 0;
  let src = null;
  try {
    src = await bookText(name);
  } catch (e) {
    src = null;
  }
  if (src == null) {
    showError(root, text(0, 'loadError') + ': ' + name);
    return;
  }
  const book = readBook(src);
  startShell(root, book, { name, seed, startPos });
}

if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', boot);
else boot();
