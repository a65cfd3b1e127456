// Drag and drop. One pointer path serves mouse, pen and touch: pointerdown captures the
// pointer, a move beyond 4 px starts the drag, a ghost copy follows the pointer (moved by
// transform) and the element under the pointer on release is the drop place. Keyboard and
// click users select then place: click, tap, Enter or Space on an item selects it
// (aria-pressed), the same on a target places it there, Esc cancels. Every step is announced.
import { addStyle, holdTouch, labelOf, tr } from './dom.js';

addStyle('zk-dnd', `
.zk-item{touch-action:none;cursor:grab;user-select:none;-webkit-user-select:none}
.zk-item[aria-pressed=true]{outline:3px solid #1a5fb4;outline-offset:2px;box-shadow:0 0 0 6px rgba(26,95,180,.25)}
.zk-item.zk-dragging{opacity:.4}
.zk-target{cursor:pointer}
.zk-target.zk-over{outline:3px dashed #1a5fb4;outline-offset:2px}
.zk-ghost{position:fixed;left:0;top:0;margin:0;pointer-events:none;z-index:10000;opacity:.85;box-shadow:0 4px 14px rgba(0,0,0,.35);cursor:grabbing}
@media (prefers-reduced-motion:reduce){.zk-item,.zk-ghost{transition:none!important}}
`);

const THRESHOLD = 4;
const NATIVE = /^(BUTTON|INPUT|SELECT|TEXTAREA|A)$/;

/**
 * makeDnd({items, targets, onDrop}, {announce, t}) →
 * {add(item), addTarget(el), remove(el), select(item|null), destroy()}.
 * onDrop(item, target, point) does the move; returning false refuses it (nothing changes).
 * `point` is the pointer's {x, y} (client coordinates) at the end of a drag, null otherwise.
 */
