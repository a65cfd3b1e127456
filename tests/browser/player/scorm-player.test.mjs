// SCORM packages published with the web player, both kinds (1.2 and 2004), unpacked as a learning
// platform does and run inside a platform page that offers the run-time (scorm-again, strict
// errors) wrapped so that the test sees every call: any error code after a call, values past the
// 1.2 limits scorm-again lets through, and the platform's record as of each commit. The pupil
// plays by clicking and typing; then the page is taken away with the run-time refusing every
// later call, so only what was committed while the book was played counts.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { publishFixture, launch, serve } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const dist = path.join(here, '..', 'node_modules', 'scorm-again', 'dist');
const schemas = path.join(here, '..', 'schemas');

// The book: information, a multiple-choice page, a typed gap, another multiple-choice page, the end.
const BOOK = `<?xml version="1.0" encoding="utf-8"?>
<zuk version="4.1"><config><recursos>$@MEDIA@</recursos><idioma>0</idioma><titulo>Planets quiz</titulo>
<informe>1</informe><desordenar>0</desordenar></config><libro>
<paxina id="1"><tipo>99</tipo><cabeceira>Start</cabeceira></paxina>
<paxina id="2"><tipo>1</tipo><cabeceira>Planet</cabeceira><texto>Which one is a planet?</texto>
<resp texto="" valor="1">Mars</resp><resp texto="" valor="0">The Moon</resp></paxina>
<paxina id="3"><tipo>29</tipo><cabeceira>Type</cabeceira><texto><![CDATA[The Sun is a [star].]]></texto><modo>1</modo></paxina>
<paxina id="4"><tipo>1</tipo><cabeceira>Largest</cabeceira><texto>Which one is the largest?</texto>
<resp texto="" valor="1">Jupiter</resp><resp texto="" valor="0">Venus</resp></paxina>
<paxina id="5"><tipo>99</tipo><cabeceira>End</cabeceira></paxina>
</libro></zuk>`;

// What each package kind calls things.
const KINDS = {
  '1.2': {
    script: 'scorm12.min.js', ctor: 'Scorm12API', api: 'API', err: 'LMSGetLastError', commit: 'LMSCommit', end: 'LMSFinish',
    calls: ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit'],
    // The lengths of SCORM 1.2 that scorm-again does not hold to.
    limits: { 'cmi.suspend_data': 4096, 'cmi.comments': 4096, 'cmi.core.lesson_location': 255, student_response: 255 },
    wrong: 'wrong',
    mastery: (m) => ({ student_data: { mastery_score: String(m * 100) } }),
    resume: (c) => ({ core: { entry: 'resume', lesson_location: c.core.lesson_location }, suspend_data: c.suspend_data }),
    read: (c) => ({ status: c.core.lesson_status, raw: c.core.score.raw, max: c.core.score.max, min: c.core.score.min,
      location: c.core.lesson_location, suspend: c.suspend_data, comment: c.comments }),
    response: (i) => i.student_response,
    time: /^\d{2,4}:\d{2}:\d{2}$/,
  },
  2004: {
    script: 'scorm2004.min.js', ctor: 'Scorm2004API', api: 'API_1484_11', err: 'GetLastError', commit: 'Commit', end: 'Terminate',
    calls: ['Initialize', 'Terminate', 'GetValue', 'SetValue', 'Commit'],
    limits: {},
    wrong: 'incorrect',
    mastery: (m) => ({ scaled_passing_score: String(m) }),
    resume: (c) => ({ entry: 'resume', location: c.location, suspend_data: c.suspend_data }),
    read: (c) => ({ status: c.success_status === 'unknown' ? c.completion_status : c.success_status,
      completion: c.completion_status, raw: c.score.raw, max: c.score.max, min: c.score.min, scaled: c.score.scaled,
      progress: c.progress_measure, location: c.location, suspend: c.suspend_data,
      comment: c.comments_from_learner?.childArray?.[0]?.comment ?? c.comments_from_learner?.['0']?.comment }),
    response: (i) => i.learner_response,
    time: /^PT\d+H\d+M\d+S$/,
  },
};

