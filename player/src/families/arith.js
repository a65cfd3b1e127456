// Number logic of the clock, operations, fractions, squares and memory pages: parsing, arithmetic
// checks and the seeded generators. No DOM here, so node tests can load it.
//
// `rand` is anything with `next()` in [0, 1) and `int(n)` in 0…n-1 (ctx.rand in the player).

/** An integer in lo…hi read from `value`, or `def` when it is not a plain integer. */
export function intIn(value, lo, hi, def) {
  const s = String(value ?? '').trim();
  if (!/^[+-]?\d+$/.test(s)) return def;
  return Math.min(hi, Math.max(lo, parseInt(s, 10)));
}

/** A random integer in lo…hi (inclusive). */
export function between(rand, lo, hi) {
  return lo + rand.int(hi - lo + 1);
}

/** A random number of exactly `n` digits (1-digit numbers from `min1`, default 1). */
export function ofDigits(rand, n, min1 = 1) {
  if (n <= 1) return between(rand, min1, 9);
  return between(rand, 10 ** (n - 1), 10 ** n - 1);
}

// ---------------------------------------------------------------------------------- clock

/** "hh:mm" (also "h:mm", "h.mm", "h mm", "hh:mm h") → {h, m}, or null. */
export function parseTime(text) {
  const m = /^\s*(\d{1,2})\s*[:.,h ]\s*(\d{1,2})\s*h?\s*$/i.exec(String(text ?? ''));
  if (!m) return null;
  const h = +m[1];
  const min = +m[2];
  if (h > 24 || min > 59) return null;
  return { h: h % 24, m: min };
}

/** "h:mm" with two-digit minutes; `pad` gives two-digit hours as well. */
export function formatTime({ h, m }, pad = false) {
  return `${pad && h < 10 ? '0' : ''}${h}:${String(m).padStart(2, '0')}`;
}

/** Whether two times show the same hands on a 12-hour face (3:15 and 15:15 look alike). */
export function sameOnFace(a, b) {
  return !!a && !!b && a.h % 12 === b.h % 12 && a.m === b.m;
}

/** A random time: any hour of the day (0…23 with `day24`, else 1…12), minutes in fives. */
export function randomTime(rand, day24 = false) {
  const h = day24 ? rand.int(24) : 1 + rand.int(12);
  return { h, m: 5 * rand.int(12) };
}

/** The hands' angles in degrees clockwise from 12: the hour hand also moves with the minutes. */
export function handAngles({ h, m }) {
  return { hour: (h % 12) * 30 + m / 2, minute: m * 6 };
}

/** The minute (0…59) nearest to a pointer angle, snapped to `step` minutes. */
export function minuteAt(deg, step = 1) {
  const a = ((deg % 360) + 360) % 360;
  return (Math.round(a / 6 / step) * step) % 60;
}

/** The hour (0…11) nearest to a pointer angle. */
export function hourAt(deg) {
  const a = ((deg % 360) + 360) % 360;
  return Math.round(a / 30) % 12;
}

// ----------------------------------------------------------------------------- operations

const OPS = { '+': '+', '-': '-', x: 'x', '/': '/', d: 'd' };

/** The stored operation sign of the operations page ("+", "-", "x", "/", "d"), or null. */
export function opKind(forma) {
  const s = String(forma ?? '').trim().toLowerCase();
  return OPS[s] || (s === '*' || s === '×' ? 'x' : s === ':' || s === '÷' ? '/' : null);
}

/** Whether `s` is a plain non-negative integer that fits the page (at most 12 digits). */
function plain(s) {
  return /^\d{1,12}$/.test(String(s).trim());
}

/**
 * The operation of an operations page from its sign and stored numbers, or null when it cannot
 * be solved (not plain whole numbers, fewer than two of them, a division by zero). A subtraction
 * whose second number is larger is turned round so that its result is not negative.
 */
