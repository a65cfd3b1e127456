// What the identification pages ask and how an answer scores, without any DOM: identify images
// (11), identify sounds (22), identify images 2 (44) and choose (24).
import { attr, incomplete, scored } from './matching-rules.js';

/**
 * How the pupil answers: 'type' (write each name), 'names' (drag the names onto the pictures or
 * sounds) or 'pictures' (drag the pictures onto the numbered sounds).
 * Type 11: `modo` 3 drags, anything else types. Type 22: 4 drags names, 5 drags pictures, anything
 * else types. Type 44 always drags its texts.
 */
export function answerMode(type, modo) {
  const m = String(modo ?? '').trim();
  if (type === 11) return m === '3' ? 'names' : 'type';
  if (type === 22) return m === '4' ? 'names' : m === '5' ? 'pictures' : 'type';
  return 'names';
}

/**
 * The questions of an identification page: `asks` are the items the pupil answers (in file
 * order), `tiles` what is dragged (names, or picture references in 'pictures' mode).
 * Typed and dragged names need a name; sounds pages need the sound; in 'pictures' mode every
 * picture is a tile, those without a sound being decoys. The items are the `cousa` elements
 * {pic, name, son} (five at most, three on type 44); one without a picture is left out.
 */
export function identifyModel(type, page) {
  const mode = answerMode(type, page.text('modo'));
  const all = page.all('cousa').map((e) => ({ pic: e.text.trim(), name: attr(e, 'nome'), son: attr(e, 'son') }))
    .filter((it) => it.pic).slice(0, type === 44 ? 3 : 5);
  const pictures = mode === 'pictures';
  const asks = all.filter((it) => (type !== 22 || it.son) && (pictures || it.name));
  return { mode, asks, tiles: pictures ? all.map((it) => it.pic) : asks.map((it) => it.name) };
}

/** The indexes of `list` whose item passes `test(item, index)`. */
const indexes = (list, test) => list.flatMap((x, i) => (test(x, i) ? [i] : []));

/**
 * Scores typed answers against the expected names with `same(answer, expected)`. Incomplete while
 * an answer is blank. Returns {result, wrong: [indexes]}.
 */
export function scoreTyped(names, answers, same) {
  if (names.some((_, i) => !String(answers[i] ?? '').trim())) return incomplete();
  return scored(indexes(names, (n, i) => !same(answers[i], n)));
}

/** Type 24: the six cards {text, pic, right}; a card with neither text nor picture is left out. */
export function chooseModel(page) {
  const cards = page.all('etiqueta').map((e) => ({ text: attr(e, 'texto'), pic: attr(e, 'imaxe'), right: e.text.trim() === '1' }))
    .filter((c) => c.text || c.pic);
  const colour = page.text('cfondo').trim();
  return { cards, colour: /^[0-9a-f]{6}$/i.test(colour) ? `#${colour}` : '' };
}

/**
 * Scores the chosen cards: right when they are exactly the right ones. Nothing chosen is
 * incomplete, unless no card is right (then choosing none is the answer). `wrong` lists the
 * chosen cards that are not right; missed right cards are not marked, so a check never shows
 * the answer.
 */
export function scoreChoice(cards, chosen) {
  if (cards.some((c) => c.right) && !cards.some((_, i) => chosen[i])) return incomplete();
  const wrong = indexes(cards, (c, i) => chosen[i] && !c.right);
  return { result: wrong.length || cards.some((c, i) => c.right && !chosen[i]) ? 'wrong' : 'right', wrong };
}

/** Black or white, whichever reads better on background colour `hex` ("#rrggbb"). */
export function inkOn(hex) {
  const m = /^#?([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(hex || '');
  if (!m) return '';
  // The relative luminance of one channel.
  const lin = (x) => {
    const c = parseInt(x, 16) / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  const l = 0.2126 * lin(m[1]) + 0.7152 * lin(m[2]) + 0.0722 * lin(m[3]);
  return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? '#000000' : '#ffffff';
}
