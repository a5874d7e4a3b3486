// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "game/evening.h"
#include "platform/arith.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The board's operations: what the board can do for a hand that is not the mouse on the board itself
// (the phone, the operator's window, the keyboard). Each runs the board's own procedures exactly as the
// press on the board would, and answers what happened, so no hand needs to know a control of the board,
// its timers or the texts of its messages. Every operation may be called at any time: the board need not
// be loaded, and what the board cannot do now is refused with the reason and changes nothing.
namespace board::operations {

using platform::Int16;
using platform::Int32;

// Who gave an award or took one back: the entry box on the board, the phone, the operator's window.
using game::Hand;

// Why the board cannot take a hand's operation now.
enum class Busy {
    No,
    NotLoaded,   // the setup screen is showing
    Racing,      // the race timer runs
    Celebrating, // the celebration timer runs
    DialogOpen,  // a modal box of the program waits for an answer on the laptop
};
Busy busy();

struct Team {
    Int16 slot = 0;
    QString name;
    Int32 score = 0;   // as raced
    Int32 pending = 0; // given, not yet raced
    QColor colour;     // the team's colour (its own, else its row's), the same on every screen
    // What the room sees of it on the board now: the name its button shows (a new name shows from the
    // board's next redraw), the number its bar shows (counting up during a race), the bar's colour (a
    // celebration flashes it) and its length, as a share of the length the maximum score takes.
    QString caption;
    QString shown;
    QColor barColour;
    double bar = 0;
    QImage picture; // the team's own picture, square; null when it has none
    bool operator==(const Team&) const = default;
};

// The board as a hand may show it: one value, so a screen that shows a new part of it later cannot miss
// that part's changes (announcer.h tells every change of it).
struct View {
    bool loaded = false;
    QList<Team> teams; // the teams in play, in slot order
    Int32 maxScore = 0;
    Int16 runSpeed = 0;
    Busy busy = Busy::NotLoaded; // why the board takes no operation now, Busy::No when it does
    bool racing = false;
    bool celebrating = false;
    QList<Int16> celebrated; // the leaders, while they are celebrated
    QString boardName;       // "" while the board has no name (a save would ask for one)
    game::Evening evening;   // the evening's record as it stands (shared, so a copy costs nothing)
    QString trouble;         // what the program could not write, for the operator; "" when all is written
};
View view();

// Points typed by an operator, under the entry box's rules: pending until the next race, a negative
// number takes away, 12.5 adds 12 and 13.5 adds 14, and a total that passes the maximum score raises it
// to that total + 100. Text the entry box would ignore silently is refused here with its reason.
struct Points {
    enum class Outcome { Added, NotANumber, OutOfRange, NoSuchTeam, TooMany, Busy };
    Outcome outcome = Outcome::Busy;
    Busy busy = Busy::No; // why, when Busy
    Int16 points = 0;     // what was added, when Added
    QString team;         // the team's name, when there is such a team
    bool maxRaised = false;
    Int32 maxScore = 0; // the maximum score after the entry
};
Points givePoints(int slot, const QString& typed, Hand hand);

// Opens the entry box of a team for points, as a left press on its name button does; false when the team
// is not in play or the board is not loaded.
bool openPointsEntry(int slot);

// The start button: a race starts when some team has pending points.
struct Race {
    enum class Outcome { Started, NothingPending, Busy };
    Outcome outcome = Outcome::Busy;
    Busy busy = Busy::No; // why, when Busy
};
Race startRace();

// The winner button: the leaders are celebrated.
struct Celebration {
    enum class Outcome { Started, Busy };
    Outcome outcome = Outcome::Busy;
    Busy busy = Busy::No; // why, when Busy
};
Celebration celebrate();

// Saving to the board's file without asking anything: a board with no name yet needs the save button on
// the board once, which asks for one. The messages are what the board would have shown, in order.
struct Saved {
    // NeedsName: a save that may not ask has no name to save under; Cancelled: the operator was asked
    // for a name and did not give one.
    enum class Outcome { Saved, NeedsName, Cancelled, Failed, Busy };
    Outcome outcome = Outcome::Busy;
    Busy busy = Busy::No;
    QString boardName;
    QStringList messages; // what the board shows, in order
    QStringList notes;    // of those, what a save that worked had to say besides that it worked
};
Saved save();
// The save button itself, as a press on the board: a board without a name asks for one, and the board
// shows its messages. What it came to.
Saved pressSave();

// Takes back the newest award not taken back yet: still pending, its points leave the pending points;
// raced already, its opposite is pending, so the next race moves the bar back (points move only in
// races). Gives back what was taken back, the last first, until a new award is made. The maximum score
// stays where it is when taking back; giving back raises it as the entry did.
struct Undo {
    enum class Outcome { Done, Nothing, TooMany, Busy };
    Outcome outcome = Outcome::Busy;
    Busy busy = Busy::No;
    bool giving = false;        // giving back, not taking back
    game::Evening::Event award; // the award taken back or given back
    bool raced = false;         // it was raced already
};
Undo takeBack(Hand hand);
Undo giveBack(Hand hand);

// The evening's record, as a hand shows it.
const game::Evening& evening();

// A line of the evening's record or a kept setting changed nothing of the board: the game is kept with it,
// marked saved or not as it was.
void keepTheGame();
// Something kept with the game beside the board changed the game (a team's colour or picture): kept as
// changed since the last save, so it is offered again after a crash.
void keepTheGameAsChanged();

// Whether the board's own entry box is open: its keys are its own then.
bool entryBoxOpen();

} // namespace board::operations
