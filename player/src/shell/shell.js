// The book shell: band, book menu, page frame (header, content, feedback, footer) and bar, all
// made from the book file. Book texts only ever reach the page as text.
import { h, append, cssColor } from '../ui/dom.js';
import { makeAudio, setMuted, isMuted } from '../ui/audio.js';
import { resourceUrl, linkTarget } from '../book/refs.js';
import { makeRand, hash } from '../ui/rand.js';
import { translator } from '../i18n.js';
import { makeHost } from './host.js';
import { makeBridge } from '../scorm.js';
import { progressText, readProgress } from '../progress.js';
import { answerText } from './answer.js';
import { helpDialog, reportDialog, aboutDialog } from './panels.js';

const PICTURE = /\.(png|jpe?g|gif|webp|svg|bmp)$/i;

/** A plain button with the class `cls` that runs `onclick`; `attrs` adds to its attributes. */
const button = (cls, onclick, attrs, ...kids) => h('button', { type: 'button', class: cls, onclick, ...attrs }, ...kids);

/** Text or a symbol that screen readers skip. */
const hidden = (text) => h('span', { 'aria-hidden': 'true' }, text);

/** A URL as a CSS url() value; quotes, backslashes and line breaks are percent-encoded. */
const cssUrl = (u) => `url("${u.replace(/["\\\n\r]/g, encodeURIComponent)}")`;

/** Text colour that reads on a background colour (#RRGGBB). */
function onColour(bg) {
  const n = parseInt(bg.slice(1), 16);
  const lum = 0.299 * (n >> 16) + 0.587 * ((n >> 8) & 255) + 0.114 * (n & 255);
  return lum > 150 ? '#000000' : '#FFFFFF';
}

/** The visiting order of the pages (positions); with `desordenar` 2…N−1 are shuffled once per session. */
function pageOrder(book, seed, name) {
  const n = book.pages.length;
  const order = book.pages.map((p) => p.pos);
  if (!book.flag('desordenar') || n < 4) return order;
  const key = 'zk-order:' + name;
  try {
    const saved = JSON.parse(sessionStorage.getItem(key) || 'null');
    if (Array.isArray(saved) && saved.length === n && saved.slice().sort((a, b) => a - b).every((v, i) => v === i + 1)) {
      return saved;
    }
  } catch (e) { /* no session storage (file:// in some browsers): shuffle anyway */ }
  const mid = makeRand(hash(name) ^ seed).shuffle(order.slice(1, n - 1));
  const out = [order[0], ...mid, order[n - 1]];
  try { sessionStorage.setItem(key, JSON.stringify(out)); } catch (e) { /* ignore */ }
  return out;
}

