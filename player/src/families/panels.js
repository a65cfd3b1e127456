// Page family "panels": panel (27), measures (31) and pyramid (37).
import { addStyle, holdTouch } from '../ui/dom.js';
import * as A from './arith.js';
import { h, tx } from './numkit.js';

addStyle('zk-panels', `
.zp{display:flex;flex-direction:column;gap:.8rem;align-items:flex-start;max-width:100%}
.zp-tray{display:flex;flex-wrap:wrap;gap:.4rem;align-items:stretch}
.zp-piece{box-sizing:border-box;min-width:3rem;min-height:3rem;padding:.2rem;border:2px solid #555;border-radius:.3rem;
  background:#fff;color:#000;font:inherit;display:inline-flex;flex-direction:column;align-items:center;gap:.1rem}
.zp-piece img{max-width:5rem;max-height:4rem;object-fit:contain;pointer-events:none}
.zp-bg{position:absolute;left:0;top:0;width:100%;height:100%;object-fit:contain;pointer-events:none}
.zp-stage{background:#f7f7f7;outline:1px solid #bbb}
.zp-copy{position:absolute;margin:0;padding:0;border:0;background:transparent;cursor:grab;touch-action:none}
.zp-copy img{display:block;max-width:120px;max-height:120px;pointer-events:none}
.zp-copy:focus-visible{outline:3px solid #1a5fb4}
.zp-zone{box-sizing:border-box;width:min(38rem,100%);min-height:8rem;border:3px dashed #777;border-radius:.4rem;padding:.4rem;
  display:flex;flex-direction:column;gap:.4rem}
.zp-zone img.zp-main{max-width:100%;max-height:12rem;object-fit:contain;align-self:center}
.zp-zone.zp-bad{border-color:#c01c28;border-style:dotted;background:#fde7e9}
.zp-pyr{display:flex;flex-direction:column;align-items:center;gap:.3rem;align-self:stretch}
.zp-line{display:flex;gap:.2rem;justify-content:center}
.zp-box{box-sizing:border-box;width:2.2rem;height:2.4rem;font:inherit;font-size:1.3rem;text-align:center;
  border:2px solid #555;border-radius:.25rem;padding:0;text-transform:none}
.zp-given{background:#eee;display:inline-flex;align-items:center;justify-content:center}
.zp-gap{width:1rem}
.zp-line.zp-bad .zp-box:not(.zp-given){border:3px dashed #c01c28;background:#fde7e9}
`);

const attr = (e, name) => String((e.attrs && e.attrs[name]) ?? '').trim();

// ----------------------------------------------------------------------------------- panel

// Copies of the pictures go anywhere on the background picture: dragged from the tray (mouse,
// pen, touch), or added at the middle with Enter and moved with the arrow keys; Delete (or a
// drag out of the picture) takes a copy away.
function panelView(page, ctx) {
  const refs = page.all('etiqueta').map((e) => String(e.text ?? '').trim()).filter(Boolean);
  const scene = ctx.scene(600, 360);
  const stage = scene.stage;
  stage.classList.add('zp-stage');
  const bg = page.env && page.env.imaxe && page.env.imaxe.src;
  if (bg) {
    const img = ctx.img(bg, page.env.imaxe.alt || '');
    img.classList.add('zp-bg');
    stage.appendChild(img);
  }
  const el = h('div', { class: 'zp' });
  const pieceName = (i) => tx(ctx, 'picture', { n: i + 1 }, 'Picture {n}');
  let copies = 0;

  const place = (copy, x, y) => {
    const cx = Math.max(0, Math.min(600 - 20, x));
    const cy = Math.max(0, Math.min(360 - 20, y));
    copy.style.left = cx + 'px';
    copy.style.top = cy + 'px';
    copy.dataset.x = String(cx);
    copy.dataset.y = String(cy);
  };
  const stagePoint = (e) => {
    const r = stage.getBoundingClientRect();
    const k = scene.scale() || 1;
    return { x: (e.clientX - r.left) / k, y: (e.clientY - r.top) / k, inside: e.clientX >= r.left &&
      e.clientX <= r.right && e.clientY >= r.top && e.clientY <= r.bottom };
  };

  function makeCopy(i) {
    const copy = h('button', { type: 'button', class: 'zp-copy', 'aria-label': pieceName(i) });
    copy.appendChild(ctx.img(refs[i], ''));
    copy.addEventListener('keydown', (e) => {
      const step = e.shiftKey ? 1 : 10;
      const d = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, -step], ArrowDown: [0, step] }[e.key];
      if (d) {
        e.preventDefault();
        place(copy, +copy.dataset.x + d[0], +copy.dataset.y + d[1]);
      } else if (e.key === 'Delete' || e.key === 'Backspace') {
        e.preventDefault();
        copy.remove();
        tray.children[i].focus();
      }
    });
    drag(copy, copy, i);
    return copy;
  }

  // One pointer path: from a tray piece a new copy follows the pointer; a copy moves itself.
  function drag(handle, existing, i) {
    let moving = false;
    holdTouch(handle, () => moving);
    handle.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      const start = { x: e.clientX, y: e.clientY };
      let copy = existing;
      let offset = null;
      let moved = false;
      try { handle.setPointerCapture(e.pointerId); } catch { /* pointer gone */ }
      const onMove = (m) => {
        if (!moved && Math.hypot(m.clientX - start.x, m.clientY - start.y) < 4) return;
        moved = moving = true;
        m.preventDefault();
        if (!copy) {
          copy = makeCopy(i);
          stage.appendChild(copy);
          copies++;
        }
        if (!offset) offset = existing ? { x: stagePoint(e).x - +copy.dataset.x, y: stagePoint(e).y - +copy.dataset.y }
          : { x: 20, y: 20 };
        const p = stagePoint(m);
        place(copy, p.x - offset.x, p.y - offset.y);
      };
      const onUp = (u) => {
        handle.removeEventListener('pointermove', onMove);
        handle.removeEventListener('pointerup', onUp);
        handle.removeEventListener('pointercancel', onUp);
        moving = false;
        if (!moved) return;
        handle.dataset.dragged = '1';
        if (copy && (u.type === 'pointercancel' || !stagePoint(u).inside)) copy.remove();
      };
      handle.addEventListener('pointermove', onMove);
      handle.addEventListener('pointerup', onUp);
      handle.addEventListener('pointercancel', onUp);
    });
  }

  const tray = h('div', { class: 'zp-tray', role: 'group', 'aria-label': tx(ctx, 'pictures', {}, 'Pictures') });
  refs.forEach((ref, i) => {
    const piece = h('button', { type: 'button', class: 'zp-piece', 'aria-label': pieceName(i),
      style: { touchAction: 'none' } }, ctx.img(ref, ''));
    piece.addEventListener('click', () => {
      if (piece.dataset.dragged) {
        delete piece.dataset.dragged;
        return;
      }
      const copy = makeCopy(i);
      stage.appendChild(copy);
      copies++;
      place(copy, 280 + ((copies * 12) % 60) - 30, 160 + ((copies * 12) % 60) - 30);
      copy.focus();
    });
    drag(piece, null, i);
    tray.appendChild(piece);
  });
  el.append(scene.el, tray);
  return {
    activity: false,
    el,
    start() { scene.fit(); },
    check: () => ({ result: 'incomplete' }),
    reset() {
      for (const c of stage.querySelectorAll('.zp-copy')) c.remove();
    },
    destroy() {},
  };
}

