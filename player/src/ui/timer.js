// Page timers: everything a page starts is cleared at once when the page is left.

export function makeTimer() {
  const live = new Map(); // id → 'after' | 'every'
  const stop = (id) => {
    if (live.get(id) === 'every') clearInterval(id);
    else clearTimeout(id);
    live.delete(id);
  };
  return {
    /** Runs fn once after ms; → an id for cancel(). */
    after(ms, fn) {
      const id = setTimeout(() => {
        live.delete(id);
        fn();
      }, ms);
      live.set(id, 'after');
      return id;
    },
    /** Runs fn every ms; → an id for cancel(). */
    every(ms, fn) {
      const id = setInterval(fn, ms);
      live.set(id, 'every');
      return id;
    },
    cancel(id) {
      if (live.has(id)) stop(id);
    },
    clear() {
      for (const id of [...live.keys()]) stop(id);
    },
  };
}
