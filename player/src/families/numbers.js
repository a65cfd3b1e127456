// Page family "numbers": clock (25), operations (26), operations 2 (33), fractions (40) and
// fractions 2 (41).
import * as A from './arith.js';
import { h, makeDigits, view, result, btn, field, body, say } from './numkit.js';
import { layOut, opText, SIGN } from './columns.js';
import { makeClock } from './clock.js';

const { str } = A;

const numbers = (page) => page.all('numero').map((e) => str(e.text));

/** The view of a page with nothing to solve, showing `text`. */
const still = (text) => view(false, body(h('p', { class: 'zn-text' }, text)));

/** Takes the wrong-answer mark off the elements given. */
const unmark = (...els) => els.forEach((e) => e && e.classList.remove('zn-bad'));

/** Incomplete until `answered`, then right, or wrong with the elements `bad` marked. */
function verdict(answered, right, bad) {
  if (!answered) return result();
  if (!right) for (const e of bad) e.classList.add('zn-bad');
  return result(right);
}

/** The "New exercise" button of the generated pages. */
const another = (ctx, onclick) => btn('zn-button', { onclick }, ctx.t('newExercise'));

// ---------------------------------------------------------------------------------- clock

function clockSetup(page) {
  const mode = A.intIn(page.text('modo'), 0, 9, 0);
  const stored = A.parseTime(page.attr('reloxo', 'hora'));
  return {
    face: A.intIn(page.text('forma'), 1, 6, 1),
    stored,
    // A mode without a valid stored time behaves as its random form.
    random: mode >= 3 || !stored,
    task: mode === 0 || mode === 4 ? 'read' : mode === 1 || mode === 5 ? 'set' : 'free',
  };
}

function clockView(page, ctx) {
  const { face, stored, random, task } = clockSetup(page);
  const words = str(page.text('reloxo'));
  const text = str(page.text('texto'));
  const pick = () => (random ? A.randomTime(ctx.rand, face === 6) : stored);
  let target = pick();
  const setting = task === 'set';
  const showTime = (t) => A.formatTime({ h: face === 6 ? t.h : t.h % 12 || 12, m: t.m });
  // The hands start at 12:00 when the pupil sets them.
  const first = () => (setting ? { h: 0, m: 0 } : target);
  // The time to set, or the time the free clock shows.
  const prompt = setting && h('p', { class: 'zn-text' });
  const readout = task === 'free' && h('p', { class: 'zn-readout', 'aria-live': 'off' });
  const show = () => {
    if (prompt) prompt.textContent = ctx.t('setClock', { x: !random && words ? words : showTime(target) });
    if (readout) readout.textContent = showTime(clock.time());
  };
  const clock = makeClock({ face, time: first(), movable: task !== 'read', t: ctx.t, onChange: () => {
    show();
    unmark(clock.el);
  } });
  const label = ctx.t('typeTime');
  const input = task === 'read' && field({ inputmode: 'numeric',
    placeholder: 'hh:mm', 'aria-label': label, oninput: () => unmark(input) });
  show();
  const el = body(say(text), prompt, clock.el,
    input && h('label', { class: 'zn-answer zn-row' }, h('span', null, label), input), readout);
  return view(!readout, el, {
    check() {
      if (input) return verdict(input.value.trim(), A.sameOnFace(A.parseTime(input.value), target), [input]);
      return setting ? verdict(clock.touched(), A.sameOnFace(clock.time(), target), [clock.el]) : result();
    },
    reset() {
      if (random) target = pick();
      if (input) input.value = '';
      unmark(clock.el, input);
      clock.set(first());
      show();
    },
  });
}

// ----------------------------------------------------------------------------- operations

