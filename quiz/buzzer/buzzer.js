// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
'use strict';
// A team's buzzer. It listens for what the program says the button is now (the words are the program's,
// shown as sent) and sends one thing: a press. The press goes on pointerdown, not on click, which waits
// for the finger to lift: in a race for the first press those milliseconds decide. When the program is
// gone it says so and comes back by itself; when the program has ended this address, it says that and
// stays quiet. Its own words are in the phone's language (texts.js).
(() => {
  const $ = (id) => document.getElementById(id);
  const { t } = texts;
  const base = location.pathname.replace(/[^/]*$/, '');
  const button = $('buzzer');
  const looks = ['open', 'closed', 'first', 'locked', 'listed'];
  const addressEnded = 4404; // the program's closing code for an address it will not serve again
  let retry = 0;
  let ended = false;
  let pressing = false;

  const show = (text) => { $('status').textContent = text; };
  const isColour = (text) => typeof text === 'string' && /^#[0-9a-fA-F]{6}$/.test(text);

  // Black or white, whichever reads better on the team's colour, until the program names one.
  function readableOn(colour) {
    const [r, g, b] = [1, 3, 5].map((i) => parseInt(colour.substr(i, 2), 16));
    return 0.299 * r + 0.587 * g + 0.114 * b > 150 ? '#000000' : '#ffffff';
  }

  function paint(colour, textColour) {
    if (!isColour(colour)) return;
    button.style.setProperty('--team', colour);
    button.style.setProperty('--text', isColour(textColour) ? textColour : readableOn(colour));
  }

  function render(view) {
    if (typeof view.name === 'string') {
      $('name').textContent = view.name;
      document.title = t('%1 버저', view.name);
    }
    paint(view.colour, view.textColour);
    // The team's picture on its button; its address changes with it, so the same one is fetched once.
    if (typeof view.picture === 'string') {
      const picture = $('picture');
      if (view.picture && picture.getAttribute('src') !== view.picture) picture.src = view.picture;
      if (!view.picture) picture.removeAttribute('src');
      picture.hidden = !view.picture;
    }
    button.className = looks.includes(view.state) ? view.state : 'closed';
    if (typeof view.status === 'string') show(view.status);
  }

  function end() {
    ended = true;
    document.body.classList.add('ended');
    button.className = 'closed';
    button.disabled = true;
    show(t('이 버저 주소는 더 쓸 수 없습니다. 진행자에게 새 QR 코드를 받으세요.'));
  }

  async function press(event) {
    if (!event.isPrimary || event.button > 0 || ended || pressing) return;
    event.preventDefault();
    pressing = true;
    // A phone vibrates only after the player has touched the page once; before that the browser would
    // only complain.
    if (navigator.vibrate && (!navigator.userActivation || navigator.userActivation.hasBeenActive)) {
      navigator.vibrate(40);
    }
    try {
      const response = await fetch(`${base}press`, { method: 'POST', cache: 'no-store' });
      const answer = await response.json().catch(() => ({}));
      if (response.status === 404) end();
      else show(answer.message || answer.error || '');
    } catch (e) {
      show(t('버저를 보내지 못했습니다 — 연결을 확인하세요'));
    } finally {
      pressing = false;
    }
  }

  // A push that never opened may have been refused because the address is gone (the phone slept through
  // the moment it was ended): the page itself says so with a 404.
  async function stillServed() {
    try {
      const response = await fetch(base, { cache: 'no-store' });
      return response.status !== 404;
    } catch (e) {
      return true;
    }
  }

  function listen() {
    if (ended) return;
    let opened = false;
    const socket = new WebSocket(`ws://${location.host}${base}push`);
    socket.onopen = () => {
      opened = true;
      retry = 0;
      document.body.classList.remove('away');
    };
    socket.onmessage = (event) => render(JSON.parse(event.data));
    socket.onclose = async (event) => {
      if (event.code === addressEnded || (!opened && !(await stillServed()))) {
        end();
        return;
      }
      document.body.classList.add('away');
      show(t('연결이 끊겼습니다 — 다시 연결하는 중'));
      // Soon at first, then every five seconds, for as long as it takes: the program may come back.
      retry = Math.min(retry + 1, 5);
      setTimeout(listen, retry * 1000);
    };
  }

  paint(document.body.dataset.colour);
  button.addEventListener('pointerdown', press);
  // A long press would open the phone's menu over the button.
  button.addEventListener('contextmenu', (event) => event.preventDefault());
  listen();
})();