const lmsPage = (k) => `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>LMS</title>
<script src="${k.script}"></script>
<script>
const K = ${JSON.stringify({ ctor: k.ctor, api: k.api, err: k.err, commit: k.commit, calls: k.calls, limits: k.limits })};
const Runtime = ${k.ctor};
window.faults = [];
window.committed = null;
window.gone = false;
window.start = (json) => {
  const api = new Runtime({ autocommit: false, logLevel: 5 });
  if (json) api.loadFromJSON(json, '');
  const offered = {};
  for (const name of Object.keys(Object.getPrototypeOf(api)).concat(K.calls, [K.err, 'GetErrorString', 'GetDiagnostic',
    'LMSGetErrorString', 'LMSGetDiagnostic'])) {
    if (typeof api[name] !== 'function') continue;
    offered[name] = (...a) => {
      if (!K.calls.includes(name)) return api[name](...a);
      if (window.gone) return 'false'; // the page is gone: nothing reaches the platform any more
      const r = api[name](...a);
      const code = String(api[K.err]());
      if (code !== '0') faults.push([name, ...a, code]);
      if (/SetValue$/.test(name)) {
        const key = /\\.student_response$/.test(a[0]) ? 'student_response' : a[0];
        if (K.limits[key] && String(a[1]).length > K.limits[key]) faults.push([name, a[0], 'longer than ' + K.limits[key]]);
      }
      if (name === K.commit && r === 'true') window.committed = JSON.parse(JSON.stringify(api.cmi));
      return r;
    };
  }
  window[K.api] = offered;
  window.runtime = api;
};
</script>
</head><body><iframe id="sco" width="900" height="650"></iframe></body></html>`;

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.zuk': 'text/xml', '.xml': 'text/xml' };

let browser;
let srv;
let base;
const packages = {};
before(async () => {
  browser = await launch();
  for (const kind of Object.keys(KINDS)) {
    const pub = publishFixture('scorm', { text: BOOK, args: ['--zip', 'quiz.zip', '--scorm', kind] });
    const sco = path.join(path.dirname(pub.dir), 'sco');
    execFileSync('unzip', ['-q', '-o', path.join(pub.dir, 'quiz.zip'), '-d', sco]);
    // The player from the sources, as the harness does for published folders.
    fs.copyFileSync(path.join(pub.dir, 'tormid-player.js'), path.join(sco, 'tormid-player.js'));
    packages[kind] = { sco, html: path.basename(pub.html) };
  }
  // The 1.2 package of the same book published for English-speaking pupils, with the English player.
  const english = publishFixture('scorm-en', { text: BOOK, args: ['--zip', 'quiz.zip', '--scorm', '1.2', '--language', 'ENG'] });
  const en = path.join(path.dirname(english.dir), 'sco-en');
  execFileSync('unzip', ['-q', '-o', path.join(english.dir, 'quiz.zip'), '-d', en]);
  fs.copyFileSync(path.join(english.dir, 'tormid-player.js'), path.join(en, 'tormid-player.js'));
  assert.match(fs.readFileSync(path.join(en, path.basename(english.html)), 'utf8'), /lang="en"/);
  packages.en = { sco: en, html: path.basename(english.html) };
  srv = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (url === '/favicon.ico') {
      res.writeHead(204);
      return res.end();
    }
    const m = /^\/(1\.2|2004|en)\/(.*)$/.exec(url);
    const k = m && KINDS[m[1] === 'en' ? '1.2' : m[1]];
    if (m && m[2] === 'lms.html') {
      res.writeHead(200, { 'Content-Type': TYPES['.html'] });
      return res.end(lmsPage(k));
    }
    let file = '';
    if (m && m[2] === k.script) file = path.join(dist, m[2]);
    else if (m && m[2].startsWith('sco/')) {
      file = path.join(packages[m[1]].sco, path.normalize(m[2].slice(4)));
      if (!file.startsWith(packages[m[1]].sco)) file = '';
    }
    if (!file || !fs.existsSync(file)) {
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
  await browser?.close();
  srv?.close();
});

/**
 * One session: the platform page with `data` loaded, the package in its frame, the pupil's
 * `steps` (['next'], ['choose', 'Mars'], ['type', 'star'], ['check']), then the page closed:
 * `polite` lets it run its handlers, otherwise the run-time refuses every call from then on.
 * → {committed, final, faults, shown (the page number the book opened on), total_ben at the start}
 */
async function session(kind, { data, steps, polite = false }) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(`${base}/${kind}/lms.html`);
  await page.evaluate((d) => window.start(d), data || null);
  await page.evaluate((src) => { document.getElementById('sco').src = src; }, `sco/${packages[kind].html}?seed=1`);
  const frame = await (await page.waitForSelector('#sco')).contentFrame();
  await frame.waitForSelector('#objzuk.zk');
  await frame.waitForFunction(() => typeof zuk_sc === 'function' && zuk_atopado === true && zuk_paxinas === 5);
  const opened = { shown: await frame.locator('.zk-heading').textContent(),
    solved: await frame.evaluate(() => document.getElementById('objzuk').zuk_dat('get', 'total_ben')) };
  for (const [what, arg] of steps) {
    if (what === 'next') await frame.locator('.zk-nav .zk-next').click();
    if (what === 'choose') await frame.getByRole('radio', { name: arg }).check();
    if (what === 'type') await frame.locator('.zk-area input').first().fill(arg);
    if (what === 'check') await frame.locator('.zk-check').click();
  }
  if (polite) {
    await page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
    await page.waitForFunction(() => window.runtime.isTerminated());
  } else {
    await page.evaluate(() => { window.gone = true; document.getElementById('sco').remove(); });
  }
  const out = await page.evaluate(() => ({ committed: window.committed, faults: window.faults,
    final: JSON.parse(JSON.stringify(window.runtime.cmi)) }));
  await page.close();
  assert.deepEqual(errors, []);
  return { ...opened, ...out };
}

