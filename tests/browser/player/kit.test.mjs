// The interaction kit in the browser, module by module (served from player/src over 127.0.0.1):
// the rich-text renderer, pictures and media, sound channels, scenes, drag and drop, keypad.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, serve } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
let browser;
let server;
let page;
const errors = [];
const warnings = [];

before(async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tormid-kit-'));
  fs.cpSync(path.resolve(here, '../../../player/src'), path.join(root, 'src'), { recursive: true });
  fs.mkdirSync(path.join(root, 'recursos'));
  fs.copyFileSync(path.join(here, 'fixtures/media/i_icon.png'), path.join(root, 'recursos/i_icon.png'));
  fs.writeFileSync(path.join(root, 'index.html'), '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"></head><body><div id="box"></div></body></html>');
  server = await serve(root);
  browser = await launch();
  page = await browser.newPage();
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
    if (m.type() === 'warning') warnings.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(server.base + '/index.html');
  // Resolves once every picture under `el` has loaded or been replaced after failing.
  await page.evaluate(() => {
    window.__settled = async (el) => {
      // A picture that failed stays in place (complete, no width) until its error handler swaps it.
      for (let i = 0; i < 250 && [...el.querySelectorAll('img')].some((im) => !im.complete || !im.naturalWidth); i++) {
        await new Promise((ok) => setTimeout(ok, 20));
      }
      await new Promise((ok) => setTimeout(ok, 50));
    };
  });
});
after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
});

/** Errors other than the browser's own report of a missing file's failed load. */
const ownErrors = () => errors.filter((e) => !/Failed to load resource/.test(e));

test('rich text: the stored subset is rebuilt, everything else is dropped with its text kept', async () => {
  const cases = [
    ['<p align="center">x</p>', '<p style="text-align: center;">x</p>'],
    ['<p align="evil">x</p>', '<p>x</p>'],
    ['<font face="Comic Sans MS" size="14" color="#00FF00">y</font>',
      '<span style="font-family: &quot;Comic Sans MS&quot;, sans-serif; font-size: 14px; color: rgb(0, 255, 0);">y</span>'],
    ['<font face="x;background:url(http://e.org/a)" size="9999" color="expression(1)">z</font>',
      '<span style="font-size: 400px;">z</span>'],
    ['<font size="12">a<br>b</font>', '<span style="font-size: 12px;">a<br>b</span>'],
    ['<b>a</b><i>b</i><u>c</u><strong>d</strong><em>e</em>', '<b>a</b><i>b</i><u>c</u><b>d</b><i>e</i>'],
    ['<script>window.__pwned=1</script>t', 't'],
    ['a<script>window.__pwned=1</script>', 'awindow.__pwned=1'],
    ['<div style="position:fixed" class="a" id="b" onclick="x()">q</div>', '<div>q</div>'],
    ['<table><tr><td>c</td></tr></table>', 'c'],
    ['&lt;b&gt; &amp; &quot;', '&lt;b&gt; &amp; "'],
    ['<a href="javascript:window.__pwned=2"  >j</a>', 'j'],
    ['<a href="data:text/html,x"  >d</a>', 'd'],
    ['<a href="www.example.org"  >w</a>', '<a href="https://www.example.org" target="_blank" rel="noopener noreferrer">w</a>'],
    ['<a href="ficha.pdf"  >f</a>', '<a href="recursos/ficha.pdf" target="_blank" rel="noopener noreferrer">f</a>'],
    ['<a href="outro.zuk"  >o</a>', '<a href="outro.html">o</a>'],
    ['<svg><a href="javascript:window.__pwned=3"><text>s</text></a></svg>', 's'],
    ['<img src="javascript:window.__pwned=4"   >', ''],
    ['<iframe src="javascript:window.__pwned=5"></iframe><object data="x.swf"></object>k', 'k'],
  ];
  const got = await page.evaluate(async (rows) => {
    const { render } = await import('/src/text/playerhtml.js');
    return rows.map(([input]) => {
      const d = document.createElement('div');
      d.appendChild(render(input, { recursos: 'recursos' }));
      document.getElementById('box').replaceChildren(d);
      return d.innerHTML;
    });
  }, cases);
  assert.deepEqual(got, cases.map((c) => c[1]));
  assert.equal(await page.evaluate(() => window.__pwned), undefined);
});

