// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QtGlobal>
#include <array>

// The answer timer's rules, told the time: a countdown of a chosen length that can be paused, resumed and
// stopped, whose last seconds are marked and whose zero shows "time is up" for a while. Pure bookkeeping
// on milliseconds from any fixed start, so every edge can be tested without waiting.
namespace quiz {

class AnswerTimer {
public:
    enum class State {
        Hidden,  // not shown
        Running, // counting down
        Paused,  // shown, held
        TimeUp,  // zero reached: "time is up" shows for timeUpShownMs
    };

    static constexpr int defaultSeconds = 30;
    static constexpr int minSeconds = 1;
    static constexpr int maxSeconds = 600;
    // The lengths offered at one press; any other from minSeconds to maxSeconds may be typed.
    static constexpr std::array<int, 6> offered = {5, 10, 15, 20, 30, 60};
    // The seconds before zero that are marked: their number changes colour and each ticks.
    static constexpr int markedSeconds = 5;
    static constexpr qint64 timeUpShownMs = 3000;

    // What moving on to a moment brought.
    struct Step {
        bool secondChanged = false; // the number shown changed
        bool tick = false;          // a marked second began (5, 4, 3, 2, 1)
        bool timeUp = false;        // zero was reached
        bool hidden = false;        // "time is up" was shown long enough and went
    };

    // Whether it is a length the timer takes; it counts from the next start.
    static bool isLength(int seconds) { return seconds >= minSeconds && seconds <= maxSeconds; }
    bool setLength(int seconds);
    int length() const { return length_; }

    State state() const { return state_; }
    bool isShown() const { return state_ != State::Hidden; }

    // From the whole length, whatever it was doing.
    void start(qint64 now);
    // Only while running, and only while paused.
    bool pause(qint64 now);
    bool resume(qint64 now);
    // Hidden and reset.
    void stop();

    // Moves the timer on to `now`; what that brought (a caller that skipped moments hears them at once).
    Step advance(qint64 now);

    // Milliseconds left at `now` (the whole length when hidden).
    qint64 remainingMs(qint64 now) const;
    // The number shown: whole seconds left, rounded up, so the full length shows first and 1 shows for
    // the last second; 0 once time is up.
    int secondsShown(qint64 now) const;
    bool isMarked(qint64 now) const;

private:
    int length_ = defaultSeconds;
    State state_ = State::Hidden;
    qint64 endsAt_ = 0;   // Running: when zero comes
    qint64 leftMs_ = 0;   // Paused: what is left
    qint64 timeUpAt_ = 0; // TimeUp: when zero came
    int lastShown_ = 0;   // the number shown at the last advance
};

} // namespace quiz
