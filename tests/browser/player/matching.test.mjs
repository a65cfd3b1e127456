// Drag texts (13), relate (46), classify texts (6, at once and at the end) and classify (47),
// on the fixture book matching.zuke: each solved right, wrong and incomplete with the mouse,
// right with the keyboard alone and by touch.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { publishFixture, launch, openBook, expectClean, goTo, waitCall } from './harness.mjs';
import { T, button, move, check, press, expectResult, expectTidy } from './matchsteps.mjs';

const DAY = [['sun', 'Day'], ['noon', 'Day'], ['moon', 'Night'], ['stars', 'Night']];
const PAGES = [
  {
    pos: 1, name: 'drag texts',
    right: [['dog', 'can'], ['cat', 'gato'], ['fish', 'peixe']],
    wrong: [['cat', 'can'], ['dog', 'gato'], ['fish', 'peixe']],
    incomplete: [['dog', 'can'], ['bird', 'gato']],
  },
  {
    pos: 2, name: 'relate (partners by row number, a decoy)',
    right: [['España', 'Madrid'], ['Francia', 'París'], ['Portugal', 'Lisboa']],
    wrong: [['España', 'Madrid'], ['Francia', 'París'], ['Italia', 'Lisboa']],
    incomplete: [['España', 'Madrid'], ['Francia', 'París']],
  },
  {
    pos: 3, name: 'classify texts, at once',
    right: DAY,
    // The wrong drop bounces back; finishing right afterwards still counts as wrong.
    wrong: [['sun', 'Night'], ...DAY],
    incomplete: [['sun', 'Day']],
  },
  {
    pos: 4, name: 'classify texts, at the end',
    right: DAY,
    wrong: [['sun', 'Night'], ['noon', 'Day'], ['moon', 'Night'], ['stars', 'Night']],
    incomplete: [['sun', 'Day'], ['moon', 'Night']],
  },
  {
    pos: 5, name: 'classify (boxes by number and by name)',
    right: [['dog', 'Animals'], ['cat', 'Animals'], ['pine', 'Plants'], ['oak', 'Plants']],
    wrong: [['dog', 'Animals'], ['cat', 'Plants'], ['pine', 'Plants'], ['oak', 'Plants']],
    incomplete: [['dog', 'Animals']],
  },
];

let browser;
let pub;
before(async () => {
  pub = publishFixture('matching');
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

// Each page is answered incompletely, then wrong, then (after Try again) right, in one visit:
// with the mouse; with the keyboard alone; and by touch (finger drags, and taps to pick and place).
const METHODS = { mouse: ['mouse', 'mouse', 'mouse'], keys: ['keys', 'keys', 'keys'], touch: ['touch', 'tap', 'touch'] };

for (const p of PAGES) {
  for (const [method, hows] of Object.entries(METHODS)) {
    test(`${p.name}: incomplete, wrong, then right, by ${method}`, async () => {
      const o = await openBook(browser, pub, { npax: p.pos, touch: method === 'touch' });
      try {
        const outcomes = ['incomplete', 'wrong', 'right'];
        for (let k = 0; k < outcomes.length; k++) {
          const outcome = outcomes[k];
          const how = hows[k];
          if (outcome === 'right') await press(o, how, T('tryAgain'));
          for (const [item, place] of p[outcome]) await move(o, how, item, place);
          const since = o.calls.length;
          await check(o, how);
          await expectResult(o, p.pos, outcome, T('placeAll'), since);
          if (outcome === 'wrong' && p.pos !== 3) {
            // Wrong answers are marked with a cross and the "wrong" text, not by colour alone.
            const marks = o.page.locator('.zk-m .zk-m-wrong');
            assert.ok(await marks.count() > 0, 'wrong answers are marked');
            assert.match(await marks.first().textContent(), new RegExp(T('wrong')));
          }
        }
        expectClean(o);
      } finally {
        await o.close();
      }
    });
  }
}

test('classify texts at once: a wrong drop bounces back into the bank, a right one stays', async () => {
  const o = await openBook(browser, pub, { npax: 3 });
  try {
    const bank = button(o.page, T('bank'));
    await move(o, 'mouse', 'sun', 'Night');
    assert.equal(await bank.getByRole('button', { name: 'sun', exact: true }).count(), 1);
    await move(o, 'keys', 'sun', 'Night');
    assert.equal(await bank.getByRole('button', { name: 'sun', exact: true }).count(), 1);
    await move(o, 'mouse', 'sun', 'Day');
    assert.equal(await button(o.page, 'Day').getByRole('button', { name: 'sun', exact: true }).count(), 1);
    expectClean(o);
  } finally {
    await o.close();
  }
});

test('answers survive leaving the page; a tile dropped on a full slot swaps; try again deals anew', async () => {
  const o = await openBook(browser, pub, { npax: 1 });
  try {
    const { page } = o;
    const inSlot = (slot, tile) => button(page, slot).getByRole('button', { name: tile, exact: true });
    await move(o, 'mouse', 'dog', 'can');
    await move(o, 'mouse', 'cat', 'gato');
    await goTo(page, 2);
    await goTo(page, 1);
    assert.equal(await inSlot('can', 'dog').count(), 1, 'kept on return');
    await move(o, 'mouse', 'cat', 'can');
    assert.equal(await inSlot('can', 'cat').count(), 1);
    assert.equal(await inSlot('gato', 'dog').count(), 1, 'the two tiles swapped');
    await move(o, 'mouse', 'fish', 'peixe');
    await check(o);
    await expectResult(o, 1, 'wrong');
    await button(page, T('tryAgain')).click();
    const bank = button(page, T('bank'));
    assert.equal(await bank.getByRole('button').count(), 4, 'every tile back in the bank');
    assert.equal(await page.locator('.zk-m .zk-m-wrong').count(), 0, 'marks cleared');
    for (const [item, place] of PAGES[0].right) await move(o, 'mouse', item, place);
    await check(o);
    await waitCall(o, 'avben', 1);
    expectClean(o);
  } finally {
    await o.close();
  }
});

test('every page fits a 640×400 viewport without sideways scrolling; Esc cancels a pick', async () => {
  const o = await openBook(browser, pub, { width: 640, height: 400 });
  try {
    for (const p of PAGES) {
      await goTo(o.page, p.pos);
      await expectTidy(o.page);
    }
    await goTo(o.page, 1);
    const dog = button(o.page, 'dog');
    await dog.focus();
    await o.page.keyboard.press('Enter');
    assert.equal(await dog.getAttribute('aria-pressed'), 'true');
    await o.page.keyboard.press('Escape');
    assert.equal(await dog.getAttribute('aria-pressed'), 'false');
    expectClean(o);
  } finally {
    await o.close();
  }
});
