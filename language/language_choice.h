// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

class QMenu;
class QWidget;

// Where the operator chooses the program's language: the setup screen's right-click menu "언어 / Language"
// (named in both languages, so that whoever cannot read the one finds the other). The choice is kept with
// the program's settings and takes hold at the next start: every window is built in one language.
namespace language_choice {

// The menu: "시스템 언어 따르기" (the locale's), then each language by its own name, the one chosen ticked.
QMenu* makeMenu(QWidget* parent);
// The setup screen's window opens that menu on a right press; its tooltip says so.
void addToSetupScreen();

} // namespace language_choice
