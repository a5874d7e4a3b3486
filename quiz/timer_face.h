// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QPointer>
#include <QWidget>

namespace quiz {

class Quiz;

// The quiz on the board, for the back of the room: the answer timer's number large in the board's
// top right corner (over the picture, clear of every bar and its number), red in its last seconds,
// "시간 종료!" at zero; the team that won the buzzer under it in its colour, and a mark around that
// team's name button. It takes no press: the board under it works as ever.
class TimerFace final : public QWidget {
    Q_OBJECT
public:
    TimerFace(QWidget* board, Quiz& quiz);
    ~TimerFace() override;

    // What it shows now, for tests: the timer's text ("30", "시간 종료!", "" when hidden) and the
    // winner's line ("" when none).
    QString timerText() const;
    QString winnerText() const;
    // The same words for any screen that shows the quiz as the board does: the timer's text, and the
    // name of the team that pressed first ("" when none).
    static QString textOf(const Quiz& quiz);
    static QString winnerOf(const Quiz& quiz);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    Quiz& quiz_;
    QPointer<QWidget> mark_; // around the winner's name button
};

} // namespace quiz