export function makeDnd(options, env = {}) {
  const { onDrop = () => {} } = options;
  const say = (key, en, vars) => {
    env.announce?.(tr(env.t, key, en, vars));
  };
  const items = new Set();
  const targets = new Set();
  const offs = [];
  let selected = null;
  let drag = null;
  let suppressClick = null;

  const on = (el, type, fn) => {
    el.addEventListener(type, fn);
    offs.push(() => el.removeEventListener(type, fn));
  };

  function select(item) {
    if (selected && selected !== item) selected.setAttribute('aria-pressed', 'false');
    selected = item;
    if (item) {
      item.setAttribute('aria-pressed', 'true');
      say('picked', 'Picked: {x}', { x: labelOf(item) });
    }
  }

  function cancel() {
    if (!selected) return;
    selected.setAttribute('aria-pressed', 'false');
    selected = null;
    say('cancelled', 'Cancelled');
  }

  function drop(item, target, point = null) {
    item.setAttribute('aria-pressed', 'false');
    if (selected === item) selected = null;
    const had = document.activeElement;
    const ok = onDrop(item, target, point) !== false;
    // Moving a focused element in the document drops its focus: give it back.
    if (had && had !== document.body && had.isConnected && document.activeElement !== had) had.focus({ preventScroll: true });
    const x = [labelOf(item), labelOf(target)].filter(Boolean).join(', ');
    if (ok) say('placed', 'Placed: {x}', { x });
    else say('notPlaced', 'Cannot go there: {x}', { x });
    return ok;
  }

  // The registered place an element belongs to, if any (the element itself or an ancestor).
  function targetAt(el, except) {
    for (let n = el; n; n = n.parentElement) {
      if (n !== except && targets.has(n)) return n;
      if (n === except) return null;
    }
    return null;
  }

  // A click on an item while another is selected places the selected one on the item's place
  // (the item itself when it is a target, else the target around it), unless that place is the
  // selected item's own home: then the click just selects the other item.
  function activate(el) {
    if (items.has(el)) {
      if (selected === el) return cancel();
      if (selected) {
        const place = targetAt(el, selected);
        const home = selected.parentElement ? targetAt(selected.parentElement, selected) : null;
        if (place && place !== home) return drop(selected, place);
      }
      return select(el);
    }
    if (selected && targets.has(el)) drop(selected, el);
  }

  function onClick(e) {
    const el = e.currentTarget;
    e.preventDefault();
    if (suppressClick === el) suppressClick = null; // the click that ends a drag
    else {
      e.stopPropagation();
      activate(el);
    }
  }

  /** Esc cancels a drag and the selection: whether there was one to cancel. */
  function escape(e) {
    if (e.key !== 'Escape' || !(selected || drag)) return false;
    if (drag) endDrag(null);
    cancel();
    return true;
  }

  function onKey(e) {
    const el = e.currentTarget;
    if (escape(e)) return e.preventDefault();
    if (NATIVE.test(el.tagName)) return; // native buttons click on Enter and Space themselves
    if (e.target !== el) return; // a key meant for a control inside a place (a tile in a bank)
    if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      e.stopPropagation();
      activate(el);
    }
  }

  function onDown(e) {
    if (e.button !== 0 || drag) return;
    const item = e.currentTarget;
    drag = { item, id: e.pointerId, x: e.clientX, y: e.clientY, ghost: null, over: null };
    try { item.setPointerCapture(e.pointerId); } catch { /* pointer already gone */ }
  }

  function onMove(e) {
    if (!drag || e.pointerId !== drag.id) return;
    const dx = e.clientX - drag.x;
    const dy = e.clientY - drag.y;
    if (!drag.ghost) {
      if (Math.hypot(dx, dy) < THRESHOLD) return;
      const r = drag.item.getBoundingClientRect();
      const g = drag.item.cloneNode(true);
      g.removeAttribute('id');
      g.setAttribute('aria-hidden', 'true');
      g.classList.add('zk-ghost');
      g.style.width = r.width + 'px';
      g.style.height = r.height + 'px';
      drag.left = r.left;
      drag.top = r.top;
      drag.ghost = g;
      document.body.appendChild(g);
      drag.item.classList.add('zk-dragging');
      if (selected && selected !== drag.item) selected.setAttribute('aria-pressed', 'false');
      selected = null;
    }
    e.preventDefault();
    drag.ghost.style.transform = `translate(${drag.left + dx}px,${drag.top + dy}px)`;
    const over = targetAt(document.elementFromPoint(e.clientX, e.clientY), drag.item);
    if (over !== drag.over) {
      if (drag.over) drag.over.classList.remove('zk-over');
      if (over) over.classList.add('zk-over');
      drag.over = over;
    }
  }

  function endDrag(e) {
    const d = drag;
    drag = null;
    if (!d) return;
    if (d.over) d.over.classList.remove('zk-over');
    if (!d.ghost) return; // a plain press: the click that follows selects
    d.ghost.remove();
    d.item.classList.remove('zk-dragging');
    suppressClick = d.item;
    setTimeout(() => { if (suppressClick === d.item) suppressClick = null; }, 0);
    if (!e) return;
    const target = targetAt(document.elementFromPoint(e.clientX, e.clientY), d.item);
    if (target) drop(d.item, target, { x: e.clientX, y: e.clientY });
  }

  // The end of the pointer's drag: a release drops, a cancel or a lost capture does not.
  function onEnd(e) {
    if (drag && e.pointerId === drag.id) endDrag(e.type === 'pointerup' ? e : null);
  }

  /** Makes an item or a place reachable and usable by keyboard and click. */
  function activable(el) {
    if (!NATIVE.test(el.tagName)) {
      if (!el.hasAttribute('role')) el.setAttribute('role', 'button');
      if (!el.hasAttribute('tabindex')) el.tabIndex = 0;
    }
    if (!items.has(el) && !targets.has(el)) {
      on(el, 'click', onClick);
      on(el, 'keydown', onKey);
    }
  }

  function add(item) {
    if (items.has(item)) return item;
    activable(item);
    items.add(item);
    item.classList.add('zk-item');
    item.setAttribute('aria-pressed', 'false');
    if (item.tagName === 'IMG') item.draggable = false;
    for (const img of item.querySelectorAll('img')) img.draggable = false;
    on(item, 'pointerdown', onDown);
    on(item, 'pointermove', onMove);
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) on(item, type, onEnd);
    holdTouch(item, () => drag?.item === item && drag.ghost);
    return item;
  }

  function addTarget(el) {
    if (targets.has(el)) return el;
    el.classList.add('zk-target');
    activable(el);
    targets.add(el);
    return el;
  }

  function remove(el) {
    items.delete(el);
    targets.delete(el);
    if (selected === el) selected = null;
  }

  for (const t of options.targets || []) addTarget(t);
  for (const i of options.items || []) add(i);

  on(document, 'keydown', escape);

  return {
    add,
    addTarget,
    remove,
    select: (item) => (item ? select(item) : cancel()),
    destroy() {
      drag?.ghost?.remove();
      drag = null;
      for (const off of offs.splice(0)) off();
      items.clear();
      targets.clear();
      selected = null;
    },
  };
}
