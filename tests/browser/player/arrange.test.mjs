// Arrangement and label pages on a fixture book published by tormid-cli: drag images, classify
// images (both modes), order images (slots and in place), series, move images (four modes),
// labels (nine modes) and labels 2 (three modes), each answered right and wrong by mouse, touch,
// click or keyboard with the bridge calls they give; the places of markers, labels and pictures
// on the scene against the fixture's coordinates; answers kept on return; "try again".
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { publishFixture, launch, openBook, expectClean, goTo, waitCall, picturesSettled } from './harness.mjs';
import { centre, mouseDrag, touchDrag, move, pictureOf, onStage, scrollsSideways } from './placesteps.mjs';

let browser;
let book;
before(async () => {
  browser = await launch();
  book = publishFixture('arrange');
});
after(async () => { await browser.close(); });

const t = (key, vars) => book.t(key, vars);
const check = (page) => page.getByRole('button', { name: t('check'), exact: true });
const named = (page, name) => page.getByRole('button', { name, exact: true });
const bankTiles = (page) => page.locator('.zk-ar-bank .zk-ar-tile');

// The bank tile that shows picture `file` (or the text `text`).
async function tileWith(page, file) {
  const tiles = bankTiles(page);
  const n = await tiles.count();
  for (let i = 0; i < n; i++) {
    const tile = tiles.nth(i);
    if ((await pictureOf(tile)) === file || (await tile.textContent()) === file) return tile;
  }
  throw new Error(`no tile ${file} in the bank`);
}

// Puts the tiles onto their places: pairs [tile picture or text, place name].
async function place(page, pairs, how) {
  for (const [what, where] of pairs) await move(page, await tileWith(page, what), named(page, where), how);
}

// The client point of stage point (x, y) of the page's scene.
async function stagePoint(page, x, y) {
  return page.locator('.zk-stage').evaluate((stage, [sx, sy]) => {
    const r = stage.getBoundingClientRect();
    const k = r.width / stage.offsetWidth;
    return { x: r.left + sx * k, y: r.top + sy * k };
  }, [x, y]);
}

// Move images: the picture showing `file` moved so that its top-left corner lands on (x, y).
async function movePicture(page, file, x, y, how) {
  const pics = page.locator('.zk-ar-move');
  let pic = null;
  for (let i = 0; i < (await pics.count()); i++) if ((await pictureOf(pics.nth(i))) === file) pic = pics.nth(i);
  if (how === 'keys') {
    await pic.focus();
    await page.keyboard.press('Enter'); // onto the middle of the picture area
    const at = await onStage(pic);
    const dx = Math.round((x - at.x) / 10);
    const dy = Math.round((y - at.y) / 10);
    for (let i = 0; i < Math.abs(dx); i++) await page.keyboard.press(dx > 0 ? 'ArrowRight' : 'ArrowLeft');
    for (let i = 0; i < Math.abs(dy); i++) await page.keyboard.press(dy > 0 ? 'ArrowDown' : 'ArrowUp');
    await page.keyboard.press('Enter'); // settles it, onto its place when near enough
    return pic;
  }
  const box = await onStage(pic);
  const from = await centre(pic);
  const to = await stagePoint(page, x + box.w / 2, y + box.h / 2);
  if (how === 'touch') await touchDrag(page, from, to);
  else await mouseDrag(page, from, to);
  return pic;
}

const MOVES = [['p_1.png', 50, 60], ['p_2.png', 200, 150], ['p_3.png', 320, 40]];
const LABELS = [['Sun', 100, 50], ['Tree', 250, 200], ['House', 60, 250]];

