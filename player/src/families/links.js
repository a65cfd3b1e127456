// Link pages and galleries: links (9), image gallery (12), menu (15), external activity (16),
// sound gallery (21), links 2 (28). Only an external activity that reports its state counts as
// an activity.
import { h, append } from '../ui/dom.js';
import { div, button, pictureName, attr, trimmed, uid, colours, pagePicture, num, linkButton, infoView } from './infoparts.js';
import { extension } from '../ui/media.js';

// The extensions of pictures.
const PICTURE = /^(png|jpe?g|gif|bmp|webp|svg)$/;
const isPicture = (s) => PICTURE.test(extension(s));

// ---- 9: links ----------------------------------------------------------------------------

function links(page, ctx) {
  const sc = ctx.scene(600, 360);
  const face = trimmed(page, 'forma');
  const faceUrl = face && ctx.url(face);
  const px = (v, def) => Math.max(0, num(v, def)) + 'px';
  append(sc.stage, [pagePicture(page, ctx, { class: 'zk-ln-bg' }), page.all('liga').map((l, i) => {
    const text = l.text.trim();
    if (!text) return null;
    // A link named by a picture file shows that picture.
    const pic = isPicture(text);
    return linkButton(ctx, pic ? ctx.img(text, '') : text, l.attrs.ir, {
      class: 'zk-linkbtn zk-ln-btn',
      'aria-label': pic && pictureName(ctx, i + 1),
      style: {
        left: px(l.attrs.posx, [50, 225, 400][i] || 50),
        top: px(l.attrs.posy, 300),
        backgroundImage: faceUrl ? `url(${JSON.stringify(faceUrl)})` : '',
      },
    });
  })]);
  const text = page.text('texto');
  return infoView(div('zk-ln', sc.el, text.trim()
    ? h('details', { class: 'zk-panel', open: true }, h('summary', null, ctx.t('text')), text) : null));
}

// ---- 28: links 2 -------------------------------------------------------------------------

function links2(page, ctx) {
  const im = page.env.imaxe;
  return infoView(div('zk-ln', h('ul', { class: 'zk-ln-list' }, page.all('boton').map((b) => {
    const target = b.text.trim();
    const text = attr(b, 'texto') || target;
    // The page picture is every button's icon; one that cannot be loaded is left out.
    return text ? h('li', null, linkButton(ctx, [im ? h('img', { class: 'zk-ln-icon', src: ctx.url(im.src), alt: '',
      onerror: (e) => e.target.remove() }) : null, h('span', null, text)], target)) : null;
  }))));
}

// ---- 15: menu ----------------------------------------------------------------------------

function menu(page, ctx) {
  const id = uid();
  const tabs = [];
  const panels = [];
  function choose(i, focus) {
    tabs.forEach((b, k) => {
      b.setAttribute('aria-selected', k === i);
      b.tabIndex = k === i ? 0 : -1;
      panels[k].hidden = k !== i;
    });
    if (focus) tabs[i].focus();
  }
  page.all('menu').filter((m) => attr(m, 'boton')).forEach((m, i) => {
    const pic = attr(m, 'imaxe');
    const tab = id + 't' + i;
    const panel = id + 'p' + i;
    tabs.push(button({ class: 'zk-tab', role: 'tab', id: tab, 'aria-controls': panel,
      style: colours(page),
      onclick: () => choose(i),
      onkeydown: (e) => {
        const n = tabs.length;
        const to = { ArrowRight: i + 1, ArrowDown: i + 1, ArrowLeft: i - 1, ArrowUp: i - 1, Home: 0, End: n - 1 }[e.key];
        if (to === undefined) return;
        e.preventDefault();
        choose((to + n) % n, true);
      } }, attr(m, 'boton')));
    panels.push(h('div', { class: 'zk-tabpanel', role: 'tabpanel', id: panel, 'aria-labelledby': tab, tabindex: 0 },
      pic ? div('zk-info-pic', ctx.img(pic, pictureName(ctx, i + 1))) : null,
      div('zk-tab-html', ctx.html(m.cdata ? m.text : m.xml || m.text))));
  });
  if (tabs.length) choose(0);
  return infoView(div('zk-menu15', pagePicture(page, ctx), h('div', { class: 'zk-tabs', role: 'tablist' }, tabs), panels));
}

// ---- 16: external activity ---------------------------------------------------------------

// The extensions of the pages shown in a frame.
const FRAMED = /^(html?|xhtml|php|aspx?|jsp)$/;

