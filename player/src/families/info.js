// Information pages: image and text (2), X-ray (5), text (29), template (38), outline (42).
// They show content; 29 with gaps, 5 and 38 with an answer and 42 with blanks are activities.
import { h, addStyle, cssColor } from '../ui/dom.js';
import { parseGaps, gapChoices, parseOutline, outlineNodes } from './inforules.js';
import { say, pageColours, pagePicture, num, answerBox, mark, linkButton, infoView } from './infoparts.js';
import { makeWordBank } from './wordbank.js';

addStyle('zk-info-pages', `
.zk-it{width:100%}
.zk-it .zk-it-pic{position:absolute}
.zk-it .zk-it-pic img,.zk-it .zk-it-pic .zk-missing{display:block}
.zk-it .zk-info-box{position:absolute}
.zk-it.zk-narrow .zk-scene{height:auto!important;max-width:none!important}
.zk-it.zk-narrow .zk-stage{position:static!important;transform:none!important;width:auto!important;height:auto!important;display:flex;flex-direction:column;gap:.5rem}
.zk-it.zk-narrow .zk-stage>*{position:static!important;width:auto!important;height:auto!important;max-height:none!important}
.zk-it.zk-narrow .zk-it-pic img{max-width:100%;height:auto}
.zk-xr{display:flex;flex-wrap:wrap;gap:.75rem;align-items:flex-start}
.zk-xr>.zk-scene{flex:1 1 18rem}
.zk-xr-side{flex:1 1 12rem;display:flex;flex-direction:column;gap:.5rem;min-width:0}
.zk-xr .zk-stage{touch-action:none;cursor:none}
.zk-xr .zk-stage:focus-visible{outline:3px solid #1a5fb4}
.zk-xr-layer{position:absolute;left:0;top:0}
.zk-xr-cover{position:absolute;inset:0}
.zk-xr-ring{position:absolute;border:2px solid #fff;box-shadow:0 0 0 2px #000;border-radius:50%;pointer-events:none;box-sizing:border-box}
.zk-tx{padding:.5rem .75rem;border-radius:4px;line-height:1.6}
.zk-tx select,.zk-tx input{font:inherit;font-size:.9em;max-width:100%}
.zk-tpl{display:flex;flex-wrap:wrap;gap:1rem;align-items:flex-start}
.zk-tpl-1{flex-direction:column}
.zk-tpl-2{flex-direction:row-reverse}
.zk-tpl .zk-info-pic{flex:0 1 auto;max-width:100%}
.zk-tpl-0 .zk-info-pic,.zk-tpl-2 .zk-info-pic{max-width:min(50%,100%)}
.zk-tpl-body{flex:1 1 16rem;min-width:0;padding:.5rem;border-radius:4px;overflow-wrap:anywhere}
.zk-ol ul{list-style:none;margin:0;padding:0}
.zk-ol-item{display:inline-block;padding:.15rem .5rem;overflow-wrap:anywhere}
.zk-ol-0 ul ul{margin-left:1.2rem;border-left:2px solid #8889;padding-left:.8rem}
.zk-ol-0 li{margin:.2rem 0}
.zk-ol-1 li{margin:.3rem 0}
.zk-ol-1 ul ul{margin-left:1.5rem}
.zk-ol-1 .zk-ol-item{border:1px solid currentColor;border-radius:4px;padding:.3rem .6rem}
.zk-ol-2{overflow-x:auto}
.zk-ol-2 li{display:flex;align-items:center;gap:.4rem;margin:.2rem 0}
.zk-ol-2 ul ul{border-left:3px solid currentColor;border-radius:14px 0 0 14px;padding:.2rem 0 .2rem .6rem;display:flex;flex-direction:column}
`);

// ---- 2: image and text -------------------------------------------------------------------

function imageText(page, ctx) {
  const wrap = h('div', { class: 'zk-it' });
  const sc = ctx.scene(600, 360);
  const im = page.env.imaxe;
  if (im) {
    const pic = h('div', { class: 'zk-it-pic', style: { left: im.posx + 'px', top: im.posy + 'px' } },
      ctx.img(im.src, im.alt || say(ctx, 'picture', 'Picture {n}', { n: 1 })));
    sc.stage.appendChild(pic);
  }
  const html = page.html('texto');
  let box = null;
  if (html.trim()) {
    const w = num(page.attr('texto', 'ancho'), 60);
    const hh = num(page.attr('texto', 'largo'), 60);
    box = h('div', { class: 'zk-info-box', style: {
      left: Math.max(0, num(page.attr('texto', 'posx'), 50)) + 'px',
      top: Math.max(0, num(page.attr('texto', 'posy'), 50)) + 'px',
      width: (w < 30 ? 60 : w) + 'px',
      height: (hh < 30 ? 60 : hh) + 'px',
    } }, ctx.html(html));
    pageColours(page, box);
    sc.stage.appendChild(box);
  }
  wrap.appendChild(sc.el);
  // Below 480 px the scene would shrink its text out of reach: stack picture and text instead.
  const ro = typeof ResizeObserver !== 'undefined'
    ? new ResizeObserver(() => wrap.classList.toggle('zk-narrow', wrap.clientWidth > 0 && wrap.clientWidth < 480))
    : null;
  if (ro) ro.observe(wrap);
  return infoView(wrap, {
    start() {
      // A box whose text overflows can be scrolled from the keyboard.
      if (box && box.scrollHeight > box.clientHeight + 1) box.tabIndex = 0;
    },
    destroy() {
      if (ro) ro.disconnect();
    },
  });
}

