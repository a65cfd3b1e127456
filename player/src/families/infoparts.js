// Pieces shared by the information and link pages.
import { h, addStyle, cssColor } from '../ui/dom.js';

// The look of the information and link pages and of the word bank, in one sheet.
addStyle('zk-info', `
.zk-info,.zk-ln,.zk-xr-side,.zk-menu15,.zk-ext-card,.zk-lightbox figure,.zk-ln-list,.zk-narrow .zk-stage,.zk-gal button,.zk-tpl-1{display:flex;flex-direction:column;gap:.5rem}\
.zk-answer,.zk-bank,.zk-xr,.zk-tpl,.zk-tabs,.zk-tabpanel{display:flex;flex-wrap:wrap}\
.zk-info,.zk-ln,.zk-xr,.zk-gal{gap:.75rem}\
.zk-tpl,.zk-tabpanel{gap:1rem}\
.zk-xr,.zk-tpl,.zk-tabpanel,.zk-ln-list,.zk-ext-card{align-items:flex-start}\
.zk-info{min-width:0}\
.zk-tx,.zk-panel{white-space:pre-wrap}\
.zk-tx,.zk-info-box,.zk-panel,.zk-tpl-body,.zk-ol-item,.zk-tab-html,.zk-ln-list button,.zk-gal button{overflow-wrap:anywhere}\
.zk-info-box{padding:6px;overflow:auto;font-family:Arial,Helvetica,sans-serif;font-size:12px}\
.zk-info-pic>*,.zk-narrow .zk-it-pic img{max-width:100%;height:auto}\
.zk-wrongmark{outline:3px solid #c01c28!important;outline-offset:1px}\
.zk-wrongmark::after{content:" \\2716";color:#c01c28;font-weight:700}\
:is(input,select).zk-wrongmark{background:#fde8e8}\
.zk-answer{align-items:center;gap:.5rem}\
.zk-answer input{font:inherit;padding:.25rem .4rem;min-width:0;max-width:100%}\
.zk-panel,.zk-tabpanel,.zk-ext iframe,.zk-ext-card{border:1px solid #8886}\
.zk-panel,.zk-tx,.zk-tpl-body,.zk-tile{border-radius:4px}\
.zk-bank,.zk-ln-btn,.zk-ext-card,.zk-gal button{border-radius:6px}\
.zk-panel{padding:.4rem .6rem}\
.zk-panel>summary{cursor:pointer;font-weight:700;white-space:normal}\
.zk-linkbtn{padding:.4rem .8rem}\
.zk-bank{gap:.4rem;min-height:2.6rem;padding:.4rem;border:2px dashed #8888;margin:.5rem 0}\
.zk-tile{padding:.2rem .6rem;border:1px solid #555;background:#fff;color:#000;white-space:nowrap}\
.zk-slot{display:inline-block;min-width:4em;min-height:1.4em;padding:0 .2em;border-bottom:2px solid;text-align:center}\
.zk-slot .zk-tile{white-space:normal}\
:is(.zk-it,.zk-xr,.zk-ln) .zk-stage>*{position:absolute}\
:is(.zk-it-pic,.zk-ln-bg,.zk-ln-btn) img,.zk-it-pic .zk-missing{display:block}\
.zk-narrow .zk-scene{height:auto!important;max-width:none!important}\
.zk-narrow :is(.zk-stage,.zk-stage>*){position:static!important;width:auto!important;height:auto!important;max-height:none!important;transform:none!important}\
.zk-xr>.zk-scene{flex:1 1 18rem}\
.zk-xr-side{flex:1 1 12rem;min-width:0}\
.zk-xr .zk-stage{touch-action:none;cursor:none}\
.zk-xr .zk-stage:focus-visible{outline:3px solid #1a5fb4}\
.zk-xr .zk-stage>*{left:0;top:0}\
.zk-xr-cover,.zk-ln-bg{inset:0}\
.zk-xr-ring{border:2px solid #fff;box-shadow:0 0 0 2px #000;border-radius:50%;pointer-events:none}\
.zk-tx{padding:.5rem .75rem;line-height:1.6}\
.zk-tx :is(select,input){font:inherit;font-size:.9em;max-width:100%}\
.zk-tpl-2{flex-direction:row-reverse}\
.zk-tpl .zk-info-pic{max-width:50%}\
.zk-tpl-1 .zk-info-pic{max-width:100%}\
.zk-tpl-body,.zk-tab-html{flex:1 1 16rem;min-width:0}\
.zk-tpl-body{padding:.5rem}\
.zk-ol ul,.zk-ln-list{list-style:none;margin:0;padding:0}\
.zk-ol li{margin:.2rem 0}\
.zk-ol-item{display:inline-block;padding:.15rem .5rem}\
.zk-ol-0 ul ul{margin-left:1.2rem;border-left:2px solid #8889;padding-left:.8rem}\
.zk-ol-1 li{margin:.3rem 0}\
.zk-ol-1 ul ul{margin-left:1.5rem}\
.zk-ol-1 .zk-ol-item{border:1px solid;border-radius:4px;padding:.3rem .6rem}\
.zk-ol-2{overflow-x:auto}\
.zk-ol-2 li{display:flex;align-items:center;gap:.4rem}\
.zk-ol-2 ul ul{display:flex;flex-direction:column;border-left:3px solid;border-radius:14px 0 0 14px;padding:.2rem 0 .2rem .6rem}\
.zk-ln-bg>*{width:100%;height:100%}\
.zk-ln-btn{padding:.35rem .9rem;background-size:100% 100%;background-repeat:no-repeat;max-width:560px}\
.zk-ln-btn img{max-height:80px;max-width:160px}\
.zk-ln-list button{display:inline-flex;align-items:center;gap:.6rem;text-align:left;max-width:100%}\
.zk-ln-icon{width:2.5rem;height:2.5rem;flex:none;object-fit:contain}\
.zk-tabs{gap:.3rem}\
.zk-tab{padding:.45rem .9rem;border:2px solid transparent;border-radius:6px 6px 0 0;background:#fdd284;color:#00f}\
.zk-tab[aria-selected=true]{border-color:currentColor;font-weight:700}\
.zk-tabpanel{padding:.5rem;border-radius:0 6px 6px}\
.zk-tabpanel .zk-info-pic{max-width:45%}\
.zk-ext iframe{max-width:100%;background:#fff}\
.zk-ext-card{padding:.75rem}\
.zk-gal{display:grid;grid-template-columns:repeat(auto-fill,minmax(9rem,1fr))}\
.zk-gal button{align-items:center;gap:.3rem;padding:.4rem;background:none;color:inherit;border:2px solid transparent}\
.zk-gal.zk-framed button{border-color:#8889;background:#fff8}\
.zk-gal button[aria-pressed=true]{border-color:#1a5fb4;box-shadow:0 0 0 3px #1a5fb455}\
.zk-gal img,.zk-gal .zk-missing{max-width:100%;max-height:8rem;object-fit:contain}\
.zk-lightbox{max-width:min(92vw,900px);max-height:92vh;padding:.75rem;border:0;border-radius:8px}\
.zk-lightbox::backdrop{background:#000a}\
.zk-lightbox figure{margin:0;align-items:center}\
.zk-lightbox img,.zk-lightbox .zk-missing{max-width:100%;max-height:70vh;object-fit:contain}\
.zk-lightbox-bar{display:flex;gap:.5rem;justify-content:flex-end;margin-top:.5rem}\
`);

