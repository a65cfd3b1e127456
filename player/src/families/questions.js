// Page family "questions": multiple choice (1), word search (4), questions (10), secret word
// (19), spelling (43) and dictation (45).
import {
  h, ensureStyle, say, plainText, keypadLetters, letterKey, isGuessable, gridWord, placeWords,
  fillGrid, lineCells, findPlaced, spellingChoices, spellingPieces, diffWords, words, withPicture,
} from './textkit.js';
import { holdTouch } from '../ui/dom.js';

const CSS = `
.tq-q{margin:0 0 .6rem}
.tq-list{display:flex;flex-direction:column;gap:.4rem;margin:0;padding:0;list-style:none}
.tq-opt{display:flex;gap:.5rem;align-items:flex-start;padding:.35rem .5rem;border:2px solid transparent;border-radius:.3rem;cursor:pointer}
.tq-opt input{margin-top:.2rem;flex:none}
.tq-note{margin:.1rem 0 .2rem 2rem;font-style:italic}
.tq-bad{border-color:#b00020!important;background:rgba(176,0,32,.08)}
.tq-bad::after,.tq-badmark::after{content:" \\2717";color:#b00020;font-weight:bold}
input.tq-bad,select.tq-bad,textarea.tq-bad{outline:2px solid #b00020}
.tq-fieldset{border:0;margin:0;padding:0;min-width:0}
.tq-row{display:flex;flex-wrap:wrap;gap:.3rem .6rem;align-items:center}
.tq-row label{flex:1 1 14rem;min-width:0}
.tq-text{width:100%;max-width:30rem;box-sizing:border-box;font:inherit;padding:.25rem}
.tq-area{width:100%;box-sizing:border-box;min-height:6rem;font:inherit;padding:.3rem}
.tq-word{display:flex;flex-wrap:wrap;gap:.3rem;font-size:1.6rem;font-family:monospace;margin:.5rem 0}
.tq-word span{min-width:1.2em;text-align:center;border-bottom:3px solid currentColor}
.tq-word span.tq-blank{border-bottom-color:transparent}
.tq-word span.tq-missed{color:#b00020}
.tq-keys{margin:.5rem 0}
.tq-keys button:disabled{opacity:.45}
.tq-ws{display:flex;flex-wrap:wrap;gap:1rem;align-items:flex-start}
.tq-grid{display:grid;flex:1 1 16rem;max-width:calc(var(--n) * 2.2rem);touch-action:none;user-select:none;-webkit-user-select:none}
.tq-grid button{aspect-ratio:1;min-width:0;padding:0;border:0;background:transparent;color:inherit;font:inherit;font-weight:bold;font-size:min(1.1rem,4.5vw);text-transform:uppercase;border-radius:0}
.tq-grid.tq-lines button{outline:1px solid rgba(0,0,0,.35);outline-offset:-1px}
.tq-grid button:focus-visible{outline:3px solid #1a4fb5;outline-offset:-3px;z-index:1}
.tq-grid button[aria-pressed=true],.tq-grid button.tq-sel{background:#ffd54a;color:#000}
.tq-grid button.tq-found{text-decoration:underline;text-decoration-thickness:3px}
.tq-clues{flex:1 1 10rem;margin:0;padding-left:1.2rem}
.tq-clues li{margin:.2rem 0}
.tq-clues img{max-width:5rem;max-height:4rem;vertical-align:middle}
.tq-clues .tq-done{text-decoration:line-through}
.tq-clues .tq-done::before{content:"\\2713 "}
.tq-gaps{font-size:1.4rem;display:flex;flex-wrap:wrap;align-items:center;gap:.1rem;margin:.5rem 0}
.tq-gaps select{font:inherit}
.tq-diff .tq-wrong{color:#b00020;text-decoration:line-through}
.tq-diff .tq-missing{color:#1a6b1a;text-decoration:underline}
.tq-diff span + span{margin-left:.3em}
`;

function style() { ensureStyle('tq-style', CSS); }

/** Marks an answer control right or wrong after a check; cleared as soon as it changes. */
function mark(el, bad) {
  el.classList.toggle('tq-bad', bad);
  if (bad) el.setAttribute('aria-invalid', 'true');
  else el.removeAttribute('aria-invalid');
}

/** The question text of a page, from its stored rich text. */
function rich(page, ctx, name, cls = 'tq-q') {
  const stored = page.html(name);
  if (!stored) return null;
  const div = h('div', {class: cls});
  div.append(ctx.html(stored));
  return div;
}

