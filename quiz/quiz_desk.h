// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace quiz {

class Quiz;

// The quiz on the operator's window: the answer timer (its length, start, pause, stop, the sound's mute),
// the buzzers (open, close, 정답, 오답, the presses of the last opening in their order with their gaps)
// and each team's buzzer key and phones (its QR code, how many phones hold it and their round trips). F7,
// Shift+F7 and F9 work here as on the board.
class QuizDeskPart final : public QWidget {
    Q_OBJECT
public:
    QuizDeskPart(QWidget* desk, Quiz& quiz);
    ~QuizDeskPart() override;

    // The presses listed, as shown: "1. 소망", "2. 믿음 +20ms".
    QStringList pressesShown() const;
    // Waits for the next key typed to become this team's buzzer key (Escape cancels).
    void assignKey(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void showKeys();
    QString phonesText(int slot) const;
    void showQr(int slot, const QString& team);

    Quiz& quiz_;
    QLabel* timerState_ = nullptr;
    QSpinBox* length_ = nullptr;
    QPushButton* startPause_ = nullptr;
    QCheckBox* mute_ = nullptr;
    QLabel* buzzerState_ = nullptr;
    QPushButton* openClose_ = nullptr;
    QPushButton* correct_ = nullptr;
    QPushButton* wrong_ = nullptr;
    QCheckBox* withTimer_ = nullptr;
    QCheckBox* lockEarly_ = nullptr;
    QCheckBox* phonesOn_ = nullptr;
    QListWidget* presses_ = nullptr;
    QPushButton* teamsShown_ = nullptr;
    QWidget* keysBox_ = nullptr;
    QLabel* said_ = nullptr;
    int assigning_ = -1; // the team waiting for its key
    QString keysShown_;  // what the teams' rows were made from
};

// Adds the quiz's part to every operator's window that opens.
void addToDesk();

} // namespace quiz
