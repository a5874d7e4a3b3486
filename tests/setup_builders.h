// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// Builders for the tests that play on the setup screen or start their board from it (the screen itself,
// the boards on disk, the kept game, the evening's record, the operator's desk, the screens of a desktop):
// the screen shown, the operator's hands on its boxes, buttons, name editor and list, and a board started
// from it.
#include "setup/FRMlogo.h"

#include <QList>
#include <QString>
#include <QStringList>

class QScreen;

namespace testing::setup_play {

using platform::Int16;

inline setup::FRMlogo& screen() {
    return setup::FRMlogo::instance();
}

// The captions of boxes 0 to 9 on a fresh screen.
QStringList startCaptions();
// Shows the setup screen and waits until its window is active.
setup::FRMlogo& showScreen();
// Clicks the tick square of a box (its caption may lie under the name editor).
void tick(int box);
// Clicks one of the command buttons (setup::CmdButton).
void press(Int16 command);
// Types into the name editor, one key event a character.
void type(const QString& text);
// Enter in the name editor.
void enter();
// The boxes' captions and values (0 empty, 1 ticked, 2 greyed), box 0 first.
QStringList captions();
QList<int> values();
// Shows the screen, ticks the boxes in that order (closing the name editor where a tick opens it, the
// caption left as it was) and starts the board; the setup window's deletion runs.
void startBoard(const QList<int>& boxes);
// The same from the setup screen as the operator left it, dragged so that its centre is on `where`; the
// windows are left to settle on their screens.
void startBoardOn(QScreen* where, const QList<int>& boxes);
// The entries of the list of saved boards, top first.
QStringList listed();
// Clicks an entry of the list of saved boards; one not listed exactly once ends the test program.
void choose(const QString& entry);
// Shows the screen, lists the saved boards and chooses one.
setup::FRMlogo& chooseBoard(const QString& entry);

} // namespace testing::setup_play
