// Page family "questions": multiple choice (1), word search (4), questions (10), secret word
// (19), spelling (43) and dictation (45).
import { h, holdTouch, cssColor } from '../ui/dom.js';
import {
  div, mark, view, typed, answer, onReset, pagePicture, keypadLetters, letterKey, isGuessable, gridWord, placeWords,
  fillGrid, lineCells, findPlaced, spellingChoices, spellingPieces, diffWords, words, family,
} from './textkit.js';

const CSS = '.tq-q{margin:0 0 .6rem}' +
  '.tq-list{display:flex;flex-direction:column;gap:.4rem;margin:0;padding:0;list-style:none}' +
  '.tq-opt{display:flex;gap:.5rem;align-items:flex-start;padding:.35rem .5rem;border:2px solid transparent;border-radius:.3rem;cursor:pointer}' +
  '.tq-opt input{margin-top:.2rem;flex:none}' +
  '.tq-note{margin:.1rem 0 .2rem 2rem;font-style:italic}' +
  '.tq-bad{border-color:#b00020!important;background:rgba(176,0,32,.08)}' +
  '.tq-bad::after{content:" \\2717";font-weight:bold}' +
  ':is(input,select,textarea).tq-bad{outline:2px solid #b00020}' +
  '.tq-text,.tq-area{width:100%;font:inherit}' +
  '.tq-text{max-width:30rem;padding:.25rem}' +
  '.tq-area{min-height:6rem;padding:.3rem}' +
  '.tq-word,.tq-ws,.tq-gaps{display:flex;flex-wrap:wrap}' +
  '.tq-word,.tq-keys,.tq-gaps{margin:.5rem 0}' +
  '.tq-word{gap:.3rem;font-size:1.6rem;font-family:monospace}' +
  '.tq-word span{min-width:1.2em;text-align:center;border-bottom:3px solid currentColor}' +
  '.tq-word .tq-blank{border-bottom-color:transparent}' +
  '.tq-missed,.tq-wrong,.tq-bad::after{color:#b00020}' +
  '.tq-ws{gap:1rem;align-items:flex-start}' +
  '.tq-grid{display:grid;flex:1 1 16rem;touch-action:none;user-select:none;-webkit-user-select:none}' +
  '.tq-grid button{aspect-ratio:1;min-width:0;padding:0;border:0;background:none;color:inherit;font-weight:bold;font-size:min(1.1rem,4.5vw);text-transform:uppercase;border-radius:0}' +
  '.tq-lines button{outline:1px solid rgba(0,0,0,.35);outline-offset:-1px}' +
  '.tq-grid button:focus-visible{outline:3px solid #1a4fb5;outline-offset:-3px;z-index:1}' +
  '.tq-grid :is([aria-pressed=true],.tq-sel){background:#ffd54a;color:#000}' +
  '.tq-found{text-decoration:underline;text-decoration-thickness:3px}' +
  '.tq-clues{flex:1 1 10rem;margin:0;padding-left:1.2rem}' +
  '.tq-clues li{margin:.2rem 0}' +
  '.tq-clues img{max-width:5rem;max-height:4rem;vertical-align:middle}' +
  '.tq-done{text-decoration:line-through}' +
  '.tq-done::before{content:"\\2713 "}' +
  '.tq-gaps{font-size:1.4rem;align-items:center;gap:.1rem}' +
  '.tq-gaps select{font:inherit}' +
  '.tq-missing{color:#1a6b1a}' +
  '.tq-diff span+span{margin-left:.3em}';

/** The question text of a page, from its stored rich text. */
function rich(page, ctx) {
  const stored = page.html('texto');
  return stored ? div('tq-q', ctx.html(stored)) : null;
}

// ---- 1: multiple choice -------------------------------------------------------------------

