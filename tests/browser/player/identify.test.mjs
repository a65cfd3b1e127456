// Identify images (11, typed and dragged), identify sounds (22, typed, names dragged, pictures
// dragged), identify images 2 (44) and choose (24), on the fixture book identify.zuke. Each page
// is answered incompletely, wrong and right with the mouse, with the keyboard alone and by touch.
// The test tells the pictures and sounds apart as a pupil would, by looking (the picture file)
// and listening (the sound a play button starts), since their names say nothing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { publishFixture, launch, openBook, expectClean, goTo, tap } from './harness.mjs';
import { T, button, move, tabTo, press, check, expectResult, expectTidy } from './matchsteps.mjs';

// Which animal a picture or sound file shows (cleaned names keep these parts).
const ANIMAL = [['can', 'dog'], ['ladrido', 'dog'], ['gato', 'cat'], ['miau', 'cat'], ['Peixe', 'fish'],
  ['Burbulla', 'fish'], ['missing', 'fish']];
const animalOf = (file) => (ANIMAL.find(([part]) => String(file).includes(part)) || [])[1];

/** Every row of the page: its name (place or text box), its picture and its sound, as animals. */
async function rowsOf(o) {
  await o.page.evaluate(() => {
    if (window.zkPlayed) return;
    window.zkPlayed = [];
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
      window.zkPlayed.push(this.src);
      return play.call(this);
    };
  });
  const rows = [];
  for (const row of await o.page.locator('.zk-m .zk-m-place').all()) {
    const name = (await row.getAttribute('aria-label')) || (await row.locator('input').getAttribute('aria-label'));
    const pics = row.locator('img, .zk-missing');
    const pic = (await pics.count()) ? await pics.first().evaluate((e) => e.getAttribute('src') || e.textContent) : '';
    let sound = '';
    const play = row.locator('.zk-sound');
    if (await play.count()) {
      await play.click();
      sound = await o.page.evaluate(() => window.zkPlayed[window.zkPlayed.length - 1]);
      await play.click();
    }
    rows.push({ name, animal: animalOf(sound || pic) });
  }
  assert.ok(rows.length && rows.every((r) => r.animal), `rows told apart: ${JSON.stringify(rows)}`);
  return rows;
}

/** The picture tiles, in the bank or placed: their names and animals. */
async function pictureTiles(o) {
  return o.page.locator('.zk-m-tile img').evaluateAll((imgs) => imgs.map((i) => [i.getAttribute('alt'), i.getAttribute('src')]))
    .then((l) => l.map(([name, src]) => ({ name, animal: animalOf(src) })));
}

// The three answers of a page, from its rows: the right one, one with the first two swapped and
// one with only the first row answered.
const three = (pairs) => ({
  right: pairs,
  wrong: [[pairs[0][0], pairs[1][1]], [pairs[1][0], pairs[0][1]], ...pairs.slice(2)],
  incomplete: pairs.slice(0, 1),
});

const PAGES = [
  { pos: 1, name: 'identify images, typed', kind: 'type', names: { dog: 'dog', cat: 'cat', fish: '  Blue   FISH ' } },
  { pos: 2, name: 'identify images, names dragged', kind: 'names', names: { dog: 'dog', cat: 'cat', fish: 'blue fish' } },
  { pos: 3, name: 'identify sounds, typed', kind: 'type', names: { dog: 'dog', cat: 'cat', fish: 'fish' } },
  { pos: 4, name: 'identify sounds, names dragged', kind: 'names', names: { dog: 'dog', cat: 'cat', fish: 'fish' } },
  { pos: 5, name: 'identify sounds, pictures dragged', kind: 'pictures' },
  { pos: 6, name: 'identify images 2 (a missing picture)', kind: 'names', names: { dog: 'A dog that barks', cat: 'A cat', fish: 'A fish' } },
];

/** The answer steps of `outcome` on page `p` as it now stands: [[what, where], …]. */
async function plan(o, p, outcome) {
  const rows = await rowsOf(o);
  let pairs;
  if (p.kind === 'pictures') {
    const tiles = await pictureTiles(o);
    pairs = rows.map((r) => [tiles.find((t) => t.animal === r.animal).name, r.name]);
  } else pairs = rows.map((r) => [p.names[r.animal], r.name]);
  return three(pairs)[outcome];
}

/** Types `text` into the text box named `field`. */
async function typeIn(o, how, field, text) {
  const box = o.page.getByRole('textbox', { name: field, exact: true });
  if (how === 'keys') await tabTo(o.page, box);
  else if (how === 'tap' || how === 'touch') {
    await tap(o.page, box);
  } else await box.click();
  await o.page.keyboard.type(text);
}

const METHODS = { mouse: ['mouse', 'mouse', 'mouse'], keys: ['keys', 'keys', 'keys'], touch: ['touch', 'tap', 'touch'] };
// The missing picture makes the browser log its failed load; nothing else may be logged.
const MISSING = [/ERR_FILE_NOT_FOUND/];