test('rich text: pictures resolve in the resource folder, page links follow the callback', async () => {
  const r = await page.evaluate(async () => {
    const { render } = await import('/src/text/playerhtml.js');
    const followed = [];
    const d = document.getElementById('box');
    d.replaceChildren(render('<a href="7"  >seven</a><img src="C:\\fotos\\i_icon.png" onerror="window.__pwned=6"   >'
      + '<img src="no such.png"   >', { url: (ref) => 'recursos/' + ref.replace(/^.*[\\/]/, ''), link: (x) => followed.push(x) }));
    d.querySelector('a').click();
    await window.__settled(d);
    return {
      html: d.innerHTML,
      followed,
      loaded: [...d.querySelectorAll('img')].map((i) => [i.getAttribute('src'), i.naturalWidth]),
    };
  });
  assert.deepEqual(r.followed, ['7']);
  assert.deepEqual(r.loaded, [['recursos/i_icon.png', 32]]);
  assert.match(r.html, /<span class="zk-missing">no such\.png<\/span>/);
  assert.doesNotMatch(r.html, /onerror/);
  assert.equal(await page.evaluate(() => window.__pwned), undefined);
});

test('media: a missing picture becomes a box naming the file; Flash gives a card; video plays natively', async () => {
  const r = await page.evaluate(async () => {
    const { makeImg, makeMedia } = await import('/src/ui/media.js');
    const { resourceUrl } = await import('/src/book/refs.js');
    const env = { url: (ref) => resourceUrl(ref, 'recursos'), t: null };
    const box = document.getElementById('box');
    const ok = makeImg('i_icon.png', 'Icon', env);
    const gone = makeImg('Lost Picture.png', '', env);
    const clip = makeMedia('clip.webm', { alt: 'A clip' }, env);
    const video = [clip.tagName, clip.getAttribute('src'), clip.controls, clip.getAttribute('aria-label')];
    box.replaceChildren(ok, gone, makeMedia('film.swf', {}, env), clip);
    await window.__settled(box);
    const ph = box.querySelector('.zk-missing');
    return {
      ok: ok.naturalWidth,
      placeholder: ph && [ph.getAttribute('role'), ph.getAttribute('aria-label'), ph.textContent],
      flash: box.querySelector('.zk-flash').textContent,
      video,
    };
  });
  assert.equal(r.ok, 32);
  assert.deepEqual(r.placeholder, ['img', 'File not found: Lost Picture.png', 'Lost Picture.png']);
  assert.equal(r.flash, 'Flash content cannot be shownfilm.swf');
  assert.deepEqual(r.video, ['VIDEO', 'recursos/clip.webm', true, 'A clip']);
  assert.deepEqual(ownErrors(), []);
  assert.ok(warnings.some((w) => /Picture not found/.test(w)), 'a warning names the missing picture');
});

test('sound: a new voice stops the previous one; a missing file only warns', async () => {
  const r = await page.evaluate(async () => {
    const { makeAudio, setMuted } = await import('/src/ui/audio.js');
    const a = makeAudio((ref) => 'recursos/' + ref);
    const first = a.play('no-one.ogg');
    const second = a.play('no-two.ogg');
    const music = a.play('tune.ogg', 'music', { loop: true });
    setMuted(true);
    const state = [first.paused, a.playing('voice') === second, music.loop, music.muted];
    setMuted(false);
    a.stop();
    await new Promise((done) => setTimeout(done, 400));
    return [...state, a.playing('music'), a.play('') === null];
  });
  assert.deepEqual(r, [true, true, true, true, null, true], JSON.stringify(r));
  assert.deepEqual(ownErrors(), []);
  for (let i = 0; i < 100 && !warnings.some((w) => /Sound not played/.test(w)); i++) await new Promise((ok) => setTimeout(ok, 20));
  assert.ok(warnings.some((w) => /Sound not played/.test(w)));
});

test('scene: scaled to fit its width, never above 1:1 unless maximised', async () => {
  const r = await page.evaluate(async () => {
    const { makeScene } = await import('/src/ui/scene.js');
    const sizes = [];
    for (const [width, max] of [[300, false], [1000, false], [1000, true]]) {
      const holder = document.createElement('div');
      holder.style.width = width + 'px';
      const s = makeScene(600, 360, max);
      holder.appendChild(s.el);
      document.getElementById('box').replaceChildren(holder);
      await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      sizes.push([Math.round(s.scale() * 100) / 100, Math.round(s.el.getBoundingClientRect().height)]);
    }
    return { sizes, inner: innerHeight };
  });
  assert.deepEqual(r.sizes[0], [0.5, 180]);
  assert.deepEqual(r.sizes[1], [1, 360]);
  const big = Math.min(1000 / 600, (r.inner * 0.8) / 360);
  assert.ok(Math.abs(r.sizes[2][0] - Math.round(big * 100) / 100) < 0.02 && r.sizes[2][0] > 1, `maximised: ${r.sizes[2]}`);
});