// The pupil's play: page 2 wrong then right, page 3 typed right, page 4 wrong, then the end.
const PLAY = [['next'], ['choose', 'The Moon'], ['check'], ['choose', 'Mars'], ['check'], ['next'], ['type', 'star'],
  ['check'], ['next'], ['choose', 'Venus'], ['check'], ['next']];

const CASES = [
  { name: 'played through, no pass mark', steps: PLAY, status: 'completed' },
  { name: 'played through, pass mark 0.6', mastery: 0.6, steps: PLAY, status: 'passed' },
  { name: 'played through, pass mark 0.8', mastery: 0.8, steps: PLAY, status: 'failed' },
];

/** The run-time's faults, leaving out the one answer 2004 gives for a pass mark the platform has not set. */
const realFaults = (kind, faults, mastery) => faults.filter((f) =>
  !(kind === '2004' && mastery === undefined && f[0] === 'GetValue' && f[1] === 'cmi.scaled_passing_score' && f[2] === '403'));

for (const kind of Object.keys(KINDS)) {
  const k = KINDS[kind];
  for (const c of CASES) {
    test(`SCORM ${kind}: ${c.name}; every result committed before the page went away`, async () => {
      const s = await session(kind, { data: c.mastery === undefined ? null : k.mastery(c.mastery), steps: c.steps });
      assert.deepEqual(realFaults(kind, s.faults, c.mastery), []);
      const got = k.read(s.committed);
      assert.equal(got.status, c.status);
      assert.deepEqual([got.raw, got.min, got.max], ['67', '0', '100']); // 2 of 3 activities right
      assert.equal(got.location, '5');
      assert.equal(got.suspend, '1;5;1;,2b,1b,1m');
      if (kind === '2004') {
        assert.equal(got.completion, 'completed');
        assert.equal(got.scaled, '0.6667');
        assert.equal(got.progress, '1');
        assert.match(s.committed.session_time, k.time);
      }
      const ints = s.committed.interactions;
      const row = (n) => { const i = ints[String(n)] ?? ints.childArray?.[n]; return [i.id, i.type, k.response(i), i.result]; };
      assert.deepEqual(row(0), ['Pagina1', '', '', 'neutral']);
      assert.deepEqual(row(1), ['Pagina2', 'fill-in', 'Mars', 'correct']);
      assert.deepEqual(row(2), ['Pagina3', 'fill-in', 'star', 'correct']);
      assert.deepEqual(row(3), ['Pagina4', 'fill-in', 'Venus', k.wrong]);
      const i = ints['1'] ?? ints.childArray?.[1];
      if (kind === '2004') {
        assert.match(i.timestamp, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$/);
        assert.match(i.latency, k.time);
      } else {
        assert.match(i.time, /^\d\d:\d\d:\d\d$/);
        assert.match(i.latency, k.time);
      }
    });
  }

  test(`SCORM ${kind}: a second session resumes where the first stopped, solved pages kept`, async () => {
    // First session: page 2 wrong then right; the pupil is on page 3 when the page goes away.
    const a = await session(kind, { steps: [['next'], ['choose', 'The Moon'], ['check'], ['choose', 'Mars'], ['check'], ['next']] });
    assert.deepEqual(realFaults(kind, a.faults), []);
    const first = k.read(a.committed);
    assert.equal(first.status, 'incomplete');
    assert.deepEqual([first.location, first.suspend, first.raw], ['3', '1;3;0;,2b', '33']);
    // Second: opens on page 3 with page 2 still solved, and finishes the book.
    const b = await session(kind, { data: k.resume(a.committed), polite: true,
      steps: [['type', 'star'], ['check'], ['next'], ['choose', 'Jupiter'], ['check'], ['next']] });
    assert.deepEqual(realFaults(kind, b.faults), []);
    assert.equal(b.shown, 'Type');
    assert.equal(b.solved, 1);
    const second = k.read(b.final);
    assert.deepEqual([second.status, second.raw, second.suspend], ['completed', '100', '1;5;1;,2b,1b,1b']);
    // Closed normally: the session ended, with the comment for the teacher in the book's language.
    assert.equal(second.comment, '[1] Completado con 100 sobre 100 - ');
  });
}