/** One or several right answers to tick; each answer may carry a note shown after a check. */
function multiple(page, ctx) {
  const answers = page.all('resp');
  const right = answers.map((r) => String(r.attrs.valor).trim() === '1');
  const several = right.filter(Boolean).length !== 1;
  const items = answers.map((r, i) => {
    const input = h('input', {type: several ? 'checkbox' : 'radio', name: `tq-mc-${page.pos}`, value: i,
      onchange: () => items.forEach((it) => mark(it.label, false))});
    return {
      input,
      right: right[i],
      label: h('label', {class: 'tq-opt'}, input, h('span', {}, r.text)),
      note: r.attrs.texto ? h('div', {class: 'tq-note', hidden: true}, r.attrs.texto) : null,
    };
  });
  const question = rich(page, ctx);
  if (question) question.id = `tq-q-${page.pos}`;
  const list = h('div', {class: 'tq-list', role: several ? 'group' : 'radiogroup',
    'aria-labelledby': question?.id, 'aria-label': !question && ctx.t('answers')}, items.map((it) => [it.label, it.note]));
  // The notes of the chosen answers show after a check, all of them once the answer is right.
  return view(div(null, question, list), [{
    filled: () => items.some((it) => it.input.checked),
    check() {
      const ok = items.every((it) => it.input.checked === it.right);
      for (const it of items) {
        mark(it.label, it.input.checked && !it.right);
        if (it.note && (it.input.checked || ok)) it.note.hidden = false;
      }
      return ok;
    },
    reset() {
      for (const it of items) {
        it.input.checked = false;
        mark(it.label, false);
        if (it.note) it.note.hidden = true;
      }
    },
  }], ctx.t(several ? 'hintChooseSome' : 'hintChooseOne'));
}

// ---- 10: questions -------------------------------------------------------------------------

/** Questions answered in text fields, in the book's order or shuffled. */
function questions(page, ctx) {
  const qs = page.all('pregunta').map((q) => {
    const part = typed(ctx, q.attrs.res || '');
    part.row = h('li', {}, h('label', {}, h('span', {class: 'tq-qtext'}, q.text), h('br'), part.el));
    return part;
  });
  const inOrder = page.int('modo') === 1;
  const list = h('ol', {class: 'tq-list'});
  const lay = () => list.replaceChildren(...(inOrder ? qs : ctx.rand.shuffle(qs)).map((q) => q.row));
  lay();
  return onReset(view(div(null, list), qs, ctx.t('hintAnswerAll')), lay);
}

// ---- 19: secret word ---------------------------------------------------------------------

const SECRET_TRIES = 6;

/** A word guessed letter by letter on a keypad or the keyboard, with six wrong tries. */
function secret(page, ctx) {
  const resp = page.el('resp');
  const word = resp?.text.trim() || '';
  const exact = page.int('forma') === 1;
  const hidePicture = page.int('modo') === 1;
  const key = (ch) => letterKey(ch, exact);
  const chars = Array.from(word);
  const clue = rich(page, ctx);
  const boxes = chars.map((ch) => h('span', {class: isGuessable(ch) ? '' : 'tq-blank'}, ch)); // letters hidden by draw()
  const wordBox = h('div', {class: 'tq-word', role: 'img', tabindex: 0}, boxes);
  const status = h('p');
  const picture = pagePicture(page, ctx, 'tq-pic');
  let guessed;
  let wrong;
  let over;
  const keypad = ctx.keypad(keypadLetters(resp?.attrs.texto || ctx.book.letters || '', word, exact), guess);
  keypad.querySelector('.zk-key-back')?.remove(); // nothing to take back: a guess is final
  const again = h('button', {type: 'button', hidden: true, onclick: () => { clear(); wordBox.focus(); }},
    ctx.t('tryAgain'));
  const el = div('tq-secret', clue, picture, wordBox, status, div('tq-keys', keypad), again);

  // Whether a character of the word is on show (not a letter, or a letter guessed).
  const known = (ch) => !isGuessable(ch) || guessed.has(key(ch));
  function draw() {
    boxes.forEach((b, i) => {
      if (!isGuessable(chars[i])) return;
      const k = known(chars[i]);
      b.textContent = k || over ? chars[i] : '\u00a0';
      b.classList.toggle('tq-missed', !!over && !k);
    });
    wordBox.setAttribute('aria-label', `${ctx.t('secretWord')}: ${chars.map((c) => (known(c) || over ? c : '_')).join(' ')}`);
    status.textContent = ctx.t('triesLeft', {wrong: wrong.join(' ') || '—', left: SECRET_TRIES - wrong.length});
    for (const b of keypad.querySelectorAll('button')) {
      const k = key(b.textContent.trim());
      b.disabled = !!over || guessed.has(k) || wrong.includes(k);
    }
    if (picture) picture.hidden = hidePicture && over !== 'right';
    again.hidden = over !== 'wrong';
  }
  function guess(raw) {
    if (over || !word || !raw || raw === '\b') return;
    const k = key(raw);
    if (!isGuessable(k) || guessed.has(k) || wrong.includes(k)) return;
    if (chars.some((c) => key(c) === k)) {
      guessed.add(k);
      if (chars.every(known)) over = 'right';
    } else if (wrong.push(k) >= SECRET_TRIES) over = 'wrong';
    draw();
    if (over) ctx.finish(over);
  }
  function clear() { guessed = new Set(); wrong = []; over = null; draw(); }
  // Letters typed anywhere on the page guess, unless the focus is in a text field, a list or a
  // dialog of the shell.
  const onKey = (e) => {
    if (e.defaultPrevented || e.ctrlKey || e.altKey || e.metaKey || e.key.length !== 1 || !isGuessable(e.key)) return;
    if (e.target?.closest?.('input,textarea,select,[contenteditable],dialog')) return;
    e.preventDefault();
    guess(e.key);
  };
  const off = () => document.removeEventListener('keydown', onKey);
  clear();
  return Object.assign(view(el, [{filled: () => !!over, check: () => over === 'right', reset: clear}], ctx.t('hintSecret')), {
    selfFinishing: true,
    start() { document.addEventListener('keydown', onKey); },
    stop: off,
    destroy: off,
  });
}

