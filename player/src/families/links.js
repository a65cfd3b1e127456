// Link pages and galleries: links (9), image gallery (12), menu (15), external activity (16),
// sound gallery (21), links 2 (28). Only an external activity that reports its state counts as
// an activity.
import { h, addStyle } from '../ui/dom.js';
import { say, pageColours, pagePicture, num, linkButton, infoView } from './infoparts.js';
import { extension } from '../ui/media.js';

addStyle('zk-link-pages', `
.zk-ln{display:flex;flex-direction:column;gap:.75rem}
.zk-ln-bg{position:absolute;left:0;top:0;width:100%;height:100%}
.zk-ln-bg img{width:100%;height:100%;display:block}
.zk-ln-bg .zk-missing{width:100%;height:100%}
.zk-ln-btn{position:absolute;font:inherit;font-size:16px;padding:.35rem .9rem;min-height:2rem;cursor:pointer;
  background-size:100% 100%;background-repeat:no-repeat;border-radius:6px;max-width:560px}
.zk-ln-btn img{max-height:80px;max-width:160px;display:block}
.zk-ln-list{list-style:none;margin:0;padding:0;display:flex;flex-direction:column;gap:.5rem;align-items:flex-start}
.zk-ln-list button{display:inline-flex;align-items:center;gap:.6rem;text-align:left;max-width:100%;overflow-wrap:anywhere}
.zk-ln-icon{width:2.5rem;height:2.5rem;object-fit:contain;flex:none}
.zk-menu15{display:flex;flex-direction:column;gap:.5rem}
.zk-tabs{display:flex;flex-wrap:wrap;gap:.3rem}
.zk-tab{font:inherit;padding:.45rem .9rem;border:2px solid transparent;border-radius:6px 6px 0 0;cursor:pointer;background:#FDD284;color:#0000FF}
.zk-tab[aria-selected=true]{border-color:currentColor;font-weight:bold}
.zk-tabpanel{display:flex;flex-wrap:wrap;gap:1rem;align-items:flex-start;padding:.5rem;border:1px solid #8886;border-radius:0 6px 6px 6px}
.zk-tabpanel .zk-info-pic{max-width:min(45%,100%)}
.zk-tabpanel .zk-tab-html{flex:1 1 16rem;min-width:0;overflow-wrap:anywhere}
.zk-ext iframe{border:1px solid #8886;max-width:100%;background:#fff}
.zk-ext-card{display:flex;flex-direction:column;gap:.5rem;align-items:flex-start;padding:.75rem;border:1px solid #8886;border-radius:6px}
.zk-gal{display:grid;grid-template-columns:repeat(auto-fill,minmax(9rem,1fr));gap:.75rem}
.zk-gal button{font:inherit;display:flex;flex-direction:column;align-items:center;gap:.3rem;padding:.4rem;cursor:pointer;
  background:transparent;color:inherit;border:2px solid transparent;border-radius:6px;min-width:0;overflow-wrap:anywhere}
.zk-gal.zk-framed button{border-color:#8889;background:#fff8}
.zk-gal button[aria-pressed=true]{border-color:#1a5fb4;box-shadow:0 0 0 3px #1a5fb455}
.zk-gal img,.zk-gal .zk-missing{max-width:100%;max-height:8rem;object-fit:contain}
.zk-lightbox{max-width:min(92vw,900px);max-height:92vh;padding:.75rem;border:none;border-radius:8px}
.zk-lightbox::backdrop{background:#000a}
.zk-lightbox figure{margin:0;display:flex;flex-direction:column;gap:.5rem;align-items:center}
.zk-lightbox img,.zk-lightbox .zk-missing{max-width:100%;max-height:70vh;object-fit:contain}
.zk-lightbox-bar{display:flex;justify-content:flex-end;gap:.5rem;margin-top:.5rem}
`);

