// Page family "sentences": types 8, 18, 34, 48, 50.
// Not built yet: the page host shows these types as a "not available yet" card.
export default { types: [], build: null };
