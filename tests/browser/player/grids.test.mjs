// Squares (36), formulas (49) and memory (51) on the fixture book grids.zuke: each solved right
// and wrong with the bridge calls it gives, by mouse, keyboard alone or touch. The pattern and the
// memory round are read from the page itself.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { publishFixture, launch, openBook, expectClean, tap } from './harness.mjs';
import { T, button, tabTo, check, expectResult } from './matchsteps.mjs';

let browser;
let pub;
before(async () => {
  pub = publishFixture('grids');
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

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

// ------------------------------------------------------------------------------ squares

/** The pattern as the page shows it: 7 rows of 8 colour numbers (0 for an empty square). */
async function pattern(page) {
  const cells = await page.locator('.zg-grid[role=img] .zg-sq').allTextContents();
  assert.equal(cells.length, 56);
  return Array.from({ length: 7 }, (_, r) => cells.slice(r * 8, r * 8 + 8).map((v) => +v || 0));
}

/** The pupil's square in row r, column c (0-based); its name ends in its colour once painted. */
const square = (page, r, c) => page.getByRole('gridcell', { name: new RegExp(`^${T('cell', { r: r + 1, c: c + 1 })}(: \\d)?$`) });

const mirror = (g) => g.map((row) => row.slice().reverse());
const flip = (g) => g.slice().reverse();

/** Paints `grid` on the pupil's squares: by clicks, or by the arrows and Space alone. */
async function paint(page, grid, how) {
  const palette = page.getByRole('group', { name: T('colours') });
  const hasPalette = await palette.count();
  const cell = (r, c) => square(page, r, c);
  let at = [0, 0];
  for (let r = 0; r < 7; r++) {
    for (let c = 0; c < 8; c++) {
      const v = grid[r][c];
      if (!v) continue;
      const colour = button(page, T('colour', { n: v }));
      if (how !== 'keys') {
        if (hasPalette) await colour.click();
        await cell(r, c).click();
        continue;
      }
      if (hasPalette) {
        await tabTo(page, colour);
        await page.keyboard.press('Enter');
      }
      // Back to the grid: its one tab stop is the square visited last.
      await tabTo(page, cell(...at));
      for (; at[0] < r; at[0]++) await page.keyboard.press('ArrowDown');
      for (; at[0] > r; at[0]--) await page.keyboard.press('ArrowUp');
      for (; at[1] < c; at[1]++) await page.keyboard.press('ArrowRight');
      for (; at[1] > c; at[1]--) await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('Space');
    }
  }
}

test('squares, mirror image of an authored pattern: right by mouse and by keyboard, wrong', async () => {
  await run(1, 'right', async ({ page }) => paint(page, mirror(await pattern(page)), 'mouse'));
  await run(1, 'right', async ({ page }) => paint(page, mirror(await pattern(page)), 'keys'), { how: 'keys' });
  // The pattern copied as it is, not mirrored.
  await run(1, 'wrong', async ({ page }) => paint(page, await pattern(page), 'mouse'));
  await run(1, 'incomplete', async () => {});
});

test('squares, a random pattern upside down: repeatable by seed, solved by touch', async () => {
  const shown = async (seed) => {
    const o = await openBook(browser, pub, { npax: 2, seed });
    const g = await pattern(o.page);
    await o.close();
    return g;
  };
  const g = await shown(3);
  assert.deepEqual(g, await shown(3));
  assert.ok(g.flat().some((v) => v), 'something to paint');
  assert.equal(new Set(g.flat().filter((v) => v)).size, 1, 'one colour unless colours are allowed');
  await run(2, 'right', async ({ page }) => {
    for (const [r, row] of flip(await pattern(page)).entries()) {
      for (const [c, v] of row.entries()) {
        if (!v) continue;
        await tap(page, square(page, r, c));
      }
    }
  }, { touch: true, seed: 3 });
});

// ----------------------------------------------------------------------------- formulas

test('formulas: the blanks typed exactly, as subscript and superscript', async () => {
  const gaps = (page) => [1, 2].map((n) => page.getByRole('textbox', { name: T('gap', { n }) }));
  for (const [typed, outcome] of [[['2', '2'], 'right'], [['2', '3'], 'wrong'], [['2', ''], 'incomplete']]) {
    await run(3, outcome, async ({ page }) => {
      const [a, b] = gaps(page);
      assert.equal(await a.evaluate((el) => el.parentElement.tagName), 'SUB');
      assert.equal(await b.evaluate((el) => el.parentElement.tagName), 'SUP');
      await tabTo(page, a);
      // Typing a letter moves on to the next blank.
      await page.keyboard.type(typed.join(''));
    }, { how: 'keys' });
  }
  // A formulas page without blanks is only shown.
  const o = await openBook(browser, pub, { npax: 6 });
  assert.equal(await button(o.page, T('check')).isVisible(), false);
  assert.equal(await o.page.locator('.zg-formula sub').textContent(), '2');
  assert.equal(String(await o.page.evaluate(() => document.getElementById('objzuk').zuk_dat('get', 'total_activ'))), '5');
  await o.close();
});

// ------------------------------------------------------------------------------- memory

/** The round while it is shown: each square's name and what it shows, then waits until covered. */
async function memorise(page) {
  const cards = page.locator('.zg-card');
  await cards.first().waitFor();
  // Read in one go, and only while every square shows (they are covered after 3 s, all at once);
  // a slow machine may have covered them already: then ask for another look.
  let labels = null;
  for (let tries = 0; !labels; tries++) {
    assert.ok(tries < 5, 'the squares were never seen shown');
    labels = await cards.evaluateAll((els) => (els.every((e) => e.getAttribute('aria-disabled') === 'true')
      ? els.map((e) => e.getAttribute('aria-label')) : null));
    if (!labels) await button(page, T('showAgain')).click();
  }
  const shown = labels.map((label) => {
    const [name, what] = label.split(': ');
    return { name, what };
  });
  await page.waitForFunction(() => !document.querySelector('.zg-card[aria-disabled]'), null, { timeout: 10000 });
  return shown;
}

test('memory with pictures: choose the squares of picture 1, by mouse and keyboard; wrong', async () => {
  const one = T('picture', { n: 1 });
  await run(4, 'right', async ({ page }) => {
    const shown = await memorise(page);
    assert.ok(shown.some((s) => s.what === one) && shown.some((s) => s.what !== one));
    for (const s of shown.filter((s) => s.what === one)) await button(page, s.name).click();
  });
  await run(4, 'right', async ({ page }) => {
    const shown = await memorise(page);
    for (const s of shown.filter((s) => s.what === one)) {
      await tabTo(page, button(page, s.name));
      await page.keyboard.press('Enter');
    }
  }, { how: 'keys' });
  await run(4, 'wrong', async ({ page }) => {
    const shown = await memorise(page);
    for (const s of shown) await button(page, s.name).click();
  });
});

test('memory with numbers in scattered squares: in order right, out of order wrong', async () => {
  for (const outcome of ['right', 'wrong']) {
    await run(5, outcome, async ({ page }) => {
      const shown = await memorise(page);
      assert.equal(shown.length, 5);
      const order = shown.slice().sort((a, b) => a.what - b.what);
      if (outcome === 'wrong') order.reverse();
      for (const s of order) await button(page, s.name).click();
    });
  }
});
