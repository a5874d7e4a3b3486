// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "quiz.h"

#include "board/announcer.h"
#include "board/extensions.h"
#include "board/operations.h"
#include "game/evening.h"
#include "game/keeper.h"
#include "key_buzzers.h"
#include "phone_buzzers.h"
#include "platform/program.h"
#include "platform/sound.h"
#include "timer_face.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QPointer>
#include <algorithm>

namespace quiz {

namespace ops = board::operations;
using Moment = game::Evening::Moment;

namespace {

// How often a running timer is looked at: the number turns within this of its second.
constexpr int tickerMs = 50;
// Key under which the timer's length is kept among the game's kept settings: keepLength writes it
// as a decimal number and the extension's loaded step reads it back.
constexpr char lengthSetting[] = "answer-seconds";

// The board's timer face lives in a function-local static so loaded can make it and unloading or
// detach can delete it; the QPointer turns null if the widget goes some other way, and deleting a
// null pointer does nothing.
QPointer<TimerFace>& face() {
    static QPointer<TimerFace> shown;
    return shown;
}

// The key-buzzer filter is held the same way as the face: made on load, deleted on unload and
// detach.
QPointer<KeyBuzzers>& keyBuzzers() {
    static QPointer<KeyBuzzers> filter;
    return filter;
}

// The board listener that attach makes is held here so detach can disconnect exactly that one.
QMetaObject::Connection& listening() {
    static QMetaObject::Connection connection;
    return connection;
}

} // namespace

// Never destroyed: its timer and the phones' server must not outlive the application's event loop in a
// destructor run after main() has returned.
Quiz& Quiz::instance() {
    static Quiz* one = new Quiz;
    return *one;
}

Quiz::Quiz() {
    // At 50 ms the shown number turns at most 50 ms after its second has passed, and PreciseTimer
    // keeps the ticks from drifting coarser than that.
    ticker_.setInterval(tickerMs);
    ticker_.setTimerType(Qt::PreciseTimer);
    connect(&ticker_, &QTimer::timeout, this, &Quiz::tick);
    // A clock is installed before anything can call now(), and the phones come last because they
    // are handed this object.
    setClock({});
    phones_ = new PhoneBuzzers(*this);
}

// An empty function means the default clock: a QElapsedTimer started here and held by a shared_ptr
// so every copy of the lambda keeps it alive. Times are then milliseconds since this call.
void Quiz::setClock(std::function<qint64()> clock) {
    if (!clock) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        clock = [started] { return started->elapsed(); };
    }
    clock_ = std::move(clock);
}

qint64 Quiz::now() const {
    return clock_();
}

ops::Team Quiz::teamOf(int slot) {
    // Copies the board's team list and looks the slot up in it; a slot not in play gets a default
    // Team, so record and say then carry an empty name.
    const QList<ops::Team> teams = ops::view().teams;
    const auto found =
        std::find_if(teams.cbegin(), teams.cend(), [slot](const ops::Team& t) { return t.slot == slot; });
    return found == teams.cend() ? ops::Team{} : *found;
}

void Quiz::say(std::function<QString()> words) {
    // Only the function is kept: lastSaid calls it at every read, so tr picks the language spoken
    // at that moment.
    lastSaid_ = std::move(words);
}

QString Quiz::lastSaid() const {
    // Before anything has been said, and after detach, this is an empty string.
    return lastSaid_ ? lastSaid_() : QString();
}

// The race's start sound owns the speaker: nothing of the quiz plays over a race or a celebration.
void Quiz::sound(const QString& file) {
    const ops::Busy busy = ops::busy();
    // Muting silences every quiz sound, whether the board is busy or not.
    if (muted_ || busy == ops::Busy::Racing || busy == ops::Busy::Celebrating)
        return;
    platform::Sound::current().PlayAsync(platform::dataFile(file));
}

void Quiz::record(Moment moment, int slot, int value) {
    // With no evening named, nothing is recorded and the game is not kept. Timer moments pass slot
    // -1 and so carry no team name.
    if (game::evening().name().isEmpty())
        return;
    game::evening().quizMoment(moment, static_cast<game::Int16>(slot),
                               slot < 0 ? QString() : teamOf(slot).name, value);
    ops::keepTheGame();
}

