// Sentences, gap filling, ordering, sentences with images and letters in the browser: each page
// of fixtures/sentences.zuke solved incomplete, wrong and right (mouse), right by keyboard alone,
// and the drag pages right by touch.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { publishFixture, launch, openBook, expectClean } from './harness.mjs';
import { runCase, tabTo, mouseDrag, touchDrag, layoutCheck, T } from './textkit.mjs';

let browser;
let pub;
before(async () => {
  pub = publishFixture('sentences');
  browser = await launch();
});
after(async () => { if (browser) await browser.close(); });

const MISSING = [/ERR_FILE_NOT_FOUND|Failed to load resource/];

/** Fills text boxes by their accessible names (typed key by key when by keyboard). */
async function type(scope, page, pairs, how) {
  for (const [name, value] of pairs) {
    const box = scope.getByRole('textbox', { name });
    if (how === 'keyboard') {
      await tabTo(page, box);
      await page.keyboard.type(value);
    } else await box.fill(value);
  }
}

/** Moves `item` onto `target` by mouse drag, touch drag, or select-then-place by keyboard. */
async function move(page, item, target, how) {
  if (how === 'keyboard') {
    await tabTo(page, item);
    await page.keyboard.press('Enter');
    await tabTo(page, target);
    await page.keyboard.press('Enter');
  } else if (how === 'touch') await touchDrag(page, item, target);
  else if (how === 'clicks') {
    await item.click();
    await target.click();
  } else await mouseDrag(page, item, target);
}

/** Puts the tiles named `words` (taken from the bank) into the places of `scope`, in order from
 *  place `start`. */
async function place(page, scope, words, how, start = 0) {
  for (let i = 0; i < words.length; i++) {
    const tile = scope.locator('.tq-bank').getByRole('button', { name: words[i], exact: true }).first();
    await move(page, tile, scope.locator('.tq-slot').nth(start + i), how);
  }
}

/** Puts tiles in the answer line, in order (the line's own place is named "Your answer"). */
async function line(page, words, how) {
  for (const w of words) {
    const tile = page.locator('.tq-bank').getByRole('button', { name: w, exact: true });
    await move(page, tile, page.locator('.tq-line'), how);
  }
}

/** Reorders the row of tiles to `words` by dropping each wanted tile on the one in its place. */
async function reorder(page, words, how) {
  for (let i = 0; i < words.length; i++) {
    const now = await page.locator('.tq-line .tq-tile').allTextContents();
    if (now[i] === words[i]) continue;
    await move(page, page.locator('.tq-line').getByRole('button', { name: words[i], exact: true }),
      page.locator('.tq-line .tq-tile').nth(i), how);
  }
  assert.deepEqual(await page.locator('.tq-line .tq-tile').allTextContents(), words);
}

const row = (page, n) => page.locator('.tq-rows > li').nth(n);
const marked = async (page) => assert.ok(await page.locator('.tq-bad').count() > 0, 'wrong items are marked');

