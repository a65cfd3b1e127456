// Information pages in the browser: image and text (rich text rendered safely, pictures by their
// cleaned names, a page link), text pages with gaps in their three modes, template, outline with
// and without blanks, X-ray; each activity solved incomplete, wrong and right by mouse, and by
// keyboard alone or touch where it drags; readable at 200 % zoom without horizontal scrolling.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { publishFixture, launch, openBook, expectClean, picturesSettled } from './harness.mjs';
import { runCase, tabTo, mouseDrag, touchDrag } from './textkit.mjs';

let browser;
let pub;
let t;
before(async () => {
  pub = publishFixture('info');
  t = pub.t;
  browser = await launch();
});
after(async () => { if (browser) await browser.close(); });

const heading = (page) => page.locator('h2').first().textContent();
const gap = (n) => t('gap', { n });
const checkBtn = (page) => page.getByRole('button', { name: t('check'), exact: true });

test('image and text: picture by its cleaned name, rich text kept, hostile markup dropped', async () => {
  const o = await openBook(browser, pub, { npax: 1 });
  const { page } = o;
  try {
    const img = page.getByRole('img', { name: 'The yellow sun' });
    await img.waitFor();
    assert.match(await img.getAttribute('src'), /(^|\/)i_Foto_Ninna\.png$/);
    assert.ok(await img.evaluate((i) => i.complete && i.naturalWidth === 120), 'the picture loads');
    const box = page.locator('.zk-info-box');
    const big = box.locator('span', { hasText: 'Hello' }).first();
    assert.deepEqual(await big.evaluate((s) => [s.style.fontSize, s.style.color, getComputedStyle(s.closest('p')).textAlign]),
      ['20px', 'rgb(204, 0, 0)', 'center']);
    assert.equal(await box.locator('b').textContent(), 'bold');
    assert.match(await box.textContent(), /third <script>/);
    // Nothing of the hostile markup survives as markup, and nothing ran.
    assert.equal(await box.locator('script, iframe, img, [onclick], [onerror], [style*="fixed"]').count(), 0);
    assert.equal(await box.getByRole('link', { name: 'bad link' }).count(), 0);
    assert.equal(await page.evaluate(() => window.__pwned), undefined);
    const web = box.getByRole('link', { name: 'web' });
    assert.deepEqual([await web.getAttribute('target'), await web.getAttribute('rel')], ['_blank', 'noopener noreferrer']);
    assert.equal(await page.locator('.zk-info-box').evaluate((b) => getComputedStyle(b).backgroundColor), 'rgb(255, 255, 204)');
    await box.getByRole('link', { name: 'go to five' }).click();
    await page.waitForFunction(() => document.querySelector('h2').textContent === 'Drag the words');
    expectClean(o);
  } finally {
    await o.close();
  }
});

test('information pages have no Check and count as no activity', async () => {
  for (const [pos, text] of [[2, 'Plain text <b>not bold</b> & more\nsecond line'], [7, null], [10, 'Just text.']]) {
    const o = await openBook(browser, pub, { npax: pos });
    const { page } = o;
    try {
      await page.locator('.zk-area').first().waitFor();
      assert.equal(await checkBtn(page).count(), 0, `page ${pos} has no Check`);
      if (text) assert.equal((await page.locator('.zk-area').first().innerText()).trim(), text);
      expectClean(o);
    } finally {
      await o.close();
    }
  }
  // Page 2 is drawn at its own size (forma 20).
  const o = await openBook(browser, pub, { npax: 2 });
  try {
    assert.equal(await o.page.locator('.zk-tx').evaluate((e) => getComputedStyle(e).fontSize), '20px');
  } finally {
    await o.close();
  }
  // The outline nests its items: Mammals and Birds sit under Animals.
  const ol = await openBook(browser, pub, { npax: 7 });
  try {
    const animals = ol.page.locator('li', { has: ol.page.locator(':scope > .zk-ol-item', { hasText: 'Animals' }) });
    assert.deepEqual(await animals.locator('ul .zk-ol-item').allTextContents(), ['Mammals', 'Birds']);
  } finally {
    await ol.close();
  }
});

async function pick(page, pairs) {
  for (const [n, value] of pairs) await page.getByRole('combobox', { name: gap(n), exact: true }).selectOption(value);
}

