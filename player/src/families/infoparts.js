// Pieces shared by the information and link pages.
import { h, addStyle, cssColor, tr } from '../ui/dom.js';

addStyle('zk-info', `
.zk-info{display:flex;flex-direction:column;gap:.75rem;min-width:0}
.zk-info-text{white-space:pre-wrap;overflow-wrap:anywhere}
.zk-info-box{box-sizing:border-box;padding:6px;overflow:auto;overflow-wrap:anywhere;font-family:Arial,Helvetica,sans-serif;font-size:12px}
.zk-info-pic img,.zk-info-pic .zk-missing{max-width:100%;height:auto}
.zk-stack{display:flex;flex-direction:column;gap:.5rem}
.zk-wrongmark{outline:3px solid #c01c28!important;outline-offset:1px}
.zk-wrongmark::after{content:" \\2716";color:#c01c28;font-weight:bold}
input.zk-wrongmark,select.zk-wrongmark{background:#fde8e8}
.zk-answer{display:flex;flex-wrap:wrap;align-items:center;gap:.5rem}
.zk-answer input{font:inherit;padding:.25rem .4rem;min-width:0;max-width:100%}
.zk-panel{border:1px solid #8886;border-radius:4px;padding:.4rem .6rem;white-space:pre-wrap;overflow-wrap:anywhere}
.zk-panel>summary{cursor:pointer;font-weight:bold;white-space:normal}
.zk-linkbtn{font:inherit;padding:.4rem .8rem;cursor:pointer}
`);

/** The player text `key`, with an English fallback. */
export const say = (ctx, key, en, vars) => tr(ctx.t, key, en, vars);

/** Background and text colours of a page's own `cfondo`/`ctexto`, applied to `el`. */
export function pageColours(page, el) {
  const bg = cssColor(page.text('cfondo'));
  const fg = cssColor(page.text('ctexto'));
  if (bg) el.style.backgroundColor = bg;
  if (fg) el.style.color = fg;
  return { bg, fg };
}

/** The page picture (the envelope's `imaxe`) as a figure, or null when the page has none. */
export function pagePicture(page, ctx, n = 1) {
  const im = page.env && page.env.imaxe;
  if (!im || !im.src) return null;
  return h('div', { class: 'zk-info-pic' }, ctx.img(im.src, im.alt || say(ctx, 'picture', 'Picture {n}', { n })));
}

/** An integer read from text, or `def` when the text is no integer. */
export function num(text, def) {
  const s = String(text ?? '').trim();
  return /^[-+]?\d+$/.test(s) ? parseInt(s, 10) : def;
}

/** A labelled answer box compared with `expected` by the answer rule. */
export function answerBox(ctx, expected) {
  const id = 'zk-ans-' + Math.random().toString(36).slice(2, 9);
  const input = h('input', { type: 'text', id, autocomplete: 'off', spellcheck: 'false', size: 24 });
  const el = h('div', { class: 'zk-answer' }, h('label', { for: id }, say(ctx, 'answer', 'Answer')), input);
  input.addEventListener('input', () => mark(input, null));
  return {
    el,
    input,
    check() {
      if (!input.value.trim()) return { result: 'incomplete' };
      const ok = ctx.compare(input.value, expected);
      mark(input, ok);
      return { result: ok ? 'right' : 'wrong' };
    },
    reset() {
      input.value = '';
      mark(input, null);
    },
  };
}

/** Marks a control as wrong (false), or clears the mark (true or null). */
export function mark(el, ok) {
  el.classList.toggle('zk-wrongmark', ok === false);
  if (ok === false) el.setAttribute('aria-invalid', 'true');
  else el.removeAttribute('aria-invalid');
}

/** A native button that follows a link target through the link rule. */
export function linkButton(ctx, label, target, extra = {}) {
  const b = h('button', { type: 'button', class: 'zk-linkbtn', ...extra }, label);
  const tgt = String(target ?? '').trim();
  if (!tgt || !ctx.linkTarget(tgt)) b.disabled = true;
  else b.addEventListener('click', () => ctx.link(tgt));
  return b;
}

/** A view that is only shown (no answer, no check). */
export function infoView(el, more = {}) {
  return {
    activity: false,
    el,
    start() {},
    check: () => ({ result: 'incomplete' }),
    reset() {},
    destroy() {},
    ...more,
  };
}
