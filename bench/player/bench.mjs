// Budgets of the web player (a benchmark, not a test):
//   - the player script a published book gets (its language's texts alone), minified with its
//     CSS and gzipped: at most 64 KB;
//   - a 99-page book opened from disk shows its first page within 300 ms of the page's load;
//   - moving to another page takes under 50 ms (click to the next frame).
// Run: node bench/player/bench.mjs  (TORMID_CLI=path/to/tormid-cli; needs esbuild, /usr/bin/chromium
// and tests/browser/node_modules). Prints the figures and whether each budget holds.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { publishFixture, launch } from '../../tests/browser/player/harness.mjs';
import { bundlePlayer } from '../../player/bundle.mjs';

const RUNS = Number(process.env.RUNS || 5);

const median = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length / 2)];

// A 99-page book: information pages, multiple-choice pages and pages of other types in turn.
function bigBook() {
  const pages = [];
  for (let n = 1; n <= 99; n++) {
    const kind = n % 4;
    let body = '';
    if (kind === 0) body = `<tipo>1</tipo><texto>Question ${n}?</texto><resp texto="" valor="1">Yes</resp><resp texto="" valor="0">No</resp>`;
    else if (kind === 1) body = `<tipo>2</tipo><imaxe posx="10" posy="10">@MEDIA@/red.png</imaxe><texto posx="300" posy="10" ancho="250" largo="200"><![CDATA[<p>Text of page ${n}</p>]]></texto>`;
    else if (kind === 2) body = `<tipo>29</tipo><texto>Page ${n}: the [planets] go round the sun.</texto>`;
    else body = `<tipo>12</tipo><galeria grande="@MEDIA@/green.png" texto="Green">@MEDIA@/green.png</galeria><galeria grande="@MEDIA@/blue.png" texto="Blue">@MEDIA@/blue.png</galeria>`;
    pages.push(`        <paxina id="${n}" >\n              ${body.replace(/></g, '>\n              <')}\n              <cabeceira>Page ${n}</cabeceira>\n        </paxina>`);
  }
  return `<?xml version="1.0" encoding="utf-8"?>
<zuk version="4.1">
    <config>
          <recursos>$@MEDIA@</recursos>
        <idioma>5</idioma>
          <titulo>Budget book</titulo>
        <logo>@MEDIA@/green.png</logo>
        <liga ir="50">Middle</liga>
    </config>
    <libro>
${pages.join('\n')}
    </libro>
</zuk>
`;
}

async function main() {
  // A published book carries the script of its own language: the largest of the twelve counts.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tormid-bench-'));
  let kb = 0;
  for (let lang = 0; lang < 12; lang++) {
    const out = bundlePlayer({ outfile: path.join(dir, `player-${lang}.js`), lang });
    kb = Math.max(kb, zlib.gzipSync(fs.readFileSync(out), { level: 9 }).length / 1024);
  }
  fs.rmSync(dir, { recursive: true, force: true });
  const pub = publishFixture('bench99', { text: bigBook() });
  const browser = await launch();
  const first = [];
  const work = [];
  const busy = [];
  const change = [];
  try {
    for (let r = 0; r < RUNS; r++) {
      const context = await browser.newContext({ viewport: { width: 1024, height: 700 } });
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Performance.enable');
      await page.goto(`file://${pub.html}?seed=1`);
      await page.waitForFunction(() => performance.getEntriesByName('zk-first-page').length > 0);
      const m = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((x) => [x.name, x.value]));
      busy.push(1000 * (m.ScriptDuration + m.LayoutDuration + m.RecalcStyleDuration));
      const [f, w] = await page.evaluate(() => {
        const nav = performance.getEntriesByType('navigation')[0];
        const shown = performance.getEntriesByName('zk-first-page')[0].startTime;
        return [shown - nav.domContentLoadedEventStart, shown - performance.getEntriesByName('zk-boot')[0].startTime];
      });
      first.push(f);
      work.push(w);
      change.push(...await page.evaluate(async () => {
        const next = document.querySelector('.zk-nav .zk-next');
        const times = [];
        for (let i = 0; i < 40; i++) {
          const t0 = performance.now();
          next.click();
          await new Promise((ok) => requestAnimationFrame(() => setTimeout(ok, 0)));
          times.push(performance.now() - t0);
        }
        return times;
      }));
      await context.close();
    }
  } finally {
    await browser.close();
  }
  const rows = [
    ['player script (minified, gzipped, largest language, KB)', kb, 64],
    ['first page after load (ms, median)', median(first), 300],
    ['  of which the player work (boot to page)', median(work), 300],
    ['  main-thread script+style+layout (ms)', median(busy), 300],
    ['page change (ms, median)', median(change), 50],
    ['page change (ms, slowest)', Math.max(...change), 50],
  ];
  for (const [name, value, budget] of rows) {
    console.log(`${name.padEnd(48)} ${value.toFixed(1).padStart(8)}   budget ${budget}   ${value <= budget ? 'ok' : 'OVER'}`);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
