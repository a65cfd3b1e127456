// What the player takes from its page and from the page's address. The book is the one the page
// names (the author's page wrote it); the address gives at most a start page and a seed, as
// numbers, and a book name only when the page names none, and then only a plain file name of the
// page's own folder. A link sent to a reader must never make the page run someone else's script.

/**
 * Whether `name` is a plain file name of the page's folder: not empty, no scheme or drive (":"),
 * no folder ("/", "\", so no "//" either), no way up (".."), no control characters.
 */
export function plainFileName(name) {
  if (typeof name !== 'string' || name === '' || name === '.') return false;
  if (/[/\\:]/.test(name) || name.includes('..')) return false;
  return !/[\u0000-\u001f\u007f]/.test(name);
}

/** A whole number written with digits only, or null (so "3abc", "-1", "1e3" and "" are none). */
function wholeNumber(text) {
  return typeof text === 'string' && /^\d{1,15}$/.test(text) ? Number(text) : null;
}

/**
 * The boot options from the address's query (`search`, as in location.search) and the player
 * element's data attributes (`data`: libro, npax, seed) → {name, startPos, seed}; `seed` is null
 * when neither gives one.
 */
export function bootOptions(search, data) {
  const query = new URLSearchParams(search);
  const asked = query.get('libro');
  const name = data.libro || (plainFileName(asked) ? asked : '') || 'libro.zuk';
  const startPos = wholeNumber(query.get('npax')) || wholeNumber(data.npax) || 1;
  const seed = wholeNumber(query.get('seed')) ?? wholeNumber(data.seed);
  return { name, startPos, seed: seed == null ? null : seed >>> 0 };
}
