// Clock (25), operations (26), operations 2 (33), fractions (40) and fractions 2 (41) on the
// fixture book numbers.zuke: each page solved right and wrong with the bridge calls it gives, by
// mouse, keyboard alone or touch. Generated exercises are read from the page, never assumed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { publishFixture, launch, openBook, expectClean, goTo, fingerDrag } from './harness.mjs';
import { T, button, tabTo, check, expectResult, move } from './matchsteps.mjs';

let browser;
let pub;
before(async () => {
  pub = publishFixture('numbers');
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

const field = (page, name) => page.getByRole('textbox', { name, exact: true });
const col = (row, n) => T('column', { x: T(row), n });

/** Opens page `pos`, runs `steps(o)` and checks the result; also no sideways scroll at 640×400. */
async function run(pos, outcome, steps, { how = 'mouse', touch = false, seed = 1 } = {}) {
  const o = await openBook(browser, pub, { npax: pos, touch, seed, width: 640, height: 400 });
  try {
    await steps(o);
    await button(o.page, T('check')).scrollIntoViewIfNeeded();
    await check(o, how);
    await expectResult(o, pos, outcome, T('answerAll'));
    const wide = await o.page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.ok(wide <= 0, `horizontal scroll of ${wide} px`);
    expectClean(o);
  } finally {
    await o.close();
  }
}

/** Types a number into the answer boxes of a row written from the right (units first). */
async function typeFromRight(page, row, width, value, keys = false) {
  const box = field(page, col(row, width));
  if (keys) await tabTo(page, box);
  else await box.click();
  await page.keyboard.type(String(value).split('').reverse().join(''));
}

/** The operation the page shows, from its group's name ("27 + 38 + 5", "100 : 7"). */
async function operation(page) {
  const name = await page.locator('.zn-ops[role=group], .zn-div[role=group]').first().getAttribute('aria-label');
  const [a, sign, b] = name.split(' ');
  const nums = name.split(/ [^\d ] /).map(Number);
  return { name, sign, a: +a, b: +b, nums };
}

// -------------------------------------------------------------------------------- clock

test('clock, read the time: right (same hands, 24-hour spelling too), wrong, incomplete', async () => {
  for (const [typed, outcome] of [['3:15', 'right'], ['15:15', 'right'], ['3:45', 'wrong'], ['', 'incomplete']]) {
    await run(1, outcome, async ({ page }) => {
      if (typed) await field(page, T('typeTime')).fill(typed);
    });
  }
});

test('clock, read the time with the keyboard alone', async () => {
  await run(1, 'right', async ({ page }) => {
    await tabTo(page, field(page, T('typeTime')));
    await page.keyboard.type('03:15');
  }, { how: 'keys' });
});

/** Sets the hands with the arrow keys: the hour hand by hours, the minute hand by fives. */
async function setByKeys(page, h, m) {
  const hour = page.getByRole('slider', { name: T('hourHand') });
  const minute = page.getByRole('slider', { name: T('minuteHand') });
  await tabTo(page, hour);
  for (let i = 0; i < h % 12; i++) await page.keyboard.press('ArrowUp');
  await tabTo(page, minute);
  for (let i = 0; i < m / 5; i++) await page.keyboard.press('ArrowRight');
  assert.equal(await hour.getAttribute('aria-valuenow'), String(h % 12 || 12));
  assert.equal(await minute.getAttribute('aria-valuenow'), String(m));
}

test('clock, set the hands by keyboard: right and wrong', async () => {
  await run(2, 'right', ({ page }) => setByKeys(page, 10, 30), { how: 'keys' });
  await run(2, 'wrong', ({ page }) => setByKeys(page, 10, 25), { how: 'keys' });
  // Untouched hands are not an answer yet.
  await run(2, 'incomplete', async () => {});
});

/** Drags a hand to the angle of `deg` degrees with the mouse, or with a finger. */
async function dragHand(o, name, deg, touch) {
  const { page } = o;
  const face = await page.locator('svg.zn-clock').boundingBox();
  const cx = face.x + face.width / 2;
  const cy = face.y + face.height / 2;
  const unit = face.width / 200;
  const now = async (n) => Number(await page.getByRole('slider', { name: n }).getAttribute('aria-valuenow'));
  const m = await now(T('minuteHand'));
  const isHour = name === T('hourHand');
  // Where the hand points now: the hour hand is taken near its tip, the minute hand further out.
  const from = isHour ? ((await now(T('hourHand'))) % 12) * 30 + m / 2 : m * 6;
  const at = (d, r) => [cx + r * unit * Math.sin((d * Math.PI) / 180), cy - r * unit * Math.cos((d * Math.PI) / 180)];
  const [x0, y0] = at(from, isHour ? 45 : 75);
  const [x1, y1] = at(deg, isHour ? 45 : 75);
  if (touch) return fingerDrag(page, { x: x0, y: y0 }, { x: x1, y: y1 }, { steps: 10 });
  await page.mouse.move(x0, y0);
  await page.mouse.down();
  for (let k = 1; k <= 10; k++) await page.mouse.move(x0 + ((x1 - x0) * k) / 10, y0 + ((y1 - y0) * k) / 10);
  await page.mouse.up();
}

test('clock, set the hands by dragging them with the mouse', async () => {
  // 10:30: the minute hand straight down, the hour hand half way between 10 and 11.
  await run(2, 'right', async (o) => {
    await dragHand(o, T('minuteHand'), 180, false);
    await dragHand(o, T('hourHand'), 315, false);
  });
});

test('clock, a random time set by touch; the seed repeats it', async () => {
  const prompt = async (seed) => {
    const o = await openBook(browser, pub, { npax: 3, seed });
    const text = await o.page.locator('.zn-text').first().textContent();
    await o.close();
    return text;
  };
  assert.equal(await prompt(4), await prompt(4));
  await run(3, 'right', async (o) => {
    const text = await o.page.locator('.zn-text').first().textContent();
    const [, h, m] = text.match(/(\d{1,2}):(\d{2})/).map(Number);
    await dragHand(o, T('minuteHand'), m * 6, true);
    await dragHand(o, T('hourHand'), (h % 12) * 30 + m / 2, true);
    assert.equal(await o.page.getByRole('slider', { name: T('minuteHand') }).getAttribute('aria-valuenow'), String(m));
    assert.equal(await o.page.getByRole('slider', { name: T('hourHand') }).getAttribute('aria-valuenow'), String(h % 12 || 12));
  }, { touch: true, how: 'tap', seed: 4 });
});

test('clock in free play is not an activity: no Check, the hands move', async () => {
  const o = await openBook(browser, pub, { npax: 14 });
  try {
    assert.equal(await button(o.page, T('check')).isVisible(), false);
    // Every other page of the book is an activity.
    assert.equal(String(await o.page.evaluate(() => document.getElementById('objzuk').zuk_dat('get', 'total_activ'))), '13');
    assert.equal(await o.page.locator('.zn-readout').textContent(), '8:00');
    await tabTo(o.page, o.page.getByRole('slider', { name: T('minuteHand') }));
    await o.page.keyboard.press('ArrowRight');
    assert.equal(await o.page.locator('.zn-readout').textContent(), '8:05');
    expectClean(o);
  } finally {
    await o.close();
  }
});

// --------------------------------------------------------------------------- operations

test('addition of three numbers typed in columns: right, wrong, incomplete, keyboard', async () => {
  const sum = async (page) => (await operation(page)).nums.reduce((s, v) => s + v, 0);
  await run(4, 'right', async ({ page }) => typeFromRight(page, 'result', 3, await sum(page)));
  await run(4, 'wrong', async ({ page }) => typeFromRight(page, 'result', 3, (await sum(page)) + 1));
  await run(4, 'incomplete', async ({ page }) => {
    // Carries alone are not an answer.
    await field(page, col('carry', 1)).fill('1');
  });
  await run(4, 'right', async ({ page }) => typeFromRight(page, 'result', 3, await sum(page), true), { how: 'keys' });
});

/** Drags (or places) digit tiles into the result boxes of a row written from the right. */
async function dragDigits(o, how, width, value) {
  const digits = String(value).split('').reverse();
  for (let i = 0; i < digits.length; i++) await move(o, how, digits[i], col('result', width - i));
}

test('subtraction by dragging digits: mouse, keyboard, touch; wrong', async () => {
  const diff = async (page) => {
    const op = await operation(page);
    return op.a - op.b;
  };
  for (const [how, outcome] of [['mouse', 'right'], ['keys', 'right'], ['touch', 'right'], ['mouse', 'wrong']]) {
    const touch = how === 'touch';
    await run(5, outcome, async (o) => {
      const d = await diff(o.page);
      await dragDigits(o, how, 2, outcome === 'right' ? d : d + 10);
    }, { how: touch ? 'tap' : how, touch });
  }
});

test('multiplication with the on-screen keypad (partial products are free): right and wrong', async () => {
  for (const outcome of ['right', 'wrong']) {
    await run(6, outcome, async ({ page }) => {
      const op = await operation(page);
      const value = op.a * op.b + (outcome === 'right' ? 0 : 1);
      await field(page, col('result', 5)).click();
      for (const d of String(value).split('').reverse()) await button(page, d).click();
      // A partial product row may hold anything.
      await field(page, col(T('partial', { n: 1 }), 1)).click();
      await button(page, '9').click();
    });
  }
});

test('divisions in both layouts: quotient and remainder', async () => {
  const q = (n) => col('quotient', n);
  const r = (n) => col('remainder', n);
  // 100 : 7 = 14, remainder 2, written from the left in the first quotient box.
  await run(7, 'right', async ({ page }) => {
    const op = await operation(page);
    await field(page, q(1)).click();
    await page.keyboard.type(String(Math.floor(op.a / op.b)));
    await field(page, r(1)).fill(String(op.a % op.b));
  });
  await run(7, 'wrong', async ({ page }) => {
    const op = await operation(page);
    await field(page, q(1)).click();
    await page.keyboard.type(String(Math.floor(op.a / op.b)));
  });
  // 84 : 4 = 21 exactly: the remainder may be left empty.
  await run(8, 'right', async ({ page }) => {
    const op = await operation(page);
    assert.equal(op.a % op.b, 0);
    await field(page, q(1)).click();
    await page.keyboard.type(String(op.a / op.b));
  }, { how: 'keys' });
  await run(8, 'wrong', async ({ page }) => {
    await field(page, q(1)).click();
    await page.keyboard.type('12');
  });
});

test('operations 2: generated with a carry, repeatable by seed; a new exercise is solvable too', async () => {
  const shown = async (seed) => {
    const o = await openBook(browser, pub, { npax: 9, seed });
    const name = (await operation(o.page)).name;
    await o.close();
    return name;
  };
  const first = await shown(5);
  assert.equal(first, await shown(5));
  await run(9, 'right', async ({ page }) => {
    const before = await operation(page);
    assert.equal(String(before.a).length, 3);
    assert.equal(String(before.b).length, 2);
    // A carry in at least one column.
    const units = (before.a % 10) + (before.b % 10) >= 10 || (Math.floor(before.a / 10) % 10) + Math.floor(before.b / 10) % 10 >= 10;
    assert.ok(units, `${before.name} needs a carry`);
    await button(page, T('newExercise')).click();
    const op = await operation(page);
    assert.notEqual(op.name, before.name);
    await typeFromRight(page, 'result', 4, op.a + op.b);
  }, { seed: 5 });
  await run(9, 'wrong', async ({ page }) => {
    const op = await operation(page);
    await typeFromRight(page, 'result', 4, op.a + op.b + 1);
  });
});

test('operations 2: exact division with the keypad', async () => {
  for (const outcome of ['right', 'wrong']) {
    await run(10, outcome, async ({ page }) => {
      const op = await operation(page);
      assert.equal(op.a % op.b, 0, `${op.name} divides exactly`);
      await field(page, col('quotient', 1)).click();
      const value = op.a / op.b + (outcome === 'right' ? 0 : 1);
      for (const d of String(value)) await button(page, d).click();
    });
  }
});

// ---------------------------------------------------------------------------- fractions

async function fraction(page, n, d, keypad = false) {
  for (const [name, v] of [[T('numerator'), n], [T('denominator'), d]]) {
    if (!keypad) {
      await field(page, name).fill(String(v));
      continue;
    }
    await field(page, name).click();
    for (const ch of String(v)) await button(page, ch).click();
  }
}

test('fractions: any equivalent answer is right', async () => {
  for (const [n, d, outcome] of [[5, 6, 'right'], [10, 12, 'right'], [5, 7, 'wrong'], [2, 5, 'wrong']]) {
    await run(11, outcome, ({ page }) => fraction(page, n, d));
  }
  await run(11, 'incomplete', ({ page }) => field(page, T('numerator')).fill('5'));
  await run(12, 'right', ({ page }) => fraction(page, 2, 4, true));
  await run(12, 'wrong', ({ page }) => fraction(page, 1, 4, true));
});

test('fractions 2: generated with a common denominator', async () => {
  for (const outcome of ['right', 'wrong']) {
    await run(13, outcome, async ({ page }) => {
      const name = await page.locator('.zn-row[role=group]').getAttribute('aria-label');
      const [a, b, c, d] = name.match(/\d+/g).map(Number);
      assert.equal(b, d, `${name}: one denominator`);
      await fraction(page, a + c + (outcome === 'right' ? 0 : 1), b);
    }, { how: 'keys' });
  }
});

test('answers stay when the pupil leaves the page and comes back', async () => {
  await run(4, 'right', async ({ page }) => {
    const sum = (await operation(page)).nums.reduce((s, v) => s + v, 0);
    await typeFromRight(page, 'result', 3, sum);
    await goTo(page, 5);
    await goTo(page, 4);
    assert.equal(await field(page, col('result', 3)).inputValue(), String(sum % 10));
  });
});
