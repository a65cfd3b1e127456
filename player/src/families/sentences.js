// Page family "sentences": sentences (8), gap filling (18), ordering (34), sentences with images
// (48) and letters (50).
import { h, ensureStyle, say, firstAlternative, orderParts, isGuessable, tileBoard, withPicture } from './textkit.js';

const CSS = `
.tq-rows{display:flex;flex-direction:column;gap:.8rem;margin:0;padding:0;list-style:none}
.tq-rows>li{display:flex;flex-wrap:wrap;gap:.4rem .8rem;align-items:center}
.tq-rows .tq-pic img,.tq-rows .tq-pic>*{max-width:min(10rem,100%);max-height:8rem}
.tq-prompt{flex:1 1 100%}
.tq-text{width:100%;max-width:32rem;box-sizing:border-box;font:inherit;padding:.25rem}
.tq-gapline{line-height:2.4}
.tq-gapline input{font:inherit;padding:.1rem .25rem;max-width:100%;box-sizing:border-box}
.tq-letters{display:inline-flex;flex-wrap:wrap;gap:.15rem;vertical-align:middle}
.tq-letters input,.tq-letters span{width:1.6em;text-align:center;font:inherit;padding:.1rem 0;box-sizing:border-box}
.tq-letters span{border-bottom:2px solid currentColor}
.tq-letters span.tq-space{border:0}
.tq-board{display:flex;flex-direction:column;gap:.5rem;flex:1 1 100%;min-width:0}
.tq-bank,.tq-line{display:flex;flex-wrap:wrap;gap:.35rem;min-height:2.9rem;padding:.35rem;border-radius:.35rem;box-sizing:border-box}
.tq-bank{background:rgba(0,0,0,.06)}
.tq-line{border:2px dashed rgba(0,0,0,.35)}
.tq-board-row .tq-line{border-style:solid}
.tq-tile{font:inherit;min-width:2.4rem;min-height:2.4rem;padding:.2rem .6rem;border:1px solid rgba(0,0,0,.45);border-radius:.3rem;background:#fff;color:#000;overflow-wrap:anywhere;max-width:100%}
.tq-slots{display:flex;flex-wrap:wrap;gap:.35rem}
.tq-slot{display:inline-flex;align-items:center;justify-content:center;min-width:3rem;min-height:2.6rem;border-bottom:3px solid currentColor;vertical-align:middle;box-sizing:border-box;padding:.1rem;max-width:100%}
.tq-slot.tq-filled{border-bottom-color:transparent}
.tq-letterslots .tq-slot{min-width:2.6rem}
.tq-bad{outline:3px solid #b00020;outline-offset:1px}
.tq-bad::after{content:"\\2717";color:#b00020;font-weight:bold;margin-left:.2rem}
input.tq-bad::after{content:none}
.tq-parts{display:flex;flex-wrap:wrap;gap:.35rem;margin:0 0 .5rem;padding:0;list-style:none}
.tq-parts li{padding:.15rem .5rem;border:1px dashed rgba(0,0,0,.45);border-radius:.3rem}
`;

function style() { ensureStyle('ts-style', CSS); }

function mark(el, bad) {
  el.classList.toggle('tq-bad', bad);
  if (bad) el.setAttribute('aria-invalid', 'true');
  else el.removeAttribute('aria-invalid');
}

function textInput(ctx, attrs = {}) {
  const input = h('input', {type: 'text', class: 'tq-text', autocomplete: 'off', spellcheck: false, ...attrs});
  input.addEventListener('input', () => mark(input, false));
  return input;
}

const picName = (ctx, n) => say(ctx, 'picture', 'Picture {n}', {n});

/** A picture and a sound button for one row, each only when the row has it. */
function media(ctx, row, n) {
  const pic = row.attrs.imaxe ? h('div', {class: 'tq-pic'}, ctx.img(row.attrs.imaxe, picName(ctx, n))) : null;
  const snd = row.attrs.son ? ctx.audio.button(row.attrs.son, `${say(ctx, 'playSound', 'Play sound')} ${n}`) : null;
  return [pic, snd];
}

