// Written operations laid out in columns: the numbers digit by digit, carry (or borrow) boxes
// above, a box per digit of the answer, and for divisions the quotient and remainder boxes of
// the two division layouts. Scoring reads the answer boxes.
import { h, tx } from './numkit.js';
import { readDigits } from './arith.js';

const SIGN = { '+': '+', '-': '\u2212', x: '\u00d7' };

/**
 * Lays out operation `op` (from makeOperation) with digit boxes from `digits` (makeDigits).
 * Returns {el, check()} where check gives 'right', 'wrong' or 'incomplete' and marks wrong rows.
 */
export function layOut(ctx, op, digits) {
  if (op.kind === '/' || op.kind === 'd') return division(ctx, op, digits);
  const name = (key, en) => tx(ctx, key, {}, en);
  const colName = (row, n) => tx(ctx, 'column', { x: row, n }, '{x}, column {n}');
  const len = (v) => String(v).length;
  const ops = op.operands;
  let width;
  if (op.kind === '+') width = Math.max(...ops.map(len)) + 1;
  else if (op.kind === '-') width = len(ops[0]);
  else width = len(ops[0]) + len(ops[1]);
  const grid = h('div', { class: 'zn-ops', role: 'group', 'aria-label': opText(op) });
  grid.style.gridTemplateColumns = `repeat(${width + 1}, auto)`;
  let line = 1;
  // Grid column of column `c` counted from the right (0 = units); column 1 holds the sign.
  const at = (el, c) => {
    el.style.gridRow = String(line);
    el.style.gridColumn = String(width + 1 - c);
    grid.appendChild(el);
  };
  const number = (v, sign) => {
    const s = String(v);
    for (let i = 0; i < s.length; i++) at(h('span', { class: 'zn-d', 'aria-hidden': 'true' }, s[i]), s.length - 1 - i);
    if (sign) {
      const el = h('span', { class: 'zn-d', 'aria-hidden': 'true' }, sign);
      el.style.gridRow = String(line);
      el.style.gridColumn = '1';
      grid.appendChild(el);
    }
    line++;
  };
  const boxes = (from, to, label, dir = -1, small = false) => {
    const r = digits.row(dir);
    // Left to right, so the row reads in the order of the page.
    for (let c = to; c >= from; c--) at(digits.cell(r, c, colName(label, to - c + 1), small), c);
    line++;
    return r;
  };
  const rule = () => {
    const el = h('div', { class: 'zn-sep', 'aria-hidden': 'true' });
    el.style.gridRow = String(line++);
    grid.appendChild(el);
  };

  const upper = op.kind === '-' ? name('borrow', 'Borrow') : name('carry', 'Carry');
  const top = op.kind === '+' ? [1, width - 1] : op.kind === '-' ? [0, width - 2] : [1, len(ops[0])];
  if (top[1] >= top[0]) boxes(top[0], top[1], upper, -1, true);
  ops.forEach((v, i) => number(v, i === ops.length - 1 ? SIGN[op.kind] : ''));
  rule();
  if (op.kind === 'x' && len(ops[1]) > 1) {
    for (let k = 0; k < len(ops[1]); k++) boxes(k, width - 1, tx(ctx, 'partial', { n: k + 1 }, 'Partial product {n}'));
    rule();
  }
  const result = boxes(0, width - 1, name('result', 'Result'));
  digits.answer(result);

  return {
    el: grid,
    check() {
      const r = readDigits(digits.values(result));
      if (r.state === 'empty') return 'incomplete';
      if (r.state === 'ok' && r.value === op.result) return 'right';
      digits.mark(result);
      return 'wrong';
    },
  };
}

/** The operation as words for the group's name: "27 + 38". */
export function opText(op) {
  if (op.kind === '/' || op.kind === 'd') return `${op.operands[0]} : ${op.operands[1]}`;
  return op.operands.join(` ${SIGN[op.kind]} `);
}

// Divisions. First layout: the dividend, the divisor in its corner on the right with the
// quotient under it, the remainder under the dividend. Second layout: the divisor on the left of
// a bracket, the quotient above the dividend, the remainder below.
function division(ctx, op, digits) {
  const [a, b] = op.operands;
  const la = String(a).length;
  const lb = String(b).length;
  const qn = Math.max(1, la - lb + 1);
  const colName = (row, n) => tx(ctx, 'column', { x: row, n }, '{x}, column {n}');
  const qName = tx(ctx, 'quotient', {}, 'Quotient');
  const rName = tx(ctx, 'remainder', {}, 'Remainder');

  // A grid of `la` columns holding the dividend and boxes aligned on its right.
  const block = () => {
    const g = h('div', { class: 'zn-ops' });
    g.style.gridTemplateColumns = `repeat(${la}, auto)`;
    return g;
  };
  const put = (g, el, row, c) => {
    el.style.gridRow = String(row);
    el.style.gridColumn = String(la - c);
    g.appendChild(el);
  };
  const dividend = (g, row) => {
    const s = String(a);
    for (let i = 0; i < la; i++) put(g, h('span', { class: 'zn-d', 'aria-hidden': 'true' }, s[i]), row, la - 1 - i);
  };
  const boxes = (g, row, n, label, dir) => {
    const r = digits.row(dir);
    for (let k = 0; k < n; k++) put(g, digits.cell(r, n - 1 - k, colName(label, k + 1)), row, n - 1 - k);
    return r;
  };

  let el;
  let quotient;
  let remainder;
  if (op.kind === '/') {
    const q = h('div', { class: 'zn-ops' });
    q.style.gridTemplateColumns = `repeat(${qn}, auto)`;
    quotient = digits.row(1);
    for (let k = 0; k < qn; k++) q.appendChild(digits.cell(quotient, qn - 1 - k, colName(qName, k + 1)));
    const left = block();
    dividend(left, 1);
    remainder = boxes(left, 2, lb, rName, -1);
    const right = h('div', null, h('div', { class: 'zn-divisor', 'aria-hidden': 'true' }, String(b)), q);
    digits.answer(quotient);
    el = h('div', { class: 'zn-div', role: 'group', 'aria-label': opText(op) }, left, right);
  } else {
    const g = block();
    quotient = boxes(g, 1, qn, qName, 1);
    dividend(g, 2);
    g.style.columnGap = '0';
    const shown = g.querySelectorAll('.zn-d');
    for (const d of shown) d.classList.add('zn-bracket');
    shown[0].classList.add('zn-bracket-first');
    remainder = boxes(g, 3, lb, rName, -1);
    const wrap = g;
    const divisor = h('span', { class: 'zn-d', 'aria-hidden': 'true', style: { width: 'auto', padding: '0 .3rem',
      fontSize: '1.4rem', alignSelf: 'center' } }, String(b));
    el = h('div', { class: 'zn-div zn-div2', role: 'group', 'aria-label': opText(op) }, divisor, wrap);
    digits.answer(quotient);
  }
  return {
    el,
    check() {
      const q = readDigits(digits.values(quotient));
      if (q.state === 'empty') return 'incomplete';
      const r = readDigits(digits.values(remainder));
      const rem = r.state === 'empty' ? 0 : r.value;
      let ok = true;
      if (q.state !== 'ok' || q.value !== op.quotient) {
        digits.mark(quotient);
        ok = false;
      }
      if (r.state === 'gap' || rem !== op.remainder) {
        digits.mark(remainder);
        ok = false;
      }
      return ok ? 'right' : 'wrong';
    },
  };
}
