// The page context: everything a page family may use, assembled for one page. Families reach the
// interaction kit only through it.
import { resourceUrl, linkTarget, propText } from './book/refs.js';
import { makeRand, hash } from './ui/rand.js';
import { makeAudio } from './ui/audio.js';
import { makeTimer } from './ui/timer.js';
import { makeDnd } from './ui/dnd.js';
import { makeKeypad } from './ui/keypad.js';
import { makeScene } from './ui/scene.js';
import { makeImg, makeMedia } from './ui/media.js';
import { render } from './text/playerhtml.js';
import { compare } from './text/compare.js';


/**
 * makeCtx({book, page, seed, t, announce, finish, link, maximise}) → ctx.
 * seed: the `?seed=N` / data-seed number, or null for a fresh sequence each session.
 * maximise: bool or () → bool (scenes may grow above 1:1).
 * Besides the calls families use, the host gets ctx.leave() (stops sound and timers when the
 * page is left) and ctx.destroy() (also frees drag and drop).
 */
export function makeCtx({ book, page, seed, t, announce, finish, link, maximise }) {
  const props = book?.props || {};
  const recursos = propText(props.recursos);
  const tt = typeof t === 'function' ? t : (k) => k;
  const say = typeof announce === 'function' ? announce : () => {};
  const url = (ref) => resourceUrl(ref, recursos);
  const follow = typeof link === 'function' ? link : () => {};
  const hasSeed = seed != null && seed !== '' && Number.isFinite(Number(seed));
  const base = hasSeed ? Number(seed) >>> 0 : Math.floor(Math.random() * 4294967296);
  const rand = makeRand(hash(`${base}|${propText(props.titulo)}|${page ? page.pos : 0}`));
  const audio = makeAudio(url);
  const timer = makeTimer();
  const dnds = new Set();
  const env = { url, t: tt };

  const ctx = {
    book,
    page,
    t: tt,
    url,
    linkTarget: (target) => linkTarget(target, recursos),
    img: (ref, alt) => makeImg(ref, alt, env),
    media: (ref, opts = {}) => makeMedia(ref, opts, env),
    html: (stored) => render(stored, { url, link: follow, recursos }),
    rand,
    audio,
    timer,
    /** dnd(options) or dnd(container, options): the container itself plays no part. */
    dnd(a, b) {
      const d = makeDnd((a instanceof Element ? b : a) || {}, { announce: say, t: tt });
      dnds.add(d);
      const destroy = d.destroy;
      d.destroy = () => {
        dnds.delete(d);
        destroy();
      };
      return d;
    },
    keypad: (letters, onKey) => makeKeypad(letters ?? book?.letters ?? '', onKey, tt),
    scene: (width = 600, height = 360) => makeScene(width, height, maximise),
    compare,
    announce: say,
    finish: (result) => {
      if (typeof finish === 'function') finish(result);
    },
    link: follow,
    leave() {
      audio.stop();
      timer.clear();
    },
    destroy() {
      ctx.leave();
      for (const d of [...dnds]) d.destroy();
    },
  };
  return ctx;
}