// One row per page of fixtures/sentences.zuke; `drag` rows are also solved by touch.
const CASES = [
  {
    name: 'sentences', pos: 1, ignore: MISSING, // the browser reports the missing sound's failed load
    incomplete: (p, how) => type(p, p, [['Write: the sun shines', 'The sun shines.']], how),
    hint: new RegExp(T('hintWriteAll')),
    wrong: (p, how) => type(p, p, [[T('sentenceN', { n: 2 }), 'Good night']], how),
    afterWrong: async (p) => {
      assert.equal(await p.getByRole('textbox', { name: T('sentenceN', { n: 2 }) }).getAttribute('aria-invalid'), 'true');
      assert.ok(await p.getByRole('button', { name: `${T('playSound')} 1` }).count(), 'the sentence’s sound');
      await p.getByRole('button', { name: `${T('playSound')} 2` }).click(); // a missing sound stops nothing
    },
    right: (p, how) => type(p, p, [['Write: the sun shines', 'the sun  shines.'], [T('sentenceN', { n: 2 }), 'Good day']], how),
  },
  {
    name: 'gap filling, typed', pos: 2,
    incomplete: (p, how) => type(p, p, [[T('gapN', { n: 1 }), 'blue']], how),
    hint: new RegExp(T('hintFillGaps')),
    wrong: (p, how) => type(p, p, [[T('gapN', { n: 2 }), 'banana']], how),
    right: (p, how) => type(p, p, [[T('gapN', { n: 1 }), 'Blue'], [T('gapN', { n: 2 }), 'pear']], how),
  },
  {
    name: 'gap filling with letter boxes', pos: 3,
    incomplete: async (p) => {
      assert.equal(await p.locator('.tq-letters').first().locator('.tq-given').textContent(), 'b', 'first letter given');
      await p.locator('.tq-letters').first().locator('input').first().fill('l');
    },
    wrong: async (p) => {
      const boxes = p.locator('.tq-letters input');
      const all = ['l', 'u', 'x', 'e', 'w', 'Y', 'o', 'r', 'k'];
      for (let i = 0; i < all.length; i++) await boxes.nth(i).fill(all[i]);
    },
    afterWrong: marked,
    right: async (p, how) => {
      const first = (n) => p.getByRole('group', { name: T('gapN', { n }) }).locator('input').first();
      if (how === 'keyboard') {
        await tabTo(p, first(1));
        await p.keyboard.type('lue'); // each letter moves on to the next box
        await tabTo(p, first(2));
        await p.keyboard.type('ewyork'); // the blank between the words is given
      } else {
        const boxes = p.locator('.tq-letters input');
        const all = ['l', 'u', 'e', 'e', 'w', 'Y', 'o', 'r', 'k'];
        for (let i = 0; i < all.length; i++) await boxes.nth(i).fill(all[i]);
      }
    },
  },
  {
    name: 'gap filling by dragging', pos: 4, drag: true,
    incomplete: (p, how) => place(p, p, ['blue'], how),
    hint: new RegExp(T('hintFillGaps')),
    wrong: async (p) => {
      // Swap two words: dropping on a taken place exchanges the tiles.
      await move(p, p.locator('.tq-bank').getByRole('button', { name: 'white' }), p.locator('.tq-slot').nth(1), 'clicks');
      await move(p, p.locator('.tq-bank').getByRole('button', { name: 'green' }), p.locator('.tq-slot').nth(2), 'mouse');
    },
    afterWrong: async (p) => {
      assert.equal(await p.locator('.tq-slot.tq-bad').count(), 2);
      assert.match(await p.locator('.tq-slot').nth(1).getAttribute('aria-label'), /white/);
    },
    right: (p, how) => place(p, p, ['blue', 'green', 'white'], how),
  },
  {
    name: 'ordering into places', pos: 5, drag: true,
    incomplete: (p, how) => place(p, p, ['the', 'dog'], how),
    hint: new RegExp(T('hintPlaceAll')),
    wrong: (p, how) => place(p, p, ['fast', 'runs'], how, 2), // after "the dog"
    afterWrong: async (p) => assert.equal(await p.locator('.tq-slot.tq-bad').count(), 2),
    right: (p, how) => place(p, p, ['the', 'dog', 'runs', 'fast'], how), // Try again emptied the places
  },
  {
    name: 'ordering in a row', pos: 6, drag: true,
    wrong: async () => {}, // the row starts shuffled, never in order
    right: (p, how) => reorder(p, ['once upon', 'a time', 'there was'], how),
  },
  {
    name: 'ordering by typing', pos: 7,
    incomplete: async (p) => {
      assert.deepEqual((await p.locator('.tq-parts li').allTextContents()).sort(), ['dog', 'fast', 'runs', 'the']);
    },
    wrong: (p, how) => type(p, p, [[T('yourAnswer'), 'the runs dog fast']], how),
    right: (p, how) => type(p, p, [[T('yourAnswer'), 'The dog runs fast']], how),
  },
  {
    name: 'ordering freely on a line', pos: 8, drag: true,
    incomplete: (p, how) => line(p, ['red'], how),
    wrong: (p, how) => line(p, ['blue', 'green'], how),
    afterWrong: marked,
    right: (p, how) => line(p, ['red', 'green', 'blue'], how),
  },
  {
    name: 'ordering the letters of a word', pos: 9, drag: true,
    incomplete: (p, how) => place(p, p, ['m'], how),
    wrong: (p) => place(p, p, ['a', 's', 'e', 'm'], 'clicks'),
    right: async (p, how) => {
      if (how === 'keyboard') {
        await tabTo(p, p.locator('.tq-bank .tq-tile').first());
        await p.keyboard.type('mesa'); // typed letters fill the places
      } else await place(p, p, ['m', 'e', 's', 'a'], how);
    },
  },
  {
    name: 'sentences with images, by dragging', pos: 10, drag: true, ignore: MISSING,
    incomplete: async (p, how) => {
      await p.locator('.zk-missing', { hasText: 'q_nowhere.png' }).waitFor();
      assert.ok(await p.locator('img[src$="q_casa.png"]').count());
      await place(p, row(p, 1), ['the', 'sea'], how);
    },
    wrong: (p, how) => place(p, row(p, 0), ['house', 'the', 'is', 'yellow'], how),
    right: async (p, how) => {
      await place(p, row(p, 0), ['the', 'house', 'is', 'yellow'], how);
      await place(p, row(p, 1), ['the', 'sea'], how);
    },
  },
  {
    name: 'sentences with images, typed', pos: 11,
    incomplete: async () => {},
    wrong: (p, how) => type(p, p, [[T('sentenceN', { n: 1 }), 'The see is blue.']], how),
    right: (p, how) => type(p, p, [[T('sentenceN', { n: 1 }), 'the sea is blue.']], how),
  },
  {
    name: 'letters', pos: 12, drag: true,
    incomplete: (p, how) => place(p, row(p, 1), ['m', 'a', 'r'], how),
    wrong: (p, how) => place(p, row(p, 0), ['a', 'c', 's', 'a'], how),
    afterWrong: marked,
    right: async (p, how) => {
      if (how === 'keyboard') {
        await tabTo(p, row(p, 0).locator('.tq-bank .tq-tile').first());
        await p.keyboard.type('casa');
        await tabTo(p, row(p, 1).locator('.tq-bank .tq-tile').first());
        await p.keyboard.type('mar');
      } else {
        await place(p, row(p, 0), ['c', 'a', 's', 'a'], how);
        await place(p, row(p, 1), ['m', 'a', 'r'], how);
      }
    },
  },
];

