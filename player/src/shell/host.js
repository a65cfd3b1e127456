// The page host: builds a page's view through its family the first time the page is shown, keeps
// it (detached) when the pupil leaves so answers survive, and runs Check, Try again and the
// right/wrong feedback. A type no family claims, or a view that fails to build, gets a card.
import { familyOf } from '../families/index.js';
import { makeCtx } from '../ctx.js';
import { h } from '../ui/dom.js';

export function makeHost({ book, seed, t, announce, link, maximise, onResult }) {
  const entries = new Map(); // pos → {view, ctx, state}
  const states = new Map(); // pos → {solved, tries, last}: a page's result, kept without its view

  /** The result state of the page at `pos`, without building the page. */
  function state(pos) {
    let s = states.get(pos);
    if (!s) {
      s = { solved: false, tries: 0, last: '' };
      states.set(pos, s);
    }
    return s;
  }

  function placeholder(page, message) {
    const el = h('div', { class: 'zk-card', role: 'note' }, h('p', null, message));
    return { activity: false, el, start() {}, check: () => ({ result: 'incomplete' }), reset() {}, destroy() {} };
  }

  function entry(pos) {
    let e = entries.get(pos);
    if (e) return e;
    const page = book.pages[pos - 1];
    let ctx = null;
    let view;
    try {
      ctx = makeCtx({
        book, page, seed, t, announce, maximise,
        finish: (result) => onResult(pos, result === 'right' ? 'right' : 'wrong'),
        link: (target) => link(target, { own: true }),
      });
      const fam = familyOf(page.type);
      view = fam ? fam.build(page, ctx) : placeholder(page, t('notYet', { n: page.type }));
      if (!view || !view.el) throw new Error(`type ${page.type}: build gave no view`);
    } catch (err) {
      console.error('Page', pos, err);
      view = placeholder(page, t('notYet', { n: page.type }));
    }
    e = { view, ctx, state: state(pos), page };
    entries.set(pos, e);
    return e;
  }

  /** Runs a family's call for the page at `pos`; an error is logged and gives `fallback`. */
  function guard(pos, fn, fallback) {
    try {
      return fn();
    } catch (err) {
      console.error('Page', pos, err);
      return fallback;
    }
  }

  /** Whether the page at `pos` counts as an activity (a family may say so without building). */
  function isActivity(pos) {
    const fam = familyOf(book.pages[pos - 1].type);
    if (!fam) return false;
    if (typeof fam.isActivity === 'function' && !entries.has(pos)) {
      const r = guard(pos, () => !!fam.isActivity(book.pages[pos - 1]));
      if (r !== undefined) return r;
    }
    return !!entry(pos).view.activity;
  }

  function leave(pos) {
    const e = entries.get(pos);
    if (!e) return;
    guard(pos, () => e.view.stop?.());
    e.ctx?.leave?.();
    e.view.el.remove();
  }

  function start(pos) {
    const e = entry(pos);
    guard(pos, () => e.view.start());
  }

  function check(pos) {
    const e = entry(pos);
    return guard(pos, () => e.view.check()) || { result: 'incomplete' };
  }

  function reset(pos) {
    const e = entry(pos);
    guard(pos, () => {
      e.ctx?.rand?.reset?.();
      e.view.reset();
    });
  }

  return { entry, state, isActivity, leave, start, check, reset };
}