async function typeGaps(page, pairs, how) {
  for (const [n, value] of pairs) {
    const box = page.getByRole('textbox', { name: gap(n), exact: true });
    if (how === 'keyboard') {
      await tabTo(page, box);
      await page.keyboard.press('Control+a');
      await page.keyboard.type(value);
    } else await box.fill(value);
  }
}

/** Places word tiles into gaps (named "Gap n") by mouse drag, keyboard, or touch. */
async function place(page, pairs, how) {
  for (const [word, n] of pairs) {
    const tile = page.locator('.zk-tile').filter({ hasText: new RegExp(`^${word}$`) }).first();
    const slot = page.locator(`.zk-slot[aria-label="${gap(n)}"]`);
    if (how === 'keyboard') {
      await tabTo(page, tile);
      await page.keyboard.press('Enter');
      assert.equal(await tile.getAttribute('aria-pressed'), 'true');
      await tabTo(page, slot);
      await page.keyboard.press('Space');
    } else if (how === 'touch') {
      await touchDrag(page, tile, slot);
    } else {
      await mouseDrag(page, tile, slot);
    }
    await page.waitForFunction(([l, w]) => document.querySelector(`.zk-slot[aria-label="${l}"]`).textContent === w, [gap(n), word]);
  }
}

const cases = [
  {
    pos: 3,
    name: 'text, choose',
    incomplete: (p) => pick(p, [[1, 'sun']]),
    wrong: (p) => pick(p, [[1, 'moon'], [2, 'sun'], [3, 'earth']]),
    right: (p) => pick(p, [[1, 'sun'], [2, 'moon'], [3, 'earth']]),
  },
  {
    pos: 4,
    name: 'text, type',
    incomplete: (p, how) => typeGaps(p, [[1, 'Spain']], how),
    wrong: (p, how) => typeGaps(p, [[1, 'France'], [2, 'Santiago']], how),
    right: (p, how) => typeGaps(p, [[1, '  spain '], [2, 'santiago  de Compostela']], how),
  },
  {
    pos: 5,
    name: 'text, drag',
    incomplete: (p, how) => place(p, [['cat', 1]], how),
    wrong: (p, how) => place(p, [['dog', 1], ['cat', 2]], how),
    right: (p, how) => place(p, [['cat', 1], ['dog', 2]], how),
  },
  {
    pos: 6,
    name: 'template with an answer',
    wrong: (p) => p.getByRole('textbox', { name: t('answer') }).fill('Ourense'),
    right: (p, how) => (how === 'keyboard'
      ? tabTo(p, p.getByRole('textbox', { name: t('answer') })).then(() => p.keyboard.type('LUGO'))
      : p.getByRole('textbox', { name: t('answer') }).fill('lugo city')),
    async afterRight(p) {
      // The picture sits left of the text (layout 0); the page's button shows its text as text.
      const [pic, body] = await Promise.all([p.getByRole('img', { name: 'A green field' }).boundingBox(),
        p.locator('.zk-tpl-body').boundingBox()]);
      assert.ok(pic.x + pic.width <= body.x, 'picture left of the text');
      await p.getByRole('button', { name: 'Back to <b>two</b>', exact: true }).click();
      await p.waitForFunction(() => document.querySelector('h2').textContent === 'Plain text');
    },
  },
  {
    pos: 8,
    name: 'outline with blanks',
    incomplete: (p, how) => place(p, [['Birds', 2]], how),
    wrong: (p, how) => place(p, [['Birds', 1], ['Mammals', 2]], how),
    right: (p, how) => place(p, [['Mammals', 1], ['Birds', 2]], how),
  },
  {
    pos: 9,
    name: 'X-ray with an answer',
    wrong: (p) => p.getByRole('textbox', { name: t('answer') }).fill('muscles'),
    right: (p) => p.getByRole('textbox', { name: t('answer') }).fill('The Skeleton'),
  },
];

for (const row of cases) {
  test(`${row.name}: incomplete, wrong, right by mouse`, () => runCase(browser, pub, row));
}
for (const row of cases.filter((r) => [3, 4, 5, 6, 8].includes(r.pos))) {
  test(`${row.name}: right by keyboard alone`, () => runCase(browser, pub,
    row.pos === 3 ? { ...row, right: (p) => keyboardPick(p) } : row, { how: 'keyboard' }));
}
for (const row of cases.filter((r) => [5, 8].includes(r.pos))) {
  test(`${row.name}: right by touch`, () => runCase(browser, pub, row, { how: 'touch' }));
}

