// Seeded random numbers: the same seed gives the same shuffles, so a page can be replayed
// (`?seed=N` in the address) and tested.

/** A 32-bit hash of a text, for mixing the book and the page into the seed. */
export function hash(text) {
  let h = 2166136261;
  const s = String(text);
  for (let i = 0; i < s.length; i++) {
    h ^= s.charCodeAt(i);
    h = Math.imul(h, 16777619);
  }
  return h >>> 0;
}

function mulberry32(a) {
  return () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/**
 * A seeded generator: `next()` in [0,1), `int(n)` in 0…n−1, `shuffle(array)` a new array that
 * is never in the original order when the array holds two or more distinct items, `pick(array)`,
 * and `reset()`, which moves on to the next sequence (a "try again" gets a new order that is
 * still repeatable).
 */
export function makeRand(seed) {
  const base = (Number(seed) >>> 0) || 1;
  let round = 0;
  let gen = mulberry32(base);
  const r = {
    next: () => gen(),
    int: (n) => Math.floor(gen() * n),
    pick: (a) => (a.length ? a[Math.floor(gen() * a.length)] : undefined),
    shuffle(a) {
      const src = Array.from(a);
      const out = src.slice();
      for (let i = out.length - 1; i > 0; i--) {
        const j = Math.floor(gen() * (i + 1));
        [out[i], out[j]] = [out[j], out[i]];
      }
      if (out.every((x, i) => x === src[i])) {
        // Same order as given: swap the first item with a later one that differs from it.
        const k = out.findIndex((x) => x !== out[0]);
        if (k > 0) {
          const j = k + Math.floor(gen() * (out.length - k));
          const m = out[j] !== out[0] ? j : k;
          [out[0], out[m]] = [out[m], out[0]];
        }
      }
      return out;
    },
    reset() {
      round += 1;
      gen = mulberry32((base + Math.imul(round, 0x9e3779b9)) >>> 0);
    },
  };
  return r;
}
