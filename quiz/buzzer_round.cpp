// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "buzzer_round.h"

#include <algorithm>

namespace quiz {

// Wrong answers, early lock-outs and presses of teams no longer playing are all dropped.
void BuzzerRound::setTeams(const QList<int>& playing) {
    teams_ = playing;
    wrong_.removeIf([&](int slot) { return !playing.contains(slot); });
    earlyUntil_.removeIf(
        [&](std::pair<const int&, qint64&> entry) { return !playing.contains(entry.first); });
    // Checked before the presses are pruned. If the winner left, the presses are cleared and the
    // buzzers are open again for the rest. If it stays, only listed presses of departed teams go,
    // and the first stays first.
    if (state_ == State::Won && !playing.contains(presses_.first().slot)) {
        presses_.clear();
        state_ = State::Open;
    }
    presses_.removeIf([&](const Press& p) { return !playing.contains(p.slot); });
}

bool BuzzerRound::open() {
    if (state_ != State::Closed)
        return false;
    // questionGoing_ tells a reopening after a wrong answer, which keeps wrong_, apart from a new
    // question, which clears it.
    if (!questionGoing_) {
        wrong_.clear();
        questionGoing_ = true;
    }
    const bool someoneMayBuzz =
        std::any_of(teams_.cbegin(), teams_.cend(), [&](int slot) { return !wrong_.contains(slot); });
    // Only wrong answers count here, not early lock-outs. With no teams or all wrong, the state
    // stays Closed and the question ends.
    if (!someoneMayBuzz) {
        questionGoing_ = false;
        return false;
    }
    presses_.clear();
    state_ = State::Open;
    return true;
}

void BuzzerRound::close() {
    state_ = State::Closed;
    questionGoing_ = false;
    wrong_.clear();
}

bool BuzzerRound::isLockedOut(int slot, qint64 now) const {
    // A slot with no entry defaults to now, which is not later than now. An expired entry also
    // compares false.
    return wrong_.contains(slot) || earlyUntil_.value(slot, now) > now;
}

BuzzerRound::Outcome BuzzerRound::press(int slot, qint64 now, Source source) {
    if (!teams_.contains(slot))
        return Outcome::NotPlaying;
    if (isLockedOut(slot, now))
        return Outcome::LockedOut;
    // Checked after the lock-out, so a locked-out team's early press does not extend its lock-out.
    // Otherwise an early press at 10,000 locks it until 11,000.
    if (state_ == State::Closed) {
        if (!lockOutEarly_)
            return Outcome::Closed;
        earlyUntil_[slot] = now + earlyLockoutMs;
        return Outcome::EarlyLockout;
    }
    if (state_ == State::Open) {
        presses_ = {Press{slot, now, source, 0}};
        state_ = State::Won;
        return Outcome::First;
    }
    // Won: with the first press at 20,000, a press at 20,350 is listed with 350 and one at 20,600
    // is late. A team's second press, the winner's too, is late.
    const qint64 after = now - presses_.first().at;
    const bool pressedAlready =
        std::any_of(presses_.cbegin(), presses_.cend(), [slot](const Press& p) { return p.slot == slot; });
    if (after > listedWithinMs || pressedAlready)
        return Outcome::Late;
    presses_.append(Press{slot, now, source, after});
    return Outcome::Listed;
}

int BuzzerRound::correct() {
    const int answered = winner();
    if (answered < 0)
        return -1;
    close();
    return answered;
}

int BuzzerRound::wrong() {
    const int answered = winner();
    if (answered < 0)
        return -1;
    wrong_.insert(answered);
    // Closed first, because open() only opens from Closed. questionGoing_ is still true, so wrong_
    // survives. When no team is left, open() has already ended the question and close() clears
    // wrong_.
    state_ = State::Closed;
    if (!open())
        close();
    return answered;
}

} // namespace quiz
