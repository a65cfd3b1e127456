// The player's shell on fixture books published by tormid-cli: title, colours, header and footer,
// pictures by their cleaned names, navigation and its locks, the book menu, the start page, the
// evaluation messages and the report, hostile book text, narrow screens, and the guard against
// requests outside the published folder.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { publishFixture, launch, openBook, expectClean, goTo, pageNumber, waitCall, tap } from './harness.mjs';

let browser;
let shell;
before(async () => {
  browser = await launch();
  shell = publishFixture('shell');
});
after(async () => { await browser.close(); });

const heading = (page) => page.locator('.zk-heading');
const nav = (page, key, t = shell.t) => page.locator('.zk-nav').getByRole('button', { name: t(key), exact: true });

for (const http of [false, true]) {
  test(`the band, colours, header, footer and pictures (${http ? 'over 127.0.0.1' : 'from disk'})`, async () => {
    const o = await openBook(browser, shell, { http });
    const { page } = o;
    // Markup in the title is shown as text.
    const h1 = page.getByRole('heading', { level: 1 });
    assert.equal(await h1.textContent(), 'Planets <b>and</b> stars');
    assert.equal(await h1.evaluate((e) => e.children.length), 0);
    assert.equal(await page.locator('.zk-subtitle').textContent(), 'Science, year 3');
    const css = await page.evaluate(() => {
      const s = (sel, p) => getComputedStyle(document.querySelector(sel))[p];
      return { bg: s('#objzuk', 'backgroundColor'), text: s('#objzuk', 'color'), band: s('.zk-band', 'backgroundColor'),
        bar: s('.zk-bar', 'backgroundColor'), msg: s('.zk-message', 'color') };
    });
    // The fixture has no bar colour: the default.
    assert.deepEqual(css, { bg: 'rgb(255, 238, 204)', text: 'rgb(0, 0, 255)', band: 'rgb(17, 34, 51)',
      bar: 'rgb(220, 227, 235)', msg: 'rgb(0, 128, 0)' });
    assert.equal(await heading(page).textContent(), 'Welcome');
    assert.equal(await page.locator('.zk-foot').textContent(), 'Footer one');
    // Pictures load under their cleaned names: background picture, logo, band skin, bar picture.
    const pics = await page.evaluate(() => {
      const img = (sel) => { const i = document.querySelector(sel); return [i.getAttribute('src'), i.naturalWidth > 0]; };
      return { back: img('.zk-backdrop'), logo: img('.zk-logo'), opacity: document.querySelector('.zk-backdrop').style.opacity,
        band: getComputedStyle(document.querySelector('.zk-band')).backgroundImage,
        bar: getComputedStyle(document.querySelector('.zk-bar')).backgroundImage };
    });
    assert.deepEqual(pics.back, ['Festa_de_Nadal.png', true]);
    assert.deepEqual(pics.logo, ['green.png', true]);
    assert.equal(pics.opacity, '0.5');
    assert.match(pics.band, /\/_arbore\.png"\)$/);
    assert.match(pics.bar, /\/band\.png"\)$/);
    await waitCall(o, 'paxina', 1);
    assert.deepEqual(o.calls.slice(0, 2), [['totalp', 5], ['paxina', 1]]);
    expectClean(o);
    await o.close();
  });
}

test('colours that are not colours keep the defaults', async () => {
  // The program refuses such a book, so the published book file is changed afterwards.
  const pub = publishFixture('shell');
  const zuk = path.join(pub.dir, 'shell.zuk');
  const text = fs.readFileSync(zuk, 'utf8').replace('<corbanda>112233', '<corbanda>zz12').replace('<cortexto>0000FF', '<cortexto>#00F');
  fs.writeFileSync(`${zuk}.js`, `(window.zukLibros=window.zukLibros||{})["shell.zuk"]=${JSON.stringify(text)};`);
  const o = await openBook(browser, pub);
  assert.deepEqual(await o.page.evaluate(() => [getComputedStyle(document.querySelector('.zk-band')).backgroundColor,
    getComputedStyle(document.getElementById('objzuk')).color]), ['rgb(233, 238, 244)', 'rgb(0, 0, 0)']);
  expectClean(o);
  await o.close();
});

test('navigation, the forward and back locks, the page link button and the final link', async () => {
  const o = await openBook(browser, shell);
  const { page } = o;
  assert.equal(await nav(page, 'previous').isDisabled(), true);
  // Right after loading the focus is on no control: PageDown works all the same.
  await page.keyboard.press('PageDown');
  assert.equal(await heading(page).textContent(), 'Question');
  assert.equal(await page.evaluate(() => document.activeElement.className), 'zk-heading');
  // Page 2 is locked forward until solved.
  for (const key of ['next', 'last']) assert.equal(await nav(page, key).isDisabled(), true, key);
  await page.keyboard.press('PageDown');
  assert.deepEqual(await pageNumber(page), [2, 5]);
  await page.keyboard.press('PageUp');
  assert.equal(await heading(page).textContent(), 'Welcome');
  // The page's own link button jumps past the lock.
  await page.getByRole('button', { name: '+ Go to three' }).click();
  assert.equal(await heading(page).textContent(), 'Unknown');
  assert.equal(await page.locator('.zk-area').textContent(), shell.t('notYet', { n: 99 }));
  // Page 3 is locked backwards.
  for (const key of ['previous', 'first']) assert.equal(await nav(page, key).isDisabled(), true, key);
  await page.keyboard.press('PageUp');
  assert.deepEqual(await pageNumber(page), [3, 5]);
  await page.keyboard.press('PageDown');
  await page.keyboard.press('PageDown');
  assert.equal(await heading(page).textContent(), 'Last');
  assert.equal(await page.locator('.zk-foot').textContent(), 'The end');
  // On the last page Next becomes Finish and follows the final link (page 1).
  await nav(page, 'finish').click();
  assert.equal(await heading(page).textContent(), 'Welcome');
  await waitCall(o, 'paxina', 1);
  assert.deepEqual(o.calls.filter(([n]) => n === 'paxina').map(([, v]) => v), [1, 2, 1, 3, 4, 5, 1]);
  expectClean(o);
  await o.close();
});

test('check: the messages, avben and avmal once solved, the lock opening, the report', async () => {
  const o = await openBook(browser, shell);
  const { page } = o;
  await goTo(page, 2);
  const check = page.getByRole('button', { name: shell.t('check'), exact: true });
  const message = page.locator('.zk-message');
  await check.click();
  assert.ok((await message.textContent()).length > 0, 'an incomplete answer gets a hint');
  await page.getByRole('radio', { name: 'The Moon' }).check();
  await check.click();
  // The book's wrong message (modo 1); the page overrides only the right one.
  assert.equal(await message.textContent(), 'Not quite');
  assert.equal(await nav(page, 'next').isDisabled(), true);
  await page.getByRole('radio', { name: 'Mars' }).check();
  await page.keyboard.press('Control+Enter');
  assert.equal(await message.textContent(), 'Page right');
  assert.equal(await nav(page, 'next').isDisabled(), false);
  // Practice after the first right answer is not reported.
  await page.getByRole('button', { name: shell.t('tryAgain') }).click();
  await page.getByRole('radio', { name: 'The Moon' }).check();
  await check.click();
  await waitCall(o, 'avben', 2);
  assert.deepEqual(o.calls.filter(([n]) => n === 'avben' || n === 'avmal'), [['avmal', 2], ['avben', 2]]);
  assert.deepEqual(await page.evaluate(() => [document.getElementById('objzuk').zuk_dat('get', 'total_activ'),
    document.getElementById('objzuk').zuk_dat('get', 'total_ben')]), [1, 1]);
  // The answer survives leaving the page and coming back.
  await nav(page, 'previous').click();
  await nav(page, 'next').click();
  assert.equal(await page.getByRole('radio', { name: 'The Moon' }).isChecked(), true);
  await page.getByRole('button', { name: shell.t('report') }).click();
  const dialog = page.getByRole('dialog');
  assert.match(await dialog.locator('tbody').textContent(), new RegExp(`2\\. Question${shell.t('right')}3`));
  assert.match(await dialog.locator('.zk-total').textContent(), /100 %/);
  await page.keyboard.press('Escape');
  assert.equal(await page.getByRole('dialog').count(), 0);
  expectClean(o);
  await o.close();
});

test('the book menu: page links, web links in a new tab, refused links disabled', async () => {
  const o = await openBook(browser, shell);
  const { page } = o;
  const menu = page.getByRole('navigation', { name: shell.t('menu') });
  await menu.getByRole('button', { name: 'Fourth page' }).click();
  assert.equal(await heading(page).textContent(), 'Fourth');
  const web = menu.getByRole('link', { name: 'Web site' });
  assert.deepEqual(await web.evaluate((a) => [a.getAttribute('href'), a.target, a.rel]),
    ['http://example.org/x', '_blank', 'noopener noreferrer']);
  assert.equal(await menu.getByRole('button', { name: 'Bad link' }).isDisabled(), true);
  // Jumps that would pass a lock are refused: from page 3 (back lock) the menu cannot go back.
  await nav(page, 'previous').click();
  assert.equal(await heading(page).textContent(), 'Unknown');
  expectClean(o);
  await o.close();
});

test('the start page: npax in the address or data-npax on the player element', async () => {
  const html = fs.readFileSync(shell.html, 'utf8');
  const preview = path.join(shell.dir, 'preview.html');
  fs.writeFileSync(preview, html.replace('data-libro=', 'data-npax="4" data-preview="1" data-libro='));
  for (const [where, opts] of [[shell, { npax: 4 }], [{ dir: shell.dir, html: preview }, {}]]) {
    const o = await openBook(browser, where, opts);
    assert.equal(await heading(o.page).textContent(), 'Fourth');
    assert.deepEqual(await pageNumber(o.page), [4, 5]);
    await waitCall(o, 'paxina', 4);
    assert.deepEqual(o.calls.slice(0, 2), [['totalp', 5], ['paxina', 4]]);
    expectClean(o);
    await o.close();
  }
});

test('a narrow screen (200 % zoom): no horizontal scrolling, the menu behind a button', async () => {
  const o = await openBook(browser, shell, { width: 640, height: 400 });
  const { page } = o;
  await page.setViewportSize({ width: 600, height: 400 });
  const widths = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(widths[0] <= widths[1], `scroll width ${widths[0]} > ${widths[1]}`);
  const toggle = page.getByRole('button', { name: shell.t('menu') });
  assert.equal(await page.getByRole('button', { name: 'Fourth page' }).isVisible(), false);
  await toggle.click();
  await page.getByRole('button', { name: 'Fourth page' }).tap().catch(() => page.getByRole('button', { name: 'Fourth page' }).click());
  assert.equal(await heading(page).textContent(), 'Fourth');
  expectClean(o);
  await o.close();
});

test('touch: the bar works by tapping', async () => {
  const o = await openBook(browser, shell, { touch: true });
  await tap(o.page, nav(o.page, 'next'));
  assert.deepEqual(await pageNumber(o.page), [2, 5]);
  expectClean(o);
  await o.close();
});

test('hostile book text is shown as text and its script links are never followed', async () => {
  const pub = publishFixture('shell_hostile');
  const o = await openBook(browser, pub);
  const { page } = o;
  const dialogs = [];
  page.on('dialog', (d) => { dialogs.push(d.message()); d.dismiss(); });
  assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), '<img src=x onerror="window.hacked=1">Title');
  assert.equal(await heading(page).textContent(), '<img src=x onerror="window.hacked=8">Header');
  assert.equal(await page.locator('.zk-foot').textContent(), '<b>foot</b>');
  for (const name of ['Menu <b>bold</b>', 'Spaced', 'Data', '+ More']) {
    const b = page.getByRole('button', { name, exact: true });
    assert.equal(await b.isDisabled(), true, name);
  }
  await page.getByRole('button', { name: pub.t('help') }).click();
  assert.equal(await page.getByRole('dialog').locator('p').textContent(), pub.t('helpText'));
  await page.keyboard.press('Escape');
  await page.getByRole('button', { name: pub.t('about') }).click();
  assert.match(await page.getByRole('dialog').textContent(), /<script>window\.hacked=1<\/script>/);
  await page.keyboard.press('Escape');
  const state = await page.evaluate(() => ({
    hacked: window.hacked,
    scripts: [...document.querySelectorAll('#objzuk script, #objzuk img:not(.zk-logo):not(.zk-backdrop)')].length,
    bad: [...document.querySelectorAll('[href]')].map((a) => a.getAttribute('href')).filter((h) => /^\s*(javascript|data):/i.test(h)),
  }));
  assert.deepEqual(state, { hacked: undefined, scripts: 0, bad: [] });
  assert.equal(await nav(page, 'next', pub.t).isDisabled(), true, 'a script as the final link is refused');
  assert.deepEqual(dialogs, []);
  expectClean(o);
  await o.close();
});

