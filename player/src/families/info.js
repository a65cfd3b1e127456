// Information pages: image and text (2), X-ray (5), text (29), template (38), outline (42).
// They show content; 29 with gaps, 5 and 38 with an answer and 42 with blanks are activities.
import { h, append, cssColor } from '../ui/dom.js';
import { parseGaps, gapChoices, parseOutline, outlineNodes } from './inforules.js';
import { div, attr, trimmed, colours, pagePicture, num, textBox, answerBox, unmark, clear, judge, linkButton, infoView }
  from './infoparts.js';
import { wordBank } from './wordbank.js';

/** The page's `forma` when it is a layout 0…max, else 0. */
function layout(page, max) {
  const v = num(page.text('forma'), 0);
  return v >= 0 && v <= max ? v : 0;
}

// ---- 2: image and text -------------------------------------------------------------------

function imageText(page, ctx) {
  const sc = ctx.scene(600, 360);
  const wrap = div('zk-it', sc.el);
  const im = page.env.imaxe || {};
  const at = (name, def) => Math.max(0, num(page.attr('texto', name), def));
  // The box is at least 30 px wide and high; smaller sizes mean the default 60.
  const side = (v) => (v < 30 ? 60 : v) + 'px';
  const html = page.html('texto');
  const box = html.trim() ? h('div', { class: 'zk-info-box', style: { ...colours(page),
    left: at('posx', 50) + 'px', top: at('posy', 50) + 'px',
    width: side(at('ancho', 60)), height: side(at('largo', 60)) } }, ctx.html(html)) : null;
  append(sc.stage, [pagePicture(page, ctx, { class: 'zk-it-pic', style: { left: im.posx + 'px', top: im.posy + 'px' } }), box]);
  // Below 480 px the scene would shrink its text out of reach: stack picture and text instead.
  const ro = new ResizeObserver(() => wrap.classList.toggle('zk-narrow', wrap.clientWidth > 0 && wrap.clientWidth < 480));
  ro.observe(wrap);
  return infoView(wrap, {
    start() {
      // A box whose text overflows can be scrolled from the keyboard.
      if (box && box.scrollHeight > box.clientHeight + 1) box.tabIndex = 0;
    },
    destroy: () => ro.disconnect(),
  });
}

// ---- 5: X-ray ----------------------------------------------------------------------------

/** `v` kept within lo…hi. */
const clamp = (v, lo, hi) => Math.max(lo, Math.min(hi, v));

function xray(page, ctx) {
  const sc = ctx.scene(600, 360);
  const stage = sc.stage;
  const r = clamp(num(page.text('rdim'), 50), 5, 300) / 2;
  const fondo = page.el('imfondo');
  const back = fondo?.text.trim();
  // A layer that only draws (hidden from assistive technology).
  const layer = (cls, style, ...kids) => h('div', { class: cls, 'aria-hidden': 'true', style }, ...kids);
  const cover = layer('zk-xr-cover', { backgroundColor: cssColor(page.text('ctapa')) || '#808080' });
  const ring = layer('zk-xr-ring', { width: 2 * r + 'px', height: 2 * r + 'px' });
  append(stage, [
    back ? layer('zk-xr-layer', { left: num(fondo.attrs.posx, 0) + 'px', top: num(fondo.attrs.posy, 0) + 'px' },
      ctx.img(back, '')) : null,
    cover,
    pagePicture(page, ctx, { class: 'zk-xr-layer' }),
    ring,
  ]);
  stage.tabIndex = 0;
  stage.setAttribute('role', 'group');
  stage.setAttribute('aria-label', ctx.t('lens'));

  // The lens: a hole in the cover, centred on (x, y) in stage pixels, with a ring around it.
  let x;
  let y;
  function lens(nx, ny) {
    x = clamp(nx, 0, 600);
    y = clamp(ny, 0, 360);
    cover.style.webkitMaskImage = cover.style.maskImage =
      `radial-gradient(circle ${r}px at ${x}px ${y}px, transparent ${r}px, #000 ${r + 0.5}px)`;
    ring.style.transform = `translate(${x - r}px,${y - r}px)`;
  }
  const centre = () => lens(300, 180);
  centre();
  const at = (e) => {
    const b = stage.getBoundingClientRect();
    const k = sc.scale() || 1;
    lens((e.clientX - b.left) / k, (e.clientY - b.top) / k);
  };
  stage.addEventListener('pointerdown', (e) => {
    at(e);
    try { stage.setPointerCapture(e.pointerId); } catch { /* gone */ }
  });
  stage.addEventListener('pointermove', (e) => {
    if (e.pointerType === 'mouse' || e.buttons) at(e);
  });
  stage.addEventListener('keydown', (e) => {
    const d = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[e.key];
    if (!d) return;
    e.preventDefault();
    const step = e.shiftKey ? 40 : 10;
    lens(x + d[0] * step, y + d[1] * step);
  });

  const text = page.text('texto');
  const ans = answerBox(page, ctx);
  const side = div('zk-xr-side', text.trim() ? div('zk-panel', text) : null, ans?.box);
  return infoView(div('zk-xr', sc.el, side.childNodes.length ? side : null), ans && {
    ...ans,
    reset() {
      ans.reset();
      centre();
    },
  });
}

