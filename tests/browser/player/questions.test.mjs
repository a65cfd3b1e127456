// Questions and word games in the browser: multiple choice, questions, secret word, word search,
// spelling and dictation, each solved incomplete, wrong and right (mouse), right by keyboard
// alone, and the drag type by touch; page state kept when the pupil comes back.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { publishFixture, launch, openBook, expectClean, goTo, waitCall } from './harness.mjs';
import { runCase, tabTo, checkButton, mouseDrag, touchDrag, message, layoutCheck, T } from './textkit.mjs';

let browser;
let pub;
before(async () => {
  pub = publishFixture('questions');
  browser = await launch();
});
after(async () => { if (browser) await browser.close(); });

const MISSING = [/ERR_FILE_NOT_FOUND|Failed to load resource/];

/** Picks answers of a multiple-choice page by their text. */
async function choose(page, names, how) {
  for (const name of names) {
    const control = page.getByRole(names.length > 1 || (await page.getByRole('checkbox').count()) ? 'checkbox' : 'radio', { name });
    if (how === 'keyboard') {
      await tabTo(page, control);
      await page.keyboard.press('Space');
    } else await control.click();
  }
}

/** Fills text boxes by their accessible names. */
async function type(page, pairs, how) {
  for (const [name, value] of pairs) {
    const box = page.getByRole('textbox', { name });
    if (how === 'keyboard') {
      await tabTo(page, box);
      await page.keyboard.type(value);
    } else await box.fill(value);
  }
}

/** The word-search grid as read from the page: {letters[r][c], cell(r, c) locator}. */
async function readGrid(page) {
  const letters = await page.locator('.tq-grid').evaluate((g) => {
    const n = Math.round(Math.sqrt(g.children.length));
    return Array.from({ length: n }, (_, r) => Array.from({ length: n }, (_, c) => g.children[r * n + c].textContent));
  });
  return { letters, cell: (r, c) => page.locator(`.tq-grid button[data-r="${r}"][data-c="${c}"]`) };
}

/** Where `word` runs in the grid (across, down or diagonally): [[r0, c0], [r1, c1]]. */
function locate(letters, word) {
  const n = letters.length;
  for (let r = 0; r < n; r++)
    for (let c = 0; c < n; c++)
      for (const [dr, dc] of [[0, 1], [1, 0], [1, 1]]) {
        let ok = true;
        for (let j = 0; j < word.length && ok; j++) {
          const rr = r + dr * j;
          const cc = c + dc * j;
          ok = rr < n && cc < n && letters[rr][cc] === word[j];
        }
        if (ok) return [[r, c], [r + dr * (word.length - 1), c + dc * (word.length - 1)]];
      }
  assert.fail(`${word} is not in the grid`);
}

/** Finds `word` by drag (mouse or touch), two clicks, or arrows and Enter. */
async function findWord(page, word, how) {
  const { letters, cell } = await readGrid(page);
  const [[r0, c0], [r1, c1]] = locate(letters, word);
  if (how === 'keyboard') {
    await tabTo(page, page.locator('.tq-grid button[tabindex="0"]'));
    const at = await page.evaluate(() => [Number(document.activeElement.dataset.r), Number(document.activeElement.dataset.c)]);
    const walk = async ([fr, fc], [tr, tc]) => {
      for (let k = 0; k < Math.abs(tr - fr); k++) await page.keyboard.press(tr > fr ? 'ArrowDown' : 'ArrowUp');
      for (let k = 0; k < Math.abs(tc - fc); k++) await page.keyboard.press(tc > fc ? 'ArrowRight' : 'ArrowLeft');
    };
    await walk(at, [r0, c0]);
    await page.keyboard.press('Enter');
    await walk([r0, c0], [r1, c1]);
    await page.keyboard.press('Enter');
  } else if (how === 'touch') await touchDrag(page, cell(r0, c0), cell(r1, c1));
  else if (how === 'clicks') {
    await cell(r0, c0).click();
    await cell(r1, c1).click();
  } else await mouseDrag(page, cell(r1, c1), cell(r0, c0)); // backwards: still the word
}

const letterKey = (page, ch) => page.getByRole('button', { name: ch, exact: true });

