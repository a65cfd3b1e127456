// Page family "panels": panel (27), measures (31) and pyramid (37).
import { holdTouch, h } from '../ui/dom.js';
import * as A from './arith.js';
import { view, result, btn, hidden, judge, ARROWS, body, say, attr } from './numkit.js';
import { letterBox, chain } from './grids.js';

const { str } = A;


/** The page's picture (if it has one) as an image of class `cls`. */
function backdrop(page, ctx, cls) {
  const pic = page.env.imaxe;
  if (!pic) return null;
  const img = ctx.img(pic.src, pic.alt || '');
  img.classList.add(cls);
  return img;
}

/** The tray of the pictures to take copies of. */
const pictures = (ctx, kids) => h('div', { class: 'zp-tray', role: 'group', 'aria-label': ctx.t('pictures') }, kids);

const removes = (e) => e.key === 'Delete' || e.key === 'Backspace';

// ----------------------------------------------------------------------------------- panel

// Copies of the pictures go anywhere on the background picture: dragged from the tray (mouse,
// pen, touch), or added at the middle with Enter and moved with the arrow keys; Delete (or a
// drag out of the picture) takes a copy away.
function panelView(page, ctx) {
  const refs = page.all('etiqueta').map((e) => str(e.text)).filter(Boolean);
  const scene = ctx.scene();
  const { stage } = scene;
  stage.classList.add('zp-stage');
  const bg = backdrop(page, ctx, 'zp-bg');
  if (bg) stage.appendChild(bg);
  const pieceName = (i) => ctx.t('picture', { n: i + 1 });
  let copies = 0;

  // Puts a copy at x, y on the picture (kept inside it).
  const place = (copy, x, y) => {
    const { style, dataset } = copy;
    dataset.x = Math.max(0, Math.min(580, x));
    dataset.y = Math.max(0, Math.min(340, y));
    style.left = dataset.x + 'px';
    style.top = dataset.y + 'px';
  };
  // Where a pointer event falls on the picture, in its own units, and whether it is inside.
  const stagePoint = (e) => {
    const r = stage.getBoundingClientRect();
    const k = scene.scale() || 1;
    return { x: (e.clientX - r.left) / k, y: (e.clientY - r.top) / k, inside: e.clientX >= r.left &&
      e.clientX <= r.right && e.clientY >= r.top && e.clientY <= r.bottom };
  };

  // A new copy of picture i on the picture (its place still to be set).
  function addCopy(i) {
    const copy = btn('zp-copy', { 'aria-label': pieceName(i), onkeydown(e) {
      const d = ARROWS[e.key];
      const step = e.shiftKey ? 1 : 10;
      if (d) {
        e.preventDefault();
        place(copy, +copy.dataset.x + d[0] * step, +copy.dataset.y + d[1] * step);
      } else if (removes(e)) {
        e.preventDefault();
        copy.remove();
        tray.children[i].focus();
      }
    } }, ctx.img(refs[i], ''));
    drag(copy, copy, i);
    stage.appendChild(copy);
    copies++;
    return copy;
  }

  // One pointer path: from a tray piece a new copy follows the pointer; a copy moves itself.
  function drag(handle, existing, i) {
    let moving = false;
    holdTouch(handle, () => moving);
    handle.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      let copy = existing;
      let offset = null;
      let moved = false;
      try { handle.setPointerCapture(e.pointerId); } catch { /* pointer gone */ }
      handle.onpointermove = (m) => {
        if (!moved && Math.hypot(m.clientX - e.clientX, m.clientY - e.clientY) < 4) return;
        moved = moving = true;
        m.preventDefault();
        copy = copy || addCopy(i);
        if (!offset) {
          const p = stagePoint(e);
          offset = existing ? { x: p.x - copy.dataset.x, y: p.y - copy.dataset.y } : { x: 20, y: 20 };
        }
        const p = stagePoint(m);
        place(copy, p.x - offset.x, p.y - offset.y);
      };
      handle.onpointerup = handle.onpointercancel = (u) => {
        handle.onpointermove = handle.onpointerup = handle.onpointercancel = null;
        moving = false;
        if (!moved) return;
        handle.dataset.dragged = '1';
        if (copy && (u.type === 'pointercancel' || !stagePoint(u).inside)) copy.remove();
      };
    });
  }

  const tray = pictures(ctx, refs.map((ref, i) => {
    const piece = btn('zp-piece', { 'aria-label': pieceName(i), style: { touchAction: 'none' }, onclick() {
      if (piece.dataset.dragged) {
        delete piece.dataset.dragged;
        return;
      }
      const copy = addCopy(i);
      const off = ((copies * 12) % 60) - 30;
      place(copy, 280 + off, 160 + off);
      copy.focus();
    } }, ctx.img(ref, ''));
    drag(piece, null, i);
    return piece;
  }));
  return view(false, body(scene.el, tray), {
    start() { scene.fit(); },
    reset() {
      for (const c of stage.querySelectorAll('.zp-copy')) c.remove();
    },
  });
}

// -------------------------------------------------------------------------------- measures

function measuresSetup(page) {
  const total = A.readMeasure(page.text('valor'));
  const items = page.all('etiqueta').map((e) => ({ value: A.readMeasure(e.text), raw: str(e.text),
    text: str(e.attrs.texto), pic: str(e.attrs.imaxe) })).filter((it) => it.value !== null);
  return { total, items, ok: total !== null && items.length > 0 };
}

