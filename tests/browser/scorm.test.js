// The SCORM script of a published package, run for real: the package is published by the core,
// unpacked as an LMS would, served on 127.0.0.1 inside an LMS page that offers the SCORM 1.2
// run-time interface (scorm-again), and driven by a stand-in for the player. The final CMI state
// of the LMS is then checked.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const PUBLICAR = process.env.TORMID_PUBLICAR_SCORM;

const tipos = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.xml': 'text/xml',
  '.swf': 'application/x-shockwave-flash', '.zuk': 'text/xml' };

const LMS = `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>LMS</title>
<script src="/scorm12.min.js"></script>
<script>
window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
// Every value the course sets, with the LMS's answer.
window.escritas = [];
const pon = window.API.LMSSetValue.bind(window.API);
window.API.LMSSetValue = (k, v) => { const r = pon(k, v); window.escritas.push([k, v, r]); return r; };
</script>
</head><body><iframe id="sco" width="800" height="600"></iframe></body></html>`;

function servidor(sco) {
  const scormagain = path.join(__dirname, 'node_modules', 'scorm-again', 'dist', 'scorm12.min.js');
  const srv = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    let ficheiro = null;
    if (url === '/lms.html') {
      res.writeHead(200, { 'Content-Type': tipos['.html'] });
      return res.end(LMS);
    }
    if (url === '/scorm12.min.js') ficheiro = scormagain;
    else if (url.startsWith('/sco/')) ficheiro = path.join(sco, path.normalize(url.slice(5)));
    if (!ficheiro || !ficheiro.startsWith(sco) && ficheiro !== scormagain || !fs.existsSync(ficheiro)) {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { 'Content-Type': tipos[path.extname(ficheiro)] || 'application/octet-stream' });
    fs.createReadStream(ficheiro).pipe(res);
  });
  return new Promise((ok) => srv.listen(0, '127.0.0.1', () => ok(srv)));
}

// The stand-in player: answers zuk_dat on the page's player element and calls zuk_sc as the
// player does. `respostas` maps a page number to its answers ('ben' or 'mal'), in order.
function xogar({ paxinas, actividades, visitadas, respostas }) {
  const obx = document.getElementById('objzuk');
  let ben = 0;
  const pedidos = [];
  obx.zuk_dat = (a, b) => {
    pedidos.push([a, b]);
    if (a === 'get' && b === 'total_activ') return actividades;
    if (a === 'get' && b === 'total_ben') return ben;
    if (a === 'resposta') return respostas.texto?.[b] ?? '';
    return '';
  };
  zuk_sc('totalp', paxinas);
  for (let p = 1; p <= visitadas; p++) {
    zuk_sc('paxina', p);
    for (const r of respostas[p] || []) {
      if (r === 'ben') {
        ben++;
        zuk_sc('avben', p);
      } else {
        zuk_sc('avmal', p);
      }
    }
  }
  return { pedidos, status: window.status };
}

async function sesion(browser, base, previo, xogo) {
  const page = await browser.newPage();
  const erros = [];
  page.on('pageerror', (e) => erros.push(String(e)));
  await page.goto(`${base}/lms.html`);
  if (previo) await page.evaluate((j) => window.API.loadFromJSON(j, ''), previo);
  await page.evaluate(() => { document.getElementById('sco').src = '/sco/libro.html'; });
  const frame = await (await page.waitForSelector('#sco')).contentFrame();
  await frame.waitForURL(/libro\.html$/);
  await frame.waitForLoadState('load');
  await frame.waitForFunction(() => typeof zuk_sc === 'function' && zuk_atopado === true);
  const xogado = await frame.evaluate(xogar, xogo);
  // Leaving the page.
  await page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
  await page.waitForFunction(() => window.API.isTerminated());
  const cmi = await page.evaluate(() => JSON.parse(JSON.stringify(window.API.cmi)));
  const escritas = await page.evaluate(() => window.escritas);
  const final = await page.evaluate(() => window.API.renderCommitCMI(true));
  await page.close();
  assert.deepEqual(erros, []);
  return { xogado, cmi, final, escritas };
}

function interaccion(cmi, n) {
  const i = cmi.interactions[String(n)] ?? cmi.interactions.childArray[n];
  return { id: i.id, result: i.result, student_response: i.student_response };
}

