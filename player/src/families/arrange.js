// Page family "arrange": types 7, 14, 20, 23, 30, 32, 35.
// Not built yet: the page host shows these types as a "not available yet" card.
export default { types: [], build: null };