// Copies of the items go onto the main picture by drag and drop (or pick and place); a copy is
// taken back by dragging it to the tray, or with Delete. Right when the copies add up to the total.
function measuresView(page, ctx) {
  const { total, items, ok } = measuresSetup(page);
  const question = str(page.attr('valor', 'texto'));
  const el = body(say(question));
  if (!ok) return view(false, el);
  // An item's picture (if any) and caption; `i` marks a copy.
  const piece = (i, copied) => {
    const it = items[i];
    return btn('zp-piece' + (copied ? ' zp-copied' : ''), { dataset: { i } },
      it.pic ? ctx.img(it.pic, '') : null, h('span', null, it.text || it.raw));
  };
  const here = ctx.t('dropHere');
  const placed = h('div', { class: 'zp-tray' });
  const zone = h('div', { class: 'zp-zone', 'aria-label': here }, hidden('span', null, here),
    backdrop(page, ctx, 'zp-main'), placed);
  const pieces = items.map((_, i) => piece(i));
  const tray = pictures(ctx, pieces);
  const removeCopy = (copy) => {
    dnd.remove(copy);
    copy.remove();
    zone.classList.remove('zp-bad');
  };
  const dnd = ctx.dnd({
    items: pieces,
    targets: [zone, tray],
    onDrop(item, target) {
      const copied = item.classList.contains('zp-copied');
      if (target === zone && !copied) {
        const i = +item.dataset.i;
        const copy = piece(i, true);
        copy.addEventListener('keydown', (e) => {
          if (!removes(e)) return;
          e.preventDefault();
          const next = copy.nextElementSibling || copy.previousElementSibling || pieces[i];
          removeCopy(copy);
          next.focus();
        });
        placed.appendChild(copy);
        dnd.add(copy);
        zone.classList.remove('zp-bad');
        return true;
      }
      const back = target === tray && copied;
      if (back) removeCopy(item);
      return back;
    },
  });
  el.append(zone, tray);
  const copies = () => [...placed.querySelectorAll('.zp-copied')];
  return view(true, el, {
    check() {
      const list = copies();
      if (!list.length) return result();
      const good = A.sameMeasure(list.reduce((sum, c) => sum + items[c.dataset.i].value, 0), total);
      if (!good) zone.classList.add('zp-bad');
      return result(good);
    },
    reset() { copies().forEach(removeCopy); },
    destroy() { dnd.destroy(); },
  });
}

// --------------------------------------------------------------------------------- pyramid

function pyramidRows(page) {
  return page.all('completa').map((e) => str(e.text)).filter(Boolean);
}

// The first line is given; every other line is typed letter by letter into its boxes (a blank in
// a line is shown as a gap). A line is right when it matches as every typed answer does.
function pyramidView(page, ctx) {
  const clue = str(page.text('texto'));
  const pyr = h('div', { class: 'zp-pyr' });
  const lines = []; // {word, line, boxes: [input or null for a gap]}
  pyramidRows(page).forEach((word, r) => {
    const line = h('div', { class: 'zp-line', role: 'group', 'aria-label': ctx.t('line', { n: r + 1 }) });
    const boxes = [];
    let n = 0;
    for (const ch of word) {
      if (ch === ' ') {
        line.appendChild(hidden('span', 'zp-gap'));
        boxes.push(null);
      } else if (r) {
        const box = letterBox(ctx.t('letter', { r: r + 1, n: ++n }), 'zp-box');
        boxes.push(box);
        line.appendChild(box);
      } else line.appendChild(h('span', { class: 'zp-box zp-given' }, ch));
    }
    pyr.appendChild(line);
    if (!r) return;
    lines.push({ word, line, boxes });
    // Typing moves on to the next box; Backspace in an empty box clears the one before.
    const own = boxes.filter(Boolean);
    chain(own, () => line.classList.remove('zp-bad'));
    own.forEach((box, i) => {
      box.addEventListener('keydown', (e) => {
        const back = e.key === 'Backspace' && !box.value;
        const to = back || e.key === 'ArrowLeft' ? own[i - 1] : e.key === 'ArrowRight' ? own[i + 1] : null;
        if (!to) return;
        e.preventDefault();
        if (back) to.value = '';
        to.focus();
      });
    });
  });
  const el = body(say(clue), pyr);
  // Marks a line right or wrong (unmarked when `bad` is false); gives `bad`.
  const mark = (l, bad) => {
    for (const b of l.boxes) if (b) attr(b, 'aria-invalid', bad ? 'true' : null);
    return l.line.classList.toggle('zp-bad', bad);
  };
  return view(lines.length > 0, el, {
    check() {
      if (!lines.length || lines.some((l) => l.boxes.some((b) => b && !b.value.trim()))) return result();
      return judge(lines, (l) => mark(l, !ctx.compare(l.boxes.map((b) => (b ? b.value : ' ')).join(''), l.word)));
    },
    reset() {
      for (const l of lines) {
        mark(l, false);
        for (const b of l.boxes) if (b) b.value = '';
      }
    },
  });
}

export default {
  types: [27, 31, 37],
  isActivity(page) {
    if (page.type === 27) return false;
    if (page.type === 31) return measuresSetup(page).ok;
    return pyramidRows(page).length > 1;
  },
  build(page, ctx) {
    return (page.type === 27 ? panelView : page.type === 31 ? measuresView : pyramidView)(page, ctx);
  },
};
