// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QColor;
class QImage;
class QKeySequence;
class QRect;
class QWidget;

// What features beside the design hang on the board while it is loaded (the phone remote, the operator's
// window, the keys): they are told when the board has loaded and when it is about to unload, and may add
// keys to the board's window, a right press to its settings strip and a line to its note, without naming
// any of its controls. What they do to the game goes through the board's operations (operations.h); what
// the board shows, they hear from its announcements (announcer.h).
namespace board::extensions {

struct Extension {
    std::function<void()> loaded;    // the board has loaded and shows its window
    std::function<void()> unloading; // the board is about to unload (back to the setup screen, the end)
    // The board was just written to its board file (game::state().Save_Name names it): what the
    // extension keeps beside it is written too. What went wrong, for the operator; "" when nothing did.
    std::function<QString()> saved;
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
// While the board is loaded: where a team's name button stands on the board's window (window
// coordinates), so a mark can be drawn around it; empty when the team is not in play.
QRect nameButtonRect(int slot);

// A team's own look, for its row from now on, the board loaded or not: its colour (invalid: the row's
// designed colour) on its name button and bar, and its picture (null: none) beside its name. What the
// board tells every screen (operations.h, View) carries them too. Slots outside 0 to 9 change nothing.
void setTeamLook(int slot, const QColor& colour, const QImage& picture);
// The colour a team's row has at its creation (its own, else the designed one) and its picture.
QColor teamColour(int slot);
QImage teamPicture(int slot);

// While the board is loaded: the board's small note at its top, for a few seconds.
void showNote(const QString& text);

// Called by the board itself.
void boardLoaded();
void boardUnloading();
// What the extensions had to say about what they keep beside the board file, "" for each that had nothing.
QStringList boardSaved();

} // namespace board::extensions
