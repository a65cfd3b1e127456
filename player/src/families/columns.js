// Written operations laid out in columns: the numbers digit by digit, carry (or borrow) boxes
// above, a box per digit of the answer, and for divisions the quotient and remainder boxes of
// the two division layouts. Scoring reads the answer boxes.
import { h, result, hidden, judge } from './numkit.js';
import { readDigits } from './arith.js';

/** The signs as shown, by operation. */
export const SIGN = { '+': '+', '-': '\u2212', x: '\u00d7', ':': ':' };

/** A digit (or sign) shown in the columns, hidden from screen readers (the group names it). */
const shown = (text, cls = 'zn-d') => hidden('span', cls, text);

/** A grid of `n` columns. */
const block = (n, attrs) => h('div', { class: 'zn-ops', ...attrs, style: { gridTemplateColumns: `repeat(${n}, auto)` } });

/** Puts `el` in grid `g` at row `row`, column `col`. */
function put(g, el, row, col) {
  el.style.gridRow = row;
  el.style.gridColumn = col;
  g.appendChild(el);
}

/**
 * Lays out operation `op` (from makeOperation) with digit boxes from `digits` (makeDigits).
 * Returns {el, check()} where check gives the result (as a view's check does) and marks wrong rows.
 */
export function layOut(ctx, op, digits) {
  const { kind, operands: ops } = op;
  const [a, b] = ops;
  const len = (v) => String(v).length;
  const group = { role: 'group', 'aria-label': opText(op) };
  // A row of boxes for the columns from…to (counted from the right), each placed by at(box, column).
  const boxes = (from, to, label, dir, at, small) => {
    const r = digits.row(dir);
    // Left to right, so the row reads in the order of the page.
    for (let c = to; c >= from; c--) at(digits.cell(r, c, ctx.t('column', { x: label, n: to - c + 1 }), small), c);
    return r;
  };
  // The rows to check, each with its expected number: the first must be filled in, the others
  // (a remainder) count as 0 when left empty.
  let answers;
  let el;

  if (kind === '/' || kind === 'd') {
    // First layout: the dividend, the divisor in its corner on the right with the quotient under
    // it, the remainder under the dividend. Second layout: the divisor on the left of a bracket,
    // the quotient above the dividend, the remainder below.
    const la = len(a);
    const qn = Math.max(1, la - len(b) + 1);
    const g = block(la);
    const at = (row) => (box, c) => put(g, box, row, la - c);
    // The dividend's digits, under a bracket in the second layout.
    const dividend = (row, bracket) => [...String(a)].forEach((d, i) =>
      put(g, shown(d, bracket ? 'zn-d zn-bracket' + (i ? '' : ' zn-bracket-first') : 'zn-d'), row, i + 1));
    const remainder = (row) => boxes(0, len(b) - 1, ctx.t('remainder'), -1, at(row));
    let quotient;
    if (kind === '/') {
      const q = block(qn);
      quotient = boxes(0, qn - 1, ctx.t('quotient'), 1, (box) => q.appendChild(box));
      dividend(1);
      answers = [[quotient, op.quotient], [remainder(2), op.remainder]];
      el = h('div', { class: 'zn-div', ...group }, g,
        h('div', null, hidden('div', 'zn-divisor', String(b)), q));
    } else {
      quotient = boxes(0, qn - 1, ctx.t('quotient'), 1, at(1));
      dividend(2, true);
      g.style.columnGap = '0';
      answers = [[quotient, op.quotient], [remainder(3), op.remainder]];
      el = h('div', { class: 'zn-div zn-div2', ...group }, shown(String(b)), g);
    }
    digits.answer(quotient);
  } else {
    const width = kind === '+' ? Math.max(...ops.map(len)) + 1 : kind === '-' ? len(a) : len(a) + len(b);
    const grid = el = block(width + 1, group);
    let line = 1;
    // Column `c` counted from the right (0 = units) is grid column width + 1 - c; column 1 holds the sign.
    const at = (box, c) => put(grid, box, line, width + 1 - c);
    const row = (from, to, label, small) => {
      const r = boxes(from, to, label, -1, at, small);
      line++;
      return r;
    };
    const rule = () => put(grid, hidden('div', 'zn-sep'), line++, '1/-1');

    const top = kind === '+' ? [1, width - 1] : kind === '-' ? [0, width - 2] : [1, len(a)];
    if (top[1] >= top[0]) row(top[0], top[1], ctx.t(kind === '-' ? 'borrow' : 'carry'), true);
    ops.forEach((v, i) => {
      const s = String(v);
      for (let k = 0; k < s.length; k++) at(shown(s[k]), s.length - 1 - k);
      if (i === ops.length - 1) put(grid, shown(SIGN[kind]), line, 1);
      line++;
    });
    rule();
    if (kind === 'x' && len(b) > 1) {
      for (let k = 0; k < len(b); k++) row(k, width - 1, ctx.t('partial', { n: k + 1 }));
      rule();
    }
    const result = row(0, width - 1, ctx.t('result'));
    digits.answer(result);
    answers = [[result, op.result]];
  }

  return {
    el,
    check() {
      if (readDigits(digits.values(answers[0][0])).state === 'empty') return result();
      return judge(answers, ([r, want]) => {
        const { value, state } = readDigits(digits.values(r));
        const bad = (state === 'empty' ? 0 : value) !== want;
        if (bad) digits.mark(r);
        return bad;
      });
    },
  };
}

/** The operation as words for the group's name: "27 + 38". */
export function opText(op) {
  if (op.kind === '/' || op.kind === 'd') return `${op.operands[0]} : ${op.operands[1]}`;
  return op.operands.join(` ${SIGN[op.kind]} `);
}
