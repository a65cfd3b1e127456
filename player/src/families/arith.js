// Number logic of the clock, operations, fractions, squares and memory pages: parsing, arithmetic
// checks and the seeded generators. No DOM here, so node tests can load it.
//
// `rand` is anything with `next()` in [0, 1) and `int(n)` in 0…n-1 (ctx.rand in the player).

/** A stored or typed value as text without surrounding spaces ('' for nothing). */
export const str = (v) => String(v ?? '').trim();

/** An integer in lo…hi read from `value`, or `def` when it is not a plain integer. */
export function intIn(value, lo, hi, def) {
  const s = str(value);
  return /^[+-]?\d+$/.test(s) ? Math.min(hi, Math.max(lo, parseInt(s, 10))) : def;
}

/** A random integer in lo…hi (inclusive). */
export const between = (rand, lo, hi) => lo + rand.int(hi - lo + 1);

/** A random number of exactly `n` digits (1-digit numbers from `min1`, default 1). */
export const ofDigits = (rand, n, min1 = 1) =>
  n > 1 ? between(rand, 10 ** (n - 1), 10 ** n - 1) : between(rand, min1, 9);

/** [f(0), f(1), … f(n-1)]. */
const range = (n, f = (i) => i) => Array.from({ length: n }, (_, i) => f(i));


// ---------------------------------------------------------------------------------- clock

/** "hh:mm" (also "h:mm", "h.mm", "h mm", "hh:mm h") → {h, m}, or null. */
export function parseTime(text) {
  const m = /^\s*(\d{1,2})\s*[:.,h ]\s*(\d{1,2})\s*h?\s*$/i.exec(String(text ?? ''));
  return m && m[1] <= 24 && m[2] <= 59 ? { h: m[1] % 24, m: +m[2] } : null;
}

/** "h:mm" with two-digit minutes; `pad` gives two-digit hours as well. */
export function formatTime({ h, m }, pad = false) {
  return `${pad && h < 10 ? '0' : ''}${h}:${String(m).padStart(2, '0')}`;
}

/** Whether two times show the same hands on a 12-hour face (3:15 and 15:15 look alike). */
export const sameOnFace = (a, b) => !!a && !!b && a.h % 12 === b.h % 12 && a.m === b.m;

/** A random time: any hour of the day (0…23 with `day24`, else 1…12), minutes in fives. */
export function randomTime(rand, day24 = false) {
  const h = day24 ? rand.int(24) : 1 + rand.int(12);
  return { h, m: 5 * rand.int(12) };
}

/** The hands' angles in degrees clockwise from 12: the hour hand also moves with the minutes. */
export const handAngles = ({ h, m }) => ({ hour: (h % 12) * 30 + m / 2, minute: m * 6 });

/** An angle in degrees turned into 0…360. */
const turn = (deg) => ((deg % 360) + 360) % 360;

/** The minute (0…59) nearest to a pointer angle, snapped to `step` minutes. */
export const minuteAt = (deg, step = 1) => (Math.round(turn(deg) / 6 / step) * step) % 60;

/** The hour (0…11) nearest to a pointer angle. */
export const hourAt = (deg) => Math.round(turn(deg) / 30) % 12;

// ----------------------------------------------------------------------------- operations

const OPS = { __proto__: null, '+': '+', '-': '-', x: 'x', '/': '/', d: 'd', '*': 'x', '×': 'x', ':': '/',
  '÷': '/' };

/** The stored operation sign of the operations page ("+", "-", "x", "/", "d"), or null. */
export const opKind = (forma) => OPS[str(forma).toLowerCase()] || null;

/**
 * The operation of an operations page from its sign and stored numbers, or null when it cannot
 * be solved (not plain whole numbers, fewer than two of them, a division by zero). A subtraction
 * whose second number is larger is turned round so that its result is not negative.
 */
export function makeOperation(kind, numbers) {
  if (!kind) return null;
  const list = numbers.map((s) => String(s).trim()).filter((s) => s !== '');
  // Plain non-negative integers that fit the page (at most 12 digits).
  if (list.length < 2 || !list.every((s) => /^\d{1,12}$/.test(s))) return null;
  let ops = list.map(Number);
  if (kind !== '+') ops = ops.slice(0, 2);
  if (kind === '-' && ops[0] < ops[1]) ops.reverse();
  if ((kind === '/' || kind === 'd') && ops[1] === 0) return null;
  return { kind, operands: ops, ...solve(kind, ops) };
}

/** The answer of an operation: {result} or, for divisions, {quotient, remainder}. */
export function solve(kind, ops) {
  const [a, b] = ops;
  if (kind === '+') return { result: ops.reduce((s, v) => s + v, 0) };
  if (kind === '-' || kind === 'x') return { result: kind === '-' ? a - b : a * b };
  return { quotient: Math.floor(a / b), remainder: a % b };
}

/** Digit `i` of `v` counted from the right (0 = units). */
const digit = (v, i) => Math.floor(v / 10 ** i) % 10;

