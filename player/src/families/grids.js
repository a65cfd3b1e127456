// Page family "grids": types 36, 49, 51.
// Not built yet: the page host shows these types as a "not available yet" card.
export default { types: [], build: null };
