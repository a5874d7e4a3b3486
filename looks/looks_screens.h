// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

class QWidget;

namespace looks {

class TeamLooksList;

// "팀 꾸미기" from the setup screen: F12 there opens a window of its own listing the ten boxes by their
// captions, each with its look and "꾸미기"; the screen itself keeps its designed look and presses.
void addToSetupScreen();
// The setup screen's window of looks while it is open, else nothing.
TeamLooksList* setupLooksList();
void openSetupLooks();

// "팀 꾸미기" on the operator's window: each team in play with its look and "꾸미기".
void addToDesk();
QWidget* makeDeskPart(QWidget* desk);

} // namespace looks
