// The bridge to the page's SCORM script: the player element answers `zuk_dat` and the player
// calls the page's `zuk_sc` with totalp, paxina, avben and avmal. The script starts from
// window.onload, so calls wait until the page has loaded plus one task; before that they queue.
// Pages are always numbered by their position in the book file (1…N).

export function makeBridge(el, { totalActiv, totalBen, setPupil }) {
  const queue = [];
  let ready = false;

  el.zuk_dat = (what, arg) => {
    if (what === 'get') {
      if (arg === 'total_activ') return totalActiv();
      if (arg === 'total_ben') return totalBen();
    }
    if (what === 'nome_usuario') setPupil(String(arg ?? ''));
    return '';
  };

  function send(name, value) {
    const f = globalThis.zuk_sc;
    if (typeof f !== 'function') return;
    try {
      f(name, value);
    } catch (e) {
      console.warn('zuk_sc', name, value, e);
    }
  }

  function flush() {
    ready = true;
    for (const [n, v] of queue.splice(0)) send(n, v);
  }

  if (document.readyState === 'complete') setTimeout(flush, 0);
  else window.addEventListener('load', () => setTimeout(flush, 0), { once: true });

  return {
    /** Calls zuk_sc(name, value) now, or once the page has loaded. */
    call(name, value) {
      if (ready) send(name, value);
      else queue.push([name, value]);
    },
  };
}