export function startShell(root, book, { name, seed, startPos = 1 }) {
  const t = translator(book.lang);
  const rec = book.props.recursos;
  const url = (ref) => resourceUrl(ref, rec);
  const audio = makeAudio(url);
  const pages = book.pages;
  const order = pageOrder(book, seed, name);
  let index = -1; // in `order`
  let pupil = '';
  const maximise = book.flag('maximizar');
  const prop = (name) => book.text(name).trim();
  /** A config attribute read as a percentage 0–100 (100 when missing or out of range). */
  const percent = (name, attr) => {
    const v = parseInt(book.attr(name, attr, '100'), 10);
    return v >= 0 && v <= 100 ? v : 100;
  };

  root.classList.add('zk');
  root.setAttribute('lang', book.langCode);
  root.replaceChildren();

  // Colours (an invalid value keeps the default).
  for (const [v, el, def] of [['bg', 'corfondo', '#FFFFFF'], ['text', 'cortexto', '#000000'], ['band', 'corbanda', '#E9EEF4'],
    ['bar', 'cornavega', '#DCE3EB'], ['msg', 'cormensaxes', '#000000']]) {
    const c = cssColor(book.text(el)) || def;
    root.style.setProperty('--zk-' + v, c);
    // The band and the bar also get a text colour that reads on them.
    if (v === 'band' || v === 'bar') root.style.setProperty(`--zk-${v}-text`, onColour(c));
  }

  // Live region for feedback and announcements.
  const live = h('p', { class: 'zk-live', role: 'status', 'aria-live': 'polite' });
  const announce = (text) => {
    live.textContent = '';
    setTimeout(() => { live.textContent = String(text ?? ''); }, 30);
  };

  // ---- Links (the link rule). Menu and bar jumps respect the locks; a page's own links do not.
  function follow(target, { own = false } = {}) {
    const l = linkTarget(target, rec);
    if (!l) return false;
    if (l.kind === 'page') {
      const i = order.indexOf(l.n);
      if (i < 0) return false;
      return go(i, { own });
    }
    if (l.kind === 'book') {
      window.location.href = l.url;
      return true;
    }
    window.open(l.url, '_blank', 'noopener');
    return true;
  }

  /** An element that follows `target`: a link for addresses and files, a button for pages. */
  function linkControl(target, label, cls, own = false) {
    const l = linkTarget(target, rec);
    if (l && l.kind !== 'page') {
      const away = l.kind !== 'book'; // addresses and files open in a new tab
      return h('a', { class: cls, href: l.url, target: away && '_blank', rel: away && 'noopener noreferrer' }, label);
    }
    return button(cls, l && (() => follow(target, { own })), { disabled: !l }, label);
  }

  /** Covers `el` with the picture the config element `name` names, if any: whether it did. */
  function skin(el, name) {
    const ref = prop(name);
    if (!PICTURE.test(ref) || !url(ref)) return false;
    el.style.backgroundImage = cssUrl(url(ref));
    el.classList.add('zk-skin');
    return true;
  }

  // ---- Band
  const band = h('header', { class: 'zk-band' });
  const logoRef = prop('logo');
  const title = prop('titulo');
  if (logoRef) {
    const img = h('img', { class: 'zk-logo', src: url(logoRef), alt: title ? '' : 'Logo', onerror: () => img.remove() });
    const ir = book.attr('logo', 'ir').trim();
    if (ir && linkTarget(ir, rec)) {
      img.alt = title || 'Logo';
      band.append(linkControl(ir, img, 'zk-logo-link'));
    } else band.append(img);
  }
  const pupilEl = h('p', { class: 'zk-pupil' });
  band.append(h('div', { class: 'zk-titles' },
    title ? h('h1', { class: 'zk-title' }, book.text('titulo')) : null,
    prop('subtitulo') ? h('p', { class: 'zk-subtitle' }, book.text('subtitulo')) : null), pupilEl);
  skin(band, 'aspectosup');

  // ---- Menu
  let menu = null;
  if (book.links.length) {
    const list = h('ul', { id: 'zk-menu-list' });
    for (const l of book.links) list.append(h('li', null, linkControl(l.ir, l.text, 'zk-menu-item')));
    const toggle = button('zk-menu-toggle', () => {
      const open = toggle.getAttribute('aria-expanded') !== 'true';
      toggle.setAttribute('aria-expanded', open);
      menu.classList.toggle('zk-open', open);
    }, { 'aria-expanded': 'false', 'aria-controls': 'zk-menu-list' }, hidden('\u2630 '), t('menu'));
    menu = h('nav', { class: 'zk-menu', 'aria-label': t('menu') }, toggle, list);
    const mode = prop('modomenu');
    root.classList.add(mode === '1' ? 'zk-menu-row' : mode === '2' ? 'zk-menu-right' : 'zk-menu-left');
  }

  // ---- Page frame
  const heading = h('h2', { class: 'zk-heading', tabindex: '-1' });
  const headTools = h('div', { class: 'zk-head-tools' });
  const area = h('div', { class: 'zk-area' });
  const message = h('p', { class: 'zk-message', role: 'status', 'aria-live': 'polite' });
  const checkBtn = button('zk-check', () => result(order[index], host.check(order[index])), null, t('check'));
  const againBtn = button('zk-again', () => {
    const pos = order[index];
    host.reset(pos);
    host.entry(pos).state.last = '';
    host.entry(pos).state.restored = false;
    showMessage('', '');
    againBtn.hidden = true;
  }, null, t('tryAgain'));
  const feedback = h('div', { class: 'zk-feedback' }, message, checkBtn, againBtn);
  const foot = h('p', { class: 'zk-foot' });
  const main = h('main', { class: 'zk-main' }, h('div', { class: 'zk-head' }, heading, headTools), area, feedback, foot);
  const fondo = prop('imaxefondo');
  if (fondo) {
    /** The picture's offset `a` on the stage (`n` pixels across) as a percentage. */
    const at = (a, n) => `${((parseInt(book.attr('imaxefondo', a, '0'), 10) || 0) / n) * 100}%`;
    const img = h('img', { class: 'zk-backdrop', src: url(fondo), alt: '', 'aria-hidden': 'true', onerror: () => img.remove(),
      style: { left: at('posx', 800), top: at('posy', 600), opacity: percent('imaxefondo', 'trans') / 100 } });
    main.prepend(img);
  }

  // ---- Bar
  /** A button showing a symbol, named by the player text `key`. */
  const navBtn = (cls, sym, key, onclick, pressed) => button(cls, onclick, { 'aria-label': t(key), title: t(key), 'aria-pressed': pressed },
    hidden(sym));
  const firstBtn = navBtn('zk-first', '\u00AB', 'first', () => go(0));
  const prevBtn = navBtn('zk-prev', '\u2039', 'previous', () => go(index - 1));
  const nextBtn = navBtn('zk-next', '\u203A', 'next', () => {
    if (index === order.length - 1) follow(finalLink, { own: true });
    else go(index + 1);
  });
  const lastBtn = navBtn('zk-last', '\u00BB', 'last', () => go(order.length - 1));
  const count = h('span', { class: 'zk-count' });
  const tools = h('div', { class: 'zk-tools' });
  const bar = h('footer', { class: 'zk-bar' },
    h('nav', { class: 'zk-nav', 'aria-label': t('navigation') }, firstBtn, prevBtn, count, nextBtn, lastBtn), tools);
  const imbarra = prop('imbarra');
  if (!skin(bar, 'aspectoinf') && imbarra && url(imbarra)) bar.style.backgroundImage = cssUrl(url(imbarra));

  /** A button of the bar's tools; `pressed` ('true'/'false') makes it a toggle. */
  const tool = (cls, sym, key, fn, pressed) => append(tools, [navBtn('zk-tool ' + cls, sym, key, fn, pressed)]).lastChild;

  // Help: the book's help file by the link rule, else the built-in card.
  const axuda = prop('axuda');
  tool('zk-help', '?', 'help', () => {
    if (!(axuda && follow(axuda, { own: true }))) helpDialog(root, t);
  });

  // Report.
  const host = makeHost({ book, seed, t, announce, link: follow, maximise, onResult: (pos, r) => result(pos, { result: r }) });
  const activities = () => pages.filter((p) => host.isActivity(p.pos));
  const solvedCount = () => activities().filter((p) => host.entry(p.pos).state.solved).length;
  if (book.flag('informe')) {
    tool('zk-report', '\u2637', 'report', () => reportDialog(root, t, {
      pupil,
      rows: activities().map((p) => ({ pos: p.pos, title: p.env.cabeceira, state: host.entry(p.pos).state })),
    }));
  }

  // Background music and the sound button.
  const sonido = prop('sonido');
  let music = null;
  function startMusic() {
    if (!sonido || music) return Promise.resolve();
    music = audio.play(sonido, 'music', { loop: book.attr('sonido', 'modo') === '1', volume: percent('sonido', 'nivel') / 100 });
    return music ? music.play().catch((e) => { if (e && e.name === 'NotAllowedError') { music = null; throw e; } }) : Promise.resolve();
  }
  if (book.flag('botonson') || sonido) {
    const b = tool('zk-mute', '\u266B', 'sound', () => {
      setMuted(!isMuted());
      b.setAttribute('aria-pressed', !isMuted());
    }, 'true');
  }

  // Maximise: the stage may grow above 1:1, and a full-screen button.
  if (maximise) {
    root.classList.add('zk-max');
    const fs = tool('zk-fullscreen', '\u2922', 'fullscreen', () => {
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      else if (root.requestFullscreen) root.requestFullscreen().catch(() => {});
    }, 'false');
    document.addEventListener('fullscreenchange', () => fs.setAttribute('aria-pressed', !!document.fullscreenElement));
  }

  // About: author, identification, licence, attachments.
  tool('zk-about', 'i', 'about', () => aboutDialog(root, t, book, url));

  append(root, [band, menu, main, bar, live]);

  // ---- Evaluation feedback.
  /** Whether a page entry is checked with the Check button (an activity that does not finish itself). */
  const checkable = (e) => !!e.view.activity && !e.view.selfFinishing;
  // The config elements that hold the book's own right and wrong messages and sounds.
  const FEEDBACK = { right: 'correcto', wrong: 'incorrecto' };
  /** The message for a right or wrong answer: the page's own, else the book's, else the player's. */
  function messageFor(page, r) {
    const ev = page.env.evalua;
    const own = ev ? (r === 'right' ? ev.crt : ev.icrt) : '';
    const el = FEEDBACK[r];
    return own || (book.attr(el, 'modo') === '1' && prop(el) ? book.text(el) : t(r));
  }
  function showMessage(text, kind) {
    message.textContent = text;
    message.className = 'zk-message' + (kind ? ' zk-' + kind : '');
  }
  function result(pos, r) {
    const e = host.entry(pos);
    const el = FEEDBACK[r.result];
    if (el) {
      e.state.tries++;
      e.state.last = r.result;
      e.state.restored = false;
      if (!e.state.solved) {
        e.state.answer = answerText(e.view);
        bridge.call(r.result === 'right' ? 'avben' : 'avmal', pos);
      }
      if (r.result === 'right') e.state.solved = true;
      keep();
      const sound = book.attr(el, 'son').trim();
      if (sound) audio.play(sound, 'effects');
      if (order[index] === pos) {
        showMessage(messageFor(e.page, r.result) + (r.hint ? ' ' + r.hint : ''), r.result);
        againBtn.hidden = !checkable(e);
        updateNav();
      }
    } else if (order[index] === pos) {
      showMessage(r.hint || t('answerAll'), 'hint');
    }
  }

  // ---- Navigation and locks.
  function locks() {
    const pos = order[index];
    const e = host.entry(pos);
    const fwd = e.page.env.nonpasar && !e.state.solved;
    return { forward: fwd, back: e.page.env.atras };
  }
  function canGo(i, own) {
    if (i < 0 || i >= order.length || i === index) return false;
    if (own || index < 0) return true;
    const l = locks();
    return i > index ? !l.forward : !l.back;
  }
  const finalLink = prop('final');
  function updateNav() {
    const l = locks();
    const last = index === order.length - 1;
    firstBtn.disabled = prevBtn.disabled = index === 0 || l.back;
    lastBtn.disabled = last || l.forward;
    const finish = last && !!linkTarget(finalLink, rec);
    nextBtn.disabled = l.forward || (last && !finish);
    nextBtn.title = t(finish ? 'finish' : 'next');
    nextBtn.setAttribute('aria-label', nextBtn.title);
    count.textContent = t('pageOf', { n: index + 1, m: order.length });
  }

  // Sound that starts by itself needs a click first in most browsers: a start cover collects it.
  let cover = null;
  function needCover(err) {
    if (cover || (err && err.name !== 'NotAllowedError')) return;
    const btn = button('zk-start', () => {
      cover.remove();
      startMusic().catch(() => {});
      const e = host.entry(order[index]);
      if (e.page.env.son?.auto) playPageSound(e);
      heading.focus();
    }, null, t('start'));
    cover = h('div', { class: 'zk-cover' }, btn);
    root.append(cover);
    btn.focus();
  }
  function playPageSound(e) {
    const b = headTools.querySelector('button.zk-sound');
    if (!b) return;
    if (b.getAttribute('aria-pressed') !== 'true') b.click();
    const a = e.ctx?.audio?.playing?.('voice');
    if (a) a.play().catch(needCover);
  }

  function go(i, { own = false, focus = true } = {}) {
    if (!canGo(i, own)) return false;
    if (index >= 0) host.leave(order[index]);
    index = i;
    const pos = order[i];
    const e = host.entry(pos);
    const page = e.page;
    const named = !!page.env.cabeceira.trim();
    heading.textContent = named ? page.env.cabeceira : t('pageOf', { n: i + 1, m: order.length });
    heading.classList.toggle('zk-quiet', !named);
    foot.textContent = page.env.pe;
    foot.hidden = !page.env.pe.trim();
    headTools.replaceChildren();
    if (page.env.son && e.ctx?.audio) headTools.append(e.ctx.audio.button(page.env.son.src, t('playSound')));
    if (page.env.mais) headTools.append(linkControl(page.env.mais.ir, '+ ' + page.env.mais.text, 'zk-more', true));
    area.replaceChildren(e.view.el);
    checkBtn.hidden = !checkable(e);
    feedback.hidden = !e.view.activity;
    // A page restored from an earlier visit shows afresh: its answers were not kept.
    const last = e.state.restored ? '' : e.state.last;
    showMessage(last ? messageFor(page, last) : '', last);
    againBtn.hidden = !(checkable(e) && last);
    if (pos === pages.length) finished = true;
    updateNav();
    host.start(pos);
    if (page.env.son?.auto) playPageSound(e);
    bridge.call('paxina', pos);
    keep();
    if (focus) heading.focus({ preventScroll: false });
    area.scrollTop = 0;
    return true;
  }


  // Keys reach the player when the focus is inside it or nowhere in particular (the page's body).
  document.addEventListener('keydown', (ev) => {
    const tgt = ev.target;
    const mine = tgt === document.body || tgt === document.documentElement || root.contains(tgt);
    if (!mine || ev.defaultPrevented || root.querySelector('dialog[open]')) return;
    if (ev.key === 'Enter' && (ev.ctrlKey || ev.metaKey)) {
      if (!checkBtn.hidden) {
        ev.preventDefault();
        checkBtn.click();
      }
      return;
    }
    if (ev.key !== 'PageDown' && ev.key !== 'PageUp') return;
    if (tgt.closest?.('input,textarea,select,[contenteditable=""],[contenteditable=true],[role=slider],[role=spinbutton],[role=listbox],[role=grid]')) return;
    ev.preventDefault();
    const b = ev.key === 'PageDown' ? nextBtn : prevBtn;
    if (!b.disabled && !(ev.key === 'PageDown' && index === order.length - 1)) b.click();
  });

  // ---- Progress kept between visits: by the platform (through the SCORM script) and, for a
  // reload in the same tab, in session storage.
  let finished = false;
  const keepKey = 'zk-progress:' + name;
  // A page named in the address or by the page (a link into the book, preview) is opened as asked.
  const pinned = startPos !== 1;
  const progress = () => progressText({ at: order[index] ?? 1, finished,
    pages: pages.map((p) => host.state(p.pos)) });
  let keeping = false;
  /** Records the progress in the tab's session storage, once the current task is done. */
  function keep() {
    if (keeping) return;
    keeping = true;
    setTimeout(() => {
      keeping = false;
      try { sessionStorage.setItem(keepKey, progress()); } catch (e) { /* no session storage */ }
    }, 0);
  }
  /** Takes back the progress in `text`: whether it moved the pupil to another page (`move`). */
  function restore(text, move = true) {
    const p = readProgress(text, pages.length);
    if (!p) return false;
    finished = p.finished;
    p.pages.forEach((s, i) => {
      if (!s || !host.isActivity(i + 1)) return;
      Object.assign(host.state(i + 1), { solved: s.solved, tries: s.tries, last: s.solved ? 'right' : 'wrong', restored: true });
    });
    const i = order.indexOf(p.at);
    if (move && i >= 0 && i !== index) return go(i, { own: true, focus: false });
    if (index >= 0) updateNav();
    return false;
  }
  const saved = () => { try { return sessionStorage.getItem(keepKey); } catch (e) { return null; } };

  const bridge = makeBridge(root, {
    totalActiv: () => activities().length,
    totalBen: () => solvedCount(),
    setPupil: (name) => {
      pupil = name;
      pupilEl.textContent = name;
    },
    progress,
    restore: (text) => {
      keep(); // with an empty text a new attempt: what this tab kept is of an earlier one
      return restore(text);
    },
    answer: (pos) => (pos >= 1 && pos <= pages.length ? host.state(pos).answer || '' : ''),
    text: (key) => t(key),
    unrestored: () => { if (bridge.scripted() && saved()) restore(saved(), !pinned); },
  });

  if (!pages.length) {
    area.append(h('div', { class: 'zk-card', role: 'note' }, h('p', null, t('noPages'))));
    for (const b of [firstBtn, prevBtn, nextBtn, lastBtn]) b.disabled = true;
    feedback.hidden = true;
    return { go: () => false };
  }

  bridge.call('totalp', pages.length);
  const startIndex = Math.max(0, order.indexOf(startPos));
  // Without a SCORM script the tab's own record is all there is; with one, the platform answers first.
  const before = bridge.scripted() ? null : saved();
  go(startIndex, { own: true, focus: false });
  if (before) restore(before, !pinned);
  globalThis.performance?.mark?.('zk-first-page');

  if (sonido) startMusic().catch(needCover);

  return { go: (i) => go(i), follow };
}
