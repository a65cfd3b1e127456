// Page family "numbers": clock (25), operations (26), operations 2 (33), fractions (40) and
// fractions 2 (41).
import { addStyle } from '../ui/dom.js';
import * as A from './arith.js';
import { h, tx, makeDigits, button } from './numkit.js';
import { layOut, opText } from './columns.js';
import { makeClock } from './clock.js';

addStyle('zk-numbers-clock', `
.zn-clock{width:min(15rem,100%);height:auto;display:block}
.zn-hand{cursor:grab}
.zn-hand:focus{outline:none}
.zn-hand:focus-visible line:first-child{stroke:#c64600}
.zn-readout{font-size:1.4rem;font-variant-numeric:tabular-nums}
`);

const numbers = (page) => page.all('numero').map((e) => String(e.text ?? '').trim());
const modeOf = (page) => A.intIn(page.text('modo'), 0, 9, 0);

// ---------------------------------------------------------------------------------- clock

function clockSetup(page) {
  const mode = modeOf(page);
  const face = A.intIn(page.text('forma'), 1, 6, 1);
  const stored = A.parseTime(page.attr('reloxo', 'hora'));
  // A mode without a valid stored time behaves as its random form.
  const random = mode >= 3 || !stored;
  const task = mode === 0 || mode === 4 ? 'read' : mode === 1 || mode === 5 ? 'set' : 'free';
  return { mode, face, stored, random, task };
}

function clockView(page, ctx) {
  const s = clockSetup(page);
  const words = String(page.text('reloxo') ?? '').trim();
  const pick = () => (s.random ? A.randomTime(ctx.rand, s.face === 6) : s.stored);
  let target = pick();
  const text = String(page.text('texto') ?? '').trim();
  const el = h('div', { class: 'zn' });
  if (text) el.appendChild(h('p', { class: 'zn-text' }, text));
  const names = { hour: tx(ctx, 'hourHand', {}, 'Hour hand'), minute: tx(ctx, 'minuteHand', {}, 'Minute hand') };
  const readout = h('p', { class: 'zn-readout', 'aria-live': 'off' });
  const showTime = (t) => A.formatTime({ h: s.face === 6 ? t.h : t.h % 12 || 12, m: t.m });
  let input = null;
  let prompt = null;
  const clock = makeClock({
    face: s.face,
    time: s.task === 'set' ? { h: 0, m: 0 } : target,
    movable: s.task !== 'read',
    names,
    onChange: () => {
      if (s.task === 'free') readout.textContent = showTime(clock.time());
      clock.el.classList.remove('zn-bad');
    },
  });
  clock.el.setAttribute('aria-label', tx(ctx, 'clock', {}, 'Clock'));
  const setPrompt = () => {
    if (prompt) prompt.textContent = tx(ctx, 'setClock', { x: !s.random && words ? words : showTime(target) },
      'Set the clock to {x}');
  };
  if (s.task === 'set') {
    prompt = h('p', { class: 'zn-text' });
    setPrompt();
    el.appendChild(prompt);
  }
  el.appendChild(clock.el);
  if (s.task === 'read') {
    const label = tx(ctx, 'typeTime', {}, 'Time (hh:mm)');
    input = h('input', { type: 'text', inputmode: 'numeric', autocomplete: 'off', placeholder: 'hh:mm',
      'aria-label': label, oninput: () => input.classList.remove('zn-bad') });
    el.appendChild(h('label', { class: 'zn-answer zn-row' }, h('span', null, label), input));
  }
  if (s.task === 'free') {
    readout.textContent = showTime(clock.time());
    el.appendChild(readout);
  }
  const fresh = () => {
    if (s.random) {
      target = pick();
      setPrompt();
    }
    if (input) input.value = '';
    clock.el.classList.remove('zn-bad');
    if (input) input.classList.remove('zn-bad');
    if (s.task === 'set') clock.set({ h: 0, m: 0 });
    else clock.set(target);
    if (s.task === 'free') readout.textContent = showTime(clock.time());
  };
  return {
    activity: s.task !== 'free',
    el,
    start() {},
    check() {
      if (s.task === 'read') {
        if (!input.value.trim()) return { result: 'incomplete' };
        if (A.sameOnFace(A.parseTime(input.value), target)) return { result: 'right' };
        input.classList.add('zn-bad');
        return { result: 'wrong' };
      }
      if (s.task === 'set') {
        if (!clock.touched()) return { result: 'incomplete' };
        if (A.sameOnFace(clock.time(), target)) return { result: 'right' };
        clock.el.classList.add('zn-bad');
        return { result: 'wrong' };
      }
      return { result: 'incomplete' };
    },
    reset: fresh,
    destroy() {},
  };
}

