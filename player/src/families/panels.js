// Page family "panels": types 27, 31, 37.
// Not built yet: the page host shows these types as a "not available yet" card.
export default { types: [], build: null };