let browser;
let pub;
before(async () => {
  pub = publishFixture('identify');
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

for (const p of PAGES) {
  for (const [method, hows] of Object.entries(METHODS)) {
    test(`${p.name}: incomplete, wrong, then right, by ${method}`, async () => {
      const o = await openBook(browser, pub, { npax: p.pos, touch: method === 'touch' });
      try {
        const hint = T(p.kind === 'type' ? 'answerAll' : 'placeAll');
        const outcomes = ['incomplete', 'wrong', 'right'];
        for (let k = 0; k < outcomes.length; k++) {
          const outcome = outcomes[k];
          const how = hows[k];
          if (outcome === 'right') await press(o, how, T('tryAgain'));
          else if (outcome === 'wrong' && p.kind === 'type') {
            // Clear the incomplete answer's box before the wrong answer.
            for (const box of await o.page.getByRole('textbox').all()) await box.fill('');
          }
          for (const [what, where] of await plan(o, p, outcome)) {
            if (p.kind === 'type') await typeIn(o, how, where, what);
            else await move(o, how, what, where);
          }
          const since = o.calls.length;
          await check(o, how);
          await expectResult(o, p.pos, outcome, hint, since);
          if (outcome === 'wrong') {
            const marks = o.page.locator('.zk-m-mark');
            assert.ok(await marks.count() > 0, 'wrong answers are marked');
            assert.match(await marks.first().textContent(), new RegExp(T('wrong')));
          }
        }
        expectClean(o, { ignore: MISSING });
      } finally {
        await o.close();
      }
    });
  }
}

test('identify sounds: the pictures show once the sounds are named right', async () => {
  const o = await openBook(browser, pub, { npax: 4 });
  try {
    assert.equal(await o.page.locator('.zk-m img').count(), 0, 'no picture gives a sound away');
    for (const [what, where] of await plan(o, PAGES[3], 'right')) await move(o, 'mouse', what, where);
    await check(o);
    await expectResult(o, 4, 'right');
    assert.equal(await o.page.locator('.zk-m img').count(), 3);
    expectClean(o);
  } finally {
    await o.close();
  }
});

// Choose: cards in the book's colour, toggled; right when exactly the right ones are chosen.
test('choose: incomplete, wrong and right by mouse, keyboard and touch; cards in the book colour', async () => {
  for (const method of Object.keys(METHODS)) {
    const o = await openBook(browser, pub, { npax: 7, touch: method === 'touch' });
    try {
      const how = METHODS[method][0];
      const pictureCard = async () => {
        const cards = await o.page.locator('.zk-m-card').evaluateAll((cs) => cs.map((c) => {
          const img = c.querySelector('img');
          return img && /m_sol/.test(img.getAttribute('src')) ? img.getAttribute('alt') : null;
        }));
        return cards.find(Boolean);
      };
      const toggle = async (name) => {
        // A card marked wrong is named by its text and then the "wrong" text.
        const card = o.page.getByRole('button', { name: new RegExp(`^${name}`) });
        if (how === 'keys') {
          await tabTo(o.page, card);
          await o.page.keyboard.press(' ');
        } else if (how === 'touch') {
          await tap(o.page, card);
        } else await card.click();
      };
      let since = o.calls.length;
      await check(o, how);
      await expectResult(o, 7, 'incomplete', T('chooseOne'), since);
      await toggle('sun');
      await toggle('moon');
      assert.equal(await button(o.page, 'moon').getAttribute('aria-pressed'), 'true');
      since = o.calls.length;
      await check(o, how);
      await expectResult(o, 7, 'wrong', '', since);
      assert.match(await o.page.locator('.zk-m-wrong').textContent(), /moon/, 'the wrong choice is marked');
      await toggle('moon');
      await toggle(await pictureCard());
      since = o.calls.length;
      await check(o, how);
      await expectResult(o, 7, 'right', '', since);
      const look = await button(o.page, 'sun').evaluate((b) => [getComputedStyle(b).backgroundColor, getComputedStyle(b).color]);
      assert.deepEqual(look, ['rgb(0, 0, 128)', 'rgb(255, 255, 255)']);
      expectClean(o, { ignore: MISSING });
    } finally {
      await o.close();
    }
  }
});

test('answers survive leaving the page; every page fits 640×400 with neutral picture names', async () => {
  const o = await openBook(browser, pub, { width: 640, height: 400 });
  try {
    for (let pos = 1; pos <= 7; pos++) {
      await goTo(o.page, pos);
      await expectTidy(o.page);
    }
    await goTo(o.page, 1);
    const box = o.page.getByRole('textbox', { name: T('picture', { n: 1 }), exact: true });
    await box.fill('something');
    await goTo(o.page, 2);
    const [tile, place] = (await plan(o, PAGES[1], 'right'))[0];
    await move(o, 'mouse', tile, place);
    await goTo(o.page, 1);
    assert.equal(await box.inputValue(), 'something');
    await goTo(o.page, 2);
    assert.equal(await button(o.page, place).getByRole('button', { name: tile, exact: true }).count(), 1);
    expectClean(o, { ignore: MISSING });
  } finally {
    await o.close();
  }
});
