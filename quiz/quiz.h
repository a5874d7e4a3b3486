// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "answer_timer.h"
#include "board/operations.h"
#include "buzzer_round.h"
#include "game/evening.h"

#include <QHash>
#include <QKeyCombination>
#include <QObject>
#include <QTimer>
#include <functional>

// The quiz's rhythm on the board: the answer timer and the teams' buzzers, as the operator runs them from
// the board's keys, the operator's window and the phone. It tells every screen that shows them when
// anything changed (changed()); the screens read what they show from it. Every timer start and end, buzz,
// lock-out and answer is a line of the evening's record.
//
// The start sound of a race owns the speaker: the timer's ticks and end sound and the buzz stay silent
// while a race or a celebration runs (the race is never held back for them), and a race that starts over
// one of them cuts it off, as every new sound does.
namespace quiz {

class PhoneBuzzers;

class Quiz final : public QObject {
    Q_OBJECT
public:
    static Quiz& instance();

    // Hangs the quiz on the board: its keys (F7, Shift+F7, F9, the teams' keys), its face on the board
    // and its part of the operator's window. Detaching (tests) takes them away and resets it.
    static void attach();
    static void detach();

    // ---- the answer timer ----
    const AnswerTimer& timer() const { return timer_; }
    // F7: starts it (from its whole length), pauses it while it runs, resumes it while paused.
    void startOrPauseTimer();
    // Shift+F7: stops and hides it.
    void stopTimer();
    // Its length from the next start; kept with the game. False outside 1 to 600 seconds.
    bool setTimerLength(int seconds);
    int secondsShown() const { return timer_.secondsShown(now()); }
    bool isMarked() const { return timer_.isMarked(now()); }

    // ---- sound ----
    bool isMuted() const { return muted_; }
    void setMuted(bool muted);

    // ---- the buzzers ----
    const BuzzerRound& round() const { return round_; }
    // F9: opens the buzzers for a question, or closes them when open.
    void openOrCloseBuzzers();
    bool openBuzzers();
    void closeBuzzers();
    // A press of a team's buzzer, as the program received it.
    BuzzerRound::Outcome press(int slot, Source source);
    // The team that won the buzzer answered right (the timer stops, the buzzers close) or wrong (it is
    // locked out for this question, the buzzers open for the others and the timer goes on). False when
    // no team had won the buzzer.
    bool correct();
    bool wrong();
    // Whether starting the timer opens the buzzers too.
    bool opensWithTimer() const { return opensWithTimer_; }
    void setOpensWithTimer(bool on);
    void setLockOutEarlyPresses(bool on);

    // A team's key on the keyboard (a cheap USB buzzer set types one): it buzzes only while the buzzers
    // take presses, and does nothing else then. A key held by another team moves to this one. Why a key
    // cannot be a buzzer ("" when it can).
    static QString whyNotABuzzerKey(QKeyCombination key);
    bool setKey(int slot, QKeyCombination key);
    void clearKey(int slot);
    // The team whose key this is, -1 when none.
    int slotOfKey(QKeyCombination key) const;
    const QHash<int, QKeyCombination>& keys() const { return keys_; }

    // The teams' phones as buzzers (phone_buzzers.h).
    PhoneBuzzers& phoneBuzzers() { return *phones_; }

    // What the last press, answer or refusal came to, in words for the operator: in the language spoken
    // where it is asked (a phone's reply may speak another than the program, platform/language.h).
    QString lastSaid() const;

    // The clock every rule is told (milliseconds); tests set their own and call tick().
    void setClock(std::function<qint64()> clock);
    qint64 now() const;
    // Moves the timer on to now: the marked seconds tick, zero ends it.
    void tick();

    // The teams in play changed (a board loaded): who may buzz.
    void teamsChanged();

    // A team in play as the board shows it (its name, its colour); an empty one for a slot not in play.
    static board::operations::Team teamOf(int slot);

signals:
    // What a screen shows of the quiz may have changed.
    void changed();

private:
    Quiz();
    // The words are made when they are read, in the language spoken then.
    void say(std::function<QString()> words);
    void sound(const QString& file);
    void record(game::Evening::Moment moment, int slot, int value = 0);
    void keepLength();
    void runTicker();

    AnswerTimer timer_;
    BuzzerRound round_;
    QTimer ticker_{this};
    PhoneBuzzers* phones_ = nullptr;
    std::function<qint64()> clock_;
    QHash<int, QKeyCombination> keys_;
    std::function<QString()> lastSaid_;
    bool muted_ = false;
    bool opensWithTimer_ = false;
};

} // namespace quiz
