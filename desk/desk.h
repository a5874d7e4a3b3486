// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "board/announcer.h"
#include "board/operations.h"

#include <QLineEdit>
#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace desk {

// A team's points field: its keys are the desk's where the desk has a use for them (Ctrl+Z, Ctrl+Y, F5,
// F6, Ctrl+S), not the text box's own undo.
class PointsField final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override;
};

// The operator's window, "운영자 창": the laptop's own screen while the board is on the projector. Every
// team in play with its score and pending points and a field to give points, the evening's record, the
// command buttons and what the board is doing. What it does runs the board's operations, as a press on
// the board would; nothing typed here shows on the board.
//
// Keys: Up and Down, or Ctrl+1 to Ctrl+9 and Ctrl+0, choose team 1 to 10 and put the keyboard in its
// points field; Enter adds the points typed; F5 starts the race, F6 celebrates, Ctrl+S saves, Ctrl+Z
// takes back and Ctrl+Y (Ctrl+Shift+Z) gives back; F2 closes the window.
class Desk final : public QWidget {
    Q_OBJECT
public:
    Desk();

    // The team whose field has the keyboard (0 for team 1); -1 before there is a team.
    int chosen() const { return chosen_; }
    void choose(int slot);
    QString message() const;

private:
    struct Row {
        QColor colour;
        QLabel* name = nullptr;
        QLabel* score = nullptr;
        QLabel* pending = nullptr;
        PointsField* field = nullptr;
        QPushButton* give = nullptr;
    };
    // What the board told (board/announcer.h): the desk never asks.
    void hear(const board::operations::View& view, board::Changes what);
    void showRecord(const game::Evening& evening);
    void buildRows(int teams);
    void markChosen();
    void give(int slot);
    void say(const QString& text, bool ok);
    void race();
    void celebrate();
    void save();
    void undo(bool giving);
    void addKey(const QKeySequence& key, std::function<void()> pressed);

    QLabel* status_ = nullptr;
    QWidget* teamsBox_ = nullptr;
    QList<Row> rows_;
    QListWidget* record_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* winner_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    int chosen_ = -1;
    bool sawRacing_ = false; // the board was racing when the desk heard from it last
    QString listedEvening_;  // the evening whose record the list shows
};

// What other rooms show on the desk beside the record (the audience view's switch, ...): each makes its
// part for every desk that opens. Adding under a name added already replaces that part.
void addPart(const QString& name, std::function<QWidget*(QWidget* desk)> make);
void removePart(const QString& name);

// The desk's dark ground, on which every other room's part stands: a team's name in its colour there is
// made legible on it (platform/contrast.h).
QColor ground();

// Hangs the desk on the board: when the board opens on one screen and another screen is there, the desk
// opens maximised on the other; F2 on the board opens and closes it (with one screen, as an ordinary
// window); leaving the board closes it.
void attachToBoard();
void detachFromBoard();
// The desk while it is open.
Desk* current();

} // namespace desk