export function makeOperation(kind, numbers) {
  if (!kind) return null;
  const list = numbers.map((s) => String(s).trim()).filter((s) => s !== '');
  if (list.length < 2 || !list.every(plain)) return null;
  let ops = list.map(Number);
  if (kind !== '+') ops = ops.slice(0, 2);
  if (kind === '-' && ops[0] < ops[1]) ops = [ops[1], ops[0]];
  if ((kind === '/' || kind === 'd') && ops[1] === 0) return null;
  return { kind, operands: ops, ...solve(kind, ops) };
}

/** The answer of an operation: {result} or, for divisions, {quotient, remainder}. */
export function solve(kind, ops) {
  switch (kind) {
    case '+': return { result: ops.reduce((s, v) => s + v, 0) };
    case '-': return { result: ops[0] - ops[1] };
    case 'x': return { result: ops[0] * ops[1] };
    default: return { quotient: Math.floor(ops[0] / ops[1]), remainder: ops[0] % ops[1] };
  }
}

/** The carries of a written addition, per column from the right (carry[i] goes into column i+1). */
export function carries(addends) {
  const out = [];
  let carry = 0;
  const width = Math.max(...addends.map((v) => String(v).length));
  for (let i = 0; i < width; i++) {
    const sum = addends.reduce((s, v) => s + (Math.floor(v / 10 ** i) % 10), carry);
    carry = Math.floor(sum / 10);
    out.push(carry);
  }
  return out;
}

/** The borrows of a written subtraction a − b (a ≥ b), per column from the right. */
export function borrows(a, b) {
  const out = [];
  let borrow = 0;
  const width = String(a).length;
  for (let i = 0; i < width; i++) {
    const d = (Math.floor(a / 10 ** i) % 10) - (Math.floor(b / 10 ** i) % 10) - borrow;
    borrow = d < 0 ? 1 : 0;
    out.push(borrow);
  }
  return out;
}

/**
 * The pupil's number from a row of digit boxes, left to right: blank boxes before the first
 * digit and after the last are ignored (a row may be written from either end); the state is
 * 'empty' for a row with no digit and 'gap' for a blank or a non-digit between digits.
 */
export function readDigits(cells) {
  const s = cells.map((c) => String(c ?? '').trim());
  const first = s.findIndex((c) => c !== '');
  if (first < 0) return { value: null, state: 'empty' };
  let last = s.length - 1;
  while (s[last] === '') last--;
  const used = s.slice(first, last + 1);
  if (!used.every((c) => /^\d$/.test(c))) return { value: null, state: 'gap' };
  return { value: Number(used.join('')), state: 'ok' };
}

/**
 * The kinds of generated operation, by the stored code: 0 addition with carrying, 4 without;
 * 1 subtraction with borrowing, 5 without; 2 and 6 multiplication; 3 division, 7 exact division;
 * 8 and 9 the same divisions in the second layout.
 */
export function kindOfCode(code) {
  const c = intIn(code, 0, 9, 0);
  const table = [
    ['+', true], ['-', true], ['x', null], ['/', false], ['+', false],
    ['-', false], ['x', null], ['/', true], ['d', false], ['d', true],
  ];
  const [kind, flag] = table[c];
  if (kind === '+' || kind === '-') return { kind, regroup: flag };
  if (kind === 'x') return { kind };
  return { kind, exact: flag };
}

function hasCarry(a, b) {
  return carries([a, b]).some((c) => c > 0);
}

function hasBorrow(a, b) {
  return borrows(a, b).some((c) => c > 0);
}

/**
 * A generated exercise of operations-2: `code` as in kindOfCode, `n1` and `n2` the digit counts
 * (1…6; a missing count is 2 for the first number and 1 for the second). Always solvable: no
 * division by zero, no negative difference, exact divisions divide exactly; where the digit
 * counts cannot give a carry or borrow (or can only give one) the nearest exercise is made.
 */
