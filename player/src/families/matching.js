// Page family "matching": types 6, 13, 46, 47.
// Not built yet: the page host shows these types as a "not available yet" card.
export default { types: [], build: null };