/** An operations page (26) or a generated one (33): columns, boxes and the input tools. */
function operationView(page, ctx, generated) {
  const code = page.text('forma');
  const nums = numbers(page);
  const make = () => (generated ? A.generateOperation(ctx.rand, code, nums[0], nums[1])
    : A.makeOperation(A.opKind(code), nums));
  let op = make();
  // Nothing to solve (no numbers, a division by zero): the numbers as they were written.
  if (!op) return still(nums.join(` ${code} `));
  const digits = makeDigits(ctx, A.intIn(page.text('modo'), 0, 2, 0));
  let laid = layOut(ctx, op, digits);
  const holder = h('div', { class: 'zn-row' }, laid.el);
  const renew = () => {
    digits.reset();
    op = make();
    laid = layOut(ctx, op, digits);
    holder.replaceChildren(laid.el);
    ctx.announce(opText(op));
  };
  const el = body(holder, digits.tools(), generated && another(ctx, renew));
  return view(true, el, {
    check() {
      digits.unmarkAll();
      return laid.check();
    },
    reset: generated ? renew : digits.clear,
    destroy: digits.destroy,
  });
}

// ------------------------------------------------------------------------------ fractions

/**
 * The fractions page: its stored numbers, or with `rand` generated ones, the sign and the
 * expected result (null: none); `ok` when there is something to solve.
 */
function fractionTask(page, rand) {
  const nums = numbers(page);
  const sign = String(page.text('forma') || '+').trim();
  let op = A.fracOp(sign);
  let [a, b, c, d, e, f] = nums.map(A.readInt);
  if (rand) ({ a, b, c, d } = A.generateFractions(rand, nums[0], nums[1], op ||= '+', page.text('valor').trim() === '1'));
  const all = [a, b, c, d].every((v) => v !== null);
  // A sign the player cannot work out (such as "="): the author's own result is the answer.
  const expected = !op ? (e !== null && f !== null ? A.reduce(e, f) : null) : all ? A.fracResult(a, b, op, c, d) : null;
  return { a, b, c, d, sign, op, expected, ok: all && !!expected };
}

function fractionView(page, ctx, generated) {
  const keypad = A.intIn(page.text('modo'), 0, 1, 0) === 1;
  const make = () => fractionTask(page, generated && ctx.rand);
  let task = make();
  if (!task.ok) return still(numbers(page).join(' '));
  // A fraction: `top` over `bottom`.
  const frac = (top, bottom, attrs) => h('span', { class: 'zn-frac', ...attrs }, h('span', null, top),
    h('span', null, bottom));
  // A given fraction, named for screen readers.
  const given = (top, bottom) => frac(top, bottom, { role: 'math', 'aria-label': `${top}/${bottom}` });
  const symbol = (s) => h('span', { class: 'zn-sign' }, s);
  // The box typed in last: the keypad types there.
  let last;
  const box = (key) => field({ inputmode: keypad ? 'none' : 'numeric',
    'aria-label': ctx.t(key), onfocus: (e) => { last = e.currentTarget; }, oninput: () => unmark(num, den) });
  const num = last = box('numerator');
  const den = box('denominator');
  const answer = frac(num, den);
  const line = h('div', { class: 'zn-row', role: 'group' });
  const draw = () => {
    const { a, b, c, d } = task;
    const shown = SIGN[task.op] || task.sign;
    line.replaceChildren(given(a, b), symbol(shown), given(c, d), symbol('='), answer);
    line.setAttribute('aria-label', `${a}/${b} ${shown} ${c}/${d} =`);
  };
  draw();
  const pic = page.env && page.env.imaxe && page.env.imaxe.src;
  const clear = () => {
    num.value = den.value = '';
    unmark(num, den);
    last = num;
  };
  const renew = () => {
    task = make();
    clear();
    draw();
    ctx.announce(line.getAttribute('aria-label'));
  };
  const el = body(line, pic ? ctx.img(pic, page.env.imaxe.alt || '') : null,
    // The minus key only where a result can be negative.
    keypad && ctx.keypad('0123456789' + (!generated && task.op === '-' ? '-' : ''), (key) => {
      last.value = key === '\b' ? last.value.slice(0, -1) : last.value + key;
      unmark(last);
    }),
    generated && another(ctx, renew));
  return view(true, el, {
    check: () => verdict(num.value.trim() && den.value.trim(),
      A.sameFraction(A.readInt(num.value), A.readInt(den.value), task.expected), [num, den]),
    reset: generated ? renew : clear,
  });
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
    const t = page.type;
    if (t === 25) return clockView(page, ctx);
    return (t === 26 || t === 33 ? operationView : fractionView)(page, ctx, t === 33 || t === 41);
  },
};
