// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// The keyboard on the race board, for an operator who scores without the mouse, through the board's
// operations: while the entry box is closed, the digit keys 1 to 9 and 0 open the entry box of team 1 to
// 10 as a left press on its name button does (a team not in play: nothing); Ctrl+Z takes back the newest
// award, Ctrl+Y or Ctrl+Shift+Z gives back what was taken back. While the entry box is open its keys are
// its own. The board's designed controls keep theirs.
namespace keyboard {

void attachToBoard();
void detachFromBoard();

} // namespace keyboard