void Quiz::runTicker() {
    // The ticker runs exactly while the timer is shown (running, paused or at time up), so each
    // state change must end with this call, or a hidden timer keeps waking the program.
    if (timer_.isShown())
        ticker_.start();
    else
        ticker_.stop();
}

// ---- the answer timer ----

void Quiz::startOrPauseTimer() {
    // One reading of the clock serves the whole change, so pause, resume and start all agree on
    // the instant.
    const qint64 at = now();
    switch (timer_.state()) {
    case AnswerTimer::State::Running:
        timer_.pause(at);
        say([] { return tr("타이머를 멈췄습니다."); });
        break;
    case AnswerTimer::State::Paused:
        timer_.resume(at);
        say([] { return tr("타이머가 다시 갑니다."); });
        break;
    case AnswerTimer::State::Hidden:
    case AnswerTimer::State::TimeUp:
        // From Hidden or TimeUp the timer starts over from its whole length. If buzzers are set to
        // open with the timer and the round does not already take presses, they open here too;
        // otherwise they are left alone.
        timer_.start(at);
        say([length = timer_.length()] { return tr("타이머 %1초를 시작했습니다.").arg(length); });
        record(Moment::TimerStarted, -1, timer_.length());
        if (opensWithTimer_ && !round_.takesPresses())
            round_.open();
        break;
    }
    runTicker();
    emit changed();
}

void Quiz::stopTimer() {
    // A hidden timer is left as it is: nothing is said and no signal goes out.
    if (!timer_.isShown())
        return;
    timer_.stop();
    say([] { return tr("타이머를 껐습니다."); });
    runTicker();
    emit changed();
}

bool Quiz::setTimerLength(int seconds) {
    // A refused length (outside what AnswerTimer accepts) changes nothing, so it is neither kept
    // nor signalled.
    if (!timer_.setLength(seconds))
        return false;
    keepLength();
    emit changed();
    return true;
}

void Quiz::keepLength() {
    game::keptSettings().insert(lengthSetting, QByteArray::number(timer_.length()));
    ops::keepTheGame();
}

void Quiz::tick() {
    // advance reports what happened since the last tick. A marked second plays the tick sound,
    // except the one that ends the time, which plays the end sound instead.
    const AnswerTimer::Step step = timer_.advance(now());
    if (step.tick && !step.timeUp)
        sound(QStringLiteral("tick.wav"));
    if (step.timeUp) {
        sound(QStringLiteral("timeup.wav"));
        record(Moment::TimeUp, -1);
        // Time is up for everyone: whoever buzzed still answers, nobody else may.
        if (round_.isOpen())
            round_.close();
        say([] { return tr("시간 종료!"); });
    }
    // changed goes out only when the shown second turns, time runs out or the timer hides, not on
    // every 50 ms tick.
    if (step.secondChanged || step.timeUp || step.hidden)
        emit changed();
    runTicker();
}

// ---- sound ----

void Quiz::setMuted(bool muted) {
    // Setting the same value again sends no signal.
    if (muted_ == muted)
        return;
    muted_ = muted;
    emit changed();
}

// ---- the buzzers ----

void Quiz::openOrCloseBuzzers() {
    // Decides by takesPresses, the same test the desk uses for its button's caption, so F9 always
    // does what that button says.
    if (round_.takesPresses())
        closeBuzzers();
    else
        openBuzzers();
}

bool Quiz::openBuzzers() {
    const bool opened = round_.open();
    // already is worked out when this is said: true when opening failed because the round already
    // takes presses. When the failure has some other cause, the words say that no team can press.
    say([opened, already = !opened && round_.takesPresses()] {
        return opened    ? tr("버저를 열었습니다.")
               : already ? tr("버저가 이미 열려 있습니다.")
                         : tr("버저를 누를 수 있는 팀이 없습니다.");
    });
    emit changed();
    return opened;
}

void Quiz::closeBuzzers() {
    round_.close();
    say([] { return tr("버저를 닫았습니다."); });
    emit changed();
}

