// The shell's dialogs: built-in help, the report and "about". Native <dialog> elements, so the
// focus stays inside while open and Esc closes them.
import { h } from '../ui/dom.js';

/** Opens a modal dialog titled `title` with `body` and a Close button; it is removed once closed. */
function dialog(root, t, title, ...body) {
  const close = h('button', { type: 'button', class: 'zk-close', onclick: () => d.close() }, t('close'));
  const heading = h('h2', { class: 'zk-dialog-title', id: 'zk-dialog-title' }, title);
  const d = h('dialog', { class: 'zk-dialog', 'aria-labelledby': 'zk-dialog-title', onclose: () => d.remove() }, heading, ...body,
    h('div', { class: 'zk-dialog-buttons' }, close));
  root.append(d);
  d.showModal();
  close.focus();
  return d;
}

export function helpDialog(root, t) {
  return dialog(root, t, t('help'), h('p', null, t('helpText')));
}

/** rows: {pos, title, state: {solved, tries, last}} for each activity. */
export function reportDialog(root, t, { pupil, rows }) {
  const ok = rows.filter((r) => r.state.solved).length;
  const table = h('table', { class: 'zk-report-table' },
    h('thead', null, h('tr', null, ['page', 'state', 'tries'].map((k) => h('th', { scope: 'col' }, t(k))))),
    h('tbody', null, rows.map((r) => h('tr', null,
      h('th', { scope: 'row' }, r.title.trim() ? `${r.pos}. ${r.title}` : r.pos),
      h('td', null, t(r.state.solved ? 'right' : r.state.last === 'wrong' ? 'wrong' : 'notDone')),
      h('td', null, r.state.tries))))
  );
  const pct = rows.length ? Math.round((ok * 100) / rows.length) : 0;
  return dialog(root, t, t('report'),
    pupil ? h('p', null, `${t('pupil')}: ${pupil}`) : null,
    table,
    h('p', { class: 'zk-total' }, `${t('total')}: ${t('score', { ok, n: rows.length })} (${pct} %)`),
    h('button', { type: 'button', class: 'zk-print', onclick: () => window.print() }, t('print')));
}

export function aboutDialog(root, t, book, url) {
  const dl = h('dl', { class: 'zk-about' });
  const item = (key, value) => {
    if (value) dl.append(h('dt', null, t(key)), h('dd', null, value));
  };
  for (const [key, el] of [['author', 'autor'], ['identification', 'iden'], ['licence', 'licencia']]) item(key, book.text(el).trim());
  const files = book.text('adxuntos').split(',').map((s) => s.trim()).filter(Boolean);
  if (files.length) {
    const list = h('ul', null, files.map((f) => {
      const href = url(f);
      return h('li', null, href ? h('a', { href, target: '_blank', rel: 'noopener noreferrer' }, f) : f);
    }));
    item('attachments', list);
  }
  const title = book.text('titulo').trim();
  return dialog(root, t, t('about'), title ? h('p', { class: 'zk-about-title' }, title) : null, dl);
}
