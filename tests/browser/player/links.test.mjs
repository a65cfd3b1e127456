// Link pages and galleries in the browser: links on a picture, links 2, menu tabs, external
// activities (a local one reporting its state, a web one loaded only on request, an old Flash
// one), image and sound galleries; by mouse, keyboard and touch; hostile text shown as text.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { publishFixture, launch, openBook, expectClean, waitCall, tap, picturesSettled } from './harness.mjs';
import { tabTo } from './textkit.mjs';

let browser;
let pub;
let t;
before(async () => {
  pub = publishFixture('links');
  t = pub.t;
  browser = await launch();
});
after(async () => { if (browser) await browser.close(); });

const headingIs = (page, text) => page.waitForFunction((x) => document.querySelector('h2').textContent === x, text);

/** Records window.open calls instead of opening anything, and every sound played. */
async function spy(page) {
  await page.evaluate(() => {
    window.__opened = [];
    window.__played = [];
    window.open = (...a) => { window.__opened.push(a); return null; };
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
      window.__played.push(this.src.replace(/^.*\//, ''));
      return play.call(this);
    };
  });
}

async function open(npax, opts = {}) {
  const o = await openBook(browser, pub, { npax, ...opts });
  await o.page.locator('.zk-area').first().waitFor();
  await spy(o.page);
  return o;
}

test('links: buttons on the picture follow the link rule; a refused target is a disabled button', async () => {
  const o = await open(1);
  const { page } = o;
  try {
    const bg = page.getByRole('img', { name: t('picture', { n: 1 }) });
    assert.match(await bg.getAttribute('src'), /(^|\/)i_scene\.png$/);
    const menuBtn = page.getByRole('button', { name: 'Menu page', exact: true });
    assert.match(await menuBtn.evaluate((b) => b.style.backgroundImage), /i_face\.png/);
    assert.deepEqual(await menuBtn.evaluate((b) => [b.style.left, b.style.top]), ['50px', '300px']);
    const bad = page.getByRole('button', { name: 'Bad <b>link</b>', exact: true });
    assert.ok(await bad.isDisabled());
    assert.equal(await page.locator('.zk-ln b').count(), 0);
    await page.getByRole('button', { name: 'Web site', exact: true }).click();
    assert.deepEqual(await page.evaluate(() => window.__opened), [['http://example.org/', '_blank', 'noopener']]);
    const panel = page.locator('details.zk-panel');
    assert.equal(await panel.getAttribute('open'), '');
    assert.match(await panel.textContent(), /Choose a button\./);
    await tabTo(page, menuBtn);
    await page.keyboard.press('Enter');
    await headingIs(page, 'Menu');
    assert.equal(await page.evaluate(() => window.__pwned), undefined);
    expectClean(o);
  } finally {
    await o.close();
  }
});

test('links 2: one button per link with the page picture as icon; hostile text stays text', async () => {
  const o = await open(2);
  const { page } = o;
  try {
    const names = await page.locator('.zk-ln-list button').allTextContents();
    assert.deepEqual(names, ['Back to the start', 'Write to us', 'Another book', '4', 'Hostile <img src=x onerror=alert(1)>']);
    assert.equal(await page.locator('.zk-ln-list img:not(.zk-ln-icon)').count(), 0);
    assert.match(await page.locator('.zk-ln-icon').first().getAttribute('src'), /(^|\/)i_icon\.png$/);
    assert.ok(await page.getByRole('button', { name: /^Hostile/ }).isDisabled(), 'a data: target is refused');
    await page.getByRole('button', { name: 'Write to us' }).click();
    assert.deepEqual(await page.evaluate(() => window.__opened), [['mailto:someone@example.org', '_blank', 'noopener']]);
    await page.getByRole('button', { name: '4', exact: true }).click();
    await headingIs(page, 'External activity');
    expectClean(o);
  } finally {
    await o.close();
  }
  const back = await open(2, { touch: true });
  try {
    await tap(back.page, back.page.getByRole('button', { name: 'Back to the start' }));
    await headingIs(back.page, 'Links');
    expectClean(back);
  } finally {
    await back.close();
  }
});

test('menu: a tab list in the page colours, arrow keys move between options, rich text safe', async () => {
  const o = await open(3);
  const { page } = o;
  try {
    const tabs = page.getByRole('tab');
    assert.deepEqual(await tabs.allTextContents(), ['Fruits', 'Animals', 'Hostile']);
    const fruits = page.getByRole('tab', { name: 'Fruits' });
    assert.equal(await fruits.getAttribute('aria-selected'), 'true');
    assert.deepEqual(await fruits.evaluate((b) => [b.style.backgroundColor, b.style.color]), ['rgb(253, 210, 132)', 'rgb(0, 0, 255)']);
    const panel = page.getByRole('tabpanel');
    assert.equal(await panel.count(), 1);
    assert.match(await panel.textContent(), /Apples and pears/);
    assert.match(await panel.getByRole('img', { name: t('picture', { n: 1 }) }).getAttribute('src'), /i_big\.png$/);
    await tabTo(page, fruits);
    await page.keyboard.press('ArrowRight');
    const animals = page.getByRole('tab', { name: 'Animals' });
    assert.equal(await animals.getAttribute('aria-selected'), 'true');
    assert.ok(await animals.evaluate((b) => document.activeElement === b));
    assert.equal(await page.getByRole('tabpanel').locator('span', { hasText: 'Cats' }).evaluate((s) => s.style.color), 'rgb(0, 128, 0)');
    await page.keyboard.press('End');
    const hostile = page.getByRole('tabpanel');
    assert.equal((await hostile.textContent()).includes('Safe'), true);
    assert.equal(await hostile.locator('script, iframe').count(), 0);
    await page.getByRole('tab', { name: 'Fruits' }).click();
    assert.match(await page.getByRole('tabpanel').textContent(), /Apples/);
    assert.equal(await page.evaluate(() => window.__pwned), undefined);
    expectClean(o);
  } finally {
    await o.close();
  }
});

for (const [button, report] of [['Done right', 'avben'], ['Done wrong', 'avmal']]) {
  test(`external activity: a local page in a sandboxed frame reports its state (${report})`, async () => {
    const o = await open(4);
    const { page, calls } = o;
    try {
      const frame = page.locator('iframe[title="Counting game"]');
      assert.match(await frame.getAttribute('src'), /(^|\/)i_activity\.htm$/);
      assert.match(await frame.getAttribute('sandbox'), /allow-scripts/);
      assert.doesNotMatch(await frame.getAttribute('sandbox'), /allow-same-origin/);
      assert.deepEqual(await frame.evaluate((f) => [f.style.width, f.style.height]), ['400px', '200px']);
      assert.equal(await page.getByRole('button', { name: t('check'), exact: true }).count(), 0, 'no Check: it finishes by itself');
      await page.frameLocator('iframe[title="Counting game"]').getByRole('button', { name: button }).click();
      await waitCall(o, report, 4);
      assert.ok(!calls.some(([n]) => n === (report === 'avben' ? 'avmal' : 'avben')));
      expectClean(o);
    } finally {
      await o.close();
    }
  });
}

test('external activity: a web address is fetched only when the pupil opens it', async () => {
  const o = await open(5);
  const { page } = o;
  try {
    assert.equal(await page.locator('iframe').count(), 0);
    await page.waitForTimeout(100);
    assert.deepEqual(o.requests, []);
    await page.getByRole('button', { name: t('openActivity') }).click();
    await page.locator('iframe[title="Web game"]').waitFor();
    await page.waitForFunction(() => true);
    for (let i = 0; i < 50 && !o.requests.length; i++) await page.waitForTimeout(20);
    assert.deepEqual(o.requests, ['http://example.org/game.html']);
  } finally {
    await o.close();
  }
});

test('external activity: an old Flash animation shows a card naming it', async () => {
  const o = await open(8);
  try {
    const card = o.page.locator('.zk-flash');
    assert.match(await card.textContent(), new RegExp(t('flash')));
    assert.match(await card.textContent(), /old_game\.swf/);
    expectClean(o);
  } finally {
    await o.close();
  }
});

test('image gallery: captioned thumbnails open the large picture with its sound; Esc closes', async () => {
  const o = await open(6);
  const { page } = o;
  try {
    const first = page.getByRole('button', { name: 'Big green', exact: true });
    const second = page.getByRole('button', { name: t('picture', { n: 2 }), exact: true });
    assert.match(await first.locator('img').getAttribute('src'), /(^|\/)i_Foto_Ninna\.png$/);
    assert.ok(await page.locator('.zk-gal').evaluate((g) => g.classList.contains('zk-framed')));
    await first.click();
    const dialog = page.getByRole('dialog', { name: 'Big green' });
    await dialog.waitFor();
    assert.match(await dialog.getByRole('img', { name: 'Big green' }).getAttribute('src'), /i_big\.png$/);
    assert.deepEqual(await page.evaluate(() => window.__played), ['i_sound.wav']);
    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'detached' });
    assert.ok(await first.evaluate((b) => document.activeElement === b), 'focus back on the thumbnail');
    // Without a large picture the thumbnail itself is shown; opened by keyboard.
    await tabTo(page, second);
    await page.keyboard.press('Enter');
    const d2 = page.getByRole('dialog');
    assert.match(await d2.getByRole('img').getAttribute('src'), /i_icon\.png$/);
    await d2.getByRole('button', { name: t('close') }).click();
    await d2.waitFor({ state: 'detached' });
    expectClean(o);
  } finally {
    await o.close();
  }
});