// ---- 1: multiple choice -------------------------------------------------------------------

function multiple(page, ctx) {
  const answers = page.all('resp').map((r) => ({
    text: r.text, note: r.attrs.texto || '', right: String(r.attrs.valor).trim() === '1',
  }));
  const several = answers.filter((a) => a.right).length !== 1;
  const name = `tq-mc-${page.pos}`;
  const items = answers.map((a, i) => {
    const input = h('input', {type: several ? 'checkbox' : 'radio', name, value: String(i)});
    const label = h('label', {class: 'tq-opt'}, input, h('span', {}, a.text));
    const note = a.note ? h('div', {class: 'tq-note', hidden: true}, a.note) : null;
    input.addEventListener('change', () => items.forEach((it) => mark(it.label, false)));
    return {a, input, label, note};
  });
  const question = rich(page, ctx, 'texto');
  const list = h('div', {class: 'tq-list', role: several ? 'group' : 'radiogroup'},
    items.map((it) => [it.label, it.note]));
  if (question) {
    question.id = `tq-q-${page.pos}`;
    list.setAttribute('aria-labelledby', question.id);
  } else list.setAttribute('aria-label', say(ctx, 'answers', 'Answers'));
  const el = h('div', {class: 'tq-mc'}, question, list);
  return {
    activity: true,
    el,
    start() {},
    check() {
      const chosen = items.filter((it) => it.input.checked);
      if (!chosen.length)
        return {result: 'incomplete', hint: say(ctx, several ? 'hintChooseSome' : 'hintChooseOne',
          several ? 'Choose the right answers first.' : 'Choose an answer first.')};
      const right = items.every((it) => it.input.checked === it.a.right);
      for (const it of items) {
        mark(it.label, it.input.checked && !it.a.right);
        if (it.note && (it.input.checked || right)) it.note.hidden = false;
      }
      return {result: right ? 'right' : 'wrong'};
    },
    reset() {
      for (const it of items) {
        it.input.checked = false;
        mark(it.label, false);
        if (it.note) it.note.hidden = true;
      }
    },
    destroy() {},
  };
}

// ---- 10: questions -------------------------------------------------------------------------

function questions(page, ctx) {
  const qs = page.all('pregunta').map((q, i) => {
    const input = h('input', {type: 'text', class: 'tq-text', autocomplete: 'off', spellcheck: false});
    input.addEventListener('input', () => mark(input, false));
    const row = h('li', {}, h('label', {}, h('span', {class: 'tq-qtext'}, q.text), h('br'), input));
    return {i, q: q.text, res: q.attrs.res || '', input, row};
  });
  const ordered = page.int('modo') === 1;
  const list = h('ol', {class: 'tq-list'});
  const lay = () => list.replaceChildren(...(ordered ? qs : ctx.rand.shuffle(qs)).map((q) => q.row));
  lay();
  return {
    activity: true,
    el: h('div', {class: 'tq-questions'}, list),
    start() {},
    check() {
      if (qs.some((q) => !q.input.value.trim()))
        return {result: 'incomplete', hint: say(ctx, 'hintAnswerAll', 'Answer every question first.')};
      let right = true;
      for (const q of qs) {
        const ok = ctx.compare(q.input.value, q.res);
        mark(q.input, !ok);
        right = right && ok;
      }
      return {result: right ? 'right' : 'wrong'};
    },
    reset() {
      for (const q of qs) { q.input.value = ''; mark(q.input, false); }
      lay();
    },
    destroy() {},
  };
}

// ---- 19: secret word ---------------------------------------------------------------------

const SECRET_TRIES = 6;