test('the guard reports a request outside the published folder', async () => {
  const pub = publishFixture('shell_web');
  const html = fs.readFileSync(pub.html, 'utf8');
  fs.writeFileSync(pub.html, html.replace('</body>', '<img src="http://example.org/logo.png" alt=""></body>'));
  const o = await openBook(browser, pub);
  await o.page.waitForLoadState('load');
  assert.deepEqual(o.requests, ['http://example.org/logo.png']);
  assert.throws(() => expectClean(o, { ignore: [/Failed to load resource/] }), /outside the published folder/);
  await o.close();
});

test('a book or script named in the address never comes from another site', async () => {
  // A page that names no book: the address may name one of the page's own folder, nothing else.
  const bare = path.join(shell.dir, 'bare.html');
  fs.writeFileSync(bare, '<html><head><meta charset="utf-8"><title>x</title></head><body>' +
    '<script src="tormid-player.js"></script></body></html>');
  const foreign = ['http://127.0.0.1:9/evil', '//127.0.0.1:9/evil'];
  for (const http of [false, true]) {
    const where = http ? 'over 127.0.0.1' : 'from disk';
    for (const libro of foreign) {
      // The published page names its book: that book plays, whatever the address says.
      const o = await openBook(browser, shell, { http, query: { libro } });
      assert.equal(await heading(o.page).textContent(), 'Welcome', `${libro} ${where}`);
      expectClean(o);
      await o.close();
      const b = await openBook(browser, { dir: shell.dir, html: bare }, { http, query: { libro } });
      assert.match(await b.page.locator('.zk-error').textContent(), /: libro\.zuk$/, `${libro} ${where}`);
      expectClean(b, { ignore: [/Failed to load resource/] });
      await b.close();
    }
    const b = await openBook(browser, { dir: shell.dir, html: bare }, { http, query: { libro: 'shell.zuk' } });
    assert.equal(await heading(b.page).textContent(), 'Welcome', where);
    expectClean(b);
    await b.close();
  }
});

