// Page family "numbers": types 25, 26, 33, 40, 41.
// Not built yet: the page host shows these types as a "not available yet" card.
export default { types: [], build: null };