/** A view whose answer is a list of parts, each typed or placed: the common check. */
function view(el, parts, {boards = []} = {}) {
  return {
    activity: true,
    el,
    start() {},
    check() {
      if (parts.some((p) => !p.filled())) return {result: 'incomplete', hint: parts.hint};
      let right = true;
      for (const p of parts) right = p.check() && right;
      return {result: right ? 'right' : 'wrong'};
    },
    reset() { for (const p of parts) p.reset(); },
    destroy() { for (const b of boards) b.destroy(); },
  };
}

/** A typed answer compared with `expected`. */
function typed(ctx, input, expected) {
  return {
    filled: () => !!input.value.trim(),
    check() { const ok = ctx.compare(input.value, expected); mark(input, !ok); return ok; },
    reset() { input.value = ''; mark(input, false); },
  };
}

/** Tiles placed in order, compared part by part with `expected`. */
function ordered(ctx, board, expected, joined) {
  return {
    filled: () => board.complete(),
    check() {
      const got = board.answer();
      if (joined && got.length === expected.length && ctx.compare(got.join(' '), joined)) { board.mark([]); return true; }
      const flags = expected.map((e, i) => got[i] == null || !ctx.compare(got[i], e));
      while (flags.length < got.length) flags.push(true);
      board.mark(flags);
      return !flags.some(Boolean);
    },
    reset() { board.reset(); },
  };
}

// ---- 8: sentences --------------------------------------------------------------------------

function sentences(page, ctx) {
  const rows = page.all('frase').map((f, i) => {
    const n = i + 1;
    const prompt = (f.attrs.texto || '').trim();
    const input = textInput(ctx);
    const label = h('label', {class: 'tq-prompt'}, prompt || say(ctx, 'sentenceN', 'Sentence {n}', {n}), h('br'), input);
    const snd = f.attrs.son ? ctx.audio.button(f.attrs.son, `${say(ctx, 'playSound', 'Play sound')} ${n}`) : null;
    return {li: h('li', {}, snd, label), part: typed(ctx, input, f.text.trim())};
  });
  const parts = rows.map((r) => r.part);
  parts.hint = say(ctx, 'hintWriteAll', 'Write every sentence first.');
  return view(h('ol', {class: 'tq-rows tq-sentences'}, rows.map((r) => r.li)), parts);
}

// ---- 48: sentences with images ----------------------------------------------------------

function sentencesImages(page, ctx) {
  const write = page.int('modo') === 1;
  const boards = [];
  const rows = page.all('frase').map((f, i) => {
    const n = i + 1;
    const sentence = f.text.trim();
    const [pic, snd] = media(ctx, f, n);
    if (write) {
      const input = textInput(ctx, {'aria-label': `${say(ctx, 'sentenceN', 'Sentence {n}', {n})}`});
      return {li: h('li', {}, pic, snd, h('div', {class: 'tq-prompt'}, input)), part: typed(ctx, input, sentence)};
    }
    const parts = orderParts(sentence);
    const board = tileBoard(ctx, parts, {layout: 'slots'});
    boards.push(board);
    const slots = h('div', {class: 'tq-slots', role: 'group', 'aria-label': say(ctx, 'sentenceN', 'Sentence {n}', {n})}, board.slots);
    return {li: h('li', {}, pic, snd, h('div', {class: 'tq-board'}, slots, board.el)), part: ordered(ctx, board, parts, sentence)};
  });
  const parts = rows.map((r) => r.part);
  parts.hint = say(ctx, write ? 'hintWriteAll' : 'hintPlaceAll',
    write ? 'Write every sentence first.' : 'Put every word in its place first.');
  return view(h('ol', {class: 'tq-rows tq-sentences-images'}, rows.map((r) => r.li)), parts, {boards});
}

// ---- 18: gap filling -----------------------------------------------------------------------

