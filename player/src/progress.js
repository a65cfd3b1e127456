// The pupil's progress as one short text, kept between visits (by the SCORM script in the
// platform's suspend data, and in the tab's session storage): "1;PAGE;FINISHED;" then one entry a
// page in file order, comma-separated: "" not answered, TRIES + "b" solved, TRIES + "m" answered
// wrongly so far. Trailing empty entries are left out, so a 99-page book takes at most about
// 400 characters. The page SCORM script reads the same text.

/** pages: one {solved, tries, last} (or null) a page in file order; at: the page shown; finished: the last page was reached. */
export function progressText({ at, finished, pages }) {
  const entries = pages.map((s) => {
    if (!s || !s.tries) return '';
    if (s.solved) return `${s.tries}b`;
    return s.last === 'wrong' ? `${s.tries}m` : '';
  });
  while (entries.length && entries[entries.length - 1] === '') entries.pop();
  return `1;${at};${finished ? 1 : 0};${entries.join(',')}`;
}

/** The progress of a book of `count` pages from its text, or null when the text is not one. */
export function readProgress(text, count) {
  const parts = String(text ?? '').split(';');
  if (parts.length !== 4 || parts[0] !== '1' || !/^\d+$/.test(parts[1])) return null;
  const at = Number(parts[1]);
  const pages = [];
  const entries = parts[3] ? parts[3].split(',') : [];
  for (let i = 0; i < entries.length && i < count; i++) {
    const m = /^(\d+)([bm])$/.exec(entries[i]);
    if (m) pages[i] = { tries: Number(m[1]), solved: m[2] === 'b' };
  }
  return { at: at >= 1 && at <= count ? at : 1, finished: parts[2] === '1', pages };
}