/** A div of class `cls` holding `kids`. */
export const div = (cls, ...kids) => h('div', { class: cls }, ...kids);

/** A plain button (one that submits nothing). */
export const button = (attrs, ...kids) => h('button', { type: 'button', ...attrs }, ...kids);

/** The player's name for the n-th picture of a page. */
export const pictureName = (ctx, n = 1) => ctx.t('picture', { n });

/** A book element's attribute, trimmed ('' when absent). */
export const attr = (el, name) => (el.attrs[name] || '').trim();

/** A page's text `key`, trimmed. */
export const trimmed = (page, key) => page.text(key).trim();

let ids = 0;

/** A new element id, unique in the document. */
export const uid = () => 'zk-i' + ++ids;

/** The inline style of a page's own background and text colours (`cfondo`/`ctexto`). */
export const colours = (page) => ({ backgroundColor: cssColor(page.text('cfondo')), color: cssColor(page.text('ctexto')) });

/** The page picture (the envelope's `imaxe`) in a div with `attrs`, or null when the page has none. */
export function pagePicture(page, ctx, attrs = { class: 'zk-info-pic' }) {
  const im = page.env.imaxe;
  return im && h('div', attrs, ctx.img(im.src, im.alt || pictureName(ctx)));
}

/** An integer read from text, or `def` when the text is no integer. */
export function num(text, def) {
  const s = String(text ?? '').trim();
  return /^[-+]?\d+$/.test(s) ? parseInt(s, 10) : def;
}

/** Marks a control as wrong (false), or clears the mark (true, or no `ok`); gives `ok` back. */
export function mark(el, ok) {
  const bad = ok === false;
  el.classList.toggle('zk-wrongmark', bad);
  el[bad ? 'setAttribute' : 'removeAttribute']('aria-invalid', 'true');
  return ok;
}

/** Clears the mark of the control an event came from (the pupil changed it). */
export const unmark = (e) => mark(e.target);

/** Empties a text box or a list and clears its mark. */
export function clear(c) {
  c.value = '';
  mark(c);
}

/**
 * The result of answers given as [control, answer, expected]: incomplete while one is blank,
 * else right when every answer matches by the answer rule; the controls of wrong ones are marked.
 */
export function judge(ctx, rows) {
  let result = 'incomplete';
  if (rows.every((r) => r[1].trim())) {
    result = 'right';
    for (const [c, answer, expected] of rows) if (!mark(c, ctx.compare(answer, expected))) result = 'wrong';
  }
  return { result };
}

/** A one-line text box for an answer, unmarked when the pupil types. */
export const textBox = (attrs) => h('input', { type: 'text', autocomplete: 'off', spellcheck: 'false', oninput: unmark, ...attrs });

/**
 * The labelled answer box of a page whose `resp` holds the expected answer, as the view's
 * activity parts → {activity, box, check(), reset()}; null when the page asks for nothing.
 */
export function answerBox(page, ctx) {
  const expected = trimmed(page, 'resp');
  if (!expected) return null;
  const id = uid();
  const input = textBox({ id, size: 24 });
  return {
    activity: true,
    box: div('zk-answer', h('label', { for: id }, ctx.t('answer')), input),
    check: () => judge(ctx, [[input, input.value, expected]]),
    reset: () => clear(input),
  };
}

/** A native button that follows a link target through the link rule (disabled when refused). */
export function linkButton(ctx, label, target, attrs) {
  const tgt = String(target ?? '').trim();
  const ok = !!ctx.linkTarget(tgt);
  return button({ class: 'zk-linkbtn', disabled: !ok, onclick: ok && (() => ctx.link(tgt)), ...attrs }, label);
}

/** A page view: by default one that is only shown (no answer, no check); `more` overrides. */
export const infoView = (el, more) => ({
  activity: false,
  el,
  start() {},
  check: () => ({ result: 'incomplete' }),
  reset() {},
  destroy() {},
  ...more,
});
