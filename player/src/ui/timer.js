// Page timers: everything a page starts is cleared at once when the page is left.

export function makeTimer() {
  const ids = new Set();
  return {
    after(ms, fn) {
      const id = setTimeout(() => {
        ids.delete(id);
        fn();
      }, ms);
      ids.add(id);
      return id;
    },
    every(ms, fn) {
      const id = setInterval(fn, ms);
      ids.add(-id - 1);
      return id;
    },
    cancel(id) {
      clearTimeout(id);
      clearInterval(id);
      ids.delete(id);
      ids.delete(-id - 1);
    },
    clear() {
      for (const id of ids) {
        if (id < 0) clearInterval(-id - 1);
        else clearTimeout(id);
      }
      ids.clear();
    },
  };
}