// Records every sound the page starts: [file, volume, loop, muted].
function spyOnSound(page) {
  return page.addInitScript(() => {
    window.__played = [];
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
      window.__played.push([this.src.split('/').pop(), this.volume, this.loop, this.muted]);
      return play.call(this);
    };
  });
}

test('music, page sound and the start cover when the browser wants a click first', async () => {
  const pub = publishFixture('shell_sound');
  // A browser without the autoplay switch refuses sound before a click.
  const strict = await launch({ autoplay: false });
  try {
    const context = await strict.newContext();
    const page = await context.newPage();
    await spyOnSound(page);
    await page.goto(`file://${pub.html}?seed=1`);
    const start = page.getByRole('button', { name: pub.t('start') });
    await start.waitFor();
    assert.equal(await start.evaluate((b) => b === document.activeElement), true);
    await start.click();
    assert.equal(await start.count(), 0);
    await page.waitForFunction(() => window.__played.filter(([f]) => f === 'beep.ogg').length >= 3);
    const played = await page.evaluate(() => window.__played);
    assert.deepEqual(played.find(([, v]) => v < 1), ['beep.ogg', 0.4, true, false], 'music at 40 %, repeating');
    // The sound button (shown because there is music) mutes everything.
    const sound = page.getByRole('button', { name: pub.t('sound') });
    assert.equal(await sound.getAttribute('aria-pressed'), 'true');
    await sound.click();
    assert.equal(await sound.getAttribute('aria-pressed'), 'false');
    // The page sound button plays, or stops the sound while it plays: the page's own sound, started
    // by the cover, plays for a moment yet, so the button is pressed when it has ended.
    const pageSound = page.getByRole('button', { name: pub.t('playSound') });
    await page.waitForFunction(() => document.querySelector('.zk-sound').getAttribute('aria-pressed') === 'false');
    const before = (await page.evaluate(() => window.__played)).length;
    await pageSound.click();
    assert.equal(await pageSound.getAttribute('aria-pressed'), 'true');
    assert.deepEqual((await page.evaluate(() => window.__played)).slice(before), [['beep.ogg', 1, false, true]], 'muted');
    assert.equal(await page.getByRole('button', { name: pub.t('fullscreen') }).count(), 1);
    await context.close();
  } finally {
    await strict.close();
  }
});

