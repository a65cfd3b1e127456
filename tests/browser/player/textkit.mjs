// Helpers of the questions and sentences browser tests: pressing Check, keyboard-only focus,
// mouse and touch drags, and the run of one page solved incomplete, wrong and right.
import assert from 'node:assert/strict';
import { openBook, expectClean, waitCall, goTo, fingerDrag } from './harness.mjs';
import { text } from '../../../player/src/i18n.js';

/** The player's texts in the language of the published books: the fixtures these helpers serve
 *  (info, links, questions, sentences) are English books (`idioma` 5), which publishing keeps. */
export const T = (key, vars) => text(5, key, vars);

/** The check button (named by the player's text). */
export const checkButton = (page) => page.getByRole('button', { name: T('check'), exact: true });

/** The feedback line's text. */
export const message = (page) => page.locator('.zk-message').textContent();

/** Moves the focus with Tab (Shift+Tab when `back`) until it reaches the element of `locator`. */
export async function tabTo(page, locator, { back = false } = {}) {
  const target = await locator.elementHandle();
  for (let i = 0; i < 300; i++) {
    if (await page.evaluate((el) => document.activeElement === el, target)) return;
    await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
  }
  assert.fail(`Tab never reached ${locator}`);
}

/** Presses Check by keyboard alone. */
export async function keyboardCheck(page) {
  await tabTo(page, checkButton(page));
  await page.keyboard.press('Enter');
}

const centre = async (locator) => {
  const b = await locator.boundingBox();
  assert.ok(b, `${locator} has no box`);
  return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
};

/** Drags with the mouse from one element to another. */
export async function mouseDrag(page, from, to) {
  const a = await centre(from);
  const b = await centre(to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(a.x + 8, a.y + 8, { steps: 2 });
  await page.mouse.move(b.x, b.y, { steps: 6 });
  await page.mouse.up();
}

/** Drags with a finger (touch events through the browser's input layer → pointer events). */
export async function touchDrag(page, from, to) {
  const a = await centre(from);
  const b = await centre(to);
  await fingerDrag(page, a, b);
}

/**
 * Opens page `pos` of a published book and runs a table row: `incomplete` (optional) must give a
 * hint and no report; `wrong` must report avmal; after Try again, `right` must report avben.
 * `how` is passed to the steps ('mouse', 'keyboard' or 'touch'); with 'keyboard' Check is pressed
 * by keyboard too. `ignore`: console errors expected (a missing file's failed load).
 */
export async function runCase(browser, pub, row, { how = 'mouse', ignore = [] } = {}) {
  const o = await openBook(browser, pub, { npax: row.pos, touch: how === 'touch', width: row.width, height: row.height });
  const { page, calls } = o;
  try {
    await page.locator('.zk-area').first().waitFor();
    const doCheck = () => (how === 'keyboard' ? keyboardCheck(page) : checkButton(page).click());
    if (row.incomplete && how === 'mouse') {
      await row.incomplete(page, how);
      await doCheck();
      const hint = await message(page);
      assert.ok(hint && hint.trim(), `page ${row.pos}: an incomplete answer gets a hint`);
      if (row.hint) assert.match(hint, row.hint);
      assert.ok(!calls.some(([n]) => n === 'avben' || n === 'avmal'), `page ${row.pos}: no report while incomplete`);
    }
    if (row.wrong && how === 'mouse') {
      await row.wrong(page, how);
      if (!row.selfFinishing) await doCheck();
      await waitCall(o, 'avmal', row.pos);
      assert.ok(!calls.some(([n]) => n === 'avben'), `page ${row.pos}: wrong is not right`);
      if (row.afterWrong) await row.afterWrong(page);
      if (!row.selfFinishing) await page.getByRole('button', { name: T('tryAgain'), exact: true }).click();
    }
    await row.right(page, how);
    if (!row.selfFinishing) await doCheck();
    await waitCall(o, 'avben', row.pos);
    if (row.afterRight) await row.afterRight(page);
    expectClean(o, { ignore });
  } finally {
    await o.close();
  }
}

/**
 * Visits pages 1…count in a 640×400 window (a 1280×800 screen at 200 % zoom): none may scroll
 * sideways, and every control of the page area must have an accessible name.
 */
export async function layoutCheck(browser, pub, count, { ignore = [] } = {}) {
  const o = await openBook(browser, pub, { npax: 1, width: 640, height: 400 });
  const { page } = o;
  try {
    for (let n = 1; n <= count; n++) {
      await goTo(page, n);
      const wide = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      assert.ok(wide <= 0, `page ${n} scrolls sideways by ${wide}px`);
      const unnamed = await page.locator('.zk-area').evaluate((area) => Array.from(
        area.querySelectorAll('button,input,select,textarea,[role=button],[tabindex]'))
        .filter((el) => el.getClientRects().length > 0)
        .filter((el) => !(el.getAttribute('aria-label') || el.textContent.trim() || (el.labels && el.labels.length)
          || el.getAttribute('aria-labelledby')))
        .map((el) => el.outerHTML.slice(0, 80)));
      assert.deepEqual(unnamed, [], `page ${n}: controls without a name`);
    }
    expectClean(o, { ignore });
  } finally {
    await o.close();
  }
}
