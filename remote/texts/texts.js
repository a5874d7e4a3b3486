// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
'use strict';
// A page's words in its language. The page holds them in Korean, their source, and works so on its own;
// the program that serves it answers texts.json beside it with their translation, {Korean: translated},
// in the language the page speaks (the phone's, or the program's for the audience), and names that
// language in Content-Language. Korean gets an empty table. Elements marked data-t have their text and
// their aria-label, placeholder and title replaced at load; the page's script says what it builds with
// t().
const texts = (() => {
  let table = {};

  // A text in the page's language; %1, %2, ... take the values given, where the language puts them.
  function t(text, ...values) {
    const own = Object.prototype.hasOwnProperty.call(table, text) && typeof table[text] === 'string';
    return (own ? table[text] : text).replace(/%(\d+)/g, (whole, n) => (
      n >= 1 && n <= values.length ? String(values[n - 1]) : whole));
  }

  function apply() {
    for (const element of document.querySelectorAll('[data-t]')) {
      for (const name of ['aria-label', 'placeholder', 'title']) {
        if (element.hasAttribute(name)) element.setAttribute(name, t(element.getAttribute(name)));
      }
      // Only an element of text alone: one that holds others keeps them.
      if (element.children.length === 0 && element.textContent.trim()) {
        element.textContent = t(element.textContent.trim());
      }
    }
  }

  // Settled either way: without a table the page stays in Korean.
  const ready = fetch('texts.json', { cache: 'no-store' }).then(async (response) => {
    if (!response.ok) return;
    const answer = await response.json();
    if (answer && typeof answer === 'object' && !Array.isArray(answer)) table = answer;
    const language = response.headers.get('Content-Language');
    if (language && /^[A-Za-z]{2,3}(-[A-Za-z0-9]+)*$/.test(language)) {
      document.documentElement.lang = language;
    }
    apply();
  }).catch(() => {});

  return { t, ready };
})();