// -------------------------------------------------------------------------------- measures

function measuresSetup(page) {
  const total = A.readMeasure(page.text('valor'));
  const items = page.all('etiqueta').map((e) => ({ value: A.readMeasure(e.text), raw: String(e.text ?? '').trim(),
    text: attr(e, 'texto'), pic: attr(e, 'imaxe') })).filter((it) => it.value !== null);
  return { total, items, ok: total !== null && items.length > 0 };
}

// Copies of the items go onto the main picture by drag and drop (or pick and place); a copy is
// taken back by dragging it to the tray, or with Delete. Right when the copies add up to the total.
function measuresView(page, ctx) {
  const s = measuresSetup(page);
  const question = attr(page.el('valor') || { attrs: {} }, 'texto');
  const el = h('div', { class: 'zp' });
  if (question) el.appendChild(h('p', { class: 'zn-text' }, question));
  if (!s.ok) {
    return { activity: false, el, start() {}, check: () => ({ result: 'incomplete' }), reset() {}, destroy() {} };
  }
  const caption = (it) => it.text || it.raw;
  const content = (it) => [it.pic ? ctx.img(it.pic, '') : null, h('span', null, caption(it))];
  const here = tx(ctx, 'dropHere', {}, 'Put them here');
  const zone = h('div', { class: 'zp-zone', 'aria-label': here }, h('span', { 'aria-hidden': 'true' }, here));
  const bg = page.env && page.env.imaxe && page.env.imaxe.src;
  if (bg) {
    const img = ctx.img(bg, page.env.imaxe.alt || '');
    img.classList.add('zp-main');
    zone.appendChild(img);
  }
  const placed = h('div', { class: 'zp-tray' });
  zone.appendChild(placed);
  const tray = h('div', { class: 'zp-tray', role: 'group', 'aria-label': tx(ctx, 'pictures', {}, 'Pictures') });
  const pieces = s.items.map((it, i) => {
    const b = h('button', { type: 'button', class: 'zp-piece' }, content(it));
    b.dataset.i = String(i);
    tray.appendChild(b);
    return b;
  });
  let dnd = null;
  const removeCopy = (copy) => {
    dnd.remove(copy);
    copy.remove();
    zone.classList.remove('zp-bad');
  };
  const copyOf = (i) => {
    const copy = h('button', { type: 'button', class: 'zp-piece zp-copied' }, content(s.items[i]));
    copy.dataset.i = String(i);
    copy.addEventListener('keydown', (e) => {
      if (e.key === 'Delete' || e.key === 'Backspace') {
        e.preventDefault();
        const next = copy.nextElementSibling || copy.previousElementSibling || pieces[i];
        removeCopy(copy);
        next.focus();
      }
    });
    return copy;
  };
  dnd = ctx.dnd({
    items: pieces,
    targets: [zone, tray],
    onDrop(item, target) {
      const copied = item.classList.contains('zp-copied');
      if (target === zone && !copied) {
        const copy = copyOf(+item.dataset.i);
        placed.appendChild(copy);
        dnd.add(copy);
        zone.classList.remove('zp-bad');
        return true;
      }
      if (target === tray && copied) {
        removeCopy(item);
        return true;
      }
      return false;
    },
  });
  el.append(zone, tray);
  const copies = () => [...placed.querySelectorAll('.zp-copied')];
  return {
    activity: true,
    el,
    start() {},
    check() {
      const list = copies();
      if (!list.length) return { result: 'incomplete' };
      const sum = list.reduce((acc, c) => acc + s.items[+c.dataset.i].value, 0);
      if (A.sameMeasure(sum, s.total)) return { result: 'right' };
      zone.classList.add('zp-bad');
      return { result: 'wrong' };
    },
    reset() { copies().forEach(removeCopy); },
    destroy() { dnd.destroy(); },
  };
}

