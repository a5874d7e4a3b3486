// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
'use strict';
// The audience view: the board as the room sees it, live. It only listens: what it is sent is what the
// projector shows, and it sends nothing but the answers browsers give by themselves. When the program is
// gone it says so and comes back by itself. Its words are in the program's language (texts.js).
(() => {
  const $ = (id) => document.getElementById(id);
  const { t } = texts;
  const base = location.pathname.replace(/[^/]*$/, '');
  const overlay = document.body.classList.contains('overlay');
  let retry = 0;

  // A solid colour behind the overlay for tools that cannot take transparency: ?bg=00ff00.
  const background = new URLSearchParams(location.search).get('bg');
  if (overlay && background && /^[0-9a-fA-F]{6}$/.test(background)) {
    document.documentElement.style.background = `#${background}`;
    document.body.style.background = `#${background}`;
  }

  function row(team) {
    const li = document.createElement('li');
    li.className = 'team';
    li.dataset.slot = team.slot;
    li.innerHTML = '<div class="name"><img class="picture" alt="" hidden><span class="caption"></span></div>' +
      '<div class="track"><div class="bar"></div>' +
      '<div class="number"></div></div>';
    return li;
  }

  // The quiz as the board shows it: the answer timer's number (red in its last seconds) and the team that
  // pressed its buzzer first.
  function renderQuiz(view) {
    const shown = view.open && (view.timer || view.buzzed);
    $('quiz').hidden = !shown;
    $('quiz-timer').textContent = view.timer || '';
    $('quiz-timer').hidden = !view.timer;
    $('quiz-timer').classList.toggle('marked', !!view.timerMarked);
    $('quiz-buzzed').textContent = view.buzzed ? `🔔 ${view.buzzed}` : '';
    $('quiz-buzzed').hidden = !view.buzzed;
  }

  function render(view) {
    renderQuiz(view);
    const list = $('teams');
    if (!view.open) {
      list.replaceChildren();
      if (!overlay) $('status').textContent = t('점수판이 아직 열리지 않았습니다');
      if ($('max')) $('max').textContent = '';
      return;
    }
    $('status').textContent = '';
    if ($('max')) $('max').textContent = t('최대점수 %1', view.max);
    if (list.children.length !== view.teams.length) list.replaceChildren(...view.teams.map(row));
    document.body.style.setProperty('--rows', String(Math.max(view.teams.length, 1)));
    view.teams.forEach((team, i) => {
      const li = list.children[i];
      li.classList.toggle('celebrated', view.celebrating && view.celebrated.includes(team.slot));
      li.querySelector('.caption').textContent = team.name;
      // A picture's address changes with the picture: the same one is not fetched again.
      const picture = li.querySelector('.picture');
      if (team.picture && picture.getAttribute('src') !== team.picture) picture.src = team.picture;
      if (!team.picture) picture.removeAttribute('src');
      picture.hidden = !team.picture;
      const share = Math.max(0, Math.min(team.bar, 1));
      const bar = li.querySelector('.bar');
      bar.style.width = `${(share * 100).toFixed(2)}%`;
      bar.style.setProperty('--bar', team.colour);
      // The number stands past the bar's end, or inside it where the bar is long, as on the board.
      const number = li.querySelector('.number');
      number.textContent = team.shown;
      const inside = share > 0.8;
      number.classList.toggle('inside', inside);
      // Inside the bar the number takes the colour that reads on the team's, as the program chose it.
      number.style.color = inside && /^#[0-9a-fA-F]{6}$/.test(team.textColour) ? team.textColour : '';
      number.style.left = inside ? '' : `${(share * 100).toFixed(2)}%`;
      number.style.right = inside ? `${((1 - share) * 100).toFixed(2)}%` : '';
    });
  }

  function listen() {
    const socket = new WebSocket(`ws://${location.host}${base}events`);
    socket.onopen = () => { retry = 0; };
    socket.onmessage = (event) => render(JSON.parse(event.data));
    socket.onclose = () => {
      $('status').textContent = t('연결이 끊겼습니다 — 다시 연결하는 중');
      // Soon at first, then every five seconds, for as long as it takes: the program may come back.
      retry = Math.min(retry + 1, 5);
      setTimeout(listen, retry * 1000);
    };
  }

  texts.ready.then(listen);
})();
