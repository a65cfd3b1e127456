// A SCORM package published with the web player, unpacked as a learning platform does and run
// inside an LMS page that offers the SCORM 1.2 run-time interface (scorm-again): the pupil's
// answers reach the platform through the unchanged SCORM script, ending with its score and status.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { publishFixture, launch, usePlayerFromSources } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const scormAgain = path.join(here, '..', 'node_modules', 'scorm-again', 'dist', 'scorm12.min.js');

const LMS = `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>LMS</title>
<script src="/scorm12.min.js"></script>
<script>window.API = new Scorm12API({ autocommit: false, logLevel: 5 });</script>
</head><body><iframe id="sco" width="900" height="650"></iframe></body></html>`;

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.zuk': 'text/xml', '.xml': 'text/xml',
  '.png': 'image/png' };

let browser;
let sco;
let srv;
let base;
let html;
before(async () => {
  browser = await launch();
  const pub = publishFixture('scorm', { args: ['--zip', 'quiz.zip', '--scorm'] });
  sco = path.join(path.dirname(pub.dir), 'sco');
  execFileSync('unzip', ['-q', '-o', path.join(pub.dir, 'quiz.zip'), '-d', sco]);
  usePlayerFromSources(sco);
  html = path.basename(pub.html);
  for (const f of ['imsmanifest.xml', 'scormzuk.js', html, 'scorm.zuk', 'scorm.zuk.js', 'tormid-player.js', 'red.png']) {
    assert.ok(fs.existsSync(path.join(sco, f)), `${f} is in the package`);
  }
  srv = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (url === '/favicon.ico') {
      res.writeHead(204);
      return res.end();
    }
    if (url === '/lms.html') {
      res.writeHead(200, { 'Content-Type': TYPES['.html'] });
      return res.end(LMS);
    }
    const file = url === '/scorm12.min.js' ? scormAgain : url.startsWith('/sco/') ? path.join(sco, path.normalize(url.slice(5))) : '';
    if (!file || (file !== scormAgain && !file.startsWith(sco)) || !fs.existsSync(file)) {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((ok) => srv.listen(0, '127.0.0.1', ok));
  base = `http://127.0.0.1:${srv.address().port}`;
});
after(async () => {
  await browser.close();
  srv.close();
});

// answers: the options chosen on the question page, checked one after the other; last: whether
// the pupil reaches the last page.
const cases = [
  { name: 'right at the first try, book finished', answers: ['Mars'], last: true, pupil: 'Pupil, Ana',
    status: 'completed', raw: '100', result: 'correct', response: 'Correcta   | Intentos:1' },
  { name: 'wrong, then right', answers: ['The Moon', 'Mars'], last: true,
    status: 'completed', raw: '100', result: 'correct', response: 'Correcta   | Intentos:2' },
  { name: 'wrong, book left before its end', answers: ['The Moon'], last: false,
    status: 'incomplete', raw: '0', result: 'wrong', response: 'Incorrecta   | Intentos:1' },
];

for (const c of cases) {
  test(`SCORM run: ${c.name}`, async () => {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.goto(`${base}/lms.html`);
    if (c.pupil) await page.evaluate((n) => window.API.loadFromJSON({ core: { student_name: n } }, ''), c.pupil);
    await page.evaluate((src) => { document.getElementById('sco').src = src; }, `/sco/${html}?seed=1`);
    const frame = await (await page.waitForSelector('#sco')).contentFrame();
    await frame.waitForSelector('#objzuk.zk');
    await frame.waitForFunction(() => typeof zuk_sc === 'function' && zuk_atopado === true && zuk_paxinas === 3);
    // The pupil's name from the platform is shown in the band.
    assert.equal(await frame.locator('.zk-pupil').textContent(), c.pupil || '');
    const next = frame.locator('.zk-nav .zk-next');
    await next.click();
    for (const a of c.answers) {
      await frame.getByRole('radio', { name: a }).check();
      await frame.locator('.zk-check').click();
    }
    if (c.last) await next.click();
    assert.equal(await frame.evaluate(() => zuk_actividades), 1);
    await page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
    await page.waitForFunction(() => window.API.isTerminated());
    const cmi = await page.evaluate(() => JSON.parse(JSON.stringify(window.API.cmi)));
    await page.close();
    assert.equal(cmi.core.lesson_status, c.status);
    assert.equal(cmi.core.score.raw, c.raw);
    assert.equal(cmi.core.score.max, '100');
    const i = cmi.interactions['1'];
    assert.deepEqual([i.id, i.result, i.student_response], ['Pagina2', c.result, c.response]);
    assert.equal(cmi.interactions['0'].result, 'neutral');
    assert.deepEqual(errors, []);
  });
}

test('SCORM run: a script named in the address is not loaded from another site', async () => {
  // Another site on this machine that records what it is asked and would serve a script.
  const asked = [];
  const other = http.createServer((req, res) => {
    asked.push(req.url);
    res.writeHead(200, { 'Content-Type': TYPES['.js'] });
    res.end('window.__foreign = true;');
  });
  await new Promise((ok) => other.listen(0, '127.0.0.1', ok));
  const site = `127.0.0.1:${other.address().port}`;
  try {
    for (const libro of [`http://${site}/evil`, `//${site}/evil`]) {
      const page = await browser.newPage();
      await page.goto(`${base}/lms.html`);
      await page.evaluate((src) => { document.getElementById('sco').src = src; },
        `/sco/${html}?seed=1&libro=${encodeURIComponent(libro)}`);
      const frame = await (await page.waitForSelector('#sco')).contentFrame();
      await frame.waitForSelector('#objzuk.zk');
      await frame.waitForFunction(() => zuk_atopado === true && zuk_paxinas === 3);
      assert.equal(await frame.evaluate(() => window.__foreign), undefined, libro);
      await page.close();
    }
    assert.deepEqual(asked, []);
  } finally {
    await new Promise((ok) => other.close(ok));
  }
});