/** The carries of a written addition, per column from the right (carry[i] goes into column i+1). */
export function carries(addends) {
  let carry = 0;
  return range(Math.max(...addends.map((v) => String(v).length)),
    (i) => (carry = Math.floor(addends.reduce((s, v) => s + digit(v, i), carry) / 10)));
}

/** The borrows of a written subtraction a − b (a ≥ b), per column from the right. */
export function borrows(a, b) {
  let borrow = 0;
  return range(String(a).length, (i) => (borrow = digit(a, i) - digit(b, i) - borrow < 0 ? 1 : 0));
}

/**
 * The pupil's number from a row of digit boxes, left to right: blank boxes before the first
 * digit and after the last are ignored (a row may be written from either end); the state is
 * 'empty' for a row with no digit and 'gap' for a blank or a non-digit between digits.
 */
export function readDigits(cells) {
  const s = cells.map(str);
  while (s[0] === '') s.shift();
  while (s[s.length - 1] === '') s.pop();
  if (!s.length) return { value: null, state: 'empty' };
  return s.every((c) => /^\d$/.test(c)) ? { value: Number(s.join('')), state: 'ok' } : { value: null, state: 'gap' };
}

/**
 * The kinds of generated operation, by the stored code: 0 addition with carrying, 4 without;
 * 1 subtraction with borrowing, 5 without; 2 and 6 multiplication; 3 division, 7 exact division;
 * 8 and 9 the same divisions in the second layout.
 */
export function kindOfCode(code) {
  const c = intIn(code, 0, 9, 0);
  const kind = '+-x/+-x/dd'[c];
  if (kind === 'x') return { kind };
  return kind === '+' || kind === '-' ? { kind, regroup: c < 4 } : { kind, exact: c === 7 || c === 9 };
}

/**
 * A generated exercise of operations-2: `code` as in kindOfCode, `n1` and `n2` the digit counts
 * (1…6; a missing count is 2 for the first number and 1 for the second). Always solvable: no
 * division by zero, no negative difference, exact divisions divide exactly; where the digit
 * counts cannot give a carry or borrow (or can only give one) the nearest exercise is made.
 */
export function generateOperation(rand, code, n1raw, n2raw) {
  const { kind, regroup, exact } = kindOfCode(code);
  let n1 = intIn(n1raw, 1, 6, 2);
  let n2 = intIn(n2raw, 1, 6, 1);
  if (kind !== 'x' && n2 > n1) [n1, n2] = [n2, n1];
  const op = (a, b) => makeOperation(kind, [a, b]);
  const add = kind === '+';
  if (regroup) {
    for (let t = 0; t < 200; t++) {
      const a = ofDigits(rand, n1);
      const b = ofDigits(rand, n2);
      if (add ? carries([a, b]).some((c) => c) : a >= b && borrows(a, b).some((c) => c)) return op(a, b);
    }
    if (add) return op(10 ** n1 - 1, ofDigits(rand, n2));
    // One-digit numbers cannot borrow without a negative result: any difference will do.
    const a = ofDigits(rand, n1);
    return op(a, between(rand, 0, a));
  }
  if (regroup === false) {
    // No carrying or borrowing: column by column, leading digits not zero.
    let a = 0;
    let b = 0;
    for (let i = 0; i < n1; i++) {
      const loA = i === n1 - 1 ? 1 : 0;
      const loB = i === n2 - 1 ? 1 : 0;
      const da = add ? between(rand, loA, 9 - loB) : between(rand, Math.max(loA, loB), 9);
      a += da * 10 ** i;
      if (i < n2) b += between(rand, loB, add ? 9 - da : da) * 10 ** i;
    }
    return op(a, b);
  }
  if (kind === 'x') return op(ofDigits(rand, n1), ofDigits(rand, n2));
  // Divisions: one-digit divisors from 2 (dividing by 1 teaches nothing).
  const divisor = ofDigits(rand, n2, 2);
  if (exact) {
    const lo = Math.ceil(10 ** (n1 - 1) / divisor);
    const hi = Math.floor((10 ** n1 - 1) / divisor);
    return op((hi >= lo ? between(rand, lo, hi) : 1 + rand.int(9)) * divisor, divisor);
  }
  const dividend = ofDigits(rand, n1);
  return op(dividend < divisor ? dividend + divisor : dividend, divisor);
}

// ------------------------------------------------------------------------------ fractions

export function gcd(a, b) {
  a = Math.abs(a);
  b = Math.abs(b);
  while (b) [a, b] = [b, a % b];
  return a;
}

/** A fraction in lowest terms with a positive denominator, or null when d is 0. */
export function reduce(n, d) {
  if (!d) return null;
  const g = gcd(n, d) * (d < 0 ? -1 : 1);
  return { n: n / g, d: d / g };
}

const FRAC_OPS = { __proto__: null, '+': '+', '-': '-', '−': '-', x: 'x', '*': 'x', '×': 'x', '·': 'x',
  ':': ':', '/': ':', '÷': ':' };

