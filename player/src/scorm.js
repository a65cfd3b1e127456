// The bridge to the page's SCORM script: the player element answers `zuk_dat` and the player
// calls the page's `zuk_sc` with totalp, paxina, avben and avmal. The script starts from
// window.onload, so calls wait until the page has loaded plus one task; before that they queue.
// Pages are always numbered by their position in the book file (1…N).
//
// zuk_dat(what, arg):
//   ('get', 'total_activ') → the number of activity pages; ('get', 'total_ben') → those solved;
//   ('get', 'estado') → the pupil's progress text (progress.js);
//   ('estado', text) → the script gives the progress back from the platform: the player restores
//     it and opens the page it names; an empty text means a new attempt;
//   ('resposta', n) → what the pupil answered on page n at its last check, as plain text;
//   ('texto', key) → a player text in the book's language;
//   ('nome_usuario', name) → the pupil's name from the platform.

export function makeBridge(el, { totalActiv, totalBen, setPupil, progress, restore, answer, text, unrestored }) {
  const queue = [];
  let ready = false;
  let restored = false;

  el.zuk_dat = (what, arg) => {
    if (what === 'get') {
      if (arg === 'total_activ') return totalActiv();
      if (arg === 'total_ben') return totalBen();
      if (arg === 'estado') return progress();
    }
    if (what === 'nome_usuario') setPupil(String(arg ?? ''));
    if (what === 'estado') {
      restored = true;
      // When the progress moves the pupil on, the page shown before the script ran is not where
      // they are any more.
      if (restore(String(arg ?? ''))) {
        for (let i = queue.length - 1; i >= 0; i--) if (queue[i][0] === 'paxina') queue.splice(i, 1);
      }
    }
    if (what === 'resposta') return answer(Number(arg)) || '';
    if (what === 'texto') return text(String(arg ?? ''));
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
    while (queue.length) {
      const [n, v] = queue.shift();
      send(n, v);
    }
    // A script that found no platform gives nothing back.
    if (!restored && unrestored) unrestored();
  }

  if (document.readyState === 'complete') setTimeout(flush, 0);
  else window.addEventListener('load', () => setTimeout(flush, 0), { once: true });

  return {
    /** Calls zuk_sc(name, value) now, or once the page has loaded. */
    call(name, value) {
      if (ready) send(name, value);
      else queue.push([name, value]);
    },
    /** Whether the page carries a SCORM script. */
    scripted: () => typeof globalThis.zuk_sc === 'function',
  };
}