const IMAGE = new Set(['png', 'jpg', 'jpeg', 'gif', 'bmp', 'webp', 'svg']);
const isPicture = (s) => IMAGE.has(extension(s));

// ---- 9: links ----------------------------------------------------------------------------

function links(page, ctx) {
  const sc = ctx.scene(600, 360);
  const im = page.env.imaxe;
  if (im) {
    sc.stage.appendChild(h('div', { class: 'zk-ln-bg' },
      ctx.img(im.src, im.alt || say(ctx, 'picture', 'Picture {n}', { n: 1 }))));
  }
  const face = page.text('forma').trim();
  const faceUrl = face ? ctx.url(face) : '';
  const defaults = [[50, 300], [225, 300], [400, 300]];
  page.all('liga').forEach((l, i) => {
    const text = l.text.trim();
    if (!text) return;
    const [dx, dy] = defaults[i] || [50, 300];
    let label = text;
    let extra = {};
    if (isPicture(text)) {
      label = ctx.img(text, '');
      extra = { 'aria-label': say(ctx, 'picture', 'Picture {n}', { n: i + 1 }) };
    }
    const b = linkButton(ctx, label, l.attrs.ir, extra);
    b.classList.add('zk-ln-btn');
    b.style.left = Math.max(0, num(l.attrs.posx, dx)) + 'px';
    b.style.top = Math.max(0, num(l.attrs.posy, dy)) + 'px';
    if (faceUrl) b.style.backgroundImage = `url(${JSON.stringify(faceUrl)})`;
    sc.stage.appendChild(b);
  });
  const el = h('div', { class: 'zk-ln' }, sc.el);
  const text = page.text('texto');
  if (text.trim()) {
    el.appendChild(h('details', { class: 'zk-panel', open: true },
      h('summary', null, say(ctx, 'text', 'Text')), text));
  }
  return infoView(el);
}

// ---- 28: links 2 -------------------------------------------------------------------------

function links2(page, ctx) {
  const im = page.env.imaxe;
  const ul = h('ul', { class: 'zk-ln-list' });
  for (const b of page.all('boton')) {
    const target = b.text.trim();
    const text = (b.attrs.texto || '').trim() || target;
    if (!text) continue;
    const content = [im ? h('img', { class: 'zk-ln-icon', src: ctx.url(im.src), alt: '' }) : null, h('span', null, text)];
    const btn = linkButton(ctx, content, target);
    const icon = btn.querySelector('img');
    if (icon) icon.addEventListener('error', () => icon.remove(), { once: true });
    ul.appendChild(h('li', null, btn));
  }
  return infoView(h('div', { class: 'zk-ln' }, ul));
}

// ---- 15: menu ----------------------------------------------------------------------------

let uid = 0;

function menu(page, ctx) {
  const options = page.all('menu').filter((m) => (m.attrs.boton || '').trim());
  const id = `zk-m${++uid}`;
  const tabs = h('div', { class: 'zk-tabs', role: 'tablist' });
  const panels = [];
  const buttons = [];
  options.forEach((m, i) => {
    const tab = h('button', { type: 'button', class: 'zk-tab', role: 'tab', id: `${id}-t${i}`,
      'aria-controls': `${id}-p${i}`, 'aria-selected': 'false', tabindex: '-1' }, m.attrs.boton.trim());
    pageColours(page, tab);
    const panel = h('div', { class: 'zk-tabpanel', role: 'tabpanel', id: `${id}-p${i}`, 'aria-labelledby': tab.id,
      tabindex: '0', hidden: true });
    const pic = (m.attrs.imaxe || '').trim();
    if (pic) panel.appendChild(h('div', { class: 'zk-info-pic' }, ctx.img(pic, say(ctx, 'picture', 'Picture {n}', { n: i + 1 }))));
    panel.appendChild(h('div', { class: 'zk-tab-html' }, ctx.html(m.cdata ? m.text : m.xml || m.text)));
    tab.addEventListener('click', () => choose(i));
    tab.addEventListener('keydown', (e) => {
      const n = buttons.length;
      const to = { ArrowRight: i + 1, ArrowDown: i + 1, ArrowLeft: i - 1, ArrowUp: i - 1, Home: 0, End: n - 1 }[e.key];
      if (to === undefined) return;
      e.preventDefault();
      choose((to + n) % n, true);
    });
    tabs.appendChild(tab);
    buttons.push(tab);
    panels.push(panel);
  });
  function choose(i, focus = false) {
    buttons.forEach((b, k) => {
      b.setAttribute('aria-selected', String(k === i));
      b.tabIndex = k === i ? 0 : -1;
      panels[k].hidden = k !== i;
    });
    if (focus) buttons[i].focus();
  }
  if (buttons.length) choose(0);
  const el = h('div', { class: 'zk-menu15' }, tabs, panels);
  const pic = pagePicture(page, ctx);
  if (pic) el.prepend(pic);
  return infoView(el);
}

