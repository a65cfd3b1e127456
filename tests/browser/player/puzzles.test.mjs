// Puzzle and pairs pages on a fixture book published by tormid-cli: the puzzle solved and filled
// wrongly by mouse, click, keyboard and touch, its pieces' places on the scene, the guide picture
// and lines, a 10 × 10 jigsaw dragged by touch without layout work per move; the pairs games by
// keyboard, touch and mouse, their colours, the sound pairs, and the countdown running out.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { publishFixture, launch, openBook, expectClean, goTo, waitCall, fingerDrag, tap } from './harness.mjs';
import { centre, mouseDrag, touchDrag, onStage, scrollsSideways } from './placesteps.mjs';

let browser;
let book;
before(async () => {
  browser = await launch();
  book = publishFixture('puzzles');
});
after(async () => { await browser.close(); });

// A player text as a pattern, its {x} slots matching anything.
const esc = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
function rx(key, vars, { start = true, end = false } = {}) {
  const text = book.t(key, Object.fromEntries(Object.keys(vars).map((k) => [k, `\u0000${k}\u0000`])));
  const body = esc(text).replace(/\u0000(\w+)\u0000/g, (m, k) => (vars[k] === null ? '\\d+' : esc(String(vars[k]))));
  return new RegExp((start ? '^' : '') + body + (end ? '$' : ''));
}
const pieces = (page) => page.getByRole('button', { name: rx('piece', { n: null }, { end: true }) });
const cells = (page) => page.getByRole('gridcell');

// The cell a piece belongs to, from the part of the picture it shows.
function homeOf(piece, rows, cols) {
  return piece.evaluate((e, [r, c]) => {
    const s = e.firstElementChild.style;
    const [W, H] = s.backgroundSize.split(' ').map(parseFloat);
    const [x, y] = s.backgroundPosition.split(' ').map(parseFloat);
    return Math.round(-y / (H / r)) * c + Math.round(-x / (W / c));
  }, [rows, cols]);
}

async function waitPieces(page, n) {
  await page.waitForFunction((k) => document.querySelectorAll('.zk-piece').length === k, n);
}

// Puts every piece into cell `to(home)` by `how`: 'mouse', 'touch', 'click' or 'keys'.
async function fill(page, rows, cols, how, to = (home) => home) {
  const n = rows * cols;
  await waitPieces(page, n);
  let cursor = 0;
  const homes = [];
  for (let k = 0; k < n; k++) homes.push(await homeOf(pieces(page).nth(k), rows, cols));
  const order = [...Array(n).keys()];
  for (const k of order) {
    const piece = pieces(page).nth(k);
    const target = to(homes[k]);
    const cell = cells(page).nth(target);
    if (how === 'mouse') await mouseDrag(page, await centre(piece), await centre(cell));
    else if (how === 'touch') await touchDrag(page, await centre(piece), await centre(cell));
    else if (how === 'click') {
      await piece.click();
      await cell.click({ force: true });
    } else {
      await piece.focus();
      await page.keyboard.press('Enter');
      // The focus is on the board's cursor now: walk it to the target cell.
      const dr = Math.floor(target / cols) - Math.floor(cursor / cols);
      const dc = (target % cols) - (cursor % cols);
      for (let i = 0; i < Math.abs(dr); i++) await page.keyboard.press(dr > 0 ? 'ArrowDown' : 'ArrowUp');
      for (let i = 0; i < Math.abs(dc); i++) await page.keyboard.press(dc > 0 ? 'ArrowRight' : 'ArrowLeft');
      assert.match(await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
        rx('cell', { r: Math.floor(target / cols) + 1, c: (target % cols) + 1 }));
      await page.keyboard.press('Enter');
      cursor = target;
    }
  }
}

const puzzleCases = [
  { name: '2 × 3 rectangles by mouse', npax: 1, rows: 2, cols: 3, how: 'mouse' },
  { name: '2 × 2 jigsaw by keyboard', npax: 2, rows: 2, cols: 2, how: 'keys' },
  { name: '2 × 2 jigsaw by touch', npax: 2, rows: 2, cols: 2, how: 'touch', touch: true },
  { name: '2 × 3 rectangles by click', npax: 1, rows: 2, cols: 3, how: 'click' },
];

for (const c of puzzleCases) {
  test(`puzzle solved: ${c.name} → avben`, async () => {
    const o = await openBook(browser, book, { npax: c.npax, touch: !!c.touch });
    await fill(o.page, c.rows, c.cols, c.how);
    await waitCall(o, 'avben', c.npax);
    assert.ok(!o.calls.some(([n]) => n === 'avmal'));
    // Each piece sits on its own cell of the scene.
    const n = c.rows * c.cols;
    const board = await onStage(o.page.locator('.zk-board'));
    for (let k = 0; k < n; k++) {
      const piece = pieces(o.page).nth(k);
      const home = await homeOf(piece, c.rows, c.cols);
      const cell = await onStage(cells(o.page).nth(home));
      const p = await onStage(piece);
      assert.ok(Math.abs(p.x + p.w / 2 - (cell.x + cell.w / 2)) < 1 && Math.abs(p.y + p.h / 2 - (cell.y + cell.h / 2)) < 1,
        `piece ${k} on cell ${home}`);
    }
    assert.ok(Math.abs(board.w - 300) < 1 && Math.abs(board.h - 200) < 1, 'the board is the picture at 1:1');
    expectClean(o);
    await o.close();
  });
}