function secret(page, ctx) {
  const resp = page.el('resp');
  const word = resp ? resp.text.trim() : '';
  const exact = page.int('forma') === 1;
  const hidePicture = page.int('modo') === 1;
  const letters = keypadLetters((resp && resp.attrs.texto) || ctx.book.letters || '', word, exact);
  const chars = Array.from(word);
  const clue = rich(page, ctx, 'texto');
  const boxes = chars.map((ch) => h('span', {class: isGuessable(ch) ? '' : 'tq-blank'}, isGuessable(ch) ? '\u00a0' : ch));
  const wordBox = h('div', {class: 'tq-word', role: 'img', tabindex: '0'}, boxes);
  const status = h('p', {class: 'tq-tries'});
  const picture = page.env && page.env.imaxe && page.env.imaxe.src
    ? h('div', {class: 'tq-pic'}, ctx.img(page.env.imaxe.src, page.env.imaxe.alt || '')) : null;
  let guessed;
  let wrong;
  let over;
  const keypad = ctx.keypad(letters, (key) => guess(key));
  const back = keypad.querySelector('.zk-key-back');
  if (back) back.remove(); // nothing to take back: a guess is final
  const keys = () => Array.from(keypad.querySelectorAll('button'));
  const again = h('button', {type: 'button', class: 'tq-again', hidden: true, onclick: () => { clear(); wordBox.focus(); }},
    say(ctx, 'tryAgain', 'Try again'));
  const el = h('div', {class: 'tq-secret'}, clue, picture, wordBox, status, h('div', {class: 'tq-keys'}, keypad), again);

  function shown(i) { return !isGuessable(chars[i]) || guessed.has(letterKey(chars[i], exact)) || over; }
  function draw() {
    boxes.forEach((b, i) => {
      if (!isGuessable(chars[i])) return;
      const known = guessed.has(letterKey(chars[i], exact));
      b.textContent = known || over ? chars[i] : '\u00a0';
      b.classList.toggle('tq-missed', !!over && !known);
    });
    const seen = chars.map((c, i) => (shown(i) ? c : '_')).join(' ');
    wordBox.setAttribute('aria-label', `${say(ctx, 'secretWord', 'Secret word')}: ${seen}`);
    status.textContent = say(ctx, 'triesLeft', 'Wrong letters: {wrong}. Tries left: {left}.', {
      wrong: wrong.length ? wrong.join(' ') : '—', left: SECRET_TRIES - wrong.length,
    });
    for (const b of keys()) {
      const k = letterKey(b.textContent.trim(), exact);
      b.disabled = !!over || guessed.has(k) || wrong.includes(k);
    }
    if (picture) picture.hidden = hidePicture && over !== 'right';
    again.hidden = over !== 'wrong';
  }
  function guess(raw) {
    if (over || !word || !raw || raw === '\b') return;
    const k = letterKey(raw, exact);
    if (!isGuessable(k) || guessed.has(k) || wrong.includes(k)) return;
    if (chars.some((c) => letterKey(c, exact) === k)) {
      guessed.add(k);
      if (chars.every((c, i) => shown(i))) over = 'right';
    } else {
      wrong.push(k);
      if (wrong.length >= SECRET_TRIES) over = 'wrong';
    }
    draw();
    if (over) ctx.finish(over);
  }
  function clear() { guessed = new Set(); wrong = []; over = null; draw(); }
  // Letters typed anywhere on the page guess, unless the focus is in a text field, a list or a
  // dialog of the shell.
  const onKey = (e) => {
    if (e.defaultPrevented || e.ctrlKey || e.altKey || e.metaKey || e.key.length !== 1 || !isGuessable(e.key)) return;
    if (e.target && e.target.closest && e.target.closest('input,textarea,select,[contenteditable],dialog')) return;
    e.preventDefault();
    guess(e.key);
  };
  const listen = (on) => document[on ? 'addEventListener' : 'removeEventListener']('keydown', onKey);
  clear();
  return {
    activity: true,
    selfFinishing: true,
    el,
    start() { listen(true); },
    stop() { listen(false); },
    check() {
      if (over) return {result: over};
      return {result: 'incomplete', hint: say(ctx, 'hintSecret', 'Find the letters of the word.')};
    },
    reset() { clear(); },
    destroy() { listen(false); },
  };
}

// ---- 4: word search ------------------------------------------------------------------------

const FOUND_COLOURS = ['#9be7a0', '#8fd3ff', '#ffb38a', '#d9a8ff', '#fff07a', '#ff9fb8', '#a8f0e0', '#d7e27a'];

