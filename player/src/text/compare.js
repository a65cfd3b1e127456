// Comparing a pupil's answer with the author's: blanks at the ends are ignored, inner runs of
// blanks count as one, case is ignored and straight and curly quotes are the same; accents
// count (á is not a). A "|" in the author's answer separates accepted alternatives.

const SINGLE = /[\u2018\u2019\u201A\u201B\u2032\u00B4\u0060]/g;
const DOUBLE = /[\u201C\u201D\u201E\u201F\u2033\u00AB\u00BB]/g;

/** The form in which two answers are compared. */
export function normalize(text) {
  return String(text ?? '')
    .normalize('NFC')
    .replace(SINGLE, "'")
    .replace(DOUBLE, '"')
    .replace(/[\s\u00A0]+/g, ' ')
    .trim()
    .toLowerCase();
}

/** The accepted answers of an author's answer text ("a|b" gives a and b; blanks dropped). */
export function alternatives(expected) {
  const all = String(expected ?? '').split('|').map((s) => s.trim());
  const some = all.filter((s) => s !== '');
  return some.length ? some : [''];
}

/** True when `answer` matches one of the alternatives of `expected`. */
export function compare(answer, expected) {
  const a = normalize(answer);
  return alternatives(expected).some((e) => normalize(e) === a);
}