async function keyboardPick(page) {
  for (const [n, value] of [[1, 'sun'], [2, 'moon'], [3, 'earth']]) {
    const s = page.getByRole('combobox', { name: gap(n), exact: true });
    await tabTo(page, s);
    const options = await s.locator('option').allTextContents();
    const steps = options.indexOf(value);
    for (let i = 0; i < steps; i++) await page.keyboard.press('ArrowDown');
    assert.equal(await s.inputValue(), value);
  }
}

test('drag and drop: a placed word goes back to the bank, Esc cancels a selection, steps are announced', async () => {
  const o = await openBook(browser, pub, { npax: 5 });
  const { page } = o;
  try {
    const tile = () => page.locator('.zk-tile', { hasText: 'cat' });
    await tile().click();
    assert.equal(await tile().getAttribute('aria-pressed'), 'true');
    await page.keyboard.press('Escape');
    assert.equal(await tile().getAttribute('aria-pressed'), 'false');
    await tile().click();
    await page.locator(`.zk-slot[aria-label="${gap(2)}"]`).click();
    assert.equal(await page.locator(`.zk-slot[aria-label="${gap(2)}"] .zk-tile`).textContent(), 'cat');
    await page.waitForFunction((x) => [...document.querySelectorAll('.zk-live')].some((r) => r.textContent === x),
      t('placed', { x: `cat, ${gap(2)}` }));
    // Filled, the gap leaves the tab order to the word inside it.
    assert.equal(await page.locator(`.zk-slot[aria-label="${gap(2)}"]`).getAttribute('tabindex'), '-1');
    await mouseDrag(page, tile(), page.locator('.zk-bank'));
    assert.equal(await page.locator('.zk-bank .zk-tile').count(), 2);
    assert.equal(await page.locator(`.zk-slot[aria-label="${gap(2)}"]`).getAttribute('role'), 'button');
    // A mouse click that moves less than the threshold selects instead of dragging.
    const b = await tile().boundingBox();
    await page.mouse.move(b.x + 5, b.y + 5);
    await page.mouse.down();
    await page.mouse.move(b.x + 7, b.y + 6);
    await page.mouse.up();
    assert.equal(await tile().getAttribute('aria-pressed'), 'true');
    expectClean(o);
  } finally {
    await o.close();
  }
});

test('X-ray: the lens follows the arrow keys and the pointer', async () => {
  const o = await openBook(browser, pub, { npax: 9 });
  const { page } = o;
  try {
    const stage = page.getByRole('group', { name: t('lens') });
    const ring = () => page.locator('.zk-xr-ring').evaluate((r) => r.style.transform);
    const mask = () => page.locator('.zk-xr-cover').evaluate((c) => c.style.maskImage || c.style.webkitMaskImage);
    assert.match(await mask(), /at 300px 180px/);
    await tabTo(page, stage);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    assert.match(await mask(), /at 310px 190px/);
    assert.equal(await ring(), 'translate(270px, 150px)');
    const box = await stage.boundingBox();
    const k = box.width / 600;
    await page.mouse.move(box.x + 100 * k, box.y + 50 * k);
    assert.match(await mask(), /at 100(\.\d+)?px 50(\.\d+)?px/);
    expectClean(o);
  } finally {
    await o.close();
  }
});

test('at 200 % zoom (640 × 400) no page scrolls sideways', async () => {
  for (const pos of [1, 3, 5, 6, 8, 9]) {
    const o = await openBook(browser, pub, { npax: pos, width: 640, height: 400 });
    const { page } = o;
    try {
      await page.locator('.zk-area').first().waitFor();
      await picturesSettled(page);
      const over = await page.evaluate(() => [document.scrollingElement, ...document.querySelectorAll('.zk-main, .zk-area')]
        .filter((e) => e.scrollWidth > e.clientWidth + 1).map((e) => e.className || e.tagName));
      assert.deepEqual(over, [], `page ${pos}`);
      expectClean(o);
    } finally {
      await o.close();
    }
  }
});