function wordsearch(page, ctx) {
  const entries = page.all('sopa').map((s) => ({word: s.text.trim(), hidden: gridWord(s.text), clue: s.attrs.enun || ''}))
    .filter((e) => e.hidden);
  const pictures = page.int('modo') === 2;
  const showClues = page.int('enunciado') === 1;
  const colour = page.int('colorea') === 1;
  const lines = page.int('cadro') === 1;
  const bg = /^[0-9a-f]{6}$/i.test(page.text('fondo').trim()) ? `#${page.text('fondo').trim()}` : '';
  const size = Math.max(10, ...entries.map((e) => e.hidden.length));
  const pool = Array.from(String(ctx.book.letters || '')).filter(isGuessable).map((c) => c.toLocaleUpperCase());

  const grid = h('div', {class: `tq-grid${lines ? ' tq-lines' : ''}`, role: 'group',
    'aria-label': say(ctx, 'wordSearch', 'Word search'), style: {'--n': size, gridTemplateColumns: `repeat(${size}, 1fr)`}});
  if (bg) grid.style.background = bg;
  const cells = [];
  for (let r = 0; r < size; r++) {
    cells.push([]);
    for (let c = 0; c < size; c++) {
      const b = h('button', {type: 'button', tabindex: '-1', 'data-r': r, 'data-c': c});
      cells[r].push(b);
      grid.append(b);
    }
  }
  const clueItems = entries.map((e) => {
    const li = h('li');
    return {li, e};
  });
  const clues = h('ul', {class: 'tq-clues', 'aria-label': say(ctx, 'wordsToFind', 'Words to find')}, clueItems.map((c) => c.li));
  const el = h('div', {class: 'tq-ws'}, grid, clues);

  let placed;
  let letters;
  let found;
  let anchor = null;
  let cursor = [0, 0];
  let finished = false;

  function name(r, c) { return `${letters[r][c]} (${r + 1}, ${c + 1})`; }
  function layout() {
    const laid = placeWords(entries.map((e) => e.hidden), size, ctx.rand);
    placed = laid.placed;
    letters = fillGrid(laid.grid, pool, ctx.rand);
    found = entries.map(() => false);
    anchor = null;
    finished = false;
    for (let r = 0; r < size; r++)
      for (let c = 0; c < size; c++) {
        const b = cells[r][c];
        b.textContent = letters[r][c];
        b.setAttribute('aria-label', name(r, c));
        b.setAttribute('aria-pressed', 'false');
        b.classList.remove('tq-found', 'tq-sel');
        b.style.background = '';
        b.tabIndex = -1;
      }
    cursor = [0, 0];
    cells[0][0].tabIndex = 0;
    drawClues();
  }
  function drawClues() {
    clueItems.forEach(({li, e}, i) => {
      li.replaceChildren();
      li.classList.toggle('tq-done', found[i]);
      if (showClues && pictures && e.clue) li.append(ctx.img(e.clue, say(ctx, 'picture', 'Picture {n}', {n: i + 1})));
      else if (showClues && e.clue) li.append(e.clue);
      else if (!showClues) li.append(e.word);
      else li.append(e.hidden.replace(/./g, '_ ').trim());
      if (showClues && found[i]) li.append(` — ${e.word}`);
    });
  }
  function preview(a, b) {
    for (const row of cells) for (const x of row) x.classList.remove('tq-sel');
    const line = a && b ? lineCells(a, b) : null;
    if (line) for (const [r, c] of line) cells[r][c].classList.add('tq-sel');
  }
  function choose(a, b) {
    preview(null, null);
    setAnchor(null);
    const line = lineCells(a, b);
    if (!line || line.length < 2) return;
    const i = findPlaced(placed, line, found);
    if (i < 0) {
      ctx.announce(say(ctx, 'notAWord', 'Not one of the words.'));
      return;
    }
    found[i] = true;
    for (const [r, c] of placed[i]) {
      cells[r][c].classList.add('tq-found');
      if (colour) cells[r][c].style.background = FOUND_COLOURS[i % FOUND_COLOURS.length];
    }
    drawClues();
    ctx.announce(`${say(ctx, 'wordFound', 'Found')}: ${entries[i].word}`);
    if (found.every(Boolean) && !finished) {
      finished = true;
      ctx.finish('right');
    }
  }
  function setAnchor(rc) {
    if (anchor) cells[anchor[0]][anchor[1]].setAttribute('aria-pressed', 'false');
    anchor = rc;
    if (anchor) cells[anchor[0]][anchor[1]].setAttribute('aria-pressed', 'true');
  }
  function pick(rc) {
    if (!anchor) { setAnchor(rc); return; }
    if (anchor[0] === rc[0] && anchor[1] === rc[1]) { setAnchor(null); return; }
    choose(anchor, rc);
  }
  function moveCursor(r, c) {
    r = Math.min(size - 1, Math.max(0, r));
    c = Math.min(size - 1, Math.max(0, c));
    cells[cursor[0]][cursor[1]].tabIndex = -1;
    cursor = [r, c];
    const b = cells[r][c];
    b.tabIndex = 0;
    b.focus();
    if (anchor) preview(anchor, cursor);
  }
  const cellOf = (t) => {
    const b = t && t.closest && t.closest('.tq-grid button');
    return b && grid.contains(b) ? [Number(b.dataset.r), Number(b.dataset.c)] : null;
  };

  // Pointer: a drag from one letter to another chooses the line between them; a press without
  // moving off the letter is a click (first and last letter in two clicks).
  let drag = null;
  let swallowClick = false;
  holdTouch(grid, () => drag && drag.moved);
  grid.addEventListener('pointerdown', (e) => {
    const rc = cellOf(e.target);
    if (!rc || (e.pointerType === 'mouse' && e.button !== 0)) return;
    drag = {from: rc, to: rc, id: e.pointerId, moved: false};
    try { grid.setPointerCapture(e.pointerId); } catch { /* the pointer is already gone */ }
  });
  grid.addEventListener('pointermove', (e) => {
    if (!drag || e.pointerId !== drag.id) return;
    const rc = cellOf(document.elementFromPoint(e.clientX, e.clientY));
    if (!rc || (rc[0] === drag.to[0] && rc[1] === drag.to[1])) return;
    drag.to = rc;
    drag.moved = drag.moved || rc[0] !== drag.from[0] || rc[1] !== drag.from[1];
    preview(drag.from, drag.to);
  });
  const endDrag = (e, cancel) => {
    if (!drag || e.pointerId !== drag.id) return;
    const d = drag;
    drag = null;
    // The click that follows goes to the grid (the pointer was captured): handled here instead.
    swallowClick = true;
    setTimeout(() => { swallowClick = false; }, 0);
    if (cancel || finished) preview(null, null);
    else if (d.moved) choose(d.from, d.to);
    else {
      moveCursor(d.from[0], d.from[1]);
      pick(d.from);
    }
  };
  grid.addEventListener('pointerup', (e) => endDrag(e, false));
  grid.addEventListener('pointercancel', (e) => endDrag(e, true));
  grid.addEventListener('click', (e) => {
    // A click without a pointer before it (assistive technology); Enter and Space are handled on
    // keydown and do not click.
    const rc = cellOf(e.target);
    if (!rc || swallowClick || finished) return;
    moveCursor(rc[0], rc[1]);
    pick(rc);
  });
  grid.addEventListener('keydown', (e) => {
    const moves = {ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1]};
    if (moves[e.key]) {
      e.preventDefault();
      moveCursor(cursor[0] + moves[e.key][0], cursor[1] + moves[e.key][1]);
    } else if (e.key === 'Home' || e.key === 'End') {
      e.preventDefault();
      moveCursor(cursor[0], e.key === 'Home' ? 0 : size - 1);
    } else if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      const rc = cellOf(e.target);
      if (rc && !finished) pick(rc);
    } else if (e.key === 'Escape' && anchor) {
      e.preventDefault();
      setAnchor(null);
      preview(null, null);
    }
  });

  layout();
  return {
    activity: true,
    selfFinishing: true,
    el,
    start() {},
    check() {
      if (found.every(Boolean)) return {result: 'right'};
      return {result: 'incomplete', hint: say(ctx, 'hintWordSearch', 'Find every word in the grid.')};
    },
    reset() { layout(); },
    destroy() {},
  };
}