// One row per page of fixtures/questions.zuke.
const CASES = [
  {
    name: 'multiple choice, one answer', pos: 1,
    incomplete: async () => {},
    hint: new RegExp(T('hintChooseOne')),
    wrong: (p, how) => choose(p, ['Vigo'], how),
    afterWrong: async (p) => {
      assert.equal(await p.locator('.tq-note', { hasText: 'It is the biggest city' }).isVisible(), true, 'the chosen answer’s text');
      assert.equal(await p.getByRole('radio', { name: 'Vigo' }).getAttribute('aria-invalid'), null);
      assert.equal(await p.locator('label.tq-bad').count(), 1, 'the wrong answer is marked');
    },
    right: async (p, how) => {
      if (how === 'keyboard') {
        await tabTo(p, p.getByRole('radio', { name: 'Vigo' }));
        await p.keyboard.press('ArrowDown'); // moves to and selects Santiago
      } else await choose(p, ['Santiago'], how);
    },
    afterRight: async (p) => {
      assert.ok(await p.getByText('The pilgrims\' city').isVisible());
      assert.ok(await p.getByText('Lugo & Ourense').isVisible(), 'entities decoded, shown as text');
      assert.ok(await p.locator('.tq-q b', { hasText: 'capital' }).count(), 'the question keeps its rich text');
      assert.ok(await p.locator('.tq-pagepic img[alt="A yellow house"]').count(), 'the page picture with its alt');
    },
  },
  {
    name: 'multiple choice, several answers', pos: 2,
    incomplete: async () => {},
    wrong: (p, how) => choose(p, ['red'], how),
    right: async (p, how) => {
      await choose(p, ['red', 'blue'], how);
    },
  },
  {
    name: 'questions', pos: 3,
    incomplete: (p, how) => type(p, [['Capital of Spain?', 'Madrid']], how),
    hint: new RegExp(T('hintAnswerAll')),
    wrong: (p, how) => type(p, [['Capital of Portugal?', 'Lisboa'], ['A tree in Spanish?', 'arbol']], how),
    afterWrong: async (p) => {
      assert.equal(await p.getByRole('textbox', { name: 'A tree in Spanish?' }).getAttribute('aria-invalid'), 'true', 'accents count');
      assert.equal(await p.getByRole('textbox', { name: 'Capital of Spain?' }).getAttribute('aria-invalid'), null);
    },
    right: (p, how) => type(p, [['Capital of Spain?', '  madrid '], ['Capital of Portugal?', 'LISBON'], ['A tree in Spanish?', 'Árbol']], how),
  },
  {
    name: 'secret word', pos: 4, selfFinishing: true,
    wrong: async (p) => {
      assert.equal(await p.locator('.tq-secret .tq-pic').isHidden(), true, 'picture hidden until solved');
      for (const ch of ['X', 'Z', 'Q', 'W', 'K', 'J']) await letterKey(p, ch).click();
    },
    afterWrong: async (p) => {
      assert.match(await p.locator('.tq-word').getAttribute('aria-label'), /Á r b o l$/, 'the word shown when lost');
      await p.getByRole('button', { name: T('tryAgain'), exact: true }).first().click();
    },
    right: async (p, how) => {
      if (how === 'keyboard') {
        await p.keyboard.type('a'); // with the focus still on the page header
        assert.match(await p.locator('.tq-word').getAttribute('aria-label'), /Á _ _ _ _$/, 'á = a without "exact"');
        await tabTo(p, p.locator('.tq-word'));
        await p.keyboard.type('rbol');
      } else for (const ch of ['L', 'A', 'B', 'O', 'R']) await letterKey(p, ch).click();
    },
    afterRight: async (p) => {
      assert.equal(await p.locator('.tq-secret .tq-pic').isVisible(), true, 'picture shown once solved');
      assert.ok(await p.locator('.tq-secret img[src*="q__arbol_grande.png"]').count(), 'picture by its cleaned name');
    },
  },
  {
    name: 'word search with text clues', pos: 5, selfFinishing: true,
    right: async (p, how) => {
      assert.ok(await p.getByText('Animal that barks').isVisible(), 'text clues shown');
      await findWord(p, 'PERRO', how);
      assert.ok(await p.locator('.tq-clues .tq-done', { hasText: 'PERRO' }).count(), 'found word ticked');
      await findWord(p, 'SOL', how === 'mouse' ? 'clicks' : how);
      await findWord(p, 'MAR', how);
    },
  },
  {
    name: 'word search with picture clues, one missing', pos: 6, selfFinishing: true, ignore: MISSING,
    right: async (p, how) => {
      await p.locator('.zk-missing', { hasText: 'q_nowhere.png' }).waitFor();
      assert.ok(await p.locator('.tq-clues img[src$="q_casa.png"]').count());
      await findWord(p, 'CASA', how);
      await findWord(p, 'NUBE', how);
    },
  },
  {
    name: 'spelling', pos: 7,
    incomplete: (p) => p.getByRole('combobox', { name: T('gapN', { n: 1 }) }).selectOption('v'),
    wrong: async (p) => {
      await p.getByRole('combobox', { name: T('gapN', { n: 2 }) }).selectOption('v');
      await p.getByRole('combobox', { name: T('gapN', { n: 3 }) }).selectOption('b');
    },
    right: async (p, how) => {
      const want = ['v', 'b', 'v'];
      for (let i = 0; i < 3; i++) {
        const box = p.getByRole('combobox', { name: T('gapN', { n: i + 1 }) });
        if (how === 'keyboard') {
          await tabTo(p, box);
          await p.keyboard.type(want[i]); // a closed list box picks the option by its first letter
        } else await box.selectOption(want[i]);
      }
    },
  },
  {
    name: 'dictation', pos: 8,
    incomplete: async (p) => {
      assert.ok(await p.getByRole('button', { name: T('playSound'), exact: true }).count(), 'the dictation sound');
      // The browser's spelling checker would show the pupil which words are misspelt.
      assert.equal(await p.getByRole('textbox', { name: T('writeDictation') }).getAttribute('spellcheck'), 'false');
    },
    hint: new RegExp(T('hintWrite')),
    wrong: (p, how) => type(p, [[T('writeDictation'), 'the cat eat fish.']], how),
    afterWrong: async (p) => {
      assert.equal(await p.locator('.tq-diff del').textContent(), 'eat');
      assert.equal(await p.locator('.tq-diff ins').textContent(), 'eats');
      await p.getByText(T('showText')).click();
      assert.ok(await p.locator('.tq-reveal p', { hasText: 'The cat eats fish.' }).isVisible());
    },
    right: async (p, how) => {
      if (how === 'keyboard') {
        await tabTo(p, p.getByRole('textbox', { name: T('writeDictation') }));
        await p.keyboard.press('Control+A');
        await p.keyboard.type('The  cat eats fish.');
      } else await p.getByRole('textbox', { name: T('writeDictation') }).fill('The cat eats fish.');
    },
  },
  {
    name: 'secret word with exact letters', pos: 9, selfFinishing: true,
    right: async (p, how) => {
      if (how === 'keyboard') {
        await tabTo(p, p.locator('.tq-word'));
        await p.keyboard.type('pinguo');
      } else for (const ch of ['P', 'I', 'N', 'G', 'U', 'O']) await letterKey(p, ch).click();
      assert.match(await p.locator('.tq-word').getAttribute('aria-label'), /P i n g _ i n o$/, 'u is not ü');
      assert.equal(await letterKey(p, 'U').isDisabled(), true, 'a used key is disabled');
      // The on-screen keyboard has the word's letters its set lacks. By keyboard: its button (the
      // test's keyboard layout has no ü key).
      if (how === 'keyboard') {
        await tabTo(p, letterKey(p, 'Ü'));
        await p.keyboard.press('Enter');
      } else await letterKey(p, 'Ü').click();
    },
  },
  {
    name: 'questions in any order', pos: 10,
    incomplete: async (p) => {
      const shown = await p.locator('.tq-qtext').allTextContents();
      assert.deepEqual([...shown].sort(), ['2 + 2?', '3 + 3?', '4 + 4?']);
      assert.notDeepEqual(shown, ['2 + 2?', '3 + 3?', '4 + 4?'], 'shuffled without modo 1');
    },
    wrong: (p, how) => type(p, [['2 + 2?', '4'], ['3 + 3?', '6'], ['4 + 4?', '9']], how),
    right: (p, how) => type(p, [['2 + 2?', '4'], ['3 + 3?', '6'], ['4 + 4?', '8']], how),
  },
];