// ---- 29: text ----------------------------------------------------------------------------

function textPage(page, ctx) {
  const text = page.text('texto');
  const size = num(page.text('forma'), 16);
  const box = h('div', { class: 'zk-tx',
    style: { ...colours(page), fontSize: (size > 0 ? Math.min(size, 200) : 16) + 'px' } });
  const parts = parseGaps(text);
  const gaps = parts.filter((p) => p.gap);
  if (!gaps.length) {
    box.textContent = text;
    return infoView(box);
  }
  // Mode 1 types the answers, 2 drags them from a word bank, any other picks them from lists.
  const mode = num(page.text('modo'), 0);
  const controls = gaps.map((p) => {
    const name = ctx.t('gap', { n: p.n });
    if (mode === 2) return h('span', { class: 'zk-slot' });
    if (mode !== 1) return h('select', { 'aria-label': name, onchange: unmark });
    const longest = Math.max(...p.gap.split('|').map((s) => s.trim().length), 3);
    return textBox({ size: Math.min(longest + 2, 40), 'aria-label': name });
  });
  append(box, parts.map((p) => p.text ?? controls[p.n - 1]));
  const el = div('zk-info', box);
  if (mode === 2) return wordBank(ctx, el, controls, gaps.map((g) => g.first), gaps.map((g) => g.gap));
  const choices = gapChoices(parts);
  function deal() {
    const order = mode === 1 ? null : ctx.rand.shuffle(choices);
    for (const c of controls) {
      // An empty first option shows "…" until a word is picked.
      if (order) c.replaceChildren(...['', ...order].map((w) => h('option', { value: w }, w || '\u2026')));
      clear(c);
    }
  }
  deal();
  return infoView(el, {
    activity: true,
    check: () => judge(ctx, controls.map((c, i) => [c, c.value, gaps[i].gap])),
    reset: deal,
  });
}

// ---- 38: template ------------------------------------------------------------------------

function template(page, ctx) {
  const shape = layout(page, 3);
  const html = page.html('texto');
  const row = div(`zk-tpl zk-tpl-${shape}`, shape === 3 ? null : pagePicture(page, ctx),
    html.trim() ? h('div', { class: 'zk-tpl-body', style: colours(page) }, ctx.html(html)) : null);
  const boton = page.el('boton');
  const target = boton?.text.trim();
  const ans = answerBox(page, ctx);
  const el = div('zk-info', row.childNodes.length ? row : null,
    target ? div(null, linkButton(ctx, attr(boton, 'texto') || target, target)) : null,
    ans?.box);
  return infoView(el, ans);
}

// ---- 42: outline -------------------------------------------------------------------------

function outline(page, ctx) {
  const blanks = [];
  const answers = [];
  const list = (nodes) => h('ul', null, nodes.map((n) => {
    const item = h('span', { class: 'zk-ol-item' + (n.blank ? ' zk-slot' : '') }, n.blank ? null : n.text);
    if (n.blank) {
      blanks.push(item);
      answers.push(n.text);
    }
    return h('li', null, item, n.children.length ? list(n.children) : null);
  }));
  const forest = parseOutline(page.text('texto'));
  const el = div('zk-info', h('div', { class: `zk-ol zk-ol-${layout(page, 2)}`, style: colours(page) },
    forest.length ? list(forest) : null));
  return blanks.length ? wordBank(ctx, el, blanks, answers, answers) : infoView(el);
}

// ---- the family --------------------------------------------------------------------------

const builders = { 2: imageText, 5: xray, 29: textPage, 38: template, 42: outline };

/** Whether a page of this family asks for an answer, known without building it. */
export function isActivity(page) {
  const t = page.type;
  return t === 5 || t === 38 ? trimmed(page, 'resp') !== ''
    : t === 29 ? parseGaps(page.text('texto')).some((p) => p.gap)
      : t === 42 && outlineNodes(parseOutline(page.text('texto'))).some((n) => n.blank);
}

export default {
  types: [2, 5, 29, 38, 42],
  isActivity,
  build: (page, ctx) => builders[page.type](page, ctx),
};