/** A small board: three items (one a div), two targets and a bank; drops are logged. */
async function board() {
  await page.evaluate(async () => {
    const { makeDnd } = await import('/src/ui/dnd.js');
    const box = document.getElementById('box');
    box.innerHTML = '';
    const mk = (tag, text, cls) => {
      const e = document.createElement(tag);
      e.textContent = text;
      e.className = cls;
      e.style.cssText = 'display:inline-block;margin:20px;padding:10px;border:1px solid';
      return e;
    };
    const bank = mk('div', '', 'bank');
    const a = mk('button', 'alpha', 'it');
    const b = mk('div', 'beta', 'it');
    bank.append(a, b);
    const t1 = mk('div', 'one', 't');
    const t2 = mk('div', 'two', 't');
    const inner = mk('span', 'inside', 'in');
    t1.appendChild(inner);
    box.append(bank, t1, t2);
    window.__log = [];
    window.__said = [];
    window.__dnd = makeDnd({
      items: [a, b],
      targets: [bank, t1, t2],
      onDrop(item, target, point) {
        window.__log.push([item.textContent, target.firstChild.textContent, !!point]);
        if (target.textContent.startsWith('two')) return false;
        target.appendChild(item);
        return true;
      },
    }, { announce: (s) => window.__said.push(s), t: null });
  });
}

test('drag and drop: select then place by keyboard on any element, refusals and Esc announced', async () => {
  await board();
  const beta = page.locator('#box div.it');
  assert.deepEqual(await beta.evaluate((e) => [e.getAttribute('role'), e.tabIndex, e.style.touchAction || getComputedStyle(e).touchAction]),
    ['button', 0, 'none']);
  await beta.focus();
  await page.keyboard.press('Enter');
  assert.equal(await beta.getAttribute('aria-pressed'), 'true');
  await page.locator('#box .t').nth(1).focus();
  await page.keyboard.press(' ');
  assert.equal(await beta.getAttribute('aria-pressed'), 'false');
  await page.locator('#box button.it').focus();
  await page.keyboard.press('Enter');
  await page.keyboard.press('Escape');
  await page.locator('#box .t').first().focus();
  await page.keyboard.press('Enter');
  const r = await page.evaluate(() => [window.__log, window.__said]);
  assert.deepEqual(r[0], [['beta', 'two', false]]);
  assert.deepEqual(r[1], ['Picked: beta', 'Cannot go there: beta, two', 'Picked: alpha', 'Cancelled']);
});

test('drag and drop: a mouse drag beyond 4 px moves a ghost and drops on the target under the pointer', async () => {
  await board();
  const alpha = page.locator('#box button.it');
  const a = await alpha.boundingBox();
  const inner = await page.locator('#box .in').boundingBox();
  await page.mouse.move(a.x + 5, a.y + 5);
  await page.mouse.down();
  await page.mouse.move(a.x + 7, a.y + 7);
  assert.equal(await page.locator('.zk-ghost').count(), 0, 'no drag within 4 px');
  await page.mouse.move(inner.x + 5, inner.y + 5, { steps: 5 });
  assert.equal(await page.locator('.zk-ghost').count(), 1);
  assert.ok(await page.locator('#box .t').first().evaluate((t) => t.classList.contains('zk-over')));
  await page.mouse.up();
  assert.equal(await page.locator('.zk-ghost').count(), 0);
  assert.deepEqual(await page.evaluate(() => window.__log), [['alpha', 'one', true]]);
  assert.ok(await alpha.evaluate((e) => e.parentElement.classList.contains('t')));
  // The click that ends a drag does not also select the item.
  assert.equal(await alpha.getAttribute('aria-pressed'), 'false');
  await page.evaluate(() => window.__dnd.destroy());
});

test('keypad: one button per letter once, and a back-space key', async () => {
  const keys = await page.evaluate(async () => {
    const { makeKeypad } = await import('/src/ui/keypad.js');
    const got = [];
    const k = makeKeypad('abca ñ', (x) => got.push(x), null);
    document.getElementById('box').replaceChildren(k);
    for (const b of k.querySelectorAll('button')) b.click();
    return { names: [...k.querySelectorAll('button')].map((b) => b.getAttribute('aria-label') || b.textContent), got };
  });
  assert.deepEqual(keys.names, ['a', 'b', 'c', 'ñ', 'Delete']);
  assert.deepEqual(keys.got, ['a', 'b', 'c', 'ñ', '\b']);
});
