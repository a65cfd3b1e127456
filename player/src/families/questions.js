// Page family "questions": types 1, 4, 10, 19, 43, 45.
// Not built yet: the page host shows these types as a "not available yet" card.
export default { types: [], build: null };