// ---- 4: word search ------------------------------------------------------------------------

const FOUND_COLOURS = ['#9be7a0', '#8fd3ff', '#ffb38a', '#d9a8ff', '#fff07a', '#ff9fb8', '#a8f0e0', '#d7e27a'];
const MOVES = {ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1]};

/** Words hidden in a grid of letters, found by dragging or by clicking their first and last letters. */
function wordsearch(page, ctx) {
  const entries = page.all('sopa').map((s) => ({word: s.text.trim(), hidden: gridWord(s.text), clue: s.attrs.enun || ''}))
    .filter((e) => e.hidden);
  const pictures = page.int('modo') === 2;
  const showClues = page.int('enunciado') === 1;
  const colour = page.int('colorea') === 1;
  const size = Math.max(10, ...entries.map((e) => e.hidden.length));
  const pool = Array.from(String(ctx.book.letters || '')).filter(isGuessable).map((c) => c.toLocaleUpperCase());

  const grid = h('div', {class: `tq-grid${page.int('cadro') === 1 ? ' tq-lines' : ''}`, role: 'group',
    'aria-label': ctx.t('wordSearch'), style: {gridTemplateColumns: `repeat(${size}, 1fr)`, background: cssColor(page.text('fondo'))}});
  const cells = Array.from({length: size}, (_, r) => Array.from({length: size},
    (_, c) => grid.appendChild(h('button', {type: 'button', tabindex: -1, 'aria-pressed': 'false', 'data-r': r, 'data-c': c}))));
  const at = ([r, c]) => cells[r][c];
  const same = (a, b) => a[0] === b[0] && a[1] === b[1];
  const clueItems = entries.map(() => h('li'));
  const el = div('tq-ws', grid, h('ul', {class: 'tq-clues', 'aria-label': ctx.t('wordsToFind')}, clueItems));

  let placed;
  let found;
  let anchor = null;
  let cursor;
  let finished;

  // A new grid: the words placed anew, nothing found or chosen, the focus place at the corner.
  function layout() {
    const laid = placeWords(entries.map((e) => e.hidden), size, ctx.rand);
    const letters = fillGrid(laid.grid, pool, ctx.rand);
    placed = laid.placed;
    found = entries.map(() => false);
    setAnchor(null);
    preview();
    finished = false;
    cells.forEach((row, r) => row.forEach((b, c) => {
      b.textContent = letters[r][c];
      b.setAttribute('aria-label', `${letters[r][c]} (${r + 1}, ${c + 1})`);
      b.classList.remove('tq-found');
      b.style.background = '';
      b.tabIndex = -1;
    }));
    cursor = [0, 0];
    cells[0][0].tabIndex = 0;
    drawClues();
  }
  // The list of words (or their clues, pictures or blanks), found ones crossed out.
  function drawClues() {
    clueItems.forEach((li, i) => {
      const e = entries[i];
      li.replaceChildren(!showClues ? e.word : !e.clue ? e.hidden.replace(/./g, '_ ').trim()
        : pictures ? ctx.img(e.clue, ctx.t('picture', {n: i + 1})) : e.clue);
      li.classList.toggle('tq-done', found[i]);
      if (showClues && found[i]) li.append(` — ${e.word}`);
    });
  }
  // Shows the line from a to b as chosen (none without both ends).
  function preview(a, b) {
    for (const x of cells.flat()) x.classList.remove('tq-sel');
    const line = a && b && lineCells(a, b);
    if (line) for (const rc of line) at(rc).classList.add('tq-sel');
  }
  // The pupil chose the line from a to b: a word found, or a message that it is none.
  function choose(a, b) {
    preview();
    setAnchor(null);
    const line = lineCells(a, b);
    if (!line || line.length < 2) return;
    const i = findPlaced(placed, line, found);
    if (i < 0) return ctx.announce(ctx.t('notAWord'));
    found[i] = true;
    for (const rc of placed[i]) {
      at(rc).classList.add('tq-found');
      if (colour) at(rc).style.background = FOUND_COLOURS[i % 8] /* eight, in turn */;
    }
    drawClues();
    ctx.announce(`${ctx.t('wordFound')}: ${entries[i].word}`);
    if (found.every(Boolean) && !finished) {
      finished = true;
      ctx.finish('right');
    }
  }
  // The first letter of a line chosen in two clicks (pressed), or none.
  function setAnchor(rc) {
    // The old first letter is let go, the new one pressed.
    for (const a of [anchor, anchor = rc]) if (a) at(a).setAttribute('aria-pressed', a === rc);
  }
  // A click on a letter: the first end of a line, the same letter again to drop it, or the last.
  function pick(rc) {
    if (!anchor) setAnchor(rc);
    else if (same(anchor, rc)) setAnchor(null);
    else choose(anchor, rc);
  }
  // Moves the focus place (the one letter reached by Tab) to row r, column c, kept in the grid.
  const inGrid = (v) => Math.min(size - 1, Math.max(0, v));
  function moveCursor(r, c) {
    at(cursor).tabIndex = -1;
    cursor = [inGrid(r), inGrid(c)];
    const b = at(cursor);
    b.tabIndex = 0;
    b.focus();
    if (anchor) preview(anchor, cursor);
  }
  // The letter clicked (or pointed at) and picked with the focus on it.
  const clickCell = (rc) => {
    moveCursor(rc[0], rc[1]);
    pick(rc);
  };
  const cellOf = (t) => {
    const b = t?.closest?.('.tq-grid button');
    return b && grid.contains(b) ? [+b.dataset.r, +b.dataset.c] : null;
  };

  // Pointer: a drag from one letter to another chooses the line between them; a press without
  // moving off the letter is a click (first and last letter in two clicks).
  let drag = null;
  let swallowClick = false;
  holdTouch(grid, () => drag?.moved);
  const endDrag = (e, cancel) => {
    if (!drag || e.pointerId !== drag.id) return;
    const d = drag;
    drag = null;
    // The click that follows goes to the grid (the pointer was captured): handled here instead.
    swallowClick = true;
    setTimeout(() => { swallowClick = false; }, 0);
    if (cancel || finished) preview();
    else if (d.moved) choose(d.from, d.to);
    else clickCell(d.from);
  };
  const handlers = {
    pointerdown(e) {
      const rc = cellOf(e.target);
      if (!rc || (e.pointerType === 'mouse' && e.button !== 0)) return;
      drag = {from: rc, to: rc, id: e.pointerId, moved: false};
      try { grid.setPointerCapture(e.pointerId); } catch { /* the pointer is already gone */ }
    },
    pointermove(e) {
      if (!drag || e.pointerId !== drag.id) return;
      const rc = cellOf(document.elementFromPoint(e.clientX, e.clientY));
      if (!rc || same(rc, drag.to)) return;
      drag.to = rc;
      drag.moved = drag.moved || !same(rc, drag.from);
      preview(drag.from, drag.to);
    },
    pointerup: endDrag,
    pointercancel: (e) => endDrag(e, true),
    // A click without a pointer before it (assistive technology); Enter and Space are handled on
    // keydown and do not click.
    click(e) {
      const rc = cellOf(e.target);
      if (rc && !swallowClick && !finished) clickCell(rc);
    },
    keydown(e) {
      const k = e.key;
      const rc = cellOf(e.target);
      if (MOVES[k]) moveCursor(cursor[0] + MOVES[k][0], cursor[1] + MOVES[k][1]);
      else if (k === 'Home' || k === 'End') moveCursor(cursor[0], k === 'Home' ? 0 : size - 1);
      else if (k === 'Enter' || k === ' ') { if (rc && !finished) pick(rc); }
      else if (k === 'Escape' && anchor) { setAnchor(null); preview(); }
      else return;
      e.preventDefault();
    },
  };
  for (const type in handlers) grid.addEventListener(type, handlers[type]);

  layout();
  return Object.assign(view(el, [{filled: () => found.every(Boolean), check: () => true, reset: layout}],
    ctx.t('hintWordSearch')), {selfFinishing: true});
}

