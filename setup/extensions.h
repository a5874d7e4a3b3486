// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// What features beside the design hang on the setup screen (the teams' looks): told when the screen is
// loaded, when a saved board or the kept game is put into its boxes, when the start sends the teams to
// the board, and when a board file is deleted; they may add keys to its window and read its boxes'
// captions, without naming any of its controls. The screen's look and its presses stay as designed.
namespace setup::extensions {

enum class Source {
    BoardFile, // chosen from the saved-boards list: game::state().Save_Name names it
    KeptGame,  // the game that was not saved, continued ("예" at the start)
};

struct Extension {
    std::function<void()> loaded;           // the screen's window is made (loaded afresh)
    std::function<void(Source)> gameChosen; // a saved board or the kept game is in the boxes
    // The start, before the board shows: the boxes the teams in slots 0, 1, 2, ... came from, or nothing
    // when the board starts from a saved board or the kept game (slot i is then box i).
    std::function<void(const std::optional<QList<int>>& packedBoxes)> starting;
    std::function<void(const QString& boardName)> boardDeleted; // its board file was deleted
};

// Attaching under a name that is attached already replaces that extension; detach takes it away.
void attach(const QString& name, Extension extension);
void detach(const QString& name);

// The screen's window while it is loaded, else nothing.
QWidget* window();
// While the screen is loaded: the caption of a team box (0 to 9), "" for any other.
QString boxCaption(int box);
// Whether the teams in the boxes are those of a saved board or the kept game (greyed), not ticked ones.
bool gameLoaded();

// Called by the screen itself.
void screenLoaded();
void gameChosen(Source source);
void starting(const std::optional<QList<int>>& packedBoxes);
void boardDeleted(const QString& boardName);

} // namespace setup::extensions
