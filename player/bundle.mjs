// Bundles the player from player/src with the build's esbuild flags, for the tests and the
// benchmarks (CMake runs the same commands for the program): with `lang` (0-11) the script a
// published book of that language gets, carrying that language's texts alone; without it the
// script with all twelve languages.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const player = path.dirname(fileURLToPath(import.meta.url));

/** Writes the bundle to `outfile` (and esbuild's metafile to `metafile` when given); → outfile. */
export function bundlePlayer({ outfile, lang = null, metafile = null }) {
  const args = [path.join(player, 'src/main.js'), '--bundle', '--format=iife', '--target=es2020', '--minify',
    '--loader:.css=text', `--outfile=${outfile}`, '--log-level=warning'];
  if (metafile) args.push(`--metafile=${metafile}`);
  let texts = null;
  if (lang !== null) {
    texts = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'tormid-texts-')), `texts-${lang}.js`);
    execFileSync('python3', [path.join(player, 'one-language.py'), path.join(player, 'src/texts.js'), String(lang),
      texts]);
    args.push('--define:PLAYER_ONE_LANGUAGE=true', `--inject:${texts}`);
  }
  try {
    execFileSync(process.env.ESBUILD || 'esbuild', args);
  } finally {
    if (texts) fs.rmSync(path.dirname(texts), { recursive: true, force: true });
  }
  return outfile;
}