// --------------------------------------------------------------------------------- pyramid

function pyramidRows(page) {
  return page.all('completa').map((e) => String(e.text ?? '').trim()).filter(Boolean);
}

// The first line is given; every other line is typed letter by letter into its boxes (a blank in
// a line is shown as a gap). A line is right when it matches as every typed answer does.
function pyramidView(page, ctx) {
  const rows = pyramidRows(page);
  const el = h('div', { class: 'zp' });
  const clue = String(page.text('texto') ?? '').trim();
  if (clue) el.appendChild(h('p', { class: 'zn-text' }, clue));
  const pyr = h('div', { class: 'zp-pyr' });
  el.appendChild(pyr);
  const lines = [];
  rows.forEach((word, r) => {
    const chars = Array.from(word);
    const line = h('div', { class: 'zp-line', role: 'group', 'aria-label': tx(ctx, 'line', { n: r + 1 }, 'Line {n}') });
    const boxes = [];
    let n = 0;
    for (const ch of chars) {
      if (ch === ' ') {
        line.appendChild(h('span', { class: 'zp-gap', 'aria-hidden': 'true' }));
        boxes.push(null);
        continue;
      }
      n++;
      if (r === 0) {
        line.appendChild(h('span', { class: 'zp-box zp-given' }, ch));
        continue;
      }
      const box = h('input', { type: 'text', class: 'zp-box', autocomplete: 'off', autocapitalize: 'off',
        spellcheck: 'false', maxlength: '1',
        'aria-label': tx(ctx, 'letter', { r: r + 1, n }, 'Line {r}, letter {n}') });
      boxes.push(box);
      line.appendChild(box);
    }
    pyr.appendChild(line);
    if (r > 0) lines.push({ word, line, boxes });
  });
  const all = lines.flatMap((l) => l.boxes.filter(Boolean));
  for (const l of lines) {
    const own = l.boxes.filter(Boolean);
    own.forEach((box, i) => {
      box.addEventListener('input', () => {
        l.line.classList.remove('zp-bad');
        if (box.value && own[i + 1]) own[i + 1].focus();
      });
      box.addEventListener('keydown', (e) => {
        if (e.key === 'Backspace' && !box.value && own[i - 1]) {
          e.preventDefault();
          own[i - 1].value = '';
          own[i - 1].focus();
        } else if (e.key === 'ArrowLeft' && own[i - 1]) {
          e.preventDefault();
          own[i - 1].focus();
        } else if (e.key === 'ArrowRight' && own[i + 1]) {
          e.preventDefault();
          own[i + 1].focus();
        }
      });
    });
  }
  const typed = (l) => l.boxes.map((b) => (b ? b.value : ' ')).join('');
  return {
    activity: lines.length > 0,
    el,
    start() {},
    check() {
      if (!lines.length || all.some((b) => !b.value.trim())) return { result: 'incomplete' };
      let ok = true;
      for (const l of lines) {
        const good = ctx.compare(typed(l), l.word);
        l.line.classList.toggle('zp-bad', !good);
        for (const b of l.boxes) if (b) b.toggleAttribute('aria-invalid', !good);
        if (!good) ok = false;
      }
      return { result: ok ? 'right' : 'wrong' };
    },
    reset() {
      for (const l of lines) {
        l.line.classList.remove('zp-bad');
        for (const b of l.boxes) if (b) {
          b.value = '';
          b.removeAttribute('aria-invalid');
        }
      }
    },
    destroy() {},
  };
}

export default {
  types: [27, 31, 37],
  isActivity(page) {
    if (page.type === 27) return false;
    if (page.type === 31) return measuresSetup(page).ok;
    return pyramidRows(page).length > 1;
  },
  build(page, ctx) {
    if (page.type === 27) return panelView(page, ctx);
    if (page.type === 31) return measuresView(page, ctx);
    return pyramidView(page, ctx);
  },
};
