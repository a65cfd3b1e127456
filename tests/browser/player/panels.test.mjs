// Measures (31), pyramid (37) and panel (27) on the fixture book panels.zuke: measures and pyramid
// solved right and wrong with the bridge calls they give, by mouse, keyboard alone and touch; the
// panel (not scored) arranged freely by mouse and keyboard.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { publishFixture, launch, openBook, expectClean, fingerDrag } from './harness.mjs';
import { T, button, tabTo, check, expectResult } from './matchsteps.mjs';

let browser;
let pub;
before(async () => {
  pub = publishFixture('panels');
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

async function run(pos, outcome, steps, { how = 'mouse', touch = false, after = null } = {}) {
  const o = await openBook(browser, pub, { npax: pos, touch, width: 640, height: 400 });
  try {
    await steps(o);
    await button(o.page, T('check')).scrollIntoViewIfNeeded();
    await check(o, how);
    await expectResult(o, pos, outcome, T('answerAll'));
    if (after) await after(o);
    const wide = await o.page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.ok(wide <= 0, `horizontal scroll of ${wide} px`);
    expectClean(o);
  } finally {
    await o.close();
  }
}

const centre = (b) => [b.x + b.width / 2, b.y + b.height / 2];

// ------------------------------------------------------------------------------ measures

/** Puts a copy of the item captioned `caption` on the picture: drag, keyboard, or touch. */
async function put(o, how, caption) {
  const { page } = o;
  const item = page.locator('.zp-tray[role=group] .zp-piece').filter({ hasText: caption });
  const zone = button(page, T('dropHere'));
  if (how === 'keys') {
    await tabTo(page, item);
    await page.keyboard.press('Enter');
    await tabTo(page, zone);
    await page.keyboard.press('Enter');
    return;
  }
  await item.scrollIntoViewIfNeeded();
  const [x0, y0] = centre(await item.boundingBox());
  await zone.scrollIntoViewIfNeeded();
  const [x1, y1] = centre(await zone.boundingBox());
  if (how === 'touch') return fingerDrag(page, { x: x0, y: y0 }, { x: x1, y: y1 });
  await page.mouse.move(x0, y0);
  await page.mouse.down();
  for (let k = 1; k <= 8; k++) await page.mouse.move(x0 + ((x1 - x0) * k) / 8, y0 + ((y1 - y0) * k) / 8);
  await page.mouse.up();
}

for (const how of ['mouse', 'keys', 'touch']) {
  test(`measures: copies that add up to the total (decimal comma and point) are right, by ${how}`, async () => {
    await run(1, 'right', async (o) => {
      for (const c of ['2 euros', '1 euro', '50 cents']) await put(o, how, c);
      assert.equal(await o.page.locator('.zp-zone .zp-piece').count(), 3);
    }, { how: how === 'touch' ? 'tap' : how, touch: how === 'touch' });
  });
}

test('measures: copies adding up to another total are wrong', async () => {
  // Two copies of the same item: 4 is not 3.5.
  await run(1, 'wrong', async (o) => {
    await put(o, 'mouse', '2 euros');
    await put(o, 'mouse', '2 euros');
  });
  await run(1, 'incomplete', async () => {});
});

test('measures: a copy taken back with Delete no longer counts', async () => {
  await run(1, 'right', async (o) => {
    for (const c of ['2 euros', '2 euros', '1 euro', '50 cents']) await put(o, 'mouse', c);
    await o.page.locator('.zp-zone .zp-piece').first().focus();
    await o.page.keyboard.press('Delete');
    assert.equal(await o.page.locator('.zp-zone .zp-piece').count(), 3);
  });
});

// ------------------------------------------------------------------------------- pyramid

test('pyramid: the first line given, the others typed letter by letter', async () => {
  const cases = [
    [['MI', 'mar', 'miau'], 'right'], // case does not count
    [['mi', 'mar', 'mial'], 'wrong'],
    [['mi', 'ma', 'miau'], 'incomplete'],
  ];
  const box = (page, r, n) => page.getByRole('textbox', { name: T('letter', { r, n }) });
  for (const [lines, outcome] of cases) {
    await run(2, outcome, async ({ page }) => {
      assert.equal(await page.locator('.zp-given').textContent(), 'A');
      for (const [i, word] of lines.entries()) {
        await tabTo(page, box(page, i + 2, 1));
        await page.keyboard.type(word);
      }
    }, {
      how: 'keys',
      // A wrong line's boxes are marked invalid for screen readers too; the right lines are not.
      after: outcome === 'wrong' ? async ({ page }) => {
        assert.equal(await box(page, 4, 1).getAttribute('aria-invalid'), 'true');
        assert.equal(await box(page, 3, 1).getAttribute('aria-invalid'), null);
      } : null,
    });
  }
});

// --------------------------------------------------------------------------------- panel

test('panel: copies placed by keyboard and by dragging, moved and removed; not scored', async () => {
  const o = await openBook(browser, pub, { npax: 3, width: 800, height: 700 });
  try {
    const { page } = o;
    assert.equal(await button(page, T('check')).isVisible(), false);
    assert.equal(String(await page.evaluate(() => document.getElementById('objzuk').zuk_dat('get', 'total_activ'))), '2');
    const pieces = page.locator('.zp-tray .zp-piece');
    assert.equal(await pieces.count(), 2);
    const copies = page.locator('.zp-stage .zp-copy');
    // Keyboard: Enter adds a copy in the middle, the arrows move it by 10, Delete takes it away.
    await tabTo(page, pieces.first());
    await page.keyboard.press('Enter');
    assert.equal(await copies.count(), 1);
    const x = async () => Number(await copies.first().evaluate((el) => parseFloat(el.style.left)));
    const x0 = await x();
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    assert.equal(await x(), x0 + 20);
    await page.keyboard.press('Delete');
    assert.equal(await copies.count(), 0);
    // Mouse: a drag from the tray leaves a copy where it is dropped.
    const stage = await page.locator('.zp-stage').boundingBox();
    const [px, py] = centre(await pieces.nth(1).boundingBox());
    await page.mouse.move(px, py);
    await page.mouse.down();
    const target = [stage.x + 200, stage.y + 100];
    for (let k = 1; k <= 8; k++) await page.mouse.move(px + ((target[0] - px) * k) / 8, py + ((target[1] - py) * k) / 8);
    await page.mouse.up();
    assert.equal(await copies.count(), 1);
    const placed = await copies.first().boundingBox();
    assert.ok(Math.abs(placed.x - (target[0] - 20)) < 3 && Math.abs(placed.y - (target[1] - 20)) < 3,
      `copy at ${placed.x},${placed.y} for a drop at ${target}`);
    // Dragged off the picture, a copy is taken away.
    await page.mouse.move(placed.x + 5, placed.y + 5);
    await page.mouse.down();
    for (let k = 1; k <= 8; k++) await page.mouse.move(placed.x + 5, placed.y + 5 + k * 60);
    await page.mouse.up();
    assert.equal(await copies.count(), 0);
    expectClean(o);
  } finally {
    await o.close();
  }
});
