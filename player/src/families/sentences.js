// Page family "sentences": sentences (8), gap filling (18), ordering (34), sentences with images
// (48) and letters (50).
import { h } from '../ui/dom.js';
import { div, mark, view, typed, onReset, firstAlternative, orderParts, isGuessable, tileBoard, family } from './textkit.js';

const CSS = '.tq-rows,.tq-parts{padding:0;list-style:none}' +
  '.tq-rows{display:flex;flex-direction:column;gap:.8rem;margin:0}' +
  '.tq-rows>li{display:flex;flex-wrap:wrap;gap:.4rem .8rem;align-items:center}' +
  '.tq-rows .tq-pic img,.tq-rows .tq-pic>*{max-width:min(10rem,100%);max-height:8rem}' +
  '.tq-prompt{flex:1 1 100%}' +
  '.tq-text{width:100%;max-width:32rem;font:inherit;padding:.25rem}' +
  '.tq-gapline{line-height:2.4}' +
  '.tq-gapline input{font:inherit;padding:.1rem .25rem;max-width:100%}' +
  '.tq-letters{display:inline-flex;flex-wrap:wrap;gap:.15rem;vertical-align:middle}' +
  '.tq-letters :is(input,span){width:1.6em;text-align:center;font:inherit;padding:.1rem 0}' +
  '.tq-letters span{border-bottom:2px solid currentColor}' +
  '.tq-letters .tq-space{border:0}' +
  '.tq-board{display:flex;flex-direction:column;gap:.5rem;flex:1 1 100%;min-width:0}' +
  '.tq-bank,.tq-line,.tq-slots,.tq-parts{display:flex;flex-wrap:wrap;gap:.35rem}' +
  '.tq-bank,.tq-line{min-height:2.9rem;padding:.35rem;border-radius:.35rem}' +
  '.tq-bank{background:rgba(0,0,0,.06)}' +
  '.tq-line{border:2px dashed rgba(0,0,0,.35)}' +
  '.tq-board-row .tq-line{border-style:solid}' +
  '.tq-tile{font:inherit;min-width:2.4rem;min-height:2.4rem;padding:.2rem .6rem;border:1px solid rgba(0,0,0,.45);border-radius:.3rem;background:#fff;color:#000;overflow-wrap:anywhere;max-width:100%}' +
  '.tq-slot{display:inline-flex;align-items:center;justify-content:center;min-width:3rem;min-height:2.6rem;border-bottom:3px solid currentColor;vertical-align:middle;padding:.1rem;max-width:100%}' +
  '.tq-filled{border-bottom-color:transparent}' +
  '.tq-letterslots .tq-slot{min-width:2.6rem}' +
  '.tq-bad{outline:3px solid #b00020;outline-offset:1px}' +
  '.tq-bad::after{content:"\\2717";color:#b00020;font-weight:bold;margin-left:.2rem}' +
  '.tq-parts{margin:0 0 .5rem}' +
  '.tq-parts li{padding:.15rem .5rem;border:1px dashed rgba(0,0,0,.45);border-radius:.3rem}';

/** A row's sound button and (with `pic`) its picture, each only when the row has it. */
function media(ctx, row, n, pic = true) {
  return [
    pic && row.attrs.imaxe ? div('tq-pic', ctx.img(row.attrs.imaxe, ctx.t('picture', {n}))) : null,
    row.attrs.son ? ctx.audio.button(row.attrs.son, `${ctx.t('playSound')} ${n}`) : null,
  ];
}

/** A group of a board's places named `label`. */
const slotsBox = (board, label, letters) =>
  h('div', {class: `tq-slots${letters ? ' tq-letterslots' : ''}`, role: 'group', 'aria-label': label}, board.slots);

/** Tiles placed in order, compared part by part with `expected` (or, when given, the whole
 *  answer with `joined`, so that repeated words may come in either order). A complete board
 *  holds one tile per expected part. */
