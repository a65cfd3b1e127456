// Page family "info": types 2, 5, 29, 38, 42.
// Not built yet: the page host shows these types as a "not available yet" card.
export default { types: [], build: null };
