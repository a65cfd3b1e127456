// What the pupil answered on a page, as plain text for the learning platform's report. A view may
// say it itself (`view.answer()`); otherwise the page's own form controls are read: the options
// ticked (by their labels), the words typed and the entries chosen, in page order.

/** The text one control holds as an answer ('' for none). */
function controlText(c) {
  if (c.type === 'radio' || c.type === 'checkbox') {
    return c.checked ? (c.labels?.[0]?.textContent || c.getAttribute('aria-label') || c.value) : '';
  }
  if (c.tagName === 'SELECT') return c.value === '' ? '' : c.selectedOptions[0]?.textContent;
  return /^(button|submit|reset|hidden|image|file)$/.test(c.type) ? '' : c.value;
}

export function answerText(view) {
  try {
    const own = view.answer?.();
    if (own) return String(own);
  } catch (e) { /* read the controls instead */ }
  return [...view.el.querySelectorAll('input, select, textarea')]
    .map((c) => (controlText(c) || '').replace(/\s+/g, ' ').trim())
    .filter(Boolean)
    .join('; ');
}