const cases = [
  { npax: 1, name: 'drag images', how: 'mouse',
    right: (p, how) => place(p, [['p_1.png', 'sun'], ['p_2.png', 'moon'], ['p_3.png', 'star']], how),
    wrong: (p, how) => place(p, [['p_1.png', 'moon'], ['p_2.png', 'sun'], ['p_3.png', 'star']], how) },
  { npax: 1, name: 'drag images', how: 'touch',
    right: (p, how) => place(p, [['p_1.png', 'sun'], ['p_2.png', 'moon'], ['p_3.png', 'star']], how) },
  { npax: 2, name: 'classify images, checked at the end', how: 'keys',
    right: (p, how) => place(p, [['p_1.png', 'Warm'], ['p_4.png', 'Warm'], ['p_3.png', 'Cold'], ['p_5.png', 'Cold']], how),
    wrong: (p, how) => place(p, [['p_1.png', 'Cold'], ['p_4.png', 'Warm'], ['p_3.png', 'Cold'], ['p_5.png', 'Cold']], how) },
  { npax: 3, name: 'classify images at once (a refused try makes it wrong)', how: 'click',
    right: (p, how) => place(p, [['p_1.png', 'Warm'], ['p_3.png', 'Cold']], how),
    async wrong(p, how) {
      await place(p, [['p_1.png', 'Cold']], how);
      assert.equal(await bankTiles(p).count(), 2, 'the tile bounced back to the bank');
      await place(p, [['p_1.png', 'Warm'], ['p_3.png', 'Cold']], how);
    } },
  { npax: 4, name: 'order images into numbered places', how: 'touch',
    right: (p, how) => place(p, [1, 2, 3, 4].map((k) => [`p_${k}.png`, t('place', { n: k })]), how),
    wrong: (p, how) => place(p, [2, 1, 3, 4].map((k, i) => [`p_${k}.png`, t('place', { n: i + 1 })]), how) },
  { npax: 5, name: 'order images in place', how: 'mouse',
    async right(p, how) {
      const row = p.locator('.zk-ar-row .zk-ar-tile');
      for (let i = 0; i < 3; i++) {
        const tiles = await row.all();
        const from = await Promise.all(tiles.map(pictureOf));
        const k = from.indexOf(`p_${i + 1}.png`);
        if (k !== i) await move(p, tiles[k], tiles[i], how);
      }
    },
    async wrong() { /* the first order is never the right one */ } },
  { npax: 6, name: 'series', how: 'keys',
    async right(p, how, bad = false) {
      const blanks = p.locator('.zk-ar-blank');
      const n = await blanks.count();
      assert.equal(n, 4);
      for (let i = 0; i < n; i++) {
        const name = await blanks.nth(i).getAttribute('aria-label');
        const cell = Number(name.match(/\d+/)[0]) - 1;
        const k = ((cell + (bad && i === 0 ? 1 : 0)) % 3) + 1;
        await move(p, await tileWith(p, `p_${k}.png`), named(p, name), how);
      }
    },
    wrong(p, how) { return this.right(p, how, true); } },
  ...[['mouse', 7], ['keys', 7], ['touch', 8]].map(([how, npax]) => ({
    npax, name: `move images, mode ${npax - 7}`, how, positions: true,
    async right(p, h) { for (const [f, x, y] of MOVES) await movePicture(p, f, x, y, h); },
    async wrong(p, h) {
      for (const [f, x, y] of MOVES) await movePicture(p, f, f === 'p_1.png' ? x + 60 : x, y, h);
    },
  })),
  { npax: 9, name: 'move images, any picture on any place (mode 2)', how: 'mouse',
    async right(p, h) { for (const [i, [f]] of MOVES.entries()) await movePicture(p, f, MOVES[(i + 1) % 3][1], MOVES[(i + 1) % 3][2], h); },
    async wrong(p, h) { for (const [f, x, y] of MOVES) await movePicture(p, f, x + 100, y + 100, h); } },
  { npax: 12, name: 'labels typed (mode 2)', how: 'keys',
    async right(p) { for (const [k, [w]] of LABELS.entries()) await p.getByRole('textbox', { name: t('label', { n: k + 1 }) }).fill(w.toLowerCase()); },
    async wrong(p) { for (const [k, [w]] of LABELS.entries()) await p.getByRole('textbox', { name: t('label', { n: k + 1 }) }).fill(k ? w : 'Moon'); } },
  { npax: 13, name: 'labels dragged (mode 3)', how: 'touch',
    right: (p, how) => place(p, LABELS.map(([w], k) => [w, t('label', { n: k + 1 })]), how),
    wrong: (p, how) => place(p, [['Tree', t('label', { n: 1 })], ['Sun', t('label', { n: 2 })], ['House', t('label', { n: 3 })]], how) },
  { npax: 19, name: 'labels joined by lines (mode 9)', how: 'mouse',
    async right(p, how) { for (const [k, [w]] of LABELS.entries()) await move(p, named(p, t('place', { n: k + 1 })), p.locator('.zk-ar-join', { hasText: w }), how); },
    async wrong(p, how) {
      for (const [k, w] of ['Tree', 'Sun', 'House'].entries()) await move(p, named(p, t('place', { n: k + 1 })), p.locator('.zk-ar-join', { hasText: w }), how);
    } },
  { npax: 21, name: 'labels 2 typed (mode 1)', how: 'keys',
    async right(p) { for (const [k, [w]] of LABELS.entries()) await p.getByRole('textbox', { name: t('label', { n: k + 1 }) }).fill(w); },
    async wrong(p) { for (const [k, w] of ['Sun', 'House', 'Tree'].entries()) await p.getByRole('textbox', { name: t('label', { n: k + 1 }) }).fill(w); } },
  { npax: 22, name: 'labels 2 dragged (mode 2)', how: 'keys',
    right: (p, how) => place(p, LABELS.map(([w], k) => [w, t('label', { n: k + 1 })]), how),
    wrong: (p, how) => place(p, [['House', t('label', { n: 1 })], ['Tree', t('label', { n: 2 })], ['Sun', t('label', { n: 3 })]], how) },
];

