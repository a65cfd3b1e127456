// The clock face of the clock page: six faces drawn in SVG, two hands that can be dragged
// (mouse, pen, touch) or turned with the arrow keys when the pupil sets the time.
import { holdTouch } from '../ui/dom.js';
import { handAngles, hourAt, minuteAt } from './arith.js';

const NS = 'http://www.w3.org/2000/svg';
const ROMAN = ['XII', 'I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX', 'X', 'XI'];

function svg(tag, attrs = {}, text) {
  const el = document.createElementNS(NS, tag);
  for (const [k, v] of Object.entries(attrs)) el.setAttribute(k, String(v));
  if (text != null) el.textContent = text;
  return el;
}

const polar = (deg, r) => {
  const a = ((deg - 90) * Math.PI) / 180;
  return [100 + r * Math.cos(a), 100 + r * Math.sin(a)];
};

/**
 * makeClock({face, time, movable, names, onChange}) → {el, time(), set(time), touched()}.
 * face: 1 arabic numerals, 2 roman numerals, 3 marks only, 4 bare, 5 minute ring, 6 24 hours.
 * names: {hour, minute} for the hands' accessible names.
 */
export function makeClock({ face, time, movable, names, onChange = () => {} }) {
  let h = time.h % 12;
  let m = time.m;
  let touched = false;
  const root = svg('svg', { viewBox: '0 0 200 200', class: 'zn-clock', role: movable ? 'group' : 'img',
    focusable: 'false' });
  root.appendChild(svg('circle', { cx: 100, cy: 100, r: 96, fill: '#fff', stroke: '#333', 'stroke-width': 4 }));
  if (face !== 4) {
    for (let i = 0; i < 60; i++) {
      const hour = i % 5 === 0;
      if (face === 1 || face === 2 || face === 6) {
        if (!hour) continue;
      }
      const [x1, y1] = polar(i * 6, 92);
      const [x2, y2] = polar(i * 6, hour ? 82 : 87);
      root.appendChild(svg('line', { x1, y1, x2, y2, stroke: '#333', 'stroke-width': hour ? 3 : 1 }));
    }
  }
  const label = (deg, r, text, size) => {
    const [x, y] = polar(deg, r);
    root.appendChild(svg('text', { x, y, 'text-anchor': 'middle', 'dominant-baseline': 'central',
      'font-size': size, 'font-family': 'sans-serif', fill: '#222', 'aria-hidden': 'true' }, text));
  };
  for (let i = 0; i < 12; i++) {
    const n = i === 0 ? 12 : i;
    if (face === 1) label(i * 30, 70, n, 18);
    if (face === 2) label(i * 30, 70, ROMAN[i], 14);
    if (face === 5) {
      label(i * 30, 66, n, 16);
      label(i * 30, 89, String(i * 5).padStart(2, '0'), 8);
    }
    if (face === 6) {
      label(i * 30, 72, n, 16);
      label(i * 30, 53, i === 0 ? '00' : n + 12, 9);
    }
  }
  const hands = svg('g');
  root.appendChild(hands);

  function hand(length, width, colour, name) {
    const g = svg('g', { class: 'zn-hand' });
    const line = svg('line', { x1: 100, y1: 100, x2: 100, y2: 100 - length, stroke: colour,
      'stroke-width': width, 'stroke-linecap': 'round' });
    g.appendChild(line);
    if (movable) {
      // A wide invisible stroke makes the hand easy to catch with a finger.
      g.appendChild(svg('line', { x1: 100, y1: 100, x2: 100, y2: 100 - length, stroke: 'transparent',
        'stroke-width': 24, 'stroke-linecap': 'round' }));
      g.setAttribute('tabindex', '0');
      g.setAttribute('role', 'slider');
      g.setAttribute('aria-label', name);
    }
    hands.appendChild(g);
    return g;
  }
  const hourHand = hand(50, 7, '#1a1a1a', names.hour);
  const minuteHand = hand(78, 4, '#1a5fb4', names.minute);
  root.appendChild(svg('circle', { cx: 100, cy: 100, r: 5, fill: '#1a1a1a' }));

  function draw() {
    const a = handAngles({ h, m });
    hourHand.setAttribute('transform', `rotate(${a.hour} 100 100)`);
    minuteHand.setAttribute('transform', `rotate(${a.minute} 100 100)`);
    if (movable) {
      const hh = h === 0 ? 12 : h;
      hourHand.setAttribute('aria-valuemin', '1');
      hourHand.setAttribute('aria-valuemax', '12');
      hourHand.setAttribute('aria-valuenow', String(hh));
      hourHand.setAttribute('aria-valuetext', String(hh));
      minuteHand.setAttribute('aria-valuemin', '0');
      minuteHand.setAttribute('aria-valuemax', '59');
      minuteHand.setAttribute('aria-valuenow', String(m));
      minuteHand.setAttribute('aria-valuetext', String(m).padStart(2, '0'));
    }
  }
  function change() {
    touched = true;
    draw();
    onChange();
  }

  if (movable) {
    root.style.touchAction = 'none';
    // Arrows: the hour hand by an hour, the minute hand by five minutes (one with Shift).
    const keys = (which) => (e) => {
      const up = e.key === 'ArrowUp' || e.key === 'ArrowRight';
      const down = e.key === 'ArrowDown' || e.key === 'ArrowLeft';
      if (!up && !down) return;
      e.preventDefault();
      const s = up ? 1 : -1;
      if (which === 'h') h = (h + s + 12) % 12;
      else {
        const by = e.shiftKey ? 1 : 5;
        m = (((e.shiftKey ? m : Math.round(m / 5) * 5) + s * by) % 60 + 60) % 60;
      }
      change();
    };
    hourHand.addEventListener('keydown', keys('h'));
    minuteHand.addEventListener('keydown', keys('m'));
    let drag = null;
    holdTouch(root, () => drag);
    const angle = (e) => {
      const r = root.getBoundingClientRect();
      const x = e.clientX - (r.left + r.width / 2);
      const y = e.clientY - (r.top + r.height / 2);
      return (Math.atan2(x, -y) * 180) / Math.PI;
    };
    // A press near a hand takes it: within 55 of the 100 units of the radius the hour hand
    // wins when both are near, further out the minute hand.
    const near = (deg, a) => Math.abs(((a - deg + 540) % 360) - 180) <= 25;
    root.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      const r = root.getBoundingClientRect();
      const dist = (Math.hypot(e.clientX - (r.left + r.width / 2), e.clientY - (r.top + r.height / 2)) * 200) / r.width;
      const a = angle(e);
      const at = handAngles({ h, m });
      const hourNear = near(at.hour, a) && dist <= 60;
      const minuteNear = near(at.minute, a) && dist <= 90;
      const which = hourNear && (dist <= 55 || !minuteNear) ? 'h' : minuteNear ? 'm' : null;
      if (!which) return;
      e.preventDefault();
      drag = { which, id: e.pointerId };
      (which === 'h' ? hourHand : minuteHand).focus();
      try { root.setPointerCapture(e.pointerId); } catch { /* pointer gone */ }
    });
    root.addEventListener('pointermove', (e) => {
      if (!drag || e.pointerId !== drag.id) return;
      const a = angle(e);
      if (drag.which === 'h') h = hourAt(a - m / 2);
      else m = minuteAt(a);
      change();
    });
    const up = (e) => {
      if (drag && e.pointerId === drag.id) drag = null;
    };
    root.addEventListener('pointerup', up);
    root.addEventListener('pointercancel', up);
  }
  draw();
  return {
    el: root,
    time: () => ({ h, m }),
    set(t) {
      h = t.h % 12;
      m = t.m;
      touched = false;
      draw();
    },
    touched: () => touched,
  };
}
