// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "answer_timer.h"

#include <algorithm>

namespace quiz {

// A refused length leaves length_ as it was. A running timer keeps its endsAt_, since a new length
// counts only from the next start.
bool AnswerTimer::setLength(int seconds) {
    if (!isLength(seconds))
        return false;
    length_ = seconds;
    return true;
}

void AnswerTimer::start(qint64 now) {
    state_ = State::Running;
    // An absolute deadline: a start at 10,000 with 30 seconds gives 40,000.
    endsAt_ = now + qint64(length_) * 1000;
    // Its first number is news: a timer of five seconds or less ticks at once.
    lastShown_ = -1;
}

bool AnswerTimer::pause(qint64 now) {
    if (state_ != State::Running)
        return false;
    // At least 1 ms is kept. A pause at or past zero that advance has not yet seen shows 1, and
    // resume reaches time up 1 ms later through advance.
    leftMs_ = std::max<qint64>(endsAt_ - now, 1);
    state_ = State::Paused;
    return true;
}

bool AnswerTimer::resume(qint64 now) {
    if (state_ != State::Paused)
        return false;
    // Paused with 12,400 left and resumed at 50,000, the timer now ends at 62,400.
    endsAt_ = now + leftMs_;
    state_ = State::Running;
    return true;
}

void AnswerTimer::stop() {
    state_ = State::Hidden;
    lastShown_ = 0;
}

AnswerTimer::Step AnswerTimer::advance(qint64 now) {
    Step step;
    if (state_ == State::Running) {
        const int shown = secondsShown(now);
        if (shown != lastShown_) {
            step.secondChanged = true;
            step.tick = shown > 0 && shown <= markedSeconds;
            lastShown_ = shown;
        }
        // Zero is dated at endsAt_, not at now, so the display time counts from the real zero. An
        // advance at endsAt_ + 3500 reports timeUp and hidden in the same step, because the check
        // below sees the new state.
        if (now >= endsAt_) {
            state_ = State::TimeUp;
            timeUpAt_ = endsAt_;
            step.timeUp = true;
        }
    }
    if (state_ == State::TimeUp && now - timeUpAt_ >= timeUpShownMs) {
        state_ = State::Hidden;
        step.hidden = true;
    }
    return step;
}

qint64 AnswerTimer::remainingMs(qint64 now) const {
    switch (state_) {
    case State::Running:
        return std::max<qint64>(endsAt_ - now, 0);
    case State::Paused:
        return leftMs_;
    case State::TimeUp:
        return 0;
    case State::Hidden:
        break;
    }
    // Hidden: the whole length, which secondsShown turns into the number shown before a start.
    return qint64(length_) * 1000;
}

int AnswerTimer::secondsShown(qint64 now) const {
    // 29,001 ms left shows 30: a second is shown until it has wholly passed.
    return static_cast<int>((remainingMs(now) + 999) / 1000);
}

bool AnswerTimer::isMarked(qint64 now) const {
    // Time up shows 0, so it stays marked until hidden. A timer paused at 5 or fewer seconds is
    // marked too.
    return state_ != State::Hidden && secondsShown(now) <= markedSeconds;
}

} // namespace quiz