BuzzerRound::Outcome Quiz::press(int slot, Source source) {
    const qint64 at = now();
    // The outcome fixes the rest. First pauses a running timer at the press's own instant and
    // records a gap of 0; Listed records the last press's gap after the first in ms.
    const BuzzerRound::Outcome outcome = round_.press(slot, at, source);
    // Looked up before the switch so every message below can use it; it is empty for a slot not in
    // play.
    const QString name = teamOf(slot).name;
    switch (outcome) {
    case BuzzerRound::Outcome::First:
        if (timer_.state() == AnswerTimer::State::Running)
            timer_.pause(at);
        runTicker();
        sound(QStringLiteral("buzz.wav"));
        record(Moment::Buzz, slot, 0);
        say([name] { return tr("%1 팀이 먼저 눌렀습니다!").arg(name); });
        break;
    case BuzzerRound::Outcome::Listed:
        record(Moment::Buzz, slot, static_cast<int>(round_.presses().last().afterFirstMs));
        break;
    case BuzzerRound::Outcome::EarlyLockout:
        record(Moment::LockedOut, slot);
        say([name] { return tr("%1 팀이 미리 눌러 1초 동안 잠깁니다.").arg(name); });
        break;
    case BuzzerRound::Outcome::Late:
    case BuzzerRound::Outcome::Closed:
    case BuzzerRound::Outcome::LockedOut:
    case BuzzerRound::Outcome::NotPlaying:
        // Refused presses record nothing, say nothing and send no signal, so lastSaid keeps the
        // previous words.
        return outcome;
    }
    emit changed();
    return outcome;
}

bool Quiz::correct() {
    // A negative slot means no team had won the buzzer. The refusal is still said and signalled so
    // the operator sees it.
    const int team = round_.correct();
    if (team < 0) {
        say([] { return tr("먼저 누른 팀이 없습니다."); });
        emit changed();
        return false;
    }
    // A right answer ends the question's clock: the timer is hidden and runTicker then stops the
    // ticker.
    timer_.stop();
    runTicker();
    record(Moment::Correct, team);
    say([name = teamOf(team).name] { return tr("%1 팀 정답!").arg(name); });
    emit changed();
    return true;
}

bool Quiz::wrong() {
    const int team = round_.wrong();
    if (team < 0) {
        say([] { return tr("먼저 누른 팀이 없습니다."); });
        emit changed();
        return false;
    }
    // Only when the round reopens for the other teams does the clock go on: it was paused by the
    // first press and now resumes from now, not from the press.
    if (round_.isOpen() && timer_.state() == AnswerTimer::State::Paused)
        timer_.resume(now());
    runTicker();
    record(Moment::Wrong, team);
    say([name = teamOf(team).name, open = round_.isOpen()] {
        return open ? tr("%1 팀 오답: 다른 팀이 누를 수 있습니다.").arg(name)
                    : tr("%1 팀 오답: 누를 수 있는 팀이 더 없습니다.").arg(name);
    });
    emit changed();
    return true;
}

void Quiz::setOpensWithTimer(bool on) {
    opensWithTimer_ = on;
    emit changed();
}

void Quiz::setLockOutEarlyPresses(bool on) {
    round_.setLockOutEarlyPresses(on);
    emit changed();
}