/** The fraction operation of a stored sign: '+', '-', 'x' or ':' (null when unknown). */
export const fracOp = (sign) => FRAC_OPS[str(sign).toLowerCase()] || null;

/** a/b op c/d in lowest terms, or null (a zero denominator, a division by zero). */
export function fracResult(a, b, op, c, d) {
  if (!b || !d) return null;
  if (op === '+' || op === '-') return reduce(a * d + (op === '+' ? c : -c) * b, b * d);
  if (op === 'x') return reduce(a * c, b * d);
  return op === ':' && c ? reduce(a * d, b * c) : null;
}

/** Whether n/d is the same number as the expected fraction (any equivalent form). */
export function sameFraction(n, d, expected) {
  return !!expected && Number.isInteger(n) && Number.isInteger(d) && d !== 0 &&
    n * expected.d === expected.n * d;
}

/** A whole number typed by the pupil ("-3", " 12 "), or null. */
export function readInt(text) {
  const s = str(text).replace(/^[−–]/, '-');
  return /^-?\d{1,9}$/.test(s) ? parseInt(s, 10) : null;
}

/**
 * Generated fractions a/b op c/d: numerators of `nn` digits and denominators of `nd` digits
 * (1…4; one-digit denominators from 2), the same denominator when `same`. A difference is
 * arranged so that it is not negative.
 */
export function generateFractions(rand, nnRaw, ndRaw, op, same) {
  const nn = intIn(nnRaw, 1, 4, 1);
  const nd = intIn(ndRaw, 1, 4, 1);
  const a = ofDigits(rand, nn);
  const c = ofDigits(rand, nn);
  const b = ofDigits(rand, nd, 2);
  const d = same ? b : ofDigits(rand, nd, 2);
  return op === '-' && a * d < c * b ? { a: c, b: d, c: a, d: b } : { a, b, c, d };
}

// -------------------------------------------------------------------------------- squares

export const COLS = 8;
export const ROWS = 7;
export const PALETTE = ['#f00', '#0f0', '#00f', '#ff8000', '#ff0', '#c8a2c8', '#fff', '#000'];

/** A 7×8 grid of f(row, column), row by row. */
const grid = (f) => range(ROWS, (r) => range(COLS, (c) => f(r, c)));

/** The stored rows (texts of 8 characters "0"–"8") as a 7×8 array of colour numbers (0 empty). */
export function readPattern(rows) {
  return grid((r, c) => {
    const ch = String(rows[r] ?? '')[c];
    return ch >= '1' && ch <= '8' ? +ch : 0;
  });
}

/** A random pattern: about a third of the squares painted, in one colour or (`colours`) several. */
export function randomPattern(rand, colours) {
  const usable = [1, 2, 3, 4, 5, 6, 8];
  const one = usable[rand.int(7)];
  let g;
  do g = grid(() => (rand.next() < 0.33 ? (colours ? usable[rand.int(7)] : one) : 0));
  while (!g.some((row) => row.some((v) => v)));
  return g;
}

/**
 * The pattern the pupil must paint, by task: 0 the same, 1 upside down (rows in reverse order),
 * 2 mirrored left to right, 3 moved one square to the right (the last column comes round to the
 * first).
 */
export function transform(g, task) {
  const t = intIn(task, 0, 3, 0);
  return (t === 1 ? g.slice().reverse() : g).map((row) =>
    t === 2 ? row.slice().reverse() : t === 3 ? [row[COLS - 1], ...row.slice(0, COLS - 1)] : row.slice());
}

// --------------------------------------------------------------------------------- memory

/**
 * A memory round: `count` squares (2…20), each showing picture 1 or 2 (at least one of each),
 * or, with `numbers`, the numbers 1…count in random order. `cells` is the number of places in
 * the grid: `count` in order, or twice as many with `scatter`, the squares taking random places.
 */
export function memoryRound(rand, count, numbers, scatter) {
  const n = intIn(count, 2, 20, 6);
  const ones = numbers ? 0 : between(rand, 1, n - 1);
  const shows = rand.shuffle(range(n, (i) => (numbers ? i + 1 : i < ones ? 1 : 2)));
  const cells = scatter ? n * 2 : n;
  const places = scatter ? rand.shuffle(range(cells)).slice(0, n).sort((x, y) => x - y) : range(n);
  return { cells, squares: places.map((place, i) => ({ place, show: shows[i] })) };
}

// ------------------------------------------------------------------------------- measures

/** A stored measure ("2,5", "0.75", " 3 ") as a number, or null. */
export function readMeasure(text) {
  const s = str(text).replace(',', '.');
  return /^-?(\d+\.?\d*|\.\d+)$/.test(s) ? Number(s) : null;
}

/** Whether a sum of measures equals the total (to a millionth, so 0.1 + 0.2 equals 0.3). */
export const sameMeasure = (sum, total) => total !== null && Math.abs(sum - total) < 1e-6;