async function main() {
  assert.ok(PUBLICAR, 'TORMID_PUBLICAR_SCORM is not set');
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'tormid-browser-'));
  try {
    const zip = execFileSync(PUBLICAR, [tmp]).toString().trim();
    const sco = path.join(tmp, 'sco');
    execFileSync('unzip', ['-q', '-o', zip, '-d', sco]);
    for (const f of ['imsmanifest.xml', 'scormzuk.js', 'libro.html', 'libro.zuk', 'zuk.swf'])
      assert.ok(fs.existsSync(path.join(sco, f)), f);
    const srv = await servidor(sco);
    const base = `http://127.0.0.1:${srv.address().port}`;
    const browser = await chromium.launch({
      executablePath: CHROMIUM,
      headless: true,
      args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
    });
    try {
      // 1. Ten pages, all read, eight solved; page 3 answered wrongly twice, then correctly; page 5 wrong.
      // What the pupil answered: page 3 in words, page 5 longer than SCORM 1.2 takes.
      const respostas = { 1: ['ben'], 2: ['ben'], 3: ['mal', 'mal', 'ben'], 4: ['ben'], 5: ['mal'], 6: ['ben'],
        7: ['ben'], 8: ['ben'], 9: ['ben'], 10: [], texto: { 3: '  Mars;\n Venus ', 5: 'x'.repeat(300) } };
      const a = await sesion(browser, base, null, { paxinas: 10, actividades: 10, visitadas: 10, respostas });
      assert.equal(a.xogado.status, 'v API SCORM');
      assert.deepEqual(a.xogado.pedidos.slice(0, 3), [['get', 'total_activ'], ['nome_usuario', ''], ['estado', '']]);
      assert.equal(a.cmi.core.lesson_status, 'completed');
      assert.equal(a.cmi.core.score.raw, '80');
      assert.equal(a.cmi.core.score.max, '100');
      assert.equal(a.cmi.comments, '[1] Completado con 80 sobre 100 - ');
      // The session time goes with every commit, in the 1.2 form.
      const tempo = a.escritas.filter(([k]) => k === 'cmi.core.session_time');
      assert.ok(tempo.length >= 10);
      for (const [, v] of tempo) assert.match(v, /^\d{4}:\d{2}:\d{2}$/);
      // The LMS accepted every value.
      assert.deepEqual(a.escritas.filter(([, , r]) => r !== 'true'), []);
      assert.equal(Object.keys(a.cmi.interactions.childArray ?? a.cmi.interactions).length, 10);
      // The answer in words, blanks folded; without one the result word, as the Flash movie gives no answer.
      assert.deepEqual(interaccion(a.cmi, 2), { id: 'Pagina3', result: 'correct', student_response: 'Mars; Venus' });
      assert.deepEqual(interaccion(a.cmi, 4), { id: 'Pagina5', result: 'wrong', student_response: 'x'.repeat(255) });
      assert.deepEqual(interaccion(a.cmi, 0), { id: 'Pagina1', result: 'correct', student_response: 'Correcta' });
      assert.deepEqual(interaccion(a.cmi, 9), { id: 'Pagina10', result: 'neutral', student_response: '' });
      assert.equal(a.cmi.suspend_data, '1;10;1;1b,1b,3b,1b,1m,1b,1b,1b,1b');
      assert.equal(a.final.cmi.core.lesson_status, 'completed');
      assert.equal(a.final.cmi.core.score.raw, '80');

      // 2. A second attempt that stops before the last page, with a maximum score set by the LMS.
      const previo = { core: { score: { max: '50' } }, comments: '[1] Completado con 80 sobre 100 - ' };
      const b = await sesion(browser, base, previo,
        { paxinas: 10, actividades: 4, visitadas: 6, respostas: { 1: ['ben'], 2: ['mal'], 3: ['ben'] } });
      assert.equal(b.cmi.core.lesson_status, 'incomplete');
      assert.equal(b.cmi.core.score.raw, '25');  // round(2 x 50 / 4)
      assert.equal(b.cmi.core.score.max, '50');
      assert.equal(b.cmi.comments, '[2] No completado - ');
      assert.deepEqual(interaccion(b.cmi, 1), { id: 'Pagina2', result: 'wrong', student_response: 'Incorrecta' });

      // 3. A 99-page book, every page answered wrongly twelve times before it is right: the progress
      // fits the 4,096 characters of SCORM 1.2 (scorm-again takes more) and comes back on resume.
      const todas = {};
      for (let p = 1; p <= 99; p++) todas[p] = [...Array(12).fill('mal'), 'ben'];
      const c = await sesion(browser, base, null, { paxinas: 99, actividades: 99, visitadas: 99, respostas: todas });
      assert.deepEqual(c.escritas.filter(([, , r]) => r !== 'true'), []);
      const longas = c.escritas.filter(([k]) => k === 'cmi.suspend_data').map(([, v]) => v.length);
      assert.ok(Math.max(...longas) <= 4096, `suspend_data of ${Math.max(...longas)} characters`);
      assert.equal(c.cmi.suspend_data, '1;99;1;' + Array(99).fill('13b').join(','));
      const d = await sesion(browser, base, { core: { entry: 'resume' }, suspend_data: c.cmi.suspend_data },
        { paxinas: 99, actividades: 99, visitadas: 0, respostas: {} });
      assert.deepEqual(d.xogado.pedidos[2], ['estado', c.cmi.suspend_data]);
      assert.equal(interaccion(d.cmi, 98).result, 'correct');

      // 4. Reading time format, and the page opened without an LMS records nothing.
      const page = await browser.newPage();
      await page.goto(`${base}/sco/libro.html`);
      await page.waitForFunction(() => typeof tempo_total === 'function' && zuk_inicio !== null);
      assert.equal(await page.evaluate(() => window.status), 'X API');
      assert.equal(await page.evaluate(() => {
        zuk_inicio = new Date(Date.now() - (3600 + 2 * 60 + 3) * 1000);
        return tempo_total();
      }), '0001:02:03');
      assert.equal(await page.evaluate(() => {
        zuk_inicio = new Date(Date.now() - 1234 * 3600 * 1000);
        return tempo_total();
      }), '1234:00:00');
      await page.evaluate(() => zuk_sc('totalp', 3));  // no interface: nothing happens
      assert.equal(await page.evaluate(() => zuk_paxinas), 0);
      await page.close();
    } finally {
      await browser.close();
      srv.close();
    }
    console.log('browser tests passed');
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