// ---- 16: external activity ---------------------------------------------------------------

const FRAMED = new Set(['htm', 'html', 'xhtml', 'php', 'asp', 'aspx', 'jsp']);

function external(page, ctx) {
  const ext = page.el('externa');
  const src = ext ? ext.text.trim() : '';
  const el = h('div', { class: 'zk-ln zk-ext' });
  const alt = ext ? (ext.attrs.alt || '').trim() : '';
  const w = ext ? num(ext.attrs.dimx, 0) : 0;
  const hh = ext ? num(ext.attrs.dimy, 0) : 0;
  const estado = page.text('estado').trim();
  const intentos = page.text('intentos').trim();
  const web = /^https?:\/\//i.test(src);
  const ex = extension(src);
  let frame = null;

  function makeFrame() {
    const url = ctx.url(src);
    if (!url) return h('div', { class: 'zk-ext-card' }, ctx.img(src, alt));
    frame = h('iframe', {
      src: url,
      title: alt || src.replace(/^.*[\\/]/, ''),
      sandbox: 'allow-scripts allow-forms allow-popups allow-popups-to-escape-sandbox allow-modals',
      referrerpolicy: 'no-referrer',
      style: { width: (w > 0 ? w : 600) + 'px', height: (hh > 0 ? hh : 400) + 'px' },
    });
    return frame;
  }

  if (!src) {
    // nothing to show
  } else if (web && !isPicture(src) && !['mp4', 'webm'].includes(ex)) {
    // A web address loads only when the pupil asks for it: nothing outside the book is fetched
    // on its own.
    const card = h('div', { class: 'zk-ext-card' }, h('span', null, alt || src));
    const open = h('button', { type: 'button', class: 'zk-linkbtn' }, say(ctx, 'openActivity', 'Open the activity'));
    open.addEventListener('click', () => card.replaceWith(makeFrame()));
    card.appendChild(open);
    el.appendChild(card);
  } else if (FRAMED.has(ex)) {
    el.appendChild(makeFrame());
  } else {
    const m = ctx.media(src, { alt: alt || say(ctx, 'picture', 'Picture {n}', { n: 1 }) });
    if (w > 0 && m.tagName !== 'DIV' && m.tagName !== 'SPAN') {
      m.style.width = w + 'px';
      m.style.maxWidth = '100%';
      m.style.height = 'auto';
    }
    el.appendChild(m);
  }
  const activity = !!(estado && src);
  let done = false;
  const onMessage = (e) => {
    if (!frame || e.source !== frame.contentWindow || done) return;
    const d = e.data && typeof e.data === 'object' ? e.data.zuk : null;
    if (!d || typeof d !== 'object') return;
    const v = Object.prototype.hasOwnProperty.call(d, 'estado') ? d.estado : d[estado];
    const tries = num(Object.prototype.hasOwnProperty.call(d, 'intentos') ? d.intentos : d[intentos], 0);
    const truthy = v === true || (v !== false && v != null && !['', '0', 'false'].includes(String(v).trim().toLowerCase()) && Number(v) !== 0);
    if (truthy) {
      done = true;
      ctx.finish('right');
    } else if (v != null && tries > 0) {
      ctx.finish('wrong');
    }
  };
  if (activity) window.addEventListener('message', onMessage);
  return {
    activity,
    selfFinishing: activity,
    el,
    start() {},
    check: () => ({ result: 'incomplete' }),
    reset() {
      done = false;
    },
    destroy() {
      window.removeEventListener('message', onMessage);
    },
  };
}

