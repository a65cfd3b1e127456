// Browser test harness of the web player: publishes fixture books with the command-line program,
// opens them in headless Chromium from disk or over 127.0.0.1, and records what the page does
// (zuk_sc calls, console errors, requests outside the published folder).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { readBook } from '../../../player/src/book/model.js';
import { translator } from '../../../player/src/i18n.js';
import { bundlePlayer } from '../../../player/bundle.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../../..');
const require = createRequire(path.join(here, '..', 'package.json'));
const { chromium } = require('playwright-core');

export const FIXTURES = path.join(here, 'fixtures');
export const MEDIA = path.join(FIXTURES, 'media');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

export function cliPath() {
  const c = process.env.TORMID_CLI || path.join(repo, 'build', 'src', 'cli', 'tormid-cli');
  assert.ok(fs.existsSync(c), `tormid-cli not found at ${c} (set TORMID_CLI)`);
  return c;
}

// By default the published player is replaced by one bundled from the sources (once per run,
// with the build's esbuild flags and all twelve languages), so a change to player/src is tested
// without rebuilding the program. TORMID_PLAYER_SRC=0 keeps the player the program embeds (ctest does).
let bundled = null;
export function playerFromSources() {
  if (bundled) return bundled;
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'tormid-player-')), 'tormid-player.js');
  bundlePlayer({ outfile: out });
  bundled = out;
  return out;
}

const tmpRoots = [];
process.on('exit', () => {
  if (process.env.TORMID_KEEP) return;
  for (const d of tmpRoots) fs.rmSync(d, { recursive: true, force: true });
});

/**
 * Publishes fixtures/NAME.zuke (with @MEDIA@ replaced by the media folder) into a new folder.
 * → {dir, html, book, fixture, name, t}: the folder, the page's full path, the published book
 * (cleaned names; `idioma` is the program's player language), the fixture as written, and t(key, vars)
 * giving the player's texts in the published book's language (for finding controls by name).
 * `text` replaces the fixture file with a book text given inline; `args` are extra publish args.
 */
export function publishFixture(name, { seed, args = [], text } = {}) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tormid-pl-'));
  tmpRoots.push(root);
  const src = text ?? fs.readFileSync(path.join(FIXTURES, `${name}.zuke`), 'utf8');
  const local = src.split('@MEDIA@').join(MEDIA);
  const bookFile = path.join(root, `${name}.zuke`);
  fs.writeFileSync(bookFile, local);
  const dir = path.join(root, 'pub');
  try {
    execFileSync(cliPath(), ['publish', bookFile, '--dest', dir, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (e) {
    // Fixtures name a few files that do not exist on purpose (the player shows their names).
    // Publishing names each and ends with status 3; any other failure stops the test.
    const missing = String(e.stderr || '').split('\n').filter((l) => /missing file: /.test(l));
    const onlyMissing = e.status === 3 && missing.length > 0 &&
      missing.every((l) => !fs.existsSync(l.replace(/^.*missing file: (.*): [^:]*$/, '$1')));
    if (!onlyMissing) throw e;
  }
  usePlayerFromSources(dir);
  const pages = fs.readdirSync(dir).filter((f) => f.endsWith('.html'));
  const html = pages.length ? path.join(dir, pages.find((p) => p === `${name.toLowerCase()}.html`) || pages[0]) : null;
  const zuk = fs.readdirSync(dir).find((f) => f.endsWith('.zuk'));
  const book = zuk ? readBook(fs.readFileSync(path.join(dir, zuk), 'utf8')) : readBook(local);
  return { dir, html, book, fixture: readBook(local), name, seed, t: translator(book.lang) };
}

/** Puts the player bundled from the sources into `dir` unless TORMID_PLAYER_SRC=0 (see above). */
export function usePlayerFromSources(dir) {
  if (process.env.TORMID_PLAYER_SRC !== '0' && fs.existsSync(path.join(dir, 'tormid-player.js'))) {
    fs.copyFileSync(playerFromSources(), path.join(dir, 'tormid-player.js'));
  }
}

/** A headless Chromium (close it when done); `autoplay: false` keeps the browser's own sound policy. */
export function launch({ autoplay = true } = {}) {
  return chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      ...(autoplay ? ['--autoplay-policy=no-user-gesture-required'] : []), '--mute-audio'],
  });
}

const TYPES = { '.html': 'text/html; charset=utf-8', '.htm': 'text/html; charset=utf-8', '.js': 'text/javascript',
  '.zuk': 'text/xml', '.xml': 'text/xml', '.png': 'image/png', '.jpg': 'image/jpeg', '.gif': 'image/gif',
  '.ogg': 'audio/ogg', '.mp3': 'audio/mpeg', '.css': 'text/css' };

/** A static server of `dir` on 127.0.0.1 → {base, close()}. */
export function serve(dir) {
  const srv = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, path.normalize(rel));
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((ok) => srv.listen(0, '127.0.0.1', () => ok({
    base: `http://127.0.0.1:${srv.address().port}`,
    close: () => new Promise((done) => srv.close(done)),
  })));
}

/**
 * Opens a published book (its folder, or what publishFixture returned) in a new browser context.
 * → {page, calls, errors, requests, close()}.
 */
