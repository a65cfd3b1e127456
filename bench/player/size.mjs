// Where the player script's bytes go. A published book gets the script of its own language
// (minified, CSS inside, that language's texts alone): prints each language's size, minified and
// gzipped, against the budget of 64 KB gzipped, then each module's share of the largest. The script with all twelve languages,
// which the tests use, is shown for comparison.
// Run: node bench/player/size.mjs [path-part ...]  (only modules whose path under player/src
// contains a part)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { bundlePlayer } from '../../player/bundle.mjs';

const src = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../player/src');
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tormid-size-'));
const LANGS = ['es', 'gl', 'ca', 'eu', 'pt', 'en', 'ast', 'ca-valencia', 'fr', 'it', 'de', 'pt-BR'];
const budget = 64 * 1024; // gzipped
const kb = (n) => `${n} bytes (${(n / 1024).toFixed(1)} KB)`;
try {
  let largest = null;
  for (let lang = 0; lang < 12; lang++) {
    const outfile = path.join(dir, `player-${lang}.js`);
    const metafile = path.join(dir, `meta-${lang}.json`);
    bundlePlayer({ outfile, lang, metafile });
    const size = fs.statSync(outfile).size;
    const gzipped = zlib.gzipSync(fs.readFileSync(outfile), { level: 9 }).length;
    console.log(`player script, ${LANGS[lang].padEnd(11)}: ${kb(size)}, gzipped ${kb(gzipped)}: ` +
      (gzipped <= budget ? 'within the budget' : `over the budget by ${gzipped - budget}`));
    if (!largest || size > largest.size) largest = { size, metafile, lang };
  }
  const all = bundlePlayer({ outfile: path.join(dir, 'player-all.js') });
  console.log(`all twelve languages (tests): ${kb(fs.statSync(all).size)}`);

  const meta = JSON.parse(fs.readFileSync(largest.metafile, 'utf8'));
  const inputs = Object.values(meta.outputs)[0].inputs;
  const parts = process.argv.slice(2);
  const rows = Object.entries(inputs)
    .map(([file, v]) => [v.bytesInOutput, path.relative(src, path.resolve(file))])
    .filter(([, file]) => !parts.length || parts.some((p) => file.includes(p)))
    .sort((a, b) => b[0] - a[0]);
  console.log(`\nmodules of the ${LANGS[largest.lang]} script (bytes in the minified output):`);
  for (const [bytes, file] of rows) console.log(`${String(bytes).padStart(7)}  ${file}`);
  if (parts.length) console.log(`${String(rows.reduce((s, r) => s + r[0], 0)).padStart(7)}  (these modules)`);
} finally {
  fs.rmSync(dir, { recursive: true, force: true });
}
