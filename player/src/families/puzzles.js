// Page family "puzzles": types 3, 17, 39.
// Not built yet: the page host shows these types as a "not available yet" card.
export default { types: [], build: null };