// ---- 43: spelling --------------------------------------------------------------------------

function spelling(page, ctx) {
  const comp = page.el('completa');
  const word = comp ? comp.text.trim() : '';
  const choices = spellingChoices(comp ? comp.attrs.post : '');
  const pieces = choices.length ? spellingPieces(word, choices) : [];
  const gaps = [];
  const line = h('div', {class: 'tq-gaps'});
  const blank = () => (gaps.length + 1);
  for (const p of pieces) {
    if (!p.gap) { line.append(h('span', {}, p.text)); continue; }
    const n = blank();
    const upper = p.answer === p.answer.toLocaleUpperCase() && p.answer !== p.answer.toLocaleLowerCase();
    const sel = h('select', {'aria-label': say(ctx, 'gapN', 'Gap {n}', {n})},
      h('option', {value: ''}, '?'),
      choices.map((c) => { const t = upper ? c.toLocaleUpperCase() : c; return h('option', {value: t}, t); }));
    sel.addEventListener('change', () => mark(sel, false));
    gaps.push({sel, answer: p.answer});
    line.append(sel);
  }
  let typed = null;
  if (!gaps.length) {
    typed = h('input', {type: 'text', class: 'tq-text', autocomplete: 'off', spellcheck: false,
      'aria-label': say(ctx, 'yourAnswer', 'Your answer')});
    typed.addEventListener('input', () => mark(typed, false));
    line.append(typed);
  }
  const el = h('div', {class: 'tq-spelling'}, rich(page, ctx, 'texto'), line);
  return {
    activity: true,
    el,
    start() {},
    check() {
      if (typed) {
        if (!typed.value.trim()) return {result: 'incomplete', hint: say(ctx, 'hintWrite', 'Write your answer first.')};
        const ok = ctx.compare(typed.value, word);
        mark(typed, !ok);
        return {result: ok ? 'right' : 'wrong'};
      }
      if (gaps.some((g) => !g.sel.value))
        return {result: 'incomplete', hint: say(ctx, 'hintFillGaps', 'Fill in every gap first.')};
      let right = true;
      for (const g of gaps) {
        const ok = g.sel.value.toLocaleLowerCase() === g.answer.toLocaleLowerCase();
        mark(g.sel, !ok);
        right = right && ok;
      }
      return {result: right ? 'right' : 'wrong'};
    },
    reset() {
      for (const g of gaps) { g.sel.value = ''; mark(g.sel, false); }
      if (typed) { typed.value = ''; mark(typed, false); }
    },
    destroy() {},
  };
}

