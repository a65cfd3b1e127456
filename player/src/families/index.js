// The page families, one module each. A type that no family claims is shown as a card saying it
// cannot be shown yet; a family claims a type by listing it in its `types`.
import info from './info.js';
import links from './links.js';
import questions from './questions.js';
import sentences from './sentences.js';
import matching from './matching.js';
import identify from './identify.js';
import puzzles from './puzzles.js';
import arrange from './arrange.js';
import numbers from './numbers.js';
import grids from './grids.js';
import panels from './panels.js';

export const families = [info, links, questions, sentences, matching, identify, puzzles, arrange,
  numbers, grids, panels];

/** The family module that shows page type `type`, or null. */
export function familyOf(type) {
  return families.find((f) => f.build && f.types.includes(type)) || null;
}
