// What the pupil answered on a page, as plain text for the learning platform's report. A view may
// say it itself (`view.answer()`); otherwise the page's own form controls are read: the options
// ticked (by their labels), the words typed and the entries chosen, in page order.

const TYPED = new Set(['text', 'search', 'number', 'tel', 'email', 'url', '']);

function labelOf(c) {
  const label = c.labels && c.labels[0] ? c.labels[0].textContent : '';
  return (label || c.getAttribute('aria-label') || c.value || '').trim();
}

export function answerText(view) {
  if (typeof view.answer === 'function') {
    try {
      const own = view.answer();
      if (own) return String(own);
    } catch (e) { /* fall back to the controls */ }
  }
  const parts = [];
  for (const c of view.el.querySelectorAll('input, select, textarea')) {
    if (c.tagName === 'SELECT') {
      const o = c.selectedOptions[0];
      if (o && o.value !== '') parts.push(o.textContent.trim());
    } else if (c.tagName === 'TEXTAREA' || TYPED.has(c.type)) {
      if (c.value.trim()) parts.push(c.value.trim());
    } else if ((c.type === 'radio' || c.type === 'checkbox') && c.checked) {
      parts.push(labelOf(c));
    }
  }
  return parts.filter(Boolean).join('; ').replace(/\s+/g, ' ').trim();
}