function ordered(ctx, board, expected, joined) {
  return {
    filled: board.complete,
    check() {
      const got = board.answer();
      if (joined && ctx.compare(got.join(' '), joined)) { board.mark([]); return true; }
      const flags = expected.map((e, i) => got[i] == null || !ctx.compare(got[i], e));
      board.mark(flags);
      return !flags.some(Boolean);
    },
    reset: board.reset,
  };
}

/** A page of numbered rows, one per `tag` element, each made by row(element, n, boards) →
 *  {li, part}; the rows are checked together. */
function rowsPage(page, ctx, tag, hintKey, row) {
  const boards = [];
  const rows = page.all(tag).map((e, i) => row(e, i + 1, boards));
  return view(h('ol', {class: 'tq-rows'}, rows.map((r) => r.li)), rows.map((r) => r.part), ctx.t(hintKey), boards);
}

/** A row of tiles to put in the places of one answer, with the row's picture and sound. */
function tilesRow(ctx, e, n, boards, parts, labelKey, letters, joined) {
  const board = tileBoard(ctx, parts, 'slots', letters);
  boards.push(board);
  return {
    li: h('li', {}, media(ctx, e, n), div('tq-board', slotsBox(board, ctx.t(labelKey, {n}), letters), board.el)),
    part: ordered(ctx, board, parts, joined),
  };
}

// ---- 8: sentences --------------------------------------------------------------------------

/** Sentences written in text fields, each with its prompt and sound. */
function sentences(page, ctx) {
  return rowsPage(page, ctx, 'frase', 'hintWriteAll', (f, n) => {
    const part = typed(ctx, f.text.trim());
    const prompt = (f.attrs.texto || '').trim() || ctx.t('sentenceN', {n});
    return {li: h('li', {}, media(ctx, f, n, false), h('label', {class: 'tq-prompt'}, prompt, h('br'), part.el)), part};
  });
}

// ---- 48: sentences with images ----------------------------------------------------------

/** A sentence per picture, written or put together from its word tiles. */
function sentencesImages(page, ctx) {
  const write = page.int('modo') === 1;
  return rowsPage(page, ctx, 'frase', write ? 'hintWriteAll' : 'hintPlaceAll', (f, n, boards) => {
    const sentence = f.text.trim();
    if (!write) return tilesRow(ctx, f, n, boards, orderParts(sentence), 'sentenceN', false, sentence);
    const part = typed(ctx, sentence, {'aria-label': ctx.t('sentenceN', {n})});
    return {li: h('li', {}, media(ctx, f, n), div('tq-prompt', part.el)), part};
  });
}

// ---- 50: letters ---------------------------------------------------------------------------

/** A word per picture, put together from its letter tiles. */
function letters(page, ctx) {
  return rowsPage(page, ctx, 'peza', 'hintLetters', (p, n, boards) =>
    tilesRow(ctx, p, n, boards, Array.from(p.text.trim()).filter((c) => c.trim()), 'wordN', true));
}

// ---- 18: gap filling -----------------------------------------------------------------------

/** Letter boxes for `word`: its first letter given, one box per other letter or digit. */
function letterBoxes(ctx, word, n) {
  const chars = Array.from(firstAlternative(word));
  const wrap = h('span', {class: 'tq-letters', role: 'group', 'aria-label': ctx.t('gapN', {n})});
  const inputs = chars.map((ch, k) => {
    if (k && isGuessable(ch))
      return wrap.appendChild(h('input', {type: 'text', maxlength: 2, autocomplete: 'off', spellcheck: 'false',
        'aria-label': ctx.t('letterOf', {k: k + 1, m: chars.length})}));
    const blank = !ch.trim();
    wrap.append(h('span', {class: blank ? 'tq-space' : 'tq-given', 'aria-hidden': blank ? 'true' : null}, blank ? '\u00a0' : ch));
    return null;
  });
  const boxes = inputs.filter(Boolean);
  // Typing moves on to the next box; Backspace in an empty box and the arrows move back and on.
  boxes.forEach((box, j) => {
    const prev = boxes[j - 1];
    const next = boxes[j + 1];
    const go = (e, to) => { e.preventDefault(); to.focus(); };
    box.addEventListener('input', () => {
      mark(wrap, false);
      if (box.value.length > 1) box.value = Array.from(box.value).pop();
      if (box.value && next) next.focus();
    });
    box.addEventListener('keydown', (e) => {
      if (e.key === 'Backspace' && !box.value && prev) { go(e, prev); prev.value = ''; }
      else if (e.key === 'ArrowLeft' && prev && box.selectionStart === 0) go(e, prev);
      else if (e.key === 'ArrowRight' && next && box.selectionStart >= box.value.length) go(e, next);
    });
  });
  return {
    el: wrap,
    filled: () => boxes.every((b) => b.value.trim()),
    check() {
      const ok = ctx.compare(chars.map((ch, k) => (inputs[k] ? inputs[k].value : ch)).join(''), word);
      mark(wrap, !ok);
      return ok;
    },
    reset() { for (const b of boxes) b.value = ''; mark(wrap, false); },
  };
}

