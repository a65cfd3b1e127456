// Pictures, videos and the old Flash media. A missing picture is replaced by a placeholder that
// names the file, so a page never breaks on it.
import { h, addStyle, tr } from './dom.js';
import { fileName } from '../book/refs.js';

addStyle('zk-media', `
.zk-missing,.zk-flash{align-items:center;justify-content:center;box-sizing:border-box;text-align:center}
.zk-missing{display:inline-flex;min-width:4rem;min-height:3rem;padding:.3rem;border:2px dashed #888;background:#f4f4f4;color:#333;font-size:.85rem;word-break:break-all}
.zk-flash{display:flex;flex-direction:column;gap:.3rem;min-height:4rem;padding:.5rem;border:2px solid #888;background:#eee;color:#222}
.zk-video{max-width:100%;height:auto}
`);

/** The lower-case extension of a reference ('' when none). */
export function extension(ref) {
  const n = fileName(String(ref ?? '')).replace(/[?#].*$/, '');
  const p = n.lastIndexOf('.');
  return p < 0 ? '' : n.slice(p + 1).toLowerCase();
}

/** The placeholder shown in place of a file that cannot be shown. */
export function missing(ref, alt, t) {
  const name = fileName(String(ref ?? ''));
  const label = alt ? `${alt} (${name})` : tr(t, 'missing', 'File not found: {name}', { name });
  return h('span', { class: 'zk-missing', role: 'img', 'aria-label': label }, name || '?');
}

/**
 * makeImg(ref, alt, {url, t}) → <img> that turns into the placeholder when it cannot be loaded.
 * `alt` '' marks a decorative picture only when given as ''; undefined leaves it to the caller.
 */
export function makeImg(ref, alt, { url, t }) {
  const src = url(ref);
  if (!src) return missing(ref, alt, t);
  const img = h('img', { src, alt: alt ?? '', draggable: 'false', decoding: 'async' });
  img.addEventListener('error', () => {
    const ph = missing(ref, alt, t);
    if (img.style.cssText) ph.style.cssText = img.style.cssText;
    if (img.className) ph.className += ' ' + img.className;
    img.replaceWith(ph);
    console.warn('Picture not found:', src);
  }, { once: true });
  return img;
}

const VIDEO = new Set(['mp4', 'webm', 'ogv', 'm4v']);
const FLASH = new Set(['swf', 'flv', 'f4v']);
const AUDIO = new Set(['mp3', 'ogg', 'oga', 'wav', 'm4a']);

/** makeMedia(ref, {alt}, env) → picture, <video>, <audio> or the "Flash not supported" card. */
export function makeMedia(ref, opts, env) {
  const alt = opts?.alt;
  const ext = extension(ref);
  const name = fileName(String(ref));
  if (FLASH.has(ext)) {
    return h('div', { class: 'zk-flash', role: 'note' },
      h('strong', null, tr(env.t, 'flash', 'Flash content cannot be shown')),
      h('span', null, name));
  }
  if (VIDEO.has(ext) || AUDIO.has(ext)) {
    const src = env.url(ref);
    if (!src) return missing(ref, alt, env.t);
    const tag = VIDEO.has(ext) ? 'video' : 'audio';
    const v = h(tag, { src, controls: true, preload: 'metadata', class: tag === 'video' ? 'zk-video' : null,
      'aria-label': alt || name });
    v.addEventListener('error', () => {
      console.warn('Media not found:', src);
      v.replaceWith(missing(ref, alt, env.t));
    }, { once: true });
    return v;
  }
  return makeImg(ref, alt, env);
}
