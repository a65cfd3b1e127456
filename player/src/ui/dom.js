// Small DOM helpers. Book text only ever reaches the page as text nodes (never as markup).

/**
 * h('button', {class: 'x', onclick: fn, 'aria-label': 'y'}, 'text', child…) → element.
 * Attributes: `class`, `style` (string or object), `on*` functions as listeners, `dataset`,
 * booleans (true → present, false/null → absent), anything else as an attribute.
 */
export function h(tag, attrs, ...children) {
  const el = document.createElement(tag);
  if (attrs) {
    for (const [k, v] of Object.entries(attrs)) {
      if (v == null || v === false) continue;
      if (k === 'class') el.className = v;
      else if (k === 'style' && typeof v === 'object') Object.assign(el.style, v);
      else if (k === 'dataset') Object.assign(el.dataset, v);
      else if (k.startsWith('on') && typeof v === 'function') el.addEventListener(k.slice(2), v);
      else if (k === 'text') el.textContent = v;
      else el.setAttribute(k, v === true ? '' : String(v));
    }
  }
  append(el, children);
  return el;
}

/** Appends children: nodes as they are, strings and numbers as text, arrays flattened. */
export function append(el, children) {
  for (const c of children) {
    if (c == null || c === false) continue;
    if (Array.isArray(c)) append(el, c);
    else if (c instanceof Node) el.appendChild(c);
    else el.appendChild(document.createTextNode(String(c)));
  }
  return el;
}

const styled = new Set();

/** Adds a style sheet to the document once (by id). */
export function addStyle(id, css) {
  if (styled.has(id) || typeof document === 'undefined') return;
  styled.add(id);
  const s = document.createElement('style');
  s.dataset.zk = id;
  s.textContent = css;
  document.head.appendChild(s);
}

/** A colour stored as six hexadecimal digits (with or without "#") as CSS, or ''. */
export function cssColor(v) {
  const s = String(v ?? '').trim().replace(/^#/, '');
  return /^[0-9a-fA-F]{6}$/.test(s) ? '#' + s.toUpperCase() : '';
}

/** The accessible text of an element: aria-label, else its text, else the alt of a picture. */
export function labelOf(el) {
  const a = el.getAttribute('aria-label');
  if (a) return a;
  const t = el.textContent.replace(/\s+/g, ' ').trim();
  if (t) return t;
  const img = el.matches('img') ? el : el.querySelector('img,[role=img]');
  return img ? img.getAttribute('alt') || img.getAttribute('aria-label') || '' : '';
}

/**
 * A player text: t(key, vars) when the table has the key, else the English `en` with its
 * "{x}" slots filled from `vars`.
 */
export function tr(t, key, en, vars) {
  const v = typeof t === 'function' ? t(key, vars) : '';
  return v && v !== key ? v : fill(en, vars || {});
}

/** A text with {name} fields filled in. */
export function fill(text, fields) {
  return String(text).replace(/\{(\w+)\}/g, (m, k) => (k in fields ? String(fields[k]) : m));
}

/**
 * Keeps a finger's drag on `el` from becoming a fling: while active() holds, the touch moves are
 * the drag's own (default prevented). Without this a quick drag lifted while still moving leaves
 * the browser flinging for a moment, and the next tap (on Check, say) only stops the fling.
 */
export function holdTouch(el, active) {
  el.addEventListener('touchmove', (e) => {
    if (e.cancelable && active()) e.preventDefault();
  }, { passive: false });
}