for (const row of CASES) {
  test(`${row.name}: incomplete, wrong and right by mouse`, () => runCase(browser, pub, row, { ignore: row.ignore || [] }));
  test(`${row.name}: right by keyboard alone`, () => runCase(browser, pub, row, { how: 'keyboard', ignore: row.ignore || [] }));
}

test('word search by touch', () => runCase(browser, pub, CASES[4], { how: 'touch' }));

test('answers are kept when the pupil leaves a page and comes back; try again clears them', async () => {
  const o = await openBook(browser, pub, { npax: 3 });
  const { page } = o;
  try {
    await page.getByRole('textbox', { name: 'Capital of Spain?' }).fill('Madrid');
    await goTo(page, 4);
    await goTo(page, 3);
    assert.equal(await page.getByRole('textbox', { name: 'Capital of Spain?' }).inputValue(), 'Madrid');
    await page.getByRole('textbox', { name: 'Capital of Portugal?' }).fill('Paris');
    await page.getByRole('textbox', { name: 'A tree in Spanish?' }).fill('árbol');
    await checkButton(page).click();
    await waitCall(o, 'avmal', 3);
    assert.match(await message(page), /Not yet/);
    await page.getByRole('button', { name: T('tryAgain'), exact: true }).click();
    assert.equal(await page.getByRole('textbox', { name: 'Capital of Spain?' }).inputValue(), '');
    expectClean(o);
  } finally {
    await o.close();
  }
});

test('every page fits a 640×400 window without scrolling sideways, every control named',
  () => layoutCheck(browser, pub, 10, { ignore: MISSING }));
