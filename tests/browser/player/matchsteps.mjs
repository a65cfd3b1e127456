// Steps shared by the matching and identification browser tests: moving a tile onto its place
// by mouse, by keyboard alone or by touch, checking, and reading what the page reported.
import assert from 'node:assert/strict';
import { text } from '../../../player/src/i18n.js';
import { fingerDrag, tap } from './harness.mjs';

/** A player text in English (5): the fixtures these steps serve are English books, and publishing
 *  keeps a book's language. */
export const T = (key, vars) => text(5, key, vars);

/** The button (or button-like place) named exactly `name`. */
export const button = (page, name) => page.getByRole('button', { name, exact: true });

const centre = (b) => [b.x + b.width / 2, b.y + b.height / 2];

/** Presses Tab until `locator` has the focus (fails after `max` presses). */
export async function tabTo(page, locator, max = 120) {
  for (let i = 0; i < max; i++) {
    if (await locator.evaluate((el) => el === document.activeElement)) return;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached ${locator}`);
}

/**
 * Moves the tile named `item` onto the place named `place`:
 * 'mouse' drags with the mouse; 'keys' tabs to the tile, presses Enter, tabs to the place and
 * presses Enter; 'touch' drags with one finger; 'tap' taps the tile, then the place.
 */
export async function move(o, how, item, place) {
  const { page } = o;
  const tile = button(page, item);
  const target = button(page, place);
  await assert.doesNotReject(tile.waitFor({ timeout: 10000 }), `no tile ${item}`);
  if (how === 'keys') {
    await tabTo(page, tile);
    await page.keyboard.press('Enter');
    assert.equal(await tile.getAttribute('aria-pressed'), 'true', `${item} selected`);
    await tabTo(page, target);
    await page.keyboard.press('Enter');
    return;
  }
  if (how === 'tap') {
    await tap(page, tile);
    // Near the place's lower edge: its middle may hold a play button, which only plays.
    await target.scrollIntoViewIfNeeded();
    const b = await target.boundingBox();
    await tap(page, { x: b.x + b.width / 2, y: b.y + b.height - 6 });
    return;
  }
  await tile.scrollIntoViewIfNeeded();
  const [x0, y0] = centre(await tile.boundingBox());
  const [x1, y1] = centre(await target.boundingBox());
  if (how === 'mouse') {
    await page.mouse.move(x0, y0);
    await page.mouse.down();
    for (let k = 1; k <= 8; k++) await page.mouse.move(x0 + ((x1 - x0) * k) / 8, y0 + ((y1 - y0) * k) / 8);
    await page.mouse.up();
    return;
  }
  assert.equal(how, 'touch');
  await fingerDrag(page, { x: x0, y: y0 }, { x: x1, y: y1 });
}

/** Presses the player's button `name` (Check, Try again): with the keyboard alone (Tab, Enter),
 *  by a tap, or by a click. */
export async function press(o, how, name) {
  const b = button(o.page, name);
  if (how === 'keys') {
    await tabTo(o.page, b);
    await o.page.keyboard.press('Enter');
  } else if (how === 'tap' || how === 'touch') await tap(o.page, b);
  else await b.click();
}

/** Presses Check. */
export const check = (o, how = 'mouse') => press(o, how, T('check'));

/**
 * Asserts what the last Check led to: 'right' (avben), 'wrong' (avmal) or 'incomplete' (no
 * report, the hint shown). Only the calls from index `since` on count.
 */
export async function expectResult(o, pos, result, hint, since = 0) {
  const reports = () => o.calls.slice(since).filter(([n]) => n === 'avben' || n === 'avmal');
  if (result === 'incomplete') {
    await o.page.getByText(hint).waitFor({ timeout: 10000 });
    await new Promise((r) => setTimeout(r, 150));
    assert.deepEqual(reports(), [], 'an incomplete answer reports nothing');
    return;
  }
  const want = result === 'right' ? 'avben' : 'avmal';
  for (let t0 = Date.now(); Date.now() - t0 < 10000 && !reports().length;) await new Promise((r) => setTimeout(r, 20));
  assert.deepEqual(reports().map(([n, v]) => [n, Number(v)]), [[want, pos]]);
}

/** Asserts the page does not scroll sideways and its pictures are named neutrally. */
export async function expectTidy(page) {
  const r = await page.evaluate(() => ({
    wide: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    alts: [...document.querySelectorAll('.zk-m img')].map((i) => i.getAttribute('alt')),
  }));
  assert.ok(r.wide <= 0, `horizontal scroll of ${r.wide} px`);
  for (const a of r.alts) assert.match(a, new RegExp(`^(|${T('picture', { n: '\\d+' })})$`), 'neutral alt text');
}