test('pages without order: the first and last stay, the rest are shuffled once per session', async () => {
  const pub = publishFixture('shell_sound');
  const o = await openBook(browser, pub);
  const seen = async () => {
    const out = [];
    for (let n = 1; n <= 6; n++) {
      await goTo(o.page, n);
      out.push(await heading(o.page).textContent());
    }
    return out;
  };
  const first = await seen();
  assert.equal(first[0], 'P1');
  assert.equal(first[5], 'P6');
  assert.deepEqual(first.slice().sort(), ['P1', 'P2', 'P3', 'P4', 'P5', 'P6']);
  assert.notDeepEqual(first, ['P1', 'P2', 'P3', 'P4', 'P5', 'P6']);
  // Reports keep the file positions.
  const pos = o.calls.filter(([n]) => n === 'paxina').map(([, v]) => Number(v));
  assert.deepEqual(first.map((hd) => Number(hd.slice(1))), [...new Set(pos)]);
  await o.page.reload();
  await o.page.waitForSelector('#objzuk.zk');
  assert.deepEqual(await seen(), first);
  expectClean(o);
  await o.close();
});

test('a page that still holds the old embedding object gets the player in its place', async () => {
  const page = path.join(shell.dir, 'legacy.html');
  fs.writeFileSync(page, `<html><head><meta charset="utf-8"><title>x</title></head><body>
<object type="application/x-shockwave-flash" id="objzuk" data="zuk.swf?libro=shell.zuk" width="700" height="500" align="top">
<param name="FlashVars" value="libro=shell.zuk"/></object>
<script src="shell.zuk.js"></script><script src="tormid-player.js"></script></body></html>`);
  const o = await openBook(browser, { dir: shell.dir, html: page });
  assert.equal(await heading(o.page).textContent(), 'Welcome');
  assert.deepEqual(await o.page.evaluate(() => {
    const r = document.getElementById('objzuk').getBoundingClientRect();
    return [document.querySelectorAll('object').length, r.width, r.height];
  }), [0, 700, 500]);
  // About: author, licence and the attachments, linked by their cleaned names.
  await o.page.getByRole('button', { name: shell.t('about') }).click();
  const about = o.page.getByRole('dialog');
  assert.match(await about.textContent(), /Ana.*CC BY 4\.0/s);
  assert.equal(await about.getByRole('link', { name: 'red.png' }).getAttribute('href'), 'red.png');
  expectClean(o);
  await o.close();
});