test('sound gallery: picture buttons play and stop their sound; one without sound is disabled', async () => {
  const o = await open(7, { touch: true });
  const { page } = o;
  try {
    assert.ok(!(await page.locator('.zk-gal').evaluate((g) => g.classList.contains('zk-framed'))), 'ctapa 0: no frames');
    const beep = page.getByRole('button', { name: 'Beep' });
    await tap(page, beep);
    assert.equal(await beep.getAttribute('aria-pressed'), 'true');
    assert.deepEqual(await page.evaluate(() => window.__played), ['i_sound.wav']);
    await tap(page, beep);
    assert.equal(await beep.getAttribute('aria-pressed'), 'false');
    assert.ok(await page.getByRole('button', { name: 'Silent' }).isDisabled());
    await tap(page, beep);
    await page.waitForFunction(() => document.querySelector('.zk-gal button').getAttribute('aria-pressed') === 'false',
      null, { timeout: 10000 });
    expectClean(o);
  } finally {
    await o.close();
  }
});

test('at 200 % zoom (640 × 400) no link page scrolls sideways', async () => {
  for (const pos of [1, 2, 3, 4, 6, 7]) {
    const o = await open(pos, { width: 640, height: 400 });
    try {
      await picturesSettled(o.page);
      const over = await o.page.evaluate(() => [document.scrollingElement, ...document.querySelectorAll('.zk-main, .zk-area')]
        .filter((e) => e.scrollWidth > e.clientWidth + 1).map((e) => e.className || e.tagName));
      assert.deepEqual(over, [], `page ${pos}`);
      expectClean(o);
    } finally {
      await o.close();
    }
  }
});
