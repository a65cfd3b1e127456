// Where the player script's bytes go: bundles player/src as the build does (minified, CSS inside)
// and prints the total against the 150 KB budget, then each module's share of the output.
// Run: node bench/player/size.mjs [path-part ...]  (only modules whose path contains a part)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tormid-size-'));
const out = path.join(dir, 'player.js');
const metaFile = path.join(dir, 'meta.json');
execFileSync(process.env.ESBUILD || 'esbuild', [path.join(repo, 'player/src/main.js'), '--bundle', '--format=iife',
  '--target=es2020', '--minify', '--loader:.css=text', `--outfile=${out}`, `--metafile=${metaFile}`,
  '--log-level=warning']);
const total = fs.statSync(out).size;
const meta = JSON.parse(fs.readFileSync(metaFile, 'utf8'));
const inputs = Object.values(meta.outputs)[0].inputs;
fs.rmSync(dir, { recursive: true, force: true });

const parts = process.argv.slice(2);
const rows = Object.entries(inputs)
  .map(([file, v]) => [v.bytesInOutput, path.relative(path.join(repo, 'player/src'), path.resolve(file))])
  .filter(([, file]) => !parts.length || parts.some((p) => file.includes(p)))
  .sort((a, b) => b[0] - a[0]);
const budget = 150 * 1024;
console.log(`player script: ${total} bytes (${(total / 1024).toFixed(1)} KB), budget ${budget} bytes: ` +
  (total <= budget ? 'holds' : `over by ${total - budget}`));
for (const [bytes, file] of rows) console.log(`${String(bytes).padStart(7)}  ${file}`);
if (parts.length) console.log(`${String(rows.reduce((s, r) => s + r[0], 0)).padStart(7)}  (these modules)`);
