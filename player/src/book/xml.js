// A small, tolerant XML reader for book files. It never throws: markup it cannot make sense of
// is kept as text, a closing tag with no open element is ignored, and elements still open at the
// end are closed. Book files may hold a bare "<" or "&" in a property text, so both are read as
// text when they do not start markup or a known entity.
//
// Node: {name, attrs: {…}, children: [Node], text, xml}
//   text — the text content (CDATA included, entities decoded);
//   xml  — the inner markup exactly as written (for elements that hold player HTML).

const NAMED = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

/** Decodes the five XML entities and numeric references; anything else is kept as written. */
export function decode(s) {
  if (s.indexOf('&') < 0) return s;
  return s.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);/g, (m, e) => {
    if (e[0] === '#') {
      const n = e[1] === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10);
      if (n > 0 && n <= 0x10ffff && !(n >= 0xd800 && n <= 0xdfff)) return String.fromCodePoint(n);
      return m;
    }
    return Object.prototype.hasOwnProperty.call(NAMED, e) ? NAMED[e] : m;
  });
}

const NAME_START = /[A-Za-z_:\u00c0-\uffff]/;
const NAME_RE = /[A-Za-z_:\u00c0-\uffff][-\w.:\u00b7\u00c0-\uffff]*/y;
const ATTR_RE = /\s*([A-Za-z_:][-\w.:]*)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+)))?/y;

function makeNode(name, attrs, tstart) {
  return { name, attrs, children: [], text: '', xml: '', start: 0, tstart };
}

/** Parses `src` and returns the root element (the first top-level element), or null. */
export function parseXml(src) {
  src = String(src ?? '');
  if (src.charCodeAt(0) === 0xfeff) src = src.slice(1);
  // Text pieces in document order; an element's text is the run of pieces added while it was open.
  const pieces = [];
  const top = makeNode('#document', {}, 0);
  const stack = [top];
  const cur = () => stack[stack.length - 1];
  const addText = (t) => { if (t) pieces.push(t); };
  const finish = (n) => {
    n.text = n.tstart === pieces.length ? '' : pieces.slice(n.tstart).join('');
    delete n.start;
    delete n.tstart;
    const parent = stack[stack.length - 1];
    if (n.cdata && parent) parent.cdata = true;
  };
  let i = 0;
  const len = src.length;
  /** Where reading goes on after the first `end` from `from` (the end of the text when none). */
  const past = (end, from) => {
    const e = src.indexOf(end, from);
    return e < 0 ? len : e + end.length;
  };
  while (i < len) {
    const lt = src.indexOf('<', i);
    if (lt < 0) { addText(decode(src.slice(i))); break; }
    if (lt > i) addText(decode(src.slice(i, lt)));
    i = lt;
    if (src.startsWith('<!--', i)) {
      i = past('-->', i + 4);
    } else if (src.startsWith('<![CDATA[', i)) {
      const e = src.indexOf(']]>', i + 9);
      addText(src.slice(i + 9, e < 0 ? len : e));
      cur().cdata = true;
      i = e < 0 ? len : e + 3;
    } else if (src.startsWith('<?', i)) {
      i = past('?>', i + 2);
    } else if (src.startsWith('<!', i)) {
      i = past('>', i + 2);
    } else if (src[i + 1] === '/') {
      NAME_RE.lastIndex = i + 2;
      const m = NAME_RE.exec(src);
      const gt = src.indexOf('>', i + 2);
      if (!m || gt < 0) { addText(src.slice(i, i + 2)); i += 2; continue; }
      const name = m[0];
      let k = stack.length - 1;
      while (k > 0 && stack[k].name !== name) k--;
      if (k > 0) {
        while (stack.length > k) {
          const n = stack.pop();
          n.xml = src.slice(n.start, i);
          finish(n);
        }
      }
      i = gt + 1;
    } else if (NAME_START.test(src[i + 1] || '')) {
      NAME_RE.lastIndex = i + 1;
      const name = NAME_RE.exec(src)[0];
      let j = i + 1 + name.length;
      const attrs = {};
      for (;;) {
        ATTR_RE.lastIndex = j;
        const a = ATTR_RE.exec(src);
        if (!a || a[0].length === 0) break;
        attrs[a[1]] = decode(a[2] ?? a[3] ?? a[4] ?? '');
        j = ATTR_RE.lastIndex;
      }
      while (j < len && /\s/.test(src[j])) j++;
      const node = makeNode(name, attrs, pieces.length);
      cur().children.push(node);
      if (src.startsWith('/>', j)) {
        finish(node);
        i = j + 2;
      } else {
        const gt = src.indexOf('>', j);
        i = gt < 0 ? len : gt + 1;
        node.start = i;
        stack.push(node);
      }
    } else {
      addText('<');
      i += 1;
    }
  }
  while (stack.length > 1) {
    const n = stack.pop();
    n.xml = src.slice(n.start);
    finish(n);
  }
  return top.children[0] || null;
}

/** The first child element named `name`, or null. */
export function child(node, name) {
  return (node && node.children.find((c) => c.name === name)) || null;
}