/** Letter boxes for `word`: its first letter given, one box per other letter or digit. */
function letterBoxes(ctx, word, n) {
  const first = firstAlternative(word);
  const chars = Array.from(first);
  const wrap = h('span', {class: 'tq-letters', role: 'group', 'aria-label': say(ctx, 'gapN', 'Gap {n}', {n})});
  const inputs = [];
  chars.forEach((ch, k) => {
    if (k === 0 || !isGuessable(ch)) {
      wrap.append(h('span', {class: ch.trim() ? 'tq-given' : 'tq-space', 'aria-hidden': ch.trim() ? null : 'true'}, ch.trim() ? ch : '\u00a0'));
      inputs.push(null);
      return;
    }
    const box = h('input', {type: 'text', maxlength: 2, autocomplete: 'off', spellcheck: false,
      'aria-label': say(ctx, 'letterOf', 'Letter {k} of {m}', {k: k + 1, m: chars.length})});
    inputs.push(box);
    wrap.append(box);
  });
  const boxes = inputs.filter(Boolean);
  boxes.forEach((box, j) => {
    box.addEventListener('input', () => {
      mark(wrap, false);
      if (box.value.length > 1) box.value = Array.from(box.value).pop();
      if (box.value && boxes[j + 1]) boxes[j + 1].focus();
    });
    box.addEventListener('keydown', (e) => {
      if (e.key === 'Backspace' && !box.value && boxes[j - 1]) { e.preventDefault(); boxes[j - 1].focus(); boxes[j - 1].value = ''; }
      else if (e.key === 'ArrowLeft' && boxes[j - 1] && box.selectionStart === 0) { e.preventDefault(); boxes[j - 1].focus(); }
      else if (e.key === 'ArrowRight' && boxes[j + 1] && box.selectionStart >= box.value.length) { e.preventDefault(); boxes[j + 1].focus(); }
    });
  });
  const value = () => chars.map((ch, k) => (inputs[k] ? inputs[k].value : ch)).join('');
  return {
    el: wrap,
    filled: () => boxes.every((b) => b.value.trim()),
    check() { const ok = ctx.compare(value(), word); mark(wrap, !ok); return ok; },
    reset() { for (const b of boxes) b.value = ''; mark(wrap, false); },
  };
}

function gaps(page, ctx) {
  const mode = page.int('modo', 1);
  const rows = page.all('completa').map((c) => ({ant: c.attrs.ant || '', post: c.attrs.post || '', word: c.text.trim()}));
  let board = null;
  if (mode === 3) board = tileBoard(ctx, rows.map((r) => firstAlternative(r.word)), {layout: 'slots'});
  const parts = [];
  const items = rows.map((r, i) => {
    const n = i + 1;
    let gap;
    if (mode === 3) {
      gap = board.slots[i];
    } else if (mode === 2) {
      const lb = letterBoxes(ctx, r.word, n);
      parts.push(lb);
      gap = lb.el;
    } else {
      const size = Math.max(4, Math.min(24, firstAlternative(r.word).length + 2));
      gap = h('input', {type: 'text', autocomplete: 'off', spellcheck: false, size,
        'aria-label': `${say(ctx, 'gapN', 'Gap {n}', {n})}${r.ant ? `: ${r.ant} …` : ''}`});
      gap.addEventListener('input', () => mark(gap, false));
      parts.push(typed(ctx, gap, r.word));
    }
    return h('li', {class: 'tq-gapline'}, r.ant ? `${r.ant} ` : '', gap, r.post ? ` ${r.post}` : '');
  });
  if (board) {
    const words = rows.map((r) => r.word);
    parts.push({
      filled: () => board.complete(),
      check() {
        const got = board.answer();
        const flags = words.map((w, i) => !ctx.compare(got[i] || '', w));
        board.mark(flags);
        return !flags.some(Boolean);
      },
      reset() { board.reset(); },
    });
  }
  parts.hint = say(ctx, 'hintFillGaps', 'Fill in every gap first.');
  const list = h('ol', {class: 'tq-rows tq-gaps-list'}, items);
  return view(h('div', {class: 'tq-gapfill'}, list, board ? board.el : null), parts, {boards: board ? [board] : []});
}