QString Quiz::whyNotABuzzerKey(QKeyCombination key) {
    const int k = key.key();
    // Any modifier other than Shift and Keypad is refused, so Ctrl+A cannot be a buzzer key but
    // Shift+A can.
    if (key.keyboardModifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return tr("Ctrl, Alt과 함께 누르는 키는 버저로 쓸 수 없습니다.");
    // Qt numbers its non-character keys from Escape up through Direction_R (function keys, arrows,
    // modifiers and the like). F7 and F9 fall in that range, so the board's own keys can never
    // also be a team's key.
    if ((k >= Qt::Key_Escape && k <= Qt::Key_Direction_R) || k == Qt::Key_unknown || k == 0)
        return tr("이 키는 프로그램이 쓰는 키라 버저로 쓸 수 없습니다.");
    return {};
}

bool Quiz::setKey(int slot, QKeyCombination key) {
    if (!whyNotABuzzerKey(key).isEmpty())
        return false;
    // Shift is dropped and only Keypad is kept: Shift+A and A are the same key, while the keypad's
    // 1 differs from the top row's 1.
    const QKeyCombination plain(key.keyboardModifiers() & Qt::KeypadModifier, key.key());
    // Any other team holding the key loses it, so each key belongs to at most one slot; the insert
    // then replaces this slot's own old key.
    keys_.removeIf([&](std::pair<const int&, QKeyCombination&> entry) { return entry.second == plain; });
    keys_.insert(slot, plain);
    emit changed();
    return true;
}

void Quiz::clearKey(int slot) {
    // changed is signalled only when the slot actually had a key.
    if (keys_.remove(slot))
        emit changed();
}

int Quiz::slotOfKey(QKeyCombination key) const {
    // Normalised as setKey stores it, so a press made with Shift held still finds its team.
    // Because setKey keeps each key unique, the first match is the only one.
    const QKeyCombination plain(key.keyboardModifiers() & Qt::KeypadModifier, key.key());
    for (auto it = keys_.cbegin(); it != keys_.cend(); ++it)
        if (it.value() == plain)
            return it.key();
    return -1;
}

void Quiz::teamsChanged() {
    // The slots are compared in the board's order, so a reordering also counts as a change for the
    // round.
    QList<int> playing;
    for (const ops::Team& team : ops::view().teams)
        playing.append(team.slot);
    if (playing == round_.teams())
        return;
    round_.setTeams(playing);
    emit changed();
}

// ---- on the board ----

void Quiz::attach() {
    board::extensions::Extension quiz;
    // A kept length is used only when it parses and is a valid length; otherwise the current
    // length stays. The round learns the teams before any key can open it.
    quiz.loaded = [] {
        Quiz& q = instance();
        // A game continued after a crash brings the length it was played with.
        bool ok = false;
        const int kept = game::keptSettings().value(lengthSetting).toInt(&ok);
        if (ok && AnswerTimer::isLength(kept))
            q.timer_.setLength(kept);
        q.teamsChanged();
        board::extensions::addKey(QKeySequence(Qt::Key_F7), [] { instance().startOrPauseTimer(); });
        board::extensions::addKey(QKeySequence(Qt::SHIFT | Qt::Key_F7), [] { instance().stopTimer(); });
        board::extensions::addKey(QKeySequence(Qt::Key_F9), [] { instance().openOrCloseBuzzers(); });
        face() = new TimerFace(board::extensions::window(), q);
        keyBuzzers() = new KeyBuzzers(q);
    };
    // Unloading hides the timer and closes the round but keeps the team keys and the phones as
    // they are; changed lets the screens drop what they showed.
    quiz.unloading = [] {
        Quiz& q = instance();
        q.timer_.stop();
        q.round_.close();
        q.runTicker();
        delete face();
        delete keyBuzzers();
        emit q.changed();
    };
    board::extensions::attach(QStringLiteral("quiz"), std::move(quiz));
    // The teams' phones are let go with the program, before the application object goes.
    static const QMetaObject::Connection ending = QObject::connect(
        qApp, &QCoreApplication::aboutToQuit, &instance(), [] { instance().phones_->setOn(false); });
    Q_UNUSED(ending);
    // The round's teams follow the board whenever a board loads or its teams change.
    listening() = board::listen(&instance(), [](const ops::View&, board::Changes what) {
        if (what & (board::Change::Loaded | board::Change::Teams))
            instance().teamsChanged();
    });
}

// Detach brings the quiz back to the state it had when constructed. The listen address goes back
// to every IPv4 address, since tests may have set the loopback, and the clock goes back to the
// default.
void Quiz::detach() {
    board::extensions::detach(QStringLiteral("quiz"));
    QObject::disconnect(listening());
    Quiz& q = instance();
    q.phones_->setOn(false);
    q.phones_->setListenAddress(QHostAddress::AnyIPv4);
    q.timer_ = AnswerTimer();
    q.round_ = BuzzerRound();
    q.keys_.clear();
    q.muted_ = false;
    q.opensWithTimer_ = false;
    q.lastSaid_ = nullptr;
    q.runTicker();
    delete face();
    delete keyBuzzers();
    q.setClock({});
}

} // namespace quiz