test('keyboard only: reach and press every control, with a visible focus', async () => {
  const o = await openBook(browser, shell);
  const { page } = o;
  // Presses Tab until the focused element has the accessible name `name`; returns its outline.
  const tabTo = async (name) => {
    for (let i = 0; i < 60; i++) {
      await page.keyboard.press('Tab');
      const f = await page.evaluate(() => {
        const e = document.activeElement;
        const s = getComputedStyle(e);
        return { name: e.getAttribute('aria-label') || e.textContent.trim() || (e.labels && e.labels[0] && e.labels[0].textContent.trim()),
          outline: s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) >= 2 };
      });
      if (f.name === name) return f;
    }
    assert.fail(`${name} cannot be reached with Tab`);
  };
  assert.equal((await tabTo(shell.t('next'))).outline, true);
  await page.keyboard.press('Enter');
  assert.equal(await heading(page).textContent(), 'Question');
  await tabTo('Mars');
  await page.keyboard.press('Space');
  await tabTo(shell.t('check'));
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('.zk-message').textContent(), 'Page right');
  await tabTo(shell.t('report'));
  await page.keyboard.press('Enter');
  assert.equal(await page.getByRole('dialog').count(), 1);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), shell.t('close'));
  await page.keyboard.press('Enter');
  assert.equal(await page.getByRole('dialog').count(), 0);
  await tabTo('Fourth page');
  await page.keyboard.press('Space');
  assert.equal(await heading(page).textContent(), 'Fourth');
  await waitCall(o, 'avben', 2);
  expectClean(o);
  await o.close();
});