// ---- 5: X-ray ----------------------------------------------------------------------------

function xray(page, ctx) {
  const W = 600;
  const H = 360;
  const sc = ctx.scene(W, H);
  const stage = sc.stage;
  const r = Math.max(5, Math.min(300, num(page.text('rdim'), 50))) / 2;
  const fondo = page.el('imfondo');
  if (fondo && fondo.text.trim()) {
    const img = ctx.img(fondo.text.trim(), '');
    stage.appendChild(h('div', { class: 'zk-xr-layer', 'aria-hidden': 'true', style: {
      left: num(fondo.attrs.posx, 0) + 'px', top: num(fondo.attrs.posy, 0) + 'px' } }, img));
  }
  const cover = h('div', { class: 'zk-xr-cover', 'aria-hidden': 'true' });
  cover.style.backgroundColor = cssColor(page.text('ctapa')) || '#808080';
  stage.appendChild(cover);
  const im = page.env.imaxe;
  if (im) {
    stage.appendChild(h('div', { class: 'zk-xr-layer' },
      ctx.img(im.src, im.alt || say(ctx, 'picture', 'Picture {n}', { n: 1 }))));
  }
  const ring = h('div', { class: 'zk-xr-ring', 'aria-hidden': 'true',
    style: { width: 2 * r + 'px', height: 2 * r + 'px' } });
  stage.appendChild(ring);
  stage.tabIndex = 0;
  stage.setAttribute('role', 'group');
  stage.setAttribute('aria-label', say(ctx, 'lens', 'Picture with a lens: move the lens with the pointer or the arrow keys'));

  let x = W / 2;
  let y = H / 2;
  function lens(nx, ny) {
    x = Math.max(0, Math.min(W, nx));
    y = Math.max(0, Math.min(H, ny));
    const g = `radial-gradient(circle ${r}px at ${x}px ${y}px, transparent ${r}px, #000 ${r + 0.5}px)`;
    cover.style.webkitMaskImage = g;
    cover.style.maskImage = g;
    ring.style.transform = `translate(${x - r}px,${y - r}px)`;
  }
  lens(x, y);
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
    const step = e.shiftKey ? 40 : 10;
    const d = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, -step], ArrowDown: [0, step] }[e.key];
    if (!d) return;
    e.preventDefault();
    lens(x + d[0], y + d[1]);
  });

  const side = h('div', { class: 'zk-xr-side' });
  const text = page.text('texto');
  if (text.trim()) side.appendChild(h('div', { class: 'zk-panel' }, text));
  const resp = page.text('resp').trim();
  const ans = resp ? answerBox(ctx, resp) : null;
  if (ans) side.appendChild(ans.el);
  const el = h('div', { class: 'zk-xr' }, sc.el);
  if (side.childNodes.length) el.appendChild(side);
  if (!ans) return infoView(el);
  return {
    activity: true,
    el,
    start() {},
    check: () => ans.check(),
    reset() {
      ans.reset();
      lens(W / 2, H / 2);
    },
    destroy() {},
  };
}

// ---- 29: text ----------------------------------------------------------------------------

function textPage(page, ctx) {
  const text = page.text('texto');
  const size = num(page.text('forma'), 16);
  const box = h('div', { class: 'zk-tx zk-info-text' });
  box.style.fontSize = (size > 0 ? Math.min(size, 200) : 16) + 'px';
  pageColours(page, box);
  const parts = parseGaps(text);
  const gaps = parts.filter((p) => p.gap !== undefined);
  if (!gaps.length) {
    box.textContent = text;
    return infoView(box);
  }
  const mode = num(page.text('modo'), 0);
  const gapName = (n) => say(ctx, 'gap', 'Gap {n}', { n });
  const controls = [];
  for (const p of parts) {
    if (p.gap === undefined) {
      box.appendChild(document.createTextNode(p.text));
      continue;
    }
    let c;
    if (mode === 1) {
      const longest = Math.max(...p.gap.split('|').map((s) => s.trim().length), 3);
      c = h('input', { type: 'text', autocomplete: 'off', spellcheck: 'false', size: Math.min(longest + 2, 40),
        'aria-label': gapName(p.n) });
      c.addEventListener('input', () => mark(c, null));
    } else if (mode === 2) {
      c = h('span', { class: 'zk-slot' });
      c.dataset.name = gapName(p.n);
    } else {
      c = h('select', { 'aria-label': gapName(p.n) });
      c.addEventListener('change', () => mark(c, null));
    }
    controls.push({ c, p });
    box.appendChild(c);
  }
  const el = h('div', { class: 'zk-info' }, box);
  let bank = null;
  const choices = gapChoices(parts);
  function deal() {
    if (mode === 2) {
      bank.fill(ctx.rand.shuffle(gaps.map((g) => g.first)));
    } else if (mode !== 1) {
      const order = ctx.rand.shuffle(choices);
      for (const { c } of controls) {
        c.textContent = '';
        c.appendChild(h('option', { value: '' }, '\u2026'));
        for (const w of order) c.appendChild(h('option', { value: w }, w));
        c.value = '';
        mark(c, null);
      }
    } else {
      for (const { c } of controls) {
        c.value = '';
        mark(c, null);
      }
    }
  }
  if (mode === 2) {
    bank = makeWordBank(ctx, controls.map((x) => x.c));
    el.appendChild(bank.el);
  }
  deal();
  const valueOf = (c) => (mode === 2 ? bank.value(c) : c.value);
  return {
    activity: true,
    el,
    start() {},
    check() {
      if (controls.some(({ c }) => !valueOf(c).trim())) return { result: 'incomplete' };
      let ok = true;
      for (const { c, p } of controls) {
        const right = ctx.compare(valueOf(c), p.gap);
        mark(c, right);
        ok = ok && right;
      }
      return { result: ok ? 'right' : 'wrong' };
    },
    reset: deal,
    destroy() {
      if (bank) bank.destroy();
    },
  };
}