for (const c of cases) {
  for (const outcome of ['right', 'wrong']) {
    if (!c[outcome]) continue;
    test(`${c.name} by ${c.how}, answered ${outcome} → ${outcome === 'right' ? 'avben' : 'avmal'}`, async () => {
      const o = await openBook(browser, book, { npax: c.npax, touch: c.how === 'touch' });
      const { page } = o;
      await picturesSettled(page); // their sizes matter on the move-images scene
      await c[outcome](page, c.how);
      await check(page).click();
      const call = outcome === 'right' ? 'avben' : 'avmal';
      await waitCall(o, call, c.npax);
      assert.ok(!o.calls.some(([n]) => n === (outcome === 'right' ? 'avmal' : 'avben')));
      if (c.positions && outcome === 'right') {
        for (const [f, x, y] of MOVES) {
          const pic = page.locator('.zk-ar-move').filter({ has: page.locator(`img[src$="${f}"]`) });
          const at = await onStage(pic);
          assert.ok(Math.abs(at.x - x) < 1 && Math.abs(at.y - y) < 1, `${f} at ${at.x}, ${at.y}`);
        }
      }
      if (outcome === 'wrong' && c.npax !== 5) assert.ok(await page.locator('.zk-wrong-mark').count() > 0 || c.npax === 3, 'wrong answers marked');
      expectClean(o, { ignore: [/Sound not played/] });
      await o.close();
    });
  }
}

test('where is …? answered right, and with a wrong press first → avmal', async () => {
  for (const slip of [false, true]) {
    const o = await openBook(browser, book, { npax: 17 });
    const { page } = o;
    assert.equal(await check(page).isVisible(), false, 'it finishes by itself');
    for (let i = 0; i < 3; i++) {
      const ask = await page.locator('.zk-ar-ask').textContent();
      const k = LABELS.findIndex(([w]) => ask.includes(w));
      if (slip && i === 0) await named(page, t('place', { n: ((k + 1) % 3) + 1 })).click();
      await named(page, t('place', { n: k + 1 })).click();
    }
    await waitCall(o, slip ? 'avmal' : 'avben', 17);
    expectClean(o);
    await o.close();
  }
});