test('puzzle filled wrongly by click and by keyboard → avmal, misplaced pieces back in the tray', async () => {
  for (const how of ['click', 'keys']) {
    const o = await openBook(browser, book, { npax: 1 });
    // Every piece one cell further on: all six wrong.
    await fill(o.page, 2, 3, how, (home) => (home + 1) % 6);
    await waitCall(o, 'avmal', 1);
    assert.ok(!o.calls.some(([n]) => n === 'avben'));
    const names = await cells(o.page).evaluateAll((els) => els.map((e) => e.getAttribute('aria-label')));
    assert.deepEqual(names.filter((s) => s.includes(':')), [], `${how}: the board is empty again`);
    assert.equal(await o.page.locator('.zk-piece.zk-wrong').count(), 6);
    expectClean(o);
    await o.close();
  }
});

test('puzzle: guide picture with its opacity, the lines, pieces kept when the pupil comes back', async () => {
  const o = await openBook(browser, book, { npax: 1 });
  const { page } = o;
  await waitPieces(page, 6);
  const guide = page.locator('.zk-guide');
  assert.equal(await guide.evaluate((e) => e.style.opacity), '0.4');
  assert.match(await guide.getAttribute('src'), /p_guide\.png$/);
  assert.equal(await page.locator('.zk-lines > div').count(), 6);
  // No check button: the puzzle finishes by itself.
  assert.equal(await page.getByRole('button', { name: book.t('check'), exact: true }).isVisible(), false);
  const piece = pieces(page).first();
  const home = await homeOf(piece, 2, 3);
  await mouseDrag(page, await centre(piece), await centre(cells(page).nth(home)));
  const label = await cells(page).nth(home).getAttribute('aria-label');
  assert.match(label, rx('piece', { n: 1 }, { start: false, end: true }));
  await goTo(page, 2);
  await goTo(page, 1);
  assert.equal(await cells(page).nth(home).getAttribute('aria-label'), label);
  // The jigsaw page cuts its pieces with tabs; the rectangles page does not.
  assert.equal(await piece.evaluate((e) => e.firstElementChild.style.clipPath), '');
  await goTo(page, 2);
  await waitPieces(page, 4);
  assert.match(await pieces(page).first().evaluate((e) => e.firstElementChild.style.clipPath), /^polygon\(/);
  expectClean(o);
  await o.close();
});

test('a 10 × 10 jigsaw: a touch drag moves the piece by transform only, without layout per move', async () => {
  const o = await openBook(browser, book, { npax: 7, touch: true });
  const { page } = o;
  await waitPieces(page, 100);
  const piece = pieces(page).nth(17);
  const home = await homeOf(piece, 10, 10);
  const from = await centre(piece);
  const to = await centre(cells(page).nth(home));
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const layouts = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'LayoutCount').value;
  const before = await layouts();
  const steps = 20;
  let during = 0;
  await fingerDrag(page, from, to, {
    steps,
    afterMove: () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r()))),
    beforeLift: async () => { during = await layouts(); },
  });
  assert.ok(during - before <= 2, `layouts during ${steps} moves: ${during - before}`);
  assert.match(await cells(page).nth(home).getAttribute('aria-label'), rx('piece', { n: 18 }, { start: false, end: true }));
  expectClean(o);
  await o.close();
});

// ---- pairs ----

const cards = (page) => page.getByRole('button', { name: rx('card', { n: null }) });

async function flip(page, i, how, at) {
  const card = cards(page).nth(i);
  if (how === 'touch') await tap(page, card);
  else if (how === 'click') await card.click();
  else {
    // The grid has one tab stop; arrows move its cursor.
    if (at.i === null) {
      await cards(page).first().focus();
      at.i = 0;
    }
    while (at.i < i) { await page.keyboard.press('ArrowRight'); at.i++; }
    while (at.i > i) { await page.keyboard.press('ArrowLeft'); at.i--; }
    await page.keyboard.press('Enter');
  }
}

const nameOf = async (page, i) => (await cards(page).nth(i).getAttribute('aria-label')).replace(rx('card', { n: null }), '');
const isMatched = async (page, i) => (await cards(page).nth(i).getAttribute('aria-disabled')) === 'true';