// ---- 34: ordering --------------------------------------------------------------------------

function ordering(page, ctx) {
  const text = page.text('completa').trim();
  const parts = orderParts(text);
  const letters = !text.includes('|') && !/\s/.test(text);
  const mode = page.int('modo', 0);
  const joined = letters ? parts.join('') : parts.join(' ');
  if (mode === 2) {
    // The parts are shown in a shuffled list and the pupil types them in order.
    const list = h('ul', {class: 'tq-parts', 'aria-label': say(ctx, 'partsToOrder', 'Parts to put in order')});
    const lay = () => list.replaceChildren(...ctx.rand.shuffle(parts).map((p) => h('li', {}, p)));
    lay();
    const input = textInput(ctx, {'aria-label': say(ctx, 'yourAnswer', 'Your answer')});
    const part = typed(ctx, input, letters ? joined : `${joined}|${parts.join('')}`);
    const reset = part.reset;
    part.reset = () => { reset(); lay(); };
    const all = [part];
    all.hint = say(ctx, 'hintWrite', 'Write your answer first.');
    return view(h('div', {class: 'tq-ordering'}, list, input), all);
  }
  const layout = mode === 1 ? 'row' : page.int('forma') === 1 ? 'line' : 'slots';
  const board = tileBoard(ctx, parts, {layout, typing: letters && layout === 'slots'});
  const slots = layout === 'slots'
    ? h('div', {class: `tq-slots${letters ? ' tq-letterslots' : ''}`, role: 'group', 'aria-label': say(ctx, 'yourAnswer', 'Your answer')}, board.slots)
    : null;
  const all = [ordered(ctx, board, parts, letters ? null : joined)];
  all.hint = say(ctx, 'hintPlaceAll', 'Put every word in its place first.');
  return view(h('div', {class: 'tq-ordering'}, slots, board.el), all, {boards: [board]});
}

// ---- 50: letters ---------------------------------------------------------------------------

function letters(page, ctx) {
  const boards = [];
  const rows = page.all('peza').map((p, i) => {
    const n = i + 1;
    const word = p.text.trim();
    const chars = Array.from(word).filter((c) => c.trim());
    const [pic, snd] = media(ctx, p, n);
    const board = tileBoard(ctx, chars, {layout: 'slots', typing: true});
    boards.push(board);
    const slots = h('div', {class: 'tq-slots tq-letterslots', role: 'group', 'aria-label': say(ctx, 'wordN', 'Word {n}', {n})}, board.slots);
    return {li: h('li', {}, pic, snd, h('div', {class: 'tq-board'}, slots, board.el)), part: ordered(ctx, board, chars, null)};
  });
  const parts = rows.map((r) => r.part);
  parts.hint = say(ctx, 'hintLetters', 'Put every letter in its place first.');
  return view(h('ol', {class: 'tq-rows tq-letters-page'}, rows.map((r) => r.li)), parts, {boards});
}

const builders = {8: sentences, 18: gaps, 34: ordering, 48: sentencesImages, 50: letters};

/** Whether a page has something to answer (a page left empty in the editor is shown, not scored). */
export function isActivity(page) {
  const some = (name) => page.all(name).some((e) => e.text.trim() !== '');
  switch (page.type) {
    case 8: case 48: return some('frase');
    case 18: case 34: return some('completa');
    case 50: return some('peza');
    default: return false;
  }
}

export default {
  types: [8, 18, 34, 48, 50],
  isActivity,
  build(page, ctx) {
    style();
    const view = builders[page.type](page, ctx);
    if (!isActivity(page)) view.activity = false;
    view.el = withPicture(page, ctx, view.el);
    return view;
  },
};
