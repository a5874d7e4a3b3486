// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QString>

// The evening's record on the board: its table written into the folder "기록" as play goes, a picture of
// the board as the room saw it when each race ended, and a short note on the board when an award is
// taken back or given back. The record itself (game/evening.h) is kept with the game; what is written
// here is for the operator to hand out, written by threads of their own so play never waits for it, and
// finished before the program ends. The record listens to the board's announcements (board/announcer.h):
// every line of the evening it hears of is written, and a file that cannot be written is told once.
namespace record {

// Wires the record to the board; detaching (tests) takes it away.
void attach();
void detach();

// Waits until every table and picture handed over is written; why the last that failed did, "" when none.
QString waitUntilWritten();

} // namespace record