// Plays a pairs game: every card seen once, then the known pairs turned together. Sound cards
// all look alike, so for them every pair of cards is tried.
async function solvePairs(page, how, { sound = false } = {}) {
  const n = await cards(page).count();
  const at = { i: null };
  if (sound) {
    for (let i = 0; i < n; i++) {
      for (let j = i + 1; j < n && !(await isMatched(page, i)); j++) {
        if (await isMatched(page, j)) continue;
        await flip(page, i, how, at);
        await flip(page, j, how, at);
      }
    }
    return;
  }
  const seen = [];
  for (let i = 0; i < n; i++) {
    if (await isMatched(page, i)) continue;
    await flip(page, i, how, at);
    seen[i] = await nameOf(page, i);
  }
  for (let i = 0; i < n; i++) {
    if (await isMatched(page, i)) continue;
    const j = seen.findIndex((s, k) => k !== i && s === seen[i]);
    await flip(page, i, how, at);
    await flip(page, j, how, at);
  }
}

const pairsCases = [
  { name: 'pairs by keyboard', npax: 3, how: 'keys', cards: 6 },
  { name: 'pairs by touch', npax: 3, how: 'touch', cards: 6, touch: true },
  { name: 'picture pairs with captions by mouse', npax: 5, how: 'click', cards: 4, captions: ['sun', 'leaf'] },
  { name: 'sound pairs by mouse', npax: 6, how: 'click', cards: 4, sound: true },
];

for (const c of pairsCases) {
  test(`${c.name} → avben`, async () => {
    const o = await openBook(browser, book, { npax: c.npax, touch: !!c.touch });
    const { page } = o;
    assert.equal(await cards(page).count(), c.cards);
    await solvePairs(page, c.how, c);
    await waitCall(o, 'avben', c.npax);
    assert.ok(!o.calls.some(([k]) => k === 'avmal'));
    for (let i = 0; i < c.cards; i++) assert.ok(await isMatched(page, i), `card ${i} matched`);
    if (c.captions) {
      const caps = await page.locator('.zk-pcard .zk-cap').allTextContents();
      assert.deepEqual([...new Set(caps)].sort(), c.captions.sort());
      // The two cards of a pair show different pictures.
      const srcs = await page.locator('.zk-pcard img').evaluateAll((els) => els.map((e) => e.getAttribute('src')));
      assert.equal(new Set(srcs).size, 4);
    }
    expectClean(o, { ignore: [/Sound not played/] });
    await o.close();
  });
}

test('pairs: the card colours, and a found pair kept when the pupil comes back', async () => {
  const o = await openBook(browser, book, { npax: 3 });
  const { page } = o;
  const bg = (i) => cards(page).nth(i).evaluate((e) => getComputedStyle(e).backgroundColor);
  assert.equal(await bg(0), 'rgb(32, 74, 135)');
  await cards(page).nth(0).click();
  assert.equal(await bg(0), 'rgb(255, 255, 128)');
  const first = await nameOf(page, 0);
  let j = 1;
  for (; j < 6; j++) {
    await cards(page).nth(0).click(); // no effect on an open card
    await cards(page).nth(j).click();
    if (await isMatched(page, 0)) break;
    await cards(page).nth(0).click(); // hides the two open cards, opens card 0 again
    assert.equal(await nameOf(page, 0), first);
  }
  assert.ok(await isMatched(page, j));
  await goTo(page, 4);
  await goTo(page, 3);
  assert.ok(await isMatched(page, 0) && await isMatched(page, j));
  expectClean(o);
  await o.close();
});

test('pairs against the clock: running out reports avmal and ends the game', async () => {
  const o = await openBook(browser, book, { npax: 4 });
  const { page } = o;
  // The countdown starts at 0:02 when the page is shown.
  assert.match(await page.getByRole('timer').textContent(), /^\S.*: 0:0[0-2]$/);
  await waitCall(o, 'avmal', 4);
  assert.ok(!o.calls.some(([k]) => k === 'avben'));
  assert.match(await page.getByRole('timer').textContent(), /0:00/);
  const states = await cards(page).evaluateAll((els) => els.map((e) => e.getAttribute('aria-disabled')));
  assert.deepEqual(states, ['true', 'true', 'true', 'true']);
  // The game offers to deal again, with the full time.
  await page.getByRole('button', { name: book.t('tryAgain'), exact: true }).click();
  assert.match(await page.getByRole('timer').textContent(), /: 0:0[12]$/);
  assert.equal(await cards(page).first().getAttribute('aria-disabled'), 'false');
  expectClean(o);
  await o.close();
});

test('no sideways scrolling at 640 × 400', async () => {
  for (const npax of [1, 3, 7]) {
    const o = await openBook(browser, book, { npax, width: 640, height: 400 });
    if (npax !== 3) await waitPieces(o.page, npax === 7 ? 100 : 6);
    assert.equal(await scrollsSideways(o.page), false, `page ${npax}`);
    expectClean(o);
    await o.close();
  }
});
