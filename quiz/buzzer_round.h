// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QtGlobal>

// The buzzers' rules for one question, told the time: the first press after the buzzers open wins and
// locks out every other; the presses that came within a moment after it are listed in their order with
// their gaps, for fairness; a wrong answer locks that team out for the rest of the question and opens the
// buzzers again for the others. Order is the order presses are told here, which is the order the program
// received them: no phone's clock is trusted. Milliseconds from any fixed start.
namespace quiz {

// Where a press came from.
enum class Source { Key, Phone };

class BuzzerRound {
public:
    enum class State {
        Closed, // no question open: presses do nothing
        Open,   // the first press wins
        Won,    // a team pressed first and answers; the others are locked out
    };

    struct Press {
        int slot = 0;
        qint64 at = 0;
        Source source = Source::Key;
        qint64 afterFirstMs = 0; // 0 for the first
    };

    enum class Outcome {
        First,        // this team won the buzzer
        Listed,       // too late, but within listedWithinMs of the first: listed for fairness
        Late,         // too late
        Closed,       // the buzzers are not open: nothing happens
        EarlyLockout, // pressed while closed, and early presses lock a team out for a moment
        LockedOut,    // this team may not buzz now (a wrong answer, or an early press)
        NotPlaying,   // no such team in the game
    };

    static constexpr qint64 listedWithinMs = 500;
    static constexpr qint64 earlyLockoutMs = 1000;

    // The teams that may buzz (slots). A team gone from the game is no longer locked out or listed.
    void setTeams(const QList<int>& playing);
    const QList<int>& teams() const { return teams_; }

    // Whether a press before the buzzers open locks that team out for earlyLockoutMs.
    void setLockOutEarlyPresses(bool on) { lockOutEarly_ = on; }
    bool locksOutEarlyPresses() const { return lockOutEarly_; }

    State state() const { return state_; }
    bool isOpen() const { return state_ == State::Open; }
    // Whether presses are taken now (open, or won: later presses are listed or late).
    bool takesPresses() const { return state_ != State::Closed; }

    // Opens the buzzers: a new question when none is going (every lock-out of the last one ends); while
    // one is going, nothing changes. False when already open or won, or every team is locked out.
    bool open();
    // Closes them; the question ends.
    void close();

    Outcome press(int slot, qint64 now, Source source);

    // The team that won the buzzer and answers now; -1 when none.
    int winner() const { return state_ == State::Won ? presses_.first().slot : -1; }
    // This opening's presses that count: the first, then those listed, in order.
    const QList<Press>& presses() const { return presses_; }

    // The answer was right: the question ends. The team that answered, -1 when no team had won.
    int correct();
    // The answer was wrong: that team is locked out for the rest of the question and the buzzers open
    // again for the others (closed when no other is left). The team that answered, -1 when none had won.
    int wrong();

    // Whether a team may not buzz at `now`: a wrong answer this question, or an early press.
    bool isLockedOut(int slot, qint64 now) const;
    // Teams locked out by a wrong answer this question.
    const QSet<int>& wrongThisQuestion() const { return wrong_; }

private:
    QList<int> teams_;
    State state_ = State::Closed;
    bool questionGoing_ = false;
    bool lockOutEarly_ = false;
    QList<Press> presses_;
    QSet<int> wrong_;
    QHash<int, qint64> earlyUntil_; // slot: locked out until
};

} // namespace quiz