// ---- 45: dictation -------------------------------------------------------------------------

function dictation(page, ctx) {
  const t = page.el('texto');
  const text = plainText(ctx, page.html('texto'));
  const sound = t && t.attrs.son;
  const showText = page.int('forma') === 1;
  const corrections = page.int('modo') === 1;
  const listen = sound ? ctx.audio.button(sound, say(ctx, 'playSound', 'Play sound')) : null;
  const id = `tq-dict-${page.pos}`;
  const area = h('textarea', {class: 'tq-area', id, autocomplete: 'off', spellcheck: false, rows: 5});
  area.addEventListener('input', () => mark(area, false));
  const diff = h('p', {class: 'tq-diff', hidden: true, 'aria-live': 'polite'});
  const reveal = h('details', {class: 'tq-reveal', hidden: true},
    h('summary', {}, say(ctx, 'showText', 'Show the text')), h('p', {}, text));
  const el = h('div', {class: 'tq-dictation'}, listen,
    h('p', {}, h('label', {for: id}, say(ctx, 'writeDictation', 'Write what you hear'))), area, diff, reveal);
  return {
    activity: true,
    el,
    start() {},
    check() {
      if (!area.value.trim()) return {result: 'incomplete', hint: say(ctx, 'hintWrite', 'Write your answer first.')};
      const ok = ctx.compare(area.value, text);
      mark(area, !ok);
      if (showText) reveal.hidden = false;
      if (corrections && !ok) {
        const parts = diffWords(words(area.value), words(text), (a, b) => ctx.compare(a, b));
        diff.replaceChildren(h('span', {class: 'tq-difflabel'}, `${say(ctx, 'corrections', 'Corrections')}:`),
          ...parts.map((p) => h(p.state === 'ok' ? 'span' : p.state === 'wrong' ? 'del' : 'ins',
            {class: p.state === 'ok' ? '' : `tq-${p.state}`}, p.word)));
        diff.hidden = false;
      } else diff.hidden = true;
      return {result: ok ? 'right' : 'wrong'};
    },
    reset() {
      area.value = '';
      mark(area, false);
      diff.hidden = true;
      reveal.hidden = true;
      reveal.open = false;
    },
    destroy() {},
  };
}

const builders = {1: multiple, 4: wordsearch, 10: questions, 19: secret, 43: spelling, 45: dictation};

/** Whether a page has something to answer (a page left empty in the editor is shown, not scored). */
export function isActivity(page) {
  switch (page.type) {
    case 1: return page.all('resp').length > 0;
    case 4: return page.all('sopa').some((s) => gridWord(s.text));
    case 10: return page.all('pregunta').length > 0;
    case 19: return page.text('resp').trim() !== '';
    case 43: return page.text('completa').trim() !== '';
    case 45: return plainWords(page.html('texto'));
    default: return false;
  }
}

const plainWords = (stored) => /[\p{L}\p{N}]/u.test(String(stored || '').replace(/<[^>]*>/g, ''));

export default {
  types: [1, 4, 10, 19, 43, 45],
  isActivity,
  build(page, ctx) {
    style();
    const view = builders[page.type](page, ctx);
    if (!isActivity(page)) view.activity = false;
    if (page.type !== 19) view.el = withPicture(page, ctx, view.el);
    return view;
  },
};