export async function openBook(browser, where, { seed = 1, npax, touch = false, width = 1024, height = 700,
  http: overHttp = false, query = {} } = {}) {
  const dir = typeof where === 'string' ? where : where.dir;
  const htmlFile = typeof where === 'string'
    ? path.join(dir, fs.readdirSync(dir).find((f) => f.endsWith('.html'))) : where.html;
  const context = await browser.newContext({ viewport: { width, height }, hasTouch: touch, isMobile: false });
  const page = await context.newPage();
  const calls = [];
  const errors = [];
  const requests = [];
  let server = null;
  if (overHttp) server = await serve(dir);
  const folderUrl = server ? server.base + '/' : pathToFileURL(dir).href + '/';
  await context.route('**/*', (route) => {
    const u = route.request().url();
    if (u.startsWith(folderUrl) || u.startsWith('data:') || u.startsWith('blob:')) return route.continue();
    requests.push(u);
    return route.abort();
  });
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e && e.stack || e)));
  await page.exposeFunction('__zkRecord', (n, v) => { calls.push([n, v]); });
  await page.addInitScript(() => {
    window.zuk_sc = (n, v) => { window.__zkRecord(n, v); };
    // Lifted fingers and clicks, counted as the page gets them (see fingerDrag and tap).
    window.__zkLifts = 0;
    window.__zkClicks = 0;
    const lift = () => { window.__zkLifts++; };
    addEventListener('touchend', lift, { capture: true, passive: true });
    addEventListener('touchcancel', lift, { capture: true, passive: true });
    addEventListener('click', () => { window.__zkClicks++; }, { capture: true });
  });
  const q = new URLSearchParams(query);
  if (seed != null) q.set('seed', String(seed));
  if (npax != null) q.set('npax', String(npax));
  const rel = path.relative(dir, htmlFile).split(path.sep).map(encodeURIComponent).join('/');
  await page.goto(`${folderUrl}${rel}${q.toString() ? '?' + q : ''}`);
  await page.waitForSelector('#objzuk.zk');
  return {
    page, calls, errors, requests, context,
    async close() {
      await context.close();
      if (server) await server.close();
    },
  };
}

/** Asserts that the page logged no error and requested nothing outside its folder. */
export function expectClean(opened, { ignore = [] } = {}) {
  const errors = opened.errors.filter((e) => !ignore.some((r) => r.test(e)));
  assert.deepEqual(errors, [], 'console or page errors');
  assert.deepEqual(opened.requests, [], 'requests outside the published folder');
}

/** The page indicator's numbers: [n, m] ("Page n of m"). */
export async function pageNumber(page) {
  const s = await page.locator('.zk-count').textContent();
  const [n, m] = s.match(/\d+/g).map(Number);
  return [n, m];
}

/** Moves to page n (position in the visiting order) with the player's own navigation buttons. */
export async function goTo(page, n) {
  for (let guard = 0; guard < 200; guard++) {
    const [cur] = await pageNumber(page);
    if (cur === n) return;
    const btn = page.locator(cur < n ? '.zk-nav .zk-next' : '.zk-nav .zk-prev');
    assert.ok(await btn.isEnabled(), `cannot move from page ${cur} towards ${n}: navigation is locked`);
    await btn.click();
  }
  throw new Error(`goTo(${n}) did not arrive`);
}

/** Waits until `calls` holds [name, arg] (zuk_sc calls arrive asynchronously). */
export async function waitCall(opened, name, arg, timeout = 10000) {
  const t0 = Date.now();
  while (Date.now() - t0 < timeout) {
    if (opened.calls.some(([n, v]) => n === name && (arg === undefined || Number(v) === Number(arg)))) return;
    await new Promise((r) => setTimeout(r, 20));
  }
  assert.fail(`no zuk_sc call ${name}(${arg ?? ''}); calls: ${JSON.stringify(opened.calls)}`);
}

const sessions = new WeakMap();

/**
 * Drags one finger from `from` to `to` (client points {x, y}) with real touch events, which the
 * browser also turns into pointer events: a press, `steps` moves and a lift at once, as a quick
 * pupil does. `afterMove` runs after each move, `beforeLift` after the last. Resolves when the page has handled the
 * lift (its touchend reached the page, so the pointerup before it has done the drop), as the
 * browser may acknowledge touch events before the page runs them.
 */
export async function fingerDrag(page, from, to, { steps = 8, afterMove, beforeLift } = {}) {
  let cdp = sessions.get(page);
  if (!cdp) sessions.set(page, (cdp = await page.context().newCDPSession(page)));
  const send = (type, p) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: p ? [{ x: Math.round(p.x), y: Math.round(p.y), id: 1 }] : [],
  });
  const lifts = await page.evaluate(() => window.__zkLifts);
  await send('touchStart', from);
  for (let i = 1; i <= steps; i++) {
    await send('touchMove', { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
    if (afterMove) await afterMove();
  }
  if (beforeLift) await beforeLift();
  await send('touchEnd');
  await page.waitForFunction((n) => window.__zkLifts > n, lifts, { timeout: 10000 });
}

/**
 * Taps `where` (a locator, or a client point {x, y}) with one finger and resolves when the page has
 * had the click the tap makes: the browser makes that click from the gesture once the touch events
 * are acknowledged, which may be after the tap's own calls have returned.
 */
export async function tap(page, where) {
  let p = where;
  if (typeof where.boundingBox === 'function') {
    await where.scrollIntoViewIfNeeded();
    const b = await where.boundingBox();
    p = { x: b.x + b.width / 2, y: b.y + b.height / 2 };
  }
  const clicks = await page.evaluate(() => window.__zkClicks);
  await page.touchscreen.tap(p.x, p.y);
  await page.waitForFunction((n) => window.__zkClicks > n, clicks, { timeout: 10000 });
}

/**
 * Waits until every picture of the page has loaded or failed (sizes and layout depend on them),
 * then for two frames, in which the page's resize observers fit their scenes to the new sizes.
 */
export async function picturesSettled(page) {
  await page.waitForFunction(() => [...document.images].every((i) => i.complete), null, { timeout: 10000 });
  await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
}