test('markers, labels, panels and the picture sit at the fixture\'s places on the scene', async () => {
  const o = await openBook(browser, book, { npax: 11, width: 700, height: 500 });
  const { page } = o;
  const near = (a, b, what) => assert.ok(Math.abs(a - b) < 1, `${what}: ${a} ≠ ${b}`);
  // Labels, mode 1: numbered markers with their labels beside them; the page is not an activity.
  const markers = page.locator('.zk-ar-marker');
  assert.equal(await markers.count(), 3);
  const scale = (await onStage(markers.first())).scale;
  assert.ok(scale < 1, `the scene is scaled down to fit (${scale})`);
  for (const [k, [w, x, y]] of LABELS.entries()) {
    const m = await onStage(markers.nth(k));
    near(m.x, x, `marker ${k + 1} x`);
    near(m.y, y, `marker ${k + 1} y`);
    assert.equal(await markers.nth(k).textContent(), String(k + 1));
    const l = await onStage(page.locator('.zk-ar-lbl', { hasText: w }));
    near(l.x, x + 24, `${w} beside its marker`);
  }
  assert.equal(await check(page).isVisible(), false);
  // Mode 5: the label shows on focus.
  await goTo(page, 15);
  const tip = page.locator('.zk-ar-tip', { hasText: 'Tree' });
  assert.equal(await tip.isVisible(), false);
  await named(page, 'Tree').focus();
  assert.equal(await tip.isVisible(), true);
  // Mode 6: text blocks at the places.
  await goTo(page, 16);
  const block = await onStage(page.locator('.zk-ar-block', { hasText: 'House' }));
  near(block.x, 60, 'block x');
  near(block.y, 250, 'block y');
  // Labels 2: the picture at its place, the panels at theirs with the font size of valor.
  await goTo(page, 20);
  const pic = await onStage(page.locator('.zk-ar-pic'));
  near(pic.x, 20, 'picture x');
  near(pic.y, 30, 'picture y');
  near(pic.w, 400, 'picture at its own size');
  for (const [w, x, y] of [['Sun', 470, 50], ['Tree', 470, 90], ['House', 300, 200]]) {
    const panel = page.locator('.zk-ar-panel', { hasText: w });
    const p = await onStage(panel);
    near(p.x, x, `${w} x`);
    near(p.y, y, `${w} y`);
    assert.equal(await panel.evaluate((e) => getComputedStyle(e).fontSize), '14px');
  }
  expectClean(o);
  await o.close();
});

test('move images, free play: pictures go anywhere and nothing is scored', async () => {
  const o = await openBook(browser, book, { npax: 10 });
  const { page } = o;
  assert.equal(await check(page).isVisible(), false);
  await picturesSettled(page);
  const pic = await movePicture(page, 'p_2.png', 57, 63, 'mouse');
  const at = await onStage(pic);
  assert.ok(Math.abs(at.x - 57) < 1.5 && Math.abs(at.y - 63) < 1.5, `${at.x}, ${at.y}`);
  await pic.focus();
  await page.keyboard.press('ArrowRight');
  assert.ok(Math.abs((await onStage(pic)).x - at.x - 10) < 0.5, 'an arrow moves it 10 px');
  await page.keyboard.press('Escape');
  assert.ok((await onStage(pic)).x > 560, 'Esc sends it back to the tray');
  expectClean(o);
  await o.close();
});

test('labels as links and as sounds', async () => {
  const o = await openBook(browser, book, { npax: 18 });
  const { page } = o;
  await page.getByRole('button', { name: 'Tree', exact: true }).click();
  assert.equal(await page.locator('.zk-heading').textContent(), 'Classify images at the end');
  await goTo(page, 14);
  assert.equal(await page.locator('button.zk-ar-marker').count(), 3);
  await named(page, 'Sun').click();
  expectClean(o);
  await o.close();
});

test('answers kept on return; try again deals the tiles anew', async () => {
  const o = await openBook(browser, book, { npax: 1 });
  const { page } = o;
  await place(page, [['p_1.png', 'moon']], 'click');
  await goTo(page, 2);
  await goTo(page, 1);
  assert.equal(await pictureOf(named(page, 'moon').locator('.zk-ar-tile')), 'p_1.png');
  await place(page, [['p_2.png', 'sun'], ['p_3.png', 'star']], 'click');
  await check(page).click();
  await waitCall(o, 'avmal', 1);
  await page.getByRole('button', { name: t('tryAgain'), exact: true }).click();
  assert.equal(await bankTiles(page).count(), 3);
  assert.equal(await page.locator('.zk-wrong-mark').count(), 0);
  expectClean(o);
  await o.close();
});

test('no sideways scrolling at 640 × 400', async () => {
  for (const npax of [1, 2, 6, 7, 13, 19, 22]) {
    const o = await openBook(browser, book, { npax, width: 640, height: 400 });
    assert.equal(await scrollsSideways(o.page), false, `page ${npax}`);
    expectClean(o);
    await o.close();
  }
});