// ---- 43: spelling --------------------------------------------------------------------------

/** A word with its doubtful letters chosen from lists (or, with none offered, written whole). */
function spelling(page, ctx) {
  const comp = page.el('completa');
  const word = comp?.text.trim() || '';
  const choices = spellingChoices(comp?.attrs.post);
  const line = div('tq-gaps');
  const parts = [];
  for (const p of choices.length ? spellingPieces(word, choices) : []) {
    if (!p.gap) { line.append(h('span', {}, p.text)); continue; }
    const upper = p.answer === p.answer.toLocaleUpperCase() && p.answer !== p.answer.toLocaleLowerCase();
    const sel = line.appendChild(h('select', {'aria-label': ctx.t('gapN', {n: parts.length + 1})},
      h('option', {value: ''}, '?'),
      choices.map((c) => h('option', {}, upper ? c.toLocaleUpperCase() : c)))); // its value is its text
    parts.push(answer(sel, () => sel.value.toLocaleLowerCase() === p.answer.toLocaleLowerCase()));
  }
  // No letters to choose: the whole word is written.
  const write = !parts.length;
  if (write) {
    parts.push(typed(ctx, word, {'aria-label': ctx.t('yourAnswer')}));
    line.append(parts[0].el);
  }
  return view(div(null, rich(page, ctx), line), parts,
    ctx.t(write ? 'hintWrite' : 'hintFillGaps'));
}

