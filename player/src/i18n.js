// The player's interface texts (the table is in texts.js) and their lookup by language.
import { fill } from './ui/dom.js';
import { ROWS, SAME_AS } from './texts.js';

// A published book carries a player built for its own language alone: that build defines
// PLAYER_ONE_LANGUAGE and injects PLAYER_TEXTS, the language's rows with one text a key (made by
// player/one-language.py), which then answer for every language, and the full table is left out.
// Built without them (the tests, the benchmark) the player has all twelve languages.
const rows = typeof PLAYER_ONE_LANGUAGE !== 'undefined' ? PLAYER_TEXTS : ROWS;

/** How many languages the player speaks: one text a key for each. */
export const LANGUAGE_COUNT = SAME_AS.length;

/** Every key's texts, one a language, with the empty slots of the table filled in. */
export const TEXTS = {};
for (const line of rows.split('\n')) {
  const eq = line.indexOf('=');
  if (eq < 0) continue;
  const texts = line.slice(eq + 1).split('|');
  const row = texts.length === 1 ? Array(LANGUAGE_COUNT).fill(texts[0]) : texts;
  // In language order, so that Portuguese sees Galician already filled, and Brazilian Portuguese
  // European Portuguese.
  row.forEach((s, i) => { if (!s) row[i] = row[SAME_AS[i]]; });
  TEXTS[line.slice(0, eq)] = row;
}

/** A text in language `lang` (0–11; anything else gives 0) with its "{x}" slots filled from `vars`. */
export function text(lang, key, vars) {
  const row = TEXTS[key];
  const s = row ? row[lang >= 0 && lang < LANGUAGE_COUNT ? lang : 0] : key;
  return vars ? fill(s, vars) : s;
}

/** t(key, vars) bound to one language. */
export function translator(lang) {
  return (key, vars) => text(lang, key, vars);
}
