// The clock face of the clock page: six faces drawn in SVG, two hands that can be dragged
// (mouse, pen, touch) or turned with the arrow keys when the pupil sets the time.
import { holdTouch } from '../ui/dom.js';
import { handAngles, hourAt, minuteAt } from './arith.js';
import { ARROWS } from './numkit.js';

const ROMAN = 'XII I II III IV V VI VII VIII IX X XI'.split(' ');

/** Sets the attributes of `el`. */
function set(el, attrs) {
  for (const [k, v] of Object.entries(attrs)) el.setAttribute(k, v);
  return el;
}

/** An SVG element with attributes. */
const svg = (tag, attrs = {}) => set(document.createElementNS('http://www.w3.org/2000/svg', tag), attrs);

/** The point at `deg` degrees clockwise from 12 and `r` units from the centre. */
const polar = (deg, r) => {
  const a = ((deg - 90) * Math.PI) / 180;
  return [100 + r * Math.cos(a), 100 + r * Math.sin(a)];
};

/**
 * The rings of numbers of each face, as [radius, font size, text of hour i] (the text is the hour
 * 1…12 when not given).
 */
const RINGS = {
  1: [[70, 18]],
  2: [[70, 14, (i) => ROMAN[i]]],
  5: [[66, 16], [89, 8, (i) => String(i * 5).padStart(2, '0')]],
  6: [[72, 16], [53, 9, (i) => (i ? i + 12 : '00')]],
};

/**
 * makeClock({face, time, movable, t, onChange}) → {el, time(), set(time), touched()}.
 * face: 1 arabic numerals, 2 roman numerals, 3 marks only, 4 bare, 5 minute ring, 6 24 hours.
 * t: the player texts, for the accessible names of the clock and its hands.
 */
export function makeClock({ face, time, movable, t, onChange }) {
  let h;
  let m;
  let touched;
  const root = svg('svg', { viewBox: '0 0 200 200', class: 'zn-clock', role: movable ? 'group' : 'img',
    focusable: 'false', 'aria-label': t('clock') });
  const add = (tag, attrs) => root.appendChild(svg(tag, attrs));
  add('circle', { cx: 100, cy: 100, r: 96, fill: '#fff', stroke: '#333', 'stroke-width': 4 });
  // Hour marks on every face but the bare one, minute marks on the faces without numbers.
  for (let i = 0; i < 60 && face !== 4; i++) {
    const hour = i % 5 === 0;
    if (!hour && face !== 3 && face !== 5) continue;
    const [x1, y1] = polar(i * 6, 92);
    const [x2, y2] = polar(i * 6, hour ? 82 : 87);
    add('line', { x1, y1, x2, y2, stroke: '#333', 'stroke-width': hour ? 3 : 1 });
  }
  for (let i = 0; i < 12; i++) {
    for (const [r, size, text = () => i || 12] of RINGS[face] || []) {
      const [x, y] = polar(i * 30, r);
      add('text', { x, y, 'text-anchor': 'middle', 'dominant-baseline': 'central', 'font-size': size,
        'font-family': 'sans-serif', fill: '#222', 'aria-hidden': 'true' }).textContent = text(i);
    }
  }
  const hands = add('g');

  // A hand pointing at 12; movable hands are sliders turned by the arrow keys.
  function hand(length, width, stroke, name, min, max) {
    const line = (colour, w) => svg('line', { x1: 100, y1: 100, x2: 100, y2: 100 - length, stroke: colour,
      'stroke-width': w, 'stroke-linecap': 'round' });
    const g = hands.appendChild(svg('g', { class: 'zn-hand' }));
    g.appendChild(line(stroke, width));
    if (movable) {
      // A wide invisible stroke makes the hand easy to catch with a finger.
      g.appendChild(line('transparent', 24));
      set(g, { tabindex: 0, role: 'slider', 'aria-label': t(name), 'aria-valuemin': min, 'aria-valuemax': max });
      g.addEventListener('keydown', turn);
    }
    return g;
  }
  // Arrows: the hour hand by an hour, the minute hand by five minutes (one with Shift).
  function turn(e) {
    const d = ARROWS[e.key];
    if (!d) return;
    // Up and right turn forwards, down and left back.
    const s = d[0] || -d[1];
    e.preventDefault();
    if (e.currentTarget === hourHand) h = (h + s + 12) % 12;
    else {
      const by = e.shiftKey ? 1 : 5;
      m = (((e.shiftKey ? m : Math.round(m / 5) * 5) + s * by) % 60 + 60) % 60;
    }
    change();
  }
  const hourHand = hand(50, 7, '#1a1a1a', 'hourHand', 1, 12);
  const minuteHand = hand(78, 4, '#1a5fb4', 'minuteHand', 0, 59);
  add('circle', { cx: 100, cy: 100, r: 5, fill: '#1a1a1a' });

  // Turns the hands to the time and tells it to screen readers.
  function draw() {
    const a = handAngles({ h, m });
    for (const [g, deg, now, text] of [[hourHand, a.hour, h || 12, h || 12],
      [minuteHand, a.minute, m, String(m).padStart(2, '0')]]) {
      g.setAttribute('transform', `rotate(${deg} 100 100)`);
      if (movable) set(g, { 'aria-valuenow': now, 'aria-valuetext': text });
    }
  }
  function change() {
    touched = true;
    draw();
    onChange();
  }

  if (movable) {
    root.style.touchAction = 'none';
    let drag = null;
    holdTouch(root, () => drag);
    // The pointer's distance from the centre (the face is 200 units wide) and its angle
    // clockwise from 12.
    const where = (e) => {
      const r = root.getBoundingClientRect();
      const x = e.clientX - (r.left + r.width / 2);
      const y = e.clientY - (r.top + r.height / 2);
      return [(Math.hypot(x, y) * 200) / r.width, (Math.atan2(x, -y) * 180) / Math.PI];
    };
    const near = (deg, a) => Math.abs(((a - deg + 540) % 360) - 180) <= 25;
    const up = (e) => {
      if (drag?.id === e.pointerId) drag = null;
    };
    for (const [type, on] of Object.entries({
      // A press near a hand takes it: within 55 of the 100 units of the radius the hour hand
      // wins when both are near, further out the minute hand.
      pointerdown(e) {
        if (e.button !== 0) return;
        const [dist, a] = where(e);
        const at = handAngles({ h, m });
        const hourNear = near(at.hour, a) && dist <= 60;
        const minuteNear = near(at.minute, a) && dist <= 90;
        const which = hourNear && (dist <= 55 || !minuteNear) ? hourHand : minuteNear ? minuteHand : null;
        if (!which) return;
        e.preventDefault();
        drag = { which, id: e.pointerId };
        which.focus();
        try { root.setPointerCapture(e.pointerId); } catch { /* pointer gone */ }
      },
      pointermove(e) {
        if (!drag || e.pointerId !== drag.id) return;
        const a = where(e)[1];
        if (drag.which === hourHand) h = hourAt(a - m / 2);
        else m = minuteAt(a);
        change();
      },
      pointerup: up,
      pointercancel: up,
    })) root.addEventListener(type, on);
  }
  const setTime = (time) => {
    h = time.h % 12;
    m = time.m;
    touched = false;
    draw();
  };
  setTime(time);
  return { el: root, time: () => ({ h, m }), set: setTime, touched: () => touched };
}