for (const c of CASES) {
  test(`${c.name}: incomplete, wrong and right by mouse`, () => runCase(browser, pub, c, { ignore: c.ignore || [] }));
  test(`${c.name}: right by keyboard alone`, () => runCase(browser, pub, c, { how: 'keyboard', ignore: c.ignore || [] }));
  if (c.drag) test(`${c.name}: right by touch`, () => runCase(browser, pub, c, { how: 'touch', ignore: c.ignore || [] }));
}

test('placed tiles are kept when the pupil leaves and comes back; a tile can be taken back; try again reshuffles', async () => {
  const o = await openBook(browser, pub, { npax: 5 });
  const { page } = o;
  try {
    const dealt = await page.locator('.tq-bank .tq-tile').allTextContents();
    await place(page, page, ['the', 'dog'], 'mouse');
    await page.locator('.zk-nav .zk-next').click();
    await page.locator('.zk-nav .zk-prev').click();
    assert.deepEqual(await page.locator('.tq-slot').allTextContents(), ['the', 'dog', '', '']);
    await move(page, page.locator('.tq-slot').nth(1).getByRole('button', { name: 'dog' }), page.locator('.tq-bank'), 'mouse');
    assert.deepEqual(await page.locator('.tq-slot').allTextContents(), ['the', '', '', '']);
    // Try again empties the places and deals the tiles in a new order.
    await place(page, page, await page.locator('.tq-bank .tq-tile').allTextContents(), 'clicks', 1);
    await page.locator('.zk-check').click();
    await page.locator('.zk-again').click();
    assert.deepEqual(await page.locator('.tq-slot').allTextContents(), ['', '', '', '']);
    const after = await page.locator('.tq-bank .tq-tile').allTextContents();
    assert.deepEqual([...after].sort(), ['dog', 'fast', 'runs', 'the']);
    assert.notDeepEqual(after, dealt, 'reshuffled');
    expectClean(o);
  } finally {
    await o.close();
  }
});

test('every page fits a 640×400 window without scrolling sideways, every control named',
  () => layoutCheck(browser, pub, 12, { ignore: MISSING }));