// ---- 38: template ------------------------------------------------------------------------

function template(page, ctx) {
  const forma = num(page.text('forma'), 0);
  const layout = forma >= 0 && forma <= 3 ? forma : 0;
  const el = h('div', { class: 'zk-info' });
  const row = h('div', { class: `zk-tpl zk-tpl-${layout}` });
  const pic = layout === 3 ? null : pagePicture(page, ctx);
  if (pic) row.appendChild(pic);
  const html = page.html('texto');
  if (html.trim()) {
    const body = h('div', { class: 'zk-tpl-body' }, ctx.html(html));
    pageColours(page, body);
    row.appendChild(body);
  }
  if (row.childNodes.length) el.appendChild(row);
  const boton = page.el('boton');
  if (boton && boton.text.trim()) {
    const label = (boton.attrs.texto || '').trim() || boton.text.trim();
    el.appendChild(h('div', null, linkButton(ctx, label, boton.text.trim())));
  }
  const resp = page.text('resp').trim();
  if (!resp) return infoView(el);
  const ans = answerBox(ctx, resp);
  el.appendChild(ans.el);
  return { activity: true, el, start() {}, check: () => ans.check(), reset: () => ans.reset(), destroy() {} };
}

// ---- 42: outline -------------------------------------------------------------------------

function outline(page, ctx) {
  const forma = num(page.text('forma'), 0);
  const shape = forma >= 0 && forma <= 2 ? forma : 0;
  const forest = parseOutline(page.text('texto'));
  const blanks = [];
  const list = (nodes) => {
    const ul = h('ul');
    for (const n of nodes) {
      let item;
      if (n.blank) {
        item = h('span', { class: 'zk-ol-item zk-slot' });
        blanks.push({ slot: item, node: n });
      } else {
        item = h('span', { class: 'zk-ol-item' }, n.text);
      }
      const li = h('li', null, item);
      if (n.children.length) li.appendChild(list(n.children));
      ul.appendChild(li);
    }
    return ul;
  };
  const tree = h('div', { class: `zk-ol zk-ol-${shape}` }, forest.length ? list(forest) : null);
  const el = h('div', { class: 'zk-info' }, tree);
  pageColours(page, tree);
  if (!blanks.length) return infoView(el);
  const bank = makeWordBank(ctx, blanks.map((b) => b.slot));
  el.appendChild(bank.el);
  const deal = () => bank.fill(ctx.rand.shuffle(blanks.map((b) => b.node.text)));
  deal();
  return {
    activity: true,
    el,
    start() {},
    check() {
      if (blanks.some((b) => !bank.value(b.slot))) return { result: 'incomplete' };
      let ok = true;
      for (const b of blanks) {
        const right = ctx.compare(bank.value(b.slot), b.node.text);
        mark(b.slot, right);
        ok = ok && right;
      }
      return { result: ok ? 'right' : 'wrong' };
    },
    reset: deal,
    destroy: () => bank.destroy(),
  };
}

// ---- the family --------------------------------------------------------------------------

const builders = { 2: imageText, 5: xray, 29: textPage, 38: template, 42: outline };

/** Whether a page of this family asks for an answer, known without building it. */
export function isActivity(page) {
  switch (page.type) {
    case 5:
    case 38:
      return page.text('resp').trim() !== '';
    case 29:
      return parseGaps(page.text('texto')).some((p) => p.gap !== undefined);
    case 42:
      return outlineNodes(parseOutline(page.text('texto'))).some((n) => n.blank);
    default:
      return false;
  }
}

export default {
  types: [2, 5, 29, 38, 42],
  isActivity,
  build(page, ctx) {
    return builders[page.type](page, ctx);
  },
};