// ----------------------------------------------------------------------------- operations

/** An operations page (26) or a generated one (33): columns, boxes and the input tools. */
function operationView(page, ctx, generated) {
  const mode = A.intIn(page.text('modo'), 0, 2, 0);
  const code = page.text('forma');
  const nums = numbers(page);
  const make = () => (generated ? A.generateOperation(ctx.rand, code, nums[0], nums[1])
    : A.makeOperation(A.opKind(code), nums));
  let op = make();
  const el = h('div', { class: 'zn' });
  if (!op) {
    // Nothing to solve (no numbers, a division by zero): the numbers as they were written.
    el.appendChild(h('p', { class: 'zn-text' }, [nums.join(` ${code} `)]));
    return { activity: false, el, start() {}, check: () => ({ result: 'incomplete' }), reset() {}, destroy() {} };
  }
  const digits = makeDigits(ctx, mode);
  const holder = h('div', { class: 'zn-row' });
  let laid = layOut(ctx, op, digits);
  holder.appendChild(laid.el);
  el.appendChild(holder);
  const tools = digits.tools();
  if (tools) el.appendChild(tools);
  const renew = () => {
    digits.reset();
    op = make();
    laid = layOut(ctx, op, digits);
    holder.replaceChildren(laid.el);
    ctx.announce(opText(op));
  };
  if (generated) el.appendChild(button(tx(ctx, 'newExercise', {}, 'New exercise'), renew));
  return {
    activity: true,
    el,
    start() {},
    check() {
      digits.unmarkAll();
      return { result: laid.check() };
    },
    reset() {
      if (generated) renew();
      else digits.clear();
    },
    destroy() { digits.destroy(); },
  };
}

// ------------------------------------------------------------------------------ fractions

const SHOWN = { '+': '+', '-': '\u2212', x: '\u00d7', ':': ':' };

/** The stored fractions page: the numbers, the sign and the expected result (null: none). */
function fractionTask(page) {
  const [a, b, c, d, e, f] = numbers(page).map(A.readInt);
  const sign = String(page.text('forma') || '+').trim();
  const op = A.fracOp(sign);
  let expected = op && [a, b, c, d].every((v) => v !== null) ? A.fracResult(a, b, op, c, d) : null;
  // A sign the player cannot work out (such as "="): the author's own result is the answer.
  if (!op && e !== null && f !== null) expected = A.reduce(e, f);
  const ok = [a, b, c, d].every((v) => v !== null) && !!expected;
  return { a, b, c, d, sign, op, expected, ok };
}