export function generateOperation(rand, code, n1raw, n2raw) {
  const shape = kindOfCode(code);
  let n1 = intIn(n1raw, 1, 6, 2);
  let n2 = intIn(n2raw, 1, 6, 1);
  const { kind } = shape;
  if (kind !== 'x' && n2 > n1) [n1, n2] = [n2, n1];
  const tries = 200;
  if (kind === '+' && shape.regroup) {
    for (let t = 0; t < tries; t++) {
      const a = ofDigits(rand, n1);
      const b = ofDigits(rand, n2);
      if (hasCarry(a, b)) return makeOperation('+', [a, b]);
    }
    return makeOperation('+', [10 ** n1 - 1, ofDigits(rand, n2)]);
  }
  if (kind === '-' && shape.regroup) {
    for (let t = 0; t < tries; t++) {
      const a = ofDigits(rand, n1);
      const b = ofDigits(rand, n2);
      if (a >= b && hasBorrow(a, b)) return makeOperation('-', [a, b]);
    }
    // One-digit numbers cannot borrow without a negative result: any difference will do.
    const a = ofDigits(rand, n1);
    return makeOperation('-', [a, between(rand, 0, a)]);
  }
  if (kind === '+' || kind === '-') {
    // No carrying or borrowing: column by column, leading digits not zero.
    let a = 0;
    let b = 0;
    for (let i = 0; i < n1; i++) {
      const loA = i === n1 - 1 ? 1 : 0;
      const inB = i < n2;
      const loB = i === n2 - 1 ? 1 : 0;
      let da;
      let db = 0;
      if (kind === '+') {
        da = between(rand, loA, inB ? 9 - loB : 9);
        if (inB) db = between(rand, loB, 9 - da);
      } else {
        da = between(rand, Math.max(loA, inB ? loB : 0), 9);
        if (inB) db = between(rand, loB, da);
      }
      a += da * 10 ** i;
      b += db * 10 ** i;
    }
    return makeOperation(kind, [a, b]);
  }
  if (kind === 'x') return makeOperation('x', [ofDigits(rand, n1), ofDigits(rand, n2)]);
  // Divisions: one-digit divisors from 2 (dividing by 1 teaches nothing).
  const divisor = ofDigits(rand, n2, 2);
  if (shape.exact) {
    const lo = Math.max(1, Math.ceil((n1 === 1 ? 1 : 10 ** (n1 - 1)) / divisor));
    const hi = Math.floor((10 ** n1 - 1) / divisor);
    const q = hi >= lo ? between(rand, lo, hi) : 1 + rand.int(9);
    return makeOperation(kind, [q * divisor, divisor]);
  }
  let dividend = ofDigits(rand, n1);
  if (dividend < divisor) dividend += divisor;
  return makeOperation(kind, [dividend, divisor]);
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
  const g = gcd(n, d) || 1;
  const s = d < 0 ? -1 : 1;
  return { n: (s * n) / g, d: (s * d) / g };
}

/** The fraction operation of a stored sign: '+', '-', 'x' or ':' (null when unknown). */
export function fracOp(sign) {
  const s = String(sign ?? '').trim().toLowerCase();
  if (s === '+') return '+';
  if (s === '-' || s === '−') return '-';
  if (s === 'x' || s === '*' || s === '×' || s === '·') return 'x';
  if (s === ':' || s === '/' || s === '÷') return ':';
  return null;
}

/** a/b op c/d in lowest terms, or null (a zero denominator, a division by zero). */
export function fracResult(a, b, op, c, d) {
  if (!b || !d) return null;
  switch (op) {
    case '+': return reduce(a * d + c * b, b * d);
    case '-': return reduce(a * d - c * b, b * d);
    case 'x': return reduce(a * c, b * d);
    case ':': return c ? reduce(a * d, b * c) : null;
    default: return null;
  }
}

/** Whether n/d is the same number as the expected fraction (any equivalent form). */
export function sameFraction(n, d, expected) {
  return !!expected && Number.isInteger(n) && Number.isInteger(d) && d !== 0 &&
    n * expected.d === expected.n * d;
}