// ---- 12 and 21: galleries ----------------------------------------------------------------

function gallery(page, ctx, sounds) {
  const items = page.all('galeria').filter((g) => g.text.trim());
  const grid = h('div', { class: 'zk-gal' + (page.text('ctapa').trim() === '0' ? '' : ' zk-framed'), role: 'list' });
  let dialog = null;

  function lightbox(g, name) {
    const big = (g.attrs.grande || '').trim() || g.text.trim();
    const close = h('button', { type: 'button', class: 'zk-linkbtn' }, say(ctx, 'close', 'Close'));
    const caption = (g.attrs.texto || '').trim();
    const d = h('dialog', { class: 'zk-lightbox', 'aria-label': name },
      h('figure', null, ctx.img(big, name), caption ? h('figcaption', null, caption) : null),
      h('div', { class: 'zk-lightbox-bar' }, close));
    close.addEventListener('click', () => d.close());
    d.addEventListener('click', (e) => { if (e.target === d) d.close(); });
    d.addEventListener('close', () => {
      ctx.audio.stop('voice');
      d.remove();
      if (dialog === d) dialog = null;
    });
    dialog = d;
    const host = grid.closest('.zk') || document.body;
    host.appendChild(d);
    d.showModal();
    close.focus();
    const son = (g.attrs.son || '').trim();
    if (son) ctx.audio.play(son, 'voice');
  }

  items.forEach((g, i) => {
    const caption = (g.attrs.texto || '').trim();
    const name = caption || say(ctx, 'picture', 'Picture {n}', { n: i + 1 });
    const b = h('button', { type: 'button' }, ctx.img(g.text.trim(), caption ? '' : name), caption ? h('span', null, caption) : null);
    if (sounds) {
      const son = (g.attrs.son || '').trim();
      b.setAttribute('aria-pressed', 'false');
      if (!son) b.disabled = true;
      b.addEventListener('click', () => {
        const playing = b.getAttribute('aria-pressed') === 'true';
        ctx.audio.stop('voice');
        if (playing) return;
        const a = ctx.audio.play(son, 'voice');
        if (!a) return;
        for (const o of grid.querySelectorAll('button[aria-pressed=true]')) o.setAttribute('aria-pressed', 'false');
        b.setAttribute('aria-pressed', 'true');
        const off = () => b.setAttribute('aria-pressed', 'false');
        a.addEventListener('zkstop', off);
        a.addEventListener('error', off);
      });
    } else {
      b.addEventListener('click', () => lightbox(g, name));
    }
    grid.appendChild(h('div', { role: 'listitem' }, b));
  });
  return infoView(grid, {
    stop() {
      if (dialog) dialog.close();
    },
    destroy() {
      if (dialog) dialog.close();
    },
  });
}

// ---- the family --------------------------------------------------------------------------

const builders = {
  9: links,
  12: (p, c) => gallery(p, c, false),
  15: menu,
  16: external,
  21: (p, c) => gallery(p, c, true),
  28: links2,
};

export default {
  types: [9, 12, 15, 16, 21, 28],
  isActivity: (page) => page.type === 16 && page.text('estado').trim() !== '' && page.text('externa').trim() !== '',
  build(page, ctx) {
    return builders[page.type](page, ctx);
  },
};