// ---- 45: dictation -------------------------------------------------------------------------

const DIFF_TAGS = {ok: 'span', wrong: 'del', missing: 'ins'};

/** A text heard and written; after a check the page may show the text and the corrections word by word. */
function dictation(page, ctx) {
  const sound = page.el('texto')?.attrs.son;
  // The plain text of the stored rich text (tags dropped, entities decoded, blanks collapsed).
  const text = div('', ctx.html(page.html('texto') || '')).textContent.replace(/\s+/g, ' ').trim();
  const listen = sound ? ctx.audio.button(sound, ctx.t('playSound')) : null;
  const id = `tq-dict-${page.pos}`;
  const part = typed(ctx, text, {type: null, class: 'tq-area', id, rows: 5}, 'textarea');
  const area = part.el;
  const diff = h('p', {class: 'tq-diff', hidden: true, 'aria-live': 'polite'});
  const reveal = h('details', {class: 'tq-reveal', hidden: true},
    h('summary', {}, ctx.t('showText')), h('p', {}, text));
  const check = part.check;
  // After a check the text shows when the page says so, and the corrections of a wrong answer.
  part.check = () => {
    const ok = check();
    if (page.int('forma') === 1) reveal.hidden = false;
    if (page.int('modo') === 1 && !ok) {
      diff.replaceChildren(h('span', {}, `${ctx.t('corrections')}:`),
        ...diffWords(words(area.value), words(text), ctx.compare).map((p) =>
          h(DIFF_TAGS[p.state], {class: p.state === 'ok' ? '' : `tq-${p.state}`}, p.word)));
      diff.hidden = false;
    } else diff.hidden = true;
    return ok;
  };
  return onReset(view(div(null, listen,
    h('p', {}, h('label', {for: id}, ctx.t('writeDictation'))), area, diff, reveal), [part], ctx.t('hintWrite')), () => {
    diff.hidden = reveal.hidden = true;
    reveal.open = false;
  });
}

const builders = {1: multiple, 4: wordsearch, 10: questions, 19: secret, 43: spelling, 45: dictation};

/** Whether a page has something to answer (a page left empty in the editor is shown, not scored). */
export function isActivity(page) {
  switch (page.type) {
    case 1: case 10: return page.all(page.type === 1 ? 'resp' : 'pregunta').length > 0;
    case 4: return page.all('sopa').some((s) => gridWord(s.text));
    case 19: case 43: return !!page.text(page.type === 19 ? 'resp' : 'completa').trim();
    // A dictation needs a letter or digit in its text, tags aside.
    case 45: return isGuessable(String(page.html('texto') || '').replace(/<[^>]*>/g, ''));
    default: return false;
  }
}

// The secret word shows the page's picture itself (hidden until solved when the page says so).
export default family('tq-style', CSS, builders, isActivity, (page) => page.type === 19);
