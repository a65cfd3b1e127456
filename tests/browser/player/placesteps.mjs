// Steps shared by the puzzle, pairs and arrangement browser tests: pointer drags by mouse and by
// touch, select-then-place by keyboard and by click, and stage coordinates of the scenes.

import { fingerDrag } from './harness.mjs';

/** The centre of an element's box in client pixels. */
export async function centre(locator) {
  const b = await locator.boundingBox();
  return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
}

/** Drags with the mouse from one client point to another in a few steps. */
export async function mouseDrag(page, from, to) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 5; i++) await page.mouse.move(from.x + ((to.x - from.x) * i) / 5, from.y + ((to.y - from.y) * i) / 5);
  await page.mouse.up();
}

/** Drags with one finger (real touch events, which the browser turns into pointer events). */
export const touchDrag = (page, from, to) => fingerDrag(page, from, to, { steps: 6 });

/** Moves an element (item) onto another (place) by `how`: 'mouse', 'touch', 'click' or 'keys'. */
export async function move(page, item, place, how) {
  if (how === 'mouse') return mouseDrag(page, await centre(item), await centre(place));
  if (how === 'touch') return touchDrag(page, await centre(item), await centre(place));
  if (how === 'click') {
    await item.click();
    return place.click();
  }
  await item.focus();
  await page.keyboard.press('Enter');
  await place.focus();
  await page.keyboard.press('Enter');
}

/** The file name a picture (or the first picture inside an element) shows. */
export async function pictureOf(locator) {
  return locator.evaluate((e) => {
    const img = e.matches('img') ? e : e.querySelector('img');
    return img ? decodeURIComponent(img.getAttribute('src').split('/').pop()) : '';
  });
}

/**
 * Where an element sits on the page's scene, in stage pixels: {x, y, w, h, scale}, from its
 * client box, the stage's client box and the stage's own width.
 */
export async function onStage(locator) {
  return locator.evaluate((e) => {
    const stage = e.closest('.zk-stage');
    const s = stage.getBoundingClientRect();
    const k = s.width / stage.offsetWidth;
    const r = e.getBoundingClientRect();
    return { x: (r.left - s.left) / k, y: (r.top - s.top) / k, w: r.width / k, h: r.height / k, scale: k };
  });
}

/** Whether the document scrolls sideways. */
export async function scrollsSideways(page) {
  return page.evaluate(() => document.documentElement.scrollWidth > document.documentElement.clientWidth);
}