function fractionView(page, ctx, generated) {
  const mode = A.intIn(page.text('modo'), 0, 1, 0);
  const nums = numbers(page);
  const same = page.text('valor').trim() === '1';
  const sign = String(page.text('forma') || '+').trim() || '+';
  const make = () => {
    if (!generated) return fractionTask(page);
    const op = A.fracOp(sign) || '+';
    const f = A.generateFractions(ctx.rand, nums[0], nums[1], op, same);
    return { ...f, sign, op, expected: A.fracResult(f.a, f.b, op, f.c, f.d), ok: true };
  };
  let task = make();
  const el = h('div', { class: 'zn' });
  const pic = page.env && page.env.imaxe && page.env.imaxe.src;
  const frac = (n, d) => h('span', { class: 'zn-frac', role: 'math', 'aria-label': `${n}/${d}` },
    h('span', null, String(n)), h('span', null, String(d)));
  const label = (key, en) => tx(ctx, key, {}, en);
  const num = h('input', { type: 'text', autocomplete: 'off', inputmode: mode === 1 ? 'none' : 'numeric',
    'aria-label': label('numerator', 'Numerator') });
  const den = h('input', { type: 'text', autocomplete: 'off', inputmode: mode === 1 ? 'none' : 'numeric',
    'aria-label': label('denominator', 'Denominator') });
  const answer = h('span', { class: 'zn-frac' }, h('span', null, num), h('span', null, den));
  const line = h('div', { class: 'zn-row', role: 'group' });
  const draw = () => {
    line.replaceChildren(frac(task.a, task.b), h('span', { class: 'zn-sign' }, SHOWN[task.op] || task.sign),
      frac(task.c, task.d), h('span', { class: 'zn-sign' }, '='), answer);
    line.setAttribute('aria-label', `${task.a}/${task.b} ${SHOWN[task.op] || task.sign} ${task.c}/${task.d} =`);
  };
  if (!task.ok) {
    el.appendChild(h('p', { class: 'zn-text' }, nums.join(' ')));
    return { activity: false, el, start() {}, check: () => ({ result: 'incomplete' }), reset() {}, destroy() {} };
  }
  draw();
  el.appendChild(line);
  if (pic) el.appendChild(ctx.img(pic, page.env.imaxe.alt || ''));
  let last = num;
  for (const i of [num, den]) {
    i.addEventListener('focus', () => { last = i; });
    i.addEventListener('input', () => { num.classList.remove('zn-bad'); den.classList.remove('zn-bad'); });
  }
  if (mode === 1) {
    // The minus key only where a result can be negative.
    const keys = '0123456789' + (!generated && task.op === '-' ? '-' : '');
    el.appendChild(ctx.keypad(keys, (key) => {
      if (key === '\b') last.value = last.value.slice(0, -1);
      else last.value += key;
      last.classList.remove('zn-bad');
    }));
  }
  const clear = () => {
    num.value = '';
    den.value = '';
    num.classList.remove('zn-bad');
    den.classList.remove('zn-bad');
    last = num;
  };
  const renew = () => {
    task = make();
    clear();
    draw();
    ctx.announce(line.getAttribute('aria-label'));
  };
  if (generated) el.appendChild(button(tx(ctx, 'newExercise', {}, 'New exercise'), renew));
  return {
    activity: true,
    el,
    start() {},
    check() {
      if (!num.value.trim() || !den.value.trim()) return { result: 'incomplete' };
      if (A.sameFraction(A.readInt(num.value), A.readInt(den.value), task.expected)) return { result: 'right' };
      num.classList.add('zn-bad');
      den.classList.add('zn-bad');
      return { result: 'wrong' };
    },
    reset() {
      if (generated) renew();
      else clear();
    },
    destroy() {},
  };
}

export default {
  types: [25, 26, 33, 40, 41],
  isActivity(page) {
    if (page.type === 25) return clockSetup(page).task !== 'free';
    if (page.type === 26) return !!A.makeOperation(A.opKind(page.text('forma')), numbers(page));
    if (page.type === 40) return fractionTask(page).ok;
    return true;
  },
  build(page, ctx) {
    switch (page.type) {
      case 25: return clockView(page, ctx);
      case 26: return operationView(page, ctx, false);
      case 33: return operationView(page, ctx, true);
      case 40: return fractionView(page, ctx, false);
      default: return fractionView(page, ctx, true);
    }
  },
};
