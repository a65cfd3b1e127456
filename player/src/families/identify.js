// Page family "identify": types 11, 22, 24, 44.
// Not built yet: the page host shows these types as a "not available yet" card.
export default { types: [], build: null };