function external(page, ctx) {
  const ext = page.el('externa') || { text: '', attrs: {} };
  const src = ext.text.trim();
  const alt = attr(ext, 'alt');
  const w = num(ext.attrs.dimx, 0);
  const estado = trimmed(page, 'estado');
  const intentos = trimmed(page, 'intentos');
  const ex = extension(src);
  let frame = null;

  // The activity in a sandboxed frame, or the file's placeholder when it cannot be reached.
  function makeFrame() {
    const url = ctx.url(src);
    const hh = num(ext.attrs.dimy, 0);
    return url ? (frame = h('iframe', {
      src: url,
      title: alt || src.replace(/^.*[\\/]/, ''),
      sandbox: 'allow-scripts allow-forms allow-popups allow-popups-to-escape-sandbox allow-modals',
      referrerpolicy: 'no-referrer',
      style: { width: (w > 0 ? w : 600) + 'px', height: (hh > 0 ? hh : 400) + 'px' },
    })) : div('zk-ext-card', ctx.img(src, alt));
  }

  let shown = null;
  if (!src) {
    // nothing to show
  } else if (/^https?:\/\//i.test(src) && !PICTURE.test(ex) && !/^(mp4|webm)$/.test(ex)) {
    // A web address loads only when the pupil asks for it: nothing outside the book is fetched
    // on its own.
    shown = div('zk-ext-card', h('span', null, alt || src),
      button({ class: 'zk-linkbtn', onclick: () => shown.replaceWith(makeFrame()) }, ctx.t('openActivity')));
  } else if (FRAMED.test(ex)) {
    shown = makeFrame();
  } else {
    shown = ctx.media(src, { alt: alt || pictureName(ctx) });
    if (w > 0 && !/^(DIV|SPAN)$/.test(shown.tagName)) {
      Object.assign(shown.style, { width: w + 'px', maxWidth: '100%', height: 'auto' });
    }
  }

  // The framed activity reports with a message {zuk: {estado, intentos}} (or the names the page
  // gives): a true state finishes it right, a false one after some tries finishes it wrong.
  const activity = !!(estado && src);
  let done = false;
  const field = (d, key, other) => (key in d ? d[key] : d[other]);
  const onMessage = (e) => {
    const d = e.data?.zuk;
    if (e.source !== frame?.contentWindow || done || !d || typeof d !== 'object') return;
    const v = field(d, 'estado', estado);
    if (v == null) return;
    if (String(v).trim().toLowerCase() !== 'false' && Number(v) !== 0) {
      done = true;
      ctx.finish('right');
    } else if (num(field(d, 'intentos', intentos), 0) > 0) {
      ctx.finish('wrong');
    }
  };
  if (activity) window.addEventListener('message', onMessage);
  return infoView(div('zk-ln zk-ext', shown), {
    activity,
    selfFinishing: activity,
    reset() {
      done = false;
    },
    destroy: () => window.removeEventListener('message', onMessage),
  });
}

// ---- 12 and 21: galleries ----------------------------------------------------------------

// The sound channel of the galleries' sounds.
const VOICE = 'voice';

function gallery(page, ctx) {
  const sounds = page.type === 21;
  const grid = h('div', { class: 'zk-gal' + (trimmed(page, 'ctapa') === '0' ? '' : ' zk-framed'), role: 'list' });
  let dialog = null;
  const close = () => dialog?.close();

  // The large picture in a modal dialog, with its caption and sound.
  function lightbox(g, name, caption, son) {
    const shut = button({ class: 'zk-linkbtn' }, ctx.t('close'));
    const d = h('dialog', {
      class: 'zk-lightbox',
      'aria-label': name,
      // Close, or a click on the backdrop (outside the dialog's box), closes it.
      onclick: (e) => (e.target === d || e.target === shut) && d.close(),
      onclose() {
        ctx.audio.stop(VOICE);
        d.remove();
        if (dialog === d) dialog = null;
      },
    }, h('figure', null, ctx.img(attr(g, 'grande') || g.text.trim(), name), caption ? h('figcaption', null, caption) : null),
    div('zk-lightbox-bar', shut));
    dialog = d;
    (grid.closest('.zk') || document.body).append(d);
    d.showModal();
    shut.focus();
    if (son) ctx.audio.play(son, VOICE);
  }

  // A sound button plays its sound, or stops it when it is the one playing.
  const press = (b, on) => b.setAttribute('aria-pressed', on);
  function play(b, son) {
    const playing = b.getAttribute('aria-pressed') === 'true';
    ctx.audio.stop(VOICE);
    if (playing) return;
    const a = ctx.audio.play(son, VOICE);
    if (!a) return;
    grid.querySelectorAll('button[aria-pressed=true]').forEach((o) => press(o, false));
    press(b, true);
    const off = () => press(b, false);
    a.addEventListener('zkstop', off);
    a.addEventListener('error', off);
  }

  page.all('galeria').filter((g) => g.text.trim()).forEach((g, i) => {
    const caption = attr(g, 'texto');
    const name = caption || pictureName(ctx, i + 1);
    const son = attr(g, 'son');
    const b = button({ 'aria-pressed': sounds && 'false', disabled: sounds && !son,
      onclick: () => (sounds ? play(b, son) : lightbox(g, name, caption, son)) },
    ctx.img(g.text.trim(), caption ? '' : name), caption ? h('span', null, caption) : null);
    grid.append(h('div', { role: 'listitem' }, b));
  });
  return infoView(grid, { stop: close, destroy: close });
}

// ---- the family --------------------------------------------------------------------------

const builders = { 9: links, 12: gallery, 15: menu, 16: external, 21: gallery, 28: links2 };

export default {
  types: [9, 12, 15, 16, 21, 28],
  isActivity: (page) => page.type === 16 && !!(trimmed(page, 'estado') && trimmed(page, 'externa')),
  build: (page, ctx) => builders[page.type](page, ctx),
};
