// On-screen keyboard: one native button per letter and a back-space key.
import { h, addStyle, tr } from './dom.js';

addStyle('zk-keypad', `
.zk-keypad{display:flex;flex-wrap:wrap;gap:.25rem;margin:.5rem 0}
.zk-keypad button{min-width:2.4rem;min-height:2.4rem;font-size:1.1rem;padding:.2rem .4rem}
`);

/**
 * makeKeypad(letters, onKey, t) → element. `letters` is a string or an array; repeated letters
 * appear once. The back-space key calls onKey('\b').
 */
export function makeKeypad(letters, onKey, t) {
  const seen = new Set();
  const keys = [];
  for (const ch of typeof letters === 'string' ? Array.from(letters) : letters || []) {
    const k = String(ch);
    if (!k.trim() || seen.has(k)) continue;
    seen.add(k);
    keys.push(k);
  }
  const del = tr(t, 'backspace', 'Delete');
  return h('div', { class: 'zk-keypad', role: 'group', 'aria-label': tr(t, 'keypad', 'Keyboard') },
    keys.map((k) => h('button', { type: 'button', onclick: () => onKey(k) }, k)),
    h('button', { type: 'button', class: 'zk-key-back', 'aria-label': del, title: del, onclick: () => onKey('\b') }, '\u232B'));
}