test('SCORM: both manifests are valid against their schemas, and the check can fail', () => {
  for (const [kind, schema] of [['1.2', 'scorm12'], ['2004', 'scorm2004']]) {
    const manifest = fs.readFileSync(path.join(packages[kind].sco, 'imsmanifest.xml'), 'utf8');
    const xsd = path.join(schemas, schema, 'package.xsd');
    const check = (text) => {
      const file = path.join(path.dirname(packages[kind].sco), `manifest-${schema}.xml`);
      fs.writeFileSync(file, text);
      try {
        execFileSync('xmllint', ['--noout', '--schema', xsd, file], { stdio: 'pipe' });
        return true;
      } catch (e) {
        return false;
      }
    };
    assert.ok(check(manifest), `${kind} manifest`);
    assert.ok(!check(manifest.replace('<organizations', '<organisations').replace('</organizations>', '</organisations>')),
      `${kind}: a wrong element is refused`);
  }
});

test('Outside a platform: reloading the page in the same tab keeps the progress', async () => {
  const pub = publishFixture('scorm', { text: BOOK });
  const site = await serve(pub.dir);
  const page = await browser.newPage();
  try {
    await page.goto(`${site.base}/${path.basename(pub.html)}?seed=1`);
    await page.waitForSelector('#objzuk.zk');
    await page.locator('.zk-nav .zk-next').click();
    await page.getByRole('radio', { name: 'Mars' }).check();
    await page.locator('.zk-check').click();
    await page.locator('.zk-nav .zk-next').click();
    await page.waitForFunction(() => /^1;3;0;,1b$/.test(sessionStorage.getItem('zk-progress:scorm.zuk') || ''));
    await page.reload();
    await page.waitForSelector('#objzuk.zk');
    await page.waitForFunction(() => document.querySelector('.zk-heading').textContent === 'Type');
    assert.equal(await page.evaluate(() => document.getElementById('objzuk').zuk_dat('get', 'total_ben')), 1);
    // A page named in the address still opens as asked, with the progress kept.
    await page.goto(`${site.base}/${path.basename(pub.html)}?seed=1&npax=4`);
    await page.waitForSelector('#objzuk.zk');
    assert.equal(await page.locator('.zk-heading').textContent(), 'Largest');
    assert.equal(await page.evaluate(() => document.getElementById('objzuk').zuk_dat('get', 'total_ben')), 1);
    // A new tab starts afresh.
    const other = await browser.newPage();
    await other.goto(`${site.base}/${path.basename(pub.html)}?seed=1`);
    await other.waitForSelector('#objzuk.zk');
    assert.equal(await other.locator('.zk-heading').textContent(), 'Start');
    await other.close();
  } finally {
    await page.close();
    await site.close();
  }
});

test('SCORM: the comment for the teacher is in the book\'s language', async () => {
  const s = await session('en', { steps: PLAY, polite: true });
  assert.deepEqual(s.faults, []);
  assert.equal(s.final.comments, '[1] Completed with 67 out of 100 - ');
  assert.equal(s.final.core.lesson_status, 'completed');
});