/** A whole number typed by the pupil ("-3", " 12 "), or null. */
export function readInt(text) {
  const s = String(text ?? '').trim().replace(/^[−–]/, '-');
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
  let c = ofDigits(rand, nn);
  const b = ofDigits(rand, nd, 2);
  let d = same ? b : ofDigits(rand, nd, 2);
  let f = { a, b, c, d };
  if (op === '-' && a * d < c * b) f = { a: c, b: d, c: a, d: b };
  return f;
}

// -------------------------------------------------------------------------------- squares

export const COLS = 8;
export const ROWS = 7;
export const PALETTE = ['#ff0000', '#00ff00', '#0000ff', '#ff8000', '#ffff00', '#c8a2c8', '#ffffff',
  '#000000'];

/** The stored rows (texts of 8 characters "0"–"8") as a 7×8 array of colour numbers (0 empty). */
export function readPattern(rows) {
  const grid = [];
  for (let r = 0; r < ROWS; r++) {
    const text = String(rows[r] ?? '');
    const row = [];
    for (let c = 0; c < COLS; c++) {
      const ch = text[c];
      row.push(ch >= '1' && ch <= '8' ? +ch : 0);
    }
    grid.push(row);
  }
  return grid;
}

/** A random pattern: about a third of the squares painted, in one colour or (`colours`) several. */
export function randomPattern(rand, colours) {
  const usable = [1, 2, 3, 4, 5, 6, 8];
  const one = usable[rand.int(usable.length)];
  let grid;
  do {
    grid = [];
    for (let r = 0; r < ROWS; r++) {
      const row = [];
      for (let c = 0; c < COLS; c++)
        row.push(rand.next() < 0.33 ? (colours ? usable[rand.int(usable.length)] : one) : 0);
      grid.push(row);
    }
  } while (!grid.some((row) => row.some((v) => v)));
  return grid;
}

/**
 * The pattern the pupil must paint, by task: 0 the same, 1 upside down (rows in reverse order),
 * 2 mirrored left to right, 3 moved one square to the right (the last column comes round to the
 * first).
 */
export function transform(grid, task) {
  switch (intIn(task, 0, 3, 0)) {
    case 1: return grid.slice().reverse().map((row) => row.slice());
    case 2: return grid.map((row) => row.slice().reverse());
    case 3: return grid.map((row) => [row[COLS - 1], ...row.slice(0, COLS - 1)]);
    default: return grid.map((row) => row.slice());
  }
}

// --------------------------------------------------------------------------------- memory

/**
 * A memory round: `count` squares (2…20), each showing picture 1 or 2 (at least one of each),
 * or, with `numbers`, the numbers 1…count in random order. `cells` is the number of places in
 * the grid: `count` in order, or twice as many with `scatter`, the squares taking random places.
 */
export function memoryRound(rand, count, numbers, scatter) {
  const n = intIn(count, 2, 20, 6);
  let shows;
  if (numbers) {
    shows = rand.shuffle(Array.from({ length: n }, (_, i) => i + 1));
  } else {
    const ones = between(rand, 1, n - 1);
    shows = rand.shuffle(Array.from({ length: n }, (_, i) => (i < ones ? 1 : 2)));
  }
  const cells = scatter ? n * 2 : n;
  const places = scatter
    ? rand.shuffle(Array.from({ length: cells }, (_, i) => i)).slice(0, n).sort((x, y) => x - y)
    : Array.from({ length: n }, (_, i) => i);
  return { cells, squares: places.map((place, i) => ({ place, show: shows[i] })) };
}

// ------------------------------------------------------------------------------- measures

/** A stored measure ("2,5", "0.75", " 3 ") as a number, or null. */
export function readMeasure(text) {
  const s = String(text ?? '').trim().replace(',', '.');
  return /^-?(\d+\.?\d*|\.\d+)$/.test(s) ? Number(s) : null;
}

/** Whether a sum of measures equals the total (to a millionth, so 0.1 + 0.2 equals 0.3). */
export function sameMeasure(sum, total) {
  return total !== null && Math.abs(sum - total) < 1e-6;
}
