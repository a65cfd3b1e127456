// Resource references and link targets of a book.
//
// A published book names its resources by cleaned file names, relative to the resource
// subfolder that `<recursos>` names. A book saved by the editor (local form, used by preview)
// holds full paths instead, and its `<recursos>` starts with "$". Web addresses are used as
// written. Nothing else is ever turned into a URL: no javascript:, data: or other schemes.

// What publishing turns each character of a file name into (the program's own cleaning of
// published file names, so the names here and on disk agree); other characters are kept.
const CLEAN = {};
for (const [chars, to] of [
  [' _', '_'], ['àáâãäª', '_a'], ['èéêë', '_e'], ['ìíîï', '_i'], ['òóôõöº', '_o'], ['ùúû', '_u'], ['ü', 'uu'],
  ['ÀÁÂÃÄ', 'A'], ['ÈÉÊË', 'E'], ['ÌÍÎ', 'I'], ['ÒÓÔ', 'O'], ['ÕÖ', '_O'], ['ÙÚÛ', '_U'], ['Ü', 'UU'],
  ['ç', 'cc'], ['Ç', 'CC'], ['ñ', 'nn'], ['Ñ', 'NN'],
]) for (const c of chars) CLEAN[c] = to;

/**
 * Cleans a file name the way publishing names the copied files: each character in the table
 * is replaced (replacements are not scanned again), others are copied unchanged. Publishing
 * works on UTF-8 bytes, so a lone surrogate half becomes U+FFFD as it does there.
 */
export function depuranome(name) {
  const s = new TextDecoder().decode(new TextEncoder().encode(String(name)));
  return [...s].map((c) => CLEAN[c] || c).join('');
}

/** The file name part of a path: the text after its last "/" or "\". */
export function fileName(path) {
  const s = String(path);
  const p = Math.max(s.lastIndexOf('/'), s.lastIndexOf('\\'));
  return p < 0 ? s : s.slice(p + 1);
}

/** Text of a book property that may be stored as a string or as {text, attrs}. */
export function propText(v) {
  if (v == null) return '';
  return typeof v === 'object' ? String(v.text ?? '') : String(v);
}

/** A path with its backslashes turned into slashes. */
const slashes = (p) => p.replace(/\\/g, '/');
const encodePath = (p) => p.split('/').map(encodeURIComponent).join('/');

/** A full path of the author's disk (local form) as a file:// URL, or '' when it is none. */
export function fileUrl(path) {
  let p = slashes(String(path));
  if (p.startsWith('$')) p = p.slice(1);
  if (/^[A-Za-z]:\//.test(p)) return 'file:///' + p.slice(0, 2) + encodePath(p.slice(2));
  if (p.startsWith('/')) return 'file://' + encodePath(p);
  return '';
}

const isWeb = (s) => /^https?:\/\//i.test(s);
const hasScheme = (s) => /^[A-Za-z][A-Za-z0-9+.-]+:/.test(s);
const isLocalPath = (s) => s.startsWith('/') || s.startsWith('$') || /^[A-Za-z]:[\\/]/.test(s);

/**
 * The folder prefix that resource names are relative to, from the book's `recursos`:
 * "recursos/" for a published book (a subfolder beside the page), a file:// folder for the
 * local form ("$/home/…/") or any other full path, '' when empty (names relative to the page).
 */
export function resourceFolder(recursos) {
  const r = propText(recursos).trim();
  if (r === '' || r === '$') return '';
  if (isLocalPath(r)) {
    const u = fileUrl(r);
    if (!u) return '';
    return u.endsWith('/') ? u : u + '/';
  }
  return encodePath(slashes(r).replace(/\/+$/, '')) + '/';
}

/**
 * The URL of a resource reference: '' when empty or refused; web addresses as written; full
 * local paths as file:// URLs; anything else is the cleaned file name in the resource folder.
 */
export function resourceUrl(ref, recursos) {
  const s = String(ref ?? '').trim();
  if (!s) return '';
  if (isWeb(s)) return s;
  if (isLocalPath(s)) return fileUrl(s);
  if (hasScheme(s)) return '';
  const name = depuranome(fileName(s));
  if (!name || name === '.' || name === '..') return '';
  return resourceFolder(recursos) + encodeURIComponent(name);
}

/**
 * Classifies a link target of the book (a page's `ir`, a button's target, an `<a href>`):
 * - {kind: 'page', n}: 1–99, a page position;
 * - {kind: 'web', url}: http(s):, mailto: or www. (opened in a new tab, noopener);
 * - {kind: 'book', url}: another published book, x.zuk → x.html beside this page;
 * - {kind: 'file', url}: a file of the resource folder (new tab);
 * - null: empty or refused (javascript:, data: and every other scheme).
 */
export function linkTarget(target, recursos) {
  const s = String(target ?? '').trim();
  if (!s) return null;
  if (/^\d+$/.test(s)) {
    const n = Number(s);
    return n >= 1 && n <= 99 ? { kind: 'page', n } : null;
  }
  if (isWeb(s) || /^mailto:/i.test(s)) return { kind: 'web', url: s };
  if (/^www\./i.test(s)) return { kind: 'web', url: 'https://' + s };
  if (/\.zuk$/i.test(s) && !hasScheme(s) && !isLocalPath(s)) {
    return { kind: 'book', url: encodePath(slashes(s).replace(/\.zuk$/i, '.html')) };
  }
  const url = resourceUrl(s, recursos);
  return url ? { kind: 'file', url } : null;
}