/** Sentences with a gap each, filled by writing, letter by letter or with tiles. */
function gaps(page, ctx) {
  const mode = page.int('modo', 1);
  const rows = page.all('completa').map((c) => ({ant: c.attrs.ant || '', post: c.attrs.post || '', word: c.text.trim()}));
  const board = mode === 3 ? tileBoard(ctx, rows.map((r) => firstAlternative(r.word)), 'slots') : null;
  const parts = board ? [ordered(ctx, board, rows.map((r) => r.word))] : [];
  const items = rows.map((r, i) => {
    const n = i + 1;
    let gap = board && board.slots[i];
    if (!board) {
      const part = mode === 2 ? letterBoxes(ctx, r.word, n) : typed(ctx, r.word, {class: null,
        size: Math.max(4, Math.min(24, firstAlternative(r.word).length + 2)),
        'aria-label': ctx.t('gapN', {n}) + (r.ant ? `: ${r.ant} …` : '')});
      parts.push(part);
      gap = part.el;
    }
    return h('li', {class: 'tq-gapline'}, r.ant && `${r.ant} `, gap, r.post && ` ${r.post}`);
  });
  return view(div(null, h('ol', {class: 'tq-rows'}, items), board && board.el),
    parts, ctx.t('hintFillGaps'), board ? [board] : []);
}

// ---- 34: ordering --------------------------------------------------------------------------

/** A text put in order from its parts: tiles in places, on a line or in a row, or typed. */
function ordering(page, ctx) {
  const text = page.text('completa').trim();
  const parts = orderParts(text);
  const letters = !text.includes('|') && !/\s/.test(text);
  const mode = page.int('modo', 0);
  const joined = parts.join(letters ? '' : ' ');
  const answer = ctx.t('yourAnswer');
  if (mode === 2) {
    // The parts are shown in a shuffled list and the pupil types them in order.
    const list = h('ul', {class: 'tq-parts', 'aria-label': ctx.t('partsToOrder')});
    const lay = () => list.replaceChildren(...ctx.rand.shuffle(parts).map((p) => h('li', {}, p)));
    lay();
    const part = typed(ctx, letters ? joined : `${joined}|${parts.join('')}`, {'aria-label': answer});
    return onReset(view(div(null, list, part.el), [part], ctx.t('hintWrite')), lay);
  }
  const layout = mode === 1 ? 'row' : page.int('forma') === 1 ? 'line' : 'slots';
  const board = tileBoard(ctx, parts, layout, letters && layout === 'slots');
  return view(div(null, layout === 'slots' && slotsBox(board, answer, letters), board.el),
    [ordered(ctx, board, parts, !letters && joined)], ctx.t('hintPlaceAll'), [board]);
}

const builders = {8: sentences, 18: gaps, 34: ordering, 48: sentencesImages, 50: letters};

/** Whether a page has something to answer (a page left empty in the editor is shown, not scored). */
export function isActivity(page) {
  const tag = {8: 'frase', 48: 'frase', 18: 'completa', 34: 'completa', 50: 'peza'}[page.type];
  return !!tag && page.all(tag).some((e) => e.text.trim());
}

export default family('ts-style', CSS, builders, isActivity);
