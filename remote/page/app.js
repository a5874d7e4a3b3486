// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
'use strict';
// The phone's side of the remote: pair once, then show the board as the laptop pushes it and send what
// the operator does. The program decides everything, its colours and its words included; this page only
// shows its answers. Its own words come in the phone's language (texts.js).
(() => {
  const $ = (id) => document.getElementById(id);
  const { t } = texts;
  let board = null;
  let socket = null;
  let retries = 0;

  function say(text, ok) {
    $('message').textContent = text || '';
    $('message').className = ok ? 'ok' : 'error';
  }

  async function post(path, body) {
    try {
      const response = await fetch(path, {
        method: 'POST', credentials: 'same-origin',
        headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body || {}),
      });
      const answer = await response.json().catch(() => ({}));
      return { status: response.status, text: answer.message || answer.error || '' };
    } catch (e) {
      return {
        status: 0, text: t('노트북에 닿지 않습니다. 같은 와이파이에 있는지 확인하세요.'),
      };
    }
  }

  function showPairing(note) {
    board = null;
    $('pairing').hidden = false;
    $('board').hidden = true;
    $('commands').hidden = true;
    $('status').textContent = t('연결되어 있지 않습니다');
    $('status').className = '';
    if (note) say(note, false);
  }

  function render(b) {
    board = b;
    $('pairing').hidden = true;
    $('board').hidden = false;
    $('commands').hidden = false;
    const busy = b.busy;
    $('status').textContent = b.status;
    $('status').className = busy ? 'busy' : '';
    for (const id of ['start', 'winner', 'save']) $(id).disabled = busy;
    const list = $('teams');
    // Rows are rebuilt only when the teams change, so a number being typed is not lost.
    if (list.children.length !== b.teams.length) {
      list.replaceChildren(...b.teams.map(makeRow));
    }
    $('undo').disabled = busy || !b.canTakeBack;
    $('redo').disabled = busy || !b.canGiveBack;
    $('awards').replaceChildren(...(b.awards || []).map(awardRow));
    if (!(b.awards || []).length) {
      const none = document.createElement('li');
      none.className = 'none';
      none.textContent = t('아직 준 점수가 없습니다.');
      $('awards').append(none);
    }
    renderQuiz((b.parts || {}).quiz);
    b.teams.forEach((team, i) => {
      const row = list.children[i];
      row.style.setProperty('--row', team.colour);
      row.querySelector('.name').textContent = team.name;
      // The team's picture; its address changes with it, so the same one is fetched once.
      const picture = row.querySelector('.picture');
      if (team.picture && picture.getAttribute('src') !== team.picture) picture.src = team.picture;
      if (!team.picture) picture.removeAttribute('src');
      picture.hidden = !team.picture;
      row.querySelector('.score').textContent = team.score;
      const pending = row.querySelector('.pending');
      pending.textContent = team.pendingText;
      pending.className = team.pending < 0 ? 'pending minus' : 'pending';
      for (const control of row.querySelectorAll('input, button')) control.disabled = busy;
    });
  }

  // The quiz's part, when the program has one: the timer and the buzzers as the desk shows them.
  function renderQuiz(q) {
    $('quiz').hidden = !q;
    if (!q) return;
    const timer = {
      running: t('%1초', q.seconds), paused: t('%1초 (멈춤)', q.seconds), timeup: t('시간 종료!'),
    };
    $('quiz-seconds').textContent = timer[q.timer] || t('꺼짐 · %1초', q.length);
    $('quiz-seconds').className = q.marked || q.timer === 'timeup' ? 'marked' : '';
    if (document.activeElement !== $('quiz-length')) $('quiz-length').value = q.length;
    const buzzers = { open: t('열림'), won: t('%1 팀이 먼저 눌렀습니다', q.winner) };
    $('quiz-buzzers').textContent = buzzers[q.buzzers] || t('닫힘');
    $('quiz-open').textContent = q.buzzers === 'closed' ? t('버저 열기') : t('버저 닫기');
    $('quiz-correct').disabled = q.buzzers !== 'won';
    $('quiz-wrong').disabled = q.buzzers !== 'won';
    $('quiz-presses').replaceChildren(...q.presses.map((p, i) => {
      const row = document.createElement('li');
      row.textContent = i === 0 ? p.name : `${p.name} +${p.afterMs}ms`;
      return row;
    }));
    $('quiz-phones').checked = q.phones;
    $('quiz-mute').checked = q.muted;
  }

  // One award of the evening, newest first, in the program's words: taken back ones stay in the list,
  // struck through.
  function awardRow(a) {
    const row = document.createElement('li');
    row.className = a.takenBack ? 'award taken-back' : 'award';
    row.textContent = a.text;
    return row;
  }

  function makeRow(team) {
    const row = document.createElement('li');
    row.className = 'team';
    row.dataset.slot = team.slot;
    row.innerHTML = '<div class="team-head"><span class="who"><img class="picture" alt="" hidden>' +
      '<span class="name"></span></span><span><span class="score"></span>' +
      '<span class="pending"></span></span></div>' +
      '<form class="give" autocomplete="off"><button type="button" class="sign">±</button>' +
      '<input inputmode="decimal" maxlength="12">' +
      '<button type="submit" class="add"></button></form>';
    const input = row.querySelector('input');
    row.querySelector('.sign').setAttribute('aria-label', t('부호 바꾸기'));
    input.placeholder = t('점수');
    input.setAttribute('aria-label', t('줄 점수'));
    row.querySelector('.add').textContent = t('주기');
    row.querySelector('.sign').addEventListener('click', () => {
      input.value = input.value.startsWith('-') ? input.value.slice(1) : '-' + input.value;
      input.focus();
    });
    row.querySelector('form').addEventListener('submit', async (event) => {
      event.preventDefault();
      const answer = await post('/api/points', { team: team.slot, points: input.value });
      if (answer.status === 200) input.value = '';
      handle(answer);
    });
    return row;
  }

  function handle(answer) {
    if (answer.status === 403 && board) {
      showPairing(answer.text);
      return;
    }
    say(answer.text, answer.status === 200);
  }

  function listen() {
    if (socket) socket.close();
    socket = new WebSocket(`ws://${location.host}/api/events`);
    socket.onmessage = (event) => { retries = 0; render(JSON.parse(event.data)); };
    socket.onclose = () => {
      socket = null;
      if (!board) return;
      $('status').textContent = t('연결이 끊겼습니다. 다시 잇는 중…');
      // Bounded: after a minute of failures the operator reloads the page.
      if (++retries <= 30) setTimeout(start, 2000);
    };
  }

  async function start() {
    let response;
    try {
      response = await fetch('/api/state', { credentials: 'same-origin' });
    } catch (e) {
      if (board && ++retries <= 30) setTimeout(start, 2000);
      return;
    }
    if (response.status !== 200) {
      showPairing(board ? t('이 휴대폰의 연결이 끝났습니다. 다시 연결하세요.') : '');
      return;
    }
    render(await response.json());
    listen();
  }

  async function pairWith(body) {
    const answer = await post('/api/pair', body);
    if (answer.status === 200) {
      say(answer.text, true);
      await start();
    } else {
      showPairing(answer.text);
    }
  }

  $('pair-form').addEventListener('submit', (event) => {
    event.preventDefault();
    pairWith({ code: $('code').value.replace(/\s/g, '') });
  });
  $('start').addEventListener('click', async () => handle(await post('/api/start')));
  $('winner').addEventListener('click', async () => handle(await post('/api/winner')));
  $('save').addEventListener('click', async () => handle(await post('/api/save')));
  $('undo').addEventListener('click', async () => handle(await post('/api/undo')));
  $('redo').addEventListener('click', async () => handle(await post('/api/redo')));
  const quiz = (action, body) => async () => handle(await post(`/api/part/quiz/${action}`, body));
  $('quiz-timer').addEventListener('click', quiz('timer'));
  $('quiz-timer-stop').addEventListener('click', quiz('timer-stop'));
  $('quiz-open').addEventListener('click', quiz('buzzers'));
  $('quiz-correct').addEventListener('click', quiz('correct'));
  $('quiz-wrong').addEventListener('click', quiz('wrong'));
  $('quiz-length-form').addEventListener('submit', (event) => {
    event.preventDefault();
    quiz('length', { seconds: Number($('quiz-length').value) })();
  });
  $('quiz-phones').addEventListener('change', () => quiz('phones', { on: $('quiz-phones').checked })());
  $('quiz-mute').addEventListener('change', () => quiz('mute', { on: $('quiz-mute').checked })());

  // The QR code carries the pairing secret after '#', which never leaves the phone except to pair.
  // The secret leaves the address bar at once; the page speaks its language before it shows anything
  // the program says.
  const secret = new URLSearchParams(location.hash.slice(1)).get('k');
  if (secret) history.replaceState(null, '', '/');
  texts.ready.then(() => (secret ? pairWith({ secret }) : start()));
})();
