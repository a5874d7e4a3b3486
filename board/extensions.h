// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QString>
#include <functional>

class QKeySequence;
class QWidget;

// What features beside the design hang on the board while it is loaded (the phone remote, the operator's
// window, the evening's record): they are told when the board has loaded and when it is about to unload,
// and may add keys to the board's window and a right press to its settings strip, without naming any of
// its controls. What they do to the game goes through the board's operations (operations.h).
namespace board::extensions {

struct Extension {
    std::function<void()> loaded;    // the board has loaded and shows its window
    std::function<void()> unloading; // the board is about to unload (back to the setup screen, the end)
    std::function<void()> raceEnded; // a race has ended: the board shows its closing redraw
};

// Attaching under a name that is attached already replaces that extension; detach takes it away.
void attach(const QString& name, Extension extension);
void detach(const QString& name);

// The board's window while it is loaded, else nothing: a parent for what shows over the board.
QWidget* window();

// While the board is loaded (call from `loaded`): a key that works wherever the focus is on the board's
// window, and a right press on the settings strip, whose tooltip gains a line saying so.
void addKey(const QKeySequence& key, std::function<void()> pressed);
void onSettingsStripRightPress(std::function<void()> pressed, const QString& tooltipLine);

// Called by the board itself.
void boardLoaded();
void boardUnloading();
void raceEnded();

} // namespace board::extensions
