// Page timers: everything a page starts is cleared at once when the page is left.

export function makeTimer() {
  const live = new Set();
  // Timeouts and intervals share one list of timers, so clearTimeout clears either kind.
  const stop = (id) => {
    clearTimeout(id);
    live.delete(id);
  };
  return {
    /** Runs fn once after ms; → an id for cancel(). */
    after(ms, fn) {
      const id = setTimeout(() => {
        live.delete(id);
        fn();
      }, ms);
      live.add(id);
      return id;
    },
    /** Runs fn every ms; → an id for cancel(). */
    every(ms, fn) {
      const id = setInterval(fn, ms);
      live.add(id);
      return id;
    },
    cancel(id) {
      if (live.has(id)) stop(id);
    },
    clear() {
      for (const id of [...live]) stop(id);
    },
  };
}
