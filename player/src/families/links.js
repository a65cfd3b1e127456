// Page family "links": types 9, 12, 15, 16, 21, 28.
// Not built yet: the page host shows these types as a "not available yet" card.
export default { types: [], build: null };
