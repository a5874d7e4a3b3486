// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QObject>

namespace quiz {

class Quiz;

// The teams' keys, wherever the keyboard is in the program while the board is loaded: while the buzzers
// take presses a team's key is that team's buzzer and nothing else (no entry box opens, no shortcut
// runs, nothing is typed); while they are closed it is an ordinary key, and a press of it only counts as
// pressed too early when early presses are locked out. A widget that asks for keys itself (the desk
// while it waits for a team's new key) sets the application's property "quizTakesKeys" meanwhile.
class KeyBuzzers final : public QObject {
public:
    explicit KeyBuzzers(Quiz& quiz);
    ~KeyBuzzers() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Quiz& quiz_;
};

} // namespace quiz
